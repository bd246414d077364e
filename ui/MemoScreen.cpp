#include "MemoScreen.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cstdint>

namespace bubble {
namespace {

// Memo1 shows CR LF as one line break.
QString Shown(std::string_view text) {
    QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

// Whether the text can be divided before byte at into two parts that Memo1 shows as they are
// shown together: not inside a character, nor between the CR and the LF of a line break.
bool Divides(std::string_view text, std::size_t at) {
    if (at == 0 || at >= text.size())
        return at <= text.size();
    return (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80 &&
           !(text[at - 1] == '\r' && text[at] == '\n');
}

} // namespace

std::size_t ShowOnMemo(QPlainTextEdit* memo, const ScreenShown& old, const ScreenShown& shown) {
    if (shown == old)
        return 0;
    const QString note = QCoreApplication::translate("bubble::TForm1", "(earlier output cut off)") +
                         QLatin1Char('\n');
    const std::string_view was = old.text, now = shown.text;
    // Where the new text stands in the old one: it may have lost a head (the screen cut more)
    // or gained one (Back to before a cut); both are the same stream of output from then on.
    const std::int64_t shift = static_cast<std::int64_t>(shown.from - old.from);
    const bool aligned =
        !was.empty() && (shift >= 0 ? static_cast<std::uint64_t>(shift) <= was.size() &&
                                          Divides(was, static_cast<std::size_t>(shift))
                                    : static_cast<std::uint64_t>(-shift) <= now.size() &&
                                          Divides(now, static_cast<std::size_t>(-shift)));
    std::size_t changed = now.size();
    if (!aligned) {
        memo->setPlainText((shown.cut ? note : QString()) + Shown(now));
    } else {
        const std::size_t lost = shift > 0 ? static_cast<std::size_t>(shift) : 0;
        const std::size_t gained = shift < 0 ? static_cast<std::size_t>(-shift) : 0;
        // The common part of both, after the lost and before the gained head.
        const std::string_view oldRest = was.substr(lost), newRest = now.substr(gained);
        std::size_t same = static_cast<std::size_t>(
            std::mismatch(oldRest.begin(), oldRest.end(), newRest.begin(), newRest.end()).first -
            oldRest.begin());
        while (same > 0 && !(Divides(oldRest, same) && Divides(newRest, same)))
            --same;
        QTextDocument* doc = memo->document();
        QTextCursor c(doc);
        const int noteChars = old.cut ? static_cast<int>(note.size()) : 0;
        // The end first: what follows the common part is replaced.
        const int keptStart = noteChars + static_cast<int>(Shown(was.substr(0, lost)).size());
        c.setPosition(keptStart + static_cast<int>(Shown(oldRest.substr(0, same)).size()));
        c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        c.removeSelectedText();
        c.insertText(Shown(newRest.substr(same)));
        // Then the head: the lost part goes, the gained part comes.
        c.setPosition(noteChars);
        if (lost > 0) {
            c.setPosition(keptStart, QTextCursor::KeepAnchor);
            c.removeSelectedText();
        }
        c.insertText(Shown(now.substr(0, gained)));
        // And the note of the cut, at the top while the screen's head is cut.
        if (old.cut && !shown.cut) {
            c.setPosition(0);
            c.setPosition(noteChars, QTextCursor::KeepAnchor);
            c.removeSelectedText();
        } else if (!old.cut && shown.cut) {
            c.setPosition(0);
            c.insertText(note);
        }
        changed = lost + gained + (oldRest.size() - same) + (newRest.size() - same);
    }
    memo->moveCursor(QTextCursor::End);
    memo->ensureCursorVisible();
    return changed;
}

} // namespace bubble
