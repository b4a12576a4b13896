/*
 * Tests the hangman board Pendu on rows set up by setUpSession and prepareRows, with fake services
 * and a RecordingSink that keeps each answer's value and counts GestionDuResultat calls.
 * PenduAffiche must run first. It lays slot n's characters from cell 30*(n-1)+1, hides letters as
 * '#', gives free letters by level, and sets EtatLangue[n] to the letters still hidden.
 * ControleLettrePendu uncovers a letter in every row at once and reports a single answer: 1 if
 * found, else 0. Revele gives a row up, setting EtatLangue to 100 and LangueFinie to true without
 * reporting any answer.
 */
#include "LetterGameFixture.h"
#include "games/Pendu.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

// The hangman on hand-made key words: free letters by level, matching on folded letters, the flag's
// reveal.
class TestPendu : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void layoutShowsPunctuationAndHidesTheRest();
    void hintsByLevel_data();
    void hintsByLevel();
    void hintLetterIsNotFoundAgain();
    void letterCheck_data();
    void letterCheck();
    void toneMarksOnUncoveredChineseLetters();
    void revealShowsRowAndScoresNothing();
    void secondRevealOnlyReplaysTheSound();
    void revealingTheLastSlotEndsTheText();

private:
    // The board keeps the session, services and sink it is given, so init creates those three
    // before it. Members are destroyed in reverse order, so the board goes first.
    std::unique_ptr<FakeServices> m_fakes;
    std::unique_ptr<Session> m_session;
    std::unique_ptr<RecordingSink> m_sink;
    std::unique_ptr<Pendu> m_pendu;
};

// Everything is rebuilt for each test, so no letters found or rows given up carry over.
void TestPendu::init()
{
    m_fakes = std::make_unique<FakeServices>();
    m_session = std::make_unique<Session>();
    setUpSession(*m_session, u"LE PENDU"_s);
    m_sink = std::make_unique<RecordingSink>(*m_session);
    m_pendu = std::make_unique<Pendu>(*m_session, m_fakes->services, *m_sink);
}

void TestPendu::layoutShowsPunctuationAndHidesTheRest()
{
    prepareRows(*m_session, u"l'eau, oui!"_s, u"water-melon"_s, u"da ist es"_s);
    m_pendu->PenduAffiche();
    // Apostrophes, commas, blanks and '!' are shown as written. "l'eau, oui!" keeps 7 letters
    // hidden, matching EtatLangue[1] below.
    QCOMPARE(captions(*m_pendu, true, 1, 12), u"#'###, ###!·"_s);
    QCOMPARE(captions(*m_pendu, true, 31, 12), u"#####-#####·"_s);
    QCOMPARE(captions(*m_pendu, true, 61, 10), u"## ### ##·"_s);
    QCOMPARE(m_session->EtatLangue[1], qint16(7));
    QCOMPARE(m_session->EtatLangue[2], qint16(10));
    QCOMPARE(m_session->EtatLangue[3], qint16(7));
    // A row's first cell is red while its letter is still hidden, as in cell 1 here. Cell 2 holds
    // the shown apostrophe and is black.
    QCOMPARE(m_pendu->PenduL1(1).color, Couleurs::CouleurRouge);
    QCOMPARE(m_pendu->PenduL1(2).color, Couleurs::CouleurNoir);
    QVERIFY(m_pendu->PenduL1(31).visible);
    // "water-melon" fills cells 31 to 41, so cell 43 lies past the word and is not visible.
    QVERIFY(!m_pendu->PenduL1(43).visible);
    // Cell 61 begins slot 3, so cell 63 is its third column.
    QCOMPARE(m_pendu->PenduL1(61).top, qint32(2700));
    QCOMPARE(m_pendu->PenduL1(63).column, 3);
    QVERIFY(!m_pendu->AccentChinois().visible);
}

