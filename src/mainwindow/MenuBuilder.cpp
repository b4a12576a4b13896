// The main window's menus, tool bar and status bar, built from the options table, and the display
// options they carry.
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
#include "mainwindow/DemarageFrm.h"
#include "mainwindow/MenuEntries.h"
#include "mainwindow/VklanguesFrm.h"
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
#include <QMenu>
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

// The menu bar's style: pressing and releasing Alt alone does not put the bar in keyboard mode, where a
// plain letter would open a menu. Alt with a letter still opens that letter's menu.
class BarreSansNavigationAlt : public QProxyStyle
{
public:
    // Returns 0 only for SH_MenuBar_AltKeyNavigation, so releasing a lone Alt does not give the
    // bar keyboard focus; every other hint is answered by the wrapped style, so the bar keeps the
    // application's look.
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
    // The pixmap starts transparent so the rounded tile's corners show the tool bar behind them.
    // The tile is inset by 1.5 pixels so its 1-pixel outline, a darker(150) shade of the fill,
    // falls on whole pixels and is not cut off at the pixmap's edge.
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour.darker(150), 1));
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 6, 6);
    QFont f;
    f.setBold(true);
    // A two-letter glyph such as "Pe" or "?!" gets 13-pixel type so both letters fit the 32-pixel
    // tile; a single character such as "U" or "i" gets 18.
    f.setPixelSize(text.size() > 1 ? 13 : 18);
    p.setFont(f);
    p.setPen(Qt::white);
    // The text is centred in the full 32×32 rectangle, which has the same centre as the inset
    // tile.
    p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, text);
    return QIcon(pm);
}

} // namespace

