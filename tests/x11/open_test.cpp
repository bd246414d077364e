// Opening a program under a real X server: by the program's argument, by a dropped file, by
// Ctrl+O and Qt's file dialog driven by the keyboard (xdotool); what opening does to a running
// trace, the title, files that are no program's text, and Start reading a changed file again.

#include "../ui/fixture.h"
#include "state.h"

#include <QDropEvent>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

using namespace bubble;
using namespace bubble::test;

namespace {

const QString kExamples = QStringLiteral(BUBBLE_EXAMPLES_SOURCE);

QString Example(const char* name) {
    return kExamples + QLatin1Char('/') + QLatin1String(name);
}

void Write(const QString& path, const QByteArray& text) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
}

// The names of the opened program's variables, in declaration order.
QStringList Variables(const TForm1& form) {
    QStringList names;
    for (const VariableShape& v : form.Program().GetShape().variables)
        names << QString::fromStdString(v.name);
    return names;
}

// Drops the files on the window as a file manager would.
void Drop(TForm1& form, const QStringList& paths) {
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& p : paths)
        urls << QUrl::fromLocalFile(p);
    data.setUrls(urls);
    const QPointF at(400, 300);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    if (enter.isAccepted())
        QApplication::sendEvent(&form, &drop);
}

// Drops the file and answers the text of the error report the window shows for it (empty:
// none came). The report's box runs its own event loop: a timer inside it reads and closes it.
QString DropAndTakeErrorReport(TForm1& form, const QString& path) {
    QString text;
    bool closed = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text();
            box->done(QMessageBox::Ok);
            closed = true;
        }
    });
    closer.start(20);
    Drop(form, {path});
    QDeadlineTimer deadline(5000);
    while (!closed && !deadline.hasExpired())
        QTest::qWait(20);
    return text;
}

} // namespace

class OpenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

    void init() {
        form = ShownForm();
        form->SetExamplesFolder(kExamples);
        wid = QString::number(form->winId());
        RunTool("xdotool", {"windowfocus", "--sync", wid});
        QTRY_VERIFY(form->isActiveWindow());
    }
    void cleanup() { form.reset(); }

    // The program started with a file shows it, named in the title the X server has.
    void openByArgument() {
        QProcess program;
        program.start(QStringLiteral(BUBBLE_TRACE_EXE), {Example("gcd.pas")});
        QVERIFY(program.waitForStarted(5000));
        QByteArray found;
        QDeadlineTimer deadline(20000);
        while (found.trimmed().isEmpty() && !deadline.hasExpired()) {
            found = RunTool("xdotool", {"search", "--name", "^gcd\\.pas$"});
            QTest::qWait(100);
        }
        program.kill();
        program.waitForFinished(5000);
        QVERIFY2(!found.trimmed().isEmpty(), "no window titled gcd.pas");
    }

    // A dropped Pascal file opens; so does Ctrl+O with the path typed into Qt's dialog, which
    // starts in the examples until a program is open, then in that program's folder.
    void openByDropAndByDialog() {
        Drop(*form, {Example("gcd.pas")});
        QTRY_COMPARE(form->FilePath(), Example("gcd.pas"));
        QCOMPARE(form->windowTitle(), QStringLiteral("gcd.pas"));
        QCOMPARE(Variables(*form), (QStringList{"a", "b", "r"}));
        QVERIFY(Shows(*form, Pattern::Idle));

        // Two files at once are no program: the window stays as it was.
        Drop(*form, {Example("sieve.pas"), Example("gcd.pas")});
        QTest::qWait(100);
        QCOMPARE(form->FilePath(), Example("gcd.pas"));

        QTemporaryDir other;
        const QString mine = other.filePath(QStringLiteral("mine.pas"));
        Write(mine, "program mine;\nvar k: integer;\nbegin\n  k := 1;\nend.\n");
        form.reset();
        form = ShownForm();
        form->SetExamplesFolder(kExamples);
        RunTool("xdotool", {"windowfocus", "--sync", QString::number(form->winId())});
        QTRY_VERIFY(form->isActiveWindow());

        RunTool("xdotool", {"key", "ctrl+o"});
        QTRY_VERIFY(form->OpenDialog() && form->OpenDialog()->isVisible());
        QCOMPARE(form->OpenDialog()->directory().absolutePath(), kExamples);
        QCOMPARE(form->OpenDialog()->nameFilters(),
                 QStringList{QStringLiteral("Pascal programs (*.pas *.pp)")});
        QTRY_VERIFY(form->OpenDialog()->isActiveWindow());
        RunTool("xdotool", {"type", "--delay", "20", mine});
        RunTool("xdotool", {"key", "Return"});
        QTRY_COMPARE(form->FilePath(), mine);
        QCOMPARE(form->windowTitle(), QStringLiteral("mine.pas"));
        QCOMPARE(Variables(*form), QStringList{"k"});
        QTRY_VERIFY(!form->OpenDialog());

        RunTool("xdotool", {"windowfocus", "--sync", QString::number(form->winId())});
        RunTool("xdotool", {"key", "ctrl+o"});
        QTRY_VERIFY(form->OpenDialog() && form->OpenDialog()->isVisible());
        QCOMPARE(form->OpenDialog()->directory().absolutePath(), other.path());
        QTRY_VERIFY(form->OpenDialog()->isActiveWindow());
        RunTool("xdotool", {"key", "Escape"});
        QTRY_VERIFY(!form->OpenDialog());
        QCOMPARE(form->FilePath(), mine); // cancelled: nothing changed
    }

    // Opening a file while Auto runs stops that run: idle, the timer off, the new program shown.
    void openingStopsARunningTrace() {
        RunTool("xdotool", {"key", "F7"});
        QTRY_VERIFY(form->Auto());
        QVERIFY(form->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
        QString why;
        QVERIFY2(form->Open(Example("sum_average.pas"), why), qPrintable(why));
        QVERIFY(!form->Auto());
        QVERIFY(!form->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
        QVERIFY(!form->State().Running()); // the fixed trace was stopped, not left running
        QVERIFY(Shows(*form, Pattern::Idle));
        QVERIFY(!form->Program().Running());
        QTest::qWait(1500); // no tick of the old run comes
        QVERIFY(!form->Program().Running());
        QVERIFY(Shows(*form, Pattern::Idle));
    }

    // Files that are no program's text: one message each, and the window as it was.
    void badFilesLeaveTheWindowAsItWas() {
        QTemporaryDir dir;
        struct Row {
            const char* name;
            QByteArray text; // empty: no such file
            const char* says;
        };
        const Row rows[] = {
            {"missing.pas", {}, "cannot be read"},
            {"binary.pas", QByteArray("begin\0end.", 10), "binary data"},
            {"latin1.pas", "{ \xe9t\xe9 }\nbegin end.\n", "UTF-8"},
            {"huge.pas", QByteArray((1 << 20) + 1, ' '), "too large"},
        };
        QString why;
        QVERIFY(form->Open(Example("gcd.pas"), why));
        for (const Row& r : rows) {
            const QString path = dir.filePath(QLatin1String(r.name));
            if (!r.text.isEmpty())
                Write(path, r.text);
            const QImage shown = form->grab().toImage();
            QVERIFY(!form->Open(path, why));
            QVERIFY2(why.contains(QLatin1String(r.says)) && why.contains(QLatin1String(r.name)),
                     qPrintable(why));
            QCOMPARE(form->FilePath(), Example("gcd.pas"));
            QCOMPARE(form->windowTitle(), QStringLiteral("gcd.pas"));
            QCOMPARE(form->grab().toImage(), shown);

            // Dropped, the same words come in a message box.
            const QString said = DropAndTakeErrorReport(*form, path);
            QCOMPARE(said, why);
            QCOMPARE(form->FilePath(), Example("gcd.pas"));
        }
    }

    // A text that does not compile opens with its listing, Start and Auto disabled, and the
    // problem kept for the error display; the next program that compiles runs again.
    void aProgramThatDoesNotCompileOpens() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("broken.pas"));
        Write(path, "program broken;\nbegin\n  x := 1;\nend.\n");
        QString why;
        QVERIFY2(form->Open(path, why), qPrintable(why));
        QVERIFY(form->CompileError());
        QCOMPARE(form->CompileError()->line, 3);
        QCOMPARE(form->Program().GetShape().Lines(), 4);
        QCOMPARE(ButtonFlags(*form), QStringLiteral("00000"));
        RunTool("xdotool", {"key", "F5"});
        RunTool("xdotool", {"key", "F7"});
        QTest::qWait(100);
        QCOMPARE(ButtonFlags(*form), QStringLiteral("00000"));
        QVERIFY(!form->Program().Running());

        QVERIFY(form->Open(Example("gcd.pas"), why));
        QVERIFY(!form->CompileError());
        QVERIFY(Shows(*form, Pattern::Idle));
    }

    // Start reads the file again when it changed on disk: new variables, a new layout; a file
    // touched but not changed keeps its program.
    void startReadsAChangedFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("edit.pas"));
        Write(path, "program edit;\nvar x: integer;\nbegin\n  x := 1;\n  writeln(x);\nend.\n");
        QString why;
        QVERIFY(form->Open(path, why));
        QCOMPARE(Variables(*form), QStringList{"x"});
        RunTool("xdotool", {"key", "F5"});
        QTRY_VERIFY(Shows(*form, Pattern::Manual));
        RunTool("xdotool", {"key", "F6"});
        QTRY_VERIFY(Shows(*form, Pattern::Idle));

        const TracedProgram* before = &form->Program();
        QFile(path).setFileTime(QDateTime::currentDateTime().addSecs(5),
                                QFileDevice::FileModificationTime); // touched only
        RunTool("xdotool", {"key", "F5"});
        QTRY_VERIFY(Shows(*form, Pattern::Manual));
        QCOMPARE(&form->Program(), before);
        RunTool("xdotool", {"key", "F6"});
        QTRY_VERIFY(Shows(*form, Pattern::Idle));

        Write(path, "program edit;\nvar total, step: integer;\nbegin\n  total := 0;\n  step := "
                    "2;\n  total := total + step;\nend.\n");
        QFile(path).setFileTime(QDateTime::currentDateTime().addSecs(10),
                                QFileDevice::FileModificationTime);
        RunTool("xdotool", {"key", "F5"});
        QTRY_COMPARE(Variables(*form), (QStringList{"total", "step"}));
        QTRY_VERIFY(Shows(*form, Pattern::Manual)); // and the run began, on the new text
        QCOMPARE(form->Program().LastStep().Line(), 4);
        QCOMPARE(form->FilePath(), path);

        // A change that no longer compiles: the window shows it and does not start.
        RunTool("xdotool", {"key", "F6"});
        QTRY_VERIFY(Shows(*form, Pattern::Idle));
        Write(path, "program edit;\nbegin\n  y := 1;\nend.\n");
        QFile(path).setFileTime(QDateTime::currentDateTime().addSecs(15),
                                QFileDevice::FileModificationTime);
        RunTool("xdotool", {"key", "F5"});
        QTRY_VERIFY(form->CompileError());
        QCOMPARE(ButtonFlags(*form), QStringLiteral("00000"));
        QVERIFY(!form->Program().Running());
    }

    // --random: a file's program draws the given results, in order, and each run from the first.
    void scriptedRandom() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("dice.pas"));
        Write(path, "program dice;\nvar d: integer;\nbegin\n  d := random(6);\n  d := "
                    "random(6);\nend.\n");
        form->SetFileRandom(Random::Script({4, 1}));
        QString why;
        QVERIFY(form->Open(path, why));
        auto value = [&] { return QString::fromStdString(ShownBox(form->Program(), 0).Caption()); };
        for (int run = 0; run < 2; ++run) {
            RunTool("xdotool", {"key", "F5"});
            QTRY_COMPARE(value(), QStringLiteral("4"));
            RunTool("xdotool", {"key", "F8"});
            QTRY_COMPARE(value(), QStringLiteral("1"));
            RunTool("xdotool", {"key", "F6"});
            QTRY_VERIFY(Shows(*form, Pattern::Idle));
        }
    }

private:
    std::unique_ptr<TForm1> form;
    QString wid;
};

BUBBLE_UI_TEST_MAIN(OpenTest)
#include "open_test.moc"
