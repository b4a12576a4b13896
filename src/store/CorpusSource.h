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
    QString imageFile; // a picture file beside the text (a teacher's texts), instead of the emoji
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

// Number of texts of each family 1 … 9.
inline constexpr std::array<int, 9> kTailleFamilles {42, 25, 50, 50, 44, 49, 41, 47, 162};
inline constexpr int kNombreTextes = 510;
// The highest number a text may have with a teacher's texts: its files are named on three digits.
inline constexpr int kPlusGrandNumero = 999;

// The bounds the checker holds every text to, chosen from what the program can show.
namespace CorpusLimites {
// Letters of a word: a row of the letter games has 30 cells, and no key word longer than that can be
// drawn in any game.
inline constexpr int kMot = 30;
// Characters of a source line (a row of a spreadsheet): far above any real text of nine words.
inline constexpr int kLigne = 300;
// A source file is a few kilobytes; anything far larger is not one.
inline constexpr qint64 kFichier = 4LL * 1024 * 1024;
// Characters of source text quoted in a report.
inline constexpr int kExtrait = 40;
} // namespace CorpusLimites

// How a folder of texts is read.
struct LectureCorpus
{
    int plusGrandNumero {kNombreTextes};
    // A teacher's folder: spreadsheets saved as *.csv or *.tsv besides the *.txt files, and pictures
    // given as a PNG or JPEG file beside the text.
    bool dossierEnseignant {false};
    QString dossier; // where the picture files are; set by LitRepertoireCorpus
};

// Reads one source file's text (`fileName` is used in the reports).
void LitSourceCorpus(const QString& fileName, const QString& content, CorpusSourceResult* result,
                     const LectureCorpus& lecture = {});
// Reads one spreadsheet's text: a header row naming the columns (fr, gb, dl, es, ch, hz and, if wanted,
// phrase, image, famille), then one text per row, numbered after the highest number of `result`.
void LitTableurCorpus(const QString& fileName, const QString& content, CorpusSourceResult* result,
                      const LectureCorpus& lecture = {});
// Reads every source file of a directory (*.txt, and *.csv and *.tsv for a teacher's folder), in name
// order, adding to `result`. Only regular files of at most CorpusLimites::kFichier bytes are read; a
// directory that is missing or not a directory is one fault.
void LitRepertoireCorpus(const QString& dir, CorpusSourceResult* result, LectureCorpus lecture = {});
CorpusSourceResult LitRepertoireCorpus(const QString& dir);
// Checks the corpus as a whole: numbers 1 … 510 without gap and the size of every family. A folder of
// which nothing could be read has its one fault already and gets no more.
void ValideCorpusComplet(CorpusSourceResult* result);
// Checks a corpus of any size: every number taken once, and numbers 1 … the highest without gap.
void ValideNumerotation(CorpusSourceResult* result);

// At most CorpusLimites::kExtrait characters of `text`, cut with "…", for a report.
QString ExtraitSource(const QString& text);

// Band of fifty of a text number: 1–50 band 1 … 401–450 band 9, 451–510 band 10.
int BandeDuTexte(int num);
