/*
 * Exercises the anagram game on a bare Session, with fake services and a recording answer sink,
 * and no window. Each test gets fresh objects from init() and lays out key-word rows with lay().
 * It then drives the board through typed letters, clicks, reveals and hovers, and checks cell
 * captions, expected letters, EtatLangue and the answers recorded. The cells of slot 1 start at 1,
 * those of slot 2 at 31 and those of slot 3 at 61. GestionDuResultat calls are counted to show
 * which entry points run the scoring themselves and which leave it to their caller.
 */
#include "LetterGameFixture.h"
#include "games/Anagramme.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

// The anagram on hand-made key words: letters shuffled within their words, the covered word and its
// "?", free letters by level, the expected letters of the three rows, the blank that completes a row
// and the apostrophe given from the shuffled row.
class TestAnagramme : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void shuffleKeepsEachWordInPlace_data();
    void shuffleKeepsEachWordInPlace();
    void shuffleIsAPermutationOfEachWord();
    void layout_data();
    void layout();
    void rowWithNothingCoveredIsCompleteAtOnce();
    void letterCheck_data();
    void letterCheck();
    void blankCompletesTheRowAtTheNextAnswer();
    void clickOnAShuffledLetter();
    void toneMarksOnTheChineseRow();
    void revealedRowTakesNoMoreLetters();
    void thirdLanguageShownAtTheStart();
    void hoverColoursTheShuffledLetter();

private:
    void lay(const QString& r1, const QString& r2, const QString& r3 = {}, const QString& accents = {});
    QString melangees(int slot, int count) const;

    // m_ana is built from the three members above it; declared last, it is destroyed first.
    std::unique_ptr<FakeServices> m_fakes;
    std::unique_ptr<Session> m_session;
    std::unique_ptr<RecordingSink> m_sink;
    std::unique_ptr<Anagramme> m_ana;
};

// QtTest runs this before every test function, so each test starts with new fakes, session, sink
// and board, and neither scripted draws nor recorded answers carry over.
void TestAnagramme::init()
{
    m_fakes = std::make_unique<FakeServices>();
    m_session = std::make_unique<Session>();
    setUpSession(*m_session, u"L'ANAGRAMME"_s);
    m_sink = std::make_unique<RecordingSink>(*m_session);
    m_ana = std::make_unique<Anagramme>(*m_session, m_fakes->services, *m_sink);
}

// Rows are cut before Affiche lays them out, and the third slot is marked found only afterwards,
// as the controller does.
void TestAnagramme::lay(const QString& r1, const QString& r2, const QString& r3, const QString& accents)
{
    prepareRows(*m_session, r1, r2, r3, accents);
    m_ana->Affiche();
    thirdOutOfPlayFound(*m_session);
}

// Reads the shuffled letters of a slot from position 1 to count, showing an empty position as "·"
// as captions() does, so a blank between words reads as "·".
QString TestAnagramme::melangees(int slot, int count) const
{
    QString r;
    for (int i = 1; i <= count; ++i) {
        const QString& c = m_ana->LettresMelangees(slot, i);
        r += c.isEmpty() ? u"·"_s : c;
    }
    return r;
}

void TestAnagramme::shuffleKeepsEachWordInPlace_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<double>("rnd");
    QTest::addColumn<QString>("shuffled");
    QTest::addColumn<int>("words");
    // A draw near 1 always takes the last letter not yet placed (each word comes out reversed); a draw
    // of 0 the first (each word as written). The capital that starts the row is put in lower case.
    QTest::newRow("one word reversed") << u"chat"_s << 0.99 << u"tahc·"_s << 1;
    QTest::newRow("one word as written, capital lowered") << u"chat"_s << 0.0 << u"chat·"_s << 1;
    QTest::newRow("blank stays empty") << u"le chat"_s << 0.99 << u"el·tahc·"_s << 2;
    // One-letter words show with the capital the row starts with ("L" here, "A" in "a la mer"),
    // while longer words come out in lower case.
    QTest::newRow("apostrophe stays in place, counts as two words") << u"l'eau"_s << 0.99 << u"L'uae·"_s << 2;
    QTest::newRow("apostrophe inside the covered words") << u"de l'eau"_s << 0.99 << u"ed·l'uae·"_s << 2;
    QTest::newRow("one-letter word copied") << u"a la mer"_s << 0.99 << u"A·al·rem·"_s << 3;
    // The whole row is reversed as one word, the hyphens and "à" moving like any other letter, and
    // a single key word is counted.
    QTest::newRow("accents and hyphen mixed as letters") << u"vis-à-vis"_s << 0.99 << u"siv-à-siv·"_s << 1;
}

