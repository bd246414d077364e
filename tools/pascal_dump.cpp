/*
 * Runs a Pascal program from a file without a window, giving its plain output, a trace table of
 * the run, or one state line per event. PascalDump reads the arguments, compiles the source and
 * passes the code and the random numbers to RunToEnd, Table or Events. Results go to standard
 * output and problems to standard error. The return value is 0 when done, 1 for a failed read or
 * write, 2 for bad arguments, an unreadable file or a compile error, 3 for a runtime error under
 * --output, and 4 when the step budget is spent.
 */
#include "pascal_dump.h"

#include "code.h"
#include "events.h"
#include "fake_timer.h"
#include "headless.h"
#include "machine.h"
#include "pascal_messages.h"
#include "program.h"
#include "quoted.h"
#include "random.h"
#include "run_control.h"
#include "trace_format.h"
#include "trace_table.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bubble {
namespace {

constexpr std::string_view kUsage =
    "usage: trace-dump --output [--max-steps N] [--random R1,...] FILE.pas, or trace-dump "
    "--table [--max-steps N] [--random R1,...] FILE.pas, or trace-dump "
    "[--max-steps N] [--random R1,...] FILE.pas [EVENTS | -]";
constexpr long long kDefaultMaxSteps = 100'000'000;

int Usage(const std::string& why) {
    // Flushed first, so that state lines already written come before the message when both streams
    // go to one place.
    std::fflush(stdout);
    std::fprintf(stderr, "trace-dump: %s (%.*s)\n", why.c_str(), static_cast<int>(kUsage.size()),
                 kUsage.data());
    return 2;
}

bool EndsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// The whole of s must be the number: "12" passes, while "12x", "+5", "0", an empty string and a
// value too big for long long fail. A failed call may still have changed out ("12x" leaves 12
// there).
bool ParseCount(std::string_view s, long long& out) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && out > 0;
}

// "3,-1,4" gives three numbers. An empty item fails, so "1,,2" and "1," are refused, but the
// numbers before it are already in out.
bool ParseScript(std::string_view s, std::vector<int>& out) {
    while (true) {
        const std::size_t comma = s.find(',');
        // Without a comma left, find gives npos and substr takes the rest as the last item.
        const std::string_view item = s.substr(0, comma);
        int v = 0;
        const auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), v);
        if (ec != std::errc() || end != item.data() + item.size())
            return false;
        out.push_back(v);
        if (comma == std::string_view::npos)
            return true;
        s.remove_prefix(comma + 1);
    }
}

bool ReadAll(std::FILE* f, std::string& out) {
    char buf[1 << 16];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        out.append(buf, n);
    // fread returns 0 both at the end and on an error; only ferror tells them apart.
    return !std::ferror(f);
}

int RunToEnd(const std::string& file, std::shared_ptr<const pascal::Code> code, Random random,
             long long maxSteps) {
    pascal::Machine m(std::move(code), std::move(random));
    std::string input;
    // Standard input is touched only for a program that reads, so that others do not wait on a
    // terminal.
    if (m.GetCode().reads) {
        if (!ReadAll(stdin, input)) {
            std::fprintf(stderr, "trace-dump: cannot read standard input: %s\n",
                         std::strerror(errno));
            return 1;
        }
        m.AddInput(input);
    }
    m.CloseInput();
    m.Reset();
    StepReport r;
    // With --max-steps 3 the test below sees 0, 1 and 2 and lets three steps run; at 3 it ends the
    // run unless only the stop is left.
    long long steps = 0;
    while (m.Running()) {
        // The budget counts the program's steps; the end of the run is not one of them.
        if (steps++ == maxSteps && m.NextKind() != StepKind::Stop) {
            std::fflush(stdout);
            std::fprintf(stderr, "%s:%d: stopped after %lld steps, the most --max-steps allows\n",
                         file.c_str(), r.Line(), maxSteps);
            return 4;
        }
        m.Step(r);
        if (!r.text.empty() &&
            std::fwrite(r.text.data(), 1, r.text.size(), stdout) != r.text.size()) {
            std::fprintf(stderr, "trace-dump: cannot write to standard output: %s\n",
                         std::strerror(errno));
            return 1;
        }
        // Tested after the write, so whatever the failing step printed still comes out, ahead of
        // the message.
        if (r.ending == Ending::Failed) {
            std::fflush(stdout);
            std::fprintf(stderr, "%s:%d: %s\n", file.c_str(), m.Error().line,
                         pascal::Describe(m.Error()).c_str());
            return 3;
        }
    }
    // Output sits in the buffer until now, so a full disk may show only here; without this test
    // the run would return 0.
    if (std::fflush(stdout) != 0) {
        std::fprintf(stderr, "trace-dump: cannot write to standard output: %s\n",
                     std::strerror(errno));
        return 1;
    }
    return 0;
}

