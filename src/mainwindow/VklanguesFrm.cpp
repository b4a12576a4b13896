#include "mainwindow/VklanguesFrm.h"

#include "core/Clock.h"
#include "core/Services.h"
#include "core/Session.h"
#include "games/CharacterPicture.h"
#include "games/Clavier.h"
#include "games/ControleurJeu.h"
#include "games/KeyboardPanel.h"
#include "games/ResultDisplay.h"
#include "games/Resultat.h"
#include "help/PresentationFRM.h"
#include "mainwindow/BoardHost.h"
#include "mainwindow/GestionUtilisateurs.h"
#include "mainwindow/Logo.h"
#include "mainwindow/MainMenus.h"
#include "mainwindow/MenuEntries.h"
#include "store/Corpus.h"
#include "store/Locations.h"
#include "store/Review.h"
#include "store/SettingsStore.h"
#include "store/SettingsTable.h"
#include "timer/MainClock.h"
#include "ui/InterfacePictures.h"
#include "ui/OpenWindows.h"
#include "ui/PlainText.h"
#include "writing/WritingLauncher.h"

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
    , m_options(session)
{
    setObjectName(u"VklanguesFrm"_s);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        m_scale = TwipScale::forScreen(screen->size().width(), screen->size().height(), screen->logicalDotsPerInch());
    m_openWindows = new OpenWindows(m_session, this);
    m_utilisateurs = new GestionUtilisateurs(m_session, m_services, *m_openWindows, this,
                                             {[this] { return m_settings.get(); }, [this] { return m_corpus.get(); },
                                              [this] { ChargementEtConfigurationDesVariables(); },
                                              [this] {
                                                  if (controleur())
                                                      controleur()->RelanceJeu();
                                              },
                                              [this](const SettingDef& setting) { m_options.loaded(setting); },
                                              [this] {
                                                  close();
                                                  QCoreApplication::quit();
                                              },
                                              [this] {
                                                  return m_review.get();
                                              }});
    buildUi();
    connectSignals();
}

VklanguesFrm::~VklanguesFrm()
{
    // The game area goes before the furniture it shows.
    delete m_host;
    m_host = nullptr;
}

ControleurJeu* VklanguesFrm::controleur() const
{
    return m_host->controleur();
}

Resultat* VklanguesFrm::resultat() const
{
    return m_host->resultat();
}

Clavier* VklanguesFrm::clavier() const
{
    return m_host->clavier();
}

Drapeaux* VklanguesFrm::drapeaux() const
{
    return m_host->drapeaux();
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

    buildFurniture();
    m_menus = new MainMenus(*this, m_options, *m_openWindows, *this, *m_utilisateurs);
    // Letters typed while the bar has the keyboard (after a menu was closed with Escape) are the game's,
    // as everywhere else in the window.
    menuBar()->installEventFilter(this);
    buildStatusBar();
    m_mainClock
        = new MainClock(m_session, m_services, *m_openWindows, m_files, m_fond, m_menus->menuNamed(u"MnuHorloge"_s));

    Furniture furniture;
    furniture.playArea = m_playArea;
    furniture.keyboard = m_keyboardPanel;
    furniture.result = m_resultDisplay;
    furniture.logo = m_logo;
    furniture.rules = m_aideRepete;
    furniture.pause = m_pauseBt;
    furniture.jokers = m_jockerImage;
    furniture.characters = m_caligraphie;
    furniture.helpPanel = m_panelAide;
    furniture.gamePanel = m_panelJeu;
    m_host = new BoardHost(m_session, m_services, m_options, *m_menus, furniture, m_files, m_scale, this);
}

void VklanguesFrm::buildFurniture()
{
    m_playArea = new QWidget(m_fond);
    m_playArea->setObjectName(u"Pendu"_s);
    m_keyboardPanel = new KeyboardPanel(m_fond);
    m_keyboardPanel->hide();

    m_resultDisplay = new ResultDisplay(m_fond);
    m_logo = new Logo(m_session, m_services.sound, m_files, m_fond);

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
        joker->setToolTip(u"Joker : il efface une erreur. Clic : autres images ; clic droit : choisir."_s);
        joker->setScaledContents(true);
        joker->installEventFilter(this);
        joker->hide();
        m_jockerImage[std::size_t(i)] = joker;
    }
    m_caligraphie = new CharacterPicture(m_fond);
    m_caligraphie->hide();
    m_writing = new WritingLauncher(
        m_session, m_services, m_files, m_scale, m_openWindows,
        [this] { return m_corpus ? &m_corpus->database() : nullptr; }, this);
    m_writing->watchColumn(m_caligraphie);
    // A character traced goes to the learner's records of its text, as a game's text does: each stroke
    // that had to be shown counts as a row given up.
    connect(m_writing, &WritingLauncher::traced, this, [this](int num, int hints, int strokes, bool) {
        if (m_review) {
            const TextOutcome outcome {num, strokes - hints, 0, 0, hints, WritingLauncher::kTraceGame};
            m_review->record(m_session.UtilisateurCourant, outcome, m_services.clock.wallNow());
        }
    });
}

