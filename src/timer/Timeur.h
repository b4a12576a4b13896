#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>
#include <optional>

struct Session;
class Clock;

// The alarm timer and the three readings of the main window's clock. The alarm's delay
// (`TimeurReglage`) is a time of day used as a duration, minutes in steps of five; once armed, the
// moment it rings is counted on the monotonic clock, so that a change of the time of day (summer time,
// a corrected clock) neither fires nor delays it. `TimeurTempsEnCours` follows as the time of day it
// stands for, for display.
class Timeur
{
public:
    Timeur(Session& session, const Clock& clock);

    // After each load of the settings: the opening time is now, the alarm would ring one delay later,
    // and it is armed when it is asked for at every session.
    void ChargementReglages();

    // The delay of `heures` hours and `minutes` minutes as the setting stores it.
    static QDateTime Reglage(int heures, int minutes);
    // Hours and minutes of a stored delay (an invalid one is 00:00).
    static int heuresDe(const QDateTime& reglage);
    static int minutesDe(const QDateTime& reglage);
    // Delay of the current setting.
    std::chrono::seconds delai() const;

    void Active();
    void Desactive();
    // The countdown starts now: the alarm rings one delay later.
    void DemarreDecompte();
    // "Rappel dans 10 Minutes": ten minutes after the moment it should have rung.
    void Rappel();
    // The alarm window's "Ok": the alarm is disarmed.
    void Arrete();
    // The alarm timer window closes: a delay of 00:00 disarms the alarm and its arming at every
    // session; an armed alarm counts down from now.
    void FermetureReglage();

    // Armed and its moment reached.
    bool AlarmeEchue() const;
    // Time left before the alarm rings, never below zero.
    std::chrono::seconds resteAvantAlarme() const;
    // Time since the settings were loaded.
    std::chrono::seconds depuisOuverture() const;

    struct Affichage
    {
        QString horloge; // `Horloge`
        QString legende; // `HorlogeTxt`
    };
    // The clock's reading for `ChoixHorloge` 1 … 3; none for any other value (the clock stays as it is).
    std::optional<Affichage> TexteHorloge(int choix) const;
    // The alarm timer window's lines: the time of day, the delay, and when the alarm would ring if it
    // were armed now, "hh:mm:ss".
    QString heureSysteme() const;
    QString texteReglage() const;
    QString heureAlerte() const;

    // Picture of frame 0 … 5 of the alarm's animation, armed or not.
    static QString ImageLogo(bool arme, int frame);
    // Frame at which the alarm rings.
    static constexpr int kFrameSonnerie = 1;
    static QString fichierSonnerie();

    // Clock colour after a left click: button face → 1 → 2 → 3 → button face (stored as 4).
    static qint16 CouleurSuivante(qint16 couleur);

    // "hh:mm" of a duration, hours taken modulo 24.
    static QString hhmm(std::chrono::seconds d);

private:
    void fixeEcheance(std::chrono::milliseconds echeance);

    Session& m_session;
    const Clock& m_clock;
    std::chrono::milliseconds m_ouverture {0};
    std::chrono::milliseconds m_echeance {0};
};
