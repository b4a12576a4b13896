/*
 * Files each ended session in StatistiquesTable and answers the statistics windows from it.
 * Reading goes through two summaries: a single totals row (Cle = 1) and one row per learner and
 * day. construitResumes builds them from the records and, in the file's own schema, keeps them
 * current with insert, delete and update triggers; when the file refuses them, a temp copy is
 * built again at each reading. AjouteEnregistrement prepares the summaries before inserting, so
 * the insert trigger counts the new record. The rest turns totals and records into texts, curve
 * points and a least-squares trend.
 */
#include "users/Statistiques.h"

#include "core/Session.h"
#include "games/Resultat.h"
#include "store/SettingsStore.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
// Fields of a record, in the order every SELECT and INSERT here uses; figures and LitStatistiques
// read results back by these indexes.
const QString kTable = u"StatistiquesTable"_s;
const QStringList kChamps {u"Acces"_s, u"utilisateur"_s, u"resultat"_s, u"resultatMoyen"_s, u"tempspasse"_s, u"Date"_s};
// The summaries and the triggers that keep them.
const QString kTotaux = u"StatistiquesTotaux"_s;
const QString kJours = u"StatistiquesJours"_s;
const QString kIndex = u"StatistiquesParUtilisateur"_s;
const QStringList kDeclencheurs {u"StatistiquesAjout"_s, u"StatistiquesRetrait"_s, u"StatistiquesChangement"_s};
// The longest a session can be, in minutes: a year.
constexpr int kPlusDeMinutes = 366 * 24 * 60;

// The driver's error text, or a fixed phrase when it gives none.
QString statementFailed(const QSqlQuery& q)
{
    const QString why = q.lastError().text().trimmed();
    return why.isEmpty() ? u"écriture refusée"_s : why;
}

// The figures of a record in SQL, each within what a session can have (NULL for a missing value),
// read from the columns of `ligne` ("NEW.", "OLD." or none).
struct Figures
{
    // Each member is an SQL expression to splice into a statement, not a value.
    QString acces, utilisateur, resultat, pondere, minutes, jour, instant;
};

Figures figures(Database& db, const QString& table, const QString& ligne)
{
    QStringList c;
    for (const QString& champ : kChamps) {
        // A field without a column in the file becomes NULL in every expression built from it.
        const QString nom = db.columnName(table, champ);
        c << (nom.isEmpty() ? u"NULL"_s : ligne + Database::quoted(nom));
    }
    Figures f;
    const auto borne = [](const QString& v, const QString& haut) {
        // SQLite's many-argument MIN and MAX give NULL when an argument is NULL, so a missing
        // value stays NULL until a COALESCE; a result of 130 becomes 100, -5 becomes 0.
        return u"MAX(0, MIN(%1, CAST(%2 AS INTEGER)))"_s.arg(haut, v);
    };
    f.acces = borne(c[0], u"1"_s);
    // Learners are matched without regard to case, and an absent name becomes ''.
    f.utilisateur = u"COALESCE(lower(CAST(%1 AS TEXT)), '')"_s.arg(c[1]);
    f.resultat = borne(c[2], u"100"_s);
    f.minutes = borne(c[4], QString::number(kPlusDeMinutes));
    // The weighted result is bounded by 100 times the bounded minutes: 30 minutes allow at most
    // 3000.
    f.pondere = borne(c[3], u"100 * "_s + f.minutes);
    // The day the session was filed (Julian day number), 0 for a record without a date.
    f.jour = u"COALESCE(CAST(julianday(substr(CAST(%1 AS TEXT), 1, 10)) + 0.5 AS INTEGER), 0)"_s.arg(c[5]);
    // The same with the time of day as a fraction (the local time written, its offset left aside).
    f.instant = u"COALESCE(julianday(substr(CAST(%1 AS TEXT), 1, 19)) + 0.5, 0)"_s.arg(c[5]);
    return f;
}

