// The review memory on a large corpus: the corpus given (the real one) repeated `--repeat` times with new
// numbers, and five learners with a year of history each (forty texts a day, every text of the corpus
// seen, the boxes and due days spread as a year of play leaves them). Timed, median of many runs:
// - drawing the next text in review order for the hangman (the order, the draw, the texts and key word
//   read), the learner's rows held as the program holds them between texts: budget 5 ms;
// - the first draw after a change of learner, which reads his rows from the file first: the same rows the
//   closing window reads, under its budget;
// - the figures of the closing window (texts due today, the share known per family), read from the file
//   as at the window's first opening: budget 50 ms.
// With --settings, the history is written into that settings file (the program's), for the start-up
// measure of bench-review.sh.
//
// bench_review --corpus VKData.mdb [--repeat N] [--settings VKini.mdb] [--runs N]

#include "Mesure.h"
#include "core/Random.h"
#include "core/Session.h"
#include "games/TirageTexte.h"
#include "store/Corpus.h"
#include "store/Review.h"
#include "store/SettingsStore.h"
#include "store/SettingsTable.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>
#include <random>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
constexpr double kBudgetDrawMs = 5.0;
constexpr double kBudgetFiguresMs = 50.0;
constexpr int kDays = 365;
constexpr int kTextsPerDay = 40;

int fail(const char* why)
{
    std::fprintf(stderr, "bench_review: %s\n", why);
    return 2;
}

// Copies every text of the corpus `repeat - 1` more times, numbered after the last one.
bool repeatCorpus(const QString& path, int repeat, int* texts)
{
    auto db = Database::open(path, Database::Mode::ReadWrite);
    if (!db)
        return false;
    const QString table = db->tableName(u"VKTextes"_s);
    const QString num = db->columnName(table, u"Num"_s);
    QSqlQuery q(db->connection());
    if (!q.exec(u"SELECT max(%1), count(*) FROM %2"_s.arg(Database::quoted(num), Database::quoted(table))) || !q.next())
        return false;
    const int last = q.value(0).toInt();
    QStringList columns;
    for (const QString& c : db->columns(table))
        columns << (c == num ? u"%1 + ?"_s.arg(Database::quoted(c)) : Database::quoted(c));
    QStringList names;
    for (const QString& c : db->columns(table))
        names << Database::quoted(c);
    db->connection().transaction();
    for (int k = 1; k < repeat; ++k) {
        q.prepare(u"INSERT INTO %1 (%2) SELECT %3 FROM %1 WHERE %4 <= ?"_s.arg(
            Database::quoted(table), names.join(u", "_s), columns.join(u", "_s), Database::quoted(num)));
        q.addBindValue(k * last);
        q.addBindValue(last);
        if (!q.exec())
            return false;
    }
    if (!db->connection().commit())
        return false;
    if (!q.exec(u"SELECT count(*) FROM %1"_s.arg(Database::quoted(table))) || !q.next())
        return false;
    *texts = q.value(0).toInt();
    return true;
}

