/*
 * Builds the main window and runs its start-up. Form_Load opens the general settings base, reads
 * the current user, opens that user's base and the texts base, may let the user choose, sizes the
 * window to the primary screen, loads the user's settings, then draws a text and shows it. Each
 * failed open shows a message, records an exit code through fail() and makes Form_Load return
 * false, so the caller can end the program with exitCode(). The settings and corpus stores live in
 * unique pointers for the whole run, and the later steps read from both. The status bar's two
 * panels show the help text and the game's name.
 */
#include "core/VklanguesFrm.h"

#include "core/Clock.h"
#include "core/DemarageFrm.h"
#include "core/MessageBoxes.h"
#include "core/Random.h"
#include "core/Services.h"
#include "core/Session.h"
#include "core/UserSettings.h"
#include "store/Corpus.h"
#include "store/FileLookup.h"
#include "store/Locations.h"
#include "store/SettingsStore.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Background colours of the seven choices of the menu, until the marble pictures are drawn.
constexpr std::array<const char16_t*, 7> kFonds {u"#f2f0eb", u"#e7e3da", u"#dfe6ee", u"#e9e1ea",
                                                 u"#e4ece1", u"#f1e9dc", u"#d9d9d9"};
} // namespace

VklanguesFrm::VklanguesFrm(Session& session, Services& services, Locations& locations, QWidget* parent)
    : QMainWindow(parent)
    , m_session(session)
    , m_services(services)
    , m_locations(locations)
{
    setObjectName(u"VklanguesFrm"_s);
    buildUi();
    connectSignals();
}

VklanguesFrm::~VklanguesFrm() = default;

// The object names let style sheets address the widgets; AppliqueCouleurDeFond selects the central
// widget through the name Fond.
void VklanguesFrm::buildUi()
{
    setWindowTitle(u"Vocarelle"_s);
    auto* central = new QWidget(this);
    central->setObjectName(u"Fond"_s);
    auto* layout = new QVBoxLayout(central);
    m_pendu = new QWidget(central);
    m_pendu->setObjectName(u"Pendu"_s);
    auto* board = new QVBoxLayout(m_pendu);
    m_texteCourant = new QLabel(m_pendu);
    m_texteCourant->setObjectName(u"TexteCourant"_s);
    m_texteCourant->setAlignment(Qt::AlignCenter);
    m_texteCourant->setWordWrap(true);
    board->addWidget(m_texteCourant);
    layout->addWidget(m_pendu, 1);
    setCentralWidget(central);

    m_panelAide = new QLabel(this);
    m_panelAide->setObjectName(u"sbStatusBarPanel1"_s);
    m_panelJeu = new QLabel(this);
    m_panelJeu->setObjectName(u"sbStatusBarPanel2"_s);
    statusBar()->setObjectName(u"sbStatusBar"_s);
    // Stretch factors 3 and 1 give the help panel three times the share of spare width that the
    // game panel gets.
    statusBar()->addWidget(m_panelAide, 3);
    statusBar()->addWidget(m_panelJeu, 1);
}

void VklanguesFrm::connectSignals() { }

// This only records the code; each caller still returns false itself so that Form_Load stops.
void VklanguesFrm::fail(int code)
{
    m_exitCode = code;
}

bool VklanguesFrm::OuvreBaseGenerale()
{
    m_session.RepBaseIni = WithSlash(m_session.RepWindows);
    const QString path = m_locations.files().find(JoinPath(m_session.RepWindows, u"VKini.mdb"_s));
    // The file is made writable by its owner before it is opened, since settings are written back
    // later (EcritGeneral in ChargementEtConfigurationDesVariables).
    if (!path.isEmpty())
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
    Database::Status status = Database::Status::Missing;
    // When the lookup finds no file, nothing is opened and m_settings stays null, which leads to
    // the same message and exit code as a file that fails to open.
    m_settings = path.isEmpty() ? nullptr : SettingsStore::open(path, &status);
    if (!m_settings) {
        m_services.messages.show(
            u"Le fichier de réglages « %1 » est endommagé ou n'est pas une base de réglages. Il a été laissé tel quel."_s
                .arg(JoinPath(m_session.RepWindows, u"VKini.mdb"_s)),
            u"Erreur fichier réglages"_s, MessageBoxes::Buttons::Ok);
        fail(ExitCodes::kSettingsDamaged);
        return false;
    }
    return true;
}

