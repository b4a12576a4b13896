/*
 * Writes a listening programme as one mono sound file: for each text, the sound in the first
 * language, a silence of the chosen tempo in seconds, the sound in the second language, then the
 * same silence again. `ouvre` picks the format from the file's suffix, loads libsndfile on first
 * use, measures every sound beforehand, and opens a save file whose descriptor libsndfile writes
 * to. `etape` then writes one text per call, `termine` closes the sound and commits the save file,
 * and `abandonne` closes it and cancels the save. Frame counts measured in `ouvre` are cached in
 * `Fichier`, so `etape` reads each file again but does not re-measure it. `ExporteProgramme` runs
 * the whole sequence with a progress callback that can cancel it.
 */
#include "audio/ExportProgramme.h"

#include "audio/Sons.h"
#include "audio/Wav.h"
#include "core/FileLookup.h"
#include "store/CorpusSource.h"
#include "store/NativeSaveFile.h"

#include <QFile>
#include <QHash>
#include <QLibrary>
#include <QtEndian>

#include <sndfile.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <type_traits>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
// Far more than any text sound; a larger file is not one of them.
constexpr qint64 kPlusGrosSon = 64LL * 1024 * 1024;
// Silence is written by pieces of this many frames.
constexpr qint64 kMorceauSilence = 8192;
// Vorbis quality, 0 … 1: speech stays clear and the file small.
constexpr double kQualiteVorbis = 0.4;

// Any format without its own case, Wav included, falls through to 16-bit PCM WAV.
int formatSndfile(ExportProgramme::Format f)
{
    switch (f) {
    case ExportProgramme::Format::OggVorbis:
        return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    case ExportProgramme::Format::Flac:
        return SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
    case ExportProgramme::Format::Wav:
        break;
    }
    return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
}

// The suffix of the last name of a path, lower-cased, without its dot.
QString suffixe(const QByteArray& chemin)
{
    const qsizetype point = chemin.lastIndexOf('.');
    // A dot followed later by a slash belongs to a folder name: "out.d/prog" gives an empty
    // suffix, while "a/b.OGG" gives "ogg".
    if (point < 0 || chemin.indexOf('/', point) >= 0)
        return {};
    return QString::fromLatin1(chemin.mid(point + 1)).toLower();
}

QByteArray avecSuffixe(const QByteArray& chemin, const QByteArray& nouveau)
{
    const qsizetype point = chemin.lastIndexOf('.');
    const qsizetype barre = chemin.lastIndexOf('/');
    // The old suffix is cut only when the dot lies after the first character of the last name:
    // "out/prog.flac" becomes "out/prog.wav", "out/.cache" becomes "out/.cache.wav", and "prog"
    // becomes "prog.wav".
    return (point > barre + 1 ? chemin.left(point) : chemin) + nouveau;
}

QString impossible(const QByteArray& chemin, const QString& pourquoi)
{
    return u"Impossible d'écrire le fichier %1 : %2."_s.arg(DisplayPath(AbsolutePath(chemin)), pourquoi);
}

// Whatever the library says, in French: it fails on a call of the system, whose errno is still set.
QString raisonEcriture()
{
    // Callers set errno to 0 before the library call, so a leftover value from an earlier call is
    // not reported as the cause.
    return errno != 0 ? SystemReason(errno) : u"erreur d'écriture"_s;
}

// libsndfile, opened the first time a programme is exported rather than at every start: the program
// starts without it and the seven codec libraries it brings.
struct Sndfile
{
    decltype(&sf_format_check) format_check {};
    decltype(&sf_open_fd) open_fd {};
    decltype(&sf_command) command {};
    decltype(&sf_writef_short) writef_short {};
    decltype(&sf_close) close {};
    QString absente; // why it could not be opened; empty once it is

    // The function-local static is built once per run, and every later call returns the same
    // result, even if loading failed.
    static const Sndfile& charge()
    {
        static const Sndfile lib = [] {
            Sndfile s;
            // Kept loaded for the rest of the run.
            static QLibrary so(u"sndfile"_s, 1);
            // On failure the function pointers stay null and only `absente` is filled; `ouvre`
            // checks it before any pointer is used.
            if (!so.load()) {
                s.absente = so.errorString();
                return s;
            }
            // Casts the resolved address to the pointer type of the member it fills, so each
            // member keeps the real sf_* signature.
            const auto fonction = [](auto* f, const char* nom) {
                *f = reinterpret_cast<std::remove_pointer_t<decltype(f)>>(so.resolve(nom));
                return *f != nullptr;
            };
            if (!fonction(&s.format_check, "sf_format_check") || !fonction(&s.open_fd, "sf_open_fd")
                || !fonction(&s.command, "sf_command") || !fonction(&s.writef_short, "sf_writef_short")
                || !fonction(&s.close, "sf_close"))
                s.absente = so.errorString();
            return s;
        }();
        return lib;
    }
};
} // namespace

