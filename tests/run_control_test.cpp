#include "events.h"
#include "fake_timer.h"
#include "listing.h"
#include "run_control.h"
#include "trace.h"

#include <gtest/gtest.h>

#include <algorithm>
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

class Labels final : public ListingLabels {
public:
    int Lines() const override { return kListingLines; }
    std::string Caption(int line) const override {
        return "caption of code" + std::to_string(line);
    }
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
    bool Shows(Pattern p) const { return control.GetButtons().HasPattern(p); }
    int Line() const { return trace.GetView().CurrentLine(); }
    // Delivers events by their letters (events.h), as the window would.
    void Events(std::string_view letters) {
        for (char e : letters) {
            const EventLetter* event = FindEventLetter(e);
            ASSERT_NE(event, nullptr) << "no event " << e;
            control.Deliver(*event);
        }
    }

    Trace trace;
    FakeTimer timer;
    Reports reports;
    RecordingClipboard clipboard;
    Labels labels;
    RunControl control{trace, timer, reports, clipboard, labels};
};

// The action the window runs for a key: the one whose shortcut code is exactly the key's.
const Action* OfShortcut(int shortcut) {
    for (const Action& a : kActions)
        if (a.shortcut == shortcut)
            return &a;
    return nullptr;
}

} // namespace

TEST(AutoRun, StepZeroAtOnceStepOneOnFirstTick) {
    Form f;
    f.control.bbAutoClick();
    EXPECT_TRUE(f.Shows(Pattern::Auto));
    EXPECT_TRUE(f.control.Auto());
    EXPECT_EQ(f.Line(), 7);
    EXPECT_EQ(f.trace.NextStep(), step::kFillLoop);
    EXPECT_TRUE(f.timer.Enabled());
    EXPECT_EQ(f.timer.waits, 1) << "the second enable of the Auto click must not restart the wait";

    ASSERT_TRUE(f.Tick());
    EXPECT_EQ(f.Line(), 8);
    EXPECT_EQ(f.trace.GetView().Of(var::kX), (Box{Value::Integer(1), Mark::Written}));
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
    EXPECT_FALSE(f.control.Auto());
    EXPECT_FALSE(f.timer.Enabled());
    EXPECT_TRUE(f.trace.GetView().Memo1().Text().ends_with(std::string(kEndMessage) + "\r\n"));
    EXPECT_EQ(f.timer.waits, 46) << "one wait per tick, no extra restarts";
}

TEST(AutoRun, PauseNextNextPause) {
    Form f;
    f.control.bbAutoClick();
    f.Tick(); // step 1
    f.control.bbPauseAutoClick();
    EXPECT_FALSE(f.control.Auto());
    EXPECT_FALSE(f.timer.Enabled()) << "Pause cancels the pending tick";
    EXPECT_TRUE(f.Shows(Pattern::Manual));
    f.control.bbNextClick();
    f.control.bbNextClick();
    EXPECT_EQ(f.trace.NextStep(), step::kDraw) << "steps 2 and 3 by hand";
    EXPECT_FALSE(f.timer.Enabled()) << "manual steps do not arm the timer";

    f.control.bbPauseAutoClick();
    EXPECT_TRUE(f.control.Auto());
    EXPECT_TRUE(f.Shows(Pattern::Auto));
    EXPECT_TRUE(f.timer.Enabled()) << "the next step follows one interval later";
    EXPECT_EQ(f.trace.NextStep(), step::kDraw) << "nothing runs at once";
    ASSERT_TRUE(f.Tick());
    EXPECT_EQ(f.trace.NextStep(), step::kFillNext);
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
        EXPECT_FALSE(f.control.Auto());
        EXPECT_TRUE(f.Shows(Pattern::Idle));
        EXPECT_EQ(f.trace.GetView().Memo1().Text(), std::string(kEndMessage) + "\r\n");
    }
}

