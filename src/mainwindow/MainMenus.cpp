/*
 * Builds the main window's menu bar and icon tool bar from one table of rows, kRows, which is read
 * twice. buildMenus walks it in order to nest menus, submenus, commands and option groups;
 * buildToolBar collects the rows that have a tool-bar position, plus one key per game, then sorts
 * and lays them out. Every entry and key goes through run, which calls the row's member-function
 * handler on VklanguesFrm or GestionUtilisateurs and holds the row's name while it runs. A click's
 * own tick is undone: option ticks are set by tick when Options emits applied, game ticks by
 * markGame.
 */
#include "mainwindow/MainMenus.h"

#include "games/Jeux.h"
#include "mainwindow/GestionUtilisateurs.h"
#include "mainwindow/MenuEntries.h"
#include "mainwindow/VklanguesFrm.h"
#include "store/SettingsTable.h"
#include "store/UserSettings.h"
#include "ui/OpenWindows.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QShortcut>
#include <QToolBar>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using Kind = MenuRow::Kind;
using W = VklanguesFrm;
using U = GestionUtilisateurs;

// An entry listed with no action: shown, not available.
constexpr std::monostate kNoAction {};

// The row builders fill only the fields their kind uses; every other field keeps its default
// initializer.
MenuRow menu(QStringView caption, QStringView name)
{
    return {.kind = Kind::Menu, .caption = caption, .name = name};
}

MenuRow subMenu(QStringView caption, QStringView name)
{
    return {.kind = Kind::SubMenu, .caption = caption, .name = name};
}

MenuRow endSubMenu()
{
    return {.kind = Kind::EndSubMenu};
}

MenuRow separator()
{
    return {.kind = Kind::Separator};
}

// item is the number run passes to a handler that takes an int, e.g. 4 for "Écouter en Français";
// it is 0 where the handler takes none.
MenuRow command(QStringView caption, QStringView name, MenuRow::Handler handler, int item = 0,
                QKeyCombination shortcut = {})
{
    return {.kind = Kind::Command,
            .caption = caption,
            .name = name,
            .handler = handler,
            .item = item,
            .shortcut = shortcut};
}

// The group's name travels in name; addOptions lists that group's entries in the menu being built.
MenuRow options(QStringView group)
{
    return {.kind = Kind::Options, .name = group};
}

