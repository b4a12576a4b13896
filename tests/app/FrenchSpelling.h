#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

struct Hunhandle;

// A text the learner reads or hears, and where it was found (a window and its control, a source file and
// its line, a voice script and its line).
struct SeenText
{
    QString text;
    QString where;
};

// French spelling as Debian's hunspell dictionary "fr" (package hunspell-fr) has it, with the words the
// program adds to it.
class FrenchSpelling
{
public:
    // `dictionary`: the dictionary's two files without their suffix (".../fr" for fr.aff and fr.dic).
    explicit FrenchSpelling(const QString& dictionary);
    ~FrenchSpelling();
    FrenchSpelling(const FrenchSpelling&) = delete;
    FrenchSpelling& operator=(const FrenchSpelling&) = delete;

    bool isOpen() const { return m_handle != nullptr; }
    // Words accepted besides the dictionary's: one in lowercase in any case, any other as it is written
    // (elided, as the others: "d'Arphic").
    void addWords(const QStringList& words);
    // Words shown that are the learner's data (the corpus's texts, the machine's names), not the
    // program's French: taken as they are.
    void ignore(const QStringList& words);
    bool knows(const QString& word) const;
    // The words of `text` the dictionary does not know, each once, in their order; of an elided or
    // hyphenated word, the parts it does not know ("ASSITANT" of "l'ASSITANT").
    QStringList unknownWords(const QString& text) const;

    // The words of a French text: runs of letters joined by apostrophes and hyphens ("l'assistant",
    // "Voulez-vous", "aujourd'hui"), without what is not a word: placeholders (%1), numbers and names
    // with digits (F5, CH017), options (--config), file names, patterns and paths (VKini.mdb, *.txt),
    // identifiers in mixed case (VKini, CHaccent) and words not written in Latin letters (书).
    static QStringList words(const QString& text);
    // The parts of an elided or hyphenated word, without its elided article or pronoun
    // ("l'assistant" → assistant; "Voulez-vous" → Voulez, vous).
    static QStringList parts(const QString& word);
    // The words of a word-list file: one a line, "#" starting a comment. Empty, with `error` set, when
    // it cannot be read.
    static QStringList readWordList(const QString& path, QString* error);

private:
    Hunhandle* m_handle {nullptr};
    QSet<QString> m_own;
    QSet<QString> m_ignored;
};

namespace FrenchTexts {
// Whether a text reads as French sentences or captions: two words or more, one of them a French
// function word (de, la, vous, est …) or written with a French accent (é, è, à, ç …). Code that the
// sources spell in strings (SQL, style sheets, file names, English) has neither.
bool looksFrench(const QString& text);
// The string literals of one C++ source (adjacent pieces joined, escapes read) with their file and line,
// leaving out comments, preprocessor lines and the developers' log lines (qWarning …).
QList<SeenText> literals(const QString& content, const QString& file);
// The same for every .cpp and .h file under `dir`, named from `root`.
QList<SeenText> literalsUnder(const QString& root, const QString& dir);
} // namespace FrenchTexts
