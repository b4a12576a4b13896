/*
 * Tests a Chenille board built on the fixture's fake services and recording sink. Rows are laid on
 * the session with lay, which sets the column count and the bands. Row cells are then selected
 * with PenduL1_Click and band letters clicked with AnaL1_Click. Each test checks the captions,
 * colors, borders, selected cell, answers and fins recorded by the sink, and EtatLangue. Row and
 * band cells are numbered in blocks of 30: slot or band n starts at cell 30*(n-1)+1, so cell 32 is
 * column 2 of the second row or band.
 */
#include "LetterGameFixture.h"
#include "games/Chenille.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

// The caterpillar on hand-made key words: the bands and their random order per column, the free
// letters by level, the selected place, the letter clicked in the caterpillar, the columns that
// complete themselves and the rows that end the text.
class TestChenille : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // QtTest calls init before every test function, so each test starts on a fresh session, sink
    // and board.
    void init();
    // Each *_data function supplies the rows for its test, and QtTest runs that test once per row.
    void bands_data();
    void bands();
    void layout();
    void hintsByLevel_data();
    void hintsByLevel();
    void selectingAPlace();
    void answers_data();
    void answers();
    void selectionMovesOnOverTheRows();
    void lastPlaceEndsTheTextAndTheNextStartsAtCellOne();
    void questionMarkOfTheTextIsFoundOnce();
    void toneMarksOnTheChineseRow();
    void revealMovesTheSelectionOn();
    void hoverLightsTheSelectedColumn();

private:
    void lay(const QStringList& rows, const QString& accents = {});
    QString row(int slot) const;
    QString band(int b) const;

    // Members are destroyed in reverse order of declaration, so the board goes first, then the
    // sink and session it was built on, and the fakes last.
    std::unique_ptr<FakeServices> m_fakes;
    std::unique_ptr<Session> m_session;
    std::unique_ptr<RecordingSink> m_sink;
    std::unique_ptr<Chenille> m_chenille;
};

void TestChenille::init()
{
    m_fakes = std::make_unique<FakeServices>();
    m_session = std::make_unique<Session>();
    // The session must be set up before the sink and the board, because both are constructed from
    // it.
    setUpSession(*m_session, u"La CHENILLE"_s);
    m_sink = std::make_unique<RecordingSink>(*m_session);
    m_chenille = std::make_unique<Chenille>(*m_session, m_fakes->services, *m_sink);
}

// Lays out the board on the rows given (a third row puts the third language in play).
void TestChenille::lay(const QStringList& rows, const QString& accents)
{
    // QStringList::value gives an empty string for a missing index, so a two-row list lays an
    // empty third row and leaves the third language out of play.
    prepareRows(*m_session, rows.value(0), rows.value(1), rows.value(2), accents);
    // Affiche builds the board from the prepared rows, so prepareRows must come first.
    m_chenille->Affiche();
    thirdOutOfPlayFound(*m_session);
}

QString TestChenille::row(int slot) const
{
    // Reads the row cells of one slot for the current length, the true flag picking row cells.
    // Slot 2 on a 3-column board reads cells 31 to 33, with "?" shown as "#".
    return captions(*m_chenille, true, 30 * (slot - 1) + 1, m_chenille->LongueurChenille());
}

QString TestChenille::band(int b) const
{
    // Same block arithmetic as row, but the false flag reads the band cells, where "+" marks a
    // used-up letter and "·" an empty one.
    return captions(*m_chenille, false, 30 * (b - 1) + 1, m_chenille->LongueurChenille());
}