TEST(AutoRun, RefusedTimerIsReportedOnceAndTheTraceStandsStill) {
    Form f;
    f.timer.refuse = true;
    f.control.bbAutoClick();
    EXPECT_EQ(f.reports.messages, std::vector<std::string>{"Not enough timers available"});
    EXPECT_EQ(f.trace.NextStep(), step::kFillLoop) << "step 0 ran";
    EXPECT_TRUE(f.Shows(Pattern::Auto));
    EXPECT_TRUE(f.control.Auto());
    EXPECT_FALSE(f.Tick()) << "no tick will come";

    // Pause makes Next available again; Pause again tries the timer once more.
    f.control.bbPauseAutoClick();
    EXPECT_TRUE(f.Shows(Pattern::Manual));
    f.control.bbNextClick();
    EXPECT_EQ(f.trace.NextStep(), step::kDraw);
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
    while (f.trace.NextStep() != step::kSortedLoop)
        f.control.bbNextClick();
    f.control.bbPauseAutoClick(); // automatic, timer armed
    f.timer.refuse = true;
    f.Tick(); // runs step 17; re-arming fails
    EXPECT_EQ(f.reports.messages.size(), 1u);
    EXPECT_EQ(f.trace.NextStep(), step::kWriteSorted);
    EXPECT_EQ(f.trace.GetView().Memo1().Text(), "    5    4    3    2    2\r\n\r\n\r\n");
}

// What each key does in each state, the key named by its shortcut code (116..119 are F5..F8,
// 8 Backspace, $4043 Ctrl+C): a run key acts exactly as its button, only when that button is
// enabled; Backspace goes back only where Next is available; Ctrl+C copies in every state.
TEST(Keys, WhatEachKeyDoesInEachState) {
    enum class State { Idle, Manual, Automatic };
    struct Case {
        State state;
        int shortcut;
        Pattern after;
        int nextStepAfter; // -1: unchanged
        bool copies = false;
    };
    constexpr int F5 = 116, F6 = 117, F7 = 118, F8 = 119, Backspace = 8, CtrlC = 0x4043;
    const Case cases[] = {
        {State::Idle, F5, Pattern::Manual, 1},
        {State::Idle, F8, Pattern::Idle, -1},
        {State::Idle, F6, Pattern::Idle, -1},
        {State::Idle, F7, Pattern::Auto, 1},
        {State::Idle, Backspace, Pattern::Idle, -1},
        {State::Idle, CtrlC, Pattern::Idle, -1, true},
        {State::Manual, F5, Pattern::Manual, -1},
        {State::Manual, F8, Pattern::Manual, 2},
        {State::Manual, F6, Pattern::Idle, 0},
        {State::Manual, F7, Pattern::Manual, -1},
        {State::Manual, Backspace, Pattern::Manual, 2},
        {State::Manual, CtrlC, Pattern::Manual, -1, true},
        {State::Automatic, F5, Pattern::Auto, -1},
        {State::Automatic, F8, Pattern::Auto, -1},
        {State::Automatic, F6, Pattern::Idle, 0},
        {State::Automatic, F7, Pattern::Auto, -1},
        {State::Automatic, Backspace, Pattern::Auto, -1},
        {State::Automatic, CtrlC, Pattern::Auto, -1, true},
    };
    for (const Case& c : cases) {
        const std::string where =
            "state " + std::to_string(int(c.state)) + " key " + std::to_string(c.shortcut);
        Form f;
        if (c.state != State::Idle)
            f.Events(c.state == State::Manual ? "SNN" : "SNNP"); // step 3 is due
        const Trace before = f.trace;
        const bool timerBefore = f.timer.Enabled();
        const Action* action = OfShortcut(c.shortcut);
        ASSERT_NE(action, nullptr) << where;
        f.control.Execute(*action);
        EXPECT_TRUE(f.Shows(c.after)) << where;
        EXPECT_EQ(f.trace.NextStep(), c.nextStepAfter < 0 ? before.NextStep() : c.nextStepAfter)
            << where;
        if (c.nextStepAfter < 0) {
            EXPECT_EQ(f.trace, before) << where << ": the key changed the trace";
            EXPECT_EQ(f.timer.Enabled(), timerBefore) << where;
        }
        EXPECT_EQ(f.clipboard.text.starts_with("caption of code1\r\n"), c.copies) << where;
    }
    // Keys the window does not answer to: other modifiers, other keys.
    for (int shortcut : {0x4000 | F5, 0x2000 | F5, 0x6043, int('C'), 0x71, 0x7A})
        EXPECT_EQ(OfShortcut(shortcut), nullptr) << shortcut;
}

