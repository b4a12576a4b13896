#pragma once

#include "games/GameView.h"
#include "mainwindow/MenuTable.h"

#include <QObject>
#include <QString>

#include <array>
#include <map>
#include <utility>
#include <vector>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;
class GestionUtilisateurs;
class OpenWindows;
class Options;
class VklanguesFrm;
struct OptionEntry;
struct SettingDef;

// The main window's menu bar and tool bar, built from the menu table (MenuTable.h) and the options
// table (MenuEntries.h). A menu entry and its tool-bar key take one path: the row's handler runs on the
// window's commands or the learners' entries. A display option chosen goes to Options::choose, and every
// entry of an option is ticked as the session holds it whenever Options applies it (chosen or loaded).
// While a window is waited for, the entries of the other waited windows are unavailable.
class MainMenus : public QObject
{
    Q_OBJECT
public:
    MainMenus(QMainWindow& window, Options& options, OpenWindows& openWindows, VklanguesFrm& commands,
              GestionUtilisateurs& users);

    // Game commands: the menu "Jeux" and the tool bar, available or not.
    void setGameCommandsEnabled(bool enabled);
    // Ticks the entry and presses the key of game 1 … 8, or "Aléatoire" for 9; releases the others.
    void markGame(int numero);
    // A game without a board keeps its entry and key, unavailable.
    void setGameAvailable(int numero, bool available);
    // The tool bar shown or hidden (BarreIconVoir).
    void setToolBarVisible(bool visible);
    // Pops up one of the menus of the controls around the board at the pointer.
    void popup(PopupMenu menu);

    QMenu* menuNamed(const QString& name) const;
    QAction* option(const OptionEntry& entry) const;

private:
    void buildMenus();
    void buildToolBar();
    QAction* addCommand(QMenu* menu, const MenuRow& row, const QString& caption, const QString& name, int item);
    void addOptions(QMenu* menu, QStringView group);
    // Runs a row's handler (the entry's, or its tool-bar key's) with the entry's item number.
    void run(const MenuRow& row, const MenuRow::Handler& handler, int item);
    // Ticks every entry of the options that stand for `setting` as the session holds it.
    void tick(const SettingDef& setting);
    // A wait for a window began or ended: the other waited entries follow.
    void attenteChangee(bool attente);

    QMainWindow& m_window;
    Options& m_options;
    OpenWindows& m_openWindows;
    VklanguesFrm& m_commands;
    GestionUtilisateurs& m_users;

    // Menus by objectName; the game entries and keys indexed by game number (index 0 unused).
    std::map<QString, QMenu*> m_menus;
    std::array<QAction*, 9> m_mnuJeux {};
    QAction* m_mnuAleatoire {nullptr};
    // The display options, by their line of the options table.
    std::map<const OptionEntry*, QAction*> m_optionActions;
    // The entries and keys of waited windows, by the name of their row; the row being run.
    std::vector<std::pair<QStringView, QAction*>> m_attendues;
    QStringView m_declencheur;

    // Tool bar: the game keys 1 … 8 and the random key.
    QToolBar* m_iconBar {nullptr};
    std::array<QAction*, 9> m_iconJeux {};
    QAction* m_iconAleatoire {nullptr};
};
