#pragma once
// What one step of the trace did, in plain data: the listing line it highlighted, the variables
// it wrote and read (a comparison reads both cells), with the values they hold after the step,
// and what it did to the screen. The step engine notes each of these as the step does it; screen
// readers are told it, and a history of states keeps it. It holds facts, no prose.

#include "display.h"
#include "steps.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace bubble {

struct Access {
    Variable variable = Variable::M;
    int index = 0; // 1..5 for m, 0 for the others
    bool written = false;
    std::int32_t value = 0; // isswap: 1 for true, 0 for false
    friend bool operator==(const Access&, const Access&) = default;
};

enum class Output {
    None,
    Clear,   // step 0 empties the screen
    Write,   // write(m[x]:5)
    NewLine, // writeln
    Message, // Stop writes the end-of-run message
};

struct StepReport {
    int step = -1; // the step that ran, 0..20 (step::kStop: Stop); -1 before the first
    int line = 0;  // the highlighted listing line, 0 for none
    Output output = Output::None;
    std::int32_t written = 0; // the value a Write put on the screen
    bool finished = false;    // Stop ended a run that had reached its last step

    // In the order the step made them.
    std::span<const Access> Accesses() const { return {accesses_.data(), count_}; }
    void Add(const Access& a) { accesses_[count_++] = a; }
    // The step compares the two cells it reads.
    bool Compares() const { return step == step::kCompare; }

    friend bool operator==(const StepReport& a, const StepReport& b) {
        return a.step == b.step && a.line == b.line && a.output == b.output &&
               a.written == b.written && a.finished == b.finished &&
               std::equal(a.Accesses().begin(), a.Accesses().end(), b.Accesses().begin(),
                          b.Accesses().end());
    }

private:
    std::array<Access, 4> accesses_{}; // a step reads at most two variables and writes one
    std::size_t count_ = 0;
};

} // namespace bubble
