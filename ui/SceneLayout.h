#pragma once
// Where the pieces of a scene (program/scene.h) stand in the variables' area: each frame with
// its heading, each variable with its name, its box or its cells, and the line of folded calls.
// A row of cells or a grid is laid out by arithmetic, never cell by cell: CellRect finds any
// cell, so laying out a million cells costs what laying out ten does.
//
// The sizes follow one number, the pixel size of the values' digits; the labels never go below
// a size that reads on a projector.

#include "scene.h"

#include <QFont>
#include <QRect>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace bubble {

struct SceneMetrics {
    int valuePixels = 16;
    QFont value;   // the digits of boxes and cells
    QFont label;   // names, indices, notes
    QFont heading; // a frame's heading
    int cellHeight = 0;
    int cellWidth = 0; // the least: "?!" and "-99"
    int charWidth = 0; // a string's character cell
    int labelHeight = 0;
    int headingHeight = 0;

    static constexpr int kMargin = 4; // around the contents and inside a frame
    static constexpr int kGap = 4;    // between boxes and between variables
    static constexpr int kCellGap = 1;
    static constexpr int kLabelPixels = 15;   // the least that reads on a projector
    static constexpr int kSmallestValue = 16; // likewise for the values
    static constexpr int kLargestValue = 40;

    static SceneMetrics For(int valuePixels);
};

// A variable's place: everything in the area's coordinates.
struct LaidVariable {
    int frame = 0;    // in Scene::frames
    int variable = 0; // in its frame's variables
    QRect rect;       // all of it
    QRect name;       // its label (a scalar's, left of its box; the others', above their cells)
    QRect box;        // a scalar's box; a string's before it is written
    // Row, Text, Grid: the first cell's top left, each cell's width, and how they repeat.
    QPoint cells;
    int cellWidth = 0;
    int perLine = 1;  // Row, Text: cells on a line
    int lineStep = 0; // Row, Text: from a line of cells to the next (its indices between)
    int rowLabel = 0; // Grid: the width of the row indices left of the cells
    QRect note;       // a big array's cells not used yet, or a string's length
};

struct LaidFrame {
    QRect rect; // a call's frame; the globals' holds their variables
    QRect head; // a call's heading
};

struct SceneGeometry {
    std::vector<LaidFrame> frames;       // as Scene::frames
    std::vector<LaidVariable> variables; // frame by frame
    QRect more;                          // the folded calls' line; empty when none
    QSize size;                          // of the whole

    // A cell's rectangle: of a Row or Text by its index (a string's from 1), of a Grid by row
    // and column.
    static QRect CellRect(const LaidVariable& laid, const SceneVariable& v, const SceneMetrics& m,
                          int index, int column = 0);
    // Which cells of a Row or Text lie in a rectangle: their first and last index, or an empty
    // range (first > last).
    static std::pair<int, int> CellsIn(const LaidVariable& laid, const SceneVariable& v,
                                       const SceneMetrics& m, const QRect& r);
};

// The scene laid out in an area this wide (a grid wider than it makes the whole wider). widest
// gives the width of the widest value a row's or grid's cells show, when it is known.
SceneGeometry LayOut(const Scene& scene, const SceneMetrics& m, int width,
                     const std::function<int(const SceneVariable&)>& widest = {});

// A variable's label as the area shows it: "n", "fact: n", "a → x", and an array's or grid's
// declared bounds: "a[1..100]", "g[1..10, 1..10]".
QString SceneLabel(const SceneVariable& v);

} // namespace bubble
