/*
 * Steps a Trace through runs of a five-cell bubble sort and compares its display, its step reports
 * and its text output with expected results. Scripted fixes the numbers a run draws, so its course
 * can be known beforehand. A run starts with Begin, which also runs step 0, goes on with DoStep
 * and ends either at step::kStop or by Stop. Marks, Blank and Field turn the state into something
 * that can be compared, and RunToEnd drives a whole run. The generator is tested for range and
 * spread, and a copied Trace for drawing the same numbers as its original.
 */
#include "listing.h"
#include "reference.h"
#include "trace.h"
#include "trace_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

using namespace bubble;

namespace {

using test::Values;

// A trace whose random(4)+2 yields these values, in order, in every run.
Trace Scripted(Values v) {
    return Trace(Random::Values(v));
}

// Every box unknown and idle, no current line: how the view looks between runs.
bool Blank(const View& v) {
    if (v.CurrentLine() != 0)
        return false;
    // The unknown value is built with the box's own type, so integer and Boolean boxes pass the
    // same comparison.
    for (int b = 0; b < v.Boxes(); ++b)
        if (!(v.At(b) == Box{Value::Unknown(v.At(b).value.type), Mark::None}))
            return false;
    return true;
}

// The line and the cells and boxes, as trace-dump shows them.
std::string Marks(const Trace& t) {
    const View& v = t.GetView();
    // After a step, next= names the step now due and lines= the line of the step just run, so the
    // two belong to different steps: after step 0 the text begins "next=1 lines=7".
    std::string s = "next=" + std::to_string(t.NextStep()) +
                    " lines=" + (v.CurrentLine() ? std::to_string(v.CurrentLine()) : "-") + " m=";
    auto box = [](const Box& b) { return b.Caption() + "/" + MarkLetter(b.mark); };
    // Cells are numbered from 1, and no comma goes before the first.
    for (int i = 1; i <= kCells; ++i)
        s += (i > 1 ? "," : "") + box(v.Of(var::kM, i));
    s += " x=" + box(v.Of(var::kX)) + " temp=" + box(v.Of(var::kTemp)) +
         " isswap=" + box(v.Of(var::kIsSwap));
    return s;
}

// Four blanks and one digit make a column of five characters. That holds only for one-digit
// numbers, which the values 2 to 5 are.
std::string Field(const Values& v) {
    std::string s;
    for (int x : v)
        s += "    " + std::to_string(x);
    return s;
}

// Start, then Next until the trace is back in Idle; the number of DoStep calls.
int RunToEnd(Trace& t, std::vector<int>* stepsSeen = nullptr) {
    // The call to Begin is counted too, since it runs step 0. A sorted array gives 47: one Begin
    // and 46 DoStep calls.
    int calls = 0;
    // The limit of 1000 calls keeps a run that never ends from hanging the test; the longest run
    // needs 127.
    do {
        // Noted before the step runs, because afterwards NextStep already names the following one.
        if (stepsSeen)
            stepsSeen->push_back(t.NextStep());
        if (calls == 0)
            t.Begin();
        else
            t.DoStep();
        ++calls;
    } while (t.Running() && calls < 1000);
    return calls;
}

} // namespace

TEST(TraceRun, EveryPossibleArrayRunsToTheRightLengthAndOutput) {
    // random(4)+2 leaves four values for each of five cells, so 4^5 = 1024 arrays are possible.
    for (const Values& v : test::AllArrays()) {
        Trace t = Scripted(v);
        const int calls = RunToEnd(t);
        // ASSERT stops at the first array that differs instead of repeating the same message for
        // hundreds of others.
        ASSERT_EQ(calls, test::RunLength(v)) << Field(v);

        Values sorted = v;
        std::sort(sorted.begin(), sorted.end());
        // The text is the array as drawn, a blank line, the sorted array and the end message. For
        // 4 2 5 3 2 that is "    4    2    5    3    2", two line breaks, "    2    2    3    4
        // 5", a line break, and the message with a line break of its own.
        ASSERT_EQ(t.GetView().Memo1().Text(),
                  Field(v) + "\r\n\r\n" + Field(sorted) + "\r\n" + kEndMessage + "\r\n")
            << Field(v);
        // The cells keep their sorted values after the run, although the display checked below is
        // blank again. M counts from 1, sorted from 0.
        for (int i = 1; i <= 5; ++i)
            ASSERT_EQ(t.M(i), sorted[static_cast<std::size_t>(i - 1)]);
        ASSERT_TRUE(Blank(t.GetView())) << Field(v); // as at the start, but the screen
        ASSERT_EQ(t.NextStep(), step::kRandomize);
    }
}

