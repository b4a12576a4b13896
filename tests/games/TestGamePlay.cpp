// Every game played in the real main window by keys alone, and what a learner sees of an answer: the
// glow and the shake of the answers, the flags' and jokers' keys, a piece picked and put back, words and
// tone marks as drawn.
#include "GameWindowFixture.h"
#include "games/Jeux.h"
#include "games/KeyboardPanel.h"
#include "games/LetterBoardView.h"
#include "text/Lettres.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QMenu>
#include <QStandardPaths>
#include <QStatusBar>

#include <cmath>

using namespace std::chrono_literals;

class TestGamePlay : public GameWindowTest
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { setUp(); }
    void cleanup() { tearDown(); }
    void everyGamePlayedToItsEndByKeysAlone_data();
    void everyGamePlayedToItsEndByKeysAlone();
    void answersAreSeenWhileInputGoesOn_data();
    void answersAreSeenWhileInputGoesOn();
    void noAnimationWhenTheLearnerAsksForNone();
    void flagsAndJokersHaveKeys();
    void escapePutsAPickedPieceBack();
    void pieceReleasedOverAnotherPieceIsNotLeftLit();
    void rebuiltBrokenWordIsDrawnAsOneWord();
    void toneMarksStandOverTheirLettersAsDrawn();
};

void TestGamePlay::everyGamePlayedToItsEndByKeysAlone_data()
{
    QTest::addColumn<int>("game");
    for (int game = 1; game <= 8; ++game)
        QTest::addRow("%s", qPrintable(jeuParNumero(game)->nom)) << game;
}

void TestGamePlay::everyGamePlayedToItsEndByKeysAlone()
{
    QFETCH(int, game);
    VklanguesFrm* main = start();
    QVERIFY(main);
    Session& s = m_f->session;
    int boards = 0;
    connect(main, &VklanguesFrm::boardShown, this, [&boards] { ++boards; });
    reseed(quint64(game) + 11);
    action(u"MnuJeux%1"_s.arg(game))->trigger();
    QCOMPARE(s.JeuEnCours, jeuParNumero(game)->nom);
    const qint16 first = s.NumTexte;
    const int answers = s.NbResultats;
    const int good = s.NbBonsResultats;
    int given = 0;
    while (!textFound() && given < 80) {
        QVERIFY2(keyAnswer(game, true), qPrintable(u"answer %1"_s.arg(given)));
        ++given;
    }
    QVERIFY(textFound());
    // Every key answer was a right one, counted at once; the next text comes after the text's end.
    QCOMPARE(s.NbResultats, answers + given);
    QCOMPARE(s.NbBonsResultats, good + given);
    m_f->fakes.clock.advance(20s);
    QCOMPARE(boards, 2);
    QVERIFY(s.NumTexte != first);
    QCOMPARE(s.JeuEnCours, jeuParNumero(game)->nom);
}

void TestGamePlay::answersAreSeenWhileInputGoesOn_data()
{
    QTest::addColumn<int>("game");
    QTest::addColumn<int>("wrongPlace");
    QTest::addColumn<int>("rightPlace");
    using P = AnswerFeedback::Place;
    QTest::newRow("hangman: the key shakes, the letters glow") << 1 << int(P::Key) << int(P::WordCell);
    QTest::newRow("anagram: the key shakes, the letter glows") << 2 << int(P::Key) << int(P::WordCell);
    QTest::newRow("caterpillar: the band letter shakes") << 3 << int(P::BandCell) << int(P::WordCell);
    QTest::newRow("jumble: the cell shakes, the word glows") << 4 << int(P::GridCell) << int(P::GridCell);
    QTest::newRow("puzzle: the piece shakes, the slot glows") << 6 << int(P::Piece) << int(P::Label);
    QTest::newRow("broken word") << 5 << int(P::Piece) << int(P::Label);
    QTest::newRow("where is the word: the word shakes") << 7 << int(P::Label) << int(P::Label);
    QTest::newRow("picture") << 8 << int(P::Label) << int(P::Label);
}

