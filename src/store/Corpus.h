#pragma once

#include "store/Database.h"
#include "store/RecordSet.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

struct Session;
class Locations;
class MessageBoxes;
class RandomSource;

// The learner's choice of texts read as a condition on the corpus: the field ("Famille" or "Numero")
// and the values selected, in increasing order.
struct SelectionTerms
{
    QString field;
    QList<int> values;

    // The condition as text, terms joined by " or " ("Famille = 1 or Famille = 3"); empty when no
    // value is selected.
    QString condition() const;
};

// Reads a selection string: "Fam" + 9 flags selects families, anything else is read as "Num" + 10
// flags selecting bands of fifty texts.
SelectionTerms ConditionSelection(const QString& choix);

// The corpus database and the learner's selection of its texts. The selection is a cursor over the
// selected records that every draw of a text moves forward.
class Corpus
{
public:
    enum class Open { Ok, Missing, Damaged, Busy };

    explicit Corpus(std::unique_ptr<Database> db);

    // Opens the corpus database read-only and checks it: a damaged file, a table of texts that lacks a
    // field, holds no text or cannot be read to its end, is Damaged.
    static std::unique_ptr<Corpus> open(const QString& path, Open* status = nullptr);

    // Rebuilds the selection from the choice string; the cursor ends on the first selected record.
    // A choice that selects nothing selects every text.
    bool SelectionDesTextes(const QString& choix);
    // Moves the cursor forward by a random count of 1 to 400 records, wrapping at the end, and
    // returns the Num of the record reached. `step` runs at each move (pending window events).
    qint16 TexteAuHasard(RandomSource& random, const std::function<void()>& step = {});

    // The family (field Famille) of every text of the corpus, by Num; read once.
    const QHash<int, int>& families();

    RecordSet& selection() { return m_selection; }
    Database& database() { return *m_db; }
    // The highest number of a text in the corpus (510 for the shipped one), 0 when it cannot be read.
    int plusGrandNumero();

private:
    std::unique_ptr<Database> m_db;
    RecordSet m_selection;
    std::optional<QHash<int, int>> m_families;
};

// Where the corpus is opened from: the stored PathData, else the resource root; a read-only file is
// first copied to the run's private temporary directory. Sets session.PathData (with a trailing
// separator) and returns the path to open, or an empty string after telling the learner that it is
// missing and where it was looked for.
// `source`, when given, receives the file found (the original of a copy).
QString OuvreBaseTextes(Session& session, const Locations& locations, MessageBoxes& messages,
                        QString* source = nullptr);