// Keeps libsndfile's types out of the header: the open sound, the lookup that finds sound files,
// and the cached frame counts.
struct ExportProgramme::Fichier
{
    SNDFILE* son {nullptr};
    FileLookup fichiers;
    // The frames of each sound of the programme, by language × 10000 + text.
    QHash<int, qint64> images;
};

std::optional<ExportProgramme::Format> ExportProgramme::formatDuFichier(const QByteArray& chemin)
{
    const QString s = suffixe(chemin);
    if (s == u"ogg"_s || s == u"oga"_s)
        return Format::OggVorbis;
    if (s == u"flac"_s)
        return Format::Flac;
    if (s == u"wav"_s)
        return Format::Wav;
    return std::nullopt;
}

qint64 ExportProgramme::plusDImagesWav()
{
    // 32-bit sizes of the whole file and of its samples, less room for the header's chunks.
    constexpr qint64 kPlusGrandFichier = 0xFFFFFFFFLL;
    constexpr qint64 kEnTete = 4096;
    // The 4096 bytes kept for the header come off the 32-bit limit before dividing; at 2 bytes per
    // frame, for example, this gives (4294967295 − 4096) / 2 = 2147481599 frames.
    return (kPlusGrandFichier - kEnTete) / FormatDeSortie().bytesPerFrame();
}

QString ExportProgramme::fichier() const
{
    return DisplayPath(AbsolutePath(m_chemin));
}

QString NombreDeTextes(qsizetype n)
{
    // Zero and one both take the singular: "0 texte", "1 texte", "2 textes".
    return n > 1 ? u"%1 textes"_s.arg(n) : u"%1 texte"_s.arg(n);
}

int ExportProgramme::frequence()
{
    return FormatDeSortie().sampleRate();
}

ExportProgramme::ExportProgramme(const Session& session, const ChoixProgramme& choix, QList<int> textes,
                                 QByteArray chemin)
    : m_session(session)
    , m_choix(choix)
    , m_textes(std::move(textes))
    , m_chemin(std::move(chemin))
    , m_son(std::make_unique<Fichier>())
{
}

ExportProgramme::~ExportProgramme()
{
    // An export that was never ended by `termine` still has its sound closed and its save file
    // cancelled here.
    abandonne();
}

bool ExportProgramme::ouvre(QString* erreur)
{
    const auto format = formatDuFichier(m_chemin);
    if (!format) {
        *erreur = impossible(m_chemin, u"son nom doit finir par .ogg, .flac ou .wav"_s);
        return false;
    }
    m_format = *format;
    const Sndfile& sf = Sndfile::charge();
    if (!sf.absente.isEmpty()) {
        *erreur = impossible(m_chemin, u"la bibliothèque libsndfile, qui écrit les sons, est absente ou illisible"_s);
        return false;
    }
    SF_INFO info {};
    info.samplerate = frequence();
    info.channels = 1;
    info.format = formatSndfile(m_format);
    // When libsndfile cannot write the requested format, the export goes on as WAV and the path's
    // suffix changes to match; `cheminNatif` then returns the new name.
    if (sf.format_check(&info) == 0) {
        m_format = Format::Wav;
        m_chemin = avecSuffixe(m_chemin, ".wav");
        info.format = formatSndfile(m_format);
    }

    // Every sound first: nothing is written for a programme that cannot be made whole.
    qint64 images = 0;
    // Two silences per text, each `tempo` seconds long: at 22050 Hz with a tempo of 3, for
    // example, that is 132300 frames.
    const qint64 silences = 2LL * m_choix.tempo * frequence();
    for (const int n : std::as_const(m_textes)) {
        qint64 son1 = 0;
        qint64 son2 = 0;
        if (!mesureSon(m_choix.langue1, n, &son1, erreur) || !mesureSon(m_choix.langue2, n, &son2, erreur))
            return false;
        images += son1 + son2 + silences;
    }
    // The length is checked before the file is created, so a programme too long for WAV leaves
    // nothing on disk.
    if (m_format == Format::Wav && images > plusDImagesWav()) {
        // Whole minutes, shown as hours and zero-padded minutes: 150 minutes gives "2 h 30 min",
        // and 65 gives "1 h 05 min".
        const qint64 minutes = images / frequence() / 60;
        *erreur = impossible(m_chemin,
                             u"le programme durerait %1 h %2 min, plus qu'un fichier WAV ne peut en tenir (4 Go) ; "
                             "choisissez un fichier .ogg ou .flac, ou moins de textes"_s.arg(minutes / 60)
                                 .arg(minutes % 60, 2, 10, QChar(u'0')));
        return false;
    }

    m_sortie = std::make_unique<NativeSaveFile>(m_chemin);
    QString pourquoi;
    if (!m_sortie->open(&pourquoi)) {
        *erreur = impossible(m_chemin, pourquoi);
        m_sortie.reset();
        return false;
    }
    // Cleared so that `raisonEcriture` only reports an errno set by sf_open_fd itself.
    errno = 0;
    m_son->son = sf.open_fd(m_sortie->handle(), SFM_WRITE, &info, 0);
    if (!m_son->son) {
        *erreur = impossible(m_chemin, raisonEcriture());
        abandonne();
        return false;
    }
    if (m_format == Format::OggVorbis) {
        double qualite = kQualiteVorbis;
        sf.command(m_son->son, SFC_SET_VBR_ENCODING_QUALITY, &qualite, sizeof(qualite));
    }
    // Restarts the count of texts done and of frames written, which `fini`, `etape` and the WAV
    // check in `ecrit` rely on.
    m_fait = 0;
    m_images = 0;
    return true;
}