void TestAnagramme::shuffleKeepsEachWordInPlace()
{
    QFETCH(QString, row);
    QFETCH(double, rnd);
    QFETCH(QString, shuffled);
    QFETCH(int, words);
    // No draws are queued, so every choice of the shuffle uses rnd and the outcome is fixed.
    m_fakes->random = ScriptedRandom({}, rnd);
    lay(row, u"dog"_s);
    // The check reads one position past the row, so the empty cell that ends it is checked too.
    QCOMPARE(melangees(1, int(row.size()) + 1), shuffled);
    QCOMPARE(int(m_session->NombreMotsCle[1]), words);
    // The shuffled row is what the player sees under the word row.
    QCOMPARE(captions(*m_ana, false, 1, int(row.size()) + 1), shuffled);
    QVERIFY(m_ana->AnaL1(1).visible);
    QCOMPARE(m_ana->AnaL1(1).top, m_ana->shuffledRowTop(1));
    // With the HauteurJeu of 6000 set by setUpSession, the second shuffled row stands at 1620 and
    // the third word row at 2340.
    QCOMPARE(m_ana->shuffledRowTop(2), qint32(6000 * 0.27));
    QCOMPARE(m_ana->rowTop(3), qint32(6000 * 0.39));
}

void TestAnagramme::shuffleIsAPermutationOfEachWord()
{
    // Twelve draws are queued, then 0.42 for the rest; the 18 letters need more draws than that.
    // Only the permutation is checked, so any draws pass.
    m_fakes->random = ScriptedRandom({0.3, 0.7, 0.1, 0.95, 0.5, 0.2, 0.6, 0.8, 0.4, 0.0, 0.9, 0.3}, 0.42);
    const QString row = u"Les oiseaux chantent"_s;
    lay(row, u"dog"_s);
    QString shuffled = melangees(1, int(row.size()));
    // Blanks read as "·" are turned back into spaces so the shuffled row splits at the same places
    // as the written one.
    shuffled.replace(u'·', u' ');
    const QStringList written = row.toLower().split(u' ');
    const QStringList mixed = shuffled.split(u' ');
    QCOMPARE(mixed.size(), written.size());
    for (qsizetype w = 0; w < written.size(); ++w) {
        QString a = written[w];
        QString b = mixed[w];
        // Sorting both words compares their letters regardless of order.
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        QCOMPARE(b, a);
    }
    // The shuffle leaves the folded letters of the text as they were.
    QCOMPARE(m_session->LettresCle[1][2], u"E"_s);
}

