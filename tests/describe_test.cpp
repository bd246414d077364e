/*
 * Checks the sentences that describe a step, a listing line, a variable and a box. Most step texts
 * come from real runs: WholeRun plays a trace with given values to its end and collects what each
 * step says, and Nth picks one occurrence out of that list. The expected texts are written out in
 * full, so changing the wording or the listing means changing them here.
 */
#include "describe.h"
#include "trace.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace bubble;

namespace {

struct Said {
    int step;
    std::string text;
};

// Start, then Next until the run ends: what each step says.
std::vector<Said> WholeRun(std::array<int, 5> values) {
    // The given values stand in for the random draws, in order, so the first becomes m[1] and the
    // whole run is fixed in advance.
    Trace t(Random::Values(values));
    std::vector<Said> said;
    t.bbStartClick();
    // Start has already run step 0, so its text is taken before the loop. The loop reads the
    // report after each click, which includes the step that returns to Idle.
    said.push_back({t.LastStep().step, Describe(t.LastStep())});
    while (!t.View().HasPattern(Pattern::Idle)) {
        t.bbNextClick();
        said.push_back({t.LastStep().step, Describe(t.LastStep())});
    }
    return said;
}

// What the n-th run (from 1) of this step said.
std::string Nth(const std::vector<Said>& run, int step, int nth) {
    int seen = 0;
    for (const Said& s : run)
        if (s.step == step && ++seen == nth)
            return s.text;
    return "(never)";
}

} // namespace

TEST(Describe, NothingBeforeTheFirstStep) {
    EXPECT_EQ(Describe(Trace(Random::Values({5, 4, 3, 2, 2})).LastStep()), "");
}

// Every kind of step once, in a run of 5 4 3 2 2: the n-th time (from 1) this step ran.
TEST(Describe, EachKindOfStep) {
    const std::vector<Said> run = WholeRun({5, 4, 3, 2, 2});
    struct Row {
        int step, nth;
        const char* text;
    };
    // Values in falling order make the first comparison exchange, 5 against 4, so steps 11 to 14
    // all occur. The fifth runs of steps 3 and 19 show X going one past the array, to 6.
    const Row rows[] = {
        {0, 1, "line 7: clear the screen"},
        {1, 1, "line 8: X := 1"},
        {2, 1, "line 9: m[1] := 5"},
        {3, 1, "line 8: X := 2"},
        {2, 5, "line 9: m[5] := 2"},
        {3, 5, "line 8: X := 6"},
        {4, 1, "line 10: X := 1"},
        {5, 1, "line 11: write 5 (read m[1] = 5)"},
        {6, 1, "line 10: X := 2"},
        {7, 1, "line 12: new line"},
        {8, 1, "line 14: ISSWAP := false"},
        {9, 1, "line 15: X := 1"},
        {10, 1, "line 16: compare m[1] = 5 with m[2] = 4"},
        {11, 1, "line 18: TEMP := 5 (read m[1] = 5)"},
        {12, 1, "line 19: m[1] := 4 (read m[2] = 4)"},
        {13, 1, "line 20: m[2] := 5 (read TEMP = 5)"},
        {14, 1, "line 21: ISSWAP := true"},
        {15, 1, "line 15: X := 2"},
        {16, 1, "line 23: read ISSWAP = true"},
        {17, 1, "line 24: X := 1, new line"},
        {18, 1, "line 25: write 2 (read m[1] = 2)"},
        {18, 5, "line 25: write 5 (read m[5] = 5)"},
        {19, 5, "line 24: X := 6"},
        {20, 1, "Stop: Программа закончена..."},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Nth(run, row.step, row.nth), row.text) << "step " << row.step << ", " << row.nth;
}

// A comparison that finds the pair in order, and the last pass that only reads ISSWAP.
TEST(Describe, ComparisonInOrderAndTheLastPass) {
    // No pair is out of order and the equal 5 and 5 are not exchanged, so step 11 never runs and
    // the first pass is also the last.
    const std::vector<Said> run = WholeRun({2, 3, 4, 5, 5});
    EXPECT_EQ(Nth(run, 10, 1), "line 16: compare m[1] = 2 with m[2] = 3");
    EXPECT_EQ(Nth(run, 10, 4), "line 16: compare m[4] = 5 with m[5] = 5");
    EXPECT_EQ(Nth(run, 11, 1), "(never)");
    EXPECT_EQ(Nth(run, 16, 1), "line 23: read ISSWAP = false");
}

TEST(Describe, StopSaysTheEndMessage) {
    Trace t(Random::Values({5, 4, 3, 2, 2}));
    t.bbStartClick();
    t.bbNextClick();
    t.bbStopClick();
    EXPECT_EQ(Describe(t.LastStep()), "Stop: Программа закончена...");
}

// A step that touches nothing says its statement.
TEST(Describe, AStepThatOnlyMovesOnSaysItsStatement) {
    // Only the step and line are set, with no read or write to tell of, so the text falls back on
    // the listing's line.
    StepReport r;
    r.step = 3;
    r.line = 13;
    EXPECT_EQ(Describe(r), "line 13: repeat");
}

TEST(Describe, LineNames) {
    const std::pair<int, const char*> rows[] = {
        {1, "line 1: program lab1;"},
        {9, "line 9: m[x] := random(4)+2;"},
        {16, "line 16: if m[x] > m[x+1] then"}, // the trailing blank goes too
        {26, "line 26: end."},
    };
    for (const auto& [line, name] : rows)
        EXPECT_EQ(LineName(line), name);
}

TEST(Describe, BoxesSayTheirValueAndWhetherJustWrittenOrRead) {
    // The captions T and F are spelled out as words and ?! becomes "unknown"; a mark adds its word
    // after a comma.
    const std::pair<Box, const char*> rows[] = {
        {{"?!", Mark::None}, "unknown"},
        {{"4", Mark::None}, "4"},
        {{"4", Mark::Written}, "4, written"},
        {{"4", Mark::Read}, "4, read"},
        {{"T", Mark::Written}, "true, written"},
        {{"F", Mark::Read}, "false, read"},
        {{"F", Mark::None}, "false"},
    };
    for (const auto& [box, text] : rows)
        EXPECT_EQ(BoxDescription(box), text) << box.caption << " " << int(box.mark);
}

TEST(Describe, VariableNames) {
    // Only M takes an index; the other variables are named without one.
    EXPECT_EQ(VariableName(Variable::M, 3), "m[3]");
    EXPECT_EQ(VariableName(Variable::X), "X");
    EXPECT_EQ(VariableName(Variable::Temp), "TEMP");
    EXPECT_EQ(VariableName(Variable::IsSwap), "ISSWAP");
}
