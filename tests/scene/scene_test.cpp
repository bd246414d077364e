// The scene a file program's variables' area shows, built from a shape, a state and a view: the
// state here is a small table, so that each case says what the interpreter would offer.

#include "scene.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

namespace bubble {
namespace {

// A program's state as a table: the frames, the values by place, the var parameters' targets
// and each array's highest index touched.
class TableState final : public ProgramState {
public:
    // Frame 0 holds the globals and is there from the start, so Frames() is one more than the
    // number of calls, and the first call a test pushes becomes frame 1.
    std::vector<FrameInfo> frames{FrameInfo{}};
    // Keyed by frame, variable, index and column. A scalar or a whole string sits at index 0,
    // column 0, and a place with no entry counts as not yet written.
    std::map<std::tuple<int, int, int, int>, Value> values;
    // Keyed by the frame and variable of the parameter. The place stored is the one it names,
    // which may be a single element: {1, 3} to {0, 1, 2, 0} makes variable 3 of the first call
    // name element 2 of global variable 1.
    std::map<std::pair<int, int>, Place> targets;
    std::map<std::pair<int, int>, int> touched;

    // Stores under the exact place given and follows no target, so a value set on a parameter that
    // has a target stays hidden: Get looks at the targets first.
    void Set(Place p, Value v) { values[{p.frame, p.variable, p.index, p.column}] = std::move(v); }

