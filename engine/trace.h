#pragma once
// The step engine: the traced program's variables and the 21 steps that execute it, one
// visible step per DoStep call, with every change each step makes to the display.
//
// What it does:
//  - Start (bbStartClick) runs step 0 at once, Next (bbNextClick) runs the next step,
//    Stop (bbStopClick, and step 20) resets the display and writes the end-of-run message.
//  - Each call reports what the timer should do (TimerOrder), so that automatic running can
//    re-arm it after every step while Auto is set.
//  - LastStep describes what the last step (or Stop) did, read off the display it left.
//
// What it does not do: own, start or wait for a timer, read a clock, sleep or touch a window.
// The random numbers come from the Random value given to it, so tests can script them.
//
// It is a plain value type: copying a Trace copies the whole traced state, the display and the
// random generator's state, so a copy steps exactly as its original would.

#include "display.h"
#include "random.h"
#include "step_report.h"

#include <array>
#include <cstdint>

namespace bubble {

enum class TimerOrder {
    None,    // leave the timer as it is
    Enable,  // enable it (an already enabled timer keeps its wait)
    Disable, // disable it, cancelling a pending tick
};

inline constexpr const char* kEndMessage = "Программа закончена...";
inline constexpr int kLastStep = kStopStep;

class Trace {
public:
    explicit Trace(Random random = Random::FromDevice()) : random_(random) {}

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
    StepReport LastStep() const;

    Display& View() { return display_; }
    const Display& View() const { return display_; }

    // The same traced state, display and generator state.
    friend bool operator==(const Trace&, const Trace&) = default;

private:
    std::int32_t& m(int i) { return m_[static_cast<std::size_t>(i)]; }
    void Execute(int step);

    Random random_;
    int NextStep_ = 0;
    int lastStep_ = -1;
    std::array<std::int32_t, kCells + 1> m_{}; // [0] unused: indexed from 1 as in the program
    std::int32_t x_ = 0;
    std::int32_t temp_ = 0;
    bool isswap_ = false;
    Display display_;
};

} // namespace bubble
