// The five sentence games played in the real main window, offscreen, on a small corpus, with scripted
// random draws and virtual time, through real mouse events: clicks on the grid and the words, pieces
// dragged with the button held down, the flags.
#include "EmojiFixture.h"
#include "Fixtures.h"
#include "KeyboardPlay.h"
#include "MainWindowUnderTest.h"
#include "StartupFixture.h"
#include "core/Session.h"
#include "games/Anagramme.h"
#include "games/Chenille.h"
#include "games/Fouillis.h"
#include "games/JeuImage.h"
#include "games/Jeux.h"
#include "games/KeyboardPanel.h"
#include "games/LetterBoardView.h"
#include "games/SentenceBoardView.h"
#include "mainwindow/Demarage.h"
#include "mainwindow/VklanguesFrm.h"
#include "pictures/Pictures.h"
#include "store/SettingsStore.h"
#include "text/Lettres.h"

#include <QAction>
#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QMenu>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

class TestSentenceGames : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void everyGameIsOfferedAndDrawnAtRandom();
    void textPlayedToItsEnd_data();
    void textPlayedToItsEnd();
    void finishedTextTakesNoMoreInput_data();
    void finishedTextTakesNoMoreInput();
    void flagRevealsARowWithoutScoring();
    void unplayableTextsEndInTheNoTextMessage_data();
    void unplayableTextsEndInTheNoTextMessage();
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
    void pictureIsDrawnFromItsDrawingAtTheSizeShown();

private:
    VklanguesFrm* start(const QList<CorpusText>& texts = {});
    QAction* action(const QString& name) const;
    SentenceBoardView* view() const;
    // One answer of the game through the mouse: the right one, or a wrong one.
    bool answer(int game, bool right);
    void click(const QPoint& pos);
    void drag(const QPoint& from, const QPoint& to);
    bool textFound() const;
    // The same through the keyboard alone: a right answer, or a wrong one.
    bool keyAnswer(int game, bool right);
    void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Moves the board's focus with Tab until it stands on `target`; false when it never does.
    bool tabTo(SentenceBoardView::FocusKind kind, int index);
    LetterBoardView* letterView() const;
    void preset(const QList<std::tuple<QString, QString, QVariant>>& values);
    // Empties the scripted draws, then queues `first` and many draws of a seeded generator (never 0,
    // the value the scripted source gives once its queue is empty), so that grids and shuffles vary.
    void reseed(quint64 seed, const QList<double>& first = {});

    std::unique_ptr<StartupFixture> m_f;
    std::unique_ptr<Demarage> m_demarage;
};

void TestSentenceGames::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestSentenceGames::init()
{
    m_f = std::make_unique<StartupFixture>(u"resources"_s);
    QVERIFY(m_f->settingsCreated);
    QVERIFY(m_f->writeCheckedFiles());
}

void TestSentenceGames::cleanup()
{
    m_demarage.reset();
    m_f.reset();
}

VklanguesFrm* TestSentenceGames::start(const QList<CorpusText>& given)
{
    // Every text: "la maison bleue", key word 1 the house, fit for every game and with a picture.
    QList<CorpusText> texts = given;
    for (int n = 1; n <= 12 && given.isEmpty(); ++n) {
        CorpusText t = fixtureText(n, 9);
        t.text[1] = u"das blaue Haus %1"_s.arg(n);
        t.text[2] = u"la casa azul %1"_s.arg(n);
        t.text[3] = u"la maison bleue %1"_s.arg(n);
        t.text[4] = u"the blue house %1"_s.arg(n);
        t.keys[1] = {u"3"_s, QString(), QString()};
        t.keys[2] = {u"2"_s, QString(), QString()};
        t.keys[3] = {u"2"_s, QString(), QString()};
        t.keys[4] = {u"3"_s, QString(), QString()};
        t.image = 1;
        texts << t;
    }
    const QString corpus = m_f->resources + u"/VKData.mdb"_s;
    if (!writeCorpus(corpus, texts))
        return nullptr;
    return MainWindowUnderTest::load(*m_f, m_demarage);
}

QAction* TestSentenceGames::action(const QString& name) const
{
    return m_demarage->mainWindow()->findChild<QAction*>(name);
}

SentenceBoardView* TestSentenceGames::view() const
{
    for (SentenceBoardView* v : m_demarage->mainWindow()->findChildren<SentenceBoardView*>()) {
        if (v->isVisible())
            return v;
    }
    return nullptr;
}

