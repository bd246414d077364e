#pragma once
// Text from outside (the command line, standard input, a program's words) in a one-line message
// of the program's: trace-dump's and the window's messages use the same escaping.

#include <cstddef>
#include <string>
#include <string_view>

namespace bubble {

// The length of the UTF-8 character that s starts with; 0 when s is empty or does not start
// with a valid one (a stray or overlong byte, a surrogate, beyond U+10FFFF).
std::size_t Utf8CharLength(std::string_view s);

// Text from the command line, standard input or a program, made fit for a one-line message: control
// characters escaped (\n, \r, \t, \x1b, \u0085), also the line and paragraph separators
// and the bidirectional controls, a backslash as \\ and the quote the message puts around it
// (' unless told; none for '\0') as \' or \", every byte that is not valid UTF-8 as \xNN; cut to at
// most maxBytes bytes, then "…". Without the quotes.
std::string Quoted(std::string_view s, std::size_t maxBytes = 48, char quote = '\'');

} // namespace bubble
