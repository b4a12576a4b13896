#include "mainwindow/VklanguesFrm.h"

#include "audio/Sons.h"
#include "core/Clock.h"
#include "core/MessageBoxes.h"
#include "core/Random.h"
#include "core/Services.h"
#include "core/Session.h"
#include "core/UserSettings.h"
#include "games/CharacterPicture.h"
#include "games/Clavier.h"
#include "games/ControleurJeu.h"
#include "games/Drapeaux.h"
#include "games/Jeux.h"
#include "games/KeyboardPanel.h"
#include "games/Pendu.h"
#include "games/ResultDisplay.h"
#include "games/Resultat.h"
#include "help/PresentationFRM.h"
#include "mainwindow/DemarageFrm.h"
#include "mainwindow/MenuEntries.h"
#include "store/Corpus.h"
#include "store/FileLookup.h"
#include "store/Locations.h"
#include "store/OuvertureBases.h"
#include "store/SettingsStore.h"
#include "timer/MainClock.h"
#include "ui/InterfacePictures.h"
#include "ui/OpenWindows.h"
#include "users/GestionUtilisateurs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace {

// Layout of the window's furniture, in twips of the window (E is the screen scale).
constexpr double kGaucheColonne = 80.0; // × E: left of the result panel, logo, buttons and jokers
constexpr double kHautResultat = 480.0;
constexpr double kEcartLogo = 580.0; // below the result panel
constexpr double kTailleLogo = 1200.0;
constexpr double kEcartBoutons = 100.0; // below the logo
constexpr double kLargeurBouton = 1335.0;
constexpr double kHauteurBouton = 420.0;
constexpr double kTailleJocker = 600.0;
constexpr double kBasJockers = 1800.0; // above the screen's bottom, jokers' height and a gap of 150
constexpr double kEcartJockers = 150.0;
constexpr double kLargeurCaracteres = 780.0; // × E
constexpr double kHauteurCaractere = 650.0; // × E, per character; 11 characters are shown
constexpr double kMargeDroite = 100.0;
// The window's twips start above the tool bar; the play area starts below it.
constexpr double kHautZoneJeu = 400.0;
constexpr int kLogoFrames = 6;

const QString kButtonStyle = u"QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fdfaf2, "
                             "stop:1 #d9d2c2); color: #1d2533; border: 1px solid #7d7768; border-radius: 5px; "
                             "font-weight: bold; padding: 2px 6px; }"
                             "QPushButton:hover { background: #fff6c8; }"_s;

// A typed character for the game: printable, without Ctrl, Alt or Meta.
bool toucheDuJeu(const QKeyEvent* event)
{
    return !event->text().isEmpty() && event->text().at(0).isPrint()
        && !event->modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

} // namespace

VklanguesFrm::VklanguesFrm(Session& session, Services& services, Locations& locations, QWidget* parent)
    : QMainWindow(parent)
    , m_session(session)
    , m_services(services)
    , m_locations(locations)
{
    setObjectName(u"VklanguesFrm"_s);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        m_scale = TwipScale::forScreen(screen->size().width(), screen->size().height(), screen->logicalDotsPerInch());
    m_fenetres = new OpenWindows(m_session, this);
    m_utilisateurs = new GestionUtilisateurs(m_session, m_services, *m_fenetres, this,
                                             {[this] { return m_settings.get(); }, [this] { return m_corpus.get(); },
                                              [this] { ChargementEtConfigurationDesVariables(); },
                                              [this] {
                                                  if (m_controleur)
                                                      m_controleur->RelanceJeu();
                                              },
                                              [this](int item) { MnuChinois_Click(item); },
                                              [this] {
                                                  close();
                                                  QCoreApplication::quit();
                                              }});
    buildUi();
    connectSignals();
}

VklanguesFrm::~VklanguesFrm()
{
    // The board views read the controller's boards: they go first.
    delete m_boardView;
    m_boardView = nullptr;
    m_controleur.reset();
    m_keyboard.reset();
    m_flags.reset();
    m_resultat.reset();
    if (m_busyCursor)
        QApplication::restoreOverrideCursor();
}

