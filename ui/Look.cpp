/*
 * Turns the window's stored colour numbers, pixel sizes and shortcut codes into Qt's values, and
 * sets the style and font of the whole application. ApplyApplicationLook needs the application
 * object to exist, because choosing the font asks Qt's font database. The family found first is
 * kept for the rest of the run; the other conversions keep no state.
 */
#include "Look.h"

#include "Layout.h"
#include "run_control.h"

#include <QApplication>
#include <QFontDatabase>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWidget>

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
    // Qt takes ownership of the style, so it is created with new and not deleted here.
    QApplication::setStyle(new TStyle);
    // Every widget shows the window's own font; a generic application font would only load a
    // font nothing draws with.
    QApplication::setFont(WindowFont(11));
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
        // An index without a case above comes out black, like clWindowText, so a further system
        // colour needs its own case.
        default:
            return QColor(0, 0, 0);
        }
    }
    return QColor(Red(c), Green(c), Blue(c));
}

void SetColor(QWidget* w, QPalette::ColorRole role, TColor c) {
    const QColor q = ToQColor(c);
    QPalette p = w->palette();
    bool changed = false;
    // Each group is compared by itself, so a widget that has the colour only while active still
    // gets it for the other states.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        if (p.color(group, role) != q) {
            p.setColor(group, role, q);
            changed = true;
        }
    }
    if (changed)
        w->setPalette(p);
}

QString FontFamily() {
    static const QString family = [] {
        const QStringList families = QFontDatabase::families();
        for (const QString& wanted :
             {QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed")})
            if (families.contains(wanted, Qt::CaseInsensitive))
                return wanted;
        // Returned even when the system lacks this family too; Qt then picks a substitute.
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
    // Function keys F1..F12 are the codes $70..$7B, Backspace is 8, Pause $13, Home $24, End
    // $23; a letter's code is its capital, as in Qt.
    int key = vk;
    // For example, 0x77 lies 7 above 0x70 and becomes Key_F1 + 7, which is F8.
    if (vk >= 0x70 && vk <= 0x7B)
        key = Qt::Key_F1 + (vk - 0x70);
    else if (vk == kBackspace)
        key = Qt::Key_Backspace;
    else if (vk == kPauseKey)
        key = Qt::Key_Pause;
    else if (vk == kHomeKey)
        key = Qt::Key_Home;
    else if (vk == kEndKey)
        key = Qt::Key_End;
    Qt::KeyboardModifiers mods =
        shortcut & kCtrlFlag ? Qt::ControlModifier : Qt::KeyboardModifier::NoModifier;
    if (shortcut & kShiftFlag)
        mods |= Qt::ShiftModifier;
    // The sequence holds one chord, which KeyRouter compares as element 0 with the key pressed.
    return QKeySequence(QKeyCombination(mods, static_cast<Qt::Key>(key)));
}

QString ButtonKey(Button b) {
    // The order of kActions decides whose key is shown when actions share a gate.
    for (const Action& a : kActions)
        if (a.gate == b)
            return ShortcutToKeySequence(a.shortcut).toString(QKeySequence::NativeText);
    return {};
}

} // namespace bubble
