// How the interpreter reads a program's text and its input, byte by byte, as Free Pascal does:
// line ends of every kind, nested comments, NUL and Ctrl+Z in the text; the blanks before a
// number, its prefixes and the line ends that read, readln and eoln see.

#include "code.h"
#include "program.h"
#include "scanner.h"
#include "state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bubble::pascal {
namespace {

using namespace std::string_literals;

// A refused program gives the default values, an empty screen and no error, which a case may even
// expect; it is the failure recorded in RunOn that makes such a test fail.
struct Outcome {
    std::string screen; // what the program wrote
    int error = 0;      // its runtime error, 0 after a normal end
    int line = 0;       // the runtime error's line
};

// Runs a program to its end on INPUT, closed; a refusal fails the test.
Outcome RunOn(const std::string& source, const std::string& input) {
    Compiled c = Compile(source);
    // An EXPECT with a return of its own, since gtest's ASSERT macros return without a value and
    // do not compile in a function that returns an Outcome.
    EXPECT_TRUE(c.code) << "refused at " << c.error.line << ":" << c.error.column;
    if (!c.code)
        return {};
    Program p(c.code, Random::Script({0}));
    // The whole input is added and closed before the program begins, so a read that runs out of
    // bytes meets the end of the input; the case whose last line has no end relies on it.
    p.AddInput(input);
    p.CloseInput();
    p.Begin();
    // The bound on the steps keeps a program that never ends from hanging the test.
    for (int n = 0; p.Running() && n < 10000; ++n)
        p.DoStep();
    Outcome o{p.GetView().Memo1().Text(), 0, 0};
    if (p.LastStep().ending == Ending::Failed) {
        o.error = p.LastStep().error;
        o.line = p.LastStep().Line();
    }
    return o;
}

// Source and input are strings, not pointers, so that they can hold a NUL; error and line stand
// last, so a case with a normal end leaves them out.
struct ReadCase {
    const char* what;
    std::string source;
    std::string input;
    std::string screen;
    int error = 0;
    int line = 0;
};

// gtest finds this through the argument's type when it describes a failed case, so it must stay in
// the namespace of ReadCase.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.what;
}

class AsFreePascalReads : public testing::TestWithParam<ReadCase> {};

TEST_P(AsFreePascalReads, TheTextAndTheInput) {
    const ReadCase& c = GetParam();
    const Outcome o = RunOn(c.source, c.input);
    EXPECT_EQ(o.screen, c.screen);
    EXPECT_EQ(o.error, c.error);
    EXPECT_EQ(o.line, c.line);
}

// The eoln tells whether anything follows the second line read. With 1\r\r2 the string is the
// empty line between the two \r and the 2 is still to come, so FALSE; with 1\r\n2\r\n nothing is
// left, so TRUE.
const std::string kReadLines = "var i: integer; s: string;\n"
                               "begin\n"
                               "  readln(i);\n"
                               "  readln(s);\n"
                               "  writeln(i, '|', s, '|', eoln);\n"
                               "end.\n";

