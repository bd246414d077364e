#include "screen.h"

#include <algorithm>

namespace bubble {
namespace {

std::size_t Breaks(std::string_view s) {
    return static_cast<std::size_t>(std::count(s.begin(), s.end(), '\n'));
}

} // namespace

void Screen::Add(std::string_view s) {
    if (text_.empty() || text_.ends_with(kBreak)) {
        // Line number Count exists: it is the empty line after the last break.
        text_.append(s).append(kBreak);
        breaks_ += Breaks(s) + 1;
        return;
    }
    text_.append(kBreak).append(s);
    breaks_ += Breaks(s) + 1;
    if (s.empty()) {
        text_.append(kBreak);
        ++breaks_;
    }
}

void Screen::Write(std::string_view t) {
    // t goes at the end of line Count - 1: before the final break when the text ends with one
    // (that line is the one the break finishes), otherwise at the very end (an unfinished last
    // line, or line -1 of an empty screen). In place: no temporary line is built.
    if (text_.ends_with(kBreak))
        text_.insert(text_.size() - kBreak.size(), t);
    else
        text_.append(t);
    breaks_ += Breaks(t);
}

void Screen::Print(std::string_view bytes) {
    text_.append(bytes);
    breaks_ += Breaks(bytes);
    if (text_.size() > kKeepBytes + kSlackBytes || breaks_ > kKeepLines + kSlackLines)
        Trim();
}

void Screen::Trim() {
    std::size_t from = 0;
    if (breaks_ > kKeepLines) {
        // Just after the break that leaves kKeepLines of them.
        std::size_t drop = breaks_ - kKeepLines;
        while (drop > 0) {
            from = text_.find('\n', from) + 1;
            --drop;
        }
    }
    if (text_.size() - from > kKeepBytes) {
        from = text_.size() - kKeepBytes;
        // At the start of a line when one starts in the first half of what is kept (the
        // window then drops whole lines, which it need not lay out again); otherwise not
        // inside a character: past the continuation bytes of the one the cut falls in.
        if (const std::size_t end = text_.find('\n', from);
            end != std::string::npos && end < from + kKeepBytes / 2)
            from = end + 1;
        else
            while (from < text_.size() && (static_cast<unsigned char>(text_[from]) & 0xC0) == 0x80)
                ++from;
    }
    breaks_ -= Breaks(std::string_view(text_).substr(0, from));
    text_.erase(0, from);
    cut_ += from;
}

} // namespace bubble
