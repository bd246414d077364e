#pragma once
// One line of text for the whole state of a traced program under the run control, as
// trace-dump prints it:
//   <event> [next=<NextStep>] auto=<0|1> timer=<0|1> buttons=<Start Next Stop Auto Pause>
//   lines=<yellow listing line, or -> <name>=<caption>/<colour>[,...] ... screen="<escaped text>"
// next= only for the fixed listing (its step engine's NextStep). The variables come in the
// order they are declared, an array as its cells separated by commas. The letters name the
// colours the window paints: a cell's or box's mark is Y (written, yellow), O (read, light
// orange) or I (no part in the step, the tooltip colour). A program that offers its state
// (state.h) prints it: its globals, then each call under way as " | <routine>@<line of the
// call>:" and its variables, a var parameter as "<name>=-><what it names>:<caption>/<colour>"
// (what it names followed by "@<frame>" when it is not a global).

#include "run_control.h"
#include "view.h"

#include <string>
#include <string_view>

namespace bubble {

char MarkLetter(Mark m);
std::string Escaped(std::string_view s);
// nextStep: the fixed listing's NextStep; negative for a program that has none.
std::string StateLine(char event, const RunControl& control, bool timerEnabled, int nextStep = -1);

} // namespace bubble
