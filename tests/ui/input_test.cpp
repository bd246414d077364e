// A program from a file that reads input and one that cannot run or fails, in the window:
// the screen takes a typed line (Backspace deletes while there is typed text, Enter gives the
// line to the program), Auto waits for it, Back keeps it; a compile error and a runtime error
// show their line in the error colour and their message on the screen, and are said.

#include "Messages.h"
#include "Sentences.h"
#include "fixture.h"
#include "program.h"
#include "state.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTranslator>

using namespace bubble;
using namespace bubble::test;

namespace {

const QString kExamples = QStringLiteral(BUBBLE_EXAMPLES_DIR);

// A window that ran Open on the file; timerInterval: Auto's pace.
std::unique_ptr<TForm1> Opened(const QString& path, int timerInterval = kTimerInterval) {
    auto form = std::make_unique<TForm1>(Scripted({2, 2, 3, 4, 5}), timerInterval);
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        qWarning("the window did not become active");
    QString why;
    if (!form->Open(path, why))
        qFatal("cannot open %s: %s", qPrintable(path), qPrintable(why));
    return form;
}

// Keys go where a user's go: to the focused control, or the window.
QWidget* KeyTarget(TForm1& form) {
    QWidget* w = QApplication::focusWidget();
    return w && w->window() == &form ? w : &form;
}
void Keys(TForm1& form, const QString& text) {
    for (QChar c : text)
        QTest::keyClick(KeyTarget(form), c.toLatin1());
}
void Key(TForm1& form, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(KeyTarget(form), key, mods);
}

// Next (F8) until the program waits for input, at most `limit` times.
bool NextUntilWaiting(TForm1& form, int limit = 50) {
    for (int i = 0; i < limit && !form.Waiting(); ++i)
        Key(form, Qt::Key_F8);
    return form.Waiting();
}

// What the window announced last (the announcer of its latest layout).
QString Announced(const TForm1& form) {
    const auto labels = form.findChildren<QLabel*>(QStringLiteral("StepAnnouncerText"));
    return labels.isEmpty() ? QString() : labels.back()->text();
}

TColor LineColor(const TForm1& form, int line) {
    return form.Program().GetView().LineColor(line);
}

QColor LabelColor(const TForm1& form, int line) {
    return Child<QLabel>(form, qPrintable(QStringLiteral("code%1").arg(line)))
        ->palette()
        .color(QPalette::Window);
}

// sum_average.pas: the reads whose lines are current while they wait.
constexpr int kReadN = 8;  // readln(n);
constexpr int kReadX = 13; // readln(x);

} // namespace

