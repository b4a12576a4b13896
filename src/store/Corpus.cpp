/*
 * Opens the corpus of texts and draws texts from it. Corpus::open checks the table VKTextes before
 * it hands the database to a Corpus. SelectionDesTextes turns the learner's choice string into a
 * WHERE clause through ConditionSelection and opens m_selection on it, and TexteAuHasard then
 * moves that cursor a random distance. families() reads the Num → Famille map on its first call
 * and keeps it in m_families for every later call. OuvreBaseTextes runs before all of this: it
 * decides which file to open and updates session.PathData as it goes.
 */
#include "store/Corpus.h"

#include "core/FileLookup.h"
#include "core/MessageBoxes.h"
#include "core/Random.h"
#include "core/Session.h"
#include "store/Locations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

// Each value is compared to the same field, in the order stored, and with no value the join gives
// an empty string. Example: field Numero with values 2 and 5 gives "Numero = 2 or Numero = 5".
QString SelectionTerms::condition() const
{
    QStringList terms;
    for (int v : values)
        terms << u"%1 = %2"_s.arg(field).arg(v);
    return terms.join(u" or "_s);
}

// The flags start at index 3, just after a three-character prefix, so flag k sits at index k + 2.
// Example: "Fam010000001" has '1' at indexes 4 and 11, so k = 2 and 9, giving Famille with values
// 2 and 9. A string too short for all its flags just ends the scan, and any character other than
// '1' leaves that value unselected.
SelectionTerms ConditionSelection(const QString& choix)
{
    SelectionTerms t;
    const bool byFamily = choix.startsWith(u"Fam"_s);
    t.field = byFamily ? u"Famille"_s : u"Numero"_s;
    // Only the "Fam" prefix is tested. Any other prefix is skipped unread and gives the ten Numero
    // bands.
    const int count = byFamily ? 9 : 10;
    for (int k = 1; k <= count; ++k) {
        const int pos = 3 + k - 1; // characters 4 … of the string
        if (pos < choix.size() && choix[pos] == u'1')
            t.values << k;
    }
    return t;
}

namespace {
// The fields every part of the program reads from a text.
QStringList champsDesTextes()
{
    QStringList fields {u"Num"_s, u"Famille"_s, u"Numero"_s, u"Image"_s, u"CHaccent"_s, u"ChCode"_s};
    for (const char16_t* code : {u"CH", u"DL", u"ES", u"FR", u"GB"}) {
        const QString lg = QString::fromUtf16(code);
        fields << u"T"_s + lg << u"A"_s + lg;
        for (int n = 1; n <= 3; ++n)
            fields << u"A%1%2"_s.arg(lg).arg(n) << u"M%1%2"_s.arg(lg).arg(n);
    }
    return fields;
}

// Whether the table of texts has every field and at least one text, and reads to its end: a page
// damaged inside a record is found here rather than by a game in the middle of the play.
bool tableDesTextesLisible(Database& db)
{
    const QString table = db.tableName(u"VKTextes"_s);
    if (table.isEmpty())
        return false;
    // Each required field must resolve to a column, and an empty name from columnName counts as
    // absent.
    for (const QString& field : champsDesTextes()) {
        if (db.columnName(table, field).isEmpty())
            return false;
    }
    // texts receives the number of records read, so a table that reads to its end but holds no
    // record still fails.
    qint64 texts = 0;
    return db.readsToEnd(table, &texts) && texts > 0;
}
} // namespace

const QHash<int, int>& Corpus::families()
{
    // m_families holds a value after the first call, even an empty one, so a corpus that lacks the
    // columns is not queried again.
    if (m_families)
        return *m_families;
    m_families.emplace();
    const QString table = m_db->tableName(u"VKTextes"_s);
    const QString num = m_db->columnName(table, u"Num"_s);
    const QString famille = m_db->columnName(table, u"Famille"_s);
    if (table.isEmpty() || num.isEmpty() || famille.isEmpty())
        return *m_families;
    QSqlQuery q(m_db->connection());
    q.setForwardOnly(true);
    if (q.exec(u"SELECT %1, %2 FROM %3"_s.arg(Database::quoted(num), Database::quoted(famille),
                                              Database::quoted(table)))) {
        // A Num that occurs twice keeps the last Famille read, because QHash::insert replaces.
        while (q.next())
            m_families->insert(q.value(0).toInt(), q.value(1).toInt());
    }
    return *m_families;
}

Corpus::Corpus(std::unique_ptr<Database> db)
    : m_db(std::move(db))
{
}

