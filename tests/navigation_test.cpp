// Moving through a run without a window: step over and out, run to a line and to the next
// breakpoint, the first and newest steps and any step between, through recursion and loops;
// a run under way stopped by Pause, Stop and a wait for input; Back and the trace table after
// a long run; and breakpoints following the program's text when it changes.

#include "fake_timer.h"
#include "listing.h"
#include "navigation.h"
#include "null_platform.h"
#include "program.h"
#include "run_control.h"
#include "state.h"
#include "trace.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace bubble;

namespace {

// The run's steps, counted from its first (0), with the line each shows and the calls under way
// after it (Depth):
//  0 L15 call fact(3)   1 L5 if   2 L8 call fact(2)   3 L5   4 L8 call fact(1)   5 L5
//  6 L6 fact := 1   7 L9 return   8 L8 fact := 2   9 L9 return   10 L8 fact := 6
//  11 L9 return   12 L15 r := 6   13 L16 call show   14 L12 writeln   15 L13 return
//  16 L17 r := 7   17 L18 writeln
constexpr const char* kFact = "program f;\n"
                              "var r: integer;\n"
                              "function fact(n: integer): integer;\n"
                              "begin\n"
                              "  if n <= 1 then\n"
                              "    fact := 1\n"
                              "  else\n"
                              "    fact := n * fact(n - 1);\n"
                              "end;\n"
                              "procedure show(x: integer);\n"
                              "begin\n"
                              "  writeln(x);\n"
                              "end;\n"
                              "begin\n"
                              "  r := fact(3);\n"
                              "  show(r);\n"
                              "  r := r + 1;\n"
                              "  writeln(r);\n"
                              "end.\n";

// i runs 1 to 3 through line 6; s is written on line 6, then the program reads n on line 8.
constexpr const char* kLoopThenRead = "program l;\n"
                                      "var i, s, n: integer;\n"
                                      "begin\n"
                                      "  s := 0;\n"
                                      "  for i := 1 to 3 do\n"
                                      "    s := s + i;\n"
                                      "  writeln(s);\n"
                                      "  readln(n);\n"
                                      "  writeln(n + s);\n"
                                      "end.\n";

// Never ends.
constexpr const char* kEndless = "program e;\n"
                                 "var i: integer;\n"
                                 "begin\n"
                                 "  i := 0;\n"
                                 "  while true do\n"
                                 "    i := (i + 1) mod 1000;\n"
                                 "end.\n";

struct Fixture {
    explicit Fixture(const char* text)
        : program(pascal::Compile(text).code, Random::Values({2, 2, 2, 2, 2})) {}
    pascal::Program program;
    FakeTimer timer;
    NoReports reports;
    NoClipboard clipboard;
    NoLabels labels;
    RunControl control{program, timer, reports, clipboard, labels};

