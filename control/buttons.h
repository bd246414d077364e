#pragma once
// The five buttons' enabled flags and the three patterns the run control sets them in. Only the
// run control changes them; the window shows them.

#include <array>
#include <cstddef>

namespace bubble {

// In the order in which a pattern is set: Start, Next, Stop, Auto, Pause.
enum class Button { Start, Next, Stop, Auto, PauseAuto };
inline constexpr int kButtons = 5;

enum class Pattern { Idle, Manual, Auto };

// Enabled flags of Start, Next, Stop, Auto, Pause for each pattern.
inline constexpr std::array<std::array<bool, kButtons>, 3> kPatterns{{
    {true, false, false, true, false}, // idle
    {false, true, true, false, true},  // manual
    {false, false, true, false, true}, // auto
}};

class Buttons {
public:
    bool Enabled(Button b) const { return flags_[static_cast<std::size_t>(b)]; }
    void SetEnabled(Button b, bool on) { flags_[static_cast<std::size_t>(b)] = on; }
    void SetPattern(Pattern p) { flags_ = kPatterns[static_cast<std::size_t>(p)]; }
    bool HasPattern(Pattern p) const { return flags_ == kPatterns[static_cast<std::size_t>(p)]; }
    friend bool operator==(const Buttons&, const Buttons&) = default;

private:
    std::array<bool, kButtons> flags_ = kPatterns[0];
};

} // namespace bubble
