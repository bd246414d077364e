#include "Look.h"

#include "run_control.h"

#include <QApplication>
#include <QFontDatabase>
#include <QProxyStyle>
#include <QStyleFactory>

namespace bubble {
namespace {

class TStyle final : public QProxyStyle {
public:
    TStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
        if (m == PM_ScrollBarExtent)
            return 17;
        return QProxyStyle::pixelMetric(m, o, w);
    }
};

} // namespace

void ApplyApplicationLook() {
    QApplication::setStyle(new TStyle);
}

QColor ToQColor(TColor c) {
    if (IsSystemColor(c)) {
        switch (SystemColorIndex(c)) {
        case 8: // clWindowText
            return QColor(0, 0, 0);
        case 15: // clBtnFace
            return QColor(240, 240, 240);
        case 16: // clBtnShadow
            return QColor(160, 160, 160);
        case 20: // clBtnHighlight
            return QColor(255, 255, 255);
        case 24: // clInfoBk
            return QColor(255, 255, 225);
        default:
            return QColor(0, 0, 0);
        }
    }
    return QColor(Red(c), Green(c), Blue(c));
}

QString FontFamily() {
    static const QString family = [] {
        const QStringList families = QFontDatabase::families();
        for (const QString& wanted :
             {QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed")})
            if (families.contains(wanted, Qt::CaseInsensitive))
                return wanted;
        return QStringLiteral("DejaVu Sans Condensed");
    }();
    return family;
}

QFont WindowFont(int pixelSize, bool bold) {
    QFont f(FontFamily());
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QKeySequence ShortcutToKeySequence(int shortcut) {
    const int vk = shortcut & 0xFF;
    int key = 0;
    if (vk >= 0x70 && vk <= 0x87)
        key = Qt::Key_F1 + (vk - 0x70);
    else if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))
        key = vk; // Qt's letter and digit keys share these codes
    Qt::KeyboardModifiers mods;
    if (shortcut & kCtrlFlag)
        mods |= Qt::ControlModifier;
    if (shortcut & kShiftFlag)
        mods |= Qt::ShiftModifier;
    if (shortcut & kAltFlag)
        mods |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(mods, static_cast<Qt::Key>(key)));
}

} // namespace bubble
