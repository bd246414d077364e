#include "screen.h"

namespace bubble {

int Screen::Count() const {
    int breaks = 0;
    for (std::size_t at = text_.find(kBreak); at != std::string::npos;
         at = text_.find(kBreak, at + kBreak.size()))
        ++breaks;
    const bool endsWithBreak = text_.ends_with(kBreak);
    if (text_.empty())
        return 0;
    return endsWithBreak ? breaks : breaks + 1;
}

std::size_t Screen::LineStart(int i) const {
    if (i < 0)
        i = 0; // the caret's line; only ever asked for on an empty screen
    std::size_t at = 0;
    for (int n = 0; n < i; ++n) {
        const std::size_t brk = text_.find(kBreak, at);
        if (brk == std::string::npos)
            return std::string::npos;
        at = brk + kBreak.size();
    }
    return at;
}

std::string Screen::Line(int i) const {
    const std::size_t start = LineStart(i);
    if (start == std::string::npos)
        return {};
    const std::size_t end = text_.find(kBreak, start);
    return text_.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

void Screen::ReplaceLine(int i, std::string_view s) {
    const std::size_t start = LineStart(i);
    if (start == std::string::npos)
        return;
    const std::size_t end = text_.find(kBreak, start);
    text_.replace(start, end == std::string::npos ? std::string::npos : end - start, s);
}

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
