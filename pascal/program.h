#pragma once
// A Pascal program read from a file, as a traced program the run control drives: the machine
// runs its steps, and each step's report paints the view (the one paint rule of view.h). Its
// state (state.h) is the machine's: the globals, a frame for each call under way, a var
// parameter as the place it names.
//
// A plain value: the compiled code is shared by every copy, the rest (the machine's values,
// the view, the last report) is copied, so Clone and Restore snapshot a run for Back.
//
// Input: AddInput appends text to the program's standard input as it comes (the window: a typed
// line with its "\n"); CloseInput marks its end. A read that finds too little input while it
// is not closed waits: NeedsInput() is true and DoStep does nothing until input comes. Begin
// reads the input again from its start.

#include "code.h"
#include "machine.h"
#include "random.h"
#include "state.h"
#include "traced.h"

#include <memory>
#include <string_view>

namespace bubble::pascal {

class Program final : public ValueProgram<Program>, public ProgramState {
public:
    Program(std::shared_ptr<const Code> code, Random random);

    const Shape& GetShape() const override { return machine_.GetCode().shape; }
    void Begin() override;
    void DoStep() override;
    void Stop() override;
    bool Running() const override { return machine_.Running(); }
    bool NeedsInput() const override { return machine_.NeedsInput(); }
    const StepReport& LastStep() const override { return last_; }
    const View& GetView() const override { return view_; }
    const ProgramState* State() const override { return this; }

    int Frames() const override { return machine_.Frames(); }
    FrameInfo Frame(int frame) const override { return machine_.FrameAt(frame); }
    Value Get(const Place& place) const override { return machine_.Get(place); }
    Place Target(int frame, int variable) const override {
        return machine_.Target(frame, variable);
    }
    int Touched(int frame, int variable) const override {
        return machine_.Touched(frame, variable);
    }

    void AddInput(std::string_view text) { machine_.AddInput(text); }
    void CloseInput() { machine_.CloseInput(); }
    // Why the last run failed (its report is a Stop with Ending::Failed).
    const RuntimeError& Error() const { return machine_.Error(); }
    const Machine& GetMachine() const { return machine_; }

private:
    Machine machine_;
    StepReport last_;
    View view_; // no boxes: the values are the machine's (State), the view keeps the marks
};

} // namespace bubble::pascal
