#include "Sentences.h"

#include "listing.h"
#include "steps.h"
#include "trace.h"

#include <QStringList>

#include <string_view>

namespace bubble {
namespace {

QString Trimmed(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).trimmed();
}

// The step's accesses of this kind, in the order it made them.
const Access* Find(const StepReport& r, bool written, int nth = 0) {
    for (const Access& a : r.Accesses())
        if (a.written == written && nth-- == 0)
            return &a;
    return nullptr;
}

} // namespace

QString Sentences::Step(const Trace& trace) {
    const StepReport& r = trace.LastStep();
    if (r.step < 0)
        return {};
    if (r.step == step::kStop) {
        if (!r.finished)
            return tr("Stopped. %1").arg(EndMessage());
        QStringList sorted;
        for (int i = 1; i <= kCells; ++i)
            sorted << QString::number(trace.M(i));
        return tr("Sorted %1. %2").arg(sorted.join(QLatin1Char(' ')), EndMessage());
    }
    return tr("Line %1. %2").arg(r.line).arg(Body(r));
}

QString Sentences::Back(const StepReport& r) {
    return tr("Back to line %1. %2").arg(r.line).arg(Body(r));
}

QString Sentences::Mode(bool automatic) {
    return automatic ? tr("Automatic stepping.") : tr("Manual stepping.");
}

QString Sentences::Body(const StepReport& r) {
    const Access* wrote = Find(r, true);
    const Access* read = Find(r, false);
    const Access* second = Find(r, false, 1);
    switch (r.step) {
    case step::kRandomize:
        return tr("Screen cleared.");
    case step::kDraw:
        return tr("m %1 is %2.").arg(wrote->index).arg(wrote->value);
    case step::kWrite:
    case step::kWriteSorted:
        return tr("Write %1.").arg(read->value);
    case step::kWriteln:
        return tr("New line.");
    case step::kPass:
        return tr("isswap is false.");
    case step::kCompare:
        return read->value > second->value
                   ? tr("%1 greater than %2.").arg(read->value).arg(second->value)
                   : tr("%1 not greater than %2.").arg(read->value).arg(second->value);
    case step::kSaveLeft:
        return tr("temp gets %1 from m %2.").arg(wrote->value).arg(read->index);
    case step::kMoveLeft:
        return tr("m %1 gets %2 from m %3.").arg(wrote->index).arg(wrote->value).arg(read->index);
    case step::kPutRight:
        return tr("m %1 gets %2 from temp.").arg(wrote->index).arg(wrote->value);
    case step::kSwapped:
        return tr("isswap is true.");
    case step::kUntil:
        return read->value != 0 ? tr("isswap is true, another pass.")
                                : tr("isswap is false, done.");
    case step::kSortedLoop:
        return tr("x is %1, new line.").arg(wrote->value);
    default: // the loops' steps set x
        return tr("x is %1.").arg(wrote ? wrote->value : 0);
    }
}

QString Sentences::EndMessage() {
    return tr("Программа закончена...");
}

QString Sentences::ScreenName() {
    return tr("Экран");
}

QString Sentences::LineName(int line) {
    return tr("Line %1. %2", "the name of a listing line: its number and its code")
        .arg(line)
        .arg(Trimmed(Listing(line).text));
}

QString Sentences::VariableName(Variable v, int index) {
    switch (v) {
    case Variable::M:
        return tr("m %1").arg(index);
    case Variable::X:
        return QStringLiteral("X");
    case Variable::Temp:
        return QStringLiteral("TEMP");
    case Variable::IsSwap:
        return QStringLiteral("ISSWAP");
    }
    return {};
}

QString Sentences::BoxDescription(const Box& box) {
    QString value = QString::fromStdString(box.caption);
    if (box.caption == "?!")
        value = tr("unknown");
    else if (box.caption == "T")
        value = tr("true");
    else if (box.caption == "F")
        value = tr("false");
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
