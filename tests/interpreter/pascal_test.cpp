// The tracing interpreter, held to the step rule, to Free Pascal's meaning and to its limits:
// small programs in, the steps they report (line, what they read and wrote), their output, their
// runtime errors and their refusals out.

#include "code.h"
#include "machine.h"
#include "program.h"
#include "state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bubble::pascal {
namespace {

// Returns null when the source is refused, after recording a test failure with the place and
// problem number. Callers have to check the pointer before they build a Program or Machine from
// it.
std::shared_ptr<const Code> Compiles(const std::string& source) {
    Compiled c = Compile(source);
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile in
    // a function that returns one.
    EXPECT_TRUE(c.code) << "refused at " << c.error.line << ":" << c.error.column << " ("
                        << static_cast<int>(c.error.problem) << ")";
    return c.code;
}

// The result points to a string literal, so it stays valid without an owner. There is no default
// label, so a compiler that warns about unhandled enumerators points here when Compare gains a
// value.
const char* CompareText(Compare c) {
    switch (c) {
    case Compare::Less:
        return "<";
    case Compare::LessEqual:
        return "<=";
    case Compare::Equal:
        return "=";
    case Compare::NotEqual:
        return "<>";
    case Compare::Greater:
        return ">";
    case Compare::GreaterEqual:
        return ">=";
    case Compare::None:
        break;
    }
    return "";
}

// One step as a line: "5 r:m[2] w:m[3]=7", then a test's comparison and outcome ("<= T"),
// what it printed, and how a run ended. A variable of a call's frame is followed by its frame
// ("n@2"), a matrix's cell is "a[2,1]", a string's character "s[3]".
std::string Describe(const StepReport& r, const Shape& shape) {
    // The parts are appended in one fixed order: line, accesses, comparison, outcome, output,
    // ending. The expected strings in kStepCases are compared character by character, so changing
    // the order or a space here breaks nearly every row.
    std::string s = std::to_string(r.Line());
    for (const Access& a : r.accesses) {
        const VariableShape& v = shape.variables[static_cast<std::size_t>(a.variable)];
        // Accesses keep the order of the report, so "r:s w:i=3" and "w:i=3 r:s" are different
        // steps to these tests.
        s += a.written ? " w:" : " r:";
        s += v.name;
        // Frame 0 holds the program's own variables, which get no suffix. In the recursion row
        // "n@1" and "n@2" are the same parameter in two calls that are active at once.
        if (a.frame != 0)
            s += "@" + std::to_string(a.frame);
        // The matrix is asked first because it needs both indexes. In the next branch v.array
        // makes an array element print even at index 0, while the test for a nonzero index is
        // there for a string's character: a whole string or a plain variable has index 0 and
        // prints no brackets.
        if (v.matrix)
            s += "[" + std::to_string(a.index) + "," + std::to_string(a.column) + "]";
        else if (v.array || a.index != 0)
            s += "[" + std::to_string(a.index) + "]";
        // A value is shown for writes alone. What a read delivered has to be seen from the write
        // or output that follows, as in "5 r:m[2] w:m[3]=7".
        if (a.written)
            s += "=" + a.value.Caption();
    }
    // Comparison and outcome are independent. A for loop's test gives "<= T", while a condition
    // joined by "and" gives a bare "F", because no single comparison stands for the whole.
    if (r.compare != Compare::None)
        s += std::string(" ") + CompareText(r.compare);
    if (r.hasOutcome)
        s += r.outcome ? " T" : " F";
    if (r.output == Output::Print)
        s += " out:'" + r.text + "'";
    // Finished and Failed alone leave a trace here; a step after which the run goes on gets no
    // ending.
    if (r.ending == Ending::Finished)
        s += " end";
    if (r.ending == Ending::Failed)
        s += " error " + std::to_string(r.error);
    return s;
}

struct Run {
    std::vector<std::string> steps;
    std::string screen;
    const StepReport* last = nullptr;
};

// Begin, then DoStep until the run ends, on a closed input.
std::vector<std::string> Steps(const std::string& source, const std::string& input = {},
                               std::vector<int> random = {0}) {
    // Stays empty when the source is refused, so the comparison with the expected steps fails in
    // addition to the failure that Compiles records.
    std::vector<std::string> steps;
    auto code = Compiles(source);
    if (!code)
        return steps;
    Program p(code, Random::Script(std::move(random)));
    // The whole input is given and closed before the run begins, so a read never waits. With an
    // open input a waiting DoStep does nothing, and the loop below would collect the same report
    // until its limit.
    p.AddInput(input);
    p.CloseInput();
    p.Begin();
    // Begin already carries out the first step, so its report is taken before the loop. Without
    // this line each list would lack its first entry, such as "3 w:s=1".
    steps.push_back(Describe(p.LastStep(), p.GetShape()));
    // The limit of 1000 reports turns a program that never ends into a failed comparison instead
    // of a hanging test.
    while (p.Running() && steps.size() < 1000) {
        p.DoStep();
        steps.push_back(Describe(p.LastStep(), p.GetShape()));
    }
    return steps;
}

// One row: a title, a program, the steps it must report in the notation of Describe, and its
// input. Rows that leave out the last member run on an empty input.
struct StepCase {
    const char* what;
    const char* source;
    std::vector<std::string> steps;
    const char* input = "";
};

// GoogleTest finds this overload by the argument's namespace and uses it to name the row in its
// messages; without it a failure would show the raw bytes of the struct. It has to stay in the
// same namespace as StepCase.
void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.what;
}

class StepRule : public testing::TestWithParam<StepCase> {};

TEST_P(StepRule, ReportsEachStep) {
    const StepCase& c = GetParam();
    // Compares the complete lists, so a missing, additional or reordered step fails, not just a
    // wrong one.
    EXPECT_EQ(Steps(c.source, c.input), c.steps);
}

