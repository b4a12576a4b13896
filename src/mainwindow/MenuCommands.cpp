// The main window's commands: the handlers of the menu entries and tool-bar keys, and the display
// options, each applied at once and stored at once.
#include "audio/Sons.h"
#include "consult/RechercheFrm.h"
#include "consult/VoirFrm.h"
#include "core/MessageBoxes.h"
#include "core/Services.h"
#include "core/Session.h"
#include "games/CharacterPicture.h"
#include "games/Clavier.h"
#include "games/ControleurJeu.h"
#include "games/Resultat.h"
#include "help/AideFrm.h"
#include "help/PresentationFRM.h"
#include "mainwindow/VklanguesFrm.h"
#include "noscreen/MCassetteFrm.h"
#include "noscreen/MSEfrm.h"
#include "store/Corpus.h"
#include "store/FichierPositionFrm.h"
#include "store/Locations.h"
#include "store/OuvertureBases.h"
#include "store/SettingsStore.h"
#include "sysinfo/AproposFrm.h"
#include "sysinfo/InfosysFrm.h"
#include "timer/MainClock.h"
#include "ui/OpenWindows.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QProcess>
#include <QTimer>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace {

const QString kSetupParPaquet
    = u"Vocarelle est installé avec les outils de paquets du système : pour remettre ses fichiers en place, "
      "réinstallez le paquet « vocarelle » avec le gestionnaire de paquets."_s;

} // namespace

