// The puzzle and the broken word: pieces dragged back onto their slots.
#include "SentenceGameFixture.h"
#include "games/MotBrise.h"
#include "games/Puzzle.h"
#include "text/Lettres.h"

#include <QTest>

// Qt Test runs init() before each private slot, so every test starts from an empty session, a
// cleared record and a new sink that holds no answers and no fins.
class TestPuzzle : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void everyWordButPunctuationIsASlotWithAFoldedPiece();
    void dropTargets_data();
    void dropTargets();
    void twoEqualSlotsTakeEitherPiece();
    void pieceDroppedOnItsPanelMovesThere();
    void revealShowsTheRowAndCountsNothing();
    void brokenWordsAreCutInTwoHalves();
    void onlyTheFirstThreeLongWordsBreak();
    void halvesStayJoinedWhenFilled();
    void closedBoardTakesNoDrop();
    void piecesKeepTheirAccentsAndMatchFolded_data();
    void piecesKeepTheirAccentsAndMatchFolded();
    void rowGivenUpTakesItsPiecesAway_data();
    void rowGivenUpTakesItsPiecesAway();
    void twinPieceLaidInAnotherRowStaysForThatRow();
    void rebuiltWordIsDrawnAsOne();

private:
    // Builds a board of the given game over the fixture's session, services, sink and record
    // reader, draws it with Affiche, and only then calls thirdOutOfPlayFound on the session. Every
    // test works on the board as it stands after these two steps.
    template <class B> std::unique_ptr<B> board()
    {
        auto b = std::make_unique<B>(m_session, m_fakes.services, *m_sink, m_record.reader(), fixedWidth);
        b->Affiche();
        thirdOutOfPlayFound(m_session);
        return b;
    }

    Session m_session;
    FakeServices m_fakes;
    FixtureRecord m_record;
    // Rebuilt in init because it is constructed over m_session; the tests read its answers (1 for
    // a good drop, 0 for a bad one) and its fins count.
    std::unique_ptr<RecordingSink> m_sink;
};

void TestPuzzle::init()
{
    // The session is reset before the sink is made, so the new sink is built over the fresh
    // session.
    m_session = Session {};
    m_fakes.sound.played.clear();
    m_record.fields.clear();
    m_sink = std::make_unique<RecordingSink>(m_session);
}

void TestPuzzle::everyWordButPunctuationIsASlotWithAFoldedPiece()
{
    // Row 1 holds four words, of which "." is punctuation; row 2 holds punctuation only.
    setUpSentence(m_session, m_record, u"Le Puzzle"_s, {u"l'été est chaud ."_s, u"! ?"_s}, {u"1"_s, u"1"_s});
    auto b = board<Puzzle>();
    // The three words become empty slots "_"; the full stop stays shown as itself.
    QCOMPARE(rowText(*b, 1), u"_|_|_|."_s);
    QCOMPARE(b->MotAff(4).color, Couleurs::CouleurNoir);
    QVERIFY(!b->MotAff(4).border);
    QCOMPARE(b->MotAff(1).tag, u"l'été"_s);
    QCOMPARE(b->MotAff(1).color, Couleurs::CouleurRouge);
    QVERIFY(b->MotAff(1).border);
    // Row 1 has three words to find, one per slot.
    QCOMPARE(m_session.EtatLangue[1], qint16(3));
    // A row of punctuation only has nothing to find.
    QCOMPARE(m_session.EtatLangue[2], qint16(0));
    QStringList pieces;
    // Labels run from 1 to kLabels. The captions are sorted so that the test does not depend on
    // where the pieces were scattered.
    for (int i = 1; i <= SentenceBoard::kLabels; ++i) {
        if (b->MotAffChoix(i).visible)
            pieces << b->MotAffChoix(i).caption;
    }
    pieces.sort();
    // Each piece reads as its word is written, in capitals with its accents.
    QCOMPARE(pieces, (QStringList {u"CHAUD"_s, u"EST"_s, u"L'ÉTÉ"_s}));
    QVERIFY(b->MotFraEcran().visible);
}

