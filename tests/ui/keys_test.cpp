// The window's keys and the listing copy, with key events sent to the focused control.

#include "fixture.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QTimer>

using namespace bubble;
using namespace bubble::test;

namespace {

// The situation a row starts from. keys() brings Manual and Automatic to the same point, with step
// 3 next, so rows for the two differ only in whether the timer drives the run. The enum is
// unscoped because the values travel through int columns.
enum State { Idle, Manual, Automatic };

} // namespace

// Qt Test calls init() and cleanup() around every test function and every data row, so no test
// sees the run, focus or edited labels of an earlier one. The clipboard is shared by the whole
// process, though, so tests that depend on its old content set it themselves first.
class KeysTest : public QObject {
    Q_OBJECT

private slots:
    void init() { form = ShownForm(); }
    // Also runs after a failed check, which returns early from the test. The old window is gone
    // before the next init() shows another, so QApplication::focusWidget() cannot point into it.
    void cleanup() { form.reset(); }

    // Qt Test pairs this with keys() by its name and runs keys() once per row.
    void keys_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("after");         // the buttons' pattern
        QTest::addColumn<int>("nextStepAfter"); // -1: unchanged
        // Plain ints, so that modifiers can be combined with | in the rows and stored in an int
        // column. keys() turns them back into Qt::KeyboardModifiers.
        const int none = Qt::NoModifier, shift = Qt::ShiftModifier, ctrl = Qt::ControlModifier;
        const int altGr = Qt::GroupSwitchModifier;
        struct Row {
            const char* tag;
            State state;
            int key, mods;
            Pattern after;
            int next;
        };
        // The manual rows begin with step 3 next. F8 then gives 2 because the fill loop goes round
        // from step 3 to step 2, and Backspace also gives 2 because step 2 was the last one done.
        // The number alone does not tell the two apart; backspaceShowsTheStateBeforeTheLastStep()
        // checks the direction. A next step of 0 goes with the idle pattern after a stop or the
        // end of the run.
        const Row rows[] = {
            {"idle F5 starts", Idle, Qt::Key_F5, none, Pattern::Manual, 1},
            {"idle F6 nothing", Idle, Qt::Key_F6, none, Pattern::Idle, -1},
            {"idle F7 auto", Idle, Qt::Key_F7, none, Pattern::Auto, 1},
            {"idle F8 nothing", Idle, Qt::Key_F8, none, Pattern::Idle, -1},
            {"idle Shift+F5 nothing", Idle, Qt::Key_F5, shift, Pattern::Idle, -1},
            {"idle Ctrl+F5 nothing", Idle, Qt::Key_F5, ctrl, Pattern::Idle, -1},
            {"idle AltGr+F5 nothing", Idle, Qt::Key_F5, altGr, Pattern::Idle, -1},
            {"idle AltGr+F7 nothing", Idle, Qt::Key_F7, altGr, Pattern::Idle, -1},
            {"manual F5 nothing", Manual, Qt::Key_F5, none, Pattern::Manual, -1},
            {"manual F6 stops", Manual, Qt::Key_F6, none, Pattern::Idle, 0},
            {"manual F7 nothing", Manual, Qt::Key_F7, none, Pattern::Manual, -1},
            {"manual F8 steps", Manual, Qt::Key_F8, none, Pattern::Manual, 2},
            {"manual Ctrl+F8 nothing", Manual, Qt::Key_F8, ctrl, Pattern::Manual, -1},
            // The fixed listing has no calls: step over and out are Next; F9 runs to the end.
            {"manual Shift+F8 steps out, as Next", Manual, Qt::Key_F8, shift, Pattern::Manual, 2},
            {"manual F10 steps over, as Next", Manual, Qt::Key_F10, none, Pattern::Manual, 2},
            {"manual F9 runs to the end", Manual, Qt::Key_F9, none, Pattern::Idle, 0},
            {"auto F10 nothing", Automatic, Qt::Key_F10, none, Pattern::Auto, -1},
            {"manual Ctrl+Shift+F8 nothing", Manual, Qt::Key_F8, ctrl | shift, Pattern::Manual, -1},
            {"manual AltGr+F8 nothing", Manual, Qt::Key_F8, altGr, Pattern::Manual, -1},
            {"auto F5 nothing", Automatic, Qt::Key_F5, none, Pattern::Auto, -1},
            {"auto F6 stops", Automatic, Qt::Key_F6, none, Pattern::Idle, 0},
            {"auto F7 nothing", Automatic, Qt::Key_F7, none, Pattern::Auto, -1},
            {"auto F8 nothing", Automatic, Qt::Key_F8, none, Pattern::Auto, -1},
            {"idle Backspace nothing", Idle, Qt::Key_Backspace, none, Pattern::Idle, -1},
            {"manual Backspace back", Manual, Qt::Key_Backspace, none, Pattern::Manual, 2},
            {"manual Shift+Backspace nothing", Manual, Qt::Key_Backspace, shift, Pattern::Manual,
             -1},
            {"manual AltGr+Backspace nothing", Manual, Qt::Key_Backspace, altGr, Pattern::Manual,
             -1},
            {"auto Backspace nothing", Automatic, Qt::Key_Backspace, none, Pattern::Auto, -1},
        };
        for (const Row& r : rows)
            QTest::newRow(r.tag) << int(r.state) << r.key << r.mods << int(r.after) << r.next;
    }

    void keys() {
        QFETCH(int, state);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, after);
        QFETCH(int, nextStepAfter);
        // The slots are called directly here, so the key under test is the only key event the
        // window receives.
        if (state != Idle) {
            form->bbStartClick();
            form->bbNextClick();
            form->bbNextClick(); // step 3 is next
            if (state == Automatic)
                form->bbPauseAutoClick();
        }
        // Read after the setup and right before the key, since a row with -1 is compared with this
        // value. For example, "manual F7 nothing" expects 3 both before and after.
        const int before = form->State().NextStep();
        const QString screen = ScreenText(*form);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));
        QVERIFY(Shows(*form, Pattern(after)));
        QCOMPARE(form->State().NextStep(), nextStepAfter < 0 ? before : nextStepAfter);
        // An unchanged step number could hide a key that still wrote something, so the rows where
        // nothing happens compare the screen text too.
        if (nextStepAfter < 0)
            QCOMPARE(ScreenText(*form), screen);
    }

    void keysWorkWhateverHasTheFocus() {
        for (const char* focus : {"Memo1", "bbStart", "bbAuto"}) {
            // The pass before left a started run, and F5 only starts from idle. On the first pass
            // the window is idle already.
            form->bbStopClick();
            Child<QWidget>(*form, focus)->setFocus();
            // The focused control is asked for again at each key, because starting disables
            // bbStart and bbAuto and the focus may move away from them. The AltGr press comes
            // first, while the window is idle, so a start it caused would show.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5, Qt::GroupSwitchModifier);
            QVERIFY2(Shows(*form, Pattern::Idle), focus); // AltGr held: nothing
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
            QVERIFY2(form->State().NextStep() == step::kFillLoop, focus);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
            QVERIFY2(form->State().NextStep() == step::kDraw, focus);
        }
    }

    // Simulates a held key: one press, four auto-repeat presses (the last argument is true) and
    // one release. The release must not step: a sixth step would leave step 3 next instead of
    // kDraw.
    void holdingF8StepsOncePerRepeat() {
        form->bbStartClick();
        auto* memo = QApplication::focusWidget();
        QTest::simulateEvent(memo, true, Qt::Key_F8, Qt::NoModifier, QString(), false);
        for (int i = 0; i < 4; ++i)
            QTest::simulateEvent(memo, true, Qt::Key_F8, Qt::NoModifier, QString(), true);
        QTest::simulateEvent(memo, false, Qt::Key_F8, Qt::NoModifier, QString(), false);
        // Five steps: 1, 2, 3, 2, 3. After them X is 3 and the second value is drawn.
        QCOMPARE(form->State().NextStep(), step::kDraw);
        QCOMPARE(Child<QLabel>(*form, "xx")->text(), QStringLiteral("3"));
        QCOMPARE(form->mm[2]->text(), QStringLiteral("4"));
    }

    // Backspace shows the state before the last step, whatever has the focus, and F8 then
    // shows the same step again.
    void backspaceShowsTheStateBeforeTheLastStep() {
        for (const char* focus : {"Memo1", "bbNext"}) {
            // Stop and Start give the second pass a fresh run, with m1 not yet drawn, so the same
            // checks hold for both controls.
            form->bbStopClick();
            form->bbStartClick();
            Child<QWidget>(*form, focus)->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8); // step 1: line 8, X = 1
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8); // step 2: m1 := 5
            QCOMPARE(form->mm[1]->text(), QStringLiteral("5"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
            QCOMPARE(form->State().NextStep(), step::kDraw);
            QCOMPARE(form->mm[1]->text(), QStringLiteral("?!"));
            QCOMPARE(form->codem[8]->palette().color(QPalette::Window), QColor(Qt::yellow));
            QCOMPARE(form->codem[9]->palette().color(QPalette::Window), QColor(Qt::white));
            QCOMPARE(Child<QLabel>(*form, "xx")->palette().color(QPalette::Window),
                     QColor(Qt::yellow));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);
            // The same value comes back, not the next one drawn: holdingF8StepsOncePerRepeat()
            // gets 4 from its second draw, so a 5 here means the undone draw was repeated.
            QCOMPARE(form->mm[1]->text(), QStringLiteral("5"));
        }
    }

    // After Pause, Back acts on the states the ticks left, and leaves the timer off.
    void backspaceAfterPauseLeavesTheTimerOff() {
        auto* timer = form->findChild<QTimer*>(QStringLiteral("Timer1"));
        form->bbAutoClick();
        // The ticks are called by hand instead of waited for, so the run is exactly two steps in,
        // with step 3 next.
        form->Timer1Timer(); // step 1
        form->Timer1Timer(); // step 2
        QVERIFY(timer->isActive());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QCOMPARE(form->State().NextStep(), step::kFillNext); // automatic running: nothing
        QVERIFY(timer->isActive());

        form->bbPauseAutoClick();
        // Now that the run is paused, the same key works: it takes back step 2, so kDraw is next,
        // and must not wake the timer that Pause stopped.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QCOMPARE(form->State().NextStep(), step::kDraw);
        QVERIFY(!timer->isActive());
        QVERIFY(!form->Auto());
        QVERIFY(Shows(*form, Pattern::Manual));
        form->bbPauseAutoClick(); // automatic again, from the restored state
        QVERIFY(timer->isActive());
        QVERIFY(Shows(*form, Pattern::Auto));
    }

    void copyPutsTheListingOnTheClipboard() {
        // A known text first, so that the listing found afterwards can only come from Ctrl+C.
        QGuiApplication::clipboard()->setText(QStringLiteral("earlier"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        const QByteArray got = QGuiApplication::clipboard()->text().toUtf8();
        // The size is counted in UTF-8 bytes. Checking it against a number pins the listing's
        // length independently of ExpectedListing().
        QCOMPARE(got.size(), 494);
        QCOMPARE(got, ExpectedListing());
    }

    void copyIgnoresTheScreensSelection() {
        // A finished run leaves text on the screen; select all of it.
        form->bbStartClick();
        // Start is disabled during a run and enabled again at its end, so this steps until the
        // program has finished.
        while (!Child<QPushButton>(*form, "bbStart")->isEnabled())
            form->bbNextClick();
        auto* memo = Child<QPlainTextEdit>(*form, "Memo1");
        memo->setFocus();
        memo->selectAll();
        QVERIFY(memo->textCursor().hasSelection());
        // A text edit would normally copy its own selection on Ctrl+C, which here is the whole
        // screen. The window's key has to win over it.
        QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text().toUtf8(), ExpectedListing());

        // Even a control that claims Ctrl+C for itself, as an editable field does, yields it.
        auto* field = new QLineEdit(QStringLiteral("selected"), Child<QWidget>(*form, "Panel5"));
        // A child added to a window that is already visible stays hidden until shown, and a hidden
        // field could not take the focus.
        field->show();
        field->setFocus();
        field->selectAll();
        // The clipboard already holds the listing from the check above, so without this reset the
        // next check would pass even if the key did nothing.
        QGuiApplication::clipboard()->setText(QStringLiteral("earlier"));
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text().toUtf8(), ExpectedListing());
        // Deleted before the form, which takes it out of its parent Panel5. If the check above
        // fails, the panel still owns it and deletes it.
        delete field;
        memo->setFocus();

        // With other modifiers, or with AltGr held, Ctrl+C is not the listing's key.
        for (auto mods : {Qt::ControlModifier | Qt::ShiftModifier,
                          Qt::ControlModifier | Qt::GroupSwitchModifier}) {
            QGuiApplication::clipboard()->setText(QStringLiteral("earlier"));
            QTest::keyClick(memo, Qt::Key_C, mods);
            // The memo still has its selection and may handle these keys in its own way, so the
            // check is only that the listing was not copied, not that "earlier" is still there.
            QVERIFY(QGuiApplication::clipboard()->text().toUtf8() != ExpectedListing());
        }
    }

    void copyDuringAutomaticRunningLeavesTheRunAlone() {
        form->bbAutoClick();
        auto* timer = form->findChild<QTimer*>(QStringLiteral("Timer1"));
        // Lets part of the timer's interval pass. A copy that restarted the timer would then raise
        // the remaining time again, which the later comparison with remaining would catch.
        QTest::qWait(300);
        const int remaining = timer->remainingTime();
        const int step = form->State().NextStep();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text().toUtf8(), ExpectedListing());
        QVERIFY(timer->isActive());
        QVERIFY(timer->remainingTime() <= remaining);
        QCOMPARE(form->State().NextStep(), step);
        QVERIFY(Shows(*form, Pattern::Auto));
    }

    // Ctrl+T puts the run so far on the clipboard as a trace table, as text and as HTML, and
    // leaves the run alone.
    void copyTablePutsTheRunOnTheClipboard() {
        form->bbStartClick();
        form->bbNextClick();
        form->bbNextClick();
        const int step = form->State().NextStep();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        QVERIFY(data);
        QCOMPARE(data->text(),
                 QStringLiteral("Step\tLine\tm[1]\tm[2]\tm[3]\tm[4]\tm[5]\tx\ttemp\tisswap\n"
                                "1\t7\t\t\t\t\t\t\t\t\n"
                                "2\t8\t\t\t\t\t\t1*\t\t\n"
                                "3\t9\t%1*\t\t\t\t\t1\t\t\n")
                     .arg(form->State().GetView().Of(0, 1).Caption().c_str()));
        QVERIFY(data->html().contains(QStringLiteral("<th>isswap</th>")));
        // The header row and the three steps.
        QCOMPARE(data->html().count(QStringLiteral("<tr>")), 4);
        QCOMPARE(form->State().NextStep(), step);
        QVERIFY(Shows(*form, Pattern::Manual));
    }

    void copyReadsTheLabels() {
        // Changes the last line's label only. The copy must end with the edited text, which shows
        // that it is built from the labels at the time of the key and not from a stored listing.
        // Lines are joined and ended with CR LF.
        form->codem[26]->setText(QStringLiteral("end. { edited }"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QGuiApplication::clipboard()->text().endsWith(
            QStringLiteral("\r\nend. { edited }\r\n")));
    }

private:
    // The window under test, owned here between init() and cleanup().
    std::unique_ptr<TForm1> form;
};

// The class has Q_OBJECT but is defined in a .cpp, so the moc output has to be included in this
// same file, after the class.
BUBBLE_UI_TEST_MAIN(KeysTest)
#include "keys_test.moc"