void TestAnagramme::layout_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("expected");
    // In shown, "#" is the "?" cell and "_" a covered letter. position is where the covered word
    // starts and expected holds its first three characters, blank and apostrophe included: "le
    // chat" covers from 4 and expects "cha".
    QTest::newRow("one word: all covered, first letter asked") << 1 << 3 << u"chat"_s << u"#___"_s << 1 << u"Cha"_s;
    QTest::newRow("two words: first given") << 1 << 3 << u"le chat"_s << u"Le #___"_s << 4 << u"cha"_s;
    QTest::newRow("three words: the rest covered") << 1 << 3 << u"un le chat"_s << u"Un #_ ____"_s << 4 << u"le "_s;
    QTest::newRow("apostrophe ends the given word") << 1 << 3 << u"l'eau"_s << u"L'#__"_s << 3 << u"eau"_s;
    QTest::newRow("apostrophe shown in the covered part") << 1 << 3 << u"de l'eau"_s << u"De #'___"_s << 4 << u"l'e"_s;
    QTest::newRow("covered word of two letters") << 1 << 3 << u"le ou"_s << u"Le #_"_s << 4 << u"ou"_s;
    // Free letters depend on the level and the number of covered cells, and the first row gets
    // none. Level 3 gives none. Level 2 gives the last letter with 8 covered cells and none with
    // 6. Level 1 gives none with 5, the last letter with 6 and the last two with 9.
    QTest::newRow("first row gets no free letter") << 1 << 1 << u"chocolate"_s << u"#________"_s << 1 << u"Cho"_s;
    QTest::newRow("fluent: none") << 2 << 3 << u"elephant"_s << u"#_______"_s << 1 << u"Ele"_s;
    QTest::newRow("middle, 8 covered: last given") << 2 << 2 << u"elephant"_s << u"#______t"_s << 1 << u"Ele"_s;
    QTest::newRow("middle, 6 covered: none") << 3 << 2 << u"orange"_s << u"#_____"_s << 1 << u"Ora"_s;
    QTest::newRow("beginner, 6 covered: last given") << 2 << 1 << u"orange"_s << u"#____e"_s << 1 << u"Ora"_s;
    QTest::newRow("beginner, 5 covered: none") << 3 << 1 << u"fruit"_s << u"#____"_s << 1 << u"Fru"_s;
    QTest::newRow("beginner, 9 covered: last two given") << 2 << 1 << u"chocolate"_s << u"#______te"_s << 1 << u"Cho"_s;
    QTest::newRow("beginner, the blank counts among the covered")
        << 3 << 1 << u"le chocolat"_s << u"Le #_____at"_s << 4 << u"cho"_s;
}

void TestAnagramme::layout()
{
    QFETCH(int, slot);
    QFETCH(int, level);
    QFETCH(QString, row);
    QFETCH(QString, shown);
    QFETCH(int, position);
    QFETCH(QString, expected);
    m_session->Langue1Niveau = qint16(level);
    m_session->Langue2Niveau = qint16(level);
    m_session->Langue3Niveau = qint16(level);
    // The other slots get short filler words, so only the slot under test carries the row.
    prepareRows(*m_session, slot == 1 ? row : u"oui"_s, slot == 2 ? row : u"yes"_s, slot == 3 ? row : u"ja"_s);
    // The spy is attached before Affiche to catch the board announcing its new layout.
    QSignalSpy changed(m_ana.get(), &GameBoard::changed);
    m_ana->Affiche();
    QVERIFY(!changed.isEmpty());
    // Each slot's cells start 30 further on: 31 for slot 2, 61 for slot 3.
    const int o = 30 * (slot - 1);
    // One extra cell is checked to stay empty after the row.
    QCOMPARE(captions(*m_ana, true, o + 1, int(row.size()) + 1), shown + u"·"_s);
    QCOMPARE(int(m_ana->PositionAnagramme(slot)), position);
    QCOMPARE(m_ana->AttenduAnagramme(slot), expected);
    QCOMPARE(m_ana->PenduL1(o + position).color, Couleurs::CouleurRouge);
    // After laying out, every slot stands at EtatLangue 3, still in play.
    for (int l = 1; l <= 3; ++l)
        QCOMPARE(m_session->EtatLangue[std::size_t(l)], qint16(3));
    QCOMPARE(m_ana->PenduL1(o + 1).top, m_ana->rowTop(slot));
    QCOMPARE(m_ana->PenduL1(o + 2).column, 2);
    QVERIFY(m_ana->PenduL1(o + int(row.size())).visible);
    QVERIFY(!m_ana->PenduL1(o + int(row.size()) + 1).visible);
    // No Chinese slot is set, so the tone-mark row stays hidden.
    QVERIFY(!m_ana->AccentChinois().visible);
}

