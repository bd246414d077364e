#pragma once
// The step engine: the traced program's variables and the 21 steps that execute it, one
// visible step per DoStep call, with every change each step makes to the display.
//
// What it does:
//  - Start (bbStartClick) runs step 0 at once, Next (bbNextClick) runs the next step,
//    Stop (bbStopClick, and step 20) resets the display and writes the end-of-run message.
//  - Each call reports what the timer should do (TimerOrder), so that automatic running can
//    re-arm it after every step while Auto is set.
//  - LastStep reports what the last step (or Stop) did: each step notes the line it highlights,
//    the variables it writes and reads and its output as it does them, beside marking them on
//    the display.
//
// What it does not do: own, start or wait for a timer, read a clock, sleep or touch a window.
// The random numbers come from the Random value given to it, so tests can script them.
//
// It is a plain value type: copying a Trace copies the whole traced state, the display and the
// random generator's state, so a copy steps exactly as its original would.

#include "display.h"
#include "random.h"
#include "step_report.h"
#include "steps.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

namespace bubble {

enum class TimerOrder {
    None,    // leave the timer as it is
    Enable,  // enable it (an already enabled timer keeps its wait)
    Disable, // disable it, cancelling a pending tick
};

// What Stop writes on the screen, unless the window gives it in another language.
inline constexpr const char* kEndMessage = "Программа закончена...";

class Trace {
public:
    // endMessage: what Stop writes on the screen, in the window's language.
    explicit Trace(Random random = Random::FromDevice(), std::string endMessage = kEndMessage)
        : random_(random), endMessage_(std::move(endMessage)) {}

    // Automatic running is on; set by the run control, cleared by Start and Stop.
    bool Auto = false;

    TimerOrder DoStep();
    TimerOrder bbStartClick();
    TimerOrder bbNextClick() { return DoStep(); }
    TimerOrder bbStopClick();

    // NextStep := 0, so that the next DoStep begins a new run (used by Auto).
    void Rewind() { NextStep_ = 0; }

    int NextStep() const { return NextStep_; }
    std::int32_t M(int i) const { return m_[static_cast<std::size_t>(i)]; }
    std::int32_t X() const { return x_; }

    // What the last DoStep or Stop did.
    const StepReport& LastStep() const { return last_; }

    Display& View() { return display_; }
    const Display& View() const { return display_; }

    // The same traced state, display and generator state.
    friend bool operator==(const Trace&, const Trace&) = default;

private:
    std::int32_t& m(int i) { return m_[static_cast<std::size_t>(i)]; }
    void Execute(int step);

    // The step's own record, noted as the step acts: the line it highlights, the variables it
    // writes and reads (with their values at that moment), what it writes on the screen.
    void Highlight(int line);
    void Wrote(Variable v, int index = 0) { Note(v, index, true); }
    void Read(Variable v, int index = 0) { Note(v, index, false); }
    void Note(Variable v, int index, bool written);
    void Printed(Output output, std::int32_t written = 0);

    Random random_;
    std::string endMessage_;
    int NextStep_ = 0;
    StepReport last_;
    std::array<std::int32_t, kCells + 1> m_{}; // [0] unused: indexed from 1 as in the program
    std::int32_t x_ = 0;
    std::int32_t temp_ = 0;
    bool isswap_ = false;
    Display display_;
};

} // namespace bubble
