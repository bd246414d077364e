// bubble-trace: shows, step by step, how a small Pascal program sorts five random numbers.

#include "Look.h"
#include "Pictures.h"
#include "Unit1.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("bubble-trace"));
    QApplication::setDesktopFileName(QStringLiteral(BUBBLE_APP_ID));
    bubble::ApplyApplicationLook();
    QApplication::setWindowIcon(bubble::AppIcon());

    bubble::TForm1 Form1;
    Form1.CentreOnDesktop();
    Form1.show();
    return QApplication::exec();
}
