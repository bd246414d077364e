#pragma once
// Back's memory of a run: enough copies of the traced program to put back the state before any
// step of the run, however long the run is, within a fixed number of copies and a byte budget.
//
// Before each step of a run, the state is kept as a checkpoint when its step count is a multiple
// of the current spacing (1 to begin with, so a short run keeps every state). When kCheckpoints
// are held, or the checkpoints would hold more than the budget, every other one is dropped and
// the spacing doubles. Back puts the nearest checkpoint at or before the wanted state back and
// steps forward from it to that state: the program is a value that steps exactly as its copy
// would, so the replayed steps report what they reported the first time.
//
// What a checkpoint holds: a program's copy shares the pages of its values with the program
// (pascal/shared_pages.h) until one of them is written, so a checkpoint costs what it copies
// outright (its screen, view, last report, frames, the tables of its pages) and the pages that
// the steps after it write (or the calls that return leave behind), whose old contents only the
// checkpoint then holds. The history counts both from the steps' reports (Bytes), erring on the
// high side: the HistoryBudget tests hold the count to what the heap gives back.
//
// Memory: at most kCheckpoints copies of the program, and about the budget. Time of one Back: at
// most one spacing of steps replayed.

#include "traced.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace bubble {

class History {
public:
    // Copies kept at most. A fixed-listing run (at most 127 steps) keeps every state.
    static constexpr std::size_t kCheckpoints = 256;
    // Bytes the checkpoints hold at most, but for the first and the newest, which are always
    // kept: Back reaches the run's first step whatever the first state and its pages cost.
    static constexpr std::size_t kBudget = std::size_t{64} << 20;

    explicit History(std::size_t budget = kBudget) : budget_(budget) {}

    // A new run begins, or the run ended: nothing to go back to.
    void Clear();
    // The program is about to take the next step of its run.
    void Keep(const TracedProgram& program);
    // Puts the state before the last step back into program. False when there is none.
    bool Back(TracedProgram& program);
    // Puts the state after the run's first step and `states` more back into program (an
    // earlier one than now): what Back that many times over would do, replaying at most one
    // spacing of steps. False when there is no such earlier state.
    bool GoTo(TracedProgram& program, std::uint64_t states);
    // The states Back can go back to: the steps taken since the run's first.
    std::uint64_t States() const { return steps_; }
    std::size_t Checkpoints() const { return kept_.size(); }
    // What the checkpoints hold, as estimated.
    std::size_t Bytes() const { return bytes_; }
    std::size_t Budget() const { return budget_; }

private:
    struct Checkpoint {
        std::uint64_t step; // the steps taken after the run's first when it was kept
        std::unique_ptr<TracedProgram> state;
        std::size_t own = 0;              // what its copy holds outright
        std::vector<std::uint64_t> pages; // pages written since it was kept, sorted
        std::size_t pagesBytes = 0;       // what they hold
    };
    // Notes the pages the program's last step wrote against the newest checkpoint.
    void Charge(const TracedProgram& program);
    // Keeps every other checkpoint, the first included; a dropped one's pages go to the one
    // before it.
    void Thin();

    std::vector<Checkpoint> kept_; // oldest first
    std::uint64_t steps_ = 0;
    std::uint64_t spacing_ = 1;
    std::size_t bytes_ = 0;
    std::size_t budget_;
};

// What a copy of the program holds outright, shared with nothing: its screen, view, last
// report, frames and page tables.
std::size_t CopyBytes(const TracedProgram& program);

} // namespace bubble
