#pragma once

#include <QKeyCombination>
#include <QString>
#include <QStringView>

#include <variant>
#include <vector>

class GestionUtilisateurs;
class VklanguesFrm;

// The main window's menu bar and tool bar as one table, in menu order: the menus and sub-menus, the
// commands with their caption, objectName, shortcut and handler, the groups of display options (whose
// entries and settings are in the options table, MenuEntries.h), and for the commands that have one,
// their tool-bar key. The menu bar and the tool bar are both built from it, so an entry is added in one
// line and its menu entry and key always do the same thing.
struct MenuRow
{
    enum class Kind {
        Menu, // a menu of the bar; the rows that follow go in it
        SubMenu, // a sub-menu of the current menu; the rows up to EndSubMenu go in it
        EndSubMenu,
        Separator,
        Command, // one entry, one handler
        Options, // the entries of one group of the options table (each chooses its value); `name` is the group
        Games, // the eight games of the game table, entries and tool-bar keys
    };
    // The handler of an entry; none: the entry is shown but not yet available. An indexed handler
    // receives `item`.
    using Handler = std::variant<std::monostate, void (VklanguesFrm::*)(), void (VklanguesFrm::*)(int),
                                 void (GestionUtilisateurs::*)()>;

    Kind kind {Kind::Command};
    QStringView caption {};
    QStringView name {}; // the objectName of the entry or menu; for Options, the group
    Handler handler {};
    int item {0};
    QKeyCombination shortcut {};
    // Opens a window that is waited for (DialogueFerme): unavailable while another window is.
    bool waited {false};
    // Ticked (and its tool-bar key pressed) for the game being played, not by its own click.
    bool pressed {false};
    // The tool-bar key: its position (0: none), key, tool tip and the letters of its picture. A key
    // does what the entry does; a game key uses `toolHandler` when it has one. The key names the key's
    // action ("Icon" and the key without spaces) and is its text, unless `toolText` spells it otherwise.
    int toolPosition {0};
    QStringView toolKey {};
    QStringView toolTip {};
    QStringView glyph {};
    QStringView toolText {};
    Handler toolHandler {};

    MenuRow withKey(int position, QStringView key, QStringView tip, QStringView letters) const
    {
        MenuRow r = *this;
        r.toolPosition = position;
        r.toolKey = key;
        r.toolTip = tip;
        r.glyph = letters;
        return r;
    }
    // The key's text where its key, which names it, is not written as French writes it.
    MenuRow shownAs(QStringView text) const
    {
        MenuRow r = *this;
        r.toolText = text;
        return r;
    }
    MenuRow waitedFor() const
    {
        MenuRow r = *this;
        r.waited = true;
        return r;
    }
};

// The whole table, in menu order.
const std::vector<MenuRow>& menuRows();

// The objectName of the tool-bar key of a command (its key without spaces after "Icon").
QString toolKeyName(QStringView key);
