#pragma once

#include <QHash>
#include <QString>

// Finds files whose names differ only by case from the name asked for ("X25/Test.WAV" finds
// "x25/test.wav"), one path segment at a time. Directory listings are cached; a name not found in a
// cached listing triggers one fresh listing, so files created later are still found.
class FileLookup
{
public:
    // The existing path matching `path` without regard to case, or an empty string.
    QString find(const QString& path);
    bool exists(const QString& path) { return !find(path).isEmpty(); }
    // The names in the directory matching `dir` without regard to case, as they are on disk now,
    // lower-cased, each with its name on disk; empty when there is no such directory. Read once for a
    // whole folder of names, it spares the lookup of each of them.
    QHash<QString, QString> names(const QString& dir);
    void clear() { m_dirs.clear(); }

private:
    const QHash<QString, QString>& listing(const QString& dir, bool refresh);
    QString child(const QString& dir, const QString& name);

    QHash<QString, QHash<QString, QString>> m_dirs;
};

// Joins a directory and a name with one separator, whether or not the directory ends with one.
QString JoinPath(const QString& dir, const QString& name);
// The directory with a trailing separator.
QString WithSlash(const QString& dir);
// Whether a file is marked read-only: its owner may not write it, or its file system refuses writes.
// The permission bits count even for a user, such as root, whom they do not stop.
bool IsReadOnly(const QString& path);
// The directory without a trailing separator (the root stays "/").
QString WithoutSlash(const QString& dir);

// What became of reading a file with LitFichierRegulier.
enum class Lecture {
    Ok,
    Missing, // no such file
    NotRegular, // a directory, a device, a FIFO, a socket: never opened, so never waited on
    TooLarge, // more than the limit, whatever the file system says of its size
    Unreadable,
};
// Reads a whole regular file (a link is followed) into `bytes`, at most `limit` bytes. Anything else
// is refused without being read: a FIFO would hold the reader until someone writes to it, and a device
// such as /dev/zero never ends.
Lecture LitFichierRegulier(const QString& path, qint64 limit, QByteArray* bytes);
// Why a file was not read, in French, for a report (the limit is the one it was read with); empty for
// Lecture::Ok.
QString RaisonLecture(Lecture lecture, qint64 limit);
