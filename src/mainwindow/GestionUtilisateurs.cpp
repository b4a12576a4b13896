/*
 * Handles the main window's commands about learners and their settings: choosing the learner at
 * start or later, defining learners, information, closing and configuration windows. The settings
 * store, review memory and corpus come through HoteUtilisateurs callbacks, any of which may be
 * empty; most commands do nothing without a store. Windows open through OpenWindows::showSingle;
 * some are waited for, and when they close, the host's relance restarts play. Ending a session
 * saves it with EnregistreFinDeSession; m_fin lets the quit path and the desktop session's commit
 * request end it only once.
 */
#include "mainwindow/GestionUtilisateurs.h"

#include "config/AssistantConfigurationFrm.h"
#include "config/ConfigJeuxFrm.h"
#include "config/ConfigLanguesFrm.h"
#include "config/ConfigTextesFrm.h"
#include "core/Clock.h"
#include "core/MessageBoxes.h"
#include "core/Random.h"
#include "core/Services.h"
#include "core/Session.h"
#include "core/SoundOutput.h"
#include "games/TirageTexte.h"
#include "store/Corpus.h"
#include "store/Review.h"
#include "store/SettingsStore.h"
#include "store/SettingsTable.h"
#include "ui/OpenWindows.h"
#include "users/FermetureFrm.h"
#include "users/InfoLogiciel.h"
#include "users/ReviewPanel.h"
#include "users/Statistiques.h"
#include "users/UtilisateurChoixFrm.h"
#include "users/UtilisateurDefinirFrm.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QSessionManager>

#include <memory>

using namespace Qt::StringLiterals;

// With the main window as parent, this object is deleted with it.
GestionUtilisateurs::GestionUtilisateurs(Session& session, Services& services, OpenWindows& fenetres,
                                         QWidget* mainWindow, HoteUtilisateurs hote)
    : QObject(mainWindow)
    , m_session(session)
    , m_services(services)
    , m_fenetres(fenetres)
    , m_main(mainWindow)
    , m_hote(std::move(hote))
{
    // The cast fails in an application without a GUI, and then nothing answers the desktop
    // session's end.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { finDeSessionBureau(); });
}

SettingsStore* GestionUtilisateurs::store() const
{
    // An empty callback gives nullptr, which every caller checks.
    return m_hote.settings ? m_hote.settings() : nullptr;
}

ReviewMemory* GestionUtilisateurs::review() const
{
    return m_hote.review ? m_hote.review() : nullptr;
}

void GestionUtilisateurs::addReviewPanel(QWidget* window, const std::function<void(QWidget*)>& add)
{
    ReviewMemory* memory = review();
    Corpus* corpus = m_hote.corpus ? m_hote.corpus() : nullptr;
    if (!memory || !corpus)
        return;
    // Figures for the current learner, the texts of the corpus selection, its families and today's
    // date from the services clock.
    const ReviewFigures figures = memory->figures(m_session.UtilisateurCourant, selectionTexts(corpus->selection()),
                                                  corpus->families(), m_services.clock.wallNow().date());
    add(new ReviewPanel(figures, window));
}

bool GestionUtilisateurs::termineSession(const QString& utilisateur, bool dire)
{
    SettingsStore* s = store();
    if (!s)
        return false;
    QString error;
    // True when saved; on failure, error holds the reason, shown only when dire is set.
    if (EnregistreFinDeSession(*s, m_session, utilisateur, m_services.clock.wallNow(), &error))
        return true;
    if (dire)
        m_services.messages.show(MessageEchecEnregistrement(error), u"Enregistrement"_s, MessageBoxes::Buttons::Ok);
    return false;
}

void GestionUtilisateurs::nouvelleSession()
{
    // The score is reset after the reload, so it is zero whatever the reload left in it.
    if (m_hote.recharge)
        m_hote.recharge();
    // Each learner's session is scored from nothing.
    m_session.ResultatSession = 0;
    if (m_hote.relance)
        m_hote.relance();
}

void GestionUtilisateurs::MnuQuitter_Click()
{
    SettingsStore* s = store();
    // No closing window without a store or once the session has ended.
    if (!s || m_fin)
        return;
    m_fenetres.showSingle<FermetureFrm>([this, s] {
        // The integer part of Rnd() × 4; for example 0.62 gives 2.
        const int premier = int(m_services.random.Rnd() * 4);
        auto* w = new FermetureFrm(m_session, *s, m_services.clock.wallNow(), premier, m_main);
        addReviewPanel(w, [w](QWidget* panel) { w->addPanel(panel); });
        connect(w, &FermetureFrm::quitRequested, this, &GestionUtilisateurs::quitteLaSession);
        return w;
    });
}