// The statements that add a record to the summaries (`signe` "+") or take it away ("-").
QStringList porte(const Figures& f, const QString& signe)
{
    // Every statement relies on the totals row with Cle = 1 that construitResumes inserts.
    const QString totaux
        = u"UPDATE %1 SET Ouvertures = Ouvertures %2 COALESCE(%3, 0), Minutes = Minutes %2 "
          "COALESCE(%4, 0), Pondere = Pondere %2 COALESCE(%5, 0), Resultats = Resultats %2 "
          "COALESCE(%6, 0) WHERE Cle = 1"_s.arg(kTotaux, signe, f.acces, f.minutes, f.pondere, f.resultat);
    // Adding upserts the day row: a new learner and day start at one session, an existing one is
    // added to.
    if (signe == u"+"_s)
        return {totaux,
                u"INSERT INTO %1 VALUES (%2, %3, 1, COALESCE(%4, 0), COALESCE(%5, 0)) ON CONFLICT (Utilisateur, "
                "Jour) DO UPDATE SET Sessions = Sessions + 1, Minutes = Minutes + excluded.Minutes, Resultats = "
                "Resultats + excluded.Resultats"_s.arg(kJours, f.utilisateur, f.jour, f.minutes, f.resultat)};
    // Taking away decrements the day row, then deletes it once it counts no session.
    const QString jour = u"Utilisateur = %1 AND Jour = %2"_s.arg(f.utilisateur, f.jour);
    return {totaux,
            u"UPDATE %1 SET Sessions = Sessions - 1, Minutes = Minutes - COALESCE(%2, 0), Resultats = Resultats - "
            "COALESCE(%3, 0) WHERE %4"_s.arg(kJours, f.minutes, f.resultat, jour),
            u"DELETE FROM %1 WHERE %2 AND Sessions <= 0"_s.arg(kJours, jour)};
}

bool execute(QSqlQuery& q, const QStringList& statements, QString* error)
{
    // Stops at the first failing statement; earlier ones stay done until the caller's savepoint is
    // rolled back.
    for (const QString& s : statements) {
        if (!q.exec(s)) {
            if (error)
                *error = statementFailed(q);
            return false;
        }
    }
    return true;
}

// Whether the summaries and every trigger of them are in the file.
bool resumesPresents(Database& db)
{
    QSqlQuery q(db.connection());
    // sqlite_master lists the main schema only, so a temp copy is never counted and is rebuilt at
    // each reading; the index is not checked.
    if (!q.exec(u"SELECT count(*) FROM sqlite_master WHERE name IN ('%1', '%2', '%3')"_s.arg(
            kTotaux, kJours, kDeclencheurs.join(u"', '"_s)))
        || !q.next())
        return false;
    // Two tables and three triggers: a count of 5.
    return q.value(0).toInt() == 2 + kDeclencheurs.size();
}

