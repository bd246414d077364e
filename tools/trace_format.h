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

// The length of the UTF-8 character that s starts with; 0 when s is empty or does not start
// with a valid one (a stray or overlong byte, a surrogate, beyond U+10FFFF).
std::size_t Utf8CharLength(std::string_view s);

// Text from the command line or standard input, made fit for a one-line message: control
// characters escaped (\n, \r, \t, \x1b, \u0085), also the line and paragraph separators
// and the bidirectional controls, a backslash as \\ and the quote the message puts around it
// (' unless told) as \' or \", every byte that is not valid UTF-8 as \xNN; cut to at most
// maxBytes bytes, then "…". Without the quotes.
std::string Quoted(std::string_view s, std::size_t maxBytes = 48, char quote = '\'');

} // namespace bubble