    // Start, then this many Nexts.
    void At(int step) {
        control.bbStartClick();
        for (int i = 0; i < step; ++i)
            control.bbNextClick();
        ASSERT_EQ(control.Position(), static_cast<std::uint64_t>(step));
    }
    int Line() const { return program.GetView().CurrentLine(); }
    // A command, and the slices a run under way takes until it arrives.
    void Run(Command command) {
        control.Run(command);
        while (control.Fast())
            control.RunSlice(50'000);
    }
    void GoTo(std::uint64_t step) {
        control.GoToStep(step);
        while (control.Fast())
            control.RunSlice(50'000);
    }
};

// A copy of the program stepped by Next alone to the same step: what a navigation must show.
std::unique_ptr<pascal::Program> SteppedTo(const char* text, std::uint64_t step) {
    auto p = std::make_unique<pascal::Program>(pascal::Compile(text).code,
                                               Random::Values({2, 2, 2, 2, 2}));
    p->Begin();
    for (std::uint64_t i = 0; i < step; ++i)
        p->DoStep();
    return p;
}

} // namespace

// Each navigation from each starting step stops at the step given, shown as Next would show it.
TEST(Navigate, OverOutAndToLineThroughRecursion) {
    struct Case {
        const char* what;
        int from;
        Command command;
        int cursor;
        int to; // the step it stops at
        int line;
        Goal goal;
        int routine; // stepped over or out of: 0 fact, 1 show, -1 none
    };
    const Case cases[] = {
        {"over the recursive call", 1, Command::StepOver, 0, 10, 8, Goal::Over, 0},
        {"over a procedure: its return completes the statement", 12, Command::StepOver, 0, 15, 13,
         Goal::Over, 1},
        {"over from a call's entry: the call runs whole", 0, Command::StepOver, 0, 12, 15,
         Goal::Over, 0},
        {"over a statement without a call is Next", 5, Command::StepOver, 0, 6, 6, Goal::Over, -1},
        {"over from a return's step", 7, Command::StepOver, 0, 8, 8, Goal::Over, -1},
        {"out of the innermost call to its caller's statement", 5, Command::StepOut, 0, 8, 8,
         Goal::Out, 0},
        {"out of the outermost call of fact", 1, Command::StepOut, 0, 12, 15, Goal::Out, 0},
        {"out of the first step, a call's entry", 0, Command::StepOut, 0, 12, 15, Goal::Out, 0},
        {"out of a procedure: its return", 14, Command::StepOut, 0, 15, 13, Goal::Out, 1},
        {"out with no call under way is over", 12, Command::StepOut, 0, 15, 13, Goal::Over, 1},
        {"to a line inside the recursion", 0, Command::RunToCursor, 6, 6, 6, Goal::ToLine, -1},
        {"to a line of the main program", 1, Command::RunToCursor, 15, 12, 15, Goal::ToLine, -1},
        {"to the line being shown: its next pass", 1, Command::RunToCursor, 5, 3, 5, Goal::ToLine,
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f(kFact);
        f.At(c.from);
        f.control.SetCursor(c.cursor);
        f.Run(c.command);
        EXPECT_FALSE(f.control.Fast());
        EXPECT_EQ(f.control.Position(), static_cast<std::uint64_t>(c.to));
        EXPECT_EQ(f.Line(), c.line);
        EXPECT_EQ(f.control.TakeChange(), Change::Navigated);
        const Navigation& nav = f.control.LastNavigation();
        EXPECT_EQ(nav.arrival, Arrival::Reached);
        EXPECT_EQ(nav.goal, c.goal);
        EXPECT_EQ(nav.routine, c.routine);
        EXPECT_EQ(nav.steps, static_cast<std::uint64_t>(c.to - c.from));
        EXPECT_TRUE(f.control.GetButtons().HasPattern(Pattern::Manual));
        const auto next = SteppedTo(kFact, static_cast<std::uint64_t>(c.to));
        EXPECT_EQ(f.program.GetView(), next->GetView()) << "shown as Next shows that step";
        EXPECT_EQ(f.program.LastStep(), next->LastStep());

        // Back goes back one step from there.
        f.control.bbBackClick();
        EXPECT_EQ(f.control.Position(), static_cast<std::uint64_t>(c.to - 1));
    }
}

TEST(Navigate, BreakpointsStopEveryPassOfALoopAndARecursion) {
    struct Case {
        const char* what;
        const char* text;
        std::vector<int> breakpoints;
        Command command;
        std::vector<int> stops; // the steps, one per press, until the run ends
    };
    const Case cases[] = {
        // 0 L4, 1 L5 i=1, 2 L6, 3 L5, 4 L6, 5 L5, 6 L6, 7 L5 (ends the loop), 8 L7, 9 L8 waits
        {"in a loop", kLoopThenRead, {6}, Command::RunToBreakpoint, {2, 4, 6}},
        {"in a recursive call", kFact, {5}, Command::RunToBreakpoint, {1, 3, 5}},
        {"two, on the call's line and in the callee",
         kFact,
         {8, 12},
         Command::RunToBreakpoint,
         {2, 4, 8, 10, 14}},
        {"inside a call stepped over", kFact, {6}, Command::StepOver, {6, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f(c.text);
        for (int line : c.breakpoints) {
            f.control.SetCursor(line);
            f.Run(Command::ToggleBreakpoint);
            EXPECT_EQ(f.control.TakeChange(), Change::Breakpoint);
            EXPECT_EQ(f.control.LastBreakpoint(), std::pair(line, true));
        }
        f.At(0);
        for (int stop : c.stops) {
            f.Run(c.command);
            ASSERT_EQ(f.control.Position(), static_cast<std::uint64_t>(stop));
            const Navigation& nav = f.control.LastNavigation();
            const bool onBreakpoint = f.control.GetBreakpoints().Has(f.Line());
            EXPECT_TRUE(onBreakpoint || c.command == Command::StepOver);
            EXPECT_EQ(nav.arrival, onBreakpoint ? Arrival::Breakpoint : Arrival::Reached);
        }
    }
    // The values at each pass are those of that pass.
    Fixture f(kLoopThenRead);
    f.control.SetCursor(6);
    f.Run(Command::ToggleBreakpoint);
    f.At(0);
    for (int i = 1; i <= 3; ++i) {
        f.Run(Command::RunToBreakpoint);
        EXPECT_EQ(f.program.Get({0, 0}), Value::Integer(i));
    }
}

TEST(Navigate, FromIdleARunBegins) {
    struct Case {
        Command command;
        int cursor;
        std::uint64_t to;
        bool running;
    };
    const Case cases[] = {
        {Command::StepOver, 0, 0, true}, // the first step is where it stops
        {Command::StepOut, 0, 0, true},
        {Command::RunToCursor, 15, 0, true}, // the first step is on line 15
        {Command::RunToCursor, 12, 14, true},
        {Command::RunToBreakpoint, 0, 0, false}, // none set: to the end
    };
    for (const Case& c : cases) {
        Fixture f(kFact);
        f.control.SetCursor(c.cursor);
        f.Run(c.command);
        EXPECT_EQ(f.program.Running(), c.running);
        if (c.running) {
            EXPECT_EQ(f.control.Position(), c.to);
        } else {
            EXPECT_TRUE(f.control.GetButtons().HasPattern(Pattern::Idle));
        }
    }
}

TEST(Navigate, AWaitForInputStopsARunOnTheReadsLine) {
    for (Command command : {Command::RunToBreakpoint, Command::RunToCursor}) {
        Fixture f(kLoopThenRead);
        f.control.SetCursor(9); // after the read
        f.At(0);
        f.Run(command);
        EXPECT_FALSE(f.control.Fast());
        EXPECT_TRUE(f.program.NeedsInput());
        EXPECT_EQ(f.Line(), 8);
        EXPECT_EQ(f.control.LastNavigation().arrival, Arrival::Waiting);
        EXPECT_TRUE(f.control.GetButtons().HasPattern(Pattern::Manual));
        f.control.TakeChange();
        for (Command c :
             {Command::StepOver, Command::StepOut, Command::RunToCursor, Command::RunToBreakpoint})
            f.Run(c);
        EXPECT_EQ(f.control.TakeChange(), Change::None) << "nothing moves while the read waits";
        EXPECT_EQ(f.Line(), 8);
        f.program.AddInput("5\n");
        f.control.InputArrived();
        EXPECT_EQ(f.program.Get({0, 2}), Value::Integer(5));
        f.Run(command);
        EXPECT_EQ(f.program.Running(), command == Command::RunToCursor);
        if (command == Command::RunToCursor) {
            EXPECT_EQ(f.Line(), 9);
        }
    }
}

TEST(Navigate, PauseAndStopEndARunThatNeverEnds) {
    for (Command halt : {Command::Pause, Command::Stop}) {
        Fixture f(kEndless);
        f.At(0);
        f.control.TakeChange();
        f.control.Run(Command::RunToBreakpoint);
        ASSERT_TRUE(f.control.Fast()) << "still under way after its first slice";
        EXPECT_EQ(f.control.Position(), RunControl::kFirstSlice);
        EXPECT_EQ(f.control.TakeChange(), Change::None) << "nothing to say until it arrives";
        EXPECT_FALSE(f.control.Enabled(Button::Next));
        EXPECT_TRUE(f.control.Enabled(Button::Stop));
        EXPECT_TRUE(f.control.Enabled(Button::PauseAuto));
        EXPECT_FALSE(f.control.Allowed(*FindAction("aBack")));
        EXPECT_TRUE(f.control.RunSlice(1000));
        const std::uint64_t ran = RunControl::kFirstSlice + 1000;
        EXPECT_EQ(f.control.Position(), ran);
        f.control.Execute(*FindAction(halt == Command::Pause ? "aPause" : "AStop"));
        EXPECT_FALSE(f.control.Fast());
        EXPECT_FALSE(f.control.RunSlice(1000)) << "nothing under way";
        if (halt == Command::Pause) {
            EXPECT_EQ(f.control.TakeChange(), Change::Navigated);
            EXPECT_EQ(f.control.LastNavigation().arrival, Arrival::Paused);
            EXPECT_EQ(f.control.LastNavigation().steps, ran);
            EXPECT_TRUE(f.control.GetButtons().HasPattern(Pattern::Manual));
            EXPECT_EQ(f.control.Position(), ran);
            f.control.bbBackClick();
            EXPECT_EQ(f.control.Position(), ran - 1);
        } else {
            EXPECT_FALSE(f.program.Running());
            EXPECT_TRUE(f.control.GetButtons().HasPattern(Pattern::Idle));
        }
    }
}

// After a long run at full speed, every step is within reach: the timeline, Back, the first and
// the newest step show each exactly as Next showed it, and the trace table has a row per step.
TEST(Navigate, EveryStepOfALongRunIsReachable) {
    Fixture f(kEndless);
    f.At(0);
    f.control.Run(Command::RunToBreakpoint);
    while (f.control.Position() < 100'000)
        f.control.RunSlice(50'000);
    f.control.bbPauseAutoClick();
    const std::uint64_t newest = f.control.Position();
    EXPECT_EQ(f.control.Furthest(), newest);
    EXPECT_EQ(f.control.Table(1'000'000).rows.size(), newest + 1);

    for (std::uint64_t step : {std::uint64_t{0}, std::uint64_t{7}, std::uint64_t{54'321},
                               newest - 1, std::uint64_t{99'999}, newest}) {
        SCOPED_TRACE(step);
        f.GoTo(step);
        EXPECT_EQ(f.control.Position(), step);
        const auto reference = SteppedTo(kEndless, step);
        EXPECT_EQ(f.program.GetView(), reference->GetView());
        EXPECT_EQ(f.program.Get({0, 0}), reference->Get({0, 0}));
        if (step == 54'321) { // the table follows the timeline (each check replays the run)
            EXPECT_EQ(f.control.Table(1'000'000).rows.size(), step + 1);
        }
    }
    f.GoTo(newest + 1000);
    EXPECT_EQ(f.control.Position(), newest) << "never beyond the furthest step";
    f.Run(Command::FirstStep);
    EXPECT_EQ(f.control.Position(), 0u);
    EXPECT_EQ(f.control.TakeChange(), Change::Jump);
    f.Run(Command::NewestStep);
    EXPECT_EQ(f.control.Position(), newest);
    EXPECT_EQ(f.control.Furthest(), newest);
    f.control.bbBackClick();
    EXPECT_EQ(f.control.Position(), newest - 1);
}

// The timeline dragged while the replay it started is under way: the replay goes on to the new
// step ahead, or ends where it stands for a step here or behind, and shows that step.
TEST(Navigate, ATimelineDragRetargetsItsReplay) {
    struct Case {
        const char* what;
        std::uint64_t then; // the step asked for once the replay stands at step 3,000
        std::uint64_t at;   // the step it stops at
    };
    const Case cases[] = {
        {"further ahead", 40'000, 40'000},
        {"nearer, still ahead", 5'000, 5'000},
        {"where the replay stands", 3'000, 3'000},
        {"behind", 300, 300},
        {"beyond the furthest step", 1'000'000, 50'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f(kEndless);
        f.At(0);
        f.control.Run(Command::RunToBreakpoint);
        while (f.control.Position() < 50'000)
            f.control.RunSlice(50'000 - f.control.Position());
        f.control.bbPauseAutoClick();
        ASSERT_EQ(f.control.Furthest(), 50'000u);
        f.GoTo(0);
        f.control.GoToStep(30'000);
        f.control.RunSlice(1'000);
        ASSERT_TRUE(f.control.Replaying());
        ASSERT_EQ(f.control.Position(), 3'000u); // 2,000 steps at once, then the slice
        f.GoTo(c.then);
        EXPECT_FALSE(f.control.Fast());
        EXPECT_EQ(f.control.Position(), c.at);
        EXPECT_EQ(f.program.GetView(), SteppedTo(kEndless, c.at)->GetView());
        EXPECT_EQ(f.control.TakeChange(), Change::Jump);
        EXPECT_TRUE(f.control.GetButtons().HasPattern(Pattern::Manual));
        f.control.bbBackClick();
        EXPECT_EQ(f.control.Position(), c.at - 1);
    }
}

TEST(Navigate, BreakpointsStopAutoAndOutliveRuns) {
    Fixture f(kLoopThenRead);
    f.control.SetCursor(6);
    f.Run(Command::ToggleBreakpoint);
    f.control.bbAutoClick();
    while (f.timer.Enabled())
        f.control.Timer1Timer();
    EXPECT_EQ(f.Line(), 6);
    EXPECT_FALSE(f.control.Auto());
    EXPECT_TRUE(f.control.GetButtons().HasPattern(Pattern::Manual));
    EXPECT_EQ(f.control.TakeChange(), Change::Navigated);
    EXPECT_EQ(f.control.LastNavigation().arrival, Arrival::Breakpoint);

    f.control.bbStopClick();
    f.control.bbStartClick();
    EXPECT_TRUE(f.control.GetBreakpoints().Has(6));
    f.Run(Command::ToggleBreakpoint);
    EXPECT_EQ(f.control.LastBreakpoint(), std::pair(6, false));
    EXPECT_TRUE(f.control.GetBreakpoints().Empty());
}

// The fixed listing has no calls: step over and out act as Next, the others run on.
TEST(Navigate, TheFixedListing) {
    Trace trace(Random::Values({5, 4, 3, 2, 2}));
    FakeTimer timer;
    NoReports reports;
    NoClipboard clipboard;
    NoLabels labels;
    RunControl control{trace, timer, reports, clipboard, labels};
    control.bbStartClick();
    for (Command c : {Command::StepOver, Command::StepOut}) {
        const int due = trace.NextStep();
        Trace next = trace;
        next.DoStep();
        control.Run(c);
        EXPECT_EQ(trace.GetView(), next.GetView());
        EXPECT_NE(trace.NextStep(), due);
    }
    control.SetCursor(16);
    control.Run(Command::RunToCursor);
    EXPECT_EQ(trace.GetView().CurrentLine(), 16);
    control.Run(Command::RunToBreakpoint);
    EXPECT_FALSE(trace.Running());
    EXPECT_TRUE(control.GetButtons().HasPattern(Pattern::Idle));
}

TEST(BreakpointsFollow, TheirLinesWhenTheTextChanges) {
    const std::vector<std::string> before = {"program p;", "begin",     "  a := 1;",
                                             "  b := 2;",  "  c := 3;", "end."};
    struct Case {
        const char* what;
        std::vector<std::string> after;
        std::set<int> expected; // of the breakpoints on lines 3 and 5
    };
    const Case cases[] = {
        {"unchanged", before, {3, 5}},
        {"a line inserted above",
         {"program p;", "var x: integer;", "begin", "  a := 1;", "  b := 2;", "  c := 3;", "end."},
         {4, 6}},
        {"a line removed between",
         {"program p;", "begin", "  a := 1;", "  c := 3;", "end."},
         {3, 4}},
        {"a marked line removed", {"program p;", "begin", "  b := 2;", "  c := 3;", "end."}, {4}},
        {"a marked line edited in place",
         {"program p;", "begin", "  a := 10;", "  b := 2;", "  c := 3;", "end."},
         {3, 5}},
        {"indentation changed",
         {"program p;", "begin", "a := 1;", "b := 2;", "c := 3;", "end."},
         {3, 5}},
        {"emptied", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Breakpoints b;
        b.Toggle(3);
        b.Toggle(5);
        b.Follow(before, c.after);
        EXPECT_EQ(b.Lines(), c.expected);
    }
}