void TestAnagramme::rowWithNothingCoveredIsCompleteAtOnce()
{
    // A key word whose words are all given leaves nothing to rebuild: the row must not wait for an
    // answer that can never come.
    prepareRows(*m_session, u"chat"_s, u"cat"_s);
    // Counting two key words for a one-word row leaves no covered word. The whole of "Chat" is
    // given, and slot 1 starts at EtatLangue 0 while slot 2 stays at 3.
    m_session->NombreMotsCle[1] = 2;
    m_ana->Affiche();
    QCOMPARE(captions(*m_ana, true, 1, 4), u"Chat"_s);
    QCOMPARE(m_session->EtatLangue[1], qint16(0));
    QCOMPARE(m_ana->AttenduAnagramme(1), QString());
    QCOMPARE(m_session->EtatLangue[2], qint16(3));
}

void TestAnagramme::letterCheck_data()
{
    QTest::addColumn<QString>("row1");
    QTest::addColumn<QString>("row2");
    QTest::addColumn<QStringList>("letters");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QString>("shown1");
    QTest::addColumn<QString>("shown2");
    QTest::addColumn<int>("etat1");
    QTest::addColumn<int>("etat2");
    // answers holds what the sink received per letter, 1 for right and 0 for wrong; an etat of 0
    // means the row completed and 3 that it is still in play. Three right letters complete a row,
    // as only the first three covered characters are asked.
    QTest::newRow("three letters complete a one-word row")
        << u"chameau"_s << u"dog"_s << QStringList {u"C"_s, u"H"_s, u"A"_s} << QList<int> {1, 1, 1} << u"Chameau"_s
        << u"#__"_s << 0 << 3;
    QTest::newRow("two letters: the third ?") << u"chameau"_s << u"dog"_s << QStringList {u"C"_s, u"H"_s}
                                              << QList<int> {1, 1} << u"Ch#____"_s << u"#__"_s << 3 << 3;
    // Z is wrong, and H comes before the expected C, so it is wrong too; nothing moves.
    QTest::newRow("wrong letter, and a right one too early") << u"chat"_s << u"dog"_s << QStringList {u"Z"_s, u"H"_s}
                                                             << QList<int> {0, 0} << u"#___"_s << u"#__"_s << 3 << 3;
    QTest::newRow("second word rebuilt from its first three letters")
        << u"le chameau"_s << u"dog"_s << QStringList {u"C"_s, u"H"_s, u"A"_s} << QList<int> {1, 1, 1}
        << u"Le chameau"_s << u"#__"_s << 0 << 3;
    QTest::newRow("covered word of two letters completes at its end")
        << u"le ou"_s << u"dog"_s << QStringList {u"O"_s, u"U"_s} << QList<int> {1, 1} << u"Le ou"_s << u"#__"_s << 0
        << 3;
    // C is the first covered letter of both rows: both advance, yet only one answer is recorded.
    QTest::newRow("one answer for the same letter in two rows")
        << u"chat"_s << u"cat"_s << QStringList {u"C"_s} << QList<int> {1} << u"C#__"_s << u"C#_"_s << 3 << 3;
    // With "chat" expecting C H A and "cat" expecting C A T: C moves both rows, A moves "cat", H
    // moves "chat", T completes "cat", and A completes "chat". Every letter is taken by some row,
    // so each answer is right.
    QTest::newRow("rows move on each at its pace")
        << u"chat"_s << u"cat"_s << QStringList {u"C"_s, u"A"_s, u"H"_s, u"T"_s, u"A"_s} << QList<int> {1, 1, 1, 1, 1}
        << u"Chat"_s << u"Cat"_s << 0 << 0;
    QTest::newRow("accented letters given by their base letter")
        << u"été"_s << u"dog"_s << QStringList {u"E"_s, u"T"_s, u"E"_s} << QList<int> {1, 1, 1} << u"Été"_s << u"#__"_s
        << 0 << 3;
    QTest::newRow("ñ given by N") << u"niño"_s << u"dog"_s << QStringList {u"N"_s, u"I"_s, u"N"_s}
                                  << QList<int> {1, 1, 1} << u"Niño"_s << u"#__"_s << 0 << 3;
    // The apostrophe is itself accepted as the expected character.
    QTest::newRow("apostrophe expected next") << u"de l'eau"_s << u"dog"_s << QStringList {u"L"_s, u"'"_s}
                                              << QList<int> {1, 1} << u"De l'#__"_s << u"#__"_s << 3 << 3;
    // E comes while the apostrophe is expected, so it is wrong and the row waits on the
    // apostrophe.
    QTest::newRow("no letter for the apostrophe") << u"de l'eau"_s << u"dog"_s << QStringList {u"L"_s, u"E"_s}
                                                  << QList<int> {1, 0} << u"De l#___"_s << u"#__"_s << 3 << 3;
    QTest::newRow("a complete row takes no more letters")
        << u"oui"_s << u"dog"_s << QStringList {u"O"_s, u"U"_s, u"I"_s, u"O"_s} << QList<int> {1, 1, 1, 0} << u"Oui"_s
        << u"#__"_s << 0 << 3;
    // An empty answer matches nothing and is recorded as wrong.
    QTest::newRow("empty answer") << u"oui"_s << u"dog"_s << QStringList {QString()} << QList<int> {0} << u"#__"_s
                                  << u"#__"_s << 3 << 3;
}