void VklanguesFrm::buildUi()
{
    setWindowTitle(u"Vocarelle"_s);
    // Tells the main window from the splash, of the same title, on the X server (session managers,
    // the start-up measure).
    setWindowRole(objectName());
    m_fond = new QWidget(this);
    m_fond->setObjectName(u"Fond"_s);
    m_fond->setAutoFillBackground(true);
    setCentralWidget(m_fond);

    m_pendu = new QWidget(m_fond);
    m_pendu->setObjectName(u"Pendu"_s);
    m_clavier = new KeyboardPanel(m_fond);
    m_clavier->hide();

    m_resultDisplay = new ResultDisplay(m_fond);
    m_logo = new QLabel(m_fond);
    m_logo->setObjectName(u"Logo"_s);
    m_logo->setCursor(Qt::PointingHandCursor);
    m_logo->setToolTip(u"Clic : faire tourner le logo ; clic droit : options du logo."_s);
    m_logo->installEventFilter(this);
    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(u"Timer1"_s);
    m_timer1->setInterval(kLogoIntervalMs);

    m_aideRepete = new QPushButton(u"Répéter règles"_s, m_fond);
    m_aideRepete->setObjectName(u"AideRepete"_s);
    m_aideRepete->setToolTip(u"Réécouter les règles du jeu ; clic droit : options du bouton."_s);
    m_pauseBt = new QPushButton(u"Pause"_s, m_fond);
    m_pauseBt->setObjectName(u"PauseBt"_s);
    m_pauseBt->setToolTip(u"Tenir la pause avant le texte suivant ; clic droit : options de la pause."_s);
    for (QPushButton* b : {m_aideRepete, m_pauseBt}) {
        b->setStyleSheet(kButtonStyle);
        b->setFocusPolicy(Qt::NoFocus);
        b->installEventFilter(this);
        b->hide();
    }
    for (int i = 0; i < 2; ++i) {
        auto* joker = new QLabel(m_fond);
        joker->setObjectName(u"JockerImage%1"_s.arg(i + 1));
        joker->setToolTip(u"Jocker : il efface une erreur. Clic : autres images ; clic droit : choisir."_s);
        joker->setScaledContents(true);
        joker->installEventFilter(this);
        joker->hide();
        m_jockerImage[std::size_t(i)] = joker;
    }
    m_caligraphie = new CharacterPicture(m_fond);
    m_caligraphie->hide();

    buildMenus();
    buildToolBar();
    buildStatusBar();
    m_clock = new MainClock(m_session, m_services, *m_fenetres, m_files, m_fond, menuNamed(u"MnuHorloge"_s));
}

void VklanguesFrm::connectSignals()
{
    connect(m_timer1, &QTimer::timeout, this, &VklanguesFrm::Timer1_Timer);
    connect(m_clavier, &KeyboardPanel::keyPressed, this, &VklanguesFrm::Cla_MouseDown);
    connect(m_resultDisplay, &ResultDisplay::pressed, this, [this](Qt::MouseButton button) {
        if (m_resultat)
            m_resultat->MenuTypeResultat(button == Qt::RightButton ? 2 : 1);
    });
    connect(m_caligraphie, &CharacterPicture::pressed, this, [this](Qt::MouseButton button) {
        if (m_controleur)
            m_controleur->Caligraphie_MouseDown(button == Qt::RightButton);
    });
}

