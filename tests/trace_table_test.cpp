// The trace table: made by replaying the run from its first state, row for row what the run
// did, through Back and input, cut at its row limit, and its text and HTML forms.

#include "code.h"
#include "events.h"
#include "fake_timer.h"
#include "program.h"
#include "run_control.h"
#include "trace.h"
#include "trace_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace bubble;

namespace {

class NoReports final : public ErrorReport {
public:
    void Report(std::string_view) override {}
};

class TableClipboard final : public Clipboard {
public:
    void SetText(std::string_view t) override { text = t; }
    void SetTable(std::string_view t, std::string_view h) override {
        text = t;
        html = h;
    }
    std::string text, html;
};

class NoLabels final : public ListingLabels {
public:
    int Lines() const override { return 0; }
    std::string Caption(int) const override { return {}; }
};

struct Form {
    explicit Form(TracedProgram& p) : control(p, timer, reports, clipboard, labels) {}
    void Events(std::string_view letters) {
        for (char e : letters)
            control.Deliver(*FindEventLetter(e));
    }
    FakeTimer timer;
    NoReports reports;
    TableClipboard clipboard;
    NoLabels labels;
    RunControl control;
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> out(1);
    for (char c : line)
        if (c == '\t')
            out.emplace_back();
        else
            out.back().push_back(c);
    return out;
}

// What the run itself reported, step by step, for comparing with the replayed table.
struct Seen {
    int line;
    View view;
};

constexpr const char* kReader = R"(program t;
var i, s: integer;
  a: array[1..3] of integer;
  c: char;
  w: string;
begin
  readln(s);
  for i := 1 to 3 do
    a[i] := i * s;
  c := chr(9);
  w := 'x' + chr(9) + '<y>';
end.
)";

std::unique_ptr<pascal::Program> Compiled(const char* text) {
    pascal::Compiled c = pascal::Compile(text);
    EXPECT_TRUE(c.code) << c.error.line << ":" << c.error.column;
    return std::make_unique<pascal::Program>(c.code, Random::Seeded(1));
}

} // namespace

// Every row is what the run showed after that step: its line, and each box's value and mark;
// Back takes the last row away and Next puts it back as it was.
TEST(TraceTable, RowsAreTheRunsStepsThroughBack) {
    Trace trace(Random::Values({5, 4, 3, 2, 2}));
    Form f(trace);
    std::vector<Seen> seen;
    f.Events("S");
    seen.push_back({trace.LastStep().Line(), trace.GetView()});
    for (int k = 0; k < 40; ++k) {
        f.Events("N");
        seen.push_back({trace.LastStep().Line(), trace.GetView()});
    }
    const TraceTable table = f.control.Table();
    ASSERT_EQ(table.rows.size(), seen.size());
    EXPECT_EQ(table.leftOut, 0u);
    ASSERT_EQ(table.columns.size(), static_cast<std::size_t>(trace.GetShape().Boxes()));
    EXPECT_EQ(table.columns.front(), "m[1]");
    for (std::size_t r = 0; r < seen.size(); ++r) {
        EXPECT_EQ(table.rows[r].step, r + 1);
        EXPECT_EQ(table.rows[r].line, seen[r].line) << "row " << r + 1;
        for (int b = 0; b < seen[r].view.Boxes(); ++b) {
            const Box& box = seen[r].view.At(b);
            const TableCell& cell = table.rows[r].cells[static_cast<std::size_t>(b)];
            EXPECT_EQ(cell.text, box.value.known ? box.Caption() : "") << "row " << r + 1;
            EXPECT_EQ(cell.written, box.mark == Mark::Written) << "row " << r + 1;
            EXPECT_EQ(cell.read, box.mark == Mark::Read) << "row " << r + 1;
        }
    }
    f.Events("BB");
    EXPECT_EQ(f.control.Table().rows.size(), seen.size() - 2);
    f.Events("NN");
    EXPECT_EQ(f.control.Table().rows, table.rows);
}

