// Back over programs from files, as a property: under random Next, Back, Start and Stop, every
// state Back returns to shows exactly what it showed when the run first got there (the view,
// the marks, the screen, and the whole state: frames, values, var parameters' targets), and a
// copy taken at any point steps exactly as its original. Run over every example, with input
// for those that read, and over small programs that call, recurse and pass var parameters.

#include "fake_timer.h"
#include "null_platform.h"
#include "program.h"
#include "run_control.h"
#include "state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace bubble;

namespace {

// Everything a person can see of the program after a step, as text.
std::string Seen(const pascal::Program& p) {
    // The result is only ever compared with another text from this function, so a difference
    // counts only if something printed here shows it. A new piece of program state needs its own
    // output here before the property covers it.
    std::ostringstream out;
    const View& view = p.GetView();
    const Shape& shape = p.GetShape();
    const ProgramState& state = *p.State();
    out << "line " << view.CurrentLine() << " error " << view.ErrorLine() << " blank "
        << view.Blank() << " kind " << static_cast<int>(p.LastStep().kind) << "\nmarks";
    for (const Marked& m : view.Marks())
        out << ' ' << m.frame << ':' << m.variable << '[' << m.index << ',' << m.column
            << "]=" << static_cast<int>(m.mark) << '/' << m.value.Caption();
    out << "\nscreen " << view.Memo1().Text() << '\n';
    for (int f = 0; f < state.Frames(); ++f) {
        const FrameInfo info = state.Frame(f);
        out << "frame " << f << " routine " << info.routine << " from " << info.callLine << ':';
        // The shape lists the variables of all routines together, so each frame picks out those
        // whose routine is its own. A recursive routine has its variables printed once for every
        // frame it has open.
        for (std::size_t v = 0; v < shape.variables.size(); ++v) {
            const VariableShape& s = shape.variables[v];
            if (s.routine != info.routine)
                continue;
            const int variable = static_cast<int>(v);
            out << ' ' << s.name << '=';
            // A var parameter prints the place it refers to rather than a value. The value appears
            // where its owner is printed, and a parameter bound to the wrong place shows up even
            // when both places hold equal values.
            if (s.byRef) {
                const Place t = state.Target(f, variable);
                out << "->" << t.frame << ':' << t.variable << '[' << t.index << ',' << t.column
                    << ']';
            } else if (!s.array) {
                out << state.Get({f, variable, 0, 0}).Caption();
            } else {
                out << "(touched " << state.Touched(f, variable) << ')';
                // At most 41 rows of an array are printed, which keeps the text short for big
                // arrays: array[1..100] shows elements 1 to 41. An array with one dimension runs
                // the inner loop once, with column 0; a matrix prints all its columns.
                for (int i = s.low; i <= std::min(s.high, s.low + 40); ++i)
                    for (int j = s.matrix ? s.low2 : 0; j <= (s.matrix ? s.high2 : 0); ++j)
                        out << ' ' << state.Get({f, variable, i, j}).Caption();
            }
        }
        out << '\n';
    }
    return out.str();
}

struct Case {
    std::string name;
    std::string source;
};

std::vector<Case> Programs() {
    // Each program aims at state that is hard to put back. In the first, swap(n, n) binds both
    // parameters to one variable and twice(a[2]) passes a var parameter on to another call; its
    // last line is "26 3724 axcaxc". The last program loops to 5 over an array of 3, so its fourth
    // call indexes outside the array and the run ends in an error.
    std::vector<Case> cases = {
        {"recursion and var parameters",
         "program calls;\n"
         "var a: array[1..4] of integer; n, i: integer; s: string;\n"
         "function fact(n: integer): integer;\n"
         "begin if n <= 1 then fact := 1 else fact := n * fact(n - 1) end;\n"
         "procedure swap(var x, y: integer);\n"
         "var t: integer;\n"
         "begin t := x; x := y; y := t end;\n"
         "procedure twice(var k: integer);\n"
         "begin swap(k, a[1]); k := k + fact(3) end;\n"
         "begin\n"
         "  for i := 1 to 4 do a[i] := 5 - i;\n"
         "  n := fact(4) + fact(2);\n"
         "  swap(a[1], a[4]); swap(n, n); twice(a[2]);\n"
         "  s := 'abc'; s[2] := 'x'; s := s + s;\n"
         "  writeln(n, ' ', a[1], a[2], a[3], a[4], ' ', s);\n"
         "end.\n"},
        {"string parameters, results and routines",
         "var t, u: string; n, k: integer;\n"
         "function rev(s: string): string;\n"
         "var i: integer;\n"
         "begin rev := ''; for i := length(s) downto 1 do rev := rev + s[i] end;\n"
         "function twice(const s: string): string; begin exit(s + s) end;\n"
         "procedure shout(var s: string); begin s := upcase(s) + '!' end;\n"
         "begin\n"
         "  t := 'abc'; u := rev(twice(t)) + rev(t); shout(u);\n"
         "  str(length(u):4, t); insert(t, u, 3); delete(u, 1, 2);\n"
         "  val(copy(t, 3, 2), n, k); u := concat(u, lowercase(u), t);\n"
         "  writeln(u, ' ', n, ' ', k, ' ', high(u), ' ', rev(u) = u);\n"
         "end.\n"},
        {"nested routines using their enclosing routines' variables",
         "var g: integer;\n"
         "procedure outer(n: integer);\n"
         "var count: integer; a: array[1..3] of integer;\n"
         "  procedure bump(k: integer);\n"
         "  begin count := count + k; a[k] := count; g := g + 1 end;\n"
         "  function walk(x: integer): integer;\n"
         "    function inner(y: integer): integer;\n"
         "    begin inner := y + n + count; if y > 1 then inner := inner + walk(y - 1) end;\n"
         "  begin walk := inner(x) end;\n"
         "begin\n"
         "  count := 0; bump(1); bump(3);\n"
         "  writeln(walk(2), ' ', a[3]);\n"
         "  if n > 1 then outer(n - 1);\n"
         "  bump(2); writeln(count)\n"
         "end;\n"
         "begin g := 0; outer(3); writeln(g) end.\n"},
        {"crt: readkey, clrscr, gotoxy and lines broken at 80 columns",
         "uses crt;\n"
         "var c: char; i: integer;\n"
         "function key: char; begin key := readkey end;\n"
         "begin\n"
         "  for i := 1 to 100 do write(i mod 10);\n"
         "  c := readkey; writeln(ord(c), ' ', ord(key) + ord(readkey));\n"
         "  clrscr; gotoxy(5, 2); write('x'#9'y');\n"
         "  for i := 1 to 30 do writeln(i, ' ', wherey);\n"
         "  c := key; writeln(c)\n"
         "end.\n"},
        {"a failing call", "var a: array[1..3] of integer;\n"
                           "function f(i: integer): integer; begin a[i] := i; f := i end;\n"
                           "var k: integer;\n"
                           "begin for k := 1 to 5 do writeln(f(k)) end.\n"},
    };
    for (const auto& entry : std::filesystem::directory_iterator(BUBBLE_EXAMPLES)) {
        if (entry.path().extension() != ".pas")
            continue;
        // Binary mode hands the compiler the bytes as they are on disk, with no translation of
        // line ends.
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        cases.push_back({entry.path().filename().string(), text.str()});
    }
    return cases;
}

// Lines for the programs that read: numbers first, then words.
constexpr const char* kInput = "5\n3 1 4 1 5\n12345\n2\n7 9\nlevel\nabc\n";

// The test drives each program through a RunControl, as the window would, and keeps a map from the
// number of steps taken to the text Seen gave there. After Back, the text must equal the entry for
// the smaller number.
TEST(BackProperty, BackReturnsToWhatEachStateShowedAndCopiesStepAlike) {
    for (const Case& c : Programs()) {
        SCOPED_TRACE(c.name);
        const pascal::Compiled compiled = pascal::Compile(c.source);
        ASSERT_TRUE(compiled.code) << "line " << compiled.error.line;
        for (unsigned seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed));
            // The same seed drives both the choice of events and the program's own random numbers,
            // so the seed and event number in a failure message are enough to repeat it.
            std::mt19937 random(seed);
            pascal::Program program(compiled.code, Random::Seeded(seed));
            program.AddInput(kInput);
            program.CloseInput();
            FakeTimer timer;
            NoReports reports;
            NoClipboard clipboard;
            NoLabels labels;
            RunControl control(program, timer, reports, clipboard, labels);
            std::map<std::uint64_t, std::string> shown; // by the steps taken in the run
            control.bbStartClick();
            shown[control.History()] = Seen(program);
            int backs = 0;
            for (int event = 0; event < 400; ++event) {
                // Of 20 equally likely picks, 12 are Next, 6 Back, 1 the copy check and 1 a
                // restart. Next outweighs Back two to one, so runs move forward on the whole while
                // still being undone often.
                const unsigned pick = random() % 20;
                if (pick < 12) {
                    control.bbNextClick();
                } else if (pick < 18) {
                    // At the first state of a run there is nothing to undo, so the event is passed
                    // over and not counted in backs.
                    if (control.History() == 0)
                        continue;
                    control.bbBackClick();
                    ++backs;
                    // find is used because operator[] would quietly insert an empty text for a
                    // missing state.
                    const auto was = shown.find(control.History());
                    ASSERT_NE(was, shown.end());
                    ASSERT_EQ(Seen(program), was->second) << "after Back, event " << event;
                    // Skipping the rest of the loop leaves the recorded text untouched by the
                    // state that was just compared with it.
                    continue;
                } else if (pick == 18) {
                    // A copy steps as its original.
                    pascal::Program copy = program;
                    // Both objects are stepped in turn, so anything they still shared would be
                    // advanced twice and the texts would part. The loop ends early when the
                    // program does.
                    for (int k = 0; k < 5 && program.Running(); ++k) {
                        program.DoStep();
                        copy.DoStep();
                        ASSERT_EQ(Seen(copy), Seen(program)) << "copy, event " << event;
                    }
                    // Assigning the copy back exercises assignment as well as copy construction.
                    // The steps above went straight to the program and not through control, and
                    // shown has no entries for them, so a new run begins with an empty map.
                    program = copy;
                    control.bbStopClick();
                    control.bbStartClick();
                    shown.clear();
                } else {
                    control.bbStartClick();
                    // Step counts begin again with each run, so entries left from the old one
                    // would be compared with unrelated states.
                    shown.clear();
                }
                // A run that failed is not restarted here, which lets later Back events return
                // from the error to the states before it.
                if (!control.Enabled(Button::Next) && !control.Failed()) {
                    control.bbStartClick(); // the run ended: a new one
                    shown.clear();
                }
                shown[control.History()] = Seen(program);
            }
            // Guards against a test that passes because no Back was ever compared; about 120 of
            // the 400 events pick it.
            EXPECT_GT(backs, 0);
        }
    }
}

} // namespace
