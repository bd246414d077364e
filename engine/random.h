#pragma once
// The traced program's random(n), as a plain value: copying it copies its whole state, so a
// copy and its original draw the same numbers from then on.
//
// Two kinds:
//  - Seeded: SplitMix64 from a 64-bit seed. FromDevice seeds it once from std::random_device,
//    so every start of the program draws other values.
//  - Values: the five numbers that random(4)+2 yields, given in advance (for tests, tools and
//    chosen lessons). Each run draws them again from the first: the trace calls BeginRun when
//    a run begins.
//
// It does not read a clock and holds no pointer, so it needs no locking and no care on copy.

#include <array>
#include <cstdint>

namespace bubble {

class Random {
public:
    static constexpr int kValues = 5;

    static Random FromDevice();
    static Random Seeded(std::uint64_t seed);
    // Each value is what random(4)+2 yields: 2 to 5.
    static Random Values(const std::array<int, kValues>& values);

    // random(n): an integer from 0 to n - 1 with equal chances; n >= 1. Given values answer
    // value - 2, so they are meant for random(4).
    int operator()(int n);

    // A run begins: given values are drawn again from the first. A seeded generator goes on.
    void BeginRun() { next_ = 0; }

    friend bool operator==(const Random&, const Random&) = default;

private:
    Random() = default;
    std::uint64_t Next();

    bool scripted_ = false;
    std::uint64_t state_ = 0;
    std::array<int, kValues> values_{};
    int next_ = 0;
};

} // namespace bubble
