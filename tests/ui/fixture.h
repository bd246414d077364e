#pragma once
// A window with a scripted generator, for the window tests.

#include "Look.h"
#include "Unit1.h"
#include "listing.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <memory>

namespace bubble::test {

using Values = std::array<int, 5>;

// Runs a program while this event loop keeps going, so that it can talk to the window
// (xclip asks this very program for the clipboard).
inline QByteArray RunTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted(5000))
        qFatal("cannot start %s", qPrintable(program));
    QDeadlineTimer deadline(10000);
    while (p.state() != QProcess::NotRunning && !deadline.hasExpired())
        QTest::qWait(10);
    if (p.state() != QProcess::NotRunning)
        qFatal("%s did not finish", qPrintable(program));
    if (p.exitCode() != 0)
        qWarning("%s %s: exit %d: %s", qPrintable(program), qPrintable(args.join(' ')),
                 p.exitCode(), p.readAllStandardError().constData());
    return p.readAllStandardOutput();
}

inline Random Scripted(Values v) {
    return Random::Values(v);
}

// Shows a fresh window and waits until it is exposed and active.
inline std::unique_ptr<TForm1> ShownForm(Values v = {5, 4, 3, 2, 2}) {
    auto form = std::make_unique<TForm1>(Scripted(v));
    form->CentreOnDesktop();
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        qWarning("the window did not become active");
    return form;
}

template <class W> W* Child(const QWidget& form, const char* name) {
    W* w = form.findChild<W*>(QString::fromLatin1(name));
    if (!w)
        qFatal("no control named %s", name);
    return w;
}

// The enabled flags of bbStart, bbNext, bbStop, bbAuto and bbPauseAuto, as "10010".
inline QString ButtonFlags(const QWidget& form) {
    QString s;
    for (const char* b : {"bbStart", "bbNext", "bbStop", "bbAuto", "bbPauseAuto"})
        s += Child<QPushButton>(form, b)->isEnabled() ? '1' : '0';
    return s;
}

// The buttons show this pattern.
inline bool Shows(const QWidget& form, Pattern p) {
    QString flags;
    for (bool on : kPatterns[static_cast<std::size_t>(p)])
        flags += on ? '1' : '0';
    return ButtonFlags(form) == flags;
}

// The listing as the clipboard must hold it: every line followed by CR LF.
inline QByteArray ExpectedListing() {
    QByteArray text;
    for (int k = 1; k <= kListingLines; ++k)
        text += QByteArray(Listing(k).text.data(), qsizetype(Listing(k).text.size())) + "\r\n";
    return text;
}

inline QString ScreenText(const QWidget& form) {
    return Child<QPlainTextEdit>(form, "Memo1")->toPlainText();
}

// Writes a program's text to a file of the folder and gives its path; a file that cannot be
// written ends the test program.
inline QString WriteProgram(const QTemporaryDir& dir, const char* name, const QByteArray& text) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Opens a program in the window, as the command line does: the test fails when it does not open.
inline void OpenProgram(TForm1& form, const QString& path) {
    QString why;
    QVERIFY2(form.Open(path, why), qPrintable(why));
}

} // namespace bubble::test

// The ui tests run with the program's own style.
#define BUBBLE_UI_TEST_MAIN(TestClass)                                                             \
    int main(int argc, char** argv) {                                                              \
        QApplication app(argc, argv);                                                              \
        bubble::ApplyApplicationLook();                                                            \
        TestClass tc;                                                                              \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
