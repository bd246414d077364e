#pragma once
// The shape of a traced program: what the window lays out before the first step. Its listing,
// line by line, and its variables in the order they are declared, each with its name, type and,
// for an array, its bounds.
//
// The view (view.h) has one box per scalar variable and one cell per array element, in this
// order; BoxOf finds them. It does not say where anything stands on the screen: that is the
// window's layout plan.

#include "colors.h"
#include "value.h"

#include <string>
#include <vector>

namespace bubble {

// The listing's two text colours: black, and green for the fixed listing's sorting loop.
enum class FontGroup { Black, Green };

constexpr TColor FontColor(FontGroup g) {
    return g == FontGroup::Green ? clListingGreen : clBlack;
}

struct SourceLine {
    std::string text; // without its line break
    FontGroup group = FontGroup::Black;
};

struct VariableShape {
    std::string name; // as the program declares it
    Type type = Type::Integer;
    bool array = false;
    int low = 0; // an array's bounds; a matrix's rows
    int high = 0;
    bool matrix = false; // array[low..high, low2..high2]: one grid, row by row
    int low2 = 0;        // a matrix's columns
    int high2 = 0;
    int routine = -1;   // the routine (Shape::routines) it belongs to; -1: the program's own
    bool byRef = false; // a var parameter: it names another variable (ProgramState::Target)
    // A field of a record (name "p.x"), or of every element of an array of records (name
    // "s.mark", its cells s[1].mark, s[2].mark, ...): the record's name and the field's.
    std::string record = {};
    std::string field = {};

    int Columns() const { return matrix ? high2 - low2 + 1 : 1; }
    int Cells() const { return array ? (high - low + 1) * Columns() : 1; }
};

// The name of a cell of array v, which is called name (its routine's name may stand before it):
// name[indexes] ("m[3]", "g[2, 3]"), and of a field of an array of records the element's field
// ("s.mark" at 3: "s[3].mark").
inline std::string CellName(const VariableShape& v, const std::string& name,
                            const std::string& indexes) {
    const std::size_t suffix = v.field.size() + 1;
    if (v.field.empty() || name.size() < suffix)
        return name + "[" + indexes + "]";
    return name.substr(0, name.size() - suffix) + "[" + indexes + "]." + v.field;
}

// A procedure or function: its name as the program declares it, and its variables in the shape.
struct RoutineShape {
    std::string name;
    bool function = false;
    std::vector<int> params; // in order
    int result = -1;         // a function's result variable, or -1
    std::vector<int> locals; // every variable of a call's frame: result, parameters, variables
};

struct Shape {
    std::vector<SourceLine> lines;        // line 1 first
    std::vector<VariableShape> variables; // in declaration order
    std::vector<RoutineShape> routines;   // in declaration order
    // The array whose values the end of a finished run states ("Sorted 2 2 3 4 5."): its place
    // in variables, or -1. The Stop report of a finished run then reads its cells.
    int result = -1;

    int Lines() const { return static_cast<int>(lines.size()); }
    // The number of boxes and cells of the view.
    int Boxes() const {
        int n = 0;
        for (const VariableShape& v : variables)
            n += v.Cells();
        return n;
    }
    // The box of variable `variable` (its place in `variables`); for an array, of its element
    // `index` (low..high); for a matrix, of row `index` and column `column`.
    int BoxOf(int variable, int index = 0, int column = 0) const {
        int box = 0;
        for (int v = 0; v < variable; ++v)
            box += variables[static_cast<std::size_t>(v)].Cells();
        const VariableShape& s = variables[static_cast<std::size_t>(variable)];
        if (!s.array)
            return box;
        return box + (index - s.low) * s.Columns() + (s.matrix ? column - s.low2 : 0);
    }
};

} // namespace bubble