void VklanguesFrm::MnuSetup_Click()
{
    if (m_services.messages.show(
            u"Si vous voulez lancer le setup pour installer des fichiers, veuillez incérer le CD Rom."_s,
            u"Demande de confirmation"_s, MessageBoxes::Buttons::OkCancel)
        != MessageBoxes::Answer::Ok)
        return;
    const auto start = [](const QString& program, const QStringList& arguments) {
        return QProcess::startDetached(program, arguments);
    };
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
    auto* window = new FichierPositionFrm(m_session, this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

void VklanguesFrm::MnuVoir_Click(int langue)
{
    // A new choice of language replaces the window open on another one.
    if (VoirFrm* open = m_fenetres->find<VoirFrm>())
        open->MnuVoirQui_Click(langue);
    m_fenetres->showSingle<VoirFrm>([this, langue] {
        auto* w = new VoirFrm(m_session, m_services, m_corpus ? &m_corpus->database() : nullptr, m_files, m_scale,
                              langue, this);
        w->setWriting(m_writing);
        return w;
    });
}

void VklanguesFrm::MnuRechercher_Click()
{
    m_fenetres->showSingle<RechercheFrm>([this] {
        RechercheFrm* w = RechercheFrm::ouvre(m_session, m_services, m_corpus ? &m_corpus->database() : nullptr,
                                              m_files, m_scale, this);
        if (w)
            w->setWriting(m_writing);
        return w;
    });
}

void VklanguesFrm::MnuTimeur_Click()
{
    m_clock->MnuTimeur_Click();
}

void VklanguesFrm::MnuInfoSysteme_Click()
{
    m_fenetres->showSingle<InfosysFrm>([this] { return new InfosysFrm(m_session, m_files, this); });
}

void VklanguesFrm::MnuApropos_Click()
{
    m_fenetres->showSingle<AproposFrm>([this] {
        return new AproposFrm(
            m_services, m_files, [this] { MnuInfoSysteme_Click(); }, this);
    });
}

void VklanguesFrm::MnuSansEcran_Click(int mode)
{
    if (m_fenetres->find<MSEfrm>())
        return;
    m_session.ModeSansEcran = qint16(mode);
    m_fenetres->showSingle<MSEfrm>(
        [this] { return new MSEfrm(m_session, m_services, m_settings.get(), m_corpus.get(), nullptr, this); });
}

void VklanguesFrm::MnuCassette_Click()
{
    m_fenetres->showSingle<MCassetteFrm>(
        [this] { return new MCassetteFrm(m_session, m_services, m_settings.get(), m_corpus.get(), this); });
}

PresentationFRM* VklanguesFrm::AffichePresentation()
{
    const bool nouvelle = m_fenetres->find<PresentationFRM>() == nullptr;
    PresentationFRM* p = m_fenetres->showSingle<PresentationFRM>(
        [this] { return new PresentationFRM(m_session, m_services, m_settings.get(), m_files, this); });
    if (p && nouvelle)
        p->Form_Load();
    return p;
}

void VklanguesFrm::MnuAide_Click()
{
    m_fenetres->showSingle<AideFrm>([this] { return new AideFrm(m_session, m_services, m_files, this); });
}

void VklanguesFrm::MnuPresentation_Click()
{
    AffichePresentation();
}

void VklanguesFrm::MnuLogoFixe_Click()
{
    tick(u"MnuLogo", 1);
    m_timer1->stop();
    m_session.LogoPrincipaleFixe = kTrue;
    store(u"LogoPrincipaleFixe"_s, u"Log"_s, int(kTrue));
    Timer1_Timer();
}

void VklanguesFrm::MnuLogoMobile_Click()
{
    tick(u"MnuLogo", 0);
    m_timer1->start(kLogoIntervalMs);
    m_session.LogoPrincipaleFixe = kFalse;
    store(u"LogoPrincipaleFixe"_s, u"Log"_s, int(kFalse));
}

void VklanguesFrm::logoMousePress(Qt::MouseButton button)
{
    if (button == Qt::RightButton) {
        menuNamed(u"MnuLogo"_s)->popup(QCursor::pos());
        return;
    }
    MnuLogoMobile_Click();
    LogoTourneUneFois();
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
    if (m_controleur)
        m_controleur->MnuJeux_Click(numero);
}

void VklanguesFrm::IconJeu_Click(int numero)
{
    if (m_controleur)
        m_controleur->IconBar_ButtonClick(numero);
}

void VklanguesFrm::MnuAleatoire_Click()
{
    if (m_controleur)
        m_controleur->MnuAleatoire_Click();
}

// ---- Display options ---------------------------------------------------------------------------

void VklanguesFrm::MnuResultat_Click(int type)
{
    if (m_resultat)
        m_resultat->mnuresultat_Click(type);
}

void VklanguesFrm::MnuJocker_Click(int set)
{
    if (m_resultat)
        m_resultat->MnuJocker_Click(set);
}

void VklanguesFrm::xMnuPause_Click(int item)
{
    if (m_controleur)
        m_controleur->xMnuPause_Click(item);
}

void VklanguesFrm::MnuAideSonore_Click(int item)
{
    if (m_controleur)
        m_controleur->MnuAideSonore_Click(item);
}

void VklanguesFrm::MnuLogo_Click(int fixe)
{
    fixe ? MnuLogoFixe_Click() : MnuLogoMobile_Click();
}

void VklanguesFrm::MnuFond_Click(int choix)
{
    tick(u"MnuFond", choix);
    m_session.CouleurDeFond = qint16(choix);
    m_settings->EcritGeneral(u"CouleurDeFond"_s, u"Gnum"_s, choix);
    AppliqueCouleurDeFond(qint16(choix));
}

void VklanguesFrm::checkResultType(int type)
{
    tick(u"MenuResultat", type);
}

void VklanguesFrm::checkJokerSet(int set)
{
    tick(u"MnuJocker", set);
}

void VklanguesFrm::checkPauseMenu(bool afficher)
{
    tick(u"xMnuPause", afficher ? 1 : 0);
}

void VklanguesFrm::checkRulesMenu(int aideVocale)
{
    tick(u"MnuAideSonore", aideVocale);
}

void VklanguesFrm::MnuClavier_Click(int type)
{
    tick(u"MnuClavier0", type);
    m_session.TypeClavier = qint16(type);
    if (m_keyboard)
        m_keyboard->ChargeClavier();
    store(u"TypeClavier"_s, u"Num"_s, type);
}

void VklanguesFrm::MnuClavierMarque_Click(int item)
{
    tick(u"MnuClavierMarque", item);
    m_session.ClavierMarque = item == 1 ? kTrue : kFalse;
    if (m_keyboard)
        m_keyboard->ChargeClavier();
    store(u"ClavierMarque"_s, u"Log"_s, int(m_session.ClavierMarque));
}

void VklanguesFrm::MnuPauseTempo_Click(int item)
{
    tick(u"MnuPauseTempo", item);
    m_session.PauseTempo = qint16(item * 2 + 1);
    store(u"PauseTempo"_s, u"Num"_s, int(m_session.PauseTempo));
}

void VklanguesFrm::MnuBarreIcon_Click()
{
    const bool visible = !isTrue(m_session.BarreIconVoir);
    m_session.BarreIconVoir = visible ? kTrue : kFalse;
    tick(u"MnuBarreIcon", visible ? 1 : 0);
    m_iconBar->setVisible(visible);
    store(u"BarreIconVoir"_s, u"Log"_s, int(m_session.BarreIconVoir));
}

void VklanguesFrm::appliqueCaractereVoir()
{
    const bool visible = m_session.CaractereVoir != 0;
    m_caligraphie->setVisible(visible);
}

void VklanguesFrm::MnuChinois_Click(int item)
{
    tick(u"MnuChinois", item);
    m_session.CaractereVoir = qint16(item);
    appliqueCaractereVoir();
    store(u"CaractereVoir"_s, u"Num"_s, item);
}

void VklanguesFrm::MnuAideEnLigne_Click()
{
    const bool on = !isTrue(m_session.AideEnLigneActif);
    m_session.AideEnLigneActif = on ? kTrue : kFalse;
    tick(u"MnuAideEnLigne", on ? 1 : 0);
    AideStatut(on ? u"Aide Activée"_s : u"Aide désactivé"_s);
    store(u"AideEnLigneActif"_s, u"Log"_s, int(m_session.AideEnLigneActif));
}

void VklanguesFrm::MnuEntendreMauvais_Click()
{
    const bool on = !isTrue(m_session.EntendreMauvaisresultat);
    m_session.EntendreMauvaisresultat = on ? kTrue : kFalse;
    tick(u"MnuEntendreMauvaisresultat", on ? 1 : 0);
    store(u"EntendreMauvaisresultat"_s, u"Log"_s, int(m_session.EntendreMauvaisresultat));
}