// Makes the summaries of the records in `schema` ("main", kept by triggers, or "temp", for this
// connection only) and fills them from the records there.
bool construitResumes(Database& db, const QString& table, const QString& schema, QString* error)
{
    const Figures f = figures(db, table, QString());
    // Only the main schema gets triggers and the index; a temp copy is a snapshot of the records
    // at this moment.
    const bool garde = schema == u"main"_s;
    const QString quoted = Database::quoted(table);
    QStringList statements;
    // Dropping first lets a partial set left by an earlier attempt give way to a fresh build.
    for (const QString& t : kDeclencheurs)
        statements << u"DROP TRIGGER IF EXISTS %1.%2"_s.arg(schema, t);
    // TOTAL gives 0.0 over no rows, so an empty table still yields the Cle = 1 row of zeros the
    // triggers update.
    statements << u"DROP TABLE IF EXISTS %1.%2"_s.arg(schema, kTotaux)
               << u"DROP TABLE IF EXISTS %1.%2"_s.arg(schema, kJours)
               << u"CREATE TABLE %1.%2 (Cle INTEGER PRIMARY KEY, Ouvertures REAL, Minutes REAL, Pondere REAL, "
                  "Resultats REAL)"_s.arg(schema, kTotaux)
               << u"CREATE TABLE %1.%2 (Utilisateur TEXT NOT NULL, Jour INTEGER NOT NULL, Sessions INTEGER, Minutes "
                  "REAL, Resultats REAL, PRIMARY KEY (Utilisateur, Jour)) WITHOUT ROWID"_s.arg(schema, kJours)
               << u"INSERT INTO %1.%2 SELECT 1, TOTAL(%3), TOTAL(%4), TOTAL(%5), TOTAL(%6) FROM %7"_s.arg(
                      schema, kTotaux, f.acces, f.minutes, f.pondere, f.resultat, quoted)
               << u"INSERT INTO %1.%2 SELECT %3, %4, count(*), TOTAL(%5), TOTAL(%6) FROM %7 GROUP BY 1, 2"_s.arg(
                      schema, kJours, f.utilisateur, f.jour, f.minutes, f.resultat, quoted);
    // The index is on the same lowered expression that LitProgression filters by, so its
    // per-session query can use it.
    if (garde) {
        const Figures nouveau = figures(db, table, u"NEW."_s);
        const Figures ancien = figures(db, table, u"OLD."_s);
        const auto declencheur = [&](const QString& nom, const QString& quand, const QStringList& corps) {
            return u"CREATE TRIGGER %1 AFTER %2 ON %3 BEGIN %4; END"_s.arg(nom, quand, quoted, corps.join(u"; "_s));
        };
        // An update is the old row taken away, then the new one added.
        statements << declencheur(kDeclencheurs[0], u"INSERT"_s, porte(nouveau, u"+"_s))
                   << declencheur(kDeclencheurs[1], u"DELETE"_s, porte(ancien, u"-"_s))
                   << declencheur(kDeclencheurs[2], u"UPDATE"_s, porte(ancien, u"-"_s) + porte(nouveau, u"+"_s))
                   << u"CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)"_s.arg(kIndex, quoted, f.utilisateur);
    }
    QSqlQuery q(db.connection());
    const QString point = u"resumes_"_s + schema;
    // All statements run inside one savepoint named after the schema; on failure it is rolled back
    // to and released, leaving the file as it was.
    if (!q.exec(u"SAVEPOINT "_s + point)) {
        if (error)
            *error = statementFailed(q);
        return false;
    }
    if (!execute(q, statements, error)) {
        q.exec(u"ROLLBACK TO "_s + point);
        q.exec(u"RELEASE "_s + point);
        // The schema cache is invalidated on both paths, since tables may have been dropped or
        // made.
        db.invalidateSchema();
        return false;
    }
    const bool ok = q.exec(u"RELEASE "_s + point);
    if (!ok && error)
        *error = statementFailed(q);
    db.invalidateSchema();
    return ok;
}

// The schema of the summaries ready to be read: those of the file ("main"), made if need be, else this
// connection's own ("temp"), made again at each reading. Empty without a table of records.
QString ouvreResumes(SettingsStore& store)
{
    Database& db = store.database();
    const QString table = db.tableName(kTable);
    if (table.isEmpty())
        return {};
    // main is tried first; when the summaries can neither be found nor made there, temp is tried,
    // and an empty string tells callers to do without them.
    if (resumesPresents(db) || construitResumes(db, table, u"main"_s, nullptr))
        return u"main"_s;
    return construitResumes(db, table, u"temp"_s, nullptr) ? u"temp"_s : QString();
}

qint64 entier(double v)
{
    // NaN and anything below zero are nothing; a total too large to be true stops at a figure that
    // still fits.
    constexpr double kPlusGrand = 1e15;
    // 1e20 gives 1e15, -3 gives 0, 7.9 gives 7.
    return v > 0 ? qint64(std::floor(std::min(v, kPlusGrand))) : 0;
}
} // namespace

int MinutesEntieres(const QDateTime& debut, const QDateTime& fin)
{
    if (!debut.isValid() || !fin.isValid())
        return 0;
    const qint64 s = debut.secsTo(fin);
    // Rounded down: 119 seconds count as 1 minute; an end before the start gives 0.
    return s <= 0 ? 0 : int(s / 60);
}

