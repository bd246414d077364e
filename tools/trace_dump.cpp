// trace-dump V1 V2 V3 V4 V5 [EVENTS]
//
// Runs the trace without a window and prints one line of state after every event, for golden
// tests and debugging. V1..V5 are the values random(4)+2 yields, in order (each new run draws
// them again from V1). EVENTS, one letter each: S Start, N Next, X Stop, A Auto, P Pause,
// T a timer tick (only when the timer is enabled), 5 6 7 8 the keys F5 F6 F7 F8 (each only
// when its button is enabled), B the key Backspace (one step back, only when Back may act).
// Without EVENTS: S, then N until the buttons are idle again.
//
// Exit status 2 with a one-line message on standard error for bad arguments.

#include "fake_timer.h"
#include "run_control.h"
#include "trace.h"
#include "trace_format.h"

#include <array>
#include <iostream>
#include <string>
#include <string_view>

using namespace bubble;

namespace {

class StderrReport final : public ErrorReport {
public:
    void Report(std::string_view message) override { std::cerr << message << '\n'; }
};

// trace-dump has no event that copies the listing.
class NoClipboard final : public Clipboard {
public:
    void SetText(std::string_view) override {}
};

// The keys 5 6 7 8 and B are the window's actions of F5 F6 F7 F8 and Backspace.
const Action& KeyAction(char key) {
    switch (key) {
    case '5':
        return *FindAction("aStart");
    case '6':
        return *FindAction("AStop");
    case '7':
        return *FindAction("aAuto");
    case 'B':
        return *FindAction("aBack");
    default:
        return *FindAction("aNext");
    }
}

int Usage(const std::string& why) {
    std::cerr << "trace-dump: " << why << " (usage: trace-dump V1 V2 V3 V4 V5 [EVENTS])\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 6)
        return Usage("five values are needed");
    if (argc > 7)
        return Usage("too many arguments");
    std::array<int, kCells> values{};
    for (int i = 0; i < kCells; ++i) {
        const std::string_view v = argv[i + 1];
        if (v.size() != 1 || v[0] < '2' || v[0] > '5')
            return Usage("value '" + std::string(v) + "' is not one of 2, 3, 4, 5");
        values[static_cast<std::size_t>(i)] = v[0] - '0';
    }
    const std::string events = argc == 7 ? argv[6] : "";
    for (char e : events)
        if (std::string_view("SNXAPT5678B").find(e) == std::string_view::npos)
            return Usage(std::string("unknown event '") + e + "'");

    Trace trace(Random::Values(values));
    FakeTimer timer;
    StderrReport report;
    NoClipboard clipboard;
    RunControl control(trace, timer, report, clipboard, {});

    auto apply = [&](char e) {
        switch (e) {
        case 'S':
            control.bbStartClick();
            break;
        case 'N':
            control.bbNextClick();
            break;
        case 'X':
            control.bbStopClick();
            break;
        case 'A':
            control.bbAutoClick();
            break;
        case 'P':
            control.bbPauseAutoClick();
            break;
        case 'T':
            if (timer.Enabled())
                control.Timer1Timer();
            break;
        default:
            control.Execute(KeyAction(e));
            break;
        }
        std::cout << StateLine(e, trace, timer.Enabled()) << '\n';
    };

    if (!events.empty()) {
        for (char e : events)
            apply(e);
        return 0;
    }
    apply('S');
    while (!trace.View().HasPattern(Pattern::Idle))
        apply('N');
    return 0;
}