// One line per entry, in menu order. The tool-bar positions: 1 to 4 the first keys, 13 to 20 the games,
// then the random mode and About.
const std::vector<MenuRow> kRows {
    menu(u"&Fichier", u"MnuFichier"),
    command(u"Setup (installation de fichier)", u"MnuSetup", &W::MnuSetup_Click),
    command(u"Localisation des fichiers", u"MnuLocalisation", &W::MnuLocalisation_Click),
    command(u"Changer d'utilisateur", u"MnuChangerUtilisateur", &U::MnuChangerUtilisateur_Click)
        .waitedFor()
        .withKey(1, u"Utilisateur", u"Pour changer d'Utilisateur", u"U"),
    command(u"Activer ou modifier un utilisateur", u"MnuDefinirUtilisateur", &U::MnuDefinirUtilisateur_Click),
    command(u"Timeur", u"MnuTimeur", &W::MnuTimeur_Click)
        .withKey(4, u"Timeur", u"Pour ouvrir la fenêtre de configuration du Timeur", u"T"),
    separator(),
    command(u"Activation du Mode Sans Écran", u"MnuSansEcranActivation", &W::MnuSansEcran_Click, 4, Qt::Key_F3),
    command(u"Réalisation de cassette ou CD audio", u"MnuCassette", &W::MnuCassette_Click, 0, Qt::Key_F8),
    separator(),
    command(u"Quitter", u"MnuQuitter", &W::MnuQuitter_Click),

    menu(u"&Édition", u"MnuEdition"),
    command(u"Écouter en Chinois", u"MnuEcouter1", &W::MnuEcouter_Click, 1),
    command(u"Écouter en Allemand", u"MnuEcouter2", &W::MnuEcouter_Click, 2),
    command(u"Écouter en Espagnol", u"MnuEcouter3", &W::MnuEcouter_Click, 3),
    command(u"Écouter en Français", u"MnuEcouter4", &W::MnuEcouter_Click, 4),
    command(u"Écouter en Anglais", u"MnuEcouter5", &W::MnuEcouter_Click, 5),
    separator(),
    command(u"Voir en Chinois", u"MnuVoir1", &W::MnuVoir_Click, 1),
    command(u"Voir en Allemand", u"MnuVoir2", &W::MnuVoir_Click, 2),
    command(u"Voir en Espagnol", u"MnuVoir3", &W::MnuVoir_Click, 3),
    command(u"Voir en Français", u"MnuVoir4", &W::MnuVoir_Click, 4),
    command(u"Voir en Anglais", u"MnuVoir5", &W::MnuVoir_Click, 5),
    separator(),
    command(u"Rechercher", u"MnuRechercher", &W::MnuRechercher_Click, 0, Qt::CTRL | Qt::Key_F)
        .withKey(3, u"Rechercher", u"Pour ouvrir la fenêtre de recherche", u"R"),

    menu(u"&Affichage", u"MnuAffichage"),
    subMenu(u"Type de Résultat", u"MenuResultat"),
    options(u"MenuResultat"),
    endSubMenu(),
    subMenu(u"Joker", u"MnuJocker"),
    options(u"MnuJocker"),
    endSubMenu(),
    subMenu(u"Logo", u"MnuLogo"),
    options(u"MnuLogo"),
    endSubMenu(),
    subMenu(u"Clavier", u"MnuClavier0"),
    options(u"MnuClavier0"),
    separator(),
    options(u"MnuClavierMarque"),
    endSubMenu(),
    subMenu(u"Horloge", u"MnuHorloge"), // its entries are the clock's own
    endSubMenu(),
    subMenu(u"Bouton de pause", u"xMnuPause"),
    options(u"xMnuPause"),
    endSubMenu(),
    subMenu(u"Temps de La pause en fin de jeu", u"MnuPauseTempo"),
    options(u"MnuPauseTempo"),
    endSubMenu(),
    options(u"MnuBarreIcon"),
    options(u"MnuAnimation"),
    subMenu(u"Caractères Chinois", u"MnuChinois"),
    options(u"MnuChinois"),
    endSubMenu(),
    subMenu(u"Couleur de fond", u"MnuFond"),
    options(u"MnuFond"),
    endSubMenu(),

    menu(u"&Jeux", u"MnuJeux"),
    MenuRow {.kind = Kind::Games, .handler = &W::MnuJeux_Click, .pressed = true, .toolHandler = &W::IconJeu_Click},
    separator(),
    command(u"Configuration de l'aléatoire", u"MnuConfigAleatoire", &U::MnuConfigAleatoire_Click),
    MenuRow {.kind = Kind::Command,
             .caption = u"Aléatoire",
             .name = u"MnuAleatoire",
             .handler = &W::MnuAleatoire_Click,
             .pressed = true}
        .withKey(21, u"Aleatoire", u"Mise en fonction du mode Aléatoire", u"?!")
        .shownAs(u"Aléatoire"),
    separator(),
    command(u"Jeu sans écran", u"MnuSansEcranJeu", &W::MnuSansEcran_Click, 2),

    menu(u"A&pprentissage", u"MnuApprentissage"),
    command(u"Apprentissage sans écran", u"MnuSansEcranApprentissage", &W::MnuSansEcran_Click, 1),
    command(u"Des heures", u"MnuHeures", kNoAction),
    command(u"Des dates", u"MnuDates", kNoAction),
    command(u"Des couleurs", u"MnuCouleurs", kNoAction),

    menu(u"&Configuration", u"MnuConfiguration"),
    command(u"Des textes", u"MnuConfigTextes", &U::MnuConfigTextes_Click).waitedFor(),
    command(u"Des jeux", u"MnuConfigJeux", &U::MnuConfigJeux_Click).waitedFor(),
    command(u"Des langues", u"MnuConfigLangues", &U::MnuConfigLangues_Click).waitedFor(),
    command(u"Du Timeur", u"MnuDuTimeur", &W::MnuTimeur_Click),
    options(u"MnuEntendreMauvaisresultat"),
    command(u"Assistant de configuration", u"MnuAssistant", &U::MnuAssistant_Click).waitedFor(),
    command(u"Mode Sans Écran", u"MnuSansEcranConfiguration", &W::MnuSansEcran_Click, 0),

    menu(u"A&ide", u"MnuAideMenu"),
    command(u"Aide", u"MnuAide", &W::MnuAide_Click, 0, Qt::Key_F1)
        .withKey(2, u"Aide", u"Pour lancer la fenêtre d'aide vocale", u"?"),
    options(u"MnuAideEnLigne"),
    subMenu(u"Bouton \"Répéter Règle\"", u"MnuAideSonore"),
    options(u"MnuAideSonore"),
    endSubMenu(),
    separator(),
    command(u"Présentation du logiciel", u"MnuPresentation", &W::MnuPresentation_Click),
    command(u"Information utilisateur", u"MnuInfoUtilisateur", &U::MnuInfoUtilisateur_Click),
    command(u"Information système", u"MnuInfoSysteme", &W::MnuInfoSysteme_Click),
    command(u"À propos", u"MnuApropos", &W::MnuApropos_Click)
        .withKey(22, u"A Propos", u"Pour ouvrir la fenêtre À Propos", u"i")
        .shownAs(u"À Propos"),
};