// Each entry starts with a line of the row's source, counted from 1. An example of values carried
// across calls is v := f(v + 1, g - v) + f(g, v * 2), where v names g and g is 3. The first call
// gets 4 and 0 and returns 4 * 100 + 0 = 400, having raised g to 13. The second gets 13 and 26 and
// returns 1326. The statement then stores 400 + 1326 = 1726, over the 23 the second call left in
// g.
const StepCase kStepCases[] = {
    {"an assignment reads, then writes; the end is a step of its own",
     "var s, i: integer;\n"
     "begin\n"
     "  s := 1;\n"
     "  i := s + s * 2;\n"
     "end.\n",
     {"3 w:s=1", "4 r:s w:i=3", "5 end"}},
    {"a for loop sets its counter, then steps and tests it; the last test reads the counter, "
     "which keeps its last value, as Free Pascal leaves it",
     "var x: integer;\n"
     "begin\n"
     "  for x := 1 to 2 do ;\n"
     "  writeln(x);\n"
     "end.\n",
     {"3 w:x=1 <= T", "3 w:x=2 < T", "3 r:x < F", "4 r:x out:'2\n'", "5 end"}},
    {"downto counts down and leaves the last value",
     "var x: integer;\n"
     "begin\n"
     "  for x := 2 downto 1 do write(x);\n"
     "  write(x);\n"
     "end.\n",
     {"3 w:x=2 >= T", "3 r:x out:'2'", "3 w:x=1 > T", "3 r:x out:'1'", "3 r:x > F", "4 r:x out:'1'",
      "5 end"}},
    {"a variable used only as an index is not read",
     "var m: array[1..3] of integer; x: integer;\n"
     "begin\n"
     "  x := 2;\n"
     "  m[x] := 7;\n"
     "  m[x+1] := m[x];\n"
     "  if m[x] > m[x+1] then x := 1;\n"
     "end.\n",
     {"3 w:x=2", "4 w:m[2]=7", "5 r:m[2] w:m[3]=7", "6 r:m[2] r:m[3] > F", "7 end"}},
    {"begin, end and repeat are never steps; a loop that runs no time keeps its counter",
     "var i, n: integer;\n"
     "begin\n"
     "  n := 0;\n"
     "  for i := 1 to n do\n"
     "    n := 5;\n"
     "  repeat\n"
     "    begin n := n + 1 end\n"
     "  until n >= 2;\n"
     "  while n > 0 do n := n - 2;\n"
     "  write(i)\n"
     "end.\n",
     {"3 w:n=0", "4 r:n <= F", "7 r:n w:n=1", "8 r:n >= F", "7 r:n w:n=2", "8 r:n >= T",
      "9 r:n > T", "9 r:n w:n=0", "9 r:n > F", "10 r:i out:'0'", "11 end"}},
    {"and, or stop at what decides them",
     "var a, b: integer;\n"
     "begin\n"
     "  a := 0;\n"
     "  if (a <> 0) and (b div a > 1) then b := 1;\n"
     "  if (a = 0) or (b div a > 1) then b := 2;\n"
     "end.\n",
     {"3 w:a=0", "4 r:a F", "5 r:a T", "5 w:b=2", "6 end"}},
    {"write and writeln print exactly, with field widths",
     "const t = true;\n"
     "var n: integer;\n"
     "begin\n"
     "  n := -5;\n"
     "  write(n:4, t:5, 'it''s':6);\n"
     "  writeln(n * n, '':2, false, 'ж':3);\n"
     "  writeln\n"
     "end.\n",
     {"4 w:n=-5", "5 r:n out:'  -5 TRUE  it's'", "6 r:n out:'25  FALSE ж\n'", "7 out:'\n'",
      "8 end"}},
    {"a negative field width writes every kind of value as it is, as Free Pascal does",
     "var w: integer;\n"
     "begin\n"
     "  w := -5;\n"
     "  write(42:w, true:w, 'z':w, 'abc':w)\n"
     "end.\n",
     {"3 w:w=-5", "4 r:w out:'42TRUEzabc'", "5 end"}},
    {"read writes its targets; an index is not read",
     "var a: integer; m: array[1..5] of integer;\n"
     "begin\n"
     "  read(a, m[a]);\n"
     "  readln(a);\n"
     "  readln(a)\n"
     "end.\n",
     {"3 w:a=4 w:m[4]=-5", "4 w:a=6", "5 w:a=0", "6 end"},
     " 4\n -5 6 7\n"},
    {"inc and dec read and write their variable; case reads its selector",
     "var x: integer;\n"
     "begin\n"
     "  x := 1;\n"
     "  inc(x);\n"
     "  dec(x, 3);\n"
     "  case x of\n"
     "    -1: write('minus one');\n"
     "    0, 1: write('small')\n"
     "  else write('other')\n"
     "  end\n"
     "end.\n",
     {"3 w:x=1", "4 r:x w:x=2", "5 r:x w:x=-1", "6 r:x", "7 out:'minus one'", "11 end"}},
    {"break and continue are no steps of their own",
     "var i, s: integer;\n"
     "begin\n"
     "  for i := 1 to 5 do begin\n"
     "    if i = 2 then continue;\n"
     "    if i = 3 then break;\n"
     "    s := i\n"
     "  end\n"
     "end.\n",
     {"3 w:i=1 <= T", "4 r:i = F", "5 r:i = F", "6 r:i w:s=1", "3 w:i=2 < T", "4 r:i = T",
      "3 w:i=3 < T", "4 r:i = F", "5 r:i = T", "8 end"}},
    {"64-bit arithmetic, div and mod as Free Pascal's",
     "var a: integer;\n"
     "begin\n"
     "  a := 100000;\n"
     "  writeln(a * a, ' ', -7 div 2, ' ', -7 mod 3, ' ', 7 mod -3, ' ', a div -3);\n"
     "end.\n",
     {"3 w:a=100000", "4 r:a out:'10000000000 -3 -1 1 -33333\n'", "5 end"}},
    {"a procedure's var parameters read and write the variables given; the call reads them",
     "var m: array[1..2] of integer;\n"
     "procedure swap(var a, b: integer);\n"
     "var t: integer;\n"
     "begin\n"
     "  t := a;\n"
     "  a := b;\n"
     "  b := t\n"
     "end;\n"
     "begin\n"
     "  m[1] := 2;\n"
     "  swap(m[1], m[2])\n"
     "end.\n",
     {"10 w:m[1]=2", "11 r:m[1] r:m[2]", "5 r:m[1] w:t@1=2", "6 r:m[2] w:m[1]=0",
      "7 r:t@1 w:m[2]=2", "8", "12 end"}},
    {"a function called in an expression: its steps come first, then the statement's",
     "function f(n: integer): integer;\n"
     "begin\n"
     "  if n = 0 then f := 1\n"
     "  else f := 2 * f(n - 1)\n"
     "end;\n"
     "begin\n"
     "  writeln(f(1))\n"
     "end.\n",
     {"7 w:n@1=1", "3 r:n@1 = F", "4 r:n@1 w:n@2=0", "3 r:n@2 = T", "3 w:f@2=1", "5 r:f@2",
      "4 r:n@1 w:f@1=2", "5 r:f@1", "7 out:'2\n'", "8 end"}},
    {"exit leaves the routine; a value parameter is the routine's own",
     "var x: integer;\n"
     "procedure p(x: integer);\n"
     "begin\n"
     "  x := x + 1;\n"
     "  if x > 0 then exit;\n"
     "  x := 0\n"
     "end;\n"
     "begin\n"
     "  x := 5;\n"
     "  p(x);\n"
     "  write(x)\n"
     "end.\n",
     {"9 w:x=5", "10 r:x w:x@1=5", "4 r:x@1 w:x@1=6", "5 r:x@1 > T", "7", "11 r:x out:'5'",
      "12 end"}},
    {"characters: a for loop over them, read takes line ends as they are",
     "var c, d: char;\n"
     "begin\n"
     "  for c := 'y' to 'z' do write(upcase(c));\n"
     "  read(c, d);\n"
     "  writeln(ord(d), chr(ord(c) + 1):2)\n"
     "end.\n",
     {"3 w:c=y <= T", "3 r:c out:'Y'", "3 w:c=z < T", "3 r:c out:'Z'", "3 r:c < F",
      "4 w:c=a w:d=\n", "5 r:d r:c out:'10 b\n'", "6 end"},
     "a\nb"},
    {"strings: joined, compared, read to the line's end, a character written in its cell",
     "const hi = 'hi';\n"
     "var s, t: string;\n"
     "begin\n"
     "  readln(s);\n"
     "  t := hi + ' ' + s;\n"
     "  t[1] := 'H';\n"
     "  writeln(t:9, length(t), s < t, copy(t, 4, 2), pos('o', t))\n"
     "end.\n",
     {"4 w:s=you", "5 r:s w:t=hi you", "6 w:t[1]=H", "7 r:t r:s out:'   Hi you6FALSEyo5\n'",
      "8 end"},
     "you\r\nnext"},
    {"a matrix is one variable, its cells by row and column; its indexes are not read",
     "var a: array[1..2, 0..1] of integer; i: integer;\n"
     "begin\n"
     "  i := 2;\n"
     "  a[i, 1] := 5;\n"
     "  a[1][0] := a[i][1] + 1\n"
     "end.\n",
     {"3 w:i=2", "4 w:a[2,1]=5", "5 r:a[2,1] w:a[1,0]=6", "6 end"}},
    {"reals: a box shows a teacher's notation; an integer goes into a real",
     "var x, y: real; n: integer;\n"
     "begin\n"
     "  n := 3;\n"
     "  x := n;\n"
     "  y := x / 9 + 1e20;\n"
     "  x := -x / 1000000;\n"
     "  if y > x then writeln(x:0:2)\n"
     "end.\n",
     {"3 w:n=3", "4 r:n w:x=3.0", "5 r:x w:y=1.0E+20", "6 r:x w:x=-3.0E-06", "7 r:y r:x > T",
      "7 r:x out:'-0.00\n'", "8 end"}},
    {"reals read, one after another",
     "var x, y: real;\n"
     "begin\n"
     "  read(x, y);\n"
     "  writeln(x + y)\n"
     "end.\n",
     {"3 w:x=0.333333 w:y=-12.75", "4 r:x r:y out:'-1.2416666666999999E+001\n'", "5 end"},
     ".333333333 -12.75"},
    {"exit(value) is one step: it writes the result and leads to the return",
     "function f(x: integer): integer;\n"
     "begin\n"
     "  exit(x * 2);\n"
     "  f := 0\n"
     "end;\n"
     "begin\n"
     "  writeln(f(4))\n"
     "end.\n",
     {"7 w:x@1=4", "3 r:x@1 w:f@1=8", "5 r:f@1", "7 out:'8\n'", "8 end"}},
    {"a string parameter is given in the call, a string result read at the return",
     "function twice(s: string): string;\n"
     "begin\n"
     "  twice := s + s\n"
     "end;\n"
     "var t: string;\n"
     "begin\n"
     "  t := 'ab';\n"
     "  t := twice(t)\n"
     "end.\n",
     {"7 w:t=ab", "8 r:t w:s@1=ab", "3 r:s@1 w:twice@1=abab", "4 r:twice@1", "8 r:t w:t=abab",
      "9 end"}},
    {"a var string parameter names its variable, which the routine changes",
     "procedure add(var s: string);\n"
     "begin\n"
     "  s := s + '!'\n"
     "end;\n"
     "var t: string;\n"
     "begin\n"
     "  t := 'hi';\n"
     "  add(t)\n"
     "end.\n",
     {"7 w:t=hi", "8 r:t", "3 r:t w:t=hi!", "4", "9 end"}},
    {"val reads its text and writes the number, then the code; str, insert and delete write "
     "their string",
     "var s: string; n, k: integer;\n"
     "begin\n"
     "  val('12a', n, k);\n"
     "  str(n + 40:3, s);\n"
     "  insert('x', s, 2);\n"
     "  delete(s, 1, 2)\n"
     "end.\n",
     {"3 w:n=0 w:k=3", "4 r:n w:s= 40", "5 r:s w:s= x40", "6 r:s w:s=40", "7 end"}},
    {"a statement run again after each call takes what the calls' arguments read before, in the "
     "order they read it: a var parameter's variable, which the call changes, and a global",
     "var g: integer;\n"
     "function f(a, b: integer): integer;\n"
     "begin\n"
     "  g := g + 10;\n"
     "  f := a * 100 + b\n"
     "end;\n"
     "procedure p(var v: integer);\n"
     "begin\n"
     "  v := f(v + 1, g - v) + f(g, v * 2)\n"
     "end;\n"
     "begin\n"
     "  g := 3;\n"
     "  p(g);\n"
     "  writeln(g)\n"
     "end.\n",
     {"12 w:g=3", "13 r:g", "9 r:g w:a@2=4 w:b@2=0", "4 r:g w:g=13", "5 r:a@2 r:b@2 w:f@2=400",
      "6 r:f@2", "9 r:g w:a@2=13 w:b@2=26", "4 r:g w:g=23", "5 r:a@2 r:b@2 w:f@2=1326", "6 r:f@2",
      "9 r:g w:g=1726", "10", "14 r:g out:'1726\n'", "15 end"}},
    {"calls in an index: run again, their arguments' reads stay unshown",
     "var m: array[1..9] of integer; i: integer;\n"
     "function f(k: integer): integer;\n"
     "begin\n"
     "  f := k + 1\n"
     "end;\n"
     "begin\n"
     "  i := 2;\n"
     "  m[f(i) + f(i + 3)] := i;\n"
     "  writeln(m[9])\n"
     "end.\n",
     {"7 w:i=2", "8 w:k@1=2", "4 r:k@1 w:f@1=3", "5 r:f@1", "8 w:k@1=5", "4 r:k@1 w:f@1=6",
      "5 r:f@1", "8 r:i w:m[9]=2", "9 r:m[9] out:'2\n'", "10 end"}},
    {"calls in a for loop's bounds, a while test and a write's items",
     "var i, s: integer;\n"
     "function f(k: integer): integer;\n"
     "begin\n"
     "  f := k * 2\n"
     "end;\n"
     "begin\n"
     "  s := 0;\n"
     "  for i := f(1) to f(2) do s := s + i;\n"
     "  while f(s) < 20 do s := s + 1;\n"
     "  writeln(s, ' ', f(s) - f(i))\n"
     "end.\n",
     {"7 w:s=0",
      "8 w:k@1=1",
      "4 r:k@1 w:f@1=2",
      "5 r:f@1",
      "8 w:k@1=2",
      "4 r:k@1 w:f@1=4",
      "5 r:f@1",
      "8 w:i=2 <= T",
      "8 r:s r:i w:s=2",
      "8 w:i=3 < T",
      "8 r:s r:i w:s=5",
      "8 w:i=4 < T",
      "8 r:s r:i w:s=9",
      "8 r:i < F",
      "9 r:s w:k@1=9",
      "4 r:k@1 w:f@1=18",
      "5 r:f@1",
      "9 r:s < T",
      "9 r:s w:s=10",
      "9 r:s w:k@1=10",
      "4 r:k@1 w:f@1=20",
      "5 r:f@1",
      "9 r:s < F",
      "10 r:s w:k@1=10 out:'10 '",
      "4 r:k@1 w:f@1=20",
      "5 r:f@1",
      "10 r:s r:i w:k@1=4",
      "4 r:k@1 w:f@1=8",
      "5 r:f@1",
      "10 r:s r:i out:'12\n'",
      "11 end"}},
    {"a function that reads, called twice in one expression: each call's read is its own",
     "var k, s: integer;\n"
     "function f: integer;\n"
     "begin\n"
     "  read(k);\n"
     "  f := k\n"
     "end;\n"
     "begin\n"
     "  s := f * 10 + f;\n"
     "  writeln(s, ' ', k)\n"
     "end.\n",
     {"8", "4 w:k=3", "5 r:k w:f@1=3", "6 r:f@1", "8", "4 w:k=4", "5 r:k w:f@1=4", "6 r:f@1",
      "8 w:s=34", "9 r:s r:k out:'34 4\n'", "10 end"},
     "3 4"},
    {"a runtime error after the calls in the statement returned",
     "var n, x: integer;\n"
     "function f(k: integer): integer;\n"
     "begin\n"
     "  f := k + 1;\n"
     "  write(k, ' ')\n"
     "end;\n"
     "begin\n"
     "  n := 4;\n"
     "  x := f(n) + f(n - 1) div (n - n);\n"
     "  writeln(x)\n"
     "end.\n",
     {"8 w:n=4", "9 r:n w:k@1=4", "4 r:k@1 w:f@1=5", "5 r:k@1 out:'4 '", "6 r:f@1", "9 r:n w:k@1=3",
      "4 r:k@1 w:f@1=4", "5 r:k@1 out:'3 '", "6 r:f@1", "9 r:n error 200"}},
};

