#include "trace_table.h"

#include "view.h"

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

TraceTable MakeTraceTable(const Shape& shape, const TracedProgram* first, std::uint64_t steps,
                          std::size_t maxRows) {
    TraceTable table;
    for (const VariableShape& v : shape.variables) {
        if (!v.array) {
            table.columns.push_back(v.name);
            continue;
        }
        for (int i = v.low; i <= v.high; ++i) {
            if (!v.matrix) {
                table.columns.push_back(v.name + "[" + std::to_string(i) + "]");
                continue;
            }
            for (int j = v.low2; j <= v.high2; ++j)
                table.columns.push_back(v.name + "[" + std::to_string(i) + "," + std::to_string(j) +
                                        "]");
        }
    }
    if (!first)
        return table;
    const std::uint64_t total = steps + 1;
    const std::uint64_t shown = total < maxRows ? total : maxRows;
    table.leftOut = total - shown;
    std::unique_ptr<TracedProgram> replay = first->Clone();
    std::vector<Value> values(table.columns.size());
    for (std::uint64_t row = 0; row < shown; ++row) {
        if (row > 0)
            replay->DoStep();
        const StepReport& report = replay->LastStep();
        const View& view = replay->GetView();
        // The end of a finished or stopped run shows every box unknown again; the table keeps
        // the values the run ended with.
        const bool keep = report.kind == StepKind::Stop && report.ending != Ending::Failed;
        TableRow r;
        r.step = row + 1;
        r.line = report.Line();
        r.cells.resize(values.size());
        if (!keep)
            for (int b = 0; b < view.Boxes() && static_cast<std::size_t>(b) < values.size(); ++b)
                values[static_cast<std::size_t>(b)] = view.At(b).value;
        for (const Access& a : report.accesses) {
            const auto b = static_cast<std::size_t>(shape.BoxOf(a.variable, a.index, a.column));
            if (b >= values.size())
                continue;
            (a.written ? r.cells[b].written : r.cells[b].read) = true;
            // A string's character marks the string's column, which keeps the whole text.
            const VariableShape& v = shape.variables[static_cast<std::size_t>(a.variable)];
            if (v.array || a.index == 0)
                values[b] = a.value;
            else if (a.written)
                PutCharacter(values[b], a.index, a.value);
        }
        for (std::size_t b = 0; b < values.size(); ++b)
            r.cells[b].text = CellText(values[b]);
        table.rows.push_back(std::move(r));
    }
    return table;
}

std::string TableText(const TraceTable& table, const TableWords& words) {
    std::string out = words.step + "\t" + words.line;
    for (const std::string& c : table.columns)
        out += "\t" + c;
    out += '\n';
    for (const TableRow& r : table.rows) {
        out += std::to_string(r.step);
        out += '\t';
        if (r.line > 0)
            out += std::to_string(r.line);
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
    for (const std::string& c : table.columns)
        out += "<th>" + Escaped(c) + "</th>";
    out += "</tr>\n";
    const std::string written = HtmlColor(clYellow);
    const std::string read = HtmlColor(clLightOrange);
    for (const TableRow& r : table.rows) {
        out += "<tr><td>" + std::to_string(r.step) + "</td><td>" +
               (r.line > 0 ? std::to_string(r.line) : std::string()) + "</td>";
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
        out += "<tr><td colspan=\"" + std::to_string(table.columns.size() + 2) + "\">" +
               Escaped(Replace(words.leftOut, "%1", std::to_string(table.leftOut))) +
               "</td></tr>\n";
    out += "</table>\n";
    return out;
}

} // namespace bubble
