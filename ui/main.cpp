// bubble-trace: shows, step by step, how a small Pascal program sorts five random numbers.

#include "CommandLine.h"
#include "Look.h"
#include "Translations.h"
#include "Unit1.h"

#include <QApplication>

#include <cstdio>

namespace {

int Print(const QString& text, std::FILE* to) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), to);
    return std::fflush(to);
}

} // namespace

int main(int argc, char** argv) {
    // The command line is read before Qt starts, so that bad input and a missing display are
    // answered in one line instead of by Qt aborting.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const bubble::CommandLine command = bubble::ParseCommandLine(arguments);
    switch (command.outcome) {
    case bubble::CommandLine::Outcome::Help:
    case bubble::CommandLine::Outcome::Version:
        Print(command.text, stdout);
        return 0;
    case bubble::CommandLine::Outcome::Error:
        Print(command.text, stderr);
        return bubble::kBadCommandLine;
    case bubble::CommandLine::Outcome::Run:
        break;
    }
    if (const QString problem = bubble::DisplayProblem(command.options); !problem.isEmpty()) {
        Print(problem, stderr);
        return bubble::kNoDisplay;
    }

    QApplication app(argc, argv);
    bubble::InstallTranslations(app);
    QApplication::setApplicationName(QStringLiteral("bubble-trace"));
    QApplication::setApplicationVersion(QStringLiteral(BUBBLE_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(BUBBLE_APP_ID));
    bubble::ApplyApplicationLook();

    bubble::TForm1 Form1(bubble::RandomFor(command.options), command.options.interval);
    Form1.CentreOnDesktop();
    Form1.show();
    return QApplication::exec();
}
