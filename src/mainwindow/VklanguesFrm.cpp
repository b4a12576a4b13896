#include "mainwindow/VklanguesFrm.h"

#include "audio/Sons.h"
#include "consult/RechercheFrm.h"
#include "consult/VoirFrm.h"
#include "core/Clock.h"
#include "core/MessageBoxes.h"
#include "core/Random.h"
#include "core/Services.h"
#include "core/Session.h"
#include "core/UserSettings.h"
#include "games/Anagramme.h"
#include "games/CharacterPicture.h"
#include "games/Chenille.h"
#include "games/Clavier.h"
#include "games/ControleurJeu.h"
#include "games/Drapeaux.h"
#include "games/Fouillis.h"
#include "games/GameBoard.h"
#include "games/JeuImage.h"
#include "games/Jeux.h"
#include "games/KeyboardPanel.h"
#include "games/LetterBoardView.h"
#include "games/MotBrise.h"
#include "games/OuEstLeMot.h"
#include "games/Pendu.h"
#include "games/Puzzle.h"
#include "games/ResultDisplay.h"
#include "games/Resultat.h"
#include "games/SentenceBoardView.h"
#include "help/AideFrm.h"
#include "help/PresentationFRM.h"
#include "mainwindow/DemarageFrm.h"
#include "noscreen/MSEfrm.h"
#include "store/Corpus.h"
#include "store/FichierPositionFrm.h"
#include "store/FileLookup.h"
#include "store/Locations.h"
#include "store/OuvertureBases.h"
#include "store/SettingsStore.h"
#include "sysinfo/AproposFrm.h"
#include "sysinfo/InfosysFrm.h"
#include "timer/MainClock.h"
#include "ui/InterfacePictures.h"
#include "ui/OpenWindows.h"
#include "users/GestionUtilisateurs.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QProcess>
#include <QProxyStyle>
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
constexpr int kLogoIntervalMs = 100;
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

// The menu bar's style: pressing and releasing Alt alone does not put the bar in keyboard mode, where a
// plain letter would open a menu. Alt with a letter still opens that letter's menu.
class BarreSansNavigationAlt : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == QStyle::SH_MenuBar_AltKeyNavigation)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// A tool-bar picture: the first letters of a game on a coloured tile.
QIcon gameIcon(const QString& text, const QColor& colour)
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour.darker(150), 1));
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 6, 6);
    QFont f;
    f.setBold(true);
    f.setPixelSize(text.size() > 1 ? 13 : 18);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, text);
    return QIcon(pm);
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
    m_clock = new MainClock(m_session, m_services, *m_fenetres, m_files, m_fond, m_menuHorloge);
}

