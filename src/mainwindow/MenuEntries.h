#pragma once

#include "core/Session.h"

#include <QString>

#include <span>
#include <vector>

// The display options of the menus, as one table: each line is one menu entry with its caption and
// objectName, the tick group it belongs to, the number its handler receives, and the setting it stores
// with its kind and value. The menus are built from it and the settings read at load are replayed
// through it, so that an entry and the value it stands for are written once.
// How a stored option is brought back when the settings are loaded.
enum class Replay {
    Handler, // the group's handler runs on the entry of the stored value, as if it were chosen
    Elsewhere, // the object that owns the setting applies it itself (the result panel, the start-up)
};

struct OptionEntry
{
    const char16_t* group; // the tick group: one entry of a group is ticked at a time
    const char16_t* caption;
    const char16_t* name; // the entry's objectName
    int item; // the number the group's handler receives
    const char16_t* key; // the setting stored
    const char16_t* kind; // its kind: "Log", "Num" (the user's), "Gnum" (general)
    int value; // the value stored and held in the session once chosen (a toggle: once ticked)
    qint16 Session::*field; // where the session holds it
    bool toggle {false}; // a single entry that ticks and unticks; at load only its tick is set
    Replay replay {Replay::Handler};
};

// Every display option, in menu order.
std::span<const OptionEntry> optionEntries();

// The entries of one tick group, in menu order.
std::vector<const OptionEntry*> optionGroup(QStringView group);

// The entry of a group that stands for the session's current value; null when none does (a stored
// value out of range).
const OptionEntry* currentOption(QStringView group, const Session& session);

// Whether a stored logical value means "on" (kTrue, or any non-zero value).
inline bool optionOn(int value)
{
    return value != 0;
}