void TestChenille::bands_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<double>("rnd");
    QTest::addColumn<QStringList>("bands");
    // Two languages: draw 1 keeps the slots' order, draw 2 swaps them; three: the six orders.
    QTest::newRow("two languages, draw 1")
        << QStringList {u"ab"_s, u"cd"_s} << 0.0 << QStringList {u"AB"_s, u"CD"_s, u"++"_s};
    // A draw of 0.75 swaps the two bands; the third band stays "++" because the third language is
    // out of play.
    QTest::newRow("two languages, draw 2")
        << QStringList {u"ab"_s, u"cd"_s} << 0.75 << QStringList {u"CD"_s, u"AB"_s, u"++"_s};
    const QStringList three {u"a"_s, u"b"_s, u"c"_s};
    const QStringList orders {u"ABC"_s, u"BCA"_s, u"CAB"_s, u"ACB"_s, u"BAC"_s, u"CBA"_s};
    // Draw d of 6 from ScriptedRandom gives the d-th order of the three bands in orders; for
    // example, draw 2 puts band B first.
    for (int d = 1; d <= 6; ++d) {
        const QString o = orders[d - 1];
        QTest::addRow("three languages, draw %d", d)
            << three << ScriptedRandom::forDraw(d, 6) << QStringList {o.mid(0, 1), o.mid(1, 1), o.mid(2, 1)};
    }
    // Row 2 is padded with empty letters up to the length of row 1, while the out-of-play third
    // band is used up over all three columns.
    QTest::newRow("shorter row: empty letters beyond its end")
        << QStringList {u"abc"_s, u"d"_s} << 0.0 << QStringList {u"ABC"_s, u"D··"_s, u"+++"_s};
    // Letters lose their accents (é to E, ñ to N) and ß becomes B; the blank stays a blank letter
    // in the band.
    QTest::newRow("accents folded, blank kept")
        << QStringList {u"é t"_s, u"ñoß"_s} << 0.0 << QStringList {u"E T"_s, u"NOB"_s, u"+++"_s};
    // The longest row sets the length even when it is the third one, and the two shorter bands are
    // padded to 4.
    QTest::newRow("third row the longest")
        << QStringList {u"a"_s, u"b"_s, u"cdef"_s} << 0.0 << QStringList {u"A···"_s, u"B···"_s, u"CDEF"_s};
}

void TestChenille::bands()
{
    QFETCH(QStringList, rows);
    QFETCH(double, rnd);
    QFETCH(QStringList, bands);
    // The scripted draw has to be in place before lay, since Affiche draws the band order while
    // laying the board.
    m_fakes->random = ScriptedRandom({}, rnd);
    lay(rows);
    // All three bands have the same length, so the first one gives the expected caterpillar
    // length.
    QCOMPARE(int(m_chenille->LongueurChenille()), int(bands[0].size()));
    for (int b = 1; b <= 3; ++b)
        QCOMPARE(band(b), bands[b - 1]);
    for (int i = 1; i <= int(bands[0].size()); ++i) {
        const QString expected = bands[0].mid(i - 1, 1);
        // BandeChenille returns an empty string for a padding cell, shown as "·" in the expected
        // band.
        QCOMPARE(m_chenille->BandeChenille(1, i), expected == u"·"_s ? QString() : expected);
    }
}

void TestChenille::layout()
{
    // The third language out of play: its row is empty, its band used up everywhere.
    lay({u"chat"_s, u"cat"_s});
    // "chat" is the longest row, so the board has 4 columns.
    QCOMPARE(int(m_chenille->LongueurChenille()), 4);
    QCOMPARE(row(1), u"####"_s);
    // The shorter row shows "?" in the longest row's columns too.
    QCOMPARE(row(2), u"####"_s);
    QCOMPARE(row(3), u"····"_s);
    QCOMPARE(band(1), u"CHAT"_s);
    QCOMPARE(band(2), u"CAT·"_s);
    // Cells 61 to 99 cover the third band and beyond it, and every one is a hidden red "+".
    for (int k = 61; k <= 99; ++k) {
        QCOMPARE(m_chenille->AnaL1(k).caption, u"+"_s);
        QCOMPARE(m_chenille->AnaL1(k).color, Couleurs::CouleurRouge);
        QVERIFY(!m_chenille->AnaL1(k).visible);
    }
    // Both slots in play start at state 10; the same value turns to 100 once a row is finished.
    QCOMPARE(m_session->EtatLangue[1], qint16(10));
    QCOMPARE(m_session->EtatLangue[2], qint16(10));
    // Cell 34 is column 4 of the second row, so its top is that of row 2 even though "cat" has
    // only 3 letters.
    QCOMPARE(m_chenille->PenduL1(34).top, m_chenille->rowTop(2));
    QCOMPARE(m_chenille->AnaL1(34).top, m_chenille->bandTop(2));
    // The third row and band sit at fixed fractions, 0.32 and 0.61, of 6000.
    QCOMPARE(m_chenille->rowTop(3), qint32(6000 * 0.32));
    QCOMPARE(m_chenille->bandTop(3), qint32(6000 * 0.61));
    QCOMPARE(m_chenille->AnaL1(3).column, 3);
    // Cell 5 is past the 4 columns and is not shown.
    QVERIFY(!m_chenille->PenduL1(5).visible);
    QVERIFY(!m_chenille->AccentChinois().visible);

    // Cell 1 is selected: red with a border, the band cells of its column not used up bordered, the
    // other "?" of its row red, those of the other rows black.
    QCOMPARE(m_chenille->selectedCell(), 1);
    // The selected cell 1 lies in the first block, so the slot is 1.
    QCOMPARE(m_chenille->SlotChenille(), 1);
    QVERIFY(m_chenille->PenduL1(1).border);
    QCOMPARE(m_chenille->PenduL1(1).color, Couleurs::CouleurRouge);
    QCOMPARE(m_chenille->PenduL1(4).color, Couleurs::CouleurRouge);
    QVERIFY(!m_chenille->PenduL1(4).border);
    QCOMPARE(m_chenille->PenduL1(31).color, Couleurs::CouleurNoir);
    // Band cells 1 and 31 are column 1 in bands 1 and 2 and still hold letters, so both carry a
    // border. Cell 61 is used up and cell 2 is in another column, so neither does.
    QVERIFY(m_chenille->AnaL1(1).border && m_chenille->AnaL1(31).border);
    QVERIFY(!m_chenille->AnaL1(61).border && !m_chenille->AnaL1(2).border);
}

