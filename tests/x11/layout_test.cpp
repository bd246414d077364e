// The window laid out for programs opened from files, on a real X server: in the variables'
// area (SceneView) every name, value and index has the room its text takes and no variable
// overlaps another, and the examples fit without scrolling; more than fits scrolls, and the step's
// marked box is scrolled into view; a line too long for the listing gets a horizontal scroll bar;
// the current line stays in view; the boxes and cells carry the variables' names.

#include "../ui/fixture.h"
#include "SceneView.h"
#include "events.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

#include <functional>
#include <vector>

using namespace bubble;
using namespace bubble::test;

namespace {

// Eight scalars and 20 cells, the widest values a variable of each type can hold, and names
// that are longer than a cell is wide.
const char* const kLimits = R"(program limits;
var
  a: array[-3..16] of integer;
  smallest, largest, counter, position: integer;
  wide: int64;
  found, swapped: boolean;
  letter: char;
  i: integer;
begin
  for i := -3 to 16 do
    a[i] := -2147483647 - 1;
  smallest := -2147483647 - 1;
  largest := 2147483647;
  counter := 1000;
  position := -9;
  wide := -9223372036854775807 - 1;
  found := true;
  swapped := false;
  letter := 'W'
end.
)";

// Far more than fit: scalars with names as programs have them, and cells.
QByteArray ManyScalars() {
    QByteArray text = "var\n  a: array[1..20] of integer;\n";
    for (int k = 1; k <= 60; ++k)
        text += "  counter" + QByteArray::number(k) + ": integer;\n";
    return text + "begin\n  counter60 := 1\nend.\n";
}
QByteArray ManyCells() {
    QByteArray text = "var\n";
    for (int k = 1; k <= 12; ++k)
        text += "  a" + QByteArray::number(k) + ": array[0..19] of integer;\n";
    return text + "  i: integer;\nbegin\n  a12[19] := 1\nend.\n";
}

// A string, and a line of 200 characters.
QString LongLine() {
    return QStringLiteral("  s := '%1';\n").arg(QString(190, QLatin1Char('x')));
}