void VklanguesFrm::buildMenus()
{
    QMenuBar* bar = menuBar();
    auto* style = new BarreSansNavigationAlt;
    style->setParent(bar);
    bar->setStyle(style);
    // Letters typed while the bar has the keyboard (after a menu was closed with Escape) are the
    // game's, as everywhere else in the window.
    bar->installEventFilter(this);
    const auto addEntry = [this](QMenu* menu, const QString& text, bool checkable, const QString& name) {
        QAction* a = menu->addAction(text);
        a->setCheckable(checkable);
        a->setObjectName(name);
        return a;
    };
    // Entries whose windows come later are shown but not yet available.
    const auto later = [](QAction* a) {
        a->setEnabled(false);
    };
    // Entries of the learners and their configuration: one handler each.
    const auto users
        = [this](QMenu* menu, const QString& text, const QString& name, void (GestionUtilisateurs::*handler)()) {
              QAction* a = menu->addAction(text);
              a->setObjectName(name);
              connect(a, &QAction::triggered, m_utilisateurs, handler);
              return a;
          };

    QMenu* fichier = bar->addMenu(u"&Fichier"_s);
    fichier->setObjectName(u"MnuFichier"_s);
    QAction* setup = fichier->addAction(u"Setup (installation de fichier)"_s);
    setup->setObjectName(u"MnuSetup"_s);
    connect(setup, &QAction::triggered, this, &VklanguesFrm::MnuSetup_Click);
    QAction* localisation = fichier->addAction(u"Localisation des fichiers"_s);
    localisation->setObjectName(u"MnuLocalisation"_s);
    connect(localisation, &QAction::triggered, this, &VklanguesFrm::MnuLocalisation_Click);
    users(fichier, u"Changer d'utilisateur"_s, u"MnuChangerUtilisateur"_s,
          &GestionUtilisateurs::MnuChangerUtilisateur_Click);
    users(fichier, u"Activer ou modifier un utilisateur"_s, u"MnuDefinirUtilisateur"_s,
          &GestionUtilisateurs::MnuDefinirUtilisateur_Click);
    connect(addEntry(fichier, u"Timeur"_s, false, u"MnuTimeur"_s), &QAction::triggered, this,
            &VklanguesFrm::MnuTimeur_Click);
    fichier->addSeparator();
    // The screen-less mode, opened on its menu (F3), on learning, on playing or on configuring.
    const auto sansEcranEntry = [this](QMenu* menu, const QString& text, const QString& name, int mode) {
        QAction* a = menu->addAction(text);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, [this, mode] { MnuSansEcran_Click(mode); });
        return a;
    };
    sansEcranEntry(fichier, u"Acivation du Mode Sans Ecran"_s, u"MnuSansEcranActivation"_s, 4)
        ->setShortcut(QKeySequence(Qt::Key_F3));
    QAction* cassette = fichier->addAction(u"Réalisation de cassette ou CD audio"_s);
    cassette->setShortcut(QKeySequence(Qt::Key_F8));
    later(cassette);
    fichier->addSeparator();
    QAction* quitter = fichier->addAction(u"Quitter"_s);
    quitter->setObjectName(u"MnuQuitter"_s);
    connect(quitter, &QAction::triggered, this, &QWidget::close);

    QMenu* edition = bar->addMenu(u"&Edition"_s);
    const std::array<QString, 5> langues {u"Chinois"_s, u"Allemand"_s, u"Espagnol"_s, u"Français"_s, u"Anglais"_s};
    for (int i = 1; i <= 5; ++i) {
        QAction* a = addEntry(edition, u"Ecouter en "_s + langues[std::size_t(i - 1)], false, u"MnuEcouter%1"_s.arg(i));
        connect(a, &QAction::triggered, this, [this, i] { EcouteLangue(m_session, m_services.sound, i); });
    }
    edition->addSeparator();
    for (int i = 1; i <= 5; ++i) {
        QAction* a = addEntry(edition, u"Voir en "_s + langues[std::size_t(i - 1)], false, u"MnuVoir%1"_s.arg(i));
        connect(a, &QAction::triggered, this, [this, i] { MnuVoir_Click(i); });
    }
    edition->addSeparator();
    QAction* rechercher = addEntry(edition, u"Rechercher"_s, false, u"MnuRechercher"_s);
    rechercher->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    connect(rechercher, &QAction::triggered, this, &VklanguesFrm::MnuRechercher_Click);

    QMenu* affichage = bar->addMenu(u"&Affichage"_s);
    m_menuTypeResultat = affichage->addMenu(u"Type de Résultat"_s);
    m_menuTypeResultat->setObjectName(u"MenuResultat"_s);
    const std::array<QString, 11> types {u"Droit en haut "_s,
                                         u"Droit à gauche"_s,
                                         u"Droit en bas"_s,
                                         u"Droit à droite"_s,
                                         u"Arrondi en haut à gauche"_s,
                                         u"Arrondi en bas à gauche"_s,
                                         u"Arrondi en bas à droite"_s,
                                         u"Arrondi en haut à droite"_s,
                                         u"Animation de Droits "_s,
                                         u"Animation d'Arrondis"_s,
                                         u"Sans animation"_s};
    for (int i = 1; i <= 11; ++i) {
        m_mnuResultat[std::size_t(i)]
            = addEntry(m_menuTypeResultat, types[std::size_t(i - 1)], true, u"mnuresultat%1"_s.arg(i));
        connect(m_mnuResultat[std::size_t(i)], &QAction::triggered, this, [this, i] {
            if (m_resultat)
                m_resultat->mnuresultat_Click(i);
        });
    }
    m_menuJocker = affichage->addMenu(u"Jocker"_s);
    m_menuJocker->setObjectName(u"MnuJocker"_s);
    const std::array<QString, 3> jokers {u"Trèfle"_s, u"Hippocampe"_s, u"Coquillage"_s};
    for (int i = 1; i <= 3; ++i) {
        m_mnuJocker[std::size_t(i)] = addEntry(m_menuJocker, jokers[std::size_t(i - 1)], true, u"MnuJocker%1"_s.arg(i));
        connect(m_mnuJocker[std::size_t(i)], &QAction::triggered, this, [this, i] {
            if (m_resultat)
                m_resultat->MnuJocker_Click(i);
        });
    }
    m_menuLogo = affichage->addMenu(u"Logo"_s);
    m_menuLogo->setObjectName(u"MnuLogo"_s);
    m_mnuLogoFixe = addEntry(m_menuLogo, u"Fixe"_s, true, u"MnuLogoFixe"_s);
    m_mnuLogoMobile = addEntry(m_menuLogo, u"Mobile  à chaque nouveau jeu"_s, true, u"MnuLogoMobile"_s);
    connect(m_mnuLogoFixe, &QAction::triggered, this, &VklanguesFrm::MnuLogoFixe_Click);
    connect(m_mnuLogoMobile, &QAction::triggered, this, &VklanguesFrm::MnuLogoMobile_Click);

    m_menuClavier = affichage->addMenu(u"Clavier"_s);
    m_menuClavier->setObjectName(u"MnuClavier0"_s);
    const std::array<QString, 3> claviers {u"Aphabétique"_s, u"Azerty"_s, u"Qwerty"_s};
    for (int i = 1; i <= 3; ++i) {
        m_mnuClavier[std::size_t(i)]
            = addEntry(m_menuClavier, claviers[std::size_t(i - 1)], true, u"MnuClavier%1"_s.arg(i));
        connect(m_mnuClavier[std::size_t(i)], &QAction::triggered, this, [this, i] { MnuClavier_Click(i); });
    }
    m_menuClavier->addSeparator();
    const std::array<QString, 2> marques {u"Ne pas souligner A E I O U"_s, u"Souligner A E I O U"_s};
    for (int i = 0; i <= 1; ++i) {
        m_mnuClavierMarque[std::size_t(i)]
            = addEntry(m_menuClavier, marques[std::size_t(i)], true, u"MnuClavierMarque%1"_s.arg(i));
        connect(m_mnuClavierMarque[std::size_t(i)], &QAction::triggered, this,
                [this, i] { MnuClavierMarque_Click(i); });
    }
    m_menuHorloge = affichage->addMenu(u"Horloge"_s);
    m_menuHorloge->setObjectName(u"MnuHorloge"_s);

    m_menuPause = affichage->addMenu(u"Bouton de pause"_s);
    m_menuPause->setObjectName(u"xMnuPause"_s);
    const std::array<QString, 2> pauses {u"Ne pas l'afficher"_s, u"L'afficher en fin de jeu"_s};
    for (int i = 0; i <= 1; ++i) {
        m_mnuPause[std::size_t(i)] = addEntry(m_menuPause, pauses[std::size_t(i)], true, u"MnuPause%1"_s.arg(i));
        connect(m_mnuPause[std::size_t(i)], &QAction::triggered, this, [this, i] {
            if (m_controleur)
                m_controleur->xMnuPause_Click(i);
        });
    }
    QMenu* tempo = affichage->addMenu(u"Temps de La pause en fin de jeu"_s);
    const std::array<QString, 3> tempos {u"3 Secondes"_s, u"5 Secondes"_s, u"7 Secondes"_s};
    for (int i = 1; i <= 3; ++i) {
        m_mnuPauseTempo[std::size_t(i)]
            = addEntry(tempo, tempos[std::size_t(i - 1)], true, u"MnuPauseTempo%1"_s.arg(i));
        connect(m_mnuPauseTempo[std::size_t(i)], &QAction::triggered, this, [this, i] { MnuPauseTempo_Click(i); });
    }
    m_mnuBarreIcon = addEntry(affichage, u"Barre d'icônes"_s, true, u"MnuBarreIcon"_s);
    connect(m_mnuBarreIcon, &QAction::triggered, this, &VklanguesFrm::MnuBarreIcon_Click);
    m_menuChinois = affichage->addMenu(u"Caractères Chinois"_s);
    m_menuChinois->setObjectName(u"MnuChinois"_s);
    const std::array<QString, 3> chinois {u"Cacher"_s, u"Voir au début du jeux"_s, u"Voir à la fin du jeux"_s};
    for (int i = 0; i <= 2; ++i) {
        m_mnuChinois[std::size_t(i)] = addEntry(m_menuChinois, chinois[std::size_t(i)], true, u"MnuChinois%1"_s.arg(i));
        connect(m_mnuChinois[std::size_t(i)], &QAction::triggered, this, [this, i] { MnuChinois_Click(i); });
    }
    QMenu* fond = affichage->addMenu(u"Couleur de fond"_s);
    fond->setObjectName(u"MnuFond"_s);
    const std::array<QString, 7> fonds {u"Marbre blanc"_s, u"Marbre gris"_s, u"Marbre gris foncé"_s, u"Marbre rose"_s,
                                        u"Marbre jaune"_s, u"Marbre bleu"_s, u"Standard système"_s};
    for (int i = 1; i <= 7; ++i) {
        m_mnuFond[std::size_t(i)] = addEntry(fond, fonds[std::size_t(i - 1)], true, u"MnuFond%1"_s.arg(i));
        connect(m_mnuFond[std::size_t(i)], &QAction::triggered, this, [this, i] { MnuFond_Click(i); });
    }

    m_menuJeux = bar->addMenu(u"&Jeux"_s);
    m_menuJeux->setObjectName(u"MnuJeux"_s);
    for (const JeuInfo& jeu : listeDesJeux()) {
        const int n = jeu.numero;
        m_mnuJeux[std::size_t(n)] = addEntry(m_menuJeux, jeu.menu, true, u"MnuJeux%1"_s.arg(n));
        connect(m_mnuJeux[std::size_t(n)], &QAction::triggered, this, [this, n] {
            if (m_controleur)
                m_controleur->MnuJeux_Click(n);
        });
    }
    m_menuJeux->addSeparator();
    users(m_menuJeux, u"Configuration de l'aléatoire"_s, u"MnuConfigAleatoire"_s,
          &GestionUtilisateurs::MnuConfigAleatoire_Click);
    m_mnuAleatoire = addEntry(m_menuJeux, u"Aléatoire"_s, true, u"MnuAleatoire"_s);
    connect(m_mnuAleatoire, &QAction::triggered, this, [this] {
        if (m_controleur)
            m_controleur->MnuAleatoire_Click();
    });
    m_menuJeux->addSeparator();
    sansEcranEntry(m_menuJeux, u"Jeu sans écran"_s, u"MnuSansEcranJeu"_s, 2);

    QMenu* apprentissage = bar->addMenu(u"A&pprentissage"_s);
    sansEcranEntry(apprentissage, u"Apprentissage sans écran"_s, u"MnuSansEcranApprentissage"_s, 1);
    for (const QString& text : {u"Des heures"_s, u"Des dates"_s, u"Des couleurs"_s})
        later(apprentissage->addAction(text));

    QMenu* configuration = bar->addMenu(u"&Configuration"_s);
    users(configuration, u"Des textes"_s, u"MnuConfigTextes"_s, &GestionUtilisateurs::MnuConfigTextes_Click);
    users(configuration, u"Des jeux"_s, u"MnuConfigJeux"_s, &GestionUtilisateurs::MnuConfigJeux_Click);
    users(configuration, u"Des langues"_s, u"MnuConfigLangues"_s, &GestionUtilisateurs::MnuConfigLangues_Click);
    connect(addEntry(configuration, u"Du Timeur"_s, false, u"MnuDuTimeur"_s), &QAction::triggered, this,
            &VklanguesFrm::MnuTimeur_Click);
    m_mnuEntendreMauvais
        = addEntry(configuration, u"Entendre les mauvais résultats"_s, true, u"MnuEntendreMauvaisresultat"_s);
    connect(m_mnuEntendreMauvais, &QAction::triggered, this, &VklanguesFrm::MnuEntendreMauvais_Click);
    users(configuration, u"Assistant de configuration"_s, u"MnuAssistant"_s, &GestionUtilisateurs::MnuAssistant_Click);
    sansEcranEntry(configuration, u"Mode Sans Ecran"_s, u"MnuSansEcranConfiguration"_s, 0);

    QMenu* aide = bar->addMenu(u"A&ide"_s);
    QAction* aideVocale = addEntry(aide, u"Aide"_s, false, u"MnuAide"_s);
    aideVocale->setShortcut(QKeySequence(Qt::Key_F1));
    connect(aideVocale, &QAction::triggered, this, &VklanguesFrm::MnuAide_Click);
    m_mnuAideEnLigne = addEntry(aide, u"Aide en ligne"_s, true, u"MnuAideEnLigne"_s);
    connect(m_mnuAideEnLigne, &QAction::triggered, this, &VklanguesFrm::MnuAideEnLigne_Click);
    m_menuAideSonore = aide->addMenu(u"Bouton \"Répéter Règle\""_s);
    m_menuAideSonore->setObjectName(u"MnuAideSonore"_s);
    const std::array<QString, 3> regles {u"Répéter les règles à chaque nouveau jeu"_s,
                                         u"Afficher le bouton sans répéter"_s, u"Ne pas afficher le bouton"_s};
    for (int i = 1; i <= 3; ++i) {
        m_mnuAideSonore[std::size_t(i)]
            = addEntry(m_menuAideSonore, regles[std::size_t(i - 1)], true, u"MnuAideSonore%1"_s.arg(i));
        connect(m_mnuAideSonore[std::size_t(i)], &QAction::triggered, this, [this, i] {
            if (m_controleur)
                m_controleur->MnuAideSonore_Click(i);
        });
    }
    aide->addSeparator();
    connect(addEntry(aide, u"Présentation du logiciel"_s, false, u"MnuPresentation"_s), &QAction::triggered, this,
            &VklanguesFrm::MnuPresentation_Click);
    users(aide, u"Information utilisateur"_s, u"MnuInfoUtilisateur"_s, &GestionUtilisateurs::MnuInfoUtilisateur_Click);
    connect(addEntry(aide, u"Information système"_s, false, u"MnuInfoSysteme"_s), &QAction::triggered, this,
            &VklanguesFrm::MnuInfoSysteme_Click);
    connect(addEntry(aide, u"A propos"_s, false, u"MnuApropos"_s), &QAction::triggered, this,
            &VklanguesFrm::MnuApropos_Click);
}

