// The step engine on its own: the time of one DoStep and the heap allocations it makes, over
// whole runs (Start, then Next until the buttons are idle again) with scripted values.
//
//   build/bench/engine_bench
//
// s/step is the CPU time per step (printed as, e.g., 21.9ns); allocs/step counts every
// operator new during the measured loop only, divided by the steps run. The loop starts after
// one whole run, so the screen has had the chance to take the room it needs.

#include "trace.h"

#include <benchmark/benchmark.h>

#include "allocations.h"
#include <array>

#include <atomic>
#include <cstdlib>
#include <new>

using bench::allocated;
using bench::allocations;
using bench::counting;

namespace {

using Values = std::array<int, 5>;

// The array the traced program draws: the shortest run (already sorted, 47 steps) and the
// longest (127 steps).
constexpr Values kShortest{2, 2, 3, 4, 5};
constexpr Values kLongest{5, 4, 3, 3, 2};

// A trace whose random(4)+2 yields these values, in every run.
bubble::Trace Scripted(const Values& v) {
    return bubble::Trace(bubble::Random::Values(v));
}

// One whole run; the number of steps it took.
int Run(bubble::Trace& t) {
    int steps = 0;
    do {
        if (steps == 0)
            t.Begin();
        else
            t.DoStep();
        ++steps;
    } while (t.Running());
    return steps;
}

void BM_Run(benchmark::State& state, Values v) {
    bubble::Trace t = Scripted(v);
    const int steps = Run(t); // the first run gives the screen its capacity
    allocations = 0;
    counting = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Run(t));
        benchmark::ClobberMemory();
    }
    counting = false;
    const double total = static_cast<double>(state.iterations()) * steps;
    state.counters["steps"] = steps;
    state.counters["s/step"] = benchmark::Counter(static_cast<double>(steps),
                                                  benchmark::Counter::kIsIterationInvariantRate |
                                                      benchmark::Counter::kInvert);
    state.counters["allocs/step"] = static_cast<double>(allocations.load()) / total;
}

BENCHMARK_CAPTURE(BM_Run, shortest, kShortest);
BENCHMARK_CAPTURE(BM_Run, longest, kLongest);

} // namespace

BENCHMARK_MAIN();
