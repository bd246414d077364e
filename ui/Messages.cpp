/*
 * Words the interpreter's diagnostics and runtime errors as translated sentences for the user.
 * CannotRun and Failed build the whole sentence with its place in the program, and take the clause
 * after the colon from Problem or Fault. Those two choose a clause by the kind of error and fill
 * in its numbers and words. Text that comes from the traced program or its input passes through Q
 * before it is shown. Nothing is stored between calls.
 */
#include "Messages.h"

#include "quoted.h"

#include <array>
#include <cstring>

namespace bubble {
namespace {

// The program's words in a message: control characters escaped, cut to about 100 bytes.
QString Q(const std::string& s) {
    // Quoting works on the bytes of the std::string; only its result is read as UTF-8.
    return QString::fromStdString(Quoted(s, 100, '\0'));
}

// The constructs the interpreter names when it does not trace them (Problem::Unsupported), so
// that the catalogs hold their words; any other name is a word of the program, shown as it is.
constexpr std::array kConstructs = {
    QT_TRANSLATE_NOOP("Messages", "whole arrays"),
    QT_TRANSLATE_NOOP("Messages", "real numbers"),
    QT_TRANSLATE_NOOP("Messages", "boolean counters"),
    QT_TRANSLATE_NOOP("Messages", "exit with a value"),
    QT_TRANSLATE_NOOP("Messages", "function results ignored"),
    QT_TRANSLATE_NOOP("Messages", "pointers"),
    QT_TRANSLATE_NOOP("Messages", "compiler directives"),
    QT_TRANSLATE_NOOP("Messages", "typed constants"),
    QT_TRANSLATE_NOOP("Messages", "arrays indexed by a type"),
    QT_TRANSLATE_NOOP("Messages", "arrays of more than one dimension"),
    QT_TRANSLATE_NOOP("Messages", "arrays of arrays"),
    QT_TRANSLATE_NOOP("Messages", "strings of a fixed length"),
    QT_TRANSLATE_NOOP("Messages", "initialized variables"),
    QT_TRANSLATE_NOOP("Messages", "nested procedures and functions"),
    QT_TRANSLATE_NOOP("Messages", "array parameters"),
    QT_TRANSLATE_NOOP("Messages", "string parameters and results"),
    QT_TRANSLATE_NOOP("Messages", "const and out parameters"),
    QT_TRANSLATE_NOOP("Messages", "labels"),
    QT_TRANSLATE_NOOP("Messages", "decimal places"),
    QT_TRANSLATE_NOOP("Messages", "records"),
    QT_TRANSLATE_NOOP("Messages", "sets"),
    QT_TRANSLATE_NOOP("Messages", "real division '/'"),
    QT_TRANSLATE_NOOP("Messages", "forward declarations"),
    QT_TRANSLATE_NOOP("Messages", "external declarations"),
    QT_TRANSLATE_NOOP("Messages", "real constants that are not finite numbers"),
    QT_TRANSLATE_NOOP("Messages", "random without an argument"),
    QT_TRANSLATE_NOOP("Messages", "out parameters"),
    QT_TRANSLATE_NOOP("Messages", "arrays of an enumeration declared in place"),
    QT_TRANSLATE_NOOP("Messages", "records in records"),
    QT_TRANSLATE_NOOP("Messages", "variant records"),
    QT_TRANSLATE_NOOP("Messages", "packed"),
    QT_TRANSLATE_NOOP("Messages", "typed constants in a routine"),
    QT_TRANSLATE_NOOP("Messages", "arrays in records"),
    QT_TRANSLATE_NOOP("Messages", "whole records"),
    QT_TRANSLATE_NOOP("Messages", "typed constants of records"),
    QT_TRANSLATE_NOOP("Messages", "set parameters"),
};

} // namespace

QString Messages::CannotRun(const pascal::Diagnostic& d) {
    // Without a positive line there is no place to name, so the column is left out as well.
    if (d.line <= 0)
        return tr("The program cannot run: %1.").arg(Problem(d));
    // The clause is filled in last on purpose: chained arg() calls replace the lowest marker left,
    // so a “%2” quoted from the program would otherwise be taken for a place to fill.
    return tr("Line %1, column %2: %3.").arg(d.line).arg(d.column).arg(Problem(d));
}

QString Messages::CannotRun(const std::vector<pascal::Diagnostic>& all) {
    // A single problem stands alone, without the heading and its count.
    if (all.size() == 1)
        return CannotRun(all.front());
    QString s = tr("Problems that keep the program from running (%1):").arg(all.size());
    // The line break comes before each problem, so the text does not end with one: three problems
    // give four lines, the heading included. An empty list would give just the heading with a
    // count of 0.
    for (const pascal::Diagnostic& d : all)
        s += QLatin1Char('\n') + CannotRun(d);
    return s;
}

QString Messages::Failed(const pascal::RuntimeError& e) {
    // Unlike CannotRun, this names the line whatever its value. The clause again goes in last,
    // since a bad input quoted in it may contain a percent sign and a digit.
    return tr("Runtime error %1 on line %2: %3.")
        .arg(pascal::ErrorCode(e.fault))
        .arg(e.line)
        .arg(Fault(e));
}

QString Messages::ErrorLine() {
    return tr("line with the error");
}

// Gives the clause for one diagnostic, without its place. What value, low, high, found and
// expected mean depends on the kind of problem, so each case reads just the fields that belong to
// it. The using line makes Problem mean the enumeration inside this body, where it would otherwise
// name this method.
QString Messages::Problem(const pascal::Diagnostic& d) {
    using pascal::Problem;
    // These quoted copies are for display. Tests below use the fields of d itself, because
    // escaping or cutting could change a word and make a comparison miss.
    const QString name = Q(d.name), found = Q(d.found), expected = Q(d.expected);
    switch (d.problem) {
    case Problem::None:
        break;
    case Problem::TooLong:
        // Here value is the size found and high the limit; the array and variable limits below use
        // the two fields in the same way.
        return tr("the program is too long: %1 bytes, at most %2 are allowed")
            .arg(d.value)
            .arg(d.high);
    case Problem::BadCharacter:
        return tr("the character “%1” cannot stand in a program here").arg(found);
    case Problem::UnterminatedString:
        return tr("the text in quotes is not closed with ' on its line");
    case Problem::UnterminatedComment:
        return tr("the comment that begins here is never closed");
    case Problem::NumberTooLarge:
        return tr("the number %1 is too large").arg(found);
    case Problem::Expected:
        // “identifier” is a marker from the interpreter, not a word to show, so it gets sentences
        // of its own. An empty found means that the program ended where something was still
        // expected.
        if (d.expected == "identifier")
            return d.found.empty() ? tr("a name is expected at the end of the program")
                                   : tr("a name is expected before “%1”").arg(found);
        // Both words go in through one arg() call, which fills the markers in a single pass: a
        // “%2” inside the first word stays as it is. Two chained calls would replace it with the
        // second word.
        return d.found.empty() ? tr("“%1” is expected at the end of the program").arg(expected)
                               : tr("“%1” is expected before “%2”").arg(expected, found);
    case Problem::Unexpected:
        return d.found.empty() ? tr("the program ends too early")
                               : tr("“%1” cannot stand here").arg(found);
    case Problem::Unsupported:
        // The comparison is by content and exact, so the interpreter's name and the entry in
        // kConstructs must agree to the letter. A name that differs falls through to the sentence
        // below, untranslated and in quotes.
        for (const char* c : kConstructs)
            if (d.name == c)
                return tr("this tracer does not support %1").arg(tr(c));
        return tr("this tracer does not support “%1”").arg(name);
    case Problem::NotDeclared:
        return tr("“%1” is not declared").arg(name);
    case Problem::Redeclared:
        return tr("“%1” is declared twice").arg(name);
    case Problem::NotAVariable:
        return tr("“%1” is not a variable").arg(name);
    case Problem::NotAnArray:
        return tr("“%1” is not an array").arg(name);
    case Problem::WrongType:
        // “constant” is another marker: what is missing is a value known early, not a type, so
        // found is not mentioned.
        if (d.expected == "constant")
            return tr("a value known before the run is needed here");
        return tr("a value of type %1 is needed here, but this is %2").arg(expected, found);
    // Mind the order: found fills %2 and expected fills %3, the reverse of the type message above.
    case Problem::Mismatch:
        return tr("“%1” cannot combine %2 and %3").arg(name, found, expected);
    case Problem::BadBounds:
        // low and high are the declared bounds here, not a limit: array[5..2] reports 5 above 2.
        return tr("the array's lower bound %1 is above its upper bound %2").arg(d.low).arg(d.high);
    case Problem::ArrayTooLarge:
        return tr("the array has %1 cells, at most %2 are allowed").arg(d.value).arg(d.high);
    case Problem::TooManyRows:
        return tr("the array has %1 rows, at most %2 are allowed").arg(d.value).arg(d.high);
    case Problem::TooManyVariables:
        return tr("the variables hold %1 values, at most %2 are allowed").arg(d.value).arg(d.high);
    case Problem::TooDeep:
        // The limit comes from the interpreter's constant, not from the diagnostic, so the message
        // follows a change of kMaxDepth.
        return tr("statements or brackets are nested more than %1 deep here")
            .arg(pascal::kMaxDepth);
    case Problem::CounterChanged:
        return tr("“%1” counts a for loop and cannot be changed inside it").arg(name);
    case Problem::OuterCounter:
        return tr("“%1” belongs to an enclosing routine and cannot count a for loop here")
            .arg(name);
    case Problem::ConstantRange:
        // For example, value 300 with low 0 and high 255 reads “the value 300 is outside the range
        // from 0 to 255”.
        return tr("the value %1 is outside the range from %2 to %3")
            .arg(d.value)
            .arg(d.low)
            .arg(d.high);
    case Problem::DivisionByZero:
        return tr("division by zero");
    case Problem::Arguments:
        return tr("“%1” is given the wrong number of arguments").arg(name);
    case Problem::NotInLoop:
        return tr("“%1” stands outside a loop").arg(name);
    case Problem::CaseLabel:
        // One sentence covers a label that is no constant, one of the wrong type and a repeated
        // one, as no field is read to tell them apart.
        return tr("a case label must be a constant of the selector's type, each value once");
    case Problem::SemicolonBeforeElse:
        return tr("no “;” may stand before “else”");
    case Problem::NotARoutine:
        return tr("“%1” is not a procedure or function").arg(name);
    case Problem::NoValue:
        return tr("“%1” is a procedure: it gives no value").arg(name);
    case Problem::DuplicateElement:
        return tr("the set already has the element %1").arg(d.value);
    }
    // Reached for None and for a kind without a case. The switch has no default, which lets a
    // compiler warn when a new kind is not handled.
    return {};
}

// The counterpart of Problem for errors during the run; here too the using line makes Fault name
// the enumeration inside the body.
QString Messages::Fault(const pascal::RuntimeError& e) {
    using pascal::Fault;
    switch (e.fault) {
    case Fault::None:
        break;
    case Fault::Index:
        // With an array of 1 to 5 and index 6, value is 6, low 1 and high 5.
        return tr("index %1 is outside the array, whose indices go from %2 to %3")
            .arg(e.value)
            .arg(e.low)
            .arg(e.high);
    case Fault::Range:
        return tr("the value %1 does not fit the variable, which takes values from %2 to %3")
            .arg(e.value)
            .arg(e.low)
            .arg(e.high);
    case Fault::Overflow:
        return tr("the result is too large for an integer");
    case Fault::DivisionByZero:
        // The same source text as in Problem, so both share one translation.
        return tr("division by zero");
    case Fault::BadInput:
        // found is what was typed as input, so it may hold control characters and is quoted like
        // the program's words.
        return tr("“%1” is not a whole number").arg(Q(e.found));
    case Fault::StackOverflow:
        // Shifting right by 20 bits turns bytes into whole MiB: 8388608 bytes would read as 8.
        return tr("the calls under way need more than Free Pascal's stack of %1 MiB: does the "
                  "recursion ever end?")
            .arg(pascal::kStackBytes >> 20);
    case Fault::TooMuchOutput:
        // value is the size of the refused output and high the most that is kept.
        return tr("the statement would write %1 bytes, more than the %2 the tracer keeps")
            .arg(e.value)
            .arg(e.high);
    case Fault::InvalidOperation:
        // The error does not say which operation failed, so the sentence lists the possible
        // causes.
        return tr("invalid operation on real numbers (the square root or logarithm of a "
                  "negative number, 0 / 0, or a number too large to round)");
    case Fault::RealOverflow:
        return tr("the result is too large for a real number");
    case Fault::RealDivisionByZero:
        return tr("division of a real number by zero");
    case Fault::BadRealInput:
        return tr("“%1” is not a number").arg(Q(e.found));
    }
    // An empty clause for None or a kind without a case; Failed then still gives the code and the
    // line.
    return {};
}

} // namespace bubble
