#pragma once
// What the run control needs of a traced program, whichever it is: the fixed listing's step
// engine or a program read from a file. It begins a run, takes one step at a time and stops; it
// says whether a run is going; and after each of these it reports what it did and shows its
// view, painted from that report.
//
// A traced program is a value: Clone and Restore copy its whole state (variables, position,
// view, random generator, input), so a copy steps exactly as its original would. Back keeps such
// copies and steps forward again from them.
//
// It owns no timer, reads no clock and knows no buttons: when a step runs is the run control's
// business.

#include "report.h"
#include "shape.h"
#include "view.h"

#include <memory>

namespace bubble {

class ProgramState;

class TracedProgram {
public:
    virtual ~TracedProgram() = default;

    virtual const Shape& GetShape() const = 0;

    // A new run, and its first step at once.
    virtual void Begin() = 0;
    // The next step of a running program. The step after its last ends the run (as Stop does),
    // and so does a step that fails.
    virtual void DoStep() = 0;
    // Ends the run: the view resets and the end message goes to the screen.
    virtual void Stop() = 0;
    // Begin has run and the run has not ended.
    virtual bool Running() const = 0;
    // The run waits for a line of input before its next step can run.
    virtual bool NeedsInput() const { return false; }

    // What the last Begin, DoStep or Stop did.
    virtual const StepReport& LastStep() const = 0;
    virtual const View& GetView() const = 0;
    // Its state as a debugger offers it (state.h): frames, values, references. A program whose
    // view has a box for each cell need not offer one: its boxes are its state (StateOf).
    virtual const ProgramState* State() const { return nullptr; }

    // A copy of the whole state, and putting one back (of the same program).
    virtual std::unique_ptr<TracedProgram> Clone() const = 0;
    virtual void Restore(const TracedProgram& snapshot) = 0;
};

// Clone and Restore for a program that is a plain value type.
template <class Derived> class ValueProgram : public TracedProgram {
public:
    std::unique_ptr<TracedProgram> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    void Restore(const TracedProgram& snapshot) override {
        static_cast<Derived&>(*this) = static_cast<const Derived&>(snapshot);
    }
    // No state of its own: programs compare by their own members.
    friend bool operator==(const ValueProgram&, const ValueProgram&) { return true; }
};

} // namespace bubble
