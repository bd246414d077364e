// render-icons NAME DIR SIDE...
//
// Writes the application icon, drawn by the same code as the window's icon, as
// DIR/<SIDE>x<SIDE>/apps/NAME.png for every SIDE: the icon theme files that get installed. Runs
// on the offscreen platform, so the build needs no desktop.

#include "Pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: render-icons NAME DIR SIDE...\n");
        return 2;
    }
    const QString name = QString::fromLocal8Bit(argv[1]);
    const QDir dir(QString::fromLocal8Bit(argv[2]));
    const QIcon icon = bubble::AppIcon();
    for (int i = 3; i < argc; ++i) {
        bool ok = false;
        const int side = QByteArray(argv[i]).toInt(&ok);
        if (!ok || side < 1 || side > 1024) {
            std::fprintf(stderr, "render-icons: bad size %s\n", argv[i]);
            return 2;
        }
        const QString folder = QStringLiteral("%1x%1/apps").arg(side);
        const QString file =
            dir.filePath(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
        const QPixmap pixmap = icon.pixmap(QSize(side, side), 1.0);
        if (pixmap.size() != QSize(side, side) || !dir.mkpath(folder) || !pixmap.save(file)) {
            std::fprintf(stderr, "render-icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
