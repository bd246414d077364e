// bubble-trace's command line and start-up, run as a process: what it accepts, Qt's own options,
// its answers to bad input, --help and --version (also when they cannot be written), and the one
// line it gives where no usable window can be opened, also in hostile environments (a display or
// compositor that never speaks, cookie files that never end, platforms without a window system),
// each within a time bound. Some rows need an X server: the test starts its own Xvfb, which asks
// for a cookie (as every desktop's X server does).

#include "CommandLine.h"
#include "KeyWords.h"
#include "Look.h"
#include "StartupCheck.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <arpa/inet.h>
#include <iconv.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace bubble;

namespace {

// What one run of the program left behind. status stays -1 when the run had to be killed or
// crashed, a value no row expects. errBytes keeps standard error as it came, since text that is
// not UTF-8 would be damaged in err.
struct Outcome {
    int status = -1;
    QString out;
    QString err;
    QByteArray errBytes;
};

// Run turns this into the path of the program to start. The rows of hostile carry it in an int
// column, and hostile casts it back.
enum class Binary {
    Installed,  // the program as built, with every platform plugin of the system
    FewPlugins, // a copy whose qt.conf gives it only the xcb, offscreen and minimal plugins
    BrokenXcb,  // a copy whose only xcb plugin does not load, beside offscreen
};
// Pipe collects standard output for Outcome::out. With Full every write fails for lack of space,
// and with Closed the program starts without a standard output at all.
enum class Stdout { Pipe, Full, Closed };

// The endings of the messages, kept once for the rows that expect them. Each begins with a
// semicolon because the reason comes before it: "--values: 6 is outside 2..5" and then this text.
const QString kValues =
    QStringLiteral("; give five whole numbers from 2 to 5, separated by commas, such as 5,5,4,3,2");
const QString kInterval = QStringLiteral("; give a whole number of milliseconds from 100 to 10000");
const QString kOptions =
    QStringLiteral("; the options are --values, --interval, --random, --help and --version");
// The same options as above, but for a word that is no option: a first one is taken as the program
// file, and the next one gets this hint.
const QString kOneFile = QStringLiteral(
    "; give one program file, with the options --values, --interval, --random, --help and "
    "--version");
// Unlike the hint for --values, this one names no count and no range, and zero is among its
// examples.
const QString kRandom = QStringLiteral("; give whole numbers separated by commas, such as 3,0,7");

// The variables that choose a platform, a plugin, a scale or a bus: the rows set what they need.
constexpr const char* kChoosing[] = {"DISPLAY",
                                     "WAYLAND_DISPLAY",
                                     "WAYLAND_SOCKET",
                                     "XDG_SESSION_TYPE",
                                     "QT_QPA_PLATFORM",
                                     "QT_QPA_PLATFORM_PLUGIN_PATH",
                                     "QT_PLUGIN_PATH",
                                     "QT_SCALE_FACTOR",
                                     "QT_SCREEN_SCALE_FACTORS",
                                     "QT_FONT_DPI",
                                     "QT_ENABLE_HIGHDPI_SCALING",
                                     "XAUTHORITY",
                                     "DBUS_SESSION_BUS_ADDRESS",
                                     "QT_LOGGING_RULES",
                                     "QT_QPA_FB_DRM",
                                     "TMPDIR",
                                     "LOCPATH"};

// Clears the choosing variables of this process and puts them back when it goes out of scope.
// platformChoice needs it because it calls ChoosePlatform in the test's own process, while Run
// gives a child process an environment of its own.
class EnvironmentGuard {
public:
    EnvironmentGuard() {
        // Everything is saved before anything is cleared. qgetenv returns an empty array both for
        // an unset and for an empty variable, so whether the variable was set is kept apart.
        for (const char* name : kChoosing)
            saved_.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        for (const char* name : kChoosing)
            qunsetenv(name);
    }
    ~EnvironmentGuard() {
        // Runs also when a failing check leaves the test early, so the next row starts from the
        // same environment. A variable that was set but empty is set again and not removed,
        // because platforms are chosen differently in the two cases.
        for (const Saved& s : saved_)
            s.set ? qputenv(s.name, s.value) : qunsetenv(s.name);
    }

private:
    struct Saved {
        const char* name;
        QByteArray value;
        bool set;
    };
    // The names point to the literals of kChoosing, which outlive every guard.
    std::vector<Saved> saved_;
};

// One line, ending in a line break.
bool OneLine(const QString& s) {
    // An empty text fails, and so do a last line without its line break and "a\nb\n", which has
    // two.
    return s.endsWith(QLatin1Char('\n')) && s.count(QLatin1Char('\n')) == 1;
}

QByteArray Cookie() {
    QByteArray data(16, '\0');
    // fillRange counts 32-bit numbers, so 4 of them fill the 16 bytes.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(data.data()), 4);
    return data;
}

// An Xauthority entry for every display of every host: the server reads its cookie, libxcb
// finds it whatever the display's number.
QByteArray WildcardAuthority(const QByteArray& cookie) {
    // A field is its length in two bytes, high byte first, and then its content. The 18 characters
    // of MIT-MAGIC-COOKIE-1 become the bytes 00 12 in hexadecimal and then the name.
    const auto field = [](const QByteArray& b) {
        return QByteArray(1, static_cast<char>(b.size() >> 8)) +
               QByteArray(1, static_cast<char>(b.size() & 0xFF)) + b;
    };
    // The family FF FF stands for any address, and the empty address and display number leave the
    // entry open to every display. With a 16-byte cookie the entry is 2 + 2 + 2 + 20 + 18 = 44
    // bytes long.
    return QByteArray("\xFF\xFF", 2) + field({}) + field({}) + field("MIT-MAGIC-COOKIE-1") +
           field(cookie);
}

// A listening socket that never accepts and never speaks; -1 if it cannot be had.
int SilentTcp(int& port) {
    // X display N is reached over TCP at port 6000 + N, so these ports are the displays 100 to
    // 399. port is the caller's variable and ends up holding the port of the returned socket.
    for (port = 6100; port < 6400; ++port) {
        // SOCK_CLOEXEC keeps the programs started later from inheriting the socket.
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<quint16>(port));
        // Bound to the loopback address, so that only this machine can reach it.
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The kernel completes connections to a listening socket without any accept, so a client
        // gets through and then waits for an answer. A port in use makes bind fail, and the next
        // one is tried.
        if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(fd, 8) == 0)
            return fd;
        ::close(fd);
    }
    return -1;
}

// The encoded path and a zero byte must fit into sun_path, and nothing may exist at the path yet,
// or bind fails. The address is zeroed first, so the copied path is terminated.
int SilentUnix(const QString& path, int backlog) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    const QByteArray p = QFile::encodeName(path);
    std::copy(p.begin(), p.end(), a.sun_path);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd, backlog) != 0)
        return -1;
    return fd;
}

// Fills the backlog of the socket at path with connections that stay open.
QList<int> FillBacklog(const QString& path) {
    QList<int> fds;
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    const QByteArray p = QFile::encodeName(path);
    std::copy(p.begin(), p.end(), a.sun_path);
    for (int i = 0; i < 64; ++i) {
        // Non-blocking, because a blocking connect would wait for a place in a full backlog
        // instead of failing.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
            ::close(fd);
            // The first refusal shows that the backlog is full. The 64 only bounds the loop.
            break;
        }
        fds << fd;
    }
    // The caller takes over the descriptors; initTestCase puts them into sockets_, which
    // cleanupTestCase closes.
    return fds;
}

// UTF-8 text in another encoding, as a terminal of that locale shows it.
QByteArray Encoded(const QString& text, const char* encoding) {
    const QByteArray utf8 = text.toUtf8();
    // //TRANSLIT replaces characters that the encoding lacks with similar ones: KOI8-R has no «
    // and », which the Russian message uses.
    const iconv_t cd = ::iconv_open((QByteArray(encoding) + "//TRANSLIT").constData(), "UTF-8");
    // Four bytes of room for each byte of UTF-8 are more than the one-byte encodings used here can
    // need.
    QByteArray out(utf8.size() * 4, '\0');
    char* in = const_cast<char*>(utf8.constData());
    char* to = out.data();
    std::size_t inLeft = static_cast<std::size_t>(utf8.size());
    std::size_t toLeft = static_cast<std::size_t>(out.size());
    ::iconv(cd, &in, &inLeft, &to, &toLeft);
    ::iconv_close(cd);
    // iconv lowers toLeft by what it writes. For 10 bytes of UTF-8 the buffer has 40; if 5 are
    // written, toLeft is 35 and the result is cut to 5.
    out.resize(out.size() - static_cast<qsizetype>(toLeft));
    return out;
}

} // namespace

// The copies of the program, the silent sockets, the locales and the X server are made once, in
// initTestCase, and shared by the tests. Their paths and numbers are known only then, so rows name
// them by placeholders such as {x} or {work}, which Fill replaces when a row is run. An empty
// display_ or locales_ means that what needs it is skipped.
class CommandLineTest : public QObject {
    Q_OBJECT

