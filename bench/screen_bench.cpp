// A program that floods the screen, in a shown window: the time of one round of its loop (three
// Next steps: i := i + 1, a writeln of 64 KiB, the until test), each step shown and painted as
// in the window, at the start of a run and after 1 MB and 100 MB of output. Run it under an X
// server or offscreen (bench/README.md):
//
//   QT_QPA_PLATFORM=offscreen build/bench/screen_bench
//
// Counters: MB_before is the output written before the measured round (the mean over the
// iterations); rss_MiB the process's resident memory at the end.

#include "Look.h"
#include "Unit1.h"
#include "events.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

using namespace bubble;

constexpr char kFlood[] = "program flood;\n"
                          "var i: integer;\n"
                          "begin\n"
                          "  i := 0;\n"
                          "  repeat\n"
                          "    i := i + 1;\n"
                          "    writeln(i:65535);\n"
                          "  until false;\n"
                          "end.\n";

constexpr std::uint64_t kMB = 1000 * 1000;

struct Window {
    QTemporaryDir dir;
    std::unique_ptr<TForm1> form;
};

Window& Shown() {
    static Window w = [] {
        Window made;
        const QString path = made.dir.filePath(QStringLiteral("flood.pas"));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(kFlood) < 0)
            std::abort();
        f.close();
        made.form = std::make_unique<TForm1>(Random::Values({5, 4, 3, 2, 2}), 60000);
        QString why;
        if (!made.form->Open(path, why))
            std::abort();
        made.form->show();
        if (!QTest::qWaitForWindowExposed(made.form.get()))
            std::abort();
        return made;
    }();
    return w;
}

std::uint64_t Written(const TForm1& form) {
    return form.Program().GetView().Memo1().Written();
}

// One Next, shown and painted.
void Step(TForm1& form) {
    form.Deliver(*FindEventLetter('N'));
    form.repaint();
    QApplication::processEvents();
}

// A fresh run, stepped until it wrote at least this much.
void RunTo(TForm1& form, std::uint64_t bytes) {
    form.Deliver(*FindEventLetter('X'));
    form.Deliver(*FindEventLetter('S'));
    while (Written(form) < bytes)
        Step(form);
    // At the top of the loop, before i := i + 1.
    while (form.Program().GetView().CurrentLine() != 7)
        Step(form);
    Step(form);
    QApplication::processEvents();
}

long RssMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong() / 1024;
    return -1;
}

// A round of the loop after `mb` MB of output; the run starts again (untimed) whenever it is
// more than 10 % past that (for 0, before every round: the first round of a run).
void LoopRound(benchmark::State& state) {
    TForm1& form = *Shown().form;
    const std::uint64_t from = static_cast<std::uint64_t>(state.range(0)) * kMB;
    const std::uint64_t slack = from / 10;
    double before = 0;
    RunTo(form, from);
    for (auto _ : state) {
        state.PauseTiming();
        if (Written(form) > from + slack)
            RunTo(form, from);
        before += static_cast<double>(Written(form));
        state.ResumeTiming();
        for (int i = 0; i < 3; ++i)
            Step(form);
    }
    state.counters["MB_before"] = before / static_cast<double>(state.iterations()) / kMB;
    state.counters["rss_MiB"] = static_cast<double>(RssMiB());
}
BENCHMARK(LoopRound)->Arg(0)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ApplyApplicationLook();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Shown().form.reset();
    return 0;
}
