#pragma once
// The program the window runs, and everything about it that is not drawn: the fixed listing's
// engine, or a program opened from a file (its text compiled by the interpreter, read again
// before a run when the file changed on disk), the listing of a file that does not compile, the
// line being typed for a read and the lines typed before, and the screen's text with those lines
// where they were typed.
//
// It is the one place outside the interpreter and the tools that creates a pascal::Program. The
// window drives what Program() gives through the run control, and knows of it only what a
// TracedProgram, its state and its view say; why a program cannot run or why its run failed
// come out as plain data (pascal::Diagnostic, pascal::RuntimeError), which the window words.
//
// Qt Core only, so that it is tested without a window.

#include "ProgramFile.h"
#include "diagnostic.h"
#include "random.h"
#include "trace.h"
#include "traced.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bubble {

namespace pascal {
class Program;
struct Code;
} // namespace pascal

// What the screen shows: what the program wrote (the end the screen keeps of it), with the lines
// typed for its reads where they were typed, the line being typed, and an error's message. from
// is where text begins in all that was shown since the screen was cleared, typed lines included;
// cut says that the program's screen dropped its head.
struct ScreenShown {
    std::uint64_t from = 0;
    bool cut = false;
    std::string text;
    friend bool operator==(const ScreenShown&, const ScreenShown&) = default;
};

// What a key did to the line being typed.
enum class Typing {
    Ignored, // not a typing key now: it keeps its own meaning
    Taken,   // a typing key, but nothing changed (its release, a full line)
    Edited,  // the typed line changed
    Entered, // Enter gave the line to the program: its read can run
};

class Session {
public:
    // The fixed listing draws from fixedRandom, and ends its runs with endMessage.
    Session(Random fixedRandom, std::string endMessage);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Called with the next program before the one it replaces goes (the run control drives it
    // then: a running trace stops first); runnable is false for a listing that cannot run.
    using Driver = std::function<void(TracedProgram& next, bool runnable)>;
    void SetDriver(Driver driver) { driver_ = std::move(driver); }

    // The fixed listing's engine: what runs until a file is opened.
    Trace& Fixed() { return trace_; }
    const Trace& Fixed() const { return trace_; }
    // The program the window runs now: the fixed listing, a file's program, or the listing of
    // a file that did not compile.
    TracedProgram& Program() { return *program_; }
    const TracedProgram& Program() const { return *program_; }
    // A file's program that compiled runs now.
    bool RunsFile() const;

    // Opens a Pascal program from a file. False when the file cannot be read as a program's
    // text (why says so, and nothing changes). A text that does not compile opens all the same,
    // as its listing, with CompileError() saying why.
    bool Open(const QString& path, QString& why);
    // Runs this text, read from the file at path, as the program.
    void Load(const QString& path, const QByteArray& text, const FileStamp& stamp);
    // Before a run of the file's program begins: the file is read again if it changed on disk.
    enum class Reload {
        Unchanged,  // the same text (perhaps touched): run it
        Reloaded,   // a new text that compiles is the program now: run it
        CannotRun,  // a new text that does not compile is the listing now: do not run
        Unreadable, // the file cannot be read now (why says so); the program stays: run it
    };
    Reload ReloadIfChanged(QString& why);
    // The file of the program; empty for the fixed listing.
    const QString& FilePath() const { return path_; }
    // Why the file's text cannot run, when it did not compile.
    const std::optional<pascal::Diagnostic>& CompileError() const { return compileError_; }
    // Every problem that keeps it from running, by place (CompileError() is the first).
    const std::vector<pascal::Diagnostic>& CompileErrors() const { return compileErrors_; }
    // Why the run of the file's program failed, when its last step failed; else nullptr.
    const pascal::RuntimeError* Failure() const;

    // What random(n) of the programs opened from files returns (--random); without it they draw
    // from a generator seeded from the device.
    void SetFileRandom(Random random) { fileRandom_ = std::move(random); }

    // The file's program waits for a line of input.
    bool Waiting() const;
    // The line typed so far, not yet given to the program.
    const QString& Typed() const { return typed_; }
    // A new run of the file's program begins on fresh input: the lines typed for the last run
    // are not read again. Nothing for another program.
    void FreshInput();
    // A key, pressed or released, while the program may wait: printable keys type (Ctrl and Alt
    // keys keep their meanings; AltGr types), Backspace deletes while there is typed text,
    // Enter gives the line with its "\n" to the program.
    Typing Key(int key, Qt::KeyboardModifiers modifiers, const QString& text, bool press);

    // The screen's text. errorWords: the words of CompileError() or Failure(), if any, which the
    // screen shows in place of the program's output or after it.
    ScreenShown ScreenText(std::string_view errorWords) const;

private:
    void Drive(TracedProgram& next, bool runnable);

    Trace trace_;
    TracedProgram* program_ = &trace_;
    std::unique_ptr<pascal::Program> file_;     // the program opened from a file, if any
    std::shared_ptr<const pascal::Code> code_;  // file_'s
    std::unique_ptr<TracedProgram> unrunnable_; // the listing of a file that did not compile
    // A line typed for a read: shown on the screen where it was typed (at, counted in all the
    // program wrote, Screen::Written) once the read has run (the machine's step count is past
    // step), so Back and forward again show the same screen.
    struct Echo {
        std::int64_t step = 0;
        std::uint64_t at = 0;
        std::string line;
        std::uint64_t wipes = 0; // the screen's Wipes() when typed: a later clrscr hides it
    };
    std::vector<Echo> echoes_;
    QString typed_;
    QString path_;
    FileStamp stamp_; // the file as it was read
    std::optional<pascal::Diagnostic> compileError_;
    std::vector<pascal::Diagnostic> compileErrors_;
    std::optional<Random> fileRandom_;
    Driver driver_;
};

} // namespace bubble
