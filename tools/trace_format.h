#pragma once
// One line of text for the whole state of a trace, as trace-dump prints it:
//   <event> next=<NextStep> auto=<0|1> timer=<0|1> buttons=<Start Next Stop Auto Pause>
//   lines=<yellow listing lines, or -> m=<caption>/<colour>,... x=... temp=... isswap=...
//   screen="<escaped text>"
// Colours are W clWhite, Y clYellow, O light orange, I clInfoBk, ? anything else.

#include "trace.h"

#include <string>
#include <string_view>

namespace bubble {

char ColorLetter(TColor c);
std::string Escaped(std::string_view s);
std::string StateLine(char event, const Trace& t, bool timerEnabled);

} // namespace bubble