void VklanguesFrm::buildToolBar()
{
    m_iconBar = addToolBar(u"Barre d'icônes"_s);
    m_iconBar->setObjectName(u"IconBar"_s);
    m_iconBar->setMovable(false);
    m_iconBar->setIconSize(QSize(28, 28));
    m_iconBar->setStyleSheet(
        u"QToolBar { spacing: 3px; padding: 2px; }"
        "QToolButton:checked { background: #f3d66b; border: 1px solid #9c7d18; border-radius: 4px; }"_s);
    const auto later = [this](const QString& key, const QString& tip, const QString& glyph) {
        QAction* a = m_iconBar->addAction(gameIcon(glyph, QColor(0x8a, 0x8f, 0x99)), key);
        a->setObjectName(u"Icon"_s + QString(key).remove(u' '));
        a->setToolTip(tip);
        a->setEnabled(false);
        return a;
    };
    // Keys that open a window: they leave the game and the random mode as they are.
    const auto window = [this](QAction* a, void (VklanguesFrm::*handler)()) {
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, handler);
    };
    QAction* utilisateur = later(u"Utilisateur"_s, u"Pour changer d'Utilisateur"_s, u"U"_s);
    utilisateur->setEnabled(true);
    connect(utilisateur, &QAction::triggered, m_utilisateurs, &GestionUtilisateurs::MnuChangerUtilisateur_Click);
    window(later(u"Aide"_s, u"Pour lancer la fenêtre d'aide vocale"_s, u"?"_s), &VklanguesFrm::MnuAide_Click);
    window(later(u"Rechercher"_s, u"Pour ouvrir la fenêtre de recherche"_s, u"R"_s),
           &VklanguesFrm::MnuRechercher_Click);
    window(later(u"Timeur"_s, u"Pour ouvrir la fenêtre de configuration du Timeur"_s, u"T"_s),
           &VklanguesFrm::MnuTimeur_Click);
    m_iconBar->addSeparator();
    const std::array<QString, 8> glyphs {u"Pe"_s, u"An"_s, u"Ch"_s, u"Fo"_s, u"MB"_s, u"Pu"_s, u"Mc"_s, u"Im"_s};
    const std::array<QColor, 8> colours {QColor(0xc0, 0x39, 0x2b), QColor(0x2e, 0x86, 0xc1), QColor(0x27, 0xae, 0x60),
                                         QColor(0x8e, 0x44, 0xad), QColor(0xd3, 0x54, 0x00), QColor(0x16, 0xa0, 0x85),
                                         QColor(0x7f, 0x8c, 0x8d), QColor(0xb7, 0x95, 0x0b)};
    for (const JeuInfo& jeu : listeDesJeux()) {
        const int n = jeu.numero;
        QAction* a
            = m_iconBar->addAction(gameIcon(glyphs[std::size_t(n - 1)], colours[std::size_t(n - 1)]), jeu.bouton);
        a->setObjectName(u"IconJeu%1"_s.arg(n));
        a->setToolTip(jeu.infoBulle);
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, n, a] {
            // The pressed state follows the game being played, not the click.
            a->setChecked(!a->isChecked());
            if (m_controleur)
                m_controleur->IconBar_ButtonClick(n);
        });
        m_iconJeux[std::size_t(n)] = a;
    }
    m_iconBar->addSeparator();
    m_iconAleatoire = m_iconBar->addAction(gameIcon(u"?!"_s, QColor(0x34, 0x49, 0x5e)), u"Aleatoire"_s);
    m_iconAleatoire->setObjectName(u"IconAleatoire"_s);
    m_iconAleatoire->setToolTip(u"Mise en fonction du mode Aléatoire"_s);
    m_iconAleatoire->setCheckable(true);
    connect(m_iconAleatoire, &QAction::triggered, this, [this] {
        m_iconAleatoire->setChecked(!m_iconAleatoire->isChecked());
        if (m_controleur)
            m_controleur->IconBar_ButtonClick(9);
    });
    window(later(u"A Propos"_s, u"Pour ouvrir la fenêtre A Propos"_s, u"i"_s), &VklanguesFrm::MnuApropos_Click);
}