void TestChenille::hintsByLevel_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("shown");
    // The cases place the thresholds: middle level gives one letter from 7 letters; beginner gives
    // one from 6 and two at 9; fluent gives none.
    QTest::newRow("middle, 7 letters: first") << 2 << 2 << u"abcdefg"_s << u"A######"_s;
    QTest::newRow("middle, 6 letters: none") << 2 << 2 << u"abcdef"_s << u"######"_s;
    QTest::newRow("beginner, 6 letters: first") << 2 << 1 << u"abcdef"_s << u"A#####"_s;
    QTest::newRow("beginner, 5 letters: none") << 2 << 1 << u"abcde"_s << u"#####"_s;
    QTest::newRow("beginner, 9 letters: first two") << 2 << 1 << u"abcdefghi"_s << u"Ab#######"_s;
    QTest::newRow("fluent: none") << 2 << 3 << u"abcdefghi"_s << u"#########"_s;
    QTest::newRow("third row, beginner") << 3 << 1 << u"abcdefghi"_s << u"Ab#######"_s;
    QTest::newRow("accented letter given as written") << 3 << 2 << u"éléphant"_s << u"É#######"_s;
}

void TestChenille::hintsByLevel()
{
    QFETCH(int, slot);
    QFETCH(int, level);
    QFETCH(QString, word);
    QFETCH(QString, shown);
    m_session->Langue1Niveau = 1;
    // Only the slot under test gets the level of the row; the other slot is fluent, so it gives no
    // letters that would use up its band.
    m_session->Langue2Niveau = qint16(slot == 2 ? level : 3);
    m_session->Langue3Niveau = qint16(slot == 3 ? level : 3);
    // The row of x's keeps row 1 as long as the word, so the word sets no extra columns.
    const QString filler(word.size(), u'x');
    // Draws of 0: every band holds its own slot's letters.
    lay({filler, slot == 2 ? word : QString(word.size(), u'y'), slot == 3 ? word : QString()});
    QCOMPARE(row(1), QString(word.size(), u'#'));
    QCOMPARE(row(slot), shown);
    // Counts the letters given. For "Ab#######" this is 9 - 7 = 2.
    const int given = int(shown.size() - shown.count(u'#'));
    // Each letter given uses up its letter in the caterpillar.
    QString used = band(slot);
    QCOMPARE(int(used.count(u'+')), given);
    // The given letters are the first ones, so the rest of the band is the word without accents
    // from that index on.
    QCOMPARE(used.mid(given), MotSansAccent(word).mid(given));
    QCOMPARE(band(1), MotSansAccent(filler));
    if (given > 0)
        QCOMPARE(m_chenille->PenduL1(30 * (slot - 1) + 1).color, Couleurs::CouleurNoir);
    // Letters are still hidden, so the slot stays in play.
    QCOMPARE(m_session->EtatLangue[std::size_t(slot)], qint16(10));
}

