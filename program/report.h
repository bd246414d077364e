#pragma once
// What one step of a traced program did, in plain data: where it stands in the source, what kind
// of statement it executed, which variables it wrote and read (a comparison reads both sides),
// with the values they hold after the step, a test's outcome, and what it did to the screen.
//
// A step computes and reports; it does not paint. The paint rule (view.h) turns a report into
// the view's marks and values, and the words people hear are made from the report's kind and
// the shape's names. It holds facts, no prose.

#include "value.h"

#include <cstdint>
#include <string>
#include <vector>

namespace bubble {

// What the step executed.
enum class StepKind : unsigned char {
    None,      // no step yet
    Begin,     // a run begins: the screen is cleared (the fixed listing's randomize)
    Randomize, // randomize
    Assign,    // v := e
    ForStart,  // a for loop sets its counter
    ForNext,   // a for loop steps its counter and tests it
    If,        // the test of an if
    While,     // the test of a while
    Until,     // the test of a repeat's until
    Case,      // the selector of a case
    Write,     // write
    Writeln,   // writeln
    Read,      // read
    Readln,    // readln
    Call,      // a procedure or function is entered
    Return,    // it returns
    Stop,      // the run ends: it reached its end, was stopped, or failed
    // crt's routines in a program from a file:
    ClearScreen, // clrscr
    Delay,       // delay: a pause the tracer does not wait
    Color,       // textcolor or textbackground: nothing the output shows changes
    GotoXY,      // gotoxy: the cursor moves (one row down: a line break)
};

// How a test compared its two sides, when it is one comparison.
enum class Compare : unsigned char {
    None,
    Less,
    LessEqual,
    Equal,
    NotEqual,
    Greater,
    GreaterEqual
};

// The source text a step stands for: lines and columns counted from 1.
struct SourceRange {
    int line = 0; // 0: none
    int column = 0;
    int endLine = 0;
    int endColumn = 0;
    friend bool operator==(const SourceRange&, const SourceRange&) = default;
};

// One variable, element or character a step read or wrote. Where it lives is a place of the
// program's state (state.h): the frame (0: the globals; k: the k-th call under way, counted from
// the oldest) and the variable of the shape. A var parameter is never reported itself: what it
// names is.
struct Access {
    int variable = 0; // its place in the shape's variables
    int index = 0;    // an array's element (low..high), a string's character (1..); 0 for a scalar
    bool written = false;
    Value value;    // after the step; a read: the value read
    int frame = 0;  // the frame the variable lives in
    int column = 0; // a matrix's element: its column (low2..high2)
    friend bool operator==(const Access&, const Access&) = default;
};

// What the step did to the screen.
enum class Output : unsigned char {
    None,
    Clear,   // the run begins on an empty screen
    Write,   // the fixed listing's write: text goes at the end of the memo's last line
    NewLine, // the fixed listing's writeln: the memo adds an empty line
    Message, // the end of a run adds its message as a memo line
    Print,   // a program from a file writes text, exactly as it writes it ("\n" included)
    Wipe,    // a program from a file clears its screen (crt's clrscr); the bytes written so far
             // are still counted (Screen::Wipe)
};

// Why a run stopped.
enum class Ending : unsigned char {
    None,     // it has not
    Finished, // it reached its end
    Stopped,  // Stop
    Failed,   // a runtime error (the report's error)
};

struct StepReport {
    int step = -1; // the program's own number for the step; -1 before the first
    StepKind kind = StepKind::None;
    SourceRange where;            // where.line is the highlighted listing line; 0 for none
    std::vector<Access> accesses; // in the order the step made them
    Compare compare = Compare::None;
    bool hasOutcome = false; // a test: its outcome
    bool outcome = false;    // If, While: the condition; Until: the loop ends; ForNext: it goes on
    Output output = Output::None;
    std::string text;             // what Write, Print or Message put on the screen
    Ending ending = Ending::None; // Stop: why
    int error = 0;                // Failed: the runtime error's code (as Free Pascal numbers them)
    bool keepsValues = false;     // Finished, Stopped: the values stay in sight, without marks
    int routine = -1;             // Call, Return: the routine (Shape::routines) entered or left

    int Line() const { return where.line; }
    bool Finished() const { return ending == Ending::Finished; }

    // The step's first access of this kind, or nullptr.
    const Access* First(bool written, int nth = 0) const {
        for (const Access& a : accesses)
            if (a.written == written && nth-- == 0)
                return &a;
        return nullptr;
    }

    // Empties the report for the next step, keeping its storage.
    void Reset(int stepNumber, StepKind k) {
        step = stepNumber;
        kind = k;
        where = {};
        accesses.clear();
        compare = Compare::None;
        hasOutcome = false;
        outcome = false;
        output = Output::None;
        text.clear();
        ending = Ending::None;
        error = 0;
        keepsValues = false;
        routine = -1;
    }

    friend bool operator==(const StepReport&, const StepReport&) = default;
};

} // namespace bubble