// Builds the menu bar's seven menus in bar order. Entries either connect straight to a window
// handler, go through the users and sansEcranEntry helpers, or come from the options table through
// addOptions, which records each action for tick. The sub-menus kept in members (result type,
// joker, logo, keyboard, clock, pause, Chinese characters, rules button) are the ones popupMenu
// can show at the cursor. m_utilisateurs, and m_iconBar used by MnuBarreIcon_Click, must be in
// place before the handlers they serve run.
void VklanguesFrm::buildMenus()
{
    QMenuBar* bar = menuBar();
    // The style is parented to the bar so it is deleted with it, because QWidget::setStyle does
    // not take ownership of the style.
    auto* style = new BarreSansNavigationAlt;
    style->setParent(bar);
    bar->setStyle(style);
    // Letters typed while the bar has the keyboard (after a menu was closed with Escape) are the
    // game's, as everywhere else in the window.
    bar->installEventFilter(this);
    // Returns the action so the caller can connect it or give it a shortcut; unlike users and
    // sansEcranEntry, this helper connects nothing itself.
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
              // The receiver is m_utilisateurs, not the window, and connect binds to the pointer
              // it holds right now, so m_utilisateurs must exist before buildMenus runs.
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
    // The same MnuTimeur_Click handler also serves "Du Timeur" in the Configuration menu and the
    // Timeur key on the tool bar.
    connect(addEntry(fichier, u"Timeur"_s, false, u"MnuTimeur"_s), &QAction::triggered, this,
            &VklanguesFrm::MnuTimeur_Click);
    fichier->addSeparator();
    // The screen-less mode, opened on its menu (F3), on learning, on playing or on configuring.
    const auto sansEcranEntry = [this](QMenu* menu, const QString& text, const QString& name, int mode) {
        QAction* a = menu->addAction(text);
        a->setObjectName(name);
        // mode is captured by value, so each of the four entries keeps its own number.
        connect(a, &QAction::triggered, this, [this, mode] { MnuSansEcran_Click(mode); });
        return a;
    };
    // The Fichier entry and F3 pass mode 4; the Jeux, Apprentissage and Configuration entries pass
    // 2, 1 and 0.
    sansEcranEntry(fichier, u"Acivation du Mode Sans Ecran"_s, u"MnuSansEcranActivation"_s, 4)
        ->setShortcut(QKeySequence(Qt::Key_F3));
    QAction* cassette = fichier->addAction(u"Réalisation de cassette ou CD audio"_s);
    cassette->setObjectName(u"MnuCassette"_s);
    cassette->setShortcut(QKeySequence(Qt::Key_F8));
    connect(cassette, &QAction::triggered, this, &VklanguesFrm::MnuCassette_Click);
    fichier->addSeparator();
    QAction* quitter = fichier->addAction(u"Quitter"_s);
    quitter->setObjectName(u"MnuQuitter"_s);
    // QWidget::close sends the window a close event instead of ending the application directly.
    connect(quitter, &QAction::triggered, this, &QWidget::close);

    QMenu* edition = bar->addMenu(u"&Edition"_s);
    // The order is fixed: language number i is langues[i - 1], so 1 is Chinois and 5 is Anglais,
    // both for listening and for viewing.
    const std::array<QString, 5> langues {u"Chinois"_s, u"Allemand"_s, u"Espagnol"_s, u"Français"_s, u"Anglais"_s};
    for (int i = 1; i <= 5; ++i) {
        // For i = 4 this makes the caption "Ecouter en Français" and the object name
        // "MnuEcouter4".
        QAction* a = addEntry(edition, u"Ecouter en "_s + langues[std::size_t(i - 1)], false, u"MnuEcouter%1"_s.arg(i));
        // Calls EcouteLangue directly, as MnuEcouter_Click does, with the session and the sound
        // service.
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
    // m_resultat is tested on each click, not at build time, so these entries can exist before the
    // result display does.
    addOptions(m_menuTypeResultat, u"MenuResultat", [this](int i) {
        if (m_resultat)
            m_resultat->mnuresultat_Click(i);
    });
    m_menuJocker = affichage->addMenu(u"Jocker"_s);
    m_menuJocker->setObjectName(u"MnuJocker"_s);
    addOptions(m_menuJocker, u"MnuJocker", [this](int i) {
        if (m_resultat)
            m_resultat->MnuJocker_Click(i);
    });
    m_menuLogo = affichage->addMenu(u"Logo"_s);
    m_menuLogo->setObjectName(u"MnuLogo"_s);
    // The table gives "Fixe" the item kTrue and "Mobile" kFalse. A non-zero item calls
    // MnuLogoFixe_Click and zero calls MnuLogoMobile_Click.
    addOptions(m_menuLogo, u"MnuLogo", [this](int fixe) { fixe ? MnuLogoFixe_Click() : MnuLogoMobile_Click(); });
    m_menuClavier = affichage->addMenu(u"Clavier"_s);
    m_menuClavier->setObjectName(u"MnuClavier0"_s);
    // The Clavier menu holds two groups, divided by a separator. tick handles each group on its
    // own, so choosing a layout leaves the vowel-marking choice as it is.
    addOptions(m_menuClavier, u"MnuClavier0", [this](int i) { MnuClavier_Click(i); });
    m_menuClavier->addSeparator();
    addOptions(m_menuClavier, u"MnuClavierMarque", [this](int i) { MnuClavierMarque_Click(i); });
    m_menuHorloge = affichage->addMenu(u"Horloge"_s);
    m_menuHorloge->setObjectName(u"MnuHorloge"_s);
    m_menuPause = affichage->addMenu(u"Bouton de pause"_s);
    m_menuPause->setObjectName(u"xMnuPause"_s);
    addOptions(m_menuPause, u"xMnuPause", [this](int i) {
        if (m_controleur)
            m_controleur->xMnuPause_Click(i);
    });
    // This sub-menu is not kept in a member, so popupMenu cannot show it.
    addOptions(affichage->addMenu(u"Temps de La pause en fin de jeu"_s), u"MnuPauseTempo",
               [this](int i) { MnuPauseTempo_Click(i); });
    // A single toggle entry placed straight in Affichage. Its handler ignores the item and flips
    // the value held in the session.
    addOptions(affichage, u"MnuBarreIcon", [this](int) { MnuBarreIcon_Click(); });
    m_menuChinois = affichage->addMenu(u"Caractères Chinois"_s);
    m_menuChinois->setObjectName(u"MnuChinois"_s);
    addOptions(m_menuChinois, u"MnuChinois", [this](int i) { MnuChinois_Click(i); });
    QMenu* fond = affichage->addMenu(u"Couleur de fond"_s);
    fond->setObjectName(u"MnuFond"_s);
    addOptions(fond, u"MnuFond", [this](int i) { MnuFond_Click(i); });

    m_menuJeux = bar->addMenu(u"&Jeux"_s);
    m_menuJeux->setObjectName(u"MnuJeux"_s);
    // Both the action slot and the object name use the game's number, e.g. "MnuJeux3", so
    // m_mnuJeux needs a slot for the highest numero.
    for (const JeuInfo& jeu : listeDesJeux()) {
        const int n = jeu.numero;
        m_mnuJeux[std::size_t(n)] = addEntry(m_menuJeux, jeu.menu, true, u"MnuJeux%1"_s.arg(n));
        // n is captured by value, and the controller is checked at click time, so clicks made
        // before a controller exists do nothing.
        connect(m_mnuJeux[std::size_t(n)], &QAction::triggered, this, [this, n] {
            if (m_controleur)
                m_controleur->MnuJeux_Click(n);
        });
    }
    m_menuJeux->addSeparator();
    users(m_menuJeux, u"Configuration de l'aléatoire"_s, u"MnuConfigAleatoire"_s,
          &GestionUtilisateurs::MnuConfigAleatoire_Click);
    // Checkable, and kept in m_mnuAleatoire so the window can reach it later.
    m_mnuAleatoire = addEntry(m_menuJeux, u"Aléatoire"_s, true, u"MnuAleatoire"_s);
    connect(m_mnuAleatoire, &QAction::triggered, this, [this] {
        if (m_controleur)
            m_controleur->MnuAleatoire_Click();
    });
    m_menuJeux->addSeparator();
    sansEcranEntry(m_menuJeux, u"Jeu sans écran"_s, u"MnuSansEcranJeu"_s, 2);

    QMenu* apprentissage = bar->addMenu(u"A&pprentissage"_s);
    sansEcranEntry(apprentissage, u"Apprentissage sans écran"_s, u"MnuSansEcranApprentissage"_s, 1);
    // Listed without an action.
    later(addEntry(apprentissage, u"Des heures"_s, false, u"MnuHeures"_s));
    later(addEntry(apprentissage, u"Des dates"_s, false, u"MnuDates"_s));
    later(addEntry(apprentissage, u"Des couleurs"_s, false, u"MnuCouleurs"_s));

    QMenu* configuration = bar->addMenu(u"&Configuration"_s);
    users(configuration, u"Des textes"_s, u"MnuConfigTextes"_s, &GestionUtilisateurs::MnuConfigTextes_Click);
    users(configuration, u"Des jeux"_s, u"MnuConfigJeux"_s, &GestionUtilisateurs::MnuConfigJeux_Click);
    users(configuration, u"Des langues"_s, u"MnuConfigLangues"_s, &GestionUtilisateurs::MnuConfigLangues_Click);
    connect(addEntry(configuration, u"Du Timeur"_s, false, u"MnuDuTimeur"_s), &QAction::triggered, this,
            &VklanguesFrm::MnuTimeur_Click);
    // A single toggle entry from the table. MnuEntendreMauvais_Click ignores the item and flips
    // the session flag.
    addOptions(configuration, u"MnuEntendreMauvaisresultat", [this](int) { MnuEntendreMauvais_Click(); });
    users(configuration, u"Assistant de configuration"_s, u"MnuAssistant"_s, &GestionUtilisateurs::MnuAssistant_Click);
    sansEcranEntry(configuration, u"Mode Sans Ecran"_s, u"MnuSansEcranConfiguration"_s, 0);

    QMenu* aide = bar->addMenu(u"A&ide"_s);
    QAction* aideVocale = addEntry(aide, u"Aide"_s, false, u"MnuAide"_s);
    aideVocale->setShortcut(QKeySequence(Qt::Key_F1));
    connect(aideVocale, &QAction::triggered, this, &VklanguesFrm::MnuAide_Click);
    // "Aide en ligne" is another single toggle entry from the table. Its handler flips the session
    // flag and reports the new state in the status bar.
    addOptions(aide, u"MnuAideEnLigne", [this](int) { MnuAideEnLigne_Click(); });
    // Kept in a member so popupMenu can open it at the cursor.
    m_menuAideSonore = aide->addMenu(u"Bouton \"Répéter Règle\""_s);
    m_menuAideSonore->setObjectName(u"MnuAideSonore"_s);
    addOptions(m_menuAideSonore, u"MnuAideSonore", [this](int i) {
        if (m_controleur)
            m_controleur->MnuAideSonore_Click(i);
    });
    aide->addSeparator();
    connect(addEntry(aide, u"Présentation du logiciel"_s, false, u"MnuPresentation"_s), &QAction::triggered, this,
            &VklanguesFrm::MnuPresentation_Click);
    users(aide, u"Information utilisateur"_s, u"MnuInfoUtilisateur"_s, &GestionUtilisateurs::MnuInfoUtilisateur_Click);
    connect(addEntry(aide, u"Information système"_s, false, u"MnuInfoSysteme"_s), &QAction::triggered, this,
            &VklanguesFrm::MnuInfoSysteme_Click);
    connect(addEntry(aide, u"A propos"_s, false, u"MnuApropos"_s), &QAction::triggered, this,
            &VklanguesFrm::MnuApropos_Click);
}

// Adds one checkable action per table entry of the group, in table order, and records each action
// in m_options under the entry's address; option and tick look actions up there. The handler is
// copied into every lambda, so the caller's function need not outlive this call. A group with no
// entries adds nothing and returns an empty list. Calling this twice for one group would leave
// m_options pointing at the second set of actions.
QList<QAction*> VklanguesFrm::addOptions(QMenu* menu, QStringView group, const std::function<void(int)>& handler)
{
    QList<QAction*> actions;
    for (const OptionEntry* e : optionGroup(group)) {
        QAction* a = menu->addAction(QString::fromUtf16(e->caption));
        a->setCheckable(true);
        a->setObjectName(QString::fromUtf16(e->name));
        const int item = e->item;
        // Each action passes its entry's item. For example, the "5 Secondes" entry reaches
        // MnuPauseTempo_Click, which turns its item into 5.
        connect(a, &QAction::triggered, this, [handler, item] { handler(item); });
        m_options[e] = a;
        actions.append(a);
    }
    return actions;
}

// The entry must already have been added through addOptions; entries the menus never built have no
// action here.
QAction* VklanguesFrm::option(const OptionEntry& entry) const
{
    return m_options.at(&entry);
}

// Checks the action whose item equals item and unchecks the rest of the group; if no item matches,
// the whole group ends up unchecked. setChecked emits toggled, not triggered, so ticking never
// calls the handlers back.
void VklanguesFrm::tick(QStringView group, int item)
{
    for (const OptionEntry* e : optionGroup(group))
        option(*e)->setChecked(e->item == item);
}

// Builds the tool bar with four window keys, one key per game, a random-mode key and an About key.
// The game keys and the random key are checkable, but their checked state is left to whatever the
// controller sets. m_iconJeux and m_iconAleatoire keep those keys so that state can be set from
// elsewhere.
void VklanguesFrm::buildToolBar()
{
    m_iconBar = addToolBar(u"Barre d'icônes"_s);
    m_iconBar->setObjectName(u"IconBar"_s);
    m_iconBar->setMovable(false);
    m_iconBar->setIconSize(QSize(28, 28));
    m_iconBar->setStyleSheet(
        u"QToolBar { spacing: 3px; padding: 2px; }"
        "QToolButton:checked { background: #f3d66b; border: 1px solid #9c7d18; border-radius: 4px; }"_s);
    // Makes a grey, disabled key. The key text also becomes the object name with its spaces
    // removed, e.g. "A Propos" gives "IconAPropos". The window helper or the caller enables the
    // key again.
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
    // Built like the others but enabled by hand. It connects to m_utilisateurs rather than through
    // the window helper.
    QAction* utilisateur = later(u"Utilisateur"_s, u"Pour changer d'Utilisateur"_s, u"U"_s);
    utilisateur->setEnabled(true);
    connect(utilisateur, &QAction::triggered, m_utilisateurs, &GestionUtilisateurs::MnuChangerUtilisateur_Click);
    window(later(u"Aide"_s, u"Pour lancer la fenêtre d'aide vocale"_s, u"?"_s), &VklanguesFrm::MnuAide_Click);
    window(later(u"Rechercher"_s, u"Pour ouvrir la fenêtre de recherche"_s, u"R"_s),
           &VklanguesFrm::MnuRechercher_Click);
    window(later(u"Timeur"_s, u"Pour ouvrir la fenêtre de configuration du Timeur"_s, u"T"_s),
           &VklanguesFrm::MnuTimeur_Click);
    m_iconBar->addSeparator();
    // Both arrays are indexed by numero - 1, so every game from listeDesJeux must be numbered 1 to
    // 8.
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
        // Qt has already flipped a checkable action when triggered fires. Flipping it back cancels
        // that change before the controller is told of the click.
        connect(a, &QAction::triggered, this, [this, n, a] {
            // The pressed state follows the game being played, not the click.
            a->setChecked(!a->isChecked());
            if (m_controleur)
                m_controleur->IconBar_ButtonClick(n);
        });
        // Stored under the same game number as the menu entry in m_mnuJeux.
        m_iconJeux[std::size_t(n)] = a;
    }
    m_iconBar->addSeparator();
    m_iconAleatoire = m_iconBar->addAction(gameIcon(u"?!"_s, QColor(0x34, 0x49, 0x5e)), u"Aleatoire"_s);
    m_iconAleatoire->setObjectName(u"IconAleatoire"_s);
    m_iconAleatoire->setToolTip(u"Mise en fonction du mode Aléatoire"_s);
    m_iconAleatoire->setCheckable(true);
    connect(m_iconAleatoire, &QAction::triggered, this, [this] {
        // The same undo of Qt's automatic toggle as on the game keys. The random key then goes
        // through the same controller entry point, IconBar_ButtonClick.
        m_iconAleatoire->setChecked(!m_iconAleatoire->isChecked());
        if (m_controleur)
            m_controleur->IconBar_ButtonClick(9);
    });
    window(later(u"A Propos"_s, u"Pour ouvrir la fenêtre A Propos"_s, u"i"_s), &VklanguesFrm::MnuApropos_Click);
}

