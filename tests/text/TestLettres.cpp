#include "ScriptedRandom.h"
#include "core/Session.h"
#include "text/Lettres.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestLettres : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void folding_data();
    void folding();
    void foldingAWord();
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
    QCOMPARE(MotSansAccent(u"mañana, ¿qué?"_s), u"MANANA, ¿QUE?"_s);
}

void TestLettres::extraitMots_data()
{
    QTest::addColumn<QString>("positions");
    QTest::addColumn<QString>("words");
    QTest::newRow("3 then 1 comes out in text order") << u"31"_s << u"un trois"_s;
    QTest::newRow("2 then 2 gives the word twice") << u"22"_s << u"deux deux"_s;
    QTest::newRow("a position beyond the last word gives nothing") << u"7"_s << QString();
    QTest::newRow("the last word keeps its full stop") << u"4"_s << u"quatre."_s;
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
    DecoupeLettres(s, u"la fenêtre"_s, 2);
    const QStringList texte {u"L"_s, u"a"_s, u" "_s, u"f"_s, u"e"_s, u"n"_s, u"ê"_s, u"t"_s, u"r"_s, u"e"_s};
    const QStringList cle {u"L"_s, u"A"_s, u" "_s, u"F"_s, u"E"_s, u"N"_s, u"E"_s, u"T"_s, u"R"_s, u"E"_s};
    for (int i = 1; i <= 10; ++i) {
        QCOMPARE(s.LettresTexte[2][std::size_t(i)], texte.at(i - 1));
        QCOMPARE(s.LettresCle[2][std::size_t(i)], cle.at(i - 1));
    }
    QVERIFY(s.LettresTexte[2][11].isEmpty());

    DecoupeLettres(s, u"PDFM"_s, 4);
    QCOMPARE(s.AccentCode[3], u"F"_s);
    QVERIFY(s.LettresTexte[1][1].isEmpty());

    EffaceLettres(s);
    QVERIFY(s.LettresTexte[2][1].isEmpty());
    QVERIFY(s.LettresCle[2][10].isEmpty());
    QVERIFY(s.AccentCode[1].isEmpty());
}

void TestLettres::decoupeLettresStopsAtTheArrays()
{
    Session s;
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
    ScriptedRandom random({ScriptedRandom::forDraw(r, 35)});
    if (second)
        random.push(ScriptedRandom::forDraw(second, 2));
    QCOMPARE(RemplissageAleatoire(random), filler);
    QCOMPARE(random.drawn, second ? 2 : 1);
}

QTEST_GUILESS_MAIN(TestLettres)
#include "TestLettres.moc"