void VklanguesFrm::OuvreBaseUtilisateur()
{
    // If the user's base does not open, the first slot's base is opened in its place. The result
    // of that second attempt is not checked.
    if (!m_settings->OuvreBaseUtilisateur(m_session.UtilisateurCourant)) {
        // An unknown name in ChoixUtilisateur falls back on the first slot.
        m_session.UtilisateurCourant = u"Utilisateur1"_s;
        m_settings->OuvreBaseUtilisateur(m_session.UtilisateurCourant);
    }
}

bool VklanguesFrm::OuvreBaseTextes()
{
    // The free function of the same name locates the texts file and returns an empty path when it
    // finds none. It is given the message service; no further message is shown here in that case.
    const QString path = ::OuvreBaseTextes(m_session, m_locations, m_services.messages);
    if (path.isEmpty()) {
        fail(ExitCodes::kCorpusMissing);
        return false;
    }
    Corpus::Open status = Corpus::Open::Ok;
    m_corpus = Corpus::open(path, &status);
    if (!m_corpus) {
        m_services.messages.show(
            u"Le fichier des textes « %1 » est endommagé ou n'est pas une base de textes. Il a été laissé tel quel."_s
                .arg(path),
            u"Erreur fichier Data"_s, MessageBoxes::Buttons::Ok);
        fail(ExitCodes::kCorpusDamaged);
        return false;
    }
    return true;
}

// Counts the slots among utilisateur1 to utilisateur5 whose UdefUtilisateur is 1. Example: slots 1
// and 3 defined give 2, which brings up the start-up choice.
int VklanguesFrm::nombreUtilisateursDefinis()
{
    int count = 0;
    for (int slot = 1; slot <= 5; ++slot) {
        if (m_settings->LitGeneral(u"utilisateur%1"_s.arg(slot), u"UdefUtilisateur"_s).toInt() == 1)
            ++count;
    }
    return count;
}

bool VklanguesFrm::Form_Load(DemarageFrm* splash)
{
    // The session's colour constants are set when it is created and never change.
    if (!OuvreBaseGenerale())
        return false;
    // The user's name is read before that user's base is opened; OuvreBaseUtilisateur may replace
    // it with Utilisateur1.
    m_session.UtilisateurCourant = m_settings->LitGeneral(u"ChoixUtilisateur"_s, u"UnomUtilisateur"_s).toString();
    OuvreBaseUtilisateur();
    m_session.PathData = m_settings->LitGeneral(u"PathData"_s, u"GTxt"_s).toString();
    if (!OuvreBaseTextes())
        return false;

    m_session.DialogueFerme = kFalse;
    if (nombreUtilisateursDefinis() > 1) {
        m_session.ChoixAuDemarrage = kTrue;
        ChoixUtilisateurAuDemarrage();
        m_session.ChoixAuDemarrage = kFalse;
    }

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    // With EchelleEcran at 1.0, this is 650 × 11 / 12, about 595.8.
    m_session.HauteurCaractere = m_session.EchelleEcran * 650.0F * 11.0F / 12.0F;

    ChargementEtConfigurationDesVariables();
    VerificationDesFichiers(splash);

    // The text is drawn with the shared random source and its number is kept in the session.
    const qint16 num = m_corpus->TexteAuHasard(m_services.random);
    m_session.NumTexte = num;

    m_session.CouleurDeFond = qint16(m_settings->LitGeneral(u"CouleurDeFond"_s, u"GNum"_s).toInt());
    AppliqueCouleurDeFond(m_session.CouleurDeFond);
    m_session.ModeAleatoire = kTrue;
    if (m_settings->LitGeneral(u"Presentation"_s, u"GNum"_s).toInt() == 0)
        AffichePresentation();
    // loadUserSettings, called from ChargementEtConfigurationDesVariables, zeroed both counters;
    // they are set to 10 only after it has run.
    m_session.NbBonsResultats = 10;
    m_session.NbResultats = 10;
    LanceJeuAuHasard();
    return true;
}