void VklanguesFrm::buildStatusBar()
{
    statusBar()->setObjectName(u"sbStatusBar"_s);
    m_panelAide = new QLabel(u"État"_s, this);
    m_panelAide->setObjectName(u"sbStatusBarPanel1"_s);
    m_panelAide->setToolTip(u"Aide pour l'utilisateur"_s);
    m_panelJeu = new QLabel(u"Jeux"_s, this);
    m_panelJeu->setObjectName(u"sbStatusBarPanel2"_s);
    m_panelJeu->setToolTip(u"Indique le jeu en court"_s);
    m_panelJeu->setAlignment(Qt::AlignCenter);
    QFont f = m_panelJeu->font();
    f.setBold(true);
    m_panelJeu->setFont(f);
    for (QLabel* panel : {m_panelAide, m_panelJeu}) {
        panel->setFrameShape(QFrame::StyledPanel);
        panel->installEventFilter(this);
    }
    statusBar()->addWidget(m_panelAide, 4);
    statusBar()->addWidget(m_panelJeu, 1);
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
    }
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
        return new VoirFrm(m_session, m_services, m_corpus ? &m_corpus->database() : nullptr, m_files, m_scale, langue,
                           this);
    });
}

void VklanguesFrm::MnuRechercher_Click()
{
    m_fenetres->showSingle<RechercheFrm>([this] {
        return RechercheFrm::ouvre(m_session, m_services, m_corpus ? &m_corpus->database() : nullptr, m_files, m_scale,
                                   this);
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
    connect(m_keyboard.get(), &Clavier::menuRequested, this, [this] { m_menuClavier->popup(QCursor::pos()); });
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

    // Bring the menus and controls in line with the settings just read.
    m_mnuAideEnLigne->setChecked(isTrue(m_session.AideEnLigneActif));
    if (m_controleur)
        m_controleur->MnuAideSonore_Click(m_session.AideVocaleActif);
    m_mnuEntendreMauvais->setChecked(isTrue(m_session.EntendreMauvaisresultat));
    MnuChinois_Click(m_session.CaractereVoir);
    MnuClavier_Click(m_session.TypeClavier);
    MnuClavierMarque_Click(isTrue(m_session.ClavierMarque) ? 1 : 0);
    m_mnuBarreIcon->setChecked(isTrue(m_session.BarreIconVoir));
    m_iconBar->setVisible(isTrue(m_session.BarreIconVoir));
    checkResultType(m_session.TypeResultat);
    if (isTrue(m_session.LogoPrincipaleFixe))
        MnuLogoFixe_Click();
    else
        MnuLogoMobile_Click();
    if (m_resultat)
        m_resultat->appliqueReglages();
    if (m_session.PauseTempo == 3 || m_session.PauseTempo == 5 || m_session.PauseTempo == 7)
        MnuPauseTempo_Click((m_session.PauseTempo - 1) / 2);
    if (m_controleur)
        m_controleur->xMnuPause_Click(isTrue(m_session.PauseAffichage) ? 1 : 0);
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
    if (splash && !splash->verifie(m_services, m_locations)) {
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

void VklanguesFrm::MnuFond_Click(int choix)
{
    for (int i = 1; i <= 7; ++i)
        m_mnuFond[std::size_t(i)]->setChecked(i == choix);
    m_session.CouleurDeFond = qint16(choix);
    m_settings->EcritGeneral(u"CouleurDeFond"_s, u"Gnum"_s, choix);
    AppliqueCouleurDeFond(qint16(choix));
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
    m_menuJeux->setEnabled(false);
}

void VklanguesFrm::LibereMenuEtIconeJeu()
{
    if (m_busyCursor) {
        QApplication::restoreOverrideCursor();
        m_busyCursor = false;
    }
    m_iconBar->setEnabled(true);
    m_menuJeux->setEnabled(true);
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

std::unique_ptr<GameBoard> VklanguesFrm::makeBoard(int numero)
{
    switch (numero) {
    case 1:
        return std::make_unique<Pendu>(m_session, m_services, *m_resultat);
    case 2:
        return std::make_unique<Anagramme>(m_session, m_services, *m_resultat);
    case 3:
        return std::make_unique<Chenille>(m_session, m_services, *m_resultat);
    default:
        return makeSentenceBoard(numero);
    }
}

std::unique_ptr<GameBoard> VklanguesFrm::makeSentenceBoard(int numero)
{
    // The boards read the key words and the picture's number from the record the text was drawn from.
    SentenceBoard::FieldReader champs = [this](const QString& champ) {
        return m_corpus ? m_corpus->selection().value(champ) : QVariant();
    };
    const SentenceBoard::TextWidth largeur = SentenceBoardView::measure(m_session, m_scale);
    std::unique_ptr<SentenceBoard> board;
    switch (numero) {
    case 4:
        board = std::make_unique<Fouillis>(m_session, m_services, *m_resultat, champs, largeur);
        break;
    case 5:
        board = std::make_unique<MotBrise>(m_session, m_services, *m_resultat, champs, largeur);
        break;
    case 6:
        board = std::make_unique<Puzzle>(m_session, m_services, *m_resultat, champs, largeur);
        break;
    case 7:
        board = std::make_unique<OuEstLeMot>(m_session, m_services, *m_resultat, champs, largeur);
        break;
    case 8:
        board = std::make_unique<JeuImage>(m_session, m_services, *m_resultat, champs, largeur);
        break;
    default:
        return {};
    }
    board->setLabelHeight(SentenceBoardView::labelHeight(m_session, m_scale));
    if (auto* image = qobject_cast<JeuImage*>(board.get()))
        connect(image, &JeuImage::statusMessage, this, &VklanguesFrm::AideStatut);
    return board;
}

void VklanguesFrm::showToneBand(bool)
{
    // The band is drawn by the board view over the Chinese row it belongs to.
}

void VklanguesFrm::showCharacterMarks(bool visible)
{
    m_caligraphie->setMarksVisible(visible);
}

void VklanguesFrm::showCharacterPicture(const CaractereAffichage& affichage)
{
    m_caligraphie->showCharacters(affichage);
}

void VklanguesFrm::showBoard(GameBoard* board, int numero)
{
    // The click that ended the last text may still be running in the old view's own handler.
    if (m_boardView) {
        m_boardView->hide();
        m_boardView->deleteLater();
    }
    m_boardView = nullptr;
    m_keyboard->setBoard(board);
    m_flags->setBoard(board);
    if (auto* letters = qobject_cast<LetterBoard*>(board)) {
        auto* view = new LetterBoardView(letters, *m_flags, m_session, m_files, m_scale, m_pendu);
        connect(letters, &LetterBoard::chineseCharactersRequested, this, [this] {
            if (m_controleur)
                m_controleur->AfficheCaractereChinois();
        });
        m_boardView = view;
        m_flags->DrapeauGestion();
    } else if (auto* sentence = qobject_cast<SentenceBoard*>(board)) {
        m_boardView = new SentenceBoardView(sentence, *m_flags, m_session, m_files, m_scale, m_pendu);
        connect(sentence, &SentenceBoard::chineseCharactersRequested, this, [this] {
            if (m_controleur)
                m_controleur->AfficheCaractereChinois();
        });
        m_flags->DrapeauGestion();
    }
    if (m_boardView) {
        m_boardView->setGeometry(m_pendu->rect());
        m_boardView->show();
    }
    Q_EMIT boardShown(numero);
}

void VklanguesFrm::showResult(const AffichageResultat& affichage)
{
    const auto toRect = [](const Cacheur& c) {
        return QRectF(c.left, c.top, c.width, c.height);
    };
    std::array<QRectF, 4> squares {};
    std::array<QRectF, 4> rounds {};
    for (std::size_t i = 0; i < 4; ++i) {
        squares[i] = toRect(affichage.Cacheurcarre[i]);
        rounds[i] = toRect(affichage.CacheurRond[i]);
    }
    m_resultDisplay->setHiders(squares, rounds);
    m_resultDisplay->setFigure(affichage.ResultatPourCent);
}

void VklanguesFrm::checkResultType(int type)
{
    for (int i = 1; i <= 11; ++i)
        m_mnuResultat[std::size_t(i)]->setChecked(i == type);
}

void VklanguesFrm::showJokers(bool first, bool second)
{
    m_jockerImage[0]->setVisible(first);
    m_jockerImage[1]->setVisible(second);
}

void VklanguesFrm::showJokerPictures(const QString& fichier1, const QString& fichier2)
{
    const QSize size = m_jockerImage[0]->size().isEmpty() ? QSize(40, 40) : m_jockerImage[0]->size();
    m_jockerImage[0]->setPixmap(InterfacePictures::loadOrDraw(m_files, fichier1, size));
    m_jockerImage[1]->setPixmap(InterfacePictures::loadOrDraw(m_files, fichier2, size));
}

void VklanguesFrm::checkJokerSet(int set)
{
    for (int i = 1; i <= 3; ++i)
        m_mnuJocker[std::size_t(i)]->setChecked(i == set);
}

void VklanguesFrm::checkPauseMenu(bool afficher)
{
    m_mnuPause[0]->setChecked(!afficher);
    m_mnuPause[1]->setChecked(afficher);
}

void VklanguesFrm::checkRulesMenu(int aideVocale)
{
    for (int i = 1; i <= 3; ++i)
        m_mnuAideSonore[std::size_t(i)]->setChecked(i == aideVocale);
}

void VklanguesFrm::popupMenu(PopupMenu menu)
{
    QMenu* m = nullptr;
    switch (menu) {
    case PopupMenu::TypeResultat:
        m = m_menuTypeResultat;
        break;
    case PopupMenu::Jocker:
        m = m_menuJocker;
        break;
    case PopupMenu::Pause:
        m = m_menuPause;
        break;
    case PopupMenu::AideSonore:
        m = m_menuAideSonore;
        break;
    case PopupMenu::Chinois:
        m = m_menuChinois;
        break;
    }
    if (m)
        m->popup(QCursor::pos());
}

void VklanguesFrm::Beep()
{
    QApplication::beep();
}

// ---- Display options ---------------------------------------------------------------------------

void VklanguesFrm::MnuLogoFixe_Click()
{
    m_mnuLogoFixe->setChecked(true);
    m_mnuLogoMobile->setChecked(false);
    m_timer1->stop();
    m_session.LogoPrincipaleFixe = kTrue;
    store(u"LogoPrincipaleFixe"_s, u"Log"_s, int(kTrue));
    Timer1_Timer();
}

void VklanguesFrm::MnuLogoMobile_Click()
{
    m_mnuLogoMobile->setChecked(true);
    m_mnuLogoFixe->setChecked(false);
    m_timer1->start(kLogoIntervalMs);
    m_session.LogoPrincipaleFixe = kFalse;
    store(u"LogoPrincipaleFixe"_s, u"Log"_s, int(kFalse));
}

void VklanguesFrm::logoMousePress(Qt::MouseButton button)
{
    if (button == Qt::RightButton) {
        m_menuLogo->popup(QCursor::pos());
        return;
    }
    MnuLogoMobile_Click();
    LogoTourneUneFois();
}

void VklanguesFrm::MnuClavier_Click(int type)
{
    for (int i = 1; i <= 3; ++i)
        m_mnuClavier[std::size_t(i)]->setChecked(i == type);
    m_session.TypeClavier = qint16(type);
    if (m_keyboard)
        m_keyboard->ChargeClavier();
    store(u"TypeClavier"_s, u"Num"_s, type);
}

void VklanguesFrm::MnuClavierMarque_Click(int item)
{
    m_mnuClavierMarque[0]->setChecked(item == 0);
    m_mnuClavierMarque[1]->setChecked(item == 1);
    m_session.ClavierMarque = item == 1 ? kTrue : kFalse;
    if (m_keyboard)
        m_keyboard->ChargeClavier();
    store(u"ClavierMarque"_s, u"Log"_s, int(m_session.ClavierMarque));
}

void VklanguesFrm::MnuPauseTempo_Click(int item)
{
    for (int i = 1; i <= 3; ++i)
        m_mnuPauseTempo[std::size_t(i)]->setChecked(i == item);
    m_session.PauseTempo = qint16(item * 2 + 1);
    store(u"PauseTempo"_s, u"Num"_s, int(m_session.PauseTempo));
}

void VklanguesFrm::MnuBarreIcon_Click()
{
    const bool visible = !isTrue(m_session.BarreIconVoir);
    m_session.BarreIconVoir = visible ? kTrue : kFalse;
    m_mnuBarreIcon->setChecked(visible);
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
    for (int i = 0; i <= 2; ++i)
        m_mnuChinois[std::size_t(i)]->setChecked(i == item);
    m_session.CaractereVoir = qint16(item);
    appliqueCaractereVoir();
    store(u"CaractereVoir"_s, u"Num"_s, item);
}

void VklanguesFrm::MnuAideEnLigne_Click()
{
    const bool on = !isTrue(m_session.AideEnLigneActif);
    m_session.AideEnLigneActif = on ? kTrue : kFalse;
    m_mnuAideEnLigne->setChecked(on);
    AideStatut(on ? u"Aide Activée"_s : u"Aide désactivé"_s);
    store(u"AideEnLigneActif"_s, u"Log"_s, int(m_session.AideEnLigneActif));
}

void VklanguesFrm::MnuEntendreMauvais_Click()
{
    const bool on = !isTrue(m_session.EntendreMauvaisresultat);
    m_session.EntendreMauvaisresultat = on ? kTrue : kFalse;
    m_mnuEntendreMauvais->setChecked(on);
    store(u"EntendreMauvaisresultat"_s, u"Log"_s, int(m_session.EntendreMauvaisresultat));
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
    AideStatut(u" "_s);
    LogoTourneUneFois();
}

void VklanguesFrm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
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