// Rows are numbered by their position in the test names, so a row inserted in the middle renumbers
// those after it, which matters to anyone who selects a row with a filter.
INSTANTIATE_TEST_SUITE_P(Pascal, StepRule, testing::ValuesIn(kStepCases));

// One program that must end in a runtime error. The screen text is part of the expectation because
// output written before the fault has to survive it.
struct FailureCase {
    const char* what;
    const char* source;
    // The number of the runtime error as Free Pascal numbers them, for example 200 for a division
    // by zero, 201 for a range check and 215 for an integer overflow.
    int error;
    int line;
    const char* screen; // what the program wrote before
    const char* input = "";
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.what;
}

class RuntimeErrors : public testing::TestWithParam<FailureCase> {};

TEST_P(RuntimeErrors, EndTheRunOnTheFailingStep) {
    const FailureCase& c = GetParam();
    auto code = Compiles(c.source);
    // Fatal, since a null pointer would otherwise reach the Program below.
    ASSERT_TRUE(code);
    Program p(code, Random::Script({0}));
    p.AddInput(c.input);
    // Closed even when the row has no input, so that a read on an empty input meets its end: that
    // gives error 106 for a real instead of a wait.
    p.CloseInput();
    p.Begin();
    // The limit must stay above the number of steps that the endless recursion row needs before it
    // stops with 202. A small procedure may get some hundreds of thousands of calls deep, so the
    // 1000 used in Steps would be far too low.
    for (int n = 0; p.Running() && n < 1000000; ++n)
        p.DoStep();
    const StepReport& r = p.LastStep();
    // Tells a run that really ended from one that merely reached the step limit above.
    EXPECT_FALSE(p.Running());
    EXPECT_EQ(r.kind, StepKind::Stop);
    EXPECT_EQ(r.ending, Ending::Failed);
    EXPECT_EQ(r.error, c.error);
    EXPECT_EQ(r.Line(), c.line);
    // The line is kept in three places: the last report, the program's error and the view. They
    // are checked one by one because each could go wrong alone.
    EXPECT_EQ(p.Error().line, c.line);
    EXPECT_EQ(p.GetView().CurrentLine(), c.line) << "a failed run keeps its line";
    // Includes what the failing statement itself had written: writeln('b', 1 div z) after
    // write('a') leaves "ab", without a line end.
    EXPECT_EQ(p.GetView().Memo1().Text(), c.screen);
}

