// The five sentence games played in the real main window, offscreen, on a small corpus, with scripted
// random draws and virtual time, through real mouse events: clicks on the grid and the words, pieces
// dragged with the button held down, the flags.
#include "EmojiFixture.h"
#include "GameWindowFixture.h"
#include "SentenceAnswer.h"
#include "games/Fouillis.h"
#include "games/Jeux.h"
#include "pictures/Pictures.h"
#include "text/Lettres.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStandardPaths>

using namespace std::chrono_literals;

class TestSentenceGames : public GameWindowTest
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { setUp(); }
    void cleanup() { tearDown(); }
    void everyGameIsOfferedAndDrawnAtRandom();
    void textPlayedToItsEnd_data();
    void textPlayedToItsEnd();
    void finishedTextTakesNoMoreInput_data();
    void finishedTextTakesNoMoreInput();
    void flagRevealsARowWithoutScoring();
    void unplayableTextsEndInTheNoTextMessage_data();
    void unplayableTextsEndInTheNoTextMessage();
    void pictureIsDrawnFromItsDrawingAtTheSizeShown();

private:
    // One answer of the game through the mouse: the right one, or a wrong one.
    bool answer(int game, bool right);
};

bool TestSentenceGames::answer(int game, bool right)
{
    SentenceBoardView* v = view();
    if (!v)
        return false;
    const SentenceAnswer a = SentenceAnswer::find(game, *v, m_f->session, right);
    if (a.cell > 0)
        click(v->cellRect(a.cell).center());
    else if (a.piece > 0)
        drag(v->pieceRect(a.piece).center(), v->labelRect(a.label).center());
    else if (a.label > 0)
        click(v->labelRect(a.label).center());
    else
        return false;
    return true;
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
