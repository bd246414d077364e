#pragma once
// The window's controls that show a traced program, kept as they are created from the layout
// plan: one record per element, with the label that shows it, the element of the view it shows
// and the name a screen reader gives it. Render, the accessibility and the listing copy read
// these records; nothing looks a control up again by name.

#include "buttons.h"

#include <QString>

#include <array>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace bubble {

class SceneView;

// A listing line: code1..code26 for the fixed listing.
struct LineView {
    QLabel* label = nullptr;
    int line = 0; // counted from 1
    QString name; // what a screen reader calls it
};

// A cell or a variable box: m1..m5, xx, lTemp, lIsSwap for the fixed listing.
struct BoxView {
    QLabel* label = nullptr;
    int box = 0;  // the view's box it shows
    QString name; // what a screen reader calls it
};

struct Controls {
    std::vector<LineView> lines;                  // line 1 first
    std::vector<BoxView> boxes;                   // in the order they were created
    std::array<QPushButton*, kButtons> buttons{}; // in the order of kButtonSpecs
    QPlainTextEdit* memo = nullptr;
    SceneView* scene = nullptr; // a program from a file: its variables and calls
    std::vector<QWidget*> panels;
};

} // namespace bubble
