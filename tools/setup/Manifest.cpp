/*
 * Keeps the manifest as tab-separated lines of path, recipe, size and modification time. load
 * parses the file tolerantly and skips any malformed line. save rewrites the whole file atomically
 * with paths sorted. journal appends one line per finished file under a process-wide mutex.
 * isUpToDate compares a recorded entry with the file as it is on disk. onDisk and line give
 * record, save and journal one shared format.
 */
#include "Manifest.h"

#include "core/FileLookup.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>
#include <QTextStream>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// Starts with '#', so load skips it.
constexpr QStringView kHeader = u"# Fichiers faits par vocarelle-setup : chemin, recette, taille, date (ms UTC)";

// The manifest is the setup program's own file: a link or a special file in its place (a FIFO would
// hold the writer, a link would have it write elsewhere) is taken away before it is written.
void clearOddFile(const QString& path)
{
    const QFileInfo info(path);
    // A link, or anything that exists and is not a regular file, is removed. A regular file is
    // left to be replaced or appended to.
    if (info.isSymLink() || (info.exists() && !info.isFile()))
        QFile::remove(path);
}
} // namespace

Manifest Manifest::load(const QString& root)
{
    // Far above the manifest of a whole tree (a few hundred kilobytes).
    constexpr qint64 kLargestManifest = 64LL * 1024 * 1024;
    Manifest m;
    QByteArray bytes;
    // Any read failure, including a file above the cap, gives an empty manifest, so every file is
    // then made again.
    if (LitFichierRegulier(JoinPath(root, QString::fromUtf16(kFileName)), kLargestManifest, &bytes) != Lecture::Ok)
        return m;
    const QStringList lines = QString::fromUtf8(bytes).split(u'\n');
    for (const QString& line : lines) {
        // Blank lines (the one after the final newline among them) and the header are skipped.
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        // A line cut short by a kill lacks fields and is skipped. Because insert replaces, a later
        // line for a path wins over an earlier one.
        if (fields.size() != 4)
            continue;
        bool sizeOk = false;
        bool dateOk = false;
        // A size or date that is not a number rejects the line, as does an empty path.
        Entry e {fields[1], fields[2].toLongLong(&sizeOk), fields[3].toLongLong(&dateOk)};
        if (sizeOk && dateOk && !fields[0].isEmpty())
            m.m_entries.insert(fields[0], e);
    }
    return m;
}

bool Manifest::save(const QString& root, QString* error) const
{
    clearOddFile(JoinPath(root, QString::fromUtf16(kFileName)));
    // QSaveFile writes to a temporary file and renames it over the manifest on commit, so a failed
    // save leaves the old file whole.
    QSaveFile f(JoinPath(root, QString::fromUtf16(kFileName)));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    QTextStream out(&f);
    out.setEncoding(QStringConverter::Utf8);
    out << kHeader << u'\n';
    // Sorted paths give the same file for the same entries.
    for (const QString& path : paths())
        out << line(path, m_entries.value(path));
    out.flush();
    if (!f.commit()) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}

Manifest::Entry Manifest::onDisk(const QString& root, const QString& path, const QString& recipe)
{
    const QFileInfo info(JoinPath(root, path));
    return Entry {recipe, info.size(), info.lastModified().toMSecsSinceEpoch()};
}

QString Manifest::line(const QString& path, const Entry& e)
{
    // Path and recipe are substituted in one arg call, so a '%' inside the path is not taken for a
    // placeholder by the next substitution.
    return u"%1\t%2\t%3\t%4\n"_s.arg(path, e.recipe).arg(e.size).arg(e.modified);
}

bool Manifest::journal(const QString& root, const QString& path, const QString& recipe)
{
    // One mutex for the whole process, shared by the speech thread, the painting pool and the
    // calling thread.
    static QMutex mutex;
    // The file is examined and the line built before locking, so the lock covers only the file's
    // own update.
    const QByteArray bytes = line(path, onDisk(root, path, recipe)).toUtf8();
    QMutexLocker lock(&mutex);
    clearOddFile(JoinPath(root, QString::fromUtf16(kFileName)));
    QFile f(JoinPath(root, QString::fromUtf16(kFileName)));
    const bool fresh = !f.exists();
    // Unbuffered append: each write goes straight to the system.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    // A line cut short by an earlier kill ends here, so that this one starts on its own line.
    if (!fresh && f.size() > 0) {
        QFile reader(f.fileName());
        if (reader.open(QIODevice::ReadOnly) && reader.seek(f.size() - 1)) {
            char last = '\n';
            if (reader.getChar(&last) && last != '\n')
                f.write("\n", 1);
        }
    }
    // The header is written only when this call creates the file.
    if (fresh)
        f.write(kHeader.toString().toUtf8() + '\n');
    // True only when the whole line was written and flushed.
    return f.write(bytes) == bytes.size() && f.flush();
}

bool Manifest::isUpToDate(const QString& root, const QString& path, const QString& recipe) const
{
    const auto it = m_entries.constFind(path);
    if (it == m_entries.constEnd() || it->recipe != recipe)
        return false;
    const QFileInfo info(JoinPath(root, path));
    // Up to date only if the file is still a regular file with the recorded size and the exact
    // recorded modification time in milliseconds.
    return info.isFile() && info.size() == it->size && info.lastModified().toMSecsSinceEpoch() == it->modified;
}

void Manifest::record(const QString& root, const QString& path, const QString& recipe)
{
    m_entries.insert(path, onDisk(root, path, recipe));
}

QStringList Manifest::paths() const
{
    QStringList p = m_entries.keys();
    std::sort(p.begin(), p.end());
    return p;
}