void TestPuzzle::dropTargets_data()
{
    QTest::addColumn<QString>("game");
    // "LE>1" is split at '>' into the piece caption "LE" and the label number 1.
    QTest::addColumn<QString>("before"); // a piece dropped first: "piece>label"
    QTest::addColumn<QString>("piece");
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("reveal"); // row 1 revealed before the drop
    QTest::addColumn<int>("answer");
    // "le chat voit le chien ." / Mot Brisé: "chat" and "voit" are short, "chien" breaks as ch|ien.
    QTest::newRow("empty slot, right word") << u"Le Puzzle"_s << QString() << u"CHAT"_s << 2 << false << 1;
    // VOIT belongs on label 3; dropping it on label 2 answers 0.
    QTest::newRow("empty slot, wrong word") << u"Le Puzzle"_s << QString() << u"VOIT"_s << 2 << false << 0;
    // The row has two "le", so a second LE piece exists. Dropping it on the label that the first
    // LE already filled is refused.
    QTest::newRow("filled slot, same word") << u"Le Puzzle"_s << u"LE>1"_s << u"LE"_s << 1 << false << 0;
    // Label 6 holds the full stop, which is no slot.
    QTest::newRow("punctuation") << u"Le Puzzle"_s << QString() << u"CHAT"_s << 6 << false << 0;
    QTest::newRow("revealed word") << u"Le Puzzle"_s << QString() << u"CHAT"_s << 2 << true << 0;
    // Mot Brisé labels here: le 1, chat 2, voit 3, le 4, ch 5, ien 6, ch 7, ien 8. CH is the first
    // half of the first "chien".
    QTest::newRow("half, right") << u"Mot Brisé"_s << QString() << u"CH"_s << 5 << false << 1;
    QTest::newRow("filled half, same half") << u"Mot Brisé"_s << u"CH>5"_s << u"CH"_s << 5 << false << 0;
    // Label 2 holds "chat", which is too short to break, so it is no slot.
    QTest::newRow("whole word") << u"Mot Brisé"_s << QString() << u"CH"_s << 2 << false << 0;
    QTest::newRow("revealed half") << u"Mot Brisé"_s << QString() << u"CH"_s << 5 << true << 0;
}

void TestPuzzle::dropTargets()
{
    QFETCH(QString, game);
    QFETCH(QString, before);
    QFETCH(QString, piece);
    QFETCH(int, target);
    QFETCH(bool, reveal);
    QFETCH(int, answer);
    // "chien" twice in the broken word: "CH" fits either first half.
    const QString texte = game == u"Le Puzzle"_s ? u"le chat voit le chien ."_s : u"le chat voit le chien chien"_s;
    // A row given up takes its own pieces away: the piece dropped on it then is the twin of row 2.
    const QString second = !reveal ? u"the cat"_s : game == u"Le Puzzle"_s ? u"the chat"_s : u"the chien"_s;
    setUpSentence(m_session, m_record, game, {texte, second}, {u"2"_s, u"2"_s});
    std::unique_ptr<SentenceBoard> b;
    if (game == u"Le Puzzle"_s)
        b = board<Puzzle>();
    else
        b = board<MotBrise>();
    // The earlier drop must be accepted. Its answer is then cleared so that the comparison below
    // sees only the drop under test.
    if (!before.isEmpty()) {
        const int i = pieceShowing(*b, before.section(u'>', 0, 0));
        QVERIFY(i > 0);
        dropOn(*b, i, before.section(u'>', 1).toInt());
        QCOMPARE(m_sink->answers, QList<int> {1});
        m_sink->answers.clear();
    }
    if (reveal)
        b->Revele(1);
    // The count and the target's caption are taken before the drop, so that a refused drop can be
    // shown to have changed neither.
    const qint16 etat = m_session.EtatLangue[1];
    const QString caption = b->MotAff(target).caption;
    const int i = pieceShowing(*b, piece);
    QVERIFY(i > 0);
    dropOn(*b, i, target);
    QCOMPARE(m_sink->answers, QList<int> {answer});
    QVERIFY(m_session.EtatLangue[1] >= 0);
    // Whether the drop is good or bad, the target ends unhighlighted and no piece is left being
    // dragged.
    QVERIFY(!b->MotAff(target).highlighted);
    QCOMPARE(b->PieceDeplacee(), 0);
    if (answer == 1) {
        // A good drop lowers the count by exactly one, hides the piece and takes the slot's border
        // away.
        QCOMPARE(m_session.EtatLangue[1], qint16(etat - 1));
        QVERIFY(!b->MotAffChoix(i).visible);
        QVERIFY(!b->MotAff(target).border);
    } else {
        // A mistake changes nothing on the board: the piece stays, the label too.
        QCOMPARE(m_session.EtatLangue[1], etat);
        QVERIFY(b->MotAffChoix(i).visible);
        QCOMPARE(b->MotAff(target).caption, caption);
    }
}