void TestPendu::hintsByLevel_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("hidden");
    // Free letters depend on level and on the number of hidden letters. Beginner (level 1): from 7
    // letters the first and last are given, and at 6 only the first. Middle (level 2): from 6
    // letters only the first is given. Fluent (level 3), or 5 letters at any level: nothing is
    // given. A free first letter is shown in capitals, a free last letter as written. Characters
    // shown as written are not counted. When the last character is '!', the last letter is not
    // given even with 7 letters, as the final row shows.
    QTest::newRow("beginner, 7 hidden: first and last given") << 2 << 1 << u"abcdefg"_s << u"A#####g"_s << 5;
    QTest::newRow("beginner, 6 hidden: first only") << 2 << 1 << u"abcdef"_s << u"A#####"_s << 5;
    QTest::newRow("middle, 9 hidden: first only") << 2 << 2 << u"abcdefghi"_s << u"A########"_s << 8;
    QTest::newRow("middle, 6 hidden: first only") << 3 << 2 << u"abcdef"_s << u"A#####"_s << 5;
    QTest::newRow("fluent: nothing given") << 2 << 3 << u"abcdefg"_s << u"#######"_s << 7;
    QTest::newRow("beginner, exactly 5 hidden: nothing") << 3 << 1 << u"abcde"_s << u"#####"_s << 5;
    QTest::newRow("middle, exactly 5 hidden: nothing") << 2 << 2 << u"abcde"_s << u"#####"_s << 5;
    QTest::newRow("shown characters do not count") << 2 << 1 << u"ab-cd'e"_s << u"##-##'#"_s << 5;
    QTest::newRow("beginner, 6 hidden with a blank: first only") << 3 << 1 << u"ab cdef"_s << u"A# ####"_s << 5;
    QTest::newRow("last character shown as written stays") << 2 << 1 << u"abcdefg!"_s << u"A######!"_s << 6;
}

void TestPendu::hintsByLevel()
{
    QFETCH(int, slot);
    QFETCH(int, level);
    QFETCH(QString, word);
    QFETCH(QString, shown);
    QFETCH(int, hidden);
    m_session->Langue2Niveau = qint16(level);
    m_session->Langue3Niveau = qint16(level);
    // Slot 1 never gets free letters, whatever its level.
    m_session->Langue1Niveau = 1;
    prepareRows(*m_session, u"xyzxyzx"_s, slot == 2 ? word : u"zz"_s, slot == 3 ? word : u"zz"_s);
    m_pendu->PenduAffiche();
    QCOMPARE(captions(*m_pendu, true, 1, 7), u"#######"_s);
    // The row's first cell is 30*(slot-1)+1: 31 for slot 2, 61 for slot 3.
    QCOMPARE(captions(*m_pendu, true, 30 * (slot - 1) + 1, int(word.size())), shown);
    QCOMPARE(int(m_session->EtatLangue[std::size_t(slot)]), hidden);
    // The first cell is black when its letter was given free, and red when it is hidden.
    QCOMPARE(m_pendu->PenduL1(30 * (slot - 1) + 1).color,
             shown.startsWith(u'#') ? Couleurs::CouleurRouge : Couleurs::CouleurNoir);
}

void TestPendu::hintLetterIsNotFoundAgain()
{
    m_session->Langue2Niveau = 1;
    prepareRows(*m_session, u"chien"_s, u"bulldog"_s);
    m_pendu->PenduAffiche();
    // The beginner hints turn "bulldog" into "B#####g", leaving 5 letters hidden.
    QCOMPARE(captions(*m_pendu, true, 31, 7), u"B#####g"_s);
    // B is already shown free and "chien" has none, so typing it finds nothing new: the answer is
    // 0 and 5 letters stay hidden.
    m_pendu->ControleLettrePendu(u"B"_s);
    QCOMPARE(m_sink->answers, QList<int> {0});
    QCOMPARE(m_session->EtatLangue[2], qint16(5));
    // L uncovers both l's at once, so 5 hidden letters drop to 3.
    m_pendu->ControleLettrePendu(u"L"_s);
    QCOMPARE(captions(*m_pendu, true, 31, 7), u"B#ll##g"_s);
    QCOMPARE(m_session->EtatLangue[2], qint16(3));
}

