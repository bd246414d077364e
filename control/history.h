#pragma once
// Back's memory of a run: enough copies of the traced program to put back the state before any
// step of the run, however long the run is, within a fixed number of copies.
//
// Before each step of a run, the state is kept as a checkpoint when its step count is a multiple
// of the current spacing (1 to begin with, so a short run keeps every state). When kCheckpoints
// are held, every other one is dropped and the spacing doubles. Back puts the nearest checkpoint
// at or before the wanted state back and steps forward from it to that state: the program is a
// value that steps exactly as its copy would, so the replayed steps report what they reported
// the first time.
//
// Memory: at most kCheckpoints copies of the program. Time of one Back: at most one spacing of
// steps replayed.

#include "traced.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace bubble {

class History {
public:
    // Copies kept at most. A fixed-listing run (at most 127 steps) keeps every state.
    static constexpr std::size_t kCheckpoints = 256;

    // A new run begins, or the run ended: nothing to go back to.
    void Clear();
    // The program is about to take the next step of its run.
    void Keep(const TracedProgram& program);
    // Puts the state before the last step back into program. False when there is none.
    bool Back(TracedProgram& program);
    // The states Back can go back to: the steps taken since the run's first.
    std::uint64_t States() const { return steps_; }
    std::size_t Checkpoints() const { return kept_.size(); }

private:
    struct Checkpoint {
        std::uint64_t step; // the steps taken after the run's first when it was kept
        std::unique_ptr<TracedProgram> state;
    };
    std::vector<Checkpoint> kept_; // oldest first
    std::uint64_t steps_ = 0;
    std::uint64_t spacing_ = 1;
};

} // namespace bubble
