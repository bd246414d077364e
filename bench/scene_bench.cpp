// The variables' area of a file program's window (SceneView), in a shown window (run it under an
// X server: bench/README.md):
//
//  - MatrixStep: a step's paint of a 10x10 matrix with four scalars: the scene built again from
//    the program's state, laid out and the whole area painted into an image (the step itself,
//    and the X server's copy of the pixels, not counted);
//  - OpenBig: opening a program with a 1,048,576-cell array (Open, until the window has painted),
//    and its first steps (Start and five Nexts, each painted).

#include "Look.h"
#include "SceneView.h"
#include "Unit1.h"
#include "events.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace bubble;

constexpr char kMatrix[] = R"(program table;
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

constexpr char kBig[] = R"(program big;
var
  a: array[0..1048575] of integer;
  i: integer;
begin
  for i := 0 to 1048575 do
    a[i] := i
end.
)";

QString Write(const QTemporaryDir& dir, const char* name, const char* text) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text) < 0)
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

std::unique_ptr<TForm1> ShownForm() {
    auto form = std::make_unique<TForm1>(Random::Values({5, 4, 3, 2, 2}));
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        qFatal("the window did not show");
    return form;
}

void Deliver(TForm1& form, char letter) {
    form.Deliver(*FindEventLetter(letter));
}

void MatrixStep(benchmark::State& state) {
    QTemporaryDir dir;
    auto form = ShownForm();
    QString why;
    if (!form->Open(Write(dir, "table.pas", kMatrix), why))
        qFatal("%s", qPrintable(why));
    // Halfway through the fill: half the grid written, a cell and k marked.
    Deliver(*form, 'S');
    for (int n = 0; n < 150; ++n)
        Deliver(*form, 'N');
    auto* scene = form->findChild<SceneView*>(QStringLiteral("Scene"));
    // Painted into an image of the area's size: the paint itself, not the X server's copy.
    QImage image(scene->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        scene->Show(form->Program());
        scene->viewport()->render(&image);
    }
}
BENCHMARK(MatrixStep)->Unit(benchmark::kMicrosecond)->UseRealTime();

void OpenBig(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = Write(dir, "big.pas", kBig);
    for (auto _ : state) {
        auto form = ShownForm();
        QString why;
        const auto start = std::chrono::steady_clock::now();
        if (!form->Open(path, why))
            qFatal("%s", qPrintable(why));
        form->repaint();
        QApplication::processEvents();
        const auto opened = std::chrono::steady_clock::now();
        Deliver(*form, 'S');
        for (int n = 0; n < 5; ++n) {
            Deliver(*form, 'N');
            form->repaint();
        }
        const auto stepped = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(opened - start).count());
        state.counters["steps_ms"] =
            std::chrono::duration<double, std::milli>(stepped - opened).count();
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenBig)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ApplyApplicationLook();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