void VklanguesFrm::buildStatusBar()
{
    statusBar()->setObjectName(u"sbStatusBar"_s);
    m_panelAide = new QLabel(u"État"_s, this);
    m_panelAide->setObjectName(u"sbStatusBarPanel1"_s);
    m_panelAide->setToolTip(u"Aide pour l'utilisateur"_s);
    m_panelJeu = new QLabel(u"Jeux"_s, this);
    m_panelJeu->setObjectName(u"sbStatusBarPanel2"_s);
    m_panelJeu->setToolTip(u"Indique le jeu en cours"_s);
    m_panelJeu->setAlignment(Qt::AlignCenter);
    QFont f = m_panelJeu->font();
    f.setBold(true);
    m_panelJeu->setFont(f);
    for (QLabel* panel : {m_panelAide, m_panelJeu}) {
        PlainText::apply(panel);
        panel->setFrameShape(QFrame::StyledPanel);
        panel->installEventFilter(this);
    }
    statusBar()->addWidget(m_panelAide, 4);
    statusBar()->addWidget(m_panelJeu, 1);
}

void VklanguesFrm::connectSignals()
{
    connect(m_logo, &Logo::pressed, this, &VklanguesFrm::logoMousePress);
    connect(m_keyboardPanel, &KeyboardPanel::keyPressed, this, [this](int index, Qt::MouseButton button) {
        if (clavier())
            clavier()->Cla_MouseDown(index, button);
    });
    connect(m_resultDisplay, &ResultDisplay::pressed, this, [this](Qt::MouseButton button) {
        if (resultat())
            resultat()->MenuTypeResultat(button == Qt::RightButton ? 2 : 1);
    });
    connect(m_caligraphie, &CharacterPicture::pressed, this, [this](Qt::MouseButton button) {
        if (controleur())
            controleur()->Caligraphie_MouseDown(button == Qt::RightButton);
    });
    connect(&m_options, &Options::applied, this, &VklanguesFrm::applyOption);
    connect(m_host, &BoardHost::boardShown, this, &VklanguesFrm::boardShown);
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
    m_logo->resetFrames();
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
    place(m_playArea, m_session.MargeGauche, m_session.MargeHaut, largeur * 0.98, hauteur * 0.88);
    const QRect panneau = Clavier::panelRect(int(largeur), int(hauteur), m_session.MargeGauche, m_session.MargeHaut);
    place(m_keyboardPanel, panneau.left(), panneau.top(), panneau.width(), panneau.height());
    m_keyboardPanel->DisposeClavier(m_scale, largeur, hauteur, m_session.TaillePoliceClavier);
    m_keyboardPanel->raise();
    m_host->fitBoard();
    m_logo->LogoTourneUneFois();
    m_logo->Timer1_Timer();
}

void VklanguesFrm::fail(int code)
{
    m_exitCode = code;
}

bool VklanguesFrm::Form_Load(std::unique_ptr<SettingsStore> settings, std::unique_ptr<Corpus> corpus)
{
    // The session's colour constants are set when it is created and never change.
    m_settings = std::move(settings);
    m_corpus = std::move(corpus);
    m_options.setStore(m_settings.get());
    m_review = std::make_unique<ReviewMemory>(*m_settings);
    m_host->start(*m_corpus);
    controleur()->setReviewMemory(m_review.get());

    m_session.DialogueFerme = kFalse;
    int actifs = 0;
    for (int slot = 1; slot <= 5; ++slot) {
        if (m_settings->Lit(Reglage::utilisateurDefini(slot)).toInt() == 1)
            ++actifs;
    }
    if (actifs > 1) {
        m_session.ChoixAuDemarrage = kTrue;
        ChoixUtilisateurAuDemarrage();
        m_session.ChoixAuDemarrage = kFalse;
    }

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    layoutControls();
    ChargementEtConfigurationDesVariables();
    return true;
}

void VklanguesFrm::Demarre()
{
    const qint16 num = m_corpus->TexteAuHasard(m_services.random);
    m_session.NumTexte = num;

    m_session.CouleurDeFond = qint16(m_settings->Lit(Reglage::CouleurDeFond).toInt());
    m_options.loaded(Reglage::CouleurDeFond);
    controleur()->AfficheCaractereVide();
    m_session.ModeAleatoire = kTrue;
    m_session.NbBonsResultats = 10;
    m_session.NbResultats = 10;
    // The panel was drawn with the settings, before these counts: it shows them from the first look.
    resultat()->Reaffiche();
    // The window comes up on its background before the presentation and the first game: a game whose
    // first language is heard at once waits four seconds after it, and the learner sees the board then,
    // not the splash alone.
    showMaximized();
    // On a first start the presentation is seen to its end before the first game.
    if (m_settings->Lit(Reglage::Presentation).toInt() == 0) {
        if (PresentationFRM* p = AffichePresentation(); p && m_openWindows->wait(p, [this] { LanceJeuAuHasard(); }))
            return;
    }
    LanceJeuAuHasard();
}

