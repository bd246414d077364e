#include "display.h"

namespace bubble {

void Display::HighlightLine(int k) {
    for (int i = 1; i <= kListingLines; ++i)
        code_[static_cast<std::size_t>(i)] = i == k ? clYellow : clWhite;
}

void Display::HighlightCell(int k, bool written) {
    const TColor c = written ? clYellow : clLightOrange;
    for (int i = 1; i <= kCells; ++i)
        Cell(i).color = i == k ? c : clInfoBk;
}

void Display::ShowX(int v) {
    xx.caption = std::to_string(v);
    xx.color = clYellow;
}

} // namespace bubble
