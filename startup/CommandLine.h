#pragma once
// bubble-trace's command line:
//   --values V1,...,V5  every run draws these five values, in order (2 to 5 each)
//   --interval MS       Auto's wait between steps, 100 to 10000 ms (1000 without it)
//   --random R1,R2,...  what the calls of random(n) of a program opened from a file return, in
//                       order (as trace-dump's --random)
//   FILE.pas            opens this program instead of the fixed listing
//   -h, --help          the options and the window's keys
//   -v, --version       the version
// Each may also be written with one dash (-values, -interval), as Qt's own are. Qt's own
// options (-platform, -display, -geometry, -style, -session, -reverse, ...) are read and taken
// out by the application object, as in every Qt program; the program reads what is left.
// Without options the program runs as it always has: random values, one step per second.

#include "interfaces.h"
#include "random.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace bubble {

struct Options {
    std::optional<std::array<int, Random::kValues>> values; // none: random values
    int interval = kTimerInterval;                          // milliseconds
    std::optional<std::vector<int>> random; // --random: what random(n) of a file's program returns
    QString file;                           // the program to open; empty: the fixed listing
};

struct CommandLine {
    enum class Outcome {
        Run,     // open the window with these options
        Help,    // print text on standard output, exit 0
        Version, // print text on standard output, exit 0
        Error,   // print text (one line) on standard error, exit 2
    };
    Outcome outcome = Outcome::Run;
    Options options;
    QString text; // ends with a line break
};

inline constexpr int kBadCommandLine = 2; // exit status for bad input
inline constexpr int kNoDisplay = 1;      // exit status when no window can be opened
inline constexpr int kWriteFailed = 1;    // exit status when --help or --version was not written

// How the arguments are read.
enum class Reading {
    // The application object has taken Qt's options out: anything else that is not the
    // program's own is an error.
    AfterQt,
    // No application object with a platform has read them yet: only --help, --version and the
    // values of the program's own options are checked; other options and arguments are left
    // alone, as they may be Qt's or its platform plugin's.
    BeforeQt,
};

// arguments as main receives them (or as Qt left them), the program's name first.
CommandLine ParseCommandLine(const QStringList& arguments, Reading reading = Reading::AfterQt);

// The generator the options ask for: the given values, or one seeded from the device.
Random RandomFor(const Options& options);

// Text from the command line or the environment as a message shows it: on one line, control
// characters escaped (\n, \x1b, ...), bytes that are not UTF-8 as \xNN, a backslash and the
// quote the message puts around it escaped, cut to about 100 bytes with "…". Without quotes.
QString Escaped(const QByteArray& text, char quote);
QString Escaped(const QString& text, char quote);

// Where the examples are: the folders looked in, first match wins (installed:
// <prefix>/share/bubble-trace/examples beside <prefix>/bin; the build puts a copy in examples/
// one level above the program), the one found (empty when none is), and the folder --help names.
QStringList ExampleFolders();
QString ExamplesFolder();
QString InstalledExamplesFolder();

// The line (with its line break) for --help or --version text that could not be written to
// standard output; error is the errno of the failed write.
QString WriteFailedText(CommandLine::Outcome outcome, int error);

} // namespace bubble
