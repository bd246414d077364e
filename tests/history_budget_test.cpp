// Back's checkpoints within their byte budget: programs that write a lot on every step (a long
// line to the screen, a page of a big array, a string, a call's frame) keep the heap the history
// holds under the budget, the history's own count of it never falls short of what it holds, and
// Back still returns to exactly what each state showed.

#include "history.h"
#include "program.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <functional>
#include <map>
#include <string>

// AddressSanitizer: GCC says so with __SANITIZE_ADDRESS__, clang with __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define BUBBLE_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BUBBLE_ASAN 1
#endif
#endif

#ifdef BUBBLE_ASAN
// AddressSanitizer's own count of the bytes allocated (its public interface; GCC ships no header
// for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace bubble;

namespace {

// Bytes in use on the heap (glibc), the large blocks it maps on their own included; under
// AddressSanitizer, which replaces glibc's allocator, its own count.
std::size_t HeapInUse() {
#ifdef BUBBLE_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

// What a person sees after a step: the line, the marks and the screen.
std::string Seen(const pascal::Program& p) {
    const View& view = p.GetView();
    std::string seen = std::to_string(view.CurrentLine()) + ' ' +
                       std::to_string(std::hash<std::string>{}(view.Memo1().Text())) + ' ' +
                       std::to_string(view.Memo1().Text().size());
    for (const Marked& m : view.Marks())
        seen += ' ' + std::to_string(m.frame) + ':' + std::to_string(m.variable) + '[' +
                std::to_string(m.index) + ',' + std::to_string(m.column) + "]=" + m.value.Caption();
    return seen;
}

struct Case {
    const char* name;
    const char* source;
    int steps;
    std::size_t budget;
};

const Case kCases[] = {
    {"a line of 64 KiB a step",
     "program flood;\nvar i: integer;\nbegin\n  i := 0;\n  repeat\n    i := i + 1;\n"
     "    writeln(i:65535)\n  until false\nend.\n",
     1500, std::size_t{8} << 20},
    {"a new page of a big array a step",
     "program pages;\nvar a: array[1..1048576] of integer; i: integer;\nbegin\n  i := 0;\n"
     "  while true do\n  begin\n    i := i + 1;\n    a[(i * 523) mod 1048576 + 1] := i\n"
     "  end\nend.\n",
     6000, std::size_t{24} << 20},
    {"a new page of a big matrix a step",
     "program grid;\nvar g: array[1..1000, 1..1000] of integer; i: integer;\nbegin\n"
     "  i := 0;\n  while true do\n  begin\n    i := i + 1;\n"
     "    g[(i * 7) mod 1000 + 1, (i * 13) mod 1000 + 1] := i\n  end\nend.\n",
     6000, std::size_t{24} << 20},
    {"long strings",
     "program words;\nvar s, t: string; i: integer;\nbegin\n  s := ''; i := 0;\n"
     "  while true do\n  begin\n    i := i + 1;\n    if length(s) > 200 then s := '';\n"
     "    s := s + 'abcdefghij';\n    t := s\n  end\nend.\n",
     6000, std::size_t{1} << 20},
    {"a call with a big local array, again and again",
     "program calls;\nprocedure work(n: integer);\nvar b: array[1..100000] of integer;\n"
     "begin\n  b[n mod 100000 + 1] := n\nend;\nvar i: integer;\nbegin\n  i := 0;\n"
     "  while true do\n  begin\n    i := i + 1;\n    work(i)\n  end\nend.\n",
     3000, std::size_t{16} << 20},
    {"deep calls with arrays",
     "program deep;\nprocedure dive(n: integer);\nvar b: array[1..2000] of integer;\n"
     "begin\n  b[n mod 2000 + 1] := n;\n  if n < 3000 then dive(n + 1)\nend;\n"
     "begin\n  dive(1)\nend.\n",
     3000, std::size_t{4} << 20},
};

TEST(HistoryBudget, WritingALotEachStepStaysWithinTheBudgetAndBackIsExact) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const pascal::Compiled compiled = pascal::Compile(c.source);
        ASSERT_TRUE(compiled.code) << "line " << compiled.error.line;
        pascal::Program program(compiled.code, Random::Seeded(1));
        History history(c.budget);
        std::map<std::uint64_t, std::string> shown; // of the last states, by the steps taken
        program.Begin();
        for (int s = 0; s < c.steps; ++s) {
            ASSERT_TRUE(program.Running()) << "step " << s;
            if (s + 20 >= c.steps)
                shown[history.States()] = Seen(program);
            history.Keep(program);
            program.DoStep();
        }
        ASSERT_TRUE(program.Running());

        // Back to each of the last states, each as it was shown; then forward to the end again.
        for (int back = 0; back < 20; ++back) {
            ASSERT_TRUE(history.Back(program));
            ASSERT_EQ(Seen(program), shown.at(history.States())) << "back " << back + 1;
        }
        for (int s = 0; s < 20; ++s) {
            history.Keep(program);
            program.DoStep();
        }

        // What the checkpoints hold is what the heap takes back when the history forgets them.
        const std::size_t estimate = history.Bytes();
        const std::size_t with = HeapInUse();
        const std::size_t checkpoints = history.Checkpoints();
        history.Clear();
        const std::size_t held = with - HeapInUse();
        SCOPED_TRACE("held " + std::to_string(held) + ", counted " + std::to_string(estimate) +
                     ", checkpoints " + std::to_string(checkpoints));
        EXPECT_LE(held, c.budget);
        EXPECT_LE(estimate, c.budget);
        EXPECT_GE(estimate, held);     // never counts less than it holds
        EXPECT_LE(estimate, 4 * held); // nor so much more that it drops checkpoints for nothing
        EXPECT_GT(checkpoints, 4u);    // the budget is shared by many, not spent on a few
    }
}

} // namespace
