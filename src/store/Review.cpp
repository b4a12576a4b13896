/*
 * Keeps each learner's spaced-review memory in the settings database: one ReviewHistory row per
 * played text, and one ReviewState row per user and text holding a box, a due day and the day last
 * seen. Free functions decide the schedule: stateAfter moves a text between boxes, wait doubles
 * the delay at each box, and reviewOrder, dueCount and knownShares read a set of states.
 * ReviewMemory reads a learner's states once into m_cache, keyed by the normalised user name. It
 * writes each outcome in one transaction that creates the tables when needed, and updates the
 * cache only after success; a failed write or a forget drops that learner's entry so the next read
 * goes back to the file.
 */
#include "store/Review.h"

#include "core/Random.h"
#include "store/SettingsStore.h"
#include "store/SettingsTable.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {
const QStringList& tableStatements()
{
    // Run in order before every write; IF NOT EXISTS makes repeating them harmless. The (User,
    // Text) primary key is what lets INSERT OR REPLACE keep one state row per pair.
    static const QStringList statements {
        u"CREATE TABLE IF NOT EXISTS ReviewHistory (Id INTEGER PRIMARY KEY AUTOINCREMENT, User TEXT NOT NULL, "
        "Text INTEGER NOT NULL, Played TEXT NOT NULL, RightAnswers INTEGER NOT NULL, Mistakes INTEGER NOT NULL, "
        "Jokers INTEGER NOT NULL, Revealed INTEGER NOT NULL, Game INTEGER NOT NULL)"_s,
        u"CREATE INDEX IF NOT EXISTS ReviewHistoryByText ON ReviewHistory (User, Text)"_s,
        u"CREATE TABLE IF NOT EXISTS ReviewState (User TEXT NOT NULL, Text INTEGER NOT NULL, Box INTEGER NOT NULL, "
        "Due TEXT NOT NULL, Seen TEXT NOT NULL, PRIMARY KEY (User, Text)) WITHOUT ROWID"_s};
    return statements;
}

// The name of a learner's slot as the program spells it ("utilisateur2" is "Utilisateur2").
QString userKey(const QString& user)
{
    const int slot = Reglages::slotUtilisateur(user);
    // A slot number of 0 keeps the name as given; otherwise every spelling of a slot maps to one
    // key, so they share rows and cache.
    return slot == 0 ? user : Reglages::nomTableUtilisateur(slot);
}

// Always returns false, so a transaction body can end with `return failed(...)`; the error text is
// copied only when asked for.
bool failed(const QSqlQuery& q, QString* error)
{
    if (error)
        *error = q.lastError().text();
    return false;
}

// A stored day, "YYYY-MM-DD" as the memory writes it, read without the general date parser: a learner's
// thousands of rows are read at each change of learner. Anything else goes to Qt's parser.
QDate storedDay(const QString& text)
{
    // Gives -1 as soon as a character is not an ASCII digit.
    const auto digits = [&](qsizetype from, qsizetype count) {
        int n = 0;
        for (qsizetype i = from; i < from + count; ++i) {
            const char16_t c = text[i].unicode();
            if (c < u'0' || c > u'9')
                return -1;
            n = n * 10 + (c - u'0');
        }
        return n;
    };
    // Only the exact ten-character form takes the fast path; a day with a time appended, for
    // instance, goes to Qt's parser.
    if (text.size() == 10 && text[4] == u'-' && text[7] == u'-') {
        const int y = digits(0, 4);
        const int m = digits(5, 2);
        const int d = digits(8, 2);
        if (y >= 0 && m >= 0 && d >= 0)
            return QDate(y, m, d); // invalid (null) for a day that does not exist, as the parser says
    }
    return QDate::fromString(text, Qt::ISODate);
}

// Days from the latest to the earliest due day come first; then the lower box; then the selection's order.
struct DueText
{
    QDate due;
    int box;
    // Position in the selection, unique per entry, so the sort below never meets a tie.
    int rank;
    int text;
};
} // namespace

namespace Review {
int wait(int box)
{
    // Box clamped to 1..kTopBox, then one day doubled per box above the first: box 1 waits 1 day,
    // box 3 waits 4, and box 0 or below counts as box 1.
    return 1 << (std::clamp(box, 1, kTopBox) - 1);
}

QString familyName(int family)
{
    static const std::array<QString, kFamilies> names {u"Animaux et Sport"_s,
                                                       u"Couleurs et Métaux"_s,
                                                       u"Date et Heure"_s,
                                                       u"Alimentaire"_s,
                                                       u"Direction et Danger"_s,
                                                       u"Chiffre et Argent"_s,
                                                       u"Famille, Politesse et Affectif"_s,
                                                       u"Tourisme et Commerce"_s,
                                                       u"Usuel et général"_s};
    // Families are numbered from 1; any other number gives an empty string.
    return family >= 1 && family <= kFamilies ? names[std::size_t(family - 1)] : QString();
}

QString dueLine(int due)
{
    // French counts none and one in the singular.
    return due <= 1 ? u"Révision : %1 texte à revoir aujourd'hui"_s.arg(due)
                    : u"Révision : %1 textes à revoir aujourd'hui"_s.arg(due);
}

QString dueTodayLine(int due)
{
    return u"Textes à revoir aujourd'hui : %1"_s.arg(due);
}
} // namespace Review