TEST(Keys, F7InIdleIsExactlyAnAutoClick) {
    Form byKey, byClick;
    byKey.control.Execute(*FindAction("aAuto"));
    byClick.control.bbAutoClick();
    EXPECT_EQ(byKey.trace.GetView(), byClick.trace.GetView());
    EXPECT_EQ(byKey.timer.Enabled(), byClick.timer.Enabled());
    EXPECT_EQ(byKey.timer.waits, byClick.timer.waits);
}

// Ctrl+C copies the listing in every state and leaves the run alone.
TEST(Keys, CopyActsInEveryStateAndTouchesNothingElse) {
    Form f({5, 4, 3, 2, 2});
    f.control.bbAutoClick();
    f.Tick();
    const View before = f.trace.GetView();
    const int waits = f.timer.waits;
    f.control.Execute(*FindAction("ACopyCode"));
    EXPECT_TRUE(f.clipboard.text.starts_with("caption of code1\r\ncaption of code2\r\n"));
    EXPECT_TRUE(f.clipboard.text.ends_with("caption of code26\r\n"));
    EXPECT_EQ(f.trace.GetView(), before);
    EXPECT_TRUE(f.timer.Enabled());
    EXPECT_EQ(f.timer.waits, waits) << "the pending tick keeps its wait";
}

namespace {

// The trace that events leave.
Trace InManualRunning(std::array<int, 5> values, std::string_view events) {
    Form f(values);
    f.Events(events);
    return f.trace;
}

} // namespace

// Back in every state: it acts only in manual running with an earlier state of this run, and
// then leaves the state before the last step, in manual running, with the timer off.
TEST(Back, InEveryState) {
    struct Case {
        const char* state;
        std::string events;
        const char* restored; // the events that led to the state Back restores; null: nothing
    };
    const std::string wholeRun = "S" + std::string(46, 'N');
    const Case cases[] = {
        {"idle at start-up", "", nullptr},
        {"manual at step 0", "S", nullptr},
        {"manual mid-run", "SNNNN", "SNNN"},
        {"manual after Pause, Pause", "SNNPTP", "SNNP"},
        {"automatic", "ATT", nullptr},
        {"automatic, timer refused", "SNNP", nullptr},
        {"paused automatic", "ATTTP", "ATT"},
        {"paused automatic at step 0", "AP", nullptr},
        {"after Stop", "SNNNX", nullptr},
        {"after the end of a run", wholeRun, nullptr},
        {"after Stop and Start", "SNNNXS", nullptr},
        {"after the end and Auto, paused", wholeRun + "AP", nullptr},
    };
    for (const Case& c : cases) {
        Form f;
        if (std::string_view(c.state) == "automatic, timer refused")
            f.timer.refuse = true;
        f.Events(c.events);
        const Trace before = f.trace;
        const bool timerBefore = f.timer.Enabled();
        const int waits = f.timer.waits;
        f.Events("B");
        if (!c.restored) {
            EXPECT_TRUE(f.trace == before) << c.state << ": Back did something";
            EXPECT_EQ(f.timer.Enabled(), timerBefore) << c.state;
            EXPECT_EQ(f.timer.waits, waits) << c.state;
            continue;
        }
        EXPECT_TRUE(f.trace == InManualRunning({2, 2, 3, 4, 5}, c.restored)) << c.state;
        EXPECT_TRUE(f.Shows(Pattern::Manual)) << c.state;
        EXPECT_FALSE(f.control.Auto()) << c.state;
        EXPECT_FALSE(f.timer.Enabled()) << c.state;
    }
}

