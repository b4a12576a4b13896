#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The corpus as written in the source files of data/corpus: one block per text. The parser keeps every
// text it can read and reports every fault with its file and line; the compiler refuses to build a
// database while any fault remains.
namespace CorpusLangues {
// Languages in the corpus's numbering: 1 CH, 2 DL, 3 ES, 4 FR, 5 GB.
inline constexpr std::array<const char16_t*, 5> kCodes {u"CH", u"DL", u"ES", u"FR", u"GB"};
int index(const QString& code); // 0 … 4, or -1
} // namespace CorpusLangues

struct CorpusText
{
    int num {0};
    int famille {0};
    QString file;
    int line {0};
    std::array<QString, 5> text; // CH holds the pinyin with its tone digits
    std::array<std::array<QString, 3>, 5> keys; // positions of key words 1 … 3, empty when absent
    QString hanzi; // the characters, words separated by blanks
    std::array<bool, 5> phrase {}; // fit for the sentence games
    int image {0};
    QString emoji;
};

struct CorpusFault
{
    QString file;
    int line {0};
    QString message;
    QString toString() const;
};

struct CorpusSourceResult
{
    QList<CorpusText> texts;
    QList<CorpusFault> faults;
};

// Reads one source file's text (`fileName` is used in the reports).
void LitSourceCorpus(const QString& fileName, const QString& content, CorpusSourceResult* result);
// Reads every *.txt file of a directory, in name order.
CorpusSourceResult LitRepertoireCorpus(const QString& dir);
// Checks the corpus as a whole: numbers 1 … 510 without gap and the size of every family.
void ValideCorpusComplet(CorpusSourceResult* result);

// Number of texts of each family 1 … 9.
inline constexpr std::array<int, 9> kTailleFamilles {42, 25, 50, 50, 44, 49, 41, 47, 162};
inline constexpr int kNombreTextes = 510;

// Band of fifty of a text number: 1–50 band 1 … 401–450 band 9, 451–510 band 10.
int BandeDuTexte(int num);
