#pragma once
// Counts the heap allocations a benchmark makes: every operator new of the program goes through
// allocations.cpp, and while `counting` is on each one adds to `allocations` (and its size to
// `allocated`).

#include <atomic>

namespace bench {

inline std::atomic<bool> counting{false};
inline std::atomic<long long> allocations{0};
inline std::atomic<long long> allocated{0};

} // namespace bench
