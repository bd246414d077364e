/*
 * Runs a program step by step: the machine fills the one shared report, and that report is then
 * painted onto the view, so both always describe the same step.
 */
#include "program.h"

#include <utility>

namespace bubble::pascal {

Program::Program(std::shared_ptr<const Code> code, Random random)
    : machine_(std::move(code), std::move(random)) {}

void Program::Begin() {
    machine_.Reset();
    view_ = View();
    last_.Reset(-1, StepKind::Begin);
    DoStep();
}

void Program::DoStep() {
    if (machine_.Running() && !machine_.NeedsInput()) {
        machine_.Step(last_);
        Paint(last_, view_);
    }
    if (machine_.NeedsInput()) { // the read's own line is current while it waits
        machine_.Settle();
        view_.MarkWaiting(machine_.NextLine());
    }
}

void Program::Stop() {
    // The argument is worked out before Reset runs, so the stop is numbered one past the last
    // step.
    last_.Reset(last_.step + 1, StepKind::Stop);
    last_.ending = Ending::Stopped;
    last_.keepsValues = true;
    machine_.End();
    Paint(last_, view_);
}

} // namespace bubble::pascal
