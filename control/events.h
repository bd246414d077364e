#pragma once
// The one-letter events that trace-dump, the screenshot tool, the fuzz target and the tests
// read: each letter is a click of one button, one of the window's actions (a key), or a tick of
// the timer. The table is the one place where a letter is declared.
//
// An event acts exactly as in the window (RunControl::Deliver): a click only while its button is
// enabled (a disabled button cannot be clicked), an action only while the button that gates it
// is enabled, and a tick only while the timer is enabled.

#include "actions.h"

#include <string_view>

namespace bubble {

enum class EventKind { Click, Action, Tick };

struct EventLetter {
    char letter;
    EventKind kind;
    Button button;           // Click: the button clicked
    std::string_view action; // Action: the action's name in kActions
};

inline constexpr EventLetter kEventLetters[] = {
    {'S', EventKind::Click, Button::Start, {}},     // Start
    {'N', EventKind::Click, Button::Next, {}},      // Next
    {'X', EventKind::Click, Button::Stop, {}},      // Stop
    {'A', EventKind::Click, Button::Auto, {}},      // Auto
    {'P', EventKind::Click, Button::PauseAuto, {}}, // Pause
    {'T', EventKind::Tick, {}, {}},                 // a tick of Timer1
    {'5', EventKind::Action, {}, "aStart"},         // F5
    {'6', EventKind::Action, {}, "AStop"},          // F6
    {'7', EventKind::Action, {}, "aAuto"},          // F7
    {'8', EventKind::Action, {}, "aNext"},          // F8
    {'B', EventKind::Action, {}, "aBack"},          // Backspace
};

// The event of this letter; nullptr when there is none.
constexpr const EventLetter* FindEventLetter(char letter) {
    for (const EventLetter& e : kEventLetters)
        if (e.letter == letter)
            return &e;
    return nullptr;
}

// Every action letter names an action of the window.
static_assert([] {
    for (const EventLetter& e : kEventLetters) {
        bool found = e.kind != EventKind::Action;
        for (const Action& a : kActions)
            found = found || a.name == e.action;
        if (!found)
            return false;
    }
    return true;
}());

} // namespace bubble
