/*
 * Resolves paths case-insensitively and reads regular files with a size limit. find returns a path
 * unchanged if it exists as written. Otherwise it keeps the longest prefix that exists and
 * resolves each remaining part with child. child looks the name up in a cached listing of
 * lowercased name to real name, and refreshes the listing once on a miss. LitFichierRegulier
 * returns a Lecture code that RaisonLecture turns into a French message.
 */
#include "core/FileLookup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

using namespace Qt::StringLiterals;

// Leading slashes of name are dropped, so JoinPath("/x", "//y") gives "/x/y". An empty dir returns
// name unchanged.
QString JoinPath(const QString& dir, const QString& name)
{
    if (dir.isEmpty())
        return name;
    QString n = name;
    while (n.startsWith(u'/'))
        n.remove(0, 1);
    return WithSlash(dir) + n;
}

QString WithSlash(const QString& dir)
{
    return dir.endsWith(u'/') ? dir : dir + u'/';
}

QString WithoutSlash(const QString& dir)
{
    QString d = dir;
    // At least one character is kept, so "/" stays "/" while "a//" becomes "a".
    while (d.size() > 1 && d.endsWith(u'/'))
        d.chop(1);
    return d;
}

bool IsReadOnly(const QString& path)
{
    const QFileInfo info(path);
    // A path counts as read-only when it is not writable, or when its owner-write bit is off.
    return !info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner);
}

const QHash<QString, QString>& FileLookup::listing(const QString& dir, bool refresh)
{
    auto it = m_dirs.find(dir);
    if (it == m_dirs.end() || refresh) {
        // The entries that exist as QFileInfo::exists() says, links that lead nowhere left out. The
        // directory tells each entry's kind: only a link is looked at further, so a folder of five
        // hundred sounds is read in a few system calls.
        QHash<QString, QString> names;
        if (DIR* d = ::opendir(QFile::encodeName(dir).constData())) {
            const int fd = ::dirfd(d);
            while (const dirent* e = ::readdir(d)) {
                if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
                    continue;
                struct stat st
                {
                };
                // fstatat with flags 0 follows the link, so a link whose target is missing fails
                // and is skipped. Entries of any other type are kept without a stat call.
                if ((e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) && ::fstatat(fd, e->d_name, &st, 0) != 0)
                    continue;
                const QString name = QFile::decodeName(e->d_name);
                // Names differing only in case share one key, and the one readdir returns last
                // wins.
                names.insert(name.toLower(), name);
            }
            ::closedir(d);
        }
        // A directory that cannot be opened is cached as an empty listing.
        it = m_dirs.insert(dir, names);
    }
    return *it;
}

QString FileLookup::child(const QString& dir, const QString& name)
{
    const QString key = name.toLower();
    {
        const auto& names = listing(dir, false);
        if (auto found = names.constFind(key); found != names.constEnd())
            return *found;
    }
    // The second lookup rereads the directory, so an entry created after the first listing is
    // still found.
    const auto& fresh = listing(dir, true);
    if (auto found = fresh.constFind(key); found != fresh.constEnd())
        return *found;
    return {};
}

QHash<QString, QString> FileLookup::names(const QString& dir)
{
    const QString real = find(dir);
    // names returns an empty table for a missing path or a non-directory, and otherwise a freshly
    // read listing.
    if (real.isEmpty() || !QFileInfo(real).isDir())
        return {};
    return listing(real, true);
}

QString FileLookup::find(const QString& path)
{
    if (path.isEmpty())
        return {};
    if (QFileInfo::exists(path))
        return path;
    // Relative paths are made absolute from the current directory before they are split.
    const QString clean = QDir::cleanPath(QDir(path).isAbsolute() ? path : QDir::current().absoluteFilePath(path));
    // Walk down from the deepest part that exists as written.
    QStringList parts = clean.split(u'/', Qt::SkipEmptyParts);
    QString base = u"/"_s;
    int i = 0;
    for (; i < parts.size(); ++i) {
        const QString next = JoinPath(base, parts[i]);
        if (!QFileInfo::exists(next))
            break;
        base = next;
    }
    // Example: for "/data/sons/A.WAV" where only "/data" exists as written, "sons" and then
    // "A.WAV" are each matched by their lowercase key. The first part with no match makes the
    // whole result empty.
    for (; i < parts.size(); ++i) {
        const QString real = child(base, parts[i]);
        if (real.isEmpty())
            return {};
        base = JoinPath(base, real);
    }
    return base;
}

Lecture LitFichierRegulier(const QString& path, qint64 limit, QByteArray* bytes)
{
    bytes->clear();
    const QByteArray name = QFile::encodeName(path);
    // Opened without waiting (a FIFO would otherwise block here until a writer comes), then looked at
    // through the open descriptor, so that what is read is what was checked.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? Lecture::Missing : Lecture::Unreadable;
    // Closes the descriptor on every return that follows a successful open.
    struct FdCloser
    {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer {fd};
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0)
        return Lecture::Unreadable;
    if (!S_ISREG(st.st_mode))
        return Lecture::NotRegular;
    // The stated size is checked first, so a file known to be too large is never read.
    if (st.st_size > limit)
        return Lecture::TooLarge;
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    // The size said is only a hint: a file that grows while it is read still stops at the limit.
    QByteArray data;
    data.reserve(qsizetype(st.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return Lecture::Unreadable;
        }
        if (got == 0)
            break;
        // The check comes before the append, so the data never grows past the limit.
        if (qint64(data.size()) + got > limit)
            return Lecture::TooLarge;
        data.append(buffer, qsizetype(got));
    }
    *bytes = std::move(data);
    return Lecture::Ok;
}

QString RaisonLecture(Lecture lecture, qint64 limit)
{
    switch (lecture) {
    case Lecture::Ok:
        return {};
    case Lecture::Missing:
        return u"fichier introuvable"_s;
    case Lecture::NotRegular:
        return u"n'est pas un fichier ordinaire (dossier, périphérique ou tube) : non lu"_s;
    case Lecture::TooLarge:
        // Limits from 1 MiB up are shown in whole megabytes, rounded down: 3000000 bytes gives
        // "plus de 2 Mo".
        return limit >= 1024 * 1024 ? u"plus de %1 Mo : non lu"_s.arg(limit / (1024 * 1024))
                                    : u"plus de %1 octets : non lu"_s.arg(limit);
    case Lecture::Unreadable:
        break;
    }
    // Unreadable, and any value the switch does not name, get the generic message.
    return u"lecture impossible"_s;
}
