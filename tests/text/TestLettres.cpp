/*
 * Checks the letter helpers: folding accented letters to plain capitals, capitals that keep their
 * accents, pinyin with tone marks, picking words by position, splitting text into the session's
 * letter arrays and drawing random fillers. Data-driven pairs list inputs with expected outputs;
 * the Session tests fill its arrays and read them back directly.
 */
#include "ScriptedRandom.h"
#include "core/Session.h"
#include "text/Lettres.h"
#include "text/Pinyin.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestLettres : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void folding_data();
    void folding();
    void foldingAWord();
    void wordsInCapitalsKeepTheirAccents_data();
    void wordsInCapitalsKeepTheirAccents();
    void pinyinWithToneMarks_data();
    void pinyinWithToneMarks();
    void extraitMots_data();
    void extraitMots();
    void decoupeLettres();
    void decoupeLettresStopsAtTheArrays();
    void remplissageAleatoire_data();
    void remplissageAleatoire();
};

void TestLettres::folding_data()
{
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("folded");
    QTest::newRow("small e acute") << u"é"_s << u"E"_s;
    QTest::newRow("capital E acute folds like its small form") << u"É"_s << u"E"_s;
    QTest::newRow("capital E grave") << u"È"_s << u"E"_s;
    QTest::newRow("small c cedilla") << u"ç"_s << u"C"_s;
    QTest::newRow("capital C cedilla") << u"Ç"_s << u"C"_s;
    // ß folds to the single letter B, so Straße folds to STRABE, six letters like the word.
    QTest::newRow("sharp s gives B, not S") << u"ß"_s << u"B"_s;
    QTest::newRow("n tilde") << u"ñ"_s << u"N"_s;
    QTest::newRow("capital N tilde") << u"Ñ"_s << u"N"_s;
    QTest::newRow("u diaeresis") << u"ü"_s << u"U"_s;
    QTest::newRow("capital A diaeresis") << u"Ä"_s << u"A"_s;
    QTest::newRow("i circumflex") << u"î"_s << u"I"_s;
    QTest::newRow("o acute") << u"ó"_s << u"O"_s;
    QTest::newRow("y diaeresis has no entry: its upper case") << u"ÿ"_s << u"Ÿ"_s;
    QTest::newRow("plain small letter") << u"k"_s << u"K"_s;
    QTest::newRow("small w") << u"w"_s << u"W"_s;
    // Signs, blanks and digits pass through unchanged.
    QTest::newRow("apostrophe") << u"'"_s << u"'"_s;
    QTest::newRow("hyphen") << u"-"_s << u"-"_s;
    QTest::newRow("blank") << u" "_s << u" "_s;
    QTest::newRow("full stop") << u"."_s << u"."_s;
    QTest::newRow("digit") << u"7"_s << u"7"_s;
    QTest::newRow("empty") << QString() << QString();
}

void TestLettres::folding()
{
    QFETCH(QString, letter);
    QFETCH(QString, folded);
    QCOMPARE(LettreSansAccent(letter), folded);
}

void TestLettres::foldingAWord()
{
    QCOMPARE(MotSansAccent(u"Straße"_s), u"STRABE"_s);
    QCOMPARE(MotSansAccent(u"l'année"_s), u"L'ANNEE"_s);
    // Signs outside the table, such as ¿ and the comma, stay as they are.
    QCOMPARE(MotSansAccent(u"mañana, ¿qué?"_s), u"MANANA, ¿QUE?"_s);
}

