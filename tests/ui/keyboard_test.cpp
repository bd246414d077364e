// The window without a mouse: Tab reaches every enabled button and Space presses it, and the
// keys F5 to F8 do the same whichever control has the focus.

#include "fixture.h"

#include <optional>

using namespace bubble;
using namespace bubble::test;

namespace {

enum State { Idle, Manual, Automatic };

// Idle; or started and stepped once (step 2 is next), then switched to automatic stepping.
void Enter(TForm1& form, State state) {
    if (state == Idle)
        return;
    form.bbStartClick();
    form.bbNextClick();
    if (state == Automatic)
        form.bbPauseAutoClick();
}

struct Outcome {
    QString buttons; // as ButtonFlags() gives them
    int nextStep;
    bool operator==(const Outcome&) const = default;
};

Outcome OutcomeOf(const TForm1& form) {
    return {ButtonFlags(form), form.State().NextStep()};
}

char* toString(const Outcome& o) {
    return QTest::toString(
        QStringLiteral("buttons %1, next step %2").arg(o.buttons).arg(o.nextStep));
}

} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { form.reset(); }

    // From the screen, Tab moves along the enabled buttons; Space presses the one reached.
    void tabThenSpacePressesTheButton_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("tabs");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("after"); // the buttons' pattern
        QTest::addColumn<int>("nextStep");
        QTest::newRow("idle Start") << int(Idle) << 1 << "bbStart" << int(Pattern::Manual) << 1;
        QTest::newRow("idle Auto") << int(Idle) << 2 << "bbAuto" << int(Pattern::Auto) << 1;
        QTest::newRow("manual Next") << int(Manual) << 1 << "bbNext" << int(Pattern::Manual) << 3;
        QTest::newRow("manual Stop") << int(Manual) << 2 << "bbStop" << int(Pattern::Idle) << 0;
        QTest::newRow("manual Pause")
            << int(Manual) << 3 << "bbPauseAuto" << int(Pattern::Auto) << 2;
        QTest::newRow("auto Stop") << int(Automatic) << 1 << "bbStop" << int(Pattern::Idle) << 0;
        QTest::newRow("auto Pause")
            << int(Automatic) << 2 << "bbPauseAuto" << int(Pattern::Manual) << 2;
    }
    void tabThenSpacePressesTheButton() {
        QFETCH(int, state);
        QFETCH(int, tabs);
        QFETCH(QString, button);
        QFETCH(int, after);
        QFETCH(int, nextStep);
        form = ShownForm();
        Enter(*form, State(state));
        Child<QWidget>(*form, "Memo1")->setFocus();
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), button);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY2(Shows(*form, Pattern(after)), qPrintable(ButtonFlags(*form)));
        QCOMPARE(form->State().NextStep(), nextStep);
    }

    // Each key does the same with the focus on the screen, on any enabled button, or nowhere.
    void functionKeysFromEveryFocus_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("key");
        const std::pair<State, const char*> states[] = {
            {Idle, "idle"}, {Manual, "manual"}, {Automatic, "auto"}};
        for (const auto& [state, name] : states)
            for (int f = 5; f <= 8; ++f)
                QTest::addRow("%s F%d", name, f) << int(state) << int(Qt::Key_F1 + f - 1);
    }
    void functionKeysFromEveryFocus() {
        QFETCH(int, state);
        QFETCH(int, key);
        std::optional<Outcome> fromScreen;
        for (const char* focus :
             {"Memo1", "bbStart", "bbNext", "bbStop", "bbAuto", "bbPauseAuto", ""}) {
            form = ShownForm();
            Enter(*form, State(state));
            if (!*focus) { // no control has the focus: the window gets the key
                QApplication::focusWidget()->clearFocus();
                QCOMPARE(QApplication::focusWidget(), nullptr);
                QTest::keyClick(form.get(), Qt::Key(key));
            } else {
                QWidget* w = Child<QWidget>(*form, focus);
                if (!w->isEnabled())
                    continue;
                w->setFocus();
                QCOMPARE(QApplication::focusWidget(), w);
                QTest::keyClick(w, Qt::Key(key));
            }
            const Outcome got = OutcomeOf(*form);
            if (!fromScreen)
                fromScreen = got;
            else
                QCOMPARE(got, *fromScreen);
        }
    }

private:
    std::unique_ptr<TForm1> form;
};

BUBBLE_UI_TEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