void TestAnagramme::letterCheck()
{
    QFETCH(QString, row1);
    QFETCH(QString, row2);
    QFETCH(QStringList, letters);
    QFETCH(QList<int>, answers);
    QFETCH(QString, shown1);
    QFETCH(QString, shown2);
    QFETCH(int, etat1);
    QFETCH(int, etat2);
    lay(row1, row2);
    for (const QString& l : letters)
        m_ana->ControleLettreAnagramme(l);
    QCOMPARE(m_sink->answers, answers);
    // Row 1 is read from cell 1 and row 2 from cell 31.
    QCOMPARE(captions(*m_ana, true, 1, int(shown1.size())), shown1);
    QCOMPARE(captions(*m_ana, true, 31, int(shown2.size())), shown2);
    QCOMPARE(int(m_session->EtatLangue[1]), etat1);
    QCOMPARE(int(m_session->EtatLangue[2]), etat2);
    // A completed row shows its word in black and its shuffled letters are gone.
    if (etat1 == 0) {
        for (int i = 1; i <= int(shown1.size()); ++i) {
            QCOMPARE(m_ana->PenduL1(i).color, Couleurs::CouleurNoir);
            QVERIFY(m_ana->AnaL1(i).caption.isEmpty());
        }
        QCOMPARE(m_ana->AttenduAnagramme(1), QString());
    }
    // The caller runs GestionDuResultat.
    QCOMPARE(m_sink->gestions, 0);
}

void TestAnagramme::blankCompletesTheRowAtTheNextAnswer()
{
    // In "un le chat" the covered part is "le ", so after L and E only the blank remains expected.
    lay(u"un le chat"_s, u"the cat"_s);
    m_ana->ControleLettreAnagramme(u"L"_s);
    m_ana->ControleLettreAnagramme(u"E"_s);
    // The covered word is done: the "?" stands on the blank, the row still plays.
    QCOMPARE(captions(*m_ana, true, 1, 10), u"Un le#____"_s);
    QCOMPARE(m_ana->PenduL1(6).color, Couleurs::CouleurRouge);
    QCOMPARE(m_ana->AttenduAnagramme(1), u" "_s);
    QCOMPARE(m_session->EtatLangue[1], qint16(3));
    // The next answer, whatever it is, completes it. It is not held against the player, who has no
    // way to give a blank.
    m_ana->ControleLettreAnagramme(u"Z"_s);
    QCOMPARE(captions(*m_ana, true, 1, 10), u"Un le chat"_s);
    QCOMPARE(m_session->EtatLangue[1], qint16(0));
    QCOMPARE(m_sink->answers, (QList<int> {1, 1, 1}));

    // Same in a second row, with an answer good for another row at the same time: one good answer.
    m_sink->answers.clear();
    lay(u"un le chat"_s, u"the cat"_s);
    m_ana->ControleLettreAnagramme(u"L"_s);
    m_ana->ControleLettreAnagramme(u"E"_s);
    // C completes the first row's pending blank and is also the first covered letter of "cat" in
    // the second row, yet it records a single right answer.
    m_ana->ControleLettreAnagramme(u"C"_s);
    QCOMPARE(m_sink->answers, (QList<int> {1, 1, 1}));
    QCOMPARE(m_session->EtatLangue[1], qint16(0));
    QCOMPARE(captions(*m_ana, true, 31, 7), u"The c#_"_s);
}