const ReadCase kReadCases[] = {
    // the program's text
    {"\\n, \\r, \\r\\n and \\n\\r each end one line of the text",
     "var i: integer;\rbegin\r\n  i := 0;\n\r\r  i := 1 div i\nend.\n", "", "", 200, 5},
    {"a // comment ends at a \\r", "begin\r  // a comment\r  writeln('shown');\rend.\r", "",
     "shown\n"},
    {"braces nest, and only braces count inside them",
     "begin\n  { a { b (* } writeln('hidden'); }\n  writeln('shown');\nend.\n", "", "shown\n"},
    {"(* *) nest, and only they count inside them",
     "begin\n  (* a (* b { *) writeln('hidden'); *)\n  writeln('shown');\nend.\n", "", "shown\n"},
    {"(*) inside (* *) closes one", "begin\n  (* a (*) writeln('shown');\nend.\n", "", "shown\n"},
    {"a NUL is a blank, and a blank in a string literal", "begin\n  writeln(\0'a\0b');\nend.\n"s,
     "", "a b\n"},
    {"control characters other than line ends stay in a string literal",
     "begin\n  writeln('a\tb\x01\x7f');\nend.\n", "", "a\tb\x01\x7f\n"},
    {"Ctrl+Z ends the text", "begin\n  writeln(1);\nend.\n\x1a whatever ~ `", "", "1\n"},
    // the input
    {"every control character before a number is a blank, \\v and \\f too",
     "var a, b, c: integer;\nbegin\n  read(a, b, c);\n  writeln(a, ' ', b, ' ', c);\nend.\n",
     "\v7\f\x01-8\0\x1a 9\n"s, "7 -8 9\n"},
    {"a number ends at a control character",
     "var a, b: integer;\nbegin\n  read(a, b);\n  writeln(a, ' ', b);\nend.\n", "7\v8\n", "7 8\n"},
    {"x and X stand for $ before hexadecimal digits, after a sign too",
     "var a, b, c, d: integer;\nbegin\n  read(a, b, c, d);\n"
     "  writeln(a, ' ', b, ' ', c, ' ', d);\nend.\n",
     "x1f -x10 +X1F -0x10\n", "31 -16 31 -16\n"},
    {"x alone is not a number", "var a: integer;\nbegin\n  read(a);\nend.\n", "x\n", "", 106, 3},
    {"a hexadecimal number is range-checked", "var a: integer;\nbegin\n  read(a);\nend.\n",
     "xffffffff\n", "", 201, 3},
    {"\\r alone ends an input line", kReadLines, "1\r2\r", "1|2|TRUE\n"},
    {"\\r\\n ends one input line", kReadLines, "1\r\n2\r\n", "1|2|TRUE\n"},
    {"\\r\\r ends two input lines", kReadLines, "1\r\r2\n", "1||FALSE\n"},
    {"\\n\\r ends two input lines", kReadLines, "1\n\r2\n", "1||FALSE\n"},
    {"the last line needs no end", kReadLines, "1\n2", "1|2|TRUE\n"},
};

INSTANTIATE_TEST_SUITE_P(Pascal, AsFreePascalReads, testing::ValuesIn(kReadCases));

TEST(PascalText, TheListingCountsLinesAsTheScannerDoes) {
    const std::vector<std::string_view> expected{"a", "b", "", "c", "d", "e", ""};
    // \r\n and \n\r are each one end, so the \n\r after b's \r\n closes an empty third line. The
    // last \n closes the seventh line and opens no eighth.
    EXPECT_EQ(Lines("a\rb\r\n\n\rc\n\rd\re\n\n"), expected);
    auto code = Compile("begin\r  x := 1;\rend.\r");
    EXPECT_FALSE(code.code);
    EXPECT_EQ(code.error.line, 2) << "the error's line is the listing's";
    auto ok = Compile("begin\r  writeln(1);\n\rend.");
    ASSERT_TRUE(ok.code);
    ASSERT_EQ(ok.code->shape.Lines(), 3);
    EXPECT_EQ(ok.code->shape.lines[2].text, "end.");
}

TEST(PascalText, OneTokenAfterTheFinalEndIsRead) {
    const Compiled stray = Compile("begin\nend. // a comment\n~");
    EXPECT_EQ(stray.error.problem, Problem::BadCharacter);
    EXPECT_EQ(stray.error.line, 3);
    const Compiled open = Compile("begin\nend.\n'open");
    EXPECT_EQ(open.error.problem, Problem::UnterminatedString);
    EXPECT_TRUE(Compile("begin\nend. x ~").code) << "the token after that is never read";
}

TEST(PascalInput, EofAloneTakesTheInput) {
    auto code = Compile("begin\n  if eof then writeln('none') else writeln('some');\nend.\n");
    ASSERT_TRUE(code.code);
    EXPECT_TRUE(code.code->reads) << "trace-dump gives the input only to a program that reads";
}

// The input stays open here, unlike in RunOn, so that a read can wait.
TEST(PascalInput, ReadlnWaitsToSeeWhetherALoneCrIsFollowedByLf) {
    auto code = Compile("var a, b: integer;\nbegin\n  readln(a);\n  read(b);\nend.\n");
    ASSERT_TRUE(code.code);
    Program p(code.code, Random::Script({0}));
    p.Begin();
    p.AddInput("5\r");
    EXPECT_TRUE(p.NeedsInput());
    p.AddInput("\n");
    EXPECT_FALSE(p.NeedsInput());
    p.DoStep();
    EXPECT_EQ(ShownBox(p, 0).Caption(), "5");
    EXPECT_TRUE(p.NeedsInput()) << "the \\n was the \\r's: the next line has not come";
    // The \r ends the number 6 and a further character has come, so read(b) has nothing left to
    // wait for.
    p.AddInput("6\r7");
    EXPECT_FALSE(p.NeedsInput());
}

} // namespace
} // namespace bubble::pascal