TEST(TraceRun, NamedArrays) {
    struct Case {
        Values v;
        int calls;
        bool reachesExchange;
    };
    // Steps 0 to 7 take 24 calls, a pass without exchanges 11, the sorted output 11 and the last
    // step 1, so one pass gives 24 + 11 + 11 + 1 = 47. Each further pass adds 11 and each exchange
    // 4. 5 4 3 2 2 needs 4 passes and 9 exchanges: 47 + 33 + 36 = 116. 5 4 3 3 2 has 9 exchanges
    // too, but its 2 moves only one cell left per pass and so needs 5 passes: 47 + 44 + 36 = 127.
    for (const Case& c : {Case{{2, 2, 3, 4, 5}, 47, false}, Case{{5, 5, 5, 5, 5}, 47, false},
                          Case{{5, 4, 3, 2, 2}, 116, true}, Case{{5, 4, 3, 3, 2}, 127, true}}) {
        Trace t = Scripted(c.v);
        std::vector<int> steps;
        EXPECT_EQ(RunToEnd(t, &steps), c.calls) << Field(c.v);
        // kSaveLeft runs only when a pair is exchanged, so finding it among the steps proves an
        // exchange. Five equal values must not reach it, because the comparison is strict.
        const bool exchanged =
            std::find(steps.begin(), steps.end(), step::kSaveLeft) != steps.end();
        EXPECT_EQ(exchanged, c.reachesExchange) << Field(c.v);
    }
}

TEST(TraceRun, SortedArrayShowsFalseSwapFlagInItsOnlyPass) {
    Trace t = Scripted({2, 2, 3, 4, 5});
    t.Begin();
    int passes = 0;
    // kSortedLoop is the first step after the sort, so the loop sees each pass to its end.
    while (t.NextStep() != step::kSortedLoop) {
        // Kept because DoStep moves NextStep on. Each pass ends with one kUntil, so counting those
        // counts the passes.
        const int due = t.NextStep();
        t.DoStep();
        if (due == step::kUntil) {
            ++passes;
            // The step reads isswap, which must still be false since no pair was exchanged; that
            // ends the sort.
            EXPECT_EQ(t.GetView().Of(var::kIsSwap), (Box{Value::Boolean(false), Mark::Read}));
        }
    }
    EXPECT_EQ(passes, 1);
}

