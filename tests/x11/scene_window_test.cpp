// The variables' area of a file program's window, on a real X server: the frames of a recursion,
// a var parameter shown as what it names, a string's character cells, a matrix as one grid that
// fits beside four scalars, a big array trimmed to the cells in use, and the frames' accessible
// names. With BUBBLE_SCENE_SHOTS set to a folder, each case leaves a picture of the window there.

#include "../ui/fixture.h"
#include "SceneView.h"
#include "events.h"

#include <QAccessible>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>

#include <functional>

using namespace bubble;
using namespace bubble::test;

namespace {

// Ten by ten and four scalars: the most a class's matrix program shows at once.
const char* const kMatrix = R"(program table;
var
  g: array[1..10, 1..10] of integer;
  i, j, k, total: integer;
begin
  k := 0;
  total := 0;
  for i := 1 to 10 do
    for j := 1 to 10 do
    begin
      k := k + 1;
      g[i, j] := k;
      total := total + k
    end
end.
)";

const char* const kBig = R"(program big;
var
  a: array[0..1048575] of integer;
  i: integer;
begin
  for i := 0 to 4 do
    a[i] := i * i
end.
)";

} // namespace

class SceneWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() { form = ShownForm(); }
    void cleanup() { form.reset(); }

    void recursionShowsAFramePerCall() {
        Open(QStringLiteral(BUBBLE_EXAMPLES_DIR "/factorial.pas"));
        // Down to fact(0): six calls, the newest four shown, the oldest two folded.
        QVERIFY(StepUntil([this] { return Scene().Current().calls == 6; }));
        const bubble::Scene& s = Scene().Current();
        QCOMPARE(s.frames.size(), std::size_t(5));
        QCOMPARE(s.folded, 2);
        QCOMPARE(s.frames[1].title, std::string("fact(n = 0)"));
        QVERIFY(s.frames[1].current);
        QCOMPARE(s.frames[2].title, std::string("fact(n = 1)"));
        QVERIFY(!s.frames[2].current);
        QVERIFY(!Scene().Geometry().more.isEmpty());
        Shot("factorial-deepest");
        // Each frame is named for a screen reader by its call.
        QAccessibleInterface* area = QAccessible::queryAccessibleInterface(&Scene());
        QVERIFY(area);
        QStringList names;
        for (int k = 0; k < area->childCount(); ++k)
            names << area->child(k)->text(QAccessible::Name);
        QCOMPARE(names.mid(1, 2), (QStringList{QStringLiteral("fact, call 6 of 6"),
                                               QStringLiteral("fact, call 5 of 6")}));
        QCOMPARE(names.last(), QStringLiteral("… 2 more calls"));
        // The folded line, pressed, shows every call.
        QTest::mouseClick(Scene().viewport(), Qt::LeftButton, {},
                          Scene().InViewport(Scene().Geometry().more).center());
        QCOMPARE(Scene().Current().frames.size(), std::size_t(7));
        QCOMPARE(Scene().Current().folded, 0);
        // The calls return, one frame after the other.
        QVERIFY(StepUntil([this] { return Scene().Current().calls == 0; }));
        QCOMPARE(Scene().Current().frames.size(), std::size_t(1));
    }

    void aVarParameterShowsWhatItNames() {
        Open(QStringLiteral(BUBBLE_EXAMPLES_DIR "/swap_sort.pas"));
        QVERIFY(StepUntil([this] { return Scene().Current().calls == 1; }));
        const SceneFrame& swap = Scene().Current().frames[1];
        QCOMPARE(swap.title, std::string("swap(a \u2192 m[1], b \u2192 m[2])"));
        QCOMPARE(Label(swap, "a"), std::string("a \u2192 m[1]"));
        QCOMPARE(Value(swap, "a"), std::string("4"));
        QCOMPARE(Value(swap, "b"), std::string("1"));
        Shot("swap-entered");
        // A screen reader hears what a names, and its value.
        QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(&Scene())->child(1);
        QVERIFY(frame);
        QCOMPARE(frame->text(QAccessible::Name), QStringLiteral("swap, call 1 of 1"));
        QAccessibleInterface* a = frame->child(0);
        QVERIFY(a);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("a names m 1"));
        QVERIFY(a->text(QAccessible::Description).startsWith(QStringLiteral("4")));
        // a := b writes m[1]: a lights up with it.
        QVERIFY(StepUntil([this] {
            const auto& f = Scene().Current().frames;
            return f.size() > 1 && Find(f[1], "a").mark == Mark::Written;
        }));
        QCOMPARE(Value(Scene().Current().frames[1], "a"), std::string("1"));
        Shot("swap-written");
    }

    void aStringIsARowOfCharacters() {
        Open(QStringLiteral(BUBBLE_EXAMPLES_DIR "/palindrome.pas"));
        QVERIFY(StepUntil([this] { return Find(Globals(), "s").value.known; }));
        const SceneVariable& s = Find(Globals(), "s");
        QCOMPARE(s.kind, SceneKind::Text);
        QCOMPARE(s.shownHigh, 5);
        QString text;
        for (int i = 1; i <= 5; ++i)
            text += QString::fromStdString(Scene().CellOf(s, i).value.Caption());
        QCOMPARE(text, QStringLiteral("radar"));
        // backwards := backwards + s[i] reads the last character first.
        QVERIFY(StepUntil([this] { return Find(Globals(), "backwards").value.text.size() == 1; }));
        QCOMPARE(Scene().CellOf(Find(Globals(), "s"), 5).mark, Mark::Read);
        QCOMPARE(Scene().CellOf(Find(Globals(), "s"), 4).mark, Mark::None);
        Shot("palindrome");
    }

    void aMatrixIsOneGridThatFits_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::newRow("snake_fill")
            << QStringLiteral(BUBBLE_EXAMPLES_DIR "/snake_fill.pas") << 2 << 5;
        QTest::newRow("10x10 and four scalars") << Write("table.pas", kMatrix) << 10 << 10;
    }
    void aMatrixIsOneGridThatFits() {
        QFETCH(QString, path);
        QFETCH(int, rows);
        QFETCH(int, columns);
        Open(path);
        Deliver('S');
        while (form->Control().Enabled(Button::Next))
            Deliver('N'); // to the end: the values stay
        const SceneVariable* grid = nullptr;
        for (const SceneVariable& v : Globals().variables)
            if (v.kind == SceneKind::Grid)
                grid = &v;
        QVERIFY(grid);
        QCOMPARE(grid->ShownRows(), rows);
        QCOMPARE(grid->Columns(), columns);
        QCOMPARE(Scene().CellOf(*grid, 2, 1).value.known, true);
        QVERIFY(!Scene().verticalScrollBar()->isVisible());
        QVERIFY(!Scene().horizontalScrollBar()->isVisible());
        Shot(QTest::currentDataTag());
        QVERIFY2(Scene().Geometry().size.height() <= Scene().viewport()->height(),
                 qPrintable(QStringLiteral("%1 of %2 at %3 px")
                                .arg(Scene().Geometry().size.height())
                                .arg(Scene().viewport()->height())
                                .arg(Scene().Metrics().valuePixels)));
        QVERIFY(Scene().Metrics().valuePixels >= SceneMetrics::kSmallestValue);
        // Every cell of the grid lies in sight.
        const LaidVariable* laid = nullptr;
        for (const LaidVariable& l : Scene().Geometry().variables)
            if (&Globals().variables[static_cast<std::size_t>(l.variable)] == grid)
                laid = &l;
        QVERIFY(laid);
        const QRect last =
            SceneGeometry::CellRect(*laid, *grid, Scene().Metrics(), grid->high, grid->high2);
        QVERIFY(Scene().viewport()->rect().contains(Scene().InViewport(last)));
    }

    void aBigArrayOpensAndStepsAtOnce() {
        QElapsedTimer clock;
        clock.start();
        Open(Write("big.pas", kBig));
        Deliver('S');
        for (int n = 0; n < 6; ++n)
            Deliver('N');
        // Generous: the benchmark holds the real figure.
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
        const SceneVariable& a = Find(Globals(), "a");
        QVERIFY(a.shownHigh < 10);
        QVERIFY(a.unused > 1048000);
        QCOMPARE(a.high, 1048575);
        Shot("big");
    }

    // The cells a paint reads are exactly those whose rectangles meet the exposed part, for a
    // row laid over many lines: none missing at an edge, none read beyond.
    void cellsInSightAreThoseThatMeetIt() {
        bubble::Scene scene;
        scene.frames.resize(1);
        SceneVariable a;
        a.kind = SceneKind::Row;
        a.name = "a";
        a.low = -5;
        a.high = 100000;
        a.shownHigh = 500;
        a.unused = a.high - a.shownHigh;
        scene.frames[0].variables = {a};
        const SceneMetrics m = SceneMetrics::For(20);
        const SceneGeometry g = LayOut(scene, m, 440);
        QCOMPARE(g.variables.size(), std::size_t(1));
        const LaidVariable& laid = g.variables[0];
        QVERIFY(laid.perLine > 1);
        for (const QRect& r :
             {QRect(0, 0, 440, 1), QRect(0, 0, 440, 313), QRect(0, 400, 440, 313),
              QRect(0, laid.cells.y() + laid.lineStep - 1, 440, 2),
              QRect(0, g.size.height() - 50, 440, 100), QRect(0, g.size.height() + 10, 440, 100)}) {
            const auto [first, last] = SceneGeometry::CellsIn(laid, a, m, r);
            for (int i = a.low; i <= a.shownHigh; ++i) {
                const bool meets = SceneGeometry::CellRect(laid, a, m, i).intersects(r);
                const bool read = i >= first && i <= last;
                if (meets)
                    QVERIFY2(read, qPrintable(QStringLiteral("cell %1 in %2,%3 %4x%5")
                                                  .arg(i)
                                                  .arg(r.x())
                                                  .arg(r.y())
                                                  .arg(r.width())
                                                  .arg(r.height())));
            }
            // Whole lines at most: nothing beyond the lines that meet it.
            QVERIFY(last - first + 1 <= (r.height() / laid.lineStep + 2) * laid.perLine);
        }
    }

