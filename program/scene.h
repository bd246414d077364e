#pragma once
// What the variables' area of a file program's window shows after a step, as plain data: the
// globals, then one frame per call under way (the newest first, the current one; the calls that
// wait for it after it), each variable with its kind of picture (a box, a row of cells, a row of
// characters, a grid), its name, its value and its mark. Built from the program's shape, its
// state (state.h) and the step's view (view.h) after each step; a widget lays it out and paints
// it, and names it for a screen reader.
//
// A scene never copies an array's cells: a row or a grid says which cells it shows, and Cell
// reads one from the state when it is painted, so that a program with a million cells costs what
// the window shows of it.
//
// Words are not made here: a frame says its routine, call line and parameters, a big array how
// many cells it leaves out, and the widget words them (translated).

#include "shape.h"
#include "state.h"
#include "value.h"
#include "view.h"

#include <string>
#include <vector>

namespace bubble {

// How a variable is drawn.
enum class SceneKind : unsigned char {
    Scalar, // one box
    Row,    // an array: a row of cells with their indices
    Text,   // a string: a row of character cells with their indices, and its length
    Grid,   // a matrix: rows down the side, columns across the top; a record (fields): its
            // fields across the top, and of an array of records one row per element
};

struct SceneVariable {
    int variable = 0; // in the shape
    Place place;      // its own: frame and variable
    Place target;     // what it shows: its own place, or for a var parameter what it names
    SceneKind kind = SceneKind::Scalar;
    std::string name;       // as declared
    std::string routine;    // the routine that tells it apart from a global of its name, or empty
    bool byRef = false;     // a var parameter
    std::string targetName; // a var parameter's: what it names, "x", "m[2]", "fact: n"
    // The declared bounds (Row, Grid: rows) and a grid's columns.
    int low = 0;
    int high = 0;
    int low2 = 0;
    int high2 = 0;
    // Row and Grid: the last index (row) shown, from low; Text: the characters shown (its
    // length). The cells (rows) declared beyond it: not used yet.
    int shownHigh = 0;
    int unused = 0;
    // Scalar and Text: the value (a var parameter's, of what it names) and its mark; a string's
    // mark is that of the whole string (a character's cell has its own, Cell).
    Value value;
    Mark mark = Mark::None;
    // A record, or an array of records (a Grid, columns 1..fields): its fields' variables in
    // the shape and their names. A record alone has one row, 0, without an index.
    std::vector<int> fields;
    std::vector<std::string> fieldNames;
    bool records = false; // an array of records
    int element = 0;      // a record parameter naming an element of an array of records: its index

    // The shown label: "n", "fact: n", "a → x".
    std::string Label() const;
    // The name alone, qualified where a global has it: "n", "fact: n".
    std::string QualifiedName() const;
    int ShownRows() const { return kind == SceneKind::Text ? 1 : shownHigh - low + 1; }
    int Columns() const { return kind == SceneKind::Grid ? high2 - low2 + 1 : 1; }
};

struct SceneFrame {
    int frame = 0;        // in the state: 0 the globals, 1.. the calls, oldest first
    int routine = -1;     // in the shape's routines; -1: the globals
    std::string name;     // the routine's
    std::string title;    // "fact(k = 3)"; empty for the globals
    int callLine = 0;     // the line that made the call
    bool current = false; // the newest call (or the globals, when no call is under way)
    std::vector<SceneVariable> variables;
};

struct SceneOptions {
    int newestCalls = 4;   // frames of calls shown while older ones are folded
    bool allCalls = false; // the folded calls shown too
    int bigArray = 20;     // an array of more cells (a grid: rows) shows only those in use...
    int spare = 3;         // ... and this many more
};

struct Scene {
    std::vector<SceneFrame> frames; // the globals, then the calls shown, newest first
    int calls = 0;                  // calls under way
    int folded = 0;                 // the oldest calls not shown ("… 95 more calls")
    bool blank = false;             // values not shown ("?!")
};

Scene BuildScene(const Shape& shape, const ProgramState& state, const View& view,
                 const SceneOptions& options = {});

// A cell of a Row (index), Grid (row index, column column) or Text (character index, from 1):
// its value ("?!" while blank) and its mark.
struct SceneCell {
    Value value;
    Mark mark = Mark::None;
};
SceneCell Cell(const ProgramState& state, const View& view, const Scene& scene,
               const SceneVariable& v, int index, int column = 0);

} // namespace bubble
