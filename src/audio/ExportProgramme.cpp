#include "audio/ExportProgramme.h"

#include "audio/Sons.h"
#include "audio/Wav.h"
#include "core/FileLookup.h"
#include "store/CorpusSource.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QSaveFile>
#include <QtEndian>

#include <sndfile.h>

#include <algorithm>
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

QString avecSuffixe(const QString& chemin, const QString& suffixe)
{
    const QFileInfo info(chemin);
    return info.dir().filePath(info.completeBaseName() + suffixe);
}

// libsndfile, opened the first time a programme is exported rather than at every start: the program
// starts without it and the seven codec libraries it brings.
struct Sndfile
{
    decltype(&sf_format_check) format_check {};
    decltype(&sf_open_fd) open_fd {};
    decltype(&sf_command) command {};
    decltype(&sf_writef_short) writef_short {};
    decltype(&sf_strerror) strerror {};
    decltype(&sf_close) close {};
    QString absente; // why it could not be opened; empty once it is

    static const Sndfile& charge()
    {
        static const Sndfile lib = [] {
            Sndfile s;
            // Kept loaded for the rest of the run.
            static QLibrary so(u"sndfile"_s, 1);
            if (!so.load()) {
                s.absente = so.errorString();
                return s;
            }
            const auto fonction = [](auto* f, const char* nom) {
                *f = reinterpret_cast<std::remove_pointer_t<decltype(f)>>(so.resolve(nom));
                return *f != nullptr;
            };
            if (!fonction(&s.format_check, "sf_format_check") || !fonction(&s.open_fd, "sf_open_fd")
                || !fonction(&s.command, "sf_command") || !fonction(&s.writef_short, "sf_writef_short")
                || !fonction(&s.strerror, "sf_strerror") || !fonction(&s.close, "sf_close"))
                s.absente = so.errorString();
            return s;
        }();
        return lib;
    }
};
} // namespace

struct ExportProgramme::Fichier
{
    SNDFILE* son {nullptr};
    FileLookup fichiers;
};

std::optional<ExportProgramme::Format> ExportProgramme::formatDuFichier(const QString& chemin)
{
    const QString suffixe = QFileInfo(chemin).suffix().toLower();
    if (suffixe == u"ogg"_s || suffixe == u"oga"_s)
        return Format::OggVorbis;
    if (suffixe == u"flac"_s)
        return Format::Flac;
    if (suffixe == u"wav"_s)
        return Format::Wav;
    return std::nullopt;
}

int ExportProgramme::frequence()
{
    return FormatDeSortie().sampleRate();
}

ExportProgramme::ExportProgramme(const Session& session, const ChoixProgramme& choix, QList<int> textes, QString chemin)
    : m_session(session)
    , m_choix(choix)
    , m_textes(std::move(textes))
    , m_fichier(std::move(chemin))
    , m_son(std::make_unique<Fichier>())
{
}

ExportProgramme::~ExportProgramme()
{
    abandonne();
}

bool ExportProgramme::ouvre(QString* erreur)
{
    const auto format = formatDuFichier(m_fichier);
    if (!format) {
        *erreur = u"Le fichier doit finir par .ogg, .flac ou .wav : %1"_s.arg(m_fichier);
        return false;
    }
    m_format = *format;
    const Sndfile& sf = Sndfile::charge();
    if (!sf.absente.isEmpty()) {
        *erreur = u"Impossible d'écrire le fichier %1 : la bibliothèque libsndfile manque (%2)."_s.arg(m_fichier,
                                                                                                       sf.absente);
        return false;
    }
    SF_INFO info {};
    info.samplerate = frequence();
    info.channels = 1;
    info.format = formatSndfile(m_format);
    if (sf.format_check(&info) == 0) {
        m_format = Format::Wav;
        m_fichier = avecSuffixe(m_fichier, u".wav"_s);
        info.format = formatSndfile(m_format);
    }
    m_sortie = std::make_unique<QSaveFile>(m_fichier);
    if (!m_sortie->open(QIODevice::WriteOnly)) {
        *erreur = u"Impossible d'écrire le fichier %1 : %2"_s.arg(m_fichier, m_sortie->errorString());
        m_sortie.reset();
        return false;
    }
    m_son->son = sf.open_fd(m_sortie->handle(), SFM_WRITE, &info, 0);
    if (!m_son->son) {
        *erreur = u"Impossible d'écrire le fichier %1 : %2"_s.arg(m_fichier, QString::fromUtf8(sf.strerror(nullptr)));
        abandonne();
        return false;
    }
    if (m_format == Format::OggVorbis) {
        double qualite = kQualiteVorbis;
        sf.command(m_son->son, SFC_SET_VBR_ENCODING_QUALITY, &qualite, sizeof(qualite));
    }
    m_fait = 0;
    m_images = 0;
    return true;
}