// Two framed labels share the status bar in stretch 4 to 1, so the help panel takes about four
// fifths of the width and the game panel the rest. Both are built with the window as parent;
// addWidget then places them in the status bar.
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
        // The window filters events on both panels, as it does on the menu bar.
        panel->installEventFilter(this);
    }
    statusBar()->addWidget(m_panelAide, 4);
    statusBar()->addWidget(m_panelJeu, 1);
}

// The order is: tick the menu, update the session, persist the value, then repaint. The value is
// written with EcritGeneral under "CouleurDeFond" with the kind "Gnum", rather than through store
// like the other display options.
void VklanguesFrm::MnuFond_Click(int choix)
{
    tick(u"MnuFond", choix);
    m_session.CouleurDeFond = qint16(choix);
    m_settings->EcritGeneral(u"CouleurDeFond"_s, u"Gnum"_s, choix);
    AppliqueCouleurDeFond(qint16(choix));
}

// Lets other code bring the menu in line with a value that has already changed, without running
// the click handler.
void VklanguesFrm::checkResultType(int type)
{
    tick(u"MenuResultat", type);
}

void VklanguesFrm::checkJokerSet(int set)
{
    tick(u"MnuJocker", set);
}

// Shown maps to item 1 and hidden to item 0 of the pause group.
void VklanguesFrm::checkPauseMenu(bool afficher)
{
    tick(u"xMnuPause", afficher ? 1 : 0);
}

