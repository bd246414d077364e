#pragma once
// When the trace steps: the five buttons' commands, automatic running with Timer1 and
// Pause, and the keyboard commands that call the buttons' commands when they are enabled.
//
// Automatic running: Auto runs step 0 at once and enables the timer; each tick disables the
// timer and runs one step, and every step re-arms the timer while Auto is set, so steps follow
// one interval apart. Pause switches a running trace between automatic and manual stepping.
// When the timer is refused, the error is reported once and the trace stands still in
// automatic running until Pause or Stop.
//
// It neither sleeps nor reads a clock; the pace is the timer's alone.

#include "interfaces.h"
#include "trace.h"

#include <array>
#include <string_view>

namespace bubble {

// The window's commands that have a key. CopyCode is the window's own (listing_copy.h).
enum class Command { Start, Next, Stop, Auto, CopyCode };

// The window's action list: name, shortcut code (key code in the low byte, Ctrl = $4000) and
// what it does.
struct ActionSpec {
    std::string_view name;
    int shortcut;
    Command command;
};

inline constexpr int kCtrlFlag = 0x4000;
inline constexpr int kShiftFlag = 0x2000;
inline constexpr int kAltFlag = 0x8000;

inline constexpr std::array<ActionSpec, 5> kActions{{
    {"aStart", 116, Command::Start},
    {"aNext", 119, Command::Next},
    {"AStop", 117, Command::Stop},
    {"aAuto", 118, Command::Auto},
    {"ACopyCode", kCtrlFlag | 'C', Command::CopyCode},
}};

class RunControl {
public:
    RunControl(Trace& trace, Timer& timer, ErrorReport& errors)
        : trace_(trace), timer_(timer), errors_(errors) {}

    void bbStartClick();
    void bbNextClick();
    void bbStopClick();
    void bbAutoClick();
    void bbPauseAutoClick();
    void Timer1Timer();

    // The keys: each calls its button's command only while that button is enabled.
    void aStartExecute() { Execute(Command::Start); }
    void aNextExecute() { Execute(Command::Next); }
    void AStopExecute() { Execute(Command::Stop); }
    void aAutoExecute() { Execute(Command::Auto); }
    // Start, Next, Stop or Auto; CopyCode is left to the window, which owns the labels.
    void Execute(Command c);

    const Trace& State() const { return trace_; }

private:
    // Carries out a step's timer order; false when the timer was refused (already reported).
    bool Apply(TimerOrder order);

    Trace& trace_;
    Timer& timer_;
    ErrorReport& errors_;
};

} // namespace bubble