// The tool-bar positions of the eight game keys.
constexpr int kPremiereToucheJeu = 13;

// The menu bar's style: pressing and releasing Alt alone does not put the bar in keyboard mode, where a
// plain letter would open a menu. Alt with a letter still opens that letter's menu.
class BarreSansNavigationAlt : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        // Only this hint is changed, which turns off Alt-alone navigation; every other hint comes
        // from the base style.
        if (hint == QStyle::SH_MenuBar_AltKeyNavigation)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// A menu whose letter carries an accent ("&Édition") also opens with Alt and the letter without it
// (Alt+E): the key every keyboard types, which the menu had before its title took its accent.
void ouvreAussiSansAccent(QMainWindow& window, QMenuBar* bar, QMenu* menu)
{
    const QString titre = menu->title();
    const qsizetype esperluette = titre.indexOf(u'&');
    // No '&', or an '&' as the last character: there is no mnemonic letter, so nothing is added.
    if (esperluette < 0 || esperluette + 1 >= titre.size())
        return;
    const QChar lettre = titre.at(esperluette + 1);
    const QString decomposee = lettre.decomposition();
    // Example: in "&Édition" the letter É decomposes canonically into E plus a combining accent,
    // so the base letter is E; the F of "&Fichier" has no decomposition and returns here.
    if (lettre.decompositionTag() != QChar::Canonical || decomposee.isEmpty() || !decomposee.at(0).isLetter())
        return;
    // Upper-cased, the base letter's code equals its Qt::Key value (E is 0x45, Qt::Key_E), which
    // gives Alt+E.
    const auto touche = Qt::Key(decomposee.at(0).toUpper().unicode());
    // The shortcut is owned by the window; when activated it makes the menu's title the bar's
    // active action.
    auto* raccourci = new QShortcut(QKeySequence(Qt::ALT | touche), &window);
    QObject::connect(raccourci, &QShortcut::activated, menu, [bar, menu] { bar->setActiveAction(menu->menuAction()); });
}

// A tool-bar picture: a few letters on a coloured tile.
QIcon keyIcon(const QString& text, const QColor& colour)
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour.darker(150), 1));
    p.setBrush(colour);
    // The 29-pixel square, inset by 1.5, keeps its one-pixel border inside the 32-pixel picture.
    p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 6, 6);
    QFont f;
    f.setBold(true);
    // A single glyph is drawn at 18 px; two letters such as "Pe" use 13 px so they fit the tile.
    f.setPixelSize(text.size() > 1 ? 13 : 18);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, text);
    return QIcon(pm);
}

// Both arrays are indexed by game number minus one: game 1 gets "Pe" on the first colour.
const std::array<QStringView, 8> kGlyphesJeux {u"Pe", u"An", u"Ch", u"Fo", u"MB", u"Pu", u"Mc", u"Im"};
const std::array<QColor, 8> kCouleursJeux {QColor(0xc0, 0x39, 0x2b), QColor(0x2e, 0x86, 0xc1), QColor(0x27, 0xae, 0x60),
                                           QColor(0x8e, 0x44, 0xad), QColor(0xd3, 0x54, 0x00), QColor(0x16, 0xa0, 0x85),
                                           QColor(0x7f, 0x8c, 0x8d), QColor(0xb7, 0x95, 0x0b)};

