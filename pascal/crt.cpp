// Free Pascal's crt unit, as its program behaves when its output is not a terminal (a file or
// a pipe, as trace-dump --output and the tests run it): its escape sequences are left out, but
// it still keeps its own cursor on an 80 by 25 screen, and that changes the bytes it writes.
// Found by running fpc 3.2.2's programs with their output in a file:
// - a line that reaches column 80 is broken there: a "\n" after its 80th character;
// - a line break on the last row scrolls the screen: "\n" and then "\r";
// - "\r" alone writes nothing and moves to column 1 ("\r\n" is one line break);
// - a tab writes 9 spaces from columns 1..8, 17..24, ... and 1 space from columns 9..16, ...;
// - a backspace is written and moves one column back; other characters move one forward;
// - clrscr writes nothing; gotoxy writes a line break when it moves one row down, nothing
//   else, and is ignored outside the screen; textcolor, textbackground and delay write nothing.

#include "machine.h"
#include "values.h"

#include <utility>

namespace bubble::pascal {
namespace {

constexpr int kColumns = 80;
constexpr int kRows = 25;

} // namespace

void Machine::CrtPrint(std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / kColumns + 2);
    const auto lineBreak = [&] {
        out += '\n';
        if (crtY_ < kRows)
            ++crtY_;
        else
            out += '\r'; // scrolled
        crtX_ = 1;
    };
    const auto character = [&](char c) {
        out += c;
        if (++crtX_ > kColumns)
            lineBreak();
    };
    for (const char c : text) {
        switch (c) {
        case '\n':
            lineBreak();
            break;
        case '\r':
            crtX_ = 1;
            break;
        case '\t': {
            const int spaces = (crtX_ - 1) / 8 % 2 == 0 ? 9 : 1;
            for (int k = 0; k < spaces; ++k)
                character(' ');
            break;
        }
        case '\b':
            out += c;
            if (crtX_ > 1)
                --crtX_;
            break;
        default:
            character(c);
            break;
        }
    }
    text = std::move(out);
}

void Machine::CrtStep(const pascal::Step& s, StepReport& r) {
    std::int64_t a = 0;
    std::int64_t b = 0;
    if (s.a >= 0) {
        a = Eval(s.a);
        if (suspended_)
            return;
    }
    if (s.b >= 0) {
        b = Eval(s.b);
        if (suspended_)
            return;
    }
    // Their parameters are bytes (gotoxy's 1..255, delay's a word): a value outside fails
    // the range check.
    const std::int64_t low = s.kind == StepKind::GotoXY ? 1 : 0;
    const std::int64_t high = s.kind == StepKind::Delay ? 65535 : 255;
    for (const auto& [e, v] : {std::pair{s.a, a}, std::pair{s.b, b}})
        if (e >= 0 && (v < low || v > high))
            Fail(Fault::Range, s.where.line, s.where.column, v, low, high);
    switch (s.kind) {
    case StepKind::ClearScreen:
        r.output = Output::Wipe;
        crtX_ = 1;
        crtY_ = 1;
        return;
    case StepKind::GotoXY:
        if (a < 1 || a > kColumns || b < 1 || b > kRows)
            return;
        if (b == crtY_ + 1) {
            r.output = Output::Print;
            r.text = "\n";
        }
        crtX_ = static_cast<int>(a);
        crtY_ = static_cast<int>(b);
        return;
    default: // delay, textcolor, textbackground
        return;
    }
}

} // namespace bubble::pascal