QString TexteDuree(qint64 secondes)
{
    secondes = std::max<qint64>(0, secondes);
    // Hours do not wrap: 360000 seconds give "100:00:00", 3725 give "01:02:05".
    return u"%1:%2:%3"_s.arg(secondes / 3600, 2, 10, QChar(u'0'))
        .arg((secondes / 60) % 60, 2, 10, QChar(u'0'))
        .arg(secondes % 60, 2, 10, QChar(u'0'));
}

EnregistrementSession FicheDeSession(const QString& utilisateur, int resultat, const QDateTime& ouverture,
                                     const QDateTime& maintenant)
{
    EnregistrementSession f;
    f.acces = 1;
    f.utilisateur = utilisateur;
    f.resultat = resultat;
    f.tempspasse = MinutesEntieres(ouverture, maintenant);
    // Result times minutes, the result raised to at least 1: 75 % over 20 minutes files 1500, 0 %
    // over 20 minutes files 20.
    f.resultatMoyen = std::max(resultat, 1) * f.tempspasse;
    f.date = maintenant;
    return f;
}

int ResultatAEnregistrer(const Session& session)
{
    return Resultat::Pourcentage(session.goodAnswersGiven, session.answersGiven);
}

bool PrepareResumes(SettingsStore& store, QString* error)
{
    Database& db = store.database();
    const QString table = db.tableName(kTable);
    // No table means nothing to summarize yet, which counts as success.
    if (table.isEmpty() || resumesPresents(db))
        return true;
    return construitResumes(db, table, u"main"_s, error);
}

bool AjouteEnregistrement(SettingsStore& store, const EnregistrementSession& fiche, QString* error)
{
    Database& db = store.database();
    QString table = db.tableName(kTable);
    QSqlQuery q(db.connection());
    if (table.isEmpty()) {
        // An older file without the table: it is made with its usual fields.
        if (!q.exec(u"CREATE TABLE StatistiquesTable (Acces INTEGER, utilisateur TEXT, resultat INTEGER, "
                    "resultatMoyen INTEGER, tempspasse INTEGER, Date TEXT)"_s)) {
            if (error)
                *error = statementFailed(q);
            return false;
        }
        // Refreshes the schema cache so tableName finds the table just made.
        db.invalidateSchema();
        table = db.tableName(kTable);
    }
    // The summaries count this record as it goes in. Without them (a file that refuses them), the record
    // is kept all the same; they are made from every record later.
    PrepareResumes(store);
    // Here, unlike in reading, every field must have a column; the first one missing fails with
    // its name.
    QStringList columns;
    for (const QString& champ : kChamps) {
        const QString c = db.columnName(table, champ);
        if (c.isEmpty()) {
            if (error)
                *error = u"champ %1 absent"_s.arg(champ);
            return false;
        }
        columns << Database::quoted(c);
    }
    // Values are bound, not spliced, in kChamps order; the date goes in as ISO text, which
    // LitStatistiques parses back.
    q.prepare(u"INSERT INTO %1 (%2) VALUES (?, ?, ?, ?, ?, ?)"_s.arg(Database::quoted(table), columns.join(u", ")));
    q.addBindValue(fiche.acces);
    q.addBindValue(fiche.utilisateur);
    q.addBindValue(fiche.resultat);
    q.addBindValue(fiche.resultatMoyen);
    q.addBindValue(fiche.tempspasse);
    q.addBindValue(fiche.date.toString(Qt::ISODate));
    if (!q.exec()) {
        if (error)
            *error = statementFailed(q);
        return false;
    }
    return true;
}

