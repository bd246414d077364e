#pragma once
// Everything the trace changes in the window, as plain data: which of the 26 listing lines is
// the current one, the five array cells m1..m5, the boxes xx (X), lTemp (TEMP) and
// lIsSwap (ISSWAP), the screen Memo1 and the enabled flags of the five buttons.
//
// A cell or box holds its caption and its mark: what the current step did to its variable
// (written, read, or nothing). What a mark or the current line looks like is decided once, by
// Background and LineBackground below; nothing else turns a mark into a colour or a colour back
// into a meaning.
//
// It knows no toolkit: colours are TColor values and captions UTF-8 strings. The window
// lays these elements out and shows them; the listing's texts are constant (listing.h).

#include "colors.h"
#include "listing.h"
#include "screen.h"

#include <array>
#include <string>

namespace bubble {

// The traced variables that a cell or box shows: m (one cell per element), x, temp, isswap.
enum class Variable { M, X, Temp, IsSwap };

// What the current step did to a cell's or a box's variable.
enum class Mark : unsigned char {
    None,    // takes no part in the step
    Written, // just assigned
    Read,    // just read or compared
};

// The colours of the marks and of the listing lines: the one place where a meaning becomes a
// colour.
constexpr TColor Background(Mark m) {
    switch (m) {
    case Mark::Written:
        return clYellow;
    case Mark::Read:
        return clLightOrange;
    case Mark::None:
        break;
    }
    return clInfoBk;
}
constexpr TColor LineBackground(bool current) {
    return current ? clYellow : clWhite;
}

// A cell or variable box: a caption and a mark.
struct Box {
    std::string caption = "?!";
    Mark mark = Mark::None;
    TColor Color() const { return Background(mark); }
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
    // The highlighted listing line, 1..26; 0 when none is.
    int CurrentLine() const { return line_; }
    // Background of listing line k (1..26).
    TColor CodeColor(int k) const { return LineBackground(k == line_); }

    // Cell i (1..5): m1..m5.
    Box& Cell(int i) { return m_[static_cast<std::size_t>(i)]; }
    const Box& Cell(int i) const { return m_[static_cast<std::size_t>(i)]; }
    // The cell or box that shows this variable; index counts only for m (1..5).
    const Box& Of(Variable v, int index = 0) const;

    Box xx;
    Box lTemp;
    Box lIsSwap;
    Screen Memo1;

    bool Enabled(Button b) const { return buttons_[static_cast<std::size_t>(b)]; }
    void SetEnabled(Button b, bool on) { buttons_[static_cast<std::size_t>(b)] = on; }
    void SetPattern(Pattern p) { buttons_ = kPatterns[static_cast<std::size_t>(p)]; }
    bool HasPattern(Pattern p) const { return buttons_ == kPatterns[static_cast<std::size_t>(p)]; }

    // Line k becomes the current line (yellow), every other line is plain (white); k = 0
    // leaves none highlighted.
    void HighlightLine(int k);
    // Cell k is marked written (yellow) or read (light orange), every other cell takes no part
    // (clInfoBk); k = 0: none.
    void HighlightCell(int k, bool written);
    // Box X shows v, marked written (yellow).
    void ShowX(int v);

    friend bool operator==(const Display&, const Display&) = default;

private:
    int line_ = 0;
    std::array<Box, kCells + 1> m_{}; // [0] unused
    std::array<bool, kButtons> buttons_ = kPatterns[0];
};

} // namespace bubble
