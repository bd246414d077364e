#pragma once
// The program in the user's language: the catalog of the first of the user's UI languages that
// the program has one for (QLocale::system().uiLanguages(), from LANGUAGE, LC_ALL, LC_MESSAGES
// and LANG), and Qt's own catalog of that language for the texts Qt draws itself (a context
// menu's entries, a message box's buttons). With no catalog for any of them, nothing is loaded
// and the program shows its own texts as they are written in the code.
//
// The catalogs are looked for where an installation puts them,
// <prefix>/share/bubble-trace/translations beside <prefix>/bin, then in translations/ one level
// above the program, where the build puts them.

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

namespace bubble {

// The folders where the program looks for its catalogs, first match wins.
QStringList TranslationFolders();

// Installs the catalogs of the first language of locale.uiLanguages() that has one of ours in
// the folders, and Qt's own catalogs of that language. Answers the language ("ru", "en"), or
// empty when none was found. Needs an application object; the translators are its children.
QString InstallTranslations(QCoreApplication& app, const QLocale& locale = QLocale::system(),
                            const QStringList& folders = TranslationFolders());

} // namespace bubble
