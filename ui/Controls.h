#pragma once
// The window's controls that show the display model, kept as they are created: one record per
// element, with the label that shows it, the model value it shows and the name a screen reader
// gives it. Render, the accessibility and the listing copy read these records; nothing looks a
// control up again by name.

#include "display.h"
#include "listing.h"

#include <QString>

#include <array>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace bubble {

// A listing line: code1..code26.
struct LineView {
    QLabel* label = nullptr;
    int line = 0; // 1..26
    QString name; // what a screen reader calls it
};

// A cell or a variable box: m1..m5, xx, lTemp, lIsSwap.
struct BoxView {
    QLabel* label = nullptr;
    Variable variable = Variable::M;
    int index = 0; // 1..5 for a cell, 0 for a box
    QString name;  // what a screen reader calls it
};

inline constexpr int kBoxes = kCells + 3;

struct Controls {
    std::array<LineView, kListingLines> lines{};  // line 1 first
    std::array<BoxView, kBoxes> boxes{};          // m1..m5, then xx, lTemp, lIsSwap
    std::array<QPushButton*, kButtons> buttons{}; // in the order of kButtonSpecs
    QPlainTextEdit* memo = nullptr;
    std::vector<QWidget*> panels;
};

} // namespace bubble
