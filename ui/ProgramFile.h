#pragma once
// A program's file as the window reads it: the whole text, refused with one sentence when it is
// not a program's text (unreadable, a folder, binary, not UTF-8, larger than the interpreter
// takes), and what the file was when it was read, so that a later Start can tell whether it
// changed on disk. Qt Core only: the start-up reads a file named on the command line the same way.

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace bubble {

// What a file was when it was read.
struct FileStamp {
    qint64 size = -1;
    QDateTime modified;
    QByteArray hash; // of the text, for a file rewritten within the same size and second
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The file's text, or nullopt with why (one sentence naming the file, in the user's language).
// stamp is what the file was when read.
std::optional<QByteArray> ReadProgramText(const QString& path, QString& why, FileStamp& stamp);

// Whether the file's size or time differs from the stamp (a file that cannot be read now
// counts as changed: reading it again says why).
bool StampChanged(const QString& path, const FileStamp& stamp);

// The file's name as the messages show it: escaped and quoted as the command line's messages
// show outside text.
QString ShownPath(const QString& path);

} // namespace bubble