// Back goes no further back than the state step 0 produced, after Start or after Auto.
TEST(Back, StopsAtStepZero) {
    for (const char* start : {"S", "A"}) {
        Form f;
        f.Events(start);
        const std::string more = start == std::string_view("S") ? "NNN" : "TTTP";
        f.Events(more);
        EXPECT_EQ(f.control.History(), 3u) << start;
        f.Events("BBB");
        const Trace first = f.trace;
        EXPECT_TRUE(first == InManualRunning({2, 2, 3, 4, 5}, start)) << start;
        EXPECT_EQ(f.trace.NextStep(), step::kFillLoop) << start;
        f.Events("B");
        EXPECT_TRUE(f.trace == first) << start;
        EXPECT_EQ(f.control.History(), 0u) << start;
    }
}

// Back, Next, Back, Next over each draw (step 2), with a generator that never repeats itself:
// Next after Back draws the same number again, and the run goes on exactly as one without Back.
TEST(Back, AlternatingWithNextOverTheDrawsDrawsTheSameNumbers) {
    Trace plain(Random::Seeded(20240917));
    Form f;
    f.trace = plain;
    plain.Begin();
    f.control.bbStartClick();
    for (int draw = 1; draw <= 5; ++draw) {
        while (f.trace.NextStep() != step::kDraw) {
            plain.DoStep();
            f.control.bbNextClick();
        }
        const Trace beforeDraw = f.trace;
        plain.DoStep();
        const Trace afterDraw = plain;
        EXPECT_NE(afterDraw.GetView().Of(var::kM, draw).Caption(), "?!");
        for (int round = 0; round < 3; ++round) {
            f.control.bbNextClick();
            EXPECT_TRUE(f.trace == afterDraw) << "draw " << draw << " round " << round;
            f.control.bbBackClick();
            EXPECT_TRUE(f.trace == beforeDraw) << "draw " << draw << " round " << round;
        }
        f.control.bbNextClick();
    }
    while (plain.Running()) {
        plain.DoStep();
        f.control.bbNextClick();
        ASSERT_TRUE(f.trace == plain);
    }
}

// Over an exchange (steps 12 to 14 of 5 5 4 3 2, at x = 2): Back three times returns to the
// comparison's temp, Next three times shows the same exchange again, cell by cell.
TEST(Back, AlternatingWithNextOverAnExchange) {
    Form f({5, 5, 4, 3, 2});
    f.Events("S");
    while (
        !(f.trace.NextStep() == step::kMoveLeft && f.trace.GetView().Of(var::kX).Caption() == "2"))
        f.control.bbNextClick();
    std::vector<Trace> states{f.trace}; // after step 11, then after 12, 13 and 14
    for (int i = 0; i < 3; ++i) {
        f.control.bbNextClick();
        states.push_back(f.trace);
    }
    EXPECT_EQ(states[1].GetView().Of(var::kM, 2).Caption(), "4"); // m[2] := m[3]
    EXPECT_EQ(states[2].GetView().Of(var::kM, 3).Caption(), "5"); // m[3] := temp
    EXPECT_EQ(states[3].GetView().Of(var::kIsSwap), (Box{Value::Boolean(true), Mark::Written}));

    for (int i = 2; i >= 0; --i) {
        f.control.bbBackClick();
        EXPECT_TRUE(f.trace == states[static_cast<std::size_t>(i)]) << "back to " << i;
    }
    for (std::size_t i = 1; i <= 3; ++i) {
        f.control.bbNextClick();
        EXPECT_TRUE(f.trace == states[i]) << "forward to " << i;
    }
    for (int round = 0; round < 4; ++round) { // between the two halves of the exchange
        f.control.bbBackClick();
        EXPECT_TRUE(f.trace == states[2]) << round;
        EXPECT_EQ(f.trace.M(2), 4);
        EXPECT_EQ(f.trace.M(3), 5);
        f.control.bbNextClick();
        EXPECT_TRUE(f.trace == states[3]) << round;
    }
}