// The trace table of a whole run (trace_table.h), standard input as the program's input.
int Table(const std::string& file, std::shared_ptr<const pascal::Code> code, Random random,
          long long maxSteps) {
    pascal::Program program(std::move(code), std::move(random));
    if (program.GetMachine().GetCode().reads) {
        std::string input;
        if (!ReadAll(stdin, input)) {
            std::fprintf(stderr, "trace-dump: cannot read standard input: %s\n",
                         std::strerror(errno));
            return 1;
        }
        program.AddInput(input);
    }
    program.CloseInput();
    program.Begin();
    // The state before the first step, copied because the loop below moves program on to its end.
    // The table is made from this copy and the step count.
    const std::unique_ptr<TracedProgram> first = program.Clone();
    std::uint64_t steps = 0;
    while (program.Running()) {
        // The cast loses nothing: ParseCount lets through only numbers above 0. The stop is
        // counted in steps too, so with a budget of 3 the count can reach 4.
        if (steps == static_cast<std::uint64_t>(maxSteps) &&
            program.GetMachine().NextKind() != StepKind::Stop) {
            // Nothing has gone to standard output yet, so a run cut short leaves no partial table.
            std::fprintf(stderr, "%s:%d: stopped after %lld steps, the most --max-steps allows\n",
                         file.c_str(), program.LastStep().Line(), maxSteps);
            return 4;
        }
        program.DoStep();
        ++steps;
    }
    const std::string text =
        TableText(MakeTraceTable(program.GetShape(), first.get(), steps), TableWords{});
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
        std::fflush(stdout) != 0) {
        std::fprintf(stderr, "trace-dump: cannot write to standard output: %s\n",
                     std::strerror(errno));
        return 1;
    }
    return 0;
}

// The events drive the program through the run control, as the window's buttons and keys do.
int Events(std::shared_ptr<const pascal::Code> code, Random random, long long maxSteps,
           const char* events) {
    pascal::Program program(std::move(code), std::move(random));
    // No input is ever added here, since standard input may be carrying the events.
    program.CloseInput();
    FakeTimer timer;
    StderrReport report;
    NoClipboard clipboard;
    ShapeLabels labels(program.GetShape());
    // Declared after the objects it is given, so it is destroyed before them.
    RunControl control(program, timer, report, clipboard, labels);
    std::string line;
    // The line is made after the event is delivered, so it shows the state the event led to. False
    // means a short write, which ends either loop below.
    auto run = [&](const EventLetter& e) {
        control.Deliver(e);
        line = StateLine(e.letter, control, timer.Enabled());
        line += '\n';
        return std::fwrite(line.data(), 1, line.size(), stdout) == line.size();
    };
    bool written = true;
    if (!events) {
        written = run(*FindEventLetter('S'));
        // n is the number of the N about to be delivered; the S before it is not counted against
        // the budget.
        for (long long n = 1; written && program.Running(); ++n) {
            if (n > maxSteps && program.GetMachine().NextKind() != StepKind::Stop) {
                std::fflush(stdout);
                std::fprintf(stderr, "trace-dump: stopped after %lld steps (--max-steps)\n",
                             maxSteps);
                return 4;
            }
            written = run(*FindEventLetter('N'));
        }
    } else {
        const bool fromInput = std::string_view(events) == "-";
        std::size_t i = 0;
        // --max-steps plays no part here: the events given decide how far the run goes.
        while (written) {
            const int c = fromInput ? std::getc(stdin) : events[i] ? events[i] : EOF;
            // Counts blanks too, so the message can name the byte from 1: in "S xN" the x is at
            // byte 3.
            ++i;
            if (c == EOF)
                break;
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f')
                continue;
            const EventLetter* e = FindEventLetter(static_cast<char>(c));
            if (!e)
                return Usage("unknown event '" + Quoted(std::string(1, static_cast<char>(c))) +
                             "' at byte " + std::to_string(i));
            written = run(*e);
        }
    }
    if (!written || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "trace-dump: cannot write to standard output: %s\n",
                     std::strerror(errno));
        return 1;
    }
    return 0;
}

} // namespace

