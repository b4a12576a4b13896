#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <utility>

class RandomSource;
class SettingsStore;

// The review memory: for each learner (user slot) and text, what became of the text each time it was
// played to its end, and from that a box from 1 to 5 and the day the text is due again. A text missed (a
// mistake, a joker spent or a row given up) goes back to box 1 and is due the next day; a text solved
// without a mistake on or after its due day goes up one box, and waits 1, 2, 4, 8 or 16 days in box 1 to
// box 5. A text solved before its day keeps its box and its day: playing it again the same day teaches
// nothing the box should count.
//
// It is kept in the settings database beside the learners' tables, in two tables of its own made the
// first time a text is recorded (an older settings file opens unchanged and gains them then): every
// text's end (ReviewHistory, appended, never changed) and each learner's box and due day per text
// (ReviewState). Both are written in one transaction per text's end.
namespace Review {
inline constexpr int kTopBox = 5;
// A text is known from this box on.
inline constexpr int kKnownBox = 4;
// The families of texts (field Famille 1 … 9).
inline constexpr int kFamilies = 9;

// The table of every text's end. It only grows: the settings file is opened without checking it whole
// (SQLite checks its pages as they are read and written), so that a year of play does not slow the start.
inline constexpr char16_t kHistoryTable[] = u"ReviewHistory";

// Days box 1 … 5 waits before its text is due again: 1, 2, 4, 8, 16.
int wait(int box);
// The theme of family 1 … 9, without its count ("Animaux et Sport"); empty for another number.
QString familyName(int family);
// The rules panel's line: "Révision : N textes à revoir aujourd'hui" ("texte" for none or one).
QString dueLine(int due);
// The windows' line: "Textes à revoir aujourd'hui : N".
QString dueTodayLine(int due);
} // namespace Review

// One text played to its end.
struct TextOutcome
{
    int text {0}; // Num
    int right {0}; // right answers
    int mistakes {0}; // mistakes scored
    int jokers {0}; // mistakes a joker absorbed
    int revealed {0}; // rows given up (flag right click)
    int game {0}; // 1 … 8

    bool missed() const { return mistakes > 0 || jokers > 0 || revealed > 0; }
    // Whether the learner did anything with the text (a text with nothing to find ends by itself).
    bool played() const { return right > 0 || missed(); }
};

// A learner's state of one text.
struct TextState
{
    int box {1};
    QDate due; // due from this day on
    QDate seen; // the day it was last played

    bool isDue(const QDate& day) const { return due.isValid() && due <= day; }
    friend bool operator==(const TextState&, const TextState&) = default;
};

using TextStates = QHash<int, TextState>;

// The state after `outcome` on `day`, from the state before (none: the text was never played).
TextState stateAfter(const std::optional<TextState>& before, const TextOutcome& outcome, const QDate& day);

// The order review plays the texts of a selection in, on `day`: the texts due first, the most overdue
// first (then the lower box, then the selection's order), then the texts never played in the selection's
// order, then the others shuffled. Every text of the selection appears once.
QList<int> reviewOrder(const QList<int>& selection, const TextStates& states, const QDate& day, RandomSource& random);
// How many texts of the selection are due on `day`.
int dueCount(const QList<int>& selection, const TextStates& states, const QDate& day);

// Per family 1 … 9 (element 0 unused): the texts of the corpus, and those the learner knows (box 4 or 5).
struct KnownShare
{
    int texts {0};
    int known {0};
    // Per cent of the family known, rounded down; 0 for a family without a text.
    int percent() const { return texts > 0 ? known * 100 / texts : 0; }
};
using KnownShares = std::array<KnownShare, Review::kFamilies + 1>;
// `families`: the family of every text of the corpus, by Num.
KnownShares knownShares(const QHash<int, int>& families, const TextStates& states);

// What the closing and information windows show of a learner's review.
struct ReviewFigures
{
    int dueToday {0};
    KnownShares shares {};
};

// The memory in the settings database. Reads go through a cache per learner, kept in line by the writes
// made here: a learner's rows cost one query, the first time.
class ReviewMemory
{
public:
    explicit ReviewMemory(SettingsStore& store);

    // Records the end of a text for `user` ("Utilisateur1" … "Utilisateur5") at `when`: its line of history
    // and its new state, together or not at all (false, with the reason). Joins a transaction of the store
    // already open.
    bool record(const QString& user, const TextOutcome& outcome, const QDateTime& when, QString* error = nullptr);
    // Every state of a learner's texts, by Num (empty when the tables do not exist yet).
    const TextStates& states(const QString& user);
    // The history of one learner's text, in the order it was recorded, as (date, outcome).
    QList<std::pair<QDateTime, TextOutcome>> history(const QString& user, int text);
    // Removes every row of a learner, when his slot is given to another one. Joins an open transaction.
    bool forget(const QString& user, QString* error = nullptr);

    // The figures of the windows: texts of `selection` due on `day`, and the share known per family.
    ReviewFigures figures(const QString& user, const QList<int>& selection, const QHash<int, int>& families,
                          const QDate& day);

private:
    bool ensureTables(QString* error);

    SettingsStore& m_store;
    QHash<QString, TextStates> m_cache;
};