class InputTest : public QObject {
    Q_OBJECT

private slots:
    // Typing with Backspace, the caret on the line where the program reads, Enter runs the read;
    // F8 does nothing while it waits; Backspace with nothing typed is Back again.
    void typingAndBackspace() {
        auto form = Opened(kExamples + QStringLiteral("/sum_average.pas"));
        Key(*form, Qt::Key_F5);
        QVERIFY(NextUntilWaiting(*form));
        QCOMPARE(form->Program().GetView().CurrentLine(), kReadN);
        // The wait is said on the read's own line, after the sentence of the step before it.
        QVERIFY(
            Announced(*form).endsWith(QStringLiteral(". Line %1. Waiting for input.").arg(kReadN)));
        auto* memo = Child<QPlainTextEdit>(*form, "Memo1");
        QVERIFY(memo->hasFocus());
        const std::uint64_t history = form->Control().History();

        Keys(*form, QStringLiteral("13"));
        Key(*form, Qt::Key_Backspace);
        Keys(*form, QStringLiteral("2 "));
        Key(*form, Qt::Key_Backspace);
        QCOMPARE(form->Typed(), QStringLiteral("12"));
        QCOMPARE(ScreenText(*form), QStringLiteral("How many numbers? 12"));
        // The caret stands after the typed text.
        QCOMPARE(memo->textCursor().position(), memo->document()->characterCount() - 1);
        QCOMPARE(form->Control().History(), history); // Backspace deleted, it did not go back

        Key(*form, Qt::Key_F8);
        QVERIFY(form->Waiting());
        QCOMPARE(form->Control().History(), history); // F8 does nothing while it waits

        Key(*form, Qt::Key_Return);
        QVERIFY(!form->Waiting());
        QVERIFY(form->Typed().isEmpty());
        const auto& p = form->Program();
        QCOMPARE(ShownBox(p, 0).Caption(), std::string("12")); // n
        QCOMPARE(ScreenText(*form), QStringLiteral("How many numbers? 12\n"));

        QVERIFY(NextUntilWaiting(*form));
        QCOMPARE(p.GetView().CurrentLine(), kReadX);
        QCOMPARE(ScreenText(*form), QStringLiteral("How many numbers? 12\nNumber 1: "));
        const std::uint64_t before = form->Control().History();
        Key(*form, Qt::Key_Backspace); // nothing typed: Back
        QCOMPARE(form->Control().History(), before - 1);

        // The other keys keep their actions while a line is being typed: F6 stops.
        Key(*form, Qt::Key_F8);
        QVERIFY(form->Waiting());
        Keys(*form, QStringLiteral("5"));
        Key(*form, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(form->Typed(), QStringLiteral("5"));
        Key(*form, Qt::Key_F6);
        QVERIFY(!form->Program().Running());
        QVERIFY(Shows(*form, Pattern::Idle));
        QVERIFY(!ScreenText(*form).contains(QStringLiteral("Number 1: 5")));
    }

    // Back over a read and forward again: the typed line is read again without asking, and the
    // screen shows it where it was typed.
    void backOverInputReusesTheLine() {
        auto form = Opened(kExamples + QStringLiteral("/sum_average.pas"));
        Key(*form, Qt::Key_F5);
        QVERIFY(NextUntilWaiting(*form));
        Keys(*form, QStringLiteral("1"));
        Key(*form, Qt::Key_Return);
        QVERIFY(NextUntilWaiting(*form));
        Keys(*form, QStringLiteral("7"));
        Key(*form, Qt::Key_Return);
        Key(*form, Qt::Key_F8); // sum := sum + x
        const QString screen = ScreenText(*form);
        QCOMPARE(screen, QStringLiteral("How many numbers? 1\nNumber 1: 7\n"));
        const std::uint64_t steps = form->Control().History();

        // Back to before the first read: its line is gone from the screen, nothing waits.
        // The view is the one shown while the read waited: the read's line is current.
        for (int i = 0; i < 20 && (form->Program().GetView().CurrentLine() != kReadN ||
                                   ScreenText(*form) != QStringLiteral("How many numbers? "));
             ++i)
            Key(*form, Qt::Key_Backspace);
        QCOMPARE(form->Program().GetView().CurrentLine(), kReadN);
        QCOMPARE(ScreenText(*form), QStringLiteral("How many numbers? "));
        QVERIFY(!form->Waiting());
        for (std::uint64_t s = form->Control().History(); s < steps; ++s) {
            Key(*form, Qt::Key_F8);
            QVERIFY2(!form->Waiting(), "the typed lines are read again");
        }
        QCOMPARE(ScreenText(*form), screen);
        QCOMPARE(ShownBox(form->Program(), 2).Caption(), std::string("7")); // x
    }

    // Auto waits for the line, and goes on once it is given.
    void autoWaitsForTheLine() {
        auto form = Opened(kExamples + QStringLiteral("/sum_average.pas"), 5);
        Key(*form, Qt::Key_F7);
        QTRY_VERIFY(form->Waiting());
        QTest::qWait(100);
        QVERIFY(form->Waiting());
        QCOMPARE(form->Program().GetView().CurrentLine(), kReadN);
        QVERIFY(form->Auto());
        Keys(*form, QStringLiteral("2"));
        Key(*form, Qt::Key_Enter);
        QTRY_VERIFY(form->Waiting());
        QCOMPARE(form->Program().GetView().CurrentLine(), kReadX);
        QCOMPARE(ScreenText(*form), QStringLiteral("How many numbers? 2\nNumber 1: "));
    }

    // A program that cannot run: its listing with the error's line in the error colour, the
    // message on the screen and said, Start and Auto disabled (and their keys do nothing).
    void compileError() {
        QTemporaryDir dir;
        const QString path = WriteProgram(dir, "typo.pas",
                                          "program typo;\nvar sum: integer;\nbegin\n"
                                          "  summ := 1;\nend.\n");
        auto form = Opened(path);
        QVERIFY(form->CompileError());
        const QString message = QStringLiteral("Line 4, column 3: “summ” is not declared.");
        QCOMPARE(ScreenText(*form), message);
        QCOMPARE(Announced(*form), message);
        QCOMPARE(LineColor(*form, 4), clErrorLine);
        QCOMPARE(LabelColor(*form, 4), ToQColor(clErrorLine));
        QCOMPARE(LabelColor(*form, 3), ToQColor(clWhite));
        QCOMPARE(Child<QLabel>(*form, "code4")->accessibleDescription(),
                 QStringLiteral("line with the error"));
        QCOMPARE(ButtonFlags(*form), QStringLiteral("00000"));
        Key(*form, Qt::Key_F5);
        Key(*form, Qt::Key_F7);
        QCOMPARE(ScreenText(*form), message);
        QCOMPARE(ButtonFlags(*form), QStringLiteral("00000"));

        // Opening a program that runs takes the error away.
        QString why;
        QVERIFY(form->Open(kExamples + QStringLiteral("/gcd.pas"), why));
        QVERIFY(!form->CompileError());
        QVERIFY(Shows(*form, Pattern::Idle));
        QVERIFY(ScreenText(*form).isEmpty());
    }

    // A runtime error ends the run on its line with its message; Back then steps back through
    // the run, and Next fails again the same way.
    void runtimeErrorAndBack() {
        QTemporaryDir dir;
        const QString path = WriteProgram(dir, "bounds.pas",
                                          "program bounds;\nvar a: array[1..3] of integer;\n"
                                          "  i: integer;\nbegin\n  for i := 1 to 4 do\n"
                                          "    a[i] := i;\nend.\n");
        auto form = Opened(path);
        Key(*form, Qt::Key_F5);
        for (int i = 0; i < 30 && form->Program().Running(); ++i)
            Key(*form, Qt::Key_F8);
        QVERIFY(!form->Program().Running());
        const QString message = QStringLiteral(
            "Runtime error 201 on line 6: index 4 is outside the array, whose indices go from 1 "
            "to 3.");
        QCOMPARE(ScreenText(*form), message);
        QVERIFY(Announced(*form).endsWith(message));
        QCOMPARE(LineColor(*form, 6), clErrorLine);
        QCOMPARE(LabelColor(*form, 6), ToQColor(clErrorLine));
        QVERIFY(Shows(*form, Pattern::Idle));
        QVERIFY(form->Control().History() > 0);

        Key(*form, Qt::Key_Backspace);
        QVERIFY(form->Program().Running());
        QCOMPARE(form->Program().GetView().CurrentLine(), 5); // the for loop's test
        QCOMPARE(LineColor(*form, 5), clYellow);
        QCOMPARE(LineColor(*form, 6), clWhite);
        QVERIFY(ScreenText(*form).isEmpty());
        QVERIFY(Shows(*form, Pattern::Manual));
        Key(*form, Qt::Key_Backspace);
        QCOMPARE(form->Program().GetView().CurrentLine(), 6);
        Key(*form, Qt::Key_F8);
        Key(*form, Qt::Key_F8);
        QCOMPARE(ScreenText(*form), message);
        QCOMPARE(LineColor(*form, 6), clErrorLine);

        // Start forgets the failed run: Back has nothing to go back to.
        Key(*form, Qt::Key_F5);
        QCOMPARE(form->Control().History(), 0u);
        QVERIFY(!form->Control().Failed());
    }

    // Bad input is a runtime error like any other, with what was typed in its message.
    void badInput() {
        auto form = Opened(kExamples + QStringLiteral("/sum_average.pas"));
        Key(*form, Qt::Key_F5);
        QVERIFY(NextUntilWaiting(*form));
        Keys(*form, QStringLiteral("x"));
        Key(*form, Qt::Key_Return);
        QVERIFY(!form->Program().Running());
        QCOMPARE(ScreenText(*form),
                 QStringLiteral("How many numbers? x\nRuntime error 106 on line 8: “x” is not a "
                                "whole number."));
    }

    // A program that writes more than the screen keeps: the screen shows its end under a note
    // of the cut, with the lines typed for its reads where they were typed; Back shows exactly
    // what each step showed, across the cut and back before it, and so does Next again. A step
    // that changed the screen much takes no F8 or Backspace until the window has drawn it.
    void scrollbackAndBackAcrossTheCut() {
        QTemporaryDir dir;
        const QString path = WriteProgram(dir, "flood.pas",
                                          "program flood;\nvar s: string; i: integer;\nbegin\n"
                                          "  readln(s);\n  for i := 1 to 6 do\n"
                                          "    writeln(i:60000);\n  readln(s);\n"
                                          "  writeln('got ', s);\nend.\n");
        auto form = Opened(path);
        const auto& program = static_cast<const pascal::Program&>(form->Program());
        const Screen& screen = program.GetView().Memo1();
        const QString note = QStringLiteral("(earlier output cut off)\n");
        auto kept = [&] { return QString::fromStdString(screen.Text()); };
        // A key, and then the window's events (the drawing of what it did).
        auto press = [&](Qt::Key key) {
            Key(*form, key);
            QCoreApplication::processEvents();
        };

        Key(*form, Qt::Key_F5);
        QVERIFY(NextUntilWaiting(*form));
        Keys(*form, QStringLiteral("first"));
        Key(*form, Qt::Key_Return);
        std::vector<QString> shown{ScreenText(*form)}; // after each step from here on
        bool typedSecond = false;
        while (!screen.Text().ends_with("got second\n")) {
            if (form->Waiting()) {
                typedSecond = true;
                Keys(*form, QStringLiteral("second"));
                Key(*form, Qt::Key_Return);
            } else {
                const std::int64_t steps = program.GetMachine().Steps();
                Key(*form, Qt::Key_F8);
                if (program.GetMachine().Steps() == steps + 1 &&
                    program.LastStep().text.size() > 1000) {
                    Key(*form, Qt::Key_F8); // dropped: the big change is not drawn yet
                    QCOMPARE(program.GetMachine().Steps(), steps + 1);
                }
                QCoreApplication::processEvents();
            }
            shown.push_back(ScreenText(*form));
            if (screen.Cut() == 0) {
                QVERIFY(shown.back().startsWith(QStringLiteral("first\n")));
                QCOMPARE(shown.back().mid(6, kept().size()), kept());
            } else if (!typedSecond) {
                QCOMPARE(shown.back(), note + kept());
            }
        }
        QVERIFY(program.Running()); // the run's end would forget the steps
        QVERIFY(screen.Cut() > 0);
        QVERIFY(screen.Text().size() <= Screen::kKeepBytes + Screen::kSlackBytes);
        QCOMPARE(shown.back(), note + kept().chopped(11) + QStringLiteral("second\ngot second\n"));

        // Back through the whole run, across the cut; then forward again.
        QVERIFY(form->Control().History() >= shown.size() - 1);
        for (std::size_t k = shown.size() - 1; k-- > 0;) {
            press(Qt::Key_Backspace);
            QCOMPARE(ScreenText(*form), shown[k]);
        }
        for (std::size_t k = 1; k < shown.size(); ++k) {
            press(Qt::Key_F8);
            QCOMPARE(ScreenText(*form), shown[k]);
        }
    }

    // The messages in Russian, from the catalog.
    void russian() {
        QTranslator ru;
        QVERIFY(ru.load(QStringLiteral("bubble-trace_ru"), QStringLiteral(BUBBLE_QM_DIR)));
        QCoreApplication::installTranslator(&ru);
        pascal::RuntimeError e;
        e.fault = pascal::Fault::DivisionByZero;
        e.line = 9;
        const QString failed = Messages::Failed(e);
        pascal::Diagnostic d;
        d.problem = pascal::Problem::NotDeclared;
        d.line = 7;
        d.column = 3;
        d.name = "summ";
        const QString cannot = Messages::CannotRun(d);
        const QString waiting = Sentences::WaitingForInput(5);
        QCoreApplication::removeTranslator(&ru);
        QCOMPARE(failed, QStringLiteral("Ошибка выполнения 200 в строке 9: деление на ноль."));
        QCOMPARE(cannot, QStringLiteral("Строка 7, позиция 3: «summ» не объявлено."));
        QCOMPARE(waiting, QStringLiteral("Строка 5. Ожидание ввода."));
    }
};

BUBBLE_UI_TEST_MAIN(InputTest)
#include "input_test.moc"
