// The trace table: made by replaying the run from its first state, row for row what the run
// did, through Back and input, cut at its row limit, and its text and HTML forms.

#include "code.h"
#include "events.h"
#include "fake_timer.h"
#include "program.h"
#include "run_control.h"
#include "state.h"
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

// A record's fields are columns of their own ("p.x", an array of records' "s[2].mark"); the
// call column names an array parameter by its array, a record parameter once by the record it
// names, and a record passed by value by its fields' values.
TEST(TraceTable, RecordFieldsAndArrayParameters) {
    auto program = Compiled("type R = record x, y: integer end; A = array[1..2] of integer;\n"
                            "var p: R; s: array[1..2] of R; m: A;\n"
                            "procedure show(const q: R; const b: A);\n"
                            "begin\n"
                            "end;\n"
                            "procedure put(var q: R; v: R);\n"
                            "begin\n"
                            "  q.y := v.x\n"
                            "end;\n"
                            "begin\n"
                            "  p.x := 3; p.y := 4; m[1] := 1;\n"
                            "  show(p, m);\n"
                            "  put(s[2], p)\n"
                            "end.\n");
    Form f(*program);
    f.Events("S");
    while (!f.control.GetButtons().HasPattern(Pattern::Idle))
        f.Events("N");
    f.control.Run(Command::CopyTable);
    const std::vector<std::string> lines = Lines(f.clipboard.text);
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[0], "Step\tLine\tCall\tp.x\tp.y\ts[1].x\ts[2].x\ts[1].y\ts[2].y\tm[1]\t"
                        "m[2]\tput: v.x\tput: v.y");
    EXPECT_EQ(Fields(lines[4])[2], "show(p, m)");
    EXPECT_EQ(Fields(lines[6])[2], "put(s[2], (3, 4))");
    EXPECT_EQ(Fields(lines[7])[8], "3*") << "q.y wrote s[2].y";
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

namespace {

// A program played from a script: each step's report and the state after it (its frames, the
// values of its places, what its var parameters name). It offers its own state, as a program
// with calls does.
struct Scene {
    StepReport report = {};
    std::vector<FrameInfo> frames = {}; // above the program's own
    std::vector<std::pair<Place, Value>> values = {};
    std::vector<std::pair<Place, Place>> targets = {}; // a var parameter's place, and what it names
};

class Scripted final : public ValueProgram<Scripted>, public ProgramState {
public:
    Scripted(Shape shape, std::vector<Scene> script)
        : shape_(std::make_shared<Shape>(std::move(shape))),
          script_(std::make_shared<std::vector<Scene>>(std::move(script))) {}

    const Shape& GetShape() const override { return *shape_; }
    void Begin() override {
        at_ = 0;
        running_ = true;
    }
    void DoStep() override {
        if (++at_ + 1 >= script_->size())
            running_ = false;
    }
    void Stop() override { running_ = false; }
    bool Running() const override { return running_; }
    const StepReport& LastStep() const override { return Now().report; }
    const View& GetView() const override { return view_; }
    const ProgramState* State() const override { return this; }

    int Frames() const override { return 1 + static_cast<int>(Now().frames.size()); }
    FrameInfo Frame(int frame) const override {
        return frame == 0 ? FrameInfo{} : Now().frames[static_cast<std::size_t>(frame - 1)];
    }
    Value Get(const Place& place) const override {
        for (const auto& [p, v] : Now().values)
            if (p == place)
                return v;
        return {};
    }
    Place Target(int frame, int variable) const override {
        for (const auto& [p, t] : Now().targets)
            if (p.frame == frame && p.variable == variable)
                return t;
        return {frame, variable, 0, 0};
    }
    int Touched(int, int) const override { return 0; }

private:
    const Scene& Now() const { return (*script_)[at_]; }
    std::shared_ptr<const Shape> shape_;
    std::shared_ptr<const std::vector<Scene>> script_;
    std::size_t at_ = 0;
    bool running_ = false;
    View view_;
};

// The table of the whole script, as text with its heading.
std::vector<std::vector<std::string>> WholeTable(const Shape& shape, std::vector<Scene> script) {
    const std::size_t steps = script.size() - 1;
    Scripted program(shape, std::move(script));
    program.Begin();
    std::vector<std::vector<std::string>> out;
    for (const std::string& line :
         Lines(TableText(MakeTraceTable(program.GetShape(), &program, steps), TableWords{})))
        out.push_back(Fields(line));
    return out;
}

Access Wrote(int frame, int variable, Value v, int index = 0) {
    return {variable, index, true, std::move(v), frame, 0};
}
Access Read(int frame, int variable, Value v, int index = 0) {
    return {variable, index, false, std::move(v), frame, 0};
}
StepReport Step(StepKind kind, int line, std::vector<Access> accesses) {
    StepReport r;
    r.kind = kind;
    r.where.line = line;
    r.accesses = std::move(accesses);
    return r;
}

// A global n, and a function fact(n) whose parameter shares its name: variables 0 (n), 1 (fact's
// result), 2 (fact's n).
Shape FactShape() {
    Shape s;
    s.variables = {{"n"}, {"fact"}, {"n"}};
    s.variables[1].routine = s.variables[2].routine = 0;
    s.routines = {{"fact", true, {2}, 1, {1, 2}}};
    return s;
}

} // namespace

