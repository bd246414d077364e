#pragma once
// What the tests hold the engine to, worked out without it: the plain bubble sort with a swap
// flag, the length of a run that follows from it, and the lines of a screen's text.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bubble::test {

using Values = std::array<int, 5>;

struct SortCount {
    int passes = 0;
    int exchanges = 0;
};

// Passes and exchanges of the bubble sort with a swap flag: passes until one exchanges nothing.
inline SortCount CountSort(Values a) {
    SortCount c;
    for (bool swapped = true; swapped;) {
        swapped = false;
        ++c.passes;
        for (std::size_t i = 0; i + 1 < a.size(); ++i)
            if (a[i] > a[i + 1]) {
                std::swap(a[i], a[i + 1]);
                ++c.exchanges;
                swapped = true;
            }
    }
    return c;
}

// DoStep calls of a whole run, Start's included: 47 for an array already in order (one pass,
// no exchange), 11 more for every further pass (steps 8, 9, four compares, 16) and 4 more for
// every exchange (steps 11 to 14).
inline int RunLength(const SortCount& c) {
    return 47 + 11 * (c.passes - 1) + 4 * c.exchanges;
}
inline int RunLength(const Values& v) {
    return RunLength(CountSort(v));
}

// Every array a run can draw (2..5 in each cell), 1024 of them.
inline std::vector<Values> AllArrays() {
    std::vector<Values> all;
    for (int code = 0; code < 1024; ++code) {
        Values v{};
        for (std::size_t i = 0; i < v.size(); ++i)
            v[i] = 2 + ((code >> (2 * i)) & 3);
        all.push_back(v);
    }
    return all;
}

// The lines of a screen's text (CR LF between them), as the screen counts them: a final empty
// line, after the last break, is not one of them.
inline std::vector<std::string> ScreenLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t brk = text.find("\r\n", at);
        if (brk == std::string_view::npos) {
            lines.emplace_back(text.substr(at));
            break;
        }
        lines.emplace_back(text.substr(at, brk - at));
        at = brk + 2;
    }
    return lines;
}

} // namespace bubble::test