// Walks the first pass of 3 2 4 5 5 and checks the display after each step against the
// table of steps, written out by hand.
TEST(TraceSteps, FirstPassWithOneExchange) {
    // Only the pair 3 2 is out of order, so the first pass exchanges once and then shows
    // comparisons that exchange nothing.
    Trace t = Scripted({3, 2, 4, 5, 5});
    struct Expect {
        // The step that must be due before the row is run; state is the display after it.
        int step;
        std::string state; // StateLine without event, auto, timer, buttons and screen
    };
    // The loops leave x one past their last value: filling and output at 6, the pass at 5, since
    // it compares m[x] with m[x+1]. A colour lasts for one step: 3/Y is back at 3/I in the next
    // row. Steps 11 to 14 are the exchange: 3 goes to temp, 2 to m[1], 3 from temp to m[2], and
    // isswap turns T. Step 16 reads that T, so the last row begins a second pass.
    const std::vector<Expect> rows = {
        {0, "next=1 lines=7 m=?!/I,?!/I,?!/I,?!/I,?!/I x=?!/I temp=?!/I isswap=?!/I"},
        {1, "next=2 lines=8 m=?!/I,?!/I,?!/I,?!/I,?!/I x=1/Y temp=?!/I isswap=?!/I"},
        {2, "next=3 lines=9 m=3/Y,?!/I,?!/I,?!/I,?!/I x=1/I temp=?!/I isswap=?!/I"},
        {3, "next=2 lines=8 m=3/I,?!/I,?!/I,?!/I,?!/I x=2/Y temp=?!/I isswap=?!/I"},
        {2, "next=3 lines=9 m=3/I,2/Y,?!/I,?!/I,?!/I x=2/I temp=?!/I isswap=?!/I"},
        {3, "next=2 lines=8 m=3/I,2/I,?!/I,?!/I,?!/I x=3/Y temp=?!/I isswap=?!/I"},
        {2, "next=3 lines=9 m=3/I,2/I,4/Y,?!/I,?!/I x=3/I temp=?!/I isswap=?!/I"},
        {3, "next=2 lines=8 m=3/I,2/I,4/I,?!/I,?!/I x=4/Y temp=?!/I isswap=?!/I"},
        {2, "next=3 lines=9 m=3/I,2/I,4/I,5/Y,?!/I x=4/I temp=?!/I isswap=?!/I"},
        {3, "next=2 lines=8 m=3/I,2/I,4/I,5/I,?!/I x=5/Y temp=?!/I isswap=?!/I"},
        {2, "next=3 lines=9 m=3/I,2/I,4/I,5/I,5/Y x=5/I temp=?!/I isswap=?!/I"},
        {3, "next=4 lines=8 m=3/I,2/I,4/I,5/I,5/I x=6/Y temp=?!/I isswap=?!/I"},
        {4, "next=5 lines=10 m=3/I,2/I,4/I,5/I,5/I x=1/Y temp=?!/I isswap=?!/I"},
        {5, "next=6 lines=11 m=3/O,2/I,4/I,5/I,5/I x=1/I temp=?!/I isswap=?!/I"},
        {6, "next=5 lines=10 m=3/I,2/I,4/I,5/I,5/I x=2/Y temp=?!/I isswap=?!/I"},
        {5, "next=6 lines=11 m=3/I,2/O,4/I,5/I,5/I x=2/I temp=?!/I isswap=?!/I"},
        {6, "next=5 lines=10 m=3/I,2/I,4/I,5/I,5/I x=3/Y temp=?!/I isswap=?!/I"},
        {5, "next=6 lines=11 m=3/I,2/I,4/O,5/I,5/I x=3/I temp=?!/I isswap=?!/I"},
        {6, "next=5 lines=10 m=3/I,2/I,4/I,5/I,5/I x=4/Y temp=?!/I isswap=?!/I"},
        {5, "next=6 lines=11 m=3/I,2/I,4/I,5/O,5/I x=4/I temp=?!/I isswap=?!/I"},
        {6, "next=5 lines=10 m=3/I,2/I,4/I,5/I,5/I x=5/Y temp=?!/I isswap=?!/I"},
        {5, "next=6 lines=11 m=3/I,2/I,4/I,5/I,5/O x=5/I temp=?!/I isswap=?!/I"},
        {6, "next=7 lines=10 m=3/I,2/I,4/I,5/I,5/I x=6/Y temp=?!/I isswap=?!/I"},
        {7, "next=8 lines=12 m=3/I,2/I,4/I,5/I,5/I x=6/I temp=?!/I isswap=?!/I"},
        {8, "next=9 lines=14 m=3/I,2/I,4/I,5/I,5/I x=6/I temp=?!/I isswap=F/Y"},
        {9, "next=10 lines=15 m=3/I,2/I,4/I,5/I,5/I x=1/Y temp=?!/I isswap=F/I"},
        {10, "next=11 lines=16 m=3/O,2/O,4/I,5/I,5/I x=1/I temp=?!/I isswap=F/I"},
        {11, "next=12 lines=18 m=3/O,2/I,4/I,5/I,5/I x=1/I temp=3/Y isswap=F/I"},
        {12, "next=13 lines=19 m=2/Y,2/O,4/I,5/I,5/I x=1/I temp=3/I isswap=F/I"},
        {13, "next=14 lines=20 m=2/I,3/Y,4/I,5/I,5/I x=1/I temp=3/O isswap=F/I"},
        {14, "next=15 lines=21 m=2/I,3/I,4/I,5/I,5/I x=1/I temp=3/I isswap=T/Y"},
        {15, "next=10 lines=15 m=2/I,3/I,4/I,5/I,5/I x=2/Y temp=3/I isswap=T/I"},
        {10, "next=15 lines=16 m=2/I,3/O,4/O,5/I,5/I x=2/I temp=3/I isswap=T/I"},
        {15, "next=10 lines=15 m=2/I,3/I,4/I,5/I,5/I x=3/Y temp=3/I isswap=T/I"},
        {10, "next=15 lines=16 m=2/I,3/I,4/O,5/O,5/I x=3/I temp=3/I isswap=T/I"},
        {15, "next=10 lines=15 m=2/I,3/I,4/I,5/I,5/I x=4/Y temp=3/I isswap=T/I"},
        {10, "next=15 lines=16 m=2/I,3/I,4/I,5/O,5/O x=4/I temp=3/I isswap=T/I"},
        {15, "next=16 lines=15 m=2/I,3/I,4/I,5/I,5/I x=5/Y temp=3/I isswap=T/I"},
        {16, "next=8 lines=23 m=2/I,3/I,4/I,5/I,5/I x=5/I temp=3/I isswap=T/O"},
        {8, "next=9 lines=14 m=2/I,3/I,4/I,5/I,5/I x=5/I temp=3/I isswap=F/Y"},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A wrong step ends the test here, because every later row would then be compared with the
        // wrong display.
        ASSERT_EQ(t.NextStep(), rows[i].step) << "row " << i;
        if (i == 0)
            t.Begin();
        else
            t.DoStep();
        EXPECT_EQ(Marks(t), rows[i].state) << "row " << i << ", step " << rows[i].step;
        EXPECT_TRUE(t.Running()) << "row " << i;
    }
    // Only the unsorted array has been written by now, and step 7 has added the line breaks after
    // it.
    EXPECT_EQ(t.GetView().Memo1().Text(), "    3    2    4    5    5\r\n\r\n");
}

