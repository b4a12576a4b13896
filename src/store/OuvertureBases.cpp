/*
 * Finds and opens the two databases at start-up, and describes what stands in the way when it
 * cannot. ExamineReglages sorts the expected settings file into four cases, in this order: found
 * by FileLookup, a link matched without regard to case that leads nowhere, a folder that cannot
 * hold the file, or absent. RaisonDossierInutilisable checks byte lengths, then the deepest
 * existing ancestor, then a probe file. OuvreReglages opens a writable file in place; a read-only
 * one is checked, copied into the private folder and opened there. Each refusal shows one message
 * box and returns nullptr.
 */
#include "store/OuvertureBases.h"

#include "core/FileLookup.h"
#include "core/MessageBoxes.h"
#include "core/Session.h"
#include "store/Corpus.h"
#include "store/Locations.h"
#include "store/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <unistd.h>

#include <climits>

using namespace Qt::StringLiterals;

namespace {
// The entry of `dir` named `name` without regard to case, links that lead nowhere included.
QFileInfo entreeSansCasse(const QString& dir, const QString& name)
{
    // exists() follows links, so a link that leads nowhere fails it; isSymLink() still catches
    // such a link under its exact name.
    const QFileInfo exact(JoinPath(dir, name));
    if (exact.exists() || exact.isSymLink())
        return exact;
    // Hidden and system entries are listed so that a dot-name or a dangling link is matched too;
    // when several names differ only by case, the first in the listing wins.
    const QFileInfoList entries
        = QDir(dir).entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& e : entries) {
        if (e.fileName().compare(name, Qt::CaseInsensitive) == 0)
            return e;
    }
    // When nothing matches, the exact path is returned: it neither exists nor is a link.
    return exact;
}

// Where a link points, as written in it.
QString cibleDuLien(const QString& link)
{
    char target[PATH_MAX + 1];
    // readlink writes no terminating null, so the name is built from exactly the n bytes it
    // returns; on failure the target is an empty string.
    const ssize_t n = ::readlink(QFile::encodeName(link).constData(), target, PATH_MAX);
    return n < 0 ? QString() : QFile::decodeName(QByteArray(target, qsizetype(n)));
}

// Whether files can be made in an existing directory: its owner may write it (mode bits count even
// for root, as for the files) and a file can be made there now.
bool dossierInscriptible(const QString& dir)
{
    if (IsReadOnly(dir))
        return false;
    // QTemporaryFile replaces the XXXXXX with a unique suffix and removes the probe when it goes
    // out of scope at the return.
    QTemporaryFile probe(JoinPath(dir, u".vocarelle-XXXXXX"_s));
    return probe.open();
}

} // namespace

QString RaisonDossierInutilisable(const QString& configDir)
{
    // The lengths are checked on the bytes the system receives, not on characters: an "é" takes
    // two bytes in UTF-8. PATH_MAX counts the terminating null, hence >=.
    const QByteArray encoded = QFile::encodeName(JoinPath(configDir, Fichiers::reglages()));
    if (encoded.size() >= PATH_MAX)
        return u"son chemin est trop long"_s;
    for (const QByteArray& part : encoded.split('/')) {
        if (part.size() > NAME_MAX)
            return u"un des noms de son chemin est trop long"_s;
    }
    // The deepest part of the path that exists: the folder itself, or the parent it would be made in.
    QString existing = configDir;
    // Climbs parents until one exists; at the root, dir().path() gives the same path back and the
    // loop stops.
    while (!QFileInfo::exists(existing) && QFileInfo(existing).dir().path() != existing)
        existing = QFileInfo(existing).dir().path();
    const QFileInfo info(existing);
    // The existing part can be a file in the middle of the path, and that file is named in the
    // message.
    if (!info.isDir())
        return u"« %1 » est un fichier, pas un dossier"_s.arg(existing);
    if (!dossierInscriptible(existing)) {
        // The message names the ancestor only when it is not the configuration folder itself.
        return existing == configDir ? u"ce dossier ne peut pas être modifié"_s
                                     : u"le dossier « %1 » ne peut pas être modifié"_s.arg(existing);
    }
    return {};
}

EtatReglages ExamineReglages(const QString& configDir, FileLookup& files)
{
    EtatReglages etat;
    etat.chemin = JoinPath(configDir, Fichiers::reglages());
    // An empty result means no file was found; otherwise chemin takes the path FileLookup
    // returned.
    const QString found = files.find(etat.chemin);
    if (!found.isEmpty()) {
        etat.cas = EtatReglages::Cas::Present;
        etat.chemin = found;
        return etat;
    }
    // A link reaching this point is reported as broken and left alone: nothing is made over it.
    const QFileInfo entry = entreeSansCasse(configDir, Fichiers::reglages());
    if (entry.isSymLink()) {
        etat.cas = EtatReglages::Cas::LienCasse;
        etat.chemin = entry.filePath();
        etat.message = u"Le fichier de réglages « %1 » est un lien vers « %2 », qui ne mène à aucun fichier. "
                       u"Rien n'a été créé ni modifié : branchez le disque qui porte ce fichier ou corrigez le "
                       u"lien, puis relancez Vocarelle."_s.arg(entry.filePath(), cibleDuLien(entry.filePath()));
        return etat;
    }
    // Only reached when nothing is there; an empty reason leaves the default Absent with no
    // message.
    const QString why = RaisonDossierInutilisable(configDir);
    if (!why.isEmpty()) {
        etat.cas = EtatReglages::Cas::DossierInutilisable;
        etat.message = u"Le dossier des réglages « %1 » ne peut pas servir : %2. Choisissez-en un autre avec "
                       u"l'option --config."_s.arg(configDir, why);
    }
    return etat;
}