void TestPuzzle::twoEqualSlotsTakeEitherPiece()
{
    setUpSentence(m_session, m_record, u"Le Puzzle"_s, {u"le chat voit le chien"_s, u"the cat"_s}, {u"2"_s, u"2"_s});
    auto b = board<Puzzle>();
    const int premier = pieceShowing(*b, u"LE"_s);
    // The first LE goes to the second "le" (label 4). pieceShowing then has to find the other,
    // still visible LE piece for label 1.
    dropOn(*b, premier, 4);
    const int second = pieceShowing(*b, u"LE"_s);
    QVERIFY(second > 0 && second != premier);
    dropOn(*b, second, 1);
    QCOMPARE(m_sink->answers, (QList<int> {1, 1}));
    QCOMPARE(rowText(*b, 1), u"le|_|_|le|_"_s);
    // The row reflows: each label after the one before it.
    QCOMPARE(b->MotAff(2).left, b->MotAff(1).left + b->MotAff(1).width + 150);
}

void TestPuzzle::pieceDroppedOnItsPanelMovesThere()
{
    setUpSentence(m_session, m_record, u"Le Puzzle"_s, {u"le chat"_s, u"the cat"_s}, {u"2"_s, u"2"_s});
    auto b = board<Puzzle>();
    // Label height is set so that piece positions are fixed numbers.
    b->setLabelHeight(300);
    const int i = pieceShowing(*b, u"CHAT"_s);
    // The pointer grabs the piece 50 across and 40 down from its corner. Dropping at (1050, 840)
    // puts the corner at (1050 − 50, 840 − 40) = (1000, 800).
    b->MotAffChoix_MouseDown(i, 50, 40);
    b->MotFraEcran_DragDrop(1050, 840);
    QCOMPARE(b->MotAffChoix(i).left, 1000);
    QCOMPARE(b->MotAffChoix(i).top, 800);
    QVERIFY(b->MotAffChoix(i).visible);
    // Partly outside the panel: the piece lands at the offset of the pointer inside it.
    b->MotAffChoix_MouseDown(i, 50, 40);
    // This drop point lies past the panel's right edge, so the piece is placed at (50, 40) rather
    // than at the drop point minus the grab offset.
    b->MotFraEcran_DragDrop(b->MotFraEcran().width + 10, b->MotFraEcran().height - 10);
    QCOMPARE(b->MotAffChoix(i).left, 50);
    QCOMPARE(b->MotAffChoix(i).top, 40);
    // Moving a piece on the panel is no answer.
    QVERIFY(m_sink->answers.isEmpty());
}

void TestPuzzle::revealShowsTheRowAndCountsNothing()
{
    setUpSentence(m_session, m_record, u"Le Puzzle"_s, {u"le chat ."_s, u"the cat"_s}, {u"2"_s, u"2"_s});
    auto b = board<Puzzle>();
    b->Revele(2);
    QCOMPARE(rowText(*b, 2), u"the|cat"_s);
    QVERIFY(m_sink->answers.isEmpty());
    // A given-up row reads 100, as a found row does, and one sound in that row's language is
    // played.
    QCOMPARE(m_session.EtatLangue[2], qint16(100));
    QCOMPARE(m_fakes.sound.played, QStringList {sonDe(u"GB"_s)});
}

void TestPuzzle::brokenWordsAreCutInTwoHalves()
{
    setUpSentence(m_session, m_record, u"Mot Brisé"_s, {u"la table de la maison"_s, u"the cat"_s}, {u"2"_s, u"2"_s});
    auto b = board<MotBrise>();
    // "table" and "maison" each become two slots; "la" and "de" stay whole.
    QCOMPARE(rowText(*b, 1), u"la|_|_|de|la|_|_"_s);
    QCOMPARE(b->MotAff(2).tag, u"ta"_s);
    QCOMPARE(b->MotAff(3).tag, u"ble"_s);
    QCOMPARE(b->MotAff(6).tag, u"mai"_s);
    QCOMPARE(b->MotAff(7).tag, u"son"_s);
    // Four halves to find: ta, ble, mai, son.
    QCOMPARE(m_session.EtatLangue[1], qint16(4));
    // A row without a long word has nothing to find.
    QCOMPARE(m_session.EtatLangue[2], qint16(0));
    // The two halves of a word touch; words stand apart.
    QCOMPARE(b->MotAff(3).left, b->MotAff(2).left + b->MotAff(2).width);
    QCOMPARE(b->MotAff(2).left, b->MotAff(1).left + b->MotAff(1).width + 150);
    QCOMPARE(b->MotAff(4).left, b->MotAff(3).left + b->MotAff(3).width + 150);
    // The pieces are the halves in capitals.
    QVERIFY(pieceShowing(*b, u"MAI"_s) > 0);
    QVERIFY(pieceShowing(*b, u"BLE"_s) > 0);
}