// A tool-bar key to lay out: its row, and for a game its number.
struct ToolKey
{
    int position;
    const MenuRow* row;
    int jeu; // 0: not a game
};

} // namespace

const std::vector<MenuRow>& menuRows()
{
    return kRows;
}

QString toolKeyName(QStringView key)
{
    // Example: the key "A Propos" becomes the object name "IconAPropos".
    return u"Icon"_s + key.toString().remove(u' ');
}

MainMenus::MainMenus(QMainWindow& window, Options& options, OpenWindows& openWindows, VklanguesFrm& commands,
                     GestionUtilisateurs& users)
    : QObject(&window)
    , m_window(window)
    , m_options(options)
    , m_openWindows(openWindows)
    , m_commands(commands)
    , m_users(users)
{
    // Menus are built before the tool bar, and both fill m_attendues; the two connections then
    // keep option ticks and waited entries in step.
    buildMenus();
    buildToolBar();
    connect(&m_options, &Options::applied, this, &MainMenus::tick);
    connect(&m_openWindows, &OpenWindows::waitingChanged, this, &MainMenus::attenteChangee);
}

void MainMenus::run(const MenuRow& row, const MenuRow::Handler& handler, int item)
{
    // The row's name is held for the whole handler call, including any wait for a window inside
    // it. attenteChangee, reached during that call, therefore leaves this row's entry and key
    // available. The name is cleared once the handler returns.
    m_declencheur = row.name;
    // The handler's type picks the target: a VklanguesFrm method with or without the item, or a
    // GestionUtilisateurs method. A row listed without action matches none of them and does
    // nothing.
    if (const auto* f = std::get_if<void (VklanguesFrm::*)()>(&handler))
        (m_commands.**f)();
    else if (const auto* g = std::get_if<void (VklanguesFrm::*)(int)>(&handler))
        (m_commands.**g)(item);
    else if (const auto* u = std::get_if<void (GestionUtilisateurs::*)()>(&handler))
        (m_users.**u)();
    m_declencheur = {};
}

QAction* MainMenus::addCommand(QMenu* menu, const MenuRow& row, const QString& caption, const QString& name, int item)
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    a->setCheckable(row.pressed);
    a->setShortcut(row.shortcut);
    // A row without action stays visible but disabled, with no connection and no place among the
    // waited entries.
    if (std::holds_alternative<std::monostate>(row.handler)) {
        a->setEnabled(false);
        return a;
    }
    // row refers to an element of kRows, which lives as long as the program, so the lambda keeps
    // it by reference.
    connect(a, &QAction::triggered, this, [this, a, &row, item] {
        // A ticked entry follows the game being played, not the click.
        if (row.pressed)
            a->setChecked(!a->isChecked());
        run(row, row.handler, item);
    });
    if (row.waited)
        m_attendues.emplace_back(row.name, a);
    return a;
}

void MainMenus::buildMenus()
{
    QMenuBar* bar = m_window.menuBar();
    // setStyle does not give the bar ownership of the style, so the bar is made its parent and
    // deletes it.
    auto* style = new BarreSansNavigationAlt;
    style->setParent(bar);
    bar->setStyle(style);

    // top is the current top-level menu and current the one rows are added to; submenus nest one
    // level under top, and EndSubMenu returns to it. The table must open with a Menu row, since
    // the other kinds use these pointers.
    QMenu* top = nullptr;
    QMenu* current = nullptr;
    for (const MenuRow& row : kRows) {
        switch (row.kind) {
        case Kind::Menu:
            top = current = bar->addMenu(row.caption.toString());
            current->setObjectName(row.name.toString());
            m_menus[row.name.toString()] = current;
            ouvreAussiSansAccent(m_window, bar, current);
            break;
        case Kind::SubMenu:
            current = top->addMenu(row.caption.toString());
            current->setObjectName(row.name.toString());
            m_menus[row.name.toString()] = current;
            break;
        case Kind::EndSubMenu:
            current = top;
            break;
        case Kind::Separator:
            current->addSeparator();
            break;
        case Kind::Command:
            // Among Command rows only "Aléatoire" is pressed, so this keeps its entry for
            // markGame.
            if (QAction* a = addCommand(current, row, row.caption.toString(), row.name.toString(), row.item);
                row.pressed)
                m_mnuAleatoire = a;
            break;
        case Kind::Options:
            addOptions(current, row.name);
            break;
        case Kind::Games:
            // One entry per game, named MnuJeux<n> and stored at index n; n is also the item
            // passed to MnuJeux_Click, e.g. MnuJeux3 for game 3.
            for (const JeuInfo& jeu : listeDesJeux())
                m_mnuJeux[std::size_t(jeu.numero)]
                    = addCommand(current, row, jeu.menu, u"MnuJeux%1"_s.arg(jeu.numero), jeu.numero);
            break;
        }
    }
}

