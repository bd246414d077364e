#include "fake_timer.h"
#include "run_control.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace bubble;

namespace {

class Reports final : public ErrorReport {
public:
    void Report(std::string_view message) override { messages.emplace_back(message); }
    std::vector<std::string> messages;
};

// A window-less form: the trace, a fake timer and the run control around them.
struct Form {
    explicit Form(std::array<int, 5> values = {2, 2, 3, 4, 5})
        : trace([values, n = std::size_t{0}](int) mutable { return values[n++ % 5] - 2; }) {}

    // Delivers the tick a real timer would deliver; false when none is pending.
    bool Tick() {
        if (!timer.Enabled())
            return false;
        control.Timer1Timer();
        return true;
    }
    std::string Buttons() const {
        std::string s;
        for (int b = 0; b < kButtons; ++b)
            s += trace.View().Enabled(static_cast<Button>(b)) ? '1' : '0';
        return s;
    }
    int Line() const {
        for (int k = 1; k <= kListingLines; ++k)
            if (trace.View().CodeColor(k) == clYellow)
                return k;
        return 0;
    }

    Trace trace;
    FakeTimer timer;
    Reports reports;
    RunControl control{trace, timer, reports};
};

} // namespace

TEST(AutoRun, StepZeroAtOnceStepOneOnFirstTick) {
    Form f;
    f.control.bbAutoClick();
    EXPECT_EQ(f.Buttons(), "00101");
    EXPECT_TRUE(f.trace.Auto);
    EXPECT_EQ(f.Line(), 7);
    EXPECT_EQ(f.trace.NextStep(), 1);
    EXPECT_TRUE(f.timer.Enabled());
    EXPECT_EQ(f.timer.waits, 1) << "the second enable of the Auto click must not restart the wait";

    ASSERT_TRUE(f.Tick());
    EXPECT_EQ(f.Line(), 8);
    EXPECT_EQ(f.trace.View().xx, (Box{"1", clYellow}));
    EXPECT_TRUE(f.timer.Enabled()) << "every step re-arms the timer";
    EXPECT_EQ(f.timer.waits, 2);
}

TEST(AutoRun, SortedArrayEndsAfter46TicksInIdle) {
    Form f({2, 2, 3, 4, 5});
    f.control.bbAutoClick();
    int ticks = 0;
    while (f.Tick())
        ++ticks;
    EXPECT_EQ(ticks, 46);
    EXPECT_EQ(f.Buttons(), "10010");
    EXPECT_FALSE(f.trace.Auto);
    EXPECT_FALSE(f.timer.Enabled());
    EXPECT_TRUE(f.trace.View().Memo1.Text().ends_with(std::string(kEndMessage) + "\r\n"));
    EXPECT_EQ(f.timer.waits, 46) << "one wait per tick, no extra restarts";
}

TEST(AutoRun, PauseNextNextPause) {
    Form f;
    f.control.bbAutoClick();
    f.Tick(); // step 1
    f.control.bbPauseAutoClick();
    EXPECT_FALSE(f.trace.Auto);
    EXPECT_FALSE(f.timer.Enabled()) << "Pause cancels the pending tick";
    EXPECT_EQ(f.Buttons(), "01101");
    f.control.bbNextClick();
    f.control.bbNextClick();
    EXPECT_EQ(f.trace.NextStep(), 2) << "steps 2 and 3 by hand";
    EXPECT_FALSE(f.timer.Enabled()) << "manual steps do not arm the timer";

    f.control.bbPauseAutoClick();
    EXPECT_TRUE(f.trace.Auto);
    EXPECT_EQ(f.Buttons(), "00101");
    EXPECT_TRUE(f.timer.Enabled()) << "the next step follows one interval later";
    EXPECT_EQ(f.trace.NextStep(), 2) << "nothing runs at once";
    ASSERT_TRUE(f.Tick());
    EXPECT_EQ(f.trace.NextStep(), 3);
}

TEST(AutoRun, StartThenPauseContinuesAutomatically) {
    Form f;
    f.control.bbStartClick();
    EXPECT_FALSE(f.timer.Enabled());
    f.control.bbPauseAutoClick();
    EXPECT_EQ(f.Buttons(), "00101");
    int ticks = 0;
    while (f.Tick())
        ++ticks;
    EXPECT_EQ(ticks, 46);
    EXPECT_EQ(f.Buttons(), "10010");
}

TEST(AutoRun, StopLeavesNoPendingTick) {
    for (bool manual : {false, true}) {
        Form f;
        f.control.bbAutoClick();
        f.Tick();
        if (manual)
            f.control.bbPauseAutoClick();
        f.control.bbStopClick();
        EXPECT_FALSE(f.timer.Enabled());
        EXPECT_FALSE(f.trace.Auto);
        EXPECT_EQ(f.Buttons(), "10010");
        EXPECT_EQ(f.trace.View().Memo1.Text(), std::string(kEndMessage) + "\r\n");
    }
}

