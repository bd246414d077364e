#pragma once
// When the trace steps: the five buttons' commands, automatic running with Timer1 and
// Pause, and the window's actions (the keys and the listing copy).
//
// Automatic running: Auto runs step 0 at once and enables the timer; each tick disables the
// timer and runs one step, and every step re-arms the timer while Auto is set, so steps follow
// one interval apart. Pause switches a running trace between automatic and manual stepping.
// When the timer is refused, the error is reported once and the trace stands still in
// automatic running until Pause or Stop.
//
// It neither sleeps nor reads a clock; the pace is the timer's alone.

#include "interfaces.h"
#include "listing_copy.h"
#include "trace.h"

#include <array>
#include <optional>
#include <string_view>

namespace bubble {

struct Action;

class RunControl {
public:
    // captionOf reads the window's labels for the listing copy.
    RunControl(Trace& trace, Timer& timer, ErrorReport& errors, Clipboard& clipboard,
               CaptionOf captionOf)
        : trace_(trace), timer_(timer), errors_(errors), clipboard_(clipboard),
          captionOf_(std::move(captionOf)) {}

    void bbStartClick();
    void bbNextClick();
    void bbStopClick();
    void bbAutoClick();
    void bbPauseAutoClick();
    void Timer1Timer();
    // The click handler of this button.
    void Click(Button b);

    // ACopyCodeExecute: the listing, read from the window's labels, onto the clipboard.
    void ACopyCodeExecute();

    // Runs an action of the window's action list (kActions): only while the button that gates
    // it is enabled, so a key acts exactly as its button would, and never when it is disabled.
    void Execute(const Action& action);

private:
    // Carries out a step's timer order; false when the timer was refused (already reported).
    bool Apply(TimerOrder order);

    Trace& trace_;
    Timer& timer_;
    ErrorReport& errors_;
    Clipboard& clipboard_;
    CaptionOf captionOf_;
};

// One action of the window's action list ActionList1: the one place where a key is declared.
struct Action {
    std::string_view name;      // the action's name, as the window names it
    int shortcut;               // key code in the low byte, Ctrl = $4000: 116 is F5
    std::optional<Button> gate; // acts only while this button is enabled; none: always
    void (RunControl::*run)();  // what it runs
    std::string_view label;     // how the key list and the buttons' tips name it; empty: unlisted
};

inline constexpr int kCtrlFlag = 0x4000;

inline constexpr std::array<Action, 5> kActions{{
    {"aStart", 116, Button::Start, &RunControl::bbStartClick, "Start"},
    {"aNext", 119, Button::Next, &RunControl::bbNextClick, "Next"},
    {"AStop", 117, Button::Stop, &RunControl::bbStopClick, "Stop"},
    {"aAuto", 118, Button::Auto, &RunControl::bbAutoClick, "Auto"},
    {"ACopyCode", kCtrlFlag | 'C', std::nullopt, &RunControl::ACopyCodeExecute, ""},
}};

// The action of this name; nullptr when there is none.
constexpr const Action* FindAction(std::string_view name) {
    for (const Action& a : kActions)
        if (a.name == name)
            return &a;
    return nullptr;
}

} // namespace bubble