bool ExportProgramme::etape(QString* erreur)
{
    // Gives false without setting `erreur` when nothing is open or every text is done;
    // `ExporteProgramme` checks `fini` first, so it never hits this case.
    if (!m_son->son || fini())
        return false;
    const int n = m_textes[m_fait];
    const qint64 silence = qint64(m_choix.tempo) * frequence();
    // Writes in order and stops at the first failure, leaving `m_fait` on the text that failed.
    if (!ecritSon(m_choix.langue1, n, erreur) || !ecritSilence(silence, erreur) || !ecritSon(m_choix.langue2, n, erreur)
        || !ecritSilence(silence, erreur))
        return false;
    ++m_fait;
    return true;
}

bool ExportProgramme::termine(QString* erreur)
{
    if (!m_son->son) {
        *erreur = impossible(m_chemin, u"aucun fichier en cours d'écriture"_s);
        return false;
    }
    // The sound is closed before the commit, so libsndfile has finished writing the file before
    // the save file is committed.
    ferme();
    QString pourquoi;
    if (!m_sortie->commit(&pourquoi)) {
        *erreur = impossible(m_chemin, pourquoi);
        m_sortie.reset();
        return false;
    }
    m_sortie.reset();
    return true;
}

void ExportProgramme::abandonne()
{
    ferme();
    // Null once `termine` has succeeded or failed, so a later call from the destructor only closes
    // what is still open.
    if (m_sortie) {
        m_sortie->cancel();
        m_sortie.reset();
    }
}

void ExportProgramme::ferme()
{
    // The pointer is set to null after closing, so `abandonne` after `termine` never closes the
    // same sound twice.
    if (m_son->son) {
        Sndfile::charge().close(m_son->son);
        m_son->son = nullptr;
    }
}

bool ExportProgramme::litSon(int langue, int num, QByteArray* pcm, QString* erreur)
{
    pcm->clear();
    // A language outside 1 to 5 has no sound: the result is empty and counts as success, so only
    // the silences are written for it.
    if (langue < 1 || langue > 5)
        return true;
    const QString attendu
        = CheminSonTexte(m_session, QString::fromUtf16(CorpusLangues::kCodes[std::size_t(langue - 1)]), num);
    // An empty expected path skips the lookup and is reported as not found.
    const QString trouve = attendu.isEmpty() ? QString() : m_son->fichiers.find(attendu);
    const auto refuse = [&](const QString& pourquoi) {
        *erreur = u"Impossible d'enregistrer le programme dans %1 : le son %2 %3."_s.arg(
            fichier(), trouve.isEmpty() ? attendu : trouve, pourquoi);
        return false;
    };
    if (trouve.isEmpty())
        return refuse(u"est introuvable"_s);
    QByteArray octets;
    WavSound wav;
    switch (LitFichierRegulier(trouve, kPlusGrosSon, &octets)) {
    case Lecture::Ok:
        break;
    case Lecture::Missing:
        return refuse(u"est introuvable"_s);
    case Lecture::NotRegular:
        return refuse(u"n'est pas un fichier ordinaire"_s);
    case Lecture::TooLarge:
        return refuse(u"est bien trop gros pour un son"_s);
    case Lecture::Unreadable:
        return refuse(u"ne peut pas être lu (permission refusée ou disque en défaut)"_s);
    }
    if (!LitWav(octets, &wav))
        return refuse(u"n'est pas un son WAV lisible (fichier endommagé ?)"_s);
    *pcm = ConvertitPourSortie(wav);
    // `ConvertitPourSortie` returns nothing for a sound longer than `kPlusLongSon`, which is why
    // an empty result means too long here.
    if (pcm->isEmpty())
        return refuse(u"dure plus de %1 minutes"_s.arg(kPlusLongSon.count()));
    return true;
}

