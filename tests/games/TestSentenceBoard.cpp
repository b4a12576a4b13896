// The rows and key words that the five sentence games share: key-word codes read from the record,
// the rows of word labels, the jumble's marks and the tone marks over a Chinese row.
#include "SentenceGameFixture.h"
#include "games/Fouillis.h"
#include "games/OuEstLeMot.h"

#include <QTest>

class TestSentenceBoard : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void keyWordCodes_data();
    void keyWordCodes();
    void rowsShowNineWordsSideBySide();
    void thirdRowStaysEmptyOutOfPlay();
    void jumbleMarksKeyWordsAndDropsLongOnes();
    void toneMarksFollowTheChineseWords();
    void everyToneMarkOfALongRowIsDrawn();

private:
    std::unique_ptr<SentenceBoard> board();

    Session m_session;
    FakeServices m_fakes;
    FixtureRecord m_record;
    std::unique_ptr<RecordingSink> m_sink;
};

void TestSentenceBoard::init()
{
    m_session = Session {};
    m_fakes.sound.played.clear();
    m_record.fields.clear();
    m_sink = std::make_unique<RecordingSink>(m_session);
}

std::unique_ptr<SentenceBoard> TestSentenceBoard::board()
{
    // The board of the game the text was set up for: the rows are read the same by every sentence game,
    // and the jumble drops its long words.
    if (m_session.JeuEnCours == u"Le Fouillis"_s)
        return std::make_unique<Fouillis>(m_session, m_fakes.services, *m_sink, m_record.reader(), fixedWidth);
    return std::make_unique<OuEstLeMot>(m_session, m_fakes.services, *m_sink, m_record.reader(), fixedWidth);
}

void TestSentenceBoard::keyWordCodes_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("word");
    QTest::newRow("one word") << u"2"_s << u"2"_s << u"chat"_s;
    QTest::newRow("two words in text order") << u"31"_s << u"31"_s << u"le dort"_s;
    QTest::newRow("empty field") << QString() << u" "_s << QString();
    // A digit that names no word of the row would leave a place no answer fills.
    QTest::newRow("zero ignored") << u"02"_s << u"2"_s << u"chat"_s;
    QTest::newRow("beyond the row ignored") << u"27"_s << u"2"_s << u"chat"_s;
    QTest::newRow("only beyond the row") << u"8"_s << u" "_s << QString();
    QTest::newRow("repeated digit once") << u"22"_s << u"2"_s << u"chat"_s;
    QTest::newRow("five digits count") << u"444442"_s << u"4"_s << u"."_s;
    QTest::newRow("letters ignored") << u"x3"_s << u"3"_s << u"dort"_s;
}

void TestSentenceBoard::keyWordCodes()
{
    QFETCH(QString, field);
    QFETCH(QString, code);
    QFETCH(QString, word);
    setUpSentence(m_session, m_record, u"Le Puzzle"_s, {u"le chat dort ."_s, u"the cat sleeps"_s}, {field, u"2"_s});
    auto b = board();
    b->FouillisChargeMot();
    QCOMPARE(b->CodeMot(1, 1), code);
    QCOMPARE(b->MotATrouver(1, 1), word);
    QCOMPARE(b->CodeMot(2, 1), u"2"_s);
    QCOMPARE(b->MotATrouver(2, 1), u"cat"_s);
    QCOMPARE(b->CodeMot(1, 2), u" "_s);
}

void TestSentenceBoard::rowsShowNineWordsSideBySide()
{
    setUpSentence(m_session, m_record, u"Le Puzzle"_s, {u"a b c d e f g h i j k"_s, u"the cat"_s}, {u"1"_s, u"1"_s});
    m_session.EchelleEcran = 1.0F;
    auto b = board();
    b->FouillisChargeMot();
    b->FouillisChargePhrase();
    QCOMPARE(rowText(*b, 1), u"a|b|c|d|e|f|g|h|i"_s);
    QCOMPARE(rowText(*b, 2), u"the|cat"_s);
    QCOMPARE(b->MotAff(16).left, 0);
    QCOMPARE(b->MotAff(16).width, 300);
    QCOMPARE(b->MotAff(17).left, 300 + 150);
    QCOMPARE(b->MotAff(17).top, qint32(0.13 * m_session.HauteurJeu));
    QVERIFY(!b->MotAff(10).visible);
}