void TestChenille::selectingAPlace()
{
    lay({u"abc"_s, u"def"_s, u"ghi"_s});
    // Selecting cell 32 moves the selection to row 2: its other "?" turn red and those of row 1
    // turn black.
    m_chenille->PenduL1_Click(32);
    QCOMPARE(m_chenille->selectedCell(), 32);
    QCOMPARE(m_chenille->SlotChenille(), 2);
    QVERIFY(m_chenille->PenduL1(32).border);
    QVERIFY(!m_chenille->PenduL1(1).border);
    QCOMPARE(m_chenille->PenduL1(1).color, Couleurs::CouleurNoir);
    QCOMPARE(m_chenille->PenduL1(31).color, Couleurs::CouleurRouge);
    QCOMPARE(m_chenille->PenduL1(33).color, Couleurs::CouleurRouge);
    // Column 2 in all three bands is bordered, while columns 1 and 3 are not.
    for (int k : {2, 32, 62})
        QVERIFY(m_chenille->AnaL1(k).border);
    for (int k : {1, 31, 61, 3})
        QVERIFY(!m_chenille->AnaL1(k).border);

    // A place already found, a cell off the rows, or another game: the selection stays.
    m_chenille->AnaL1_Click(32);
    QCOMPARE(row(2), u"#e#"_s);
    // Neither the found cell 32 nor cell 5, past the 3 columns, takes the selection.
    m_chenille->PenduL1_Click(32);
    m_chenille->PenduL1_Click(5);
    QCOMPARE(m_chenille->selectedCell(), 33);
    // Cell 63 is the third cell of the block that starts at 61, and band cell 45 is 45 - 30 = 15.
    QCOMPARE(Chenille::columnOfCell(63), 3);
    QCOMPARE(Chenille::columnOfBandCell(45), 15);
}

