#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

class Corpus;
class DemarageFrm;
class Locations;
class SettingsStore;
class VklanguesFrm;
class QProcess;
struct Services;
struct Session;

// Outcome of the check of the settings database made before anything is opened.
enum class BaseIni { Present, SetupLaunched, Missing };

// Starts a program with its arguments; true when it started (detached) or ended well (waited for).
using ProgramLauncher = std::function<bool(const QString& program, const QStringList& args)>;

// Makes sure the settings database exists. When it does not: with a complete resource tree (an installed
// program), `runProgram` makes the default settings with the setup program and the start goes on;
// otherwise `startProgram` starts the whole setup (and the program then ends), or the learner is told.
BaseIni VerifieBaseIni(Session& session, const Locations& locations, Services& services,
                       const ProgramLauncher& startProgram, const ProgramLauncher& runProgram);

// Makes the learner's resource tree `tree` with the setup program (its sounds spoken, every other file
// linked to the installed one), telling `progress` how far it is and letting window events run while it
// works. True when the tree is complete at the end.
bool PrepareArbre(const QString& setup, const QString& tree, const std::function<void(int done, int total)>& progress);

// The start-up sequence: splash, settings database, random seed, screen class, the databases opened
// (settings with the current user, corpus), the main window loaded on them, the check of the resource
// files on the splash, the first game.
class Demarage
{
public:
    Demarage(Session& session, Services& services, Locations& locations);
    ~Demarage();

    // Runs the sequence. Returns 0 once the main window is shown, else the exit code of the program.
    int Main();

    VklanguesFrm* mainWindow() const { return m_main.get(); }
    // Game the main window starts with instead of a random one (0: random, as usual).
    void setFirstGame(int numero) { m_firstGame = numero; }
    // Time spent in the fixed wait of the splash window.
    std::chrono::milliseconds fixedWait() const { return m_fixedWait; }

private:
    // The screen classes of the start (scale, fonts, play area).
    void classeEcran();
    // Makes the main window's controls, once.
    void construitFenetre();
    // The settings database, on the current user's table; nullptr after telling the learner.
    std::unique_ptr<SettingsStore> OuvreBaseGenerale();
    // The check of the resource files runs on the splash window; false when the learner chose to start
    // the setup program.
    bool VerificationDesFichiers(int dernierTexte); // the corpus's highest text number

    Session& m_session;
    Services& m_services;
    Locations& m_locations;
    std::unique_ptr<DemarageFrm> m_splash;
    std::unique_ptr<VklanguesFrm> m_main;
    std::chrono::milliseconds m_fixedWait {0};
    int m_firstGame {0};
};
