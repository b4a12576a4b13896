#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

class DemarageFrm;
class Locations;
class VklanguesFrm;
class QProcess;
struct Services;
struct Session;

// Outcome of the check of the settings database made before anything is opened.
enum class BaseIni { Present, SetupLaunched, Missing };

// Makes sure the settings database exists; when it does not, starts the setup program if there is one
// (and the program then ends), else tells the learner.
BaseIni VerifieBaseIni(Session& session, const Locations& locations, Services& services,
                       const std::function<bool(const QString&, const QStringList&)>& startProgram);

// The start-up sequence: splash, settings database, random seed, screen class, main window.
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
    Session& m_session;
    Services& m_services;
    Locations& m_locations;
    std::unique_ptr<DemarageFrm> m_splash;
    std::unique_ptr<VklanguesFrm> m_main;
    std::chrono::milliseconds m_fixedWait {0};
    int m_firstGame {0};
};
