/*
 * Tests the corpus readers and compiler. Pinyin is converted into letters, per-letter tone marks
 * and syllables per word. Two fixed sources, kGood (corpus format) and kSpreadsheet (teacher
 * spreadsheet), are each parsed with one piece swapped, so every data row names only what it
 * changes and the expected file, line and message fragment. Raw bytes and odd filesystem entries
 * go through the folder reader. A good text is compiled into a database and read back, a faulty
 * compile must leave the earlier database untouched, and the real corpus must compile without
 * fault.
 */
#include "store/Corpus.h"
#include "store/CorpusCompiler.h"
#include "store/CorpusSource.h"
#include "text/Pinyin.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

// QTest runs each private slot as a test function; a slot ending in `_data` is not run alone but
// feeds rows to the slot of the same name without that suffix, which then runs once per row.
class TestCorpusSource : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void toneConversion_data();
    void toneConversion();
    void faultsNameTheirLine_data();
    void faultsNameTheirLine();
    void hostileSourcesAreRefused_data();
    void hostileSourcesAreRefused();
    void faultsQuoteAShortExcerpt_data();
    void faultsQuoteAShortExcerpt();
    void unreadableSourcesAreOneFault_data();
    void unreadableSourcesAreOneFault();
    void spreadsheetRowsAreTexts();
    void spreadsheetFaultsNameTheirRow_data();
    void spreadsheetFaultsNameTheirRow();
    void teacherNumbersFollowWithoutGap();
    void emojiPicturesAreAccepted_data();
    void emojiPicturesAreAccepted();
    void wellFormedTextCompiles();
    void faultyCorpusLeavesThePreviousDatabase();
    void realCorpusCompilesClean();
};

// The tone string has one character per letter, with a tone letter at the vowel that carries the
// tone and blanks elsewhere. For "wo3 ai4 ni3" the letters are "wo ai ni", and tones puts F under
// the o at index 1, M under the a at index 3 and F under the i at index 7. These rows map tone 1
// to P, 2 to D, 3 to F and 4 to M, and tone 5 to a blank.
void TestCorpusSource::toneConversion_data()
{
    QTest::addColumn<QString>("pinyin");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("tones");
    QTest::addColumn<QString>("code");
    QTest::newRow("three words, tones 3 4 3") << u"wo3 ai4 ni3"_s << u"wo ai ni"_s << u" F M   F"_s << u"111"_s;
    QTest::newRow("a wins over i") << u"hai3"_s << u"hai"_s << u" F "_s << u"1"_s;
    QTest::newRow("e wins over i") << u"mei2"_s << u"mei"_s << u" D "_s << u"1"_s;
    QTest::newRow("o of ou") << u"gou3"_s << u"gou"_s << u" F "_s << u"1"_s;
    QTest::newRow("last vowel of iu") << u"liu2"_s << u"liu"_s << u"  D"_s << u"1"_s;
    QTest::newRow("last vowel of ui") << u"dui4"_s << u"dui"_s << u"  M"_s << u"1"_s;
    // The code digit counts syllables in each word: "peng2you5" is one word of two syllables,
    // hence "2". "xian4zai4 ji3 dian3" further down gives "211".
    QTest::newRow("neutral tone carries no code") << u"peng2you5"_s << u"pengyou"_s << u" D     "_s << u"2"_s;
    QTest::newRow("u with diaeresis") << u"lü4"_s << u"lü"_s << u" M"_s << u"1"_s;
    QTest::newRow("capital letter kept") << u"Zhong1guo2"_s << u"Zhongguo"_s << u"  P    D"_s << u"2"_s;
    QTest::newRow("syllables per word") << u"xian4zai4 ji3 dian3"_s << u"xianzai ji dian"_s << u"  M  M   F   F "_s
                                        << u"211"_s;
}

void TestCorpusSource::toneConversion()
{
    QFETCH(QString, pinyin);
    QFETCH(QString, letters);
    QFETCH(QString, tones);
    QFETCH(QString, code);
    PinyinForms forms;
    QVERIFY(ConvertitPinyin(pinyin, &forms));
    QCOMPARE(forms.letters, letters);
    QCOMPARE(forms.tones, tones);
    QCOMPARE(forms.syllablesPerWord, code);
    // Checked for every row: tones must stay aligned letter for letter with letters, so index i of
    // tones always describes letter i.
    QCOMPARE(forms.tones.size(), forms.letters.size());
}

