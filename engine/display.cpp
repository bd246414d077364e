/*
 * Finds the box that shows a variable and moves the marks from step to step, clearing the previous
 * one each time.
 */
#include "display.h"

namespace bubble {

const Box& Display::Of(Variable v, int index) const {
    switch (v) {
    case Variable::X:
        return xx;
    case Variable::Temp:
        return lTemp;
    case Variable::IsSwap:
        return lIsSwap;
    case Variable::M:
        break;
    }
    // Only m gets here; index is not checked, so it must be 1..5.
    return Cell(index);
}

void Display::HighlightLine(int k) {
    line_ = k >= 1 && k <= kListingLines ? k : 0;
}

void Display::HighlightCell(int k, bool written) {
    const Mark mark = written ? Mark::Written : Mark::Read;
    for (int i = 1; i <= kCells; ++i)
        Cell(i).mark = i == k ? mark : Mark::None;
}

void Display::ShowX(int v) {
    xx.caption = std::to_string(v);
    xx.mark = Mark::Written;
}

} // namespace bubble
