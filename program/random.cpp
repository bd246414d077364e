#include "random.h"

#include <limits>
#include <random>
#include <utility>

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

Random Random::Script(std::vector<int> results) {
    Random r;
    r.script_ = std::make_shared<const std::vector<int>>(std::move(results));
    return r;
}

Random Random::Values(const std::array<int, kValues>& values) {
    std::vector<int> results;
    for (int v : values)
        results.push_back(v - 2); // random(4)+2 yields v when random(4) answers v - 2
    return Script(std::move(results));
}

bool Random::FitsEvery(int n) const {
    if (!script_)
        return true;
    for (int v : *script_)
        if (v < 0 || v >= n)
            return false;
    return true;
}

// SplitMix64 (Steele, Lea and Flood): one 64-bit word of state, full period.
std::uint64_t Random::Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

int Random::operator()(int n) {
    if (script_) {
        const int v = (*script_)[next_];
        next_ = (next_ + 1) % script_->size();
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
