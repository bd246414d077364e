#pragma once
// Moving through a run faster than one step at a time: the goals a run can be sent to (over the
// current statement's calls, out of the current call, to a line, to the next breakpoint, to a
// step of the run so far), when a step reaches one, and the breakpoints themselves.
//
// A statement that calls a function runs the call's steps and then its own: the step that
// completes a statement is one that neither enters a call nor returns from a function (a
// function's result goes back into the statement that called it, which completes on a later
// step); a procedure's return completes the statement that called it.

#include "report.h"
#include "shape.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace bubble {

// Breakpoints, by listing line (counted from 1). They belong to the program's text, not to a
// run: Start, Stop and the end of a run keep them.
class Breakpoints {
public:
    // Sets a breakpoint on this line, or clears the one there; true when it is set now.
    bool Toggle(int line);
    bool Has(int line) const { return lines_.contains(line); }
    bool Empty() const { return lines_.empty(); }
    const std::set<int>& Lines() const { return lines_; }
    void Clear() { lines_.clear(); }
    // The program's text changed from before to after (its lines, line 1 first): each
    // breakpoint follows its line where that line's text is still found, in the same order
    // among the unchanged lines; a breakpoint on a line that was edited stays on the edited
    // line that took its place; one whose line was removed goes.
    void Follow(const std::vector<std::string>& before, const std::vector<std::string>& after);

private:
    std::set<int> lines_;
};

// Where a run is sent.
enum class Goal : unsigned char {
    None,
    Over,       // the first step, at the starting depth or above, that completes a statement
    Out,        // the same, one call further out
    ToLine,     // the first step on a line
    Breakpoint, // the first step on a breakpoint's line
    ToStep,     // a step of the run so far (forward, replayed)
};

// Why a run sent to a goal stopped.
enum class Arrival : unsigned char {
    Reached,    // its goal
    Breakpoint, // a breakpoint on the way
    Waiting,    // a read waits for input
    Ended,      // the run ended (finished, or failed)
    Paused,     // Pause
    Stopped,    // Stop
};

// A run under way to a goal, and how it went.
struct Navigation {
    Goal goal = Goal::None;
    int depth = 0;           // Over, Out: the call depth (frames) at which it may stop
    int line = 0;            // ToLine: the line
    std::uint64_t step = 0;  // ToStep: the step (of History::States) it stops at
    int routine = -1;        // Over, Out: the routine stepped over or out of; -1: none
    std::uint64_t steps = 0; // the steps run so far
    Arrival arrival = Arrival::Reached;
};

// The step a statement completes with (see above).
inline bool CompletesStatement(const StepReport& r, const Shape& shape) {
    if (r.kind == StepKind::Call)
        return false;
    if (r.kind == StepKind::Return && r.routine >= 0 &&
        static_cast<std::size_t>(r.routine) < shape.routines.size())
        return !shape.routines[static_cast<std::size_t>(r.routine)].function;
    return true;
}

} // namespace bubble