TEST(AutoRun, RefusedTimerIsReportedOnceAndTheTraceStandsStill) {
    Form f;
    f.timer.refuse = true;
    f.control.bbAutoClick();
    EXPECT_EQ(f.reports.messages, std::vector<std::string>{"Not enough timers available"});
    EXPECT_EQ(f.trace.NextStep(), 1) << "step 0 ran";
    EXPECT_EQ(f.Buttons(), "00101");
    EXPECT_TRUE(f.trace.Auto);
    EXPECT_FALSE(f.Tick()) << "no tick will come";

    // Pause makes Next available again; Pause again tries the timer once more.
    f.control.bbPauseAutoClick();
    EXPECT_EQ(f.Buttons(), "01101");
    f.control.bbNextClick();
    EXPECT_EQ(f.trace.NextStep(), 2);
    f.control.bbPauseAutoClick();
    EXPECT_EQ(f.reports.messages.size(), 2u);
    EXPECT_EQ(f.Buttons(), "00101");

    f.timer.refuse = false;
    f.control.bbStopClick();
    EXPECT_EQ(f.Buttons(), "10010");
    EXPECT_FALSE(f.timer.Enabled());
}

TEST(AutoRun, RefusedTimerInStep17StillWritesTheNewLine) {
    Form f({5, 4, 3, 2, 2});
    f.control.bbStartClick();
    while (f.trace.NextStep() != 17)
        f.control.bbNextClick();
    f.control.bbPauseAutoClick(); // automatic, timer armed
    f.timer.refuse = true;
    f.Tick(); // runs step 17; re-arming fails
    EXPECT_EQ(f.reports.messages.size(), 1u);
    EXPECT_EQ(f.trace.NextStep(), 18);
    EXPECT_EQ(f.trace.View().Memo1.Text(), "    5    4    3    2    2\r\n\r\n\r\n");
}

// The four run keys in each state: a key acts exactly as its button, only when it is enabled.
TEST(Keys, EachKeyActsOnlyWhenItsButtonIsEnabled) {
    enum class State { Idle, Manual, Automatic };
    struct Case {
        State state;
        Command key;
        std::string buttonsAfter;
        int nextStepAfter; // -1: unchanged
    };
    const Case cases[] = {
        {State::Idle, Command::Start, "01101", 1},
        {State::Idle, Command::Next, "10010", -1},
        {State::Idle, Command::Stop, "10010", -1},
        {State::Idle, Command::Auto, "00101", 1},
        {State::Manual, Command::Start, "01101", -1},
        {State::Manual, Command::Next, "01101", 2},
        {State::Manual, Command::Stop, "10010", 0},
        {State::Manual, Command::Auto, "01101", -1},
        {State::Automatic, Command::Start, "00101", -1},
        {State::Automatic, Command::Next, "00101", -1},
        {State::Automatic, Command::Stop, "10010", 0},
        {State::Automatic, Command::Auto, "00101", -1},
    };
    for (const Case& c : cases) {
        Form f;
        if (c.state != State::Idle) {
            f.control.bbStartClick();
            f.control.bbNextClick();
            f.control.bbNextClick(); // NextStep 3
            if (c.state == State::Automatic)
                f.control.bbPauseAutoClick();
        }
        const int before = f.trace.NextStep();
        const std::string screen = f.trace.View().Memo1.Text();
        f.control.Execute(c.key);
        const std::string where =
            "state " + std::to_string(int(c.state)) + " key " + std::to_string(int(c.key));
        EXPECT_EQ(f.Buttons(), c.buttonsAfter) << where;
        EXPECT_EQ(f.trace.NextStep(), c.nextStepAfter < 0 ? before : c.nextStepAfter) << where;
        if (c.nextStepAfter < 0) {
            EXPECT_EQ(f.trace.View().Memo1.Text(), screen) << where;
        }
    }
}

TEST(Keys, F7InIdleIsExactlyAnAutoClick) {
    Form byKey, byClick;
    byKey.control.aAutoExecute();
    byClick.control.bbAutoClick();
    EXPECT_EQ(byKey.trace.View(), byClick.trace.View());
    EXPECT_EQ(byKey.timer.Enabled(), byClick.timer.Enabled());
    EXPECT_EQ(byKey.timer.waits, byClick.timer.waits);
}

TEST(Keys, ActionTable) {
    struct Case {
        std::string_view name;
        int shortcut;
    };
    const Case expected[] = {
        {"aStart", 116}, {"aNext", 119}, {"AStop", 117}, {"aAuto", 118}, {"ACopyCode", 16451}};
    ASSERT_EQ(std::size(expected), kActions.size());
    for (std::size_t i = 0; i < kActions.size(); ++i) {
        EXPECT_EQ(kActions[i].name, expected[i].name);
        EXPECT_EQ(kActions[i].shortcut, expected[i].shortcut);
    }
}