namespace {
const QString kGood = u"@famille 1\n"
                      "= 1\n"
                      "fr: le cheval blanc | 2 3\n"
                      "gb: the white horse | 3 2\n"
                      "dl: das weiße Pferd | 3 2\n"
                      "es: el caballo blanco | 2 3\n"
                      "ch: bai2 ma3 | 2 1\n"
                      "hz: 白 马\n"
                      "phrase: fr gb dl es ch\n"
                      "image: 1 🐎\n"_s;

// Parses the good source with `from` replaced by `to`; false when `from` is not in it.
bool parseChanged(const QString& from, const QString& to, CorpusSourceResult* result)
{
    QString source = kGood;
    if (!source.contains(from))
        return false;
    // Only the first occurrence of `from` is replaced, since indexOf finds the earliest one.
    source.replace(source.indexOf(from), from.size(), to);
    // The file name passed here is the one each fault must carry back.
    LitSourceCorpus(u"essai.txt"_s, source, result);
    return true;
}
} // namespace

void TestCorpusSource::faultsNameTheirLine_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("message");
    // The gb text "the white horse" has three words, so a code of 7 aims past its end.
    QTest::newRow("position outside the text") << u"| 3 2\ndl"_s << u"| 7 2\ndl"_s << 4 << u"vise le mot 7"_s;
    QTest::newRow("ten words") << u"le cheval blanc |"_s << u"un deux trois quatre cinq six sept huit neuf dix |"_s << 3
                               << u"10 mots"_s;
    QTest::newRow("syllable without tone") << u"bai2 ma3"_s << u"bai2 ma"_s << 7 << u"ton"_s;
    QTest::newRow("characters not matching syllables") << u"白 马"_s << u"白马 马"_s << 8 << u"2 caractères pour 1"_s;
    // The dl codes "3 2" become "- 2", so no word of the dl text is key word 1.
    QTest::newRow("key word 1 missing in one language")
        << u"| 3 2\nes"_s << u"| - 2\nes"_s << 2 << u"mot clé 1 absent en DL"_s;
    QTest::newRow("picture without emoji") << u"image: 1 🐎"_s << u"image: 1"_s << 10 << u"un seul emoji"_s;
    QTest::newRow("picture of a missing key word") << u"image: 1 🐎"_s << u"image: 3 🐎"_s << 2 << u"mot clé 3"_s;
    QTest::newRow("gap in the numbers") << u"= 1\n"_s << u"= 1\n"_s + kGood.mid(kGood.indexOf(u"fr:"_s)) + u"= 3\n"_s
                                        << 11 << u"sans trou"_s;
    // A null `to` deletes the whole hz line, and the fault names the missing label on the number
    // line.
    QTest::newRow("missing line") << u"hz: 白 马\n"_s << QString() << 2 << u"« hz » absente"_s;
}

void TestCorpusSource::faultsNameTheirLine()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, line);
    QFETCH(QString, message);
    CorpusSourceResult result;
    QVERIFY(parseChanged(from, to, &result));
    QVERIFY2(!result.faults.isEmpty(), "a fault is reported");
    bool found = false;
    // Other faults may be reported as well; the row passes as soon as one fault matches line,
    // message fragment and file.
    for (const CorpusFault& f : result.faults) {
        if (f.line == line && f.message.contains(message) && f.file == u"essai.txt"_s)
            found = true;
    }
    // The list was checked non-empty just above, so constFirst is valid here.
    QVERIFY2(found, qPrintable(result.faults.constFirst().toString()));
}

