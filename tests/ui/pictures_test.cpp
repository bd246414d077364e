// The button pictures and the application icon, read back pixel by pixel.

#include "Pictures.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cstdlib>

using bubble::Picture;

Q_DECLARE_METATYPE(bubble::Picture)

namespace {

struct Named {
    Picture picture;
    const char* name;
};

constexpr std::array<Named, 5> kPictures{{{Picture::Start, "Start"},
                                          {Picture::Next, "Next"},
                                          {Picture::Stop, "Stop"},
                                          {Picture::Auto, "Auto"},
                                          {Picture::Pause, "Pause"}}};

// Points are given as pixels of the 24 px picture; at another size the pixel that covers the
// same spot is read.
QPoint At(QPoint at24, int side) {
    return QPoint((2 * at24.x() + 1) * side / 48, (2 * at24.y() + 1) * side / 48);
}

QImage ImageOf(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage Picture24(Picture p, QIcon::Mode mode = QIcon::Normal) {
    return ImageOf(bubble::ButtonIcon(p).pixmap(QSize(24, 24), 1.0, mode));
}

QByteArray Describe(const QColor& c) {
    return c.name(QColor::HexArgb).toLatin1();
}

bool IsOpaqueWhite(const QColor& c) {
    return c.alpha() == 255 && c.red() >= 240 && c.green() >= 240 && c.blue() >= 240;
}

// An opaque grey of the disc: neutral, clearly darker than the white symbol, not black.
bool IsDiscGrey(const QColor& c) {
    const int hi = std::max({c.red(), c.green(), c.blue()});
    const int lo = std::min({c.red(), c.green(), c.blue()});
    return c.alpha() == 255 && hi - lo <= 4 && lo >= 40 && hi <= 180;
}

bool NothingVisible(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() != 0)
                return false;
    return true;
}

bool Contains(const QImage& image, const QColor& colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

// Points on the disc that no symbol covers: at the top, the bottom and the left side.
constexpr QPoint kDiscTop(12, 2);
constexpr QPoint kDiscBottom(12, 21);
constexpr QPoint kDiscLeft(5, 12);

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private:
    void addPictureColumn() {
        QTest::addColumn<Picture>("picture");
        for (const Named& n : kPictures)
            QTest::newRow(n.name) << n.picture;
    }

private slots:
    void normalPicture_data() {
        QTest::addColumn<Picture>("picture");
        QTest::addColumn<int>("side");
        QTest::addColumn<QPoint>("symbol"); // a pixel well inside the white symbol
        const std::array<QPoint, 5> inside{QPoint(12, 12), QPoint(14, 12), QPoint(12, 12),
                                           QPoint(12, 9), QPoint(9, 12)};
        for (int side : {24, 96})
            for (std::size_t i = 0; i < kPictures.size(); ++i)
                QTest::addRow("%s %d px", kPictures[i].name, side)
                    << kPictures[i].picture << side << inside[i];
    }

    void normalPicture() {
        QFETCH(Picture, picture);
        QFETCH(int, side);
        QFETCH(QPoint, symbol);

        const QIcon icon = bubble::ButtonIcon(picture);
        QVERIFY(!icon.isNull());
        const QPixmap pixmap = icon.pixmap(QSize(side, side), 1.0);
        QCOMPARE(pixmap.size(), QSize(side, side));
        const QImage image = ImageOf(pixmap);

        for (QPoint corner : {QPoint(0, 0), QPoint(side - 1, 0), QPoint(0, side - 1),
                              QPoint(side - 1, side - 1), QPoint(1, 2) * side / 24}) {
            QVERIFY2(image.pixelColor(corner).alpha() == 0, Describe(image.pixelColor(corner)));
        }

        const QColor mark = image.pixelColor(At(symbol, side));
        QVERIFY2(IsOpaqueWhite(mark), Describe(mark));

        for (QPoint disc : {kDiscTop, kDiscBottom, kDiscLeft}) {
            const QColor c = image.pixelColor(At(disc, side));
            QVERIFY2(IsDiscGrey(c), Describe(c));
        }

        // The rim, where it crosses the axes, is light and opaque.
        for (QPoint rim : {QPoint(11, 0), QPoint(0, 12), QPoint(23, 11), QPoint(12, 23)}) {
            const QColor c = image.pixelColor(At(rim, side));
            QVERIFY2(c.alpha() >= 230 && c.lightness() >= 190, Describe(c));
        }

        // The symbol stays inside the disc and is large enough to read from the back of a room.
        QRect white;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                if (IsOpaqueWhite(image.pixelColor(x, y)))
                    white |= QRect(x, y, 1, 1);
        const QRect inner(side * 4 / 24, side * 4 / 24, side * 16 / 24, side * 16 / 24);
        QVERIFY2(inner.contains(white), qPrintable(QStringLiteral("symbol at %1,%2 %3x%4")
                                                       .arg(white.x())
                                                       .arg(white.y())
                                                       .arg(white.width())
                                                       .arg(white.height())));
        QVERIFY(white.height() >= side * 6 / 24);
    }

    void picturesDiffer() {
        for (std::size_t i = 0; i < kPictures.size(); ++i)
            for (std::size_t j = i + 1; j < kPictures.size(); ++j)
                QVERIFY2(Picture24(kPictures[i].picture) != Picture24(kPictures[j].picture),
                         qPrintable(QStringLiteral("%1 looks like %2")
                                        .arg(kPictures[i].name, kPictures[j].name)));
    }

    // The Auto disc is flatter than the others: less change from its top to its bottom.
    void autoDiscIsFlatter_data() {
        QTest::addColumn<Picture>("picture");
        for (const Named& n : kPictures)
            if (n.picture != Picture::Auto)
                QTest::newRow(n.name) << n.picture;
    }

    void autoDiscIsFlatter() {
        QFETCH(Picture, picture);
        const auto shading = [](const QImage& image) {
            return std::abs(image.pixelColor(kDiscTop).lightness() -
                            image.pixelColor(kDiscBottom).lightness());
        };
        const int autoShading = shading(Picture24(Picture::Auto));
        const int otherShading = shading(Picture24(picture));
        QVERIFY2(
            2 * autoShading < otherShading,
            qPrintable(QStringLiteral("Auto %1, other %2").arg(autoShading).arg(otherShading)));
    }

    void activeAndSelectedLookNormal_data() { addPictureColumn(); }

    // A button under the mouse asks for the Active picture; it must not lose its symbol.
    void activeAndSelectedLookNormal() {
        QFETCH(Picture, picture);
        const QImage normal = Picture24(picture);
        QCOMPARE(Picture24(picture, QIcon::Active), normal);
        QCOMPARE(Picture24(picture, QIcon::Selected), normal);
    }

    void disabledShowsNothing_data() { addPictureColumn(); }

    void disabledShowsNothing() {
        QFETCH(Picture, picture);
        const QIcon icon = bubble::ButtonIcon(picture);

        for (qreal ratio : {1.0, 2.0}) {
            const QPixmap pixmap = icon.pixmap(QSize(24, 24), ratio, QIcon::Disabled);
            QVERIFY(pixmap.isNull() || NothingVisible(ImageOf(pixmap)));
        }

        QImage canvas(24, 24, QImage::Format_ARGB32);
        canvas.fill(Qt::transparent);
        {
            QPainter painter(&canvas);
            icon.paint(&painter, canvas.rect(), Qt::AlignCenter, QIcon::Disabled);
        }
        QVERIFY(NothingVisible(canvas));
    }

    // At device pixel ratio 2 every device pixel is drawn: the picture is the one drawn directly
    // at twice the size, not the small one scaled up.
    void drawnAtDevicePixelRatio_data() {
        QTest::addColumn<QIcon>("icon");
        QTest::addColumn<int>("side");
        for (const Named& n : kPictures)
            QTest::newRow(n.name) << bubble::ButtonIcon(n.picture) << 24;
        QTest::newRow("application 16") << bubble::AppIcon() << 16;
        QTest::newRow("application 48") << bubble::AppIcon() << 48;
    }

    void drawnAtDevicePixelRatio() {
        QFETCH(QIcon, icon);
        QFETCH(int, side);

        const QPixmap sharp = icon.pixmap(QSize(side, side), 2.0);
        QCOMPARE(sharp.size(), QSize(2 * side, 2 * side));
        QCOMPARE(sharp.devicePixelRatio(), 2.0);
        const QImage twice = ImageOf(icon.pixmap(QSize(2 * side, 2 * side), 1.0));
        QImage sharpImage = ImageOf(sharp);
        sharpImage.setDevicePixelRatio(1.0); // compare the device pixels alone
        QCOMPARE(sharpImage, twice);

        // Painting onto a high-density surface draws the same device pixels.
        QImage canvas(2 * side, 2 * side, QImage::Format_ARGB32_Premultiplied);
        canvas.setDevicePixelRatio(2.0);
        canvas.fill(Qt::transparent);
        {
            QPainter painter(&canvas);
            icon.paint(&painter, QRect(0, 0, side, side));
        }
        canvas.setDevicePixelRatio(1.0);
        QCOMPARE(canvas.convertToFormat(QImage::Format_ARGB32), twice);
    }

    void appIconSizes() {
        const QList<QSize> sizes = bubble::AppIcon().availableSizes();
        for (int side : {16, 24, 32, 48})
            QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
    }

    void appIconPixmap_data() {
        QTest::addColumn<int>("side");
        for (int side : {16, 24, 32, 48})
            QTest::addRow("%d px", side) << side;
    }

    void appIconPixmap() {
        QFETCH(int, side);
        const QIcon icon = bubble::AppIcon();
        QVERIFY(!icon.isNull());
        const QPixmap pixmap = icon.pixmap(QSize(side, side), 1.0);
        QCOMPARE(pixmap.size(), QSize(side, side));
        const QImage image = ImageOf(pixmap);

        // The compared pair shows its colours in whole pixels, even at the smallest size.
        QVERIFY(Contains(image, QColor(0xFF, 0xFF, 0x00)));
        QVERIFY(Contains(image, QColor(0xFF, 0xC2, 0x80)));

        // The bars sit on whole device pixels: inside the border there are only the icon's own
        // colours (background, bar walls, bar fill, yellow, light orange), no blends of them.
        QSet<QRgb> colours;
        const int inset = side / 8;
        for (int y = inset; y < side - inset; ++y)
            for (int x = inset; x < side - inset; ++x)
                colours.insert(image.pixel(x, y));
        QVERIFY2(colours.size() <= 5, qPrintable(QString::number(colours.size())));

        // A rounded square: opaque in the middle, the very corner left (almost) clear.
        QCOMPARE(image.pixelColor(side / 2, side / 2).alpha(), 255);
        QCOMPARE(image.pixelColor(side / 2, 1).alpha(), 255);
        QVERIFY2(image.pixelColor(0, 0).alpha() < 128, Describe(image.pixelColor(0, 0)));
    }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
