/*
 * Turns step reports into whole translated sentences to be listened to. Step gives an ending a
 * sentence of its own and puts the line number before Body's words for other steps; Back,
 * Navigated and Jumped wrap the same words in their own openings. Body serves shapes that state a
 * result and hands the rest to FileBody, which sends calls to CallBody, tests to Comparison or
 * Values, and single values to FileValue. Nothing is kept between calls. Several indexes into the
 * shape are used unchecked, so a report must come with the shape of its own program.
 */
#include "Sentences.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cctype>
#include <string_view>

namespace bubble {
namespace {

QString Trimmed(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).trimmed();
}

// What a screen reader spells out at its default punctuation level rather than passing over.
bool Spelled(QChar c) {
    // Full stops and commas count too, through isPunct, so a caller that wants to keep a decimal
    // point or a minus sign has to handle it before asking.
    return QStringLiteral("[](){}<>=:;\"-_\\|`~#$%&*+/@^").contains(c) || c.isPunct() ||
           c.isSymbol();
}

// A program from a file has no result array; the fixed listing names its array m.
bool FromFile(const Shape& shape) {
    return shape.result < 0;
}

// Pascal's names are the same in either case.
bool SameName(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal is given no end for b. The casts matter as
    // well: std::tolower is undefined for a negative char, which a byte outside ASCII can be.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Written text is said up to this many characters.
constexpr qsizetype kSaidText = 60;

} // namespace

// A report of no step gives an empty string. Endings are tested from the most particular: a file
// program's runtime error, then any other unfinished end, then a finish. The values are said only
// if the shape has a result and the report has accesses: 2, 3 and 5 give "Sorted 2 3 5." and the
// end message.
QString Sentences::Step(const StepReport& r, const Shape& shape, const ProgramState* state) {
    if (r.kind == StepKind::None)
        return {};
    if (r.kind == StepKind::Stop) {
        if (r.ending == Ending::Failed && FromFile(shape))
            return tr("Line %1. The run failed with runtime error %2.").arg(r.Line()).arg(r.error);
        if (r.ending != Ending::Finished)
            return tr("Stopped. %1").arg(EndMessage());
        QStringList values;
        for (const Access& a : r.accesses)
            values << SpokenValue(a.value);
        if (shape.result < 0 || values.isEmpty())
            return tr("Finished. %1").arg(EndMessage());
        return tr("Sorted %1. %2").arg(values.join(QLatin1Char(' ')), EndMessage());
    }
    // The body goes in last because arg does not search what it has just inserted: a "%1" that the
    // traced program wrote stays as it is.
    return tr("Line %1. %2").arg(r.Line()).arg(Body(r, shape, state));
}

QString Sentences::Navigated(const Navigation& nav, const StepReport& r, const Shape& shape,
                             const ProgramState* state) {
    // The plural count of tr is an int, so a larger count is capped before the cast: 3,000,000,000
    // steps are said as 2,000,000,000.
    const int steps = static_cast<int>(std::min<std::uint64_t>(nav.steps, 2'000'000'000));
    auto routine = [&shape](int k) {
        return k >= 0 && static_cast<std::size_t>(k) < shape.routines.size()
                   ? QString::fromStdString(shape.routines[static_cast<std::size_t>(k)].name)
                   : QString();
    };
    const QString step = Step(r, shape, state);
    // One step has words of its own: without a catalog (the C locale) the plural's source text
    // is said as it stands.
    const bool one = steps == 1;
    const QString ran = one ? tr("Ran one step.") : tr("Ran %Ln steps.", nullptr, steps);
    // Uses Body, not Step, as the opening already holds the line number. If the run ended on this
    // step, the case falls through to the switch, and the step count and the ending are said
    // instead.
    if (nav.arrival == Arrival::Breakpoint && r.kind != StepKind::Stop)
        return tr("Breakpoint, line %1. %2").arg(r.Line()).arg(Body(r, shape, state));
    QString how;
    switch (nav.arrival) {
    case Arrival::Reached:
        switch (nav.goal) {
        case Goal::Over:
            // Without a routine no call was stepped over, so how stays empty and the step's
            // sentence is said alone.
            how = nav.routine >= 0 ? tr("Stepped over %1.").arg(routine(nav.routine)) : QString();
            break;
        case Goal::Out:
            how = tr("Stepped out of %1.").arg(routine(nav.routine));
            break;
        case Goal::ToLine:
            how = (one ? tr("Ran one step to line %1.")
                       : tr("Ran %Ln steps to line %1.", nullptr, steps))
                      .arg(r.Line());
            break;
        // These goals add no opening either; the step's sentence stands by itself.
        case Goal::None:
        case Goal::Breakpoint:
        case Goal::ToStep:
            break;
        }
        break;
    case Arrival::Paused:
        how = one ? tr("Paused after one step.") : tr("Paused after %Ln steps.", nullptr, steps);
        break;
    case Arrival::Waiting:
        // The one arrival that leaves out the step's sentence and says only the count.
        return ran;
    case Arrival::Breakpoint:
    case Arrival::Ended:
    case Arrival::Stopped:
        how = ran;
        break;
    }
    return how.isEmpty() ? step : how + QLatin1Char(' ') + step;
}

QString Sentences::Jumped(std::uint64_t step, std::uint64_t steps, const StepReport& r,
                          const Shape& shape, const ProgramState* state) {
    const QLocale locale;
    // Both numbers are raised by one, so 4 and 119 give "Step 5 of 120." All three texts go into a
    // single arg call, which keeps a "%2" inside the step's sentence from being taken for a place
    // to fill.
    return tr("Step %1 of %2. %3")
        .arg(locale.toString(static_cast<qulonglong>(step + 1)),
             locale.toString(static_cast<qulonglong>(steps + 1)), Step(r, shape, state));
}

QString Sentences::BreakpointToggled(int line, bool set) {
    return set ? tr("Breakpoint set on line %1.").arg(line)
               : tr("Breakpoint cleared on line %1.").arg(line);
}

QString Sentences::BreakpointHere() {
    return tr("breakpoint", "a listing line's description");
}

QString Sentences::Back(const StepReport& r, const Shape& shape, const ProgramState* state) {
    return tr("Back to line %1. %2").arg(r.Line()).arg(Body(r, shape, state));
}

QString Sentences::Mode(bool automatic) {
    return automatic ? tr("Automatic stepping.") : tr("Manual stepping.");
}

// Handles only shapes with a result; state is not used here, just passed on to FileBody.
QString Sentences::Body(const StepReport& r, const Shape& shape, const ProgramState* state) {
    if (FromFile(shape))
        return FileBody(r, shape, state);
    const Access* wrote = r.First(true);
    const Access* read = r.First(false);
    const Access* second = r.First(false, 1);
    auto name = [&shape](const Access* a) {
        return VariableName(shape, a->variable, a->index, a->column);
    };
    switch (r.kind) {
    case StepKind::Begin:
        return tr("Screen cleared.");
    case StepKind::Write:
        return tr("Write %1.").arg(read ? SpokenValue(read->value) : Trimmed(r.text));
    case StepKind::Writeln:
        return tr("New line.");
    case StepKind::If:
        // Only a "greater than" test with two values read is said with its values. Other tests
        // give the bare outcome below.
        if (r.compare == Compare::Greater && read && second)
            return r.outcome ? tr("%1 greater than %2.")
                                   .arg(SpokenValue(read->value), SpokenValue(second->value))
                             : tr("%1 not greater than %2.")
                                   .arg(SpokenValue(read->value), SpokenValue(second->value));
        return r.outcome ? tr("Condition true.") : tr("Condition false.");
    case StepKind::Until:
        // The outcome, not the variable's value, chooses between "done" and "another pass",
        // because a loop may end on either: "until sorted" ends on true, "until not swapped" on
        // false.
        if (read && read->value.type == Type::Boolean)
            return read->value.boolean()
                       ? (r.outcome ? tr("%1 is true, done.") : tr("%1 is true, another pass."))
                             .arg(name(read))
                       : (r.outcome ? tr("%1 is false, done.") : tr("%1 is false, another pass."))
                             .arg(name(read));
        return r.outcome ? tr("Done.") : tr("Another pass.");
    default:
        break;
    }
    if (!wrote)
        return {};
    // An assignment, or a for loop setting its counter.
    if (r.output == Output::NewLine)
        return tr("%1 is %2, new line.").arg(name(wrote), SpokenValue(wrote->value));
    // Exactly one read is said as a copy, "m 1 gets 4 from m 2", with the value that was written.
    // With no read or several there is no single source to name, so the plain "is" forms below are
    // used.
    if (read && !second)
        return tr("%1 gets %2 from %3.").arg(name(wrote), SpokenValue(wrote->value), name(read));
    if (wrote->value.type == Type::Boolean)
        return wrote->value.boolean() ? tr("%1 is true.").arg(name(wrote))
                                      : tr("%1 is false.").arg(name(wrote));
    return tr("%1 is %2.").arg(name(wrote), SpokenValue(wrote->value));
}

QString Sentences::FileBody(const StepReport& r, const Shape& shape, const ProgramState* state) {
    const Access* wrote = r.First(true);
    const Access* read = r.First(false);
    const Access* second = r.First(false, 1);
    const Access* third = r.First(false, 2);
    auto name = [&shape](const Access* a) {
        return VariableName(shape, a->variable, a->index, a->column);
    };
    switch (r.kind) {
    case StepKind::None:
    case StepKind::Stop: // said by Step
        return {};
    case StepKind::Begin:
        return tr("Screen cleared.");
    case StepKind::Randomize:
        return tr("New random numbers.");
    case StepKind::ClearScreen:
        return tr("Screen cleared.");
    case StepKind::Delay:
        return tr("A pause; the tracer does not wait.");
    case StepKind::Color:
        return tr("Text colour changed.");
    case StepKind::GotoXY:
        return tr("Cursor moved.");
    case StepKind::Assign:
        if (!wrote)
            return tr("Nothing changed.");
        if (const Access* also = r.First(true, 1)) // val: the number and the code
            return tr("%1 is %2, %3 is %4.")
                .arg(name(wrote), FileValue(wrote->value), name(also), FileValue(also->value));
        // An unknown Boolean must not be said as true or false, so it goes on to FileValue, which
        // says "unknown".
        if (!read && wrote->value.type == Type::Boolean && wrote->value.known)
            return wrote->value.boolean() ? tr("%1 is true.").arg(name(wrote))
                                          : tr("%1 is false.").arg(name(wrote));
        if (!read)
            return tr("%1 is %2.").arg(name(wrote), FileValue(wrote->value));
        // A single read is named as the source only if it is another place. With x at 5, y := x
        // gives "y gets 5 from x", while x := x + 1 gives "x gets 6", since "from x" would tell
        // nothing.
        if (!second && !(read->variable == wrote->variable && read->index == wrote->index))
            return tr("%1 gets %2 from %3.").arg(name(wrote), FileValue(wrote->value), name(read));
        return tr("%1 gets %2.").arg(name(wrote), FileValue(wrote->value));
    case StepKind::ForStart:
        // A false outcome means the body is never entered, as in a loop from 5 up to 3.
        if (!r.outcome || !wrote)
            return tr("The loop runs no time.");
        return tr("%1 is %2.").arg(name(wrote), FileValue(wrote->value));
    case StepKind::ForNext:
        if (!r.outcome || !wrote)
            return tr("The loop is done.");
        return tr("%1 is %2.").arg(name(wrote), FileValue(wrote->value));
    case StepKind::If:
    case StepKind::While:
    case StepKind::Until:
        // Two variables compared are said by name, without values: "x less than y, yes." A test of
        // a variable against a constant has only one read and takes the next form: "x is 5, yes."
        if (r.compare != Compare::None && read && second && !third)
            return Comparison(r.compare, name(read), name(second), r.outcome);
        // The values of a test of one or two variables; a longer test would take too long to
        // hear at every step, so only its outcome is said.
        if (read && !third)
            return r.outcome ? tr("%1, yes.").arg(Values(r, shape, false))
                             : tr("%1, no.").arg(Values(r, shape, false));
        return r.outcome ? tr("Condition true.") : tr("Condition false.");
    case StepKind::Case:
        if (read && !second)
            return tr("Choosing by %1, which is %2.").arg(name(read), FileValue(read->value));
        if (read)
            return tr("Choosing by %1.").arg(Values(r, shape, false));
        return tr("Choosing a case.");
    case StepKind::Write:
    case StepKind::Writeln: {
        QString text =
            Speakable(QString::fromUtf8(r.text.data(), static_cast<qsizetype>(r.text.size())));
        // Tested after Speakable, so text made only of symbols, such as "***", takes this branch
        // as well.
        if (text.isEmpty())
            return r.kind == StepKind::Writeln ? tr("New line.") : tr("Writes nothing.");
        if (text.size() > kSaidText) {
            text.truncate(kSaidText);
            // Drops the word that the cut may have split: with the last space at position 54, 54
            // characters are left. Text without a space keeps all 60 and may end inside a word.
            const qsizetype space = text.lastIndexOf(QLatin1Char(' '));
            if (space > 0)
                text.truncate(space);
            return tr("Writes %1, and more.").arg(text);
        }
        return tr("Writes %1.").arg(text);
    }
    case StepKind::Read:
    case StepKind::Readln:
        if (!wrote)
            return tr("Skips a line of input.");
        // A second variable written switches to the list form: "Reads a is 1, b is 2."
        if (!r.First(true, 1))
            return tr("%1 gets %2 from input.").arg(name(wrote), FileValue(wrote->value));
        return tr("Reads %1.").arg(Values(r, shape, true));
    case StepKind::Call:
    case StepKind::Return: {
        // CallBody indexes the routines without a check, so the range is tested here. A routine
        // outside it gets a sentence without a name.
        if (r.routine >= 0 && r.routine < static_cast<int>(shape.routines.size()))
            return CallBody(r, shape, state);
        const QString values = Values(r, shape, true);
        if (r.kind == StepKind::Call)
            return values.isEmpty() ? tr("Call.") : tr("Call with %1.").arg(values);
        return values.isEmpty() ? tr("Return.") : tr("Return, %1.").arg(values);
    }
    }
    return {};
}

QString Sentences::CallBody(const StepReport& r, const Shape& shape, const ProgramState* state) {
    const RoutineShape& routine = shape.routines[static_cast<std::size_t>(r.routine)];
    const QString name = QString::fromStdString(routine.name);
    if (r.kind == StepKind::Return) {
        // The returned value is found among the accesses by the number of the routine's result
        // variable. When no access matches with a known value, only "returns" is said.
        for (const Access& a : r.accesses)
            if (a.variable == routine.result && a.value.known)
                return tr("%1 returns %2.", "a function and the value it returns")
                    .arg(name, FileValue(a.value));
        return tr("%1 returns.", "a procedure or function is done").arg(name);
    }
    // The arguments as the parameters took them, in the parameters' order; a var parameter
    // says what it names, when the program's state tells it.
    const int frame = state ? state->Frames() - 1 : 0;
    // The newest frame is this call's only if it lies above frame 0 and runs the same routine.
    // Otherwise its targets would belong to something else, so var parameters are left out, while
    // value parameters are still said from the report.
    const bool called = state && frame > 0 && state->Frame(frame).routine == r.routine;
    QStringList given;
    for (std::size_t k = 0; k < routine.params.size(); ++k) {
        const int p = routine.params[k];
        const VariableShape& param = shape.variables[static_cast<std::size_t>(p)];
        QString said = QString::fromStdString(param.name);
        if (param.byRef) {
            if (!called)
                continue;
            const Place target = state->Target(frame, p);
            // A parameter whose target is itself names no other variable, so there is nothing to
            // say.
            if (target.frame == frame && target.variable == p)
                continue;
            const VariableShape& named = shape.variables[static_cast<std::size_t>(target.variable)];
            // An array parameter takes the other array's bare name. Anything else is named down to
            // the cell, as in "x for m 3".
            QString what = param.array
                               ? QString::fromStdString(named.name) // the whole array
                               : VariableName(shape, target.variable, target.index, target.column);
            if (!param.field.empty() && !named.field.empty()) {
                // A record parameter is said once, by the record it names.
                const VariableShape& before =
                    shape.variables[static_cast<std::size_t>(routine.params[k > 0 ? k - 1 : 0])];
                // The fields of a record are parameters of their own here. If p.x and p.y follow
                // each other and name fields of q, the first gives "p for q" and the second is
                // skipped because the parameter before it has the same record. This relies on a
                // record's fields being neighbours in params; k > 0 keeps the first parameter from
                // being compared with itself.
                if (k > 0 && before.field.size() > 0 && before.record == param.record)
                    continue;
                said = QString::fromStdString(param.record);
                what = QString::fromStdString(named.record);
                // A single record that names an element of an array of records needs the index: "p
                // for s 3".
                if (named.array && !param.array)
                    what = tr("%1 %2", "array cell").arg(what).arg(target.index);
            }
            given << tr("%1 for %2", "a var parameter and the variable it names").arg(said, what);
            continue;
        }
        // A value parameter is said with its first known written value. The break keeps it to one
        // mention; without such an access it is left out.
        for (const Access& a : r.accesses)
            if (a.written && a.variable == p && a.value.known) {
                given << tr("%1 %2", "a parameter and the value it is given")
                             .arg(said, FileValue(a.value));
                break;
            }
    }
    if (given.isEmpty())
        return tr("%1 called.", "a procedure or function is entered").arg(name);
    return tr("%1 called with %2.", "a routine and its arguments")
        .arg(name, given.join(QStringLiteral(", ")));
}

// The switch lists each operator and has no default, so a compiler can warn when a new one is not
// handled. None ends in the bare condition sentence, the same as FileBody uses.
QString Sentences::Comparison(Compare c, const QString& left, const QString& right, bool yes) {
    switch (c) {
    case Compare::Less:
        return yes ? tr("%1 less than %2, yes.").arg(left, right)
                   : tr("%1 less than %2, no.").arg(left, right);
    case Compare::LessEqual:
        return yes ? tr("%1 at most %2, yes.").arg(left, right)
                   : tr("%1 at most %2, no.").arg(left, right);
    case Compare::Equal:
        return yes ? tr("%1 equal to %2, yes.").arg(left, right)
                   : tr("%1 equal to %2, no.").arg(left, right);
    case Compare::NotEqual:
        return yes ? tr("%1 not equal to %2, yes.").arg(left, right)
                   : tr("%1 not equal to %2, no.").arg(left, right);
    case Compare::Greater:
        return yes ? tr("%1 greater than %2, yes.").arg(left, right)
                   : tr("%1 greater than %2, no.").arg(left, right);
    case Compare::GreaterEqual:
        return yes ? tr("%1 at least %2, yes.").arg(left, right)
                   : tr("%1 at least %2, no.").arg(left, right);
    case Compare::None:
        break;
    }
    return yes ? tr("Condition true.") : tr("Condition false.");
}

QString Sentences::Values(const StepReport& r, const Shape& shape, bool written) {
    QStringList said;
    // Unknown values are skipped, not said as "unknown", so the list can come out empty; calls and
    // returns without a routine name test for that.
    for (const Access& a : r.accesses)
        if (a.written == written && a.value.known) // a called function's result is not yet
            said << tr("%1 is %2", "a variable and its value, in a list")
                        .arg(VariableName(shape, a.variable, a.index, a.column),
                             FileValue(a.value));
    return said.join(QStringLiteral(", "));
}

QString Sentences::FileValue(const Value& v) {
    // Sorted out first, so that the branches below can rely on a known value.
    if (!v.known || v.type == Type::Boolean)
        return SpokenValue(v);
    // The sign is cut from the digits, not removed by negating the number, which would overflow
    // for the smallest integer. -5 is written "-5", loses its first character and becomes "minus
    // 5".
    if (v.type == Type::Integer && v.integer < 0)
        return tr("minus %1").arg(QString::number(v.integer).mid(1));
    if (v.type == Type::Char) {
        const QChar c(static_cast<char16_t>(v.integer));
        if (v.integer == ' ')
            return tr("space");
        // Codes without a plain ASCII sign, and signs that would be spelled out, are said by
        // number: 7 is "character 7" and an asterisk "character 42", while the letter a is said as
        // itself.
        if (v.integer < 32 || v.integer >= 127 || Spelled(c))
            return tr("character %1").arg(v.integer);
        return QString(c);
    }
    if (v.type == Type::String) {
        const QString text = Speakable(QString::fromStdString(v.text));
        return text.isEmpty() ? tr("empty text") : text;
    }
    if (v.type == Type::Real) {
        // Said as the box shows it, a power of ten in words: "minus 2.5", "1.0 times ten to the
        // power minus 7".
        const QString caption = QString::fromStdString(v.Caption());
        const auto signed_ = [](const QString& n) {
            return n.startsWith(QLatin1Char('-')) ? tr("minus %1").arg(n.mid(1)) : n;
        };
        // For "-2.5E-07" the part before E becomes "minus 2.5", and "-07" is read as the number -7
        // and becomes "minus 7". Going through toInt drops the plus sign and leading zeros.
        const qsizetype e = caption.indexOf(QLatin1Char('E'));
        if (e < 0)
            return signed_(caption);
        const QString power = QString::number(caption.mid(e + 1).toInt()); // +07: 7
        //: A real number with a power of ten, as said: "1.5 times ten to the power 20".
        return tr("%1 times ten to the power %2").arg(signed_(caption.left(e)), signed_(power));
    }
    if (v.type == Type::Set) {
        // A zero integer marks the empty set. For other sets the first and last characters of the
        // text are cut off, so it must have its brackets: "[a..z]" leaves "a..z".
        if (v.integer == 0)
            return tr("empty set");
        // "[a..z, _]" said "set a to z, _"
        QString elements = QString::fromStdString(v.text.substr(1, v.text.size() - 2));
        // The word has to go in before Speakable runs, which would turn the dots into spaces and
        // leave "a z" instead of "a to z".
        elements.replace(QStringLiteral(".."), QLatin1Char(' ') +
                                                   tr("to", "a range of a set's elements") +
                                                   QLatin1Char(' '));
        return tr("set %1", "a set and its elements").arg(Speakable(elements));
    }
    return SpokenValue(v);
}

// Goes through the text once, taking a signed number, a plain number or one other character at a
// time. "x=-2.50;" becomes "x minus 2.50", but "3-2" becomes "3 2", since a dash after a letter or
// digit is no sign. Runs of spaces shrink to one and the ends are trimmed, so the result can be
// empty.
QString Sentences::Speakable(const QString& text) {
    QString out;
    out.reserve(text.size());
    // The end of the number that starts at `from`: digits, with a decimal point between two.
    const auto numberEnd = [&text](qsizetype from) {
        qsizetype j = from;
        // The point counts only between digits: "2.50" is taken whole, "7." stops after the 7, and
        // "1..5" stops after the 1.
        while (j < text.size() &&
               (text[j].isDigit() || (text[j] == QLatin1Char('.') && j > from &&
                                      j + 1 < text.size() && text[j + 1].isDigit())))
            ++j;
        return j;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A number keeps its sign, said as a word, and its decimal point: "-2.50" is "minus
        // 2.50", not "2 50".
        if (c == QLatin1Char('-') && i + 1 < text.size() && text[i + 1].isDigit() &&
            (i == 0 || !text[i - 1].isLetterOrNumber())) {
            const qsizetype end = numberEnd(i + 1);
            out += QLatin1Char(' ') + tr("minus %1").arg(text.mid(i + 1, end - i - 1)) +
                   QLatin1Char(' ');
            // Left on the number's last character, because the loop's own increment moves past it.
            i = end - 1;
        } else if (c.isDigit()) {
            const qsizetype end = numberEnd(i);
            out += text.mid(i, end - i);
            i = end - 1;
        } else {
            out += Spelled(c) || c.isSpace() ? QLatin1Char(' ') : c;
        }
    }
    return out.simplified();
}

QString Sentences::WaitingForInput(int line) {
    return tr("Line %1. Waiting for input.").arg(line);
}

QString Sentences::EndMessage() {
    // The source text is itself Russian, so without a translation the message is shown and said in
    // Russian, whatever language the sentence around it has.
    return tr("Программа закончена...");
}

QString Sentences::ScreenName() {
    return tr("Экран");
}

QString Sentences::LineName(int line, const Shape& shape) {
    // Lines count from 1 and the vector from 0, so line must lie between 1 and the number of
    // lines. The code text is filled in last, so a percent sign in it is left alone.
    return tr("Line %1. %2", "the name of a listing line: its number and its code")
        .arg(line)
        .arg(Trimmed(shape.lines[static_cast<std::size_t>(line - 1)].text));
}

// The variable number must be valid for this shape. The index matters only for arrays and the
// column only for matrices, so plain variables can be named with the defaults.
QString Sentences::VariableName(const Shape& shape, int variable, int index, int column) {
    const VariableShape& v = shape.variables[static_cast<std::size_t>(variable)];
    QString name = QString::fromStdString(v.name);
    // A routine number of 0 or more marks a parameter or local, a negative one a global. The names
    // are compared without regard to case, so a local N of fact beside a global n is said "N of
    // fact".
    if (v.routine >= 0 && v.routine < static_cast<int>(shape.routines.size()) &&
        std::any_of(shape.variables.begin(), shape.variables.end(), [&v](const VariableShape& g) {
            return g.routine < 0 && SameName(g.name, v.name);
        }))
        name = tr("%1 of %2", "a parameter or local that has a global's name, and its routine")
                   .arg(name, QString::fromStdString(
                                  shape.routines[static_cast<std::size_t>(v.routine)].name));
    if (!v.array)
        return name;
    // With the name "s.mark", the field "mark" and index 3, the four letters and the dot are cut
    // off, which leaves "s" and gives "s 3 mark".
    if (!v.field.empty() && name.endsWith(QLatin1Char('.') + QString::fromStdString(v.field)))
        //: A field of an element of an array of records as it is said: the array's name, the
        //: index and the field, "s 3 mark" for s[3].mark.
        return tr("%1 %2 %3", "field of an array's element")
            .arg(name.left(name.size() - static_cast<int>(v.field.size()) - 1))
            .arg(index)
            .arg(QString::fromStdString(v.field));
    // A screen reader would spell brackets, so a matrix's cell is said "a 2 3": its row, then
    // its column.
    if (v.matrix) {
        // The row joins the name and the column takes the index's place, so that the template
        // below serves both kinds: g with 2 and 3 becomes "g 2", then "g 2 3".
        name += QLatin1Char(' ') + QString::number(index);
        index = column;
    }
    //: An array's cell as it is said: the array's name and the index, "m 3".
    return tr("%1 %2", "array cell").arg(name).arg(index);
}

QString Sentences::SpokenValue(const Value& v) {
    // Tested before the type, so an unknown Boolean is not said as false.
    if (!v.known)
        return tr("unknown");
    if (v.type == Type::Boolean)
        return v.boolean() ? tr("true") : tr("false");
    return QString::fromStdString(v.Caption());
}

QString Sentences::BoxDescription(const Box& box) {
    const QString value = SpokenValue(box.value);
    // An unmarked box is left to the end and says its value alone.
    switch (box.mark) {
    case Mark::Written:
        return tr("%1, written").arg(value);
    case Mark::Read:
        return tr("%1, read").arg(value);
    case Mark::None:
        break;
    }
    return value;
}

QString Sentences::CurrentLine() {
    return tr("current line");
}

QString Sentences::Key(const QString& key) {
    return tr("Key %1").arg(key);
}

QString Sentences::Spoken(const QString& announcement) {
    //: What Orca, the screen reader, says before a notification: its name for the role.
    return tr("notification %1").arg(announcement);
}

} // namespace bubble
