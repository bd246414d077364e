// A plain Qt program that shows a window: the control of the start-loop test.

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("plain"));
    label.resize(200, 100);
    label.show();
    return QApplication::exec();
}
