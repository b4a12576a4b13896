#pragma once

struct Session;
class SettingsStore;
class Clock;

// Reads every setting of the current user into the session, converted to the session's types, and
// restarts the session's counters and opening time. The windows then bring their menus in line.
void loadUserSettings(Session& session, SettingsStore& store, const Clock& clock);
