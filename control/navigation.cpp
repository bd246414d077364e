#include "navigation.h"

#include <algorithm>
#include <cstddef>

namespace bubble {

bool Breakpoints::Toggle(int line) {
    if (lines_.erase(line) > 0)
        return false;
    lines_.insert(line);
    return true;
}

namespace {

// Lines compared as a reader sees them: leading and trailing blanks do not count.
std::string Trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// Where each line of before stands in after (counted from 0), or -1: the longest common
// subsequence of the two texts, after the lines they start and end with in common. A text too
// long to compare whole keeps its common head and tail only.
std::vector<int> Matches(const std::vector<std::string>& before,
                         const std::vector<std::string>& after) {
    std::vector<std::string> a, b;
    for (const std::string& s : before)
        a.push_back(Trimmed(s));
    for (const std::string& s : after)
        b.push_back(Trimmed(s));
    std::vector<int> match(a.size(), -1);
    std::size_t head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head]) {
        match[head] = static_cast<int>(head);
        ++head;
    }
    std::size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head &&
           a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) {
        match[a.size() - 1 - tail] = static_cast<int>(b.size() - 1 - tail);
        ++tail;
    }
    const std::size_t n = a.size() - head - tail;
    const std::size_t m = b.size() - head - tail;
    constexpr std::size_t kMostCells = std::size_t{4} << 20;
    if (n == 0 || m == 0 || n * m > kMostCells)
        return match;
    // lcs[i][j]: the common lines of a[head + i..] and b[head + j..].
    std::vector<std::vector<int>> lcs(n + 1, std::vector<int>(m + 1, 0));
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            lcs[i][j] = a[head + i] == b[head + j] ? lcs[i + 1][j + 1] + 1
                                                   : std::max(lcs[i + 1][j], lcs[i][j + 1]);
    for (std::size_t i = 0, j = 0; i < n && j < m;) {
        if (a[head + i] == b[head + j]) {
            match[head + i] = static_cast<int>(head + j);
            ++i;
            ++j;
        } else if (lcs[i + 1][j] >= lcs[i][j + 1]) {
            ++i;
        } else {
            ++j;
        }
    }
    return match;
}

} // namespace

void Breakpoints::Follow(const std::vector<std::string>& before,
                         const std::vector<std::string>& after) {
    const std::vector<int> match = Matches(before, after);
    std::vector<bool> taken(after.size(), false);
    for (int m : match)
        if (m >= 0)
            taken[static_cast<std::size_t>(m)] = true;
    std::set<int> moved;
    for (int line : lines_) {
        const std::size_t i = static_cast<std::size_t>(line - 1);
        if (line < 1 || i >= before.size())
            continue;
        if (match[i] >= 0) {
            moved.insert(match[i] + 1);
            continue;
        }
        // An edited line: as far past the nearest unchanged line before it as it was, when
        // that line of the new text is an edited one too.
        std::size_t from = i;
        while (from > 0 && match[from - 1] < 0)
            --from;
        const int anchor = from == 0 ? -1 : match[from - 1];
        const std::size_t there = static_cast<std::size_t>(anchor + 1) + (i - from);
        if (there < after.size() && !taken[there])
            moved.insert(static_cast<int>(there) + 1);
    }
    lines_ = std::move(moved);
}

} // namespace bubble
