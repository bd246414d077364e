#include "trace.h"
#include "trace_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

using namespace bubble;

namespace {

using Values = std::array<int, 5>;

// A trace whose random(4)+2 yields these values, in order, again and again.
Trace Scripted(Values v) {
    auto drawn = std::make_shared<std::size_t>(0);
    return Trace([v, drawn](int n) {
        EXPECT_EQ(n, 4);
        return v[(*drawn)++ % v.size()] - 2;
    });
}

std::string Field(const Values& v) {
    std::string s;
    for (int x : v)
        s += "    " + std::to_string(x);
    return s;
}

// Passes and exchanges of the plain bubble sort with a swap flag, counted without the engine.
struct SortCount {
    int passes = 0;
    int exchanges = 0;
};
SortCount CountSort(Values a) {
    SortCount c;
    bool swapped = true;
    while (swapped) {
        swapped = false;
        ++c.passes;
        for (std::size_t i = 0; i + 1 < a.size(); ++i) {
            if (a[i] > a[i + 1]) {
                std::swap(a[i], a[i + 1]);
                ++c.exchanges;
                swapped = true;
            }
        }
    }
    return c;
}

// Start, then Next until the trace is back in Idle; the number of DoStep calls.
int RunToEnd(Trace& t, std::vector<int>* stepsSeen = nullptr) {
    int calls = 0;
    do {
        if (stepsSeen)
            stepsSeen->push_back(t.NextStep());
        if (calls == 0)
            t.bbStartClick();
        else
            t.bbNextClick();
        ++calls;
    } while (!t.View().Enabled(Button::Start) && calls < 1000);
    return calls;
}

} // namespace

TEST(TraceRun, EveryPossibleArrayRunsToTheRightLengthAndOutput) {
    for (int code = 0; code < 1024; ++code) {
        Values v{};
        for (int i = 0; i < 5; ++i)
            v[static_cast<std::size_t>(i)] = 2 + ((code >> (2 * i)) & 3);
        Trace t = Scripted(v);
        const int calls = RunToEnd(t);
        const SortCount c = CountSort(v);
        ASSERT_EQ(calls, 47 + 11 * (c.passes - 1) + 4 * c.exchanges) << Field(v);

        Values sorted = v;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(t.View().Memo1.Text(),
                  Field(v) + "\r\n\r\n" + Field(sorted) + "\r\n" + kEndMessage + "\r\n")
            << Field(v);
        for (int i = 1; i <= 5; ++i)
            ASSERT_EQ(t.M(i), sorted[static_cast<std::size_t>(i - 1)]);
        ASSERT_EQ(t.View(), [&] {
            Display d; // Idle again: everything as at the start but the screen
            d.Memo1 = t.View().Memo1;
            return d;
        }()) << Field(v);
        ASSERT_EQ(t.NextStep(), 0);
    }
}

TEST(TraceRun, NamedArrays) {
    struct Case {
        Values v;
        int calls;
        bool reachesExchange;
    };
    for (const Case& c : {Case{{2, 2, 3, 4, 5}, 47, false}, Case{{5, 5, 5, 5, 5}, 47, false},
                          Case{{5, 4, 3, 2, 2}, 116, true}, Case{{5, 4, 3, 3, 2}, 127, true}}) {
        Trace t = Scripted(c.v);
        std::vector<int> steps;
        EXPECT_EQ(RunToEnd(t, &steps), c.calls) << Field(c.v);
        const bool exchanged = std::find(steps.begin(), steps.end(), 11) != steps.end();
        EXPECT_EQ(exchanged, c.reachesExchange) << Field(c.v);
    }
}

TEST(TraceRun, SortedArrayShowsFalseSwapFlagInItsOnlyPass) {
    Trace t = Scripted({2, 2, 3, 4, 5});
    t.bbStartClick();
    int passes = 0;
    while (t.NextStep() != 17) {
        const int step = t.NextStep();
        t.bbNextClick();
        if (step == 16) {
            ++passes;
            EXPECT_EQ(t.View().lIsSwap, (Box{"F", clLightOrange}));
        }
    }
    EXPECT_EQ(passes, 1);
}

