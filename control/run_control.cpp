/*
 * Turns clicks, timer ticks and commands into steps of one traced program. Deliver and Execute
 * check what is allowed and pass it to Run or Timer1Timer; single steps go through Step, runs to a
 * goal through Navigate and RunSlice, and both take their steps in Advance, which first keeps the
 * state for Back. Auto_ marks running by timer and fast_ running by slices; Navigate starts
 * nothing while either is set. A run that ends by itself goes through Over, which drops its
 * history unless it failed.
 */
#include "run_control.h"

#include "events.h"
#include "listing_copy.h"
#include "state.h"

#include <algorithm>

namespace bubble {

// Owns none of its arguments, so they must outlive it. The program is held by pointer because
// Drive can exchange it.
RunControl::RunControl(TracedProgram& program, Timer& timer, ErrorReport& errors,
                       Clipboard& clipboard, const ListingLabels& listing)
    : program_(&program), timer_(timer), errors_(errors), clipboard_(clipboard), listing_(listing) {
}

bool RunControl::Arm() {
    if (timer_.Enable())
        return true;
    errors_.Report(kNoTimerMessage);
    return false;
}

// The idle pattern is set first and then narrowed: a program that is not runnable must not offer
// Start or Auto.
void RunControl::Idle() {
    buttons_.SetPattern(Pattern::Idle);
    if (!runnable_) {
        buttons_.SetEnabled(Button::Start, false);
        buttons_.SetEnabled(Button::Auto, false);
    }
}

void RunControl::Ended() {
    fast_ = false;
    failed_ = false;
    history_.Clear();
    Auto_ = false;
    Idle();
    timer_.Disable();
}

// Takes a run that has just stopped running to idle. A failed run keeps its history, and failed_
// lets Allowed pass Back, FirstStep and NewestStep although the buttons are idle.
void RunControl::Over() {
    if (program_->LastStep().ending != Ending::Failed) {
        Ended();
        return;
    }
    failed_ = true; // the history stays
    fast_ = false;
    Auto_ = false;
    Idle();
    timer_.Disable();
}

// While a run is under way only the flag changes; Idle reads it when that run ends.
void RunControl::SetRunnable(bool runnable) {
    runnable_ = runnable;
    if (!program_->Running())
        Ended(); // idle already: only Start and Auto change
}

// Keep must come before DoStep, since it is the state before the step that Back returns to.
// furthest_ only grows here: after 10 steps and three times Back, States is 7 and furthest_ still
// 10, which is how NewestStep knows where to go.
void RunControl::Advance() {
    history_.Keep(*program_);
    program_->DoStep();
    if (runStart_)
        ++runSteps_;
    furthest_ = std::max(furthest_, history_.States());
}

void RunControl::Step() {
    if (program_->NeedsInput())
        return; // it waits: InputArrived runs the step
    change_ = Change::Step;
    Advance();
    // The end is tested first, so that a run that is over never arms the timer again.
    if (!program_->Running()) {
        Over();
    } else if (Auto_ && breakpoints_.Has(program_->LastStep().Line())) {
        // A breakpoint stops automatic running too, as Pause would, and says so.
        Auto_ = false;
        timer_.Disable();
        buttons_.SetPattern(Pattern::Manual);
        lastNav_ = {};
        lastNav_.goal = Goal::Breakpoint;
        lastNav_.steps = 1;
        lastNav_.arrival = Arrival::Breakpoint;
        change_ = Change::Navigated;
    } else if (Auto_) {
        Arm();
    }
}

// Puts another program under control and forgets what belonged to the old one's run. The old
// program is stopped while program_ still points to it.
void RunControl::Drive(TracedProgram& program) {
    if (program_->Running())
        program_->Stop();
    program_ = &program;
    failed_ = false;
    history_.Clear();
    Auto_ = false;
    runnable_ = true;
    Idle();
    timer_.Disable();
    change_ = Change::None;
    runStart_.reset();
    runSteps_ = 0;
    fast_ = false;
    furthest_ = 0;
}

// Must follow Begin: the clone is the state after the run's first step, and runSteps_ counts the
// steps from there. Table works from these two.
void RunControl::Began() {
    runStart_ = program_->Clone();
    runSteps_ = 0;
    furthest_ = 0;
    fast_ = false;
}

// With the timer enabled, its tick will take the step; taking one here too would make two steps of
// one wait.
void RunControl::InputArrived() {
    if (program_->Running() && !program_->NeedsInput() && !timer_.Enabled())
        Step();
}

bool RunControl::Allowed(const Action& action) const {
    switch (action.command) {
    case Command::StepOver:
    case Command::StepOut:
    case Command::RunToCursor:
    case Command::RunToBreakpoint:
        // Start counts as well as Next, because Navigate begins a run when there is none.
        return buttons_.Enabled(Button::Next) || buttons_.Enabled(Button::Start);
    case Command::FirstStep:
    case Command::NewestStep:
        return buttons_.Enabled(Button::Next) || failed_;
    default:
        break;
    }
    // An action without a gate is always allowed. Back has the extra case because a failed run can
    // still be stepped back into.
    return !action.gate || buttons_.Enabled(*action.gate) ||
           (action.command == Command::Back && failed_);
}

void RunControl::bbStartClick() {
    failed_ = false;
    history_.Clear();
    change_ = Change::Step;
    buttons_.SetPattern(Pattern::Manual);
    Auto_ = false;
    program_->Begin();
    Began();
    if (!program_->Running())
        Over();
}

void RunControl::bbNextClick() {
    Step();
}

void RunControl::bbStopClick() {
    // Ended clears fast_, so a run on its way to a goal is recorded as stopped before that.
    if (fast_) {
        lastNav_ = nav_;
        lastNav_.arrival = Arrival::Stopped;
    }
    change_ = Change::Step;
    program_->Stop();
    Ended();
}

void RunControl::bbBackClick() {
    if (!history_.Back(*program_))
        return;
    // Keeps the table in step with the state. furthest_ is left alone, so NewestStep can still run
    // forward to where the run had been.
    if (runSteps_ > 0)
        --runSteps_;
    change_ = Change::Back;
    failed_ = false;
    // The state may have been kept during automatic running: Back leaves it in manual running.
    Auto_ = false;
    buttons_.SetPattern(Pattern::Manual);
    timer_.Disable();
}

void RunControl::bbAutoClick() {
    failed_ = false;
    history_.Clear();
    change_ = Change::Step;
    buttons_.SetPattern(Pattern::Auto);
    Auto_ = true;
    // The first step runs at once and arms the timer. A refused timer ends the click here, so
    // the error is reported once.
    program_->Begin();
    Began();
    if (!program_->Running()) {
        Over();
        return;
    }
    if (!Arm())
        return;
    Arm(); // already enabled: the wait goes on
}

void RunControl::bbPauseAutoClick() {
    if (fast_) {
        Arrive(Arrival::Paused); // a run under way to its goal stops where it is
        return;
    }
    // Pausing and resuming change only the mode: no step is taken and the history stays. Resuming
    // starts a wait before the next step.
    change_ = Change::Mode;
    if (Auto_) {
        Auto_ = false;
        if (timer_.Enabled())
            timer_.Disable();
        buttons_.SetEnabled(Button::Next, true);
    } else {
        buttons_.SetEnabled(Button::Next, false);
        Auto_ = true;
        Arm();
    }
}

// The timer is disabled first so that Arm, called from Step, starts a new wait. If a read is
// waiting, it stays disabled, which is what lets InputArrived take the step.
void RunControl::Timer1Timer() {
    timer_.Disable();
    Step();
}

void RunControl::Click(Button b) {
    // Indexed by the value of Button, so the order here must match that enumeration.
    constexpr Command kCommands[] = {Command::Start, Command::Next, Command::Stop, Command::Auto,
                                     Command::Pause};
    Run(kCommands[static_cast<int>(b)]);
}

// Checks no gate itself: callers go through Allowed or the button's enabled state first.
void RunControl::Run(Command command) {
    switch (command) {
    case Command::Start:
        bbStartClick();
        break;
    case Command::Next:
        bbNextClick();
        break;
    case Command::Stop:
        bbStopClick();
        break;
    case Command::Auto:
        bbAutoClick();
        break;
    case Command::Pause:
        bbPauseAutoClick();
        break;
    case Command::CopyCode:
        ACopyCodeExecute();
        break;
    case Command::Back:
        bbBackClick();
        break;
    case Command::CopyTable:
        ACopyTableExecute();
        break;
    case Command::Open:
        break; // the window asks for the file; opening it comes back here as Drive
    case Command::StepOver:
        StepOver();
        break;
    case Command::StepOut:
        StepOut();
        break;
    case Command::RunToCursor:
        RunToCursor();
        break;
    case Command::ToggleBreakpoint:
        ToggleBreakpoint();
        break;
    case Command::RunToBreakpoint:
        RunToBreakpoint();
        break;
    case Command::FirstStep:
        GoToStep(0);
        break;
    case Command::NewestStep:
        GoToStep(furthest_);
        break;
    }
}

void RunControl::ACopyCodeExecute() {
    bubble::ACopyCodeExecute(listing_, clipboard_);
}

TraceTable RunControl::Table(std::size_t maxRows) const {
    return MakeTraceTable(program_->GetShape(), runStart_.get(), runSteps_, maxRows);
}

void RunControl::ACopyTableExecute() {
    const TraceTable table = Table();
    clipboard_.SetTable(TableText(table, tableWords_), TableHtml(table, tableWords_));
}

void RunControl::Execute(const Action& action) {
    if (Allowed(action))
        Run(action.command);
}

// Only lengthens a wait: with an interval of 1000, a value of 1500 moves the pending tick to 1500
// ms from now, and 800 changes nothing.
void RunControl::PaceAuto(int ms) {
    if (Auto_ && timer_.Enabled() && ms > timer_.Interval())
        timer_.Lengthen(ms);
}

int RunControl::Depth() const {
    // A return's step still shows the frame it leaves, and a call's step already shows the frame
    // it enters: either stands on the calling statement, one call further out.
    const ProgramState* state = program_->State();
    const int frames = state ? state->Frames() : 1;
    const StepKind kind = program_->LastStep().kind;
    // A call from the main program has two frames at its Call step, which gives depth 1; the steps
    // inside it give 2, and its Return step gives 1 again.
    return (kind == StepKind::Return || kind == StepKind::Call) && frames > 1 ? frames - 1 : frames;
}

// Sends the run to a goal, beginning one if necessary. With stopsAtBegin, a run begun here stops
// at its first step; a replay to a step needs a run that already exists.
void RunControl::Navigate(Navigation nav, bool stopsAtBegin) {
    if (fast_ || Auto_)
        return;
    bool begun = false;
    if (!program_->Running()) {
        if (!buttons_.Enabled(Button::Start) || nav.goal == Goal::ToStep)
            return;
        bbStartClick();
        if (!program_->Running() || stopsAtBegin)
            return; // the run's first step is where it stops
        begun = true;
    }
    // A read waiting for its line stays where it is: the run goes on once the line comes.
    if (!buttons_.Enabled(Button::Next) || program_->NeedsInput())
        return;
    nav_ = nav;
    fast_ = true;
    failed_ = false;
    // Auto_ stays false: the buttons are as in automatic running, but RunSlice takes the steps,
    // not the timer.
    buttons_.SetPattern(Pattern::Auto);
    // A run already under way is not tested here, so one standing on a breakpoint or on the wanted
    // line moves off it first.
    if (begun) {
        // The run's first step may be the goal already.
        if (const std::optional<Arrival> arrival = Arrived()) {
            Arrive(*arrival);
            return;
        }
    }
    // If the goal is not reached in this slice, fast_ stays set and further calls of RunSlice go
    // on.
    RunSlice(kFirstSlice);
}

// Stops at the first completed statement no deeper than now. From depth 1, the steps inside a call
// have depth 2 and are passed; a procedure's Return has depth 1 and completes the statement, while
// after a function's Return the run goes on to the calling statement's own step.
void RunControl::StepOver() {
    Navigation nav;
    nav.goal = Goal::Over;
    nav.depth = Depth();
    // On a call's step, the call just entered is the one stepped over.
    if (program_->Running() && program_->LastStep().kind == StepKind::Call)
        nav.routine = program_->LastStep().routine;
    Navigate(nav, true);
}

void RunControl::StepOut() {
    Navigation nav;
    nav.goal = Goal::Over;
    nav.depth = Depth();
    // On a call's step, the call just entered is the one stepped out of.
    if (program_->Running() && program_->LastStep().kind == StepKind::Call)
        ++nav.depth;
    // Inside a call at depth 2, the routine left is that of Frame(1) and the run may stop at depth
    // 1. At depth 1 there is no call to leave, and the goal stays Over. The frame is read before
    // depth is lowered.
    if (nav.depth > 1) {
        nav.goal = Goal::Out;
        nav.routine = program_->State()->Frame(nav.depth - 1).routine;
        --nav.depth;
    }
    Navigate(nav, true);
}

void RunControl::RunToCursor() {
    if (cursor_ < 1)
        return;
    Navigation nav;
    nav.goal = Goal::ToLine;
    nav.line = cursor_;
    Navigate(nav, false);
}

void RunControl::RunToBreakpoint() {
    Navigation nav;
    nav.goal = Goal::Breakpoint;
    Navigate(nav, false);
}

void RunControl::ToggleBreakpoint() {
    if (cursor_ < 1 || cursor_ > program_->GetShape().Lines())
        return;
    lastBreakpoint_ = {cursor_, breakpoints_.Toggle(cursor_)};
    change_ = Change::Breakpoint;
}

void RunControl::GoToStep(std::uint64_t step) {
    // Nothing past furthest_ can be asked for, as only steps already run can be replayed.
    step = std::min(step, furthest_);
    const std::uint64_t now = history_.States();
    if (Replaying()) {
        if (step > now) { // the replay goes on, to the new step
            nav_.step = step;
            return;
        }
        Arrive(Arrival::Reached); // it ends here: the step asked for is here or behind
    }
    if (fast_ || Auto_)
        return;
    // A failed run is no longer running but still has its history, so going back in it is allowed.
    if (step == now || (!program_->Running() && !failed_))
        return;
    if (step < now) {
        if (!history_.GoTo(*program_, step))
            return;
        // The history and runStart_ count from the same state, the one after Begin, so the step
        // number serves as runSteps_ too.
        if (runStart_)
            runSteps_ = step;
        failed_ = false;
        buttons_.SetPattern(Pattern::Manual);
        timer_.Disable();
        lastNav_ = {};
        lastNav_.goal = Goal::ToStep;
        lastNav_.step = step;
        // The distance gone back: from step 10 to step 7 it is 3.
        lastNav_.steps = now - step;
        change_ = Change::Jump;
        return;
    }
    if (!program_->Running())
        return;
    Navigation nav;
    nav.goal = Goal::ToStep;
    nav.step = step;
    Navigate(nav, false);
}

// The goal is tested before the breakpoints, so a wanted line that also has a breakpoint counts as
// Reached. Goal::Breakpoint has no test of its own and is met by the common one at the end.
std::optional<Arrival> RunControl::Arrived() const {
    const StepReport& r = program_->LastStep();
    switch (nav_.goal) {
    case Goal::None:
        break;
    case Goal::Over:
    case Goal::Out:
        if (Depth() <= nav_.depth && CompletesStatement(r, program_->GetShape()))
            return Arrival::Reached;
        break;
    case Goal::ToLine:
        if (r.Line() == nav_.line)
            return Arrival::Reached;
        break;
    case Goal::Breakpoint:
        break;
    case Goal::ToStep:
        if (history_.States() >= nav_.step)
            return Arrival::Reached;
        return std::nullopt; // a replay passes breakpoints by
    }
    if (breakpoints_.Has(r.Line()))
        return Arrival::Breakpoint;
    return std::nullopt;
}

// Ends a run to a goal, moving its record from nav_ to lastNav_. The buttons become manual only if
// the program still runs; at the end of a run, Over sets them.
void RunControl::Arrive(Arrival arrival) {
    fast_ = false;
    nav_.arrival = arrival;
    lastNav_ = nav_;
    nav_ = {};
    change_ = lastNav_.goal == Goal::ToStep ? Change::Jump : Change::Navigated;
    if (program_->Running())
        buttons_.SetPattern(Pattern::Manual);
}

// Takes at most this many steps and answers true while the goal is still ahead. fast_ is tested on
// entry, so a Pause or Stop between two slices ends the run to the goal.
bool RunControl::RunSlice(std::uint64_t most) {
    if (!fast_)
        return false;
    for (std::uint64_t i = 0; i < most; ++i) {
        if (program_->NeedsInput()) {
            Arrive(Arrival::Waiting);
            return false;
        }
        Advance();
        ++nav_.steps;
        if (!program_->Running()) {
            Arrive(Arrival::Ended);
            Over();
            return false;
        }
        // Only the first call made from the starting depth is noted. Depth leaves out the frame
        // just entered, so such a call compares equal to nav_.depth.
        if (nav_.goal == Goal::Over && nav_.routine < 0 &&
            program_->LastStep().kind == StepKind::Call && Depth() == nav_.depth)
            nav_.routine = program_->LastStep().routine; // the call stepped over
        if (const std::optional<Arrival> arrival = Arrived()) {
            Arrive(*arrival);
            return false;
        }
    }
    return true;
}

// The gates are tested on delivery, not when the event arose: a click on a button disabled since
// then, or a tick of a timer disabled since then, is dropped.
void RunControl::Deliver(const EventLetter& e) {
    switch (e.kind) {
    case EventKind::Click:
        if (buttons_.Enabled(e.button))
            Click(e.button);
        break;
    case EventKind::Action:
        Execute(*FindAction(e.action)); // gated there
        break;
    case EventKind::Tick:
        if (timer_.Enabled())
            Timer1Timer();
        break;
    }
}

} // namespace bubble
