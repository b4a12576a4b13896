/*
 * Writes parsed source texts into a new corpus database. CompileCorpus hands writeTexts to
 * Database::createAside, which runs it on a fresh database. writeTexts creates the table from
 * schema() and the view from rechercheView(), then inserts every text inside one transaction
 * through one prepared statement. The bind order of that statement must match the column order of
 * schema(). CompileRepertoireCorpus reads and validates a source directory first and compiles only
 * when no fault was found.
 */
#include "store/CorpusCompiler.h"

#include "store/Database.h"
#include "text/Pinyin.h"

#include <QSqlError>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {
// l must lie in 0 … 4, the index range of kCodes.
QString code(int l)
{
    return QString::fromUtf16(CorpusLangues::kCodes[std::size_t(l)]);
}

// The column order matters, because the INSERT in writeTexts binds by position; a column moved
// here must be moved there too. The table has 3 + 5 + 15 + 15 + 5 + 6 = 49 columns.
QString schema()
{
    QStringList cols {u"Num INTEGER PRIMARY KEY"_s, u"Famille INTEGER"_s, u"Numero INTEGER"_s};
    for (int l = 0; l < 5; ++l)
        cols << u"T%1 TEXT"_s.arg(code(l));
    for (int l = 0; l < 5; ++l) {
        for (int n = 1; n <= 3; ++n)
            cols << u"A%1%2 INTEGER"_s.arg(code(l)).arg(n);
    }
    for (int l = 0; l < 5; ++l) {
        for (int n = 1; n <= 3; ++n)
            cols << u"M%1%2 TEXT"_s.arg(code(l)).arg(n);
    }
    for (int l = 0; l < 5; ++l)
        cols << u"A%1 INTEGER"_s.arg(code(l));
    cols << u"Image INTEGER"_s << u"CHaccent TEXT"_s << u"ChCode TEXT"_s << u"CHcaracteres TEXT"_s
         << u"ImageEmoji TEXT"_s << u"CHpinyin TEXT"_s;
    return u"CREATE TABLE VKTextes (%1)"_s.arg(cols.join(u", "_s));
}

// The search window reads every text with, per language, whether the text exists in it.
QString rechercheView()
{
    QStringList cols {u"Num"_s, u"Famille"_s, u"Numero"_s};
    for (int l = 0; l < 5; ++l)
        cols << u"T%1"_s.arg(code(l));
    for (int l = 0; l < 5; ++l)
        cols << u"CASE WHEN T%1 <> '' THEN -1 ELSE 0 END AS A%1"_s.arg(code(l));
    return u"CREATE VIEW Recherche AS SELECT %1 FROM VKTextes ORDER BY Num"_s.arg(cols.join(u", "_s));
}

// Fills the new corpus file with its table, its view and every text.
bool writeTexts(Database& db, const QList<CorpusText>& texts, QString* why)
{
    // The lambda writes through why without a check, so every caller passes a non-null pointer.
    auto fail = [why](const QString& reason) {
        *why = reason;
        return false;
    };
    QSqlDatabase& c = db.connection();
    QSqlQuery q(c);
    // Synchronous writes and the journal are turned off for the bulk insert, and the results of
    // these two statements are not checked.
    q.exec(u"PRAGMA synchronous = OFF"_s);
    q.exec(u"PRAGMA journal_mode = OFF"_s);
    if (!q.exec(schema()) || !q.exec(rechercheView()))
        return fail(q.lastError().text());
    c.transaction();
    QStringList marks;
    // One mark for each column of schema(): 3 + 5 + 15 + 15 + 5 + 6 = 49.
    for (int i = 0; i < 3 + 5 + 15 + 15 + 5 + 6; ++i)
        marks << u"?"_s;
    QSqlQuery insert(c);
    if (!insert.prepare(u"INSERT INTO VKTextes VALUES (%1)"_s.arg(marks.join(u", "_s))))
        return fail(insert.lastError().text());
    for (const CorpusText& t : texts) {
        PinyinForms forms;
        QString pinyinFault;
        // The pinyin is converted before any value is bound, and the build stops at the first text
        // that fails.
        if (!ConvertitPinyin(t.text[0], &forms, &pinyinFault))
            return fail(u"texte %1 : %2"_s.arg(t.num).arg(pinyinFault));
        insert.addBindValue(t.num);
        insert.addBindValue(t.famille);
        // Numero is not read from the source but derived from Num, so text 137 falls in band 3.
        insert.addBindValue(BandeDuTexte(t.num));
        // TCH receives the pinyin letters produced by ConvertitPinyin, and the source line itself
        // goes to CHpinyin last.
        insert.addBindValue(forms.letters);
        for (int l = 1; l < 5; ++l)
            insert.addBindValue(t.text[std::size_t(l)]);
        for (int l = 0; l < 5; ++l) {
            for (int n = 0; n < 3; ++n)
                insert.addBindValue(t.keys[std::size_t(l)][std::size_t(n)].isEmpty() ? 0 : -1);
        }
        for (int l = 0; l < 5; ++l) {
            for (int n = 0; n < 3; ++n)
                insert.addBindValue(t.keys[std::size_t(l)][std::size_t(n)]);
        }
        for (int l = 0; l < 5; ++l)
            insert.addBindValue(t.phrase[std::size_t(l)] ? -1 : 0);
        insert.addBindValue(t.image);
        // CHaccent receives the tone codes and ChCode the syllables-per-word form, in the column
        // order of schema().
        insert.addBindValue(forms.tones);
        insert.addBindValue(forms.syllablesPerWord);
        // CHcaracteres keeps the hanzi without the blanks that separate their words.
        insert.addBindValue(QString(t.hanzi).remove(u' '));
        insert.addBindValue(t.emoji);
        insert.addBindValue(t.text[0]);
        if (!insert.exec())
            return fail(u"texte %1 : %2"_s.arg(t.num).arg(insert.lastError().text()));
    }
    if (!c.commit())
        return fail(c.lastError().text());
    return true;
}
} // namespace

bool CompileCorpus(const QList<CorpusText>& texts, const QString& path, QString* error)
{
    return Database::createAside(
        path, [&texts](Database& db, QString* why) { return writeTexts(db, texts, why); }, error);
}

bool CompileRepertoireCorpus(const QString& sourceDir, const QString& path, QStringList* report)
{
    CorpusSourceResult result = LitRepertoireCorpus(sourceDir);
    ValideCorpusComplet(&result);
    // Any fault, whether from reading or from ValideCorpusComplet, stops the build before anything
    // is written, and every fault is copied into the report.
    if (!result.faults.isEmpty()) {
        if (report) {
            for (const CorpusFault& f : result.faults)
                *report << f.toString();
        }
        return false;
    }
    QString error;
    if (!CompileCorpus(result.texts, path, &error)) {
        if (report)
            *report << error;
        return false;
    }
    return true;
}