void VklanguesFrm::ChargementEtConfigurationDesVariables()
{
    m_session.RepWindows = m_locations.RepertoireWindows();
    m_session.RepSysteme = m_locations.RepertoireSysteme();
    m_session.RepTemp = m_locations.RepertoireTemp();
    m_session.RepCourant = QDir::currentPath();
    ChargementDesChemins(m_session, m_session.RepCourant);
    m_session.PathLogiciel = m_session.RepCourant;
    m_settings->Ecrit(Reglage::PathLogiciel, m_session.PathLogiciel);

    loadUserSettings(m_session, *m_settings, m_services.clock);
    m_mainClock->ChargementReglages(m_settings.get());
    m_corpus->SelectionDesTextes(m_session.ChoixDesTextes);

    // Every option is shown as the settings just read hold it: its entries ticked, its controls set.
    for (const SettingDef* setting : optionSettings()) {
        if (setting->store == SettingStore::User)
            m_options.loaded(*setting);
    }
    resultat()->AfficheJockers();
    statusBar()->setVisible(true);
}

void VklanguesFrm::applyOption(const SettingDef& setting)
{
    if (&setting == &Reglage::LogoPrincipaleFixe)
        m_logo->applyFixed();
    else if (&setting == &Reglage::BarreIconVoir)
        m_menus->setToolBarVisible(isTrue(m_session.BarreIconVoir));
    else if (&setting == &Reglage::CouleurDeFond)
        AppliqueCouleurDeFond(m_session.CouleurDeFond);
}

void VklanguesFrm::ChoixUtilisateurAuDemarrage()
{
    m_utilisateurs->ChoixUtilisateurAuDemarrage();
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
    ControleurJeu* c = controleur();
    if (!c)
        return;
    if (m_firstGame >= 1 && m_firstGame <= 8 && c->jeuDisponible(m_firstGame)) {
        c->MnuJeux_Click(m_firstGame);
        return;
    }
    m_session.ModeAleatoire = kTrue;
    m_menus->markGame(9);
    c->RelanceJeu();
}

void VklanguesFrm::logoMousePress(Qt::MouseButton button)
{
    if (button == Qt::RightButton) {
        m_menus->popup(PopupMenu::Logo);
        return;
    }
    m_options.choose(Reglage::LogoPrincipaleFixe, kFalse);
    m_logo->LogoTourneUneFois();
}

// ---- Input -------------------------------------------------------------------------------------

bool VklanguesFrm::Form_KeyPress(QKeyEvent* event)
{
    // Every typed character goes to the keyboard, as a click on the key that carries it; only keys
    // held with Ctrl, Alt or Meta are left to the menus' shortcuts.
    if (!clavier() || !toucheDuJeu(event))
        return false;
    event->accept();
    clavier()->Form_KeyPress(event->text());
    return true;
}

void VklanguesFrm::keyPressEvent(QKeyEvent* event)
{
    if (m_host->boardKey(event)) {
        event->accept();
        return;
    }
    if (!Form_KeyPress(event))
        QMainWindow::keyPressEvent(event);
}

bool VklanguesFrm::event(QEvent* event)
{
    // Tab moves the board's focus rather than the window's: nothing else of the window takes it.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && m_host->boardKey(key)) {
            key->accept();
            return true;
        }
    }
    return QMainWindow::event(event);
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
        if (watched == m_pauseBt && controleur()) {
            controleur()->PauseBt_MouseDown(right);
            return true;
        }
        if (watched == m_aideRepete && controleur()) {
            controleur()->AideRepete_MouseDown(right);
            return true;
        }
        if (watched == m_panelAide || watched == m_panelJeu) {
            // Any panel of the status bar acts as the entry "Aide en ligne".
            if (const OptionEntry* entry = optionGroup(u"MnuAideEnLigne").front())
                m_options.choose(*entry->setting, entry->valueChosen(m_session.AideEnLigneActif));
            return true;
        }
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if ((watched == m_jockerImage[0] || watched == m_jockerImage[1]) && resultat()) {
            resultat()->JockerImage_MouseUp(mouse->button() == Qt::RightButton);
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
    if (!m_host->helpGiven())
        m_host->AideStatut(u" "_s);
    m_logo->LogoTourneUneFois();
}

void VklanguesFrm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange) {
        if (isActiveWindow())
            Form_Activate();
        else
            m_host->windowLeft();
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