void MainMenus::attenteChangee(bool attente)
{
    // While a window is waited for, the entries of the other waited windows are unavailable; the one
    // that opened it stays, to bring it forward.
    for (const auto& [name, action] : m_attendues)
        action->setEnabled(!attente || name == m_declencheur);
}

void MainMenus::addOptions(QMenu* menu, QStringView group)
{
    for (const OptionEntry* e : optionGroup(group)) {
        QAction* a = menu->addAction(QString::fromUtf16(e->caption));
        a->setCheckable(true);
        a->setObjectName(QString::fromUtf16(e->name));
        connect(a, &QAction::triggered, this, [this, a, e] {
            // The tick follows the value chosen, not the click.
            a->setChecked(!a->isChecked());
            // The entry works out the value to store from the one held now; the tick comes back
            // through tick when Options emits applied.
            m_options.choose(*e->setting, e->valueChosen(m_options.value(*e->setting)));
        });
        m_optionActions[e] = a;
    }
}

QAction* MainMenus::option(const OptionEntry& entry) const
{
    // at throws std::out_of_range for an entry that was never placed in a menu.
    return m_optionActions.at(&entry);
}

QMenu* MainMenus::menuNamed(const QString& name) const
{
    const auto it = m_menus.find(name);
    // Null for a name no row created; popup relies on this.
    return it == m_menus.end() ? nullptr : it->second;
}

void MainMenus::tick(const SettingDef& setting)
{
    // The value is read once; every entry bound to this setting, in any menu, is ticked or cleared
    // by whether it matches that value.
    const int held = m_options.value(setting);
    for (const auto& [entry, action] : m_optionActions) {
        if (entry->setting == &setting)
            action->setChecked(entry->matches(held));
    }
}

