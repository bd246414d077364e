// ScreenReaderWatch on a real session bus with the real accessibility bus launcher
// (at-spi-bus-launcher), whose ScreenReaderEnabled property the test sets the ways a desktop
// does: through the desktop's setting (GNOME's switch for its screen reader, which the launcher
// mirrors) and on the property itself. Runs in a session of its own (private-session.sh), so
// that the settings written land in a private HOME.

#include "ScreenReaderWatch.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUuid>

#include <cstring>

using namespace bubble;

namespace {

void Run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        qFatal("%s %s failed: %s", qPrintable(program), qPrintable(args.join(' ')),
               p.readAllStandardError().constData());
}

// The desktop's switch for its screen reader.
void SetDesktopSetting(bool on) {
    Run("gsettings", {"set", "org.gnome.desktop.a11y.applications", "screen-reader-enabled",
                      on ? "true" : "false"});
}

void SetProperty(bool on) {
    Run("dbus-send",
        {"--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
         "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
         "string:ScreenReaderEnabled", on ? "variant:boolean:true" : "variant:boolean:false"});
}

bool LauncherRuns() {
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(
        QStringLiteral("org.a11y.Bus"));
}

QList<bool> Signals(const QSignalSpy& spy) {
    QList<bool> got;
    for (const QList<QVariant>& args : spy)
        got << args.at(0).toBool();
    return got;
}

// The processes whose environment holds this line.
QStringList ProcessesMarked(const QByteArray& mark) {
    QStringList found;
    for (const QString& pid : QDir("/proc").entryList({"[0-9]*"}, QDir::Dirs)) {
        QFile env("/proc/" + pid + "/environ");
        if (env.open(QIODevice::ReadOnly) && env.readAll().split('\0').contains(mark))
            found << pid;
    }
    return found;
}

// The probe: a watch in a program without a session bus.
int Probe(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ScreenReaderWatch watch;
    QTimer::singleShot(500, &app, &QCoreApplication::quit);
    app.exec();
    std::printf("running=%d\n", watch.Running());
    return 0;
}

} // namespace

class ScreenReaderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"), "no session bus");
        QVERIFY2(QDir::homePath().contains("bubble-session"), "not in a private session");
    }

    // One session, in order: the launcher appears after the watch, the desktop's switch and the
    // property turn the screen reader on and off, and later watches read the value at once.
    void followsTheProperty() {
        ScreenReaderWatch watch;
        QSignalSpy spy(&watch, &ScreenReaderWatch::RunningChanged);
        // No launcher yet: nothing runs, and the watch does not start the launcher.
        QTest::qWait(500);
        QVERIFY(!watch.Running());
        QVERIFY(!LauncherRuns());

        // The desktop turns its screen reader on, which starts the launcher.
        SetDesktopSetting(true);
        Run("dbus-send", {"--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                          "org.a11y.Bus.GetAddress"});
        QTRY_VERIFY(watch.Running());

        SetProperty(false);
        QTRY_VERIFY(!watch.Running());
        SetProperty(true);
        QTRY_VERIFY(watch.Running());
        {
            ScreenReaderWatch later; // reads true at once
            QTRY_VERIFY(later.Running());
        }
        SetDesktopSetting(false);
        QTRY_VERIFY(!watch.Running());
        QCOMPARE(Signals(spy), (QList<bool>{true, false, true, false}));

        ScreenReaderWatch later;
        QSignalSpy laterSpy(&later, &ScreenReaderWatch::RunningChanged);
        SetProperty(true);
        QTRY_VERIFY(later.Running());
        QTRY_VERIFY(watch.Running());
        QCOMPARE(Signals(laterSpy), QList<bool>{true});
        SetProperty(false);
        QTRY_VERIFY(!later.Running());
    }

    // Without a session bus the watch starts no bus of its own (D-Bus would launch one through
    // the X server, dbus-launch, which then outlives the program).
    void withoutASessionBusStartsNothing() {
        const QByteArray mark = "BUBBLE_PROBE=" + QUuid::createUuid().toByteArray();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DBUS_SESSION_BUS_ADDRESS");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert(QString::fromLatin1(mark.split('=')[0]),
                   QString::fromLatin1(mark.split('=')[1]));
        QVERIFY(env.contains("DISPLAY"));
        QProcess probe;
        probe.setProcessEnvironment(env);
        probe.start(QCoreApplication::applicationFilePath(), {"--probe"});
        QVERIFY(probe.waitForFinished(10000));
        QCOMPARE(probe.readAllStandardOutput(), QByteArray("running=0\n"));
        QTest::qWait(200);
        const QStringList left = ProcessesMarked(mark);
        for (const QString& pid : left)
            QProcess::execute("kill", {"-KILL", pid});
        QVERIFY2(left.isEmpty(), qPrintable("started: " + left.join(' ')));
    }
};

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--probe") == 0)
        return Probe(argc, argv);
    QApplication app(argc, argv);
    ScreenReaderTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "screen_reader_test.moc"