void TestCorpusSource::hostileSourcesAreRefused_data()
{
    // The bytes of the good source, with `from` replaced by `to`, read from a file as the setup program
    // reads them: each case is one fault, reported with its file and line.
    QTest::addColumn<QByteArray>("from");
    // QByteArray columns let a row insert bytes that are not UTF-8, or a NUL, which a QString
    // could not carry.
    QTest::addColumn<QByteArray>("to");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("message");
    const QByteArray horse = u"🐎"_s.toUtf8();
    // The literal is split in two because a hex escape takes every hex digit that follows, so
    // "\xfeanc" would read the a as part of the escape.
    QTest::newRow("bytes that are not UTF-8") << QByteArray("blanc |")
                                              << QByteArray("bl\xff\xfe"
                                                            "anc |")
                                              << 3 << u"UTF-8"_s;
    // The explicit length 7 keeps the NUL and the "val" after it; the constructor from a bare C
    // string would stop at the NUL.
    QTest::newRow("NUL") << QByteArray("cheval") << QByteArray("che\0val", 7) << 3 << u"contrôle U+0000"_s;
    QTest::newRow("ESC") << QByteArray("cheval") << QByteArray("\x1b[31mcheval") << 3 << u"contrôle U+001B"_s;
    QTest::newRow("DEL") << QByteArray("cheval") << QByteArray("che\x7fval") << 3 << u"contrôle U+007F"_s;
    QTest::newRow("right-to-left override")
        << QByteArray("white") << u"wh\u202Eite"_s.toUtf8() << 4 << u"invisible U+202E"_s;
    QTest::newRow("byte order mark inside a text")
        << QByteArray("caballo") << u"cab\uFEFFallo"_s.toUtf8() << 6 << u"invisible U+FEFF"_s;
    QTest::newRow("no-break space inside a text")
        << QByteArray("le cheval") << u"le\u00A0cheval"_s.toUtf8() << 3 << u"espace U+00A0"_s;
    QTest::newRow("ideographic space between characters")
        << u"白 马"_s.toUtf8() << u"白\u3000马"_s.toUtf8() << 8 << u"espace U+3000"_s;
    QTest::newRow("tone in an Arabic-Indic digit")
        << QByteArray("ma3 |") << u"ma\u0663 |"_s.toUtf8() << 7 << u"texte CH"_s;
    QTest::newRow("tone in a full-width digit")
        << QByteArray("ma3 |") << u"ma\uFF13 |"_s.toUtf8() << 7 << u"texte CH"_s;
    QTest::newRow("tone-marked vowel") << QByteArray("bai2") << u"bái2"_s.toUtf8() << 7 << u"texte CH"_s;
    QTest::newRow("Cyrillic look-alike") << QByteArray("ma3 |") << u"m\u04303 |"_s.toUtf8() << 7 << u"texte CH"_s;
    QTest::newRow("private-use character") << u"马"_s.toUtf8() << u"\uE000"_s.toUtf8() << 8 << u"usage privé"_s;
    QTest::newRow("hexagram") << u"马"_s.toUtf8() << u"䷀"_s.toUtf8() << 8 << u"pas un caractère chinois"_s;
    QTest::newRow("Latin letter among the characters")
        << u"马"_s.toUtf8() << QByteArray("M") << 8 << u"pas un caractère chinois"_s;
    QTest::newRow("Hangul for a picture") << horse << u"한"_s.toUtf8() << 10 << u"un seul emoji"_s;
    QTest::newRow("letters for a picture") << horse << QByteArray("cheval") << 10 << u"un seul emoji"_s;
    QTest::newRow("three emoji") << horse << horse + horse + horse << 10 << u"un seul emoji"_s;
    // Each horse is four UTF-8 bytes, so this picture field is 1,048,576 bytes on a single line.
    QTest::newRow("262,144 emoji") << horse << horse.repeated(262144) << 10 << u"un seul emoji"_s;
    QTest::newRow("a joiner with nothing after it")
        << horse << horse + u"\u200D"_s.toUtf8() << 10 << u"un seul emoji"_s;
    // Key-word codes: one digit 1 to 9 per word, each naming a word of the text.
    QTest::newRow("code digit 0") << QByteArray("| 2 3\ngb") << QByteArray("| 0 3\ngb") << 3 << u"chiffres 1 à 9"_s;
    QTest::newRow("code in an Arabic-Indic digit")
        << QByteArray("| 2 3\ngb") << u"| \u0662 3\ngb"_s.toUtf8() << 3 << u"chiffres 1 à 9"_s;
    QTest::newRow("code in a full-width digit")
        << QByteArray("| 2 3\ngb") << u"| \uFF12 3\ngb"_s.toUtf8() << 3 << u"chiffres 1 à 9"_s;
    QTest::newRow("code with a letter") << QByteArray("| 2 3\ngb") << QByteArray("| 2a 3\ngb") << 3
                                        << u"chiffres 1 à 9"_s;
    // Six digits against at most five: the code digits name words of the text, and a code such as
    // "23" names two of them.
    QTest::newRow("code of six digits") << QByteArray("| 2 3\ngb") << QByteArray("| 123123 3\ngb") << 3
                                        << u"cinq au plus"_s;
    // The fr text "le cheval blanc" has three words, so the 4 in "24" aims past its end.
    QTest::newRow("code digit beyond the words")
        << QByteArray("| 2 3\ngb") << QByteArray("| 24 3\ngb") << 3 << u"vise le mot 4, le texte en a 3"_s;
    QTest::newRow("code digit 9 on a short text")
        << QByteArray("| 3 2\ndl") << QByteArray("| 3 9\ndl") << 4 << u"vise le mot 9"_s;
    // Sizes: a word no letter row of the games can show, a line no text needs, a number no text has.
    QTest::newRow("word of 31 letters") << QByteArray("cheval") << QByteArray(31, 'a') << 3
                                        << u"de 31 lettres, 30 au plus"_s;
    // The fr line becomes "fr: " (4) + "le cheval " (10) + 281 b + " |" (2) + " 2 3" (4) = 301
    // characters, one over the limit.
    QTest::newRow("line of 301 characters")
        << QByteArray("le cheval blanc |") << QByteArray("le cheval ") + QByteArray(281, 'b') + " |" << 3
        << u"ligne de 301 caractères, 300 au plus"_s;
    QTest::newRow("number of twenty digits")
        << QByteArray("= 1\n") << QByteArray("= 12345678901234567890\n") << 2 << u"de 20 chiffres, 3 au plus"_s;
    QTest::newRow("number of four digits")
        << QByteArray("= 1\n") << QByteArray("= 1000\n") << 2 << u"de 4 chiffres, 3 au plus"_s;
    // Seven language names against five at most; fr and gb also repeat, but the expected message
    // here is about the count.
    QTest::newRow("phrase in seven languages")
        << QByteArray("phrase: fr gb dl es ch") << QByteArray("phrase: fr gb dl es ch fr gb") << 9
        << u"7 langues, cinq au plus"_s;
    QTest::newRow("phrase naming a language twice")
        << QByteArray("phrase: fr gb dl es ch") << QByteArray("phrase: fr gb fr") << 9 << u"« fr » répétée"_s;
}