void TestGamePlay::answersAreSeenWhileInputGoesOn()
{
    QFETCH(int, game);
    QFETCH(int, wrongPlace);
    QFETCH(int, rightPlace);
    VklanguesFrm* main = start();
    QVERIFY(main);
    Session& s = m_f->session;
    reseed(quint64(game) + 3);
    action(u"MnuJeux%1"_s.arg(game))->trigger();
    const auto animation = [this]() -> const AnswerAnimation& {
        return view() ? view()->animation() : letterView()->animation();
    };
    // Which items an effect stands on, and whether it glows.
    const auto effects = [&](int place, bool right) {
        QList<int> items;
        for (int i = 0; i <= 200; ++i) {
            const auto e = animation().effect(AnswerFeedback::Place(place), i);
            if (e && e->right == right)
                items << i;
        }
        return items;
    };
    KeyboardPanel* panel = main->findChild<KeyboardPanel*>();
    QVERIFY(panel);

    // A wrong answer: what it came from shakes for about a quarter of a second.
    const int results = s.NbResultats + (s.JockersRestants > 0 ? 0 : 1);
    QVERIFY(keyAnswer(game, false));
    if (wrongPlace == int(AnswerFeedback::Place::Key)) {
        m_f->fakes.clock.advance(40ms);
        int moved = 0;
        for (int i = 1; i <= KeyboardPanel::kKeys; ++i)
            moved += panel->keyOffset(i) != 0 ? 1 : 0;
        QCOMPARE(moved, 1);
    } else {
        QCOMPARE(effects(wrongPlace, false).size(), 1);
        m_f->fakes.clock.advance(40ms);
    }
    QCOMPARE(s.NbResultats, results);
    // An answer during it is taken at once, and seen on what it filled.
    const int good = s.NbBonsResultats;
    QVERIFY(keyAnswer(game, true));
    QCOMPARE(s.NbBonsResultats, good + 1);
    QVERIFY(!effects(rightPlace, true).isEmpty());
    QVERIFY(animation().running());
    // Both are over within the quarter of a second, drawn on the clock; the keys are back in place.
    m_f->fakes.clock.advance(300ms);
    QVERIFY(!animation().running());
    QVERIFY(effects(wrongPlace, false).isEmpty());
    for (int i = 1; i <= KeyboardPanel::kKeys; ++i)
        QCOMPARE(panel->keyOffset(i), 0);
}