// Five learners, a year of forty texts a day each, written as the memory writes them, in one go.
bool writeHistory(SettingsStore& store, const QList<int>& texts, const QDate& today)
{
    ReviewMemory memory(store);
    // The tables, made by a first record.
    if (!memory.record(u"Utilisateur1"_s, {texts.first(), 1, 0, 0, 0, 1},
                       QDateTime(today.addDays(-kDays), QTime(9, 0))))
        return false;
    std::mt19937 random(2026);
    QSqlDatabase& c = store.database().connection();
    c.transaction();
    QSqlQuery history(c);
    history.prepare(u"INSERT INTO ReviewHistory (User, Text, Played, RightAnswers, Mistakes, Jokers, Revealed, Game) "
                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s);
    QSqlQuery state(c);
    state.prepare(u"INSERT OR REPLACE INTO ReviewState (User, Text, Box, Due, Seen) VALUES (?, ?, ?, ?, ?)"_s);
    for (int slot = 1; slot <= 5; ++slot) {
        const QString user = Reglages::nomTableUtilisateur(slot);
        std::vector<TextState> states(std::size_t(texts.size()));
        std::vector<bool> seen(std::size_t(texts.size()), false);
        for (int day = kDays; day >= 1; --day) {
            const QDate when = today.addDays(-day);
            for (int i = 0; i < kTextsPerDay; ++i) {
                const std::size_t t = random() % std::size_t(texts.size());
                const bool missed = random() % 4 == 0;
                const TextOutcome o {texts[qsizetype(t)], 3, missed ? 1 : 0, 0, 0, int(1 + random() % 8)};
                states[t] = stateAfter(seen[t] ? std::optional<TextState>(states[t]) : std::nullopt, o, when);
                seen[t] = true;
                for (const QVariant& v :
                     {QVariant(user), QVariant(o.text), QVariant(QDateTime(when, QTime(9, 0)).toString(Qt::ISODate)),
                      QVariant(o.right), QVariant(o.mistakes), QVariant(0), QVariant(0), QVariant(o.game)})
                    history.addBindValue(v);
                if (!history.exec())
                    return false;
            }
        }
        for (std::size_t t = 0; t < states.size(); ++t) {
            if (!seen[t])
                continue;
            for (const QVariant& v :
                 {QVariant(user), QVariant(texts[qsizetype(t)]), QVariant(states[t].box),
                  QVariant(states[t].due.toString(Qt::ISODate)), QVariant(states[t].seen.toString(Qt::ISODate))})
                state.addBindValue(v);
            if (!state.exec())
                return false;
        }
    }
    return c.commit();
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOptions({{u"corpus"_s, u"The corpus to repeat."_s, u"FILE"_s},
                       {u"repeat"_s, u"Copies of the corpus."_s, u"N"_s, u"1"_s},
                       {u"settings"_s, u"Where the settings file is left."_s, u"FILE"_s},
                       {u"runs"_s, u"Runs timed."_s, u"N"_s, u"200"_s}});
    parser.process(app);
    const int repeat = std::max(1, parser.value(u"repeat"_s).toInt());
    const int runs = std::max(1, parser.value(u"runs"_s).toInt());
    QTemporaryDir dir;
    const QString corpusPath = dir.filePath(u"VKData.mdb"_s);
    if (!QFile::copy(parser.value(u"corpus"_s), corpusPath))
        return fail("no corpus");
    QFile(corpusPath).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    int count = 0;
    if (!repeatCorpus(corpusPath, repeat, &count))
        return fail("corpus not repeated");
    const QString settingsPath
        = parser.isSet(u"settings"_s) ? parser.value(u"settings"_s) : dir.filePath(u"VKini.mdb"_s);
    // A settings file given is kept (the program's own, for the start-up measure), else one is made.
    if (!QFile::exists(settingsPath) && !SettingsStore::createDefault(settingsPath, dir.path() + u'/'))
        return fail("no settings file");
    auto store = SettingsStore::open(settingsPath);
    auto corpus = Corpus::open(corpusPath);
    if (!store || !corpus || !corpus->SelectionDesTextes(u"Fam111111111"_s))
        return fail("files unreadable");
    const QDate today = QDate::currentDate();
    QElapsedTimer timer;
    timer.start();
    if (!writeHistory(*store, selectionTexts(corpus->selection()), today))
        return fail("history not written");
    std::printf("%d texts, five learners of %d days x %d texts written in %.0f ms\n", count, kDays, kTextsPerDay,
                msSince(timer));

    Session session;
    session.Langue1 = u"FR"_s;
    session.Langue2 = u"GB"_s;
    session.Langue3 = u"DL"_s;
    session.Langue3Utilise = 1;
    session.JeuEnCours = u"LE PENDU"_s;
    session.LongueurMax = 20;
    session.UtilisateurCourant = u"Utilisateur3"_s;
    SystemRandom random;
    std::optional<ReviewMemory> memory;
    std::vector<double> draws;
    std::vector<double> firstDraws;
    for (int i = 0; i < runs; ++i) {
        // Now and then the learner's rows are read from the file again, as after a change of learner.
        if (i % 20 == 0)
            memory.emplace(*store);
        timer.restart();
        RecordSet& selection = corpus->selection();
        const QList<int> order
            = reviewOrder(selectionTexts(selection), memory->states(session.UtilisateurCourant), today, random);
        if (!drawForReview(session, selection, 1, false, order, {}))
            return fail("no text drawn");
        ChargeTextes(session, selection);
        if (!ChoisitMots(session, selection, random, 1, {}, true))
            return fail("no key word");
        PrepareLettres(session);
        (i % 20 == 0 ? firstDraws : draws).push_back(msSince(timer));
    }
    std::vector<double> figures;
    int due = 0;
    for (int i = 0; i < std::max(5, runs / 10); ++i) {
        // The window's first opening: the learner's rows read from the file, the corpus already open.
        timer.restart();
        ReviewMemory fresh(*store);
        const ReviewFigures f
            = fresh.figures(session.UtilisateurCourant, selectionTexts(corpus->selection()), corpus->families(), today);
        figures.push_back(msSince(timer));
        due = f.dueToday;
    }
    std::vector<double> records;
    for (int i = 0; i < 20; ++i) {
        timer.restart();
        if (!memory->record(session.UtilisateurCourant, {session.NumTexte, 4, 0, 0, 0, 1},
                            QDateTime::currentDateTime()))
            return fail("text's end not recorded");
        records.push_back(msSince(timer));
    }
    const double draw = median(draws);
    const double first = median(firstDraws);
    const double figure = median(figures);
    std::printf("review draw on %d texts: %.2f ms (budget %.0f ms); after a change of learner, his rows read "
                "first: %.2f ms (budget %.0f ms); closing window's figures (%d due): %.2f ms (budget %.0f ms); "
                "a text's end recorded: %.2f ms\n",
                count, draw, kBudgetDrawMs, first, kBudgetFiguresMs, due, figure, kBudgetFiguresMs, median(records));
    return draw <= kBudgetDrawMs && first <= kBudgetFiguresMs && figure <= kBudgetFiguresMs ? 0 : 1;
}
