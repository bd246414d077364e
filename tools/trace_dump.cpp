// trace-dump V1 V2 V3 V4 V5 [EVENTS | -]
// trace-dump --table V1 V2 V3 V4 V5
//
// Runs the trace without a window and prints one line of state after every event, for golden
// tests and debugging. V1..V5 are the values random(4)+2 yields, in order (each new run draws
// them again from V1). EVENTS, one letter each (events.h): S Start, N Next, X Stop,
// A Auto, P Pause, T a timer tick, 5 6 7 8 the keys F5 F6 F7 F8, B the key Backspace (one step
// back, only when Back may act). Each acts as in the window:
// a click or key only while its button is enabled, a tick only while the timer is enabled; the
// line is printed either way. Without EVENTS: S, then N until the buttons are idle again. An
// empty EVENTS is no event at all. "-" reads the letters from standard input as they come,
// skipping white space between them.
//
// --table prints the trace table of a whole run instead (control/trace_table.h), tab-separated.
//
// Exit status 2 with a one-line message on standard error for bad arguments (a bad letter in
// standard input stops there, after the lines of the letters before it); 1 when standard output
// or standard input fails.

#include "events.h"
#include "fake_timer.h"
#include "headless.h"
#include "pascal_dump.h"
#include "quoted.h"
#include "run_control.h"
#include "trace.h"
#include "trace_format.h"
#include "trace_table.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

using namespace bubble;

namespace {

constexpr std::string_view kUsage = "usage: trace-dump V1 V2 V3 V4 V5 [EVENTS | -]";

void Message(const std::string& text) {
    std::fflush(stdout); // the lines printed so far come first on a shared terminal
    std::fprintf(stderr, "trace-dump: %s\n", text.c_str());
}

int Usage(const std::string& why) {
    Message(why + " (" + std::string(kUsage) + ")");
    return 2;
}

int Failed(const char* what, int error) {
    Message(std::string("cannot ") + what + ": " + std::strerror(error));
    return 1;
}

std::string UnknownEvent(std::string_view letter, std::size_t byte, const char* where) {
    return "unknown event '" + Quoted(letter) + "' at byte " + std::to_string(byte) + " of " +
           where;
}

// The window-less form: the trace, its timer and the run control, printing a line per event.
class Dump {
public:
    explicit Dump(const std::array<int, Random::kValues>& values)
        : trace_(Random::Values(values)) {}

    // Runs one event and prints its line; false when standard output failed.
    bool Run(const EventLetter& e) {
        control_.Deliver(e);
        line_ = StateLine(e.letter, control_, timer_.Enabled(), trace_.NextStep());
        line_ += '\n';
        return std::fwrite(line_.data(), 1, line_.size(), stdout) == line_.size();
    }
    bool Idle() const { return control_.GetButtons().HasPattern(Pattern::Idle); }

private:
    Trace trace_;
    FakeTimer timer_;
    StderrReport report_;
    NoClipboard clipboard_;
    ShapeLabels labels_{trace_.GetShape()};
    RunControl control_{trace_, timer_, report_, clipboard_, labels_};
    std::string line_;
};

bool IsSpace(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// How many bytes the UTF-8 character that starts with this byte claims to have.
std::size_t ClaimedLength(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 1;
}

// The trace table of a whole run of the fixed listing.
int Table(const std::array<int, Random::kValues>& values) {
    Trace trace(Random::Values(values));
    trace.Begin();
    const std::unique_ptr<TracedProgram> first = trace.Clone();
    std::uint64_t steps = 0;
    for (; trace.Running(); ++steps)
        trace.DoStep();
    const std::string text =
        TableText(MakeTraceTable(trace.GetShape(), first.get(), steps), TableWords{});
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
        return Failed("write to standard output", errno);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (IsPascalDump(argc, argv))
        return PascalDump(argc, argv);
    const bool table = argc > 1 && std::string_view(argv[1]) == "--table";
    if (table) {
        --argc;
        ++argv;
    }
    if (argc < 6)
        return Usage("five values are needed");
    if (argc > 7)
        return Usage("too many arguments");
    std::array<int, Random::kValues> values{};
    for (int i = 0; i < Random::kValues; ++i) {
        const std::string_view v = argv[i + 1];
        if (v.size() != 1 || v[0] < '2' || v[0] > '5')
            return Usage("value '" + Quoted(v) + "' is not one of 2, 3, 4, 5");
        values[static_cast<std::size_t>(i)] = v[0] - '0';
    }
    if (table) {
        if (argc != 6)
            return Usage("--table takes the five values alone");
        return Table(values);
    }
    const bool wholeRun = argc == 6;
    const std::string_view events = wholeRun ? "" : argv[6];
    const bool fromInput = events == "-";
    if (!fromInput) {
        for (std::size_t i = 0; i < events.size(); ++i)
            if (!FindEventLetter(events[i])) {
                const std::size_t n = std::max<std::size_t>(1, Utf8CharLength(events.substr(i)));
                return Usage(UnknownEvent(events.substr(i, n), i + 1, "EVENTS") + " '" +
                             Quoted(events, 40) + "'");
            }
    }

    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    Dump dump(values);
    bool written = true;
    if (wholeRun) {
        written = dump.Run(*FindEventLetter('S'));
        while (written && !dump.Idle())
            written = dump.Run(*FindEventLetter('N'));
    } else if (!fromInput) {
        for (std::size_t i = 0; written && i < events.size(); ++i)
            written = dump.Run(*FindEventLetter(events[i]));
    } else {
        std::size_t byte = 0;
        for (int c; written && (c = std::getc(stdin)) != EOF;) {
            ++byte;
            if (IsSpace(c))
                continue;
            if (const EventLetter* e = FindEventLetter(static_cast<char>(c))) {
                written = dump.Run(*e);
                continue;
            }
            // Show the whole character, not its first byte alone.
            std::string letter(1, static_cast<char>(c));
            for (std::size_t k = ClaimedLength(static_cast<unsigned char>(c)); k > 1; --k) {
                const int next = std::getc(stdin);
                if (next == EOF)
                    break;
                letter += static_cast<char>(next);
            }
            const std::size_t n = std::max<std::size_t>(1, Utf8CharLength(letter));
            return Usage(
                UnknownEvent(std::string_view(letter).substr(0, n), byte, "standard input"));
        }
        if (written && std::ferror(stdin))
            return Failed("read standard input", errno);
    }
    // A failed write stops the events at once; the last one may only show when flushing.
    if (!written || std::fflush(stdout) != 0 || std::ferror(stdout))
        return Failed("write to standard output", errno);
    return 0;
}