void VklanguesFrm::ChargementEtConfigurationDesVariables()
{
    m_session.RepWindows = m_locations.RepertoireWindows();
    m_session.RepSysteme = m_locations.RepertoireSysteme();
    m_session.RepTemp = m_locations.RepertoireTemp();
    m_session.RepCourant = QDir::currentPath();
    // The current directory feeds the path loading, becomes PathLogiciel and is written back to
    // the general settings on every load.
    ChargementDesChemins(m_session, m_session.RepCourant);
    m_session.PathLogiciel = m_session.RepCourant;
    m_settings->EcritGeneral(u"PathLogiciel"_s, u"Gtxt"_s, m_session.PathLogiciel);

    // The user's settings come first because the text selection that follows filters the corpus by
    // the user's ChoixDesTextes.
    loadUserSettings(m_session, *m_settings, m_services.clock);
    m_corpus->SelectionDesTextes(m_session.ChoixDesTextes);
    statusBar()->setVisible(true);
}

void VklanguesFrm::ChoixUtilisateurAuDemarrage()
{
    // The user choice window comes with the users' subsystem; until then the last chosen user plays.
    m_session.DialogueFerme = kTrue;
}

void VklanguesFrm::VerificationDesFichiers(DemarageFrm* splash)
{
    // The verification of the resource files runs on the splash window; it arrives with the resources.
    if (splash)
        splash->setMessage(u"Chargement des textes…"_s);
}

void VklanguesFrm::AppliqueCouleurDeFond(qint16 choix)
{
    // Choices 1 to 7 pick entries 0 to 6. Any other value, including 0, falls back on the first
    // colour. Example: 3 gives #dfe6ee.
    const int index = (choix >= 1 && choix <= 7) ? choix - 1 : 0;
    centralWidget()->setStyleSheet(
        u"QWidget#Fond { background: %1; }"_s.arg(QString::fromUtf16(kFonds[std::size_t(index)])));
}

void VklanguesFrm::AffichePresentation()
{
    // The presentation window comes with the help subsystem.
}

void VklanguesFrm::LanceJeuAuHasard()
{
    // Until the games are on the board, show the text drawn at start-up.
    RecordSet& sel = m_corpus->selection();
    // An empty selection leaves the label as it was.
    if (sel.isEmpty())
        return;
    QStringList lines;
    // Each text has one column per language code, named T followed by the code, such as TFR; the
    // five columns are shown one per line.
    for (const QString& code : {u"FR"_s, u"GB"_s, u"DL"_s, u"ES"_s, u"CH"_s})
        lines << sel.value(u"T"_s + code).toString();
    m_texteCourant->setText(lines.join(u'\n'));
}

void VklanguesFrm::AideStatut(const QString& text)
{
    // With online help off, every request shows the same fixed message instead of the given text.
    m_panelAide->setText(isTrue(m_session.AideEnLigneActif) ? text : u"Aide désactivé"_s);
}

void VklanguesFrm::AfficheTitreJeu(const QString& name)
{
    m_panelJeu->setText(name);
}

void VklanguesFrm::Form_Activate()
{
    AideStatut(u" "_s);
}

void VklanguesFrm::changeEvent(QEvent* event)
{
    // Each time the window becomes active, Form_Activate sets the help panel to a single blank.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
    QMainWindow::changeEvent(event);
}

void VklanguesFrm::closeEvent(QCloseEvent* event)
{
    // The closing window with the session's statistics comes with the users' subsystem; until then
    // closing the main window ends the program.
    m_services.clock.abortAll();
    // The clock's pending work is aborted before the close is accepted.
    event->accept();
}
