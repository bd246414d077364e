#include "trace_table.h"

#include "state.h"
#include "view.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace bubble {
namespace {

// A value as one table cell: its caption, with control characters (and a character that is not
// text on its own) written as Pascal writes them, "#10", so no cell breaks a row or a column.
std::string CellText(const Value& v) {
    if (!v.known)
        return {};
    if (v.type == Type::Char && (v.integer < 32 || v.integer >= 127))
        return "#" + std::to_string(v.integer);
    const std::string caption = v.Caption();
    std::string out;
    out.reserve(caption.size());
    for (const char c : caption) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 32 || u == 127)
            out += "#" + std::to_string(u);
        else
            out += c;
    }
    return out;
}

std::string Replace(std::string text, std::string_view what, const std::string& with) {
    const std::size_t at = text.find(what);
    if (at != std::string::npos)
        text.replace(at, what.size(), with);
    return text;
}

std::string Escaped(std::string_view s) {
    std::string out;
    for (const char c : s) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string HtmlColor(TColor c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", static_cast<unsigned>(Red(c)),
                  static_cast<unsigned>(Green(c)), static_cast<unsigned>(Blue(c)));
    return buf;
}

} // namespace

namespace {

// Where a column's value lives: a variable of the shape and, in an array, its cell (index, and a
// matrix's column).
struct ColumnPlace {
    int variable = 0;
    int index = 0;
    int column = 0;
};

// Of an array: whether it only has columns for its cells in use, and those the rows touched
// (counted from 0, row by row), in order.
struct Use {
    bool big = false;
    std::vector<int> cells;
};

// Which arrays are big: those of more than kWholeArray cells, and those past kWholeCells of
// smaller ones.
std::vector<Use> BigArrays(const Shape& shape) {
    std::vector<Use> used(shape.variables.size());
    int whole = 0;
    for (std::size_t v = 0; v < shape.variables.size(); ++v) {
        const VariableShape& s = shape.variables[v];
        if (!s.array || s.byRef)
            continue;
        used[v].big = s.Cells() > kWholeArray || whole + s.Cells() > kWholeCells;
        if (!used[v].big)
            whole += s.Cells();
    }
    return used;
}

// The columns of a shape, and which column a place of a variable has.
class Columns {
public:
    Columns(const Shape& shape, const std::vector<Use>& used) : shape_(shape) {
        first_.resize(shape.variables.size(), -1);
        cells_.resize(shape.variables.size());
        for (std::size_t v = 0; v < shape.variables.size(); ++v) {
            const VariableShape& s = shape.variables[v];
            if (s.byRef)
                continue; // what it names has the column
            first_[v] = static_cast<int>(places_.size());
            const std::string name = Name(static_cast<int>(v));
            if (!s.array) {
                Add(name, {static_cast<int>(v), 0, 0});
                continue;
            }
            std::vector<int>& cells = cells_[v];
            if (!used[v].big) {
                for (int k = 0; k < s.Cells(); ++k)
                    cells.push_back(k);
            } else if (!used[v].cells.empty() && used[v].cells.back() < kUsedRange) {
                for (int k = 0; k <= used[v].cells.back(); ++k)
                    cells.push_back(k);
            } else {
                cells = used[v].cells;
            }
            for (const int k : cells) {
                const int index = s.low + k / s.Columns();
                const int column = s.matrix ? s.low2 + k % s.Columns() : 0;
                Add(name + "[" + std::to_string(index) +
                        (s.matrix ? "," + std::to_string(column) : std::string()) + "]",
                    {static_cast<int>(v), index, column});
            }
        }
    }

    const std::vector<std::string>& Names() const { return names_; }
    const std::vector<ColumnPlace>& Places() const { return places_; }

    // The column of a variable's place, or -1.
    int Of(int variable, int index, int column) const {
        if (variable < 0 || static_cast<std::size_t>(variable) >= first_.size() ||
            first_[static_cast<std::size_t>(variable)] < 0)
            return -1;
        const VariableShape& s = shape_.variables[static_cast<std::size_t>(variable)];
        const int first = first_[static_cast<std::size_t>(variable)];
        if (!s.array)
            return first;
        const int cell = Cell(s, index, column);
        const std::vector<int>& cells = cells_[static_cast<std::size_t>(variable)];
        const auto at = std::lower_bound(cells.begin(), cells.end(), cell);
        return at != cells.end() && *at == cell ? first + static_cast<int>(at - cells.begin()) : -1;
    }

    // A variable as a column names it: a parameter or local with its routine's name.
    std::string Name(int variable) const {
        const VariableShape& s = shape_.variables[static_cast<std::size_t>(variable)];
        if (s.routine < 0 || static_cast<std::size_t>(s.routine) >= shape_.routines.size())
            return s.name;
        return shape_.routines[static_cast<std::size_t>(s.routine)].name + ": " + s.name;
    }

