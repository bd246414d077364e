// A run that fails keeps its history: the buttons return to idle, but Back steps back through
// the run, manual or automatic, and Next then runs the failing step again. Start, Auto and
// another program forget it.

#include "fake_timer.h"
#include "null_platform.h"
#include "program.h"
#include "run_control.h"
#include "state.h"

#include <gtest/gtest.h>

#include <string>

using namespace bubble;

namespace {

// Fails on line 6 when i is 4, after 1 + 3 * 2 steps.
constexpr const char* kBounds = "program bounds;\n"
                                "var a: array[1..3] of integer;\n"
                                "  i: integer;\n"
                                "begin\n"
                                "  for i := 1 to 4 do\n"
                                "    a[i] := i;\n"
                                "end.\n";

// The control is built from the other members, so it stays last: members are built in order of
// declaration and destroyed in reverse.
struct Fixture {
    Fixture() : program(pascal::Compile(kBounds).code, Random::Values({2, 2, 2, 2, 2})) {}
    pascal::Program program;
    FakeTimer timer;
    NoReports reports;
    NoClipboard clipboard;
    NoLabels labels;
    RunControl control{program, timer, reports, clipboard, labels};

    // Fires the timer or presses Next until the run itself disables them. kBounds fails on its
    // eighth step, well below the limit of 100, which ends the loop if a run never does.
    void RunToTheEnd(bool automatic) {
        if (automatic) {
            control.bbAutoClick();
            for (int i = 0; i < 100 && timer.Enabled(); ++i)
                control.Timer1Timer();
        } else {
            control.bbStartClick();
            for (int i = 0; i < 100 && control.Enabled(Button::Next); ++i)
                control.bbNextClick();
        }
    }
};

const Action& Back() {
    return *FindAction("aBack");
}

} // namespace

TEST(FailedRun, BackStepsBackThroughItAndNextFailsAgain) {
    for (bool automatic : {false, true}) {
        SCOPED_TRACE(automatic ? "Auto" : "Start");
        Fixture f;
        f.RunToTheEnd(automatic);
        ASSERT_FALSE(f.program.Running());
        ASSERT_EQ(f.program.LastStep().ending, Ending::Failed);
        EXPECT_TRUE(f.control.Failed());
        EXPECT_TRUE(f.control.GetButtons().HasPattern(Pattern::Idle));
        EXPECT_FALSE(f.control.Auto());
        EXPECT_FALSE(f.timer.Enabled());
        EXPECT_EQ(f.program.GetView().ErrorLine(), 6);
        // The first Back must lower this count by one, and failing again must restore it.
        const std::uint64_t states = f.control.History();
        ASSERT_GT(states, 0u);
        EXPECT_TRUE(f.control.Allowed(Back()));
        EXPECT_FALSE(f.control.Allowed(*FindAction("aNext")));

        f.control.Execute(Back());
        EXPECT_TRUE(f.program.Running());
        EXPECT_FALSE(f.control.Failed());
        EXPECT_EQ(f.control.History(), states - 1);
        EXPECT_EQ(f.program.GetView().CurrentLine(), 5);
        EXPECT_EQ(f.program.GetView().ErrorLine(), 0);
        EXPECT_TRUE(f.control.GetButtons().HasPattern(Pattern::Manual));
        f.control.Execute(Back());
        EXPECT_EQ(f.program.GetView().CurrentLine(), 6);
        EXPECT_EQ(ShownBox(f.program, 0, 3).Caption(), "3");

        f.control.bbNextClick();
        f.control.bbNextClick();
        EXPECT_EQ(f.program.LastStep().ending, Ending::Failed);
        EXPECT_TRUE(f.control.Failed());
        EXPECT_EQ(f.control.History(), states);
    }
}

TEST(FailedRun, ANewRunOrProgramForgetsIt) {
    enum class Then { Start, Auto, Drive };
    for (Then then : {Then::Start, Then::Auto, Then::Drive}) {
        Fixture f;
        f.RunToTheEnd(false);
        ASSERT_TRUE(f.control.Failed());
        // Copied after the failed run, so Drive receives a program that is no longer running.
        pascal::Program other = f.program;
        switch (then) {
        case Then::Start:
            f.control.bbStartClick();
            break;
        case Then::Auto:
            f.control.bbAutoClick();
            break;
        case Then::Drive:
            f.control.Drive(other);
            break;
        }
        EXPECT_FALSE(f.control.Failed());
        EXPECT_EQ(f.control.History(), 0u);
        // Judges Back after Drive alone; for Start and Auto the right side is false whatever
        // Allowed returns.
        EXPECT_FALSE(f.control.Allowed(Back()) && then == Then::Drive);
    }
}

TEST(FailedRun, AProgramThatCannotRunHasNoButton) {
    Fixture f;
    // The fixture is fresh and no run has started, so the buttons that the idle pattern enables
    // must be off because of this call.
    f.control.SetRunnable(false);
    for (int b = 0; b < kButtons; ++b)
        EXPECT_FALSE(f.control.Enabled(static_cast<Button>(b)));
    // Only what neither runs nor moves through a run: the copies, opening, a breakpoint.
    for (const Action& a : kActions) {
        // Allowed is compared with this for each action, so an inert action that gets refused
        // fails as well as a running one that gets through.
        const bool inert = a.command == Command::CopyCode || a.command == Command::CopyTable ||
                           a.command == Command::Open || a.command == Command::ToggleBreakpoint;
        EXPECT_EQ(f.control.Allowed(a), inert) << a.name;
    }
}
