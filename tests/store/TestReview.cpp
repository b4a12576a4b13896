// The review memory: the boxes and due days a history of answers gives, the order of the texts, the
// learners kept apart, an older settings file, a clock set back, and a kill during a text's end.
#include "ScriptedRandom.h"
#include "store/Review.h"
#include "store/SettingsStore.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <memory>
#include <random>

using namespace Qt::StringLiterals;

namespace {
const QDate kDay0(2026, 3, 2);
const QString kU1 = u"Utilisateur1"_s;
const QString kU2 = u"Utilisateur2"_s;

TextOutcome solved(int text, int game = 1)
{
    return {text, 5, 0, 0, 0, game};
}

TextOutcome missed(int text, int game = 1)
{
    return {text, 4, 1, 0, 0, game};
}

QDateTime at(int day, int hour = 10)
{
    return QDateTime(kDay0.addDays(day), QTime(hour, 0));
}

// The child of the kill test: records texts 1, 2, 3 … for learner 1 from `first` on, one text's end each,
// printing its number once it is stored.
int recordTexts(const QString& path, int first)
{
    auto store = SettingsStore::open(path);
    if (!store)
        return 2;
    ReviewMemory memory(*store);
    std::puts("ready");
    std::fflush(stdout);
    for (int i = first;; ++i) {
        if (!memory.record(kU1, i % 3 ? solved(i) : missed(i), at(i / 50)))
            return 3;
        std::printf("%d\n", i);
        std::fflush(stdout);
    }
}

int tableCount(const QString& path)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"count"_s);
    int n = -1;
    {
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(u"SELECT count(*) FROM sqlite_master WHERE name IN ('ReviewHistory', 'ReviewState')"_s, db);
            n = q.next() ? q.value(0).toInt() : -1;
        }
        db.close();
    }
    db = {};
    QSqlDatabase::removeDatabase(u"count"_s);
    return n;
}
} // namespace

class TestReview : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void historyGivesBoxAndDueDay_data();
    void historyGivesBoxAndDueDay();
    void reviewOrderPutsDueThenNewThenSeen_data();
    void reviewOrderPutsDueThenNewThenSeen();
    void aMissedTextComesBackTheNextDayAndNotBefore();
    void aLearnerWhoNeverErrsSeesEachTextAfter1_2_4_8_16Days();
    void aMonthOfALearnerKeepsEveryTextEnd();
    void learnersAreKeptApart();
    void anOlderSettingsFileOpensUnchangedAndGainsTheTables();
    void aClockSetBackLosesNoRecord();
    void knownSharesCountBoxesFourAndFivePerFamily();
    void killedDuringATextsEndLeavesOldOrNewRows();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
    std::unique_ptr<SettingsStore> m_store;
};

void TestReview::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_path = m_dir->filePath(u"VKini.mdb"_s);
    QVERIFY(SettingsStore::createDefault(m_path, m_dir->path() + u'/'));
    m_store = SettingsStore::open(m_path);
    QVERIFY(m_store);
}

void TestReview::cleanup()
{
    m_store.reset();
    m_dir.reset();
}

void TestReview::historyGivesBoxAndDueDay_data()
{
    // Each history: the days a text was played on and whether it was missed ("m") or solved ("s").
    QTest::addColumn<QStringList>("history");
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("dueDay");
    QTest::newRow("new, solved: box 1, the next day") << QStringList {u"0s"_s} << 1 << 1;
    QTest::newRow("new, missed: box 1, the next day") << QStringList {u"0m"_s} << 1 << 1;
    QTest::newRow("solved when due: box 2, 2 days") << QStringList {u"0s"_s, u"1s"_s} << 2 << 3;
    QTest::newRow("box 3 waits 4 days") << QStringList {u"0s"_s, u"1s"_s, u"3s"_s} << 3 << 7;
    QTest::newRow("box 4 waits 8 days") << QStringList {u"0s"_s, u"1s"_s, u"3s"_s, u"7s"_s} << 4 << 15;
    QTest::newRow("box 5 waits 16 days") << QStringList {u"0s"_s, u"1s"_s, u"3s"_s, u"7s"_s, u"15s"_s} << 5 << 31;
    QTest::newRow("box 5 stays box 5") << QStringList {u"0s"_s, u"1s"_s, u"3s"_s, u"7s"_s, u"15s"_s, u"31s"_s} << 5
                                       << 47;
    QTest::newRow("a mistake in box 4: box 1, the next day")
        << QStringList {u"0s"_s, u"1s"_s, u"3s"_s, u"7s"_s, u"15m"_s} << 1 << 16;
    QTest::newRow("solved late: up one box from the day played") << QStringList {u"0s"_s, u"10s"_s} << 2 << 12;
    QTest::newRow("solved early: box and day stay") << QStringList {u"0s"_s, u"1s"_s, u"2s"_s} << 2 << 3;
    QTest::newRow("twice the same day: no second box") << QStringList {u"0s"_s, u"0s"_s} << 1 << 1;
    QTest::newRow("missed early: back to box 1") << QStringList {u"0s"_s, u"1s"_s, u"2m"_s} << 1 << 3;
    QTest::newRow("missed, then solved the next day: box 2") << QStringList {u"0m"_s, u"1s"_s} << 2 << 3;
}

