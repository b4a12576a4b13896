#include "mainwindow/Demarage.h"

#include "core/Clock.h"
#include "core/FileLookup.h"
#include "core/MessageBoxes.h"
#include "core/Random.h"
#include "core/Services.h"
#include "core/Session.h"
#include "core/Tas.h"
#include "mainwindow/DemarageFrm.h"
#include "mainwindow/VklanguesFrm.h"
#include "store/Corpus.h"
#include "store/Database.h"
#include "store/Locations.h"
#include "store/OuvertureBases.h"
#include "store/SettingsStore.h"
#include "store/SettingsTable.h"
#include "ui/TwipScale.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
// The memory the load after the splash's second takes (the texts, the background, the first game) is
// about 8 MB; made ready during the second, with some room.
constexpr std::size_t kTasDuChargement = 12 << 20;
} // namespace

BaseIni VerifieBaseIni(Session& session, const Locations& locations, Services& services,
                       const ProgramLauncher& startProgram, const ProgramLauncher& runProgram)
{
    session.RepWindows = locations.RepertoireWindows();
    session.RepTemp = locations.RepertoireTemp();
    // The file is left as the learner made it (a read-only file stays read-only), and a link to a file
    // that cannot be reached is never replaced by new settings.
    const EtatReglages etat = ExamineReglages(session.RepWindows, locations.files());
    if (etat.cas == EtatReglages::Cas::Present)
        return BaseIni::Present;
    if (etat.cas != EtatReglages::Cas::Absent) {
        services.messages.show(etat.message, QString::fromUtf16(kTitreErreurReglages), MessageBoxes::Buttons::Ok);
        return BaseIni::Missing;
    }
    const QString setup = locations.setupProgram();
    // An installed program has its whole resource tree already: the default settings are made at once
    // and the start goes on, so that a first start needs no set-up step.
    const bool resourcesReady
        = !locations.files().find(JoinPath(locations.resourceRoot(), Fichiers::textes())).isEmpty();
    if (!setup.isEmpty() && resourcesReady && runProgram
        && runProgram(setup,
                      {u"--only"_s, u"settings"_s, u"--config"_s, session.RepWindows, u"--resources"_s,
                       locations.resourceRoot()})) {
        const QString made = locations.files().find(JoinPath(session.RepWindows, Fichiers::reglages()));
        if (!made.isEmpty())
            return BaseIni::Present;
    }
    if (!setup.isEmpty() && startProgram
        && startProgram(setup, {u"--config"_s, session.RepWindows, u"--resources"_s, locations.resourceRoot()}))
        return BaseIni::SetupLaunched;
    services.messages.show(u"Un problème s'est produit, veuillez insérer le CD Rom, merci"_s,
                           u"Erreur fichier setup introuvable"_s, MessageBoxes::Buttons::Ok);
    return BaseIni::Missing;
}

bool PrepareArbre(const QString& setup, const QString& tree, const std::function<void(int done, int total)>& progress)
{
    QProcess process;
    QEventLoop loop;
    QObject::connect(&process, &QProcess::readyReadStandardOutput, &loop, [&process, &progress] {
        static const QRegularExpression line(u"^avancement (\\d+)/(\\d+)$"_s);
        while (process.canReadLine()) {
            const auto m = line.match(QString::fromUtf8(process.readLine()).trimmed());
            if (m.hasMatch() && progress)
                progress(m.captured(1).toInt(), m.captured(2).toInt());
        }
    });
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&loop](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            loop.quit();
    });
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(setup, {u"--only"_s, u"corpus,resources"_s, u"--resources"_s, tree, u"--progress-lines"_s});
    if (process.state() != QProcess::NotRunning)
        loop.exec();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 && Locations::isComplete(tree);
}

Demarage::Demarage(Session& session, Services& services, Locations& locations)
    : m_session(session)
    , m_services(services)
    , m_locations(locations)
{
}

Demarage::~Demarage() = default;

