#include "Sentences.h"

#include <QStringList>

#include <string_view>

namespace bubble {
namespace {

QString Trimmed(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).trimmed();
}

} // namespace

QString Sentences::Step(const StepReport& r, const Shape& shape) {
    if (r.kind == StepKind::None)
        return {};
    if (r.kind == StepKind::Stop) {
        if (r.ending != Ending::Finished)
            return tr("Stopped. %1").arg(EndMessage());
        QStringList values;
        for (const Access& a : r.accesses)
            values << SpokenValue(a.value);
        if (shape.result < 0 || values.isEmpty())
            return tr("Finished. %1").arg(EndMessage());
        return tr("Sorted %1. %2").arg(values.join(QLatin1Char(' ')), EndMessage());
    }
    return tr("Line %1. %2").arg(r.Line()).arg(Body(r, shape));
}

QString Sentences::Back(const StepReport& r, const Shape& shape) {
    return tr("Back to line %1. %2").arg(r.Line()).arg(Body(r, shape));
}

QString Sentences::Mode(bool automatic) {
    return automatic ? tr("Automatic stepping.") : tr("Manual stepping.");
}

QString Sentences::Body(const StepReport& r, const Shape& shape) {
    const Access* wrote = r.First(true);
    const Access* read = r.First(false);
    const Access* second = r.First(false, 1);
    auto name = [&shape](const Access* a) { return VariableName(shape, a->variable, a->index); };
    switch (r.kind) {
    case StepKind::Begin:
        return tr("Screen cleared.");
    case StepKind::Write:
        return tr("Write %1.").arg(read ? SpokenValue(read->value) : Trimmed(r.text));
    case StepKind::Writeln:
        return tr("New line.");
    case StepKind::If:
        if (r.compare == Compare::Greater && read && second)
            return r.outcome ? tr("%1 greater than %2.")
                                   .arg(SpokenValue(read->value), SpokenValue(second->value))
                             : tr("%1 not greater than %2.")
                                   .arg(SpokenValue(read->value), SpokenValue(second->value));
        return r.outcome ? tr("Condition true.") : tr("Condition false.");
    case StepKind::Until:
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
    if (read && !second)
        return tr("%1 gets %2 from %3.").arg(name(wrote), SpokenValue(wrote->value), name(read));
    if (wrote->value.type == Type::Boolean)
        return wrote->value.boolean() ? tr("%1 is true.").arg(name(wrote))
                                      : tr("%1 is false.").arg(name(wrote));
    return tr("%1 is %2.").arg(name(wrote), SpokenValue(wrote->value));
}

QString Sentences::EndMessage() {
    return tr("Программа закончена...");
}

QString Sentences::ScreenName() {
    return tr("Экран");
}

QString Sentences::LineName(int line, const Shape& shape) {
    return tr("Line %1. %2", "the name of a listing line: its number and its code")
        .arg(line)
        .arg(Trimmed(shape.lines[static_cast<std::size_t>(line - 1)].text));
}

QString Sentences::VariableName(const Shape& shape, int variable, int index) {
    const VariableShape& v = shape.variables[static_cast<std::size_t>(variable)];
    const QString name = QString::fromStdString(v.name);
    if (!v.array)
        return name;
    //: An array's cell as it is said: the array's name and the index, "m 3".
    return tr("%1 %2", "array cell").arg(name).arg(index);
}

QString Sentences::SpokenValue(const Value& v) {
    if (!v.known)
        return tr("unknown");
    if (v.type == Type::Boolean)
        return v.boolean() ? tr("true") : tr("false");
    return QString::fromStdString(v.Caption());
}

QString Sentences::BoxDescription(const Box& box) {
    const QString value = SpokenValue(box.value);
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
