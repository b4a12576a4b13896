/*
 * Checks the strip of language flags shown above a letter game's three rows. init builds a fresh
 * hangman session, a recording sink on it and a Drapeaux bound to the sound fake, with no board. A
 * test then either hands Drapeaux a NumberedBoard, which only reports a game number, to check
 * pictures and visibility. Or it calls start to lay out a real hangman, anagram or caterpillar
 * board, which must happen before any click that needs a board. Results are read from the
 * played-sound list and from the sink's answers, gestions and fins counters.
 */
#include "LetterGameFixture.h"
#include "games/Anagramme.h"
#include "games/Chenille.h"
#include "games/Drapeaux.h"
#include "games/Jeux.h"
#include "games/Pendu.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
// A board that is only its game's number: the flags ask no more of it here.
class NumberedBoard final : public GameBoard
{
public:
    // Only numero() carries data; Affiche and Revele do nothing, so the flags can only react to
    // which game this board claims to be.
    explicit NumberedBoard(int numero)
        : m_numero(numero)
    {
    }
    int numero() const override { return m_numero; }
    void Affiche() override { }
    void Revele(int) override { }

private:
    int m_numero;
};
} // namespace

// The language flags: their pictures and visibility, a click that hears the row's language, and the
// right click that gives a row up with the reveal routine of each letter game.
class TestDrapeaux : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void pictures_data();
    void pictures();
    void unknownCodeKeepsThePicture();
    void leftClickHearsTheLanguage();
    void rightClickWithoutABoard();
    void revealShowsTheRowAndScoresNothing_data();
    void revealShowsTheRowAndScoresNothing();
    void secondRevealOnlyReplaysTheSound_data();
    void secondRevealOnlyReplaysTheSound();
    void revealingTheLastSlotEndsTheText_data();
    void revealingTheLastSlotEndsTheText();
    void revealingTheChineseRow_data();
    void revealingTheChineseRow();

private:
    // Shared data for the reveal tests: one row per letter game, keyed by the JeuEnCours title
    // that start uses to pick the board class.
    void games();
    // The three rows start at slots 1, 31 and 61 of the upper line, which is where the tests below
    // read them with captions.
    void start(const QString& jeu, const QString& r1, const QString& r2, const QString& r3,
               const QString& accents = {});

    std::unique_ptr<FakeServices> m_fakes;
    std::unique_ptr<Session> m_session;
    std::unique_ptr<RecordingSink> m_sink;
    // Stays null until start runs; Drapeaux is given only a raw pointer to it, and after a reset
    // the tests expect Drapeaux::board() to be null.
    std::unique_ptr<LetterBoard> m_board;
    std::unique_ptr<Drapeaux> m_drapeaux;
};

// Runs before each test; the session is built and set up first because the sink and Drapeaux both
// take it by reference.
void TestDrapeaux::init()
{
    m_fakes = std::make_unique<FakeServices>();
    m_session = std::make_unique<Session>();
    setUpSession(*m_session, u"LE PENDU"_s);
    m_sink = std::make_unique<RecordingSink>(*m_session);
    m_drapeaux = std::make_unique<Drapeaux>(*m_session, m_fakes->sound);
    // The old Drapeaux is replaced on the line above before its board is destroyed here, and a
    // test that never calls start clicks with no board at all.
    m_board.reset();
}

void TestDrapeaux::games()
{
    QTest::addColumn<QString>("jeu");
    QTest::newRow("hangman") << u"LE PENDU"_s;
    QTest::newRow("anagram") << u"L'ANAGRAMME"_s;
    QTest::newRow("caterpillar") << u"La CHENILLE"_s;
}

// Lays out the board of `jeu` on the given rows, as a game start does, with the flags set up.
void TestDrapeaux::start(const QString& jeu, const QString& r1, const QString& r2, const QString& r3,
                         const QString& accents)
{
    // The title is stored before the rows are prepared, and it picks the board class below; any
    // title other than anagram or caterpillar gets a hangman board.
    m_session->JeuEnCours = jeu;
    prepareRows(*m_session, r1, r2, r3, accents);
    if (jeu == u"L'ANAGRAMME"_s)
        m_board = std::make_unique<Anagramme>(*m_session, m_fakes->services, *m_sink);
    else if (jeu == u"La CHENILLE"_s)
        m_board = std::make_unique<Chenille>(*m_session, m_fakes->services, *m_sink);
    else
        m_board = std::make_unique<Pendu>(*m_session, m_fakes->services, *m_sink);
    m_board->Affiche();
    thirdOutOfPlayFound(*m_session);
    // The board is handed over before DrapeauGestion so that the flags are drawn for this game's
    // number and rows.
    m_drapeaux->setBoard(m_board.get());
    m_drapeaux->DrapeauGestion();
}

