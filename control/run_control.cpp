#include "run_control.h"

namespace bubble {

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

void RunControl::bbStartClick() {
    Apply(trace_.bbStartClick());
}

void RunControl::bbNextClick() {
    Apply(trace_.bbNextClick());
}

void RunControl::bbStopClick() {
    Apply(trace_.bbStopClick());
}

void RunControl::bbAutoClick() {
    trace_.View().SetPattern(Pattern::Auto);
    trace_.Auto = true;
    trace_.Rewind();
    // Step 0 runs at once and arms the timer. A refused timer ends the click here, so the
    // error is reported once.
    if (!Apply(trace_.DoStep()))
        return;
    Apply(TimerOrder::Enable); // already enabled: the wait goes on
}

void RunControl::bbPauseAutoClick() {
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
    Apply(trace_.DoStep());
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
    bubble::ACopyCodeExecute(captionOf_, clipboard_);
}

void RunControl::Execute(const Action& action) {
    if (!action.gate || trace_.View().Enabled(*action.gate))
        (this->*action.run)();
}

} // namespace bubble
