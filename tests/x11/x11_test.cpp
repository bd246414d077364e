// The window under a real X server: its size and caption as the X server has them, pixel
// colours from the screen, real key presses (xdotool) and the clipboard read by another
// program (xclip).

#include "../ui/fixture.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QScreen>

using namespace bubble;
using namespace bubble::test;

namespace {

// Counts the presses of F8 that the X server delivers to the window (the first press and each
// repeat).
struct PressCounter : QObject {
    bool eventFilter(QObject* receiver, QEvent* e) override {
        presses += e->type() == QEvent::KeyPress && e->spontaneous() && receiver->isWindowType() &&
                   static_cast<QKeyEvent*>(e)->key() == Qt::Key_F8;
        return false;
    }
    int presses = 0;
};

} // namespace

class X11Test : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

    void init() {
        form = ShownForm();
        wid = QString::number(form->winId());
        RunTool("xdotool", {"windowfocus", "--sync", wid});
        QTRY_VERIFY(form->isActiveWindow());
    }
    void cleanup() { form.reset(); }

    void sizeAndCaption() {
        const QByteArray geometry = RunTool("xdotool", {"getwindowgeometry", "--shell", wid});
        QVERIFY2(geometry.contains("WIDTH=802\n") && geometry.contains("HEIGHT=597\n"),
                 geometry.constData());
        QCOMPARE(QString::fromUtf8(RunTool("xdotool", {"getwindowname", wid})).trimmed(),
                 QStringLiteral("Сортировка массива простыми обменами, сортировка пузырьком"));
    }

    void pixelColours() {
        auto sample = [&](const char* name, QPoint at) {
            QWidget* w = Child<QWidget>(*form, name);
            const QPoint global = w->mapToGlobal(at);
            QTest::qWait(50);
            const QImage shot = QGuiApplication::primaryScreen()
                                    ->grabWindow(0, global.x(), global.y(), 1, 1)
                                    .toImage();
            return shot.pixelColor(0, 0).rgb() & 0xFFFFFF;
        };
        // A background point of a listing line, a cell and a box, clear of their text.
        const QPoint lineBg(315, 16), boxBg(3, 78);
        QTRY_COMPARE(sample("code9", lineBg), 0xFFFFFFu);
        QCOMPARE(sample("m1", boxBg), 0xFFFFE1u);
        QCOMPARE(sample("lTemp", boxBg), 0xFFFFE1u);
        QCOMPARE(sample("Memo1", QPoint(200, 150)), 0xFFFBF0u);
        QCOMPARE(sample("Panel6", QPoint(500, 10)), 0xF0F0F0u);

        form->bbStartClick();
        form->bbNextClick();
        form->bbNextClick(); // step 2: line 9, cell 1 written
        QTRY_COMPARE(sample("code9", lineBg), 0xFFFF00u);
        QCOMPARE(sample("code8", lineBg), 0xFFFFFFu);
        QCOMPARE(sample("m1", boxBg), 0xFFFF00u);
        QCOMPARE(sample("m2", boxBg), 0xFFFFE1u);
        while (form->State().NextStep() != step::kMoveLeft)
            form->bbNextClick(); // step 11: temp written, cell 1 read
        QTRY_COMPARE(sample("lTemp", boxBg), 0xFFFF00u);
        QCOMPARE(sample("m1", boxBg), 0xFFC280u);
        QCOMPARE(sample("code18", lineBg), 0xFFFF00u);
    }

    void realKeys() {
        RunTool("xdotool", {"key", "F8"});
        QTest::qWait(100);
        QVERIFY(Shows(*form, Pattern::Idle)); // F8 in Idle: nothing
        RunTool("xdotool", {"key", "F5"});
        QTRY_COMPARE(form->State().NextStep(), step::kFillLoop);
        QVERIFY(Shows(*form, Pattern::Manual));
        RunTool("xdotool", {"key", "F8"});
        QTRY_COMPARE(form->State().NextStep(), step::kDraw);
        RunTool("xdotool", {"key", "shift+F5"});
        RunTool("xdotool", {"key", "ctrl+F8"});
        QTest::qWait(100);
        QCOMPARE(form->State().NextStep(), step::kDraw);
        RunTool("xdotool", {"key", "F5"});
        QTest::qWait(100);
        QCOMPARE(form->State().NextStep(), step::kDraw); // F5 during a trace: nothing
        RunTool("xdotool", {"key", "F6"});
        QTRY_VERIFY(Shows(*form, Pattern::Idle));
        QVERIFY(ScreenText(*form).endsWith(QStringLiteral("Программа закончена...\n")));
        RunTool("xdotool", {"key", "F7"});
        QTRY_VERIFY(Shows(*form, Pattern::Auto));
        QVERIFY(form->Auto());
        QCOMPARE(ScreenText(*form), QString());
        RunTool("xdotool", {"key", "F6"});
        QTRY_VERIFY(Shows(*form, Pattern::Idle));
    }

    // Backspace, pressed on the keyboard while the screen has the focus, goes back one step;
    // F8 then draws the same number again.
    void backspaceGoesBackOneStep() {
        auto* memo = Child<QPlainTextEdit>(*form, "Memo1");
        QCOMPARE(QApplication::focusWidget(), memo);
        RunTool("xdotool", {"key", "BackSpace"});
        QTest::qWait(100);
        QVERIFY(Shows(*form, Pattern::Idle)); // idle: nothing
        RunTool("xdotool", {"key", "--delay", "50", "F5", "F8", "F8"});
        QTRY_COMPARE(form->State().NextStep(), step::kFillNext); // step 2 drew m[1]
        QCOMPARE(form->mm[1]->text(), QStringLiteral("5"));
        const QString screen = memo->toPlainText();

        RunTool("xdotool", {"key", "BackSpace"});
        QTRY_COMPARE(form->State().NextStep(), step::kDraw);
        Trace afterStep1(Scripted({5, 4, 3, 2, 2}));
        afterStep1.Begin();
        afterStep1.DoStep();
        QVERIFY(form->State() == afterStep1);
        QCOMPARE(form->mm[1]->text(), QStringLiteral("?!"));
        QCOMPARE(form->codem[8]->palette().color(QPalette::Window), QColor(Qt::yellow));
        QCOMPARE(memo->toPlainText(), screen); // the key did not reach the screen
        QCOMPARE(QApplication::focusWidget(), memo);
        QVERIFY(Shows(*form, Pattern::Manual));

        RunTool("xdotool", {"key", "F8"});
        QTRY_COMPARE(form->State().NextStep(), step::kFillNext);
        QCOMPARE(form->mm[1]->text(), QStringLiteral("5"));
    }

    // With no control focused, the window itself gets the keys.
    void keysWithoutAFocusedControl() {
        QApplication::focusWidget()->clearFocus();
        QTRY_COMPARE(QApplication::focusWidget(), nullptr);
        RunTool("xdotool", {"key", "--delay", "50", "F5", "F8"});
        QTRY_COMPARE(form->State().NextStep(), 2);
        RunTool("xdotool", {"key", "BackSpace"});
        QTRY_COMPARE(form->State().NextStep(), 1);
        RunTool("xdotool", {"key", "ctrl+c"});
        QTest::qWait(200);
        QCOMPARE(RunTool("xclip", {"-o", "-selection", "clipboard"}), ExpectedListing());
        QCOMPARE(QApplication::focusWidget(), nullptr);
    }

    // Whatever has the focus: the screen, or a button.
    void altGrHeldBlocksTheKeys() {
        for (const char* focus : {"Memo1", "bbAuto"}) {
            form->bbStopClick();
            Child<QWidget>(*form, focus)->setFocus();
            RunTool("xdotool", {"keydown", "ISO_Level3_Shift"});
            RunTool("xdotool", {"key", "F5"});
            RunTool("xdotool", {"key", "F7"});
            RunTool("xdotool", {"keyup", "ISO_Level3_Shift"});
            QTest::qWait(200);
            QVERIFY2(Shows(*form, Pattern::Idle), focus);
            RunTool("xdotool", {"key", "F5"});
            QTRY_VERIFY2(Shows(*form, Pattern::Manual), focus);
        }
    }

    void holdingF8Repeats() {
        form->bbStartClick();
        RunTool("xdotool", {"key", "--delay", "50", "F8", "F8", "F8"});
        QTRY_COMPARE(form->State().NextStep(), step::kDraw); // steps 1, 2, 3
        QCOMPARE(Child<QLabel>(*form, "xx")->text(), QStringLiteral("2"));

        PressCounter presses;
        qApp->installEventFilter(&presses);
        RunTool("xdotool", {"keydown", "F8"});
        QTest::qWait(1500);
        RunTool("xdotool", {"keyup", "F8"});
        QTest::qWait(100);
        qApp->removeEventFilter(&presses);
        // One key held down: the first press and the server's repeats.
        QVERIFY2(presses.presses >= 3, qPrintable(QString::number(presses.presses)));
        // Each of them took one step: a trace that took 3 + presses steps by hand looks the same.
        Trace reference(Scripted({5, 4, 3, 2, 2}));
        reference.Begin();
        for (int i = 0; i < 3 + presses.presses; ++i)
            reference.DoStep();
        QVERIFY(reference.GetView() == form->State().GetView());
        QCOMPARE(reference.NextStep(), form->State().NextStep());
    }

    void ctrlCPutsTheListingOnTheClipboard() {
        // With a selection on the screen, which must not be what is copied.
        form->bbStartClick();
        while (form->State().NextStep() != step::kRandomize)
            form->bbNextClick();
        auto* memo = Child<QPlainTextEdit>(*form, "Memo1");
        memo->setFocus();
        memo->selectAll();
        RunTool("xdotool", {"key", "ctrl+c"});
        QTest::qWait(200);
        const QByteArray got = RunTool("xclip", {"-o", "-selection", "clipboard"});
        QCOMPARE(got.size(), 494);
        QCOMPARE(got, ExpectedListing());

        RunTool("xdotool", {"key", "F7"}); // during automatic running too
        QTRY_VERIFY(form->Auto());
        RunTool("xclip", {"-i", "-selection", "clipboard", "/dev/null"});
        RunTool("xdotool", {"key", "ctrl+c"});
        QTest::qWait(200);
        QCOMPARE(RunTool("xclip", {"-o", "-selection", "clipboard"}), ExpectedListing());
        QVERIFY(form->Auto());
        QVERIFY(Shows(*form, Pattern::Auto));
    }

private:
    std::unique_ptr<TForm1> form;
    QString wid;
};

BUBBLE_UI_TEST_MAIN(X11Test)
#include "x11_test.moc"
