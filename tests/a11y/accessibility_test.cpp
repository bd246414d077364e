// What the window tells a screen reader, read through Qt's own accessibility interfaces: the
// names, roles, values and descriptions of its controls, and the events each step raises,
// recorded by an update handler. Qt reports events only while a screen reader's bridge is
// active, so this runs on X with the AT-SPI bus of its own D-Bus session.

#include "../ui/fixture.h"
#include "Sentences.h"
#include "events.h"

#include <QAccessible>

#include <vector>

using namespace bubble;
using namespace bubble::test;

namespace {

// Drives a window with strings of event letters and checks what a screen reader would learn from
// it, in two ways. The state tests run some events and then ask a control's accessible interface
// for its role, name, value and description. The event test relies on Record, which is installed
// as Qt's update handler for the whole run and turns notifications into Heard entries; those
// raised by one step are compared with a table. The handler is installed once the bridge is
// active, and init then gives each test row a new form.
struct Heard {
    QAccessible::Event type;
    QString object; // its object name
    QString text;   // the new name or description, or the inserted text
};

// An update handler is a plain function pointer with no context argument, so what it records has
// to land in a global. The list grows across tests, and a test that reads it must clear it just
// before the step it looks at.
std::vector<Heard> heard;

// A notification as Orca reads it: its name, then the names of the labels under it.
QString ReadAsNotification(QAccessibleInterface* iface) {
    QStringList parts{iface->text(QAccessible::Name)};
    for (int i = 0; i < iface->childCount(); ++i)
        if (QAccessibleInterface* c = iface->child(i); c->role() == QAccessible::StaticText)
            parts << c->text(QAccessible::Name);
    parts.removeAll(QString());
    return parts.join(' ');
}

// Texts are read while the event is being delivered, because later steps change the same control:
// X is 1 after the first Next and 2 after the third. Event types without a case are recorded too,
// with an empty text.
void Record(QAccessibleEvent* event) {
    QAccessibleInterface* iface = event->accessibleInterface();
    // An event can come from an interface that has no QObject behind it; its object name is then
    // left empty.
    Heard h{event->type(), event->object() ? event->object()->objectName() : QString(), {}};
    switch (event->type()) {
    case QAccessible::DescriptionChanged:
        h.text = iface->text(QAccessible::Description);
        break;
    case QAccessible::NameChanged:
        h.text = iface->text(QAccessible::Name);
        break;
    case QAccessible::ObjectShow:
        h.text = ReadAsNotification(iface);
        break;
    case QAccessible::TextUpdated:
        // Qt raises TextUpdated with this event class, which is what makes the cast valid. Only
        // the new text is kept: a cell going from "?!" to "5" is recorded as "5".
        h.text = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
        break;
    default:
        break;
    }
    heard.push_back(h);
}

// Events by their letters (events.h): S Start, N Next, X Stop, A Auto, P Pause, 8 F8, ...
void Run(TForm1& form, const QString& events) {
    for (QChar e : events) {
        const EventLetter* event = FindEventLetter(e.toLatin1());
        // Aborts the whole test program, so that a mistyped letter in a table cannot pass for a
        // step that changes nothing.
        if (!event)
            qFatal("unknown event %c", e.toLatin1());
        form.Deliver(*event);
    }
}

QString Nexts(int n) {
    return QString(n, 'N');
}

// The window itself, or one of its controls.
QAccessibleInterface* Iface(QWidget& form, const char* name) {
    // The form's own name, "Form1", is compared first; other names are looked up as children of
    // the form.
    QWidget* w = form.objectName() == QLatin1String(name) ? &form : Child<QWidget>(form, name);
    // Qt keeps the interface in its own cache and owns it, so callers must not delete it.
    return QAccessible::queryAccessibleInterface(w);
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The bridge comes up asynchronously over D-Bus, hence the wait of up to ten seconds. A
        // failure here makes Qt Test skip the test functions, which would otherwise find no
        // events.
        QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(), "no screen reader bridge", 10000);
        // Installing a handler replaces the one before it and returns it. Record does not pass
        // events on, so the old one is kept for cleanupTestCase to put back.
        previous_ = QAccessible::installUpdateHandler(Record);
    }
    void cleanupTestCase() { QAccessible::installUpdateHandler(previous_); }
    void init() { form = ShownForm(); }
    void cleanup() { form.reset(); }

    void namesRolesValues_data() {
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("object");
        // The role travels as an int, and the test converts the interface's role the same way
        // before comparing.
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("description");
        const int text = QAccessible::StaticText, button = QAccessible::Button;
        struct Row {
            const char* tag;
            QString events;
            const char* object;
            int role;
            QString name, value, description;
        };
        const QString swapLine = QStringLiteral("      if m[x] > m[x+1] then ");
        const Row rows[] = {
            {"line 1", "", "code1", text, "Line 1. program lab1;", "program lab1;", ""},
            {"line 16", "", "code16", text, "Line 16. if m[x] > m[x+1] then", swapLine, ""},
            {"m3 unknown", "", "m3", text, "m 3", "?!", "unknown"},
            {"X unknown", "", "xx", text, "X", "?!", "unknown"},
            {"TEMP unknown", "", "lTemp", text, "TEMP", "?!", "unknown"},
            {"ISSWAP unknown", "", "lIsSwap", text, "ISSWAP", "?!", "unknown"},
            {"screen empty", "", "Memo1", QAccessible::EditableText, "Экран", "", ""},
            {"Start", "", "bbStart", button, "Start", "", "Key F5"},
            {"Next", "", "bbNext", button, "Next", "", "Key F8"},
            {"Stop", "", "bbStop", button, "Stop", "", "Key F6"},
            {"Auto", "", "bbAuto", button, "Auto", "", "Key F7"},
            {"Pause", "", "bbPauseAuto", button, "Pause", "", "Key Pause"},
            {"window", "", "Form1", QAccessible::Window,
             "Сортировка массива простыми обменами, сортировка пузырьком", "", ""},
            {"panel", "", "Panel3", QAccessible::Grouping, "", "", ""},
            {"announcer silent", "", "StepAnnouncer", QAccessible::Notification, "", "", ""},
            // Start and two Nexts: m[1] just written, line 9 current.
            {"m1 written", "SNN", "m1", text, "m 1", "5", "5, written"},
            {"X after", "SNN", "xx", text, "X", "1", "1"},
            {"line 9 current", "SNN", "code9", text, "Line 9. m[x] := random(4)+2;",
             "    m[x] := random(4)+2;", "current line"},
            {"line 8 after", "SNN", "code8", text, "Line 8. for x := 1 to 5 do",
             "  for x := 1 to 5 do ", ""},
            // The step is in the label under it (announcementIsTheLabelUnderIt).
            {"announced", "SNN", "StepAnnouncer", QAccessible::Notification, "", "", ""},
            // The first comparison: both cells read.
            {"m1 read", "S" + Nexts(26), "m1", text, "m 1", "5", "5, read"},
            {"m2 read", "S" + Nexts(26), "m2", text, "m 2", "4", "4, read"},
            {"ISSWAP false", "S" + Nexts(24), "lIsSwap", text, "ISSWAP", "F", "false, written"},
            {"screen written", "S" + Nexts(22), "Memo1", QAccessible::EditableText, "Экран",
             "    5    4    3    2    2", ""},
            {"m1 after Stop", "SNNX", "m1", text, "m 1", "?!", "unknown"},
        };
        // The values must be streamed in the order and with the types of the addColumn calls
        // above; the object name is therefore turned into a QString here.
        for (const Row& r : rows)
            QTest::newRow(r.tag) << r.events << QString::fromLatin1(r.object) << r.role << r.name
                                 << r.value << r.description;
    }
    void namesRolesValues() {
        QFETCH(QString, events);
        QFETCH(QString, object);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QString, description);
        Run(*form, events);
        QAccessibleInterface* iface = Iface(*form, qPrintable(object));
        // Stops this row when the control has no interface, before the pointer is used below.
        QVERIFY(iface && iface->isValid());
        QCOMPARE(int(iface->role()), role);
        QCOMPARE(iface->text(QAccessible::Name), name);
        QCOMPARE(iface->text(QAccessible::Value), value);
        QCOMPARE(iface->text(QAccessible::Description), description);
        // What a label shows is its text too, the way AT-SPI clients read a label's value.
        if (role == QAccessible::StaticText) {
            QAccessibleTextInterface* t = iface->textInterface();
            QVERIFY(t);
            // The end offset is exclusive, so 0 to characterCount() covers the whole text: for
            // "?!" that is 0 to 2.
            QCOMPARE(t->text(0, t->characterCount()), value);
        }
    }

    // One step: the changed elements' events, then one announcement.
    void eventsOfAStep_data() {
        // The events in "before" only bring the form to a state; those in "step" are the ones
        // checked. Entries read "object=text", and "code7=" with nothing after it means that the
        // line's description was cleared because it is no longer current.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("announced"); // empty: nothing
        QTest::addColumn<QStringList>("descriptions");
        QTest::addColumn<QStringList>("values");
        const QString current = QStringLiteral("current line");
        QTest::newRow("Start") << ""
                               << "S"
                               << "Line 7. Screen cleared." << QStringList{"code7=" + current}
                               << QStringList{};
        QTest::newRow("first Next")
            << "S"
            << "N"
            << "Line 8. x is 1." << QStringList{"code7=", "code8=" + current, "xx=1, written"}
            << QStringList{"xx=1"};
        // X is still 1 but was written one step earlier, so its description drops from "1,
        // written" to "1". Its text did not change, so it is missing from the values.
        QTest::newRow("second Next")
            << "SN"
            << "N"
            << "Line 9. m 1 is 5."
            << QStringList{"code8=", "code9=" + current, "m1=5, written", "xx=1"}
            << QStringList{"m1=5"};
        // Reading a cell changes its description and not its text, so no values are expected.
        QTest::newRow("compare") << "S" + Nexts(25) << "N"
                                 << "Line 16. 5 greater than 4."
                                 << QStringList{"code15=", "code16=" + current, "m1=5, read",
                                                "m2=4, read", "xx=1"}
                                 << QStringList{};
        QTest::newRow("exchange") << "S" + Nexts(26) << "N"
                                  << "Line 18. temp gets 5 from m 1."
                                  << QStringList{"code16=", "code18=" + current, "m2=4",
                                                 "lTemp=5, written"}
                                  << QStringList{"lTemp=5"};
        QTest::newRow("Stop") << "SNN"
                              << "X"
                              << "Stopped. Программа закончена..."
                              << QStringList{"code9=", "m1=unknown", "xx=unknown"}
                              << QStringList{"m1=?!", "xx=?!"};
        QTest::newRow("Auto") << ""
                              << "A"
                              << "Line 7. Screen cleared." << QStringList{"code7=" + current}
                              << QStringList{};
        QTest::newRow("Pause to automatic")
            << "SNN"
            << "P"
            << "Automatic stepping." << QStringList{} << QStringList{};
        QTest::newRow("Pause to manual") << "SNNP"
                                         << "P"
                                         << "Manual stepping." << QStringList{} << QStringList{};
        // Undoes the third Next: X goes from 2 to 1 and m 1 is "written" once more. The text of m
        // 1 was 5 throughout, so only X has a new value.
        QTest::newRow("Back") << "SNNN"
                              << "B"
                              << "Back to line 9. m 1 is 5."
                              << QStringList{"code8=", "code9=" + current, "m1=5, written", "xx=1"}
                              << QStringList{"xx=1"};
        QTest::newRow("F8 after Stop") << "SX"
                                       << "8"
                                       << "" << QStringList{} << QStringList{};
        QTest::newRow("Back in Idle") << "SX"
                                      << "B"
                                      << "" << QStringList{} << QStringList{};
    }
    void eventsOfAStep() {
        QFETCH(QString, before);
        QFETCH(QString, step);
        QFETCH(QString, announced);
        QFETCH(QStringList, descriptions);
        QFETCH(QStringList, values);
        Run(*form, before);
        // Drops what earlier tests, the form's creation and the "before" events left behind.
        heard.clear();
        Run(*form, step);
        QStringList gotDescriptions, gotValues, announcements;
        std::size_t lastChange = 0, announcedAt = 0;
        for (std::size_t i = 0; i < heard.size(); ++i) {
            const Heard& h = heard[i];
            if (h.type == QAccessible::DescriptionChanged) {
                gotDescriptions << h.object + '=' + h.text;
                lastChange = i;
            } else if (h.type == QAccessible::TextUpdated) {
                gotValues << h.object + '=' + h.text;
                lastChange = i;
            } else if (h.type == QAccessible::ObjectShow && h.object == "StepAnnouncer") {
                announcements << h.text;
                announcedAt = i;
            }
        }
        // The order of the changes among themselves does not matter, so both sides are sorted.
        // Their order against the announcement is checked by index below.
        gotDescriptions.sort();
        descriptions.sort();
        gotValues.sort();
        values.sort();
        QCOMPARE(gotDescriptions, descriptions);
        QCOMPARE(gotValues, values);
        // Comparing lists rather than one string also catches a step that is announced twice, or
        // one that speaks when it should be silent.
        QCOMPARE(announcements, announced.isEmpty() ? QStringList{} : QStringList{announced});
        // Pause changes no description, so lastChange stays 0; an announcement recorded first
        // would also be at 0, and 0 < 0 would fail. The order is therefore checked only when
        // something changed.
        if (!announced.isEmpty() && !gotDescriptions.isEmpty())
            QVERIFY2(lastChange < announcedAt, "the announcement comes after the changes");
    }

    // The listing's lines overlap in their own stacking order; they are read top to bottom.
    void listingReadsTopToBottom() {
        QAccessibleInterface* listing = Iface(*form, "ScrollBox1Client");
        QCOMPARE(listing->childCount(), kListingLines);
        for (int i = 0; i < kListingLines; ++i) {
            QAccessibleInterface* line = listing->child(i);
            QVERIFY(line);
            QCOMPARE(line->text(QAccessible::Name), Sentences::LineName(i + 1, FixedShape()));
            // The lookup must also work backwards: a client that starts from a line has to find
            // the same index and the same parent.
            QCOMPARE(listing->indexOfChild(line), i);
            QCOMPARE(line->parent(), listing);
        }
    }

    // Orca reads a notification's text from the labels under it that label nothing else and
    // are showing, leaving out any that repeats the notification's name: for its speech, the
    // braille display's flash and its notification list.
    void announcementIsTheLabelUnderIt() {
        Run(*form, "SNN");
        QAccessibleInterface* announcer = Iface(*form, "StepAnnouncer");
        QCOMPARE(announcer->text(QAccessible::Name), QString());
        QVERIFY(announcer->state().offscreen); // out of Orca's flat review
        QCOMPARE(announcer->childCount(), 1);
        QAccessibleInterface* label = announcer->child(0);
        QCOMPARE(label->role(), QAccessible::StaticText);
        QCOMPARE(label->text(QAccessible::Name), QStringLiteral("Line 9. m 1 is 5."));
        // A label with a relation would count as the label of some other control and be left out
        // of the notification's text.
        QVERIFY(label->relations().isEmpty());
        QVERIFY(!label->state().invisible);
        // The label interface fetched before the step is read again, so the announcer has to
        // change the text of the same label rather than replace it.
        Run(*form, "N");
        QCOMPARE(label->text(QAccessible::Name), QStringLiteral("Line 8. x is 2."));
    }

    // The announcer is a notification that is never drawn and never takes the focus.
    void announcerHasNoPixels() {
        for (const char* name : {"StepAnnouncer", "StepAnnouncerText"}) {
            auto* w = Child<QWidget>(*form, name);
            // Visible with an empty rectangle is the needed combination: hiding the widget would
            // remove its pixels too, but would make it invisible to the screen reader as well.
            QVERIFY2(w->isVisible(), name);
            QVERIFY2(w->rect().isEmpty(), name);
            QCOMPARE(w->focusPolicy(), Qt::NoFocus);
            QVERIFY2(w->testAttribute(Qt::WA_TransparentForMouseEvents), name);
        }
    }

private:
    // Owned here and replaced around each test function and data row, so no row sees the state
    // another one left.
    std::unique_ptr<TForm1> form;
    QAccessible::UpdateHandler previous_ = nullptr;
};

BUBBLE_UI_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