QList<EnregistrementSession> LitStatistiques(SettingsStore& store)
{
    QList<EnregistrementSession> fiches;
    Database& db = store.database();
    const QString table = db.tableName(kTable);
    if (table.isEmpty())
        return fiches;
    QStringList columns;
    for (const QString& champ : kChamps) {
        const QString c = db.columnName(table, champ);
        // A field missing from the file reads as empty.
        columns << (c.isEmpty() ? u"NULL"_s : Database::quoted(c));
    }
    QSqlQuery q(db.connection());
    q.setForwardOnly(true);
    // Filing order by rowid; a failing query returns an empty list.
    if (!q.exec(u"SELECT %1 FROM %2 ORDER BY rowid"_s.arg(columns.join(u", "), Database::quoted(table))))
        return fiches;
    while (q.next()) {
        EnregistrementSession f;
        // The NULL of a missing field reads as 0, an empty name or an invalid date.
        f.acces = q.value(0).toInt();
        f.utilisateur = q.value(1).toString();
        f.resultat = q.value(2).toInt();
        f.resultatMoyen = q.value(3).toInt();
        f.tempspasse = q.value(4).toInt();
        f.date = QDateTime::fromString(q.value(5).toString(), Qt::ISODate);
        fiches << f;
    }
    return fiches;
}

bool EnregistreFinDeSession(SettingsStore& store, const Session& session, const QString& utilisateur,
                            const QDateTime& maintenant, QString* error)
{
    const QString courante = store.tableUtilisateur();
    QString why;
    // The record and the clock settings go through one store.transaction call; the lambda returns
    // false on the first failure.
    const bool ok = store.transaction(
        [&] {
            const EnregistrementSession fiche
                = FicheDeSession(utilisateur, ResultatAEnregistrer(session), session.HeureOuverture, maintenant);
            if (!AjouteEnregistrement(store, fiche, &why))
                return false;
            // The clock settings are those of the learner whose session ends, in his own table.
            if (!store.OuvreBaseUtilisateur(utilisateur))
                return false;
            const bool written = store.Ecrit(Reglage::HorlogeAfficher, session.HorlogeAfficher)
                && store.Ecrit(Reglage::ChoixHorloge, session.ChoixHorloge);
            // Reached only once the learner's table opened; the table open on entry is reopened
            // whether or not the writes succeeded.
            store.OuvreBaseUtilisateur(courante);
            return written;
        },
        error);
    // The record's own error is given only when the transaction left none.
    if (!ok && error && error->isEmpty())
        *error = why;
    return ok;
}

TotauxStatistiques LitTotaux(SettingsStore& store, int resultatSession, int minutesSession)
{
    const double r = std::clamp(resultatSession, 0, 100);
    const double m = std::clamp(minutesSession, 0, kPlusDeMinutes);
    // The present session counts as one more record: 80 % over 15 minutes starts at {1, 15, 1200,
    // 80}, to which the stored totals are added, negatives ignored.
    TotauxStatistiques t {1, m, r * m, r};
    const QString schema = ouvreResumes(store);
    if (schema.isEmpty())
        return t;
    QSqlQuery q(store.database().connection());
    if (q.exec(u"SELECT Ouvertures, Minutes, Pondere, Resultats FROM %1.%2 WHERE Cle = 1"_s.arg(schema, kTotaux))
        && q.next()) {
        t.ouvertures += std::max(0.0, q.value(0).toDouble());
        t.minutes += std::max(0.0, q.value(1).toDouble());
        t.pondere += std::max(0.0, q.value(2).toDouble());
        t.resultats += std::max(0.0, q.value(3).toDouble());
    }
    return t;
}

PageGenerale TextesGenerale(const TotauxStatistiques& t)
{
    PageGenerale p;
    // At least one opening, so the averages never divide by zero.
    const double n = t.ouvertures >= 1 ? t.ouvertures : 1;
    // No figure goes below zero, nor an average above 100 %, whatever the totals hold.
    const auto pourCent = [](double v) {
        return u"%1%"_s.arg(std::min<qint64>(100, entier(v)));
    };
    const qint64 minutes = entier(t.minutes);
    const qint64 heures = minutes / 60;
    p.ouvertures = QString::number(entier(n));
    // Totals of 4 openings, 135 minutes, 9450 weighted and 280 results give "4", "2 H 15 ''", "33
    // ''" (33.75 cut), "70%", and 9450 / 135 gives "70%".
    p.tempsPasse = u"%1 H %2 ''"_s.arg(heures).arg(minutes - 60 * heures, 2, 10, QChar(u'0'));
    p.tempsMoyen = u"%1 ''"_s.arg(entier(double(minutes) / n));
    p.moyenne = pourCent(t.resultats / n);
    // Without minutes, the weighted average falls back to the plain one.
    p.moyennePonderee = pourCent(minutes > 0 ? t.pondere / double(minutes) : t.resultats / n);
    return p;
}