void TestAnagramme::clickOnAShuffledLetter()
{
    // No draws are queued, and the shuffle falls back to 0, which keeps each word as written.
    lay(u"de l'été"_s, u"dog"_s);
    // Shuffled as written (the draws are 0): d e · l ' é t é
    QCOMPARE(captions(*m_ana, false, 1, 8), u"de·l'été"_s);
    // Neither click hits a letter, so nothing is recorded and no scoring runs.
    m_ana->AnaL1_Click(3); // empty under the blank
    m_ana->AnaL1_Click(40); // beyond the row
    QVERIFY(m_sink->answers.isEmpty());
    QCOMPARE(m_sink->gestions, 0);
    m_ana->AnaL1_Click(4);
    m_ana->AnaL1_Click(5); // the apostrophe, which has no key
    m_ana->AnaL1_Click(5); // not expected any more
    QCOMPARE(m_sink->answers, (QList<int> {1, 1, 0}));
    // Each click that gives an answer also runs GestionDuResultat, unlike a direct
    // ControleLettreAnagramme call: three answers make three calls.
    QCOMPARE(m_sink->gestions, 3);
    QCOMPARE(captions(*m_ana, true, 1, 8), u"De l'#__"_s);
    // The cell clicked stays as it was, and an accented letter gives its base letter.
    QCOMPARE(m_ana->AnaL1(5).caption, u"'"_s);
    // Cell 8 holds "é", taken as E, the third expected character after "l" and "'"; the row
    // completes at 0 and the sink's scoring then sets it to 100.
    m_ana->AnaL1_Click(8);
    QCOMPARE(m_sink->answers, (QList<int> {1, 1, 0, 1}));
    QCOMPARE(m_session->EtatLangue[1], qint16(100)); // completed, then handled by the scoring
    QCOMPARE(captions(*m_ana, true, 1, 8), u"De l'été"_s);
}

void TestAnagramme::toneMarksOnTheChineseRow()
{
    m_session->Langue3 = u"CH"_s;
    // The tone codes go one per letter of "xiaomao": "D" on the first, "P" on the fifth, and
    // blanks elsewhere.
    lay(u"le chat"_s, u"the cat"_s, u"xiaomao"_s, u"D   P  "_s);
    QVERIFY(m_ana->AccentChinois().visible);
    QCOMPARE(m_ana->AccentChinois().slot, 3);
    // The tone-mark row stands 70 above the third word row.
    QCOMPARE(m_ana->AccentChinois().top, m_ana->rowTop(3) - 70);
    m_ana->ControleLettreAnagramme(u"X"_s);
    // Once X is given, its cell carries its mark; the next cell is still covered and carries none.
    QCOMPARE(m_ana->PenduL1(61).toneMark, u"D"_s);
    QVERIFY(m_ana->PenduL1(62).toneMark.isEmpty());
    m_ana->ControleLettreAnagramme(u"I"_s);
    m_ana->ControleLettreAnagramme(u"A"_s);
    // Completed: every letter shown carries its mark, the ones never given included.
    QCOMPARE(captions(*m_ana, true, 61, 7), u"Xiaomao"_s);
    QCOMPARE(m_ana->PenduL1(61).toneMark, u"D"_s);
    QCOMPARE(m_ana->PenduL1(65).toneMark, u"P"_s);
    QVERIFY(m_ana->PenduL1(66).toneMark.isEmpty());
    // Other rows never carry marks.
    m_ana->ControleLettreAnagramme(u"C"_s);
    QVERIFY(m_ana->PenduL1(4).toneMark.isEmpty());
}

