#pragma once
// bubble-trace's command line, read before the application object exists:
//   --values V1,...,V5  every run draws these five values, in order (2 to 5 each)
//   --interval MS       Auto's wait between steps, 100 to 10000 ms (1000 without it)
//   -h, --help          the options and the window's keys
//   -v, --version       the version
// Qt's own options (-platform, -display, -style, -session, -reverse, ...) pass through to the
// application object, as in every Qt program.
// Without options the program runs as it always has: random values, one step per second.

#include "interfaces.h"
#include "random.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace bubble {

struct Options {
    std::optional<std::array<int, Random::kValues>> values; // none: random values
    int interval = kTimerInterval;                          // milliseconds
    bool displayGiven = false; // Qt's -platform or -display names where the window goes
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
inline constexpr int kNoDisplay = 1;      // exit status when no display can be opened

// arguments as main receives them, the program's name first.
CommandLine ParseCommandLine(const QStringList& arguments);

// The generator the options ask for: the given values, or one seeded from the device.
Random RandomFor(const Options& options);

// One line (with its line break) when no display can be opened: neither DISPLAY nor
// WAYLAND_DISPLAY is set, QT_QPA_PLATFORM names no platform, and the command line gave neither
// -platform nor -display. Empty otherwise.
QString DisplayProblem(const Options& options = {});

} // namespace bubble
