#include "Pictures.h"

#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <array>
#include <cmath>

namespace bubble {
namespace {

// The button pictures are laid out on a 24 x 24 grid; a request of another size scales the grid.
// Straight edges sit on whole grid lines, so they are crisp at 24 px and at every multiple.
constexpr qreal kGrid = 24.0;

// The scale from the painter's logical coordinates to device pixels (no rotation expected).
qreal DeviceScale(const QPainter& painter) {
    const QTransform& t = painter.worldTransform();
    const qreal world = std::hypot(t.m11(), t.m12());
    const qreal device = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    return world * device;
}

// Our drawings are square; in a rectangle of another shape they sit in its middle.
QRect CentredSquare(const QRect& rect) {
    const int side = std::min(rect.width(), rect.height());
    return QRect(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2, side,
                 side);
}

// Draws at whatever size and device pixel ratio is asked for, never scaling a stored pixmap.
// The Disabled mode draws nothing.
class DrawnEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State /*state*/) override {
        const QRect square = CentredSquare(rect);
        if (mode == QIcon::Disabled || square.isEmpty())
            return;
        const qreal scale = DeviceScale(*painter);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        Draw(*painter, square, scale);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // size is in device pixels; the drawing fills it at that resolution.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        if (size.isEmpty())
            return QPixmap();
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        {
            QPainter painter(&pixmap);
            paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        }
        pixmap.setDevicePixelRatio(scale > 0 ? scale : 1.0);
        return pixmap;
    }

    void virtual_hook(int id, void* data) override {
        if (id == QIconEngine::ScaledPixmapHook) {
            auto& arg = *static_cast<QIconEngine::ScaledPixmapArgument*>(data);
            arg.pixmap = scaledPixmap(arg.size, arg.mode, arg.state, arg.scale);
            return;
        }
        QIconEngine::virtual_hook(id, data);
    }

    bool isNull() override { return false; }

protected:
    // rect is a non-empty square in the painter's logical coordinates; scale turns those into
    // device pixels. The painter is antialiased and has no pen.
    virtual void Draw(QPainter& painter, const QRect& rect, qreal scale) const = 0;
};

// --- Button pictures ---------------------------------------------------------------------------

const QColor kRim(0xD2, 0xD2, 0xD2);
const QColor kSymbol(Qt::white);

// The rim is the outermost grid unit, so at 24 px it falls on whole pixels where it crosses the
// axes.
void DrawDisc(QPainter& painter, const QColor& top, const QColor& bottom) {
    const QPointF centre(12, 12);
    painter.setBrush(kRim);
    painter.drawEllipse(centre, 12, 12);
    QLinearGradient shade(0, 1, 0, 23);
    shade.setColorAt(0, top);
    shade.setColorAt(1, bottom);
    painter.setBrush(shade);
    painter.drawEllipse(centre, 11, 11);
}

void DrawStart(QPainter& painter) {
    // The triangle's centre of mass is on the disc's centre, so it does not look pushed right.
    const std::array<QPointF, 3> triangle{QPointF(9, 6.5), QPointF(18, 12), QPointF(9, 17.5)};
    painter.drawPolygon(triangle.data(), static_cast<int>(triangle.size()));
}

void DrawNext(QPainter& painter) {
    // A thick chevron; its arms end on whole grid lines at the top and the bottom.
    const std::array<QPointF, 6> chevron{QPointF(7.25, 6),   QPointF(10.75, 6), QPointF(16.75, 12),
                                         QPointF(10.75, 18), QPointF(7.25, 18), QPointF(13.25, 12)};
    painter.drawPolygon(chevron.data(), static_cast<int>(chevron.size()));
}

void DrawStop(QPainter& painter) {
    painter.drawRoundedRect(QRectF(8, 8, 8, 8), 1.5, 1.5);
}

void DrawPause(QPainter& painter) {
    painter.drawRect(QRectF(8, 7, 3, 10));
    painter.drawRect(QRectF(13, 7, 3, 10));
}