    int Frames() const override { return static_cast<int>(frames.size()); }
    FrameInfo Frame(int k) const override { return frames[static_cast<std::size_t>(k)]; }
    // A target is followed before the table is read, and the lookup repeats on the place found, so
    // a parameter naming another parameter resolves too. Targets must not form a circle, or the
    // recursion would not end. Index and column of p are dropped once a target is found, because
    // the target carries its own.
    Value Get(const Place& p) const override {
        if (const auto t = targets.find({p.frame, p.variable}); t != targets.end())
            return Get(t->second);
        const auto it = values.find({p.frame, p.variable, p.index, p.column});
        // The unknown value is an Integer whatever the variable's declared type, so a string
        // without an entry also comes back as an unknown Integer.
        return it == values.end() ? Value::Unknown(Type::Integer) : it->second;
    }
    // Takes one hop, unlike Get, which follows a chain to its end. A variable without a target is
    // its own place, at index 0 and column 0.
    Place Target(int frame, int variable) const override {
        const auto t = targets.find({frame, variable});
        return t == targets.end() ? Place{frame, variable, 0, 0} : t->second;
    }
    int Touched(int frame, int variable) const override {
        const auto t = touched.find({frame, variable});
        // The fallback lies below every low bound declared in these tests, the lowest being -10,
        // so an array without an entry reads as one with no element touched.
        return t == touched.end() ? -1000 : t->second;
    }
};

// Routine -1 makes the variable a global; 0 or more is the index of its routine in
// Shape::routines. Variables are referred to by their position in Shape::variables, so the order
// in which a test lists them fixes the numbers used in its places and accesses.
VariableShape Scalar(std::string name, int routine = -1, bool byRef = false,
                     Type type = Type::Integer) {
    VariableShape v;
    v.name = std::move(name);
    v.type = type;
    v.routine = routine;
    v.byRef = byRef;
    return v;
}

// Starts from Scalar's defaults, so the array is a global of Integer elements, and both bounds are
// inclusive. Callers that need a matrix or another routine change the fields afterwards.
VariableShape Array(std::string name, int low, int high) {
    VariableShape v = Scalar(std::move(name));
    v.array = true;
    v.low = low;
    v.high = high;
    return v;
}

// A view after a step that made these accesses.
View Stepped(std::vector<Access> accesses) {
    // The report is an Assign step, not a stop, so the view is not blank and the scene shows the
    // state's values. With an empty list of accesses nothing is marked.
    StepReport r;
    r.kind = StepKind::Assign;
    r.where.line = 3;
    r.accesses = std::move(accesses);
    View view;
    Paint(r, view);
    return view;
}

// Takes the frame first, while Access itself lists variable and index first and the frame near its
// end. The value 0 is a filler: the scenes built from these accesses take their values from the
// state, and the access supplies the mark.
Access Wrote(int frame, int variable, int index = 0, int column = 0) {
    return {variable, index, true, Value::Integer(0), frame, column};
}
Access Read(int frame, int variable, int index = 0, int column = 0) {
    return {variable, index, false, Value::Integer(0), frame, column};
}

// A global n; fact(k) with a local n that the global's name shadows; the calls under way.
struct Recursion {
    Shape shape;
    TableState state;
    explicit Recursion(int calls) {
        // Positions matter here: 0 is the global n, 1 the parameter k, 2 the local N and 3 the
        // function's result, which bears the function's name.
        shape.variables = {Scalar("n"), Scalar("k", 0), Scalar("N", 0), Scalar("fact", 0)};
        // The parameter is variable 1 and the result variable 3. The last list gives the order in
        // which a call shows its variables: result, parameter, local, which is the order of the
        // labels expected further down.
        shape.routines = {{"fact", true, {1}, 3, {3, 1, 2}}};
        state.Set({0, 0}, Value::Integer(calls));
        for (int k = 1; k <= calls; ++k) {
            state.frames.push_back({0, k == 1 ? 14 : 9, 5});
            // k falls by one with each deeper call: with 3 calls, frames 1, 2 and 3 hold 3, 2 and
            // 1. The newest call therefore has k = 1 at any depth, which is why each list of
            // titles begins with it.
            state.Set({k, 1}, Value::Integer(calls - k + 1));
        }
    }
};

TEST(Scene, RecursionShowsTheNewestCallsFirstAndFoldsTheOldest) {
    const struct {
        int calls;
        bool all;
        std::vector<std::string> titles; // after the globals
        int folded;
    } cases[] = {
        {0, false, {}, 0},
        {1, false, {"fact(k = 1)"}, 0},
        {3, false, {"fact(k = 1)", "fact(k = 2)", "fact(k = 3)"}, 0},
        {6, false, {"fact(k = 1)", "fact(k = 2)", "fact(k = 3)", "fact(k = 4)"}, 2},
        {99, false, {"fact(k = 1)", "fact(k = 2)", "fact(k = 3)", "fact(k = 4)"}, 95},
        {5, true, {"fact(k = 1)", "fact(k = 2)", "fact(k = 3)", "fact(k = 4)", "fact(k = 5)"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.calls);
        const Recursion r(c.calls);
        SceneOptions options;
        options.allCalls = c.all;
        const Scene scene = BuildScene(r.shape, r.state, Stepped({}), options);
        // Folded calls still count here. Without allCalls the four newest are shown, so 6 calls
        // leave 2 folded and 99 leave 95; with allCalls, 5 calls give five titles and none folded.
        EXPECT_EQ(scene.calls, c.calls);
        EXPECT_EQ(scene.folded, c.folded);
        ASSERT_EQ(scene.frames.size(), c.titles.size() + 1);
        EXPECT_EQ(scene.frames[0].routine, -1);
        EXPECT_EQ(scene.frames[0].current, c.calls == 0);
        ASSERT_EQ(scene.frames[0].variables.size(), 1u);
        for (std::size_t k = 0; k < c.titles.size(); ++k) {
            const SceneFrame& f = scene.frames[k + 1];
            EXPECT_EQ(f.title, c.titles[k]);
            // Scene order is the reverse of the state's: with 6 calls, scene frames 1 to 4 are the
            // state's frames 6, 5, 4 and 3. Accesses use the state's numbers, so the two must not
            // be mixed.
            EXPECT_EQ(f.frame, c.calls - static_cast<int>(k));
            EXPECT_EQ(f.current, k == 0) << "only the newest call is current";
            EXPECT_EQ(f.callLine, f.frame == 1 ? 14 : 9);
        }
    }
}

// A field of a record (of every element of an array of records when array).
VariableShape Field(std::string record, std::string field, bool array, int routine = -1,
                    bool byRef = false) {
    // The full name is built before record and field are moved from; moving them first would leave
    // the name to be joined from emptied strings.
    VariableShape v = array ? Array(record + "." + field, 1, 3) : Scalar(record + "." + field);
    v.record = std::move(record);
    v.field = std::move(field);
    v.routine = routine;
    v.byRef = byRef;
    return v;
}

// A record p (x, y), an array of records s[1..3] (name, mark), and show(var r) naming s[2].
struct Records {
    Shape shape;
    TableState state;
    Records() {
        // The positions are 0 and 1 for p.x and p.y, 2 and 3 for s.name and s.mark, 4 and 5 for
        // r.name and r.mark. A record has no variable of its own; it exists as a run of fields
        // sharing a record name.
        shape.variables = {Field("p", "x", false),
                           Field("p", "y", false),
                           Field("s", "name", true),
                           Field("s", "mark", true),
                           Field("r", "name", false, 0, true),
                           Field("r", "mark", false, 0, true)};
        shape.routines = {{"show", false, {4, 5}, -1, {4, 5}}};
        state.Set({0, 0}, Value::Integer(3));
        state.Set({0, 1}, Value::Integer(-4));
        state.Set({0, 2, 2}, Value::String("Bob"));
        state.Set({0, 3, 2}, Value::Integer(5));
        state.frames.push_back({0, 20, 3});
        // Each field of r needs its own target, to the matching field of the same element: r.name
        // to s.name at 2, r.mark to s.mark at 2. Together they read as the one record s[2].
        state.targets[{1, 4}] = {0, 2, 2, 0};
        state.targets[{1, 5}] = {0, 3, 2, 0};
    }
};

TEST(Scene, ARecordIsATableOfItsFieldsAndAnArrayOfRecordsOneRowPerElement) {
    const Records r;
    const View view = Stepped({Wrote(0, 3, 2)});
    const Scene scene = BuildScene(r.shape, r.state, view);
    ASSERT_EQ(scene.frames.size(), 2u);
    const std::vector<SceneVariable>& globals = scene.frames[0].variables;
    ASSERT_EQ(globals.size(), 2u) << "one table for each record, not one item for each field";
    const SceneVariable& p = globals[0];
    EXPECT_EQ(p.kind, SceneKind::Grid);
    EXPECT_EQ(p.Label(), "p");
    EXPECT_EQ(p.fieldNames, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(p.ShownRows(), 1);
    EXPECT_FALSE(p.records);
    // A record that is not an array has the single row 0, and its columns count the fields from 1,
    // so row 0, column 2 is p.y.
    EXPECT_EQ(Cell(r.state, view, scene, p, 0, 2).value, Value::Integer(-4));
    const SceneVariable& s = globals[1];
    EXPECT_TRUE(s.records);
    EXPECT_EQ(s.Label(), "s");
    EXPECT_EQ(std::make_pair(s.low, s.high), std::make_pair(1, 3));
    EXPECT_EQ(std::make_pair(s.low2, s.high2), std::make_pair(1, 2)) << "a column per field";
    // For an array of records the row is the element's index and the column the field, so this is
    // s[2].mark, variable 3 at index 2 in the state.
    const SceneCell mark = Cell(r.state, view, scene, s, 2, 2);
    EXPECT_EQ(mark.value, Value::Integer(5));
    EXPECT_EQ(mark.mark, Mark::Written) << "the element's field the step wrote";
    EXPECT_EQ(Cell(r.state, view, scene, s, 2, 1).mark, Mark::None);
    EXPECT_EQ(Cell(r.state, view, scene, s, 2, 1).value, Value::String("Bob"));

    // A record parameter by reference: the element it names, said once in the call's title.
    const SceneFrame& call = scene.frames[1];
    EXPECT_EQ(call.title, "show(r \u2192 s[2])");
    ASSERT_EQ(call.variables.size(), 1u);
    const SceneVariable& named = call.variables[0];
    EXPECT_EQ(named.Label(), "r \u2192 s[2]");
    EXPECT_EQ(Cell(r.state, view, scene, named, 0, 2).value, Value::Integer(5));
    // The step wrote s[2].mark in frame 0, yet r's cell is marked as well, because the mark is
    // looked up at the place the parameter names.
    EXPECT_EQ(Cell(r.state, view, scene, named, 0, 2).mark, Mark::Written);
}

TEST(Scene, ALocalWithAGlobalsNameIsToldApart) {
    const Recursion r(2);
    // Frame 2 is the newest of the two calls and variable 2 its local N. The scene puts that call
    // at frames[1] and the older one at frames[2].
    const Scene scene = BuildScene(r.shape, r.state, Stepped({Wrote(2, 2)}));
    EXPECT_EQ(scene.frames[0].variables[0].Label(), "n");
    std::vector<std::string> labels;
    for (const SceneVariable& v : scene.frames[1].variables)
        labels.push_back(v.Label());
    // The result, the parameter, the local whose name (in any case) a global has.
    EXPECT_EQ(labels, (std::vector<std::string>{"fact", "k", "fact: N"}));
    EXPECT_EQ(scene.frames[1].variables[2].mark, Mark::Written);
    EXPECT_EQ(scene.frames[2].variables[2].mark, Mark::None) << "the same local of another call";
    EXPECT_EQ(scene.frames[0].variables[0].mark, Mark::None) << "the global of that name";
}

// x, m[1..5] globals; swap(var a, b) with a local t; a names x, b names m[2].
struct Swap {
    Shape shape;
    TableState state;
    Swap() {
        // The positions are 0 for x, 1 for m, 2 for a, 3 for b and 4 for t; the targets and
        // accesses below use them.
        shape.variables = {Scalar("x"), Array("m", 1, 5), Scalar("a", 0, true),
                           Scalar("b", 0, true), Scalar("t", 0)};
        shape.routines = {{"swap", false, {2, 3}, -1, {2, 3, 4}}};
        state.frames.push_back({0, 12, 3});
        state.Set({0, 0}, Value::Integer(7));
        state.Set({0, 1, 2}, Value::Integer(4));
        state.targets[{1, 2}] = {0, 0, 0, 0};
        state.targets[{1, 3}] = {0, 1, 2, 0};
    }
};

TEST(Scene, AVarParameterShowsWhatItNamesAndTakesItsMark) {
    const struct {
        const char* what;
        std::vector<Access> accesses;
        // The marks expected on the two parameters and on the two places they name; m2 stands for
        // the element m[2].
        Mark a, b, x, m2;
    } cases[] = {
        {"nothing", {}, Mark::None, Mark::None, Mark::None, Mark::None},
        {"x written", {Wrote(0, 0)}, Mark::Written, Mark::None, Mark::Written, Mark::None},
        {"m[2] read", {Read(0, 1, 2)}, Mark::None, Mark::Read, Mark::None, Mark::Read},
        {"m[3] read", {Read(0, 1, 3)}, Mark::None, Mark::None, Mark::None, Mark::None},
        {"the parameter itself", {Wrote(1, 2)}, Mark::Written, Mark::None, Mark::None, Mark::None},
    };
    const Swap s;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const View view = Stepped(c.accesses);
        const Scene scene = BuildScene(s.shape, s.state, view);
        ASSERT_EQ(scene.frames.size(), 2u);
        const SceneFrame& swap = scene.frames[1];
        EXPECT_EQ(swap.title, "swap(a \u2192 x, b \u2192 m[2])");
        const SceneVariable& a = swap.variables[0];
        const SceneVariable& b = swap.variables[1];
        EXPECT_EQ(a.Label(), "a \u2192 x");
        EXPECT_EQ(b.Label(), "b \u2192 m[2]");
        EXPECT_EQ(a.kind, SceneKind::Scalar);
        EXPECT_EQ(b.kind, SceneKind::Scalar) << "an element named is one box";
        EXPECT_EQ(a.value, Value::Integer(7));
        EXPECT_EQ(b.value, Value::Integer(4));
        // Marks pass from the named place to the parameter and not back: a write to x marks both a
        // and x, while an access recorded on a itself, frame 1 variable 2, marks a and leaves x
        // plain. Reading m[3] marks neither b nor m[2], since the index has to match.
        EXPECT_EQ(a.mark, c.a);
        EXPECT_EQ(b.mark, c.b);
        EXPECT_EQ(scene.frames[0].variables[0].mark, c.x);
        const SceneVariable& m = scene.frames[0].variables[1];
        EXPECT_EQ(Cell(s.state, view, scene, m, 2).mark, c.m2);
        EXPECT_EQ(Cell(s.state, view, scene, m, 2).value, Value::Integer(4));
    }
}

TEST(Scene, AStringIsARowOfCharacters) {
    Shape shape;
    shape.variables = {Scalar("s", -1, false, Type::String)};
    TableState state;
    state.Set({0, 0}, Value::String("level"));
    const struct {
        const char* what;
        std::vector<Access> accesses;
        // Index 0 in an access means the whole string and marks all five cells; indexes from 1
        // mean single characters. When s[5] is both read and written in one step, Written wins.
        std::vector<Mark> marks; // of cells 1..5
    } cases[] = {
        {"nothing", {}, std::vector<Mark>(5, Mark::None)},
        {"s[2] read",
         {Read(0, 0, 2)},
         {Mark::None, Mark::Read, Mark::None, Mark::None, Mark::None}},
        {"s[1] and s[5] read, s[5] written",
         {Read(0, 0, 1), Read(0, 0, 5), Wrote(0, 0, 5)},
         {Mark::Read, Mark::None, Mark::None, Mark::None, Mark::Written}},
        {"the whole string written", {Wrote(0, 0)}, std::vector<Mark>(5, Mark::Written)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const View view = Stepped(c.accesses);
        const Scene scene = BuildScene(shape, state, view);
        const SceneVariable& s = scene.frames[0].variables[0];
        EXPECT_EQ(s.kind, SceneKind::Text);
        EXPECT_EQ(s.shownHigh, 5) << "its length";
        std::string text;
        for (int i = 1; i <= s.shownHigh; ++i) {
            const SceneCell cell = Cell(state, view, scene, s, i);
            text += cell.value.Caption();
            EXPECT_EQ(cell.mark, c.marks[static_cast<std::size_t>(i - 1)]) << i;
        }
        EXPECT_EQ(text, "level");
    }
    // Not yet written: no characters, and "?!".
    const TableState empty;
    // The empty table answers with an unknown Integer although s is declared a String; the scene
    // must still treat it as a string of no characters and not ask for a length.
    const Scene scene = BuildScene(shape, empty, Stepped({}));
    EXPECT_EQ(scene.frames[0].variables[0].shownHigh, 0);
    EXPECT_EQ(scene.frames[0].variables[0].value.Caption(), "?!");
}

TEST(Scene, AMatrixIsOneGridMarkedByRowAndColumn) {
    Shape shape;
    VariableShape g = Array("g", 1, 3);
    g.matrix = true;
    // The columns start at 0 and the rows at 1, so there are four columns, and code that assumed
    // one common low bound would show the wrong cells.
    g.low2 = 0;
    g.high2 = 3;
    shape.variables = {g};
    TableState state;
    for (int i = 1; i <= 3; ++i)
        for (int j = 0; j <= 3; ++j)
            state.Set({0, 0, i, j}, Value::Integer(10 * i + j));
    // The two cells mirror each other, row 2 column 3 and row 3 column 2, so swapping row and
    // column would exchange Written and Read. The values 10 * i + j differ in every cell for the
    // same reason: 23 and 32 here.
    const View view = Stepped({Wrote(0, 0, 2, 3), Read(0, 0, 3, 2)});
    const Scene scene = BuildScene(shape, state, view);
    const SceneVariable& v = scene.frames[0].variables[0];
    EXPECT_EQ(v.kind, SceneKind::Grid);
    EXPECT_EQ(v.ShownRows(), 3);
    EXPECT_EQ(v.Columns(), 4);
    for (int i = 1; i <= 3; ++i)
        for (int j = 0; j <= 3; ++j) {
            const SceneCell cell = Cell(state, view, scene, v, i, j);
            EXPECT_EQ(cell.value, Value::Integer(10 * i + j));
            EXPECT_EQ(cell.mark, i == 2 && j == 3   ? Mark::Written
                                 : i == 3 && j == 2 ? Mark::Read
                                                    : Mark::None)
                << i << "," << j;
        }
}

TEST(Scene, ABigArrayShowsTheCellsInUseAndAFewMore) {
    const struct {
        // touched is the highest index used, not a count. A long array is shown up to touched + 3,
        // capped at high: 5 gives 8 and leaves 92 of 1..100, -8 gives -5 and leaves 15 of -10..10,
        // and 99 gives 100 and leaves none.
        int low, high, touched, shownHigh, unused;
        // Zero makes the case a plain row. For a grid the same rule trims whole rows: touched row
        // 2 shows rows 1 to 5, and the other 95 rows of 10 columns are 950 unused cells. The 10 by
        // 10 grid stays whole, though a row of 100 cells is trimmed.
        int columns = 0; // a grid's; its rows are trimmed, its unused counted in cells
    } cases[] = {
        {1, 100, 5, 8, 92},                                 // five used: three more
        {1, 100, 0, 3, 97},                                 // none used yet
        {1, 100, 99, 100, 0},                               // near the end: up to the end
        {-10, 10, -8, -5, 15},                              // negative bounds
        {1, 20, 2, 20, 0},                                  // small: all of it
        {0, 1048575, 0, 3, 1048572}, {1, 10, 1, 10, 0, 10}, // a 10x10 grid is small: every row
        {1, 100, 2, 5, 950, 10},                            // a grid of 100 rows: the rows in use
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.low << ".." << c.high << " touched " << c.touched);
        Shape shape;
        shape.variables = {Array("a", c.low, c.high)};
        if (c.columns > 0) {
            shape.variables[0].matrix = true;
            shape.variables[0].low2 = 1;
            shape.variables[0].high2 = c.columns;
        }
        TableState state;
        state.touched[{0, 0}] = c.touched;
        const Scene scene = BuildScene(shape, state, Stepped({}));
        const SceneVariable& v = scene.frames[0].variables[0];
        EXPECT_EQ(v.kind, c.columns > 0 ? SceneKind::Grid : SceneKind::Row);
        EXPECT_EQ(v.shownHigh, c.shownHigh);
        EXPECT_EQ(v.unused, c.unused);
        EXPECT_EQ(v.low, c.low);
        EXPECT_EQ(v.high, c.high) << "the declared bounds stay";
    }
}

TEST(Scene, BlankShowsNoValues) {
    const Swap s;
    StepReport stop;
    stop.kind = StepKind::Stop;
    // A stop that does not keep its values makes the view blank. The state still holds x = 7 and
    // m[2] = 4, so the "?!" below comes from the view and not from missing values.
    stop.ending = Ending::Stopped;
    View view;
    Paint(stop, view);
    ASSERT_TRUE(view.Blank());
    const Scene scene = BuildScene(s.shape, s.state, view);
    EXPECT_TRUE(scene.blank);
    EXPECT_EQ(scene.frames[0].variables[0].value.Caption(), "?!");
    EXPECT_EQ(scene.frames[1].variables[1].value.Caption(), "?!") << "b, naming m[2]";
    // What a parameter names is not a value, so the title keeps its arrows even when blank.
    EXPECT_EQ(scene.frames[1].title, "swap(a \u2192 x, b \u2192 m[2])");
    const SceneVariable& m = scene.frames[0].variables[1];
    EXPECT_EQ(Cell(s.state, view, scene, m, 2).value.Caption(), "?!");

    // The same state with the values kept: shown.
    stop.keepsValues = true;
    // A fresh view, so that the values shown come from this report alone and not from the view
    // painted blank above.
    View kept;
    Paint(stop, kept);
    const Scene shown = BuildScene(s.shape, s.state, kept);
    EXPECT_EQ(shown.frames[0].variables[0].value.Caption(), "7");
    EXPECT_EQ(Cell(s.state, kept, shown, m, 2).value.Caption(), "4");
}

// The fixed listing's kind of program, through the boxes its view holds.
TEST(Scene, AProgramOfBoxesIsItsGlobals) {
    Shape shape;
    shape.variables = {Array("M", 1, 5), Scalar("X")};
    // Unlike the views made by Stepped, this one is built from the shape and so has a box for each
    // variable and element, which Paint fills from the accesses.
    View view(shape);
    StepReport r;
    r.kind = StepKind::Assign;
    r.where.line = 1;
    // Here the values in the accesses count: 9 is written to M[3] and 2 read from X, and the cell
    // checked below gets its 9 from the box and not from a table.
    r.accesses = {{0, 3, true, Value::Integer(9), 0, 0}, {1, 0, false, Value::Integer(2), 0, 0}};
    Paint(r, view);
    const BoxesState state(shape, view);
    const Scene scene = BuildScene(shape, state, view);
    // Such a program has no calls, so the scene consists of the globals' frame alone.
    ASSERT_EQ(scene.frames.size(), 1u);
    const SceneVariable& m = scene.frames[0].variables[0];
    EXPECT_EQ(m.shownHigh, 5);
    EXPECT_EQ(Cell(state, view, scene, m, 3).value, Value::Integer(9));
    EXPECT_EQ(Cell(state, view, scene, m, 3).mark, Mark::Written);
    EXPECT_EQ(scene.frames[0].variables[1].mark, Mark::Read);
}

} // namespace
} // namespace bubble