void TestReview::historyGivesBoxAndDueDay()
{
    QFETCH(QStringList, history);
    QFETCH(int, box);
    QFETCH(int, dueDay);
    std::optional<TextState> state;
    for (const QString& step : history) {
        const int day = step.chopped(1).toInt();
        state = stateAfter(state, step.endsWith(u'm') ? missed(7) : solved(7), kDay0.addDays(day));
    }
    QCOMPARE(state->box, box);
    QCOMPARE(kDay0.daysTo(state->due), qint64(dueDay));
    // Jokers and rows given up are misses too.
    QCOMPARE(stateAfter(state, {7, 3, 0, 1, 0, 1}, kDay0.addDays(60)).box, 1);
    QCOMPARE(stateAfter(state, {7, 3, 0, 0, 1, 1}, kDay0.addDays(60)).box, 1);

    // The same history through the memory, stored and read again.
    ReviewMemory memory(*m_store);
    for (const QString& step : history)
        QVERIFY(memory.record(kU1, step.endsWith(u'm') ? missed(7) : solved(7), at(step.chopped(1).toInt())));
    ReviewMemory reread(*m_store);
    QCOMPARE(reread.states(kU1).value(7), *state);
    QCOMPARE(reread.history(kU1, 7).size(), history.size());
}

void TestReview::reviewOrderPutsDueThenNewThenSeen_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<QList<int>>("firsts"); // the texts that must come first, in order
    QTest::addColumn<QList<int>>("rest"); // then these, in any order
    // Texts 1 … 8 in the selection; 3 and 6 are due on day 2 (6 since day 1, the more overdue), 5 on day 5,
    // 8 on day 9; 2, 4 and 7 were never played; 1 is outside the selection.
    QTest::newRow("day 2: the most overdue, the other due, the new ones, then the seen")
        << 2 << QList<int> {6, 3, 2, 4, 7} << QList<int> {5, 8};
    QTest::newRow("day 0: nothing due, the new ones first") << 0 << QList<int> {2, 4, 7} << QList<int> {3, 5, 6, 8};
    QTest::newRow("day 9: every text played is due") << 9 << QList<int> {6, 3, 5, 8, 2, 4, 7} << QList<int> {};
}

void TestReview::reviewOrderPutsDueThenNewThenSeen()
{
    QFETCH(int, day);
    QFETCH(QList<int>, firsts);
    QFETCH(QList<int>, rest);
    TextStates states;
    states.insert(1, {1, kDay0, kDay0});
    states.insert(3, {2, kDay0.addDays(2), kDay0});
    states.insert(6, {1, kDay0.addDays(1), kDay0});
    states.insert(5, {3, kDay0.addDays(5), kDay0});
    states.insert(8, {4, kDay0.addDays(9), kDay0});
    const QList<int> selection {2, 3, 4, 5, 6, 7, 8};
    ScriptedRandom random({0.9, 0.1, 0.5, 0.3});
    const QList<int> order = reviewOrder(selection, states, kDay0.addDays(day), random);
    QCOMPARE(order.size(), selection.size());
    QCOMPARE(order.mid(0, firsts.size()), firsts);
    QList<int> tail = order.mid(firsts.size());
    std::sort(tail.begin(), tail.end());
    QCOMPARE(tail, rest);
    QCOMPARE(dueCount(selection, states, kDay0.addDays(day)),
             int(std::count_if(firsts.begin(), firsts.end(), [&](int t) { return states.contains(t); })));
}

void TestReview::aMissedTextComesBackTheNextDayAndNotBefore()
{
    // A learner with 40 texts plays in review order, ten texts on the first day, thirty on the second,
    // twenty on the third, and misses text 12 on its first sight, on the second day.
    ReviewMemory memory(*m_store);
    QList<int> selection;
    for (int t = 1; t <= 40; ++t)
        selection << t;
    ScriptedRandom random;
    QList<int> daysOf12;
    const std::array<int, 3> turns {10, 30, 20};
    for (int day = 0; day < 3; ++day) {
        for (int turn = 0; turn < turns[std::size_t(day)]; ++turn) {
            const int text = reviewOrder(selection, memory.states(kU1), kDay0.addDays(day), random).first();
            if (text == 12)
                daysOf12 << day;
            QVERIFY(memory.record(kU1, text == 12 && day == 1 ? missed(text) : solved(text), at(day, 9)));
        }
        if (day == 1) {
            // Missed the day before the next: due the next day, and not before.
            const TextState s12 = ReviewMemory(*m_store).states(kU1).value(12);
            QVERIFY(!s12.isDue(kDay0.addDays(1)));
            QVERIFY(s12.isDue(kDay0.addDays(2)));
        }
    }
    // Day 1: the ten texts of day 0, due, then new texts 11 … 30; day 2: the texts due, 12 among them.
    QCOMPARE(daysOf12, QList<int>({1, 2}));
}