void TestChenille::answers_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("actions"); // "s<n>" selects row cell n, "k<n>" clicks band cell n
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("bands");
    QTest::addColumn<int>("selected");
    // Draws of 0: every band holds its own slot's letters.
    const QStringList abc {u"abc"_s, u"dbe"_s, u"fgh"_s};
    QTest::newRow("right letter in the selected column")
        << abc << QStringList {u"k1"_s} << QList<int> {1} << QStringList {u"A##"_s, u"###"_s, u"###"_s}
        << QStringList {u"+BC"_s, u"DBE"_s, u"FGH"_s} << 2;
    QTest::newRow("right letter of another column")
        << abc << QStringList {u"k2"_s} << QList<int> {0} << QStringList {u"###"_s, u"###"_s, u"###"_s}
        << QStringList {u"ABC"_s, u"DBE"_s, u"FGH"_s} << 1;
    QTest::newRow("wrong letter of the column")
        << abc << QStringList {u"k31"_s, u"k61"_s} << QList<int> {0, 0} << QStringList {u"###"_s, u"###"_s, u"###"_s}
        << QStringList {u"ABC"_s, u"DBE"_s, u"FGH"_s} << 1;
    // Traced: k1 finds A. Selecting s31 records nothing, and clicking the used-up k1 again records
    // 0. Then k31 finds D, leaving only F in column 1, which places itself in row 3. The selection
    // moves to 32.
    QTest::newRow("used-up letter") << abc << QStringList {u"k1"_s, u"s31"_s, u"k1"_s, u"k31"_s} << QList<int> {1, 0, 1}
                                    << QStringList {u"A##"_s, u"D##"_s, u"F##"_s}
                                    << QStringList {u"+BC"_s, u"+BE"_s, u"+GH"_s} << 32;
    // The first click, k1, finds A, and the selection moves to cell 2, whose letter is b. Band
    // cell 32 holds the B of row 2's column, and it is accepted because it is the same letter.
    QTest::newRow("either of two equal letters")
        << abc << QStringList {u"k1"_s, u"k32"_s} << QList<int> {1, 1} << QStringList {u"Ab#"_s, u"###"_s, u"###"_s}
        << QStringList {u"+BC"_s, u"D+E"_s, u"FGH"_s} << 3;
    // Once the B of bands 1 and 2 is used, only G is left in column 2, so row 3's place is filled
    // without a click.
    QTest::newRow("two letters used up: the third placed by itself")
        << abc << QStringList {u"s32"_s, u"k2"_s, u"s2"_s, u"k32"_s} << QList<int> {1, 1}
        << QStringList {u"#b#"_s, u"#b#"_s, u"#g#"_s} << QStringList {u"A+C"_s, u"D+E"_s, u"F+H"_s} << 3;
    // After b is found, column 2 holds D twice for two rows that both want d, so neither choice
    // matters and both complete. The selection moves on to 31.
    QTest::newRow("two equal letters left: the column completes")
        << QStringList {u"ab"_s, u"cd"_s, u"ed"_s} << QStringList {u"s2"_s, u"k2"_s} << QList<int> {1}
        << QStringList {u"#b"_s, u"#d"_s, u"#d"_s} << QStringList {u"A+"_s, u"C+"_s, u"E+"_s} << 31;
    // All three places of column 2 are blanks, so the first right answer in column 1 completes
    // that column too.
    QTest::newRow("three equal letters complete at the first good answer anywhere")
        << QStringList {u"a b"_s, u"c d"_s, u"e f"_s} << QStringList {u"k1"_s} << QList<int> {1}
        << QStringList {u"A #"_s, u"# #"_s, u"# #"_s} << QStringList {u"++B"_s, u"C+D"_s, u"E+F"_s} << 3;
    QTest::newRow("blank found by clicking a blank of its column")
        << QStringList {u"a b"_s, u"cde"_s, u"fgh"_s} << QStringList {u"s2"_s, u"k2"_s} << QList<int> {1}
        << QStringList {u"# #"_s, u"###"_s, u"###"_s} << QStringList {u"A+B"_s, u"CDE"_s, u"FGH"_s} << 3;
    // Row 2 is one letter short. Its extra place, cell 32, is found by clicking the empty letter
    // in its band, and the selection moves to 61.
    QTest::newRow("extra place found by clicking the empty cell of its column")
        << QStringList {u"ab"_s, u"c"_s, u"de"_s} << QStringList {u"s32"_s, u"k32"_s} << QList<int> {1}
        << QStringList {u"##"_s, u"#·"_s, u"##"_s} << QStringList {u"AB"_s, u"C+"_s, u"DE"_s} << 61;
    QTest::newRow("extra places complete by themselves when only empty letters are left")
        << QStringList {u"ab"_s, u"c"_s, u"d"_s} << QStringList {u"s2"_s, u"k2"_s} << QList<int> {1}
        << QStringList {u"#b"_s, u"#·"_s, u"#·"_s} << QStringList {u"A+"_s, u"C+"_s, u"D+"_s} << 31;
    // With the third band used up, one letter used in a column leaves a single letter, which
    // places itself in the other row.
    QTest::newRow("two languages: one letter used completes its column")
        << QStringList {u"ab"_s, u"cd"_s} << QStringList {u"k1"_s} << QList<int> {1}
        << QStringList {u"A#"_s, u"C#"_s, u"··"_s} << QStringList {u"+B"_s, u"+D"_s, u"++"_s} << 2;
    // Column 1 completes through C and column 2 through b twice. Nothing is left, so the expected
    // selection 0 stands for the end of the text.
    QTest::newRow("two languages: the same letter twice completes at the first answer")
        << QStringList {u"ab"_s, u"cb"_s} << QStringList {u"k1"_s} << QList<int> {1}
        << QStringList {u"Ab"_s, u"Cb"_s, u"··"_s} << QStringList {u"++"_s, u"++"_s, u"++"_s} << 0;
}

void TestChenille::answers()
{
    QFETCH(QStringList, rows);
    QFETCH(QStringList, actions);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, bands);
    QFETCH(int, selected);
    lay(rows);
    for (const QString& a : actions) {
        const int n = a.mid(1).toInt();
        // An "s" action selects a row cell; every other action clicks a band cell.
        if (a.startsWith(u's'))
            m_chenille->PenduL1_Click(n);
        else
            m_chenille->AnaL1_Click(n);
    }
    QCOMPARE(m_sink->answers, answers);
    for (int l = 1; l <= 3; ++l)
        QCOMPARE(row(l), shown[l - 1]);
    for (int b = 1; b <= 3; ++b)
        QCOMPARE(band(b), bands[b - 1]);
    // Used-up band cells are red; the others black.
    for (int k = 1; k <= int(bands[0].size()); ++k)
        QCOMPARE(m_chenille->AnaL1(k).color,
                 m_chenille->AnaL1(k).caption == u"+"_s ? Couleurs::CouleurRouge : Couleurs::CouleurNoir);
    // A selection of 0 in the data means the text ended, so exactly one fin is expected instead.
    if (selected > 0)
        QCOMPARE(m_chenille->selectedCell(), selected);
    else
        QCOMPARE(m_sink->fins, 1);
    // Rows without "?" are finished, the others still play.
    for (int l = 1; l <= (rows.size() == 3 ? 3 : 2); ++l) {
        const bool open = shown[l - 1].contains(u'#');
        QCOMPARE(m_session->EtatLangue[std::size_t(l)], qint16(open ? 10 : 100));
    }
}