TextState stateAfter(const std::optional<TextState>& before, const TextOutcome& outcome, const QDate& day)
{
    TextState after;
    after.seen = day;
    // A miss resets the text to box 1, due the next day, whatever its box was.
    if (outcome.missed()) {
        after.box = 1;
        after.due = day.addDays(1);
        return after;
    }
    if (before && !before->isDue(day)) {
        // Solved before its day: the box and the day stay.
        after.box = before->box;
        after.due = before->due;
        return after;
    }
    // A success on a due text rises one box, up to kTopBox; the first success of a text with no
    // state starts at box 1. Box 2 solved when due gives box 3, due 4 days later.
    after.box = before ? std::min(before->box + 1, Review::kTopBox) : 1;
    after.due = day.addDays(Review::wait(after.box));
    return after;
}

// Three groups: due texts sorted, then texts with no state in selection order, then the texts not
// yet due shuffled. A text listed twice in the selection appears twice.
QList<int> reviewOrder(const QList<int>& selection, const TextStates& states, const QDate& day, RandomSource& random)
{
    std::vector<DueText> due;
    QList<int> fresh;
    QList<int> rest;
    for (int rank = 0; rank < selection.size(); ++rank) {
        const int text = selection[rank];
        const auto it = states.constFind(text);
        if (it == states.constEnd())
            fresh << text;
        else if (it->isDue(day))
            due.push_back({it->due, it->box, rank, text});
        else
            rest << text;
    }
    // Keys are compared in order due, box, rank; rank makes the order total, so the result does
    // not depend on the sort's stability.
    std::sort(due.begin(), due.end(), [](const DueText& a, const DueText& b) {
        return std::tie(a.due, a.box, a.rank) < std::tie(b.due, b.box, b.rank);
    });
    QList<int> order;
    order.reserve(selection.size());
    for (const DueText& d : due)
        order << d.text;
    order << fresh;
    // Fisher-Yates on the random source, so that tests script it.
    for (qsizetype i = rest.size() - 1; i > 0; --i)
        rest.swapItemsAt(i, random.draw(int(i + 1)) - 1);
    order << rest;
    return order;
}

int dueCount(const QList<int>& selection, const TextStates& states, const QDate& day)
{
    // Uses the same test as reviewOrder's due group, so the count equals the number of texts it
    // puts first.
    return int(std::count_if(selection.begin(), selection.end(), [&](int text) {
        const auto it = states.constFind(text);
        return it != states.constEnd() && it->isDue(day);
    }));
}

KnownShares knownShares(const QHash<int, int>& families, const TextStates& states)
{
    // Zero-filled and indexed by the family number itself; entry 0 is never touched, and families
    // outside 1..kFamilies are skipped.
    KnownShares shares {};
    for (auto it = families.constBegin(); it != families.constEnd(); ++it) {
        const int family = it.value();
        if (family < 1 || family > Review::kFamilies)
            continue;
        KnownShare& share = shares[std::size_t(family)];
        ++share.texts;
        const auto state = states.constFind(it.key());
        // A text counts as known from box kKnownBox up; a text with no state counts only in the
        // total.
        if (state != states.constEnd() && state->box >= Review::kKnownBox)
            ++share.known;
    }
    return shares;
}

ReviewMemory::ReviewMemory(SettingsStore& store)
    : m_store(store)
{
}

bool ReviewMemory::ensureTables(QString* error)
{
    QSqlQuery q(m_store.database().connection());
    for (const QString& statement : tableStatements()) {
        if (!q.exec(statement))
            return failed(q, error);
    }
    m_store.database().invalidateSchema();
    return true;
}

