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

// Appends one record; false with the reason when it could not be written.
bool AjouteEnregistrement(SettingsStore& store, const EnregistrementSession& fiche, QString* error = nullptr);
// Every stored record, oldest first; an empty list when the table is missing.
QList<EnregistrementSession> LitStatistiques(SettingsStore& store);
// The records of one user slot (any case), oldest first.
QList<EnregistrementSession> StatistiquesDe(const QList<EnregistrementSession>& fiches, const QString& utilisateur);

// Files the end of the session of `utilisateur`: his record and his clock settings ("HorlogeAfficher",
// "ChoixHorloge"), written to his own table whatever table the store points at, in one transaction.
bool EnregistreFinDeSession(SettingsStore& store, const Session& session, const QString& utilisateur,
                            const QDateTime& maintenant, QString* error = nullptr);

// Totals of all stored sessions of all users and of the present one.
struct TotauxStatistiques
{
    double ouvertures {0}; // N
    double minutes {0}; // T
    double pondere {0}; // W, results weighted by minutes
    double resultats {0}; // S
};
TotauxStatistiques SommeStatistiques(const QList<EnregistrementSession>& fiches, int resultatSession,
                                     int minutesSession);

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

// The straight line nearest to values taken at 1, 2, 3 … (least squares): value ≈ pente × x + origine.
// One value gives a flat line through it; none gives zero.
struct DroiteTendance
{
    double pente {0};
    double origine {0};
    double en(double x) const { return pente * x + origine; }
};
DroiteTendance Tendance(const QList<double>& valeurs);
