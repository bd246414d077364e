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
// that the program itself writes, as on a console.
//
// It does not wrap lines or know about pixels: that is the window's business.

#include <string>
#include <string_view>

namespace bubble {

class Screen {
public:
    static constexpr std::string_view kBreak = "\r\n";
    // Room for everything one run writes (two lines of five values and the end message), taken
    // when the screen is created; Clear keeps it, so a run's writes allocate nothing.
    static constexpr std::size_t kRunCapacity = 128;

    Screen() { text_.reserve(kRunCapacity); }

    const std::string& Text() const { return text_; }

    void Clear() { text_.clear(); }
    void Add(std::string_view s);

    // The traced program's write(t): appends t to the last line.
    void Write(std::string_view t);
    // The traced program's writeln.
    void NewLine() { Add({}); }
    // What a program read from a file writes, exactly as it writes it.
    void Print(std::string_view bytes) { text_.append(bytes); }

    friend bool operator==(const Screen&, const Screen&) = default;

private:
    std::string text_;
};

} // namespace bubble
