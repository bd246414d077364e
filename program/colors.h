#pragma once
// Colours of the window, as 32-bit TColor values.
//
// An ordinary colour is $00BBGGRR: blue in bits 16-23, green in 8-15, red in 0-7.
// A value $FF0000nn stands for the system colour number nn; which real colour that is
// belongs to the toolkit and is decided in ui/.

#include <cstdint>

namespace bubble {

using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x00000000;
inline constexpr TColor clWhite = 0x00FFFFFF;
inline constexpr TColor clYellow = 0x0000FFFF;      // current line; a variable just assigned
inline constexpr TColor clLightOrange = 0x0080C2FF; // a variable just read or compared
inline constexpr TColor clInfoBk = 0xFF000018;      // system colour 24: takes no part in the step
inline constexpr TColor clMaroon = 0x00000080;      // cell and box digits
inline constexpr TColor clSilver = 0x00C0C0C0;      // headings and indices
inline constexpr TColor clCream = 0x00F0FBFF;       // the screen
inline constexpr TColor clListingGreen = 30494;     // $0000771E, the sorting loop
inline constexpr TColor clBtnFace = 0xFF00000F;     // system colour 15
inline constexpr TColor clWindowText = 0xFF000008;  // system colour 8

constexpr bool IsSystemColor(TColor c) {
    return (c & 0xFF000000u) == 0xFF000000u;
}
constexpr int SystemColorIndex(TColor c) {
    return static_cast<int>(c & 0xFFu);
}
constexpr int Red(TColor c) {
    return static_cast<int>(c & 0xFFu);
}
constexpr int Green(TColor c) {
    return static_cast<int>((c >> 8) & 0xFFu);
}
constexpr int Blue(TColor c) {
    return static_cast<int>((c >> 16) & 0xFFu);
}

static_assert(Red(clLightOrange) == 255 && Green(clLightOrange) == 194 &&
              Blue(clLightOrange) == 128);
static_assert(Red(clListingGreen) == 30 && Green(clListingGreen) == 119 &&
              Blue(clListingGreen) == 0);

} // namespace bubble
