#pragma once
// Why a program cannot run, as plain data: what is wrong, where, and the words of the program
// it concerns. The sentences people read are made from these by whoever shows them (the window
// through its catalogs, trace-dump in plain English).

#include <cstdint>
#include <string>

namespace bubble::pascal {

enum class Problem : unsigned char {
    None,
    TooLong,             // the program text is longer than kMaxSourceBytes
    BadCharacter,        // found: the character
    UnterminatedString,  // a string literal runs to the end of its line
    UnterminatedComment, // a comment runs to the end of the text
    NumberTooLarge,      // found: the literal
    Expected,            // expected: what was expected; found: the token met instead
    Unexpected,          // found: a token that cannot start or continue what is there
    Unsupported,         // name: the construct this program does not trace (found: its word)
    NotDeclared,         // name
    Redeclared,          // name
    NotAVariable,        // name: a constant, the program's name or a standard routine
    NotAnArray,          // name
    WrongType,           // expected: the type needed; found: the type given
    Mismatch,            // found: the left type, expected: the right one; name: the operator
    BadBounds,           // the array's low bound is above its high bound
    ArrayTooLarge,       // value: its cell count
    TooManyVariables,    // the program's variables hold more than kMaxCells values in all
    TooDeep,             // statements or expressions nest deeper than kMaxDepth
    CounterChanged,      // name: a for loop's counter assigned inside its loop
    ConstantRange,       // value does not fit between low and high (a constant expression)
    DivisionByZero,      // a constant expression divides by zero
    Arguments,           // name: a routine given the wrong number of arguments
    NotInLoop,           // name: break or continue outside a loop
    CaseLabel,           // a case label that is not a constant of the selector's type, or twice
    SemicolonBeforeElse, // if ... then x := 1; else: the ';' ends the if before its else
    NotARoutine,         // name: called, but not a procedure or function
    NoValue,             // name: a procedure used where a value is needed
};

struct Diagnostic {
    Problem problem = Problem::None;
    int line = 0;
    int column = 0;
    std::string name;     // a declared name or a construct's name
    std::string expected; // a token or type, as the program spells it
    std::string found;    // the token met, as the program spells it ("" at the end of the text)
    std::int64_t value = 0;
    std::int64_t low = 0;
    std::int64_t high = 0;
};

// The limits of what a program may be, so that no text can exhaust the machine.
inline constexpr std::size_t kMaxSourceBytes = 1 << 20; // 1 MiB of program text
inline constexpr int kMaxDepth = 200;                   // nesting of statements and expressions
inline constexpr std::int64_t kMaxArrayCells = 1 << 20; // the cells of one array
inline constexpr std::int64_t kMaxCells = 1 << 22;      // every variable's values together
inline constexpr int kMaxCalls = 100000;                // calls under way at once (recursion)
inline constexpr std::int64_t kMaxRows = 1000;          // the rows of a two-dimensional array

// Why a run failed, as Free Pascal numbers its runtime errors.
enum class Fault : unsigned char {
    None,
    Index,          // 201: value is not an index of the array (low..high)
    Range,          // 201: value does not fit the variable's type (low..high)
    Overflow,       // 215: the 64-bit result overflows, or sqr/abs leaves the argument's type
    DivisionByZero, // 200
    BadInput,       // 106: the input is not a number; found: what was read
    StackOverflow,  // 202: calls nested deeper than kMaxCalls
};

constexpr int ErrorCode(Fault f) {
    switch (f) {
    case Fault::Index:
    case Fault::Range:
        return 201;
    case Fault::Overflow:
        return 215;
    case Fault::DivisionByZero:
        return 200;
    case Fault::BadInput:
        return 106;
    case Fault::StackOverflow:
        return 202;
    case Fault::None:
        break;
    }
    return 0;
}

struct RuntimeError {
    Fault fault = Fault::None;
    int line = 0;
    int column = 0;
    std::int64_t value = 0;
    std::int64_t low = 0;
    std::int64_t high = 0;
    std::string found; // BadInput: the text read
};

} // namespace bubble::pascal
