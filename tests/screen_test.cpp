#include "reference.h"
#include "screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace bubble;
using bubble::test::ScreenLines;

namespace {

// A screen holding exactly this content: the first write on an empty screen is its whole text.
Screen With(std::string_view text) {
    Screen s;
    s.Write(text);
    return s;
}

int Count(const Screen& s) {
    return static_cast<int>(ScreenLines(s.Text()).size());
}

} // namespace

// The tests' own reading of a screen (reference.h), which the property test relies on.
TEST(ScreenLines, FinalEmptyLineIsNotCounted) {
    struct Case {
        std::string_view text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"A", {"A"}},
        {"A\r\n", {"A"}},
        {"A\r\n\r\n", {"A", ""}},
        {"A\r\nB", {"A", "B"}},
        {"\r\n", {""}},
        {"A\r\n\r\nS\r\n", {"A", "", "S"}},
        {"A\rB", {"A\rB"}}, // a lone CR is no break
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScreenLines(c.text), c.lines) << '"' << c.text << '"';
}

TEST(ScreenAdd, InsertsAsLineNumberCount) {
    struct Case {
        std::string_view before, added, after;
    };
    const Case cases[] = {
        // Line number Count exists: s and a break go at its start.
        {"", "M", "M\r\n"},
        {"", "", "\r\n"},
        {"A\r\n", "M", "A\r\nM\r\n"},
        {"V\r\n\r\n", "", "V\r\n\r\n\r\n"},
        {"V\r\n\r\nS\r\n", "M", "V\r\n\r\nS\r\nM\r\n"},
        // The last line is unfinished: a break, then s; an empty s gets one more break.
        {"A", "M", "A\r\nM"},
        {"A", "", "A\r\n\r\n"},
    };
    for (const Case& c : cases) {
        Screen s = With(c.before);
        s.Add(c.added);
        EXPECT_EQ(s.Text(), c.after) << '"' << c.before << "\" + \"" << c.added << '"';
    }
}

TEST(ScreenWrite, AppendsToLineCountMinusOne) {
    struct Case {
        std::string_view before, after;
    };
    const Case cases[] = {
        {"", "t"},                   // line -1 of an empty screen
        {"A", "At"},                 // an unfinished last line
        {"A\r\nB", "A\r\nBt"},       // the same after a break
        {"A\r\n", "At\r\n"},         // a final break finishes the last line: t goes before it
        {"\r\n", "t\r\n"},           // an empty line finished by the break
        {"A\r\n\r\n", "A\r\nt\r\n"}, // the empty line between the breaks
        {"A\r", "A\rt"},             // a lone CR is no break
    };
    for (const Case& c : cases) {
        Screen s = With(c.before);
        s.Write("t");
        EXPECT_EQ(s.Text(), c.after) << '"' << c.before << '"';
    }
}

// The screen through one complete run of the traced program, and after the message.
TEST(ScreenTracedOutput, OneCompleteRun) {
    const std::string V = "    5    4    3    2    2";
    const std::string S = "    2    2    3    4    5";
    const std::string msg = "Программа закончена...";
    Screen s;
    s.Write("    5");
    EXPECT_EQ(s.Text(), "    5") << "the first write must not leave an empty line above it";
    EXPECT_EQ(Count(s), 1);
    for (std::string_view t : {"    4", "    3", "    2", "    2"})
        s.Write(t);
    EXPECT_EQ(s.Text(), V);
    EXPECT_EQ(Count(s), 1);

    s.NewLine(); // writeln
    EXPECT_EQ(s.Text(), V + "\r\n\r\n");
    EXPECT_EQ(Count(s), 2) << "the final empty line is not counted";

    s.NewLine(); // the extra new line before the second output loop
    EXPECT_EQ(s.Text(), V + "\r\n\r\n\r\n");
    EXPECT_EQ(Count(s), 3);

    for (std::string_view t : {"    2", "    2", "    3", "    4", "    5"})
        s.Write(t);
    EXPECT_EQ(s.Text(), V + "\r\n\r\n" + S + "\r\n");
    EXPECT_EQ(Count(s), 3);

    s.Add(msg);
    EXPECT_EQ(s.Text(), V + "\r\n\r\n" + S + "\r\n" + msg + "\r\n");
    EXPECT_EQ(Count(s), 4);

    s.Clear();
    EXPECT_EQ(s.Text(), "");
    EXPECT_EQ(Count(s), 0);
}

// A program's prints: the screen holds the end of all it printed (Cut() bytes dropped before
// it), within the bounds, cut neither more than the bounds ask nor inside a UTF-8 character;
// and a copy that prints the same again holds the same text.
TEST(ScreenPrint, KeepsTheEndWithinItsBounds) {
    struct Case {
        const char* name;
        std::string piece; // printed again and again
        int times;
    };
    const Case cases[] = {
        {"short lines: the line bound", "42\n", 5000},
        {"one endless line: the byte bound, never inside a character", "ab\xd0\xaf\xe2\x82\xac",
         60000},
        {"long lines: the byte bound", std::string(60000, ' ') + "7\n", 12},
        {"a line of 64 KiB a print", std::string(65535, ' ') + "9\n", 40},
        {"tiny output: nothing is cut", "x", 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen s, half;
        std::string all;
        for (int i = 0; i < c.times; ++i) {
            // A digit in each piece, so that a cut in the wrong place shows.
            const std::string piece = std::to_string(i % 10) + c.piece;
            s.Print(piece);
            all += piece;
            if (i == c.times / 2)
                half = s;
            else if (i > c.times / 2)
                half.Print(piece);
        }
        EXPECT_TRUE(half == s);
        ASSERT_EQ(s.Written(), all.size());
        ASSERT_LE(s.Cut(), all.size());
        EXPECT_EQ(s.Text(), std::string_view(all).substr(s.Cut()));
        const std::size_t breaks =
            static_cast<std::size_t>(std::count(s.Text().begin(), s.Text().end(), '\n'));
        EXPECT_LE(s.Text().size(), Screen::kKeepBytes + Screen::kSlackBytes);
        EXPECT_LE(breaks, Screen::kKeepLines + Screen::kSlackLines);
        if (s.Cut() > 0) {
            // Cut no further than a bound asked (at most to the start of a line within the
            // first half of what the byte bound keeps).
            EXPECT_TRUE(s.Text().size() + 3 >= Screen::kKeepBytes ||
                        (s.Text().size() >= Screen::kKeepBytes / 2 && all[s.Cut() - 1] == '\n') ||
                        breaks >= Screen::kKeepLines)
                << s.Text().size() << " bytes, " << breaks << " breaks";
            EXPECT_NE(static_cast<unsigned char>(s.Text().front()) & 0xC0, 0x80);
        }
        s.Clear();
        EXPECT_EQ(s.Text(), "");
        EXPECT_EQ(s.Cut(), 0u);
    }
}
