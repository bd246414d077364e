// The window laid out for programs opened from files, measured on a real X server: every
// heading, value and index shows whole (its ink, read back from the screen, keeps clear of its
// edges) and none overlaps another; up to 8 scalars and 20 cells fit without scrolling, more
// scroll; a line too long for the listing gets a horizontal scroll bar; the current line stays
// in view; the boxes and cells carry the variables' names.

#include "../ui/fixture.h"
#include "events.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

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
    for (int k = 1; k <= 16; ++k)
        text += "  counter" + QByteArray::number(k) + ": integer;\n";
    return text + "begin\n  counter16 := 1\nend.\n";
}
const char* const kManyCells = R"(var
  a: array[0..59] of integer;
  i: integer;
begin
  i := 1
end.
)";

// A string, and a line of 200 characters.
QString LongLine() {
    return QStringLiteral("  s := '%1';\n").arg(QString(190, QLatin1Char('x')));
}

class Screenshot {
public:
    explicit Screenshot(QWidget& form) {
        // The paint goes to the X server before the request for its pixels, on one connection.
        QTest::qWait(50);
        form.repaint();
        origin_ = form.mapToGlobal(QPoint(0, 0));
        image_ = QGuiApplication::primaryScreen()
                     ->grabWindow(0, origin_.x(), origin_.y(), form.width(), form.height())
                     .toImage();
    }
    // The columns of the widget's rectangle that hold ink: pixels far from its background.
    // The first and last of them, relative to its left edge; {-1, -1} if none.
    std::pair<int, int> InkColumns(const QWidget& w, QColor background) const {
        const QRect r(w.mapToGlobal(QPoint(0, 0)) - origin_, w.size());
        int first = -1, last = -1;
        for (int x = r.left(); x <= r.right(); ++x)
            for (int y = r.top(); y <= r.bottom(); ++y) {
                const QColor c = image_.pixelColor(x, y);
                if (std::abs(c.red() - background.red()) +
                        std::abs(c.green() - background.green()) +
                        std::abs(c.blue() - background.blue()) >
                    120) {
                    if (first < 0)
                        first = x - r.left();
                    last = x - r.left();
                    break;
                }
            }
        return {first, last};
    }

private:
    QPoint origin_;
    QImage image_;
};

QRect Global(const QWidget& w) {
    return {w.mapToGlobal(QPoint(0, 0)), w.size()};
}

