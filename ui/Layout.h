#pragma once
// The window's stored layout that both the control creation and Render need: the five
// buttons, in the order they are created.

#include "Pictures.h"
#include "buttons.h"
#include "colors.h"

#include <QRect>
#include <QtGlobal>

#include <array>

namespace bubble {

struct ButtonSpec {
    const char* name;
    const char* caption;
    QRect place; // in the button bar Panel6
    Button button;
    Picture picture;
};

// Next lies before Start, and Pause over Auto. The captions are the window's own: the same in
// every language the window speaks, but for one that chooses otherwise.
inline const std::array<ButtonSpec, kButtons> kButtonSpecs{{
    {"bbNext",
     QT_TRANSLATE_NOOP("bubble::TForm1", "Next"),
     {90, 6, 75, 43},
     Button::Next,
     Picture::Next},
    {"bbStart",
     QT_TRANSLATE_NOOP("bubble::TForm1", "Start"),
     {9, 6, 81, 43},
     Button::Start,
     Picture::Start},
    {"bbStop",
     QT_TRANSLATE_NOOP("bubble::TForm1", "Stop"),
     {165, 6, 75, 43},
     Button::Stop,
     Picture::Stop},
    {"bbAuto",
     QT_TRANSLATE_NOOP("bubble::TForm1", "Auto"),
     {258, 6, 81, 43},
     Button::Auto,
     Picture::Auto},
    {"bbPauseAuto",
     QT_TRANSLATE_NOOP("bubble::TForm1", "Pause"),
     {338, 6, 81, 43},
     Button::PauseAuto,
     Picture::Pause},
}};

// What the key list (Label9) and --help call each action, and its words: keys/KeyWords.h.

// Label9, the key list, keeps its right edge where its stored place (615, 32, 180 wide) puts
// it: it is anchored to the right.
inline constexpr int kLabel9Right = 615 + 180;
inline constexpr int kLabel9Top = 32;

} // namespace bubble
