#include "history.h"

namespace bubble {

void History::Clear() {
    kept_.clear();
    steps_ = 0;
    spacing_ = 1;
}

void History::Keep(const TracedProgram& program) {
    if (steps_ % spacing_ == 0 && (kept_.empty() || kept_.back().step != steps_)) {
        if (kept_.size() == kCheckpoints) {
            // Keep every other checkpoint, the first included, and space new ones twice as far.
            std::size_t out = 0;
            for (std::size_t i = 0; i < kept_.size(); i += 2)
                kept_[out++] = std::move(kept_[i]);
            kept_.resize(out);
            spacing_ *= 2;
        }
        if (steps_ % spacing_ == 0)
            kept_.push_back({steps_, program.Clone()});
    }
    ++steps_;
}

bool History::Back(TracedProgram& program) {
    if (steps_ == 0 || kept_.empty())
        return false;
    const std::uint64_t target = steps_ - 1;
    while (kept_.back().step > target)
        kept_.pop_back();
    const Checkpoint& from = kept_.back();
    program.Restore(*from.state);
    for (std::uint64_t s = from.step; s < target; ++s)
        program.DoStep();
    steps_ = target;
    return true;
}

} // namespace bubble
