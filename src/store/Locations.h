#pragma once

#include "core/FileLookup.h"

#include <QDir>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QTemporaryDir;

struct Session;
class MessageBoxes;

// The program's files, as every part of it names them.
namespace Fichiers {
inline constexpr const char16_t* kReglages = u"VKini.mdb"; // in the settings directory
inline constexpr const char16_t* kTextes = u"VKData.mdb"; // the corpus, in PathData or the resource root
inline constexpr const char16_t* kSonde = u"X25/Test.WAV"; // marks the installation medium
// Written by the setup program at the root of a resource tree once every part of it is made.
inline constexpr const char16_t* kArbreComplet = u"arbre-complet.txt";
inline QString reglages()
{
    return QString::fromUtf16(kReglages);
}
inline QString textes()
{
    return QString::fromUtf16(kTextes);
}
inline QString sonde()
{
    return QString::fromUtf16(kSonde);
}
} // namespace Fichiers

// Where the program's files are on this system: the settings directory (home of VKini.mdb), the
// resource root (the process's current directory), the temporary directory, and the removable media
// that may hold an installation medium. Built once by main from the command line and environment.
class Locations
{
public:
    struct Options
    {
        QString configDir; // --config / VOCARELLE_CONFIG; empty: $XDG_CONFIG_HOME/vocarelle
        QString resourceDir; // --resources / VOCARELLE_RESOURCES; empty: installed data, else build tree
    };

    Locations() = default;
    explicit Locations(const Options& options);

    // The operating system's directory for the settings database, without a trailing separator.
    QString RepertoireWindows() const { return m_configDir; }
    // The system's library directory, shown by the system information window.
    QString RepertoireSysteme() const;
    // The temporary directory, without a trailing separator.
    QString RepertoireTemp() const;
    // A directory of this run's own in the temporary directory, readable by its owner only, made at the
    // first call and removed with the last copy of these locations (at the end of the run). The copies
    // the program works on go there, never to a name others can guess. Empty when it cannot be made.
    QString dossierPrive() const;
    // The program's resource root.
    QString resourceRoot() const { return m_resourceDir; }
    // The learner's tree to make before the program runs, when it was told no tree and found none
    // complete but the one the package ships, whose sounds were never spoken (an installation whose
    // last step did not run): empty otherwise.
    QString treeToPrepare() const;
    // Runs on `dir` from now on (the tree just prepared).
    void setResourceRoot(const QString& dir) { m_resourceDir = WithoutSlash(QDir(dir).absolutePath()); }

    // The resource trees the program can run on when it is not told which, in the order it prefers them:
    // the learner's own (a teacher's texts compiled by the setup program), the system's (made at the
    // package's installation), the one the package ships (everything but what is spoken) and the one of
    // the build. Each is empty when this program has none of that kind.
    struct Trees
    {
        QString learner; // $XDG_DATA_HOME/vocarelle
        QString system; // var/lib/vocarelle of the installation prefix (/var/lib/vocarelle for /usr)
        QString shipped; // share/vocarelle beside the bin folder
        QString build;
    };
    static Trees trees();
    // Whether the setup program finished the tree at `dir` (kArbreComplet is there).
    static bool isComplete(const QString& dir);
    // The tree to run on when none is named: the learner's or the system's when complete, else the
    // shipped one, else the build's.
    static QString defaultResourceDir();

    // The removable media present, in alphabetical order: mount points under /media, /run/media and /mnt.
    QStringList ListeDesLecteurs() const;
    // Replaces the list of media (tests, or a system without /proc/mounts).
    void setDriveLister(std::function<QStringList()> lister) { m_driveLister = std::move(lister); }

    // The setup program beside this program, or an empty string.
    QString setupProgram() const;
    void setSetupProgram(const QString& path) { m_setupProgram = path; }

    FileLookup& files() const { return m_files; }

    // Mount points of removable media read from a mounts table (the format of /proc/mounts).
    static QStringList mediaMountPoints(const QString& mountsTable);

private:
    QString m_configDir;
    QString m_resourceDir;
    bool m_resourceDirGiven {false};
    QString m_setupProgram;
    std::function<QStringList()> m_driveLister;
    mutable FileLookup m_files;
    mutable std::shared_ptr<QTemporaryDir> m_private;
};

// Digits in base 2 of a non-negative number, most significant first ("0" for zero).
QString EnBinaire(quint64 n);

// Sets the resource directories of the session from the current directory.
void ChargementDesChemins(Session& session, const QString& currentDir);

// Looks for the installation medium (a medium holding "X25/Test.WAV"); sets RacineCDRom when found.
// Asks the learner to insert it and tries once more when none is found.
bool ChercheCDRom(Session& session, const Locations& locations, MessageBoxes& messages);

// Looks for the setup program ("vocarelle-setup") at the root of a removable medium and starts it
// with `startProgram`; returns true when it was started (the program then ends). Asks the learner to
// insert the medium and tries once more when none is found.
bool LanceSetup(const Session& session, const Locations& locations, MessageBoxes& messages,
                const std::function<bool(const QString&, const QStringList&)>& startProgram);

// Switches the resource directories of one group to the installation medium. `group` is the code of
// the sound directory ("CH" … "GB") or "Caracteres"; images, help and resources always follow.
void BasculeSurCDRom(Session& session, const QString& group);
