#include "run_control.h"

#include "events.h"
#include "listing_copy.h"

namespace bubble {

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

void RunControl::Idle() {
    buttons_.SetPattern(Pattern::Idle);
    if (!runnable_) {
        buttons_.SetEnabled(Button::Start, false);
        buttons_.SetEnabled(Button::Auto, false);
    }
}

void RunControl::Ended() {
    failed_ = false;
    history_.Clear();
    Auto_ = false;
    Idle();
    timer_.Disable();
}

void RunControl::Over() {
    if (program_->LastStep().ending != Ending::Failed) {
        Ended();
        return;
    }
    failed_ = true; // the history stays
    Auto_ = false;
    Idle();
    timer_.Disable();
}

void RunControl::SetRunnable(bool runnable) {
    runnable_ = runnable;
    if (!program_->Running())
        Ended(); // idle already: only Start and Auto change
}

void RunControl::Step() {
    if (program_->NeedsInput())
        return; // it waits: InputArrived runs the step
    change_ = Change::Step;
    history_.Keep(*program_);
    program_->DoStep();
    if (runStart_)
        ++runSteps_;
    if (!program_->Running())
        Over();
    else if (Auto_)
        Arm();
}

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
}

void RunControl::Began() {
    runStart_ = program_->Clone();
    runSteps_ = 0;
}

void RunControl::InputArrived() {
    if (program_->Running() && !program_->NeedsInput() && !timer_.Enabled())
        Step();
}

bool RunControl::Allowed(const Action& action) const {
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
    change_ = Change::Step;
    program_->Stop();
    Ended();
}

void RunControl::bbBackClick() {
    if (!history_.Back(*program_))
        return;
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

void RunControl::Timer1Timer() {
    timer_.Disable();
    Step();
}

void RunControl::Click(Button b) {
    constexpr Command kCommands[] = {Command::Start, Command::Next, Command::Stop, Command::Auto,
                                     Command::Pause};
    Run(kCommands[static_cast<int>(b)]);
}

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

void RunControl::PaceAuto(int ms) {
    if (Auto_ && timer_.Enabled() && ms > timer_.Interval())
        timer_.Lengthen(ms);
}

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