// The values sit just past a limit where they can. 46341 squared is 2147488281, above the largest
// integer 2147483647, so sqr stops with 215. The field width 4294967299 is 2^32 + 3, which would
// turn into a harmless 3 if it were cut to 32 bits instead of checked. In the row with a function,
// f(2) gives 5 and is written before f(0) fails, hence the screen "a5".
const FailureCase kFailures[] = {
    {"val of a decimal number beyond integer into an integer",
     "var n, k: integer;\n"
     "begin\n"
     "  val('2147483647', n, k); write(n);\n"
     "  val('2147483648', n, k)\n"
     "end.\n",
     201, 4, "2147483647"},
    {"inc of a character past #255",
     "var c: char;\n"
     "begin\n"
     "  c := #255;\n"
     "  inc(c)\n"
     "end.\n",
     201, 4, ""},
    {"exit(value) outside the function's result type",
     "function f(x: int64): integer;\n"
     "begin\n"
     "  exit(x)\n"
     "end;\n"
     "begin\n"
     "  writeln(f(3000000000))\n"
     "end.\n",
     201, 3, ""},
    {"an index outside the array",
     "var m: array[-3..3] of integer; i: integer;\n"
     "begin\n"
     "  for i := 0 to 5 do\n"
     "    m[i] := i;\n"
     "end.\n",
     201, 4, ""},
    {"a result outside integer when it is stored",
     "var x: integer;\n"
     "begin\n"
     "  x := maxint;\n"
     "  writeln(x + 1);\n"
     "  x := x + 1;\n"
     "end.\n",
     201, 5, "2147483648\n"},
    {"a 64-bit overflow, on the operator's line",
     "var x: integer;\n"
     "begin\n"
     "  x := 2000000000;\n"
     "  writeln(x * x *\n"
     "    x);\n"
     "end.\n",
     215, 4, ""},
    {"division by zero, and what the statement wrote before it stays",
     "var a, z: integer;\n"
     "begin\n"
     "  write('a');\n"
     "  writeln('b', 1 div z);\n"
     "end.\n",
     200, 4, "ab"},
    {"mod by zero", "var z: integer;\nbegin\n  z := 7 mod z\nend.\n", 200, 3, ""},
    {"input that is not a number", "var n: integer;\nbegin\n  readln(n);\n  read(n);\nend.\n", 106,
     4, "", "12\n1x\n"},
    {"a number read that does not fit integer", "var n: integer;\nbegin\n  read(n);\nend.\n", 201,
     3, "", "3000000000"},
    {"sqr beyond integer stops (Free Pascal wraps)",
     "var n: integer;\nbegin\n  n := 46341;\n  writeln(sqr(n));\nend.\n", 215, 4, ""},
    {"abs of the lowest integer stops (Free Pascal wraps)",
     "var n: integer;\nbegin\n  n := -maxint - 1;\n  writeln(abs(n));\nend.\n", 215, 4, ""},
    {"a for loop's limit outside its counter's type",
     "var i, n: integer;\nbegin\n  n := 50000;\n  for i := 1 to n * n do ;\nend.\n", 201, 4, ""},
    {"an error inside a function, on its own line",
     "function f(n: integer): integer;\nbegin\n  f := 10 div n\nend;\n"
     "begin\n  write('a');\n  writeln(f(2), f(0))\nend.\n",
     200, 3, "a5"},
    {"endless recursion", "procedure p;\nbegin\n  p\nend;\nbegin\n  p\nend.\n", 202, 3, ""},
    {"chr outside char", "var c: char; i: integer;\nbegin\n  i := 256;\n  c := chr(i)\nend.\n", 201,
     4, ""},
    {"a matrix's second index outside its bounds",
     "var a: array[1..2, 1..3] of integer; j: integer;\nbegin\n  j := 4;\n  a[1, j] := 0\nend.\n",
     201, 4, ""},
    {"inc beyond integer", "var n: integer;\nbegin\n  n := maxint;\n  inc(n)\nend.\n", 201, 4, ""},
    {"a field width beyond integer (Free Pascal takes it as one, range checked)",
     "var w: int64;\nbegin\n  w := 4294967299;\n  write('[');\n  writeln(42:w)\nend.\n", 201, 5,
     "["},
    {"a real divided by zero: 208, as the processor's exception reaches Free Pascal",
     "var x, z: real;\nbegin\n  x := 1;\n  write(x:0:1);\n  x := x /\n    z\nend.\n", 208, 5,
     "1.0"},
    {"a real divided by zero after cos gave a rounded result: 207",
     "var x, z: real;\nbegin\n  x := cos(x + 0.5);\n  x := x / z\nend.\n", 207, 4, ""},
    {"a real divided by zero after cos of 0, which is exact: 208",
     "var x, z: real;\nbegin\n  x := cos(x);\n  x := x / z\nend.\n", 208, 4, ""},
    {"a double past the largest after an extended product: 207",
     "var x: real;\nbegin\n  x := 3;\n  x := x * 1e300;\n  x := x * x\nend.\n", 207, 5, ""},
    {"0 / 0: an invalid operation", "var z: real;\nbegin\n  z := z / z\nend.\n", 207, 3, ""},
    {"the square root of a negative number",
     "var x: real;\nbegin\n  x := -2;\n  writeln(sqrt(x))\nend.\n", 207, 4, ""},
    {"ln of 0", "var x: real;\nbegin\n  writeln(ln(x))\nend.\n", 208, 3, ""},
    {"ln of a negative integer", "var n: integer;\nbegin\n  n := -1;\n  writeln(ln(n))\nend.\n",
     207, 4, ""},
    {"a double past the largest", "var x: real;\nbegin\n  x := 1e300;\n  x := x * x\nend.\n", 205,
     4, ""},
    {"trunc beyond int64", "var x: real; n: int64;\nbegin\n  x := 1e19;\n  n := trunc(x)\nend.\n",
     207, 4, ""},
    {"round beyond int64 (below)",
     "var x: real; n: int64;\nbegin\n  x := -1e19;\n  n := round(x)\nend.\n", 207, 4, ""},
    {"trunc of a real stored into an integer that cannot hold it",
     "var x: real; n: integer;\nbegin\n  x := 3e9;\n  n := trunc(x)\nend.\n", 201, 4, ""},
    {"input that is not a real", "var x: real;\nbegin\n  read(x);\n  read(x);\nend.\n", 106, 4, "",
     "2.5 1,5"},
    {"a real read past the largest double", "var x: real;\nbegin\n  read(x);\nend.\n", 205, 3, "",
     "2e308"},
    {"a real read from an empty input", "var x: real;\nbegin\n  read(x);\nend.\n", 106, 3, ""},
    {"a real read where the last one ended the input (blanks before the end read as 0)",
     "var x: real;\nbegin\n  read(x);\n  write(x:0:1);\n  read(x);\nend.\n", 106, 5, "0.0", "\n"},
    {"a field wider than a statement may write",
     "var w: integer;\nbegin\n  w := maxint;\n  write('x');\n  writeln('y':w)\nend.\n", 203, 5,
     "x"},
};

// ValuesIn makes one test of each row, so a failing program does not keep the others from running.
INSTANTIATE_TEST_SUITE_P(Pascal, RuntimeErrors, testing::ValuesIn(kFailures));

// Which of two faults in one statement comes first: Free Pascal computes the heavier part first
// (a division or multiplication outweighs an element; equal weights keep the left side of an
// operator, and take a call's arguments from the last). Each row was run by Free Pascal.
struct FaultOrderCase {
    const char* statement; // with a = array[1..3], z = 0, big = 4e18, low = int64's bottom
    // The number of the fault that must win; the other fault in the statement is never reached.
    int error;
};

void PrintTo(const FaultOrderCase& c, std::ostream* os) {
    *os << c.statement;
}

// Puts a single statement with competing faults into a common frame, so that a row needs no
// declarations of its own.
class FaultOrder : public testing::TestWithParam<FaultOrderCase> {};

TEST_P(FaultOrder, ReportsTheFaultFreePascalMeetsFirst) {
    const FaultOrderCase& c = GetParam();
    const std::string source =
        "var a: array[1..3] of integer; m: array[1..2, 1..2] of integer; z: integer;\n"
        "  big, low, k, minusOne: int64; b: boolean;\n"
        "procedure p2(x, y: integer); begin end;\n"
        "begin\n"
        "  z := 0; big := 4000000000000000000; low := -9223372036854775807 - 1; minusOne := -1;\n"
        "  " +
        std::string(c.statement) +
        ";\n"
        "end.\n";
    auto code = Compiles(source);
    ASSERT_TRUE(code);
    Program p(code, Random::Script({0}));
    p.CloseInput();
    p.Begin();
    // The frame contains no loop, so a handful of steps is enough; the limit just guards against a
    // run that does not end.
    for (int n = 0; p.Running() && n < 1000; ++n)
        p.DoStep();
    // The error number is what shows which fault came first, so a new row can settle an order when
    // its two faults have different numbers.
    EXPECT_EQ(p.LastStep().error, c.error);
    EXPECT_EQ(p.Error().line, 6);
}

// Two rows show the weighing. In a[z] + (1 div z) the left side is a mere element, so the division
// on the right goes first and gives 200. In a[z] * 3 + (big * big) the multiplication makes the
// left side as heavy as the right, so the left goes first and the element gives 201.
const FaultOrderCase kFaultOrders[] = {
    {"writeln(a[z]:(1 div z))", 200}, // the width weighs more
    {"writeln(1 div z:a[z])", 200},   // the value weighs more
    {"writeln(a[z], 1 div z)", 201},  // items in their order
    {"p2(a[z], 1 div z)", 200},       // the heavier argument
    {"p2(1 div z, a[z])", 200},
    {"p2(a[z], big * big)", 215},
    {"k := a[z] + (1 div z)", 200},        // the right side weighs more
    {"k := (big * big) + (1 div z)", 215}, // equal weights: the left
    {"k := (1 div z) + (big * big)", 200},
    {"k := a[z] * 3 + (big * big)", 201},
    {"a[z] := big * big", 215},        // the value before the target's index
    {"a[z + big * big] := -big", 201}, // and converted to the target's type before it
    {"a[z] := a[z + 5]", 201},
    {"m[z, 1 div z] := 1", 201}, // a row's index checked before the column's
    {"b := (a[z] > 0) and (1 div z > 0)", 201},
    {"k := low div -1", 215}, // negated, as Free Pascal does a constant -1
    {"k := low mod -1", 200},
    {"k := low div minusOne", 200},
    {"k := pred(low)", 215},
};

