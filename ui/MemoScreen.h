#pragma once
// The screen's text on the memo that shows it (Memo1): only what changed is removed and inserted,
// so a step that adds a line costs the same however much is on the screen. While the program's
// screen has dropped its head, a note of the cut stands on top.

#include "Session.h"

#include <cstddef>

class QPlainTextEdit;

namespace bubble {

// Brings the memo from showing old to showing shown, its caret at the end and in view. Answers
// how many bytes of the text changed (0: none).
std::size_t ShowOnMemo(QPlainTextEdit* memo, const ScreenShown& old, const ScreenShown& shown);

} // namespace bubble
