#pragma once
// The traced program's output screen (the memo Memo1), kept as one text.
//
// The fixed listing's output goes through the line operations of a Windows memo, whose lines
// are separated by CR LF, and which its write and writeln rely on:
//
//  - Count, the number of lines, does not count a final empty line:
//    "" -> 0, "A" -> 1, "A\r\n" -> 1, "A\r\n\r\n" -> 2.
//  - Lines are numbered from 0. Line -1 is the caret's line; it is only used on an empty
//    screen, where it is the first line.
//  - Write(t) appends t to line Count - 1 (line -1 of an empty screen).
//  - Add(s) inserts s as line number Count: where that line exists (empty content, or content
//    ending with a break) "s\r\n" goes at its start; otherwise "\r\n" + s is appended, plus one
//    more break when s is empty.
//
// A program read from a file prints exactly its bytes (Print): writeln is the line break "\n"
// that the program itself writes, as on a console. Like a terminal's scrollback, the screen
// keeps only the end of what it prints: at most kKeepLines line breaks and kKeepBytes bytes
// (once it holds kSlackBytes or kSlackLines more, it drops its head down to those bounds, so a
// print moves each byte a bounded number of times). Cut() counts the bytes dropped from the
// head; Text() is what follows them. The cut falls at the start of a line where one starts in
// the first half of what is kept, and never splits a UTF-8 character. What the screen
// holds after a print depends only on what was printed, so a copy replayed forward holds the
// same text again.
//
// It does not wrap lines or know about pixels: that is the window's business.

#include <cstdint>
#include <string>
#include <string_view>

namespace bubble {

class Screen {
public:
    static constexpr std::string_view kBreak = "\r\n";
    // Room for everything one run writes (two lines of five values and the end message), taken
    // when the screen is created; Clear keeps it, so a run's writes allocate nothing.
    static constexpr std::size_t kRunCapacity = 128;
    // The end of a program's output that the screen keeps, and how far past it it may grow
    // before it drops its head.
    static constexpr std::size_t kKeepBytes = 256 * 1024;
    static constexpr std::size_t kKeepLines = 2000;
    static constexpr std::size_t kSlackBytes = 16 * 1024;
    static constexpr std::size_t kSlackLines = 100;

    Screen() { text_.reserve(kRunCapacity); }

    // What the screen holds: the whole output, or its end once the head was cut.
    const std::string& Text() const { return text_; }
    // The bytes of output dropped before Text().
    std::uint64_t Cut() const { return cut_; }
    // Everything written since the screen was last cleared: Cut() + Text().size().
    std::uint64_t Written() const { return cut_ + text_.size(); }

    void Clear() {
        text_.clear();
        cut_ = 0;
        wiped_ = 0;
        wipes_ = 0;
        breaks_ = 0;
    }
    void Add(std::string_view s);
    // crt's clrscr: the text goes, as if cut, but without the note of a cut (Wiped()).
    void Wipe() {
        ++wipes_;
        cut_ += text_.size();
        wiped_ = cut_;
        text_.clear();
        breaks_ = 0;
    }
    // The bytes written before the last Wipe, which Cut() counts too, and the Wipes so far.
    std::uint64_t Wiped() const { return wiped_; }
    std::uint64_t Wipes() const { return wipes_; }

    // The traced program's write(t): appends t to the last line.
    void Write(std::string_view t);
    // The traced program's writeln.
    void NewLine() { Add({}); }
    // What a program read from a file writes, exactly as it writes it; the head beyond the
    // bounds is dropped.
    void Print(std::string_view bytes);

    friend bool operator==(const Screen&, const Screen&) = default;

private:
    // Drops the head of the text down to kKeepBytes and kKeepLines.
    void Trim();

    std::string text_;
    std::uint64_t cut_ = 0;
    std::uint64_t wiped_ = 0;
    std::uint64_t wipes_ = 0;
    std::size_t breaks_ = 0; // the '\n' in text_
};

} // namespace bubble
