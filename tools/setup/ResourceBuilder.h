#pragma once

#include "ResourceNames.h"
#include "pictures/Pictures.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>

// Speech settings of the resource tree: the espeak-ng voice of each corpus language and of the
// French voices, and a calm learner's pace.
struct SpeechSettings
{
    std::array<QString, 5> textVoices {QStringLiteral("cmn"), QStringLiteral("de"), QStringLiteral("es"),
                                       QStringLiteral("fr"), QStringLiteral("en")};
    std::array<int, 5> textRates {120, 130, 130, 130, 130}; // words per minute, CH DL ES FR GB
    int textWordGapMs {40};
    QString voice {QStringLiteral("fr")}; // rules, help, presentation and prompts
    int voiceRate {150};
};

struct BuildOptions
{
    QString root; // the resource tree
    QString corpusSource; // data/corpus
    QString voiceSource; // data/voices
    // The npm package of the characters' stroke data, extracted with the pictures; empty: none made.
    QString strokeSource;
    // The npm package of the emoji's drawings (@twemoji/svg) the images are drawn from. Without it, an
    // image the ready-made tree holds from the same emoji is linked to, and the others are drawn with
    // the emoji font.
    QString emojiSource;
    // A teacher's folder of texts (corpus format, or spreadsheets saved as CSV or TSV), compiled with
    // the texts of corpusSource, or instead of them when replaceShipped is set. Empty: none.
    QString teacherSource;
    bool replaceShipped {false};
    // A tree made beforehand (the one a package installs): each file it records with the recipe this
    // run would make it from is linked to, not made again. Empty: none.
    QString readyMade;
    bool corpus {true}; // VKData.mdb
    bool sounds {true}; // text sounds
    bool pictures {true}; // character pictures, images, interface pictures
    bool voices {true}; // French voices and effects
    bool force {false}; // make everything again
    // The corpus must hold the 510 texts; a test fixture of a few texts turns this off.
    bool requireCompleteCorpus {true};
    PictureFonts fonts;
    SpeechSettings speech;
    int threads {0}; // picture threads; 0: one per core
    // Called on the caller's thread about ten times a second while files are made.
    std::function<void(int done, int total)> progress;
};

struct BuildReport
{
    int planned {0}; // files the run is responsible for
    int made {0}; // made or linked
    int linked {0}; // of those made, linked to the ready-made tree
    int upToDate {0};
    std::map<ResourceNames::Kind, int> madeByKind;
    QStringList madePaths;
    QStringList faults; // faults of the sources or missing tools: nothing was written
    QStringList failures; // files that could not be made; the others were
    QStringList warnings;
    qint64 elapsedMs {0};
    qint64 corpusMs {0};

    bool ok() const { return faults.isEmpty() && failures.isEmpty(); }
};

// The texts a run compiles, read and checked as a whole (the shipped ones, or a teacher's with them or
// instead of them), the picture files a teacher's texts name read too, and the drawing of every emoji
// of an image when the emoji package is there; every fault with its file and line.
struct CorpusCheck
{
    QList<CorpusText> texts;
    QHash<int, QByteArray> pictureFiles; // by text number
    // The drawing of each emoji of the texts' images, when the emoji package is installed.
    QHash<QString, QByteArray> emojiDrawings;
    QString emojiFault; // why the emoji package cannot serve, or empty
    QStringList faults;
};
CorpusCheck checkCorpus(const BuildOptions& options);

// Makes the resource tree: reads the corpus and voice sources, works out which files are missing or
// out of date against the manifest, checks the fonts and voices those files need, then makes them,
// speech on one thread (espeak-ng is not re-entrant) and pictures on the others, each file written
// aside and renamed into place. A fault in the sources or a missing tool stops the run before
// anything is written, leaving the tree as it was.
class ResourceBuilder
{
public:
    explicit ResourceBuilder(BuildOptions options);
    BuildReport run();

private:
    BuildOptions m_options;
};

// The French name of a kind of file, plural ("sons de textes").
QString kindName(ResourceNames::Kind kind);

// The file a tree holds once every part of it has been made without failure: the program uses a tree
// of the learner's or of the system only when it is there. Removed before anything of the tree is made.
inline constexpr const char16_t* kStampName = Fichiers::kArbreComplet;
