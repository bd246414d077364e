// The trace table as Ctrl+T makes it: 10,000 rows replayed from a run's first state, then its
// text and its HTML, for programs that make a wide or a deep table.
//
//   build/bench/table_bench
//
// Fill1M: a loop over an array of 1,048,576 cells (each copy of the program holds them all).
// Fib: a recursive Fibonacci, 10,000 steps of calls and returns. Arrays1000: a thousand arrays
// of a hundred cells, and a loop that writes a few of them. Each is timed for the whole of
// Ctrl+T: MakeTraceTable, TableText and TableHtml; columns is the table's width.

#include "code.h"
#include "program.h"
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

} // namespace

BENCHMARK_MAIN();
