/*
 * Turns the run control's settings and a traced program's variables into one line of text,
 * appended piece by piece to a single string. StateLine writes the control's fields first, then
 * takes one of two routes: if the program offers a ProgramState, AppendVariable reads the values
 * from it and the marks from the View; if not, both come from the View. Either way AppendBox
 * writes the value and its letter, so the two routes look alike.
 */
#include "trace_format.h"

#include "state.h"

namespace bubble {
namespace {

void AppendBox(std::string& line, const Box& b) {
    line += b.Caption();
    line += '/';
    line += MarkLetter(b.mark);
}

// The mark of a place this step; of a whole string, any of its characters' too (written wins).
Mark MarkAt(const View& view, const Place& p, bool wholeString) {
    if (!wholeString)
        return view.MarkOf(p.frame, p.variable, p.index, p.column);
    Mark mark = Mark::None;
    // Index and column are ignored. Once mark is Written no later entry replaces it, so Read on
    // one character and Written on another give Written in either order.
    for (const Marked& m : view.Marks())
        if (m.frame == p.frame && m.variable == p.variable && mark != Mark::Written)
            mark = m.mark;
    return mark;
}

// A variable of a frame, from the program's state: its value (every cell of an array, row by
// row), each with its mark; a var parameter as "->" and what it names.
void AppendVariable(std::string& line, const ProgramState& state, const View& view,
                    const Shape& shape, int frame, int variable) {
    const VariableShape& s = shape.variables[static_cast<std::size_t>(variable)];
    line += ' ';
    line += s.name;
    line += '=';
    const Place target = state.Target(frame, variable);
    if (s.byRef) {
        const VariableShape& named = shape.variables[static_cast<std::size_t>(target.variable)];
        // In a matrix, index 2 and column 3 reach CellName as "2,3"; in a plain array only "2"
        // does.
        if (named.array && !s.array) // an element (an array parameter names the whole array)
            line += "->" + CellName(named, named.name,
                                    std::to_string(target.index) +
                                        (named.matrix ? "," + std::to_string(target.column)
                                                      : std::string()));
        else
            line += "->" + named.name;
        if (target.frame != 0)
            line += '@' + std::to_string(target.frame);
        line += ':';
    }
    // Type and bounds come from the target, not from s, so an array parameter is printed over the
    // bounds of the array it names.
    const VariableShape& v = shape.variables[static_cast<std::size_t>(target.variable)];
    auto append = [&](const Place& p) {
        const Value value = view.Blank() ? Value::Unknown(v.type) : state.Get(p);
        AppendBox(line, Box{value, MarkAt(view, p, v.type == Type::String && !v.array)});
    };
    // A var parameter that names one element prints that element alone, although v then describes
    // the whole array.
    if ((s.byRef && !s.array) || !v.array) {
        append(target);
        return;
    }
    // Both bounds are included. Without a second index, j takes the single value 0.
    for (int i = v.low; i <= v.high; ++i)
        for (int j = v.matrix ? v.low2 : 0; j <= (v.matrix ? v.high2 : 0); ++j) {
            // For a matrix 1..2 by 1..2, cell (1,1) gets no comma, (1,2) gets one because j >
            // low2, and (2,1) because i > low.
            if (i > v.low || j > v.low2)
                line += ',';
            append({target.frame, target.variable, i, j});
        }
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

// Keeps the text on one line and its quotes apart from the closing one. The backslash is doubled
// so that a line feed, written \n, differs from a backslash followed by n, written \\n. Other
// characters pass unchanged.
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
    // The digits follow the numeric order of Button from 0, so reordering that enum changes what
    // each column means.
    for (int b = 0; b < kButtons; ++b)
        line += control.Enabled(static_cast<Button>(b)) ? '1' : '0';
    line += " lines=" +
            (view.CurrentLine() == 0 ? std::string("-") : std::to_string(view.CurrentLine()));
    if (const ProgramState* state = program.State()) {
        // The globals, then each call under way: "| name@line:" and its variables.
        for (int f = 0; f < state->Frames(); ++f) {
            const FrameInfo info = state->Frame(f);
            if (f > 0) {
                const RoutineShape& r = shape.routines[static_cast<std::size_t>(info.routine)];
                line += " | " + r.name + "@" + std::to_string(info.callLine) + ":";
                // locals holds indices into shape.variables; f picks the call, so a recursive
                // routine shows its own values at each depth.
                for (int v : r.locals)
                    AppendVariable(line, *state, view, shape, f, v);
                continue;
            }
            for (std::size_t v = 0; v < shape.variables.size(); ++v)
                if (shape.variables[v].routine < 0)
                    AppendVariable(line, *state, view, shape, 0, static_cast<int>(v));
        }
    } else {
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
    }
    line += " screen=\"" + Escaped(view.Memo1().Text()) + "\"";
    return line;
}

} // namespace bubble