// troisieme becomes Langue3Utilise, and the picture name is D plus the language code plus .BMP,
// e.g. FR gives DFR.BMP; rows show the third flag hidden when its language is out of play and the
// first flag hidden in the picture game.
void TestDrapeaux::pictures_data()
{
    QTest::addColumn<QString>("jeu");
    QTest::addColumn<int>("troisieme");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QList<bool>>("visible");
    QTest::addColumn<QStringList>("images");
    QTest::newRow("hangman, three languages")
        << u"LE PENDU"_s << 1 << QStringList {u"FR"_s, u"GB"_s, u"DL"_s} << QList<bool> {true, true, true}
        << QStringList {u"DFR.BMP"_s, u"DGB.BMP"_s, u"DDL.BMP"_s};
    QTest::newRow("third language out of play")
        << u"La CHENILLE"_s << 0 << QStringList {u"CH"_s, u"ES"_s, u"FR"_s} << QList<bool> {true, true, false}
        << QStringList {u"DCH.BMP"_s, u"DES.BMP"_s, u"DFR.BMP"_s};
    QTest::newRow("picture game hides the first flag")
        << u"Image"_s << 1 << QStringList {u"GB"_s, u"CH"_s, u"ES"_s} << QList<bool> {false, true, true}
        << QStringList {u"DGB.BMP"_s, u"DCH.BMP"_s, u"DES.BMP"_s};
}

void TestDrapeaux::pictures()
{
    QFETCH(QString, jeu);
    QFETCH(int, troisieme);
    QFETCH(QStringList, codes);
    QFETCH(QList<bool>, visible);
    QFETCH(QStringList, images);
    // The board is a NumberedBoard, so only the game number from numeroDuJeu differs between rows.
    NumberedBoard board(numeroDuJeu(jeu));
    m_drapeaux->setBoard(&board);
    m_session->Langue3Utilise = qint16(troisieme);
    m_session->Langue1 = codes[0];
    m_session->Langue2 = codes[1];
    m_session->Langue3 = codes[2];
    // The spy is attached before the call, so it catches the changed signal emitted by this
    // DrapeauGestion.
    QSignalSpy changed(m_drapeaux.get(), &Drapeaux::changed);
    m_drapeaux->DrapeauGestion();
    QVERIFY(!changed.isEmpty());
    for (int n = 1; n <= 3; ++n) {
        QCOMPARE(m_drapeaux->flag(n).visible, visible[n - 1]);
        QCOMPARE(m_drapeaux->flag(n).image, images[n - 1]);
    }
    // Flag 4 can be asked for and stays hidden in every row.
    QVERIFY(!m_drapeaux->flag(4).visible);
}

void TestDrapeaux::unknownCodeKeepsThePicture()
{
    m_session->Langue3Utilise = 1;
    // No board is set yet, so this draws the defaults left by setUpSession, whose second language
    // gives DGB.BMP.
    m_drapeaux->DrapeauGestion();
    QCOMPARE(m_drapeaux->flag(2).image, u"DGB.BMP"_s);
    // IT has no picture, so the second flag keeps the image it already had instead of being
    // cleared.
    m_session->Langue2 = u"IT"_s;
    NumberedBoard image(kImage);
    m_drapeaux->setBoard(&image);
    m_drapeaux->DrapeauGestion();
    QCOMPARE(m_drapeaux->flag(2).image, u"DGB.BMP"_s);
    // The second flag keeps its visibility in every game.
    QVERIFY(m_drapeaux->flag(2).visible);
    // Codes are matched case by case: the lowercase fr gives an empty name, unlike FR.
    QCOMPARE(Drapeaux::imageDrapeau(u"fr"_s), QString());
}

