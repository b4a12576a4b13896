/*
 * Fills the session from the current user's stored settings and routes each later option change
 * through Options. loadUserSettings() zeroes the counters, copies every User key into its session
 * field according to the field's type, then sets the alarm time. Options::choose() updates the
 * session, then the store, then emits applied().
 */
#include "store/UserSettings.h"

#include "core/Clock.h"
#include "core/Session.h"
#include "store/SettingsStore.h"
#include "store/SettingsTable.h"

using namespace Qt::StringLiterals;

void loadUserSettings(Session& s, SettingsStore& store, const Clock& clock)
{
    s.NbBonsResultats = 0;
    s.NbResultats = 0;
    s.goodAnswersGiven = 0;
    s.answersGiven = 0;
    s.EtapeLogo = 0;

    for (const SettingDef* d : TableDesReglages()) {
        if (d->store != SettingStore::User)
            continue;
        const QVariant v = store.Lit(*d);
        // Keys whose session target is monostate are read but kept nowhere.
        if (const auto* number = std::get_if<qint16 Session::*>(&d->session))
            s.** number = qint16(v.toInt());
        else if (const auto* text = std::get_if<QString Session::*>(&d->session))
            s.** text = v.toString();
        else if (const auto* time = std::get_if<QDateTime Session::*>(&d->session))
            s.** time = v.toDateTime();
    }

    s.HeureOuverture = clock.wallNow();
    // The alarm delay is a time of day (hours:minutes) added to the opening time.
    const QTime delay = s.TimeurReglage.isValid() ? s.TimeurReglage.time() : QTime(0, 0);
    // For example, an opening time of 10:15 with a setting of 00:30 gives an alarm at 10:45. An
    // invalid setting gives the opening time itself.
    s.TimeurTempsEnCours = s.HeureOuverture.addSecs(QTime(0, 0).secsTo(delay));
    // An alarm set for the whole session is always switched on at load.
    if (isTrue(s.TimeurTouteSession))
        s.TimeurActif = kTrue;
}

Options::Options(Session& session, QObject* parent)
    : QObject(parent)
    , m_session(session)
{
}

int Options::value(const SettingDef& setting) const
{
    if (const auto* number = std::get_if<qint16 Session::*>(&setting.session))
        return m_session.**number;
    // Settings without a number field in the session read as 0.
    return 0;
}

void Options::choose(const SettingDef& setting, int value)
{
    // A setting without a number field in the session is still stored and signalled; only the
    // session is left as it was.
    if (const auto* number = std::get_if<qint16 Session::*>(&setting.session))
        m_session.** number = qint16(value);
    if (m_store)
        m_store->Ecrit(setting, value);
    Q_EMIT applied(setting, Cause::Chosen);
}

void Options::loaded(const SettingDef& setting)
{
    Q_EMIT applied(setting, Cause::Loaded);
}
