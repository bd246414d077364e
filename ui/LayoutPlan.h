#pragma once
// A window's layout as data: every panel, listing line, cell, box, index and heading with its
// name, parent and place, in the order the controls are created and stacked. One builder
// (TForm1::CreateControls) turns a plan into widgets and their records (Controls.h); the fixed
// listing's plan reproduces its stored layout to the pixel.
//
// It says where things stand and what they show; it does not say how they look (fonts and
// colours of each kind of item are the builder's, Look.h) or what they do.

#include "colors.h"
#include "shape.h"

#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

namespace bubble {

enum class ItemKind {
    Panel,   // a panel with a raised bevel
    Listing, // the scroll box of listing lines, filling its panel
    Line,    // a listing line
    Box,     // a cell or variable box
    Index,   // the index under a cell
    Heading, // a silver heading, sized to its text
    Screen,  // the screen's heading ("Экран:") and the memo, filling their panel
    Buttons, // the button bar's key list and buttons
    Scene,   // the variables' area of a program from a file (SceneView)
};

struct PlanItem {
    ItemKind kind = ItemKind::Panel;
    QString name;             // the control's object name
    int parent = -1;          // the plan item (a Panel) it lies in; -1: the window
    QRect place;              // Heading: only its top left counts
    QString text;             // a heading's or index's caption, translated
    TColor color = clBtnFace; // a panel's background
    int box = 0;              // Box: the view's box; Line: the listing line (from 1)
    QString accessibleName;   // Box, Line
};

struct LayoutPlan {
    std::vector<PlanItem> items;         // in creation order
    QSize listingSize;                   // the listing's whole area, lines included
    std::vector<int> lineStacking;       // listing lines, bottom to top; empty: in line order
    int boxFont = 64;                    // the pixel size of the cells' and boxes' digits
    bool listingScrollsSideways = false; // a line wider than the panel gets a scroll bar
    bool listingFollowsLine = false;     // the current line is scrolled into view
};

// The property of a cell's or box's label that holds the plan's font size for its digits.
inline constexpr char kBoxFontProperty[] = "bubbleBoxFont";

inline PlanItem MakeItem(ItemKind kind, QString name, int parent, QRect place = {},
                         QString text = {}) {
    PlanItem item;
    item.kind = kind;
    item.name = std::move(name);
    item.parent = parent;
    item.place = place;
    item.text = std::move(text);
    return item;
}

// The fixed listing's window, as it was designed.
LayoutPlan FixedPlan(const Shape& shape);
// The window for any program: the same frame, panels, screen and buttons; the listing of its
// lines; the variables' area, which draws the variables and calls from the program's state.
LayoutPlan GeneratedPlan(const Shape& shape);

} // namespace bubble