void TestLettres::wordsInCapitalsKeepTheirAccents_data()
{
    // The word shown (a piece, a found word) and the folded form its answer is matched on.
    QTest::addColumn<QString>("mot");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("matched");
    QTest::newRow("German umlaut") << u"Zähne"_s << u"ZÄHNE"_s << u"ZAHNE"_s;
    QTest::newRow("German u umlaut") << u"Süden"_s << u"SÜDEN"_s << u"SUDEN"_s;
    // For display ß becomes SS; for matching it is the single B.
    QTest::newRow("German sharp s") << u"Straße"_s << u"STRASSE"_s << u"STRABE"_s;
    QTest::newRow("Spanish n tilde") << u"año"_s << u"AÑO"_s << u"ANO"_s;
    QTest::newRow("Spanish accent and opening mark") << u"¿qué?"_s << u"¿QUÉ?"_s << u"¿QUE?"_s;
    QTest::newRow("French acute") << u"été"_s << u"ÉTÉ"_s << u"ETE"_s;
    QTest::newRow("French elision") << u"l'été"_s << u"L'ÉTÉ"_s << u"L'ETE"_s;
    QTest::newRow("French cedilla") << u"garçon"_s << u"GARÇON"_s << u"GARCON"_s;
    QTest::newRow("French circumflex") << u"forêt"_s << u"FORÊT"_s << u"FORET"_s;
    QTest::newRow("English") << u"house"_s << u"HOUSE"_s << u"HOUSE"_s;
    QTest::newRow("Chinese pinyin") << u"laoshi"_s << u"LAOSHI"_s << u"LAOSHI"_s;
    QTest::newRow("Chinese u umlaut") << u"lü"_s << u"LÜ"_s << u"LU"_s;
}

void TestLettres::wordsInCapitalsKeepTheirAccents()
{
    QFETCH(QString, mot);
    QFETCH(QString, shown);
    QFETCH(QString, matched);
    QCOMPARE(MotMajuscule(mot), shown);
    QCOMPARE(MotSansAccent(mot), matched);
}

void TestLettres::pinyinWithToneMarks_data()
{
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("tones");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("marked");
    // The corpus's letters and tone codes, the same typed with digits, and what the learner reads.
    QTest::newRow("third tone on o of ou") << u"gou"_s << u" F "_s << u"gou3"_s << u"gǒu"_s;
    QTest::newRow("two syllables") << u"laoshi"_s << u" F   P"_s << u"lao3shi1"_s << u"lǎoshī"_s;
    QTest::newRow("two words") << u"ni hao"_s << u" F  F "_s << u"ni3 hao3"_s << u"nǐ hǎo"_s;
    // The digit 5 is the neutral tone and adds no mark.
    QTest::newRow("neutral tone") << u"pengyou"_s << u" D     "_s << u"peng2you5"_s << u"péngyou"_s;
    QTest::newRow("fourth tone") << u"shi"_s << u"  M"_s << u"shi4"_s << u"shì"_s;
    QTest::newRow("u umlaut") << u"lü"_s << u" M"_s << u"lü4"_s << u"lǜ"_s;
    QTest::newRow("no tones") << u"ma"_s << u"  "_s << u"ma"_s << u"ma"_s;
}

void TestLettres::pinyinWithToneMarks()
{
    QFETCH(QString, letters);
    QFETCH(QString, tones);
    QFETCH(QString, typed);
    QFETCH(QString, marked);
    QCOMPARE(PinyinAccentue(letters, tones), marked);
    QCOMPARE(PinyinDesChiffres(typed), marked);
    for (const QChar c : marked) {
        // A marked vowel gives 1 to 4 and any other letter 0.
        const int ton = TonDeLettre(c);
        QVERIFY(ton >= 0 && ton <= 4);
    }
    QCOMPARE(TonDeLettre(u'ǎ'), 3);
    QCOMPARE(TonDeLettre(u'a'), 0);
}

void TestLettres::extraitMots_data()
{
    QTest::addColumn<QString>("positions");
    QTest::addColumn<QString>("words");
    // Words come out in text order, one for each matching digit, so a repeated digit repeats the
    // word.
    QTest::newRow("3 then 1 comes out in text order") << u"31"_s << u"un trois"_s;
    QTest::newRow("2 then 2 gives the word twice") << u"22"_s << u"deux deux"_s;
    QTest::newRow("a position beyond the last word gives nothing") << u"7"_s << QString();
    QTest::newRow("the last word keeps its full stop") << u"4"_s << u"quatre."_s;
    // A blank or a letter reads as 0, which matches no word.
    QTest::newRow("blank and letters count as 0") << u" 2x"_s << u"deux"_s;
    QTest::newRow("only the first five digits are read") << u"123412"_s << u"un un deux trois quatre."_s;
    QTest::newRow("0 never matches") << u"0"_s << QString();
    QTest::newRow("no positions") << QString() << QString();
}

