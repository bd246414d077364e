#include "event_letters.h"

namespace bubble {

bool ApplyEvent(const EventLetter& e, RunControl& control, const Trace& trace, const Timer& timer) {
    switch (e.kind) {
    case EventKind::Click:
        if (!trace.View().Enabled(e.button))
            return false;
        control.Click(e.button);
        return true;
    case EventKind::Action: {
        const Action& a = *FindAction(e.action);
        if (a.gate && !trace.View().Enabled(*a.gate))
            return false;
        control.Execute(a);
        return true;
    }
    case EventKind::Tick:
        if (!timer.Enabled())
            return false;
        control.Timer1Timer();
        return true;
    }
    return false;
}

} // namespace bubble
