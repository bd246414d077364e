#pragma once
// What the window tells a screen reader (through Qt's accessibility, on Linux the AT-SPI bus).
//
//  - Every control a sighted user reads has a name, a role and a value: the cells "m[1]".."m[5]"
//    and the boxes "X", "TEMP", "ISSWAP" (labels whose value and text are their caption), the
//    listing lines "line 9: m[x] := random(4)+2;" (read top to bottom), the screen "Экран" (its
//    text), the buttons "Next, F8" (caption and key, from the action table).
//  - Colour is not the only carrier: the description of a cell or box says its value and
//    whether it was just written or read ("4, written"), the highlighted line's says
//    "current line". Screen readers speak a label's name, then its description; they do not
//    speak a label's value, so the value is in the description too.
//  - After each step the changed elements raise their events (text and description changes)
//    and the step is announced once: the announcer, a notification that is never drawn, puts
//    the step's description in the label under it and reports itself shown. Qt 6.4 has no
//    announcement of its own; a notification that appears is spoken by screen readers whatever
//    has the focus (Orca says "notification" and the text, and keeps it in its notification
//    list).
//
// Nothing here changes a pixel: names, descriptions and roles are not drawn, and the announcer
// has no size and paints nothing.

#include "display.h"
#include "step_report.h"

#include <QObject>
#include <QString>
#include <QWidget>

#include <array>
#include <vector>

class QLabel;

namespace bubble {

// The announcer: a notification without size or pixels, and without a name. Its text is the
// label under it: Orca reads a notification's labels for speech, for the braille display's
// flash and for its notification list (a label that repeats the notification's own name would
// be left out of all three).
class StepAnnouncer final : public QWidget {
    Q_OBJECT

public:
    explicit StepAnnouncer(QWidget* parent);
    // Puts the text in the label and reports the notification shown, so that it is spoken.
    void Announce(const QString& text);

protected:
    void paintEvent(QPaintEvent*) override {}

private:
    QLabel* text_; // no size either
};

class WindowAccessibility final : public QObject {
    Q_OBJECT

public:
    // Names the window's controls (found by their object names) and adds the announcer.
    explicit WindowAccessibility(QWidget& form);

    // Brings names, values and descriptions up to date with the display, raising an event for
    // each change, and announces the last step once when it is a new one.
    void Update(const Display& display, const StepReport& last);

private:
    struct Shown {
        QLabel* label = nullptr;
        QString value; // the caption last reported
    };
    void Show(Shown& box, const Box& b);

    std::array<QLabel*, kListingLines + 1> lines_{}; // [0] unused
    std::vector<Shown> boxes_;                       // m1..m5, xx, lTemp, lIsSwap
    StepAnnouncer* announcer_ = nullptr;
    StepReport announced_;
};

// The accessible roles and interfaces of our controls; installed once, by WindowAccessibility.
void InstallAccessibleFactory();

} // namespace bubble
