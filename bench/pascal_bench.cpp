// The tracing interpreter on its own: compiling a program of 200 lines, the time and heap
// allocations of one traced step, and what a copy for Back costs.
//
//   build/bench/pascal_bench
//
// Compile200Lines: scanning, parsing, checking and compiling a 200-line course program.
// TracedStep/*: Program::DoStep, the step with its report painted on the view, as the window
// runs it, in a loop that never ends (scalar assignments, a bubble sort, recursive Fibonacci,
// the same assignments in the newest of 1 and of 100 calls); items_per_second is traced steps
// per second, allocs/step counts every operator new during the measured loop only.
// MachineStep: the machine alone, as trace-dump --output runs it. Copy: one Clone of a run in
// the middle of a bubble sort of 20 cells; bytes/copy is what it allocates.
// BackOfBigArray: a run over an array of 1,048,576 cells, kept for Back (History) before every
// step as the run control keeps it: time per step and bytes allocated per step, checkpoints
// included.
// BackOfCalls: a run that calls, again and again, a procedure with a local array of 100,000
// cells, kept for Back before every step, with checkpoints bounded by their count alone (/0) and
// by the byte budget too (/1): time per step, the checkpoints at the end, what the history counts
// they hold and what the heap gives back when it forgets them (MiB).

#include "code.h"
#include "history.h"
#include "machine.h"
#include "program.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include "allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

using bench::allocated;
using bench::allocations;
using bench::counting;