TEST(TraceSteps, LastOutputStepThenStop) {
    Trace t = Scripted({4, 2, 5, 3, 2});
    t.Begin();
    // With 5 in the x box and kSortedNext due, all five sorted numbers are on the screen and only
    // the last raise of x is left.
    while (!(t.NextStep() == step::kSortedNext && t.GetView().Of(var::kX).Caption() == "5"))
        t.DoStep();
    t.DoStep(); // raises x to 6
    EXPECT_EQ(t.NextStep(), step::kStop);
    // 6 is past the last cell, so the output loop is over, yet its line stays marked and the run
    // goes on until kStop has run.
    EXPECT_EQ(t.GetView().Of(var::kX), (Box{Value::Integer(6), Mark::Written}));
    EXPECT_EQ(t.GetView().CurrentLine(), 24);
    EXPECT_TRUE(t.Running());
    // Taken before the last step, to show that this step adds nothing but the message.
    const std::string before = t.GetView().Memo1().Text();

    t.DoStep();
    EXPECT_FALSE(t.Running());
    EXPECT_EQ(t.LastStep().ending, Ending::Finished);
    EXPECT_TRUE(Blank(t.GetView()));
    EXPECT_EQ(t.GetView().Memo1().Text(), before + kEndMessage + "\r\n");
    EXPECT_EQ(t.NextStep(), step::kRandomize);
}

TEST(TraceSteps, StopDuringFirstOutputLoopThenStartAgain) {
    Trace t = Scripted({4, 2, 5, 3, 2});
    t.Begin();
    int writes = 0;
    while (writes < 2) {
        // A true comparison adds 1. It is made before DoStep, so the loop ends once the second
        // kWrite has run.
        writes += t.NextStep() == step::kWrite;
        t.DoStep();
    }
    t.Stop();
    EXPECT_FALSE(t.Running());
    EXPECT_EQ(t.LastStep().ending, Ending::Stopped);
    // The message starts on a new line after the unfinished row of numbers, and no line break
    // follows it, unlike after a finished run.
    EXPECT_EQ(t.GetView().Memo1().Text(), std::string("    4    2\r\n") + kEndMessage);
    EXPECT_EQ(t.M(3), 5) << "Stop does not reset the array";

    t.Begin();
    EXPECT_EQ(t.GetView().Memo1().Text(), "");
    EXPECT_EQ(t.M(3), 0) << "step 0 zeroes the array";
    EXPECT_EQ(t.GetView().Of(var::kM, 3).Caption(), "?!") << "but leaves the captions";
    // Step 1 sets x and step 2 draws m[1], so two steps bring the first caption. It is 4 again,
    // the first scripted value, and not the one after those already drawn.
    t.DoStep();
    t.DoStep();
    EXPECT_EQ(t.GetView().Of(var::kM, 1).Caption(), "4")
        << "the new run draws from the generator again";
}