void TestChenille::selectionMovesOnOverTheRows()
{
    lay({u"abc"_s, u"def"_s, u"ghi"_s});
    m_chenille->PenduL1_Click(3);
    // C is right for cell 3, and nothing is left to find in row 1, so the selection moves on to
    // row 2.
    m_chenille->AnaL1_Click(3);
    // From the cell after the one found, over the rest of row 1, then row 2.
    QCOMPARE(m_chenille->selectedCell(), 31);
    QCOMPARE(m_session->PlaceChenille, qint16(4));
    m_chenille->AnaL1_Click(31);
    QCOMPARE(m_chenille->selectedCell(), 32);
    m_chenille->PenduL1_Click(63);
    // Finding the last place of row 3 moves the selection around to row 1's first cell still
    // hidden.
    m_chenille->AnaL1_Click(63);
    // Past the last row it goes round to row 1.
    QCOMPARE(m_chenille->selectedCell(), 1);
    QCOMPARE(m_sink->answers, (QList<int> {1, 1, 1}));
}

void TestChenille::lastPlaceEndsTheTextAndTheNextStartsAtCellOne()
{
    lay({u"oui"_s, u"yes"_s});
    // With two languages each right answer completes its column, so two clicks find columns 1 and
    // 2 of both rows.
    for (int k : {1, 2})
        m_chenille->AnaL1_Click(k);
    QCOMPARE(m_sink->fins, 0);
    QCOMPARE(m_chenille->selectedCell(), 3);
    m_chenille->AnaL1_Click(3);
    QCOMPARE(m_sink->answers, (QList<int> {1, 1, 1}));
    QCOMPARE(row(1), u"Oui"_s);
    QCOMPARE(row(2), u"Yes"_s);
    // The third answer finishes both rows, and the sink records one fin.
    QCOMPARE(m_sink->fins, 1);
    // Nothing is left to select.
    QVERIFY(m_chenille->PenduL1(3).caption != u"?"_s);

    // The scoring puts the place back at 1; the next text starts with cell 1 selected.
    m_session->PlaceChenille = 1;
    lay({u"non"_s, u"no"_s});
    QCOMPARE(m_chenille->selectedCell(), 1);
    QVERIFY(m_chenille->PenduL1(1).border);
    QCOMPARE(m_session->EtatLangue[1], qint16(10));
}

void TestChenille::questionMarkOfTheTextIsFoundOnce()
{
    // The text's own "?" shows as "?" once found, like a place still to find: it must not be taken for
    // one, or the row would never be complete.
    lay({u"a?b"_s, u"cde"_s, u"fgh"_s});
    // A is found at cell 1, moving the selection to cell 2, and band cell 2 holds the text's "?",
    // which finds that place.
    m_chenille->AnaL1_Click(1);
    m_chenille->AnaL1_Click(2);
    QCOMPARE(m_chenille->PenduL1(2).caption, u"?"_s);
    QCOMPARE(m_chenille->PenduL1(2).color, Couleurs::CouleurNoir);
    QVERIFY(!m_chenille->hidden(2));
    QVERIFY(m_chenille->hidden(3));
    QCOMPARE(m_chenille->selectedCell(), 3);
    // The found "?" cell cannot be selected again, and clicking its used-up band letter records 0.
    m_chenille->PenduL1_Click(2);
    QCOMPARE(m_chenille->selectedCell(), 3);
    m_chenille->AnaL1_Click(2);
    QCOMPARE(m_sink->answers, (QList<int> {1, 1, 0}));

    // The board is re-laid on the same sink, so the single fin below is the first one this test
    // has seen.
    lay({u"oui?"_s, u"yes?"_s});
    for (int k : {1, 2, 3, 4})
        m_chenille->AnaL1_Click(k);
    // (The helper shows "?" as "#".)
    QCOMPARE(row(1), u"Oui#"_s);
    QCOMPARE(row(2), u"Yes#"_s);
    QVERIFY(!m_chenille->hidden(4) && !m_chenille->hidden(34));
    QCOMPARE(m_session->EtatLangue[1], qint16(100));
    QCOMPARE(m_session->EtatLangue[2], qint16(100));
    QCOMPARE(m_sink->fins, 1);
}