void TestDrapeaux::leftClickHearsTheLanguage()
{
    start(u"LE PENDU"_s, u"le loup"_s, u"the wolf"_s, u"der Wolf"_s);
    m_session->Langue1Entendre = 0;
    m_session->Langue2Entendre = 0;
    m_session->Langue3Entendre = 1;
    // Any button other than the right one only plays the language, and the per-slot hear settings
    // do not gate it: the slots set to 0 are heard like the slot set to 1.
    m_drapeaux->Drapeau_MouseDown(2, Qt::LeftButton);
    m_drapeaux->Drapeau_MouseDown(1, Qt::MiddleButton);
    m_drapeaux->Drapeau_MouseDown(3, Qt::LeftButton);
    QCOMPARE(m_fakes->sound.played, (QStringList {sonDe(u"GB"_s), sonDe(u"FR"_s), sonDe(u"DL"_s)}));
    QCOMPARE(m_session->SonForce, kFalse);
    // Hearing is not giving up: the rows stay to find.
    QCOMPARE(captions(*m_board, true, 31, 8), u"### ####"_s);
    QCOMPARE(m_session->EtatLangue[2], qint16(7));
    QVERIFY(m_sink->answers.isEmpty());
    QCOMPARE(m_sink->gestions, 0);
    // The slot's hear setting is left as it was.
    m_session->JeuEnCours = u"Le Puzzle"_s;
    // Flags 0 and 4 lie outside 1..3, so neither click plays a sound, even the right click.
    m_drapeaux->Drapeau_MouseDown(0, Qt::LeftButton);
    m_drapeaux->Drapeau_MouseDown(4, Qt::RightButton);
    QCOMPARE(m_fakes->sound.played.size(), 3);
    QCOMPARE(m_session->Langue2Entendre, qint16(0));
}

void TestDrapeaux::rightClickWithoutABoard()
{
    // A right click before start, and again after the board is destroyed, must play nothing and
    // must not touch a board.
    m_drapeaux->Drapeau_MouseDown(2, Qt::RightButton);
    QVERIFY(m_fakes->sound.played.isEmpty());
    start(u"LE PENDU"_s, u"le loup"_s, u"the wolf"_s, u"der Wolf"_s);
    m_board.reset();
    QVERIFY(!m_drapeaux->board());
    m_drapeaux->Drapeau_MouseDown(2, Qt::RightButton);
    QVERIFY(m_fakes->sound.played.isEmpty());
}

void TestDrapeaux::revealShowsTheRowAndScoresNothing_data()
{
    games();
}

// Right click on flag 2 gives up row 2 through the board's own reveal routine, checked in each
// letter game.
void TestDrapeaux::revealShowsTheRowAndScoresNothing()
{
    QFETCH(QString, jeu);
    start(jeu, u"le loup"_s, u"the wolf"_s, u"der Wolf"_s);
    m_session->Langue2Entendre = 0;
    const qint16 before2 = m_session->EtatLangue[2];
    // The row must be partly played but unfinished, since 100 marks a finished row.
    QVERIFY(before2 > 0 && before2 < 100);
    const QString row1 = captions(*m_board, true, 1, 9);
    const QString row3 = captions(*m_board, true, 61, 9);
    const qint16 etat1 = m_session->EtatLangue[1];
    QSignalSpy picture(m_board.get(), &LetterBoard::chineseCharactersRequested);
    m_drapeaux->Drapeau_MouseDown(2, Qt::RightButton);

    // The row is shown with its first letter raised to a capital and a trailing mark slot, and
    // every letter slot turns black.
    QCOMPARE(captions(*m_board, true, 31, 9), u"The wolf·"_s);
    for (int n = 31; n <= 38; ++n)
        QCOMPARE(m_board->PenduL1(n).color, Couleurs::CouleurNoir);
    // Heard whatever the slot's hear setting, once.
    QCOMPARE(m_fakes->sound.played, QStringList {sonDe(u"GB"_s)});
    QCOMPARE(m_session->SonForce, kFalse);
    QCOMPARE(m_session->EtatLangue[2], qint16(100));
    QCOMPARE(m_session->LangueFinie[2], kTrue);
    QVERIFY(m_sink->answers.isEmpty());
    // One row-management call and no text ending, since rows 1 and 3 are still open.
    QCOMPARE(m_sink->gestions, 1);
    QCOMPARE(m_sink->fins, 0);
    QCOMPARE(picture.count(), 0);
    // The other rows are untouched.
    QCOMPARE(captions(*m_board, true, 1, 9), row1);
    QCOMPARE(captions(*m_board, true, 61, 9), row3);
    QCOMPARE(m_session->EtatLangue[1], etat1);
    QVERIFY(m_session->LangueFinie[1] == kFalse && m_session->LangueFinie[3] == kFalse);

    if (jeu == u"L'ANAGRAMME"_s) {
        // Its shuffled letters are gone; the letters it waited for are no longer taken.
        QCOMPARE(captions(*m_board, false, 31, 8), u"········"_s);
        QCOMPARE(static_cast<Anagramme*>(m_board.get())->AttenduAnagramme(2), QString());
    } else if (jeu == u"La CHENILLE"_s) {
        // Its letters in the caterpillar are used up (here all in band 2), the others stay.
        QCOMPARE(captions(*m_board, false, 31, 8), u"++++++++"_s);
        QCOMPARE(captions(*m_board, false, 1, 7), u"LE LOUP"_s);
        QCOMPARE(captions(*m_board, false, 61, 8), u"DER WOLF"_s);
    }
}