    QTemporaryDir work_;
    QString runtime_;    // XDG_RUNTIME_DIR of the runs
    QString fewPlugins_; // the copy with few plugins
    QProcess xvfb_;
    QString display_;     // ":N" of the test's X server; empty without one
    QString xauth_;       // its cookie file
    QString freeDisplay_; // a display number no server has
    QString broken_;      // the copy whose xcb plugin does not load
    QString silentX_;     // "127.0.0.1:N", where something takes connections and never speaks
    QString vncPort_;     // a port for the vnc rows
    QString locales_;     // KOI8-R and CP1251 locales made by the test; empty if none could be
    QList<int> sockets_;  // the silent sockets and what fills their backlog

    // s is a copy, and replace changes it in place, so the calls can be chained. The closing brace
    // keeps {x} from matching the start of {xauth}. With display_ at ":5", "{x}.7" becomes ":5.7".
    QString Fill(QString s) const {
        return s.replace(QStringLiteral("{x}"), display_)
            .replace(QStringLiteral("{xauth}"), xauth_)
            .replace(QStringLiteral("{free}"), freeDisplay_)
            .replace(QStringLiteral("{runtime}"), runtime_)
            .replace(QStringLiteral("{silentx}"), silentX_)
            .replace(QStringLiteral("{vnc}"), vncPort_)
            .replace(QStringLiteral("{locales}"), locales_)
            .replace(QStringLiteral("{work}"), work_.path());
    }

    // Looks for "{x" without the closing brace, which finds both {x} and {xauth}. It must be given
    // the row's text before Fill, since no placeholder is left afterwards.
    bool NeedsX(const QStringList& env, const QStringList& args) const {
        return (env + args).join(QLatin1Char(' ')).contains(QStringLiteral("{x"));
    }

    // Runs the program with the environment of this process, less every variable that chooses
    // a platform, plugin, scale or bus, plus env ("NAME=value"; "-NAME" unsets it); in the C
    // locale, with a TMPDIR and a working folder of the test's own (tmp/ and cwd/, left empty).
    Outcome Run(const QStringList& args, const QStringList& env = {},
                Binary binary = Binary::Installed, Stdout output = Stdout::Pipe) const {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        // A display or platform set where the tests are started would otherwise decide the outcome
        // of a row.
        for (const char* name : kChoosing)
            e.remove(QString::fromLatin1(name));
        // These defaults go in before env, so a row can replace them, as the test of the
        // terminal's encoding does with LC_ALL.
        e.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        e.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_);
        e.insert(QStringLiteral("TMPDIR"), work_.filePath(QStringLiteral("tmp")));
        for (const QString& entry : env) {
            // "-XDG_RUNTIME_DIR" removes the variable, which is not the same as
            // "XDG_RUNTIME_DIR=", which sets it to an empty text.
            if (entry.startsWith(QLatin1Char('-'))) {
                e.remove(entry.mid(1));
                continue;
            }
            // Split at the first equals sign only: "QT_QPA_PLATFORM=vnc:port={vnc}" sets
            // QT_QPA_PLATFORM to "vnc:port=" and the port number.
            const qsizetype equals = entry.indexOf(QLatin1Char('='));
            e.insert(entry.left(equals), Fill(entry.mid(equals + 1)));
        }
        // Arguments may hold placeholders too, as in "-display {x}".
        QStringList filled;
        for (const QString& a : args)
            filled << Fill(a);
        const QString program =
            binary == Binary::FewPlugins  ? fewPlugins_ + QStringLiteral("/bubble-trace")
            : binary == Binary::BrokenXcb ? broken_ + QStringLiteral("/bubble-trace")
                                          : QStringLiteral(BUBBLE_TRACE_EXE);
        QProcess p;
        p.setProcessEnvironment(e);
        // Relative file names among the arguments, such as "binary.pas", are looked up here.
        p.setWorkingDirectory(work_.filePath(QStringLiteral("cwd")));
        // Every write to /dev/full fails with "No space left on device".
        if (output == Stdout::Full)
            p.setStandardOutputFile(QStringLiteral("/dev/full"));
        // The shell takes the first word after the script as $0, here the program, and the others
        // as $@. The >&- closes standard output, and exec puts the program in the shell's place,
        // so the exit status and a kill belong to the program itself.
        if (output == Stdout::Closed)
            p.start(QStringLiteral("/bin/sh"),
                    QStringList{QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$@\" >&-"),
                                program} +
                        filled);
        else
            p.start(program, filled);
        Outcome o;
        // Also false when the program could not be started. The outcome returned then is
        // untouched: status -1 and no text.
        if (!p.waitForFinished(20000)) {
            p.kill();
            p.waitForFinished();
            return o;
        }
        // After a crash exitCode means nothing, so the crash is reported as -1.
        o.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        o.out = QString::fromUtf8(p.readAllStandardOutput());
        o.errBytes = p.readAllStandardError();
        o.err = QString::fromUtf8(o.errBytes);
        return o;
    }

    // Xvfb on a free display, with a cookie in the file xauth_.
    void StartX() {
        // Without Xvfb display_ stays empty, and the rows that need a server are skipped instead
        // of failing.
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return;
        xauth_ = work_.filePath(QStringLiteral("xauthority"));
        QFile f(xauth_);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(WildcardAuthority(Cookie()));
        // Closing writes the entry out, which must have happened before the server reads the file.
        f.close();
        // The server's own messages go to the test's standard error, and the pipe read below
        // carries only its standard output.
        xvfb_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // With -displayfd 1 Xvfb picks a free display itself and writes its number to standard
        // output. -auth makes it ask for the cookie. Screen 0 is the only one it gets, which the
        // row "no such screen" relies on.
        xvfb_.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"),
                           QStringLiteral("-auth"), xauth_, QStringLiteral("-nolisten"),
                           QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                           QStringLiteral("1280x1024x24")});
        QByteArray number;
        // The number can arrive in pieces, and "1" may be the start of "12", so only the line
        // break shows that it is complete. The loop also ends when 20 seconds pass without output
        // or the server ends; the check below tells these cases apart.
        while (!number.contains('\n') && xvfb_.waitForReadyRead(20000))
            number += xvfb_.readAllStandardOutput();
        QVERIFY2(number.contains('\n'), "Xvfb did not say its display");
        // The output "5" with its line break becomes ":5".
        display_ = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    }