// A run is going from Begin to its last step, which ends it as Stop does.
TEST(TraceSteps, RunningFromBeginToTheLastStep) {
    Trace t = Scripted({2, 3, 4, 5, 5});
    EXPECT_FALSE(t.Running());
    t.Begin();
    // The array is sorted already, so the run takes 47 calls: Begin, these 45, and the last step
    // after the loop.
    for (int i = 0; i < 45; ++i) {
        ASSERT_TRUE(t.Running()) << "step " << t.NextStep();
        t.DoStep();
    }
    ASSERT_EQ(t.NextStep(), step::kStop);
    ASSERT_TRUE(t.Running());
    t.DoStep();
    EXPECT_FALSE(t.Running());
}

TEST(TraceRandom, DeviceSeededGeneratorGivesEveryValueEvenly) {
    Random r = Random::FromDevice();
    std::array<int, 4> seen{};
    for (int i = 0; i < 40000; ++i) {
        const int v = r(4);
        // Checked before v is used as an index into seen; a failing ASSERT leaves the test.
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 3);
        ++seen[static_cast<std::size_t>(v)];
    }
    for (int n : seen)
        EXPECT_NEAR(n, 10000, 600); // about six standard deviations
    // Two generators made one after the other do not repeat each other.
    Random a = Random::FromDevice(), b = Random::FromDevice();
    std::string sa, sb;
    // With four equally likely values, 32 draws agree by chance only once in 4^32 = 2^64 pairs.
    for (int i = 0; i < 32; ++i) {
        sa += char('0' + a(4));
        sb += char('0' + b(4));
    }
    EXPECT_NE(sa, sb);
}

TEST(TraceRandom, OtherRangesStayInRange) {
    Random r = Random::Seeded(7);
    // For 1 the only value in range is 0. 3, 5 and 1000 do not divide a power of two, so cutting
    // off random bits would not be enough for them.
    for (int n : {1, 2, 3, 5, 1000}) {
        for (int i = 0; i < 1000; ++i) {
            const int v = r(n);
            ASSERT_GE(v, 0) << n;
            ASSERT_LT(v, n) << n;
        }
    }
}

// A copy of a trace is a whole trace: the copy and its original, stepped alike, draw the same
// numbers and show the same display, whichever generator they were given.
TEST(TraceCopy, CopyAndOriginalStepAlike) {
    struct Case {
        const char* name;
        Random random;
    };
    // The device case draws numbers nobody can foretell, so the test compares the two traces with
    // each other and never with a fixed result.
    const Case cases[] = {{"device", Random::FromDevice()},
                          {"seeded", Random::Seeded(20261216)},
                          {"values", Random::Values({5, 4, 3, 2, 2})}};
    for (const Case& c : cases) {
        // After 4 steps two cells are filled and three are still to be drawn.
        for (int copyAfter : {0, 1, 4}) { // Next presses before the copy: mid-fill included
            Trace original(c.random);
            original.Begin();
            for (int i = 0; i < copyAfter; ++i)
                original.DoStep();
            // The copy needs a generator of its own, at the same position. If the two shared one,
            // each would get only part of the numbers.
            Trace copy = original;
            // The first pass begins after 23 steps, and even the shortest run has 46 after Begin,
            // so 4 + 40 steps do not end it.
            for (int i = 0; i < 40; ++i) { // through the fill loop and into the first pass
                original.DoStep();
                copy.DoStep();
            }
            for (int i = 1; i <= 5; ++i)
                EXPECT_EQ(copy.M(i), original.M(i)) << c.name << " after " << copyAfter;
            EXPECT_EQ(copy.GetView(), original.GetView()) << c.name << " after " << copyAfter;
            EXPECT_EQ(copy.NextStep(), original.NextStep());

            // And a new run of each draws the same again.
            original.Stop();
            copy.Stop();
            for (int i = 0; i < 11; ++i) {
                original.DoStep();
                copy.DoStep();
            }
            EXPECT_EQ(copy.GetView(), original.GetView()) << c.name << " second run";
        }
    }
}