void TestDrapeaux::secondRevealOnlyReplaysTheSound_data()
{
    games();
}

// Once row 3 is finished, a second right click on it changes no caption in the rows or the bands
// and scores nothing; it only plays the language again.
void TestDrapeaux::secondRevealOnlyReplaysTheSound()
{
    QFETCH(QString, jeu);
    start(jeu, u"le loup"_s, u"the wolf"_s, u"der Wolf"_s);
    m_drapeaux->Drapeau_MouseDown(3, Qt::RightButton);
    const QString row = captions(*m_board, true, 61, 9);
    const QString bands = captions(*m_board, false, 1, 90);
    QCOMPARE(row, u"Der Wolf·"_s);
    m_drapeaux->Drapeau_MouseDown(3, Qt::RightButton);
    QCOMPARE(captions(*m_board, true, 61, 9), row);
    QCOMPARE(captions(*m_board, false, 1, 90), bands);
    QCOMPARE(m_fakes->sound.played, (QStringList {sonDe(u"DL"_s), sonDe(u"DL"_s)}));
    QCOMPARE(m_session->EtatLangue[3], qint16(100));
    QVERIFY(m_sink->answers.isEmpty());
    QCOMPARE(m_sink->fins, 0);
}

void TestDrapeaux::revealingTheLastSlotEndsTheText_data()
{
    games();
}

// The text ends only when the last open row is revealed: after rows 1 and 3, fins is still 0, and
// row 2 brings it to 1.
void TestDrapeaux::revealingTheLastSlotEndsTheText()
{
    QFETCH(QString, jeu);
    start(jeu, u"oui"_s, u"yes"_s, u"ja"_s);
    m_drapeaux->Drapeau_MouseDown(1, Qt::RightButton);
    m_drapeaux->Drapeau_MouseDown(3, Qt::RightButton);
    QCOMPARE(m_sink->fins, 0);
    m_drapeaux->Drapeau_MouseDown(2, Qt::RightButton);
    QCOMPARE(m_sink->fins, 1);
    QVERIFY(m_sink->answers.isEmpty());
    QCOMPARE(captions(*m_board, true, 1, 3) + captions(*m_board, true, 31, 3) + captions(*m_board, true, 61, 2),
             u"OuiYesJa"_s);
}

void TestDrapeaux::revealingTheChineseRow_data()
{
    games();
}

// Langue2 is set to CH before start so that row 2 is laid out as the Chinese row; its accent
// string gives slot 31 the tone mark F and slot 32 none.
void TestDrapeaux::revealingTheChineseRow()
{
    QFETCH(QString, jeu);
    m_session->Langue2 = u"CH"_s;
    start(jeu, u"chat"_s, u"mao"_s, {}, u"F  "_s);
    QSignalSpy picture(m_board.get(), &LetterBoard::chineseCharactersRequested);
    m_drapeaux->Drapeau_MouseDown(2, Qt::RightButton);
    QCOMPARE(captions(*m_board, true, 31, 3), u"Mao"_s);
    QCOMPARE(m_board->PenduL1(31).toneMark, u"F"_s);
    QVERIFY(m_board->PenduL1(32).toneMark.isEmpty());
    // Revealing the Chinese row asks once for its characters' picture, which no other row does.
    QCOMPARE(picture.count(), 1);
    QCOMPARE(m_fakes->sound.played, QStringList {sonDe(u"CH"_s)});
    // A second reveal shows nothing new: the picture is not asked for again.
    m_drapeaux->Drapeau_MouseDown(2, Qt::RightButton);
    QCOMPARE(picture.count(), 1);
}

QTEST_GUILESS_MAIN(TestDrapeaux)
#include "TestDrapeaux.moc"
