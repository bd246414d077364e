// libFuzzer target for the tracing interpreter: its input is a program's text, optionally
// followed by a NUL byte and the program's standard input. The text is scanned, parsed, checked
// and compiled; a program that compiles runs under a step budget, with Back's copies taken and
// restored on the way, and every step's report must fit the program's shape and listing.

#include "code.h"
#include "program.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

using namespace bubble;

namespace {

constexpr int kStepBudget = 20000;
constexpr std::size_t kScreenBudget = 1 << 20;

void Require(bool holds, const char* rule) {
    if (!holds) {
        std::fprintf(stderr, "broken rule: %s\n", rule);
        std::abort();
    }
}

void CheckStep(const pascal::Program& p) {
    const StepReport& r = p.LastStep();
    const Shape& shape = p.GetShape();
    Require(r.Line() >= 0 && r.Line() <= shape.Lines(), "a step's line is a line of the listing");
    for (const Access& a : r.accesses) {
        Require(a.variable >= 0 && a.variable < static_cast<int>(shape.variables.size()),
                "an access names a variable of the shape");
        const VariableShape& v = shape.variables[static_cast<std::size_t>(a.variable)];
        Require(v.array                  ? a.index >= v.low && a.index <= v.high
                : v.type == Type::String ? a.index >= 0 && a.index <= 255
                                         : a.index == 0,
                "an access's element lies within its array, its character within a string");
        Require(v.matrix ? a.column >= v.low2 && a.column <= v.high2 : a.column == 0,
                "an access's column lies within its matrix");
        Require(a.frame >= 0 && a.frame < p.Frames(), "an access's frame is one of the state's");
        Require(a.frame == 0 ? v.routine < 0 : p.Frame(a.frame).routine == v.routine,
                "an access's variable lives in its frame");
        Require(!v.byRef, "a var parameter is reported as what it names");
    }
    Require(r.ending != Ending::Failed || r.error != 0, "a failed step names its error");
    Require(!p.Running() || r.kind != StepKind::Stop, "a Stop ends the run");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = all.find('\0');
    const std::string_view source = all.substr(0, nul);
    const std::string_view input = nul == std::string_view::npos ? "" : all.substr(nul + 1);

    const pascal::Compiled compiled = pascal::Compile(source);
    if (!compiled.code) {
        Require(compiled.error.problem != pascal::Problem::None, "a refusal says why");
        Require(!compiled.errors.empty() && compiled.errors.size() <= pascal::kMaxErrors,
                "a refusal lists its problems, at most kMaxErrors");
        Require(compiled.errors.front().line == compiled.error.line &&
                    compiled.errors.front().column == compiled.error.column,
                "the one error is the first listed");
        for (std::size_t k = 1; k < compiled.errors.size(); ++k)
            Require(compiled.errors[k - 1].line <= compiled.errors[k].line,
                    "the problems are listed by place");
        return 0;
    }
    pascal::Program p(compiled.code, Random::Seeded(size));
    p.AddInput(input.substr(0, input.size() / 2));
    p.Begin();
    CheckStep(p);
    std::unique_ptr<TracedProgram> snapshot;
    // What the steps after the snapshot showed (but for one that left a read waiting, which a
    // copy that finds the input already there does not).
    std::vector<std::optional<std::pair<StepReport, View>>> shown;
    for (int n = 0; n < kStepBudget && p.Running(); ++n) {
        if (p.NeedsInput()) {
            p.AddInput(input.substr(input.size() / 2));
            p.CloseInput();
            Require(!p.NeedsInput(), "a closed input never waits");
        }
        if (n == 50)
            snapshot = p.Clone();
        p.DoStep();
        CheckStep(p);
        if (snapshot && shown.size() < 100) {
            if (p.NeedsInput())
                shown.emplace_back();
            else
                shown.emplace_back(std::pair(p.LastStep(), p.GetView()));
        }
        if (p.GetView().Memo1().Text().size() > kScreenBudget)
            break;
    }
    if (snapshot) {
        // Back: a copy taken earlier steps exactly as the original did from there, and shows
        // what it showed.
        pascal::Program again = static_cast<const pascal::Program&>(*snapshot);
        for (std::size_t n = 0; n < shown.size() && again.Running(); ++n) {
            again.DoStep();
            CheckStep(again);
            if (shown[n])
                Require(again.LastStep() == shown[n]->first && again.GetView() == shown[n]->second,
                        "a copy steps and shows as its original did");
        }
    }
    return 0;
}