private slots:
    void initTestCase() {
        // All that follows is made inside this folder, which QTemporaryDir removes at the end.
        QVERIFY(work_.isValid());
        runtime_ = work_.filePath(QStringLiteral("runtime"));
        QVERIFY(QDir().mkdir(runtime_));
        // Mode 0700, which Qt expects of XDG_RUNTIME_DIR. With another mode it prints a warning,
        // and the tests that compare standard error as a whole would fail.
        QVERIFY(QFile::setPermissions(runtime_, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ExeOwner));

        // The copy with few plugins: qt.conf beside the program names its plugin folder.
        fewPlugins_ = work_.filePath(QStringLiteral("few"));
        QVERIFY(QDir().mkpath(fewPlugins_ + QStringLiteral("/plugins/platforms")));
        // A copy and not a link: Qt looks for qt.conf beside the real file, so a link would lead
        // it to the folder of the program as built.
        QVERIFY(QFile::copy(QStringLiteral(BUBBLE_TRACE_EXE),
                            fewPlugins_ + QStringLiteral("/bubble-trace")));
        QFile conf(fewPlugins_ + QStringLiteral("/qt.conf"));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write("[Paths]\nPlugins=" + (fewPlugins_ + QStringLiteral("/plugins")).toUtf8() +
                   "\n");
        conf.close();
        // The plugins are those of the Qt installation that this test itself uses.
        const QString system =
            QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/");
        // With these three alone, the list in the message "give one of minimal, offscreen, xcb" is
        // the same on every machine. No Wayland plugin is among them, which another row needs.
        for (const char* plugin : {"libqxcb.so", "libqoffscreen.so", "libqminimal.so"})
            QVERIFY(QFile::link(system + QLatin1String(plugin),
                                fewPlugins_ + QStringLiteral("/plugins/platforms/") +
                                    QLatin1String(plugin)));

        // Run uses these two as TMPDIR and as working folder, and hostile checks after each row
        // that both are empty. A test that puts something there has to remove it again.
        QVERIFY(QDir().mkdir(work_.filePath(QStringLiteral("tmp"))));
        QVERIFY(QDir().mkdir(work_.filePath(QStringLiteral("cwd"))));

        // The copy whose only xcb plugin does not load, beside the offscreen one.
        broken_ = work_.filePath(QStringLiteral("broken"));
        QVERIFY(QDir().mkpath(broken_ + QStringLiteral("/plugins/platforms")));
        QVERIFY(QFile::copy(QStringLiteral(BUBBLE_TRACE_EXE),
                            broken_ + QStringLiteral("/bubble-trace")));
        QFile brokenConf(broken_ + QStringLiteral("/qt.conf"));
        QVERIFY(brokenConf.open(QIODevice::WriteOnly));
        brokenConf.write("[Paths]\nPlugins=" + (broken_ + QStringLiteral("/plugins")).toUtf8() +
                         "\n");
        brokenConf.close();
        // The file name puts it in the place of Qt's own xcb plugin, while the offscreen plugin
        // linked below is the real one.
        QVERIFY(QFile::copy(QStringLiteral(BUBBLE_BROKEN_PLUGIN),
                            broken_ + QStringLiteral("/plugins/platforms/libqxcb.so")));
        QVERIFY(QFile::link(system + QStringLiteral("libqoffscreen.so"),
                            broken_ + QStringLiteral("/plugins/platforms/libqoffscreen.so")));

        // What never speaks: an X display over TCP, a compositor, a compositor whose backlog
        // is full; and a cookie file that is a FIFO.
        int port = 0;
        const int tcp = SilentTcp(port);
        QVERIFY(tcp >= 0);
        sockets_ << tcp;
        silentX_ = QStringLiteral("127.0.0.1:%1").arg(port - 6000);
        for (const char* name : {"wayland-silent", "wayland-full"}) {
            // Linux still queues a connection at a backlog of 0, so wayland-silent takes a client,
            // which then hears nothing.
            const int fd = SilentUnix(runtime_ + QLatin1Char('/') + QLatin1String(name), 0);
            QVERIFY(fd >= 0);
            sockets_ << fd;
        }
        // Uses up the place in wayland-full, so that the program's own attempt finds no room. The
        // connections stay open until cleanupTestCase.
        sockets_ << FillBacklog(runtime_ + QStringLiteral("/wayland-full"));
        // Opening a FIFO for reading waits for a writer, and here none ever comes, so a program
        // that simply opened this cookie file would hang.
        QVERIFY(::mkfifo(QFile::encodeName(work_.filePath(QStringLiteral("fifo"))).constData(),
                         0600) == 0);
        // Between 15900 and 16899, taken from the process number, so that two test runs at the
        // same time seldom want the same port. Process 12345 gets 16245.
        vncPort_ = QString::number(15900 + QCoreApplication::applicationPid() % 1000);

        // Russian in KOI8-R and in CP1251, made here (localedef, from the locales package).
        const QString localedef = QStandardPaths::findExecutable(QStringLiteral("localedef"));
        const QString locales = work_.filePath(QStringLiteral("locales"));
        // Turns false at the first thing that fails and stays false; the && then skips the
        // remaining calls of localedef.
        bool made = !localedef.isEmpty() && QDir().mkdir(locales);
        for (const char* charset : {"KOI8-R", "CP1251"})
            made =
                made && QProcess::execute(localedef, {QStringLiteral("-i"), QStringLiteral("ru_RU"),
                                                      QStringLiteral("-f"), QLatin1String(charset),
                                                      locales + QStringLiteral("/ru_RU.") +
                                                          QLatin1String(charset)}) == 0;
        // Set only when both locales were made, so one look at locales_ decides whether to skip.
        if (made)
            locales_ = locales;

        // A local X server on display N has a socket and a lock file in /tmp, so a number with
        // neither has no server. The search starts at 4000, far above the numbers that servers
        // take when they count up from 0.
        for (int n = 4000; freeDisplay_.isEmpty(); ++n)
            if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) &&
                !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
                freeDisplay_ = QStringLiteral(":%1").arg(n);
        // Comes last: a failing check in StartX returns only from StartX, and nothing after it
        // here depends on the server.
        StartX();
    }

    void cleanupTestCase() {
        for (int fd : sockets_)
            ::close(fd);
        // This function also runs after a failed initTestCase, when the server may never have been
        // started.
        if (xvfb_.state() != QProcess::NotRunning) {
            xvfb_.terminate();
            // Gives the server up to 5 seconds to end in order and remove its socket and lock
            // file.
            xvfb_.waitForFinished(5000);
        }
    }

    void accepted_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("values"); // the values every run draws; empty: random
        QTest::addColumn<int>("interval");
        // values is the list as the program should hold it, not as it was typed: " 2, 3,4 ,5,5"
        // must come out as "2,3,4,5,5".
        const auto row = [](const char* tag, QStringList args, const char* values, int interval) {
            QTest::newRow(tag) << args << QString::fromUtf8(values) << interval;
        };
        // Without --interval the program takes 1000 milliseconds.
        row("none", {}, "", 1000);
        row("worst case", {"--values", "5,5,4,3,2"}, "5,5,4,3,2", 1000);
        row("with =", {"--values=2,2,3,4,5", "--interval=100"}, "2,2,3,4,5", 100);
        row("slowest", {"--interval", "10000"}, "", 10000);
        row("blanks around values", {"--values= 2, 3,4 ,5,5"}, "2,3,4,5,5", 1000);
        // A repeated option replaces its earlier value, so 500 followed by 2000 gives 2000.
        row("the last one counts",
            {"--interval", "500", "--interval", "2000", "--values", "3,3,3,3,3"}, "3,3,3,3,3",
            2000);
        row("one dash, as Qt's own", {"-values", "5,5,4,3,2", "-interval", "2500"}, "5,5,4,3,2",
            2500);
    }
    void accepted() {
        QFETCH(QStringList, args);
        QFETCH(QString, values);
        QFETCH(int, interval);
        // Called in this process, because the program itself would open a window on a good command
        // line and run on. The program's name comes first, as in argv.
        const CommandLine c = ParseCommandLine(QStringList{QStringLiteral("bubble-trace")} + args);
        QCOMPARE(c.outcome, CommandLine::Outcome::Run);
        QCOMPARE(c.options.interval, interval);
        // Without --values the option must be absent and not an empty list, and then there is
        // nothing more to compare.
        if (values.isEmpty()) {
            QVERIFY(!c.options.values);
            return;
        }
        QVERIFY(c.options.values);
        QStringList got;
        for (int v : *c.options.values)
            got << QString::number(v);
        // Compared as one text, so that a failure shows both lists whole.
        QCOMPARE(got.join(QLatin1Char(',')), values);
        // Every run draws exactly these: the generator is the scripted one.
        QVERIFY(RandomFor(c.options) == Random::Values(*c.options.values));
    }

    // Qt's own options are the application object's: Qt takes them out with their values, and
    // the program's own are read from what is left (here a bad --interval, so that no window
    // opens). The xcb-only ones (-geometry, -title, -icon, -display, -visual, -name) need the
    // X server; the others are Qt's on any platform. Qt may print warnings of its own.
    void qtOptionsAreQts_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("env");
        // The cookie has to go with the display, as the test's server refuses clients without it.
        const QStringList x{QStringLiteral("DISPLAY={x}"), QStringLiteral("XAUTHORITY={xauth}")};
        const QStringList offscreen{QStringLiteral("QT_QPA_PLATFORM=offscreen")};
        const auto row = [](const char* tag, QStringList args, const QStringList& env) {
            QTest::newRow(tag) << args << env;
        };
        row("-geometry", {"-geometry", "400x300+0+0"}, x);
        row("-title", {"-title", "T"}, x);
        row("-icon", {"-icon", "bubble"}, x);
        row("-visual", {"-visual", "33"}, x);
        row("-name", {"-name", "lesson"}, x);
        // DISPLAY is left out here and in the next row, so the option itself is the only way to
        // the server.
        row("-display", {"-display", "{x}"}, {QStringLiteral("XAUTHORITY={xauth}")});
        row("--display", {"--display", "{x}"}, {QStringLiteral("XAUTHORITY={xauth}")});
        row("-testability", {"-testability"}, x);
        row("-nograb and -dograb", {"-nograb", "-dograb"}, x);
        row("-platform", {"-platform", "offscreen"}, {});
        row("--platform", {"--platform", "offscreen"}, {});
        row("-qwindowgeometry", {"-qwindowgeometry", "400x300"}, offscreen);
        row("-qwindowtitle", {"-qwindowtitle", "T"}, offscreen);
        row("-qwindowicon", {"-qwindowicon", "bubble"}, offscreen);
        row("-platformtheme", {"-platformtheme", "none"}, offscreen);
        row("-style", {"-style", "fusion"}, offscreen);
        row("-style=", {"-style=fusion"}, offscreen);
        row("-stylesheet", {"-stylesheet", "none.qss"}, offscreen);
        row("-session", {"-session", "10d2e5c1a5f8d3c47"}, offscreen);
        row("-reverse", {"-reverse"}, offscreen);
        row("-widgetcount", {"-widgetcount"}, offscreen);
        row("-qmljsdebugger=", {"-qmljsdebugger=port:1234"}, offscreen);
    }
    void qtOptionsAreQts() {
        QFETCH(QStringList, args);
        QFETCH(QStringList, env);
        if (NeedsX(env, args) && display_.isEmpty())
            QSKIP("no Xvfb");
        // 50 is below the lowest interval, so the program ends with status 2 once it has read what
        // Qt left over. That the message is about --interval shows that the row's options were not
        // taken for unknown ones.
        const Outcome o = Run(args << QStringLiteral("--interval") << QStringLiteral("50"), env);
        QCOMPARE(o.status, 2);
        QVERIFY2(o.err.contains(QStringLiteral("bubble-trace: --interval: 50 is outside "
                                               "100..10000") +
                                kInterval + QLatin1Char('\n')),
                 qPrintable(o.err));
    }

    // Each bad input: status 2, nothing on standard output, one line on standard error that
    // names the option and what it accepts, shown escaped and cut short.
    void badInput_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        struct Row {
            const char* tag;
            QStringList args;
            QString message;
        };
        // Arguments are shown up to 100 characters and then an ellipsis. The 131000 nines near the
        // end of the rows stay just below 131072 bytes, the limit Linux sets for a single
        // argument.
        const QString x1000(1000, QLatin1Char('x'));
        const QString cut = QString(100, QLatin1Char('x')) + QStringLiteral("…");
        // The values are counted before they are read: "5;5;4;3;2" is 1 value and a trailing comma
        // makes 6, while "5,5\nx,4,3,2" has five parts and fails at its second. A whole number of
        // any length is "outside" the range. 4294968296 is 2^32 + 1000 and would pass as 1000 if
        // it were cut to 32 bits. --random differs: 2147483648, one more than the largest 32-bit
        // int, is refused as not a whole number.
        const Row rows[] = {
            {"four values",
             {"--values", "5,5,4,3"},
             "--values: \"5,5,4,3\" has 4 values" + kValues},
            {"six values",
             {"--values", "5,5,4,3,2,2"},
             "--values: \"5,5,4,3,2,2\" has 6 values" + kValues},
            {"one value", {"--values", "5"}, "--values: \"5\" has 1 value" + kValues},
            {"a trailing comma",
             {"--values", "5,5,4,3,2,"},
             "--values: \"5,5,4,3,2,\" has 6 values" + kValues},
            {"values empty", {"--values="}, "--values: no values" + kValues},
            {"values missing", {"--values"}, "--values: no values" + kValues},
            {"values missing, one dash", {"-values"}, "--values: no values" + kValues},
            {"value 6", {"--values", "5,5,4,3,6"}, "--values: 6 is outside 2..5" + kValues},
            {"value 1", {"--values", "1,5,4,3,2"}, "--values: 1 is outside 2..5" + kValues},
            {"value 0", {"--values", "5,5,0,3,2"}, "--values: 0 is outside 2..5" + kValues},
            {"negative value",
             {"--values", "5,5,-3,3,2"},
             "--values: -3 is outside 2..5" + kValues},
            {"huge value",
             {"--values", "5,5,4,3,99999999999999999999"},
             "--values: 99999999999999999999 is outside 2..5" + kValues},
            {"a word",
             {"--values", "5,x,4,3,2"},
             "--values: \"x\" is not a whole number" + kValues},
            {"a fraction",
             {"--values", "5,5,4.0,3,2"},
             "--values: \"4.0\" is not a whole number" + kValues},
            {"an empty value",
             {"--values", "5,,4,3,2"},
             "--values: \"\" is not a whole number" + kValues},
            {"semicolons", {"--values=5;5;4;3;2"}, "--values: \"5;5;4;3;2\" has 1 value" + kValues},
            {"interval 99",
             {"--interval", "99"},
             "--interval: 99 is outside 100..10000" + kInterval},
            {"interval 10001",
             {"--interval", "10001"},
             "--interval: 10001 is outside 100..10000" + kInterval},
            {"interval 0", {"--interval", "0"}, "--interval: 0 is outside 100..10000" + kInterval},
            {"negative interval",
             {"--interval", "-500"},
             "--interval: -500 is outside 100..10000" + kInterval},
            {"huge interval",
             {"--interval", "4294968296"},
             "--interval: 4294968296 is outside 100..10000" + kInterval},
            {"interval as a word",
             {"--interval", "fast"},
             "--interval: \"fast\" is not a whole number" + kInterval},
            {"interval with a unit",
             {"--interval", "500ms"},
             "--interval: \"500ms\" is not a whole number" + kInterval},
            {"interval empty",
             {"--interval="},
             "--interval: \"\" is not a whole number" + kInterval},
            {"interval missing", {"--interval"}, "--interval: no value" + kInterval},
            {"good values, bad interval",
             {"--values", "5,5,4,3,2", "--interval", "50"},
             "--interval: 50 is outside 100..10000" + kInterval},
            {"unknown long option", {"--speed", "3"}, "unknown option '--speed'" + kOptions},
            {"unknown option with =", {"--speed=3"}, "unknown option '--speed=3'" + kOptions},
            {"unknown short option", {"-x"}, "unknown option '-x'" + kOptions},
            // Qt 6.4 reads -platform X and -display X, not -platform=X: that form is no option.
            {"-platform=",
             {"-platform=offscreen"},
             "unknown option '-platform=offscreen'" + kOptions},
            {"-display=", {"-display=:1"}, "unknown option '-display=:1'" + kOptions},
            {"a word with one dash, as typed",
             {"-valuez", "5,5,4,3,2"},
             "unknown option '-valuez'" + kOptions},
            {"Qt's help of its own options",
             {"--help-all"},
             "unknown option '--help-all'" + kOptions},
            {"values without their option",
             {"5", "5", "4", "3", "2"},
             "unexpected argument \"5\"" + kOneFile},
            {"two program files", {"a.pas", "b.pas"}, "unexpected argument \"b.pas\"" + kOneFile},
            // --random reads as trace-dump reads it: whole numbers as they stand, commas alone.
            {"random missing", {"--random"}, "--random: no values" + kRandom},
            {"random empty", {"--random="}, "--random: no values" + kRandom},
            {"random word",
             {"--random", "3,x,7"},
             "--random: \"x\" is not a whole number" + kRandom},
            {"random blank",
             {"--random", "3, 0"},
             "--random: \" 0\" is not a whole number" + kRandom},
            {"random plus", {"--random", "+3"}, "--random: \"+3\" is not a whole number" + kRandom},
            {"random empty item",
             {"--random", "3,,7"},
             "--random: \"\" is not a whole number" + kRandom},
            {"random too large",
             {"--random", "2147483648"},
             "--random: \"2147483648\" is not a whole number" + kRandom},
            {"a line break in a value",
             {"--values", "5,5\nx,4,3,2"},
             "--values: \"5\\nx\" is not a whole number" + kValues},
            {"a line break in the values",
             {"--values", "5,5,4,3\n2"},
             "--values: \"5,5,4,3\\n2\" has 4 values" + kValues},
            {"terminal escapes",
             {"--values", "\x1b]0;owned\a\x1b[2J"},
             "--values: \"\\x1b]0;owned\\x07\\x1b[2J\" has 1 value" + kValues},
            {"terminal escapes in an option",
             {"--\x1b[2J"},
             "unknown option '--\\x1b[2J'" + kOptions},
            {"quotes in a value",
             {"--values", "a\"b'c"},
             "--values: \"a\\\"b'c\" has 1 value" + kValues},
            {"a quote in an option", {"--it's"}, "unknown option '--it\\'s'" + kOptions},
            {"a long argument",
             {"--values", x1000},
             "--values: \"" + cut + "\" has 1 value" + kValues},
            {"a long number",
             {"--interval", QString(131000, QLatin1Char('9'))},
             "--interval: " + QString(100, QLatin1Char('9')) + "… is outside 100..10000" +
                 kInterval},
            {"a long positional argument",
             {QStringLiteral("a.pas"), x1000},
             "unexpected argument \"" + cut + "\"" + kOneFile},
        };
        for (const Row& r : rows)
            QTest::newRow(r.tag) << r.args << r.message;
    }
    void badInput() {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        // The offscreen platform needs no display, so these rows also run on a machine without
        // one.
        const Outcome o = Run(args, {QStringLiteral("QT_QPA_PLATFORM=offscreen")});
        QCOMPARE(o.status, 2);
        QCOMPARE(o.out, QString());
        QCOMPARE(o.err, QStringLiteral("bubble-trace: ") + message + QLatin1Char('\n'));
        // The text already equals the row's, so this checks the rows: an expected message with a
        // raw line break in it fails here.
        QVERIFY(OneLine(o.err));
    }

    // A program file that is not a program's text: one line naming it and why, status 2, before
    // any window; a text that does not compile is no error of the command line.
    void badProgramFile_data() {
        QTest::addColumn<QByteArray>("content"); // empty: no such file
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << QByteArray() << QStringLiteral("missing.pas")
                                 << QStringLiteral("\"missing.pas\" cannot be read: No such file "
                                                   "or directory.");
        // The length 13 is given because the text holds a zero byte, where a plain C string would
        // end.
        QTest::newRow("binary") << QByteArray("program p;\0\x01\x02", 13)
                                << QStringLiteral("binary.pas")
                                << QStringLiteral("\"binary.pas\" is not a program's text: it "
                                                  "holds binary data.");
        // The bytes FC and DF are letters in Latin-1, but here they form no valid UTF-8.
        QTest::newRow("Latin-1") << QByteArray("{ gr\xfc\xdf }\nbegin end.")
                                 << QStringLiteral("latin1.pas")
                                 << QStringLiteral("\"latin1.pas\" is not a program's text: it is "
                                                   "not written in UTF-8.");
        // 2^20 + 1 = 1048577 bytes, one more than a program may have.
        QTest::newRow("huge") << QByteArray((1 << 20) + 1, ' ') << QStringLiteral("huge.pas")
                              << QStringLiteral("\"huge.pas\" is too large for a program: a "
                                                "program may hold at most 1048576 bytes (1 MiB).");
        // The name holds an escape character and a quote. Printed as they are, the first would act
        // on the terminal and the second would seem to end the name.
        QTest::newRow("escaped name")
            << QByteArray() << QStringLiteral("\x1b[2J\".pas")
            << QStringLiteral("\"\\x1b[2J\\\".pas\" cannot be read: No such file or directory.");
        // The content "-" tells the test to make a folder of this name instead of a file.
        QTest::newRow("folder") << QByteArray("-") << QStringLiteral("folder.pas")
                                << QStringLiteral("\"folder.pas\" is a folder, not a program: "
                                                  "choose a Pascal file (.pas).");
    }
    void badProgramFile() {
        QFETCH(QByteArray, content);
        QFETCH(QString, name);
        QFETCH(QString, message);
        // The rows' files go again at once: the working folder must stay empty for the others.
        QDir cwd(work_.filePath(QStringLiteral("cwd")));
        // Runs on every way out, failing checks included. Only one of the two calls fits what the
        // row made; the other fails without effect.
        const auto removeThem = qScopeGuard([&] {
            QFile::remove(cwd.filePath(name));
            cwd.rmdir(name);
        });
        if (content == "-") {
            QVERIFY(cwd.mkpath(name));
        } else if (!content.isEmpty()) {
            // f goes out of scope before Run starts, which writes the content out and closes the
            // file.
            QFile f(cwd.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        const Outcome o = Run({name}, {QStringLiteral("QT_QPA_PLATFORM=offscreen")});
        QCOMPARE(o.status, 2);
        QCOMPARE(o.out, QString());
        QCOMPARE(o.err, QStringLiteral("bubble-trace: ") + message + QLatin1Char('\n'));
        QVERIFY(OneLine(o.err));
    }

    // Where no window can open, the program's own options are still checked, and an error in
    // them comes before the display; what else is there may be Qt's or its platform's.
    void badInputWithoutAWindow_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("startsWith");
        // No platform can be opened, and still --values is checked. -geometry and its value are
        // passed over and not called unknown.
        QTest::newRow("bad values") << QStringList{"-geometry", "1x1", "--values", "9"} << 2
                                    << QStringLiteral("bubble-trace: --values: \"9\" has 1 value");
        // -x might belong to a platform's plugin, so it is not reported here, but the missing
        // value of --interval is.
        QTest::newRow("missing interval") << QStringList{"-x", "--interval"} << 2
                                          << QStringLiteral("bubble-trace: --interval: no value");
        // With only a doubtful option on the command line, the missing display is the error, so
        // the status is 1 and not 2.
        QTest::newRow("unknown option")
            << QStringList{"-x", "y"} << 1 << QStringLiteral("bubble-trace: cannot open a window");
        // A display no test's X server takes: they count up from :0.
        QTest::newRow("Qt's options") << QStringList{"-geometry", "1x1", "-display", ":9999"} << 1
                                      << QStringLiteral("bubble-trace: cannot open a window");
    }
    void badInputWithoutAWindow() {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, startsWith);
        // No env is given, so neither a display nor a platform is set, and only a row's own
        // -display can name one.
        const Outcome o = Run(args);
        QCOMPARE(o.status, status);
        // Only the beginning is compared; the reasons that follow "cannot open a window" have
        // their own rows in noUsableWindow.
        QVERIFY2(o.err.startsWith(startsWith) && OneLine(o.err), qPrintable(o.err));
    }

    // Where no usable window can be opened: one line that says why and what to do, status 1,
    // and nothing from Qt.
    void noUsableWindow_data() {
        QTest::addColumn<QStringList>("env");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("fewPlugins");
        QTest::addColumn<QString>("message");
        const QString x = QStringLiteral("DISPLAY={x}");
        const QString cookie = QStringLiteral("XAUTHORITY={xauth}");
        const auto row = [](const char* tag, QStringList env, QStringList args, bool few,
                            const char* message) {
            QTest::newRow(tag) << env << args << few << QString::fromUtf8(message);
        };
        row("no display", {}, {}, false,
            "no display (neither DISPLAY nor WAYLAND_DISPLAY is set); start it in a desktop "
            "session, or set DISPLAY");
        row("DISPLAY names no server", {"DISPLAY={free}"}, {}, false,
            "no X server answers at display \"{free}\" (DISPLAY); correct DISPLAY, or start the "
            "program in a desktop session");
        // The server asks for a cookie and a file that does not exist gives none, so the text in
        // quotes is the server's own refusal.
        row("XAUTHORITY gives no cookie", {x, "XAUTHORITY=/nonexistent"}, {}, false,
            "the X server at display \"{x}\" refused the connection (\"Authorization required, "
            "but no authorization protocol specified\"); set XAUTHORITY to the file with its "
            "cookie (sudo does not pass it on)");
        row("-display :bad", {x, cookie}, {"-display", ":bad"}, false,
            "\":bad\" (-display) is not an X display name; give one such as :0");
        // DISPLAY is good here, so the error shows that -display goes before it. The message must
        // name the option as the thing to correct.
        row("-display names no server", {x, cookie}, {"-display", "{free}"}, false,
            "no X server answers at display \"{free}\" (-display); correct -display, or start "
            "the program in a desktop session");
        // The test's server has screen 0 alone, so ":5.7" names a display that answers but a
        // screen it lacks.
        row("no such screen", {"DISPLAY={x}.7", cookie}, {}, false,
            "the X display \"{x}.7\" (DISPLAY) has no screen 7; correct DISPLAY");
        // Run with the copy that has few plugins, because the list in the message would otherwise
        // depend on what is installed.
        row("-platform nonexistent", {x, cookie}, {"-platform", "nonexistent"}, true,
            "Qt has no platform plugin \"nonexistent\"; give one of minimal, offscreen, xcb with "
            "-platform or QT_QPA_PLATFORM");
        row("QT_QPA_PLATFORM=nonexistent", {x, cookie, "QT_QPA_PLATFORM=nonexistent"}, {}, true,
            "Qt has no platform plugin \"nonexistent\"; give one of minimal, offscreen, xcb with "
            "-platform or QT_QPA_PLATFORM");
        // WAYLAND_DISPLAY makes wayland the first choice, and the copy with few plugins has none
        // for it.
        row("WAYLAND_DISPLAY, no Xwayland, no Wayland plugin", {"WAYLAND_DISPLAY=wayland-0"}, {},
            true,
            "Qt's Wayland platform plugin \"wayland\" is not installed; install it (on Debian and "
            "Ubuntu: qt6-wayland), or let the desktop start Xwayland and set DISPLAY");
        // A plain name is looked up in XDG_RUNTIME_DIR, which Run sets to runtime_, so the message
        // shows the full path.
        row("WAYLAND_DISPLAY names no compositor", {"WAYLAND_DISPLAY=wayland-none"}, {}, false,
            "no Wayland compositor answers at \"{runtime}/wayland-none\"; check WAYLAND_DISPLAY "
            "and XDG_RUNTIME_DIR");
        // Set to an empty text, XDG_RUNTIME_DIR counts as not set.
        row("no XDG_RUNTIME_DIR for Wayland",
            {"QT_QPA_PLATFORM=wayland", "XDG_RUNTIME_DIR=", "WAYLAND_DISPLAY=wayland-1"}, {}, false,
            "XDG_RUNTIME_DIR is not set, so the Wayland compositor \"wayland-1\" cannot be found; "
            "start it in the desktop session");
        row("-platform names none", {x, cookie}, {"-platform", ""}, false,
            "-platform \"\" names no platform; name one, such as xcb or wayland");
        // A semicolon separates platforms, so ";" holds only empty names.
        row("QT_QPA_PLATFORM names none", {"QT_QPA_PLATFORM=;"}, {}, false,
            "QT_QPA_PLATFORM=\";\" names no platform; name one, such as xcb or wayland");
        // Qt 6.4 reads -platform X, not -platform=X: without a display this form opens nothing.
        row("-platform=offscreen", {}, {"-platform=offscreen"}, false,
            "no display (neither DISPLAY nor WAYLAND_DISPLAY is set); start it in a desktop "
            "session, or set DISPLAY");
        row("a display name with escapes", {"DISPLAY=\x1b[2J:1\n"}, {}, false,
            "\"\\x1b[2J:1\\n\" (DISPLAY) is not an X display name; give one such as :0");
        // offscreen rules out the display as the cause in this row and the next three, which
        // leaves the scale factor.
        row("QT_SCALE_FACTOR=0", {"QT_QPA_PLATFORM=offscreen", "QT_SCALE_FACTOR=0"}, {}, false,
            "Qt's scale factor is 0, which is not a positive number; correct or unset "
            "QT_SCALE_FACTOR=\"0\"");
        row("QT_SCALE_FACTOR=nan", {"QT_QPA_PLATFORM=offscreen", "QT_SCALE_FACTOR=nan"}, {}, false,
            "Qt's scale factor is nan, which is not a positive number; correct or unset "
            "QT_SCALE_FACTOR=\"nan\"");
        row("QT_SCALE_FACTOR=-2", {"QT_QPA_PLATFORM=offscreen", "QT_SCALE_FACTOR=-2"}, {}, false,
            "Qt's scale factor is -2, which is not a positive number; correct or unset "
            "QT_SCALE_FACTOR=\"-2\"");
        // 1e308 is still a finite positive number, so the objection is to the size of the window
        // and not to the number.
        row("QT_SCALE_FACTOR=1e308", {"QT_QPA_PLATFORM=offscreen", "QT_SCALE_FACTOR=1e308"}, {},
            false,
            "at Qt's scale factor 1e+308 it would be more than four times as large as the "
            "screen; correct or unset QT_SCALE_FACTOR=\"1e308\"");
        // Qt takes 96 dots per inch as scale 1, so this is 100000 / 96 = 1041.67.
        row("QT_FONT_DPI=100000", {x, cookie, "QT_FONT_DPI=100000"}, {}, false,
            "at Qt's scale factor 1041.67 it would be more than four times as large as the "
            "screen; correct or unset QT_FONT_DPI=\"100000\"");
    }
    void noUsableWindow() {
        QFETCH(QStringList, env);
        QFETCH(QStringList, args);
        QFETCH(bool, fewPlugins);
        QFETCH(QString, message);
        if (NeedsX(env, args) && display_.isEmpty())
            QSKIP("no Xvfb");
        const Outcome o = Run(args, env, fewPlugins ? Binary::FewPlugins : Binary::Installed);
        // Compared before the status, so that a failure shows what the program said. The whole
        // text must match, so a warning from Qt would fail the row as well.
        QCOMPARE(o.err, Fill(QStringLiteral("bubble-trace: cannot open a window: ") + message +
                             QLatin1Char('\n')));
        QCOMPARE(o.status, 1);
        QCOMPARE(o.out, QString());
    }

    // Hostile environments: each ends within the time bound (a hang guard, not a measure of
    // speed) with its status and one line of the program's own ("" for none; a message ending
    // in '*' is the line's beginning), and leaves nothing in TMPDIR or the working folder.
    // Rows that open a window end at an unknown option, after Qt has opened its platform.
    void hostile_data() {
        QTest::addColumn<QStringList>("env");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("binary");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        const QString x = QStringLiteral("DISPLAY={x}");
        const QString cookie = QStringLiteral("XAUTHORITY={xauth}");
        const QString offscreen = QStringLiteral("QT_QPA_PLATFORM=offscreen");
        // An unknown option is read only after Qt has opened its platform.
        const QStringList afterQt{QStringLiteral("--bad")};
        const QString afterQtLine = "unknown option '--bad'" + kOptions;
        const auto row = [](const char* tag, QStringList env, QStringList args, Binary binary,
                            int status, const QString& message) {
            QTest::newRow(tag) << env << args << int(binary) << status << message;
        };
        const Binary installed = Binary::Installed;
        // arg fills %1 while the rows are made; a placeholder such as {work} inside it is replaced
        // only later, by Fill in hostile.
        const QString cookieFile =
            QStringLiteral("cannot open a window: the X cookie file \"%1\" (XAUTHORITY) is not a "
                           "regular file of at most 1 MiB; set XAUTHORITY to the file with the X "
                           "server's cookie");
        // %1 is the platform and %2 the device it would draw on.
        const QString device = QStringLiteral(
            "cannot open a window: Qt's platform \"%1\" draws without a window system, on the "
            "device \"%2\", which cannot be opened (No such file or directory); start the "
            "program in a desktop session, or choose another platform with -platform or "
            "QT_QPA_PLATFORM");
        const QString smaller = QStringLiteral(
            "cannot open a window: at Qt's scale factor %1 it would be less than half its size; "
            "correct or unset %2");

        // /dev/zero never ends, so a program that read its cookie file to the end would never get
        // there.
        row("XAUTHORITY=/dev/zero", {x, "XAUTHORITY=/dev/zero"}, {}, installed, 1,
            cookieFile.arg("/dev/zero"));
        row("XAUTHORITY names a FIFO", {x, "XAUTHORITY={work}/fifo"}, {}, installed, 1,
            cookieFile.arg("{work}/fifo"));
        // Something listens at this display, so connecting succeeds and only a time limit on the
        // answer can end the wait. The 5 seconds stay well below the bound in hostile.
        row("a display that never speaks", {"DISPLAY={silentx}"}, {}, installed, 1,
            "cannot open a window: the X server at display \"{silentx}\" (DISPLAY) took the "
            "connection but did not answer within 5 seconds; correct DISPLAY, or start the "
            "program in a desktop session");
        row("a compositor that never speaks", {"WAYLAND_DISPLAY=wayland-silent"}, {}, installed, 1,
            "cannot open a window: the Wayland compositor at \"{runtime}/wayland-silent\" took "
            "the connection but did not answer within 5 seconds; check WAYLAND_DISPLAY and "
            "XDG_RUNTIME_DIR, or set DISPLAY and QT_QPA_PLATFORM=xcb");
        // Wayland is tried first and gives no answer, and then the X display is used. Status 2
        // with the unknown option proves it, since without any window the status would be 1.
        row("a silent compositor beside a working X display",
            {x, cookie, "WAYLAND_DISPLAY=wayland-silent"}, afterQt, installed, 2, afterQtLine);
        // The same, with the order given by a list in -platform instead of by the session.
        row("a silent compositor before X in -platform",
            {x, cookie, "WAYLAND_DISPLAY=wayland-silent"}, {"-platform", "wayland;xcb", "--bad"},
            installed, 2, afterQtLine);
        // Unlike the silent compositor this one cannot even be connected to, so it is reported as
        // one that does not answer, without the 5 seconds.
        row("a compositor whose backlog is full", {"WAYLAND_DISPLAY=wayland-full"}, {}, installed,
            1,
            "cannot open a window: no Wayland compositor answers at \"{runtime}/wayland-full\"; "
            "check WAYLAND_DISPLAY and XDG_RUNTIME_DIR");
        // Nothing makes fb9 in the work folder, so it is missing on every machine, whatever
        // framebuffers that machine has.
        row("linuxfb without its framebuffer", {"QT_QPA_PLATFORM=linuxfb:fb={work}/fb9"}, {},
            installed, 1, device.arg("linuxfb", "{work}/fb9"));
        // These three are expected to name the same device. Where it exists, hostile skips them.
        for (const char* platform : {"eglfs", "minimalegl", "vkkhrdisplay"})
            row(platform, {QStringLiteral("QT_QPA_PLATFORM=") + QLatin1String(platform)}, {},
                installed, 1, device.arg(QLatin1String(platform), "/dev/dri/card0"));
        // After the opening quote comes the loader's own text, which the star leaves open.
        row("an xcb plugin that does not load", {x, cookie}, {}, Binary::BrokenXcb, 1,
            "cannot open a window: Qt's platform plugin \"xcb\" does not load (\"*");
        // Help must not depend on opening the platform, which may have no device here. The empty
        // message means that standard error stays empty.
        row("--help under linuxfb", {"QT_QPA_PLATFORM=linuxfb"}, {"--help"}, installed, 0, "");
        row("--version under linuxfb", {"QT_QPA_PLATFORM=linuxfb"}, {"--version"}, installed, 0,
            "");
        // An error in the program's own options comes before any error of the platform.
        row("--values 1 under linuxfb", {"QT_QPA_PLATFORM=linuxfb"}, {"--values", "1"}, installed,
            2, "--values: \"1\" has 1 value" + kValues);
        row("--version=3", {"QT_QPA_PLATFORM=linuxfb"}, {"--version=3"}, installed, 2,
            "--version: takes no value, but was given \"3\"; write --version alone");
        row("--help=x", {offscreen}, {"--help=x"}, installed, 2,
            "--help: takes no value, but was given \"x\"; write --help alone");
        // (Qt's vnc plugin leaves its screen's memory to the end of the process: the sanitizer
        // build's leak check is told so.)
        row("vnc", {"QT_QPA_PLATFORM=vnc:port={vnc}", "ASAN_OPTIONS=detect_leaks=0"}, afterQt,
            installed, 2,
            "the window is served by VNC on port {vnc} of every network interface, without a "
            "password: anyone who reaches the port can see and use it\n*");
        // 1 / 96 = 0.0104167, far below the half that is still allowed.
        row("QT_FONT_DPI=1", {x, cookie, "QT_FONT_DPI=1"}, {}, installed, 1,
            smaller.arg("0.0104167", "QT_FONT_DPI=\"1\""));
        // 6 / 96 = 0.0625, the upper end of the range that smallestScalesDraw names.
        row("QT_FONT_DPI=6", {x, cookie, "QT_FONT_DPI=6"}, {}, installed, 1,
            smaller.arg("0.0625", "QT_FONT_DPI=\"6\""));
        row("QT_SCALE_FACTOR=0.0001", {x, cookie, "QT_SCALE_FACTOR=0.0001"}, {}, installed, 1,
            smaller.arg("0.0001", "QT_SCALE_FACTOR=\"0.0001\""));
        row("QT_SCALE_FACTOR=0.1", {x, cookie, "QT_SCALE_FACTOR=0.1"}, {}, installed, 1,
            smaller.arg("0.1", "QT_SCALE_FACTOR=\"0.1\""));
        // Qt warns on standard error about a runtime folder that is not set, not absolute or open
        // to others. This row and the next two expect the program's line and nothing else.
        row("a bad option without XDG_RUNTIME_DIR", {offscreen, "-XDG_RUNTIME_DIR"}, {"--bad"},
            installed, 2, "unknown option '--bad'" + kOptions);
        row("a bad option with a relative XDG_RUNTIME_DIR", {offscreen, "XDG_RUNTIME_DIR=run"},
            {"--bad"}, installed, 2, "unknown option '--bad'" + kOptions);
        row("a bad option with a runtime folder of mode 0755",
            {offscreen, "XDG_RUNTIME_DIR={work}/tmp"}, {"--bad"}, installed, 2,
            "unknown option '--bad'" + kOptions);
        // The option is the last word, so there is no value for Qt to take. The message must name
        // it as Qt's own option and not as an unknown one.
        row("-display without its value", {x, cookie}, {"-display"}, installed, 2,
            "Qt's option '-display' has no value; give one after it, or leave the option out");
        row("-style without its value", {offscreen}, {"-style"}, installed, 2,
            "Qt's option '-style' has no value; give one after it, or leave the option out");
    }
    void hostile() {
        QFETCH(QStringList, env);
        QFETCH(QStringList, args);
        QFETCH(int, binary);
        QFETCH(int, status);
        QFETCH(QString, message);
        if (NeedsX(env, args) && display_.isEmpty())
            QSKIP("no Xvfb");
        // These rows expect "No such file or directory", which is true only where the device does
        // not exist.
        if (message.contains(QStringLiteral("/dev/dri/card0")) &&
            QFile::exists(QStringLiteral("/dev/dri/card0")))
            QSKIP("this machine has a DRM device: what Qt does with it is Qt's");
        QElapsedTimer timer;
        timer.start();
        const Outcome o = Run(args, env, static_cast<Binary>(binary));
        const qint64 ms = timer.elapsed();
        qInfo("%s: status %d in %lld ms", QTest::currentDataTag(), o.status, ms);
        // Below the 20 seconds after which Run kills the program, so a killed run fails here and
        // is named a hang, not a wrong status.
        QVERIFY2(ms < 15000, "a hang");
        QCOMPARE(o.status, status);
        // An empty message stays empty, without the program's name before it, and standard error
        // must then be empty too.
        const QString line =
            message.isEmpty() ? QString() : Fill(QStringLiteral("bubble-trace: ") + message);
        // chopped(1) takes off the star, and what is left must be the beginning of standard error.
        if (line.endsWith(QLatin1Char('*')))
            QVERIFY2(o.err.startsWith(line.chopped(1)), qPrintable(o.err));
        else
            QCOMPARE(o.err, line.isEmpty() ? line : line + QLatin1Char('\n'));
        // The rows with status 0 ask for the help or the version, which must have come out on
        // standard output.
        if (status == 0)
            QVERIFY(!o.out.isEmpty());
        // Hidden files count too. What one row leaves behind also fails the rows after it, so the
        // first failing row is the one to look at.
        for (const char* folder : {"tmp", "cwd"})
            QVERIFY2(QDir(work_.filePath(QLatin1String(folder)))
                         .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                         .isEmpty(),
                     folder);
    }

    // At the smallest scales that pass, the window is drawn without a crash (Fusion's scroll bars
    // divided by zero at QT_FONT_DPI=1 to 6): it still runs after a second and a half.
    void smallestScalesDraw() {
        if (display_.isEmpty())
            QSKIP("no Xvfb");
        // 48 / 96 = 0.5, so both settings come to the same scale by different ways.
        for (const char* scale : {"QT_FONT_DPI=48", "QT_SCALE_FACTOR=0.5"}) {
            // Run is of no use here, as it waits for the program to end, and this test wants it
            // still running. So the environment is built again, less the same variables.
            QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
            for (const char* name : kChoosing)
                e.remove(QString::fromLatin1(name));
            e.insert(QStringLiteral("DISPLAY"), display_);
            e.insert(QStringLiteral("XAUTHORITY"), xauth_);
            // An address that names no bus, so that the window does not turn to the one of the
            // desktop the test runs on.
            e.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
            e.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_);
            const QString setting = QLatin1String(scale);
            // The part before the first equals sign is the name and all that follows is the value:
            // QT_FONT_DPI and 48.
            e.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
            QProcess p;
            p.setProcessEnvironment(e);
            p.start(QStringLiteral(BUBBLE_TRACE_EXE), QStringList{});
            // waitForFinished returns false while the program is still running, which is what is
            // wanted here; after a crash it returns true.
            QVERIFY2(!p.waitForFinished(1500), scale);
            // Asked to end first and killed only after 5 seconds, so that no window is left over
            // for the next scale.
            p.terminate();
            if (!p.waitForFinished(5000)) {
                p.kill();
                p.waitForFinished();
            }
        }
    }

    // Where the terminal's encoding is not UTF-8, the messages come in that encoding.
    void messagesInTheTerminalsEncoding_data() {
        QTest::addColumn<QString>("charset");
        QTest::newRow("KOI8-R") << QStringLiteral("KOI8-R");
        QTest::newRow("CP1251") << QStringLiteral("CP1251");
    }
    void messagesInTheTerminalsEncoding() {
        QFETCH(QString, charset);
        if (locales_.isEmpty())
            QSKIP("localedef could not make the KOI8-R and CP1251 locales");
        // LOCPATH leads the C library to the locales made by the test, and LC_ALL replaces Run's
        // C.UTF-8. The empty LANGUAGE keeps a list of languages in the surrounding environment
        // from choosing the messages.
        const Outcome o =
            Run({QStringLiteral("--values"), QStringLiteral("1")},
                {QStringLiteral("QT_QPA_PLATFORM=offscreen"), QStringLiteral("LOCPATH={locales}"),
                 QStringLiteral("LC_ALL=ru_RU.") + charset, QStringLiteral("LANGUAGE=")});
        QCOMPARE(o.status, 2);
        const QString line = QStringLiteral(
            "bubble-trace: --values: в «1» одно значение; укажите пять целых чисел от 2 до 5 "
            "через запятую, например 5,5,4,3,2\n");
        // The raw bytes are compared, because the output is not UTF-8 and o.err cannot show it.
        // The expected bytes come from iconv and not from Qt.
        QCOMPARE(o.errBytes, Encoded(line, charset.toLatin1().constData()));
    }

    // A scale that leaves the window usable is no problem, even one that makes it larger than
    // the offscreen screen (800×600).
    void usableScale() {
        for (const char* factor : {"2", "0.5", "3.5"}) {
            // The bad interval makes the program end by itself, so that no window stays open until
            // Run's time limit.
            const Outcome o = Run({QStringLiteral("--interval"), QStringLiteral("50")},
                                  {QStringLiteral("QT_QPA_PLATFORM=offscreen"),
                                   QStringLiteral("QT_SCALE_FACTOR=") + QLatin1String(factor)});
            QCOMPARE(o.status, 2);
            QVERIFY2(o.err.startsWith(QStringLiteral("bubble-trace: --interval: 50")), factor);
        }
    }

    void helpListsTheOptionsAndTheKeys() {
        // The third list has a bad --values, and the help still comes with status 0. None of the
        // lists is run with a display, so the help must not need one.
        for (const QStringList& args :
             {QStringList{"--help"}, QStringList{"-h"}, QStringList{"--values", "9", "--help"},
              QStringList{"-geometry", "1x1", "--help"}}) {
            const Outcome o = Run(args);
            QCOMPARE(o.status, 0);
            QCOMPARE(o.err, QString());
            QVERIFY2(o.out.startsWith(QStringLiteral("Usage: bubble-trace [options] [FILE.pas]\n")),
                     qPrintable(o.out));
            // "100 to" and "10000" are looked for apart, so the help may break the line between
            // them.
            for (const char* text : {"--values <V1,...,V5>", "--interval <ms>", "-h, --help",
                                     "-v, --version", "100 to", "10000"})
                QVERIFY2(o.out.contains(QString::fromUtf8(text)), text);
            // Every key of the window, with what it does, in key order.
            const char* const keys[] = {
                "  F4          To cursor: run until a step on the listing's cursor line has run\n",
                "  F5          Start: begin a trace and run its first step\n",
                "  F6          Stop: end the trace\n",
                "  F7          Auto: begin a trace that runs by itself, one step per interval\n",
                "  F8          Next: run the next step\n",
                "  Shift+F8    Out: run until the current call has returned to its caller (step "
                "out)\n",
                "  F9          Run: run on to the next breakpoint, the end of the run or the next "
                "wait for input\n",
                "  F10         Over: run the current statement's calls whole (step over)\n",
                "  Backspace   Back: go back one step (while Next is available)\n",
                "  Pause       Pause: switch between automatic and manual stepping, or stop a run "
                "under way to its goal\n",
                "  Ctrl+Home   First: show the first step of the run so far\n",
                "  Ctrl+End    Newest: show the newest step of the run so far\n",
                "  Ctrl+B      Breakpoint: set or clear a breakpoint on the listing's cursor "
                "line\n",
                "  Ctrl+C      copy the listing to the clipboard\n",
                "  Ctrl+O      open a Pascal program from a file\n",
                "  Ctrl+T      copy the run so far to the clipboard as a trace table\n",
            };
            // The lines are joined and looked for as one block, so a key line that is missing,
            // added or out of order fails as well as a wrong one.
            QString expected = QStringLiteral("Keys:\n");
            for (const char* k : keys)
                expected += QString::fromUtf8(k);
            QVERIFY2(o.out.contains(expected), qPrintable(o.out));
            QVERIFY(o.out.contains(QStringLiteral("bubble-trace --values 5,5,4,3,2 --interval")));
            // The examples, by name, under the folder an installation puts them in.
            QVERIFY2(
                o.out.contains(QStringLiteral("Example programs, in " BUBBLE_EXAMPLES_DIR
                                              ":\n  average_marks.pas\n  binary_search.pas\n")),
                qPrintable(o.out));
            // The line breaks on both sides make sure that the name is a whole line and not part
            // of another.
            for (const char* name : {"gcd.pas", "sieve.pas", "sum_average.pas", "vowels.pas"})
                QVERIFY2(o.out.contains(QStringLiteral("\n  %1\n").arg(QLatin1String(name))), name);
        }
    }

    // --help names each key as the window's own key sequence does, in Qt's portable text.
    void helpNamesTheWindowsKeys() {
        // Goes through kActions itself, so an action added there is checked without a change here.
        for (const Action& a : kActions)
            QCOMPARE(KeyName(a.shortcut),
                     ShortcutToKeySequence(a.shortcut).toString(QKeySequence::PortableText));
    }

    void versionIsTheProjectVersion() {
        for (const char* option : {"--version", "-v"}) {
            // The first environment has no display and no platform, so the version must come out
            // without either.
            for (const QStringList& env :
                 {QStringList{}, QStringList{QStringLiteral("QT_QPA_PLATFORM=offscreen")}}) {
                const Outcome o = Run({QLatin1String(option)}, env);
                QCOMPARE(o.status, 0);
                // The version is a string macro set by the build, which the compiler joins to the
                // text around it.
                QCOMPARE(o.out, QStringLiteral("bubble-trace " BUBBLE_PROJECT_VERSION "\n"));
                QCOMPARE(o.err, QString());
            }
        }
    }

    // --help and --version that do not reach standard output: one line, status 1; with and
    // without a window that could open.
    void writeFailures_data() {
        QTest::addColumn<QString>("option");
        // A Stdout value as an int; writeFailures casts it back for Run.
        QTest::addColumn<int>("output");
        QTest::addColumn<QString>("message");
        QTest::newRow("--help to a full disk")
            << "--help" << int(Stdout::Full)
            << "cannot write the help to standard output: No space left on device";
        // The end of the message is the system's own text for the failed write, here for a full
        // device.
        QTest::newRow("--version to a full disk")
            << "--version" << int(Stdout::Full)
            << "cannot write the version to standard output: No space left on device";
        // The program finds no standard output at all, and writing to it fails as a bad
        // descriptor.
        QTest::newRow("--help to a closed output")
            << "--help" << int(Stdout::Closed)
            << "cannot write the help to standard output: Bad file descriptor";
        QTest::newRow("--version to a closed output")
            << "--version" << int(Stdout::Closed)
            << "cannot write the version to standard output: Bad file descriptor";
    }
    void writeFailures() {
        QFETCH(QString, option);
        QFETCH(int, output);
        QFETCH(QString, message);
        for (const QStringList& env :
             {QStringList{}, QStringList{QStringLiteral("QT_QPA_PLATFORM=offscreen")}}) {
            const Outcome o = Run({option}, env, Binary::Installed, static_cast<Stdout>(output));
            QCOMPARE(o.err, QStringLiteral("bubble-trace: ") + message + QLatin1Char('\n'));
            // 1, as when no window can be opened; 2 is the status for errors in the command line.
            QCOMPARE(o.status, 1);
        }
    }

    // Qt 6.4's choice of platforms, as the check reads it: its default after the session's
    // hints, QT_QPA_PLATFORM over them, the last -platform over both; and the -display that
    // Qt's xcb plugin will read. Each row was checked against Qt 6.4 itself.
    void platformChoice_data() {
        QTest::addColumn<QStringList>("env");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("platforms");
        QTest::addColumn<QString>("xDisplay"); // "-" for none
        const auto row = [](const char* tag, QStringList env, QStringList args,
                            QStringList platforms, const char* display) {
            QTest::newRow(tag) << env << args << platforms << QString::fromUtf8(display);
        };
        row("nothing", {}, {}, {"xcb"}, "-");
        row("DISPLAY", {"DISPLAY=:1"}, {}, {"xcb"}, "-");
        // With a Wayland session, wayland comes first and xcb stays behind it as the second
        // choice.
        row("WAYLAND_DISPLAY", {"DISPLAY=:1", "WAYLAND_DISPLAY=w"}, {}, {"wayland", "xcb"}, "-");
        // Being set is enough, even to an empty text.
        row("WAYLAND_DISPLAY empty", {"WAYLAND_DISPLAY="}, {}, {"wayland", "xcb"}, "-");
        row("XDG_SESSION_TYPE=wayland", {"XDG_SESSION_TYPE=wayland"}, {}, {"wayland", "xcb"}, "-");
        // A WAYLAND_DISPLAY that is set outweighs a session type of x11.
        row("XDG_SESSION_TYPE=x11", {"XDG_SESSION_TYPE=x11", "WAYLAND_DISPLAY=w"}, {},
            {"wayland", "xcb"}, "-");
        // The name is put in small letters, the empty entry between the two semicolons is dropped,
        // and so is what follows the colon: "Wayland;;xcb:foo=1" gives wayland and xcb.
        row("QT_QPA_PLATFORM list", {"QT_QPA_PLATFORM=Wayland;;xcb:foo=1"}, {}, {"wayland", "xcb"},
            "-");
        row("-platform over QT_QPA_PLATFORM", {"QT_QPA_PLATFORM=xcb"}, {"-platform", "offscreen"},
            {"offscreen"}, "-");
        row("--platform", {}, {"--platform", "minimal"}, {"minimal"}, "-");
        row("the last -platform", {}, {"-platform", "a", "-platform", "b"}, {"b"}, "-");
        // No word follows, so the option has no effect and the default stays.
        row("-platform without its value", {}, {"-platform"}, {"xcb"}, "-");
        row("-platform= is not Qt's", {}, {"-platform=offscreen"}, {"xcb"}, "-");
        // -title takes the next word as its value, even one that looks like an option. "offscreen"
        // is then left as a plain argument.
        row("-title takes -platform as its value under xcb", {},
            {"-title", "-platform", "offscreen"}, {"xcb"}, "-");
        // Which options take a value depends on the platform. With wayland as the first choice
        // -title is none of them, so the -platform after it is read.
        row("-title is not Qt's under wayland", {"WAYLAND_DISPLAY=w"},
            {"-title", "-platform", "offscreen"}, {"offscreen"}, "-");
        row("-display", {}, {"-display", ":5"}, {"xcb"}, ":5");
        row("--display, the last one", {}, {"--display", ":5", "-display", ":6"}, {"xcb"}, ":6");
        row("-display without its value", {}, {"-display"}, {"xcb"}, "-");
        // "-display" is here the name given to -name, and ":5" is left over, so no display is
        // chosen.
        row("-name takes -display as its value", {}, {"-name", "-display", ":5"}, {"xcb"}, "-");
        row("-geometry's value is not -display's", {}, {"-geometry", "-display", ":5"}, {"xcb"},
            "-");
    }
    void platformChoice() {
        QFETCH(QStringList, env);
        QFETCH(QStringList, args);
        QFETCH(QStringList, platforms);
        QFETCH(QString, xDisplay);
        // Must come before the loop, because it clears the variables that the loop then sets. The
        // rows set only variables listed in kChoosing; the guard would leave another one set for
        // the tests that follow.
        const EnvironmentGuard guard;
        for (const QString& entry : env) {
            const qsizetype equals = entry.indexOf(QLatin1Char('='));
            qputenv(entry.left(equals).toLatin1().constData(), entry.mid(equals + 1).toUtf8());
        }
        QList<QByteArray> arguments{"bubble-trace"};
        for (const QString& a : args)
            arguments << a.toUtf8();
        const PlatformChoice choice = ChoosePlatform(arguments);
        QCOMPARE(choice.platforms, platforms);
        // "-" stands for no -display at all, which an empty text could not tell apart from an
        // empty display name.
        QCOMPARE(choice.xDisplay ? QString::fromUtf8(*choice.xDisplay) : QStringLiteral("-"),
                 xDisplay);
    }
};

// Makes no GUI application in the test process, so the test itself needs no display; windows
// belong only to the programs it starts.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
