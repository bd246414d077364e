#pragma once
// What the window tells a screen reader (through Qt's accessibility, on Linux the AT-SPI bus).
//
//  - Every control a sighted user reads has a name, a role and a value: the cells "m 1".."m 5"
//    and the boxes "X", "TEMP", "ISSWAP" (labels whose value and text are their caption), the
//    listing lines "Line 9. m[x] := random(4)+2;" (read top to bottom), the screen "Экран" (its
//    text), the buttons their caption, with their key as description ("Key F8").
//  - Colour is not the only carrier: the description of a cell or box says its value and
//    whether it was just written or read ("4, written"), the highlighted line's says
//    "current line". Screen readers speak a label's name, then its description; they do not
//    speak a label's value, so the value is in the description too.
//  - After each command the changed elements raise their events (text and description changes)
//    and what the command did is announced once (Sentences): the step that ran, where Back
//    went, the mode Pause switched to; a command that did nothing says nothing. The announcer,
//    a notification that is never drawn, puts the sentence in the label under it and reports
//    itself shown. Qt 6.4 has no
//    announcement of its own; a notification that appears is spoken by screen readers whatever
//    has the focus (Orca says "notification" and the text, and keeps it in its notification
//    list).
//
// Nothing here changes a pixel: names, descriptions and roles are not drawn, and the announcer
// has no size and paints nothing.

#include "Controls.h"
#include "run_control.h"
#include "view.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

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
    // Names the window's controls from their records and adds the announcer.
    WindowAccessibility(QWidget& form, const Controls& controls);
    // The announcer goes too: a window laid out again gets a new one.
    ~WindowAccessibility() override { delete announcer_.data(); }

    // Brings values and descriptions up to date with the display, raising an event for each
    // change.
    // breakpoints: a program from a file's, said in its lines' descriptions.
    void Update(const View& view, const Breakpoints* breakpoints = nullptr);
    // Announces what a command changed, once: the step that ran, where Back went, the mode Pause
    // switched to. Nothing for a command that changed nothing. Answers what it said.
    QString Announce(Change change, const RunControl& control);
    // The same, with more said after it in the same announcement (an error's message, that the
    // program waits for input); only this when the command changed nothing.
    QString Announce(Change change, const RunControl& control, const QString& after);
    // Announces this text alone (why a program opened cannot run).
    QString Say(const QString& text);

private:
    void Show(const BoxView& view, const Box& b, QString& reported);

    const Controls& controls_;
    std::vector<QString> reported_;     // each box's caption as last reported, as boxes
    QPointer<StepAnnouncer> announcer_; // the form's child, gone with this
};

// The accessible roles and interfaces of our controls; installed once, by WindowAccessibility.
void InstallAccessibleFactory();

} // namespace bubble
