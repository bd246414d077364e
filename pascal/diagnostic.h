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
    ArrayTooLarge,       // value: its cell count, high: the most allowed
    TooManyRows,         // value: a two-dimensional array's row count, high: the most allowed
    TooManyVariables,    // the program's variables hold more than kMaxCells values in all
    TooDeep,             // statements, or brackets in an expression, nest deeper than kMaxDepth
    CounterChanged,      // name: a for loop's counter assigned inside its loop
    ConstantRange,       // value does not fit between low and high (a constant expression)
    DivisionByZero,      // a constant expression divides by zero
    Arguments,           // name: a routine given the wrong number of arguments
    NotInLoop,           // name: break or continue outside a loop
    CaseLabel,           // a case label that is not a constant of the selector's type, or twice
    SemicolonBeforeElse, // if ... then x := 1; else: the ';' ends the if before its else
    NotARoutine,         // name: called, but not a procedure or function
    NoValue,             // name: a procedure used where a value is needed
    DuplicateElement,    // value: a set constructor's constant element given twice
    OuterCounter,        // name: a for loop's counter that is a variable of an enclosing routine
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
inline constexpr std::size_t kMaxErrors = 20;           // the problems listed of one program
inline constexpr int kMaxDepth = 200;                   // nesting of statements and expressions
inline constexpr std::int64_t kMaxArrayCells = 1 << 20; // the cells of one array
inline constexpr std::int64_t kMaxCells = 1 << 22;      // every variable's values together
// The stack the calls under way take, as Free Pascal's program counts it: Linux gives it 8 MiB,
// and a call takes 16 bytes, its parameters and variables rounded up to 16 (a function 16 more);
// an integer is 4 bytes, an int64 or a var parameter 8, a boolean or a char 1, a string 256.
inline constexpr std::int64_t kStackBytes = 8 << 20;
// The values the calls under way hold in all (a boolean takes 1 byte of Free Pascal's stack, but
// a value here): so many small frames cannot take more memory than the program's variables.
inline constexpr std::int64_t kMaxCallCells = 1 << 21;
inline constexpr std::int64_t kMaxRows = 1000;          // the rows of a two-dimensional array
inline constexpr std::int64_t kMaxStepOutput = 1 << 24; // the bytes one write or writeln writes

// Why a run failed, as Free Pascal numbers its runtime errors.
enum class Fault : unsigned char {
    None,
    Index,          // 201: value is not an index of the array (low..high)
    Range,          // 201: value does not fit the variable's type (low..high)
    Overflow,       // 215: the 64-bit result overflows, or sqr/abs leaves the argument's type
    DivisionByZero, // 200
    BadInput,       // 106: the input is not a number; found: what was read
    StackOverflow,  // 202: the calls under way take more than kStackBytes (or their
                    // variables more than kMaxCallCells values)
    TooMuchOutput,  // 203: value: the bytes a write would write, above high (kMaxStepOutput)
    // Real numbers, as the processor's exceptions that Free Pascal unmasks report them:
    InvalidOperation,   // 207: sqrt or ln of a negative number, 0 / 0, trunc or round too big
    RealOverflow,       // 205: a result too big for its type
    RealDivisionByZero, // 208: x / 0, ln(0)
    BadRealInput,       // 106: the input is not a real number; found: what was read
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
    case Fault::BadRealInput:
        return 106;
    case Fault::StackOverflow:
        return 202;
    case Fault::TooMuchOutput: // Free Pascal's number for memory it cannot have
        return 203;
    case Fault::InvalidOperation:
        return 207;
    case Fault::RealOverflow:
        return 205;
    case Fault::RealDivisionByZero:
        return 208;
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
