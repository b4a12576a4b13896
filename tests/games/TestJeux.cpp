/*
 * Builds each of the eight game boards by number through fabriqueJeu and checks what the number
 * decides. It checks the number the board reports, the name and keyboard flag in the game table,
 * and whether a typed letter reaches the board's answer sink. It also checks that numbers past
 * eight make no board. numeroDuJeu is then checked to map a name back to its number only on an
 * exact match, case included. Each board is built on an empty record and a text width of one
 * hundred per character.
 */
#include "Fixtures.h"
#include "core/Session.h"
#include "games/AnswerSink.h"
#include "games/GameBoard.h"
#include "games/Jeux.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Counts every AffResultat call. GestionDuResultat does nothing, so a letter check can count an
// answer here but can never go on to settle a text.
class CountingSink final : public AnswerSink
{
public:
    void AffResultat(int) override { ++answers; }
    void GestionDuResultat() override { }
    int answers {0};
};
} // namespace

class TestJeux : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyNumberMakesItsOwnGame_data();
    void everyNumberMakesItsOwnGame();
    void gameByName();
};

void TestJeux::everyNumberMakesItsOwnGame_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<bool>("letters");
    QTest::newRow("hangman") << 1 << u"LE PENDU"_s << true;
    QTest::newRow("anagram") << 2 << u"L'ANAGRAMME"_s << true;
    QTest::newRow("caterpillar") << 3 << u"La CHENILLE"_s << false;
    QTest::newRow("jumble") << 4 << u"Le Fouillis"_s << false;
    QTest::newRow("broken word") << 5 << u"Mot Brisé"_s << false;
    QTest::newRow("puzzle") << 6 << u"Le Puzzle"_s << false;
    QTest::newRow("where is the word") << 7 << u"Où est le Mot"_s << false;
    QTest::newRow("picture") << 8 << u"Image"_s << false;
}

void TestJeux::everyNumberMakesItsOwnGame()
{
    QFETCH(int, numero);
    QFETCH(QString, nom);
    QFETCH(bool, letters);
    Session session;
    FakeServices fakes;
    CountingSink sink;
    BoardContext context {session, fakes.services, sink};
    // Every field name reads as an empty QVariant, so the board is built with no text data behind
    // it.
    context.fields = [](const QString&) {
        return QVariant();
    };
    // A fixed width makes layout independent of fonts: "MAISON" measures 600.
    context.textWidth = [](const QString& caption) {
        return qint32(caption.size() * 100);
    };
    const std::unique_ptr<GameBoard> board = fabriqueJeu(numero, context);
    QVERIFY(board);
    // The number is the game's identity: the board answers it, and the name shown is the game's.
    QCOMPARE(board->numero(), numero);
    QCOMPARE(jeuParNumero(numero)->nom, nom);
    // The keyboard is shown for the games that take its letters, and only for them.
    QCOMPARE(jeuParNumero(numero)->clavier, letters);
    // Letter games must take "Z" in some way, even on an empty board, and report exactly one
    // answer to the sink. Every other game must return Ignored and report nothing.
    QCOMPARE(board->takeLetter(u"Z"_s) != GameBoard::LetterUse::Ignored, letters);
    QCOMPARE(sink.answers, letters ? 1 : 0);
    // numero + 8 runs from 9 to 16, and none of these makes a board.
    QVERIFY(!fabriqueJeu(numero + 8, context));
}

void TestJeux::gameByName()
{
    QCOMPARE(numeroDuJeu(u"La CHENILLE"_s), 3);
    QCOMPARE(numeroDuJeu(u"Où est le Mot"_s), 7);
    QCOMPARE(numeroDuJeu(QString()), 0);
    // The lookup is exact. The same name in lower case gives 0, as does an empty name.
    QCOMPARE(numeroDuJeu(u"la chenille"_s), 0);
}

QTEST_GUILESS_MAIN(TestJeux)
#include "TestJeux.moc"