// One match anywhere among the arguments is enough. --table alone does not choose this mode; the
// file's ending has to.
bool IsPascalDump(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--output" || EndsWith(a, ".pas") || EndsWith(a, ".PAS") || EndsWith(a, ".pp"))
            return true;
    }
    return false;
}

int PascalDump(int argc, char** argv) {
    bool output = false;
    bool table = false;
    long long maxSteps = kDefaultMaxSteps;
    std::vector<int> script;
    const char* file = nullptr;
    const char* events = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--output") {
            output = true;
        } else if (a == "--table") {
            table = true;
        } else if (a == "--max-steps" || a == "--random") {
            if (i + 1 >= argc)
                return Usage(std::string(a) + " needs a value");
            // Moving i on keeps the value from being taken for the file name. A second --max-steps
            // replaces the first, while a second --random adds its numbers to the script.
            const std::string_view v = argv[++i];
            if (a == "--max-steps" ? !ParseCount(v, maxSteps) : !ParseScript(v, script))
                return Usage(a == "--max-steps"
                                 ? "--max-steps takes a whole number above 0"
                                 : "--random takes whole numbers separated by commas");
        } else if (!file) {
            file = argv[i];
        } else if (!events && !output && !table) {
            events = argv[i];
        } else {
            return Usage("too many arguments");
        }
    }
    if (!file)
        return Usage("no program file");
    std::string source;
    {
        std::FILE* f = std::fopen(file, "rb");
        if (!f || !ReadAll(f, source)) {
            // Saved before fclose, which may change errno.
            const int error = errno;
            if (f)
                std::fclose(f);
            // The place 1:1 gives this message the same file:line:column form as the compile
            // errors.
            std::fprintf(stderr, "%s:1:1: cannot read the program: %s\n", file,
                         std::strerror(error));
            return 2;
        }
        std::fclose(f);
    }
    pascal::Compiled compiled = pascal::Compile(source);
    if (!compiled.code) { // every problem, the first first
        for (const pascal::Diagnostic& d : compiled.errors)
            std::fprintf(stderr, "%s:%d:%d: %s\n", file, d.line, d.column,
                         pascal::Describe(d).c_str());
        return 2;
    }
    // The script is empty only without --random, since ParseScript adds at least one number
    // whenever it succeeds.
    Random random = script.empty() ? Random::FromDevice() : Random::Script(std::move(script));
    // Static because stdout goes on using the buffer after this function returns, up to the flush
    // at exit.
    static char buffer[1 << 16];
    // Must come before the first write to stdout. Full buffering spares a system call per line,
    // and is why the runs flush before a message that follows output.
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    if (output && table)
        return Usage("--output and --table do not go together");
    if (table)
        return Table(file, std::move(compiled.code), std::move(random), maxSteps);
    if (output)
        return RunToEnd(file, std::move(compiled.code), std::move(random), maxSteps);
    return Events(std::move(compiled.code), std::move(random), maxSteps, events);
}

} // namespace bubble