// Recursion: a column names the call under way; a parameter's column, named with its routine's,
// shows its value in the newest call, and is empty while no call is under way. A write in a call
// that waits (the caller's frame) changes nothing in sight.
TEST(TraceTable, CallsAndTheirOwnColumns) {
    const Value two = Value::Integer(2), one = Value::Integer(1);
    const FrameInfo outer{0, 12, 3}, inner{0, 8, 10};
    const std::vector<Scene> script = {
        {Step(StepKind::Assign, 11, {Wrote(0, 0, two)}), {}, {{{0, 0}, two}}},
        {Step(StepKind::Call, 12, {Read(0, 0, two), Wrote(1, 2, two)}),
         {outer},
         {{{0, 0}, two}, {{1, 2}, two}}},
        {Step(StepKind::Call, 8, {Read(1, 2, two), Wrote(2, 2, one)}),
         {outer, inner},
         {{{0, 0}, two}, {{1, 2}, two}, {{2, 2}, one}}},
        // The waiting call's result written: not the newest fact, so not in its column.
        {Step(StepKind::Assign, 6, {Wrote(2, 1, one), Wrote(1, 1, Value::Integer(9))}),
         {outer, inner},
         {{{0, 0}, two}, {{1, 2}, two}, {{2, 2}, one}, {{2, 1}, one}}},
        {Step(StepKind::Return, 9, {Read(2, 1, one)}), {outer}, {{{0, 0}, two}, {{1, 2}, two}}},
        {Step(StepKind::Return, 9, {}), {}, {{{0, 0}, two}}},
    };
    const std::vector<std::vector<std::string>> table = WholeTable(FactShape(), script);
    const std::vector<std::vector<std::string>> expected = {
        {"Step", "Line", "Call", "n", "fact: fact", "fact: n"},
        {"1", "11", "", "2*", "", ""},
        {"2", "12", "fact(2)", "(2)", "", "2*"},
        {"3", "8", "fact(1)", "2", "", "1*"},
        {"4", "6", "fact(1)", "2", "1*", "1"},
        {"5", "9", "fact(2)", "2", "", "2"},
        {"6", "9", "", "2", "", ""},
    };
    EXPECT_EQ(table, expected);
}

// A var parameter has no column: what it names is written, in that variable's column, and the
// call column says what each var parameter names.
TEST(TraceTable, AVarParameterWritesInTheColumnOfWhatItNames) {
    Shape shape;
    shape.variables = {{"x"}, {"m"}, {"a"}, {"b"}, {"t"}};
    shape.variables[1].array = true;
    shape.variables[1].low = 1;
    shape.variables[1].high = 2;
    for (std::size_t v = 2; v <= 4; ++v)
        shape.variables[v].routine = 0;
    shape.variables[2].byRef = shape.variables[3].byRef = true;
    shape.routines = {{"swap", false, {2, 3}, -1, {2, 3, 4}}};
    const Value five = Value::Integer(5), six = Value::Integer(6);
    const std::vector<std::pair<Place, Place>> names = {{{1, 2}, {0, 0}}, {{1, 3}, {0, 1, 2}}};
    const std::vector<Scene> script = {
        {Step(StepKind::Assign, 5, {Wrote(0, 0, five)}), {}, {{{0, 0}, five}}},
        {Step(StepKind::Call, 6, {}), {{0, 6, 1}}, {{{0, 0}, five}}, names},
        {Step(StepKind::Assign, 3, {Read(0, 0, five), Wrote(1, 4, five)}),
         {{0, 6, 1}},
         {{{0, 0}, five}, {{1, 4}, five}},
         names},
        {Step(StepKind::Assign, 3, {Read(0, 1, six, 2), Wrote(0, 0, six)}),
         {{0, 6, 1}},
         {{{0, 0}, six}, {{1, 4}, five}, {{0, 1, 2}, six}},
         names},
    };
    const std::vector<std::vector<std::string>> expected = {
        {"Step", "Line", "Call", "x", "m[1]", "m[2]", "swap: t"},
        {"1", "5", "", "5*", "", "", ""},
        {"2", "6", "swap(x, m[2])", "5", "", "", ""},
        {"3", "3", "swap(x, m[2])", "(5)", "", "", "5*"},
        {"4", "3", "swap(x, m[2])", "6*", "", "(6)", "5"},
    };
    EXPECT_EQ(WholeTable(shape, script), expected);
}

