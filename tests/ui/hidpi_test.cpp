// The window at device pixel ratio 2 (run with QT_SCALE_FACTOR=2): the buttons' pictures are
// drawn at device resolution, pixel for pixel the 48-pixel rendering of the picture, not a
// 24-pixel bitmap blown up.

#include "Layout.h"
#include "Pictures.h"
#include "fixture.h"

#include <QImage>
#include <QPixmap>

using namespace bubble;
using namespace bubble::test;

Q_DECLARE_METATYPE(bubble::Picture)

namespace {

constexpr qreal kRatio = 2.0;

QImage Argb(const QPixmap& p) {
    return p.toImage().convertToFormat(QImage::Format_ARGB32);
}

// Pixels of the picture's opaque part that differ from the window at this place.
int Mismatches(const QImage& window, const QImage& picture, QPoint at, int enough) {
    int differ = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            if (qAlpha(p) == 255 &&
                (window.pixel(at.x() + x, at.y() + y) & 0xFFFFFF) != (p & 0xFFFFFF) &&
                ++differ >= enough)
                return differ;
        }
    return differ;
}

// Where within the area the picture's opaque pixels all match the window; none: (-1, -1).
QPoint Find(const QImage& window, const QRect& area, const QImage& picture) {
    for (int y = area.top(); y + picture.height() <= area.bottom() + 1; ++y)
        for (int x = area.left(); x + picture.width() <= area.right() + 1; ++x)
            if (Mismatches(window, picture, {x, y}, 1) == 0)
                return {x, y};
    return {-1, -1};
}

} // namespace

class HiDpiTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (qgetenv("QT_SCALE_FACTOR") != "2")
            QSKIP("run with QT_SCALE_FACTOR=2");
    }

    void windowAtTwiceTheResolution() {
        const auto form = ShownForm();
        QCOMPARE(form->devicePixelRatio(), kRatio);
        const QPixmap grab = form->grab();
        QCOMPARE(grab.devicePixelRatio(), kRatio);
        QCOMPARE(grab.size(), QSize(1604, 1194));
    }

    void picturesDrawnAtDeviceResolution_data() {
        QTest::addColumn<bool>("started");
        QTest::addColumn<Picture>("picture");
        QTest::newRow("bbStart") << false << Picture::Start;
        QTest::newRow("bbAuto") << false << Picture::Auto;
        QTest::newRow("bbNext") << true << Picture::Next;
        QTest::newRow("bbStop") << true << Picture::Stop;
        QTest::newRow("bbPauseAuto") << true << Picture::Pause;
    }
    void picturesDrawnAtDeviceResolution() {
        QFETCH(bool, started);
        QFETCH(Picture, picture);
        const auto form = ShownForm();
        if (started)
            form->bbStartClick();
        const QImage window = Argb(form->grab());
        const QWidget* button = Child<QWidget>(*form, QTest::currentDataTag());
        const QRect area(button->mapTo(form.get(), QPoint(0, 0)) * kRatio, button->size() * kRatio);

        const QImage sharp = Argb(ButtonIcon(picture).pixmap(QSize(24, 24), kRatio));
        QCOMPARE(sharp.size(), QSize(48, 48));
        const QPoint at = Find(window, area, sharp);
        QVERIFY2(at.x() >= 0, "the 48-pixel picture is not in the button");

        // The test tells the two apart: the 24-pixel bitmap, doubled, differs there in many
        // pixels, smoothed or not.
        const QImage small = Argb(ButtonIcon(picture).pixmap(QSize(24, 24), 1.0));
        for (auto mode : {Qt::FastTransformation, Qt::SmoothTransformation}) {
            const QImage blownUp = small.scaled(48, 48, Qt::IgnoreAspectRatio, mode);
            QVERIFY(Mismatches(window, blownUp, at, 100) >= 100);
        }
    }
};

BUBBLE_UI_TEST_MAIN(HiDpiTest)
#include "hidpi_test.moc"
