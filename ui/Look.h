#pragma once
// How the window's TColor values, system colours and fonts look on this toolkit.

#include "KeyWords.h"
#include "buttons.h"
#include "colors.h"

#include <QColor>
#include <QFont>
#include <QKeySequence>
#include <QPalette>
#include <QString>

class QWidget;

namespace bubble {

// The application's style: Fusion, with the classic 17-pixel scroll bars, so that the
// listing's 327 pixels of lines fit exactly beside one; and its font, the window's.
void ApplyApplicationLook();

// An ordinary colour converts bit for bit; system colours take the classic desktop values,
// fixed so that the window looks the same on every platform (clInfoBk is the pale tooltip
// yellow, clBtnFace the light grey button face).
QColor ToQColor(TColor c);

// Sets one colour role of the widget's palette in every colour group; a widget that already
// has this colour is left alone, so no needless repaint follows.
void SetColor(QWidget* w, QPalette::ColorRole role, TColor c);

inline constexpr TColor clBtnHighlight = 0xFF000014; // system colour 20: light edge of a bevel
inline constexpr TColor clBtnShadow = 0xFF000010;    // system colour 16: dark edge of a bevel

// Tahoma where the system has it, otherwise DejaVu Sans Condensed (real bold, Cyrillic, and
// close to Tahoma's widths). fontconfig's own stand-in for Tahoma is too wide for the listing.
QString FontFamily();
QFont WindowFont(int pixelSize, bool bold = false);

// A shortcut code of the action list as a key sequence: a function key (116 is F5),
// Backspace (8) or a letter, with Ctrl ($4000) or without: $4043 is Ctrl+C.
QKeySequence ShortcutToKeySequence(int shortcut);

// The key of the first action this button gates, as the desktop writes it ("F8"); empty when
// no action obeys the button. A button's tip and its accessible name show it.
QString ButtonKey(Button b);

} // namespace bubble
