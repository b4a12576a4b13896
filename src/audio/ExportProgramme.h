#pragma once

#include "audio/Programme.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class NativeSaveFile;
struct Session;

// Writes a listening programme into one sound file, as fast as the machine goes: for each text, its
// sound in language 1, a silence of the tempo, its sound in language 2, a silence of the tempo. Mono,
// 16 bits, at the rate of the program's sounds; every sound is converted to it. Every sound of the
// programme is read before anything is written: one that is missing or cannot be read stops the export
// with its name, for a programme with a text left silent is not the one asked for.
//
// The format follows the file's suffix: ".ogg" or ".oga" Ogg Vorbis, ".flac" FLAC, ".wav" WAV. Where
// the library cannot write Ogg Vorbis or FLAC, a WAV file is written instead, beside it with the suffix
// ".wav" (fichier() names it). A WAV file holds at most 4 GiB: a longer programme is refused before
// anything is written (Ogg Vorbis and FLAC have no such limit). The file is written under a temporary
// name and takes its own name only once complete: a cancelled or failed export leaves nothing, and an
// older file of that name stays as it was until then. The path is taken as the bytes of a file name, so
// that a name given on the command line in another encoding than the system's keeps them.
class ExportProgramme
{
public:
    enum class Format { OggVorbis, Flac, Wav };

    // The format named by a file's suffix, any case; none for any other suffix.
    static std::optional<Format> formatDuFichier(const QByteArray& chemin);
    // The most sample frames a WAV file can hold: its sizes are 32-bit numbers of bytes.
    static qint64 plusDImagesWav();

    ExportProgramme(const Session& session, const ChoixProgramme& choix, QList<int> textes, QByteArray chemin);
    // An export not finished by termine() is abandoned: its temporary file goes.
    ~ExportProgramme();
    ExportProgramme(const ExportProgramme&) = delete;
    ExportProgramme& operator=(const ExportProgramme&) = delete;

    // Reads every sound of the programme, then creates the temporary file. False, with a French sentence
    // naming the file in `erreur`, when a sound cannot be read or the file cannot be written.
    bool ouvre(QString* erreur);
    // Writes the next text. False on a write error.
    bool etape(QString* erreur);
    bool fini() const { return m_fait >= m_textes.size(); }
    int fait() const { return int(m_fait); }
    int total() const { return int(m_textes.size()); }
    // Completes the file and gives it its name.
    bool termine(QString* erreur);
    // Stops here: the temporary file goes, nothing else changes.
    void abandonne();

    // The file written (or being written), with the suffix of its format: its absolute path as it is
    // shown, and as the bytes the system knows it by.
    QString fichier() const;
    QByteArray cheminNatif() const { return m_chemin; }
    Format format() const { return m_format; }
    // Sample frames written so far.
    qint64 images() const { return m_images; }

    static int frequence();

private:
    // The frames of the sound of text `num` in language 1 … 5 (0 for none asked), read once for the
    // whole programme; false with the reason when it cannot be read.
    bool mesureSon(int langue, int num, qint64* images, QString* erreur);
    bool litSon(int langue, int num, QByteArray* pcm, QString* erreur);
    bool ecritSon(int langue, int num, QString* erreur);
    bool ecritSilence(qint64 images, QString* erreur);
    bool ecrit(const short* donnees, qint64 images, QString* erreur);
    void ferme();

    const Session& m_session;
    ChoixProgramme m_choix;
    QList<int> m_textes;
    QByteArray m_chemin;
    Format m_format {Format::Wav};
    std::unique_ptr<NativeSaveFile> m_sortie;
    struct Fichier;
    std::unique_ptr<Fichier> m_son;
    qsizetype m_fait {0};
    qint64 m_images {0};
};

// A whole export in one call (the command line, the benchmark). `progres` is told after each text and
// stops the export, leaving no file, by returning false. `ecrit` receives the file written.
bool ExporteProgramme(const Session& session, const ChoixProgramme& choix, const QList<int>& textes,
                      const QByteArray& chemin, const std::function<bool(int fait, int total)>& progres,
                      QString* erreur, QByteArray* ecrit = nullptr);

// "1 texte", "3 textes".
QString NombreDeTextes(qsizetype n);