private:
    SceneView& Scene() { return *Child<SceneView>(*form, "Scene"); }
    const SceneFrame& Globals() { return Scene().Current().frames[0]; }
    static const SceneVariable& Find(const SceneFrame& f, const char* name) {
        for (const SceneVariable& v : f.variables)
            if (v.name == name)
                return v;
        qFatal("no variable %s", name);
    }
    static std::string Label(const SceneFrame& f, const char* name) {
        return Find(f, name).Label();
    }
    static std::string Value(const SceneFrame& f, const char* name) {
        return Find(f, name).value.Caption();
    }

    QString Write(const char* name, const QByteArray& text) {
        return WriteProgram(dir, name, text);
    }
    void Open(const QString& path) {
        OpenProgram(*form, path);
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void Deliver(char letter) { form->Deliver(*FindEventLetter(letter)); }
    // Starts a run and steps until the condition holds; false if the run ends first.
    bool StepUntil(const std::function<bool()>& done) {
        if (!form->Program().Running())
            Deliver('S');
        for (int n = 0; n < 2000; ++n) {
            if (done())
                return true;
            if (!form->Control().Enabled(Button::Next))
                return false;
            Deliver('N');
        }
        return false;
    }
    void Shot(const QString& name) {
        const QString folder = qEnvironmentVariable("BUBBLE_SCENE_SHOTS");
        if (!folder.isEmpty())
            form->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
    }

    QTemporaryDir dir;
    std::unique_ptr<TForm1> form;
};

BUBBLE_UI_TEST_MAIN(SceneWindowTest)
#include "scene_window_test.moc"
