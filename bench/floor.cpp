// The floor for bubble-trace's start-up figures: what any Qt 6 Widgets program of the same
// window costs. An empty window of the same client size, fixed, with the same title and style,
// showing one line of text in the listing's bold font; nothing else.

#include "Look.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("bubble-floor"));
    bubble::ApplyApplicationLook();

    QWidget window;
    window.setWindowTitle(
        QStringLiteral("Сортировка массива простыми обменами, сортировка пузырьком"));
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    window.setFixedSize(802, 597);

    auto* line = new QLabel(QStringLiteral("program lab1;"), &window);
    line->setFont(bubble::WindowFont(21, true));
    line->move(8, 8);

    window.show();
    return QApplication::exec();
}
