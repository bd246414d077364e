// Window time of the things a teacher does with a program from a file, against the fixed
// listing, in a shown window (run it under an X server: bench/README.md):
//
//   window_bench FILE.pas [REPEATS]
//
//  - open: Open(FILE) while the fixed listing runs in Auto, until the new window has painted
//    (its controls built, rendered and drawn);
//  - step: one Next (F8) until the window has painted it, for the fixed listing and for FILE,
//    over whole runs, started again as often as needed.
// Prints the median and the 90th percentile of each, in milliseconds, and the ratio of the
// steps' medians.

#include "Look.h"
#include "Unit1.h"
#include "events.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

struct Figures {
    double median;
    double p90;
};

Figures Of(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v[v.size() * 9 / 10]};
}

void Deliver(bubble::TForm1& form, char letter) {
    form.Deliver(*bubble::FindEventLetter(letter));
}

// The time from a command to the end of the paint it causes.
template <class F> double Timed(bubble::TForm1& form, F command) {
    const auto start = Clock::now();
    command();
    form.repaint();
    QApplication::processEvents();
    return Ms(Clock::now() - start);
}

std::vector<double> Steps(bubble::TForm1& form, int count) {
    std::vector<double> times;
    while (static_cast<int>(times.size()) < count) {
        if (!form.Control().Enabled(bubble::Button::Next))
            Deliver(form, 'S');
        times.push_back(Timed(form, [&] { Deliver(form, 'N'); }));
    }
    return times;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    bubble::ApplyApplicationLook();
    if (argc < 2) {
        std::fprintf(stderr, "usage: window_bench FILE.pas [REPEATS]\n");
        return 2;
    }
    const QString file = QString::fromLocal8Bit(argv[1]);
    const int repeats = argc > 2 ? std::max(5, std::atoi(argv[2])) : 30;

    std::vector<double> opens;
    for (int i = 0; i < repeats; ++i) {
        // The timer's interval is long: Auto runs, but no tick falls inside the measurement.
        bubble::TForm1 form(bubble::Random::Values({5, 4, 3, 2, 2}), 60000);
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            return 1;
        Deliver(form, 'S');
        Deliver(form, 'A');
        QApplication::processEvents();
        QString why;
        opens.push_back(Timed(form, [&] {
            if (!form.Open(file, why)) {
                std::fprintf(stderr, "window_bench: %s\n", qPrintable(why));
                std::exit(1);
            }
        }));
    }

    bubble::TForm1 fixed(bubble::Random::Values({5, 4, 3, 2, 2}), 60000);
    fixed.show();
    bubble::TForm1 opened(bubble::Random::Values({5, 4, 3, 2, 2}), 60000);
    QString why;
    if (!opened.Open(file, why))
        return 1;
    opened.show();
    if (!QTest::qWaitForWindowExposed(&fixed) || !QTest::qWaitForWindowExposed(&opened))
        return 1;
    const int steps = repeats * 20;
    Steps(fixed, 20); // warm-up
    Steps(opened, 20);
    const Figures f = Of(Steps(fixed, steps));
    const Figures p = Of(Steps(opened, steps));
    const Figures o = Of(opens);

    std::printf("%-34s %9s %9s\n", "", "median", "p90");
    std::printf("%-34s %9.2f %9.2f\n", "open while Auto runs (ms)", o.median, o.p90);
    std::printf("%-34s %9.3f %9.3f\n", "step, fixed listing (ms)", f.median, f.p90);
    std::printf("%-34s %9.3f %9.3f\n", "step, the file's program (ms)", p.median, p.p90);
    std::printf("%-34s %9.2f\n", "step ratio (file / fixed)", p.median / f.median);
    return 0;
}