void TestSentenceGames::click(const QPoint& pos)
{
    QTest::mouseMove(view(), pos);
    QTest::mouseClick(view(), Qt::LeftButton, {}, pos);
}

void TestSentenceGames::drag(const QPoint& from, const QPoint& to)
{
    SentenceBoardView* v = view();
    QTest::mousePress(v, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(v, from + (to - from) * step / 4);
    QTest::mouseRelease(v, Qt::LeftButton, {}, to);
}

void TestSentenceGames::reseed(quint64 seed, const QList<double>& first)
{
    ScriptedRandom& random = m_f->fakes.random;
    while (random.Rnd() != 0.0) { }
    for (double v : first)
        random.push(v);
    quint64 state = seed * 6364136223846793005ULL + 1442695040888963407ULL;
    for (int i = 0; i < 4000; ++i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        random.push((double(state >> 11) + 0.5) / double(1ULL << 53));
    }
}

bool TestSentenceGames::textFound() const
{
    const Session& s = m_f->session;
    return isTrue(s.LangueFinie[1]) && isTrue(s.LangueFinie[2]) && isTrue(s.LangueFinie[3]);
}

bool TestSentenceGames::answer(int game, bool right)
{
    SentenceBoardView* v = view();
    SentenceBoard* b = v ? v->board() : nullptr;
    if (!b)
        return false;
    switch (game) {
    case 4: {
        auto* f = qobject_cast<Fouillis*>(b);
        for (int k = 1; k <= Fouillis::kCells; ++k) {
            const bool word = f->TableauCode(k) != u"+"_s;
            if (word == right && f->Tb(k).color == Couleurs::CouleurNoir) {
                click(v->cellRect(k).center());
                return true;
            }
        }
        return false;
    }
    case 5:
    case 6:
        // A slot still empty, and the piece that fits it (or one that does not).
        for (int t = 1; t <= SentenceBoard::kLabels; ++t) {
            const WordLabel& l = b->MotAff(t);
            if (!l.border || l.caption != SentenceBoard::kSlot || v->labelRect(t).isEmpty())
                continue;
            for (int i = 1; i <= SentenceBoard::kLabels; ++i) {
                const WordLabel& p = b->MotAffChoix(i);
                if (p.visible && (MotSansAccent(p.caption) == MotSansAccent(l.tag)) == right) {
                    drag(v->pieceRect(i).center(), v->labelRect(t).center());
                    return true;
                }
            }
        }
        return false;
    case 7:
    case 8: {
        // A word of rows 2 and 3 still black: of the key word looked for (the picture's), or another.
        const QString cle = game == 8 ? QString::number(qobject_cast<JeuImage*>(b)->MotImage())
                                      : qobject_cast<OuEstLeMot*>(b)->MotSouligne();
        for (int t = 16; t <= SentenceBoard::kLabels; ++t) {
            const WordLabel& l = b->MotAff(t);
            const int row = SentenceBoard::rowOf(t);
            if (v->labelRect(t).isEmpty() || isTrue(m_f->session.LangueFinie[std::size_t(row)]))
                continue;
            if ((l.tag == cle) == right && l.color == Couleurs::CouleurNoir) {
                click(v->labelRect(t).center());
                return true;
            }
        }
        return false;
    }
    default:
        return false;
    }
}

void TestSentenceGames::everyGameIsOfferedAndDrawnAtRandom()
{
    VklanguesFrm* main = start();
    QVERIFY(main);
    for (int n = 1; n <= 8; ++n)
        QVERIFY(action(u"MnuJeux%1"_s.arg(n))->isEnabled());
    // The random choice takes the sentence games too: draws 4 … 8 of eight.
    for (int n = 4; n <= 8; ++n) {
        reseed(quint64(n), {ScriptedRandom::forDraw(n, 8)});
        action(u"MnuAleatoire"_s)->trigger();
        QCOMPARE(m_f->session.JeuEnCours, jeuParNumero(n)->nom);
        QVERIFY(view());
    }
}

void TestSentenceGames::textPlayedToItsEnd_data()
{
    QTest::addColumn<int>("game");
    QTest::newRow("jumble") << 4;
    QTest::newRow("broken word") << 5;
    QTest::newRow("puzzle") << 6;
    QTest::newRow("where is the word") << 7;
    QTest::newRow("picture") << 8;
}

void TestSentenceGames::textPlayedToItsEnd()
{
    QFETCH(int, game);
    VklanguesFrm* main = start();
    QVERIFY(main);
    Session& s = m_f->session;
    int boards = 0;
    connect(main, &VklanguesFrm::boardShown, this, [&boards] { ++boards; });
    m_f->fakes.sound.played.clear();
    reseed(quint64(game));
    action(u"MnuJeux%1"_s.arg(game))->trigger();
    QCOMPARE(s.JeuEnCours, jeuParNumero(game)->nom);
    QVERIFY(view());
    QCOMPARE(boards, 1);
    const qint16 first = s.NumTexte;
    // The rules are said at the start of a new game.
    QVERIFY(!m_f->fakes.sound.played.isEmpty());
    QCOMPARE(m_f->fakes.sound.played.last().section(u'/', -1), jeuParNumero(game)->voix);

    // A mistake takes the joker: the figure does not move.
    const qint16 jokers = s.JockersRestants;
    QVERIFY(jokers >= 1);
    const int answers = s.NbResultats;
    const int good = s.NbBonsResultats;
    QVERIFY(answer(game, false));
    QCOMPARE(s.JockersRestants, qint16(jokers - 1));
    QCOMPARE(s.NbResultats, answers);

    m_f->fakes.sound.played.clear();
    const auto before = m_f->fakes.clock.now();
    int given = 0;
    while (!textFound() && given < 40) {
        QVERIFY2(answer(game, true), qPrintable(u"answer %1"_s.arg(given)));
        ++given;
    }
    QVERIFY(given > 0);
    // The text's sounds and pause run on the clock; the next text comes after them.
    QCOMPARE(boards, 1);
    m_f->fakes.clock.advance(20s);
    // Every answer counted right; the text is over and the next text of the same game is laid out.
    QCOMPARE(s.NbResultats, answers + given);
    QCOMPARE(s.NbBonsResultats, good + given);
    QCOMPARE(boards, 2);
    QCOMPARE(s.JeuEnCours, jeuParNumero(game)->nom);
    QVERIFY(s.NumTexte != first);
    QVERIFY(view());
    QCOMPARE(s.JockersRestants, jokers);
    // The rows were heard, and the pause counted down before the next text.
    const QString num = u"%1"_s.arg(first, 3, 10, QChar(u'0'));
    QStringList heard;
    for (const QString& path : std::as_const(m_f->fakes.sound.played))
        heard << path.section(u'/', -1);
    QVERIFY2(heard.contains(u"GB"_s + num + u".Wav"_s), qPrintable(heard.join(u' ')));
    if (game < 7)
        QVERIFY(heard.contains(u"FR"_s + num + u".Wav"_s));
    QVERIFY(m_f->fakes.clock.now() - before >= std::chrono::milliseconds(s.PauseTempo * 1000));
    QVERIFY(main->isVisible());
}

void TestSentenceGames::finishedTextTakesNoMoreInput_data()
{
    QTest::addColumn<int>("game");
    QTest::addColumn<QString>("input");
    const QStringList inputs {u"key"_s, u"cell"_s, u"label"_s, u"drop"_s, u"flag"_s};
    for (int game = 4; game <= 8; ++game) {
        for (const QString& input : inputs)
            QTest::addRow("%d %s", game, qPrintable(input)) << game << input;
    }
}

void TestSentenceGames::finishedTextTakesNoMoreInput()
{
    QFETCH(int, game);
    QFETCH(QString, input);
    VklanguesFrm* main = start();
    QVERIFY(main);
    Session& s = m_f->session;
    reseed(quint64(game) * 7);
    action(u"MnuJeux%1"_s.arg(game))->trigger();
    QVERIFY(view());
    const qint16 first = s.NumTexte;
    // Play to the last answer, then send the input while the text's sounds and pause run.
    int boards = 0;
    connect(main, &VklanguesFrm::boardShown, this, [&boards] { ++boards; });
    int results = -1;
    // Looks every 2.5 s of the waits whether the text is found, and then sends the input once.
    std::function<void()> during;
    during = [&] {
        SentenceBoardView* v = view();
        if (!v || !textFound()) {
            m_f->fakes.clock.after(2500ms, nullptr, during);
            return;
        }
        results = s.NbResultats;
        SentenceBoard* b = v->board();
        if (input == u"key"_s) {
            QTest::keyClick(main, Qt::Key_A);
        } else if (input == u"cell"_s) {
            for (int k = 1; k <= Fouillis::kCells; ++k) {
                if (!v->cellRect(k).isEmpty())
                    QTest::mouseClick(v, Qt::LeftButton, {}, v->cellRect(k).center());
            }
        } else if (input == u"label"_s) {
            for (int t = 1; t <= SentenceBoard::kLabels; ++t) {
                if (!v->labelRect(t).isEmpty())
                    QTest::mouseClick(v, Qt::LeftButton, {}, v->labelRect(t).center());
            }
        } else if (input == u"drop"_s) {
            // The pieces of the row given up are left: each is dropped on every label.
            for (int i = 1; i <= SentenceBoard::kLabels; ++i) {
                for (int t = 1; t <= SentenceBoard::kLabels && b->MotAffChoix(i).visible; ++t) {
                    if (!v->labelRect(t).isEmpty())
                        drag(v->pieceRect(i).center(), v->labelRect(t).center());
                }
            }
        } else {
            for (int slot = 1; slot <= 3; ++slot) {
                if (v->flag(slot)->isVisible())
                    QTest::mouseClick(v->flag(slot), Qt::RightButton);
            }
        }
        QCOMPARE(s.NbResultats, results);
    };
    m_f->fakes.clock.after(2500ms, nullptr, during);
    if (input == u"drop"_s) {
        // A row given up leaves its pieces on the board.
        QTest::mouseClick(view()->flag(2), Qt::RightButton);
    }
    int given = 0;
    while (!textFound() && given < 40) {
        if (!answer(game, true))
            break;
        ++given;
    }
    // The text is found: its end runs on the clock, and the input comes in the middle of it.
    m_f->fakes.clock.advance(2500ms);
    QVERIFY(results >= 0);
    m_f->fakes.clock.advance(60s);
    QCOMPARE(s.NbResultats, results);
    // Exactly one next text, and it is played normally.
    QCOMPARE(boards, 1);
    QVERIFY(s.NumTexte != first);
    QVERIFY(answer(game, true));
    QCOMPARE(s.NbResultats, results + 1);
}

void TestSentenceGames::flagRevealsARowWithoutScoring()
{
    VklanguesFrm* main = start();
    QVERIFY(main);
    Session& s = m_f->session;
    for (int game = 4; game <= 8; ++game) {
        reseed(quint64(game));
        action(u"MnuJeux%1"_s.arg(game))->trigger();
        SentenceBoardView* v = view();
        QVERIFY(v);
        const int answers = s.NbResultats;
        m_f->fakes.sound.played.clear();
        QVERIFY(v->flag(2)->isVisible());
        // In the picture game the first flag is hidden.
        QCOMPARE(v->flag(1)->isVisible(), game != 8);
        QTest::mouseClick(v->flag(2), Qt::LeftButton);
        QCOMPARE(m_f->fakes.sound.played.size(), 1);
        QVERIFY(m_f->fakes.sound.played.last().contains(u"GB"_s));
        QTest::mouseClick(v->flag(2), Qt::RightButton);
        QVERIFY(isTrue(s.LangueFinie[2]));
        QCOMPARE(s.NbResultats, answers);
    }
}

void TestSentenceGames::unplayableTextsEndInTheNoTextMessage_data()
{
    QTest::addColumn<int>("game");
    // Nine key words of sixteen letters: no grid holds them all.
    QTest::newRow("jumble") << 4;
    // The picture shows key word 2, which the English text does not have.
    QTest::newRow("picture") << 8;
}

void TestSentenceGames::unplayableTextsEndInTheNoTextMessage()
{
    QFETCH(int, game);
    QList<CorpusText> texts;
    const QString longs = QStringList(8, u"abcdefghijklmnop"_s).join(u' ');
    for (int n = 1; n <= 6; ++n) {
        CorpusText t = fixtureText(n, 9);
        if (game == 4) {
            t.text[1] = t.text[3] = t.text[4] = longs;
            t.keys[3] = {u"1"_s, u"2"_s, u"3"_s};
            t.keys[4] = {u"4"_s, u"5"_s, u"6"_s};
            t.keys[1] = {u"7"_s, u"8"_s, u"1"_s};
        } else {
            t.image = 2;
            t.keys[3] = {u"2"_s, u"1"_s, QString()};
            t.keys[1] = {u"2"_s, u"1"_s, QString()};
        }
        texts << t;
    }
    VklanguesFrm* main = start(texts);
    QVERIFY(main);
    m_f->fakes.messages.texts.clear();
    reseed(3);
    action(u"MnuJeux%1"_s.arg(game))->trigger();
    // Every text was tried once, then the learner is told; no board is left and the window is usable.
    QCOMPARE(m_f->fakes.messages.texts.size(), 1);
    QVERIFY(m_f->fakes.messages.texts.first().contains(u"Aucun texte"_s));
    QVERIFY(!view());
    QVERIFY(action(u"MnuJeux1"_s)->isEnabled());
    action(u"MnuJeux1"_s)->trigger();
    QCOMPARE(m_f->session.JeuEnCours, u"LE PENDU"_s);
}

// ---- Played with the keyboard alone ---------------------------------------------------------------

void TestSentenceGames::key(int k, Qt::KeyboardModifiers modifiers)
{
    KeyboardPlay::key(m_demarage->mainWindow(), k, modifiers);
}

LetterBoardView* TestSentenceGames::letterView() const
{
    return KeyboardPlay::visible<LetterBoardView>(m_demarage->mainWindow());
}

void TestSentenceGames::preset(const QList<std::tuple<QString, QString, QVariant>>& values)
{
    auto store = SettingsStore::open(m_f->config + u"/VKini.mdb"_s);
    QVERIFY(store);
    QVERIFY(store->OuvreBaseUtilisateur(u"Utilisateur1"_s));
    for (const auto& [name, kind, value] : values)
        QVERIFY(store->EcritUtilisateur(name, kind, value));
}

bool TestSentenceGames::keyAnswer(int game, bool right)
{
    return KeyboardPlay(m_demarage->mainWindow(), m_f->session).answer(game, right);
}

bool TestSentenceGames::tabTo(SentenceBoardView::FocusKind kind, int index)
{
    return KeyboardPlay(m_demarage->mainWindow(), m_f->session).tabTo(kind, index);
}

void TestSentenceGames::everyGamePlayedToItsEndByKeysAlone_data()
{
    QTest::addColumn<int>("game");
    for (int game = 1; game <= 8; ++game)
        QTest::addRow("%s", qPrintable(jeuParNumero(game)->nom)) << game;
}

void TestSentenceGames::everyGamePlayedToItsEndByKeysAlone()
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

void TestSentenceGames::answersAreSeenWhileInputGoesOn_data()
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

void TestSentenceGames::answersAreSeenWhileInputGoesOn()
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

void TestSentenceGames::noAnimationWhenTheLearnerAsksForNone()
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

void TestSentenceGames::flagsAndJokersHaveKeys()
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

void TestSentenceGames::escapePutsAPickedPieceBack()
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

void TestSentenceGames::pieceReleasedOverAnotherPieceIsNotLeftLit()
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

void TestSentenceGames::rebuiltBrokenWordIsDrawnAsOneWord()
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

void TestSentenceGames::toneMarksStandOverTheirLettersAsDrawn()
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

// The picture game draws a text's picture from the emoji's drawing beside its file, at the size it shows
// it, rather than the 400 × 300 file scaled up; a picture without a drawing is its file.
void TestSentenceGames::pictureIsDrawnFromItsDrawingAtTheSizeShown()
{
    VklanguesFrm* main = start();
    QVERIFY(main);
    const QDir images(m_f->session.RepImages);
    QVERIFY(QDir().mkpath(images.path()));
    QImage grey(Pictures::kImageWidth, Pictures::kImageHeight, QImage::Format_RGB32);
    grey.fill(Qt::gray);
    for (int n = 1; n <= 12; ++n) {
        QVERIFY(grey.save(images.filePath(u"Img%1.BMP"_s.arg(n, 3, 10, QChar(u'0'))), "BMP"));
        QFile svg(images.filePath(u"Img%1.svg"_s.arg(n, 3, 10, QChar(u'0'))));
        QVERIFY(n == 12 || (svg.open(QIODevice::WriteOnly) && svg.write(EmojiFixture::drawing()) > 0));
    }
    reseed(8);
    action(u"MnuJeux8"_s)->trigger();
    SentenceBoardView* v = view();
    QVERIFY(v && v->showsPicture());
    const QRect area = v->pictureRect();
    const QPixmap shown = v->shownPicture();
    QCOMPARE(shown.deviceIndependentSize(), QSizeF(QSize(4, 3).scaled(area.size(), Qt::KeepAspectRatio)));
    QVERIFY(shown.width() > Pictures::kImageWidth);
    const QImage drawn = shown.toImage();
    const QColor middle = drawn.pixelColor(drawn.width() / 2, drawn.height() * 2 / 5);
    QCOMPARE(middle, m_f->session.NumTexte == 12 ? QColor(Qt::gray) : EmojiFixture::kRed);
}

QTEST_MAIN(TestSentenceGames)
#include "TestSentenceGames.moc"