void VklanguesFrm::checkRulesMenu(int aideVocale)
{
    tick(u"MnuAideSonore", aideVocale);
}

// Opens one of the kept sub-menus as a context menu at the mouse position. A value not named in
// the switch leaves m null, and nothing opens.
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

void VklanguesFrm::MnuClavier_Click(int type)
{
    tick(u"MnuClavier0", type);
    m_session.TypeClavier = qint16(type);
    // The keyboard is reloaded only if one exists, but the choice is stored either way, so it is
    // ready for the next keyboard that loads.
    if (m_keyboard)
        m_keyboard->ChargeClavier();
    store(u"TypeClavier"_s, u"Num"_s, type);
}

void VklanguesFrm::MnuClavierMarque_Click(int item)
{
    tick(u"MnuClavierMarque", item);
    // Only item 1 means marking the vowels; any other item is stored as kFalse.
    m_session.ClavierMarque = item == 1 ? kTrue : kFalse;
    if (m_keyboard)
        m_keyboard->ChargeClavier();
    store(u"ClavierMarque"_s, u"Log"_s, int(m_session.ClavierMarque));
}

void VklanguesFrm::MnuPauseTempo_Click(int item)
{
    tick(u"MnuPauseTempo", item);
    // Items 1, 2 and 3 give 3, 5 and 7 seconds; item 2, for example, gives 2 × 2 + 1 = 5.
    m_session.PauseTempo = qint16(item * 2 + 1);
    store(u"PauseTempo"_s, u"Num"_s, int(m_session.PauseTempo));
}