void TestPendu::letterCheck_data()
{
    QTest::addColumn<QString>("row1");
    QTest::addColumn<QString>("row2");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("shown1");
    QTest::addColumn<QString>("shown2");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("left1");
    // left1 is row 1's count after the check. In "la mer", E uncovers the e, leaving l, a, m and
    // r: 4.
    QTest::newRow("found in both rows at once")
        << u"la mer"_s << u"the sea"_s << u"E"_s << u"## #e#"_s << u"##e #e#"_s << 1 << 4;
    QTest::newRow("accented letters shown as written, capital included")
        << u"été"_s << u"day"_s << u"E"_s << u"É#é"_s << u"###"_s << 1 << 1;
    QTest::newRow("ñ found by N") << u"niño"_s << u"child"_s << u"N"_s << u"N#ñ#"_s << u"#####"_s << 1 << 2;
    // "groß" is matched by B and not by S.
    QTest::newRow("ß found by B") << u"groß"_s << u"big"_s << u"B"_s << u"###ß"_s << u"B##"_s << 1 << 3;
    QTest::newRow("ß not found by S") << u"groß"_s << u"tall"_s << u"S"_s << u"####"_s << u"####"_s << 0 << 4;
    QTest::newRow("letter in no row is a bad answer")
        << u"chat"_s << u"cat"_s << u"Z"_s << u"####"_s << u"###"_s << 0 << 4;
}

void TestPendu::letterCheck()
{
    QFETCH(QString, row1);
    QFETCH(QString, row2);
    QFETCH(QString, letter);
    QFETCH(QString, shown1);
    QFETCH(QString, shown2);
    QFETCH(int, answer);
    QFETCH(int, left1);
    prepareRows(*m_session, row1, row2);
    m_pendu->PenduAffiche();
    QSignalSpy changed(m_pendu.get(), &GameBoard::changed);
    m_pendu->ControleLettrePendu(letter);
    QCOMPARE(captions(*m_pendu, true, 1, int(row1.size())), shown1);
    QCOMPARE(captions(*m_pendu, true, 31, int(row2.size())), shown2);
    QCOMPARE(m_sink->answers, QList<int> {answer});
    QCOMPARE(int(m_session->EtatLangue[1]), left1);
    // changed is emitted whether or not the letter was found, including the "Z" case.
    QVERIFY(!changed.isEmpty());
    // Nothing is finished by the check itself: the keyboard runs GestionDuResultat afterwards.
    QCOMPARE(m_sink->gestions, 0);
}

void TestPendu::toneMarksOnUncoveredChineseLetters()
{
    m_session->Langue2 = u"CH"_s;
    m_session->Langue2Niveau = 1;
    // Tone codes of "nihaoma": a blank where a letter carries none.
    prepareRows(*m_session, u"bonjour"_s, u"nihaoma"_s, {}, u"MD  F P"_s);
    m_pendu->PenduAffiche();
    // A Chinese row shows the tone strip in slot 2, drawn 70 above that row's top.
    QVERIFY(m_pendu->AccentChinois().visible);
    QCOMPARE(m_pendu->AccentChinois().slot, 2);
    QCOMPARE(m_pendu->AccentChinois().top, m_pendu->rowTop(2) - 70);
    // The free first and last letters carry no tone mark.
    QCOMPARE(captions(*m_pendu, true, 31, 7), u"N#####a"_s);
    QVERIFY(m_pendu->PenduL1(31).toneMark.isEmpty());
    m_pendu->ControleLettrePendu(u"I"_s);
    QCOMPARE(m_pendu->PenduL1(32).toneMark, u"D"_s);
    m_pendu->ControleLettrePendu(u"O"_s);
    QCOMPARE(m_pendu->PenduL1(35).toneMark, u"F"_s);
    m_pendu->ControleLettrePendu(u"H"_s);
    QVERIFY(m_pendu->PenduL1(33).toneMark.isEmpty());
    // The French row never carries marks.
    m_pendu->ControleLettrePendu(u"N"_s);
    QVERIFY(m_pendu->PenduL1(3).toneMark.isEmpty());
}