Progression ProgressionDesSessions(const QList<EnregistrementSession>& sessions)
{
    Progression p;
    p.sessions = int(sessions.size());
    // x is the session's rank from 1 in list order; result and minutes are clamped as in the
    // summaries.
    for (const EnregistrementSession& s : sessions)
        p.points << PointProgres {double(p.points.size() + 1), double(std::clamp(s.resultat, 0, 100)),
                                  double(std::clamp(s.tempspasse, 0, kPlusDeMinutes)), JourDe(s.date)};
    return p;
}

double JourDe(const QDateTime& moment)
{
    if (!moment.isValid())
        return 0;
    // The Julian day plus the fraction of the day elapsed, noon adding 0.5; an invalid moment
    // gives 0.
    return double(moment.date().toJulianDay()) + moment.time().msecsSinceStartOfDay() / 86'400'000.0;
}

void AjouteSessionPresente(Progression& p, int resultat, int minutes, const QDateTime& maintenant)
{
    const double r = std::clamp(resultat, 0, 100);
    const double m = std::clamp(minutes, 0, kPlusDeMinutes);
    const double jour = JourDe(maintenant);
    p.presente = true;
    // joursParPoint 0 means one point per session, and the present one takes the next rank.
    if (p.joursParPoint <= 0) {
        p.points << PointProgres {double(p.points.size() + 1), r, m, jour};
        return;
    }
    // The point of its day, as the summaries group the days; never before the last one (a clock set
    // back).
    const qint64 largeur = p.joursParPoint;
    // The group's start, rounded down to a multiple of the width as LitProgression groups: with
    // width 7, day 703.4 gives 703 / 7 = 100, hence 700.
    const double debut
        = double(qint64(std::max(jour, p.points.isEmpty() ? 0.0 : p.points.last().x)) / largeur * largeur);
    if (!p.points.isEmpty() && p.points.last().x == debut) {
        PointProgres& dernier = p.points.last();
        // Merged as a mean weighted by sessions: 60 over 3 sessions plus 80 gives (180 + 80) / 4 =
        // 65.
        dernier.resultat = (dernier.resultat * dernier.sessions + r) / (dernier.sessions + 1);
        dernier.minutes += m;
        ++dernier.sessions;
        return;
    }
    p.points << PointProgres {debut, r, m, debut};
}