// The statement itself is the title of its row, so a failure message shows the Pascal that was
// run.
INSTANTIATE_TEST_SUITE_P(Pascal, FaultOrder, testing::ValuesIn(kFaultOrders));

// One program that must not compile, with the kind of problem, its exact place and the name that
// the message should carry.
struct RefusalCase {
    const char* what;
    // A std::string, not a pointer, because some rows build their text at run time, such as the
    // nested blocks and the text one byte over the limit.
    std::string source;
    Problem problem;
    int line;
    int column;
    const char* name = ""; // the name or construct it concerns, or the token expected
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.what;
}

class Refusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, NameWhatAndWhere) {
    const RefusalCase& c = GetParam();
    const Compiled compiled = Compile(c.source);
    // A refused program gives no code at all, so nothing can be run by mistake after an error.
    EXPECT_FALSE(compiled.code);
    EXPECT_EQ(compiled.error.problem, c.problem);
    EXPECT_EQ(compiled.error.line, c.line);
    EXPECT_EQ(compiled.error.column, c.column);
    // A missing token is reported in a member of its own, other problems put the name or construct
    // in name. A row without a name therefore requires that member to be empty.
    const std::string& named =
        c.problem == Problem::Expected ? compiled.error.expected : compiled.error.name;
    EXPECT_EQ(named, c.name);
}

std::string Nested(int depth) {
    std::string s = "begin\n";
    // Each "begin " takes six characters, so block n starts at column 1 + 6 * (n - 1). The first
    // block beyond the limit is number kMaxDepth + 1, which gives the expected column 1 + 6 *
    // kMaxDepth.
    for (int i = 0; i < depth; ++i)
        s += "begin ";
    for (int i = 0; i < depth; ++i)
        s += "end; ";
    return s + "\nend.\n";
}

// Columns are counted from the text of the row. For the parentheses, "  x := " takes seven
// characters, so the first one stands at column 8 and the first beyond the limit at 8 + kMaxDepth.
// In the chained comparison "and" binds tighter than ">", so x > (0 and x) is a boolean that is
// then compared with 5, and the mismatch is noted at the second operator, column 18.
const RefusalCase kRefusals[] = {
    {"a missing semicolon", "var x: integer;\nbegin\n  x := 1\n  x := 2\nend.\n", Problem::Expected,
     4, 3, ";"},
    {"an undeclared name", "var sum: integer;\nbegin\n  writeln(summ)\nend.\n",
     Problem::NotDeclared, 3, 11, "summ"},
    {"records in records", "type r = record a: record b: integer end end;\nbegin\nend.\n",
     Problem::Unsupported, 1, 20, "records in records"},
    {"a const parameter assigned",
     "procedure p(const x: integer);\nbegin\n  x := 1\nend;\nbegin\nend.\n", Problem::NotAVariable,
     3, 3, "x"},
    {"an array of another named type given",
     "type A = array[1..2] of integer; B = array[1..2] of integer;\nvar y: B;\n"
     "procedure p(var a: A);\nbegin\nend;\nbegin\n  p(y)\nend.\n",
     Problem::WrongType, 7, 5},
    {"a whole record written",
     "type T = record x: integer end;\nvar r: T;\nbegin\n  writeln(r)\nend.\n",
     Problem::Unsupported, 4, 11, "whole records"},
    {"names of two enumerations compared",
     "type A = (a1, a2); B = (b1, b2);\nbegin\n  writeln(a1 < b1)\nend.\n", Problem::Mismatch, 3,
     14, "<"},
    {"a set written", "var s: set of char;\nbegin\n  s := [];\n  writeln(s)\nend.\n",
     Problem::WrongType, 4, 11},
    {"a typed constant in a routine",
     "procedure p;\nconst k: integer = 1;\nbegin\nend;\nbegin\nend.\n", Problem::Unsupported, 2, 7,
     "typed constants in a routine"},
    {"pointers", "var p: ^integer;\nbegin\nend.\n", Problem::Unsupported, 1, 8, "pointers"},
    {"a real stored into an integer", "var x: integer;\nbegin\n  x := 1.5\nend.\n",
     Problem::WrongType, 3, 8},
    {"a single type", "var x: single;\nbegin\nend.\n", Problem::Unsupported, 1, 8, "single"},
    {"random without an argument (a real)", "var x: real;\nbegin\n  x := random\nend.\n",
     Problem::Unsupported, 3, 8, "random without an argument"},
    {"a string longer than 255", "var s: string[256];\nbegin\nend.\n", Problem::ConstantRange, 1,
     15},
    {"goto", "begin\n  goto 1\nend.\n", Problem::Unsupported, 2, 3, "goto"},
    {"three dimensions", "var a: array[1..2, 1..2, 1..2] of integer;\nbegin\nend.\n",
     Problem::Unsupported, 1, 24, "arrays of more than two dimensions"},
    {"real division stored into an integer", "var x: integer;\nbegin\n  x := 1 / 2\nend.\n",
     Problem::WrongType, 3, 10},
    {"div of a real", "var x: real; n: integer;\nbegin\n  n := x div 2\nend.\n", Problem::Mismatch,
     3, 10, "div"},
    {"mod of a real", "var x: real; n: integer;\nbegin\n  n := 7 mod x\nend.\n", Problem::Mismatch,
     3, 10, "mod"},
    {"a real for counter", "var x: real;\nbegin\n  for x := 1 to 3 do ;\nend.\n",
     Problem::WrongType, 3, 7},
    {"a real case selector", "var x: real;\nbegin\n  case x of\n    1: ;\n  end\nend.\n",
     Problem::WrongType, 3, 8},
    {"a real index", "var a: array[1..3] of integer; x: real;\nbegin\n  a[x] := 1\nend.\n",
     Problem::WrongType, 3, 5},
    {"decimal places of an integer", "var n: integer;\nbegin\n  writeln(n:5:2)\nend.\n",
     Problem::Unexpected, 3, 15},
    {"inc of a real", "var x: real;\nbegin\n  inc(x)\nend.\n", Problem::WrongType, 3, 7},
    {"an integer variable for a real var parameter",
     "procedure p(var x: real);\nbegin\nend;\nvar n: integer;\nbegin\n  p(n)\nend.\n",
     Problem::WrongType, 6, 5},
    {"a real divided by the constant 0", "var x: real;\nbegin\n  x := x + 1 / 0\nend.\n",
     Problem::DivisionByZero, 3, 14},
    {"sqrt of a negative constant", "var x: real;\nbegin\n  x := sqrt(-1)\nend.\n",
     Problem::Unsupported, 3, 8, "real constants that are not finite numbers"},
    {"trunc of a constant beyond int64", "var n: int64;\nbegin\n  n := trunc(1e19)\nend.\n",
     Problem::ConstantRange, 3, 8},
    {"a unit other than crt", "program p;\nuses crt, math;\nbegin\nend.\n", Problem::Unsupported, 2,
     11, "the unit math"},
    {"crt's routines without uses crt", "begin\n  clrscr\nend.\n", Problem::NotDeclared, 2, 3,
     "clrscr"},
    {"gotoxy with one argument", "uses crt;\nbegin\n  gotoxy(1)\nend.\n", Problem::Arguments, 3, 3,
     "gotoxy"},
    {"readkey without uses crt", "var c: char;\nbegin\n  c := readkey\nend.\n",
     Problem::NotDeclared, 3, 8, "readkey"},
    {"a const string parameter assigned",
     "procedure p(const s: string);\nbegin\n  s := 'x'\nend;\nbegin\nend.\n", Problem::NotAVariable,
     3, 3, "s"},
    {"a const parameter passed on as a var one",
     "procedure q(var k: integer);\nbegin\nend;\nprocedure p(const k: integer);\nbegin\n  "
     "q(k)\nend;\nbegin\nend.\n",
     Problem::NotAVariable, 6, 5, "k"},
    {"out parameters", "procedure p(out k: integer);\nbegin\nend;\nbegin\nend.\n",
     Problem::Unsupported, 1, 13, "out parameters"},
    {"exit with a value in a procedure", "procedure p;\nbegin\n  exit(1)\nend;\nbegin\nend.\n",
     Problem::Arguments, 3, 3, "exit"},
    {"exit with a value in the program", "begin\n  exit(0)\nend.\n", Problem::Arguments, 2, 3,
     "exit"},
    {"exit with a value of the wrong type",
     "function f: integer;\nbegin\n  exit('x')\nend;\nbegin\nend.\n", Problem::WrongType, 3, 8},
    {"high of a string expression", "var s: string;\nbegin\n  writeln(high(s + s))\nend.\n",
     Problem::WrongType, 3, 18},
    {"high without its argument", "begin\n  writeln(high)\nend.\n", Problem::Arguments, 2, 11,
     "high"},
    {"a character of a string as a var argument",
     "procedure p(var c: char);\nbegin\nend;\nvar s: string;\nbegin\n  p(s[1])\nend.\n",
     Problem::Unsupported, 6, 5, "a character of a string as a var argument"},
    {"str into a number", "var n: integer;\nbegin\n  str(5, n)\nend.\n", Problem::WrongType, 3, 10},
    {"val into a string", "var s: string; k: integer;\nbegin\n  val('1', s, k)\nend.\n",
     Problem::WrongType, 3, 12},
    {"val of a number", "var n, k: integer;\nbegin\n  val(5, n, k)\nend.\n", Problem::WrongType, 3,
     7},
    {"delete with two arguments", "var s: string;\nbegin\n  delete(s, 1)\nend.\n",
     Problem::Arguments, 3, 3, "delete"},
    {"insert of a number", "var s: string;\nbegin\n  insert(1, s, 1)\nend.\n", Problem::WrongType,
     3, 10},
    {"a string to a char parameter", "procedure p(c: char);\nbegin\nend;\nbegin\n  p('ab')\nend.\n",
     Problem::WrongType, 5, 5},
    {"a field width in val", "var n, k: integer;\nbegin\n  val('1':3, n, k)\nend.\n",
     Problem::Unexpected, 3, 11},
    {"a for counter of an enclosing routine",
     "procedure p;\nvar i: integer;\n  procedure q;\n  begin\n    for i := 1 to 2 do\n  end;\n"
     "begin\nend;\nbegin\nend.\n",
     Problem::OuterCounter, 5, 9, "i"},
    {"a nested routine called from outside its routine",
     "procedure p;\n  procedure q;\n  begin\n  end;\nbegin\nend;\nbegin\n  q\nend.\n",
     Problem::NotDeclared, 8, 3, "q"},
    {"a variable declared after the nested routine that uses it",
     "procedure p;\n  procedure q;\n  begin\n    x := 1\n  end;\nvar x: integer;\nbegin\nend;\n"
     "begin\nend.\n",
     Problem::NotDeclared, 4, 5, "x"},
    {"C's +=", "var x: integer;\nbegin\n  x += 2\nend.\n", Problem::Unsupported, 3, 5, "+="},
    {"a for loop's counter changed in its loop",
     "var i: integer;\nbegin\n  for i := 1 to 3 do i := 2\nend.\n", Problem::CounterChanged, 3, 22,
     "i"},
    {"a constant stored out of range", "var x: integer;\nbegin\n  x := maxint + 1\nend.\n",
     Problem::ConstantRange, 3, 15},
    {"a constant divided by zero", "var x: integer;\nbegin\n  x := 5 div 0\nend.\n",
     Problem::DivisionByZero, 3, 10},
    {"a test that is not boolean", "var x: integer;\nbegin\n  if x then x := 1\nend.\n",
     Problem::WrongType, 3, 6},
    {"a chained comparison", "var x: integer;\nbegin\n  if x > 0 and x < 5 then\nend.\n",
     Problem::Mismatch, 3, 18, "<"},
    {"a name declared twice", "var x: integer;\n  x: boolean;\nbegin\nend.\n", Problem::Redeclared,
     2, 3, "x"},
    {"an unclosed string", "begin\n  writeln('abc);\nend.\n", Problem::UnterminatedString, 2, 11},
    {"an unclosed comment", "begin\n  { writeln\nend.\n", Problem::UnterminatedComment, 2, 3},
    {"a missing final dot", "begin\nend", Problem::Expected, 2, 4, "."},
    {"an array too large", "var m: array[1..10000000] of integer;\nbegin\nend.\n",
     Problem::ArrayTooLarge, 1, 14},
    {"reversed bounds", "var m: array[5..1] of integer;\nbegin\nend.\n", Problem::BadBounds, 1, 14},
    {"nesting too deep", Nested(kMaxDepth + 5), Problem::TooDeep, 2, 1 + 6 * kMaxDepth},
    {"a text too long", std::string(kMaxSourceBytes + 1, ' '), Problem::TooLong, 1, 1},
    {"break outside a loop", "begin\n  break\nend.\n", Problem::NotInLoop, 2, 3, "break"},
    {"statements nested one deeper than the limit", Nested(kMaxDepth + 1), Problem::TooDeep, 2,
     1 + 6 * kMaxDepth},
    {"parentheses nested one deeper than the limit",
     "var x: integer;\nbegin\n  x := " + std::string(kMaxDepth + 1, '(') + "1" +
         std::string(kMaxDepth + 1, ')') + "\nend.\n",
     Problem::TooDeep, 3, 8 + kMaxDepth},
    {"a two-dimensional array of too many rows",
     "var m: array[1..1001, 1..2] of integer;\nbegin\nend.\n", Problem::TooManyRows, 1, 14},
    {"a constant field width beyond integer", "begin\n  writeln(42:5000000000)\nend.\n",
     Problem::ConstantRange, 2, 14},
};

