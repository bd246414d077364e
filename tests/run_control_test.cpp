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

class RecordingClipboard final : public Clipboard {
public:
    void SetText(std::string_view t) override { text = t; }
    std::string text;
};

// A window-less form: the trace, a fake timer and the run control around them.
struct Form {
    explicit Form(std::array<int, 5> values = {2, 2, 3, 4, 5}) : trace(Random::Values(values)) {}

    // Delivers the tick a real timer would deliver; false when none is pending.
    bool Tick() {
        if (!timer.Enabled())
            return false;
        control.Timer1Timer();
        return true;
    }
    bool Shows(Pattern p) const { return trace.View().HasPattern(p); }
    int Line() const {
        for (int k = 1; k <= kListingLines; ++k)
            if (trace.View().CodeColor(k) == clYellow)
                return k;
        return 0;
    }

    Trace trace;
    FakeTimer timer;
    Reports reports;
    RecordingClipboard clipboard;
    RunControl control{trace, timer, reports, clipboard,
                       [](std::string_view name) -> std::optional<std::string> {
                           return "caption of " + std::string(name);
                       }};
};

} // namespace

TEST(AutoRun, StepZeroAtOnceStepOneOnFirstTick) {
    Form f;
    f.control.bbAutoClick();
    EXPECT_TRUE(f.Shows(Pattern::Auto));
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
    EXPECT_TRUE(f.Shows(Pattern::Idle));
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
    EXPECT_TRUE(f.Shows(Pattern::Manual));
    f.control.bbNextClick();
    f.control.bbNextClick();
    EXPECT_EQ(f.trace.NextStep(), 2) << "steps 2 and 3 by hand";
    EXPECT_FALSE(f.timer.Enabled()) << "manual steps do not arm the timer";

    f.control.bbPauseAutoClick();
    EXPECT_TRUE(f.trace.Auto);
    EXPECT_TRUE(f.Shows(Pattern::Auto));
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
    EXPECT_TRUE(f.Shows(Pattern::Auto));
    int ticks = 0;
    while (f.Tick())
        ++ticks;
    EXPECT_EQ(ticks, 46);
    EXPECT_TRUE(f.Shows(Pattern::Idle));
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
        EXPECT_TRUE(f.Shows(Pattern::Idle));
        EXPECT_EQ(f.trace.View().Memo1.Text(), std::string(kEndMessage) + "\r\n");
    }
}

TEST(AutoRun, RefusedTimerIsReportedOnceAndTheTraceStandsStill) {
    Form f;
    f.timer.refuse = true;
    f.control.bbAutoClick();
    EXPECT_EQ(f.reports.messages, std::vector<std::string>{"Not enough timers available"});
    EXPECT_EQ(f.trace.NextStep(), 1) << "step 0 ran";
    EXPECT_TRUE(f.Shows(Pattern::Auto));
    EXPECT_TRUE(f.trace.Auto);
    EXPECT_FALSE(f.Tick()) << "no tick will come";

    // Pause makes Next available again; Pause again tries the timer once more.
    f.control.bbPauseAutoClick();
    EXPECT_TRUE(f.Shows(Pattern::Manual));
    f.control.bbNextClick();
    EXPECT_EQ(f.trace.NextStep(), 2);
    f.control.bbPauseAutoClick();
    EXPECT_EQ(f.reports.messages.size(), 2u);
    EXPECT_TRUE(f.Shows(Pattern::Auto));

    f.timer.refuse = false;
    f.control.bbStopClick();
    EXPECT_TRUE(f.Shows(Pattern::Idle));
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
        std::string_view action;
        Pattern after;
        int nextStepAfter; // -1: unchanged
    };
    const Case cases[] = {
        {State::Idle, "aStart", Pattern::Manual, 1},
        {State::Idle, "aNext", Pattern::Idle, -1},
        {State::Idle, "AStop", Pattern::Idle, -1},
        {State::Idle, "aAuto", Pattern::Auto, 1},
        {State::Manual, "aStart", Pattern::Manual, -1},
        {State::Manual, "aNext", Pattern::Manual, 2},
        {State::Manual, "AStop", Pattern::Idle, 0},
        {State::Manual, "aAuto", Pattern::Manual, -1},
        {State::Automatic, "aStart", Pattern::Auto, -1},
        {State::Automatic, "aNext", Pattern::Auto, -1},
        {State::Automatic, "AStop", Pattern::Idle, 0},
        {State::Automatic, "aAuto", Pattern::Auto, -1},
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
        f.control.Execute(*FindAction(c.action));
        const std::string where =
            "state " + std::to_string(int(c.state)) + " key " + std::string(c.action);
        EXPECT_TRUE(f.Shows(c.after)) << where;
        EXPECT_EQ(f.trace.NextStep(), c.nextStepAfter < 0 ? before : c.nextStepAfter) << where;
        if (c.nextStepAfter < 0) {
            EXPECT_EQ(f.trace.View().Memo1.Text(), screen) << where;
        }
    }
}

TEST(Keys, F7InIdleIsExactlyAnAutoClick) {
    Form byKey, byClick;
    byKey.control.Execute(*FindAction("aAuto"));
    byClick.control.bbAutoClick();
    EXPECT_EQ(byKey.trace.View(), byClick.trace.View());
    EXPECT_EQ(byKey.timer.Enabled(), byClick.timer.Enabled());
    EXPECT_EQ(byKey.timer.waits, byClick.timer.waits);
}

// The action list: names, shortcut codes, the button each key obeys and what it runs.
TEST(Keys, ActionTable) {
    struct Case {
        std::string_view name;
        int shortcut;
        std::optional<Button> gate;
        void (RunControl::*run)();
    };
    const Case expected[] = {
        {"aStart", 116, Button::Start, &RunControl::bbStartClick},
        {"aNext", 119, Button::Next, &RunControl::bbNextClick},
        {"AStop", 117, Button::Stop, &RunControl::bbStopClick},
        {"aAuto", 118, Button::Auto, &RunControl::bbAutoClick},
        {"ACopyCode", 16451, std::nullopt, &RunControl::ACopyCodeExecute},
    };
    ASSERT_EQ(std::size(expected), kActions.size());
    for (std::size_t i = 0; i < kActions.size(); ++i) {
        EXPECT_EQ(kActions[i].name, expected[i].name);
        EXPECT_EQ(kActions[i].shortcut, expected[i].shortcut) << expected[i].name;
        EXPECT_EQ(kActions[i].gate, expected[i].gate) << expected[i].name;
        EXPECT_TRUE(kActions[i].run == expected[i].run) << expected[i].name;
        EXPECT_EQ(FindAction(expected[i].name), &kActions[i]);
    }
    EXPECT_EQ(FindAction("aBogus"), nullptr);
}

// Ctrl+C copies the listing in every state and leaves the run alone.
TEST(Keys, CopyActsInEveryStateAndTouchesNothingElse) {
    Form f({5, 4, 3, 2, 2});
    f.control.bbAutoClick();
    f.Tick();
    const Display before = f.trace.View();
    const int waits = f.timer.waits;
    f.control.Execute(*FindAction("ACopyCode"));
    EXPECT_TRUE(f.clipboard.text.starts_with("caption of code1\r\ncaption of code2\r\n"));
    EXPECT_TRUE(f.clipboard.text.ends_with("caption of code26\r\n"));
    EXPECT_EQ(f.trace.View(), before);
    EXPECT_TRUE(f.timer.Enabled());
    EXPECT_EQ(f.timer.waits, waits) << "the pending tick keeps its wait";
}