// A run that ended keeps its table, with the values it ended with (the window shows "?!" again),
// until the next run begins; another program has no table yet.
TEST(TraceTable, EndedRunKeepsItsValues) {
    Trace trace(Random::Values({2, 3, 4, 5, 5}));
    Form f(trace);
    f.Events("S");
    while (!f.control.GetButtons().HasPattern(Pattern::Idle))
        f.Events("N");
    const TraceTable table = f.control.Table();
    ASSERT_FALSE(table.rows.empty());
    const TableRow& last = table.rows.back();
    std::vector<std::string> sorted;
    for (int i = 0; i < 5; ++i)
        sorted.push_back(last.cells[static_cast<std::size_t>(i)].text);
    EXPECT_EQ(sorted, (std::vector<std::string>{"2", "3", "4", "5", "5"}));

    f.Events("S");
    EXPECT_EQ(f.control.Table().rows.size(), 1u);
    auto other = Compiled(kReader);
    f.control.Drive(*other);
    EXPECT_TRUE(f.control.Table().rows.empty());
    EXPECT_EQ(f.control.Table().columns.size(), 7u);
}

// A program that read input reads the same lines when replayed; the text keeps one column per
// box whatever the values hold (a tab, a line break), marks written and read values, and the
// clipboard gets the same table as text and HTML.
TEST(TraceTable, FileProgramWithInputAsTextAndHtml) {
    auto program = Compiled(kReader);
    program->AddInput("7\n");
    program->CloseInput();
    Form f(*program);
    f.Events("S");
    while (!f.control.GetButtons().HasPattern(Pattern::Idle))
        f.Events("N");
    f.control.SetTableWords({"Schritt", "Zeile", "%1 weitere"});
    f.control.Run(Command::CopyTable);
    const std::vector<std::string> lines = Lines(f.clipboard.text);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Schritt\tZeile\ti\ts\ta[1]\ta[2]\ta[3]\tc\tw");
    for (const std::string& l : lines)
        EXPECT_EQ(Fields(l).size(), 9u) << l;
    EXPECT_EQ(lines[1], "1\t7\t\t7*\t\t\t\t\t"); // readln(s)
    EXPECT_EQ(Fields(lines[3]), (std::vector<std::string>{"3", "9", "(1)", "(7)", "7*", "", "", "",
                                                          ""})); // a[i] := i * s
    const std::vector<std::string> end = Fields(lines.back());
    EXPECT_EQ(end[7], "#9");
    EXPECT_EQ(end[8], "x#9<y>");
    EXPECT_NE(f.clipboard.html.find("<th>Schritt</th>"), std::string::npos);
    EXPECT_NE(f.clipboard.html.find("<b>7</b>"), std::string::npos);
    EXPECT_NE(f.clipboard.html.find("x#9&lt;y&gt;"), std::string::npos);
    EXPECT_EQ(f.clipboard.html.find("<y>"), std::string::npos);
}

// A matrix has a column per cell, row by row ("m[2,0]"); a string's character, read or written,
// marks the string's column, which keeps the whole text.
TEST(TraceTable, MatrixCellsAndStringCharacters) {
    auto program = Compiled("var m: array[1..2, 0..1] of integer; w: string;\n"
                            "begin\n"
                            "  m[2, 0] := 4;\n"
                            "  w := 'abc';\n"
                            "  w[2] := 'x';\n"
                            "  m[1, 1] := ord(w[3])\n"
                            "end.\n");
    Form f(*program);
    f.Events("S");
    while (!f.control.GetButtons().HasPattern(Pattern::Idle))
        f.Events("N");
    f.control.Run(Command::CopyTable);
    EXPECT_EQ(
        Lines(f.clipboard.text),
        (std::vector<std::string>{"Step\tLine\tm[1,0]\tm[1,1]\tm[2,0]\tm[2,1]\tw",
                                  "1\t3\t\t\t4*\t\t", "2\t4\t\t\t4\t\tabc*", "3\t5\t\t\t4\t\taxc*",
                                  "4\t6\t\t99*\t4\t\t(axc)", "5\t7\t\t99\t4\t\taxc"}));
}

// A long run is cut after its row limit, with one last row saying how many steps were left out.
TEST(TraceTable, CutAtItsLimit) {
    Trace trace(Random::Values({5, 4, 3, 2, 2}));
    Form f(trace);
    f.Events("SNNNNNNNNN");
    const TraceTable table = f.control.Table(4);
    ASSERT_EQ(table.rows.size(), 4u);
    EXPECT_EQ(table.leftOut, 6u);
    const std::vector<std::string> lines = Lines(TableText(table, TableWords{}));
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines.back(), "6 more steps left out");
    EXPECT_NE(TableHtml(table, TableWords{}).find("6 more steps left out"), std::string::npos);
}
