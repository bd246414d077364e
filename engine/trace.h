#pragma once
// The step engine of the fixed listing: its traced variables and the 21 steps that execute it,
// one visible step per DoStep call.
//
// What it does:
//  - Begin (Start and Auto) runs step 0 at once, DoStep (Next and the timer) runs the next
//    step, Stop (and step 20) ends the run with the end-of-run message.
//  - Each step computes and reports what it did (LastStep): the line it highlights, the
//    variables it writes and reads with their values, its output. The one paint rule of the
//    ground floor (Paint in view.h) turns the report into the view; no step paints.
//
// What it does not do: know buttons, a timer or automatic running, read a clock, sleep or touch
// a window. The random numbers come from the Random value given to it, so tests can script them.
//
// It is a plain value type: copying a Trace copies the whole traced state, the view and the
// random generator's state, so a copy steps exactly as its original would.

#include "random.h"
#include "report.h"
#include "shape.h"
#include "steps.h"
#include "traced.h"
#include "view.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace bubble {

// The traced variables, by their place in the fixed listing's shape.
namespace var {
inline constexpr int kM = 0;
inline constexpr int kX = 1;
inline constexpr int kTemp = 2;
inline constexpr int kIsSwap = 3;
} // namespace var

inline constexpr int kCells = 5;

// The fixed listing's shape: its 26 lines, and m[1..5], x, temp, isswap.
const Shape& FixedShape();

// What Stop writes on the screen, unless the window gives it in another language.
inline constexpr const char* kEndMessage = "Программа закончена...";

class Trace final : public ValueProgram<Trace> {
public:
    // endMessage: what Stop writes on the screen, in the window's language.
    explicit Trace(Random random = Random::FromDevice(), std::string endMessage = kEndMessage);

    const Shape& GetShape() const override { return FixedShape(); }
    // NextStep := 0, then step 0.
    void Begin() override;
    void DoStep() override;
    // bbStopClick's effect on the trace; step 20 runs it too.
    void Stop() override;
    bool Running() const override { return NextStep_ != 0; }
    const StepReport& LastStep() const override { return last_; }
    const View& GetView() const override { return view_; }

    int NextStep() const { return NextStep_; }
    std::int32_t M(int i) const { return m_[static_cast<std::size_t>(i)]; }

    // The same traced state, view and generator state.
    friend bool operator==(const Trace&, const Trace&) = default;

private:
    std::int32_t& m(int i) { return m_[static_cast<std::size_t>(i)]; }
    // What step `step` does, reported into last_.
    void Execute(int step);
    void Finish(Ending ending);

    // The step's report, noted as the step acts: the line it highlights, the variables it reads
    // and writes (with their values at that moment), what it writes on the screen.
    void HighlightLine(int line) { last_.where = {line, 0, line, 0}; }
    void Wrote(int variable, int index = 0) { Note(variable, index, true); }
    void Read(int variable, int index = 0) { Note(variable, index, false); }
    void Note(int variable, int index, bool written);
    void Printed(Output output, std::string_view text = {});

    Random random_;
    std::string endMessage_;
    int NextStep_ = 0;
    StepReport last_;
    std::array<std::int32_t, kCells + 1> m_{}; // [0] unused: indexed from 1 as in the program
    std::int32_t x_ = 0;
    std::int32_t temp_ = 0;
    bool isswap_ = false;
    View view_;
};

} // namespace bubble