// Rows that depend on a limit are built from kMaxDepth and kMaxSourceBytes, so they follow when
// those constants change.
INSTANTIATE_TEST_SUITE_P(Pascal, Refusals, testing::ValuesIn(kRefusals));

// Checks where each problem is and how many there are; the kinds of problem are left to the
// Refusals rows.
struct ProblemsCase {
    const char* what;
    std::string source;
    std::vector<std::pair<int, int>> places; // every problem's line and column, in order
};

void PrintTo(const ProblemsCase& c, std::ostream* os) {
    *os << c.what;
}

// Shows how compilation goes on after a problem: it has to find the later ones without inventing
// new ones.
class Problems : public testing::TestWithParam<ProblemsCase> {};

// Every problem is listed, by place, and the first is the one error; what follows from a
// declaration that could not be read is not said again.
TEST_P(Problems, AreAllListedByPlace) {
    const ProblemsCase& c = GetParam();
    const Compiled compiled = Compile(c.source);
    EXPECT_FALSE(compiled.code);
    std::vector<std::pair<int, int>> places;
    // Taken in the order in which the compiler lists them and not sorted here, so a list that is
    // out of order fails.
    for (const Diagnostic& d : compiled.errors)
        places.emplace_back(d.line, d.column);
    EXPECT_EQ(places, c.places);
    // Fatal, because front() on an empty vector is undefined. The comparison above does not end
    // the test when the list is empty.
    ASSERT_FALSE(compiled.errors.empty());
    // The single error and the list are separate members of Compiled, so their agreement has to be
    // checked.
    EXPECT_EQ(compiled.error.line, compiled.errors.front().line);
    EXPECT_EQ(compiled.error.column, compiled.errors.front().column);
}

std::string ManyUndeclared(int count) {
    std::string s = "begin\n";
    for (int i = 0; i < count; ++i)
        s += "  x" + std::to_string(i) + " := 1;\n";
    return s + "end.\n";
}

std::vector<std::pair<int, int>> Column3(int from, int count) {
    std::vector<std::pair<int, int>> places;
    for (int i = 0; i < count; ++i)
        places.emplace_back(from + i, 3);
    return places;
}

const ProblemsCase kProblems[] = {
    {"statements: refused constructs and a wrong type, each once",
     "var n: integer;\n"
     "begin\n"
     "  n := 10 / 2;\n"
     "  if assigned(n) then\n"
     "    n := 1\n"
     "  n := 2;\n"
     "  n := 'a';\n"
     "  goto 5\n"
     "end.\n",
     // (assigned is refused where it stands; the ';' missing before line 6 is noted there)
     {{3, 11}, {4, 6}, {6, 3}, {7, 8}, {8, 3}}},
    {"declarations: a refused type, a type section and its names, a routine's heading",
     "type\n"
     "  TPoint = record x: record a: integer end; y: integer end;\n"
     "  TList = array[1..3] of integer;\n"
     "var r: single;\n"
     "    p: TPoint;\n"
     "    n: integer;\n"
     "procedure show(a: array of integer);\n"
     "begin\n"
     "  writeln(a[0])\n"
     "end;\n"
     "begin\n"
     "  r := 1;\n"
     "  p := p;\n"
     "  show(n);\n"
     "  n := m\n"
     "end.\n",
     {{2, 22}, {4, 8}, {7, 19}, {15, 8}}},
    {"a statement inside a block, a loop and a case goes on after it",
     "var i, n: integer;\n"
     "begin\n"
     "  for i := 1 to 3 do\n"
     "  begin\n"
     "    n := n + 1.5;\n"
     "    case n of\n"
     "      1: n := x;\n"
     "      2: repeat n := y until true\n"
     "    end;\n"
     "    n := z\n"
     "  end;\n"
     "  writeln(q)\n"
     "end.\n",
     {{5, 12}, {7, 15}, {8, 22}, {10, 10}, {12, 11}}},
    {"a missing ';' between two statements: noted, and the next statement read",
     "var n: integer;\n"
     "begin\n"
     "  n := 1\n"
     "  n := 2;\n"
     "  n := y\n"
     "end.\n",
     {{4, 3}, {5, 8}}},
    {"a routine's body is checked, and the program's after it",
     "function f(k: integer): integer;\n"
     "begin\n"
     "  f := k + missing\n"
     "end;\n"
     "begin\n"
     "  writeln(f('x'))\n"
     "end.\n",
     {{3, 12}, {6, 13}}},
    {"at most twenty", ManyUndeclared(30), Column3(2, static_cast<int>(kMaxErrors))},
};

