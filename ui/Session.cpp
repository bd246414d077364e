/*
 * Turns a program's text into the object the window runs, and weaves the lines typed by the user
 * into its output. Open and ReloadIfChanged both read the file and end in Load, which compiles it
 * and points program_ at a runnable program or at a listing with its error lines marked; until the
 * first Load, program_ is the fixed trace_. Key accepts input only while Waiting holds, and on
 * Enter hands the line to the program and records an Echo. ScreenText later merges the echoes into
 * the output by the step count and screen counters they were recorded with.
 */
#include "Session.h"

#include "program.h"
#include "scanner.h"

#include <QFileInfo>

#include <algorithm>

namespace bubble {
namespace {

// The listing of a program that did not compile: it never runs, and its view marks the error's
// line.
class Unrunnable final : public ValueProgram<Unrunnable> {
public:
    Unrunnable(std::string_view text, const std::vector<pascal::Diagnostic>& errors) {
        for (std::string_view line : pascal::Lines(text))
            shape_.lines.push_back({std::string(line), FontGroup::Black});
        view_ = View(shape_);
        std::vector<int> lines; // every problem's, the first first
        for (const pascal::Diagnostic& d : errors)
            lines.push_back(std::min(d.line, shape_.Lines()));
        view_.MarkErrors(lines);
    }
    const Shape& GetShape() const override { return shape_; }
    void Begin() override {}
    void DoStep() override {}
    void Stop() override {}
    bool Running() const override { return false; }
    const StepReport& LastStep() const override { return last_; }
    const View& GetView() const override { return view_; }

private:
    Shape shape_;
    View view_;
    StepReport last_;
};

// The longest line the screen takes for a read.
constexpr qsizetype kMaxTyped = 255;

} // namespace

Session::Session(Random fixedRandom, std::string endMessage)
    : trace_(std::move(fixedRandom), std::move(endMessage)) {}

Session::~Session() = default;

bool Session::RunsFile() const {
    return file_ && program_ == file_.get();
}

void Session::Drive(TracedProgram& next, bool runnable) {
    if (driver_)
        driver_(next, runnable);
}

bool Session::Open(const QString& path, QString& why) {
    FileStamp stamp;
    const std::optional<QByteArray> text = ReadProgramText(path, why, stamp);
    if (!text)
        return false;
    Load(path, *text, stamp);
    return true;
}

void Session::Load(const QString& path, const QByteArray& text, const FileStamp& stamp) {
    // A view of text's bytes, not a copy; Unrunnable copies each line into its own string, so the
    // listing does not depend on text after this call.
    const std::string_view source(text.constData(), static_cast<std::size_t>(text.size()));
    pascal::Compiled compiled = pascal::Compile(source);
    echoes_.clear();
    typed_.clear();
    path_ = QFileInfo(path).absoluteFilePath();
    stamp_ = stamp;
    if (!compiled.code) {
        auto listing = std::make_unique<Unrunnable>(source, compiled.errors);
        // The driver switches to the new listing while the old program still exists. Only then do
        // the assignments below destroy it, and program_ is moved before file_ is reset so that it
        // does not point at a freed program.
        Drive(*listing, false);
        unrunnable_ = std::move(listing);
        program_ = unrunnable_.get();
        file_.reset();
        code_.reset();
        compileError_ = compiled.error;
        compileErrors_ = compiled.errors;
        return;
    }
    // The fixed generator is copied, not moved out, so fileRandom_ is still there for later loads
    // and for FreshInput.
    auto program = std::make_unique<pascal::Program>(
        compiled.code, fileRandom_ ? *fileRandom_ : Random::FromDevice());
    Drive(*program, true);
    file_ = std::move(program);
    program_ = file_.get();
    code_ = compiled.code;
    compileError_.reset();
    compileErrors_.clear();
    unrunnable_.reset();
}

Session::Reload Session::ReloadIfChanged(QString& why) {
    // An empty path_ means that nothing was opened yet, so there is no file to compare.
    if (path_.isEmpty() || !StampChanged(path_, stamp_))
        return Reload::Unchanged;
    FileStamp stamp;
    const std::optional<QByteArray> text = ReadProgramText(path_, why, stamp);
    if (!text)
        return Reload::Unreadable; // the next Start tries the file again
    // Keeping the new stamp spares the next call from reading the same text again.
    if (stamp.hash == stamp_.hash) {
        stamp_ = stamp; // touched, not changed
        return Reload::Unchanged;
    }
    Load(path_, *text, stamp);
    return compileError_ ? Reload::CannotRun : Reload::Reloaded;
}

const pascal::RuntimeError* Session::Failure() const {
    if (!RunsFile() || file_->LastStep().ending != Ending::Failed)
        return nullptr;
    return &file_->Error();
}

bool Session::Waiting() const {
    return RunsFile() && file_->Running() && file_->NeedsInput();
}

// Assigns a new program into the existing object rather than allocating another: the address stays
// the same, so program_ remains valid and RunsFile() still holds.
void Session::FreshInput() {
    if (!RunsFile())
        return;
    *file_ = pascal::Program(code_, fileRandom_ ? *fileRandom_ : Random::FromDevice());
    echoes_.clear();
    typed_.clear();
}

Typing Session::Key(int key, Qt::KeyboardModifiers modifiers, const QString& text, bool press) {
    if (!Waiting())
        return Typing::Ignored;
    // Shift and the keypad flag are dropped, so Shift+Backspace deletes like plain Backspace.
    const Qt::KeyboardModifiers mods = modifiers & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    // Once a line has been started, keys go on building that line even if the machine wants a
    // single key.
    if (file_->GetMachine().WantsKey() && typed_.isEmpty()) {
        // crt's readkey: the key itself, at once and unseen (Enter is #13, as a terminal's).
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        const bool typing =
            !(mods & ~Qt::GroupSwitchModifier) && !text.isEmpty() &&
            std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
        if (!enter && !typing)
            return Typing::Ignored;
        if (press)
            file_->AddInput(enter ? std::string("\r") : text.toStdString());
        return press ? Typing::Entered : Typing::Taken;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (!press)
            return Typing::Taken;
        const std::string line = typed_.toStdString() + "\n";
        // Recorded before the input is handed over, while the counters still describe the waiting
        // read; ScreenText compares against exactly these values.
        echoes_.push_back({file_->GetMachine().Steps(), file_->GetView().Memo1().Written(), line,
                           file_->GetView().Memo1().Wipes()});
        typed_.clear();
        file_->AddInput(line);
        return Typing::Entered;
    }
    if (key == Qt::Key_Backspace && mods == Qt::NoModifier) {
        if (typed_.isEmpty())
            return Typing::Ignored; // Back, as always
        if (!press)
            return Typing::Taken;
        // A character outside the basic plane is two UTF-16 units, so both go at once; removing
        // one would leave half a pair.
        typed_.chop(typed_.size() > 1 && typed_.back().isLowSurrogate() ? 2 : 1);
        return Typing::Edited;
    }
    // Ctrl and Alt keep their meanings (Ctrl+C copies the listing); AltGr types.
    if (mods & ~Qt::GroupSwitchModifier)
        return Typing::Ignored;
    // Each half of a surrogate pair fails isPrint() by itself, so surrogates are let through
    // explicitly.
    if (text.isEmpty() || !std::all_of(text.begin(), text.end(),
                                       [](QChar c) { return c.isPrint() || c.isSurrogate(); }))
        return Typing::Ignored;
    if (!press || typed_.size() >= kMaxTyped)
        return Typing::Taken;
    typed_ += text;
    return Typing::Edited;
}

ScreenShown Session::ScreenText(std::string_view errorWords) const {
    const Screen& screen = program_->GetView().Memo1();
    ScreenShown shown;
    if (program_ == &trace_) {
        shown.text = screen.Text();
        return shown;
    }
    if (compileError_ || !file_) {
        shown.text = errorWords;
        return shown;
    }
    const std::string& kept = screen.Text();
    const std::uint64_t cut = screen.Cut();
    shown.cut = cut > screen.Wiped(); // a clrscr cut nothing the note should tell of
    shown.from = cut;
    std::string& out = shown.text;
    out.reserve(kept.size());
    std::size_t from = 0;
    const std::int64_t steps = file_->GetMachine().Steps();
    const bool waiting = Waiting();
    for (const Echo& e : echoes_) {
        // An echo made at step 40 shows from step 41 on, and at step 40 itself only while the
        // program still waits; after going back to step 39 it is hidden. One beyond what is
        // written now, or from before or after another wipe, is skipped too.
        if (!(e.step < steps || (e.step == steps && waiting)) || e.at > screen.Written() ||
            e.wipes != screen.Wipes())
            continue;
        // With cut at 100, a 6-byte line typed at 90 is not shown but moves from to 106.
        if (e.at < cut) {
            shown.from += e.line.size(); // typed before the part the screen keeps
            continue;
        }
        // Positions count everything written, while kept starts at cut: with cut at 100, an echo
        // at 130 goes in at index 30 of kept.
        const std::size_t at = static_cast<std::size_t>(e.at - cut);
        // Output up to from is already copied, and at - from is unsigned, so an echo lying further
        // back would wrap around. Equal positions pass, and those lines follow one another.
        if (at < from)
            continue;
        out.append(kept, from, at - from);
        out += e.line;
        from = at;
    }
    out.append(kept, from);
    if (waiting) {
        out += typed_.toStdString();
    } else if (Failure() && !errorWords.empty()) {
        // The message starts on a line of its own even when the output ended in mid-line.
        if (!out.empty() && !out.ends_with('\n'))
            out += '\n';
        out += errorWords;
    }
    return shown;
}

} // namespace bubble
