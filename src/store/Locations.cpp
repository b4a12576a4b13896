#include "store/Locations.h"

#include "BuildPaths.h"
#include "core/MessageBoxes.h"
#include "core/Session.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {
QString fromEnv(const char* name)
{
    return qEnvironmentVariable(name);
}

QString mountsTableOfSystem()
{
    QFile f(u"/proc/mounts"_s);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(f.readAll());
}

// /proc/mounts writes blanks and some other characters of a path as octal escapes.
QString unescapeMountPath(const QString& s)
{
    QString out;
    for (int i = 0; i < s.size(); ++i) {
        if (s[i] == u'\\' && i + 3 < s.size()) {
            bool ok = false;
            const int code = s.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out += QChar(code);
                i += 3;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}
// The installation prefix of this program, when it runs from an installed bin folder (its share/vocarelle
// is there): so that an installed tree can be moved. Else the prefix it was built for, when that holds
// its data. Empty when neither: the program runs from its build tree.
QString installedPrefix()
{
    QStringList candidates;
    if (QCoreApplication::instance())
        candidates << QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(u".."_s);
    candidates << QStringLiteral(VOCARELLE_INSTALL_PREFIX);
    for (const QString& prefix : std::as_const(candidates)) {
        if (QFileInfo(JoinPath(prefix, u"share/vocarelle"_s)).isDir())
            return QDir::cleanPath(prefix);
    }
    return {};
}
} // namespace

Locations::Locations(const Options& options)
{
    m_configDir = options.configDir;
    if (m_configDir.isEmpty())
        m_configDir = fromEnv("VOCARELLE_CONFIG");
    if (m_configDir.isEmpty())
        m_configDir = JoinPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), u"vocarelle"_s);
    m_configDir = WithoutSlash(QDir(m_configDir).absolutePath());

    m_resourceDir = options.resourceDir;
    if (m_resourceDir.isEmpty())
        m_resourceDir = fromEnv("VOCARELLE_RESOURCES");
    m_resourceDirGiven = !m_resourceDir.isEmpty();
    if (m_resourceDir.isEmpty())
        m_resourceDir = defaultResourceDir();
    m_resourceDir = WithoutSlash(QDir(m_resourceDir).absolutePath());
}

Locations::Trees Locations::trees()
{
    Trees t;
    t.learner = JoinPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation), u"vocarelle"_s);
    if (const QString prefix = installedPrefix(); !prefix.isEmpty()) {
        // The state of a program installed in /usr is kept in /var, of one installed elsewhere in its prefix.
        t.system = JoinPath(prefix == u"/usr"_s ? u"/var"_s : JoinPath(prefix, u"var"_s), u"lib/vocarelle"_s);
        t.shipped = JoinPath(prefix, u"share/vocarelle"_s);
    }
    t.build = QStringLiteral(VOCARELLE_BUILD_RESOURCES);
    return t;
}

bool Locations::isComplete(const QString& dir)
{
    return !dir.isEmpty() && QFileInfo(JoinPath(dir, QString::fromUtf16(Fichiers::kArbreComplet))).isFile();
}

QString Locations::treeToPrepare() const
{
    if (m_resourceDirGiven || isComplete(m_resourceDir))
        return {};
    const Trees t = trees();
    return !t.shipped.isEmpty() && QDir(m_resourceDir) == QDir(t.shipped) ? t.learner : QString();
}

QString Locations::defaultResourceDir()
{
    const Trees t = trees();
    for (const QString& dir : {t.learner, t.system}) {
        if (isComplete(dir))
            return dir;
    }
    return t.shipped.isEmpty() ? t.build : t.shipped;
}

QString Locations::RepertoireSysteme() const
{
    return u"/usr/lib"_s;
}

QString Locations::RepertoireTemp() const
{
    return WithoutSlash(QDir::tempPath());
}

QString Locations::dossierPrive() const
{
    if (!m_private) {
        // mkdtemp: a new directory of mode 0700 under a name nobody could plant in advance.
        auto dir = std::make_shared<QTemporaryDir>(JoinPath(RepertoireTemp(), u"vocarelle-XXXXXX"_s));
        if (!dir->isValid())
            return {};
        m_private = std::move(dir);
    }
    return WithoutSlash(m_private->path());
}

QStringList Locations::mediaMountPoints(const QString& mountsTable)
{
    QStringList points;
    const QStringList lines = mountsTable.split(u'\n', Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
        if (fields.size() < 2)
            continue;
        const QString point = unescapeMountPath(fields[1]);
        if (point.startsWith(u"/media/"_s) || point.startsWith(u"/run/media/"_s) || point.startsWith(u"/mnt/"_s)) {
            if (!points.contains(point))
                points << point;
        }
    }
    points.sort();
    return points;
}

QStringList Locations::ListeDesLecteurs() const
{
    if (m_driveLister)
        return m_driveLister();
    return mediaMountPoints(mountsTableOfSystem());
}

