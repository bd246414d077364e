// A program that floods the screen with output, under a real X server with real keys
// (xdotool): Auto for a few seconds, then F8 held and pressed as fast as xdotool can, then F6,
// which must end the run at once (no queue of steps ahead of it); the screen keeps only its
// scrollback, under its note of the cut, and the process's memory stays bounded.

#include "../ui/fixture.h"
#include "program.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

using namespace bubble;
using namespace bubble::test;

namespace {

// 64 KiB a step, for ever: writeln of a number in a field of 65,535 characters.
constexpr char kFlood[] = "program flood;\n"
                          "var i: integer;\n"
                          "begin\n"
                          "  i := 0;\n"
                          "  repeat\n"
                          "    i := i + 1;\n"
                          "    writeln(i:65535);\n"
                          "  until false;\n"
                          "end.\n";

// Auto's wait between steps: the shortest the command line allows.
constexpr int kInterval = 100;

// From a key press to its effect on the buttons; a loaded machine gets the margin.
constexpr qint64 kStopMs = 100;
constexpr qint64 kLoadedStopMs = 400;

// The process's peak resident memory, in MiB (VmHWM).
long PeakMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong() / 1024;
    return -1;
}

// Runs xdotool, the window's events going on meanwhile.
void Xdotool(const QStringList& args) {
    RunTool(QStringLiteral("xdotool"), args);
}

// Presses F6 and answers the milliseconds until the buttons show the idle pattern, counted from
// before xdotool starts (its own start-up included).
qint64 StopMs(const QWidget& form) {
    QElapsedTimer clock;
    clock.start();
    QProcess key;
    key.start(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("F6")});
    while (!Shows(form, Pattern::Idle) && clock.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    const qint64 ms = clock.elapsed();
    key.waitForFinished(5000);
    return ms;
}

const pascal::Machine& Machine(const TForm1& form) {
    return static_cast<const pascal::Program&>(form.Program()).GetMachine();
}

// The load average over the last minute.
double Load() {
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().split(' ').first().toDouble() : 0;
}

} // namespace

class FloodTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

    void stopsAtOnceUnderAFlood() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("flood.pas"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(kFlood) == qint64(sizeof kFlood - 1));
        f.close();
        TForm1 form(Scripted({5, 4, 3, 2, 2}), kInterval);
        QString why;
        QVERIFY2(form.Open(path, why), qPrintable(why));
        form.CentreOnDesktop();
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        Xdotool({"windowfocus", "--sync", QString::number(form.winId())});
        QTRY_VERIFY(form.isActiveWindow());
        auto* memo = Child<QPlainTextEdit>(form, "Memo1");

        // Auto for a few seconds: far more output than the screen keeps.
        Xdotool({"key", "F7"});
        QTRY_VERIFY(form.Auto());
        QTest::qWait(4000);
        const std::uint64_t written = form.Program().GetView().Memo1().Written();
        qInfo("Auto wrote %llu KiB in 4 s", static_cast<unsigned long long>(written / 1024));
        QVERIFY(form.Program().GetView().Memo1().Cut() > 0);
        QVERIFY(ScreenText(form).startsWith(QStringLiteral("(earlier output cut off)\n")));

        // Manual running, then F8 held (the X server's auto-repeat), then pressed many times
        // at once.
        form.bbPauseAutoClick();
        QVERIFY(Shows(form, Pattern::Manual));
        const std::int64_t before = Machine(form).Steps();
        Xdotool({"keydown", "F8"});
        QTest::qWait(2000);
        Xdotool({"keyup", "F8"});
        // 300 presses that the window sees only once they are all there, as keys pressed
        // while it was busy: F6 comes after all of them.
        QStringList presses{"key", "--delay", "0"};
        for (int i = 0; i < 300; ++i)
            presses << QStringLiteral("F8");
        QProcess quick;
        quick.start(QStringLiteral("xdotool"), presses);
        QVERIFY(quick.waitForFinished(20000) && quick.exitCode() == 0);
        const std::int64_t stepped = Machine(form).Steps() - before;
        const qint64 stopMs = StopMs(form);
        const double load = Load();
        qInfo("F8: %lld steps; F6 took %lld ms (load %.1f); peak RSS %ld MiB",
              static_cast<long long>(stepped), stopMs, load, PeakMiB());
        QVERIFY(stepped > 0);
        QVERIFY(Shows(form, Pattern::Idle));
        QVERIFY2(stopMs <= (load > 2.5 ? kLoadedStopMs : kStopMs),
                 qPrintable(QStringLiteral("F6 took %1 ms at load %2").arg(stopMs).arg(load)));

        // The screen kept its scrollback, whole lines of the last numbers at its end.
        const QString shown = ScreenText(form);
        QVERIFY(shown.startsWith(QStringLiteral("(earlier output cut off)\n")));
        QVERIFY(shown.size() <= qsizetype(Screen::kKeepBytes + Screen::kSlackBytes) + 64);
        QVERIFY(shown.endsWith(QStringLiteral("\n")));
        QVERIFY(memo->document()->blockCount() <=
                int(Screen::kKeepLines + Screen::kSlackLines) + 2);
        QVERIFY2(PeakMiB() < 300, qPrintable(QStringLiteral("%1 MiB").arg(PeakMiB())));
    }
};

QTEST_MAIN(FloodTest)
#include "flood_test.moc"
