#pragma once
// The words that people hear and read about a traced program: what a step did, where Back went,
// which mode Pause switched to, how the run ended, and the names and descriptions of the listing
// lines, cells and boxes. They are made from the step report's kind and values and the shape's
// names, for any traced program. Every text is a whole template of the translation system, so
// that a language can put the words in its own order; the programs only report facts.
//
// The sentences are made to be heard: short, and free of the symbols that a screen reader
// spells out at its default punctuation level (brackets, parentheses, colons, equals signs,
// comparison signs, dashes): "Line 19. m 1 gets 4 from m 2."
//
// Needs Qt Core only, so the tests and tools can use it without a window.

#include "navigation.h"
#include "report.h"
#include "shape.h"
#include "state.h"
#include "value.h"
#include "view.h"

#include <QCoreApplication>
#include <QString>

#include <cstdint>

namespace bubble {

class Sentences {
    Q_DECLARE_TR_FUNCTIONS(Sentences)

public:
    // What the last step did, starting with its line: "Line 9. m 1 is 5."; for the end of a
    // run, how it ended (a finished run that states a result says its values). A call says its
    // routine and arguments, "Line 10. fact called with n 4.", a return its result, "Line 11.
    // fact returns 24."; state, the program's state after the step, if it offers one, tells
    // what its var parameters name ("swap called with a for x").
    static QString Step(const StepReport& r, const Shape& shape,
                        const ProgramState* state = nullptr);
    // Back went back to the state the step r left: "Back to line 18. temp gets 5 from m 1."
    static QString Back(const StepReport& r, const Shape& shape,
                        const ProgramState* state = nullptr);
    // Pause switched to this mode.
    static QString Mode(bool automatic);

    // A run sent to a goal arrived, after the step r (navigation.h): how, then the step as Step
    // says it, "Stepped over fact. Line 14. r is 6.", "Breakpoint, line 7. x is 2.", "Ran
    // 1,204 steps to line 14. ...". A wait for input is said by WaitingForInput after it.
    static QString Navigated(const Navigation& nav, const StepReport& r, const Shape& shape,
                             const ProgramState* state = nullptr);
    // The run went to another of its steps (the timeline, the first or newest step): "Step 5 of
    // 120. Line 9. m 1 is 5." (counted from 1).
    static QString Jumped(std::uint64_t step, std::uint64_t steps, const StepReport& r,
                          const Shape& shape, const ProgramState* state = nullptr);
    // A breakpoint was set or cleared: "Breakpoint set on line 7."
    static QString BreakpointToggled(int line, bool set);
    // What a listing line with a breakpoint adds to its description, and to its name when the
    // cursor reaches it.
    static QString BreakpointHere();

    // The message that ends a run on the screen.
    static QString EndMessage();
    // What the screen and the listing lines are called: "Line 9. m[x] := random(4)+2;".
    static QString ScreenName();
    static QString LineName(int line, const Shape& shape);
    // A variable as the sentences say it: "x", and an array's cell "m 3". A parameter or local
    // that has the name of a global is said with its routine's: "n of fact".
    static QString VariableName(const Shape& shape, int variable, int index = 0, int column = 0);
    // A value as it is spoken: "5", "true", "unknown".
    static QString SpokenValue(const Value& v);
    // A cell or box: its value as it is spoken, then what the step did to it: "4, written".
    static QString BoxDescription(const Box& box);
    static QString CurrentLine();
    // A button's key, as its description says it: "Key F5".
    static QString Key(const QString& key);
    // The run waits for a line of input: "Line 5. Waiting for input."
    static QString WaitingForInput(int line);
    // Text a program wrote or holds, as it can be heard: the symbols a screen reader spells
    // out become spaces.
    static QString Speakable(const QString& text);

    // An announcement as a screen reader says it: its word for a notification, then the text.
    // Auto's pace while a screen reader runs is reckoned from this.
    static QString Spoken(const QString& announcement);

private:
    // What the step did, without its line: "m 1 is 5."
    static QString Body(const StepReport& r, const Shape& shape, const ProgramState* state);
    // The same for a program from a file (its shape names no result): every kind of step, tests
    // answered "yes" or "no".
    static QString FileBody(const StepReport& r, const Shape& shape, const ProgramState* state);
    // A call ("fact called with n 4.") or a return ("fact returns 24."), when the shape names
    // its routine.
    static QString CallBody(const StepReport& r, const Shape& shape, const ProgramState* state);
    static QString Comparison(Compare c, const QString& left, const QString& right, bool yes);
    // "n is 5, m is 3": the variables a step wrote (written) or read, with their values.
    static QString Values(const StepReport& r, const Shape& shape, bool written);
    // A file program's value: negative numbers and characters said in words.
    static QString FileValue(const Value& v);
};

} // namespace bubble
