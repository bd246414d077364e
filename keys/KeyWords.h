#pragma once
// The window's keys in words: what the key list (Label9) and --help call each action of
// kActions, what --help says it does, and the keys' own names. Qt Core only, so that the
// window (ui/) and the start-up's --help (startup/) read the same words without the start-up
// reaching into the window.

#include "run_control.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <vector>

namespace bubble {

// The key list names the listed actions by the window's own captions.
struct ActionText {
    const char* action;    // its name in kActions
    const char* label;     // in the key list, context bubble::TForm1; null: not listed
    const char* help;      // in --help, context CommandLine
    bool fileOnly = false; // listed only in the window of a program from a file
};
inline const std::array<ActionText, 16> kActionTexts{{
    {"aStart", QT_TRANSLATE_NOOP("bubble::TForm1", "Start"),
     QT_TRANSLATE_NOOP("CommandLine", "begin a trace and run its first step")},
    {"aNext", QT_TRANSLATE_NOOP("bubble::TForm1", "Next"),
     QT_TRANSLATE_NOOP("CommandLine", "run the next step")},
    {"AStop", QT_TRANSLATE_NOOP("bubble::TForm1", "Stop"),
     QT_TRANSLATE_NOOP("CommandLine", "end the trace")},
    {"aAuto", QT_TRANSLATE_NOOP("bubble::TForm1", "Auto"),
     QT_TRANSLATE_NOOP("CommandLine", "begin a trace that runs by itself, one step per interval")},
    {"ACopyCode", nullptr, QT_TRANSLATE_NOOP("CommandLine", "copy the listing to the clipboard")},
    {"aBack", QT_TRANSLATE_NOOP("bubble::TForm1", "Back"),
     QT_TRANSLATE_NOOP("CommandLine", "go back one step (while Next is available)")},
    {"ACopyTable", nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "copy the run so far to the clipboard as a trace table")},
    // Not in the key list: the fixed window's list stays as it is.
    {"aOpen", nullptr, QT_TRANSLATE_NOOP("CommandLine", "open a Pascal program from a file")},
    // The keys that move through a run: listed in the window of a program from a file, which
    // has room for them; the fixed window's list stays as it is.
    {"aPause", QT_TRANSLATE_NOOP("bubble::TForm1", "Pause"),
     QT_TRANSLATE_NOOP("CommandLine", "switch between automatic and manual stepping, or stop a "
                                      "run under way to its goal"),
     true},
    {"aStepOver", QT_TRANSLATE_NOOP("bubble::TForm1", "Over"),
     QT_TRANSLATE_NOOP("CommandLine", "run the current statement's calls whole (step over)"), true},
    {"aStepOut", QT_TRANSLATE_NOOP("bubble::TForm1", "Out"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "run until the current call has returned to its caller (step out)"),
     true},
    {"aRunToCursor", QT_TRANSLATE_NOOP("bubble::TForm1", "To cursor"),
     QT_TRANSLATE_NOOP("CommandLine", "run until a step on the listing's cursor line has run"),
     true},
    {"aBreakpoint", QT_TRANSLATE_NOOP("bubble::TForm1", "Breakpoint"),
     QT_TRANSLATE_NOOP("CommandLine", "set or clear a breakpoint on the listing's cursor line"),
     true},
    {"aRunToBreakpoint", QT_TRANSLATE_NOOP("bubble::TForm1", "Run"),
     QT_TRANSLATE_NOOP("CommandLine", "run on to the next breakpoint, the end of the run or the "
                                      "next wait for input"),
     true},
    {"aFirstStep", QT_TRANSLATE_NOOP("bubble::TForm1", "First"),
     QT_TRANSLATE_NOOP("CommandLine", "show the first step of the run so far"), true},
    {"aNewestStep", QT_TRANSLATE_NOOP("bubble::TForm1", "Newest"),
     QT_TRANSLATE_NOOP("CommandLine", "show the newest step of the run so far"), true},
}};

// The words of this action; a window whose action has none cannot say what a key does.
const ActionText& TextOf(const Action& action);

// The window's actions in the order key lists name them: the function keys in key order (Shift+F8
// after F8), then the other keys in code order (Backspace, Pause, Ctrl+Home, Ctrl+End, Ctrl+B,
// Ctrl+C, ...).
std::vector<const Action*> ActionsInKeyOrder();

// A shortcut code's key as Qt's portable text names it ("F5", "Backspace", "Ctrl+C"): the same
// in every language. The window's own key sequences give the same names.
QString KeyName(int shortcut);

} // namespace bubble