// Walks the first pass of 3 2 4 5 5 and checks the display after each step against the
// table of steps, written out by hand.
TEST(TraceSteps, FirstPassWithOneExchange) {
    Trace t = Scripted({3, 2, 4, 5, 5});
    struct Expect {
        int step;
        std::string state; // StateLine without event, auto, timer and screen
    };
    const std::vector<Expect> rows = {
        {0, "next=1 buttons=01101 lines=7 m=?!/I,?!/I,?!/I,?!/I,?!/I x=?!/I temp=?!/I isswap=?!/I"},
        {1, "next=2 buttons=01101 lines=8 m=?!/I,?!/I,?!/I,?!/I,?!/I x=1/Y temp=?!/I isswap=?!/I"},
        {2, "next=3 buttons=01101 lines=9 m=3/Y,?!/I,?!/I,?!/I,?!/I x=1/I temp=?!/I isswap=?!/I"},
        {3, "next=2 buttons=01101 lines=8 m=3/I,?!/I,?!/I,?!/I,?!/I x=2/Y temp=?!/I isswap=?!/I"},
        {2, "next=3 buttons=01101 lines=9 m=3/I,2/Y,?!/I,?!/I,?!/I x=2/I temp=?!/I isswap=?!/I"},
        {3, "next=2 buttons=01101 lines=8 m=3/I,2/I,?!/I,?!/I,?!/I x=3/Y temp=?!/I isswap=?!/I"},
        {2, "next=3 buttons=01101 lines=9 m=3/I,2/I,4/Y,?!/I,?!/I x=3/I temp=?!/I isswap=?!/I"},
        {3, "next=2 buttons=01101 lines=8 m=3/I,2/I,4/I,?!/I,?!/I x=4/Y temp=?!/I isswap=?!/I"},
        {2, "next=3 buttons=01101 lines=9 m=3/I,2/I,4/I,5/Y,?!/I x=4/I temp=?!/I isswap=?!/I"},
        {3, "next=2 buttons=01101 lines=8 m=3/I,2/I,4/I,5/I,?!/I x=5/Y temp=?!/I isswap=?!/I"},
        {2, "next=3 buttons=01101 lines=9 m=3/I,2/I,4/I,5/I,5/Y x=5/I temp=?!/I isswap=?!/I"},
        {3, "next=4 buttons=01101 lines=8 m=3/I,2/I,4/I,5/I,5/I x=6/Y temp=?!/I isswap=?!/I"},
        {4, "next=5 buttons=01101 lines=10 m=3/I,2/I,4/I,5/I,5/I x=1/Y temp=?!/I isswap=?!/I"},
        {5, "next=6 buttons=01101 lines=11 m=3/O,2/I,4/I,5/I,5/I x=1/I temp=?!/I isswap=?!/I"},
        {6, "next=5 buttons=01101 lines=10 m=3/I,2/I,4/I,5/I,5/I x=2/Y temp=?!/I isswap=?!/I"},
        {5, "next=6 buttons=01101 lines=11 m=3/I,2/O,4/I,5/I,5/I x=2/I temp=?!/I isswap=?!/I"},
        {6, "next=5 buttons=01101 lines=10 m=3/I,2/I,4/I,5/I,5/I x=3/Y temp=?!/I isswap=?!/I"},
        {5, "next=6 buttons=01101 lines=11 m=3/I,2/I,4/O,5/I,5/I x=3/I temp=?!/I isswap=?!/I"},
        {6, "next=5 buttons=01101 lines=10 m=3/I,2/I,4/I,5/I,5/I x=4/Y temp=?!/I isswap=?!/I"},
        {5, "next=6 buttons=01101 lines=11 m=3/I,2/I,4/I,5/O,5/I x=4/I temp=?!/I isswap=?!/I"},
        {6, "next=5 buttons=01101 lines=10 m=3/I,2/I,4/I,5/I,5/I x=5/Y temp=?!/I isswap=?!/I"},
        {5, "next=6 buttons=01101 lines=11 m=3/I,2/I,4/I,5/I,5/O x=5/I temp=?!/I isswap=?!/I"},
        {6, "next=7 buttons=01101 lines=10 m=3/I,2/I,4/I,5/I,5/I x=6/Y temp=?!/I isswap=?!/I"},
        {7, "next=8 buttons=01101 lines=12 m=3/I,2/I,4/I,5/I,5/I x=6/I temp=?!/I isswap=?!/I"},
        {8, "next=9 buttons=01101 lines=14 m=3/I,2/I,4/I,5/I,5/I x=6/I temp=?!/I isswap=F/Y"},
        {9, "next=10 buttons=01101 lines=15 m=3/I,2/I,4/I,5/I,5/I x=1/Y temp=?!/I isswap=F/I"},
        {10, "next=11 buttons=01101 lines=16 m=3/O,2/O,4/I,5/I,5/I x=1/I temp=?!/I isswap=F/I"},
        {11, "next=12 buttons=01101 lines=18 m=3/O,2/I,4/I,5/I,5/I x=1/I temp=3/Y isswap=F/I"},
        {12, "next=13 buttons=01101 lines=19 m=2/Y,2/O,4/I,5/I,5/I x=1/I temp=3/I isswap=F/I"},
        {13, "next=14 buttons=01101 lines=20 m=2/I,3/Y,4/I,5/I,5/I x=1/I temp=3/O isswap=F/I"},
        {14, "next=15 buttons=01101 lines=21 m=2/I,3/I,4/I,5/I,5/I x=1/I temp=3/I isswap=T/Y"},
        {15, "next=10 buttons=01101 lines=15 m=2/I,3/I,4/I,5/I,5/I x=2/Y temp=3/I isswap=T/I"},
        {10, "next=15 buttons=01101 lines=16 m=2/I,3/O,4/O,5/I,5/I x=2/I temp=3/I isswap=T/I"},
        {15, "next=10 buttons=01101 lines=15 m=2/I,3/I,4/I,5/I,5/I x=3/Y temp=3/I isswap=T/I"},
        {10, "next=15 buttons=01101 lines=16 m=2/I,3/I,4/O,5/O,5/I x=3/I temp=3/I isswap=T/I"},
        {15, "next=10 buttons=01101 lines=15 m=2/I,3/I,4/I,5/I,5/I x=4/Y temp=3/I isswap=T/I"},
        {10, "next=15 buttons=01101 lines=16 m=2/I,3/I,4/I,5/O,5/O x=4/I temp=3/I isswap=T/I"},
        {15, "next=16 buttons=01101 lines=15 m=2/I,3/I,4/I,5/I,5/I x=5/Y temp=3/I isswap=T/I"},
        {16, "next=8 buttons=01101 lines=23 m=2/I,3/I,4/I,5/I,5/I x=5/I temp=3/I isswap=T/O"},
        {8, "next=9 buttons=01101 lines=14 m=2/I,3/I,4/I,5/I,5/I x=5/I temp=3/I isswap=F/Y"},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        ASSERT_EQ(t.NextStep(), rows[i].step) << "row " << i;
        if (i == 0)
            t.bbStartClick();
        else
            t.bbNextClick();
        std::string line = StateLine('-', t, false);
        line = line.substr(line.find(" buttons="));
        line = "next=" + std::to_string(t.NextStep()) + line.substr(0, line.find(" screen="));
        EXPECT_EQ(line, rows[i].state) << "row " << i << ", step " << rows[i].step;
    }
    EXPECT_EQ(t.View().Memo1.Text(), "    3    2    4    5    5\r\n\r\n");
}