void TestCorpusSource::faultsQuoteAShortExcerpt_data()
{
    // One long piece of source in a place each fault quotes: the report quotes a few words of it, never
    // the whole (a line of megabytes would fill the terminal).
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("line");
    // Each long piece is 100,000 characters, far above the 200-character cap the test puts on
    // every fault's text.
    const QString longWord(100000, u'x');
    QTest::newRow("word of the text") << u"cheval"_s << longWord << 3;
    QTest::newRow("label") << u"gb:"_s << longWord + u":"_s << 4;
    QTest::newRow("pinyin word") << u"bai2 ma3"_s << u"bai2 "_s + longWord << 7;
    QTest::newRow("characters") << u"白 马"_s << u"白 马"_s + QString(100000, u'马') << 8;
    QTest::newRow("key-word code") << u"| 2 3\ngb"_s << u"| 2 "_s + QString(100000, u'7') + u"\ngb"_s << 3;
    QTest::newRow("number") << u"= 1\n"_s << u"= "_s + QString(100000, u'7') + u"\n"_s << 2;
    QTest::newRow("language of phrase") << u"phrase: fr"_s << u"phrase: "_s + longWord << 9;
}

void TestCorpusSource::faultsQuoteAShortExcerpt()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, line);
    CorpusSourceResult result;
    QVERIFY(parseChanged(from, to, &result));
    bool atLine = false;
    for (const CorpusFault& f : result.faults) {
        // Every fault, not just the one on the expected line, must fit in 200 characters, and the
        // failure message itself is cut to 300.
        QVERIFY2(f.toString().size() <= 200, qPrintable(f.toString().left(300)));
        atLine = atLine || f.line == line;
    }
    // QList::value returns a default-constructed fault when the list is empty, so this stays in
    // range even with no fault.
    QVERIFY2(atLine, qPrintable(result.faults.value(0).toString()));
}