void GestionUtilisateurs::quitteLaSession()
{
    if (m_fin)
        return;
    // Saved, sound stopped, then marked ended before the host quits, so a desktop commit request
    // arriving meanwhile does nothing.
    termineSession(m_session.UtilisateurCourant);
    m_services.sound.stop();
    m_fin = true;
    if (m_hote.quitte)
        m_hote.quitte();
}

void GestionUtilisateurs::finDeSessionBureau()
{
    if (m_fin)
        return;
    // No window may be shown while the desktop session ends.
    termineSession(m_session.UtilisateurCourant, false);
    m_services.sound.stop();
    m_fin = true;
}

void GestionUtilisateurs::MnuInfoUtilisateur_Click()
{
    SettingsStore* s = store();
    if (!s)
        return;
    Corpus* corpus = m_hote.corpus ? m_hote.corpus() : nullptr;
    const int textes = corpus ? corpus->selection().recordCount() : 0;
    m_fenetres.showSingle<InfoLogiciel>([this, s, textes] {
        auto* w = new InfoLogiciel(m_session, *s, textes, m_main);
        addReviewPanel(w, [w](QWidget* panel) { w->addPanel(panel); });
        return w;
    });
}

void GestionUtilisateurs::MnuChangerUtilisateur_Click()
{
    SettingsStore* s = store();
    if (!s)
        return;
    // While another window is waited for, only an open choice window comes forward, and none is
    // waited for.
    if (m_fenetres.waiting()) {
        m_fenetres.showSingle<UtilisateurChoixFrm>(nullptr);
        return;
    }
    const QString precedent = m_session.UtilisateurCourant;
    // The learner before the choice is kept in the session and captured for the end of the wait.
    m_session.UtilisateurPrecedent = precedent;
    auto* w = m_fenetres.showSingle<UtilisateurChoixFrm>(
        [this, s] { return new UtilisateurChoixFrm(m_session, m_services, *s, m_main); });
    // When the window closes: same learner, nothing; another one, the previous session is saved,
    // random mode is set and a new session starts.
    m_fenetres.wait(w, [this, precedent] {
        if (m_session.UtilisateurCourant == precedent)
            return;
        // The session that ends is the previous learner's, whichever way the window closed.
        termineSession(precedent);
        m_session.ModeAleatoire = kTrue;
        nouvelleSession();
    });
}