void TestAnagramme::revealedRowTakesNoMoreLetters()
{
    lay(u"chat"_s, u"cat"_s);
    // Revele shows the whole row and runs the scoring once; the sink then moves the completed slot
    // to 100.
    m_ana->Revele(2);
    QCOMPARE(captions(*m_ana, true, 31, 3), u"Cat"_s);
    QCOMPARE(m_ana->AttenduAnagramme(2), QString());
    QCOMPARE(m_sink->gestions, 1);
    m_ana->ControleLettreAnagramme(u"C"_s);
    m_ana->ControleLettreAnagramme(u"A"_s);
    // C still fits row 1, but A does not: row 1 expects H, and the revealed row 2 takes nothing.
    QCOMPARE(m_sink->answers, (QList<int> {1, 0}));
    QCOMPARE(captions(*m_ana, true, 1, 4), u"C#__"_s);
    QCOMPARE(captions(*m_ana, true, 31, 3), u"Cat"_s);
    QCOMPARE(m_session->EtatLangue[2], qint16(100));
}

void TestAnagramme::thirdLanguageShownAtTheStart()
{
    m_session->Langue3 = u"CH"_s;
    m_session->Langue3Entendre = 0;
    lay(u"le chat"_s, u"the cat"_s, u"mao"_s, u"P  "_s);
    // DecouvreAnagramme shows the whole third row with its marks, marks it found, plays its sound
    // and leaves its shuffled cells empty.
    m_ana->DecouvreAnagramme(3);
    QCOMPARE(captions(*m_ana, true, 61, 3), u"Mao"_s);
    QCOMPARE(captions(*m_ana, false, 61, 3), u"···"_s);
    QCOMPARE(m_ana->PenduL1(61).toneMark, u"P"_s);
    QCOMPARE(m_ana->PenduL1(61).color, Couleurs::CouleurNoir);
    QCOMPARE(m_session->EtatLangue[3], qint16(100));
    QCOMPARE(m_session->LangueFinie[3], kTrue);
    QCOMPARE(m_fakes->sound.played, QStringList {sonDe(u"CH"_s)});
    QCOMPARE(m_ana->AttenduAnagramme(3), QString());
    // The controller runs the scoring at the end of the start.
    QCOMPARE(m_sink->gestions, 0);
    QVERIFY(m_sink->answers.isEmpty());
    m_ana->ControleLettreAnagramme(u"M"_s);
    // The third row is finished, so M fits no row and is wrong.
    QCOMPARE(m_sink->answers, QList<int> {0});

    // For the first two slots it only plays the sound.
    m_ana->DecouvreAnagramme(1);
    // A second sound is played, and slot 1 keeps its covered word.
    QCOMPARE(m_fakes->sound.played.size(), 2);
    QCOMPARE(m_session->EtatLangue[1], qint16(3));
    QCOMPARE(captions(*m_ana, true, 1, 7), u"Le #___"_s);
}

void TestAnagramme::hoverColoursTheShuffledLetter()
{
    lay(u"chat"_s, u"cat"_s);
    // Hovering over cell 2 colours only that cell red.
    m_ana->AnaL1_MouseMove(2);
    QCOMPARE(m_ana->AnaL1(2).color, Couleurs::CouleurRouge);
    QCOMPARE(m_ana->AnaL1(1).color, Couleurs::CouleurNoir);
    QSignalSpy changed(m_ana.get(), &GameBoard::changed);
    m_ana->Pendu_MouseMove();
    QCOMPARE(m_ana->AnaL1(2).color, Couleurs::CouleurNoir);
    QCOMPARE(changed.count(), 1);
    // Nothing to change: nothing announced.
    m_ana->Pendu_MouseMove();
    QCOMPARE(changed.count(), 1);
}

QTEST_GUILESS_MAIN(TestAnagramme)
#include "TestAnagramme.moc"
