/*
 * Turns the text of Linux files (/proc/meminfo, /proc/cpuinfo, /proc/self/mounts,
 * /proc/filesystems, os-release) and statvfs results into the labels of the system information
 * window. Small parsers take file content as a string, so each can run on literal text, and
 * RapportSysteme and RapportEspace chain them with LitFichier. Amounts stay std::optional<quint64>
 * in bytes until EnKo formats them, so a missing figure shows as "Indéterminé" and is never
 * replaced by a guess. Difference and EspaceDesBlocs derive the used amounts from the totals and
 * free amounts.
 */
#include "sysinfo/InfoSysteme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <sys/statvfs.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace InfoSysteme {

QString indetermine()
{
    return u"Indéterminé"_s;
}

namespace {

// "MemTotal:       16316412 kB" → bytes.
std::optional<quint64> champKo(const QString& text, const QString& key)
{
    // Each line is split at its first colon and the trimmed key must match exactly, so "MemTotal"
    // never matches "MemTotalX"; the first matching line wins.
    for (const QStringView line : QStringView(text).split(u'\n')) {
        const qsizetype colon = line.indexOf(u':');
        if (colon < 0 || line.left(colon).trimmed() != key)
            continue;
        const QList<QStringView> parts = line.mid(colon + 1).trimmed().split(u' ', Qt::SkipEmptyParts);
        if (parts.isEmpty())
            return std::nullopt;
        bool ok = false;
        const quint64 value = parts[0].toULongLong(&ok);
        if (!ok)
            return std::nullopt;
        // A value with no "kB" after it is taken as a plain count, so "HugePages_Total: 0" gives 0
        // with a factor of 1.
        const quint64 unit = parts.size() > 1 && parts[1].compare(u"kB", Qt::CaseInsensitive) == 0 ? 1024 : 1;
        return value * unit;
    }
    return std::nullopt;
}

QString champTexte(const QString& text, const QString& key)
{
    // Same key rule as champKo; the value keeps any inner blanks and returns empty when no line
    // has the key.
    for (const QStringView line : QStringView(text).split(u'\n')) {
        const qsizetype colon = line.indexOf(u':');
        if (colon >= 0 && line.left(colon).trimmed() == key)
            return line.mid(colon + 1).trimmed().toString();
    }
    return {};
}

// A value of an os-release line, without its quotes and escapes.
QString valeurOsRelease(const QString& text, const QString& key)
{
    for (const QStringView line : QStringView(text).split(u'\n')) {
        const QStringView l = line.trimmed();
        // The character right after the key must be '=', so the key "NAME" skips "PRETTY_NAME=…"
        // (no prefix match) and "NAME_X=…".
        if (!l.startsWith(key) || l.size() <= key.size() || l[key.size()] != u'=')
            continue;
        QString value = l.mid(key.size() + 1).toString();
        // Matching outer quotes of either kind are removed only when both ends agree; a lone quote
        // stays.
        if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
            value = value.mid(1, value.size() - 2);
        QString out;
        for (qsizetype i = 0; i < value.size(); ++i) {
            // A backslash is dropped and the next character kept as is: NAME="My \"OS\"" gives My
            // "OS". A trailing backslash is kept.
            if (value[i] == u'\\' && i + 1 < value.size())
                ++i;
            out += value[i];
        }
        return out.trimmed();
    }
    return {};
}

// "/media/my\040disk" → "/media/my disk".
QString decodeOctal(const QString& field)
{
    QString out;
    for (qsizetype i = 0; i < field.size(); ++i) {
        // Three octal digits after a backslash become one character; if they do not parse, the
        // backslash is copied unchanged.
        if (field[i] == u'\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out += QChar(code);
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

bool contient(const QString& point, const QString& path)
{
    // The root contains every absolute path; any other point needs an exact match or a following
    // '/', so "/home" does not contain "/homework".
    if (point == u"/"_s)
        return path.startsWith(u'/');
    return path == point || path.startsWith(point + u'/');
}

} // namespace

Memoire LitMemoire(const QString& meminfo)
{
    Memoire m;
    m.physiqueTotal = champKo(meminfo, u"MemTotal"_s);
    // "Free" is MemAvailable, so the used figure later derived is MemTotal minus what the kernel
    // can still hand out.
    m.physiqueLibre = champKo(meminfo, u"MemAvailable"_s);
    m.virtuelleTotal = champKo(meminfo, u"SwapTotal"_s);
    m.virtuelleLibre = champKo(meminfo, u"SwapFree"_s);
    return m;
}

QString TypeProcesseur(const QString& cpuinfo)
{
    // x86 names its model; older ARM kernels say "Processor", MIPS "cpu model", POWER "cpu".
    for (const QString& key : {u"model name"_s, u"Processor"_s, u"cpu model"_s, u"cpu"_s, u"uarch"_s}) {
        const QString value = champTexte(cpuinfo, key);
        if (!value.isEmpty())
            return value.simplified();
    }
    return {};
}

QString NomDistribution(const QString& osRelease)
{
    const QString pretty = valeurOsRelease(osRelease, u"PRETTY_NAME"_s);
    if (!pretty.isEmpty())
        return pretty;
    const QString name = valeurOsRelease(osRelease, u"NAME"_s);
    const QString version = valeurOsRelease(osRelease, u"VERSION"_s);
    // With only NAME present this trims to NAME alone; with neither, it yields an empty string,
    // which VersionSysteme shows as "absent".
    return (name + u' ' + version).trimmed();
}

QString VersionSysteme(const QString& kernelRelease, const QString& distribution)
{
    const QString release = kernelRelease.trimmed().isEmpty() ? indetermine() : kernelRelease.trimmed();
    return release + u' ' + (distribution.trimmed().isEmpty() ? u"absent"_s : distribution.trimmed());
}

QList<Montage> LitMontages(const QString& mounts)
{
    QList<Montage> list;
    for (const QStringView line : QStringView(mounts).split(u'\n', Qt::SkipEmptyParts)) {
        // Fields are device, mount point and type; shorter lines are skipped. Only the first two
        // are decoded, since they are paths that may hold \040 for a blank.
        const QList<QStringView> f = line.split(u' ', Qt::SkipEmptyParts);
        if (f.size() < 3)
            continue;
        list << Montage {decodeOctal(f[0].toString()), decodeOctal(f[1].toString()), f[2].toString()};
    }
    return list;
}

QStringList TypesSansPeripherique(const QString& filesystems)
{
    QStringList types;
    for (const QStringView line : QStringView(filesystems).split(u'\n', Qt::SkipEmptyParts)) {
        // Lines for device filesystems start with a tab, so with SkipEmptyParts they give one
        // field and fail the size test.
        const QList<QStringView> f = line.split(u'\t', Qt::SkipEmptyParts);
        if (f.size() >= 2 && f[0].trimmed() == u"nodev")
            types << f[1].trimmed().toString();
    }
    return types;
}

QStringList SystemesDeFichiers(const QList<Montage>& montages, const QStringList& sansPeripherique)
{
    QStringList points;
    for (const Montage& m : montages) {
        // Device-less types and sources that are not paths (such as "tmpfs") are dropped; a point
        // mounted twice appears once, where it first occurs.
        if (sansPeripherique.contains(m.type) || !m.device.startsWith(u'/'))
            continue;
        if (!points.contains(m.point))
            points << m.point;
    }
    return points;
}

QString PointDeMontage(const QString& path, const QList<Montage>& montages)
{
    const QString clean = QDir::cleanPath(path);
    QString best;
    for (const Montage& m : montages) {
        // The strictly longer point wins, so for "/home/a" with "/" and "/home" the result is
        // "/home"; among equal lengths the first in the table stays.
        if (contient(m.point, clean) && m.point.size() > best.size())
            best = m.point;
    }
    return best;
}

Espace EspaceDesBlocs(quint64 blocs, quint64 blocsLibres, quint64 blocsDisponibles, quint64 taille)
{
    // 64-bit products: a disk of any size fits.
    return Espace {blocs * taille, blocsDisponibles * taille, Difference(blocs * taille, blocsLibres * taille)};
}

Espace EspaceDisque(const QString& path)
{
    struct statvfs s
    {
    };
    // An empty path or a failing statvfs leaves all three figures empty, so the disk tab shows
    // "Indéterminé".
    if (path.isEmpty() || statvfs(QFile::encodeName(path).constData(), &s) != 0)
        return {};
    // f_frsize is the unit of the block counts; f_bsize is used only when it is 0.
    const quint64 unit = s.f_frsize ? quint64(s.f_frsize) : quint64(s.f_bsize);
    return EspaceDesBlocs(quint64(s.f_blocks), quint64(s.f_bfree), quint64(s.f_bavail), unit);
}

QString EnKo(std::optional<quint64> bytes)
{
    if (!bytes)
        return indetermine();
    // Truncates to whole kilobytes and puts a blank before each group of three from the right:
    // 1234567890 bytes → "1205632" → "1 205 632 Ko".
    const QString digits = QString::number(*bytes / 1024);
    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += u' ';
        grouped += digits[i];
    }
    return grouped + u" Ko"_s;
}

std::optional<quint64> Difference(std::optional<quint64> total, std::optional<quint64> part)
{
    // A part larger than the total gives no figure rather than a wrapped unsigned value.
    if (!total || !part || *part > *total)
        return std::nullopt;
    return *total - *part;
}

Ecran EcranDe(int largeurPixels, int hauteurPixels, double dpiX, double dpiY)
{
    Ecran e;
    e.largeurPixels = largeurPixels;
    e.hauteurPixels = hauteurPixels;
    // A non-positive dpi keeps the default of 15 twips per pixel, which is 1440 / 96.
    if (dpiX > 0)
        e.twipsParPixelX = 1440.0 / dpiX;
    if (dpiY > 0)
        e.twipsParPixelY = 1440.0 / dpiY;
    return e;
}

QString EnTexte(double value)
{
    // Values within 1e-9 of an integer print without decimals (1440 / 96 → "15"); others get three
    // decimals with trailing zeros removed (11.25 → "11.250" → "11.25").
    if (std::abs(value - std::round(value)) < 1e-9)
        return QString::number(qint64(std::llround(value)));
    QString text = QString::number(value, 'f', 3);
    while (text.endsWith(u'0'))
        text.chop(1);
    return text;
}

QString LitFichier(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // The /proc files have no size: read to the end.
    return QString::fromUtf8(f.readAll());
}

Rapport RapportSysteme()
{
    Rapport r;
    // Each figure is read and formatted on its own, so a missing SwapTotal empties only the
    // virtual-memory column.
    const Memoire m = LitMemoire(LitFichier(u"/proc/meminfo"_s));
    r.physiqueTotal = EnKo(m.physiqueTotal);
    r.physiqueUtilise = EnKo(Difference(m.physiqueTotal, m.physiqueLibre));
    r.physiqueLibre = EnKo(m.physiqueLibre);
    r.virtuelleTotal = EnKo(m.virtuelleTotal);
    r.virtuelleUtilise = EnKo(Difference(m.virtuelleTotal, m.virtuelleLibre));
    r.virtuelleLibre = EnKo(m.virtuelleLibre);

    const QStringList points = SystemesDeFichiers(LitMontages(LitFichier(u"/proc/self/mounts"_s)),
                                                  TypesSansPeripherique(LitFichier(u"/proc/filesystems"_s)));
    r.lecteurs = points.isEmpty() ? indetermine() : points.join(u", "_s);
    const QString processeur = TypeProcesseur(LitFichier(u"/proc/cpuinfo"_s));
    // The cpuinfo model comes first; Qt's architecture name is the fallback, and "Indéterminé"
    // only when both are empty.
    r.processeur = processeur.isEmpty() ? QSysInfo::currentCpuArchitecture() : processeur;
    if (r.processeur.isEmpty())
        r.processeur = indetermine();
    const QString kernel = QSysInfo::kernelType();
    r.systeme = kernel == u"linux"_s ? u"Linux"_s : (kernel.isEmpty() ? indetermine() : kernel);
    QString osRelease = LitFichier(u"/etc/os-release"_s);
    // /etc/os-release is preferred; /usr/lib/os-release is read only when the first is missing or
    // empty.
    if (osRelease.isEmpty())
        osRelease = LitFichier(u"/usr/lib/os-release"_s);
    r.version = VersionSysteme(QSysInfo::kernelVersion(), NomDistribution(osRelease));
    return r;
}

RapportDisque RapportEspace(const QString& path)
{
    RapportDisque r;
    // A relative path is made absolute against the current folder before both lookups.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // The mount point and the space are found independently, so either may be "Indéterminé" while
    // the other is known.
    const QString point = PointDeMontage(absolute, LitMontages(LitFichier(u"/proc/self/mounts"_s)));
    r.disque = point.isEmpty() ? indetermine() : point;
    const Espace e = EspaceDisque(absolute);
    r.total = EnKo(e.total);
    r.utilise = EnKo(e.utilise());
    r.libre = EnKo(e.libre);
    return r;
}

} // namespace InfoSysteme
