#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The French scripts of the spoken files, kept in data/voices: one block per file, saying what the
// file is for and what it says. The parser keeps what it can read and reports every fault with its
// file and line, in the manner of the corpus sources.
struct VoiceSegment
{
    double at {0.0}; // seconds from the start of the file; 0 for a segment that follows the previous one
    QString text;
    int line {0}; // where the segment starts in its file
};

struct VoiceScript
{
    QString name; // the file made, as the program names it ("AidePE.WAV")
    QString purpose; // what the file is for
    double maxSeconds {0.0}; // how long the program lets it be heard; 0 when it is not bounded
    QList<VoiceSegment> segments;
    QString file;
    int line {0};

    // Everything the sound is made from, for the manifest's recipe.
    QString recipe() const;
};

struct VoiceFault
{
    QString file;
    int line {0};
    QString message;
    QString toString() const;
};

struct VoiceScriptResult
{
    QList<VoiceScript> scripts;
    QList<VoiceFault> faults;
    const VoiceScript* find(const QString& name) const;
};

// Reads one script file's text (`fileName` is used in the reports).
void LitScriptsVoix(const QString& fileName, const QString& content, VoiceScriptResult* result);
// Reads every *.txt file of a directory, in name order.
VoiceScriptResult LitRepertoireVoix(const QString& dir);
// Checks that every name of `expected` has exactly one script and that no script makes another file.
void ValideScriptsVoix(const QStringList& expected, VoiceScriptResult* result);
