#pragma once
// The trace in words, for screen readers: what a step did, the name of a listing line, and
// what a cell or box shows. It says what the colours show: a cell or box marked written (yellow)
// or read (light orange), the current line.
//
//  - Describe(report): one short sentence per step, starting with the highlighted line:
//      "line 16: compare m[1] = 4 with m[2] = 2"
//      "line 18: TEMP := 4 (read m[1] = 4)"
//      "line 11: write 5 (read m[1] = 5)"
//      "Stop: Программа закончена..."
//    Before the first step it is empty.
//  - LineName(9): "line 9: m[x] := random(4)+2;" (the text without its indentation).
//  - BoxDescription(box): the value as it is spoken, then the state: "4, written", "4, read",
//    "4"; "?!" (nothing assigned yet) is "unknown", ISSWAP's T and F are "true" and "false".

#include "display.h"
#include "step_report.h"

#include <string>

namespace bubble {

inline constexpr const char* kWritten = "written";
inline constexpr const char* kRead = "read";
inline constexpr const char* kCurrentLine = "current line";

// "m[3]", "X", "TEMP", "ISSWAP"; index counts only for m.
std::string VariableName(Variable v, int index = 0);

std::string Describe(const StepReport& report);
std::string LineName(int line);
std::string BoxDescription(const Box& box);

} // namespace bubble