// The labels of the variables' area: cells, boxes, their indices and headings.
std::vector<QLabel*> VariableLabels(const QWidget& form) {
    const QList<QLabel*> all =
        Child<QScrollArea>(form, "Variables")->widget()->findChildren<QLabel*>();
    return {all.begin(), all.end()};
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
        auto* area = Child<QScrollArea>(*form, "Variables");
        QVERIFY(!area->verticalScrollBar()->isVisible());
        QVERIFY(!area->horizontalScrollBar()->isVisible());
        Check(QStringLiteral("before the run"));
        RunToEnd();
        Check(QStringLiteral("at the end"));
    }

    void theWidestValuesShowWhole() {
        Open(Write("limits.pas", kLimits));
        RunToEnd();
        QCOMPARE(Child<QLabel>(*form, "smallest")->text(), QStringLiteral("-2147483648"));
        QCOMPARE(Child<QLabel>(*form, "wide")->text(), QStringLiteral("-9223372036854775808"));
        QCOMPARE(Child<QLabel>(*form, "a_16")->text(), QStringLiteral("-2147483648"));
        QCOMPARE(Child<QLabel>(*form, "found")->text(), QStringLiteral("T"));
        QCOMPARE(Child<QLabel>(*form, "a_-3_index")->text(), QStringLiteral("-3"));
        // A small value keeps the digits as large as the cells allow.
        QVERIFY(Child<QLabel>(*form, "position")->font().pixelSize() >
                Child<QLabel>(*form, "smallest")->font().pixelSize());
    }

    void moreThanFitScrolls_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("last"); // the box laid out last, which the first step writes
        QTest::newRow("16 scalars") << QString::fromLatin1(ManyScalars()) << "counter16";
        QTest::newRow("60 cells") << QString::fromLatin1(kManyCells) << "i";
    }
    void moreThanFitScrolls() {
        QFETCH(QString, text);
        QFETCH(QString, last);
        Open(Write("more.pas", text.toUtf8()));
        auto* area = Child<QScrollArea>(*form, "Variables");
        QTRY_VERIFY(area->verticalScrollBar()->isVisible());
        QVERIFY2(!area->horizontalScrollBar()->isVisible(),
                 qPrintable(QStringLiteral("%1 in %2")
                                .arg(area->widget()->width())
                                .arg(area->viewport()->width())));
        // Every box lies in the scrolled area, and scrolling to the end shows the last one.
        const QRect client = area->widget()->rect();
        for (QLabel* l : VariableLabels(*form))
            QVERIFY2(client.contains(QRect(l->mapTo(area->widget(), QPoint(0, 0)), l->size())),
                     qPrintable(l->objectName()));
        QLabel* box = Child<QLabel>(*form, qPrintable(last));
        QVERIFY(!Global(*area->viewport()).contains(Global(*box)));
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        QVERIFY(Global(*area->viewport()).contains(Global(*box)));
        Check(QStringLiteral("scrolled"), false);
        // The box a step writes is scrolled into view.
        area->verticalScrollBar()->setValue(0);
        Deliver('S');
        for (int n = 0; n < 3 && box->text() != QStringLiteral("1"); ++n)
            Deliver('N');
        QCOMPARE(box->text(), QStringLiteral("1"));
        QVERIFY(Global(*area->viewport()).contains(Global(*box)));
    }

    void aHugeArrayShowsItsFirstCells() {
        Open(Write("huge.pas",
                   "var\n  a: array[1..100000] of integer;\nbegin\n  a[1] := 1\nend.\n"));
        QVERIFY(form->findChild<QLabel*>(QStringLiteral("a_200")));
        QVERIFY(!form->findChild<QLabel*>(QStringLiteral("a_201")));
        QCOMPARE(Child<QLabel>(*form, "a_more")->text(), QStringLiteral("…"));
        Check(QStringLiteral("huge"), false);
        RunToEnd();
        QCOMPARE(Child<QLabel>(*form, "a_1")->text(), QStringLiteral("1"));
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
        // The string's box shows as much as it can, elided, with the whole in its tooltip.
        RunToEnd();
        QLabel* s = Child<QLabel>(*form, "s");
        QVERIFY(s->text().endsWith(QChar(0x2026)));
        QCOMPARE(s->toolTip(), QString(190, QLatin1Char('x')));
        QVERIFY(QAccessible::queryAccessibleInterface(s)
                    ->text(QAccessible::Description)
                    .startsWith(QString(190, QLatin1Char('x'))));
        QVERIFY(s->fontMetrics().horizontalAdvance(s->text()) <= s->width());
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
        for (const auto& [control, name] :
             {std::pair{"mid", "mid"}, std::pair{"a_3", "a 3"}, std::pair{"a_10", "a 10"}}) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(
                form->findChild<QLabel*>(QString::fromLatin1(control)));
            QVERIFY(a);
            QCOMPARE(a->text(QAccessible::Name), QString::fromLatin1(name));
        }
    }

private:
    QString Write(const char* name, const QByteArray& text) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    void Open(const QString& path) {
        QString why;
        QVERIFY2(form->Open(path, why), qPrintable(why));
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

    // Each text whole inside its label, each label inside its panel and, unless the area
    // scrolls, in view; no two labels overlapping; the ink of every value and index clear of
    // its label's left and right edges.
    void Check(const QString& when, bool inView = true) {
        const Screenshot shot(*form);
        auto* area = Child<QScrollArea>(*form, "Variables");
        const std::vector<QLabel*> labels = VariableLabels(*form);
        QVERIFY(labels.size() >= 3);
        for (QLabel* l : labels) {
            const QString what = when + QLatin1Char(' ') + l->objectName();
            const QRect r = Global(*l);
            QVERIFY2(Global(*l->parentWidget()).adjusted(1, 1, -1, -1).contains(r),
                     qPrintable(what));
            if (inView)
                QVERIFY2(Global(*area->viewport()).contains(r), qPrintable(what));
            const QFontMetrics m = l->fontMetrics();
            QVERIFY2(m.horizontalAdvance(l->text()) <= l->width(), qPrintable(what));
            QVERIFY2(m.height() <= l->height(), qPrintable(what));
            for (QLabel* other : labels)
                QVERIFY2(other == l || !r.intersects(Global(*other)),
                         qPrintable(what + QStringLiteral(" and ") + other->objectName()));
            if (!inView || !l->isEnabled()) // the ink of the values and indices
                continue;
            const QWidget* back = l->autoFillBackground() ? l : l->parentWidget();
            const auto [first, last] = shot.InkColumns(*l, back->palette().color(QPalette::Window));
            QVERIFY2(
                first > 0 && last < l->width() - 1,
                qPrintable(
                    what +
                    QStringLiteral(": ink %1..%2 of %3").arg(first).arg(last).arg(l->width())));
        }
    }

    QTemporaryDir dir;
    std::unique_ptr<TForm1> form;
};

BUBBLE_UI_TEST_MAIN(LayoutTest)
#include "layout_test.moc"
