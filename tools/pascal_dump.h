#pragma once
// trace-dump for a Pascal program read from a file:
//
//   trace-dump --output [--max-steps N] [--random R1,R2,...] FILE.pas
//       runs the program to its end with standard input as its input and prints exactly what
//       it writes. Exit status 0 when it ends, 3 on a runtime error (what it wrote before
//       stays on standard output; one line "FILE.pas:LINE: runtime error N: ..." on standard
//       error), 4 when it runs more than N steps (100,000,000 unless given; one line
//       "FILE.pas:LINE: ..." on standard error), 2 when it cannot run (one line
//       "FILE.pas:LINE:COL: ..." on standard error, nothing on standard output).
//
//   trace-dump --table [--max-steps N] [--random R1,R2,...] FILE.pas
//       runs the program to its end with standard input as its input and prints its trace
//       table (control/trace_table.h) as tab-separated text: a heading, then one row per step
//       with the step's number, its line and every variable's value after it ("5*" written,
//       "(5)" read), at most 10,000 rows and then one that says how many were left out. Exit
//       status as for --output, but a runtime error ends the table with its step (status 0).
//
//   trace-dump [--max-steps N] [--random R1,R2,...] FILE.pas [EVENTS | -]
//       the program under the run control, as the fixed listing's form of trace-dump runs it:
//       the same event letters, one line of state per event in the same format (trace_format.h,
//       without next=). Without EVENTS: S, then N until the run ends. The program reads an
//       empty, closed input.
//
// --random gives what the program's calls of random(n) return, in order, each as it stands
// (0..n-1 for n > 0, n+1..-1 for n < -1, 0 for random(0) and random(-1)); a run that makes
// more calls starts the list again.

namespace bubble {

// Whether the arguments are for a Pascal file: one of them is --output or ends in ".pas".
bool IsPascalDump(int argc, char** argv);
int PascalDump(int argc, char** argv);

} // namespace bubble
