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