// Start, Stop and the end of a run forget the states.
TEST(Back, HistoryIsOneRunAtMost) {
    Form f({5, 4, 3, 3, 2}); // the longest run: 127 steps
    f.Events("SNNN");
    EXPECT_EQ(f.control.History(), 3u);
    f.Events("X");
    EXPECT_EQ(f.control.History(), 0u);
    f.Events("S");
    EXPECT_EQ(f.control.History(), 0u);
    std::uint64_t most = 0;
    while (!f.Shows(Pattern::Idle)) {
        f.control.bbNextClick();
        most = std::max(most, f.control.History());
    }
    EXPECT_EQ(most, 125u) << "every step after step 0 but the last keeps one state";

    EXPECT_EQ(f.control.History(), 0u) << "the end of the run forgets them";

    f.Events("ATTTTP"); // Auto's ticks keep states too
    EXPECT_EQ(f.control.History(), 4u);
    f.Events("B");
    EXPECT_EQ(f.control.History(), 3u);
    f.Events("X");
    EXPECT_EQ(f.control.History(), 0u);
}

// What each command tells that it changed: a step (Stop included), Back, or the mode; a command
// that could not act and the listing copy change nothing.
TEST(Changes, WhatEachCommandChanged) {
    struct Case {
        const char* before; // letters of events.h
        const char* command;
        Change change;
    };
    const Case cases[] = {
        {"", "S", Change::Step},   {"", "A", Change::Step},    {"S", "N", Change::Step},
        {"S", "8", Change::Step},  {"S", "X", Change::Step},   {"SNN", "B", Change::Back},
        {"S", "B", Change::None},  {"SNN", "P", Change::Mode}, {"SNNP", "P", Change::Mode},
        {"A", "T", Change::Step},  {"", "8", Change::None},    {"", "N", Change::None},
        {"S", "5", Change::None},  {"A", "N", Change::None},   {"", "T", Change::None},
        {"SX", "X", Change::None},
    };
    for (const Case& c : cases) {
        Form f({5, 4, 3, 2, 2});
        f.Events(c.before);
        f.control.TakeChange();
        f.Events(c.command);
        EXPECT_EQ(f.control.TakeChange(), c.change) << c.before << " then " << c.command;
        EXPECT_EQ(f.control.TakeChange(), Change::None) << "taken once";
    }
    Form f;
    f.Events("S");
    f.control.TakeChange();
    f.control.ACopyCodeExecute();
    EXPECT_EQ(f.control.TakeChange(), Change::None) << "the listing copy";
}

// Auto's wait after a step lasts the longer of its interval and the given time, and only in
// automatic running with a tick pending.
TEST(Changes, PaceAutoLengthensOnlyAPendingAutomaticWait) {
    struct Case {
        const char* events;
        int ms;
        int lengthened; // 0: the wait is left as it is
    };
    const Case cases[] = {
        {"A", 2500, 2500}, // automatic, a tick pending: the wait lasts 2.5 s
        {"A", 800, 0},     // shorter than the interval: the interval stands
        {"A", 1000, 0},    // as long as the interval
        {"S", 2500, 0},    // manual running: no timer to lengthen
        {"AP", 2500, 0},   // paused
        {"", 2500, 0},     // idle
    };
    for (const Case& c : cases) {
        Form f;
        f.Events(c.events);
        const int waits = f.timer.waits;
        f.control.PaceAuto(c.ms);
        EXPECT_EQ(f.timer.lengthened, c.lengthened) << c.events << " " << c.ms;
        EXPECT_EQ(f.timer.waits, waits + (c.lengthened ? 1 : 0)) << c.events;
    }
    // The tick that follows a lengthened wait runs the next step, and re-arms the interval.
    Form f;
    f.Events("A");
    f.control.PaceAuto(3000);
    EXPECT_TRUE(f.Tick());
    EXPECT_EQ(f.trace.NextStep(), step::kDraw);
    EXPECT_TRUE(f.timer.Enabled());
}

