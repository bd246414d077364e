#pragma once
// Everything the trace changes in the window, as plain data: the backgrounds of the 26
// listing lines, the five array cells m1..m5, the boxes xx (X), lTemp (TEMP) and
// lIsSwap (ISSWAP), the screen Memo1 and the enabled flags of the five buttons.
//
// It knows no toolkit: colours are TColor values and captions UTF-8 strings. The window
// lays these elements out and shows them; the listing's texts are constant (listing.h).

#include "colors.h"
#include "listing.h"
#include "screen.h"

#include <array>
#include <string>

namespace bubble {

// A cell or variable box: a caption on a background.
struct Box {
    std::string caption = "?!";
    TColor color = clInfoBk;
    friend bool operator==(const Box&, const Box&) = default;
};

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

inline constexpr int kCells = 5;

class Display {
public:
    // Background of listing line k (1..26).
    TColor CodeColor(int k) const { return code_[static_cast<std::size_t>(k)]; }

    // Cell i (1..5): m1..m5.
    Box& Cell(int i) { return m_[static_cast<std::size_t>(i)]; }
    const Box& Cell(int i) const { return m_[static_cast<std::size_t>(i)]; }

    Box xx;
    Box lTemp;
    Box lIsSwap;
    Screen Memo1;

    bool Enabled(Button b) const { return buttons_[static_cast<std::size_t>(b)]; }
    void SetEnabled(Button b, bool on) { buttons_[static_cast<std::size_t>(b)] = on; }
    void SetPattern(Pattern p) { buttons_ = kPatterns[static_cast<std::size_t>(p)]; }
    bool HasPattern(Pattern p) const { return buttons_ == kPatterns[static_cast<std::size_t>(p)]; }

    // Line k yellow, every other line white; k = 0 leaves none highlighted.
    void HighlightLine(int k);
    // Cell k yellow (written) or light orange (read), every other cell clInfoBk; k = 0: none.
    void HighlightCell(int k, bool written);
    // Box X shows v on yellow.
    void ShowX(int v);

    friend bool operator==(const Display&, const Display&) = default;

private:
    std::array<TColor, kListingLines + 1> code_ = InitialCodeColors(); // [0] unused
    std::array<Box, kCells + 1> m_{};                                  // [0] unused
    std::array<bool, kButtons> buttons_ = kPatterns[0];

    static constexpr std::array<TColor, kListingLines + 1> InitialCodeColors() {
        std::array<TColor, kListingLines + 1> c{};
        c.fill(clWhite);
        return c;
    }
};

} // namespace bubble