// What each step says it did, over the first exchange of 3 2 4 5 5 and the steps around it.
TEST(TraceReport, StepsSayWhatTheyDid) {
    // Rows that name no output expect none, with an empty text.
    struct Row {
        int step;
        int line;
        std::vector<Access> accesses;
        Output output = Output::None;
        std::string text = {};
    };
    // An access of an integer variable, and of isswap.
    auto I = [](int variable, int index, bool written, std::int64_t v) {
        // Index 0 goes with x and temp, which are no arrays; the cells use 1 to 5.
        return Access{variable, index, written, Value::Integer(v)};
    };
    auto B = [](bool written, bool v) {
        return Access{var::kIsSwap, 0, written, Value::Boolean(v)};
    };
    // Reads come before the write they feed: step 12 reads 2 from m[2] and then writes it to m[1].
    // A loop step reports only the write of x, and an access to m[x] names the cell but not the
    // reading of x.
    const Row rows[] = {
        {0, 7, {}, Output::Clear},
        {1, 8, {I(var::kX, 0, true, 1)}},
        {2, 9, {I(var::kM, 1, true, 3)}},
        {3, 8, {I(var::kX, 0, true, 2)}},
        {2, 9, {I(var::kM, 2, true, 2)}},
        {3, 8, {I(var::kX, 0, true, 3)}},
        {2, 9, {I(var::kM, 3, true, 4)}},
        {3, 8, {I(var::kX, 0, true, 4)}},
        {2, 9, {I(var::kM, 4, true, 5)}},
        {3, 8, {I(var::kX, 0, true, 5)}},
        {2, 9, {I(var::kM, 5, true, 5)}},
        {3, 8, {I(var::kX, 0, true, 6)}},
        {4, 10, {I(var::kX, 0, true, 1)}},
        {5, 11, {I(var::kM, 1, false, 3)}, Output::Write, "    3"},
        {6, 10, {I(var::kX, 0, true, 2)}},
        {5, 11, {I(var::kM, 2, false, 2)}, Output::Write, "    2"},
        {6, 10, {I(var::kX, 0, true, 3)}},
        {5, 11, {I(var::kM, 3, false, 4)}, Output::Write, "    4"},
        {6, 10, {I(var::kX, 0, true, 4)}},
        {5, 11, {I(var::kM, 4, false, 5)}, Output::Write, "    5"},
        {6, 10, {I(var::kX, 0, true, 5)}},
        {5, 11, {I(var::kM, 5, false, 5)}, Output::Write, "    5"},
        {6, 10, {I(var::kX, 0, true, 6)}},
        {7, 12, {}, Output::NewLine},
        {8, 14, {B(true, false)}},
        {9, 15, {I(var::kX, 0, true, 1)}},
        {10, 16, {I(var::kM, 1, false, 3), I(var::kM, 2, false, 2)}}, // compares m[1] with m[2]
        {11, 18, {I(var::kM, 1, false, 3), I(var::kTemp, 0, true, 3)}},
        {12, 19, {I(var::kM, 2, false, 2), I(var::kM, 1, true, 2)}},
        {13, 20, {I(var::kTemp, 0, false, 3), I(var::kM, 2, true, 3)}},
        {14, 21, {B(true, true)}},
        {15, 15, {I(var::kX, 0, true, 2)}},
        {10, 16, {I(var::kM, 2, false, 3), I(var::kM, 3, false, 4)}},
    };
    Trace t = Scripted({3, 2, 4, 5, 5});
    EXPECT_EQ(t.LastStep().step, -1) << "nothing ran yet";
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        if (i == 0)
            t.Begin();
        else
            t.DoStep();
        const StepReport r = t.LastStep();
        EXPECT_EQ(r.step, row.step) << "row " << i;
        EXPECT_EQ(r.Line(), row.line) << "row " << i;
        EXPECT_EQ(r.accesses, row.accesses) << "row " << i << ", step " << row.step;
        EXPECT_EQ(r.output, row.output) << "row " << i;
        EXPECT_EQ(r.text, row.text) << "row " << i;
        // Two Booleans are compared: compare must be Greater at kCompare and at no other step.
        EXPECT_EQ(r.compare == Compare::Greater, row.step == step::kCompare) << "row " << i;
    }
}