// A big array adds only the cells in use: all up to the highest one touched, or, when that
// would be too wide, the ones touched; a small one keeps every cell, used or not; a big matrix
// counts its cells row by row.
TEST(TraceTable, ABigArrayAddsOnlyTheCellsInUse) {
    struct Case {
        const char* what;
        bool matrix;
        std::vector<std::pair<int, int>> touched; // index, column
        std::vector<std::string> columns;         // after "s[1]".."s[3]"
    };
    const std::vector<Case> cases = {
        {"none used", false, {}, {}},
        {"up to the highest", false, {{3, 0}, {1, 0}}, {"a[1]", "a[2]", "a[3]"}},
        {"too far apart", false, {{2, 0}, {500000, 0}}, {"a[2]", "a[500000]"}},
        {"matrix rows",
         true,
         {{1, 2}, {2, 1}},
         {"a[1,1]", "a[1,2]", "a[1,3]", "a[1,4]", "a[1,5]", "a[1,6]", "a[1,7]", "a[1,8]", "a[1,9]",
          "a[1,10]", "a[2,1]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Shape shape;
        shape.variables = {{"s"}, {"a"}};
        shape.variables[0].array = shape.variables[1].array = true;
        shape.variables[0].low = shape.variables[1].low = 1;
        shape.variables[0].high = 3;
        shape.variables[1].high = c.matrix ? 1000 : 1'000'000;
        shape.variables[1].matrix = c.matrix;
        shape.variables[1].low2 = 1;
        shape.variables[1].high2 = c.matrix ? 10 : 0;
        std::vector<Scene> script(1);
        script[0].report = Step(StepKind::Begin, 1, {});
        for (const auto& [index, column] : c.touched) {
            Access a = Wrote(0, 1, Value::Integer(index), index);
            a.column = column;
            script.push_back({Step(StepKind::Assign, 2, {a}), {}, {}});
        }
        const std::vector<std::vector<std::string>> table = WholeTable(shape, script);
        std::vector<std::string> expected = {"Step", "Line", "s[1]", "s[2]", "s[3]"};
        expected.insert(expected.end(), c.columns.begin(), c.columns.end());
        EXPECT_EQ(table.front(), expected);
        // Each write lands in its own cell's column.
        for (std::size_t k = 0; k < c.touched.size(); ++k) {
            const std::vector<std::string>& row = table[k + 2];
            EXPECT_EQ(std::count(row.begin(), row.end(), std::to_string(c.touched[k].first) + "*"),
                      1);
        }
    }
    // The arrays' columns have a budget: the cells in use take it first, then whole small
    // arrays while they fit; the others have no columns.
    Shape many;
    for (int k = 0; k < 11; ++k) {
        VariableShape v{"a" + std::to_string(k)};
        v.array = true;
        v.low = 1;
        v.high = kWholeArray;
        many.variables.push_back(v);
    }
    std::vector<Scene> script(2);
    script[0].report = Step(StepKind::Begin, 1, {});
    script[1].report = Step(StepKind::Assign, 2, {Wrote(0, 10, Value::Integer(1), 2)});
    const std::vector<std::string> heading = WholeTable(many, script).front();
    // a10's two cells in use, then a0, a1, a2 and the rest of a10 whole; a3 to a9 have none.
    EXPECT_EQ(heading.size(), 2u + kArrayColumns);
    auto has = [&heading](const char* name) {
        return std::find(heading.begin(), heading.end(), name) != heading.end();
    };
    EXPECT_TRUE(has("a2[100]"));
    EXPECT_FALSE(has("a3[1]"));
    EXPECT_TRUE(has("a10[2]"));
    EXPECT_EQ(heading.back(), "a10[100]");
}