void TestChenille::toneMarksOnTheChineseRow()
{
    // Marking the second language as Chinese before lay makes the tone-mark strip appear, 120
    // above row 2.
    m_session->Langue2 = u"CH"_s;
    lay({u"chat"_s, u"mao"_s}, u"DPM"_s);
    QVERIFY(m_chenille->AccentChinois().visible);
    QCOMPARE(m_chenille->AccentChinois().slot, 2);
    QCOMPARE(m_chenille->AccentChinois().top, m_chenille->rowTop(2) - 120);
    // With two languages the column completes itself: the Chinese letter carries its mark.
    m_chenille->AnaL1_Click(1);
    QCOMPARE(m_chenille->PenduL1(31).caption, u"M"_s);
    // Tone marks follow the columns of the accent string: column 1 gets its first mark and column
    // 2 its second, while row 1 gets none.
    QCOMPARE(m_chenille->PenduL1(31).toneMark, u"D"_s);
    m_chenille->PenduL1_Click(32);
    m_chenille->AnaL1_Click(32);
    QCOMPARE(m_chenille->PenduL1(32).toneMark, u"P"_s);
    QVERIFY(m_chenille->PenduL1(2).toneMark.isEmpty());
    QCOMPARE(m_sink->answers, (QList<int> {1, 1}));
}

void TestChenille::revealMovesTheSelectionOn()
{
    lay({u"abc"_s, u"def"_s, u"ghi"_s});
    // Revele shows the whole row, uses up its band and finishes the slot at once.
    m_chenille->Revele(1);
    QCOMPARE(row(1), u"Abc"_s);
    QCOMPARE(band(1), u"+++"_s);
    QCOMPARE(m_session->EtatLangue[1], qint16(100));
    // The selection stood in the row given up: it goes to the next place to find.
    QCOMPARE(m_chenille->selectedCell(), 31);
    QCOMPARE(m_chenille->SlotChenille(), 2);
    m_chenille->PenduL1_Click(63);
    // Revealing row 2 while the selection stands in row 3 leaves the selection where it is.
    m_chenille->Revele(2);
    // It stood elsewhere: it stays.
    QCOMPARE(m_chenille->selectedCell(), 63);
    QCOMPARE(m_sink->fins, 0);
    // The two rows given up used their letters: every column of the last row is left without
    // choice, and the first good answer completes it.
    m_chenille->AnaL1_Click(63);
    QCOMPARE(m_sink->answers, QList<int> {1});
    QCOMPARE(row(3), u"Ghi"_s);
    QCOMPARE(m_sink->fins, 1);
}

void TestChenille::hoverLightsTheSelectedColumn()
{
    lay({u"abc"_s, u"def"_s, u"ghi"_s});
    QSignalSpy changed(m_chenille.get(), &GameBoard::changed);
    // Column 2 is not the selected column (cell 1 is selected), so hovering it changes nothing and
    // emits no signal.
    m_chenille->AnaL1_MouseMove(2);
    QVERIFY(!m_chenille->AnaL1(2).highlighted);
    QCOMPARE(changed.count(), 0);
    // Band cell 31 is in column 1, so hovering it lights the cell and emits changed once.
    m_chenille->AnaL1_MouseMove(31);
    QVERIFY(m_chenille->AnaL1(31).highlighted);
    QCOMPARE(changed.count(), 1);
    // Moving over the rows clears the light and emits changed again.
    m_chenille->Pendu_MouseMove();
    QVERIFY(!m_chenille->AnaL1(31).highlighted);
    QCOMPARE(changed.count(), 2);
}

// Runs the tests under a QCoreApplication; the class is declared in this source file, so its moc
// output is included at the end.
QTEST_GUILESS_MAIN(TestChenille)
#include "TestChenille.moc"
