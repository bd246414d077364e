#pragma once
// The trace table of a run: one row per step, with the step's number, its line, the call under
// way (when the program has procedures or functions: "fact(3)"), and every variable's value
// after it, marking what the step wrote and what it read. Students trace a program by hand in
// such a table; this one is made from the run itself.
//
// Columns: a global scalar by its name ("i"), an array by its cells ("a[3]", a matrix's
// "a[2,3]"); a parameter or local by its routine and name ("fact: n"), showing its value in the
// newest call of its routine under way (empty while none is). A var parameter has no column of
// its own: what it names is written, in that variable's column. A small array has every cell; a
// big one only the cells the rows use (all up to the highest one touched, or, when that would
// be too many, just the cells touched), and all arrays together at most kArrayColumns, so the
// table's width is bounded whatever the program declares and does.
//
// It is made by replaying: a copy of the program in its state after the run's first step steps
// forward as many times as the run has stepped since, and each step's report and the program's
// state (state.h) give a row. The program is a value that steps exactly as its copy would
// (traced.h), and a program that read input reads the same lines again.
//
// As text (TableText), the columns are separated by tabs and the rows end with "\n", so it
// pastes into a spreadsheet or a word processor as a table. A value the step wrote is followed
// by "*" ("5*"), a value it read stands in parentheses ("(5)"), one it read and then wrote shows
// both ("(5)*"); a value the run has not written yet is an empty cell. As HTML (TableHtml), a
// written value is bold on the window's yellow, a read one on its light orange.
//
// The words of the heading and of the row that says how many steps were left out are the
// caller's: this code reports facts.

#include "traced.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace bubble {

struct TableCell {
    std::string text; // the value as the table shows it; empty until the run writes it
    bool written = false;
    bool read = false;
    friend bool operator==(const TableCell&, const TableCell&) = default;
};

struct TableRow {
    std::uint64_t step = 0; // counted from 1
    int line = 0;           // 0: none
    std::string call;       // the call under way: "fact(3)"; empty in the program's own code
    std::vector<TableCell> cells;
    friend bool operator==(const TableRow&, const TableRow&) = default;
};

struct TraceTable {
    bool calls = false;               // the program has routines: a column names the call
    std::vector<std::string> columns; // one per scalar and per array cell: "i", "a[3]", "f: n"
    std::vector<TableRow> rows;
    std::uint64_t leftOut = 0; // steps past the last row that the table does not show
};

// Rows a table holds at most.
inline constexpr std::size_t kTableRows = 10'000;
// The arrays' columns, in declaration order, take at most kArrayColumns in all. An array of at
// most kWholeArray cells has a column for each while they fit; any other has columns for the
// cells in use: all up to the highest one touched while they are at most kWholeArray, else those
// touched (the lowest first), as many as fit.
inline constexpr int kWholeArray = 100;
inline constexpr int kArrayColumns = 400;

// The table of a run whose state after its first step is `first`, and which has taken `steps`
// steps since. Without a first state (no run yet), an empty table with its columns.
TraceTable MakeTraceTable(const Shape& shape, const TracedProgram* first, std::uint64_t steps,
                          std::size_t maxRows = kTableRows);

struct TableWords {
    std::string step = "Step";
    std::string line = "Line";
    // The last row of a cut table; "%1" stands for the number of steps left out.
    std::string leftOut = "%1 more steps left out";
    // The heading of the column that names the call under way.
    std::string call = "Call";
};

// Tab-separated text, UTF-8, a heading row first.
std::string TableText(const TraceTable& table, const TableWords& words);
// An HTML table, the same rows.
std::string TableHtml(const TraceTable& table, const TableWords& words);

} // namespace bubble
