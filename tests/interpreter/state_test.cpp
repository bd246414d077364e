// The interpreter's state as a debugger offers it (state.h): the globals and a frame for each
// call under way, their values, var parameters as the places they name, the cells touched so
// far; and the marks a call and a return leave. Each case runs a small program to a chosen step
// and writes the state and the step's marks down as text.

#include "code.h"
#include "program.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bubble::pascal {
namespace {

// Names a place as the tests write it: x for a global, a[3] for a cell, m[2,1] for a matrix's
// cell, and n@1 for a variable in frame 1. Frame 0, the globals, gets no suffix, so a local that
// shadows a global is told apart from it.
std::string Where(const Program& p, const Place& place) {
    const VariableShape& v = p.GetShape().variables[static_cast<std::size_t>(place.variable)];
    std::string s = v.name;
    if (v.matrix)
        s += "[" + std::to_string(place.index) + "," + std::to_string(place.column) + "]";
    else if (v.array || place.index != 0)
        s += "[" + std::to_string(place.index) + "]";
    if (place.frame != 0)
        s += "@" + std::to_string(place.frame);
    return s;
}

// Only a known string gets quotes. An unknown one goes through Caption, so its mark cannot be
// confused with a string that holds the same characters; a char is written bare, as in c=b.
std::string Shown(const Value& v) {
    return v.known && v.type == Type::String ? "'" + v.text + "'" : v.Caption();
}

// One variable of a frame: "x=5", a string "s='ab'", an array's cells up to the highest
// touched "a=1,?!,3" (none: "a="), a matrix's rows "m=1,2/3,4", a var parameter "a->x=5".
std::string Variable(const Program& p, int frame, int variable) {
    const VariableShape& v = p.GetShape().variables[static_cast<std::size_t>(variable)];
    std::string s = v.name;
    // For a var parameter this is the variable or cell it stands for, in the frame where that
    // lives; for other variables the result is not used.
    const Place target = p.Target(frame, variable);
    // Index 0 on an array stands for the array as a whole. This must be tested before the general
    // case below, which would ask for the value of a single place.
    if (v.byRef && p.GetShape().variables[static_cast<std::size_t>(target.variable)].array &&
        target.index == 0) // a whole array: "a->m=1,2"
        return s + "->" + Variable(p, target.frame, target.variable) +
               (target.frame != 0 ? "@" + std::to_string(target.frame) : "");
    if (v.byRef)
        return s + "->" + Where(p, target) + "=" + Shown(p.Get(target));
    s += "=";
    // Strings leave here too, written as one text and not cell by cell.
    if (!v.array)
        return s + Shown(p.Get({frame, variable, 0, 0}));
    // Only rows up to the highest touched are written, so an array of 1000 cells stays short.
    // Cells below that one which were never set still appear, as unknown: after a[3] := 7 alone
    // the text is a=?!,?!,7.
    for (int i = v.low; i <= p.Touched(frame, variable); ++i) {
        if (i > v.low)
            s += v.matrix ? "/" : ",";
        // A one-dimensional array makes a single pass with j at low2. A matrix runs through all
        // its columns, so with rows 1 and 2 touched and two columns the text is m=?!,5/4,?!, a
        // slash between rows and a comma between cells.
        for (int j = v.low2; j <= (v.matrix ? v.high2 : v.low2); ++j) {
            if (j > v.low2)
                s += ",";
            s += Shown(p.Get({frame, variable, i, j}));
        }
    }
    return s;
}

// The whole state: "x=5 | f@7: n=3 | f@4: n=2", each call headed by its routine and the line
// that called it.
std::string State(const Program& p) {
    const Shape& shape = p.GetShape();
    std::string s;
    // Frames run from the oldest to the newest: 0 holds the globals and the last one is the call
    // now running.
    for (int f = 0; f < p.Frames(); ++f) {
        const FrameInfo info = p.Frame(f);
        std::vector<int> variables;
        if (f == 0) {
            s += "main:";
            // The shape lists the variables of the whole program together; a negative routine
            // marks those that belong to none, the globals.
            for (std::size_t v = 0; v < shape.variables.size(); ++v)
                if (shape.variables[v].routine < 0)
                    variables.push_back(static_cast<int>(v));
        } else {
            const RoutineShape& r = shape.routines[static_cast<std::size_t>(info.routine)];
            s += " | " + r.name + "@" + std::to_string(info.callLine) + ":";
            // These include the parameters and a function's result besides the declared locals, so
            // a call of fact shows fact=?! n=3.
            variables = r.locals;
        }
        for (int v : variables)
            s += " " + Variable(p, f, v);
    }
    return s;
}

// The marks of the step shown: "r:x=5 w:n@1=5".
std::string Marks(const Program& p) {
    std::string s;
    // The marks keep the view's order, which is not always reads first: count := count + k gives
    // w:count@1=2 r:k@3=2. A cell that the step both reads and writes appears once, as written.
    for (const Marked& m : p.GetView().Marks()) {
        if (!s.empty())
            s += " ";
        s += m.mark == Mark::Written ? "w:" : "r:";
        // The value comes from the mark itself, not from the program's present state, so the text
        // shows what the step recorded.
        s += Where(p, {m.frame, m.variable, m.index, m.column}) + "=" + Shown(m.value);
    }
    return s;
}

// A step is chosen by its line and by how many steps on that line came before it. One line can
// hold several steps: each of the three assignments in swap counts, and in fact the inner call and
// the assignment that uses its result are counted apart.
struct StateCase {
    const char* what;
    const char* source;
    int line; // the state after the nth step on this line (0: after the run's end)
    int nth;
    const char* state;
    const char* marks;
};

// Failures name the case by its description in place of a dump of the struct's bytes.
void PrintTo(const StateCase& c, std::ostream* os) {
    *os << c.what;
}

class ProgramStates : public testing::TestWithParam<StateCase> {};

TEST_P(ProgramStates, AfterTheChosenStep) {
    const StateCase& c = GetParam();
    Compiled compiled = Compile(c.source);
    ASSERT_TRUE(compiled.code) << "refused at " << compiled.error.line;
    Program p(compiled.code, Random::Script({0}));
    p.CloseInput();
    p.Begin();
    int seen = 0;
    for (int steps = 0; steps < 10'000; ++steps) {
        // Begin has already made the first step, so the last step is looked at before another is
        // made. The count rises only on a matching line, and this test stands before the one for
        // the end of the run, so the program's final step can be chosen too.
        if (c.line > 0 && p.LastStep().Line() == c.line && ++seen == c.nth)
            break;
        if (!p.Running())
            break;
        p.DoStep();
    }
    ASSERT_TRUE(c.line == 0 ? !p.Running() : seen == c.nth) << "the step never came";
    EXPECT_EQ(State(p), c.state);
    EXPECT_EQ(Marks(p), c.marks);
}

const char* const kFactorial = "var r: integer;\n"                     // 1
                               "function fact(n: integer): integer;\n" // 2
                               "begin\n"                               // 3
                               "  if n <= 1 then fact := 1\n"          // 4
                               "  else fact := n * fact(n - 1)\n"      // 5
                               "end;\n"                                // 6
                               "begin\n"                               // 7
                               "  r := fact(3);\n"                     // 8
                               "  writeln(r)\n"                        // 9
                               "end.\n";

const char* const kSwap = "var x, y: integer; a: array[1..100] of integer;\n" // 1
                          "procedure swap(var p, q: integer);\n"              // 2
                          "var t: integer;\n"                                 // 3
                          "begin\n"                                           // 4
                          "  t := p; p := q; q := t\n"                        // 5
                          "end;\n"                                            // 6
                          "procedure twice(var v: integer);\n"                // 7
                          "begin\n"                                           // 8
                          "  swap(v, y)\n"                                    // 9
                          "end;\n"                                            // 10
                          "begin\n"                                           // 11
                          "  x := 1; y := 2; a[3] := 7;\n"                    // 12
                          "  swap(a[3], x);\n"                                // 13
                          "  swap(x, x);\n"                                   // 14
                          "  twice(a[3])\n"                                   // 15
                          "end.\n";

// Only m[1] and m[2] are ever touched, so two of the four cells appear. The three routines differ
// in how they take the array: fill changes m itself, change sets a[1] to 9 in its copy while m
// keeps 1, and show reads m through its const parameter.
const char* const kArrayParameters = "type TArr = array[1..4] of integer;\n" // 1
                                     "var m: TArr;\n"                        // 2
                                     "procedure fill(var a: TArr);\n"        // 3
                                     "begin\n"                               // 4
                                     "  a[2] := 5\n"                         // 5
                                     "end;\n"                                // 6
                                     "procedure change(a: TArr);\n"          // 7
                                     "begin\n"                               // 8
                                     "  a[1] := 9\n"                         // 9
                                     "end;\n"                                // 10
                                     "procedure show(const a: TArr);\n"      // 11
                                     "begin\n"                               // 12
                                     "  writeln(a[1])\n"                     // 13
                                     "end;\n"                                // 14
                                     "begin\n"                               // 15
                                     "  m[1] := 1;\n"                        // 16
                                     "  fill(m);\n"                          // 17
                                     "  change(m);\n"                        // 18
                                     "  show(m)\n"                           // 19
                                     "end.\n";

const char* const kNested = "procedure outer(n: integer);\n"  // 1
                            "var count: integer;\n"           // 2
                            "  procedure bump(k: integer);\n" // 3
                            "  begin\n"                       // 4
                            "    count := count + k\n"        // 5
                            "  end;\n"                        // 6
                            "  procedure twice;\n"            // 7
                            "  begin\n"                       // 8
                            "    bump(n); bump(1)\n"          // 9
                            "  end;\n"                        // 10
                            "begin\n"                         // 11
                            "  count := 0;\n"                 // 12
                            "  twice;\n"                      // 13
                            "  if n > 1 then outer(n - 1)\n"  // 14
                            "end;\n"                          // 15
                            "begin\n"                         // 16
                            "  outer(2)\n"                    // 17
                            "end.\n";

// Reading touches a cell as writing does: x := k[2] makes k=3,4 appear, and the third constant
// stays out. Reading does not make a value known, though. In the local array case a[1] := g[2]
// copies 0 from a cell never set, and g[2] itself still shows as unknown.
const StateCase kStates[] = {
    {"a var array parameter names the whole array; its writes mark the array's cell, which "
     "counts as touched",
     kArrayParameters, 5, 1, "main: m=1,5 | fill@17: a->m=1,5", "w:m[2]=5"},
    {"a value array parameter is a copy in the call's frame, as far touched as what it copies",
     kArrayParameters, 9, 1, "main: m=1,5 | change@18: a=9,5", "w:a[1]@1=9"},
    {"the call with a value array parameter marks nothing of the array it copies", kArrayParameters,
     18, 1, "main: m=1,5 | change@18: a=1,5", ""},
    {"a const array parameter names the array, and its reads mark the array's cell",
     kArrayParameters, 13, 1, "main: m=1,5 | show@19: a->m=1,5", "r:m[1]=1"},
    {"a typed constant holds its value from the start; reading it marks it",
     "const k: array[1..3] of integer = (3, 4, 5);\n"
     "  t: string = 'ab';\n"
     "var x: integer;\n"
     "begin\n"
     "  x := k[2]\n"
     "end.\n",
     5, 1, "main: k=3,4 t='ab' x=4", "r:k[2]=4 w:x=4"},
    {"an enumeration's value is its name",
     "type TDay = (mon, tue, wed);\n"
     "var d: TDay;\n"
     "begin\n"
     "  d := tue;\n"
     "  d := succ(d)\n"
     "end.\n",
     5, 1, "main: d=wed", "w:d=wed"},

    {"a nested routine reads and writes its enclosing call's variable in that call's frame",
     kNested, 5, 1, "main: | outer@17: n=2 count=2 | twice@13: | bump@9: k=2",
     "w:count@1=2 r:k@3=2"},
    {"a nested routine called from its sibling reads the enclosing call's parameter there", kNested,
     9, 1, "main: | outer@17: n=2 count=0 | twice@13: | bump@9: k=2", "r:n@1=2 w:k@3=2"},
    {"in a recursive call, the nested routine uses the newest call of its enclosing routine",
     kNested, 5, 3,
     "main: | outer@17: n=2 count=3 | outer@14: n=1 count=1 | twice@13: | bump@9: k=1",
     "w:count@2=1 r:k@4=1"},
    {"recursion: every call under way is a frame of its own, with its own n, the newest last",
     kFactorial, 4, 3,
     "main: r=?! | fact@8: fact=?! n=3 | fact@5: fact=?! n=2 | fact@5: fact=?! n=1", "r:n@3=1"},
    {"a call marks the argument read, with the value read, and the new parameter written",
     kFactorial, 5, 1, "main: r=?! | fact@8: fact=?! n=3 | fact@5: fact=?! n=2", "r:n@1=3 w:n@2=2"},
    {"the return reads the result in the frame that returns, which is still there", kFactorial, 6,
     1, "main: r=?! | fact@8: fact=?! n=3 | fact@5: fact=?! n=2 | fact@5: fact=1 n=1",
     "r:fact@3=1"},
    {"once returned, the frame is gone; the caller's variables are not marked written", kFactorial,
     5, 3, "main: r=?! | fact@8: fact=?! n=3 | fact@5: fact=2 n=2", "r:n@2=2 w:fact@2=2"},
    {"the end of the run keeps the final values, no frame left", kFactorial, 0, 0, "main: r=6", ""},
    {"an element passed as var names that element; a var parameter is never marked itself", kSwap,
     5, 2, "main: x=1 y=2 a=?!,?!,1 | swap@13: p->a[3]=1 q->x=1 t=7", "r:x=1 w:a[3]=1"},
    {"the call reads what its var parameters name", kSwap, 13, 1,
     "main: x=1 y=2 a=?!,?!,7 | swap@13: p->a[3]=7 q->x=1 t=?!", "r:a[3]=7 r:x=1"},
    {"the same variable passed twice: both parameters name it", kSwap, 5, 6,
     "main: x=7 y=2 a=?!,?!,1 | swap@14: p->x=7 q->x=7 t=7", "r:t@1=7 w:x=7"},
    {"a var parameter passed on names the first variable, not the parameter", kSwap, 9, 1,
     "main: x=7 y=2 a=?!,?!,1 | twice@15: v->a[3]=1 | swap@9: p->a[3]=1 q->y=2 t=?!",
     "r:a[3]=1 r:y=2"},
    {"a var parameter naming a local of an older frame writes there",
     "procedure inc1(var v: integer);\n"
     "begin\n"
     "  v := v + 1\n"
     "end;\n"
     "procedure p;\n"
     "var t: integer;\n"
     "begin\n"
     "  t := 5;\n"
     "  inc1(t)\n"
     "end;\n"
     "begin\n"
     "  p\n"
     "end.\n",
     3, 1, "main: | p@12: t=6 | inc1@9: v->t@1=6", "w:t@1=6"},
    {"a local is unknown again at each call's entry", kSwap, 14, 1,
     "main: x=7 y=2 a=?!,?!,1 | swap@14: p->x=7 q->x=7 t=?!", "r:x=7"},
    {"shadowing: a parameter n is a place apart from the global n",
     "var n: integer;\n"
     "procedure p(n: integer);\n"
     "begin\n"
     "  n := n * 10\n"
     "end;\n"
     "begin\n"
     "  n := 4;\n"
     "  p(n + 1)\n"
     "end.\n",
     4, 1, "main: n=4 | p@8: n=50", "w:n@1=50"},
    {"a local array starts untouched in every call; touched cells grow with the run",
     "var g: array[1..1000] of integer;\n"
     "procedure p(k: integer);\n"
     "var a: array[0..9] of integer;\n"
     "begin\n"
     "  a[k] := g[k + 1];\n"
     "  if k < 2 then p(k + 1)\n"
     "end;\n"
     "begin\n"
     "  g[3] := 5;\n"
     "  p(1)\n"
     "end.\n",
     5, 2, "main: g=?!,?!,5 | p@10: k=1 a=?!,0 | p@6: k=2 a=?!,?!,5", "r:g[3]=5 w:a[2]@2=5"},
    {"strings: a character is a cell of its own; the length is what is touched",
     "var s: string; c: char;\n"
     "begin\n"
     "  s := 'abc';\n"
     "  c := s[2];\n"
     "  s[3] := 'x'\n"
     "end.\n",
     5, 1, "main: s='abx' c=b", "w:s[3]=x"},
    {"a matrix is one variable: its rows up to the last touched, each of all its columns",
     "var m: array[1..3, 1..2] of integer;\n"
     "begin\n"
     "  m[2, 1] := 4;\n"
     "  m[1, 2] := m[2, 1] + 1\n"
     "end.\n",
     4, 1, "main: m=?!,5/4,?!", "r:m[2,1]=4 w:m[1,2]=5"},
};

INSTANTIATE_TEST_SUITE_P(Pascal, ProgramStates, testing::ValuesIn(kStates));

// The for counter after its loop holds what Free Pascal leaves in it: the last value, the limit
// (fpc 3.2.2 -Mobjfpc -Cr -Co -Ci prints "5 77 2 4 6 e 3" for this program); a loop that runs
// no time leaves it as it was. The loop's last test reads the counter and writes nothing.
TEST(ProgramStates, TheForCounterKeepsItsLastValue) {
    // The second loop runs no time and must leave the 77; the fourth leaves by break, so its i
    // stays at 4 and is still 4 in the states recorded for the loops over k and c.
    Compiled compiled = Compile("var i: integer; k: int64; c: char;\n"
                                "begin\n"
                                "  for i := 1 to 5 do ;\n"
                                "  write(i, ' ');\n"
                                "  i := 77;\n"
                                "  for i := 5 to 1 do ;\n"
                                "  write(i, ' ');\n"
                                "  for i := 5 downto 2 do ;\n"
                                "  write(i, ' ');\n"
                                "  for i := 1 to 10 do if i = 4 then break;\n"
                                "  write(i, ' ');\n"
                                "  for k := 3 to 6 do ;\n"
                                "  write(k, ' ');\n"
                                "  for c := 'a' to 'e' do ;\n"
                                "  write(c, ' ');\n"
                                "  for i := 3 to 3 do ;\n"
                                "  write(i)\n"
                                "end.\n");
    ASSERT_TRUE(compiled.code);
    Program p(compiled.code, Random::Script({0}));
    p.CloseInput();
    p.Begin();
    std::vector<std::string> ends; // the state and marks after each loop's last test
    while (p.Running()) {
        const StepReport& r = p.LastStep();
        // A loop's closing test is the one whose outcome is false. Seven loops give five entries,
        // because the one that runs no time and the one left by break never get there.
        if (r.kind == StepKind::ForNext && !r.outcome)
            ends.push_back(State(p) + " " + Marks(p));
        // The state and marks are taken before this call, while they still belong to the step that
        // was tested.
        p.DoStep();
    }
    EXPECT_EQ(p.GetView().Memo1().Text(), "5 77 2 4 6 e 3");
    EXPECT_EQ(ends, (std::vector<std::string>{
                        "main: i=5 k=?! c=?! r:i=5",
                        "main: i=2 k=?! c=?! r:i=2",
                        "main: i=4 k=6 c=?! r:k=6",
                        "main: i=4 k=6 c=e r:c=e",
                        "main: i=3 k=6 c=e r:i=3",
                    }));
}

// A read that waits right after a return: its line is current, and the call that returned is
// gone from the state while it waits.
TEST(ProgramStates, AReadWaitingAfterAReturnShowsTheCallerAlone) {
    Compiled compiled = Compile("var x: integer;\n"
                                "procedure p;\n"
                                "begin\n"
                                "  x := 1\n"
                                "end;\n"
                                "begin\n"
                                "  p;\n"
                                "  readln(x)\n"
                                "end.\n");
    ASSERT_TRUE(compiled.code);
    // The input is left open, so that readln waits for a line and does not meet the end of the
    // input.
    Program p(compiled.code, Random::Script({0}));
    p.Begin();  // the call
    p.DoStep(); // x := 1
    // The procedure has no parameters or locals, so its frame shows as a heading with nothing
    // after the colon.
    EXPECT_EQ(State(p), "main: x=1 | p@7:");
    p.DoStep(); // the return, and the read waits
    EXPECT_TRUE(p.NeedsInput());
    // The line shown is that of the waiting readln, though the step just made was the return.
    EXPECT_EQ(p.GetView().CurrentLine(), 8);
    EXPECT_EQ(State(p), "main: x=1");
    p.AddInput("5\n");
    // Adding the input does not carry out the read; this step does, and only then is x marked as
    // written.
    p.DoStep();
    EXPECT_EQ(State(p), "main: x=5");
    EXPECT_EQ(Marks(p), "w:x=5");
}

// A copy taken in the middle of a call (Back keeps such copies) offers the same state, and so
// does the original once the copy has been put back.
TEST(ProgramStates, ACopyOffersTheSameState) {
    Compiled compiled = Compile(kFactorial);
    ASSERT_TRUE(compiled.code);
    Program p(compiled.code, Random::Script({0}));
    p.CloseInput();
    p.Begin();
    // Begin makes the call fact(3), and these six steps are a test and a call for n = 3, the same
    // for n = 2, then the test and fact := 1 for n = 1. Three calls are under way at that point,
    // so the copy has frames to keep as well as globals.
    for (int k = 0; k < 6; ++k)
        p.DoStep();
    const std::string before = State(p);
    auto copy = p.Clone();
    EXPECT_EQ(State(static_cast<const Program&>(*copy)), before);
    // The original runs to its end while the copy waits. If the two shared values that a step
    // changes, the copy would move along and the state restored from it below would not match.
    while (p.Running())
        p.DoStep();
    EXPECT_EQ(State(p), "main: r=6");
    // Restoring must bring back the frames too, since the finished run has none left.
    p.Restore(*copy);
    EXPECT_EQ(State(p), before);
}

} // namespace
} // namespace bubble::pascal