// A row with a single place would repeat what Refusals covers; the value here lies in several
// problems in one text.
INSTANTIATE_TEST_SUITE_P(Pascal, Problems, testing::ValuesIn(kProblems));

// The shape is taken from the compiled code alone, without a run, so this covers what is known
// before the first step.
TEST(PascalProgram, ShapeListsTheLinesAndVariablesAsDeclared) {
    // The lines end in "\r\n" and the last one has no line end. Neither may show: the text of a
    // line carries no '\r', and "end." still counts as the sixth line.
    auto code = Compiles("program p;\r\nconst n = 3;\r\nvar A: array[-n..n] of boolean;\r\n"
                         "  i, Big: integer;\r\nbegin\r\nend.");
    ASSERT_TRUE(code);
    const Shape& s = code->shape;
    ASSERT_EQ(s.Lines(), 6);
    EXPECT_EQ(s.lines[2].text, "var A: array[-n..n] of boolean;");
    // The constant n is no variable; A, i and Big remain, in the order of their declaration.
    ASSERT_EQ(s.variables.size(), 3u);
    EXPECT_EQ(s.variables[0].name, "A");
    EXPECT_EQ(s.variables[0].type, Type::Boolean);
    EXPECT_TRUE(s.variables[0].array);
    // The bounds are worked out while compiling: with n = 3, -n..n becomes -3..3.
    EXPECT_EQ(s.variables[0].low, -3);
    EXPECT_EQ(s.variables[0].high, 3);
    // Pascal ignores the case of names, but the shape keeps the spelling of the declaration.
    EXPECT_EQ(s.variables[2].name, "Big");
    // One box for each element and one for each plain variable: seven for -3..3, then i and Big,
    // make 9.
    EXPECT_EQ(s.Boxes(), 9);
}

TEST(PascalProgram, ARunStartsOnAFreshViewAndEndsWithItsValuesInSight) {
    auto code = Compiles("var x: integer;\nbegin\n  x := 5;\n  writeln(x)\nend.\n");
    ASSERT_TRUE(code);
    Program p(code, Random::Script({0}));
    // Carries out x := 5 at once, so the line, the value and the Written mark can be checked
    // without a DoStep.
    p.Begin();
    EXPECT_EQ(p.GetView().CurrentLine(), 3);
    EXPECT_EQ(ShownBox(p, 0).Caption(), "5");
    EXPECT_EQ(ShownBox(p, 0).mark, Mark::Written);
    p.DoStep();
    // writeln(x) reads x, and the mark changes from Written because marks describe the latest step
    // alone.
    EXPECT_EQ(ShownBox(p, 0).mark, Mark::Read);
    // The step on "end." touches no variable. It ends the run, clears the marks and sets the
    // current line to 0, which stands for no line.
    p.DoStep();
    EXPECT_FALSE(p.Running());
    EXPECT_TRUE(p.LastStep().Finished());
    EXPECT_EQ(p.GetView().CurrentLine(), 0);
    EXPECT_EQ(ShownBox(p, 0).Caption(), "5") << "the final values stay";
    EXPECT_EQ(ShownBox(p, 0).mark, Mark::None);
    EXPECT_EQ(p.GetView().Memo1().Text(), "5\n");
    p.Begin(); // again: a fresh view
    EXPECT_EQ(p.GetView().Memo1().Text(), "");
    // The 5 is there again because Begin has already run the assignment of the new run.
    EXPECT_EQ(ShownBox(p, 0).Caption(), "5");
    // Ends the run after its first step, before writeln has run. The ending must be Stopped and
    // not Finished, while line and marks are cleared as at a normal end.
    p.Stop();
    EXPECT_FALSE(p.Running());
    EXPECT_EQ(p.LastStep().ending, Ending::Stopped);
    EXPECT_EQ(p.GetView().CurrentLine(), 0);
    EXPECT_EQ(ShownBox(p, 0).Caption(), "5") << "stopped: the values stay too";
    EXPECT_EQ(ShownBox(p, 0).mark, Mark::None);
}

TEST(PascalProgram, AReadWaitsForAWholeLineUntilTheInputCloses) {
    auto code = Compiles("var a, b: integer;\nbegin\n  readln(a);\n  read(b);\n"
                         "  writeln(a + b)\nend.\n");
    ASSERT_TRUE(code);
    Program p(code, Random::Script({0}));
    // The input is open and empty, so the first statement cannot run. Begin leaves a report of
    // kind Begin instead of a first step, and the run counts as running while it waits.
    p.Begin();
    EXPECT_TRUE(p.Running());
    EXPECT_TRUE(p.NeedsInput());
    EXPECT_EQ(p.LastStep().kind, StepKind::Begin);
    EXPECT_EQ(p.GetView().CurrentLine(), 3) << "the waiting read's line is current";
    // A caller may step while a read waits: the state does not move, and the report is still the
    // one from Begin.
    p.DoStep(); // waits: nothing happens
    EXPECT_EQ(p.LastStep().kind, StepKind::Begin);
    p.AddInput("2");
    EXPECT_TRUE(p.NeedsInput()) << "a number may go on";
    // The blank ends the number, which is now 21 from the pieces "2" and "1 ". A read would be
    // satisfied with that; readln goes on waiting because it also has to skip the rest of its
    // line.
    p.AddInput("1 ");
    EXPECT_TRUE(p.NeedsInput()) << "readln needs its line's end";
    // The 9 stands on the line that readln finishes, so it is thrown away and not left over for
    // read(b).
    p.AddInput("9\n");
    EXPECT_FALSE(p.NeedsInput());
    p.DoStep();
    EXPECT_EQ(ShownBox(p, 0).Caption(), "21");
    // Had the 9 been kept, read(b) would have had a character to look at; it waits because nothing
    // is left.
    EXPECT_TRUE(p.NeedsInput()) << "the rest of the line was skipped";
    EXPECT_EQ(p.GetView().CurrentLine(), 4);
    EXPECT_EQ(ShownBox(p, 0).mark, Mark::None) << "the read that waits takes no part yet";
    // Closing ends the wait without any new text. An integer read at the end of the input gives 0,
    // whereas a real read there fails with 106, as a row of kFailures shows.
    p.CloseInput();
    EXPECT_FALSE(p.NeedsInput());
    p.DoStep();
    EXPECT_EQ(ShownBox(p, 1).Caption(), "0") << "the end of the input reads as 0";
    // Writes a + b, which is 21 + 0, so the sum confirms both reads.
    p.DoStep();
    EXPECT_EQ(p.GetView().Memo1().Text(), "21\n");
}

TEST(PascalProgram, EofWaitsForTheNextCharacterOrTheEnd) {
    auto code = Compiles("var x, s: integer;\nbegin\n  while not eof do begin\n"
                         "    readln(x);\n    s := s + x\n  end;\n  write(s)\nend.\n");
    ASSERT_TRUE(code);
    Program p(code, Random::Script({0}));
    // Eof can be neither true nor false while the input is open and empty, since a character may
    // still come. The run therefore waits in the loop's test, before any read.
    p.Begin();
    EXPECT_TRUE(p.NeedsInput()) << "the while's test asks eof of an empty, open input";
    // One character is enough to answer eof. The line end is there for the readln that follows.
    p.AddInput("3\n");
    p.DoStep(); // while: not eof
    EXPECT_TRUE(p.LastStep().outcome);
    p.DoStep(); // readln
    p.DoStep(); // s := s + x
    // The readln used up the whole line, so the second test faces an empty open input and waits
    // again.
    EXPECT_TRUE(p.NeedsInput());
    p.CloseInput();
    p.DoStep();
    EXPECT_FALSE(p.LastStep().outcome) << "the end of the input";
    // Runs write(s) after the loop. s began as 0 and had 3 added once, so "3" on the screen also
    // shows that the body ran a single time.
    p.DoStep();
    EXPECT_EQ(p.GetView().Memo1().Text(), "3");
}

// Runs a program to its end on an empty input: what it wrote, and its last report.
struct Ended {
    // The output of the steps joined in order, as the screen would show it for programs that just
    // print.
    std::string screen;
    // Still holds the report of the last step when the run is over, which tells how it ended.
    StepReport last;
    std::int64_t steps = 0;
};