void TestLettres::extraitMots()
{
    QFETCH(QString, positions);
    QFETCH(QString, words);
    QCOMPARE(ExtraitMots(u"un deux trois quatre."_s, positions), words);
}

void TestLettres::decoupeLettres()
{
    // A lower-case word, a blank and a word with an accented letter.
    Session s;
    // Row 2 of LettresTexte and LettresCle is filled from index 1; the key row holds each letter
    // folded to a plain capital.
    DecoupeLettres(s, u"la fenêtre"_s, 2);
    const QStringList texte {u"L"_s, u"a"_s, u" "_s, u"f"_s, u"e"_s, u"n"_s, u"ê"_s, u"t"_s, u"r"_s, u"e"_s};
    const QStringList cle {u"L"_s, u"A"_s, u" "_s, u"F"_s, u"E"_s, u"N"_s, u"E"_s, u"T"_s, u"R"_s, u"E"_s};
    for (int i = 1; i <= 10; ++i) {
        QCOMPARE(s.LettresTexte[2][std::size_t(i)], texte.at(i - 1));
        QCOMPARE(s.LettresCle[2][std::size_t(i)], cle.at(i - 1));
    }
    // The slot after the last letter stays empty.
    QVERIFY(s.LettresTexte[2][11].isEmpty());

    // Row 4 fills AccentCode instead of the letter rows: PDFM puts F in slot 3.
    DecoupeLettres(s, u"PDFM"_s, 4);
    QCOMPARE(s.AccentCode[3], u"F"_s);
    // Row 1 is left untouched.
    QVERIFY(s.LettresTexte[1][1].isEmpty());

    // EffaceLettres empties both letter rows and the tone codes.
    EffaceLettres(s);
    QVERIFY(s.LettresTexte[2][1].isEmpty());
    QVERIFY(s.LettresCle[2][10].isEmpty());
    QVERIFY(s.AccentCode[1].isEmpty());
}

void TestLettres::decoupeLettresStopsAtTheArrays()
{
    Session s;
    // A text longer than the arrays must stop at their end; slot 50 and, for tone codes, slot 150
    // are still filled.
    DecoupeLettres(s, QString(60, u'a'), 1);
    QCOMPARE(s.LettresTexte[1][50], u"a"_s);
    DecoupeLettres(s, QString(200, u'P'), 4);
    QCOMPARE(s.AccentCode[150], u"P"_s);
}

void TestLettres::remplissageAleatoire_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("filler");
    QTest::newRow("1 is A") << 1 << 0 << u"A"_s;
    QTest::newRow("26 is Z") << 26 << 0 << u"Z"_s;
    QTest::newRow("27 is a blank") << 27 << 0 << u" "_s;
    QTest::newRow("28 is a second A") << 28 << 0 << u"A"_s;
    QTest::newRow("32 is a second U") << 32 << 0 << u"U"_s;
    QTest::newRow("33 is a blank") << 33 << 0 << u" "_s;
    QTest::newRow("34 then 1 is a hyphen") << 34 << 1 << u"-"_s;
    QTest::newRow("34 then 2 is an apostrophe") << 34 << 2 << u"'"_s;
    QTest::newRow("35 is a blank") << 35 << 0 << u" "_s;
}

void TestLettres::remplissageAleatoire()
{
    QFETCH(int, r);
    QFETCH(int, second);
    QFETCH(QString, filler);
    // The first draw is among 35: 1 to 26 are A to Z; 27, 33 and 35 are blanks; 28 and 32 give a
    // second A and U; 34 asks a second draw between hyphen and apostrophe.
    ScriptedRandom random({ScriptedRandom::forDraw(r, 35)});
    if (second)
        random.push(ScriptedRandom::forDraw(second, 2));
    QCOMPARE(RemplissageAleatoire(random), filler);
    // Only the value 34 takes a second draw.
    QCOMPARE(random.drawn, second ? 2 : 1);
}

QTEST_GUILESS_MAIN(TestLettres)
#include "TestLettres.moc"
