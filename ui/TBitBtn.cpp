#include "TBitBtn.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <cmath>

namespace bubble {
namespace {

// A column is inked where some pixel is covered by at least a tenth of the text colour:
// fainter antialiasing does not show against the button's face.
constexpr int kInkCoverage = 255 / 10;

} // namespace

TBitBtn::Ink TBitBtn::CaptionInk(const QString& text, int flags, qreal dpr) const {
    if (text == inkText_ && flags == inkFlags_ && layoutDirection() == inkDirection_ &&
        dpr == inkDpr_ && font() == inkFont_)
        return ink_;

    // The caption is drawn black on white into a scratch image of the button's resolution,
    // exactly as it will be drawn on the button, and its columns are read back.
    const QFontMetrics metrics(font());
    const int pad = metrics.height(); // room for the first and last letters' overhang
    const QSize logical(metrics.horizontalAdvance(text) + 2 * pad, metrics.height() + 2 * pad);
    const int origin = static_cast<int>(std::ceil(pad * dpr)); // where the text starts
    QImage scratch(static_cast<int>(std::ceil(logical.width() * dpr)),
                   static_cast<int>(std::ceil(logical.height() * dpr)), QImage::Format_RGB32);
    scratch.setDevicePixelRatio(dpr);
    // A font sized in points comes out at the button's size too.
    scratch.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
    scratch.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
    scratch.fill(Qt::white);
    {
        QPainter painter(&scratch);
        painter.setFont(font());
        painter.setPen(Qt::black);
        painter.setLayoutDirection(layoutDirection());
        painter.translate(origin / dpr, 0);
        painter.drawText(QRect(0, 0, logical.width(), logical.height()), flags, text);
    }

    Ink ink;
    bool found = false;
    for (int x = 0; x < scratch.width(); ++x) {
        const auto* row = reinterpret_cast<const QRgb*>(scratch.constBits()) + x;
        int coverage = 0;
        for (int y = 0; y < scratch.height(); ++y, row += scratch.bytesPerLine() / 4) {
            const QRgb p = *row;
            coverage = std::max(coverage, 255 - std::min({qRed(p), qGreen(p), qBlue(p)}));
        }
        if (coverage > kInkCoverage) {
            if (!found)
                ink.first = x - origin;
            ink.last = x - origin;
            found = true;
        }
    }

    inkText_ = text;
    inkFlags_ = flags;
    inkDirection_ = layoutDirection();
    inkDpr_ = dpr;
    inkFont_ = font();
    ink_ = ink;
    return ink;
}

void TBitBtn::paintEvent(QPaintEvent* event) {
    QStyleOptionButton option;
    initStyleOption(&option);
    if (option.icon.isNull() || option.text.isEmpty() ||
        (option.features & QStyleOptionButton::HasMenu)) {
        QPushButton::paintEvent(event);
        return;
    }
    QStyle* const look = style();
    const qreal dpr = devicePixelRatio();

    // The caption starts exactly where we say, in either direction; the style decides whether
    // mnemonics are underlined.
    int flags = Qt::AlignAbsolute | Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic |
                Qt::TextDontClip;
    if (!look->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
        flags |= Qt::TextHideMnemonic;
    const Ink ink = CaptionInk(option.text, flags, dpr);

    const bool enabled = option.state & QStyle::State_Enabled;
    QIcon::Mode mode = enabled ? QIcon::Normal : QIcon::Disabled;
    if (enabled && (option.state & QStyle::State_HasFocus))
        mode = QIcon::Active;
    const QIcon::State state = (option.state & QStyle::State_On) ? QIcon::On : QIcon::Off;
    const QPixmap picture = option.icon.pixmap(option.iconSize, dpr, mode, state);
    if (ink.last < ink.first || picture.isNull()) {
        QPushButton::paintEvent(event);
        return;
    }

    QStylePainter painter(this);
    // The bevel and the focus frame, as the style draws them for an empty button.
    QStyleOptionButton frame = option;
    frame.text.clear();
    frame.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, frame);

    // The block is laid out in device pixels, so the gap holds at any device pixel ratio.
    const QRect contents = look->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const int gap = qRound(kPictureGap * dpr);
    const int inkWidth = ink.last - ink.first + 1;
    const int blockWidth = picture.width() + gap + inkWidth;
    const int blockLeft =
        qRound(contents.x() * dpr) + (qRound(contents.width() * dpr) - blockWidth) / 2;
    int pictureLeft = blockLeft;
    int textLeft = blockLeft + picture.width() + gap - ink.first;
    if (option.direction == Qt::RightToLeft) {
        textLeft = blockLeft - ink.first;
        pictureLeft = blockLeft + inkWidth + gap;
    }
    QPointF shift;
    if (option.state & (QStyle::State_On | QStyle::State_Sunken))
        shift = QPointF(look->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                        look->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));

    const int pictureHeight = qRound(picture.height() / picture.devicePixelRatio());
    const int pictureTop = contents.y() + (contents.height() - pictureHeight) / 2;
    painter.drawPixmap(QPointF(pictureLeft / dpr, pictureTop) + shift, picture);

    painter.save();
    painter.translate(QPointF(textLeft / dpr, 0) + shift);
    painter.drawItemText(QRect(0, contents.y(), width(), contents.height()), flags, option.palette,
                         enabled, option.text, QPalette::ButtonText);
    painter.restore();
}

} // namespace bubble
