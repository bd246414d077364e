/*
 * Turns the structured reason why a Pascal program cannot be compiled or stopped running into one
 * English sentence. Two overloads of Describe each switch on the kind of failure and fill a fixed
 * phrase with the names and numbers the record carries. Text taken from the record goes through
 * Words or Quote, so it is escaped and cut before it joins a message. The functions keep no state,
 * and the caller adds the file and line, which the sentence leaves out.
 */
#include "pascal_messages.h"

#include "quoted.h"

namespace bubble::pascal {
namespace {

// The program's words in a message: escaped, and cut to about 100 bytes.
std::string Words(const std::string& s) {
    return Quoted(s, kQuotedBytes, '\0');
}
// The marks are added after the cut, so the closing one is there even when the text was shortened.
std::string Quote(const std::string& s) {
    return "'" + Words(s) + "'";
}

// Both ends are printed as they are, and both belong to the range: 1 and 5 give "1..5", -5 and -1
// give "-5..-1".
std::string Range(std::int64_t low, std::int64_t high) {
    return std::to_string(low) + ".." + std::to_string(high);
}

// "before 'x'", or "at the end of the program".
std::string Before(const std::string& found) {
    // An empty text means that no token was left, so it selects the other phrase instead of
    // printing an empty pair of quotes.
    return found.empty() ? "at the end of the program" : "before " + Quote(found);
}

} // namespace

// Which fields of d count depends on d.problem: a case reads only those its phrase needs. Where a
// size limit is exceeded, d.value is the size found and d.high the most allowed.
std::string Describe(const Diagnostic& d) {
    switch (d.problem) {
    case Problem::None:
        return {};
    case Problem::TooLong:
        return "the program is too long: " + std::to_string(d.value) + " bytes, at most " +
               std::to_string(d.high);
    case Problem::BadCharacter:
        return Quote(d.found) + " cannot stand in a program here";
    case Problem::UnterminatedString:
        return "the text in quotes is not closed with ' on its line";
    case Problem::UnterminatedComment:
        return "the comment that begins here is never closed";
    case Problem::NumberTooLarge:
        return "the number " + Words(d.found) + " is too large";
    case Problem::Expected:
        // "identifier" is a marker compared by its exact spelling, not text from Pascal, so it
        // becomes "a name". Other expected tokens are shown in quotes: ";" with "x" found gives
        // "';' expected before 'x'".
        if (d.expected == "identifier")
            return "a name expected " + Before(d.found);
        return Quote(d.expected) + " expected " + Before(d.found);
    case Problem::Unexpected:
        if (d.found.empty())
            return "the program ends too early";
        return Quote(d.found) + " cannot stand here";
    case Problem::Unsupported:
        return "not supported by this tracer: " + Words(d.name);
    case Problem::NotDeclared:
        return Quote(d.name) + " is not declared";
    case Problem::Redeclared:
        return Quote(d.name) + " is declared twice";
    case Problem::NotAVariable:
        return Quote(d.name) + " is not a variable";
    case Problem::NotAnArray:
        return Quote(d.name) + " is not an array";
    case Problem::WrongType:
        // "constant" is a marker too, and gets a sentence that leaves out what was found.
        // Otherwise both texts are descriptions, so they stand without quotes.
        if (d.expected == "constant")
            return "a value known before the run expected here";
        return Words(d.expected) + " expected here, but this is " + Words(d.found);
    case Problem::Mismatch:
        // Here d.expected holds the second operand's type, not a wanted one: "+" with found
        // "integer" and expected "boolean" reads "'+' cannot combine integer and boolean".
        return Quote(d.name) + " cannot combine " + Words(d.found) + " and " + Words(d.expected);
    case Problem::BadBounds:
        return "the array's lower bound " + std::to_string(d.low) + " is above its upper bound " +
               std::to_string(d.high);
    case Problem::ArrayTooLarge:
        return "the array has " + std::to_string(d.value) + " cells, at most " +
               std::to_string(d.high) + " are allowed";
    case Problem::TooManyRows:
        return "the array has " + std::to_string(d.value) + " rows, at most " +
               std::to_string(d.high) + " are allowed";
    case Problem::TooManyVariables:
        return "the variables hold " + std::to_string(d.value) + " values, at most " +
               std::to_string(d.high) + " are allowed";
    case Problem::TooDeep:
        // This limit comes from the constant itself; d.high is not read.
        return "statements or brackets are nested more than " + std::to_string(kMaxDepth) +
               " deep here";
    case Problem::CounterChanged:
        return Quote(d.name) + " counts a for loop and cannot be changed inside it";
    case Problem::OuterCounter:
        return Quote(d.name) + " belongs to an enclosing routine and cannot count a for loop here";
    case Problem::ConstantRange:
        return "the value " + std::to_string(d.value) + " is outside " + Range(d.low, d.high);
    case Problem::DivisionByZero:
        return "division by zero";
    case Problem::Arguments:
        return "wrong number of arguments for " + Quote(d.name);
    case Problem::NotInLoop:
        return Quote(d.name) + " stands outside a loop";
    case Problem::SemicolonBeforeElse:
        return "no ';' may stand before 'else'";
    case Problem::NotARoutine:
        return Quote(d.name) + " is not a procedure or function";
    case Problem::NoValue:
        return Quote(d.name) + " is a procedure: it gives no value";
    case Problem::DuplicateElement:
        return "the set already has the element " + std::to_string(d.value);
    case Problem::CaseLabel:
        return "a case label must be a constant of the selector's type, each value once";
    }
    // The switch has no default, so a value that matches no case ends here with an empty text.
    return {};
}

std::string Describe(const RuntimeError& e) {
    // Built before the switch, so ErrorCode is also called for Fault::None, where the result is
    // dropped.
    const std::string head = "runtime error " + std::to_string(ErrorCode(e.fault)) + ": ";
    switch (e.fault) {
    case Fault::None:
        return {};
    case Fault::Index:
        return head + "index " + std::to_string(e.value) + " is outside " + Range(e.low, e.high);
    case Fault::Range:
        return head + "the value " + std::to_string(e.value) + " is outside " +
               Range(e.low, e.high);
    case Fault::Overflow:
        return head + "the result is too large (overflow)";
    case Fault::DivisionByZero:
        return head + "division by zero";
    case Fault::BadInput:
        return head + Quote(e.found) + " is not a whole number";
    case Fault::StackOverflow:
        // Shifting right by 20 divides by 1,048,576 and rounds down, turning bytes into whole MiB:
        // 8,388,608 would show as 8.
        return head + "the calls under way need more than Free Pascal's stack of " +
               std::to_string(kStackBytes >> 20) + " MiB (endless recursion?)";
    case Fault::TooMuchOutput:
        // e.value is the size the statement would write and e.high the limit, both in bytes; e.low
        // is not used.
        return head + "the statement would write " + std::to_string(e.value) +
               " bytes, more than the " + std::to_string(e.high) + " the tracer keeps";
    case Fault::InvalidOperation:
        return head + "invalid operation on real numbers";
    case Fault::RealOverflow:
        return head + "the result is too large for a real number (overflow)";
    case Fault::RealDivisionByZero:
        return head + "division of a real number by zero";
    case Fault::BadRealInput:
        return head + Quote(e.found) + " is not a number";
    }
    return {};
}

} // namespace bubble::pascal
