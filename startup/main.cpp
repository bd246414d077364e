// bubble-trace: shows, step by step, how a small Pascal program sorts five random numbers.
//
// Start-up, in this order:
// 1. A QCoreApplication (no platform yet) exists while the program answers --help, --version
//    and bad values of its own options, and then decides whether a window can be opened at all
//    (StartupCheck). If none can, it says in one line why; Qt never gets to abort or hang.
// 2. Otherwise the QApplication takes Qt's options out of the arguments, as in every Qt
//    program, and the program reads its own from what is left. The check's connection to the
//    X server stays open until the QApplication has its own.
// Every message is produced while one of the two application objects exists, in the user's
// language (each object loads the catalogs as soon as it exists), and written in the
// terminal's encoding.

#include "CommandLine.h"
#include "Look.h"
#include "ScreenReaderWatch.h"
#include "StartupCheck.h"
#include "Translations.h"
#include "Unit1.h"

#include <QApplication>
#include <QScreen>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

#if defined(Q_OS_UNIX)
#include <iconv.h>
#include <langinfo.h>
#endif

namespace {

// The terminal's encoding, as the user's locale names it ("UTF-8", "KOI8-R", ...), read before
// Qt can change the locale.
std::string& TerminalEncoding() {
    static std::string encoding;
    return encoding;
}

// The text in the terminal's encoding; what it cannot hold is written as near as the encoding
// comes ("…" as "..."), or as '?'.
QByteArray ForTerminal(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
#if defined(Q_OS_UNIX)
    const std::string& encoding = TerminalEncoding();
    if (encoding.empty() || encoding == "UTF-8")
        return utf8;
    const iconv_t cd = ::iconv_open((encoding + "//TRANSLIT").c_str(), "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return utf8;
    QByteArray out;
    char buffer[1024];
    char* in = const_cast<char*>(utf8.constData());
    std::size_t inLeft = static_cast<std::size_t>(utf8.size());
    while (inLeft > 0) {
        char* to = buffer;
        std::size_t toLeft = sizeof buffer;
        const std::size_t done = ::iconv(cd, &in, &inLeft, &to, &toLeft);
        out.append(buffer, static_cast<qsizetype>(sizeof buffer - toLeft));
        if (done != static_cast<std::size_t>(-1) || errno == E2BIG)
            continue;
        if (errno != EILSEQ)
            break;
        // A character the encoding has no stand-in for: one '?', and on to the next.
        out.append('?');
        std::size_t skip = 1;
        while (skip < inLeft && (static_cast<unsigned char>(in[skip]) & 0xC0) == 0x80)
            ++skip;
        in += skip;
        inLeft -= skip;
    }
    char* to = buffer;
    std::size_t toLeft = sizeof buffer;
    ::iconv(cd, nullptr, nullptr, &to, &toLeft); // back to the initial shift state
    out.append(buffer, static_cast<qsizetype>(sizeof buffer - toLeft));
    ::iconv_close(cd);
    return out;
#else
    return utf8;
#endif
}

// 0 when the whole text reached the stream, else the errno of the failure.
int Print(const QString& text, std::FILE* to) {
    const QByteArray bytes = ForTerminal(text);
    errno = 0;
    const std::size_t size = static_cast<std::size_t>(bytes.size());
    if (std::fwrite(bytes.constData(), 1, size, to) != size || std::fflush(to) != 0)
        return errno != 0 ? errno : EIO;
    return 0;
}

// The exit status for a command line that opens no window: help, version or an error.
int Answer(const bubble::CommandLine& command, const bubble::StandardStreams& streams) {
    if (command.outcome == bubble::CommandLine::Outcome::Error) {
        Print(command.text, stderr);
        return bubble::kBadCommandLine;
    }
    const int error = streams.outputClosed ? EBADF : Print(command.text, stdout);
    if (error == 0)
        return 0;
    Print(bubble::WriteFailedText(command.outcome, error), stderr);
    return bubble::kWriteFailed;
}

} // namespace

int main(int argc, char** argv) {
    const bubble::StandardStreams streams = bubble::ReserveStandardStreams();
    bubble::KeepDBusFromStartingABus();
#if defined(Q_OS_UNIX)
    std::setlocale(LC_ALL, "");
    TerminalEncoding() = ::nl_langinfo(CODESET);
#endif

    // The arguments the QApplication reads: the program's own, but for a -platform value that
    // the check replaces.
    QList<QByteArray> arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QByteArray(argv[i]);
    bubble::WindowCheck check;
    {
        // The core application keeps references to its argc and argv: these copies outlive it.
        int coreArgc = argc;
        std::vector<char*> coreArgv(argv, argv + argc + 1);
        QCoreApplication core(coreArgc, coreArgv.data());
        bubble::InstallTranslations(core);
        // --help, --version and errors in the program's own options are answered before any
        // platform is loaded; other options may be Qt's or its platform's.
        QStringList text;
        for (const QByteArray& a : arguments)
            text << QString::fromLocal8Bit(a);
        const bubble::CommandLine command =
            bubble::ParseCommandLine(text, bubble::Reading::BeforeQt);
        if (command.outcome != bubble::CommandLine::Outcome::Run)
            return Answer(command, streams);
        check = bubble::CheckWindow(arguments);
        if (check.problem) {
            Print(bubble::WindowProblemText(*check.problem), stderr);
            return bubble::kNoDisplay;
        }
        if (check.platformArgument)
            arguments[*check.platformArgument] = check.platform;
        if (!check.notice.isEmpty())
            Print(check.notice, stderr);
    }

    const bubble::PrivateRuntimeFolder runtimeFolder;
    int qtArgc = argc;
    std::vector<char*> qtArgv;
    for (QByteArray& a : arguments)
        qtArgv.push_back(a.data());
    qtArgv.push_back(nullptr);
    QApplication app(qtArgc, qtArgv.data());
    check.xConnection.reset(); // Qt's own connection is up: the check's may go
    bubble::InstallTranslations(app);
    const bubble::CommandLine command = bubble::ParseCommandLine(QCoreApplication::arguments());
    if (command.outcome != bubble::CommandLine::Outcome::Run)
        return Answer(command, streams);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Qt scales what it draws in points, and the style's metrics, by the logical DPI over
        // 96 besides the device pixel ratio: QT_FONT_DPI=1 leaves the ratio at 1.
        const double factor =
            screen->devicePixelRatio() * std::min(1.0, screen->logicalDotsPerInch() / 96);
        const QString problem = bubble::ScaleProblemText(
            factor, screen->geometry(),
            QSize(bubble::TForm1::kClientWidth, bubble::TForm1::kClientHeight));
        if (!problem.isEmpty()) {
            Print(problem, stderr);
            return bubble::kNoDisplay;
        }
    }
    QApplication::setApplicationName(QStringLiteral("bubble-trace"));
    QApplication::setApplicationVersion(QStringLiteral(BUBBLE_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(BUBBLE_APP_ID));
    bubble::ApplyApplicationLook();

    bubble::TForm1 Form1(bubble::RandomFor(command.options), command.options.interval);
    Form1.SetExamplesFolder(bubble::ExamplesFolder());
    if (command.options.random)
        Form1.SetFileRandom(bubble::Random::Script(*command.options.random));
    if (!command.options.file.isEmpty()) {
        // A file that is not a program's text ends here, before the window shows, as the other
        // errors of the command line do.
        QString why;
        if (!Form1.Open(command.options.file, why)) {
            Print(QStringLiteral("bubble-trace: ") + why + QLatin1Char('\n'), stderr);
            return bubble::kBadCommandLine;
        }
    }
    // While a screen reader runs, Auto waits for each step's sentence to be spoken.
    bubble::ScreenReaderWatch screenReader;
    QObject::connect(&screenReader, &bubble::ScreenReaderWatch::RunningChanged, &Form1,
                     &bubble::TForm1::SetScreenReaderRunning);
    Form1.CentreOnDesktop();
    Form1.show();
    return QApplication::exec();
}