void DrawAuto(QPainter& painter) {
    // A clock at three o'clock: the long hand up to twelve, the short one across to three.
    QPen hand(kSymbol, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(hand);
    painter.setBrush(Qt::NoBrush);
    const std::array<QPointF, 3> hands{QPointF(12, 6), QPointF(12, 12), QPointF(16.5, 12)};
    painter.drawPolyline(hands.data(), static_cast<int>(hands.size()));
    painter.setPen(Qt::NoPen);
}

class ButtonEngine final : public DrawnEngine {
public:
    explicit ButtonEngine(Picture picture) : picture_(picture) {}

    QIconEngine* clone() const override { return new ButtonEngine(picture_); }
    QString key() const override { return QStringLiteral("bubble.button"); }

    QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        return {QSize(24, 24)};
    }

protected:
    void Draw(QPainter& painter, const QRect& rect, qreal /*scale*/) const override {
        painter.translate(rect.topLeft());
        painter.scale(rect.width() / kGrid, rect.height() / kGrid);
        if (picture_ == Picture::Auto) {
            // The Auto disc is flatter and a shade lighter, so the clock hands read at a glance
            // and the button stands apart from the stepping ones.
            DrawDisc(painter, QColor(0x7E, 0x7E, 0x7E), QColor(0x76, 0x76, 0x76));
        } else {
            DrawDisc(painter, QColor(0x70, 0x70, 0x70), QColor(0x4C, 0x4C, 0x4C));
        }
        painter.setBrush(kSymbol);
        switch (picture_) {
        case Picture::Start:
            DrawStart(painter);
            break;
        case Picture::Next:
            DrawNext(painter);
            break;
        case Picture::Stop:
            DrawStop(painter);
            break;
        case Picture::Auto:
            DrawAuto(painter);
            break;
        case Picture::Pause:
            DrawPause(painter);
            break;
        }
    }

private:
    Picture picture_;
};

// --- Application icon --------------------------------------------------------------------------

const QColor kIconBackground(0xFF, 0xFB, 0xF0); // the cream of the trace screen
const QColor kIconBorder(0x8C, 0x8C, 0x8C);
const QColor kBarOutline(0x3C, 0x3C, 0x3C);
const QColor kBarFill(0x9C, 0xAA, 0xBA);
const QColor kYellow(0xFF, 0xFF, 0x00);      // the bar just assigned
const QColor kLightOrange(0xFF, 0xC2, 0x80); // the bar it is compared with

class AppIconEngine final : public DrawnEngine {
public:
    QIconEngine* clone() const override { return new AppIconEngine; }
    QString key() const override { return QStringLiteral("bubble.app"); }

    QList<QSize> availableSizes(QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        return {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48)};
    }

protected:
    // Laid out in whole device pixels, so that every bar edge is crisp even at 16 px.
    void Draw(QPainter& painter, const QRect& rect, qreal scale) const override {
        const int n = std::max(1, qRound(rect.width() * scale)); // side in device pixels
        painter.translate(rect.topLeft());
        painter.scale(rect.width() / qreal(n), rect.height() / qreal(n));

        // A rounded light square with a thin grey border.
        const int line = std::max(1, qRound(n / 24.0));
        const qreal half = line / 2.0;
        const qreal radius = n * 0.18;
        painter.setPen(QPen(kIconBorder, line));
        painter.setBrush(kIconBackground);
        painter.drawRoundedRect(QRectF(half, half, n - line, n - line), radius, radius);
        painter.setPen(Qt::NoPen);

        // Five bars, neighbours sharing their dark walls; the middle pair is out of order and
        // is being compared.
        struct Bar {
            qreal height; // of the tallest possible bar
            QColor fill;
        };
        const std::array<Bar, 5> bars{Bar{0.40, kBarFill}, Bar{0.58, kBarFill}, Bar{0.88, kYellow},
                                      Bar{0.72, kLightOrange}, Bar{1.00, kBarFill}};
        const int margin = line + std::max(1, qRound(n / 20.0));
        const int left = margin;
        const int width = n - 2 * margin;
        const int barWidth = (width + 4 * line) / 5; // outer width, walls included
        const int used = 5 * barWidth - 4 * line;
        const int x0 = left + (width - used) / 2;
        const int baseline = n - margin;
        const int top = margin + std::max(1, qRound(n / 16.0));
        const int tallest = baseline - top;
        for (int i = 0; i < static_cast<int>(bars.size()); ++i) {
            const int x = x0 + i * (barWidth - line);
            const int h = std::max(2 * line + 1, qRound(bars[i].height * tallest));
            painter.fillRect(QRect(x, baseline - h, barWidth, h), kBarOutline);
            painter.fillRect(
                QRect(x + line, baseline - h + line, barWidth - 2 * line, h - 2 * line),
                bars[i].fill);
        }
    }
};

} // namespace

QIcon ButtonIcon(Picture p) {
    return QIcon(new ButtonEngine(p));
}

QIcon AppIcon() {
    return QIcon(new AppIconEngine);
}

} // namespace bubble
