#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The record of every file the setup program made in a resource tree: its path relative to the root,
// the recipe it was made from (a digest of every input: text, voice, pace, drawing version), its size
// and modification time. A file is up to date when it is still on disk exactly as recorded and its
// recipe has not changed. Kept as a tab-separated text file at the root of the tree.
//
// While files are made, each one finished is appended to the file at once (journal()), so that a run
// that is killed leaves a manifest of what it finished and the next run makes only the rest; a later
// line for a path replaces an earlier one, and a line cut short by the kill is passed over. The end of
// the run writes the whole manifest again, one line per file.
class Manifest
{
public:
    struct Entry
    {
        QString recipe;
        qint64 size {0};
        qint64 modified {0}; // milliseconds since the epoch, UTC
    };

    static constexpr const char16_t* kFileName = u"manifest.tsv";

    // Reads the manifest of `root`; a missing or unreadable file gives an empty manifest.
    static Manifest load(const QString& root);
    // Writes it atomically. False, with a reason, when it cannot be written.
    bool save(const QString& root, QString* error = nullptr) const;

    // Whether `path` (relative to `root`) is on disk as recorded and was made from `recipe`.
    bool isUpToDate(const QString& root, const QString& path, const QString& recipe) const;
    // Records the file as it is now on disk.
    void record(const QString& root, const QString& path, const QString& recipe);
    void remove(const QString& path) { m_entries.remove(path); }

    // Appends the line of `path` as it is now on disk, made from `recipe`, to the manifest file of
    // `root`, handed to the system before it returns. Safe to call from several threads at once.
    static bool journal(const QString& root, const QString& path, const QString& recipe);

    bool contains(const QString& path) const { return m_entries.contains(path); }
    // The recipe `path` was recorded with; empty when it is not recorded.
    QString recipe(const QString& path) const { return m_entries.value(path).recipe; }
    // The size `path` was recorded with; 0 when it is not recorded.
    qint64 recordedSize(const QString& path) const { return m_entries.value(path).size; }
    QStringList paths() const;
    qsizetype size() const { return m_entries.size(); }

private:
    static Entry onDisk(const QString& root, const QString& path, const QString& recipe);
    static QString line(const QString& path, const Entry& e);

    QHash<QString, Entry> m_entries;
};
