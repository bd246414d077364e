#pragma once
// A traced program's state as a debugger offers it: the globals, the stack of calls under way
// (each with its routine, the line that called it, and its parameters and locals), and a var
// parameter as a reference to what it names. The view of a program is built from this after
// each step, with the marks of the step's report (view.h); the trace table and the sentences
// read names and values from it too.
//
// Frames are counted from 0, the program's own (its globals), to Frames() - 1, the newest call.
// A variable is a place of the shape (Shape::variables): frame 0 holds the variables whose
// routine is -1, a call's frame those of its routine (RoutineShape::locals).
//
// It offers values; it does not step, and says nothing of marks or of how anything is drawn.

#include "shape.h"
#include "traced.h"
#include "value.h"
#include "view.h"

#include <cstdint>

namespace bubble {

// Where a value lives: a frame, a variable of the shape, and for an array its element (low..high;
// for a matrix its row, and column its column), for a string its character (1..).
struct Place {
    int frame = 0;
    int variable = 0;
    int index = 0;
    int column = 0;
    friend bool operator==(const Place&, const Place&) = default;
};

struct FrameInfo {
    int routine = -1; // Shape::routines; -1: the program's own frame
    int callLine = 0; // the listing line of the statement that made the call; 0 for frame 0
    int callColumn = 0;
    friend bool operator==(const FrameInfo&, const FrameInfo&) = default;
};

class ProgramState {
public:
    virtual ~ProgramState() = default;

    // 1 + the calls under way.
    virtual int Frames() const = 0;
    virtual FrameInfo Frame(int frame) const = 0;
    // A variable's value (of an array, its element's; of a string, the whole text when
    // place.index is 0). Unknown ("?!") until the run first writes it. A var parameter's is
    // the value of what it names.
    virtual Value Get(const Place& place) const = 0;
    // What a var parameter of a frame names (a variable of an older frame, or an element of
    // one). For any other variable, its own place.
    virtual Place Target(int frame, int variable) const = 0;
    // Of an array: the highest index (a matrix: row) the run has read or written so far in
    // this frame, or low - 1 when none. A view shows the cells up to it and a few more. Of a
    // string: its length.
    virtual int Touched(int frame, int variable) const = 0;
};

// The state of a program whose view holds a box for each cell (the fixed listing): its
// variables are globals, their values those its boxes show.
class BoxesState final : public ProgramState {
public:
    BoxesState(const Shape& shape, const View& view) : shape_(shape), view_(view) {}
    int Frames() const override { return 1; }
    FrameInfo Frame(int) const override { return {}; }
    Value Get(const Place& p) const override {
        return view_.At(shape_.BoxOf(p.variable, p.index, p.column)).value;
    }
    Place Target(int frame, int variable) const override { return {frame, variable, 0, 0}; }
    int Touched(int, int variable) const override {
        return shape_.variables[static_cast<std::size_t>(variable)].high;
    }

private:
    const Shape& shape_;
    const View& view_;
};

// What a box or cell of a variable of the program's own (frame 0) shows after the last step:
// its value ("?!" while the view is blank) and the step's mark.
inline Box ShownBox(const TracedProgram& program, int variable, int index = 0, int column = 0);

// A program's state: its own, or the one its boxes make.
class StateOf {
public:
    explicit StateOf(const TracedProgram& program)
        : boxes_(program.GetShape(), program.GetView()),
          state_(program.State() ? program.State() : &boxes_) {}
    StateOf(const StateOf&) = delete;
    StateOf& operator=(const StateOf&) = delete;
    const ProgramState& operator*() const { return *state_; }
    const ProgramState* operator->() const { return state_; }

private:
    BoxesState boxes_;
    const ProgramState* state_;
};

inline Box ShownBox(const TracedProgram& program, int variable, int index, int column) {
    const View& view = program.GetView();
    const StateOf state(program);
    const VariableShape& v = program.GetShape().variables[static_cast<std::size_t>(variable)];
    Value value = state->Get({0, variable, index, column});
    if (view.Blank())
        value = Value::Unknown(v.type);
    return {value, view.MarkOf(0, variable, index, column)};
}

} // namespace bubble