void TestPuzzle::onlyTheFirstThreeLongWordsBreak()
{
    setUpSentence(m_session, m_record, u"Mot Brisé"_s, {u"aaaaa bbbbbb ccccc ddddd e"_s, u"the cat"_s},
                  {u"2"_s, u"2"_s});
    auto b = board<MotBrise>();
    // aaaaa, bbbbbb and ccccc each break into two slots, 3 × 2 = 6. ddddd is long as well but is
    // fourth, so it stays whole, and "e" is short.
    QCOMPARE(rowText(*b, 1), u"_|_|_|_|_|_|ddddd|e"_s);
    QCOMPARE(m_session.EtatLangue[1], qint16(6));
}

void TestPuzzle::halvesStayJoinedWhenFilled()
{
    setUpSentence(m_session, m_record, u"Mot Brisé"_s, {u"la maison"_s, u"the cat"_s}, {u"2"_s, u"2"_s});
    auto b = board<MotBrise>();
    dropOn(*b, pieceShowing(*b, u"MAI"_s), 2);
    QCOMPARE(b->MotAff(2).caption, u"mai"_s);
    // A filled half keeps its place next to the other half, shows its text in blue and loses its
    // tag.
    QCOMPARE(b->MotAff(2).color, Couleurs::CouleurBleu);
    QVERIFY(b->MotAff(2).tag.isEmpty());
    QCOMPARE(b->MotAff(3).left, b->MotAff(2).left + b->MotAff(2).width);
    dropOn(*b, pieceShowing(*b, u"SON"_s), 3);
    QCOMPARE(rowText(*b, 1), u"la|mai|son"_s);
    QCOMPARE(m_sink->answers, (QList<int> {1, 1}));
    // Row 2 "the cat" has nothing to find, so filling both halves of row 1 ends the text once.
    QCOMPARE(m_sink->fins, 1);
}

void TestPuzzle::closedBoardTakesNoDrop()
{
    setUpSentence(m_session, m_record, u"Le Puzzle"_s, {u"le chat"_s, u"the cat"_s}, {u"2"_s, u"2"_s});
    auto b = board<Puzzle>();
    // With input closed the drop is ignored entirely: no answer, and the slot stays empty.
    b->setInputOpen(false);
    dropOn(*b, pieceShowing(*b, u"CHAT"_s), 2);
    QVERIFY(m_sink->answers.isEmpty());
    QCOMPARE(rowText(*b, 1), u"_|_"_s);
}

QTEST_GUILESS_MAIN(TestPuzzle)
#include "TestPuzzle.moc"

void TestPuzzle::piecesKeepTheirAccentsAndMatchFolded_data()
{
    QTest::addColumn<QString>("game");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("slot");
    // The slot is the label of the accented word: 2 in each puzzle row; in "im Süden", "sü" is 2
    // and "den" is 3.
    QTest::newRow("puzzle, German") << u"Le Puzzle"_s << u"die Zähne"_s << u"ZÄHNE"_s << 2;
    QTest::newRow("puzzle, Spanish") << u"Le Puzzle"_s << u"un año"_s << u"AÑO"_s << 2;
    QTest::newRow("puzzle, French") << u"Le Puzzle"_s << u"un été"_s << u"ÉTÉ"_s << 2;
    QTest::newRow("broken word, German") << u"Mot Brisé"_s << u"im Süden"_s << u"DEN"_s << 3;
    QTest::newRow("broken word, first half") << u"Mot Brisé"_s << u"im Süden"_s << u"SÜ"_s << 2;
}

void TestPuzzle::piecesKeepTheirAccentsAndMatchFolded()
{
    QFETCH(QString, game);
    QFETCH(QString, texte);
    QFETCH(QString, shown);
    QFETCH(int, slot);
    setUpSentence(m_session, m_record, game, {texte, u"the cat"_s}, {u"2"_s, u"2"_s});
    std::unique_ptr<SentenceBoard> b;
    if (game == u"Le Puzzle"_s)
        b = board<Puzzle>();
    else
        b = board<MotBrise>();
    const int i = pieceShowing(*b, shown);
    QVERIFY2(i > 0, qPrintable(shown));
    // No unaccented copy of the piece is shown, except where the word has no accent at all, as
    // with "DEN".
    QVERIFY(pieceShowing(*b, MotSansAccent(shown)) == 0 || MotSansAccent(shown) == shown);
    dropOn(*b, i, slot);
    QCOMPARE(m_sink->answers, QList<int> {1});
    QVERIFY(!b->MotAffChoix(i).visible);
}

