#include "trace_format.h"

namespace bubble {
namespace {

void AppendBox(std::string& line, const Box& b) {
    line += b.Caption();
    line += '/';
    line += MarkLetter(b.mark);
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

std::string StateLine(char event, const RunControl& control, bool timerEnabled, int nextStep) {
    const TracedProgram& program = control.Program();
    const View& view = program.GetView();
    const Shape& shape = program.GetShape();
    std::string line(1, event);
    if (nextStep >= 0)
        line += " next=" + std::to_string(nextStep);
    line += std::string(" auto=") + (control.Auto() ? '1' : '0');
    line += std::string(" timer=") + (timerEnabled ? '1' : '0');
    line += " buttons=";
    for (int b = 0; b < kButtons; ++b)
        line += control.Enabled(static_cast<Button>(b)) ? '1' : '0';
    line += " lines=" +
            (view.CurrentLine() == 0 ? std::string("-") : std::to_string(view.CurrentLine()));
    for (std::size_t v = 0; v < shape.variables.size(); ++v) {
        const VariableShape& s = shape.variables[v];
        line += ' ';
        line += s.name;
        line += '=';
        const int variable = static_cast<int>(v);
        if (!s.array) {
            AppendBox(line, view.Of(variable));
            continue;
        }
        for (int i = s.low; i <= s.high; ++i)
            for (int j = s.matrix ? s.low2 : 0; j <= (s.matrix ? s.high2 : 0); ++j) {
                if (i > s.low || j > s.low2)
                    line += ',';
                AppendBox(line, view.Of(variable, i, j));
            }
    }
    line += " screen=\"" + Escaped(view.Memo1().Text()) + "\"";
    return line;
}

} // namespace bubble