// Blocks in a local event loop until the choice window closes. DialogueFerme is kFalse only while
// it is open, and set to kTrue at once when there is no store or no window.
void GestionUtilisateurs::ChoixUtilisateurAuDemarrage()
{
    SettingsStore* s = store();
    if (!s) {
        m_session.DialogueFerme = kTrue;
        return;
    }
    auto* w = m_fenetres.showSingle<UtilisateurChoixFrm>(
        [this, s] { return new UtilisateurChoixFrm(m_session, m_services, *s, m_main); });
    if (!w) {
        m_session.DialogueFerme = kTrue;
        return;
    }
    m_session.DialogueFerme = kFalse;
    QEventLoop loop;
    connect(w, &DialogWindow::closed, &loop, &QEventLoop::quit);
    // Destruction also ends the loop, for a window deleted without emitting closed.
    connect(w, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
    m_session.DialogueFerme = kTrue;
}

void GestionUtilisateurs::MnuDefinirUtilisateur_Click()
{
    SettingsStore* s = store();
    if (!s)
        return;
    m_fenetres.showSingle<UtilisateurDefinirFrm>([this, s] {
        auto* w = new UtilisateurDefinirFrm(m_services, *s, m_main);
        w->setReviewMemory(review());
        connect(w, &UtilisateurDefinirFrm::wizardRequested, this, &GestionUtilisateurs::assistantPour);
        return w;
    });
}

// Shared by the configuration commands; prepare may be empty and is applied only to a newly made
// window.
template <class W> void GestionUtilisateurs::ouvreAttendue(const std::function<void(W*)>& prepare)
{
    SettingsStore* s = store();
    if (!s)
        return;
    if (m_fenetres.waiting()) {
        // Another window is waited for: only an open one of this class comes forward.
        m_fenetres.showSingle<W>(nullptr);
        return;
    }
    W* w = m_fenetres.showSingle<W>([this, s, &prepare] {
        auto* made = new W(m_session, m_services, *s, m_main);
        if (prepare)
            prepare(made);
        return made;
    });
    // When the waited window closes, the host restarts play.
    m_fenetres.wait(w, [this] {
        if (m_hote.relance)
            m_hote.relance();
    });
}

void GestionUtilisateurs::MnuConfigTextes_Click()
{
    ouvreAttendue<ConfigTextesFrm>([this](ConfigTextesFrm* w) {
        // After the texts window saves, the corpus selection is rebuilt from the session's
        // ChoixDesTextes.
        connect(w, &ConfigFenetre::saved, this, [this] {
            if (Corpus* corpus = m_hote.corpus ? m_hote.corpus() : nullptr)
                corpus->SelectionDesTextes(m_session.ChoixDesTextes);
        });
    });
}

void GestionUtilisateurs::MnuConfigJeux_Click()
{
    ouvreAttendue<ConfigJeuxFrm>();
}

void GestionUtilisateurs::MnuConfigLangues_Click()
{
    ouvreAttendue<ConfigLanguesFrm>([this](ConfigLanguesFrm* w) {
        connect(w, &ConfigFenetre::saved, this, [this] {
            // After the languages window saves, the host applies the CaractereVoir option.
            if (m_hote.appliqueOption)
                m_hote.appliqueOption(Reglage::CaractereVoir);
        });
    });
}

void GestionUtilisateurs::MnuAssistant_Click()
{
    ouvreAttendue<AssistantConfigurationFrm>([this](AssistantConfigurationFrm* w) {
        connect(w, &AssistantConfigurationFrm::finished, this, &GestionUtilisateurs::appliqueAssistant);
    });
}

void GestionUtilisateurs::MnuConfigAleatoire_Click()
{
    SettingsStore* s = store();
    if (!s)
        return;
    // Not waited for, so closing it does not call relance.
    m_fenetres.showSingle<ConfigAleatoire>(
        [this, s] { return new ConfigAleatoire(m_session, m_services, *s, m_main); });
}

void GestionUtilisateurs::appliqueAssistant()
{
    // Every setting is read again (and the selection of texts rebuilt), but this is the same session.
    const QDateTime ouverture = m_session.HeureOuverture;
    // Opening time, counts and score are saved here and restored after the reload, so the
    // assistant does not reset the session's figures.
    const qint32 bons = m_session.NbBonsResultats;
    const qint32 resultats = m_session.NbResultats;
    const qint32 bonnesReponses = m_session.goodAnswersGiven;
    const qint32 reponses = m_session.answersGiven;
    const qint16 resultat = m_session.ResultatSession;
    if (m_hote.recharge)
        m_hote.recharge();
    m_session.HeureOuverture = ouverture;
    m_session.NbBonsResultats = bons;
    m_session.NbResultats = resultats;
    m_session.goodAnswersGiven = bonnesReponses;
    m_session.answersGiven = reponses;
    m_session.ResultatSession = resultat;
}

void GestionUtilisateurs::assistantPour(int slot)
{
    SettingsStore* s = store();
    const QString table = Reglages::nomTableUtilisateur(slot);
    // Nothing happens without a store, for a slot with no table name, or while an assistant window
    // is open.
    if (!s || table.isEmpty() || m_fenetres.find<AssistantConfigurationFrm>())
        return;
    const QString precedent = m_session.UtilisateurCourant;
    // autre: the slot is not the current learner.
    const bool autre = table != precedent;
    // The slot becomes the current user: the session that ends is the previous learner's.
    if (autre)
        termineSession(precedent);
    m_session.UtilisateurCourant = table;
    // The store gets the slot's table before the assistant is built on it.
    s->OuvreBaseUtilisateur(table);
    auto* w = new AssistantConfigurationFrm(m_session, m_services, *s, m_main);
    w->setWindowModality(Qt::ApplicationModal);
    // Shared so that the flag outlives this call: finished sets it, closed reads it.
    auto termine = std::make_shared<bool>(false);
    connect(w, &AssistantConfigurationFrm::finished, this, [termine] { *termine = true; });
    connect(w, &DialogWindow::closed, this, [this, autre, termine] {
        // For another learner, a new session starts whether the assistant finished or not; for the
        // same learner, settings are reloaded and play restarts only when it finished.
        if (autre) {
            m_session.ModeAleatoire = kTrue;
            nouvelleSession();
            return;
        }
        if (*termine) {
            appliqueAssistant();
            if (m_hote.relance)
                m_hote.relance();
        }
    });
    // The window already built is handed to showSingle; it is application-modal.
    m_fenetres.showSingle<AssistantConfigurationFrm>([w] { return w; });
}
