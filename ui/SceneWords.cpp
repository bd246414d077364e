#include "SceneWords.h"

#include "Sentences.h"

#include <algorithm>

namespace bubble {

QString SceneWords::MoreCalls(int calls) {
    //: Below the newest calls of a deep recursion: how many older calls wait.
    return tr("… %1 more calls").arg(calls);
}

QString SceneWords::CalledFrom(int line) {
    return tr("called from line %1").arg(line);
}

QString SceneWords::NotUsed(int cells) {
    //: After the last cell shown of a big array: the cells the run has not reached.
    return tr("… %1 more not used yet").arg(cells);
}

QString SceneWords::Length(int length) {
    return tr("length %1").arg(length);
}

QString SceneWords::AreaName() {
    return tr("Variables");
}

QString SceneWords::GlobalsName() {
    return tr("Program's variables");
}

QString SceneWords::FrameName(const SceneFrame& frame, int calls) {
    //: A frame of a call under way: the routine, which call it is, how many are under way.
    return tr("%1, call %2 of %3")
        .arg(QString::fromStdString(frame.name))
        .arg(frame.frame)
        .arg(calls);
}

QString SceneWords::FrameDescription(const SceneFrame& frame) {
    return frame.current ? tr("current call, called from line %1").arg(frame.callLine)
                         : tr("waiting, called from line %1").arg(frame.callLine);
}

QString SceneWords::VariableName(const SceneVariable& v) {
    const QString name = QString::fromStdString(v.name);
    // Told apart from the global of its name as the sentences tell it: "n of fact".
    const QString own =
        v.routine.empty()
            ? name
            : QCoreApplication::translate("Sentences", "%1 of %2",
                                          "a parameter or local that has a global's name, "
                                          "and its routine")
                  .arg(name, QString::fromStdString(v.routine));
    if (!v.byRef)
        return own;
    // What it names, said without brackets and colons: "m 2", "fact n".
    QString target = QString::fromStdString(v.targetName);
    target.replace(QStringLiteral(": "), QStringLiteral(" "));
    target.replace(QLatin1Char('['), QLatin1Char(' '));
    target.remove(QLatin1Char(']'));
    target.remove(QLatin1Char(','));
    //: A var parameter: its name, then the variable it names.
    return tr("%1 names %2").arg(own, target);
}

QString SceneWords::CellName(const SceneVariable& v, int index, int column) {
    if (!v.fields.empty()) { // a record's field: "p x", of an array of records "s 2 mark"
        const QString field = QString::fromStdString(v.fieldNames[static_cast<std::size_t>(
            std::clamp(column - v.low2, 0, static_cast<int>(v.fieldNames.size()) - 1))]);
        QString name = VariableName(v);
        name.replace(QStringLiteral(": "), QStringLiteral(" "));
        if (!v.records)
            return QCoreApplication::translate("Sentences", "%1 %2", "array cell").arg(name, field);
        return QCoreApplication::translate("Sentences", "%1 %2 %3", "field of an array's element")
            .arg(name)
            .arg(index)
            .arg(field);
    }
    const QString index2 = v.kind == SceneKind::Grid
                               ? QStringLiteral("%1 %2").arg(index).arg(column)
                               : QString::number(index);
    QString name = v.byRef ? QString::fromStdString(v.targetName) : VariableName(v);
    name.replace(QStringLiteral(": "), QStringLiteral(" "));
    return QCoreApplication::translate("Sentences", "%1 %2", "array cell").arg(name, index2);
}

QString SceneWords::Description(const Value& value, Mark mark) {
    return Sentences::BoxDescription(Box{value, mark});
}

} // namespace bubble