std::unique_ptr<Corpus> Corpus::open(const QString& path, Open* status)
{
    Database::Status s = Database::Status::Ok;
    auto db = Database::open(path, Database::Mode::ReadOnly, &s);
    auto set = [status](Open o) {
        if (status)
            *status = o;
    };
    if (!db) {
        set(s == Database::Status::Missing ? Open::Missing : s == Database::Status::Busy ? Open::Busy : Open::Damaged);
        return nullptr;
    }
    // A file that opens can still be refused here, so the caller sees Damaged now rather than a
    // failed read later in a game.
    if (!tableDesTextesLisible(*db)) {
        set(Open::Damaged);
        return nullptr;
    }
    set(Open::Ok);
    return std::make_unique<Corpus>(std::move(db));
}

// The values are bound as placeholders, and the field name is one of the two fixed names from
// ConditionSelection. With no value selected there is no WHERE clause, so every text is selected,
// in Num order.
bool Corpus::SelectionDesTextes(const QString& choix)
{
    const SelectionTerms terms = ConditionSelection(choix);
    QString sql = u"SELECT * FROM VKTextes"_s;
    QVariantList values;
    if (!terms.values.isEmpty()) {
        QStringList tests;
        for (int v : terms.values) {
            tests << u"%1 = ?"_s.arg(terms.field);
            values << v;
        }
        sql += u" WHERE "_s + tests.join(u" OR "_s);
    }
    sql += u" ORDER BY Num"_s;
    const bool ok = m_selection.openQuery(*m_db, sql, values, u"VKTextes"_s);
    // The cursor is put on the first record before the result of openQuery is returned.
    m_selection.first();
    return ok;
}

qint16 Corpus::TexteAuHasard(RandomSource& random, const std::function<void()>& step)
{
    if (m_selection.isEmpty())
        return 0;
    // If Rnd returns 0.5, n is int(201.0) = 201 moves.
    const int n = int(random.Rnd() * 400 + 1);
    for (int i = 0; i < n; ++i) {
        if (step)
            step();
        m_selection.nextWrapping();
    }
    // The Num is narrowed to 16 bits on return.
    return qint16(m_selection.value(u"Num"_s).toInt());
}

int Corpus::plusGrandNumero()
{
    QSqlQuery q(m_db->connection());
    // MAX over an empty table gives NULL, which toInt reads as 0. A failed exec or a missing row
    // also gives 0.
    return q.exec(u"SELECT MAX(Num) FROM VKTextes"_s) && q.next() ? q.value(0).toInt() : 0;
}

// Three places are tried in order: the stored PathData when the file there is writable, then the
// current directory, and for a read-only file there a private copy. storedPathData keeps the old
// value, because session.PathData is overwritten before the message is built.
QString OuvreBaseTextes(Session& session, const Locations& locations, MessageBoxes& messages, QString* source)
{
    FileLookup& files = locations.files();
    const QString storedPathData = session.PathData;
    const QString stored = files.find(JoinPath(session.PathData, Fichiers::textes()));
    // A read-only file at the stored place is not used directly, and the search goes on from the
    // current directory.
    if (!stored.isEmpty() && !IsReadOnly(stored)) {
        session.PathData = WithSlash(QFileInfo(stored).absolutePath());
        if (source)
            *source = stored;
        return stored;
    }
    const QString current = QDir::currentPath();
    session.PathData = WithSlash(current);
    const QString here = files.find(JoinPath(current, Fichiers::textes()));
    if (here.isEmpty()) {
        // The usual message, and where the file was looked for.
        QStringList places;
        // The stored directory is listed only when nothing was found there, and a duplicate is
        // dropped, so each place is named once.
        for (const QString& dir : {stored.isEmpty() ? WithoutSlash(storedPathData) : QString(), current}) {
            if (!dir.isEmpty() && !places.contains(dir))
                places << dir;
        }
        QStringList quoted;
        for (const QString& p : std::as_const(places))
            quoted << u"« %1 »"_s.arg(p);
        messages.show(
            u"Un problème s'est produit, veuillez insérer le CD Rom, merci\n\n"
            u"Le fichier des textes %1 est introuvable dans %2."_s.arg(Fichiers::textes(), quoted.join(u" et dans "_s)),
            u"Erreur fichier Data introuvable"_s, MessageBoxes::Buttons::Ok);
        return {};
    }
    if (source)
        *source = here;
    // A writable file in the current directory is opened in place, and PathData already points
    // there.
    if (!IsReadOnly(here))
        return here;
    // Read-only, as on the installation medium: work on a copy in the run's private directory.
    const QString temp = locations.dossierPrive();
    const QString copy = temp.isEmpty() ? QString() : JoinPath(temp, Fichiers::textes());
    // Any earlier copy is removed first, because QFile::copy does not overwrite an existing file.
    QFile::remove(copy);
    if (copy.isEmpty() || !QFile::copy(here, copy))
        return here; // cannot copy: read it where it is
    // Owner read and write are set so that the copy is not left read-only like its source.
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    session.PathData = WithSlash(temp);
    return copy;
}
