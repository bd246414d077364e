#pragma once
// The pictures of the five buttons and the application icon, drawn by our own code as vector
// shapes, so that they stay sharp at any size and device pixel ratio.

#include <QIcon>

namespace bubble {

enum class Picture { Start, Next, Stop, Auto, Pause };

// A white symbol on a grey disc with a light rim, 24 x 24 logical pixels, transparent around
// the disc. The Disabled mode has no picture: a disabled button shows only its greyed caption.
QIcon ButtonIcon(Picture p);

// Five bars being sorted, two of them compared; sizes 16, 24, 32 and 48.
QIcon AppIcon();

} // namespace bubble
