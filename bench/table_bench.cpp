// The trace table as Ctrl+T makes it: 10,000 rows replayed from a run's first state, then its
// text and its HTML, for programs that make a wide or a deep table.
//
//   build/bench/table_bench
//
// Fill1M: a loop over an array of 1,048,576 cells (each copy of the program holds them all).
// Fib: a recursive Fibonacci, 10,000 steps of calls and returns. Arrays1000: a thousand arrays
// of a hundred cells, and a loop that writes a few of them. Each is timed for the whole of
// Ctrl+T: MakeTraceTable, TableText and TableHtml; columns is the table's width. The three
// interpreted ones include the replay's steps, which cost what the interpreter's steps cost.
// Table1M: the table's own cost, on a program whose steps cost nothing: a state of 1,048,576
// cells that each step writes one more of, and a call under way every other hundred steps.

#include "code.h"
#include "program.h"
#include "state.h"
#include "trace_table.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace bubble;

std::string Fill1M() {
    return "program fill;\n"
           "var a: array[1..1048576] of integer;\n"
           "  i: integer;\n"
           "begin\n"
           "  for i := 1 to 1048576 do\n"
           "    a[i] := i mod 7;\n"
           "end.\n";
}

std::string Fib() {
    return "program fibs;\n"
           "var n: integer;\n"
           "function fib(n: integer): integer;\n"
           "begin\n"
           "  if n < 2 then\n"
           "    fib := n\n"
           "  else\n"
           "    fib := fib(n - 1) + fib(n - 2);\n"
           "end;\n"
           "begin\n"
           "  n := fib(25);\n"
           "end.\n";
}

std::string Arrays1000() {
    std::string s = "program many;\nvar i: integer;\n";
    for (int k = 0; k < 1000; ++k)
        s += "  a" + std::to_string(k) + ": array[1..100] of integer;\n";
    s += "begin\n  for i := 1 to 100000 do\n  begin\n    a0[i mod 100 + 1] := i;\n"
         "    a999[i mod 100 + 1] := i;\n  end;\nend.\n";
    return s;
}

void CtrlT(benchmark::State& state, const std::string& source) {
    const pascal::Compiled c = pascal::Compile(source);
    if (!c.code) {
        state.SkipWithError("the program does not compile");
        return;
    }
    pascal::Program program(c.code, Random::Seeded(1));
    program.Begin();
    const std::unique_ptr<TracedProgram> first = program.Clone();
    constexpr std::uint64_t kSteps = kTableRows - 1;
    for (std::uint64_t k = 0; k < kSteps && program.Running(); ++k)
        program.DoStep();
    std::size_t columns = 0;
    for (auto _ : state) {
        const TraceTable table = MakeTraceTable(program.GetShape(), first.get(), kSteps);
        columns = table.columns.size();
        benchmark::DoNotOptimize(TableText(table, TableWords{}));
        benchmark::DoNotOptimize(TableHtml(table, TableWords{}));
    }
    state.counters["columns"] = static_cast<double>(columns);
}

BENCHMARK_CAPTURE(CtrlT, Fill1M, Fill1M())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CtrlT, Fib, Fib())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CtrlT, Arrays1000, Arrays1000())->Unit(benchmark::kMillisecond);

// Writes cell k + 1 of a 1,048,576-cell array at step k; steps 100..199 of every 200 run in a
// call of a routine with a parameter and a local.
class Filler final : public ValueProgram<Filler>, public ProgramState {
public:
    Filler() : shape_(std::make_shared<Shape>()), cells_(kCells, -1) {
        Shape& s = *shape_;
        s.variables = {{"a"}, {"i"}, {"k"}, {"t"}};
        s.variables[0].array = true;
        s.variables[0].low = 1;
        s.variables[0].high = kCells;
        s.variables[2].routine = s.variables[3].routine = 0;
        s.routines = {{"put", false, {2}, -1, {2, 3}}};
    }

    const Shape& GetShape() const override { return *shape_; }
    void Begin() override { Step(0); }
    void DoStep() override { Step(step_ + 1); }
    void Stop() override {}
    bool Running() const override { return true; }
    const StepReport& LastStep() const override { return report_; }
    const View& GetView() const override { return view_; }
    const ProgramState* State() const override { return this; }

    int Frames() const override { return InCall() ? 2 : 1; }
    FrameInfo Frame(int frame) const override { return frame ? FrameInfo{0, 7, 3} : FrameInfo{}; }
    Value Get(const Place& p) const override {
        if (p.variable == 0) {
            const std::int64_t v = cells_[static_cast<std::size_t>(p.index - 1)];
            return v < 0 ? Value() : Value::Integer(v);
        }
        return Value::Integer(step_);
    }
    Place Target(int frame, int variable) const override { return {frame, variable, 0, 0}; }
    int Touched(int, int) const override { return static_cast<int>(step_) + 1; }

private:
    static constexpr int kCells = 1 << 20;
    bool InCall() const { return step_ % 200 >= 100; }
    void Step(std::int64_t step) {
        step_ = step;
        const int cell = static_cast<int>(step % kCells);
        cells_[static_cast<std::size_t>(cell)] = step;
        report_.Reset(static_cast<int>(step), StepKind::Assign);
        report_.where.line = 5;
        report_.accesses.push_back({1, 0, false, Value::Integer(step), InCall() ? 1 : 0, 0});
        report_.accesses.push_back({0, cell + 1, true, Value::Integer(step), 0, 0});
        if (InCall())
            report_.accesses.push_back({3, 0, true, Value::Integer(step), 1, 0});
    }

    std::shared_ptr<Shape> shape_;
    std::vector<std::int64_t> cells_;
    std::int64_t step_ = 0;
    StepReport report_;
    View view_;
};

void Table1M(benchmark::State& state) {
    Filler program;
    program.Begin();
    const std::unique_ptr<TracedProgram> first = program.Clone();
    constexpr std::uint64_t kSteps = kTableRows - 1;
    for (std::uint64_t k = 0; k < kSteps; ++k)
        program.DoStep();
    std::size_t columns = 0;
    for (auto _ : state) {
        const TraceTable table = MakeTraceTable(program.GetShape(), first.get(), kSteps);
        columns = table.columns.size();
        benchmark::DoNotOptimize(TableText(table, TableWords{}));
        benchmark::DoNotOptimize(TableHtml(table, TableWords{}));
    }
    state.counters["columns"] = static_cast<double>(columns);
}
BENCHMARK(Table1M)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