void TestPuzzle::rowGivenUpTakesItsPiecesAway_data()
{
    QTest::addColumn<QString>("game");
    QTest::newRow("puzzle") << u"Le Puzzle"_s;
    QTest::newRow("broken word") << u"Mot Brisé"_s;
}

void TestPuzzle::rowGivenUpTakesItsPiecesAway()
{
    QFETCH(QString, game);
    // Row 1 has the key code "2" and row 2 "3". Only "maison" and "house" are long enough to break
    // in the broken-word game.
    setUpSentence(m_session, m_record, game, {u"la maison bleue"_s, u"the blue house"_s}, {u"2"_s, u"3"_s});
    std::unique_ptr<SentenceBoard> b;
    if (game == u"Le Puzzle"_s)
        b = board<Puzzle>();
    else
        b = board<MotBrise>();
    // Lists the captions of visible pieces, sorted, over labels 1 to kLabels.
    const auto visibles = [&b] {
        QStringList pieces;
        for (int i = 1; i <= SentenceBoard::kLabels; ++i) {
            if (b->MotAffChoix(i).visible)
                pieces << b->MotAffChoix(i).caption;
        }
        pieces.sort();
        return pieces;
    };
    const QStringList before = visibles();
    b->Revele(1);
    // Only row 2's pieces are left: none of row 1's, which would fit nowhere now.
    const QStringList after = visibles();
    // In Mot Brisé "blue" and "the" stay whole, so only the halves of "house" are left.
    if (game == u"Le Puzzle"_s)
        QCOMPARE(after, (QStringList {u"BLUE"_s, u"HOUSE"_s, u"THE"_s}));
    else
        QCOMPARE(after, (QStringList {u"HO"_s, u"USE"_s}));
    QVERIFY(before.size() > after.size());
    // Every piece left still has its slot: the text can be played to its end.
    for (int guard = 0; guard < 10 && m_sink->fins == 0; ++guard) {
        for (int t = 16; t <= 30; ++t) {
            const WordLabel& l = b->MotAff(t);
            if (l.border && l.caption == SentenceBoard::kSlot)
                dropOn(*b, pieceShowing(*b, MotMajuscule(l.tag)), t);
        }
    }
    QCOMPARE(m_sink->fins, 1);
    QVERIFY(visibles().isEmpty());
}

void TestPuzzle::twinPieceLaidInAnotherRowStaysForThatRow()
{
    // "la" in both rows: whichever of the two pieces was laid in row 1, giving row 2 up takes the other
    // one away and leaves row 1 what it still needs.
    setUpSentence(m_session, m_record, u"Le Puzzle"_s, {u"la casa"_s, u"la maison"_s}, {u"2"_s, u"2"_s});
    auto b = board<Puzzle>();
    // Label 1 is "la" of row 1; pieceShowing takes whichever LA piece it finds first.
    dropOn(*b, pieceShowing(*b, u"LA"_s), 1);
    QCOMPARE(rowText(*b, 1), u"la|_"_s);
    // Giving row 2 up removes its remaining LA and MAISON pieces but leaves CASA for row 1's empty
    // slot.
    b->Revele(2);
    QCOMPARE(pieceShowing(*b, u"LA"_s), 0);
    QCOMPARE(pieceShowing(*b, u"MAISON"_s), 0);
    QVERIFY(pieceShowing(*b, u"CASA"_s) > 0);
    dropOn(*b, pieceShowing(*b, u"CASA"_s), 2);
    // Filling row 1's last slot ends the text once.
    QCOMPARE(m_sink->fins, 1);
}

void TestPuzzle::rebuiltWordIsDrawnAsOne()
{
    setUpSentence(m_session, m_record, u"Mot Brisé"_s, {u"le verre"_s, u"the glass"_s}, {u"2"_s, u"2"_s});
    auto b = board<MotBrise>();
    // joinedWith names the label that a first half is drawn together with, or 0 when there is
    // none.
    QCOMPARE(b->joinedWith(2), 0);
    dropOn(*b, pieceShowing(*b, u"VE"_s), 2);
    // Half rebuilt: still two labels.
    QCOMPARE(b->joinedWith(2), 0);
    dropOn(*b, pieceShowing(*b, u"RRE"_s), 3);
    // Only the first half reports the join, and the short "le" on label 1 has none.
    QCOMPARE(b->joinedWith(2), 3);
    QCOMPARE(b->joinedWith(3), 0);
    QCOMPARE(b->joinedWith(1), 0);
    // A row given up rebuilds its words too.
    b->Revele(2);
    // Row 2 "the glass": "the" is label 16, "glass" breaks into 17 and 18, and giving the row up
    // joins them.
    QCOMPARE(b->joinedWith(17), 18);
}