TEST(TraceReport, EndOfOutputAndStop) {
    Trace t = Scripted({4, 2, 5, 3, 2});
    t.Begin();
    while (t.NextStep() != step::kSortedLoop)
        t.DoStep();
    t.DoStep();
    StepReport r = t.LastStep();
    EXPECT_EQ(r.step, step::kSortedLoop);
    EXPECT_EQ(r.Line(), 24);
    EXPECT_EQ(r.output, Output::NewLine);
    t.DoStep(); // the first sorted value
    r = t.LastStep();
    EXPECT_EQ(r.output, Output::Write);
    EXPECT_EQ(r.text, "    2");
    EXPECT_EQ(r.Line(), 25);

    // Stop, by the button or as the last step, highlights nothing and writes the end-of-run
    // message.
    for (bool byButton : {true, false}) {
        // A copy, so that both endings start from the same point, with one sorted value written.
        Trace s = t;
        if (byButton) {
            s.Stop();
        } else {
            while (s.NextStep() != step::kStop)
                s.DoStep();
            s.DoStep();
        }
        r = s.LastStep();
        EXPECT_EQ(r.step, step::kStop);
        EXPECT_EQ(r.Line(), 0);
        EXPECT_EQ(r.ending, byButton ? Ending::Stopped : Ending::Finished);
        // A finished run reads the values it ends with; Stop reads nothing.
        EXPECT_EQ(r.accesses.size(), byButton ? 0u : 5u);
        EXPECT_EQ(r.output, Output::Message);
        EXPECT_EQ(r.text, kEndMessage);
    }
}

// Over every possible array, what each step reported is what the view shows: the one yellow
// line is the step's line; a cell or box is yellow exactly when the step wrote its variable,
// light orange exactly when it only read it, and a written one shows the value reported; every
// other cell and box has the tooltip colour.
TEST(TraceReport, ReportsMatchThePaintedColoursInEveryRun) {
    struct Element {
        int variable;
        int index;
    };
    const Element elements[] = {{var::kM, 1}, {var::kM, 2}, {var::kM, 3},    {var::kM, 4},
                                {var::kM, 5}, {var::kX, 0}, {var::kTemp, 0}, {var::kIsSwap, 0}};
    for (const Values& v : test::AllArrays()) {
        Trace t = Scripted(v);
        t.Begin();
        // Begin has already run step 0, so the body checks that one first. The step that ends the
        // run also ends the loop unchecked: its report may name accesses, but the display is blank
        // by then.
        do {
            const StepReport& r = t.LastStep();
            const View& d = t.GetView();
            const std::string where = Field(v) + " step " + std::to_string(r.step);
            for (int k = 1; k <= kListingLines; ++k)
                ASSERT_EQ(d.LineColor(k), k == r.Line() ? clYellow : clWhite) << where;
            for (const Element& e : elements) {
                // Finds the access that decides the colour. The first match is kept unless a later
                // one is a write, so a variable read and then written in one step is expected to
                // be yellow.
                const Access* noted = nullptr;
                for (const Access& a : r.accesses)
                    if (a.variable == e.variable && a.index == e.index &&
                        (!noted || a.written)) // a variable both read and written shows written
                        noted = &a;
                const Box& b = d.Of(e.variable, e.index);
                const TColor painted = !noted           ? clInfoBk
                                       : noted->written ? clYellow
                                                        : clLightOrange;
                ASSERT_EQ(b.Color(), painted)
                    << where << ", variable " << e.variable << " " << e.index;
                // For a variable that was only read, the colour is compared but not the value.
                if (noted && noted->written) {
                    ASSERT_EQ(b.value, noted->value) << where;
                }
            }
            t.DoStep();
        } while (t.Running());
    }
}