Progression LitProgression(SettingsStore& store, const QString& utilisateur)
{
    Progression p;
    const QString schema = ouvreResumes(store);
    if (schema.isEmpty())
        return p;
    const QString jours = schema + u'.' + kJours;
    Database& db = store.database();
    // Lowered to match the lowered names of the summaries and of figures.
    const QString cle = utilisateur.toLower();
    QSqlQuery q(db.connection());
    // NULLIF keeps undated records (day 0) out of the first day; TOTAL gives 0 for a learner
    // without rows.
    q.prepare(u"SELECT TOTAL(Sessions), MIN(NULLIF(Jour, 0)), MAX(Jour) FROM %1 WHERE Utilisateur = ?"_s.arg(jours));
    q.addBindValue(cle);
    if (!q.exec() || !q.next())
        return p;
    // Capped so the conversion to int holds.
    p.sessions = int(std::min(q.value(0).toDouble(), 1e9));
    const qint64 premier = q.value(1).toLongLong();
    const qint64 dernier = q.value(2).toLongLong();
    if (p.sessions <= Progression::kPlusDePoints) {
        // Few enough: each session, read through the index of the learners.
        const QString table = db.tableName(kTable);
        const Figures f = figures(db, table, QString());
        q.prepare(u"SELECT COALESCE(%1, 0), COALESCE(%2, 0), %3 FROM %4 WHERE %5 = ? ORDER BY rowid"_s.arg(
            f.resultat, f.minutes, f.instant, Database::quoted(table), f.utilisateur));
        q.addBindValue(cle);
        if (!q.exec())
            return p;
        // An undated record reads as day 0 through the COALESCE in instant, and a negative day as
        // 0.
        while (q.next())
            p.points << PointProgres {double(p.points.size() + 1), q.value(0).toDouble(), q.value(1).toDouble(),
                                      std::max(0.0, q.value(2).toDouble())};
        return p;
    }
    // By day, by week, or by as many weeks as keep the points within bounds; a week starts on Monday
    // (Julian day numbers divisible by 7).
    qint64 largeur = 1;
    // The width grows by whole weeks until the periods touched, dernier / largeur - premier /
    // largeur + 1, fit within kPlusDePoints.
    if (dernier - premier + 1 > Progression::kPlusDePoints) {
        largeur = 7;
        while (dernier / largeur - premier / largeur + 1 > Progression::kPlusDePoints)
            largeur += 7;
    }
    p.joursParPoint = int(largeur);
    // Jour > 0 leaves undated records out; integer division puts each day in its period, whose
    // start is the quotient times the width.
    q.prepare(u"SELECT Jour / ?, TOTAL(Sessions), TOTAL(Minutes), TOTAL(Resultats) FROM %1 WHERE Utilisateur = ? "
              "AND Jour > 0 GROUP BY 1 ORDER BY 1"_s.arg(jours));
    q.addBindValue(largeur);
    q.addBindValue(cle);
    if (!q.exec())
        return p;
    while (q.next()) {
        const double sessions = q.value(1).toDouble();
        // Periods without sessions are skipped, so the division below never meets zero.
        if (sessions <= 0)
            continue;
        const double debut = double(q.value(0).toLongLong() * largeur);
        // The point's result is the summed results over the sessions, clamped to 0 … 100.
        p.points << PointProgres {debut, std::clamp(q.value(3).toDouble() / sessions, 0.0, 100.0),
                                  std::max(0.0, q.value(2).toDouble()), debut, int(std::min(sessions, 1e9))};
    }
    return p;
}

DroiteTendance Tendance(const QList<double>& valeurs)
{
    QList<double> x;
    // Ranks 1 … n as abscissas.
    for (qsizetype i = 0; i < valeurs.size(); ++i)
        x << double(i + 1);
    return Tendance(x, valeurs);
}

DroiteTendance Tendance(const QList<double>& x, const QList<double>& valeurs)
{
    DroiteTendance d;
    // Values beyond the shorter list are ignored; no pair at all gives the default line.
    const qsizetype taille = std::min(x.size(), valeurs.size());
    if (taille == 0)
        return d;
    // Taken from the first abscissa, so that Julian day numbers lose nothing in the squares.
    const double depart = x.first();
    const double n = double(taille);
    double sx = 0;
    double sy = 0;
    double sxx = 0;
    double sxy = 0;
    for (qsizetype i = 0; i < taille; ++i) {
        const double xi = x[i] - depart;
        sx += xi;
        sy += valeurs[i];
        sxx += xi * xi;
        sxy += xi * valeurs[i];
    }
    const double denominateur = n * sxx - sx * sx;
    // One point, or all abscissas equal: no slope, and the line is flat at the mean.
    if (denominateur == 0) {
        d.origine = sy / n;
        return d;
    }
    d.pente = (n * sxy - sx * sy) / denominateur;
    // The intercept is moved back from the first abscissa to zero. Values 2, 4, 6 at x 1, 2, 3:
    // shifted x 0, 1, 2, sx 3, sy 12, sxx 5, sxy 16, denominator 6, slope (48 − 36) / 6 = 2,
    // intercept (12 − 6) / 3 − 2 × 1 = 0.
    d.origine = (sy - d.pente * sx) / n - d.pente * depart;
    return d;
}
