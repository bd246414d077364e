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

void AppendEscaped(std::string& out, std::string_view s) {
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
}

std::string Escaped(std::string_view s) {
    std::string out;
    AppendEscaped(out, s);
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

// Which arrays are big (more than kWholeArray cells): they have columns for their cells in use.
std::vector<Use> BigArrays(const Shape& shape) {
    std::vector<Use> used(shape.variables.size());
    for (std::size_t v = 0; v < shape.variables.size(); ++v) {
        const VariableShape& s = shape.variables[v];
        used[v].big = s.array && !s.byRef && s.Cells() > kWholeArray;
    }
    return used;
}

// The columns of a shape, and which column a place of a variable has.
class Columns {
public:
    Columns(const Shape& shape, const std::vector<Use>& used) : shape_(shape) {
        const std::size_t n = shape.variables.size();
        first_.resize(n, -1);
        cells_.resize(n);
        // The cells in use first, so that every cell the rows touch has its column while they
        // fit; then whole small arrays while they fit.
        int room = kArrayColumns;
        for (std::size_t v = 0; v < n; ++v) {
            const VariableShape& s = shape.variables[v];
            if (!s.array || s.byRef)
                continue;
            const std::vector<int>& touched = used[v].cells;
            std::vector<int>& cells = cells_[v];
            if (!touched.empty() && touched.back() < kWholeArray) {
                for (int k = 0; k <= touched.back(); ++k)
                    cells.push_back(k);
            } else {
                cells = touched;
            }
            if (static_cast<int>(cells.size()) > room)
                cells.resize(static_cast<std::size_t>(room));
            room -= static_cast<int>(cells.size());
        }
        for (std::size_t v = 0; v < n; ++v) {
            const VariableShape& s = shape.variables[v];
            std::vector<int>& cells = cells_[v];
            const int more = s.Cells() - static_cast<int>(cells.size());
            if (!s.array || s.byRef || used[v].big || more > room)
                continue;
            room -= more;
            cells.resize(static_cast<std::size_t>(s.Cells()));
            for (int k = 0; k < s.Cells(); ++k)
                cells[static_cast<std::size_t>(k)] = k;
        }
        for (std::size_t v = 0; v < n; ++v) {
            const VariableShape& s = shape.variables[v];
            if (s.byRef)
                continue; // what it names has the column
            first_[v] = static_cast<int>(places_.size());
            const std::string name = Name(static_cast<int>(v));
            if (!s.array) {
                Add(name, {static_cast<int>(v), 0, 0});
                continue;
            }
            for (const int k : cells_[v]) {
                const int index = s.low + k / s.Columns();
                const int column = s.matrix ? s.low2 + k % s.Columns() : 0;
                Add(CellName(s, name,
                             std::to_string(index) +
                                 (s.matrix ? "," + std::to_string(column) : std::string())),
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
        return newest_[static_cast<std::size_t>(routine)].back().frame;
    }
    // Which call that is, counted over the whole replay (a call at the same depth as one before
    // it is another), or -1.
    std::int64_t NewestCall(int routine) const {
        if (routine < 0 || static_cast<std::size_t>(routine) >= newest_.size() ||
            newest_[static_cast<std::size_t>(routine)].empty())
            return -1;
        return newest_[static_cast<std::size_t>(routine)].back().call;
    }

private:
    void Push(const FrameInfo& info, int frame) {
        stack_.push_back(info);
        if (info.routine >= 0 && static_cast<std::size_t>(info.routine) < newest_.size())
            newest_[static_cast<std::size_t>(info.routine)].push_back({frame, ++calls_});
    }
    void Pop() {
        const int routine = stack_.back().routine;
        if (routine >= 0 && static_cast<std::size_t>(routine) < newest_.size())
            newest_[static_cast<std::size_t>(routine)].pop_back();
        stack_.pop_back();
    }

    struct Call {
        int frame = 0;
        std::int64_t call = 0;
    };
    std::vector<FrameInfo> stack_;          // frames 1.. as last seen
    std::vector<std::vector<Call>> newest_; // of each routine, its calls under way, oldest first
    std::int64_t calls_ = 0;
};

// The newest call as the call column names it: "fact(3)", a var parameter by what it names,
// "swap(m[1], m[2])"; a record parameter once, by what it names, "show(s[2])", or by its
// fields' values, "dist((3, -4))".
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
    for (std::size_t k = 0; k < r.params.size(); ++k) {
        const int p = r.params[k];
        const VariableShape& param = shape.variables[static_cast<std::size_t>(p)];
        // The fields of one record parameter stand side by side, named alike.
        const bool field = !param.field.empty();
        const auto sameRecord = [&](std::size_t other) {
            const VariableShape& o = shape.variables[static_cast<std::size_t>(r.params[other])];
            return !o.field.empty() && o.record == param.record;
        };
        if (field && k > 0 && sameRecord(k - 1)) {
            if (!param.byRef)
                out += ", " + CellText(state.Get({frame, p, 0, 0}));
            if (!param.byRef && (k + 1 == r.params.size() || !sameRecord(k + 1)))
                out += ")";
            continue;
        }
        if (!firstParam)
            out += ", ";
        firstParam = false;
        if (param.byRef) {
            const Place t = state.Target(frame, p);
            const VariableShape& target = shape.variables[static_cast<std::size_t>(t.variable)];
            std::string name = columns.Name(t.variable);
            if (field && !target.field.empty() && name.size() > target.field.size())
                name.resize(name.size() - target.field.size() - 1); // the record's name
            out += name;
            if (target.array && !param.array)
                out += "[" + std::to_string(t.index) +
                       (target.matrix ? "," + std::to_string(t.column) : std::string()) + "]";
            continue;
        }
        if (field)
            out += "(";
        out += CellText(state.Get({frame, p, 0, 0}));
        if (field && (k + 1 == r.params.size() || !sameRecord(k + 1)))
            out += ")";
    }
    return out + ")";
}

// The cells of the arrays that the first `rows` rows of a replay touch: replayed only when some
// array may have columns for its cells in use alone.
std::vector<Use> UsedCells(const Shape& shape, const TracedProgram* first, std::uint64_t rows) {
    std::vector<Use> used = BigArrays(shape);
    std::int64_t cells = 0;
    for (const VariableShape& s : shape.variables)
        if (s.array && !s.byRef)
            cells += s.Cells();
    const bool big = std::any_of(used.begin(), used.end(), [](const Use& u) { return u.big; });
    if (!first || rows == 0 || (!big && cells <= kArrayColumns))
        return used;
    std::unique_ptr<TracedProgram> replay = first->Clone();
    for (std::uint64_t row = 0; row < rows; ++row) {
        if (row > 0)
            replay->DoStep();
        for (const Access& a : replay->LastStep().accesses) {
            if (a.variable < 0 || static_cast<std::size_t>(a.variable) >= used.size())
                continue;
            const VariableShape& s = shape.variables[static_cast<std::size_t>(a.variable)];
            if (!s.array)
                continue;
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
    // The columns of each routine's variables: they show another call when its newest changes.
    std::vector<std::vector<std::size_t>> ofRoutine(shape.routines.size());
    for (std::size_t c = 0; c < places.size(); ++c) {
        const int routine = shape.variables[static_cast<std::size_t>(places[c].variable)].routine;
        if (routine >= 0 && static_cast<std::size_t>(routine) < ofRoutine.size())
            ofRoutine[static_cast<std::size_t>(routine)].push_back(c);
    }
    std::unique_ptr<TracedProgram> replay = first->Clone();
    Calls calls(shape);
    std::vector<std::int64_t> shownCall(shape.routines.size(),
                                        -1); // what each routine's columns show
    std::vector<Value> values(places.size());
    std::vector<Value> shownValues(places.size()); // and their texts, made once per change
    std::vector<std::string> texts(places.size());
    table.rows.reserve(static_cast<std::size_t>(shown));
    for (std::uint64_t row = 0; row < shown; ++row) {
        if (row > 0)
            replay->DoStep();
        const StepReport& report = replay->LastStep();
        const StateOf state(*replay);
        // The frame a variable lives in now: 0 for a global, the newest call of its routine for
        // a parameter or local (-1: none under way).
        auto frameOf = [&](int variable) {
            const int routine = shape.variables[static_cast<std::size_t>(variable)].routine;
            return routine < 0 ? 0 : calls.Newest(routine);
        };
        auto refresh = [&](std::size_t c) {
            const ColumnPlace& p = places[c];
            const int frame = frameOf(p.variable);
            values[c] = frame < 0 ? Value() : state->Get({frame, p.variable, p.index, p.column});
        };
        // The end of a finished or stopped run may show every box unknown again; the table
        // keeps the values the run ended with.
        const bool keep = report.kind == StepKind::Stop && report.ending != Ending::Failed;
        if (!keep) {
            calls.Follow(*state);
            // Values change by the writes the report lists, and a routine's columns when its
            // newest call changes; the first row takes every value.
            for (std::size_t routine = 0; routine < ofRoutine.size(); ++routine) {
                const std::int64_t now = calls.NewestCall(static_cast<int>(routine));
                if (now == shownCall[routine] && row > 0)
                    continue;
                shownCall[routine] = now;
                for (const std::size_t c : ofRoutine[routine])
                    refresh(c);
            }
            if (row == 0)
                for (std::size_t c = 0; c < places.size(); ++c)
                    refresh(c);
        }
        TableRow r;
        r.step = row + 1;
        r.line = report.Line();
        if (table.calls)
            r.call = CallName(shape, *state, columns);
        r.cells.resize(values.size());
        for (const Access& a : report.accesses) {
            if (a.variable < 0 || static_cast<std::size_t>(a.variable) >= shape.variables.size() ||
                a.frame != frameOf(a.variable))
                continue; // a call that waits: its values are not in the table's columns
            const int c = columns.Of(a.variable, a.index, a.column);
            if (c < 0)
                continue;
            const auto b = static_cast<std::size_t>(c);
            (a.written ? r.cells[b].written : r.cells[b].read) = true;
            // A character of a string: the string's column shows the whole text.
            if (!shape.variables[static_cast<std::size_t>(a.variable)].array && a.index != 0)
                refresh(b);
            else
                values[b] = a.value;
        }
        for (std::size_t b = 0; b < values.size(); ++b) {
            if (!(shownValues[b] == values[b]) || row == 0) {
                shownValues[b] = values[b];
                texts[b] = CellText(values[b]);
            }
            r.cells[b].text = texts[b];
        }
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
            if (c.read) {
                out += '(';
                out += c.text;
                out += ')';
            } else {
                out += c.text;
            }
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
        const std::string writtenCell = "<td style=\"background-color:" + written + "\"><b>";
        const std::string readCell = "<td style=\"background-color:" + read + "\">";
        for (const TableCell& c : r.cells) {
            if (c.written) {
                out += writtenCell;
                AppendEscaped(out, c.text);
                out += "</b></td>";
            } else {
                out += c.read ? readCell : std::string_view("<td>");
                AppendEscaped(out, c.text);
                out += "</td>";
            }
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