bool ExportProgramme::etape(QString* erreur)
{
    if (!m_son->son || fini())
        return false;
    const int n = m_textes[m_fait];
    const qint64 silence = qint64(m_choix.tempo) * frequence();
    if (!ecritSon(m_choix.langue1, n, erreur) || !ecritSilence(silence, erreur) || !ecritSon(m_choix.langue2, n, erreur)
        || !ecritSilence(silence, erreur))
        return false;
    ++m_fait;
    return true;
}

bool ExportProgramme::termine(QString* erreur)
{
    if (!m_son->son) {
        *erreur = u"Aucun fichier en cours d'écriture."_s;
        return false;
    }
    ferme();
    if (!m_sortie->commit()) {
        *erreur = u"Impossible d'écrire le fichier %1 : %2"_s.arg(m_fichier, m_sortie->errorString());
        m_sortie.reset();
        return false;
    }
    m_sortie.reset();
    return true;
}

void ExportProgramme::abandonne()
{
    ferme();
    if (m_sortie) {
        m_sortie->cancelWriting();
        m_sortie.reset();
    }
}

void ExportProgramme::ferme()
{
    if (m_son->son) {
        Sndfile::charge().close(m_son->son);
        m_son->son = nullptr;
    }
}

bool ExportProgramme::ecritSon(int langue, int num, QString* erreur)
{
    if (langue < 1 || langue > 5)
        return true;
    const QString chemin
        = CheminSonTexte(m_session, QString::fromUtf16(CorpusLangues::kCodes[std::size_t(langue - 1)]), num);
    const QString trouve = chemin.isEmpty() ? QString() : m_son->fichiers.find(chemin);
    if (trouve.isEmpty())
        return true;
    QByteArray octets;
    WavSound wav;
    if (LitFichierRegulier(trouve, kPlusGrosSon, &octets) != Lecture::Ok || !LitWav(octets, &wav))
        return true;
    // Unreadable or damaged: not heard, as when it is played.
    const QByteArray pcm = ConvertitPourSortie(wav);
    if (pcm.isEmpty())
        return true;
    static_assert(sizeof(short) == 2);
    std::vector<short> echantillons(std::size_t(pcm.size() / 2));
    std::memcpy(echantillons.data(), pcm.constData(), echantillons.size() * 2);
    if constexpr (Q_BYTE_ORDER == Q_BIG_ENDIAN) {
        for (short& e : echantillons)
            e = qFromLittleEndian<qint16>(&e);
    }
    return ecrit(echantillons.data(), qint64(echantillons.size()), erreur);
}

bool ExportProgramme::ecritSilence(qint64 images, QString* erreur)
{
    static const std::vector<short> zeros(std::size_t(kMorceauSilence), 0);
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
    const Sndfile& sf = Sndfile::charge();
    const sf_count_t ecrites = sf.writef_short(m_son->son, donnees, images);
    if (ecrites != images) {
        *erreur
            = u"Impossible d'écrire le fichier %1 : %2"_s.arg(m_fichier, QString::fromUtf8(sf.strerror(m_son->son)));
        return false;
    }
    m_images += images;
    return true;
}

bool ExporteProgramme(const Session& session, const ChoixProgramme& choix, const QList<int>& textes,
                      const QString& chemin, const std::function<bool(int, int)>& progres, QString* erreur,
                      QString* ecrit)
{
    ExportProgramme e(session, choix, textes, chemin);
    if (!e.ouvre(erreur))
        return false;
    while (!e.fini()) {
        if (!e.etape(erreur))
            return false;
        if (progres && !progres(e.fait(), e.total())) {
            *erreur = u"Exportation annulée."_s;
            return false;
        }
    }
    if (!e.termine(erreur))
        return false;
    if (ecrit)
        *ecrit = e.fichier();
    return true;
}
