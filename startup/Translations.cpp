#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace bubble {

QStringList TranslationFolders() {
    const QDir bin(QCoreApplication::applicationDirPath());
    return {bin.filePath(QStringLiteral("../share/bubble-trace/translations")),
            bin.filePath(QStringLiteral("../translations"))};
}

QString InstallTranslations(QCoreApplication& app, const QLocale& locale,
                            const QStringList& folders) {
    for (const QString& folder : folders) {
        auto* ours = new QTranslator(&app);
        if (!ours->load(locale, QStringLiteral("bubble-trace"), QStringLiteral("_"), folder)) {
            delete ours;
            continue;
        }
        const QString language = ours->language();
        QCoreApplication::installTranslator(ours);
        // Qt's own strings in the same language; there is none for the language Qt is written
        // in, and then nothing more is needed.
        auto* qt = new QTranslator(&app);
        if (qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt);
        else
            delete qt;
        return language;
    }
    return {};
}

} // namespace bubble