namespace {

// A traced program of any length: its one variable counts the steps of the run.
class Counter final : public ValueProgram<Counter> {
public:
    Counter() {
        shape_.lines = {{"count"}};
        shape_.variables = {{"n", Type::Integer}};
        view_ = View(shape_);
    }
    const Shape& GetShape() const override { return shape_; }
    void Begin() override {
        n_ = 0;
        running_ = true;
        Report();
    }
    void DoStep() override {
        ++n_;
        Report();
    }
    void Stop() override { running_ = false; }
    bool Running() const override { return running_; }
    const StepReport& LastStep() const override { return last_; }
    const View& GetView() const override { return view_; }
    std::int64_t N() const { return n_; }

private:
    void Report() {
        last_.Reset(0, StepKind::Assign);
        last_.where.line = 1;
        last_.accesses.push_back({0, 0, true, Value::Integer(n_)});
        Paint(last_, view_);
    }
    Shape shape_;
    View view_;
    StepReport last_;
    std::int64_t n_ = 0;
    bool running_ = false;
};

} // namespace

// A run far longer than the checkpoints: Back still reaches every state, one step at a time,
// and the copies kept stay within their bound.
TEST(Back, ReachesEveryStepOfALongRunWithBoundedCopies) {
    Counter program;
    FakeTimer timer;
    Reports reports;
    RecordingClipboard clipboard;
    Labels labels;
    RunControl control{program, timer, reports, clipboard, labels};
    constexpr int kSteps = 20000;
    control.bbStartClick();
    for (int i = 0; i < kSteps; ++i)
        control.bbNextClick();
    ASSERT_EQ(program.N(), kSteps);
    EXPECT_EQ(control.History(), std::uint64_t{kSteps});
    // Back all the way, checking the count and the view at every 37th step, then forward.
    for (int expected = kSteps - 1; expected >= 0; --expected) {
        control.bbBackClick();
        if (expected % 37 == 0 || expected < 5) {
            ASSERT_EQ(program.N(), expected);
            ASSERT_EQ(program.GetView().Of(0).Caption(), std::to_string(expected));
        }
    }
    EXPECT_EQ(control.History(), 0u);
    control.bbBackClick(); // nothing before the first state
    EXPECT_EQ(program.N(), 0);
    for (int i = 0; i < 100; ++i)
        control.bbNextClick();
    control.bbBackClick();
    EXPECT_EQ(program.N(), 99);
}

TEST(Back, CheckpointsStayBounded) {
    Counter program;
    History history;
    program.Begin();
    for (int i = 0; i < 100000; ++i) {
        history.Keep(program);
        program.DoStep();
        ASSERT_LE(history.Checkpoints(), History::kCheckpoints);
    }
    ASSERT_TRUE(history.Back(program));
    EXPECT_EQ(program.N(), 99999);
}

// A program that cannot run (it does not compile) keeps every button off: no click, key or
// tick begins it. Stop of a run, and Drive of another program, leave that rule as it must.
TEST(RunControl, AProgramThatCannotRunKeepsStartAndAutoOff) {
    Form f;
    f.Events("SN"); // a run under way: the rule waits for its end
    f.control.SetRunnable(false);
    EXPECT_TRUE(f.Shows(Pattern::Manual));
    f.Events("X");
    for (Button b : {Button::Start, Button::Next, Button::Stop, Button::Auto, Button::PauseAuto})
        EXPECT_FALSE(f.control.Enabled(b));
    f.Events("SNXAPT5678B");
    EXPECT_FALSE(f.trace.Running());
    EXPECT_FALSE(f.timer.Enabled());
    for (Button b : {Button::Start, Button::Auto})
        EXPECT_FALSE(f.control.Enabled(b));

    f.control.Drive(f.trace); // another program: runnable again
    EXPECT_TRUE(f.control.Runnable());
    EXPECT_TRUE(f.Shows(Pattern::Idle));
    f.control.SetRunnable(true);
    EXPECT_TRUE(f.Shows(Pattern::Idle));
}
