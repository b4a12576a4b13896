#pragma once

#include "audio/Programme.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QSaveFile;
struct Session;

// Writes a listening programme into one sound file, as fast as the machine goes: for each text, its
// sound in language 1, a silence of the tempo, its sound in language 2, a silence of the tempo. A text
// without a sound file in a language gives its silence only. Mono, 16 bits, at the rate of the
// program's sounds; every sound is converted to it.
//
// The format follows the file's suffix: ".ogg" or ".oga" Ogg Vorbis, ".flac" FLAC, ".wav" WAV. Where
// the library cannot write Ogg Vorbis or FLAC, a WAV file is written instead, beside it with the suffix
// ".wav" (fichier() names it). The file is written under a temporary name and takes its own name only
// once complete: a cancelled or failed export leaves nothing, and an older file of that name stays as
// it was until then.
class ExportProgramme
{
public:
    enum class Format { OggVorbis, Flac, Wav };

    // The format named by a file's suffix, any case; none for any other suffix.
    static std::optional<Format> formatDuFichier(const QString& chemin);

    ExportProgramme(const Session& session, const ChoixProgramme& choix, QList<int> textes, QString chemin);
    // An export not finished by termine() is abandoned: its temporary file goes.
    ~ExportProgramme();
    ExportProgramme(const ExportProgramme&) = delete;
    ExportProgramme& operator=(const ExportProgramme&) = delete;

    // Creates the temporary file. False, with a French sentence in `erreur`, when it cannot be written.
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

    // The file written (or being written), with the suffix of its format.
    QString fichier() const { return m_fichier; }
    Format format() const { return m_format; }
    // Sample frames written so far.
    qint64 images() const { return m_images; }

    static int frequence();

private:
    bool ecritSon(int langue, int num, QString* erreur);
    bool ecritSilence(qint64 images, QString* erreur);
    bool ecrit(const short* donnees, qint64 images, QString* erreur);
    void ferme();

    const Session& m_session;
    ChoixProgramme m_choix;
    QList<int> m_textes;
    QString m_fichier;
    Format m_format {Format::Wav};
    std::unique_ptr<QSaveFile> m_sortie;
    struct Fichier;
    std::unique_ptr<Fichier> m_son;
    qsizetype m_fait {0};
    qint64 m_images {0};
};

// A whole export in one call (the command line, the benchmark). `progres` is told after each text and
// stops the export, leaving no file, by returning false. `ecrit` receives the file written.
bool ExporteProgramme(const Session& session, const ChoixProgramme& choix, const QList<int>& textes,
                      const QString& chemin, const std::function<bool(int fait, int total)>& progres, QString* erreur,
                      QString* ecrit = nullptr);
