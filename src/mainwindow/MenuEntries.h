#pragma once

#include "core/VbTypes.h"

#include <QString>

#include <span>
#include <vector>

struct SettingDef;

// The display options of the menus, as one table: each line is one menu entry with its caption and
// objectName, the tick group it belongs to, and the setting it stands for with its value. The menus are
// built from it, a click chooses the entry's value (Options::choose), and an entry is ticked when the
// session holds its value, so that an entry and the value it stands for are written once.
struct OptionEntry
{
    const char16_t* group; // the tick group: one entry of a group is ticked at a time
    const char16_t* caption;
    const char16_t* name; // the entry's objectName
    const SettingDef* setting; // the setting chosen
    int value; // the value it is given (a toggle: when ticked)
    bool toggle {false}; // a single entry that ticks and unticks

    // Whether the entry stands for the value held (a logical setting: any non-zero value is "on").
    bool matches(int held) const;
    // The value a click on the entry chooses, the setting holding `held`.
    int valueChosen(int held) const;
};

// Every display option, in menu order.
std::span<const OptionEntry> optionEntries();

// The entries of one tick group, in menu order.
std::vector<const OptionEntry*> optionGroup(QStringView group);

// The entry of a group that stands for `held`; null when none does (a stored value out of range).
const OptionEntry* currentOption(QStringView group, int held);

// The settings the options stand for, each once, in menu order.
std::vector<const SettingDef*> optionSettings();

// Whether a stored logical value means "on" (kTrue, or any non-zero value).
inline bool optionOn(int value)
{
    return value != 0;
}
