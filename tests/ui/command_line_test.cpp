// bubble-trace's command line: what it accepts, and the program's answers to bad input, --help,
// --version and a missing display, run as a process.

#include "CommandLine.h"

#include <QProcess>
#include <QTest>

using namespace bubble;

namespace {

struct Outcome {
    int status = -1;
    QString out;
    QString err;
};

// Runs bubble-trace where no display can be opened: whatever gets as far as Qt fails there, so
// an answer with another status came before any window.
Outcome RunProgram(const QStringList& args, bool display = false) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    if (display)
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(BUBBLE_TRACE_EXE), args);
    Outcome o;
    if (!p.waitForFinished(10000)) {
        p.kill();
        p.waitForFinished();
        return o;
    }
    o.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    o.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    o.err = QString::fromLocal8Bit(p.readAllStandardError());
    return o;
}

QStringList Args(const char* line) {
    return QString::fromUtf8(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// One line, ending in a line break.
bool OneLine(const QString& s) {
    return s.endsWith(QLatin1Char('\n')) && s.count(QLatin1Char('\n')) == 1;
}

class EnvironmentGuard {
public:
    EnvironmentGuard() {
        for (const char* name : kNames)
            saved_.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
    }
    ~EnvironmentGuard() {
        for (const Saved& s : saved_)
            s.set ? qputenv(s.name, s.value) : qunsetenv(s.name);
    }
    static constexpr const char* kNames[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};

private:
    struct Saved {
        const char* name;
        QByteArray value;
        bool set;
    };
    std::vector<Saved> saved_;
};

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void accepted_data() {
        QTest::addColumn<QString>("args");
        QTest::addColumn<QString>("values"); // the values every run draws; empty: random
        QTest::addColumn<int>("interval");
        QTest::newRow("none") << ""
                              << "" << 1000;
        QTest::newRow("worst case") << "--values 5,5,4,3,2"
                                    << "5,5,4,3,2" << 1000;
        QTest::newRow("with =") << "--values=2,2,3,4,5 --interval=100"
                                << "2,2,3,4,5" << 100;
        QTest::newRow("slowest") << "--interval 10000"
                                 << "" << 10000;
        QTest::newRow("blanks around values") << "--values= 2, 3,4 ,5,5"
                                              << "2,3,4,5,5" << 1000;
        QTest::newRow("the last one counts") << "--interval 500 --interval 2000 --values 3,3,3,3,3"
                                             << "3,3,3,3,3" << 2000;
    }
    void accepted() {
        QFETCH(QString, args);
        QFETCH(QString, values);
        QFETCH(int, interval);
        // "--values= 2, 3,4 ,5,5" is one argument with blanks in it.
        QStringList arguments{QStringLiteral("bubble-trace")};
        if (args.startsWith(QStringLiteral("--values= ")))
            arguments << args;
        else
            arguments << args.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const CommandLine c = ParseCommandLine(arguments);
        QCOMPARE(c.outcome, CommandLine::Outcome::Run);
        QCOMPARE(c.options.interval, interval);
        if (values.isEmpty()) {
            QVERIFY(!c.options.values);
            return;
        }
        QVERIFY(c.options.values);
        QStringList got;
        for (int v : *c.options.values)
            got << QString::number(v);
        QCOMPARE(got.join(QLatin1Char(',')), values);
        // Every run draws exactly these: the generator is the scripted one.
        QVERIFY(RandomFor(c.options) == Random::Values(*c.options.values));
    }

    // Qt's own options are the application object's: they pass our parser untouched, with their
    // values, and -platform or -display says where a window can open.
    void qtOptionsPassThrough_data() {
        QTest::addColumn<QString>("args");
        QTest::addColumn<bool>("displayGiven");
        QTest::newRow("platform") << "-platform offscreen --values 5,5,4,3,2" << true;
        QTest::newRow("two dashes and =") << "--platform=xcb --values 5,5,4,3,2" << true;
        QTest::newRow("display") << "-display :1 --values 5,5,4,3,2" << true;
        QTest::newRow("session restore")
            << "-session 10d2e5c1a5f8d3c47 --values 5,5,4,3,2 -reverse" << false;
        QTest::newRow("style") << "--values 5,5,4,3,2 -style fusion -widgetcount" << false;
    }
    void qtOptionsPassThrough() {
        QFETCH(QString, args);
        QFETCH(bool, displayGiven);
        const CommandLine c = ParseCommandLine(QStringList{QStringLiteral("bubble-trace")} +
                                               args.split(QLatin1Char(' ')));
        QCOMPARE(c.outcome, CommandLine::Outcome::Run);
        QVERIFY(c.options.values == (std::array<int, 5>{5, 5, 4, 3, 2}));
        QCOMPARE(c.options.displayGiven, displayGiven);
        if (displayGiven) {
            const EnvironmentGuard guard;
            for (const char* name : EnvironmentGuard::kNames)
                qunsetenv(name);
            QCOMPARE(DisplayProblem(c.options), QString());
        }
        // A value of Qt's option is not read as ours, and ours are still checked after it.
        const Outcome o = RunProgram(args.split(QLatin1Char(' '))
                                     << QStringLiteral("--interval") << QStringLiteral("50"));
        QCOMPARE(o.status, 2);
        QVERIFY2(o.err.startsWith(QStringLiteral("bubble-trace: --interval: 50 is outside")),
                 qPrintable(o.err));
    }

    // Each bad input: status 2, nothing on standard output, one line on standard error that
    // names the option and what it accepts.
    void badInput_data() {
        QTest::addColumn<QString>("args");
        QTest::addColumn<QString>("message");
        const QString values =
            "; give five whole numbers from 2 to 5, separated by commas, such as 5,5,4,3,2";
        const QString interval = "; give a whole number of milliseconds from 100 to 10000";
        const QString options = "; the options are --values, --interval, --help and --version";
        struct Row {
            const char* tag;
            const char* args;
            QString message;
        };
        const Row rows[] = {
            {"four values", "--values 5,5,4,3", "--values: \"5,5,4,3\" has 4 values" + values},
            {"six values", "--values 5,5,4,3,2,2",
             "--values: \"5,5,4,3,2,2\" has 6 values" + values},
            {"one value", "--values 5", "--values: \"5\" has 1 value" + values},
            {"a trailing comma", "--values 5,5,4,3,2,",
             "--values: \"5,5,4,3,2,\" has 6 values" + values},
            {"values empty", "--values=", "--values: no values" + values},
            {"values missing", "--values", "--values: no values" + values},
            {"value 6", "--values 5,5,4,3,6", "--values: 6 is outside 2..5" + values},
            {"value 1", "--values 1,5,4,3,2", "--values: 1 is outside 2..5" + values},
            {"value 0", "--values 5,5,0,3,2", "--values: 0 is outside 2..5" + values},
            {"negative value", "--values 5,5,-3,3,2", "--values: -3 is outside 2..5" + values},
            {"huge value", "--values 5,5,4,3,99999999999999999999",
             "--values: 99999999999999999999 is outside 2..5" + values},
            {"a word", "--values 5,x,4,3,2", "--values: \"x\" is not a whole number" + values},
            {"a fraction", "--values 5,5,4.0,3,2",
             "--values: \"4.0\" is not a whole number" + values},
            {"an empty value", "--values 5,,4,3,2",
             "--values: \"\" is not a whole number" + values},
            {"semicolons", "--values=5;5;4;3;2", "--values: \"5;5;4;3;2\" has 1 value" + values},
            {"interval 99", "--interval 99", "--interval: 99 is outside 100..10000" + interval},
            {"interval 10001", "--interval 10001",
             "--interval: 10001 is outside 100..10000" + interval},
            {"interval 0", "--interval 0", "--interval: 0 is outside 100..10000" + interval},
            {"negative interval", "--interval -500",
             "--interval: -500 is outside 100..10000" + interval},
            {"huge interval", "--interval 4294968296",
             "--interval: 4294968296 is outside 100..10000" + interval},
            {"interval as a word", "--interval fast",
             "--interval: \"fast\" is not a whole number" + interval},
            {"interval with a unit", "--interval 500ms",
             "--interval: \"500ms\" is not a whole number" + interval},
            {"interval empty", "--interval=", "--interval: \"\" is not a whole number" + interval},
            {"interval missing", "--interval", "--interval: no value" + interval},
            {"good values, bad interval", "--values 5,5,4,3,2 --interval 50",
             "--interval: 50 is outside 100..10000" + interval},
            {"unknown long option", "--speed 3", "unknown option '--speed'" + options},
            {"unknown short option", "-x", "unknown option '-x'" + options},
            {"Qt's help of its own options", "--help-all", "unknown option '--help-all'" + options},
            {"values without their option", "5 5 4 3 2", "unexpected argument \"5\"" + options},
        };
        for (const Row& r : rows)
            QTest::newRow(r.tag) << QString::fromUtf8(r.args) << r.message;
    }
    void badInput() {
        QFETCH(QString, args);
        QFETCH(QString, message);
        const Outcome o = RunProgram(args.split(QLatin1Char(' '), Qt::SkipEmptyParts));
        QCOMPARE(o.status, 2);
        QCOMPARE(o.out, QString());
        QCOMPARE(o.err, QStringLiteral("bubble-trace: ") + message + QLatin1Char('\n'));
        // Even where a window could open, none does.
        QCOMPARE(RunProgram(args.split(QLatin1Char(' '), Qt::SkipEmptyParts), true).status, 2);
    }

    void helpListsTheOptionsAndTheKeys() {
        for (const char* option : {"--help", "-h", "--values 9 --help"}) {
            const Outcome o = RunProgram(Args(option));
            QCOMPARE(o.status, 0);
            QCOMPARE(o.err, QString());
            QVERIFY2(o.out.startsWith(QStringLiteral("Usage: bubble-trace [options]\n")),
                     qPrintable(o.out));
            for (const char* text : {"--values <V1,...,V5>", "--interval <ms>", "-h, --help",
                                     "-v, --version", "100 to", "10000"})
                QVERIFY2(o.out.contains(QString::fromUtf8(text)), text);
            // Every key of the window, with what it does, in key order.
            const char* const keys[] = {
                "  F5          Start: begin a trace and run its first step\n",
                "  F6          Stop: end the trace\n",
                "  F7          Auto: begin a trace that runs by itself, one step per interval\n",
                "  F8          Next: run the next step\n",
                "  Backspace   Back: go back one step (while Next is available)\n",
                "  Ctrl+C      copy the listing to the clipboard\n",
            };
            QString expected = QStringLiteral("Keys:\n");
            for (const char* k : keys)
                expected += QString::fromUtf8(k);
            QVERIFY2(o.out.contains(expected), qPrintable(o.out));
            QVERIFY(o.out.contains(QStringLiteral("bubble-trace --values 5,5,4,3,2 --interval")));
        }
    }

    void versionIsTheProjectVersion() {
        for (const char* option : {"--version", "-v"}) {
            const Outcome o = RunProgram(Args(option));
            QCOMPARE(o.status, 0);
            QCOMPARE(o.out, QStringLiteral("bubble-trace " BUBBLE_PROJECT_VERSION "\n"));
            QCOMPARE(o.err, QString());
        }
    }

    // Without a display: one line, status 1, instead of Qt's abort.
    void noDisplay() {
        for (const char* args : {"", "--values 5,5,4,3,2 --interval 2000"}) {
            const Outcome o = RunProgram(Args(args));
            QCOMPARE(o.status, 1);
            QCOMPARE(o.out, QString());
            QVERIFY2(OneLine(o.err), qPrintable(o.err));
            QVERIFY2(o.err.startsWith(QStringLiteral("bubble-trace: cannot open a window: no "
                                                     "display")),
                     qPrintable(o.err));
        }
    }

    // Any one of the three variables lets Qt try to open a display; an empty one does not.
    void displayProblemReadsTheThreeVariables() {
        const EnvironmentGuard guard;
        for (const char* name : EnvironmentGuard::kNames)
            qunsetenv(name);
        QVERIFY(!DisplayProblem().isEmpty());
        for (const char* name : EnvironmentGuard::kNames)
            qputenv(name, "");
        QVERIFY(!DisplayProblem().isEmpty());
        for (const char* name : EnvironmentGuard::kNames) {
            qputenv(name, "x");
            QVERIFY2(DisplayProblem().isEmpty(), name);
            qputenv(name, "");
        }
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