void TestSentenceBoard::thirdRowStaysEmptyOutOfPlay()
{
    setUpSentence(m_session, m_record, u"Où est le Mot"_s, {u"le chat"_s, u"the cat"_s}, {u"2"_s, u"2"_s, u"2"_s});
    m_session.TexteLangue[3] = u"die Katze"_s;
    auto b = board();
    b->FouillisChargeMot();
    b->FouillisChargePhrase();
    QCOMPARE(rowText(*b, 3), QString());
    // Its key word is still read from the record.
    QCOMPARE(b->CodeMot(3, 1), u"2"_s);
}

void TestSentenceBoard::jumbleMarksKeyWordsAndDropsLongOnes()
{
    setUpSentence(m_session, m_record, u"Le Fouillis"_s, {u"le chat anticonstitutionnel dort"_s, u"the cat sleeps"_s},
                  {u"2|3"_s, u"23"_s}, 16);
    auto b = board();
    b->FouillisChargeMot();
    b->FouillisChargePhrase();
    QCOMPARE(b->CodeMot(1, 2), QString());
    QCOMPARE(b->MotATrouver(1, 2), QString());
    QCOMPARE(rowText(*b, 1), u"le|?|anticonstitutionnel|dort"_s);
    QCOMPARE(b->MotAff(2).caption, u" ? "_s);
    QVERIFY(b->MotAff(2).border);
    QCOMPARE(b->MotAff(2).color, Couleurs::CouleurRouge);
    // The label keeps the width of its word.
    QCOMPARE(b->MotAff(2).width, 400);
    QCOMPARE(rowText(*b, 2), u"the|?|?"_s);
}

void TestSentenceBoard::toneMarksFollowTheChineseWords()
{
    // "ni hao ma": the codes stand on the vowels only, blank elsewhere and between the words.
    setUpSentence(m_session, m_record, u"Où est le Mot"_s, {u"ni hao ma"_s, u"hello"_s}, {u"2"_s, u"1"_s});
    m_session.Langue1 = u"CH"_s;
    m_session.AccentTexte = u" D  D   P"_s;
    auto b = board();
    b->FouillisChargeMot();
    b->FouillisChargePhrase();
    b->FouillisAfficheAccentChinois(1);
    const QList<ToneMark>& marks = b->toneMarks();
    QCOMPARE(marks.size(), 3);
    // Over the second letter of "ni", the second of "hao" and the second of "ma", each label 100 twips a letter.
    QCOMPARE(marks[0].x, b->MotAff(1).left + 100);
    QCOMPARE(marks[0].code, u"D"_s);
    QCOMPARE(marks[1].x, b->MotAff(2).left + 100);
    QCOMPARE(marks[2].x, b->MotAff(3).left + 100);
    QCOMPARE(marks[2].code, u"P"_s);
    QCOMPARE(marks[0].width, 100);
    QCOMPARE(marks[0].bandTop, qint32(0.04 * m_session.HauteurJeu) - 70);
}

void TestSentenceBoard::everyToneMarkOfALongRowIsDrawn()
{
    // Nine words of eleven letters, every letter marked: 99 marks, far more than a pool of lines holds;
    // a tenth word would lie beyond position 100.
    QStringList words;
    QString accents;
    for (int w = 0; w < 9; ++w) {
        words << u"abcdefghijk"_s;
        accents += u"PDMFPDMFPDM "_s;
    }
    setUpSentence(m_session, m_record, u"Où est le Mot"_s, {words.join(u' '), u"hello"_s}, {u"1"_s, u"1"_s});
    m_session.Langue1 = u"CH"_s;
    m_session.AccentTexte = accents;
    auto b = board();
    b->FouillisChargeMot();
    b->FouillisChargePhrase();
    b->FouillisAfficheAccentChinois(1);
    // Positions 1 … 100 carry a mark where the text has a letter: 9 words × 11 letters minus none
    // beyond 100 (the ninth word ends at position 107, its letters from 101 on are left out).
    QCOMPARE(b->toneMarks().size(), 8 * 11 + 4);
    QCOMPARE(b->toneMarks().first().code, u"P"_s);
    QCOMPARE(b->toneMarks().last().code, u"F"_s);
}

QTEST_GUILESS_MAIN(TestSentenceBoard)
#include "TestSentenceBoard.moc"
