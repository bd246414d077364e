#include "random.h"

#include <limits>
#include <random>

namespace bubble {

Random Random::FromDevice() {
    std::random_device device;
    return Seeded(std::uint64_t{device()} << 32 | device());
}

Random Random::Seeded(std::uint64_t seed) {
    Random r;
    r.state_ = seed;
    return r;
}

Random Random::Values(const std::array<int, kValues>& values) {
    Random r;
    r.scripted_ = true;
    r.values_ = values;
    return r;
}

// SplitMix64 (Steele, Lea and Flood): one 64-bit word of state, full period.
std::uint64_t Random::Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

int Random::operator()(int n) {
    if (scripted_) {
        const int v = values_[static_cast<std::size_t>(next_)] - 2;
        next_ = (next_ + 1) % kValues;
        return v;
    }
    // Draws above the last whole multiple of n are drawn again, so every result has the
    // same chance.
    const auto bound = static_cast<std::uint64_t>(n);
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    const std::uint64_t limit = kMax - kMax % bound;
    std::uint64_t r = Next();
    while (r >= limit)
        r = Next();
    return static_cast<int>(r % bound);
}

} // namespace bubble