void VklanguesFrm::layoutControls()
{
    const double e = m_session.EchelleEcran;
    QSize screen(1024, 768);
    if (const QScreen* s = QGuiApplication::primaryScreen())
        screen = s->size();
    const double sw = m_scale.twips(screen.width());
    const double sh = m_scale.twips(screen.height());
    const auto place = [this](QWidget* w, double left, double top, double width, double height) {
        w->setGeometry(m_scale.rect(left, top - kHautZoneJeu, width, height));
    };
    const double gauche = e * kGaucheColonne;
    m_resultDisplay->setScale(m_scale);
    m_resultDisplay->move(m_scale.px(gauche), m_scale.px(kHautResultat - kHautZoneJeu));
    const double hautLogo = ResultDisplay::kSideTwips + kEcartLogo;
    place(m_logo, gauche + (ResultDisplay::kSideTwips - kTailleLogo) / 2, hautLogo, kTailleLogo, kTailleLogo);
    m_logoFrames = {};
    const double hautBoutons = hautLogo + kEcartBoutons + kTailleLogo;
    place(m_aideRepete, gauche, hautBoutons, kLargeurBouton, kHauteurBouton);
    place(m_pauseBt, gauche, hautBoutons, kLargeurBouton, kHauteurBouton);
    // The longest caption, "Répéter règles", fits the button's width at any scale; the pause button
    // takes the same letters.
    QFont police = m_aideRepete->font();
    police.setBold(true);
    int taille = std::max(9, m_aideRepete->height() / 2);
    for (; taille > 8; --taille) {
        police.setPixelSize(taille);
        if (QFontMetrics(police).horizontalAdvance(m_aideRepete->text()) <= m_aideRepete->width() - 16)
            break;
    }
    for (QPushButton* b : {m_aideRepete, m_pauseBt})
        b->setStyleSheet(kButtonStyle + u"QPushButton { font-size: %1px; }"_s.arg(taille));
    const double hautJockers = sh - kBasJockers - kTailleJocker - kEcartJockers;
    place(m_jockerImage[0], gauche, hautJockers, kTailleJocker, kTailleJocker);
    place(m_jockerImage[1], gauche + ResultDisplay::kSideTwips - kTailleJocker, hautJockers, kTailleJocker,
          kTailleJocker);

    const double largeurCar = e * kLargeurCaracteres;
    const double hauteurCar = e * kHauteurCaractere * 11;
    m_caligraphie->setGeometryTwips(m_scale, largeurCar, hauteurCar);
    m_caligraphie->move(m_scale.px(sw - largeurCar - kMargeDroite - CharacterPicture::kStripTwips),
                        m_scale.px(kHautResultat - kHautZoneJeu));

    const double largeur = m_session.LargeurJeu;
    const double hauteur = m_session.HauteurJeu;
    place(m_pendu, m_session.MargeGauche, m_session.MargeHaut, largeur * 0.98, hauteur * 0.88);
    const QRect panneau = Clavier::panelRect(int(largeur), int(hauteur), m_session.MargeGauche, m_session.MargeHaut);
    place(m_clavier, panneau.left(), panneau.top(), panneau.width(), panneau.height());
    m_clavier->DisposeClavier(m_scale, largeur, hauteur, m_session.TaillePoliceClavier);
    m_clavier->raise();
    if (m_boardView)
        m_boardView->setGeometry(m_pendu->rect());
    LogoTourneUneFois();
    Timer1_Timer();
}

void VklanguesFrm::fail(int code)
{
    m_exitCode = code;
}

bool VklanguesFrm::OuvreBaseGenerale()
{
    m_session.RepBaseIni = WithSlash(m_session.RepWindows);
    m_settings = OuvreReglages(m_session, m_locations, m_services.messages);
    if (!m_settings) {
        fail(ExitCodes::kSettingsDamaged);
        return false;
    }
    return true;
}

void VklanguesFrm::OuvreBaseUtilisateur()
{
    if (!m_settings->OuvreBaseUtilisateur(m_session.UtilisateurCourant)) {
        // An unknown name in ChoixUtilisateur falls back on the first slot.
        m_session.UtilisateurCourant = u"Utilisateur1"_s;
        m_settings->OuvreBaseUtilisateur(m_session.UtilisateurCourant);
    }
}

bool VklanguesFrm::OuvreBaseTextes()
{
    bool missing = false;
    m_corpus = OuvreCorpus(m_session, m_locations, m_services.messages, &missing);
    if (!m_corpus) {
        fail(missing ? ExitCodes::kCorpusMissing : ExitCodes::kCorpusDamaged);
        return false;
    }
    return true;
}