// Drives a Machine directly, without the view that Program keeps. A refused source gives an empty
// result, after Compiles has recorded the failure.
Ended RunToEnd(const std::string& source) {
    Ended out;
    auto code = Compiles(source);
    if (!code)
        return out;
    Machine m(code, Random::Script({0}));
    m.CloseInput();
    m.Reset();
    // There is no limit on the steps, so this is for programs that are sure to end.
    while (m.Running()) {
        // The same report is used again for each step. A step that prints nothing has to leave its
        // text empty, otherwise the line below would append earlier output a second time.
        m.Step(out.last);
        out.screen += out.last.text;
        ++out.steps;
    }
    return out;
}

// Joined("y", " + ", 3) gives "y + y + y". The operator stands between terms and not after the
// last one; a count of 1 gives the bare term.
std::string Joined(const std::string& term, const std::string& op, int count) {
    std::string s = term;
    for (int k = 1; k < count; ++k)
        s += op + term;
    return s;
}

// The sources are built at run time and may run to hundreds of thousands of characters, so the
// rows own them as strings.
struct BreadthCase {
    const char* what;
    std::string source;
    std::string screen;
};

void PrintTo(const BreadthCase& c, std::ostream* os) {
    *os << c.what;
}

class Breadth : public testing::TestWithParam<BreadthCase> {};

// Breadth is no nesting: long flat chains are taken whole and computed without recursion (a
// chain of 100,000 overflowed the C++ stack), and the nesting limits are exactly the README's.
TEST_P(Breadth, IsTakenWhole) {
    const BreadthCase& c = GetParam();
    const Ended e = RunToEnd(c.source);
    // A chain that overflowed a limit would end as Failed; checking the ending first separates
    // that from a wrong result.
    EXPECT_EQ(e.last.ending, Ending::Finished);
    EXPECT_EQ(e.screen, c.screen);
}

// The results can be worked out by hand. The sum adds 1 a hundred thousand times. The join would
// give 200,000 characters, but a string holds at most 255, so length gives 255. In the chain of
// comparisons true = true is true again at each step from the left. A field of 70,000 puts 69,999
// blanks before the x.
const BreadthCase kBreadth[] = {
    {"a sum of 100,000 terms",
     "var x, y: int64;\nbegin\n  y := 1;\n  x := " + Joined("y", " + ", 100000) +
         ";\n  writeln(x)\nend.\n",
     "100000\n"},
    {"a chain of 100,000 and",
     "var x, y: boolean;\nbegin\n  y := true;\n  x := " + Joined("y", " and ", 100000) +
         ";\n  writeln(x)\nend.\n",
     "TRUE\n"},
    {"a chain of 100,000 comparisons",
     "var x, y: boolean;\nbegin\n  y := true;\n  x := " + Joined("y", " = ", 100000) +
         ";\n  writeln(x)\nend.\n",
     "TRUE\n"},
    {"a join of 100,000 strings",
     "var s, t: string;\nbegin\n  t := 'ab';\n  s := " + Joined("t", " + ", 100000) +
         ";\n  writeln(length(s))\nend.\n",
     "255\n"},
    {"a writeln of 10,000 items", "begin\n  writeln(" + Joined("1", ", ", 10000) + ")\nend.\n",
     std::string(10000, '1') + "\n"},
    {"10,000 statements in a block",
     "var x: integer;\nbegin\n" + Joined("  x := x + 1", ";\n", 10000) + ";\n  writeln(x)\nend.\n",
     "10000\n"},
    {"statements nested as deep as the limit", Nested(kMaxDepth), ""},
    {"parentheses nested as deep as the limit",
     "begin\n  writeln(" + std::string(kMaxDepth, '(') + "1" + std::string(kMaxDepth, ')') +
         ")\nend.\n",
     "1\n"},
    {"a field of 70,000", "begin\n  writeln('x':70000)\nend.\n", std::string(69999, ' ') + "x\n"},
};

// The rows at kMaxDepth are the counterparts of those in kRefusals at kMaxDepth + 1, so together
// they pin the limit from both sides.
INSTANTIATE_TEST_SUITE_P(Pascal, Breadth, testing::ValuesIn(kBreadth));

// Recursion stops where Free Pascal's program runs out of its 8 MiB stack, with 202: the depths
// it reached on Linux (fpc 3.2.2, without -Ct; it ends there with SIGSEGV), within a factor of
// two, for small frames and large.
TEST(PascalLimits, RecursionStopsWhereFreePascalsStackEnds) {
    struct Case {
        const char* what;
        const char* routine;
        // The depth measured with Free Pascal; the checks accept from half of it to twice as much.
        std::int64_t fpcDepth;
    };
    const Case cases[] = {
        {"a procedure of one parameter",
         "procedure p(n: integer);\nbegin\n  d := n;\n  p(n + 1)\nend;\n", 261000},
        {"a function",
         "function p(n: integer): integer;\nbegin\n  d := n;\n  p := p(n + 1)\nend;\n", 174000},
        {"1,000 integers of its own",
         "procedure p(n: integer);\nvar a: array[1..1000] of integer;\n"
         "begin\n  d := n;\n  a[1] := n;\n  p(n + 1)\nend;\n",
         2070},
        {"100,000 integers of its own",
         "procedure p(n: integer);\nvar a: array[1..100000] of integer;\n"
         "begin\n  d := n;\n  a[1] := n;\n  p(n + 1)\nend;\n",
         20},
    };
    for (const Case& c : cases) {
        // d is declared before the routine, which makes it variable 0 of the shape. The loop below
        // recognises its writes by that number, so nothing may be declared ahead of it.
        const std::string source =
            std::string("var d: integer;\n") + c.routine + "begin\n  p(1);\nend.\n";
        auto code = Compiles(source);
        ASSERT_TRUE(code);
        Machine m(code, Random::Script({0}));
        m.CloseInput();
        m.Reset();
        StepReport r;
        // Each call stores its own n in d before it calls again, and the first call gets 1, so the
        // last value written to d is the depth reached.
        std::int64_t depth = 0;
        // Runs without a step limit and relies on the recursion to end with an error.
        while (m.Running()) {
            m.Step(r);
            // Looks at writes to d alone. The other writes in a routine, to n, a[1] or a
            // function's result, belong to variables with higher numbers.
            for (const Access& a : r.accesses)
                if (a.written && a.variable == 0)
                    depth = a.value.integer;
        }
        // r holds the report of the failing step after the loop, since the machine stopped there.
        EXPECT_EQ(r.error, 202) << c.what;
        // For 2070 this accepts 1035 to 4140, and for 20 it accepts 10 to 40. The range absorbs
        // differences in how frames are counted, but not a frame that ignores the size of its
        // local array.
        EXPECT_GE(depth, c.fpcDepth / 2) << c.what;
        EXPECT_LE(depth, c.fpcDepth * 2) << c.what;
    }
}

TEST(PascalProgram, ACopyStepsExactlyAsItsOriginal) {
    auto code = Compiles("var i, s: integer; m: array[1..4] of integer;\nbegin\n"
                         "  for i := 1 to 4 do m[i] := random(10);\n"
                         "  for i := 1 to 4 do begin read(s); s := s + m[i]; write(s:3) end\n"
                         "end.\n");
    ASSERT_TRUE(code);
    // The program draws random numbers and reads input, so a copy has to carry the state of both
    // and not just the variables.
    Program p(code, Random::Seeded(42));
    // The input stays open, but it holds the four numbers the program reads and a final line end,
    // so no read waits. A waiting read would keep the loop below from ending, as DoStep then does
    // nothing.
    p.AddInput("1 2 3 4\n");
    p.Begin();
    // Begin and five more steps bring the first loop to m[3]. The draw for m[4] and the four reads
    // still lie ahead, so they happen once before and once after the restore.
    for (int k = 0; k < 5; ++k)
        p.DoStep();
    const std::unique_ptr<TracedProgram> snapshot = p.Clone();
    std::vector<StepReport> first;
    std::vector<View> views;
    while (p.Running()) {
        p.DoStep();
        // Reports and views are stored as copies, because the next step replaces what the program
        // holds.
        first.push_back(p.LastStep());
        views.push_back(p.GetView());
    }
    // Puts the copy back into the program that has already run to its end, as Back does, so
    // nothing of the finished run may remain.
    p.Restore(*snapshot);
    for (std::size_t k = 0; k < first.size(); ++k) {
        // Fatal, so that a restored run that ends too early is reported once and not for each step
        // left.
        ASSERT_TRUE(p.Running());
        p.DoStep();
        EXPECT_EQ(p.LastStep(), first[k]) << "step " << k;
        // The view is compared apart from the report: the step could be the same while the screen,
        // the marks or the current line were not restored.
        EXPECT_EQ(p.GetView(), views[k]) << "step " << k;
    }
    // The restored run must also end after the same number of steps, not go on past the recorded
    // ones.
    EXPECT_FALSE(p.Running());
}

} // namespace
} // namespace bubble::pascal