QString Locations::setupProgram() const
{
    if (!m_setupProgram.isEmpty())
        return m_setupProgram;
    const QString beside = JoinPath(QCoreApplication::applicationDirPath(), u"vocarelle-setup"_s);
    return QFileInfo(beside).isExecutable() ? beside : QString();
}

QString EnBinaire(quint64 n)
{
    if (n == 0)
        return u"0"_s;
    QString digits;
    while (n > 0) {
        digits.prepend(QChar(u'0' + char16_t(n & 1U)));
        n >>= 1U;
    }
    return digits;
}

namespace {
// The resource directories: the session's field, its name under the current directory and its name on
// the installation medium. A group names the directories the medium replaces one at a time; the others
// go to the medium with every group.
struct ResourceDir
{
    QString Session::*field;
    QStringView onDisk;
    QStringView onMedium;
    QStringView group;
};
constexpr ResourceDir kResourceDirs[] {
    {&Session::RepSonsCH, u"SonsCh", u"SonsCH", u"CH"},
    {&Session::RepSonsDL, u"SonsDl", u"SonsDL", u"DL"},
    {&Session::RepSonsES, u"SonsEs", u"SonsES", u"ES"},
    {&Session::RepSonsFR, u"SonsFr", u"SonsFR", u"FR"},
    {&Session::RepSonsGB, u"SonsGb", u"SonsGB", u"GB"},
    {&Session::RepCaracteres, u"Caracteres", u"Caracteres", u"CARACTERES"},
    {&Session::RepImages, u"Images", u"Images", {}},
    {&Session::RepAide, u"Aide", u"Aide", {}},
    {&Session::RepRessources, u"Ressources", u"Ressources", {}},
};
} // namespace

void ChargementDesChemins(Session& session, const QString& currentDir)
{
    const QString base = WithSlash(currentDir);
    for (const ResourceDir& d : kResourceDirs)
        session.*d.field = base + d.onDisk.toString();
}

namespace {
// The first mounted medium, passing over unreadable ones (not ready), for which `found` is true.
bool anyDrive(const Locations& locations, const std::function<bool(const QString& drive)>& found)
{
    for (const QString& drive : locations.ListeDesLecteurs()) {
        if (QFileInfo(drive).isReadable() && found(drive))
            return true;
    }
    return false;
}

// Runs `attempt`; when it fails, asks the learner for the medium and, on Yes, runs it once more with
// fresh directory listings, telling `notFound` when the medium is still missing.
bool avecLeCDRom(const Locations& locations, MessageBoxes& messages, const QString& ask, const QString& notFound,
                 const std::function<bool()>& attempt)
{
    if (attempt())
        return true;
    const QString title = u"Erreur en accès au CD ROM"_s;
    if (messages.show(ask, title, MessageBoxes::Buttons::YesNo) != MessageBoxes::Answer::Yes)
        return false;
    locations.files().clear();
    if (attempt())
        return true;
    messages.show(notFound, title, MessageBoxes::Buttons::Ok);
    return false;
}
} // namespace

bool ChercheCDRom(Session& session, const Locations& locations, MessageBoxes& messages)
{
    auto probe = [&] {
        return anyDrive(locations, [&](const QString& drive) {
            if (!locations.files().exists(JoinPath(drive, Fichiers::sonde())))
                return false;
            session.RacineCDRom = WithSlash(drive);
            return true;
        });
    };
    return avecLeCDRom(locations, messages,
                       u"Veuillez insérer le CD ROM dans votre lecteur pour accéder à toutes les options."_s,
                       u"CD ROM introuvable, tentative de lancement du logiciel sans le CD Rom."_s, probe);
}

bool LanceSetup(const Session& session, const Locations& locations, MessageBoxes& messages,
                const std::function<bool(const QString&, const QStringList&)>& startProgram)
{
    const QStringList arguments {u"--config"_s, session.RepWindows, u"--resources"_s, locations.resourceRoot()};
    auto start = [&] {
        return anyDrive(locations, [&](const QString& drive) {
            const QString setup = locations.files().find(JoinPath(drive, u"vocarelle-setup"_s));
            return !setup.isEmpty() && QFileInfo(setup).isExecutable() && startProgram(setup, arguments);
        });
    };
    return avecLeCDRom(locations, messages, u"Veuillez insérer le CD ROM dans votre lecteur et essayez à nouveau."_s,
                       u"CD ROM introuvable, retour au logiciel."_s, start);
}

void BasculeSurCDRom(Session& session, const QString& group)
{
    const QString root = WithSlash(session.RacineCDRom);
    const QString g = group.toUpper();
    for (const ResourceDir& d : kResourceDirs) {
        if (d.group.isEmpty() || d.group == g)
            session.*d.field = root + d.onMedium.toString();
    }
}