void TestCorpusSource::unreadableSourcesAreOneFault_data()
{
    // What stands at a source's name, or at the folder's, that is no file of texts: one fault that
    // names it, and nothing read from it (a link to /dev/zero would be read for ever).
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("link to /dev/zero") << u"zero"_s << u"pas un fichier ordinaire"_s;
    QTest::newRow("FIFO") << u"fifo"_s << u"pas un fichier ordinaire"_s;
    // resize only sets the file's length without writing data, yet the reader must refuse it by
    // its size.
    QTest::newRow("sparse file of 300 MB") << u"sparse"_s << u"plus de 4 Mo"_s;
    // A directory stands where the one source file would be, so the folder holds no source file at
    // all.
    QTest::newRow("folder named as a source") << u"folder"_s << u"aucun fichier source"_s;
    QTest::newRow("folder missing") << u"missing"_s << u"introuvable"_s;
    QTest::newRow("folder is a plain file") << u"plain"_s << u"est un fichier, pas un dossier"_s;
}

void TestCorpusSource::unreadableSourcesAreOneFault()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    // Each kind either puts something odd at 01-essai.txt inside "sources", or, for "missing" and
    // "plain", points `sources` somewhere else instead.
    QTemporaryDir dir;
    QString sources = dir.filePath(u"sources"_s);
    QVERIFY(QDir().mkpath(sources));
    const QString name = sources + u"/01-essai.txt"_s;
    if (kind == u"zero"_s) {
        // A symbolic link whose target never ends when read.
        QVERIFY(QFile::link(u"/dev/zero"_s, name));
    } else if (kind == u"fifo"_s) {
        // The FIFO is made with owner read and write only; encodeName turns the path into the
        // local 8-bit form the C call needs.
        QCOMPARE(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
    } else if (kind == u"sparse"_s) {
        QFile f(name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // 300 × 1024 × 1024 = 314,572,800 bytes.
        QVERIFY(f.resize(300LL * 1024 * 1024));
    } else if (kind == u"folder"_s) {
        QVERIFY(QDir().mkpath(name));
    } else if (kind == u"missing"_s) {
        sources = dir.filePath(u"absent"_s);
    } else if (kind == u"plain"_s) {
        QFile f(dir.filePath(u"fichier"_s));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The folder path given to the reader is a plain, empty file.
        sources = f.fileName();
    }
    CorpusSourceResult result;
    LitRepertoireCorpus(sources, &result);
    ValideCorpusComplet(&result);
    // Exactly one fault after both calls: whatever reading reports, the whole-corpus check run
    // afterwards must not add a second fault.
    QCOMPARE(result.faults.size(), 1);
    QVERIFY2(result.faults[0].message.contains(message), qPrintable(result.faults[0].toString()));
}

namespace {
// A teacher's spreadsheet of three texts, as a spreadsheet program saves it for French: semicolons,
// quotes around a cell holding one, the columns in an order of the teacher's.
const QString kSpreadsheet = u"Caractères;FR;EN;DE;ES;Pinyin;image;Famille\n"
                             "猫头鹰;le hibou | 2;the owl | 2;die Eule | 2;el búho | 2;mao1tou2ying1 | 1;1 🦉;1\n"
                             "# a row set aside\n"
                             "\n"
                             "书包;le cartable | 2;the school bag | 23;die Schultasche | 2;la mochila | 2;shu1bao1 | 1;"
                             "1 cartable.png;\n"
                             "老师 好;\"Bonjour; maîtresse! | 1 2\";Hello teacher! | 1 2;Hallo Lehrerin! | 1 2;"
                             "¡Hola maestra! | 1 2;lao3shi1 hao3 | 2 1;;7\n"_s;

// plusGrandNumero takes kPlusGrandNumero, and `dir` is the folder the picture files named in a
// spreadsheet are resolved against (see bag.imageFile below).
LectureCorpus teacherReading(const QString& dir = {})
{
    LectureCorpus l;
    l.plusGrandNumero = kPlusGrandNumero;
    l.dossierEnseignant = true;
    l.dossier = dir;
    return l;
}
} // namespace

void TestCorpusSource::spreadsheetRowsAreTexts()
{
    CorpusSourceResult result;
    // Numbered after the texts read before it.
    CorpusText before;
    // A text already read with number 510 makes the spreadsheet rows continue at 511, 512 and 513.
    before.num = 510;
    result.texts << before;
    LitTableurCorpus(u"textes.csv"_s, kSpreadsheet, &result, teacherReading(u"/prof"_s));
    QVERIFY2(result.faults.isEmpty(), qPrintable(result.faults.value(0).toString()));
    // The earlier text plus three rows; the "#" row and the empty row produce no text.
    QCOMPARE(result.texts.size(), 4);
    const CorpusText& owl = result.texts[1];
    QCOMPARE(owl.num, 511);
    QCOMPARE(owl.line, 2);
    QCOMPARE(owl.famille, 1);
    // In this data index 3 of text holds the FR cell, and index 4 of keys holds the codes of the
    // EN cell ("2" for the owl, "23" for the bag).
    QCOMPARE(owl.text[3], u"le hibou"_s);
    QCOMPARE(owl.keys[4][0], u"2"_s);
    QCOMPARE(owl.hanzi, u"猫头鹰"_s);
    QCOMPARE(owl.emoji, u"🦉"_s);
    const CorpusText& bag = result.texts[2];
    QCOMPARE(bag.num, 512);
    QCOMPARE(bag.line, 5);
    QCOMPARE(bag.famille, 9); // no family given
    // A picture cell naming a file gives imageFile joined to the teacher folder, "/prof" here.
    QCOMPARE(bag.imageFile, u"/prof/cartable.png"_s);
    QCOMPARE(bag.keys[4][0], u"23"_s);
    const CorpusText& hello = result.texts[3];
    // The quotes around the cell are removed and the semicolon inside them stays part of the text;
    // only the part before "|" is the text.
    QCOMPARE(hello.text[3], u"Bonjour; maîtresse!"_s);
    // An empty picture cell leaves image at 0.
    QCOMPARE(hello.image, 0);
    QCOMPARE(hello.famille, 7);
}

void TestCorpusSource::spreadsheetFaultsNameTheirRow_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown column") << u"image;Famille"_s << u"image;Famille;remarque"_s << 1
                                    << u"colonne inconnue « remarque »"_s;
    // Blanking the "Pinyin" header leaves that column unnamed, and the fault names the missing
    // column by the corpus label "ch".
    QTest::newRow("column missing") << u";Pinyin;"_s << u";;"_s << 1 << u"colonne « ch » absente"_s;
    QTest::newRow("column twice") << u"EN;DE"_s << u"EN;EN"_s << 1 << u"colonne « EN » répétée"_s;
    QTest::newRow("tone missing") << u"shu1bao1"_s << u"shu1bao"_s << 5 << u"ton"_s;
    QTest::newRow("key word 1 missing") << u"die Eule | 2"_s << u"die Eule"_s << 2 << u"mot clé 1 absent en DL"_s;
    QTest::newRow("family out of range") << u"1 🦉;1"_s << u"1 🦉;12"_s << 2 << u"famille « 12 »"_s;
    QTest::newRow("picture in a folder") << u"1 cartable.png"_s << u"1 ../cartable.png"_s << 5
                                         << u"nommé sans dossier"_s;
    QTest::newRow("picture neither emoji nor file") << u"1 🦉"_s << u"1 hibou"_s << 2 << u"PNG ou JPEG"_s;
    QTest::newRow("cell past the columns") << u"1 🦉;1"_s << u"1 🦉;1;en trop"_s << 2 << u"hors des colonnes"_s;
    // Removing the closing quote leaves the quote opened in row 6 unclosed.
    QTest::newRow("quote never closed") << u"1 2\";Hello"_s << u"1 2;Hello"_s << 6 << u"jamais fermé"_s;
    QTest::newRow("control character") << u"the owl"_s << u"the\u001B[2Jowl"_s << 2 << u"contrôle U+001B"_s;
    QTest::newRow("word of 31 letters") << u"el búho"_s << u"el "_s + QString(31, u'o') << 2
                                        << u"de 31 lettres, 30 au plus"_s;
    QTest::newRow("row of 301 characters")
        << u"Hello teacher!"_s << u"Hello "_s + QString(290, u'e') << 6 << u"ligne de"_s;
}