QRect Global(const QWidget& w) {
    return {w.mapToGlobal(QPoint(0, 0)), w.size()};
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void init() { form = ShownForm(); }
    void cleanup() { form.reset(); }

    // Every example, and the limits, before the run and at its end: nothing cut, nothing
    // overlapping, and nothing to scroll.
    void nothingClippedOrOverlapping_data() {
        QTest::addColumn<QString>("path");
        const QDir examples(QStringLiteral(BUBBLE_EXAMPLES_DIR));
        for (const QString& name : examples.entryList({QStringLiteral("*.pas")}, QDir::Files))
            QTest::newRow(qPrintable(name)) << examples.filePath(name);
        QTest::newRow("limits") << Write("limits.pas", kLimits);
    }
    void nothingClippedOrOverlapping() {
        QFETCH(QString, path);
        Open(path);
        Check(QStringLiteral("before the run"));
        RunToEnd();
        Check(QStringLiteral("at the end"));
        QVERIFY(!Area().horizontalScrollBar()->isVisible());
        if (Area().Current().calls == 0)
            QVERIFY(!Area().verticalScrollBar()->isVisible());
    }

    void theWidestValuesShowWhole() {
        Open(Write("limits.pas", kLimits));
        RunToEnd();
        QCOMPARE(Caption("smallest"), std::string("-2147483648"));
        QCOMPARE(Caption("wide"), std::string("-9223372036854775808"));
        QCOMPARE(Caption("found"), std::string("T"));
        const SceneVariable& a = Variable("a");
        QCOMPARE(Area().CellOf(a, 16).value.Caption(), std::string("-2147483648"));
        QCOMPARE(a.low, -3);
        Check(QStringLiteral("at the end"));
    }

    void moreThanFitScrolls_data() {
        QTest::addColumn<QString>("text");
        // The variable laid out last, which a step writes, and its cell (0: a scalar).
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("index");
        QTest::newRow("60 scalars") << QString::fromLatin1(ManyScalars()) << "counter60" << 0;
        QTest::newRow("12 arrays") << QString::fromLatin1(ManyCells()) << "a12" << 19;
    }
    void moreThanFitScrolls() {
        QFETCH(QString, text);
        QFETCH(QString, last);
        QFETCH(int, index);
        Open(Write("more.pas", text.toUtf8()));
        SceneView& area = Area();
        QTRY_VERIFY(area.verticalScrollBar()->isVisible());
        QVERIFY(!area.horizontalScrollBar()->isVisible());
        QCOMPARE(area.Metrics().valuePixels, SceneMetrics::kSmallestValue);
        Check(QStringLiteral("scrolled"));
        // The box a step writes is scrolled into view.
        area.verticalScrollBar()->setValue(0);
        QVERIFY(!area.viewport()->rect().contains(area.InViewport(Box(last, index))));
        Deliver('S');
        auto caption = [&] {
            return index ? area.CellOf(Variable(last), index).value.Caption() : Caption(last);
        };
        for (int n = 0; n < 3 && caption() != "1"; ++n)
            Deliver('N');
        QCOMPARE(caption(), std::string("1"));
        QVERIFY(area.viewport()->rect().contains(area.InViewport(Box(last, index))));
    }

    // A huge array shows the cells in use and a few more, with its declared bounds.
    void aHugeArrayShowsItsCellsInUse() {
        Open(Write("huge.pas",
                   "var\n  a: array[1..100000] of integer;\nbegin\n  a[1] := 1\nend.\n"));
        QVERIFY(Variable("a").shownHigh <= 10);
        QCOMPARE(SceneLabel(Variable("a")), QStringLiteral("a[1..100000]"));
        Check(QStringLiteral("huge"));
        RunToEnd();
        QCOMPARE(Area().CellOf(Variable("a"), 1).value.Caption(), std::string("1"));
        QVERIFY(Variable("a").unused >= 99990);
    }

    void aLongLineScrollsSideways() {
        const QByteArray program =
            "var\n  s: string;\nbegin\n" + LongLine().toUtf8() + "  writeln(s)\nend.\n";
        QCOMPARE(LongLine().size() - 1, 200);
        Open(Write("long.pas", program));
        auto* listing = Child<QScrollArea>(*form, "ScrollBox1");
        QTRY_VERIFY(listing->horizontalScrollBar()->isVisible());
        QLabel* line = Child<QLabel>(*form, "code4");
        QVERIFY(line->width() >= line->fontMetrics().horizontalAdvance(line->text()));
        // Scrolled to the right end, the line's end shows, clear of the listing's edge.
        listing->horizontalScrollBar()->setValue(listing->horizontalScrollBar()->maximum());
        const QRect shown = Global(*listing->viewport()).intersected(Global(*line));
        QVERIFY(shown.right() == Global(*listing->viewport()).right());
        QVERIFY(Global(*line).right() <= shown.right());
        // The string shows every character, its cells on as many lines as they take.
        RunToEnd();
        const SceneVariable& str = Variable("s");
        QCOMPARE(str.kind, SceneKind::Text);
        QCOMPARE(str.shownHigh, 190);
        QCOMPARE(Area().CellOf(str, 190).value.Caption(), std::string("x"));
        Check(QStringLiteral("long string"));
    }

    // In a program longer than the listing, every current line is in view, as the run goes
    // down and back up.
    void theCurrentLineStaysInView() {
        QByteArray program = "var\n  i: integer;\nbegin\n";
        for (int k = 0; k < 40; ++k)
            program += "  i := " + QByteArray::number(k) + ";\n";
        program += "  i := 0\nend.\n";
        Open(Write("long.pas", program));
        auto* listing = Child<QScrollArea>(*form, "ScrollBox1");
        QVERIFY(listing->verticalScrollBar()->isVisible());
        auto check = [&] {
            const int k = form->Program().GetView().CurrentLine();
            if (k < 1)
                return;
            const QLabel* line = form->findChild<QLabel*>(QStringLiteral("code%1").arg(k));
            QVERIFY2(Global(*listing->viewport()).contains(Global(*line).center()),
                     qPrintable(QStringLiteral("line %1").arg(k)));
        };
        Deliver('S');
        for (int n = 0; n < 35; ++n) {
            Deliver('N');
            check();
        }
        QVERIFY(listing->verticalScrollBar()->value() > 300);
        for (int n = 0; n < 35; ++n) {
            Deliver('B');
            check();
        }
        QVERIFY(listing->verticalScrollBar()->value() < 100);
    }

    void boxesAndCellsAreNamedByTheVariable() {
        Open(QStringLiteral(BUBBLE_EXAMPLES_DIR "/binary_search.pas"));
        QAccessibleInterface* area = QAccessible::queryAccessibleInterface(&Area());
        QVERIFY(area);
        QStringList names;
        std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* i) {
            names << i->text(QAccessible::Name);
            for (int k = 0; k < i->childCount(); ++k)
                walk(i->child(k));
        };
        walk(area);
        for (const char* name : {"mid", "a 3", "a 10"})
            QVERIFY2(names.contains(QString::fromLatin1(name)), name);
    }