void VklanguesFrm::creeControleur()
{
    m_resultat = std::make_unique<Resultat>(m_session, m_services, *this);
    m_resultat->setSettings(m_settings.get());
    m_keyboard = std::make_unique<Clavier>(m_session, *m_resultat);
    m_flags = std::make_unique<Drapeaux>(m_session, m_services.sound);
    connect(m_keyboard.get(), &Clavier::changed, this, &VklanguesFrm::showKeyboardState);
    connect(m_keyboard.get(), &Clavier::menuRequested, this,
            [this] { menuNamed(u"MnuClavier0"_s)->popup(QCursor::pos()); });
    m_keyboard->DisposeClavier();
    m_controleur = std::make_unique<ControleurJeu>(m_session, m_services, *m_corpus, *this, *m_resultat,
                                                   [this](int n) { return makeBoard(n); });
    m_controleur->setSettings(m_settings.get());
    m_controleur->setFileLookup(&m_files);
    m_resultat->setControleur(m_controleur.get());
    // A game without a board keeps its entry and button, unavailable.
    for (int n = 1; n <= 8; ++n) {
        const bool available = m_controleur->jeuDisponible(n);
        m_mnuJeux[std::size_t(n)]->setEnabled(available);
        m_iconJeux[std::size_t(n)]->setEnabled(available);
    }
}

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
    m_session.UtilisateurCourant = m_settings->LitGeneral(u"ChoixUtilisateur"_s, u"UnomUtilisateur"_s).toString();
    OuvreBaseUtilisateur();
    m_session.PathData = m_settings->LitGeneral(u"PathData"_s, u"GTxt"_s).toString();
    if (!OuvreBaseTextes())
        return false;
    creeControleur();

    m_session.DialogueFerme = kFalse;
    if (nombreUtilisateursDefinis() > 1) {
        m_session.ChoixAuDemarrage = kTrue;
        ChoixUtilisateurAuDemarrage();
        m_session.ChoixAuDemarrage = kFalse;
    }

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    layoutControls();

    ChargementEtConfigurationDesVariables();
    if (!VerificationDesFichiers(splash))
        return false;

    const qint16 num = m_corpus->TexteAuHasard(m_services.random);
    m_session.NumTexte = num;

    m_session.CouleurDeFond = qint16(m_settings->LitGeneral(u"CouleurDeFond"_s, u"GNum"_s).toInt());
    MnuFond_Click(m_session.CouleurDeFond);
    if (m_controleur)
        m_controleur->AfficheCaractereVide();
    m_session.ModeAleatoire = kTrue;
    m_session.NbBonsResultats = 10;
    m_session.NbResultats = 10;
    // The panel was drawn with the settings, before these counts: it shows them from the first look.
    if (m_resultat)
        m_resultat->Reaffiche();
    // The window comes up on its background before the presentation and the first game: a game whose
    // first language is heard at once waits four seconds after it, and the learner sees the board then,
    // not the splash alone.
    showMaximized();
    // On a first start the presentation is seen to its end before the first game.
    if (m_settings->LitGeneral(u"Presentation"_s, u"GNum"_s).toInt() == 0) {
        if (PresentationFRM* p = AffichePresentation(); p && m_fenetres->wait(p, [this] { LanceJeuAuHasard(); }))
            return true;
    }
    LanceJeuAuHasard();
    return true;
}

void VklanguesFrm::ChargementEtConfigurationDesVariables()
{
    // The handlers replayed below store the values just read: written together, synced to disk once
    // instead of once per setting.
    bool ran = false;
    m_settings->transaction([this, &ran] {
        ran = true;
        chargeReglages();
        return true;
    });
    if (!ran)
        chargeReglages();
}

void VklanguesFrm::chargeReglages()
{
    m_session.RepWindows = m_locations.RepertoireWindows();
    m_session.RepSysteme = m_locations.RepertoireSysteme();
    m_session.RepTemp = m_locations.RepertoireTemp();
    m_session.RepCourant = QDir::currentPath();
    ChargementDesChemins(m_session, m_session.RepCourant);
    m_session.PathLogiciel = m_session.RepCourant;
    m_settings->EcritGeneral(u"PathLogiciel"_s, u"Gtxt"_s, m_session.PathLogiciel);

    loadUserSettings(m_session, *m_settings, m_services.clock);
    m_clock->ChargementReglages(m_settings.get());
    m_corpus->SelectionDesTextes(m_session.ChoixDesTextes);

    // Bring the menus and controls in line with the settings just read, group by group of the options
    // table: each is set as its menu would set it.
    if (m_resultat)
        m_resultat->appliqueReglages();
    QStringView replayed;
    for (const OptionEntry& e : optionEntries()) {
        if (e.replay != Replay::Handler || QStringView(e.group) == replayed)
            continue;
        replayed = QStringView(e.group);
        if (e.toggle)
            option(e)->setChecked(optionOn(m_session.*(e.field)));
        else if (const OptionEntry* current = currentOption(e.group, m_session))
            option(*current)->trigger();
    }
    m_iconBar->setVisible(isTrue(m_session.BarreIconVoir));
    statusBar()->setVisible(true);
}