void TestCorpusSource::spreadsheetFaultsNameTheirRow()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, line);
    QFETCH(QString, message);
    QString source = kSpreadsheet;
    QVERIFY(source.contains(from));
    source.replace(source.indexOf(from), from.size(), to);
    CorpusSourceResult result;
    // teacherReading() here has an empty folder, since no row refers to a picture file that must
    // exist.
    LitTableurCorpus(u"textes.csv"_s, source, &result, teacherReading());
    QStringList all;
    bool found = false;
    for (const CorpusFault& f : result.faults) {
        all << f.toString();
        if (f.file == u"textes.csv"_s && f.line == line && f.message.contains(message))
            found = true;
    }
    QVERIFY2(found, qPrintable(all.isEmpty() ? u"no fault"_s : all.join(u'\n')));
}

void TestCorpusSource::teacherNumbersFollowWithoutGap()
{
    // A teacher's folder: a text in the corpus format numbered 6, then a spreadsheet whose rows follow
    // the highest number; the gap before 6 is one fault for the whole run of numbers.
    QTemporaryDir dir;
    QFile txt(dir.filePath(u"a.txt"_s));
    QVERIFY(txt.open(QIODevice::WriteOnly));
    // kGood is const, so the QString copy is what gets changed.
    txt.write(QString(kGood).replace(u"= 1\n"_s, u"= 6\n"_s).toUtf8());
    txt.close();
    QFile csv(dir.filePath(u"b.csv"_s));
    QVERIFY(csv.open(QIODevice::WriteOnly));
    csv.write(kSpreadsheet.toUtf8());
    csv.close();
    CorpusSourceResult result;
    LitRepertoireCorpus(dir.path(), &result, teacherReading());
    ValideNumerotation(&result);
    QStringList all;
    for (const CorpusFault& f : result.faults)
        all << f.toString();
    QCOMPARE(all, QStringList {u"corpus:0: textes 1 à 5 absents"_s});
    QCOMPARE(result.texts.size(), 4);
    // Three rows follow the highest number 6: 7, 8, 9.
    QCOMPARE(result.texts.last().num, 9);
}

