#include "run_control.h"

#include "events.h"

#include <utility>

namespace bubble {

RunControl::RunControl(Trace& trace, Timer& timer, ErrorReport& errors, Clipboard& clipboard,
                       const ListingLabels& listing)
    : trace_(trace), timer_(timer), errors_(errors), clipboard_(clipboard), listing_(listing) {
    history_.reserve(kHistory);
}

bool RunControl::Apply(TimerOrder order) {
    switch (order) {
    case TimerOrder::None:
        return true;
    case TimerOrder::Disable:
        timer_.Disable();
        return true;
    case TimerOrder::Enable:
        if (timer_.Enable())
            return true;
        errors_.Report(kNoTimerMessage);
        return false;
    }
    return true;
}

TimerOrder RunControl::Step() {
    change_ = Change::Step;
    const int step = trace_.NextStep();
    if (step == step::kRandomize || step == step::kStop) {
        history_.clear(); // a new run, or the end of this one
    } else {
        if (history_.size() == kHistory)
            history_.erase(history_.begin()); // never within one run
        history_.push_back(trace_);
    }
    return trace_.DoStep();
}

void RunControl::bbStartClick() {
    history_.clear();
    change_ = Change::Step;
    Apply(trace_.bbStartClick());
}

void RunControl::bbNextClick() {
    Apply(Step());
}

void RunControl::bbStopClick() {
    history_.clear();
    change_ = Change::Step;
    Apply(trace_.bbStopClick());
}

void RunControl::bbBackClick() {
    if (history_.empty())
        return;
    trace_ = std::move(history_.back());
    history_.pop_back();
    change_ = Change::Back;
    // The state may have been kept during automatic running: Back leaves it in manual running.
    trace_.Auto = false;
    trace_.View().SetPattern(Pattern::Manual);
    timer_.Disable();
}

void RunControl::bbAutoClick() {
    trace_.View().SetPattern(Pattern::Auto);
    trace_.Auto = true;
    trace_.Rewind();
    // Step 0 runs at once and arms the timer. A refused timer ends the click here, so the
    // error is reported once.
    if (!Apply(Step()))
        return;
    Apply(TimerOrder::Enable); // already enabled: the wait goes on
}

void RunControl::bbPauseAutoClick() {
    change_ = Change::Mode;
    if (trace_.Auto) {
        trace_.Auto = false;
        if (timer_.Enabled())
            timer_.Disable();
        trace_.View().SetEnabled(Button::Next, true);
    } else {
        trace_.View().SetEnabled(Button::Next, false);
        trace_.Auto = true;
        Apply(TimerOrder::Enable);
    }
}

void RunControl::Timer1Timer() {
    timer_.Disable();
    Apply(Step());
}

void RunControl::Click(Button b) {
    switch (b) {
    case Button::Start:
        bbStartClick();
        break;
    case Button::Next:
        bbNextClick();
        break;
    case Button::Stop:
        bbStopClick();
        break;
    case Button::Auto:
        bbAutoClick();
        break;
    case Button::PauseAuto:
        bbPauseAutoClick();
        break;
    }
}

void RunControl::ACopyCodeExecute() {
    bubble::ACopyCodeExecute(listing_, clipboard_);
}

void RunControl::Execute(const Action& action) {
    if (!action.gate || trace_.View().Enabled(*action.gate))
        (this->*action.run)();
}

void RunControl::PaceAuto(int ms) {
    if (trace_.Auto && timer_.Enabled() && ms > timer_.Interval())
        timer_.Lengthen(ms);
}

void RunControl::Deliver(const EventLetter& e) {
    switch (e.kind) {
    case EventKind::Click:
        if (trace_.View().Enabled(e.button))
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
