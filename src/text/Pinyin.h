#pragma once

#include <QString>
#include <QStringList>

// Chinese written in pinyin with a tone digit after every syllable ("peng2you5 hao3"), turned into
// the three forms the corpus keeps: the letters without digits, one tone code per letter ("P", "D",
// "F", "M" for tones 1 to 4 on the vowel that carries the mark, blank elsewhere and for the neutral
// tone 5), and the number of syllables (characters) of each word.
struct PinyinForms
{
    QString letters; // TCH
    QString tones; // CHaccent, as long as `letters`, blanks at the same places
    QString syllablesPerWord; // ChCode, one digit per word
    QList<int> syllableCounts;
};

// Splits one pinyin word into its syllables with their tones; false when a syllable lacks its digit
// (1 to 5) or holds something other than letters.
bool SyllabesPinyin(const QString& word, QStringList* syllables, QList<int>* tones);

// Index, in a syllable, of the vowel that carries the tone mark: a or e first, then the o of "ou",
// else the last vowel; -1 when the syllable has no vowel.
int VoyelleTonique(const QString& syllable);

// Converts a whole pinyin text (words separated by single blanks). `error` names the first fault.
bool ConvertitPinyin(const QString& text, PinyinForms* forms, QString* error = nullptr);

// The pinyin as the learner reads it: the letters of TCH with the tone marks of CHaccent over their
// vowels ("gou" with " F " → "gǒu"; P ā, D á, F ǎ, M à). Letters without a code stay bare.
QString PinyinAccentue(const QString& letters, const QString& tones);

// A pinyin typed with tone digits turned into tone marks ("gou3" → "gǒu", "ni3 hao3" → "nǐ hǎo"): each
// digit 1 … 4 marks the vowel that carries the tone in the letters since the last digit or blank; 5 and
// 0 (neutral) mark nothing. Anything else is kept as typed.
QString PinyinDesChiffres(const QString& typed);

// The tone (1 … 4) a letter carries through its mark (ā á ǎ à …), 0 for none.
int TonDeLettre(QChar c);

// Chinese as the windows show it: the characters, `separateur`, then the marked pinyin ("狗  gǒu"); the
// marked pinyin alone when there are no characters (an older corpus).
QString ChinoisAffiche(const QString& caracteres, const QString& letters, const QString& tones,
                       const QString& separateur = QStringLiteral("  "));