void TestCorpusSource::hostileSourcesAreRefused()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    QFETCH(int, line);
    QFETCH(QString, message);
    QByteArray source = kGood.toUtf8();
    const qsizetype at = source.indexOf(from);
    // A row whose `from` is absent from kGood fails here instead of silently testing an unchanged
    // source.
    QVERIFY(at >= 0);
    source.replace(at, from.size(), to);
    QTemporaryDir dir;
    QFile f(dir.filePath(u"01-essai.txt"_s));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(source);
    f.close();
    // This overload returns the result instead of filling one, and is called without a teacher
    // reading.
    const CorpusSourceResult result = LitRepertoireCorpus(dir.path());
    QStringList all;
    bool found = false;
    for (const CorpusFault& fault : result.faults) {
        // Each fault is cut to 200 characters for the failure message, since a row such as the 1
        // MiB picture field could otherwise flood it.
        all << fault.toString().left(200);
        if (fault.file == u"01-essai.txt"_s && fault.line == line && fault.message.contains(message))
            found = true;
    }
    QVERIFY2(found, qPrintable(all.isEmpty() ? u"no fault"_s : all.join(u'\n')));
}

void TestCorpusSource::emojiPicturesAreAccepted_data()
{
    QTest::addColumn<QString>("emoji");
    QTest::newRow("one picture") << u"🐎"_s;
    QTest::newRow("with its presentation selector") << u"🏔️"_s;
    QTest::newRow("with a skin tone") << u"👋🏽"_s;
    QTest::newRow("pictures joined into one") << u"👨\u200D👩\u200D👧"_s;
    QTest::newRow("a flag") << u"🇫🇷"_s;
    QTest::newRow("a symbol of the older blocks") << u"☀️"_s;
}

void TestCorpusSource::emojiPicturesAreAccepted()
{
    QFETCH(QString, emoji);
    QString source = kGood;
    // Every horse is replaced; kGood holds one, in the picture line.
    source.replace(u"🐎"_s, emoji);
    CorpusSourceResult result;
    LitSourceCorpus(u"essai.txt"_s, source, &result);
    QVERIFY2(result.faults.isEmpty(), qPrintable(result.faults.value(0).toString()));
    // The picture must be stored exactly as written, selector, skin tone, joiners and flag pairs
    // included.
    QCOMPARE(result.texts.value(0).emoji, emoji);
}