void VklanguesFrm::MnuBarreIcon_Click()
{
    // The new state comes from the session flag, not from the action Qt has just toggled. tick
    // then sets the action from that flag, so the two cannot drift apart.
    const bool visible = !isTrue(m_session.BarreIconVoir);
    m_session.BarreIconVoir = visible ? kTrue : kFalse;
    tick(u"MnuBarreIcon", visible ? 1 : 0);
    m_iconBar->setVisible(visible);
    store(u"BarreIconVoir"_s, u"Log"_s, int(m_session.BarreIconVoir));
}

void VklanguesFrm::appliqueCaractereVoir()
{
    // Any non-zero value, 1 or 2, shows m_caligraphie; only 0 hides it.
    const bool visible = m_session.CaractereVoir != 0;
    m_caligraphie->setVisible(visible);
}

void VklanguesFrm::MnuChinois_Click(int item)
{
    tick(u"MnuChinois", item);
    // The chosen item is stored as the value itself: 0, 1 or 2.
    m_session.CaractereVoir = qint16(item);
    appliqueCaractereVoir();
    store(u"CaractereVoir"_s, u"Num"_s, item);
}

void VklanguesFrm::MnuAideEnLigne_Click()
{
    // Flips the session flag, which is the source of truth, then ticks the menu to match and
    // announces the new state in the status bar before storing it.
    const bool on = !isTrue(m_session.AideEnLigneActif);
    m_session.AideEnLigneActif = on ? kTrue : kFalse;
    tick(u"MnuAideEnLigne", on ? 1 : 0);
    AideStatut(on ? u"Aide Activée"_s : u"Aide désactivé"_s);
    store(u"AideEnLigneActif"_s, u"Log"_s, int(m_session.AideEnLigneActif));
}

void VklanguesFrm::MnuEntendreMauvais_Click()
{
    // Flips the flag the same way as MnuAideEnLigne_Click, with no status message.
    const bool on = !isTrue(m_session.EntendreMauvaisresultat);
    m_session.EntendreMauvaisresultat = on ? kTrue : kFalse;
    tick(u"MnuEntendreMauvaisresultat", on ? 1 : 0);
    store(u"EntendreMauvaisresultat"_s, u"Log"_s, int(m_session.EntendreMauvaisresultat));
}