namespace {
QString raisonLectureSeule(const QString& file)
{
    if (IsReadOnly(file))
        return u"il est en lecture seule"_s;
    // canonicalFilePath resolves links, so the probe goes into the folder of the real file rather
    // than the link's folder.
    const QString dir = QFileInfo(QFileInfo(file).canonicalFilePath()).absolutePath();
    if (!dossierInscriptible(dir))
        return u"son dossier « %1 » ne peut pas être modifié"_s.arg(dir);
    return {};
}
} // namespace

std::unique_ptr<SettingsStore> OuvreReglages(Session& session, const Locations& locations, MessageBoxes& messages)
{
    const QString expected = JoinPath(session.RepWindows, Fichiers::reglages());
    const QString path = locations.files().find(expected);
    const QString title = QString::fromUtf16(kTitreErreurReglages);
    // Shows the refusal once and yields nullptr, which converts to the empty unique_ptr.
    auto refuse = [&](const QString& text) {
        messages.show(text, title, MessageBoxes::Buttons::Ok);
        return nullptr;
    };
    // When no file was found, the message names the expected path instead.
    const QString damaged
        = u"Le fichier de réglages « %1 » est endommagé ou n'est pas une base de réglages. Il a été laissé tel quel."_s
              .arg(path.isEmpty() ? expected : path);
    if (path.isEmpty())
        return refuse(damaged);
    // Set by whichever open is tried; Missing stays only when none reports a status.
    Database::Status status = Database::Status::Missing;
    const QString readOnly = raisonLectureSeule(path);
    if (readOnly.isEmpty()) {
        auto store = SettingsStore::open(path, &status);
        if (store)
            return store;
    } else {
        // Checked where it is, then played with as a copy that nobody else sees.
        auto check = Database::open(path, Database::Mode::ReadOnly, &status, SettingsStore::checkedWhenUsed());
        if (check) {
            check.reset();
            const QString dir = locations.dossierPrive();
            const QString copy = dir.isEmpty() ? QString() : JoinPath(dir, Fichiers::reglages());
            // QFile::copy does not overwrite an existing file, so a copy left over from before is
            // removed first.
            QFile::remove(copy);
            if (!copy.isEmpty() && QFile::copy(path, copy)) {
                // Owner read and write are set so the copy can be written whatever the original's
                // mode.
                QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
                if (auto store = SettingsStore::open(copy, &status)) {
                    messages.show(
                        u"Le fichier de réglages « %1 » ne peut pas être modifié : %2. Vous pouvez "
                        u"jouer, mais aucun changement des réglages ne sera enregistré."_s.arg(path, readOnly),
                        u"Réglages non enregistrés"_s, MessageBoxes::Buttons::Ok);
                    return store;
                }
            } else {
                // No private folder, or the copy failed: reported as the damaged message. A failed
                // open of the copy keeps the status that open set.
                status = Database::Status::Unreadable;
            }
        }
    }
    // Only Busy has its own message; any other status is reported as damaged.
    if (status == Database::Status::Busy)
        return refuse(u"Le fichier de réglages « %1 » est utilisé par un autre programme. Fermez ce programme, "
                      u"puis relancez Vocarelle. Le fichier a été laissé tel quel."_s.arg(path));
    return refuse(damaged);
}

std::unique_ptr<Corpus> OuvreCorpus(Session& session, const Locations& locations, MessageBoxes& messages, bool* missing)
{
    *missing = false;
    QString source;
    // An empty path is taken as missing; `source` is what the message names, not the opened path.
    const QString path = OuvreBaseTextes(session, locations, messages, &source);
    if (path.isEmpty()) {
        *missing = true;
        return nullptr;
    }
    Corpus::Open status = Corpus::Open::Ok;
    auto corpus = Corpus::open(path, &status);
    if (corpus)
        return corpus;
    const QString text = status == Corpus::Open::Busy
        ? u"Le fichier des textes « %1 » est utilisé par un autre programme. Fermez ce programme, puis relancez "
          u"Vocarelle. Le fichier a été laissé tel quel."_s
        : u"Le fichier des textes « %1 » est endommagé ou n'est pas une base de textes. Il a été laissé tel quel."_s;
    messages.show(text.arg(source), u"Erreur fichier Data"_s, MessageBoxes::Buttons::Ok);
    return nullptr;
}
