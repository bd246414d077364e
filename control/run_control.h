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
// Back: every step of a run but step 0 first keeps a copy of the whole trace (display, traced
// variables and random generator), so Back can put the state before the last step back and a
// Next after it runs that step again with the same numbers. Start, Auto, Stop and the end of a
// run forget these copies; one run has at most 127 steps, so at most kHistory are kept.
//
// It neither sleeps nor reads a clock; the pace is the timer's alone.

#include "interfaces.h"
#include "listing_copy.h"
#include "trace.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace bubble {

struct Action;
struct EventLetter;

// What a command changed, for those who tell it: a step ran (Stop included), Back went back one
// step, or Pause switched between automatic and manual running. A command that could not act,
// and the listing copy, change nothing.
enum class Change { None, Step, Back, Mode };

class RunControl {
public:
    // listing: the window's listing labels, which the listing copy reads.
    RunControl(Trace& trace, Timer& timer, ErrorReport& errors, Clipboard& clipboard,
               const ListingLabels& listing);

    // The most states Back can go through: more than the 126 steps after step 0 of the
    // longest run.
    static constexpr std::size_t kHistory = 128;

    void bbStartClick();
    void bbNextClick();
    void bbStopClick();
    void bbAutoClick();
    void bbPauseAutoClick();
    void Timer1Timer();
    // One step back: the state before the last step, in manual running (Auto off, the timer
    // disabled). Nothing when the run has no earlier state.
    void bbBackClick();
    // States Back can go back to.
    std::size_t History() const { return history_.size(); }
    // The click handler of this button.
    void Click(Button b);

    // ACopyCodeExecute: the listing, read from the window's labels, onto the clipboard.
    void ACopyCodeExecute();

    // Runs an action of the window's action list (kActions): only while the button that gates
    // it is enabled, so a key acts exactly as its button would, and never when it is disabled.
    void Execute(const Action& action);

    // Delivers one event as the window would (events.h): a click only while its button is
    // enabled, an action only while its gate is, a tick only while the timer is enabled.
    void Deliver(const EventLetter& event);

    // What the commands since the last call changed (the last of them that changed anything),
    // and forget it.
    Change TakeChange() { return std::exchange(change_, Change::None); }

    // While automatic running waits for its next step, that wait lasts at least ms from now:
    // the timer's interval, or longer when what is being said of the last step needs longer.
    void PaceAuto(int ms);

private:
    // Carries out a step's timer order; false when the timer was refused (already reported).
    bool Apply(TimerOrder order);
    // DoStep, keeping the state before it for Back; the end of a run forgets them all.
    TimerOrder Step();

    Trace& trace_;
    Timer& timer_;
    ErrorReport& errors_;
    Clipboard& clipboard_;
    const ListingLabels& listing_;
    std::vector<Trace> history_; // oldest first; capacity kHistory, reserved once
    Change change_ = Change::None;
};

// One action of the window's action list ActionList1: the one place where a key is declared.
struct Action {
    std::string_view name;      // the action's name, as the window names it
    int shortcut;               // key code in the low byte, Ctrl = $4000: 116 is F5
    std::optional<Button> gate; // acts only while this button is enabled; none: always
    void (RunControl::*run)();  // what it runs
};

inline constexpr int kCtrlFlag = 0x4000;

inline constexpr int kBackspace = 8;

// What the window and --help call each action is the window's to say (ui/Layout.h).
inline constexpr std::array<Action, 6> kActions{{
    {"aStart", 116, Button::Start, &RunControl::bbStartClick},
    {"aNext", 119, Button::Next, &RunControl::bbNextClick},
    {"AStop", 117, Button::Stop, &RunControl::bbStopClick},
    {"aAuto", 118, Button::Auto, &RunControl::bbAutoClick},
    {"ACopyCode", kCtrlFlag | 'C', std::nullopt, &RunControl::ACopyCodeExecute},
    // Back obeys Next's button: it acts in manual running only.
    {"aBack", kBackspace, Button::Next, &RunControl::bbBackClick},
}};

// The action of this name; nullptr when there is none.
constexpr const Action* FindAction(std::string_view name) {
    for (const Action& a : kActions)
        if (a.name == name)
            return &a;
    return nullptr;
}

// The action of this shortcut code; nullptr when no action has it.
constexpr const Action* ActionOfShortcut(int shortcut) {
    for (const Action& a : kActions)
        if (a.shortcut == shortcut)
            return &a;
    return nullptr;
}

} // namespace bubble
