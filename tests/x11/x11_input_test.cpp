// A program from a file under a real X server: a line typed with real key presses (xdotool),
// Backspace while typing and after, Enter, Back over the read and forward again; the error
// line's colour on the screen for a program that does not compile and for a runtime error.

#include "../ui/fixture.h"
#include "state.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>

using namespace bubble;
using namespace bubble::test;

namespace {

void Xdotool(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    if (!p.waitForStarted(5000))
        qFatal("cannot start xdotool");
    QDeadlineTimer deadline(10000);
    while (p.state() != QProcess::NotRunning && !deadline.hasExpired())
        QTest::qWait(10);
    if (p.state() != QProcess::NotRunning || p.exitCode() != 0)
        qFatal("xdotool %s failed", qPrintable(args.join(' ')));
}

// The colour of one pixel of a control, from the screen.
unsigned Sample(const QWidget& form, const QString& name, QPoint at) {
    const QWidget* w = form.findChild<QWidget*>(name);
    if (!w)
        qFatal("no control %s", qPrintable(name));
    const QPoint global = w->mapToGlobal(at);
    QTest::qWait(50);
    const QImage shot =
        QGuiApplication::primaryScreen()->grabWindow(0, global.x(), global.y(), 1, 1).toImage();
    return shot.pixelColor(0, 0).rgb() & 0xFFFFFF;
}

const QPoint kLineBackground(315, 16);
constexpr unsigned kLightRed = 0xFF9999, kYellow = 0xFFFF00, kWhite = 0xFFFFFF;

} // namespace

class X11InputTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }
    void cleanup() { form.reset(); }

    // Typing with real keys: Backspace deletes while there is typed text, Enter runs the read,
    // and with nothing typed Backspace is Back; Back over the read and forward again reads the
    // same line without asking.
    void typingAndBackOverInput() {
        Open(QStringLiteral(BUBBLE_EXAMPLES_DIR "/sum_average.pas"));
        Xdotool({"key", "--delay", "50", "F5", "F8"});
        QTRY_VERIFY(form->Waiting());
        auto* memo = Child<QPlainTextEdit>(*form, "Memo1");
        QTRY_VERIFY(memo->hasFocus());
        Xdotool({"type", "--delay", "50", "135"});
        Xdotool({"key", "--delay", "50", "BackSpace", "BackSpace", "2"});
        QTRY_COMPARE(form->Typed(), QStringLiteral("12"));
        QCOMPARE(ScreenText(*form), QStringLiteral("How many numbers? 12"));
        // The caret stands after the typed text, on the line the program reads on.
        const QRect caret = memo->cursorRect();
        QVERIFY(caret.left() > memo->fontMetrics().horizontalAdvance(QStringLiteral("How many")));
        QVERIFY(caret.top() < memo->fontMetrics().height());
        Xdotool({"key", "F8"}); // nothing while it waits
        Xdotool({"key", "Return"});
        QTRY_VERIFY(!form->Waiting());
        QCOMPARE(ShownBox(form->Program(), 0).Caption(), std::string("12"));
        QCOMPARE(ScreenText(*form), QStringLiteral("How many numbers? 12\n"));

        Xdotool({"key", "--delay", "50", "F8", "F8", "F8"}); // sum := 0, for, write: waits for x
        QTRY_VERIFY(form->Waiting());
        const QString screen = ScreenText(*form);
        QCOMPARE(screen, QStringLiteral("How many numbers? 12\nNumber 1: "));
        const std::uint64_t states = form->Control().History();
        Xdotool({"key", "--delay", "50", "BackSpace", "BackSpace", "BackSpace", "BackSpace"});
        QTRY_COMPARE(form->Control().History(), states - 4);
        QCOMPARE(ScreenText(*form), QStringLiteral("How many numbers? "));
        Xdotool({"key", "--delay", "50", "F8", "F8", "F8", "F8"});
        QTRY_COMPARE(form->Control().History(), states);
        QVERIFY(form->Waiting()); // for x: n was read again without asking
        QCOMPARE(ScreenText(*form), screen);
    }

    // A program that does not compile: its error's line light red on the screen, every button
    // disabled.
    void compileErrorColour() {
        QTemporaryDir dir;
        Open(Write(dir, "program typo;\nvar sum: integer;\nbegin\n  summ := 1;\nend.\n"));
        QTRY_COMPARE(Sample(*form, QStringLiteral("code4"), kLineBackground), kLightRed);
        QCOMPARE(Sample(*form, QStringLiteral("code3"), kLineBackground), kWhite);
        QCOMPARE(ButtonFlags(*form), QStringLiteral("00000"));
        QCOMPARE(ScreenText(*form), QStringLiteral("Line 4, column 3: “summ” is not declared."));
    }

    // A runtime error: its line light red; Backspace goes back to the loop's test, yellow.
    void runtimeErrorColourAndBack() {
        QTemporaryDir dir;
        Open(Write(dir, "program bounds;\nvar a: array[1..3] of integer;\n  i: integer;\n"
                        "begin\n  for i := 1 to 4 do\n    a[i] := i;\nend.\n"));
        Xdotool({"key", "F5"});
        QTRY_VERIFY(form->Program().Running());
        for (int i = 0; i < 20 && form->Program().Running(); ++i)
            Xdotool({"key", "F8"});
        QTRY_VERIFY(!form->Program().Running());
        QTRY_COMPARE(Sample(*form, QStringLiteral("code6"), kLineBackground), kLightRed);
        QVERIFY(ScreenText(*form).startsWith(QStringLiteral("Runtime error 201 on line 6")));
        Xdotool({"key", "BackSpace"});
        QTRY_COMPARE(Sample(*form, QStringLiteral("code5"), kLineBackground), kYellow);
        QCOMPARE(Sample(*form, QStringLiteral("code6"), kLineBackground), kWhite);
        QVERIFY(ScreenText(*form).isEmpty());
    }

private:
    void Open(const QString& path) {
        form = ShownForm();
        OpenProgram(*form, path);
        Xdotool({"windowfocus", "--sync", QString::number(form->winId())});
        QTRY_VERIFY(form->isActiveWindow());
    }
    static QString Write(const QTemporaryDir& dir, const char* text) {
        return WriteProgram(dir, "program.pas", text);
    }

    std::unique_ptr<TForm1> form;
};

BUBBLE_UI_TEST_MAIN(X11InputTest)
#include "x11_input_test.moc"
