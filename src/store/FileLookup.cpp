/*
 * Provides the path-joining helpers and a lookup that finds a path whose segments differ only in
 * case from those on disk. find keeps the longest leading part of the path that exists as written,
 * then matches each remaining segment through child. child looks the segment up in a listing of
 * its directory that is cached in m_dirs and keyed by lowercase name, and lists that directory
 * afresh once when the name is missing.
 */
#include "store/FileLookup.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

QString JoinPath(const QString& dir, const QString& name)
{
    if (dir.isEmpty())
        return name;
    QString n = name;
    // Leading separators are dropped so that JoinPath("/a/", "/b") gives "/a/b", not "/a//b".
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
    // The size test keeps the root "/" from becoming an empty string.
    while (d.size() > 1 && d.endsWith(u'/'))
        d.chop(1);
    return d;
}

bool IsReadOnly(const QString& path)
{
    const QFileInfo info(path);
    return !info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner);
}

const QHash<QString, QString>& FileLookup::listing(const QString& dir, bool refresh)
{
    auto it = m_dirs.find(dir);
    if (it == m_dirs.end() || refresh) {
        QHash<QString, QString> names;
        // Hidden entries are listed too. Two names that differ only in case share one key, and the
        // one inserted last is kept.
        const QStringList entries = QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        for (const QString& e : entries)
            names.insert(e.toLower(), e);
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
    const auto& fresh = listing(dir, true);
    if (auto found = fresh.constFind(key); found != fresh.constEnd())
        return *found;
    return {};
}

QString FileLookup::find(const QString& path)
{
    if (path.isEmpty())
        return {};
    if (QFileInfo::exists(path))
        return path;
    // A relative path is made absolute from the current directory and cleaned of "." and "..", so
    // "x25/Test.WAV" run from /media/cd becomes "/media/cd/x25/Test.WAV".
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
    for (; i < parts.size(); ++i) {
        const QString real = child(base, parts[i]);
        // When any segment has no match in any case, there is no path.
        if (real.isEmpty())
            return {};
        base = JoinPath(base, real);
    }
    return base;
}
