#pragma once
// One line of text for the whole state of a trace, as trace-dump prints it:
//   <event> next=<NextStep> auto=<0|1> timer=<0|1> buttons=<Start Next Stop Auto Pause>
//   lines=<yellow listing lines, or -> m=<caption>/<colour>,... x=... temp=... isswap=...
//   screen="<escaped text>"
// The letters name the colours the window paints: a cell's or box's mark is Y (written, yellow),
// O (read, light orange) or I (no part in the step, the tooltip colour).

#include "trace.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace bubble {

char MarkLetter(Mark m);
std::string Escaped(std::string_view s);
std::string StateLine(char event, const Trace& t, bool timerEnabled);

} // namespace bubble
