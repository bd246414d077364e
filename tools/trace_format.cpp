#include "trace_format.h"

namespace bubble {
namespace {

std::string BoxText(const Box& b) {
    return b.caption + "/" + MarkLetter(b.mark);
}

} // namespace

char MarkLetter(Mark m) {
    switch (m) {
    case Mark::Written:
        return 'Y';
    case Mark::Read:
        return 'O';
    case Mark::None:
        break;
    }
    return 'I';
}

std::string Escaped(std::string_view s) {
    std::string out;
    for (char c : s) {
        switch (c) {
        case '\r':
            out += "\\r";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string StateLine(char event, const Trace& t, bool timerEnabled) {
    const Display& d = t.View();
    std::string line(1, event);
    line += " next=" + std::to_string(t.NextStep());
    line += std::string(" auto=") + (t.Auto ? '1' : '0');
    line += std::string(" timer=") + (timerEnabled ? '1' : '0');
    line += " buttons=";
    for (int b = 0; b < kButtons; ++b)
        line += d.Enabled(static_cast<Button>(b)) ? '1' : '0';
    line += " lines=" + (d.CurrentLine() == 0 ? std::string("-") : std::to_string(d.CurrentLine()));
    line += " m=";
    for (int i = 1; i <= kCells; ++i) {
        if (i > 1)
            line += ',';
        line += BoxText(d.Cell(i));
    }
    line += " x=" + BoxText(d.xx);
    line += " temp=" + BoxText(d.lTemp);
    line += " isswap=" + BoxText(d.lIsSwap);
    line += " screen=\"" + Escaped(d.Memo1.Text()) + "\"";
    return line;
}

} // namespace bubble
