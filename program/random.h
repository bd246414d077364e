#pragma once
// The traced program's random(n), as a plain value: copying it copies its whole state, so a
// copy and its original draw the same numbers from then on.
//
// Two kinds:
//  - Seeded: SplitMix64 from a 64-bit seed. FromDevice seeds it once from std::random_device,
//    so every start of the program draws other values.
//  - Scripted: the results of random(n) given in advance (for tests, tools and chosen lessons),
//    in order. Each run draws them again from the first (a run begins with BeginRun); a run that
//    draws more than were given starts over from the first. A scripted result is not checked
//    against n: whoever gives the script keeps each result from 0 to n - 1 (FitsEvery).
//
// It does not read a clock. The script is shared between copies and never changed, so a copy
// costs no allocation and needs no care.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace bubble {

class Random {
public:
    static Random FromDevice();
    static Random Seeded(std::uint64_t seed);
    // What random(n) answers, call by call; not empty.
    static Random Script(std::vector<int> results);
    // The fixed listing's five values, each what random(4)+2 yields: 2 to 5.
    static constexpr int kValues = 5;
    static Random Values(const std::array<int, kValues>& values);

    // random(n): an integer from 0 to n - 1 with equal chances; n >= 1.
    int operator()(int n);

    // A run begins: a script is drawn again from its first result. A seeded generator goes on.
    void BeginRun() { next_ = 0; }

    bool Scripted() const { return script_ != nullptr; }
    // Every scripted result lies in 0..n-1 (true for a seeded generator).
    bool FitsEvery(int n) const;

    friend bool operator==(const Random& a, const Random& b) {
        return a.state_ == b.state_ && a.next_ == b.next_ &&
               (a.script_ == b.script_ || (a.script_ && b.script_ && *a.script_ == *b.script_));
    }

private:
    Random() = default;
    std::uint64_t Next();

    std::shared_ptr<const std::vector<int>> script_;
    std::uint64_t state_ = 0;
    std::size_t next_ = 0;
};

} // namespace bubble
