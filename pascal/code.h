#pragma once
// A checked program, compiled: its variables, its expressions (typed, names resolved, constant
// parts folded) and the flat list of its visible steps, each naming the step that follows it.
// The machine (machine.h) runs it; it never changes once made, so every copy of a run shares
// one.

#include "diagnostic.h"
#include "report.h"
#include "shape.h"
#include "tree.h"
#include "values.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bubble::pascal {

struct Variable {
    VType type = VType::Int32; // Int32, Int64 or Boolean: an array's element type
    bool array = false;
    std::int64_t low = 0;
    std::int64_t high = 0;
    int slot = 0;  // its first value's place: in the machine's values, or a local's in its frame
    int shape = 0; // its place in the shape's variables
    bool local = false;    // a routine's parameter, variable or result: in the routine's frame
    bool byRef = false;    // a var parameter: its slot holds the place of the variable passed
    bool readOnly = false; // a const parameter: never assigned
    int routine = -1;      // the routine whose frame holds it (a local), in Code::routines
    // An array's place among the arrays of its frame (the globals, or its routine's locals),
    // where the machine keeps the highest index the run has touched.
    int arrayOrdinal = -1;
    // A matrix (array[low..high, low2..high2]): one variable of the shape, a grid; its values
    // lie row by row.
    bool matrix = false;
    std::int64_t low2 = 0;
    std::int64_t high2 = 0;
    // A subrange (of each element, for an array): the values it may hold; otherwise its type's.
    bool ranged = false;
    std::int64_t rangeLow = 0;
    std::int64_t rangeHigh = 0;
    std::int64_t maxLength = 255; // a string's: string[N] holds N characters at most
    int named = -1;               // an array of a named type: the type (only it is passed for it)
    int enumType = -1;            // of type Enum (or a set of one): its enumeration
    // A set: the type of its elements and the values they may take (its bits are kept as 32
    // bytes where a string keeps its text).
    VType element = VType::Int32;
    std::int64_t setLow = 0;
    std::int64_t setHigh = 255;

    std::int64_t Lowest() const { return ranged ? rangeLow : LowOf(type); }
    std::int64_t Highest() const { return ranged ? rangeHigh : HighOf(type); }
    bool Holds(std::int64_t v) const { return v >= Lowest() && v <= Highest(); }
    std::int64_t Columns() const { return matrix ? high2 - low2 + 1 : 1; }
    std::int64_t Cells() const { return array ? (high - low + 1) * Columns() : 1; }
    // The index the machine gives cell k (0-based) of it: an element's index, a matrix's cell
    // number itself.
    std::int64_t IndexOf(std::int64_t k) const { return matrix ? k : array ? low + k : 0; }
};

// A procedure or function of the program.
struct RoutineCode {
    std::string name; // lower case
    bool function = false;
    VType result = VType::Int32;
    int parent = -1;             // the routine it is declared in, whose variables it may use, or -1
    int resultVariable = -1;     // a function's result, in Code::variables
    std::vector<int> params;     // in Code::variables, in order
    std::vector<int> locals;     // every variable of its frame (result, parameters, variables)
    int frame = 0;               // the values its frame holds
    int arrays = 0;              // the arrays among its locals
    std::int64_t stackBytes = 0; // what a call of it takes of Free Pascal's stack (kStackBytes)
    int entry = -1;              // its first step
};

// What one item of write or read names.
struct Item {
    int expr = -1;     // write: the value; read: the target (a Variable or Element expression)
    int width = -1;    // write: the field width, or -1
    int decimals = -1; // write: a real's decimal places (x:w:d), or -1
};

struct Step {
    StepKind kind = StepKind::None;
    Op op = Op::None;  // Assign: Add or Sub for inc and dec; Str, Val, Delete, Insert for
                       // those procedures (their arguments are the items first..first+count)
    SourceRange where; // the statement, or a loop's header
    int target = -1;   // Assign, For*, Read: a Variable or Element expression
    int a = -1;        // Assign: the value; If, While, Until, Case: the test; ForStart: the start
    int b = -1;        // ForStart: the limit; Assign (inc/dec): the amount or -1
    bool downto = false;
    bool localLimit = false; // ForStart, ForNext: the limit's slot is in the routine's frame
    bool peeks = false;      // it asks eof or eoln: it waits for input as a read does
    bool keys = false;       // it calls readkey: it waits for a key, not a line
    int limit = 0;           // ForStart, ForNext: the slot keeping the limit
    int first = 0;           // Write*, Read*: its items; Case: its labels
    int count = 0;
    int next = -1;  // the step after it; If, While: when true; ForStart, ForNext: the body
    int other = -1; // If, While: when false; Until: when false (again); For*: after the loop;
                    // Case: no label matched
};

struct CaseEntry {
    std::int64_t low = 0;
    std::int64_t high = 0;
    int step = 0;
};

struct Code {
    std::vector<Variable> variables; // in declaration order
    std::vector<Expr> exprs;
    std::vector<int> args;
    std::vector<Item> items;
    std::vector<CaseEntry> cases;
    std::vector<long double> reals; // real constants' values (Expr::symbol), each in its precision
    std::vector<RoutineCode> routines;
    std::vector<Step> steps;
    // The typed constants' first values, set at the start of every run: a cell's place among
    // the machine's values (a global's), its number, or its text for a string.
    struct Initial {
        int slot = 0;
        std::int64_t value = 0;
        std::string text;
    };
    std::vector<Initial> initials;
    // Each enumeration's names as the program declares them: write and the view show a value
    // by its name.
    std::vector<std::vector<std::string>> enums;
    // For each statement of the tree, the routine a call statement calls (-1: none, or a
    // standard one): a nested routine's name may stand for others elsewhere.
    std::vector<int> called;
    // The longest string: Free Pascal's string here is its short string.
    static constexpr std::size_t kMaxString = 255;
    int entry = 0;        // the first step
    int valueSlots = 0;   // the machine's values: every variable's, then the for loops' limits
    int globalArrays = 0; // the arrays among the program's own variables
    bool reads = false;   // some step reads input, or asks eof or eoln
    bool strings = false; // some variable is a string
    bool crt = false;     // uses crt: the output goes through crt's screen (crt.cpp)
    // The variables as the view shows them, one for each of variables, in the same order, and
    // the routines, one for each of routines.
    Shape shape;
};

struct Compiled {
    std::shared_ptr<const Code> code; // null when the program cannot run
    Diagnostic error;                 // why: the first problem
    std::vector<Diagnostic> errors;   // every problem, by place (at most kMaxErrors)
};

// Scans, parses, checks and compiles a program.
Compiled Compile(std::string_view source);

} // namespace bubble::pascal
