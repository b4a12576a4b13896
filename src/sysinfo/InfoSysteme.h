#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The figures of the system information window, read from Linux: memory from /proc/meminfo (the swap
// stands for the virtual memory), the processor from /proc/cpuinfo, the kernel release and the
// distribution from /etc/os-release, the mounted filesystems from /proc/self/mounts and their space from
// statvfs. A figure Linux does not give is left empty and shown as "Indéterminé"; none is ever made up.
// The readers of text take the file's content, so that they are checked on literal inputs.
namespace InfoSysteme {

// Shown for a figure the system does not give.
QString indetermine();

// Amounts in bytes.
struct Memoire
{
    std::optional<quint64> physiqueTotal;
    std::optional<quint64> physiqueLibre;
    std::optional<quint64> virtuelleTotal;
    std::optional<quint64> virtuelleLibre;
};
Memoire LitMemoire(const QString& meminfo);

// The processor's model name, or an empty string when the file names none.
QString TypeProcesseur(const QString& cpuinfo);

// The distribution's name from an os-release file: PRETTY_NAME, else NAME and VERSION; empty when none.
QString NomDistribution(const QString& osRelease);

// "Version Système": the kernel release, a blank and the distribution, or "absent" in its place.
QString VersionSysteme(const QString& kernelRelease, const QString& distribution);

struct Montage
{
    QString device;
    QString point;
    QString type;
};
// The lines of a mounts table (the format of /proc/mounts), with the octal escapes decoded.
QList<Montage> LitMontages(const QString& mounts);
// Filesystem types that need no device ("nodev" lines of /proc/filesystems).
QStringList TypesSansPeripherique(const QString& filesystems);
// Mount points of the filesystems that live on a device, in table order, each once.
QStringList SystemesDeFichiers(const QList<Montage>& montages, const QStringList& sansPeripherique);
// The mount point holding `path` (the longest that contains it), or an empty string.
QString PointDeMontage(const QString& path, const QList<Montage>& montages);

// Space of the filesystem holding a path, in bytes; all empty when the system cannot tell.
struct Espace
{
    std::optional<quint64> total;
    std::optional<quint64> libre; // available to the program's user
    std::optional<quint64> occupe; // taken by files: the blocks kept for the system count as not taken
    std::optional<quint64> utilise() const { return occupe; }
};
// The figures of statvfs: `blocs` in all, `blocsLibres` free, `blocsDisponibles` free to an ordinary
// user (the free blocks less those kept for the system), each of `taille` bytes. Used is all less free,
// as df shows it: the blocks kept for the system are neither used nor available.
Espace EspaceDesBlocs(quint64 blocs, quint64 blocsLibres, quint64 blocsDisponibles, quint64 taille);
Espace EspaceDisque(const QString& path);

// An amount in bytes as kilobytes grouped by threes with blanks and " Ko" ("1 234 567 Ko"); "Indéterminé"
// when empty.
QString EnKo(std::optional<quint64> bytes);
// `total` − `part` in bytes, empty when either is empty or the difference is negative.
std::optional<quint64> Difference(std::optional<quint64> total, std::optional<quint64> part);

// The screen in twips, pixels and twips per pixel (1440 twips to an inch).
struct Ecran
{
    double twipsParPixelX {15.0};
    double twipsParPixelY {15.0};
    int largeurPixels {0};
    int hauteurPixels {0};
};
Ecran EcranDe(int largeurPixels, int hauteurPixels, double dpiX, double dpiY);
// A figure of the display tab: integers without decimals, others with up to three decimals.
QString EnTexte(double value);

// The content of a file, empty when it cannot be read.
QString LitFichier(const QString& path);

// Every label of the window, as text.
struct Rapport
{
    QString physiqueTotal, physiqueUtilise, physiqueLibre;
    QString virtuelleTotal, virtuelleUtilise, virtuelleLibre;
    QString lecteurs, processeur, systeme, version;
};
// Reads the memory, processor, system and filesystems of this machine.
Rapport RapportSysteme();

// The disk tab for one folder: its mount point, total, used and free.
struct RapportDisque
{
    QString disque, total, utilise, libre;
};
RapportDisque RapportEspace(const QString& path);

} // namespace InfoSysteme
