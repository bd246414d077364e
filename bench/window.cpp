// The window alone, as bubble-trace's main builds it, with or without a program from a file:
//
//   bubble-window [FILE.pas]
//
// bench/startup.sh starts it both ways, so that the first paint of a generated window is
// measured beside the fixed one's through the same start-up.

#include "Look.h"
#include "Translations.h"
#include "Unit1.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("bubble-window"));
    bubble::InstallTranslations(app);
    bubble::ApplyApplicationLook();
    bubble::TForm1 form;
    if (QString why; argc > 1 && !form.Open(QString::fromLocal8Bit(argv[1]), why)) {
        std::fprintf(stderr, "bubble-window: %s\n", qPrintable(why));
        return 1;
    }
    form.CentreOnDesktop();
    form.show();
    return QApplication::exec();
}
