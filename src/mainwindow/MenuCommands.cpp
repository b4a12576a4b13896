// The main window's commands: the handlers of the menu entries and tool-bar keys that open a window,
// play a sound or start a game. The display options are chosen through Options (MainMenus).
#include "audio/Sons.h"
#include "consult/RechercheFrm.h"
#include "consult/VoirFrm.h"
#include "core/Clock.h"
#include "core/MessageBoxes.h"
#include "core/Services.h"
#include "core/Session.h"
#include "games/ControleurJeu.h"
#include "games/TirageTexte.h"
#include "help/AideFrm.h"
#include "help/PresentationFRM.h"
#include "mainwindow/FichierPositionFrm.h"
#include "mainwindow/VklanguesFrm.h"
#include "noscreen/Cassette.h"
#include "noscreen/MCassetteFrm.h"
#include "noscreen/MSEfrm.h"
#include "store/Corpus.h"
#include "store/Locations.h"
#include "store/OuvertureBases.h"
#include "store/Review.h"
#include "store/SettingsStore.h"
#include "sysinfo/AproposFrm.h"
#include "sysinfo/InfosysFrm.h"
#include "timer/MainClock.h"
#include "ui/OpenWindows.h"

#include <QCoreApplication>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace {

const QString kSetupParPaquet
    = u"Vocarelle est installé avec les outils de paquets du système : pour remettre ses fichiers en place, "
      "réinstallez le paquet « vocarelle » avec le gestionnaire de paquets."_s;

} // namespace

// Asks for confirmation first; any answer but Ok returns with nothing started. The setup program
// is started through the injected start function.
void VklanguesFrm::MnuSetup_Click()
{
    if (m_services.messages.show(
            u"Si vous voulez lancer le setup pour installer des fichiers, veuillez insérer le CD Rom."_s,
            u"Demande de confirmation"_s, MessageBoxes::Buttons::OkCancel)
        != MessageBoxes::Answer::Ok)
        return;
    // startDetached lets the setup program keep running after this process exits.
    const auto start = [](const QString& program, const QStringList& arguments) {
        return QProcess::startDetached(program, arguments);
    };
    // When the setup starts, the exit code is recorded with fail, the window closes and the event
    // loop ends with that same code.
    if (LanceSetup(m_session, m_locations, m_services.messages, start)) {
        // The setup program replaces the files this run has open: it ends here.
        fail(ExitCodes::kSetupLaunched);
        close();
        QCoreApplication::exit(ExitCodes::kSetupLaunched);
        return;
    }
    // No installation medium with a setup program: on this system the program comes as a package, and
    // the play goes on.
    m_services.messages.show(kSetupParPaquet, u"Setup (installation de fichier)"_s, MessageBoxes::Buttons::Ok);
}

void VklanguesFrm::MnuLocalisation_Click()
{
    m_openWindows->showSingle<FichierPositionFrm>([this] { return new FichierPositionFrm(m_session, this); });
}

void VklanguesFrm::MnuVoir_Click(int langue)
{
    // A new choice of language replaces the window open on another one.
    if (VoirFrm* open = m_openWindows->find<VoirFrm>())
        open->MnuVoirQui_Click(langue);
    m_openWindows->showSingle<VoirFrm>([this, langue] {
        // With no corpus loaded the window gets a null database.
        auto* w = new VoirFrm(m_session, m_services, m_corpus ? &m_corpus->database() : nullptr, m_files, m_scale,
                              langue, this);
        w->setWriting(m_writing);
        return w;
    });
}

void VklanguesFrm::MnuRechercher_Click()
{
    m_openWindows->showSingle<RechercheFrm>([this] {
        RechercheFrm* w = RechercheFrm::ouvre(m_session, m_services, m_corpus ? &m_corpus->database() : nullptr,
                                              m_files, m_scale, this);
        // ouvre can return null, in which case setWriting is skipped and the null is passed on to
        // showSingle.
        if (w)
            w->setWriting(m_writing);
        return w;
    });
}

void VklanguesFrm::MnuTimeur_Click()
{
    m_mainClock->MnuTimeur_Click();
}

void VklanguesFrm::MnuInfoSysteme_Click()
{
    m_openWindows->showSingle<InfosysFrm>([this] { return new InfosysFrm(m_session, m_files, this); });
}

void VklanguesFrm::MnuApropos_Click()
{
    m_openWindows->showSingle<AproposFrm>([this] {
        return new AproposFrm(
            m_services, m_files, [this] { MnuInfoSysteme_Click(); }, this);
    });
}

// If a screen-less window is already open, nothing happens and ModeSansEcran keeps the mode it was
// opened with.
void VklanguesFrm::MnuSansEcran_Click(int mode)
{
    if (m_openWindows->find<MSEfrm>())
        return;
    // The mode is written into the session before the window is built, so the window starts with
    // the chosen mode already in place.
    m_session.ModeSansEcran = qint16(mode);
    m_openWindows->showSingle<MSEfrm>([this] {
        auto* w = new MSEfrm(m_session, m_services, m_settings.get(), m_corpus.get(), nullptr, this);
        // reviewTexts may hand over an empty function when there is no review store or no corpus.
        w->setReviewTexts(reviewTexts());
        return w;
    });
}

void VklanguesFrm::MnuCassette_Click()
{
    m_openWindows->showSingle<MCassetteFrm>([this] {
        auto* w = new MCassetteFrm(m_session, m_services, m_settings.get(), m_corpus.get(), this);
        w->cassette().setReviewTexts(reviewTexts());
        return w;
    });
}

// Calls Form_Load only when this call creates the window. The check is made before showSingle,
// because afterwards the window always exists.
PresentationFRM* VklanguesFrm::AffichePresentation()
{
    const bool nouvelle = m_openWindows->find<PresentationFRM>() == nullptr;
    PresentationFRM* p = m_openWindows->showSingle<PresentationFRM>(
        [this] { return new PresentationFRM(m_session, m_services, m_settings.get(), m_files, this); });
    if (p && nouvelle)
        p->Form_Load();
    return p;
}

void VklanguesFrm::MnuAide_Click()
{
    m_openWindows->showSingle<AideFrm>([this] { return new AideFrm(m_session, m_services, m_files, this); });
}

void VklanguesFrm::MnuPresentation_Click()
{
    AffichePresentation();
}

void VklanguesFrm::MnuQuitter_Click()
{
    close();
}

void VklanguesFrm::MnuEcouter_Click(int langue)
{
    EcouteLangue(m_session, m_services.sound, langue);
}

void VklanguesFrm::MnuJeux_Click(int numero)
{
    if (ControleurJeu* c = controleur())
        c->MnuJeux_Click(numero);
}

void VklanguesFrm::IconJeu_Click(int numero)
{
    if (ControleurJeu* c = controleur())
        c->IconBar_ButtonClick(numero);
}

void VklanguesFrm::MnuAleatoire_Click()
{
    if (ControleurJeu* c = controleur())
        c->MnuAleatoire_Click();
}

// Returns an empty function when either the review store or the corpus is missing. Otherwise the
// order is worked out each time the function is called, from the current selection, the current
// user's review states and today's date. The lambda captures this, so the window must outlive
// whoever holds it.
std::function<QList<int>()> VklanguesFrm::reviewTexts()
{
    if (!m_review || !m_corpus)
        return {};
    return [this] {
        return reviewOrder(selectionTexts(m_corpus->selection()), m_review->states(m_session.UtilisateurCourant),
                           m_services.clock.wallNow().date(), m_services.random);
    };
}