private:
    QString Write(const char* name, const QByteArray& text) {
        return WriteProgram(dir, name, text);
    }
    void Open(const QString& path) {
        OpenProgram(*form, path);
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void Deliver(char letter) { form->Deliver(*FindEventLetter(letter)); }
    void RunToEnd() {
        // To the last step before the end (the end shows the variables as they started), or
        // to the first that waits for input (typing is another test's).
        auto steps = [this](int most) {
            Deliver('S');
            int n = 0;
            for (;
                 n < most && form->Control().Enabled(Button::Next) && !form->Program().NeedsInput();
                 ++n)
                Deliver('N');
            return n;
        };
        const int all = steps(10000);
        if (!form->Control().Enabled(Button::Next))
            steps(all - 1);
    }

    SceneView& Area() { return *Child<SceneView>(*form, "Scene"); }
    const SceneVariable& Variable(const QString& name) {
        for (const SceneFrame& f : Area().Current().frames)
            for (const SceneVariable& v : f.variables)
                if (QString::fromStdString(v.name) == name)
                    return v;
        qFatal("no variable %s", qPrintable(name));
    }
    std::string Caption(const QString& name) { return Variable(name).value.Caption(); }
    // A scalar's box, or a cell, in the area.
    QRect Box(const QString& name, int index = 0) {
        const SceneVariable& v = Variable(name);
        for (const LaidVariable& l : Area().Geometry().variables)
            if (&Area()
                     .Current()
                     .frames[static_cast<std::size_t>(l.frame)]
                     .variables[static_cast<std::size_t>(l.variable)] == &v)
                return index ? SceneGeometry::CellRect(l, v, Area().Metrics(), index) : l.box;
        return {};
    }

    // Each name, value and index has the room its text takes; each variable lies in the area's
    // contents; no two overlap.
    void Check(const QString& when) {
        SceneView& area = Area();
        const Scene& scene = area.Current();
        const SceneGeometry& g = area.Geometry();
        const SceneMetrics& m = area.Metrics();
        const QFontMetrics labels(m.label), values(m.value);
        QVERIFY(m.valuePixels >= SceneMetrics::kSmallestValue);
        for (const LaidVariable& l : g.variables) {
            const SceneVariable& v = scene.frames[static_cast<std::size_t>(l.frame)]
                                         .variables[static_cast<std::size_t>(l.variable)];
            const QString what = when + QLatin1Char(' ') + QString::fromStdString(v.name);
            QVERIFY2(QRect(QPoint(0, 0), g.size).contains(l.rect), qPrintable(what));
            QVERIFY2(labels.horizontalAdvance(SceneLabel(v)) <= l.name.width(), qPrintable(what));
            QVERIFY2(l.rect.contains(l.name), qPrintable(what));
            for (const LaidVariable& other : g.variables)
                QVERIFY2(&other == &l || !l.rect.intersects(other.rect), qPrintable(what));
            if (v.kind == SceneKind::Scalar) {
                QVERIFY2(values.horizontalAdvance(QString::fromStdString(v.value.Caption())) <=
                             l.box.width() - 2,
                         qPrintable(what));
                continue;
            }
            if (v.kind == SceneKind::Text && v.shownHigh == 0)
                continue;
            // Every cell shown: its value and its index fit it, inside the variable.
            const int first = v.kind == SceneKind::Text ? 1 : v.low;
            for (int i = first; i <= v.shownHigh; ++i)
                for (int j = v.low2; j <= (v.kind == SceneKind::Grid ? v.high2 : v.low2); ++j) {
                    const QRect r = SceneGeometry::CellRect(l, v, m, i, j);
                    const QString cell = what + QStringLiteral(" %1 %2").arg(i).arg(j);
                    QVERIFY2(l.rect.contains(r), qPrintable(cell));
                    QVERIFY2(values.horizontalAdvance(QString::fromStdString(
                                 area.CellOf(v, i, j).value.Caption())) <= r.width() - 2,
                             qPrintable(cell));
                    QVERIFY2(labels.horizontalAdvance(QString::number(i)) <= r.width(),
                             qPrintable(cell));
                }
        }
    }

    QTemporaryDir dir;
    std::unique_ptr<TForm1> form;
};

BUBBLE_UI_TEST_MAIN(LayoutTest)
#include "layout_test.moc"