    // An array's cell counted from 0, row by row; -1 outside its bounds.
    static int Cell(const VariableShape& s, int index, int column) {
        if (index < s.low || index > s.high || (s.matrix && (column < s.low2 || column > s.high2)))
            return -1;
        return (index - s.low) * s.Columns() + (s.matrix ? column - s.low2 : 0);
    }

private:
    void Add(std::string name, ColumnPlace place) {
        names_.push_back(std::move(name));
        places_.push_back(place);
    }

    const Shape& shape_;
    std::vector<int> first_;              // of each variable: its first column, or -1
    std::vector<std::vector<int>> cells_; // of each array: the cells that have columns
    std::vector<std::string> names_;
    std::vector<ColumnPlace> places_;
};

// The calls under way, as the rows go: for each routine, the newest frame of it, if any. Kept
// as the stack grows and shrinks, so a row costs what its step changed, however deep the
// recursion.
class Calls {
public:
    explicit Calls(const Shape& shape) : newest_(shape.routines.size()) {}

    void Follow(const ProgramState& state) {
        const int calls = state.Frames() - 1;
        // The frames seen that are still there: a step makes or ends at most one call, so the
        // first one checked, the top of those that can be, matches but for a replay that jumped.
        std::size_t same = std::min(stack_.size(), static_cast<std::size_t>(std::max(calls, 0)));
        while (same > 0 && !(state.Frame(static_cast<int>(same)) == stack_[same - 1]))
            --same;
        while (stack_.size() > same)
            Pop();
        for (int f = static_cast<int>(stack_.size()) + 1; f <= calls; ++f)
            Push(state.Frame(f), f);
    }

    // The newest frame of a routine under way, or -1.
    int Newest(int routine) const {
        if (routine < 0 || static_cast<std::size_t>(routine) >= newest_.size() ||
            newest_[static_cast<std::size_t>(routine)].empty())
            return -1;
        return newest_[static_cast<std::size_t>(routine)].back();
    }

private:
    void Push(const FrameInfo& info, int frame) {
        stack_.push_back(info);
        if (info.routine >= 0 && static_cast<std::size_t>(info.routine) < newest_.size())
            newest_[static_cast<std::size_t>(info.routine)].push_back(frame);
    }
    void Pop() {
        const int routine = stack_.back().routine;
        if (routine >= 0 && static_cast<std::size_t>(routine) < newest_.size())
            newest_[static_cast<std::size_t>(routine)].pop_back();
        stack_.pop_back();
    }

    std::vector<FrameInfo> stack_;         // frames 1.. as last seen
    std::vector<std::vector<int>> newest_; // of each routine, its frames under way, oldest first
};

// The newest call as the call column names it: "fact(3)", a var parameter by what it names,
// "swap(m[1], m[2])".
std::string CallName(const Shape& shape, const ProgramState& state, const Columns& columns) {
    const int frame = state.Frames() - 1;
    if (frame <= 0)
        return {};
    const int routine = state.Frame(frame).routine;
    if (routine < 0 || static_cast<std::size_t>(routine) >= shape.routines.size())
        return {};
    const RoutineShape& r = shape.routines[static_cast<std::size_t>(routine)];
    std::string out = r.name + "(";
    bool firstParam = true;
    for (const int p : r.params) {
        if (!firstParam)
            out += ", ";
        firstParam = false;
        const VariableShape& param = shape.variables[static_cast<std::size_t>(p)];
        if (param.byRef) {
            const Place t = state.Target(frame, p);
            const VariableShape& target = shape.variables[static_cast<std::size_t>(t.variable)];
            out += columns.Name(t.variable);
            if (target.array)
                out += "[" + std::to_string(t.index) +
                       (target.matrix ? "," + std::to_string(t.column) : std::string()) + "]";
            continue;
        }
        out += CellText(state.Get({frame, p, 0, 0}));
    }
    return out + ")";
}

// The cells of the big arrays that the first `rows` rows of a replay touch.
std::vector<Use> UsedCells(const Shape& shape, const TracedProgram* first, std::uint64_t rows) {
    std::vector<Use> used = BigArrays(shape);
    if (!first || rows == 0 ||
        std::none_of(used.begin(), used.end(), [](const Use& u) { return u.big; }))
        return used;
    std::unique_ptr<TracedProgram> replay = first->Clone();
    for (std::uint64_t row = 0; row < rows; ++row) {
        if (row > 0)
            replay->DoStep();
        for (const Access& a : replay->LastStep().accesses) {
            if (a.variable < 0 || static_cast<std::size_t>(a.variable) >= used.size() ||
                !used[static_cast<std::size_t>(a.variable)].big)
                continue;
            const VariableShape& s = shape.variables[static_cast<std::size_t>(a.variable)];
            if (const int cell = Columns::Cell(s, a.index, a.column); cell >= 0)
                used[static_cast<std::size_t>(a.variable)].cells.push_back(cell);
        }
    }
    for (Use& u : used) {
        std::sort(u.cells.begin(), u.cells.end());
        u.cells.erase(std::unique(u.cells.begin(), u.cells.end()), u.cells.end());
    }
    return used;
}

} // namespace

