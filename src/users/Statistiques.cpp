#include "users/Statistiques.h"

#include "core/Session.h"
#include "store/SettingsStore.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
const QString kTable = u"StatistiquesTable"_s;
const QStringList kChamps {u"Acces"_s, u"utilisateur"_s, u"resultat"_s, u"resultatMoyen"_s, u"tempspasse"_s, u"Date"_s};

QString statementFailed(const QSqlQuery& q)
{
    const QString why = q.lastError().text().trimmed();
    return why.isEmpty() ? u"écriture refusée"_s : why;
}
} // namespace

int MinutesEntieres(const QDateTime& debut, const QDateTime& fin)
{
    if (!debut.isValid() || !fin.isValid())
        return 0;
    const qint64 s = debut.secsTo(fin);
    return s <= 0 ? 0 : int(s / 60);
}

QString TexteDuree(qint64 secondes)
{
    secondes = std::max<qint64>(0, secondes);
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
    f.resultatMoyen = std::max(resultat, 1) * f.tempspasse;
    f.date = maintenant;
    return f;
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
        db.invalidateSchema();
        table = db.tableName(kTable);
    }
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
    if (!q.exec(u"SELECT %1 FROM %2 ORDER BY rowid"_s.arg(columns.join(u", "), Database::quoted(table))))
        return fiches;
    while (q.next()) {
        EnregistrementSession f;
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

QList<EnregistrementSession> StatistiquesDe(const QList<EnregistrementSession>& fiches, const QString& utilisateur)
{
    QList<EnregistrementSession> siennes;
    for (const EnregistrementSession& f : fiches) {
        if (f.utilisateur.compare(utilisateur, Qt::CaseInsensitive) == 0)
            siennes << f;
    }
    return siennes;
}

bool EnregistreFinDeSession(SettingsStore& store, const Session& session, const QString& utilisateur,
                            const QDateTime& maintenant, QString* error)
{
    const QString courante = store.tableUtilisateur();
    QString why;
    const bool ok = store.transaction(
        [&] {
            const EnregistrementSession fiche
                = FicheDeSession(utilisateur, session.ResultatSession, session.HeureOuverture, maintenant);
            if (!AjouteEnregistrement(store, fiche, &why))
                return false;
            // The clock settings are those of the learner whose session ends, in his own table.
            if (!store.OuvreBaseUtilisateur(utilisateur))
                return false;
            const bool written = store.Ecrit(Reglage::HorlogeAfficher, session.HorlogeAfficher)
                && store.Ecrit(Reglage::ChoixHorloge, session.ChoixHorloge);
            store.OuvreBaseUtilisateur(courante);
            return written;
        },
        error);
    if (!ok && error && error->isEmpty())
        *error = why;
    return ok;
}

TotauxStatistiques SommeStatistiques(const QList<EnregistrementSession>& fiches, int resultatSession,
                                     int minutesSession)
{
    TotauxStatistiques t;
    t.ouvertures = 1;
    t.minutes = minutesSession;
    t.pondere = double(resultatSession) * minutesSession;
    t.resultats = resultatSession;
    for (const EnregistrementSession& f : fiches) {
        t.ouvertures += f.acces;
        t.minutes += f.tempspasse;
        t.pondere += f.resultatMoyen;
        t.resultats += f.resultat;
    }
    return t;
}

PageGenerale TextesGenerale(const TotauxStatistiques& t)
{
    PageGenerale p;
    const double n = t.ouvertures > 0 ? t.ouvertures : 1;
    const auto whole = [](double v) {
        return qint64(std::floor(v));
    };
    const qint64 minutes = whole(t.minutes);
    const qint64 heures = minutes / 60;
    p.ouvertures = QString::number(whole(t.ouvertures));
    p.tempsPasse = u"%1 H %2 ''"_s.arg(heures).arg(minutes - 60 * heures, 2, 10, QChar(u'0'));
    p.tempsMoyen = u"%1 ''"_s.arg(whole(t.minutes / n));
    p.moyenne = u"%1%"_s.arg(whole(t.resultats / n));
    const double ponderee = t.minutes > 0 ? t.pondere / t.minutes : t.resultats / n;
    p.moyennePonderee = u"%1%"_s.arg(whole(ponderee));
    return p;
}

DroiteTendance Tendance(const QList<double>& valeurs)
{
    DroiteTendance d;
    const double n = double(valeurs.size());
    if (valeurs.isEmpty())
        return d;
    double sx = 0;
    double sy = 0;
    double sxx = 0;
    double sxy = 0;
    for (qsizetype i = 0; i < valeurs.size(); ++i) {
        const double x = double(i + 1);
        sx += x;
        sy += valeurs[i];
        sxx += x * x;
        sxy += x * valeurs[i];
    }
    const double denominateur = n * sxx - sx * sx;
    if (denominateur == 0) {
        d.origine = sy / n;
        return d;
    }
    d.pente = (n * sxy - sx * sy) / denominateur;
    d.origine = (sy - d.pente * sx) / n;
    return d;
}
