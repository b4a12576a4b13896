/*
 * Keeps the alarm's deadline on the monotonic clock and computes the clock readings from it.
 * ChargementReglages sets the opening time and a first deadline. DemarreDecompte, Rappel and
 * FermetureReglage move the deadline through fixeEcheance. Active, Desactive and Arrete only flip
 * TimeurActif in the Session, which both AlarmeEchue and reading 2 read.
 */
#include "timer/Timeur.h"

#include "core/Clock.h"
#include "core/Session.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;
using namespace std::chrono;

Timeur::Timeur(Session& session, const Clock& clock)
    : m_session(session)
    , m_clock(clock)
{
}

void Timeur::ChargementReglages()
{
    m_ouverture = m_clock.now();
    m_session.HeureOuverture = m_clock.wallNow();
    fixeEcheance(m_ouverture + delai());
    if (isTrue(m_session.TimeurTouteSession))
        m_session.TimeurActif = kTrue;
}

QDateTime Timeur::Reglage(int heures, int minutes)
{
    // Only the time part carries the delay; the date is fixed and out-of-range values are clamped,
    // so Reglage(25, 70) stores 23:59.
    return QDateTime(QDate(1899, 12, 30), QTime(std::clamp(heures, 0, 23), std::clamp(minutes, 0, 59)));
}

int Timeur::heuresDe(const QDateTime& reglage)
{
    return reglage.isValid() ? reglage.time().hour() : 0;
}

int Timeur::minutesDe(const QDateTime& reglage)
{
    return reglage.isValid() ? reglage.time().minute() : 0;
}

seconds Timeur::delai() const
{
    const QDateTime& r = m_session.TimeurReglage;
    // Seconds from midnight to the stored time: 01:30 gives 5400 s. An invalid setting gives no
    // delay.
    return r.isValid() ? seconds(QTime(0, 0).secsTo(r.time())) : seconds(0);
}

void Timeur::Active()
{
    m_session.TimeurActif = kTrue;
}

void Timeur::Desactive()
{
    m_session.TimeurActif = kFalse;
}

void Timeur::DemarreDecompte()
{
    fixeEcheance(m_clock.now() + delai());
}

void Timeur::Rappel()
{
    // Counted from the missed deadline, not from now: an alarm due at T and postponed at T+3 min
    // rings again at T+10 min.
    fixeEcheance(m_echeance + minutes(10));
}

void Timeur::Arrete()
{
    m_session.TimeurActif = kFalse;
}

void Timeur::FermetureReglage()
{
    // A zero delay disarms first, so an alarm set to 00:00 never starts a countdown that would
    // ring at once.
    if (delai() == seconds(0)) {
        m_session.TimeurActif = kFalse;
        m_session.TimeurTouteSession = kFalse;
    }
    if (isTrue(m_session.TimeurActif))
        DemarreDecompte();
}

bool Timeur::AlarmeEchue() const
{
    // Stays true on every later check until the alarm is disarmed or its deadline moved.
    return isTrue(m_session.TimeurActif) && m_clock.now() >= m_echeance;
}

seconds Timeur::resteAvantAlarme() const
{
    return std::max(seconds(0), duration_cast<seconds>(m_echeance - m_clock.now()));
}

seconds Timeur::depuisOuverture() const
{
    return duration_cast<seconds>(m_clock.now() - m_ouverture);
}

std::optional<Timeur::Affichage> Timeur::TexteHorloge(int choix) const
{
    switch (choix) {
    case 1:
        return Affichage {m_clock.wallNow().time().toString(u"hh:mm"_s), u"Heure système:"_s};
    case 2:
        // Reading 2 shows "Inactif" whenever the alarm isn't armed, whatever the deadline.
        return Affichage {isTrue(m_session.TimeurActif) ? hhmm(resteAvantAlarme()) : u"Inactif"_s, u"Timeur dans:"_s};
    case 3:
        return Affichage {hhmm(depuisOuverture()), u"Ouvert depuis:"_s};
    default:
        return std::nullopt;
    }
}

QString Timeur::heureSysteme() const
{
    return m_clock.wallNow().time().toString(u"hh:mm:ss"_s);
}

QString Timeur::texteReglage() const
{
    return QTime(0, 0).addSecs(int(delai().count())).toString(u"hh:mm:ss"_s);
}

QString Timeur::heureAlerte() const
{
    // Uses the setting as it is now, not the stored deadline, so it shows when a countdown started
    // now would end.
    return m_clock.wallNow().addSecs(delai().count()).time().toString(u"hh:mm:ss"_s);
}

QString Timeur::ImageLogo(bool arme, int frame)
{
    static const std::array<QString, 6> armed {u"TIMER4.BMP"_s, u"TIMER1.BMP"_s, u"TIMER2.BMP"_s,
                                               u"TIMER1.BMP"_s, u"TIMER3.BMP"_s, u"TIMER1.BMP"_s};
    static const std::array<QString, 6> disarmed {u"TIMER2D.BMP"_s, u"TIMER1D.BMP"_s, u"TIMER2D.BMP"_s,
                                                  u"TIMER1D.BMP"_s, u"TIMER2D.BMP"_s, u"TIMER3D.BMP"_s};
    // Frames outside 0 … 5 are clamped to the nearest end.
    const auto f = std::size_t(std::clamp(frame, 0, 5));
    return arme ? armed[f] : disarmed[f];
}

QString Timeur::fichierSonnerie()
{
    return u"Reveil.wav"_s;
}

qint16 Timeur::CouleurSuivante(qint16 couleur)
{
    // Any value other than 1 … 3, 0 and 4 included, leads back to 1.
    switch (couleur) {
    case 1:
        return 2;
    case 2:
        return 3;
    case 3:
        return 4;
    default:
        return 1;
    }
}

QString Timeur::hhmm(seconds d)
{
    // Seconds are cut to whole minutes and negatives to zero. For example, 90061 s is 1501 min,
    // which gives hour 25 % 24 = 1 and minute 1, so "01:01".
    const qint64 total = std::max<qint64>(0, d.count()) / 60;
    return u"%1:%2"_s.arg((total / 60) % 24, 2, 10, QChar(u'0')).arg(total % 60, 2, 10, QChar(u'0'));
}

void Timeur::fixeEcheance(milliseconds echeance)
{
    m_echeance = echeance;
    // The display time is worked out once, as the monotonic time left added to the wall clock now.
    // A later change of the wall clock leaves it as it is until the next call.
    m_session.TimeurTempsEnCours = m_clock.wallNow().addMSecs((echeance - m_clock.now()).count());
}