TEST(TraceSteps, LastOutputStepThenStop) {
    Trace t = Scripted({4, 2, 5, 3, 2});
    t.bbStartClick();
    while (!(t.NextStep() == 19 && t.X() == 5))
        t.bbNextClick();
    t.bbNextClick(); // step 19 raises x to 6
    EXPECT_EQ(t.NextStep(), 20);
    EXPECT_EQ(t.X(), 6);
    EXPECT_EQ(t.View().xx, (Box{"6", clYellow}));
    EXPECT_EQ(t.View().CodeColor(24), clYellow);
    const std::string before = t.View().Memo1.Text();

    EXPECT_EQ(t.bbNextClick(), TimerOrder::Disable);
    Display idle;
    idle.Memo1 = t.View().Memo1;
    EXPECT_EQ(t.View(), idle);
    EXPECT_EQ(t.View().Memo1.Text(), before + kEndMessage + "\r\n");
    EXPECT_EQ(t.NextStep(), 0);
    EXPECT_EQ(t.X(), 6) << "Stop leaves the traced variables alone";
}

TEST(TraceSteps, StopDuringFirstOutputLoopThenStartAgain) {
    Trace t = Scripted({4, 2, 5, 3, 2});
    t.bbStartClick();
    int writes = 0;
    while (writes < 2) {
        writes += t.NextStep() == 5;
        t.bbNextClick();
    }
    EXPECT_EQ(t.bbStopClick(), TimerOrder::Disable);
    EXPECT_EQ(t.View().Memo1.Text(), std::string("    4    2\r\n") + kEndMessage);
    EXPECT_EQ(t.M(3), 5) << "Stop does not reset the array";

    t.bbStartClick();
    EXPECT_EQ(t.View().Memo1.Text(), "");
    EXPECT_EQ(t.M(3), 0) << "step 0 zeroes the array";
    EXPECT_EQ(t.View().Cell(3).caption, "?!") << "but leaves the captions";
    t.bbNextClick();
    t.bbNextClick();
    EXPECT_EQ(t.View().Cell(1).caption, "4") << "the new run draws from the generator again";
}

TEST(TraceSteps, TimerOrders) {
    Trace t = Scripted({2, 3, 4, 5, 5});
    EXPECT_EQ(t.bbStartClick(), TimerOrder::None);
    EXPECT_EQ(t.bbNextClick(), TimerOrder::None);
    t.Auto = true;
    for (int i = 0; i < 44; ++i)
        ASSERT_EQ(t.DoStep(), TimerOrder::Enable) << "step " << t.NextStep();
    ASSERT_EQ(t.NextStep(), 20);
    EXPECT_EQ(t.DoStep(), TimerOrder::Disable);
    EXPECT_FALSE(t.Auto);
}

TEST(TraceRandom, SystemGeneratorGivesEveryValueEvenly) {
    Trace::Random r = Trace::SystemRandom();
    std::array<int, 4> seen{};
    for (int i = 0; i < 40000; ++i) {
        const int v = r(4);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 3);
        ++seen[static_cast<std::size_t>(v)];
    }
    for (int n : seen)
        EXPECT_NEAR(n, 10000, 600); // about six standard deviations
    // Two generators made one after the other do not repeat each other.
    Trace::Random a = Trace::SystemRandom(), b = Trace::SystemRandom();
    std::string sa, sb;
    for (int i = 0; i < 32; ++i) {
        sa += char('0' + a(4));
        sb += char('0' + b(4));
    }
    EXPECT_NE(sa, sb);
}