namespace {

using namespace bubble;

// A course program of 200 lines: declarations, then blocks of a sorting pass with a running
// sum and a write.
std::string Program200() {
    std::string s = "program big;\n"
                    "const n = 20;\n"
                    "var m: array[1..21] of integer;\n"
                    "  i, t, s, k: integer;\n"
                    "  ok: boolean;\n"
                    "begin\n"
                    "  s := 0; k := 7; ok := true;\n";
    int lines = 7;
    while (lines < 188) {
        s += "  for i := 1 to n do\n"
             "  begin\n"
             "    if (m[i] > m[i + 1]) and ok then\n"
             "    begin\n"
             "      t := m[i];\n"
             "      m[i] := m[i + 1];\n"
             "      m[i + 1] := t;\n"
             "    end;\n"
             "    s := s + m[i] * 2 - k div 3;\n"
             "  end;\n"
             "  writeln('s = ', s:6, ok);\n";
        lines += 11;
    }
    while (lines < 199) {
        s += "  k := k + 1;\n";
        ++lines;
    }
    return s + "end.\n";
}

void Compile200Lines(benchmark::State& state) {
    const std::string source = Program200();
    for (auto _ : state) {
        pascal::Compiled c = pascal::Compile(source);
        benchmark::DoNotOptimize(c.code);
    }
}
BENCHMARK(Compile200Lines)->Unit(benchmark::kMicrosecond);

constexpr const char* kScalars = "var a, b, c: integer;\n"
                                 "begin\n"
                                 "  a := 1; b := 2;\n"
                                 "  while true do begin\n"
                                 "    a := b + 1;\n"
                                 "    b := a - 1;\n"
                                 "    c := a * b mod 7;\n"
                                 "  end\n"
                                 "end.\n";

constexpr const char* kArrays = "var m: array[1..20] of integer; i, t: integer;\n"
                                "begin\n"
                                "  while true do\n"
                                "    for i := 1 to 19 do\n"
                                "      if m[i] > m[i + 1] then begin\n"
                                "        t := m[i]; m[i] := m[i + 1]; m[i + 1] := t + 1\n"
                                "      end else m[i] := m[i] + i\n"
                                "end.\n";

void TracedStep(benchmark::State& state, const std::string& source) {
    pascal::Program p(pascal::Compile(source).code, Random::Seeded(1));
    p.Begin();
    for (int k = 0; k < 1000; ++k) // warm: the report and view have their room
        p.DoStep();
    allocations = 0;
    counting = true;
    for (auto _ : state)
        p.DoStep();
    counting = false;
    state.SetItemsProcessed(state.iterations());
    state.counters["allocs/step"] = benchmark::Counter(static_cast<double>(allocations.load()) /
                                                       static_cast<double>(state.iterations()));
}
// Recursive Fibonacci: nearly every step enters or leaves a call made inside an expression.
constexpr const char* kFib = "var r: integer;\n"
                             "function fib(n: integer): integer;\n"
                             "begin\n"
                             "  if n < 2 then fib := n\n"
                             "  else fib := fib(n - 1) + fib(n - 2)\n"
                             "end;\n"
                             "begin\n"
                             "  while true do r := fib(25)\n"
                             "end.\n";

// Scalar assignments in the newest of `depth` calls under way (a var parameter among them): a
// step should not cost more for the calls that wait.
std::string Deep(int depth) {
    return "var d: integer;\n"
           "procedure p(k: integer; var r: integer);\n"
           "var a, b: integer;\n"
           "begin\n"
           "  if k > 1 then p(k - 1, r)\n"
           "  else while true do begin a := b + 1; b := a - 1; r := a end\n"
           "end;\n"
           "begin\n"
           "  p(" +
           std::to_string(depth) +
           ", d)\n"
           "end.\n";
}

// A real-number loop: a running sum with /, sqrt and a write of :w:d, so that a step computes
// in extended and double precision and lays out a real's digits.
constexpr const char* kReals = "var x, sum: real; i: integer;\n"
                               "begin\n"
                               "  sum := 0;\n"
                               "  while true do\n"
                               "    for i := 1 to 100 do begin\n"
                               "      x := i / 7 + sqrt(i) * 0.5;\n"
                               "      sum := sum + x * x - trunc(x);\n"
                               "      if i mod 50 = 0 then writeln(sum:0:3)\n"
                               "    end\n"
                               "end.\n";

BENCHMARK_CAPTURE(TracedStep, scalar_assignments, std::string(kScalars));
BENCHMARK_CAPTURE(TracedStep, real_loop, std::string(kReals));
BENCHMARK_CAPTURE(TracedStep, one_call_under_way, Deep(1));
BENCHMARK_CAPTURE(TracedStep, hundred_calls_under_way, Deep(100));
BENCHMARK_CAPTURE(TracedStep, array_sort, std::string(kArrays));
BENCHMARK_CAPTURE(TracedStep, recursive_fib, std::string(kFib));

void MachineStep(benchmark::State& state, const char* source) {
    pascal::Machine m(pascal::Compile(source).code, Random::Seeded(1));
    m.CloseInput();
    m.Reset();
    StepReport r;
    for (int k = 0; k < 1000; ++k)
        m.Step(r);
    allocations = 0;
    counting = true;
    for (auto _ : state)
        m.Step(r);
    counting = false;
    state.SetItemsProcessed(state.iterations());
    state.counters["allocs/step"] = benchmark::Counter(static_cast<double>(allocations.load()) /
                                                       static_cast<double>(state.iterations()));
}
BENCHMARK_CAPTURE(MachineStep, scalar_assignments, kScalars);
BENCHMARK_CAPTURE(MachineStep, recursive_fib, kFib);
BENCHMARK_CAPTURE(MachineStep, real_loop, kReals);

void Copy(benchmark::State& state) {
    pascal::Program p(pascal::Compile(kArrays).code, Random::Seeded(1));
    p.Begin();
    for (int k = 0; k < 1000; ++k)
        p.DoStep();
    allocated = 0;
    counting = true;
    for (auto _ : state) {
        auto copy = p.Clone();
        benchmark::DoNotOptimize(copy);
    }
    counting = false;
    state.counters["bytes/copy"] = benchmark::Counter(static_cast<double>(allocated.load()) /
                                                      static_cast<double>(state.iterations()));
}
BENCHMARK(Copy);

void BackOfBigArray(benchmark::State& state) {
    pascal::Program p(pascal::Compile("var a: array[0..1048575] of integer; i: integer;\n"
                                      "begin\n"
                                      "  while true do\n"
                                      "    for i := 0 to 1048575 do\n"
                                      "      a[i] := a[i] + i\n"
                                      "end.\n")
                          .code,
                      Random::Seeded(1));
    History history;
    p.Begin();
    allocated = 0;
    counting = true;
    for (auto _ : state) {
        history.Keep(p);
        p.DoStep();
    }
    counting = false;
    state.SetItemsProcessed(state.iterations());
    state.counters["bytes/step"] = benchmark::Counter(static_cast<double>(allocated.load()) /
                                                      static_cast<double>(state.iterations()));
    state.counters["checkpoints"] = static_cast<double>(history.Checkpoints());
}
BENCHMARK(BackOfBigArray)->Iterations(2000)->Unit(benchmark::kMicrosecond);

std::size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void BackOfCalls(benchmark::State& state) {
    pascal::Program p(pascal::Compile("procedure work(n: integer);\n"
                                      "var b: array[1..100000] of integer;\n"
                                      "begin\n"
                                      "  b[n mod 100000 + 1] := n\n"
                                      "end;\n"
                                      "var i: integer;\n"
                                      "begin\n"
                                      "  i := 0;\n"
                                      "  while true do\n"
                                      "  begin\n"
                                      "    i := i + 1;\n"
                                      "    work(i)\n"
                                      "  end\n"
                                      "end.\n")
                          .code,
                      Random::Seeded(1));
    History history(state.range(0) ? History::kBudget : ~std::size_t{0});
    p.Begin();
    for (auto _ : state) {
        history.Keep(p);
        p.DoStep();
    }
    state.SetItemsProcessed(state.iterations());
    const double mib = 1024.0 * 1024.0;
    state.counters["checkpoints"] = static_cast<double>(history.Checkpoints());
    state.counters["counted_MiB"] = static_cast<double>(history.Bytes()) / mib;
    const std::size_t with = HeapInUse();
    history.Clear();
    state.counters["held_MiB"] = static_cast<double>(with - HeapInUse()) / mib;
}
BENCHMARK(BackOfCalls)->Arg(0)->Arg(1)->Iterations(4000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
