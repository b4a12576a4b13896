#pragma once

#include <QString>

#include <memory>

struct Session;
class Corpus;
class FileLookup;
class Locations;
class MessageBoxes;
class SettingsStore;

// What the start finds where the settings database should be, before anything is opened or made.
struct EtatReglages
{
    enum class Cas {
        Present, // the file, or a link that leads to one
        Absent, // nothing there, and the folder can take the file the setup program makes
        LienCasse, // a link that leads nowhere (a drive not mounted, a loop): never replaced
        DossierInutilisable, // the folder is a file, cannot be made or written, or its name is too long
    };
    Cas cas {Cas::Absent};
    QString chemin; // the file found, or where it is expected
    QString message; // for LienCasse and DossierInutilisable: what the learner is told
};
EtatReglages ExamineReglages(const QString& configDir, FileLookup& files);

// Why files cannot be made in `dir` (made first when missing), in words that follow "ne peut pas
// servir : "; an empty string when they can. A folder whose owner may not write it counts as such,
// even for a user the mode bits do not stop.
QString RaisonDossierInutilisable(const QString& dir);
inline constexpr const char16_t* kTitreErreurReglages = u"Erreur fichier réglages";

// Opens the settings database of session.RepWindows for the main window. The file is never changed
// without the learner's leave: one that cannot be written (made read-only, in a folder that cannot
// be written) is played with through a copy in the run's private directory, so that nothing is
// saved, and the learner is told so once. A damaged file, or one another program holds, is told and
// left as it is: nullptr.
std::unique_ptr<SettingsStore> OuvreReglages(Session& session, const Locations& locations, MessageBoxes& messages);

// Finds and opens the corpus database (OuvreBaseTextes, then Corpus::open). nullptr after telling
// the learner; `missing` then says whether it was missing rather than damaged or held.
std::unique_ptr<Corpus> OuvreCorpus(Session& session, const Locations& locations, MessageBoxes& messages,
                                    bool* missing);