void TestCorpusSource::wellFormedTextCompiles()
{
    CorpusSourceResult result;
    LitSourceCorpus(u"essai.txt"_s, kGood, &result);
    QVERIFY(result.faults.isEmpty());
    QTemporaryDir dir;
    const QString path = dir.filePath(u"VKData.mdb"_s);
    // CompileCorpus writes the database at `path`, which is then reopened through Corpus to read
    // back what was stored.
    QVERIFY(CompileCorpus(result.texts, path));
    auto corpus = Corpus::open(path);
    QVERIFY(corpus);
    RecordSet& r = corpus->selection();
    QVERIFY(corpus->SelectionDesTextes(u"Fam100000000"_s));
    QCOMPARE(r.value(u"TCH"_s).toString(), u"bai ma"_s);
    // For "bai ma", D sits under the a at index 1 (bai2) and F under the a at index 5 (ma3);
    // ChCode "11" is two words of one syllable each.
    QCOMPARE(r.value(u"CHaccent"_s).toString(), u" D   F"_s);
    QCOMPARE(r.value(u"ChCode"_s).toString(), u"11"_s);
    // MGB1 holds "3", the first of the gb codes "3 2".
    QCOMPARE(r.value(u"MGB1"_s).toString(), u"3"_s);
    QCOMPARE(r.value(u"AGB2"_s).toInt(), -1);
    QCOMPARE(r.value(u"AGB3"_s).toInt(), 0);
    QCOMPARE(r.value(u"AFR"_s).toInt(), -1);
    QCOMPARE(r.value(u"Image"_s).toInt(), 1);
    QCOMPARE(r.value(u"Numero"_s).toInt(), 1);
    RecordSet search;
    QVERIFY(search.openTable(corpus->database(), u"recherche"_s));
    // The search table holds one record, matching the single compiled text.
    QCOMPARE(search.recordCount(), 1);
    QCOMPARE(search.value(u"ACH"_s).toInt(), -1);
}

void TestCorpusSource::faultyCorpusLeavesThePreviousDatabase()
{
    QTemporaryDir dir;
    const QString sources = dir.filePath(u"src"_s);
    QDir().mkpath(sources);
    QFile f(sources + u"/01.txt"_s);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QString(kGood).replace(u"bai2"_s, u"bai"_s).toUtf8());
    f.close();
    const QString target = dir.filePath(u"VKData.mdb"_s);
    QFile previous(target);
    QVERIFY(previous.open(QIODevice::WriteOnly));
    previous.write("previous");
    previous.close();
    QStringList report;
    // The compile fails and its report must name the faulty file and line as "01.txt:7:".
    QVERIFY(!CompileRepertoireCorpus(sources, target, &report));
    QVERIFY(report.join(u'\n').contains(u"01.txt:7:"_s));
    QFile check(target);
    QVERIFY(check.open(QIODevice::ReadOnly));
    // The bytes written before the compile are still the whole content of the target, and no
    // ".part" file is left beside it.
    QCOMPARE(check.readAll(), QByteArray("previous"));
    QVERIFY(!QFile::exists(target + u".part"_s));
}

void TestCorpusSource::realCorpusCompilesClean()
{
    // The corpus folder is taken relative to a source directory given by an environment variable.
    const QString sources = qEnvironmentVariable("VOCARELLE_SOURCE_DIR") + u"/data/corpus"_s;
    QTemporaryDir dir;
    QStringList report;
    const bool ok = CompileRepertoireCorpus(sources, dir.filePath(u"VKData.mdb"_s), &report);
    // On failure only the first 20 report lines are printed.
    QVERIFY2(ok, qPrintable(report.mid(0, 20).join(u'\n')));
    auto corpus = Corpus::open(dir.filePath(u"VKData.mdb"_s));
    QVERIFY(corpus->SelectionDesTextes(u"Fam111111111"_s));
    // The selection must return kNombreTextes texts.
    QCOMPARE(corpus->selection().recordCount(), kNombreTextes);
    int pictures = 0;
    RecordSet& r = corpus->selection();
    for (r.first(); !r.atEnd(); r.next()) {
        if (r.value(u"Image"_s).toInt() > 0)
            ++pictures;
    }
    // A text counts as having a picture when its Image value is above 0; at least 150 must.
    QVERIFY2(pictures >= 150, qPrintable(u"%1 texts with a picture"_s.arg(pictures)));
}

// A main without a GUI application; the moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_GUILESS_MAIN(TestCorpusSource)
#include "TestCorpusSource.moc"
