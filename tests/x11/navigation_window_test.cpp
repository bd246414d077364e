// Moving through a run in the window, on a real X server: the keys that step over and out and
// run to a line or a breakpoint, clicks on the listing's lines and margin, Up and Down in the
// listing, the timeline's slider, and a run at full speed that a key stops in an endless loop.
// The fixed listing's window has neither margin nor timeline.

#include "../ui/fixture.h"
#include "events.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QLabel>
#include <QScrollArea>
#include <QSlider>
#include <QTemporaryDir>

#include <set>

using namespace bubble;
using namespace bubble::test;

namespace {

// The steps, from 0: 0 L15 call fact(3), 1 L5, 2 L8 call fact(2), ... 10 L8 fact := 6, 11 L9,
// 12 L15 r := 6, 13 L16 call show, 14 L12, 15 L13 return, 16 L17, 17 L18.
const char* const kFact = R"(program f;
var r: integer;
function fact(n: integer): integer;
begin
  if n <= 1 then
    fact := 1
  else
    fact := n * fact(n - 1);
end;
procedure show(x: integer);
begin
  writeln(x);
end;
begin
  r := fact(3);
  show(r);
  r := r + 1;
  writeln(r);
end.
)";

const char* const kEndless = R"(program e;
var i: integer;
begin
  i := 0;
  while true do
    i := (i + 1) mod 1000;
end.
)";

} // namespace

class NavigationWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() { form = ShownForm(); }
    void cleanup() { form.reset(); }

    void keysStepOverAndOut() {
        Open(WriteProgram(dir, "fact.pas", kFact));
        struct Press {
            Qt::Key key;
            Qt::KeyboardModifiers mods;
            std::uint64_t position;
            int line;
        };
        const Press presses[] = {
            {Qt::Key_F10, Qt::NoModifier, 0, 15}, // from idle: the run begins
            {Qt::Key_F8, Qt::NoModifier, 1, 5},   // into the call (F10 would run it whole)
            {Qt::Key_F10, Qt::NoModifier, 10, 8}, // over the recursive call
            {Qt::Key_F8, Qt::ShiftModifier, 12, 15},
            {Qt::Key_F10, Qt::NoModifier, 15, 13}, // over show: its return
            {Qt::Key_Home, Qt::ControlModifier, 0, 15},
            {Qt::Key_End, Qt::ControlModifier, 15, 13},
            {Qt::Key_Backspace, Qt::NoModifier, 14, 12},
        };
        const QString said[] = {
            "Line 15. fact called with n 3.",
            "Line 5. n is 3, no.",
            "Stepped over fact. Line 8. fact gets 6 from n.",
            "Stepped out of fact. Line 15. r is 6.",
            "Stepped over show. Line 13. show returns.",
            "Step 1 of 16. Line 15. fact called with n 3.",
            "Step 16 of 16. Line 13. show returns.",
            "Back to line 12. Writes 6.",
        };
        for (std::size_t i = 0; i < std::size(presses); ++i) {
            const Press& p = presses[i];
            QTest::keyClick(form.get(), p.key, p.mods);
            QCOMPARE(form->Control().Position(), p.position);
            QCOMPARE(form->Program().GetView().CurrentLine(), p.line);
            QCOMPARE(Said(), said[i]);
        }
    }

    // A run sent on that fails stops there and says why.
    void aRunThatFailsSaysWhy() {
        Open(WriteProgram(dir, "bounds.pas",
                          "program b;\nvar a: array[1..3] of integer;\n  i: integer;\nbegin\n"
                          "  for i := 1 to 4 do\n    a[i] := i;\nend.\n"));
        QTest::keyClick(form.get(), Qt::Key_F9);
        QVERIFY(Shows(*form, Pattern::Idle));
        const QString said = Said();
        QVERIFY2(said.startsWith(QStringLiteral("Ran 7 steps. Line 6.")), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("201")), qPrintable(said));
        QTest::keyClick(form.get(), Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(form->Control().Position(), 0u); // its steps are still there
    }

    void listingClicksSetTheCursorAndBreakpoints() {
        Open(WriteProgram(dir, "fact.pas", kFact));
        QLabel* line8 = Child<QLabel>(*form, "code8");
        QTest::mouseClick(line8, Qt::LeftButton);
        QCOMPARE(form->Control().Cursor(), 8);
        auto* listing = Child<QScrollArea>(*form, "ScrollBox1");
        QVERIFY(listing->hasFocus());
        QTest::keyClick(listing, Qt::Key_Down);
        QTest::keyClick(listing, Qt::Key_Down);
        QTest::keyClick(listing, Qt::Key_Up);
        QCOMPARE(form->Control().Cursor(), 9);

        // Ctrl+B on the cursor's line, a click in the margin beside line 12.
        QTest::keyClick(form.get(), Qt::Key_B, Qt::ControlModifier);
        QWidget* margin = Child<QWidget>(*form, "ListingMargin");
        QLabel* line12 = Child<QLabel>(*form, "code12");
        QTest::mouseClick(margin, Qt::LeftButton, {},
                          QPoint(margin->width() / 2, line12->y() + 10));
        QCOMPARE(form->Control().GetBreakpoints().Lines(), (std::set<int>{9, 12}));
        QCOMPARE(form->Control().Cursor(), 12);

        // A screen reader hears it in the line's description; the line's name stays.
        QCOMPARE(line12->accessibleName(), QStringLiteral("Line 12. writeln(x);"));
        QVERIFY2(line12->accessibleDescription().contains(QStringLiteral("breakpoint")),
                 qPrintable(line12->accessibleDescription()));
        QVERIFY(!line8->accessibleDescription().contains(QStringLiteral("breakpoint")));

        // F9 runs from idle to each breakpoint in turn (fact's end, line 9, is passed at steps
        // 7, 9 and 11); F4 to the cursor's line, stopping at the breakpoints on the way.
        QTest::keyClick(form.get(), Qt::Key_F9);
        QCOMPARE(form->Control().Position(), 7u);
        QTest::keyClick(form.get(), Qt::Key_F9);
        QCOMPARE(form->Control().Position(), 9u);
        QTest::mouseClick(Child<QLabel>(*form, "code17"), Qt::LeftButton);
        for (const auto& [position, line] :
             {std::pair(11u, 9), std::pair(14u, 12), std::pair(16u, 17)}) {
            QTest::keyClick(form.get(), Qt::Key_F4);
            QCOMPARE(form->Control().Position(), std::uint64_t{position});
            QCOMPARE(form->Program().GetView().CurrentLine(), line);
        }
        QVERIFY(line12->accessibleDescription().contains(QStringLiteral("breakpoint")));

        // They outlive Stop and Start.
        QTest::keyClick(form.get(), Qt::Key_F6);
        QTest::keyClick(form.get(), Qt::Key_F5);
        QCOMPARE(form->Control().GetBreakpoints().Lines(), (std::set<int>{9, 12}));
        QCOMPARE(line12->accessibleName(), QStringLiteral("Line 12. writeln(x);"));
    }

    // Edited in an editor beside the window: Start reads the file again, and each breakpoint
    // follows its line; one whose line went is dropped.
    void breakpointsFollowTheirLinesIntoAnEditedFile() {
        const QString path = WriteProgram(dir, "fact.pas", kFact);
        Open(path);
        for (const char* line : {"code12", "code17"}) {
            QTest::mouseClick(Child<QLabel>(*form, line), Qt::LeftButton);
            QTest::keyClick(form.get(), Qt::Key_B, Qt::ControlModifier);
        }
        QByteArray edited(kFact);
        edited.replace("var r: integer;\n", "var r: integer;\n{ two lines\n  more }\n");
        edited.replace("  r := r + 1;\n", "");
        QTest::qWait(1100); // a new modification time
        WriteProgram(dir, "fact.pas", edited);
        QTest::keyClick(form.get(), Qt::Key_F5);
        QCOMPARE(form->Program().GetShape().Lines(), 20);
        QCOMPARE(form->Control().GetBreakpoints().Lines(), (std::set<int>{14}));
        QVERIFY(Child<QLabel>(*form, "code14")
                    ->accessibleDescription()
                    .contains(QStringLiteral("breakpoint")));
        QTest::keyClick(form.get(), Qt::Key_F9);
        QCOMPARE(form->Program().GetView().CurrentLine(), 14);
    }

    void theTimelineShowsAnyStepAsBackWould() {
        Open(WriteProgram(dir, "fact.pas", kFact));
        for (int i = 0; i < 17; ++i)
            QTest::keyClick(form.get(), i == 0 ? Qt::Key_F5 : Qt::Key_F8);
        auto* slider = Child<QSlider>(*form, "Timeline");
        auto* label = Child<QLabel>(*form, "TimelineStep");
        QCOMPARE(slider->maximum(), 16);
        QCOMPARE(slider->value(), 16);
        QCOMPARE(label->text(), QStringLiteral("Step 17 of 17"));
        const View newest = form->Program().GetView();
        QTest::keyClick(form.get(), Qt::Key_Backspace);
        const View back = form->Program().GetView();

        slider->setValue(3);
        QCOMPARE(form->Control().Position(), 3u);
        QCOMPARE(label->text(), QStringLiteral("Step 4 of 17"));
        QCOMPARE(form->Program().GetView().CurrentLine(), 5);
        slider->setValue(15);
        QCOMPARE(form->Program().GetView(), back);
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_End);
        QCOMPARE(form->Program().GetView(), newest);
        QCOMPARE(slider->maximum(), 16); // never beyond the furthest step
        QTest::keyClick(slider, Qt::Key_Left);
        QCOMPARE(form->Control().Position(), 15u);

        // Through its accessible value, as a screen reader sets it.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(slider);
        QVERIFY(a && a->valueInterface());
        a->valueInterface()->setCurrentValue(2);
        QCOMPARE(form->Control().Position(), 2u);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Timeline"));
    }

    // F9 in a program that never ends runs on, shown as it goes; F6 and Pause stop it at once.
    void fullSpeedStopsAtAKey_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("name"); // as xdotool names it
        QTest::newRow("Stop") << int(Qt::Key_F6) << QStringLiteral("F6");
        QTest::newRow("Pause key") << int(Qt::Key_Pause) << QStringLiteral("Pause");
    }
    void fullSpeedStopsAtAKey() {
        QFETCH(int, key);
        QFETCH(QString, name);
        Open(WriteProgram(dir, "endless.pas", kEndless));
        QTest::keyClick(form.get(), Qt::Key_F9);
        QVERIFY(form->Control().Fast());
        auto* label = Child<QLabel>(*form, "TimelineStep");
        QTest::qWait(400);
        QVERIFY(form->Control().Fast());
        const QString shown = label->text();
        QVERIFY2(form->Control().Position() > 10'000, "it runs");
        QTest::qWait(300);
        QVERIFY2(label->text() != shown, "shown as it goes");

        // A real key from the X server, which waits in the event queue behind the slices.
        QElapsedTimer clock;
        clock.start();
        RunTool(QStringLiteral("xdotool"), {QStringLiteral("key"), name});
        QTRY_VERIFY_WITH_TIMEOUT(!form->Control().Fast(), 1000);
        qInfo("stopped %lld ms after the key", static_cast<long long>(clock.elapsed()));
        QVERIFY2(clock.elapsed() < 1000, "stopped within a second (a tenth is the aim)");
        if (key == Qt::Key_F6) {
            QVERIFY(Shows(*form, Pattern::Idle));
        } else {
            QVERIFY(Shows(*form, Pattern::Manual));
            const std::uint64_t at = form->Control().Position();
            QTest::keyClick(form.get(), Qt::Key_Backspace);
            QCOMPARE(form->Control().Position(), at - 1);
        }
    }

    void theFixedWindowHasNoMarginNorTimeline() {
        QVERIFY(!form->findChild<QSlider*>());
        QVERIFY(!form->findChild<QWidget*>(QStringLiteral("ListingMargin")));
        QTest::keyClick(form.get(), Qt::Key_F5);
        const int due = form->State().NextStep();
        QTest::keyClick(form.get(), Qt::Key_F10);
        QCOMPARE(form->Control().Position(), 1u);
        QVERIFY(form->State().NextStep() != due);
        QTest::keyClick(form.get(), Qt::Key_F9);
        QVERIFY2(Shows(*form, Pattern::Idle), "no breakpoint: to the end");
    }

private:
    // What was announced last: the text of the window's newest announcer (the one of the
    // program opened; the fixed listing's goes once the event loop has deleted it).
    QString Said() const {
        const auto announcers = form->findChildren<QLabel*>(QStringLiteral("StepAnnouncerText"));
        return announcers.isEmpty() ? QString() : announcers.last()->text();
    }
    void Open(const QString& path) {
        OpenProgram(*form, path);
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    QTemporaryDir dir;
    std::unique_ptr<TForm1> form;
};

BUBBLE_UI_TEST_MAIN(NavigationWindowTest)

#include "navigation_window_test.moc"
