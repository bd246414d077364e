#include "screen.h"

namespace bubble {

void Screen::Add(std::string_view s) {
    if (text_.empty() || text_.ends_with(kBreak)) {
        // Line number Count exists: it is the empty line after the last break.
        text_.append(s).append(kBreak);
        return;
    }
    text_.append(kBreak).append(s);
    if (s.empty())
        text_.append(kBreak);
}

void Screen::Write(std::string_view t) {
    // t goes at the end of line Count - 1: before the final break when the text ends with one
    // (that line is the one the break finishes), otherwise at the very end (an unfinished last
    // line, or line -1 of an empty screen). In place: no temporary line is built.
    if (text_.ends_with(kBreak))
        text_.insert(text_.size() - kBreak.size(), t);
    else
        text_.append(t);
}

} // namespace bubble