bool ExportProgramme::mesureSon(int langue, int num, qint64* images, QString* erreur)
{
    // The key is unique only while text numbers stay below 10000: language 2, text 37 gives 20037.
    const int cle = langue * 10000 + num;
    if (const auto connu = m_son->images.constFind(cle); connu != m_son->images.cend()) {
        *images = *connu;
        return true;
    }
    QByteArray pcm;
    if (!litSon(langue, num, &pcm, erreur))
        return false;
    *images = pcm.size() / FormatDeSortie().bytesPerFrame();
    m_son->images.insert(cle, *images);
    return true;
}

bool ExportProgramme::ecritSon(int langue, int num, QString* erreur)
{
    QByteArray pcm;
    if (!litSon(langue, num, &pcm, erreur))
        return false;
    // An empty sound comes from a language outside 1 to 5, and nothing is written for it.
    if (pcm.isEmpty())
        return true;
    static_assert(sizeof(short) == 2);
    std::vector<short> echantillons(std::size_t(pcm.size() / 2));
    std::memcpy(echantillons.data(), pcm.constData(), echantillons.size() * 2);
    // The sample bytes are little-endian; on big-endian hosts each sample is swapped before
    // libsndfile gets it.
    if constexpr (Q_BYTE_ORDER == Q_BIG_ENDIAN) {
        for (short& e : echantillons)
            e = qFromLittleEndian<qint16>(&e);
    }
    return ecrit(echantillons.data(), qint64(echantillons.size()), erreur);
}

bool ExportProgramme::ecritSilence(qint64 images, QString* erreur)
{
    static const std::vector<short> zeros(std::size_t(kMorceauSilence), 0);
    // The shared zero buffer limits each write to 8192 frames: 20000 frames of silence are written
    // as 8192, 8192 and 3616.
    while (images > 0) {
        const qint64 morceau = std::min(images, kMorceauSilence);
        if (!ecrit(zeros.data(), morceau, erreur))
            return false;
        images -= morceau;
    }
    return true;
}

bool ExportProgramme::ecrit(const short* donnees, qint64 images, QString* erreur)
{
    // Never a WAV file whose sizes would wrap: its readers would find only a part of it.
    if (m_format == Format::Wav && m_images + images > plusDImagesWav()) {
        *erreur = impossible(m_chemin, u"le programme dépasse ce qu'un fichier WAV peut tenir (4 Go)"_s);
        return false;
    }
    const Sndfile& sf = Sndfile::charge();
    // The WAV limit is checked before anything is written, and `m_images` grows only after a full
    // write, so the check uses the frames already in the file.
    errno = 0;
    const sf_count_t ecrites = sf.writef_short(m_son->son, donnees, images);
    if (ecrites != images) {
        *erreur = impossible(m_chemin, raisonEcriture());
        return false;
    }
    m_images += images;
    return true;
}

bool ExporteProgramme(const Session& session, const ChoixProgramme& choix, const QList<int>& textes,
                      const QByteArray& chemin, const std::function<bool(int, int)>& progres, QString* erreur,
                      QByteArray* ecrit)
{
    ExportProgramme e(session, choix, textes, chemin);
    if (!e.ouvre(erreur))
        return false;
    while (!e.fini()) {
        if (!e.etape(erreur))
            return false;
        // Called after each text with the count done and the total; returning false stops the
        // export, and the destructor of `e` then cancels the save file.
        if (progres && !progres(e.fait(), e.total())) {
            *erreur = u"Enregistrement de %1 annulé : aucun fichier écrit."_s.arg(e.fichier());
            return false;
        }
    }
    if (!e.termine(erreur))
        return false;
    // Returns the path actually written, which has a .wav suffix when `ouvre` fell back to WAV.
    if (ecrit)
        *ecrit = e.cheminNatif();
    return true;
}