bool ReviewMemory::record(const QString& anyUser, const TextOutcome& outcome, const QDateTime& when, QString* error)
{
    const QString user = userKey(anyUser);
    // Loading the states first makes `before` the stored state; the new state is computed before
    // anything is written.
    const TextStates& known = states(user);
    const auto found = known.constFind(outcome.text);
    const std::optional<TextState> before
        = found == known.constEnd() ? std::nullopt : std::optional<TextState>(found.value());
    const TextState after = stateAfter(before, outcome, when.date());
    QString why;
    const bool ok = m_store.transaction(
        [&] {
            // Run inside the transaction, so a failed table creation rolls back with the rest.
            if (!ensureTables(&why))
                return false;
            QSqlQuery q(m_store.database().connection());
            q.prepare(u"INSERT INTO ReviewHistory (User, Text, Played, RightAnswers, Mistakes, Jokers, Revealed, "
                      "Game) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s);
            for (const QVariant& v : {QVariant(user), QVariant(outcome.text), QVariant(when.toString(Qt::ISODate)),
                                      QVariant(outcome.right), QVariant(outcome.mistakes), QVariant(outcome.jokers),
                                      QVariant(outcome.revealed), QVariant(outcome.game)})
                q.addBindValue(v);
            if (!q.exec())
                return failed(q, &why);
            // Replaces the pair's earlier state row instead of adding one.
            q.prepare(u"INSERT OR REPLACE INTO ReviewState (User, Text, Box, Due, Seen) VALUES (?, ?, ?, ?, ?)"_s);
            for (const QVariant& v :
                 {QVariant(user), QVariant(outcome.text), QVariant(after.box),
                  QVariant(after.due.toString(Qt::ISODate)), QVariant(after.seen.toString(Qt::ISODate))})
                q.addBindValue(v);
            if (!q.exec())
                return failed(q, &why);
            return true;
        },
        error);
    if (!ok) {
        // A message already set by the transaction is kept; otherwise the failing query's text is
        // used.
        if (error && error->isEmpty())
            *error = why;
        // What the file holds is known no more.
        m_cache.remove(user);
        return false;
    }
    // `known` refers into m_cache[user], which states() created, so the cache now matches what was
    // committed.
    m_cache[user].insert(outcome.text, after);
    return true;
}

const TextStates& ReviewMemory::states(const QString& anyUser)
{
    const QString user = userKey(anyUser);
    const auto cached = m_cache.constFind(user);
    if (cached != m_cache.constEnd())
        return cached.value();
    // The entry is created before reading, so a missing table or a failed query leaves an empty
    // set cached until forget or a failed record drops it.
    TextStates& states = m_cache[user];
    if (m_store.database().tableName(u"ReviewState"_s).isEmpty())
        return states;
    QSqlQuery q(m_store.database().connection());
    q.setForwardOnly(true);
    q.prepare(u"SELECT Text, Box, Due, Seen FROM ReviewState WHERE User = ?"_s);
    q.addBindValue(user);
    if (!q.exec())
        return states;
    while (q.next()) {
        TextState s;
        // A stored box outside 1..kTopBox is clamped; a day storedDay cannot read becomes a null
        // QDate.
        s.box = std::clamp(q.value(1).toInt(), 1, Review::kTopBox);
        s.due = storedDay(q.value(2).toString());
        s.seen = storedDay(q.value(3).toString());
        states.insert(q.value(0).toInt(), s);
    }
    return states;
}

QList<std::pair<QDateTime, TextOutcome>> ReviewMemory::history(const QString& anyUser, int text)
{
    const QString user = userKey(anyUser);
    QList<std::pair<QDateTime, TextOutcome>> lines;
    // Not cached: the history is read from the file on each call, in insertion order by Id.
    if (m_store.database().tableName(QString::fromUtf16(Review::kHistoryTable)).isEmpty())
        return lines;
    QSqlQuery q(m_store.database().connection());
    q.setForwardOnly(true);
    q.prepare(u"SELECT Played, RightAnswers, Mistakes, Jokers, Revealed, Game FROM ReviewHistory "
              "WHERE User = ? AND Text = ? ORDER BY Id"_s);
    q.addBindValue(user);
    q.addBindValue(text);
    if (!q.exec())
        return lines;
    while (q.next()) {
        TextOutcome o {
            text, q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt(), q.value(4).toInt(), q.value(5).toInt()};
        // An unreadable Played value gives an invalid QDateTime.
        lines.append({QDateTime::fromString(q.value(0).toString(), Qt::ISODate), o});
    }
    return lines;
}

bool ReviewMemory::forget(const QString& anyUser, QString* error)
{
    const QString user = userKey(anyUser);
    // The cache is dropped before deleting, so even after a failure the next read goes to the
    // file.
    m_cache.remove(user);
    if (m_store.database().tableName(u"ReviewState"_s).isEmpty())
        return true;
    QString why;
    const bool ok = m_store.transaction(
        [&] {
            QSqlQuery q(m_store.database().connection());
            for (const QString& table : {u"ReviewHistory"_s, u"ReviewState"_s}) {
                // Both tables are cleared in the same transaction, so a failure leaves both as
                // they were.
                q.prepare(u"DELETE FROM %1 WHERE User = ?"_s.arg(table));
                q.addBindValue(user);
                if (!q.exec())
                    return failed(q, &why);
            }
            return true;
        },
        error);
    if (!ok && error && error->isEmpty())
        *error = why;
    return ok;
}

ReviewFigures ReviewMemory::figures(const QString& user, const QList<int>& selection, const QHash<int, int>& families,
                                    const QDate& day)
{
    // Both figures come from a single read of the learner's states.
    const TextStates& s = states(user);
    return {dueCount(selection, s, day), knownShares(families, s)};
}