void TestPendu::revealShowsRowAndScoresNothing()
{
    // Even with Langue2Entendre at 0, the reveal below still plays slot 2's sound once.
    m_session->Langue2Entendre = 0;
    prepareRows(*m_session, u"le loup"_s, u"the wolf"_s, u"der Wolf"_s);
    m_pendu->PenduAffiche();
    QSignalSpy picture(m_pendu.get(), &LetterBoard::chineseCharactersRequested);
    // The reveal shows the row as written with its first letter in capitals, all in black. It
    // calls GestionDuResultat once, reports no answer, and clears LongueurMots for the slot.
    m_pendu->Revele(2);
    QCOMPARE(captions(*m_pendu, true, 31, 8), u"The wolf"_s);
    QCOMPARE(m_pendu->PenduL1(31).color, Couleurs::CouleurNoir);
    QCOMPARE(m_fakes->sound.played, QStringList {sonDe(u"GB"_s)});
    QCOMPARE(m_session->SonForce, kFalse);
    QCOMPARE(m_session->EtatLangue[2], qint16(100));
    QCOMPARE(m_session->LangueFinie[2], kTrue);
    QCOMPARE(m_session->LongueurMots[2], qint16(0));
    QCOMPARE(m_sink->gestions, 1);
    QVERIFY(m_sink->answers.isEmpty());
    QCOMPARE(picture.count(), 0);
    // The row given up no longer makes a letter good: H is only in "The".
    m_pendu->ControleLettrePendu(u"H"_s);
    QCOMPARE(m_sink->answers, QList<int> {0});
    m_pendu->ControleLettrePendu(u"O"_s);
    QCOMPARE(m_sink->answers, (QList<int> {0, 1}));
    QCOMPARE(m_session->EtatLangue[2], qint16(100));
}

void TestPendu::secondRevealOnlyReplaysTheSound()
{
    m_session->Langue3 = u"CH"_s;
    // Slot 3 is Chinese and its only tone code, P, belongs to the first letter.
    prepareRows(*m_session, u"le chat"_s, u"the cat"_s, u"mao"_s, u"P  "_s);
    m_pendu->PenduAffiche();
    QSignalSpy picture(m_pendu.get(), &LetterBoard::chineseCharactersRequested);
    // Revealing a Chinese row shows the first letter's mark and asks for the characters once.
    m_pendu->Revele(3);
    QCOMPARE(captions(*m_pendu, true, 61, 3), u"Mao"_s);
    QCOMPARE(m_pendu->PenduL1(61).toneMark, u"P"_s);
    QCOMPARE(picture.count(), 1);
    // M occurs only in the revealed row, so typing it counts 0.
    m_pendu->ControleLettrePendu(u"M"_s);
    // A second reveal plays the sound again, as the two CH sounds below show. It redraws nothing
    // new, asks for no second picture, and adds a second GestionDuResultat.
    m_pendu->Revele(3);
    QCOMPARE(captions(*m_pendu, true, 61, 3), u"Mao"_s);
    QCOMPARE(m_fakes->sound.played, (QStringList {sonDe(u"CH"_s), sonDe(u"CH"_s)}));
    QCOMPARE(picture.count(), 1);
    QCOMPARE(m_sink->answers, QList<int> {0});
    QCOMPARE(m_sink->gestions, 2);
}

void TestPendu::revealingTheLastSlotEndsTheText()
{
    prepareRows(*m_session, u"oui"_s, u"yes"_s, u"ja"_s);
    m_pendu->PenduAffiche();
    // These letters uncover "oui" and "ja" but leave "yes" with e and s hidden. The sink's
    // GestionDuResultat then marks rows 1 and 3 finished.
    for (const QString& l : {u"O"_s, u"U"_s, u"I"_s, u"J"_s, u"A"_s})
        m_pendu->ControleLettrePendu(l);
    m_sink->GestionDuResultat();
    QCOMPARE(m_session->LangueFinie[1], kTrue);
    QCOMPARE(m_session->LangueFinie[3], kTrue);
    QCOMPARE(m_session->LangueFinie[2], kFalse);
    const QList<int> before = m_sink->answers;
    // Giving up the one unfinished row finishes it and adds no answer.
    m_pendu->Revele(2);
    QCOMPARE(m_session->LangueFinie[2], kTrue);
    QCOMPARE(m_sink->answers, before);
}

QTEST_GUILESS_MAIN(TestPendu)
#include "TestPendu.moc"
