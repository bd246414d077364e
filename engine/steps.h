#pragma once
// The 21 steps of a run, named by what they execute. NextStep and a step report's step are
// these numbers; Trace::Execute runs them. Everything outside the step engine that needs a step
// names it here.

namespace bubble::step {

inline constexpr int kRandomize = 0;    // line 7: a run begins, the screen is cleared
inline constexpr int kFillLoop = 1;     // line 8: x := 1
inline constexpr int kDraw = 2;         // line 9: m[x] := random(4)+2
inline constexpr int kFillNext = 3;     // line 8: x := x + 1, and the loop's test
inline constexpr int kWriteLoop = 4;    // line 10: x := 1
inline constexpr int kWrite = 5;        // line 11: write(m[x]:5)
inline constexpr int kWriteNext = 6;    // line 10: x := x + 1, and the loop's test
inline constexpr int kWriteln = 7;      // line 12: writeln
inline constexpr int kPass = 8;         // line 14: isswap := false, a pass begins
inline constexpr int kCompareLoop = 9;  // line 15: x := 1
inline constexpr int kCompare = 10;     // line 16: if m[x] > m[x+1] then
inline constexpr int kSaveLeft = 11;    // line 18: temp := m[x]
inline constexpr int kMoveLeft = 12;    // line 19: m[x] := m[x+1]
inline constexpr int kPutRight = 13;    // line 20: m[x+1] := temp
inline constexpr int kSwapped = 14;     // line 21: isswap := true
inline constexpr int kCompareNext = 15; // line 15: x := x + 1, and the loop's test
inline constexpr int kUntil = 16;       // line 23: until not(isswap)
inline constexpr int kSortedLoop = 17;  // line 24: one more new line, then x := 1
inline constexpr int kWriteSorted = 18; // line 25: write(m[x]:5)
inline constexpr int kSortedNext = 19;  // line 24: x := x + 1, and the loop's test
inline constexpr int kStop = 20;        // end.: Stop, which the Stop button runs too

inline constexpr int kLast = kStop;

} // namespace bubble::step