TraceTable MakeTraceTable(const Shape& shape, const TracedProgram* first, std::uint64_t steps,
                          std::size_t maxRows) {
    TraceTable table;
    table.calls = !shape.routines.empty();
    const std::uint64_t total = first ? steps + 1 : 0;
    const std::uint64_t shown = total < maxRows ? total : maxRows;
    const Columns columns(shape, UsedCells(shape, first, shown));
    table.columns = columns.Names();
    if (!first)
        return table;
    table.leftOut = total - shown;
    const std::vector<ColumnPlace>& places = columns.Places();
    std::unique_ptr<TracedProgram> replay = first->Clone();
    Calls calls(shape);
    std::vector<Value> values(places.size());
    table.rows.reserve(static_cast<std::size_t>(shown));
    for (std::uint64_t row = 0; row < shown; ++row) {
        if (row > 0)
            replay->DoStep();
        const StepReport& report = replay->LastStep();
        const StateOf state(*replay);
        calls.Follow(*state);
        // The frame each column's variable lives in now: 0 for a global, the newest call of its
        // routine for a parameter or local (-1: none under way).
        auto frameOf = [&](int variable) {
            const int routine = shape.variables[static_cast<std::size_t>(variable)].routine;
            return routine < 0 ? 0 : calls.Newest(routine);
        };
        // The end of a finished or stopped run may show every box unknown again; the table
        // keeps the values the run ended with.
        const bool keep = report.kind == StepKind::Stop && report.ending != Ending::Failed;
        TableRow r;
        r.step = row + 1;
        r.line = report.Line();
        if (table.calls)
            r.call = CallName(shape, *state, columns);
        r.cells.resize(values.size());
        if (!keep)
            for (std::size_t c = 0; c < places.size(); ++c) {
                const ColumnPlace& p = places[c];
                const int frame = frameOf(p.variable);
                values[c] =
                    frame < 0 ? Value() : state->Get({frame, p.variable, p.index, p.column});
            }
        for (const Access& a : report.accesses) {
            if (a.variable < 0 || static_cast<std::size_t>(a.variable) >= shape.variables.size() ||
                a.frame != frameOf(a.variable))
                continue; // a call that waits: its values are not in the table's columns
            const int c = columns.Of(a.variable, a.index, a.column);
            if (c < 0)
                continue;
            const auto b = static_cast<std::size_t>(c);
            (a.written ? r.cells[b].written : r.cells[b].read) = true;
            values[b] = a.value;
        }
        for (std::size_t b = 0; b < values.size(); ++b)
            r.cells[b].text = CellText(values[b]);
        table.rows.push_back(std::move(r));
    }
    return table;
}

std::string TableText(const TraceTable& table, const TableWords& words) {
    std::string out = words.step + "\t" + words.line;
    if (table.calls)
        out += "\t" + words.call;
    for (const std::string& c : table.columns)
        out += "\t" + c;
    out += '\n';
    for (const TableRow& r : table.rows) {
        out += std::to_string(r.step);
        out += '\t';
        if (r.line > 0)
            out += std::to_string(r.line);
        if (table.calls)
            out += "\t" + r.call;
        for (const TableCell& c : r.cells) {
            out += '\t';
            out += c.read ? "(" + c.text + ")" : c.text;
            if (c.written)
                out += '*';
        }
        out += '\n';
    }
    if (table.leftOut > 0)
        out += Replace(words.leftOut, "%1", std::to_string(table.leftOut)) + "\n";
    return out;
}

std::string TableHtml(const TraceTable& table, const TableWords& words) {
    std::string out = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n<tr><th>" +
                      Escaped(words.step) + "</th><th>" + Escaped(words.line) + "</th>";
    if (table.calls)
        out += "<th>" + Escaped(words.call) + "</th>";
    for (const std::string& c : table.columns)
        out += "<th>" + Escaped(c) + "</th>";
    out += "</tr>\n";
    const std::string written = HtmlColor(clYellow);
    const std::string read = HtmlColor(clLightOrange);
    for (const TableRow& r : table.rows) {
        out += "<tr><td>" + std::to_string(r.step) + "</td><td>" +
               (r.line > 0 ? std::to_string(r.line) : std::string()) + "</td>";
        if (table.calls)
            out += "<td>" + Escaped(r.call) + "</td>";
        for (const TableCell& c : r.cells) {
            if (c.written)
                out += "<td style=\"background-color:" + written + "\"><b>" + Escaped(c.text) +
                       "</b></td>";
            else if (c.read)
                out += "<td style=\"background-color:" + read + "\">" + Escaped(c.text) + "</td>";
            else
                out += "<td>" + Escaped(c.text) + "</td>";
        }
        out += "</tr>\n";
    }
    if (table.leftOut > 0)
        out += "<tr><td colspan=\"" + std::to_string(table.columns.size() + (table.calls ? 3 : 2)) +
               "\">" + Escaped(Replace(words.leftOut, "%1", std::to_string(table.leftOut))) +
               "</td></tr>\n";
    out += "</table>\n";
    return out;
}

} // namespace bubble
