#include "history.h"

#include "state.h"

#include <algorithm>
#include <iterator>

namespace bubble {

namespace {

// A file program keeps its values, their written flags and its strings in pages of kPage
// elements (pascal/shared_pages.h): writing an element of a page a copy shares copies the page.
constexpr std::size_t kPage = 512;
constexpr std::size_t kAllocation = 64; // what the heap adds to an allocation, and its header
constexpr std::size_t kValuesPage = kPage * (sizeof(std::int64_t) + 1) + 2 * kAllocation;
constexpr std::size_t kTextsPage = kPage * sizeof(std::string) + kAllocation;
constexpr std::size_t kLongText = 256 + kAllocation; // a string's text on the heap, at most
constexpr std::size_t kPageEntry = 3 * 16;           // a page's pointers in the copy's tables
constexpr std::size_t kFrameBytes = 256;             // a call's frame and its records
constexpr std::size_t kCopyBase = 4096;              // the copy itself and its small parts

// A page written, as a key: its frame, variable and block of kPage elements; the low bit says
// the page holds strings. The same key for the same page in every step.
std::uint64_t PageKey(int frame, int variable, std::uint64_t block, bool text) {
    std::uint64_t k = static_cast<std::uint32_t>(frame);
    k = k * 0x100000001b3ULL ^ static_cast<std::uint32_t>(variable);
    k = k * 0x100000001b3ULL ^ block;
    return (k << 1) | (text ? 1 : 0);
}

std::size_t PageBytes(std::uint64_t key, std::size_t strings) {
    if ((key & 1) == 0)
        return kValuesPage;
    return kValuesPage + kTextsPage + std::min(strings, kPage) * kLongText;
}

std::size_t Strings(const Shape& shape) {
    std::size_t n = 0;
    for (const VariableShape& v : shape.variables)
        n += v.type == Type::String && !v.array;
    return n;
}

} // namespace

std::size_t CopyBytes(const TracedProgram& program) {
    std::size_t bytes = kCopyBase;
    const View& view = program.GetView();
    bytes += view.Memo1().Text().size() + static_cast<std::size_t>(view.Boxes()) * sizeof(Box) +
             view.Marks().size() * sizeof(Marked);
    for (const Marked& m : view.Marks())
        bytes += m.value.text.size();
    const StepReport& last = program.LastStep();
    bytes += last.text.size() + last.accesses.size() * sizeof(Access);
    for (const Access& a : last.accesses)
        bytes += a.value.text.size();
    if (const ProgramState* state = program.State()) {
        const Shape& shape = program.GetShape();
        const int frames = state->Frames();
        std::size_t cells = 0;
        for (int f = 0; f < frames; ++f) {
            const int routine = state->Frame(f).routine;
            for (const VariableShape& v : shape.variables)
                if (v.routine == routine)
                    cells += static_cast<std::size_t>(v.Cells()) + 1;
        }
        const std::size_t pages = cells / kPage + static_cast<std::size_t>(frames) + 1;
        bytes += pages * kPageEntry + static_cast<std::size_t>(frames) * kFrameBytes +
                 static_cast<std::size_t>(frames) * shape.variables.size() * sizeof(std::int64_t);
    }
    return bytes;
}

void History::Clear() {
    kept_.clear();
    steps_ = 0;
    spacing_ = 1;
    bytes_ = 0;
}

void History::Charge(const TracedProgram& program) {
    if (kept_.empty() || !program.State())
        return; // the fixed listing's copies share nothing: CopyBytes is all they hold
    Checkpoint& newest = kept_.back();
    const Shape& shape = program.GetShape();
    std::size_t strings = 0;
    auto note = [&](std::uint64_t key) {
        const auto at = std::lower_bound(newest.pages.begin(), newest.pages.end(), key);
        if (at != newest.pages.end() && *at == key)
            return;
        newest.pages.insert(at, key);
        if ((key & 1) && strings == 0)
            strings = Strings(shape);
        const std::size_t b = PageBytes(key, strings);
        newest.pagesBytes += b;
        bytes_ += b;
    };
    // A frame the newest checkpoint has not seen lies in pages of its own, shared with none.
    const ProgramState* kept = newest.state->State();
    const int keptFrames = kept ? kept->Frames() : 1;
    const StepReport& last = program.LastStep();
    for (const Access& a : last.accesses) {
        if (!a.written || a.frame >= keptFrames)
            continue;
        const VariableShape& v = shape.variables[static_cast<std::size_t>(a.variable)];
        if (!v.array) {
            note(PageKey(a.frame, a.variable, 0, v.type == Type::String));
            continue;
        }
        const std::uint64_t element =
            static_cast<std::uint64_t>(a.index - v.low) * static_cast<std::uint64_t>(v.Columns()) +
            static_cast<std::uint64_t>(v.matrix ? a.column - v.low2 : 0);
        note(PageKey(a.frame, a.variable, element / kPage, false));
        // The variable's blocks need not start on a page: its writes may reach one page more.
        note(PageKey(a.frame, a.variable, ~std::uint64_t{0}, false));
    }
    if (last.kind == StepKind::Call) {
        // The new frame's first page may be the last one of the frames before it, copied once.
        note(PageKey(-1, 0, 0, false));
    }
    // The frames the newest checkpoint has and the program no longer has (their calls
    // returned) left their pages to the checkpoint.
    for (int frame = program.State()->Frames(); kept && frame < keptFrames; ++frame) {
        const int routine = kept->Frame(frame).routine;
        if (routine < 0)
            continue;
        std::size_t cells = 0;
        for (int local : shape.routines[static_cast<std::size_t>(routine)].locals)
            cells +=
                static_cast<std::size_t>(shape.variables[static_cast<std::size_t>(local)].Cells());
        for (std::size_t page = 0; page < cells / kPage + 2; ++page)
            note(PageKey(-2, frame, page, false));
    }
}

void History::Thin() {
    std::size_t out = 0;
    for (std::size_t i = 0; i < kept_.size(); ++i) {
        if (i % 2 == 0) {
            if (out != i)
                kept_[out] = std::move(kept_[i]);
            ++out;
            continue;
        }
        // Dropped: what it held outright goes, and the pages written after it count for the
        // one before, once each.
        Checkpoint& into = kept_[out - 1];
        Checkpoint& gone = kept_[i];
        bytes_ -= gone.own + gone.pagesBytes + into.pagesBytes;
        std::vector<std::uint64_t> pages;
        pages.reserve(into.pages.size() + gone.pages.size());
        std::set_union(into.pages.begin(), into.pages.end(), gone.pages.begin(), gone.pages.end(),
                       std::back_inserter(pages));
        into.pages = std::move(pages);
        std::size_t strings = 0;
        into.pagesBytes = 0;
        for (std::uint64_t key : into.pages) {
            if ((key & 1) && strings == 0)
                strings = Strings(into.state->GetShape());
            into.pagesBytes += PageBytes(key, strings);
        }
        bytes_ += into.pagesBytes;
    }
    kept_.resize(out);
    spacing_ *= 2;
}

void History::Keep(const TracedProgram& program) {
    Charge(program);
    const bool due = steps_ % spacing_ == 0 && (kept_.empty() || kept_.back().step != steps_);
    const std::size_t own = due ? CopyBytes(program) : 0;
    // Over the budget (the pages the last step wrote, or the copy about to be made), or as many
    // as may be kept: every other one goes.
    while (kept_.size() > 1 && (bytes_ + own > budget_ || (due && kept_.size() == kCheckpoints)))
        Thin();
    if (due && steps_ % spacing_ == 0) {
        kept_.push_back({steps_, program.Clone(), own, {}, 0});
        bytes_ += own;
    }
    ++steps_;
}

bool History::Back(TracedProgram& program) {
    return steps_ > 0 && GoTo(program, steps_ - 1);
}

bool History::GoTo(TracedProgram& program, std::uint64_t target) {
    if (target >= steps_ || kept_.empty())
        return false;
    while (kept_.back().step > target) {
        bytes_ -= kept_.back().own + kept_.back().pagesBytes;
        kept_.pop_back();
    }
    const Checkpoint& from = kept_.back();
    program.Restore(*from.state);
    for (std::uint64_t s = from.step; s < target; ++s)
        program.DoStep();
    steps_ = target;
    return true;
}

} // namespace bubble