void TestReview::aLearnerWhoNeverErrsSeesEachTextAfter1_2_4_8_16Days()
{
    // Two texts, the learner plays each day every text review puts first while it is due or new.
    ReviewMemory memory(*m_store);
    const QList<int> selection {4, 9};
    ScriptedRandom random;
    QHash<int, QList<int>> seen;
    for (int day = 0; day <= 70; ++day) {
        for (;;) {
            const TextStates& states = memory.states(kU1);
            const int text = reviewOrder(selection, states, kDay0.addDays(day), random).first();
            if (states.contains(text) && !states.value(text).isDue(kDay0.addDays(day)))
                break;
            seen[text] << day;
            QVERIFY(memory.record(kU1, solved(text), at(day)));
        }
    }
    const QList<int> days {0, 1, 3, 7, 15, 31, 47, 63};
    QCOMPARE(seen.value(4), days);
    QCOMPARE(seen.value(9), days);
}

void TestReview::aMonthOfALearnerKeepsEveryTextEnd()
{
    // Thirty days of twenty texts in review order, one text in four missed: every text's end is kept,
    // and each day's first texts are the ones due.
    ReviewMemory memory(*m_store);
    QList<int> selection;
    for (int t = 100; t < 160; ++t)
        selection << t;
    std::mt19937 rng(7);
    ScriptedRandom random;
    int ends = 0;
    for (int day = 0; day < 30; ++day) {
        const QDate today = kDay0.addDays(day);
        const int dueAtMorning = dueCount(selection, memory.states(kU1), today);
        for (int turn = 0; turn < 20; ++turn) {
            const TextStates& states = memory.states(kU1);
            const int text = reviewOrder(selection, states, today, random).first();
            // The texts due are taken before any other.
            if (turn < dueAtMorning)
                QVERIFY2(states.value(text).isDue(today), qPrintable(u"day %1 turn %2"_s.arg(day).arg(turn)));
            const bool miss = rng() % 4 == 0;
            QVERIFY(memory.record(kU1, miss ? missed(text, 1 + turn % 8) : solved(text, 1 + turn % 8),
                                  at(day, 8 + turn / 4)));
            ++ends;
        }
    }
    QSqlQuery q(m_store->database().connection());
    QVERIFY(q.exec(u"SELECT count(*), count(DISTINCT Game) FROM ReviewHistory WHERE User = 'Utilisateur1'"_s));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), ends);
    QCOMPARE(q.value(1).toInt(), 8);
    ReviewMemory reread(*m_store);
    QCOMPARE(reread.states(kU1).size(), selection.size());
}

void TestReview::learnersAreKeptApart()
{
    ReviewMemory memory(*m_store);
    QVERIFY(memory.record(kU1, missed(3), at(0)));
    QVERIFY(memory.record(kU2, solved(3), at(0)));
    QVERIFY(memory.record(kU2, solved(3), at(1)));
    QVERIFY(memory.record(u"utilisateur2"_s, solved(5), at(1)));
    ReviewMemory reread(*m_store);
    QCOMPARE(reread.states(kU1).value(3).box, 1);
    QCOMPARE(reread.states(kU2).value(3).box, 2);
    QCOMPARE(reread.states(kU1).size(), 1);
    QCOMPARE(reread.states(kU2).size(), 2);
    QCOMPARE(reread.history(kU2, 3).size(), 2);
    // The slot given to another learner loses its rows; the other learner keeps his.
    QVERIFY(reread.forget(kU2));
    QVERIFY(reread.states(kU2).isEmpty());
    ReviewMemory again(*m_store);
    QVERIFY(again.states(kU2).isEmpty());
    QVERIFY(again.history(kU2, 3).isEmpty());
    QCOMPARE(again.states(kU1).value(3).box, 1);
    QCOMPARE(again.history(kU1, 3).size(), 1);
}

