// bubble-trace: shows, step by step, how a small Pascal program sorts five random numbers.
//
// Start-up, in this order:
// 1. A QCoreApplication (no platform yet) exists while the program decides whether a window
//    can be opened at all. If none can, it answers --help, --version and bad values of its
//    own options, or says in one line why no window opens; Qt never gets to abort.
// 2. Otherwise the QApplication takes Qt's options out of the arguments, as in every Qt
//    program, and the program reads its own from what is left.
// Every message is produced while one of the two application objects exists, in the user's
// language: each object loads the catalogs as soon as it exists.

#include "CommandLine.h"
#include "Look.h"
#include "ScreenReaderWatch.h"
#include "StartupCheck.h"
#include "Translations.h"
#include "Unit1.h"

#include <QApplication>
#include <QScreen>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

// 0 when the whole text reached the stream, else the errno of the failure.
int Print(const QString& text, std::FILE* to) {
    const QByteArray bytes = text.toLocal8Bit();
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

    QList<QByteArray> rawArguments;
    for (int i = 0; i < argc; ++i)
        rawArguments << QByteArray(argv[i]);
    {
        // The core application keeps references to its argc and argv: these copies outlive it,
        // and the QApplication below reads the untouched originals.
        int coreArgc = argc;
        std::vector<char*> coreArgv(argv, argv + argc + 1);
        QCoreApplication core(coreArgc, coreArgv.data());
        bubble::InstallTranslations(core);
        if (const std::optional<bubble::WindowProblem> problem =
                bubble::FindWindowProblem(rawArguments)) {
            QStringList arguments;
            for (const QByteArray& a : rawArguments)
                arguments << QString::fromLocal8Bit(a);
            const bubble::CommandLine command =
                bubble::ParseCommandLine(arguments, bubble::Reading::NoWindow);
            if (command.outcome != bubble::CommandLine::Outcome::Run)
                return Answer(command, streams);
            Print(bubble::WindowProblemText(*problem), stderr);
            return bubble::kNoDisplay;
        }
    }

    QApplication app(argc, argv);
    bubble::InstallTranslations(app);
    const bubble::CommandLine command = bubble::ParseCommandLine(QCoreApplication::arguments());
    if (command.outcome != bubble::CommandLine::Outcome::Run)
        return Answer(command, streams);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QString problem = bubble::ScaleProblemText(
            screen->devicePixelRatio(), screen->geometry(),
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
    // While a screen reader runs, Auto waits for each step's sentence to be spoken.
    bubble::ScreenReaderWatch screenReader;
    QObject::connect(&screenReader, &bubble::ScreenReaderWatch::RunningChanged, &Form1,
                     &bubble::TForm1::SetScreenReaderRunning);
    Form1.CentreOnDesktop();
    Form1.show();
    return QApplication::exec();
}
