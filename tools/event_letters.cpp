/*
 * Turns one event into a call on the run control: a click counts only while the view has its
 * button enabled, a tick only while the timer runs.
 */
#include "event_letters.h"

namespace bubble {

void ApplyEvent(const EventLetter& e, RunControl& control, const Trace& trace, const Timer& timer) {
    switch (e.kind) {
    case EventKind::Click:
        if (trace.View().Enabled(e.button))
            control.Click(e.button);
        break;
    case EventKind::Action:
        control.Execute(*FindAction(e.action)); // gated by its button there
        break;
    case EventKind::Tick:
        if (timer.Enabled())
            control.Timer1Timer();
        break;
    }
}

} // namespace bubble