void MainMenus::buildToolBar()
{
    m_iconBar = m_window.addToolBar(u"Barre d'icônes"_s);
    m_iconBar->setObjectName(u"IconBar"_s);
    m_iconBar->setMovable(false);
    m_iconBar->setIconSize(QSize(28, 28));
    m_iconBar->setStyleSheet(
        u"QToolBar { spacing: 3px; padding: 2px; }"
        "QToolButton:checked { background: #f3d66b; border: 1px solid #9c7d18; border-radius: 4px; }"_s);

    // Game rows give one key per game at position 13 + n − 1 (game 1 at 13, game 8 at 20); other
    // rows are taken only when they have a positive tool-bar position.
    std::vector<ToolKey> keys;
    for (const MenuRow& row : kRows) {
        if (row.kind == Kind::Games) {
            for (const JeuInfo& jeu : listeDesJeux())
                keys.push_back({kPremiereToucheJeu + jeu.numero - 1, &row, jeu.numero});
        } else if (row.toolPosition > 0) {
            keys.push_back({row.toolPosition, &row, 0});
        }
    }
    std::ranges::sort(keys, {}, &ToolKey::position);
    int previous = 0;
    for (const ToolKey& k : keys) {
        // Trace with positions 1, 2, 3, 4, 13 … 20, 21, 22: the jump from 4 to 13 adds a
        // separator. The step from 20 to 21 adds one through the next test, since 21 is not a
        // game. The step from 21 to 22 adds none.
        if (previous > 0 && k.position > previous + 1)
            m_iconBar->addSeparator();
        // Beside the games, with the random mode.
        if (previous >= kPremiereToucheJeu && previous < kPremiereToucheJeu + 8 && k.jeu == 0)
            m_iconBar->addSeparator();
        previous = k.position;
        const MenuRow& row = *k.row;
        // A key counts as a game's when jeuParNumero finds its number; other keys are drawn from
        // their row's glyph, darker when the key can be pressed.
        const JeuInfo* jeu = jeuParNumero(k.jeu);
        const QIcon icon = jeu
            ? keyIcon(kGlyphesJeux[std::size_t(k.jeu - 1)].toString(), kCouleursJeux[std::size_t(k.jeu - 1)])
            : keyIcon(row.glyph.toString(), row.pressed ? QColor(0x34, 0x49, 0x5e) : QColor(0x8a, 0x8f, 0x99));
        // The label is the row's toolText when it has one, else its toolKey.
        const QStringView texte = row.toolText.isEmpty() ? row.toolKey : row.toolText;
        QAction* a = m_iconBar->addAction(icon, jeu ? jeu->bouton : texte.toString());
        a->setObjectName(jeu ? u"IconJeu%1"_s.arg(k.jeu) : toolKeyName(row.toolKey));
        a->setToolTip(jeu ? jeu->infoBulle : row.toolTip.toString());
        a->setCheckable(row.pressed);
        // Game keys run the Games row's tool handler with the game number; a row without a tool
        // handler runs its menu handler with its own item.
        const bool toolHandler = !std::holds_alternative<std::monostate>(row.toolHandler);
        const int item = jeu ? k.jeu : row.item;
        connect(a, &QAction::triggered, this, [this, a, &row, toolHandler, item] {
            // The pressed state follows the game being played, not the click.
            if (row.pressed)
                a->setChecked(!a->isChecked());
            run(row, toolHandler ? row.toolHandler : row.handler, item);
        });
        // Waited keys join m_attendues under their row's name, beside the row's menu entry.
        if (row.waited)
            m_attendues.emplace_back(row.name, a);
        if (jeu)
            m_iconJeux[std::size_t(k.jeu)] = a;
        else if (row.pressed)
            m_iconAleatoire = a;
    }
}

void MainMenus::setGameCommandsEnabled(bool enabled)
{
    // The whole tool bar is disabled, its non-game keys included; the menu MnuJeux must exist,
    // because menuNamed returns null for a missing name.
    m_iconBar->setEnabled(enabled);
    menuNamed(u"MnuJeux"_s)->setEnabled(enabled);
}

void MainMenus::markGame(int numero)
{
    // Slots 1 … 8 are read as the builders filled them. 9 ticks "Aléatoire", and any other number,
    // such as 0, releases every game and the random mode.
    for (int n = 1; n <= 8; ++n) {
        m_iconJeux[std::size_t(n)]->setChecked(n == numero);
        m_mnuJeux[std::size_t(n)]->setChecked(n == numero);
    }
    m_mnuAleatoire->setChecked(numero == 9);
    m_iconAleatoire->setChecked(numero == 9);
}

void MainMenus::setGameAvailable(int numero, bool available)
{
    // numero indexes both arrays directly, so it must be a built game number.
    m_mnuJeux[std::size_t(numero)]->setEnabled(available);
    m_iconJeux[std::size_t(numero)]->setEnabled(available);
}

void MainMenus::setToolBarVisible(bool visible)
{
    m_iconBar->setVisible(visible);
}

void MainMenus::popup(PopupMenu menu)
{
    QString name;
    // Each case names the submenu the table built under that objectName; a name with no menu pops
    // up nothing.
    switch (menu) {
    case PopupMenu::TypeResultat:
        name = u"MenuResultat"_s;
        break;
    case PopupMenu::Jocker:
        name = u"MnuJocker"_s;
        break;
    case PopupMenu::Pause:
        name = u"xMnuPause"_s;
        break;
    case PopupMenu::AideSonore:
        name = u"MnuAideSonore"_s;
        break;
    case PopupMenu::Chinois:
        name = u"MnuChinois"_s;
        break;
    case PopupMenu::Logo:
        name = u"MnuLogo"_s;
        break;
    case PopupMenu::Clavier:
        name = u"MnuClavier0"_s;
        break;
    }
    if (QMenu* m = menuNamed(name))
        m->popup(QCursor::pos());
}