void VklanguesFrm::ChoixUtilisateurAuDemarrage()
{
    m_utilisateurs->ChoixUtilisateurAuDemarrage();
}

bool VklanguesFrm::VerificationDesFichiers(DemarageFrm* splash)
{
    // The check of the resource files runs on the splash window; it ends the program only when the
    // learner chose to start the setup program.
    if (splash && !splash->verifie(m_services, m_locations, m_corpus ? m_corpus->plusGrandNumero() : 0)) {
        fail(ExitCodes::kSetupLaunched);
        return false;
    }
    return true;
}

void VklanguesFrm::AppliqueCouleurDeFond(qint16 choix)
{
    QPalette palette = m_fond->palette();
    if (choix >= 1 && choix <= 6) {
        const QPixmap marble
            = InterfacePictures::loadOrDraw(m_files, InterfacePictures::marbleFile(choix), QSize(512, 512));
        palette.setBrush(QPalette::Window, QBrush(marble));
    } else {
        palette.setBrush(QPalette::Window, QApplication::palette().window());
    }
    // The panels are transparent: the window's picture shows through all of them.
    m_fond->setPalette(palette);
    m_fond->update();
}

void VklanguesFrm::LanceJeuAuHasard()
{
    if (!m_controleur)
        return;
    if (m_firstGame >= 1 && m_firstGame <= 8 && m_controleur->jeuDisponible(m_firstGame)) {
        m_controleur->MnuJeux_Click(m_firstGame);
        return;
    }
    m_session.ModeAleatoire = kTrue;
    GereMenuIconJeu(9);
    m_controleur->RelanceJeu();
}

void VklanguesFrm::store(const QString& key, const QString& kind, const QVariant& value)
{
    if (m_settings)
        m_settings->EcritUtilisateur(key, kind, value);
}

// ---- GameView ----------------------------------------------------------------------------------

void VklanguesFrm::NeutraliseMenuEtIconeJeu()
{
    // A state, not a count: a game start asked for from the menus runs this twice, the release once.
    if (!m_busyCursor) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_busyCursor = true;
    }
    m_iconBar->setEnabled(false);
    menuNamed(u"MnuJeux"_s)->setEnabled(false);
}

void VklanguesFrm::LibereMenuEtIconeJeu()
{
    if (m_busyCursor) {
        QApplication::restoreOverrideCursor();
        m_busyCursor = false;
    }
    m_iconBar->setEnabled(true);
    menuNamed(u"MnuJeux"_s)->setEnabled(true);
}

void VklanguesFrm::GereMenuIconJeu(int numero)
{
    for (int n = 1; n <= 8; ++n) {
        m_iconJeux[std::size_t(n)]->setChecked(n == numero);
        m_mnuJeux[std::size_t(n)]->setChecked(n == numero);
    }
    m_mnuAleatoire->setChecked(numero == 9);
    m_iconAleatoire->setChecked(numero == 9);
}

void VklanguesFrm::AideStatut(const QString& text)
{
    m_aideDonnee = true;
    m_panelAide->setText(isTrue(m_session.AideEnLigneActif) ? text : u"Aide désactivé"_s);
}

void VklanguesFrm::AfficheTitreJeu(const QString& name)
{
    m_panelJeu->setText(name);
}

void VklanguesFrm::LogoTourneUneFois()
{
    if (isTrue(m_session.LogoPrincipaleFixe))
        return;
    m_session.EtapeLogo = 0;
    m_timer1->start(kLogoIntervalMs);
}

void VklanguesFrm::Timer1_Timer()
{
    const auto frame = [this](int n) {
        m_logo->setPixmap(logoFrame(n));
    };
    if (isTrue(m_session.LogoPrincipaleFixe)) {
        frame(0);
        m_session.EtapeLogo = 0;
        m_timer1->stop();
        return;
    }
    if (m_session.EtapeLogo >= kLogoFrames) {
        frame(0);
        m_timer1->stop();
        if (m_session.AideVocaleActif > 1 && m_session.Langue3Niveau > 0)
            JoueSon(m_services.sound, FichierRessource(u"clak1.wav"_s));
        m_session.EtapeLogo = 0;
    } else {
        frame(m_session.EtapeLogo);
    }
    ++m_session.EtapeLogo;
}

