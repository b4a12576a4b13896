#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class Locations;
class MessageBoxes;
struct Services;
struct Session;

// The check of the resource files made at every start while the splash window is shown. For the text
// sounds of each language and for the Chinese character pictures it counts the files that are missing;
// a group with missing files is switched to the installation medium when one is mounted, else the
// learner is advised to reinstall. "Passer" (VerificationContinue false) ends the check at once.
// Progress is given as the widths of two bars in twips, from 10 up to about 5000, as the splash draws.
class StartupVerification : public QObject
{
    Q_OBJECT
public:
    // One group of files: numbers 1 … last, named directory + prefix + number on three digits + extension.
    struct Group
    {
        const char16_t* caption; // shown while the group is checked; title of its message
        const char16_t* prefix;
        const char16_t* extension;
        int last;
        const char16_t* mediumGroup; // the name BasculeSurCDRom knows the group by
        QString Session::*directory;
    };
    static constexpr int kGroupCount = 6;
    static constexpr double kBarFull = 5000.0;
    static constexpr double kBarStart = 10.0;

    using ProgramStarter = std::function<bool(const QString& program, const QStringList& arguments)>;

    StartupVerification(Session& session, Services& services, Locations& locations, QObject* parent = nullptr);

    static const std::array<Group, kGroupCount>& groups();
    // The name of the file checked for number `k` of group `group` (1 … 6), and the file itself in the
    // session's current directories.
    static QString checkedName(int group, int k);
    static QString checkedFile(const Session& session, int group, int k);
    // The message shown when a group has missing files and no installation medium was found.
    static QString missingFilesMessage(int missing);

    // Runs the whole check. Returns false when the program must end because the setup program was
    // started; true otherwise, also when the check was skipped.
    bool VerificationDesFichiers();

    // Lets pending window events run between two files (so the logo turns, the bars repaint and
    // "Passer" can be pressed). Defaults to QCoreApplication::processEvents().
    void setEventPump(std::function<void()> pump) { m_pump = std::move(pump); }
    // Starts the setup program detached. Defaults to QProcess::startDetached().
    void setProgramStarter(ProgramStarter starter) { m_startProgram = std::move(starter); }
    // The highest number of a text in the corpus in use: a corpus of a teacher's own texts, smaller
    // than the shipped one, has no files to check beyond it. 0: the groups' own bounds.
    void setDernierTexte(int num) { m_dernierTexte = num; }
    // The last number checked in a group: its own bound, or the corpus's highest number when lower.
    int dernierVerifie(const Group& group) const;

    QString loadingText() const { return m_loadingText; }
    QString groupCaption() const { return m_groupCaption; }
    double overallWidth() const { return m_overall; }
    double groupWidth() const { return m_group; }
    // Group (1 … 6) and number being checked; 0 before the check starts.
    int currentGroup() const { return m_currentGroup; }
    int currentNumber() const { return m_currentNumber; }

Q_SIGNALS:
    void loadingTextChanged(const QString& text);
    void groupCaptionChanged(const QString& caption);
    // Both bar widths in twips, after each file.
    void progressChanged(double overall, double group);

private:
    void reportMissing(const Group& group, int missing, bool* mustEnd);

    Session& m_session;
    Services& m_services;
    Locations& m_locations;
    std::function<void()> m_pump;
    ProgramStarter m_startProgram;
    QString m_loadingText;
    QString m_groupCaption;
    double m_overall {0.0};
    double m_group {0.0};
    int m_currentGroup {0};
    int m_currentNumber {0};
    int m_dernierTexte {0};
};
