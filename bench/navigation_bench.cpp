// Full speed and Back after it: a run sent to the next breakpoint (none set, so to its end), in
// slices of the window's size, against `trace-dump --output` on the same program; then Back and
// the timeline after an endless loop run for ten million steps.
//
//     build/bench/navigation_bench [STEPS]

#include "fake_timer.h"
#include "program.h"
#include "run_control.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

using namespace bubble;
using Clock = std::chrono::steady_clock;

namespace {

struct Quiet final : ErrorReport, Clipboard, ListingLabels {
    void Report(std::string_view) override {}
    void SetText(std::string_view) override {}
    int Lines() const override { return 0; }
    std::string Caption(int) const override { return {}; }
};

double Seconds(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

// As the window runs it: slices of 4096 steps until the run arrives.
std::uint64_t RunToTheEnd(RunControl& control) {
    control.bbStartClick();
    control.RunToBreakpoint();
    while (control.RunSlice(4096)) {
    }
    return control.LastNavigation().steps + 1;
}

} // namespace

int main(int argc, char** argv) {
    const long loops = argc > 1 ? std::atol(argv[1]) / 2 : 5'000'000;
    const std::string text = "program loop;\nvar i, s: integer;\nbegin\n  s := 0;\n"
                             "  for i := 1 to " +
                             std::to_string(loops) +
                             " do\n    s := (s + i) mod 1000;\n  writeln(s);\nend.\n";
    const std::string path = "/tmp/navigation_bench.pas";
    std::ofstream(path) << text;

    // trace-dump --output: the machine alone, printing what the program prints.
    const auto dumpStart = Clock::now();
    const std::string command = std::string(TRACE_DUMP) + " --output " + path + " > /dev/null";
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "trace-dump failed\n");
        return 1;
    }
    const double dump = Seconds(dumpStart);

    Quiet quiet;
    FakeTimer timer;
    std::uint64_t steps = 0;
    double fast = 0;
    {
        pascal::Program program(pascal::Compile(text).code, Random::Values({2, 2, 2, 2, 2}));
        RunControl control(program, timer, quiet, quiet, quiet);
        const auto start = Clock::now();
        steps = RunToTheEnd(control);
        fast = Seconds(start);
    }
    std::printf("%llu steps: trace-dump --output %.3f s (%.1f M steps/s), full speed %.3f s "
                "(%.1f M steps/s), %.0f %% of trace-dump's rate\n",
                static_cast<unsigned long long>(steps), dump, steps / dump / 1e6, fast,
                steps / fast / 1e6, 100.0 * dump / fast);

    // Back after ten million steps of a loop that never ends.
    const char* endless = "program e;\nvar i: integer;\nbegin\n  i := 0;\n  while true do\n"
                          "    i := (i + 1) mod 1000;\nend.\n";
    pascal::Program program(pascal::Compile(endless).code, Random::Values({2, 2, 2, 2, 2}));
    RunControl control(program, timer, quiet, quiet, quiet);
    control.bbStartClick();
    control.RunToBreakpoint();
    while (control.Position() < 10'000'000)
        control.RunSlice(4096);
    control.bbPauseAutoClick();
    std::vector<double> backs;
    for (int i = 0; i < 20; ++i) {
        const auto start = Clock::now();
        control.bbBackClick();
        backs.push_back(Seconds(start) * 1e3);
    }
    std::sort(backs.begin(), backs.end());
    std::vector<double> jumps;
    for (std::uint64_t to :
         {std::uint64_t{9'999'000}, std::uint64_t{7'777'777}, std::uint64_t{5'000'001},
          std::uint64_t{1'234'567}, std::uint64_t{1}}) {
        const auto start = Clock::now();
        control.GoToStep(to);
        jumps.push_back(Seconds(start) * 1e3);
    }
    std::sort(jumps.begin(), jumps.end());
    std::printf("after %llu steps: Back median %.2f ms, slowest %.2f ms; the timeline back to "
                "an earlier step: slowest of %zu %.2f ms\n",
                static_cast<unsigned long long>(control.Furthest()), backs[backs.size() / 2],
                backs.back(), jumps.size(), jumps.back());
    return 0;
}
