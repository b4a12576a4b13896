#pragma once

#include <QObject>

struct Session;
struct SettingDef;
class Clock;
class SettingsStore;

// Reads every setting of the current user into the session, converted to the session's types, and
// restarts the session's counters and opening time. Nothing is written. The windows then bring their
// menus and controls in line (Options::loaded).
void loadUserSettings(Session& session, SettingsStore& store, const Clock& clock);

// The options a learner changes while playing: the entries of the display menus, a click on the result
// panel or a joker, the status bar's help switch. Every change goes through choose(): the session holds
// the new value, it is stored at once, and applied() tells the objects that show or use it (the menus
// tick the entry, the result panel redraws, the keyboard changes its captions). After a load, loaded()
// tells them the same of each option, without storing anything.
class Options : public QObject
{
    Q_OBJECT
public:
    // Why an option is applied: chosen now by the learner, or read with the user's settings.
    enum class Cause { Chosen, Loaded };

    explicit Options(Session& session, QObject* parent = nullptr);

    // Where a chosen value is stored (null: the session only).
    void setStore(SettingsStore* store) { m_store = store; }

    // The learner chose `value` for the option `setting` (a user key or the General background).
    void choose(const SettingDef& setting, int value);
    // The option `setting` was just loaded into the session.
    void loaded(const SettingDef& setting);

    // The session's value of an option that holds a number.
    int value(const SettingDef& setting) const;

Q_SIGNALS:
    void applied(const SettingDef& setting, Options::Cause cause);

private:
    Session& m_session;
    SettingsStore* m_store {nullptr};
};