int Demarage::Main()
{
    m_splash = std::make_unique<DemarageFrm>(m_session);
    m_splash->show();
    // The screen is classed, the database driver started, the main window's controls made, hidden, and
    // the heap its load needs made ready while the splash's second runs: the learner sees nothing of it,
    // and the window comes up that much sooner after the second. It is loaded (the settings, the texts,
    // the check of the files) only once the settings are known to be there.
    classeEcran();
    QTimer prepare;
    prepare.setSingleShot(true);
    QObject::connect(&prepare, &QTimer::timeout, [this] {
        Database::prepareDriver();
        construitFenetre();
        PrechauffeTas(kTasDuChargement);
    });
    prepare.start(0);
    const auto before = m_services.clock.now();
    m_services.clock.Attente(std::chrono::seconds(1));
    m_fixedWait = m_services.clock.now() - before;
    prepare.stop();

    // An installation whose sounds were never spoken: they are spoken once, into the learner's own
    // tree, before anything is opened, rather than the program running without them.
    if (const QString tree = m_locations.treeToPrepare(); !tree.isEmpty() && !m_locations.setupProgram().isEmpty()) {
        m_splash->montreAvancement(u"Préparation des sons, une fois pour toutes"_s, 0, 1);
        const bool ready = PrepareArbre(m_locations.setupProgram(), tree, [this](int done, int total) {
            m_splash->montreAvancement(u"Préparation des sons, une fois pour toutes"_s, done, total);
        });
        if (ready && QDir::setCurrent(tree))
            m_locations.setResourceRoot(tree);
    }

    const BaseIni base = VerifieBaseIni(
        m_session, m_locations, m_services,
        [](const QString& program, const QStringList& args) { return QProcess::startDetached(program, args); },
        [](const QString& program, const QStringList& args) {
            QProcess process;
            process.start(program, args);
            return process.waitForFinished(60'000) && process.exitStatus() == QProcess::NormalExit
                && process.exitCode() == 0;
        });
    if (base != BaseIni::Present) {
        m_main.reset();
        m_splash.reset();
        return base == BaseIni::SetupLaunched ? ExitCodes::kSetupLaunched : ExitCodes::kSettingsMissing;
    }

    m_services.random.seedFromClock();
    construitFenetre();
    m_main->setFirstGame(m_firstGame);
    const auto echec = [this](int code) {
        m_main.reset();
        m_splash.reset();
        return code;
    };
    std::unique_ptr<SettingsStore> settings = OuvreBaseGenerale();
    if (!settings)
        return echec(ExitCodes::kSettingsDamaged);
    bool missing = false;
    std::unique_ptr<Corpus> corpus = OuvreCorpus(m_session, m_locations, m_services.messages, &missing);
    if (!corpus)
        return echec(missing ? ExitCodes::kCorpusMissing : ExitCodes::kCorpusDamaged);
    const int dernierTexte = corpus->plusGrandNumero();
    if (!m_main->Form_Load(std::move(settings), std::move(corpus)))
        return echec(m_main->exitCode());
    if (!VerificationDesFichiers(dernierTexte))
        return echec(ExitCodes::kSetupLaunched);
    // The splash has done its work: it goes as the main window comes up, before the presentation and
    // the first game. Left up behind the maximised window, it kept the windows opened over the main
    // window (the presentation, its message) from being drawn on the X server.
    m_splash.reset();
    // The window shows, maximised, before the first game starts.
    m_main->Demarre();
    return 0;
}

std::unique_ptr<SettingsStore> Demarage::OuvreBaseGenerale()
{
    m_session.RepBaseIni = WithSlash(m_session.RepWindows);
    std::unique_ptr<SettingsStore> settings = OuvreReglages(m_session, m_locations, m_services.messages);
    if (!settings)
        return nullptr;
    m_session.UtilisateurCourant = settings->Lit(Reglage::ChoixUtilisateur).toString();
    // An unknown name in ChoixUtilisateur falls back on the first slot.
    if (!settings->OuvreBaseUtilisateur(m_session.UtilisateurCourant)) {
        m_session.UtilisateurCourant = Reglages::nomTableUtilisateur(1);
        settings->OuvreBaseUtilisateur(m_session.UtilisateurCourant);
    }
    m_session.PathData = settings->Lit(Reglage::PathData).toString();
    return settings;
}

bool Demarage::VerificationDesFichiers(int dernierTexte)
{
    return !m_splash || m_splash->verifie(m_services, m_locations, dernierTexte);
}

void Demarage::classeEcran()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize size = screen->size();
        const TwipScale scale = TwipScale::forScreen(size.width(), size.height(), screen->logicalDotsPerInch());
        AppliqueGeometrieEcran(m_session, size.width(), size.height(), scale.twipsPerPixel);
    }
}

void Demarage::construitFenetre()
{
    if (!m_main)
        m_main = std::make_unique<VklanguesFrm>(m_session, m_services, m_locations);
}
