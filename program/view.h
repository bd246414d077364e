#pragma once
// What the window shows of a traced program, as plain data: the current listing line, one box
// per scalar variable and one cell per array element (in the shape's order), each with its typed
// value and its mark, and the screen.
//
// Paint is the one rule that turns a step's report into the view: the step's line becomes the
// current line, what it wrote is marked written and shows its new value, what it read is marked
// read, every other box takes no part, and its output goes to the screen. At the end of a run
// (stopped or finished) no line is current and every box shows "?!" again, or keeps its last
// value without a mark where the report says so (a program from a file); a failed run keeps
// its last line and values, and that line becomes the error line. Nothing else changes a view
// (but MarkError, for a program that cannot run at all, and MarkWaiting, for a read that waits
// for its input), so nothing is recorded twice.
//
// The marks and the current line become colours in one place, Background and LineBackground;
// nothing else turns a mark into a colour or a colour back into a meaning.

#include "colors.h"
#include "report.h"
#include "screen.h"
#include "shape.h"
#include "value.h"

#include <algorithm>
#include <string>
#include <vector>

namespace bubble {

// What the current step did to a cell's or a box's variable.
enum class Mark : unsigned char {
    None,    // takes no part in the step
    Written, // just assigned
    Read,    // just read or compared
};

constexpr TColor Background(Mark m) {
    switch (m) {
    case Mark::Written:
        return clYellow;
    case Mark::Read:
        return clLightOrange;
    case Mark::None:
        break;
    }
    return clInfoBk;
}
// The line where a program failed or cannot be compiled: light red, apart from the yellow and
// the light orange of a step.
inline constexpr TColor clErrorLine = 0x009999FF;

constexpr TColor LineBackground(bool current, bool error = false) {
    return error ? clErrorLine : current ? clYellow : clWhite;
}

// A cell or variable box.
struct Box {
    Value value;
    Mark mark = Mark::None;
    std::string Caption() const { return value.Caption(); }
    TColor Color() const { return Background(mark); }
    friend bool operator==(const Box&, const Box&) = default;
};

// A place the step marked (state.h's Place, and the value the step wrote or read there).
struct Marked {
    int frame = 0;
    int variable = 0;
    int index = 0;
    int column = 0;
    Mark mark = Mark::None;
    Value value;
    friend bool operator==(const Marked&, const Marked&) = default;
};

class View {
public:
    // No boxes: the values are the program's state's (state.h), the view keeps the marks.
    View() = default;
    // Every box of the shape, unknown and idle; no current line; an empty screen.
    explicit View(const Shape& shape);

    // The current listing line, counted from 1; 0 when none is.
    int CurrentLine() const { return line_; }
    TColor LineColor(int k) const { return LineBackground(k == line_, IsErrorLine(k)); }
    // Whether line k is marked as an error's: the run's, or one of a program's that cannot run.
    bool IsErrorLine(int k) const {
        return k > 0 && (k == errorLine_ ||
                         std::find(errorLines_.begin(), errorLines_.end(), k) != errorLines_.end());
    }
    // The line of the error that ended the run or keeps the program from running; 0: none.
    int ErrorLine() const { return errorLine_; }
    // A program that cannot run: its error's line is marked, no line is current.
    void MarkError(int line) {
        line_ = 0;
        errorLine_ = line;
    }
    // And every line of its problems (the first is ErrorLine()).
    void MarkErrors(const std::vector<int>& lines) {
        MarkError(lines.empty() ? 0 : lines.front());
        errorLines_ = lines;
    }
    // A read that waits for its input: its line is current, and no box takes part yet.
    void MarkWaiting(int line) {
        line_ = line;
        for (Box& b : boxes_)
            b.mark = Mark::None;
        marks_.clear();
    }

    int Boxes() const { return static_cast<int>(boxes_.size()); }
    const Box& At(int box) const { return boxes_[static_cast<std::size_t>(box)]; }
    // The box of a variable (its place in the shape); for an array, of element index; for a
    // matrix, of row index and column column.
    int BoxOf(int variable, int index = 0, int column = 0) const {
        const Slot& s = slots_[static_cast<std::size_t>(variable)];
        return s.first + (s.array ? (index - s.low) * s.columns + column - s.low2 : 0);
    }
    const Box& Of(int variable, int index = 0, int column = 0) const {
        return At(BoxOf(variable, index, column));
    }

    // What the last step marked, each place once (written wins over read), in the order the
    // step first touched them. Empty at the end of a run and while a read waits.
    const std::vector<Marked>& Marks() const { return marks_; }
    // The mark of a place this step.
    Mark MarkOf(int frame, int variable, int index = 0, int column = 0) const {
        for (const Marked& m : marks_)
            if (m.frame == frame && m.variable == variable && m.index == index &&
                m.column == column)
                return m.mark;
        return Mark::None;
    }
    // The values are not shown: before a run, and after one that ended without keeping them
    // (every box then shows "?!").
    bool Blank() const { return blank_; }

    const Screen& Memo1() const { return screen_; }

    friend void Paint(const StepReport& report, View& view);
    friend bool operator==(const View&, const View&) = default;

private:
    struct Slot {
        int first = 0;
        bool array = false;
        int low = 0;
        int columns = 1; // a matrix's row length
        int low2 = 0;
        friend bool operator==(const Slot&, const Slot&) = default;
    };
    int line_ = 0;
    int errorLine_ = 0;
    std::vector<int> errorLines_; // MarkErrors
    bool blank_ = true;
    std::vector<Box> boxes_;
    std::vector<Marked> marks_;
    std::vector<Slot> slots_;
    Screen screen_;
};

// The paint rule: the view shows what the step reported.
void Paint(const StepReport& report, View& view);

} // namespace bubble