QPixmap VklanguesFrm::logoFrame(int n)
{
    // Read and scaled once per layout: the logo turns ten times a second.
    QPixmap& pm = m_logoFrames[std::size_t(n)];
    if (pm.isNull()) {
        const QSize size = m_logo->size().isEmpty() ? QSize(80, 80) : m_logo->size();
        pm = InterfacePictures::loadOrDraw(m_files, u"LOGOT%1.BMP"_s.arg(n), size)
                 .scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return pm;
}

void VklanguesFrm::showPauseButton(bool visible, const QString& caption)
{
    m_pauseBt->setText(caption);
    m_pauseBt->setVisible(visible);
    if (visible)
        m_pauseBt->raise();
}

void VklanguesFrm::showRulesButton(bool visible)
{
    m_aideRepete->setVisible(visible);
}

void VklanguesFrm::showKeyboard(bool visible)
{
    if (m_keyboard)
        m_keyboard->AfficheClavier(visible);
}

void VklanguesFrm::showKeyboardState()
{
    for (int i = 1; i <= KeyboardPanel::kKeys; ++i) {
        const Clavier::Touche& t = m_keyboard->Cla(i);
        m_clavier->setKey(i, t.caption, t.underlined);
        // While the text is laid out or over, no key is available: a letter given then counts for nothing.
        m_clavier->setKeyEnabled(i, t.enabled && m_keyboard->ready());
    }
    // Raised once, when it comes into view: this runs after every letter.
    if (m_keyboard->isVisible() && m_clavier->isHidden())
        m_clavier->raise();
    m_clavier->setVisible(m_keyboard->isVisible());
}

// ---- Input -------------------------------------------------------------------------------------

void VklanguesFrm::Cla_MouseDown(int index, Qt::MouseButton button)
{
    if (m_keyboard)
        m_keyboard->Cla_MouseDown(index, button);
}

bool VklanguesFrm::Form_KeyPress(QKeyEvent* event)
{
    // Every typed character goes to the keyboard, as a click on the key that carries it; only keys
    // held with Ctrl, Alt or Meta are left to the menus' shortcuts.
    if (!m_keyboard || !toucheDuJeu(event))
        return false;
    event->accept();
    m_keyboard->Form_KeyPress(event->text());
    return true;
}

void VklanguesFrm::keyPressEvent(QKeyEvent* event)
{
    if (!Form_KeyPress(event))
        QMainWindow::keyPressEvent(event);
}

bool VklanguesFrm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched == menuBar()) {
        // A plain letter never opens a menu: the bar gives the keyboard back and the letter is played.
        auto* key = static_cast<QKeyEvent*>(event);
        if (toucheDuJeu(key)) {
            menuBar()->clearFocus();
            Form_KeyPress(key);
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const bool right = mouse->button() == Qt::RightButton;
        if (watched == m_logo) {
            logoMousePress(mouse->button());
            return true;
        }
        if (watched == m_pauseBt && m_controleur) {
            m_controleur->PauseBt_MouseDown(right);
            return true;
        }
        if (watched == m_aideRepete && m_controleur) {
            m_controleur->AideRepete_MouseDown(right);
            return true;
        }
        if (watched == m_panelAide || watched == m_panelJeu) {
            MnuAideEnLigne_Click();
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if ((watched == m_jockerImage[0] || watched == m_jockerImage[1]) && m_resultat) {
            m_resultat->JockerImage_MouseUp(mouse->button() == Qt::RightButton);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void VklanguesFrm::Form_Activate()
{
    // Coming back from another window, the help of that window is no longer the learner's; a help
    // text given since the window was left (the rules of a game started by the click that activates
    // it) stays.
    if (!m_aideDonnee)
        AideStatut(u" "_s);
    LogoTourneUneFois();
}

void VklanguesFrm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            Form_Activate();
        else
            m_aideDonnee = false;
    }
    QMainWindow::changeEvent(event);
}

void VklanguesFrm::closeEvent(QCloseEvent* event)
{
    // Every close request shows the closing window instead; only quitting from it (or the end of the
    // desktop session, or a start that cannot go on) closes the main window.
    if (m_settings && m_exitCode == 0 && !m_utilisateurs->fermetureAccordee()) {
        event->ignore();
        m_utilisateurs->MnuQuitter_Click();
        return;
    }
    m_services.clock.abortAll();
    event->accept();
}