void TestGamePlay::noAnimationWhenTheLearnerAsksForNone()
{
    VklanguesFrm* main = start();
    QVERIFY(main);
    QAction* animer = action(u"MnuAnimation"_s);
    QVERIFY(animer && animer->isCheckable() && animer->isChecked());
    QCOMPARE(animer->text(), u"Animer les réponses"_s);
    // Unticked in the menu "Affichage", opened and walked with the keyboard.
    key(Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    auto* affichage = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QCOMPARE(affichage->objectName(), u"MnuAffichage"_s);
    QVERIFY(affichage->actions().contains(animer));
    for (int i = 0; i < 30 && affichage->activeAction() != animer; ++i)
        QTest::keyClick(affichage, Qt::Key_Down);
    QCOMPARE(affichage->activeAction(), animer);
    QTest::keyClick(affichage, Qt::Key_Return);
    QTRY_COMPARE(QApplication::activePopupWidget(), nullptr);
    QVERIFY(!animer->isChecked());
    QCOMPARE(main->settings()->LitUtilisateur(u"AnimateAnswers"_s, u"Log"_s).toInt(), 0);
    reseed(5);
    action(u"MnuJeux6"_s)->trigger();
    QVERIFY(keyAnswer(6, false));
    QVERIFY(!view()->animation().running());
    QVERIFY(keyAnswer(6, true));
    QVERIFY(!view()->animation().running());
}

void TestGamePlay::flagsAndJokersHaveKeys()
{
    VklanguesFrm* main = start();
    QVERIFY(main);
    Session& s = m_f->session;
    reseed(9);
    action(u"MnuJeux6"_s)->trigger();
    // The keys are told in the status bar with the rules.
    const QString regles = main->statusBar()->findChild<QLabel*>(u"sbStatusBarPanel1"_s)->text();
    QVERIFY2(regles.contains(u"F5"_s) && regles.contains(u"Échap"_s), qPrintable(regles));
    m_f->fakes.sound.played.clear();
    // F6 plays the row of slot 2, as a click on its flag; Shift+F6 gives it up, as a right click.
    key(Qt::Key_F6);
    QCOMPARE(m_f->fakes.sound.played.size(), 1);
    QVERIFY(m_f->fakes.sound.played.last().contains(u"GB"_s));
    const int answers = s.NbResultats;
    key(Qt::Key_F6, Qt::ShiftModifier);
    QVERIFY(isTrue(s.LangueFinie[2]));
    QCOMPARE(s.NbResultats, answers);
    // F9 shows the next joker pictures, as a click on a joker.
    const qint16 jokers = s.JockerImageNum;
    key(Qt::Key_F9);
    QCOMPARE(s.JockerImageNum, qint16(jokers % 3 + 1));
    // A flag that is not shown takes no key: the picture game has no first flag.
    action(u"MnuJeux8"_s)->trigger();
    m_f->fakes.sound.played.clear();
    key(Qt::Key_F5);
    QVERIFY(m_f->fakes.sound.played.isEmpty());
    key(Qt::Key_F6);
    QCOMPARE(m_f->fakes.sound.played.size(), 1);
}

void TestGamePlay::escapePutsAPickedPieceBack()
{
    VklanguesFrm* main = start();
    QVERIFY(main);
    reseed(4);
    action(u"MnuJeux6"_s)->trigger();
    SentenceBoardView* v = view();
    key(Qt::Key_Tab);
    QCOMPARE(v->focus().kind, SentenceBoardView::FocusKind::Piece);
    const int piece = v->focus().index;
    key(Qt::Key_Space);
    QCOMPARE(v->pickedPiece(), piece);
    QCOMPARE(v->focus().kind, SentenceBoardView::FocusKind::Label);
    // The slot under the focus is lit as under a dragged piece.
    QVERIFY(v->board()->MotAff(v->focus().index).highlighted);
    const int answers = m_f->session.NbResultats;
    key(Qt::Key_Escape);
    QCOMPARE(v->pickedPiece(), 0);
    QCOMPARE(v->focus(), (SentenceBoardView::Focus {SentenceBoardView::FocusKind::Piece, piece}));
    QCOMPARE(v->board()->PieceDeplacee(), 0);
    for (int t = 1; t <= SentenceBoard::kLabels; ++t)
        QVERIFY(!v->board()->MotAff(t).highlighted);
    QCOMPARE(m_f->session.NbResultats, answers);
    QVERIFY(v->board()->MotAffChoix(piece).visible);
}

void TestGamePlay::pieceReleasedOverAnotherPieceIsNotLeftLit()
{
    VklanguesFrm* main = start();
    QVERIFY(main);
    reseed(2);
    action(u"MnuJeux6"_s)->trigger();
    SentenceBoardView* v = view();
    SentenceBoard* b = v->board();
    QList<int> pieces;
    for (int i = 1; i <= SentenceBoard::kLabels; ++i) {
        if (!v->pieceRect(i).isEmpty())
            pieces << i;
    }
    QVERIFY(pieces.size() >= 2);
    const int first = pieces[0];
    const int second = pieces[1];
    QVERIFY(first > 0 && second > 0);
    int slot = 0;
    for (int t = 1; t <= SentenceBoard::kLabels && slot == 0; ++t) {
        if (b->MotAff(t).border && !v->labelRect(t).isEmpty())
            slot = t;
    }
    // Over the slot on the way, released over the other piece: nothing changes, and only the piece under
    // the pointer is lit.
    QTest::mouseMove(v, v->pieceRect(first).center());
    QTest::mousePress(v, Qt::LeftButton, {}, v->pieceRect(first).center());
    QTest::mouseMove(v, v->labelRect(slot).center());
    QVERIFY(b->MotAff(slot).highlighted);
    QTest::mouseMove(v, v->pieceRect(second).center());
    QTest::mouseRelease(v, Qt::LeftButton, {}, v->pieceRect(second).center());
    QVERIFY(!b->MotAff(slot).highlighted);
    QCOMPARE(b->MotAffChoix(first).color, Couleurs::CouleurNoir);
    QCOMPARE(b->MotAffChoix(second).color, Couleurs::CouleurBleu);
    QCOMPARE(b->PieceDeplacee(), 0);
}

void TestGamePlay::rebuiltBrokenWordIsDrawnAsOneWord()
{
    VklanguesFrm* main = start();
    QVERIFY(main);
    reseed(6);
    action(u"MnuJeux5"_s)->trigger();
    SentenceBoardView* v = view();
    SentenceBoard* b = v->board();
    // "la maison bleue": "maison" and "bleue" are broken; both halves of "maison" dropped back.
    int first = 0;
    for (int t = 1; t <= 15 && first == 0; ++t) {
        if (b->MotAff(t).tag == u"mai"_s)
            first = t;
    }
    QVERIFY(first > 0);
    for (const int t : {first, first + 1}) {
        const QString half = MotMajuscule(b->MotAff(t).tag);
        int piece = 0;
        for (int i = 1; i <= SentenceBoard::kLabels && piece == 0; ++i) {
            if (b->MotAffChoix(i).visible && b->MotAffChoix(i).caption == half)
                piece = i;
        }
        QVERIFY(piece > 0);
        drag(v->pieceRect(piece).center(), v->labelRect(t).center());
    }
    QStringList drawn;
    for (const SentenceBoardView::Tile& tile : v->wordTiles()) {
        if (tile.label <= 15)
            drawn << tile.text.trimmed();
    }
    QVERIFY2(drawn.contains(u"maison"_s), qPrintable(drawn.join(u'|')));
    QVERIFY(!drawn.contains(u"mai"_s) && !drawn.contains(u"son"_s));
}

void TestGamePlay::toneMarksStandOverTheirLettersAsDrawn()
{
    // Chinese learned in slot 2; long pinyin words.
    preset({{u"Langue2"_s, u"Txt"_s, u"CH"_s}});
    QList<CorpusText> texts;
    for (int n = 1; n <= 6; ++n) {
        CorpusText t = fixtureText(n, 9);
        t.text[0] = u"lao3shi1 jiang3ke4 hen3 hao3"_s;
        t.hanzi = u"老师 讲课 很 好"_s;
        t.text[3] = u"le maître enseigne bien %1"_s.arg(n);
        t.keys[0] = {u"1"_s, QString(), QString()};
        t.keys[3] = {u"2"_s, QString(), QString()};
        t.image = 1;
        texts << t;
    }
    VklanguesFrm* main = start(texts);
    QVERIFY(main);
    reseed(8);
    action(u"MnuJeux7"_s)->trigger();
    SentenceBoardView* v = view();
    QVERIFY(v);
    SentenceBoard* b = v->board();
    QCOMPARE(b->MotAff(16).caption, u"laoshi"_s);
    const QFontMetricsF fm(v->wordFontShown());
    int checked = 0;
    for (const ToneMark& m : b->toneMarks()) {
        if (m.row != 2)
            continue;
        // The mark's box is the box of its letter in the word as drawn, centred in its label.
        const QRect label = v->labelRect(m.label);
        const QString mot = b->MotAff(m.label).caption;
        const double left = label.left() + (label.width() - fm.horizontalAdvance(mot)) / 2.0;
        const double from = left + fm.horizontalAdvance(mot.left(m.letter));
        const double to = from + fm.horizontalAdvance(mot.mid(m.letter, 1));
        const QRectF box = v->toneMarkRect(m);
        QVERIFY2(
            std::abs(box.center().x() - (from + to) / 2) < 1.0,
            qPrintable(u"%1 letter %2: %3 for %4…%5"_s.arg(mot).arg(m.letter).arg(box.center().x()).arg(from).arg(to)));
        ++checked;
    }
    // laoshi, jiangke, hen, hao: two marks, two, one, one.
    QCOMPARE(checked, 6);
}

QTEST_MAIN(TestGamePlay)
#include "TestGamePlay.moc"
