/*
 * Turns a path into a program's source text, or into one translated sentence saying why it was
 * refused. ReadProgramText checks in stages, from the folder test down to the encoding, and the
 * first failure ends it. An accepted text leaves its size, time and hash in the stamp, which
 * StampChanged later compares with the disk without opening the file.
 */
#include "ProgramFile.h"

#include "diagnostic.h"
#include "quoted.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace bubble {
namespace {

constexpr std::size_t kShownBytes = 100; // of a path in a message, as on the command line

// Looks up only: each sentence is also wrapped in QT_TRANSLATE_NOOP with this same context where
// it is written, because the extraction tool cannot see a text passed in a variable.
QString Tr(const char* text) {
    return QCoreApplication::translate("bubble::TForm1", text);
}

} // namespace

QString ShownPath(const QString& path) {
    const QByteArray bytes = path.toUtf8();
    const std::string shown =
        Quoted(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
               kShownBytes, '"');
    return QLatin1Char('"') +
           QString::fromUtf8(shown.data(), static_cast<qsizetype>(shown.size())) + QLatin1Char('"');
}

std::optional<QByteArray> ReadProgramText(const QString& path, QString& why, FileStamp& stamp) {
    const QFileInfo info(path);
    if (info.isDir()) {
        why = Tr(QT_TRANSLATE_NOOP("bubble::TForm1",
                                   "%1 is a folder, not a program: choose a Pascal file (.pas)."))
                  .arg(ShownPath(path));
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        why = Tr(QT_TRANSLATE_NOOP("bubble::TForm1", "%1 cannot be read: %2."))
                  .arg(ShownPath(path), file.errorString());
        return std::nullopt;
    }
    // Set before the bytes are read, so a write during the read leaves an older time here and
    // StampChanged reports it.
    stamp.modified = info.lastModified();
    // Asks for one byte past the limit: a file exactly at the limit passes, a longer one shows
    // itself by that byte without being loaded whole.
    const QByteArray text = file.read(static_cast<qint64>(pascal::kMaxSourceBytes) + 1);
    if (file.error() != QFileDevice::NoError) {
        why = Tr(QT_TRANSLATE_NOOP("bubble::TForm1", "%1 cannot be read: %2."))
                  .arg(ShownPath(path), file.errorString());
        return std::nullopt;
    }
    if (text.size() > static_cast<qsizetype>(pascal::kMaxSourceBytes)) {
        why = Tr(QT_TRANSLATE_NOOP("bubble::TForm1",
                                   "%1 is too large for a program: a program may hold at most "
                                   "%2 bytes (1 MiB)."))
                  .arg(ShownPath(path))
                  .arg(pascal::kMaxSourceBytes);
        return std::nullopt;
    }
    // A zero byte is valid UTF-8, so the encoding check below would let it through.
    if (text.contains('\0')) {
        why = Tr(QT_TRANSLATE_NOOP("bubble::TForm1",
                                   "%1 is not a program's text: it holds binary data."))
                  .arg(ShownPath(path));
        return std::nullopt;
    }
    if (!QUtf8StringView(text).isValidUtf8()) {
        why = Tr(QT_TRANSLATE_NOOP("bubble::TForm1",
                                   "%1 is not a program's text: it is not written in UTF-8."))
                  .arg(ShownPath(path));
        return std::nullopt;
    }
    stamp.size = text.size();
    stamp.hash = QCryptographicHash::hash(text, QCryptographicHash::Sha256);
    return text;
}

bool StampChanged(const QString& path, const FileStamp& stamp) {
    const QFileInfo info(path);
    return !info.exists() || info.size() != stamp.size || info.lastModified() != stamp.modified;
}

} // namespace bubble