void TestReview::anOlderSettingsFileOpensUnchangedAndGainsTheTables()
{
    m_store.reset();
    QCOMPARE(tableCount(m_path), 0);
    m_store = SettingsStore::open(m_path);
    QVERIFY(m_store);
    {
        ReviewMemory memory(*m_store);
        QVERIFY(memory.states(kU1).isEmpty());
        QVERIFY(memory.history(kU1, 1).isEmpty());
        QVERIFY(memory.forget(kU1));
        // Reading changes nothing in the file.
        QCOMPARE(tableCount(m_path), 0);
        QVERIFY(memory.record(kU1, solved(1), at(0)));
    }
    QCOMPARE(tableCount(m_path), 2);
    m_store.reset();
    m_store = SettingsStore::open(m_path);
    QVERIFY(m_store);
    QCOMPARE(ReviewMemory(*m_store).states(kU1).value(1).box, 1);
}

void TestReview::aClockSetBackLosesNoRecord()
{
    ReviewMemory memory(*m_store);
    QVERIFY(memory.record(kU1, solved(2), at(10)));
    QVERIFY(memory.record(kU1, solved(2), at(11)));
    // The clock goes back five days: the text is not due then, nothing is lost, nothing moves on.
    QVERIFY(memory.record(kU1, solved(2), at(6)));
    QCOMPARE(memory.states(kU1).value(2).box, 2);
    QCOMPARE(kDay0.daysTo(memory.states(kU1).value(2).due), qint64(13));
    // A miss then counts from the day the clock says.
    QVERIFY(memory.record(kU1, missed(2), at(5)));
    const auto history = ReviewMemory(*m_store).history(kU1, 2);
    QCOMPARE(history.size(), 4);
    QCOMPARE(history.at(2).first, at(6));
    QCOMPARE(history.at(3).first, at(5));
    QCOMPARE(history.at(3).second.mistakes, 1);
    QCOMPARE(ReviewMemory(*m_store).states(kU1).value(2), (TextState {1, kDay0.addDays(6), kDay0.addDays(5)}));
}

void TestReview::knownSharesCountBoxesFourAndFivePerFamily()
{
    const QHash<int, int> families {{1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 9}, {6, 9}, {7, 0}};
    TextStates states;
    states.insert(1, {4, kDay0, kDay0});
    states.insert(2, {3, kDay0, kDay0});
    states.insert(5, {5, kDay0, kDay0});
    states.insert(6, {5, kDay0, kDay0});
    states.insert(7, {5, kDay0, kDay0});
    const KnownShares shares = knownShares(families, states);
    QCOMPARE(shares[1].texts, 3);
    QCOMPARE(shares[1].known, 1);
    QCOMPARE(shares[1].percent(), 33);
    QCOMPARE(shares[2].percent(), 0);
    QCOMPARE(shares[9].percent(), 100);
    QCOMPARE(shares[5].percent(), 0);
    QCOMPARE(Review::dueLine(3), u"Révision : 3 textes à revoir aujourd'hui"_s);
    QCOMPARE(Review::dueLine(1), u"Révision : 1 texte à revoir aujourd'hui"_s);
    QCOMPARE(Review::dueLine(0), u"Révision : 0 texte à revoir aujourd'hui"_s);
    QCOMPARE(Review::dueTodayLine(3), u"Textes à revoir aujourd'hui : 3"_s);
}

void TestReview::killedDuringATextsEndLeavesOldOrNewRows()
{
    m_store.reset();
    std::mt19937 random(20261213);
    int done = 0;
    for (int kill = 1; kill <= 40; ++kill) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {u"--record-texts"_s, m_path, QString::number(done + 1)});
        QVERIFY(child.waitForStarted());
        QVERIFY(child.waitForReadyRead(20000));
        QCOMPARE(child.readLine().trimmed(), QByteArray("ready"));
        QThread::usleep(std::uniform_int_distribution<unsigned>(0, 100000)(random));
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(20000));
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            if (!line.trimmed().isEmpty())
                done = line.trimmed().toInt();
        }
        auto store = SettingsStore::open(m_path);
        QVERIFY2(store, qPrintable(u"kill %1"_s.arg(kill)));
        ReviewMemory memory(*store);
        const TextStates& states = memory.states(kU1);
        // The text's end in progress landed whole (its history and its state) or not at all.
        const int next = done + 1;
        const QString where = u"kill %1 after text %2"_s.arg(kill).arg(done);
        QVERIFY2(states.size() == done || states.size() == next, qPrintable(where));
        for (int t = 1; t <= int(states.size()); ++t) {
            QVERIFY2(states.contains(t), qPrintable(where));
            QVERIFY2(memory.history(kU1, t).size() == 1, qPrintable(where));
        }
        QVERIFY2(memory.history(kU1, next + 1).isEmpty(), qPrintable(where));
        done = int(states.size());
    }
    qInfo("40 kills: %d texts' ends stored", done);
    QVERIFY(done > 0);
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--record-texts") == 0)
        return recordTexts(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]).toInt());
    TestReview test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestReview.moc"
