#pragma once
// A Timer for tests and tools: nothing happens by itself; Tick() delivers the tick that a
// real timer would deliver one interval after it was enabled.

#include "interfaces.h"

namespace bubble {

class FakeTimer final : public Timer {
public:
    bool Enable() override {
        if (refuse)
            return false;
        if (!enabled_) {
            enabled_ = true;
            ++waits; // a new wait starts only when the timer was disabled
        }
        return true;
    }
    void Disable() override { enabled_ = false; }
    bool Enabled() const override { return enabled_; }
    int Interval() const override { return interval; }
    void Lengthen(int ms) override {
        if (!enabled_)
            return;
        ++waits;
        lengthened = ms;
    }

    bool refuse = false;           // make Enable fail as a system without free timers would
    int waits = 0;                 // waits started so far
    int interval = kTimerInterval; // what Interval answers
    int lengthened = 0;            // the length of the last lengthened wait

private:
    bool enabled_ = false;
};

} // namespace bubble
