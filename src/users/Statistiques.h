#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

struct Session;
class SettingsStore;

// The statistics of the sessions: one record per finished session in StatistiquesTable of the settings
// database, appended and never changed, and the figures the closing window draws from them.

// One finished session. `tempspasse` is the session's length in whole minutes (hours included).
struct EnregistrementSession
{
    int acces {1};
    QString utilisateur;
    int resultat {0};
    int resultatMoyen {0};
    int tempspasse {0};
    QDateTime date;
};

// Whole minutes from `debut` to `fin`: 1 h 05 min 30 s gives 65; a negative span gives 0.
int MinutesEntieres(const QDateTime& debut, const QDateTime& fin);

// The duration as "hh:mm:ss"; hours beyond 23 are written in full.
QString TexteDuree(qint64 secondes);

// The record of `utilisateur`'s session opened at `ouverture`, scored `resultat` per cent, ending at
// `maintenant`. The weighted result counts a session scored 0 % as 1 %, so that its minutes weigh.
EnregistrementSession FicheDeSession(const QString& utilisateur, int resultat, const QDateTime& ouverture,
                                     const QDateTime& maintenant);

// The result a session is filed with, in per cent: its good answers among the answers really given,
// rounded as the result display rounds. The display starts at 10 of 10, which are no answers; a session
// without any answer has no result and is filed as one without a good answer, at 0 %.
int ResultatAEnregistrer(const Session& session);

// Appends one record; false with the reason when it could not be written.
bool AjouteEnregistrement(SettingsStore& store, const EnregistrementSession& fiche, QString* error = nullptr);
// Every stored record, oldest first; an empty list when the table is missing.
QList<EnregistrementSession> LitStatistiques(SettingsStore& store);

// Files the end of the session of `utilisateur`: his record and his clock settings ("HorlogeAfficher",
// "ChoixHorloge"), written to his own table whatever table the store points at, in one transaction.
bool EnregistreFinDeSession(SettingsStore& store, const Session& session, const QString& utilisateur,
                            const QDateTime& maintenant, QString* error = nullptr);

// The figures of the closing window are drawn from summaries of the records, kept by the settings
// database itself (triggers on the table of records keep them up to date whoever writes it), so that a
// table of a million records opens the window at once: the totals of all sessions in one row, and each
// learner's sessions by day. They are made, from the records already there, the first time a record is
// added or the window opens; a database that cannot be written gets them for the time of its reading
// only. Every figure takes a stored value within what a session can have: 0 or 1 opening, a result of
// 0 to 100 %, minutes from 0 to a year's, a weighted result from 0 to 100 times the minutes.

// Makes the summaries of the records where they are missing. False, with the reason, when the database
// refuses them.
bool PrepareResumes(SettingsStore& store, QString* error = nullptr);

// Totals of all stored sessions of all users and of the present one.
struct TotauxStatistiques
{
    double ouvertures {0}; // N
    double minutes {0}; // T
    double pondere {0}; // W, results weighted by minutes
    double resultats {0}; // S
};
// The totals of the stored sessions and of the present one, scored `resultatSession` per cent over
// `minutesSession` minutes.
TotauxStatistiques LitTotaux(SettingsStore& store, int resultatSession, int minutesSession);

// The texts of the page "Générale".
struct PageGenerale
{
    QString ouvertures;
    QString tempsPasse; // "2 H 05 ''"
    QString tempsMoyen; // "15 ''"
    QString moyenne; // "52%"
    QString moyennePonderee; // "76%"
};
// With no minute at all the weighted average is the plain one: every session weighs the same.
PageGenerale TextesGenerale(const TotauxStatistiques& totaux);

// A learner's progress, as the plot draws it: one point per session, or, past kPlusDePoints sessions,
// one point per day, per week or per few weeks, so that there are never more points than that. A point
// over several sessions has their mean result and their minutes added up.
struct PointProgres
{
    double x {0}; // the session's rank from 1, or the point's first day (Julian day number)
    double resultat {0};
    double minutes {0};
    // When: the Julian day number, and the time of day as its fraction; 0 for a session without a date.
    double jour {0};
    int sessions {1}; // the sessions the point stands for
};
struct Progression
{
    static constexpr int kPlusDePoints = 300;
    int sessions {0}; // the learner's sessions, all of them
    int joursParPoint {0}; // 0: a point per session; else the days each point covers (1, 7, 14 …)
    QList<PointProgres> points;
    bool presente {false}; // the last point holds the present session, not filed yet
};
// The Julian day number of `moment` with the time of day as its fraction; 0 for an invalid moment.
double JourDe(const QDateTime& moment);
// Adds the present session, scored `resultat` per cent over `minutes`, ending at `maintenant`: a point of
// its own, or, when a point stands for days, into the point of its day.
void AjouteSessionPresente(Progression& progression, int resultat, int minutes, const QDateTime& maintenant);
// The progress of `utilisateur` (a user slot, any case), read from the summaries.
Progression LitProgression(SettingsStore& store, const QString& utilisateur);
// A point per session, in their order.
Progression ProgressionDesSessions(const QList<EnregistrementSession>& sessions);

// The straight line nearest to values taken at 1, 2, 3 … (least squares): value ≈ pente × x + origine.
// One value gives a flat line through it; none gives zero.
struct DroiteTendance
{
    double pente {0};
    double origine {0};
    double en(double x) const { return pente * x + origine; }
};
DroiteTendance Tendance(const QList<double>& valeurs);
// The same for values taken at the abscissas `x`.
DroiteTendance Tendance(const QList<double>& x, const QList<double>& valeurs);
