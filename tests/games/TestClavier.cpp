#include "LetterGameFixture.h"
#include "games/Anagramme.h"
#include "games/Chenille.h"
#include "games/Clavier.h"
#include "games/Pendu.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

// The on-screen keyboard: its three layouts and vowel marks, clicks and typed keys handed to the
// hangman and the anagram, in the order typed, and only to a board that takes letters and input.
class TestClavier : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void layouts_data();
    void layouts();
    void keyGeometry_data();
    void keyGeometry();
    void changingTheLayoutEnablesEveryKeyAgain();
    void typedKeys_data();
    void typedKeys();
    void hangmanTakesALetterOncePerText();
    void everyHangmanRowCanBeCompletedWithTheKeys_data();
    void everyHangmanRowCanBeCompletedWithTheKeys();
    void anagramTakesALetterAgainAndAgain();
    void rightButtonAsksForTheMenu();
    void keysTypedWhileAnswersAreHandledCountInOrder();
    void keysTypedForAFinishedTextAreDropped();
    void keysAreGivenOnlyToTheLetterGames();

private:
    void start(const QString& jeu);

    std::unique_ptr<FakeServices> m_fakes;
    std::unique_ptr<Session> m_session;
    std::unique_ptr<RecordingSink> m_sink;
    std::unique_ptr<LetterBoard> m_board;
    std::unique_ptr<Clavier> m_clavier;
};

void TestClavier::init()
{
    m_fakes = std::make_unique<FakeServices>();
    m_session = std::make_unique<Session>();
    setUpSession(*m_session, u"LE PENDU"_s);
    m_sink = std::make_unique<RecordingSink>(*m_session);
    m_clavier = std::make_unique<Clavier>(*m_session, *m_sink);
    m_board.reset();
}

// A hangman or anagram text ("chat" / "cat"), with the keyboard shown as a game start shows it.
void TestClavier::start(const QString& jeu)
{
    setUpSession(*m_session, jeu);
    prepareRows(*m_session, u"chat"_s, u"cat"_s);
    if (jeu == u"L'ANAGRAMME"_s)
        m_board = std::make_unique<Anagramme>(*m_session, m_fakes->services, *m_sink);
    else
        m_board = std::make_unique<Pendu>(*m_session, m_fakes->services, *m_sink);
    m_board->Affiche();
    thirdOutOfPlayFound(*m_session);
    m_clavier->setBoard(m_board.get());
    m_clavier->AfficheClavier(true);
}

void TestClavier::layouts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("marque");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("underlined");
    QTest::newRow("alphabetical") << 1 << true << u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s << u"AEIOU"_s;
    QTest::newRow("azerty") << 2 << true << u"AZERTYUIOPQSDFGHJKLMWXCVBN"_s << u"AEUIO"_s;
    QTest::newRow("qwerty") << 3 << true << u"QWERTYUIOPASDFGHJKLMZXCVBN"_s << u"EUIOA"_s;
    QTest::newRow("any other type is qwerty") << 7 << true << u"QWERTYUIOPASDFGHJKLMZXCVBN"_s << u"EUIOA"_s;
    QTest::newRow("type 0 is qwerty") << 0 << false << u"QWERTYUIOPASDFGHJKLMZXCVBN"_s << QString();
    QTest::newRow("alphabetical, vowels not marked") << 1 << false << u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s << QString();
}

void TestClavier::layouts()
{
    QFETCH(int, type);
    QFETCH(bool, marque);
    QFETCH(QString, keys);
    QFETCH(QString, underlined);
    m_session->TypeClavier = qint16(type);
    m_session->ClavierMarque = marque ? kTrue : kFalse;
    QSignalSpy changed(m_clavier.get(), &Clavier::changed);
    m_clavier->DisposeClavier();
    QVERIFY(!changed.isEmpty());
    QVERIFY(!m_clavier->isVisible());
    QString shown;
    QString marked;
    for (int i = 1; i <= 26; ++i) {
        shown += m_clavier->Cla(i).caption;
        if (m_clavier->Cla(i).underlined)
            marked += m_clavier->Cla(i).caption;
        QVERIFY(m_clavier->Cla(i).enabled);
    }
    QCOMPARE(shown, keys);
    // Exactly the five vowels, "Y" never.
    QCOMPARE(marked, underlined);
    for (int i = 1; i <= 26; ++i)
        QCOMPARE(m_clavier->keyOf(keys.mid(i - 1, 1)), i);
    QCOMPARE(m_clavier->keyOf(u"É"_s), 0);
    QCOMPARE(m_clavier->keyOf(QString()), 0);
}

void TestClavier::keyGeometry_data()
{
    QTest::addColumn<int>("largeur");
    QTest::addColumn<int>("hauteur");
    QTest::addColumn<int>("key");
    QTest::addColumn<QRect>("rect");
    // LargeurJeu 13000: keys of 1000 twips; rows at 50 × r + (r − 0.5) × k, shifted by half a key per row.
    QTest::newRow("key 1") << 13000 << 10000 << 1 << QRect(1000, 550, 1000, 1000);
    QTest::newRow("key 10") << 13000 << 10000 << 10 << QRect(10000, 550, 1000, 1000);
    QTest::newRow("key 11, second row half a key in") << 13000 << 10000 << 11 << QRect(1500, 1600, 1000, 1000);
    QTest::newRow("key 21, third row a key in") << 13000 << 10000 << 21 << QRect(2000, 2650, 1000, 1000);
    QTest::newRow("key 26") << 13000 << 10000 << 26 << QRect(7000, 2650, 1000, 1000);
    QTest::newRow("no key 27") << 13000 << 10000 << 27 << QRect();
    // A wide play area: a thirteenth (1385) would end the third row below the panel (3974 high); the keys
    // take (3974 − 150) / 3.5 and the rows are centred.
    QTest::newRow("wide, key 1") << 18000 << 9935 << 1 << QRect(2994, 596, 1092, 1092);
    QTest::newRow("wide, key 26") << 18000 << 9935 << 26 << QRect(9546, 2880, 1092, 1092);
}

void TestClavier::keyGeometry()
{
    QFETCH(int, largeur);
    QFETCH(int, hauteur);
    QFETCH(int, key);
    QFETCH(QRect, rect);
    QCOMPARE(Clavier::keyRect(key, largeur, hauteur), rect);
    const QRect panel = Clavier::panelRect(largeur, hauteur, 1585, 535);
    if (largeur == 13000)
        QCOMPARE(panel, QRect(1585, 6535, 13000, 4000));
    // Every key lies inside the panel.
    if (!rect.isNull())
        QVERIFY(QRect(QPoint(0, 0), panel.size()).contains(rect));
}

void TestClavier::changingTheLayoutEnablesEveryKeyAgain()
{
    start(u"LE PENDU"_s);
    m_clavier->Cla_MouseDown(m_clavier->keyOf(u"C"_s), Qt::LeftButton);
    m_clavier->Cla_MouseDown(m_clavier->keyOf(u"Z"_s), Qt::LeftButton);
    QVERIFY(!m_clavier->Cla(m_clavier->keyOf(u"C"_s)).enabled);
    QVERIFY(!m_clavier->Cla(m_clavier->keyOf(u"Z"_s)).enabled);
    m_session->TypeClavier = 3;
    m_clavier->ChargeClavier();
    for (int i = 1; i <= 26; ++i)
        QVERIFY2(m_clavier->Cla(i).enabled, qPrintable(m_clavier->Cla(i).caption));
    QCOMPARE(m_clavier->Cla(1).caption, u"Q"_s);
    // The hangman text goes on: "C" is given a second time, and is good again in the rows.
    m_clavier->Cla_MouseDown(m_clavier->keyOf(u"C"_s), Qt::LeftButton);
    QCOMPARE(m_sink->answers, (QList<int> {1, 0, 1}));
}

void TestClavier::typedKeys_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key"); // key that acts as clicked, 0 for none
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QString>("row1");
    QTest::newRow("azerty: Q is key 11") << 2 << u"q"_s << 11 << QList<int> {0} << u"####"_s;
    QTest::newRow("azerty: a is key 1") << 2 << u"a"_s << 1 << QList<int> {1} << u"##a#"_s;
    QTest::newRow("qwerty: capital A is key 11") << 3 << u"A"_s << 11 << QList<int> {1} << u"##a#"_s;
    QTest::newRow("alphabetical: h is key 8") << 1 << u"h"_s << 8 << QList<int> {1} << u"#h##"_s;
    QTest::newRow("letter with blanks around") << 1 << u" t "_s << 20 << QList<int> {1} << u"###t"_s;
    QTest::newRow("accented letter matches no key") << 1 << u"à"_s << 0 << QList<int> {} << u"####"_s;
    QTest::newRow("capital accented letter") << 2 << u"Ç"_s << 0 << QList<int> {} << u"####"_s;
    QTest::newRow("sharp s") << 1 << u"ß"_s << 0 << QList<int> {} << u"####"_s;
    QTest::newRow("digit") << 1 << u"7"_s << 0 << QList<int> {} << u"####"_s;
    QTest::newRow("blank") << 1 << u" "_s << 0 << QList<int> {} << u"####"_s;
    QTest::newRow("apostrophe") << 1 << u"'"_s << 0 << QList<int> {} << u"####"_s;
    QTest::newRow("nothing (a dead key)") << 1 << QString() << 0 << QList<int> {} << u"####"_s;
    QTest::newRow("two characters") << 1 << u"ch"_s << 0 << QList<int> {} << u"####"_s;
}

void TestClavier::typedKeys()
{
    QFETCH(int, type);
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QList<int>, answers);
    QFETCH(QString, row1);
    m_session->TypeClavier = qint16(type);
    m_clavier->ChargeClavier();
    start(u"LE PENDU"_s);
    m_clavier->Form_KeyPress(typed);
    QCOMPARE(m_sink->answers, answers);
    QCOMPARE(m_sink->gestions, key > 0 ? 1 : 0);
    QCOMPARE(captions(*m_board, true, 1, 4), row1);
    for (int i = 1; i <= 26; ++i)
        QCOMPARE(m_clavier->Cla(i).enabled, i != key);
    // Typing stays possible afterwards.
    m_clavier->Form_KeyPress(u"c"_s);
    QCOMPARE(captions(*m_board, true, 1, 1), u"C"_s);
}

void TestClavier::hangmanTakesALetterOncePerText()
{
    start(u"LE PENDU"_s);
    const int z = m_clavier->keyOf(u"Z"_s);
    m_clavier->Form_KeyPress(u"z"_s);
    QCOMPARE(m_sink->answers, QList<int> {0});
    QVERIFY(!m_clavier->Cla(z).enabled);
    // The same letter again, typed or clicked: the key is disabled, nothing is counted.
    m_clavier->Form_KeyPress(u"Z"_s);
    m_clavier->Cla_MouseDown(z, Qt::LeftButton);
    QCOMPARE(m_sink->answers, QList<int> {0});
    QCOMPARE(m_sink->gestions, 1);

    const int a = m_clavier->keyOf(u"A"_s);
    m_clavier->Cla_MouseDown(a, Qt::LeftButton);
    QCOMPARE(m_sink->answers, (QList<int> {0, 1}));
    QVERIFY(!m_clavier->Cla(a).enabled);
    m_clavier->Form_KeyPress(u"a"_s);
    QCOMPARE(m_sink->answers, (QList<int> {0, 1}));
    QCOMPARE(captions(*m_board, true, 1, 4), u"##a#"_s);
    QCOMPARE(captions(*m_board, true, 31, 3), u"#a#"_s);

    // A new text shows the keyboard with every key enabled again.
    m_clavier->AfficheClavier(true);
    QVERIFY(m_clavier->Cla(a).enabled && m_clavier->Cla(z).enabled);
}

void TestClavier::everyHangmanRowCanBeCompletedWithTheKeys_data()
{
    QTest::addColumn<QString>("row1");
    QTest::addColumn<QString>("row2");
    QTest::addColumn<QString>("shown1");
    QTest::newRow("inverted exclamation mark") << u"¡Hola!"_s << u"Hi!"_s << u"¡####!"_s;
    QTest::newRow("inverted question mark") << u"¿Dónde"_s << u"Where"_s << u"¿#####"_s;
    QTest::newRow("ligature oe") << u"cœur"_s << u"heart"_s << u"#œ##"_s;
    QTest::newRow("digits") << u"le 14 juillet"_s << u"14 July"_s << u"## 14 #######"_s;
    QTest::newRow("sharp s found by B") << u"groß"_s << u"big"_s << u"####"_s;
}

void TestClavier::everyHangmanRowCanBeCompletedWithTheKeys()
{
    QFETCH(QString, row1);
    QFETCH(QString, row2);
    QFETCH(QString, shown1);
    setUpSession(*m_session, u"LE PENDU"_s);
    prepareRows(*m_session, row1, row2);
    m_board = std::make_unique<Pendu>(*m_session, m_fakes->services, *m_sink);
    m_board->Affiche();
    thirdOutOfPlayFound(*m_session);
    m_clavier->setBoard(m_board.get());
    m_clavier->AfficheClavier(true);
    // Only what a key can give is hidden.
    QCOMPARE(captions(*m_board, true, 1, int(row1.size())), shown1);
    for (int i = 1; i <= 26 && m_sink->fins == 0; ++i)
        m_clavier->Cla_MouseDown(i, Qt::LeftButton);
    QCOMPARE(m_sink->fins, 1);
    QCOMPARE(captions(*m_board, true, 1, int(row1.size())), QString(row1).replace(0, 1, row1.at(0).toUpper()));
}

void TestClavier::anagramTakesALetterAgainAndAgain()
{
    start(u"L'ANAGRAMME"_s);
    const int c = m_clavier->keyOf(u"C"_s);
    m_clavier->Cla_MouseDown(c, Qt::LeftButton);
    QVERIFY(m_clavier->Cla(c).enabled);
    m_clavier->Form_KeyPress(u"c"_s);
    m_clavier->Cla_MouseDown(c, Qt::LeftButton);
    // C is expected first in both rows, then no more.
    QCOMPARE(m_sink->answers, (QList<int> {1, 0, 0}));
    m_clavier->Form_KeyPress(u"h"_s);
    m_clavier->Cla_MouseDown(m_clavier->keyOf(u"A"_s), Qt::LeftButton);
    m_clavier->Form_KeyPress(u"t"_s);
    QCOMPARE(m_sink->answers, (QList<int> {1, 0, 0, 1, 1, 1}));
    QCOMPARE(m_sink->gestions, 6);
    QCOMPARE(captions(*m_board, true, 1, 4), u"Chat"_s);
    QCOMPARE(captions(*m_board, true, 31, 3), u"Cat"_s);
    QCOMPARE(m_sink->fins, 1);
    for (int i = 1; i <= 26; ++i)
        QVERIFY(m_clavier->Cla(i).enabled);
}

void TestClavier::rightButtonAsksForTheMenu()
{
    start(u"LE PENDU"_s);
    QSignalSpy menu(m_clavier.get(), &Clavier::menuRequested);
    m_clavier->Cla_MouseDown(m_clavier->keyOf(u"C"_s), Qt::RightButton);
    QCOMPARE(menu.count(), 1);
    QVERIFY(m_sink->answers.isEmpty());
    QVERIFY(m_clavier->Cla(m_clavier->keyOf(u"C"_s)).enabled);
    QCOMPARE(captions(*m_board, true, 1, 4), u"####"_s);
}

void TestClavier::keysTypedWhileAnswersAreHandledCountInOrder()
{
    start(u"L'ANAGRAMME"_s);
    // Letters typed while the scoring handles one (a row's sound plays on, the next slot's sound is still
    // to come) are each handled at once, in the order typed.
    m_sink->onGestion = [&] {
        m_sink->onGestion = nullptr;
        m_clavier->Form_KeyPress(u"h"_s);
        QCOMPARE(captions(*m_board, true, 1, 4), u"Ch#_"_s);
        m_clavier->Form_KeyPress(u"5"_s);
        m_clavier->Form_KeyPress(u"z"_s);
    };
    m_clavier->Form_KeyPress(u"c"_s);
    QCOMPARE(m_sink->answers, (QList<int> {1, 1, 0}));
    QCOMPARE(m_sink->gestions, 3);
    QCOMPARE(captions(*m_board, true, 1, 4), u"Ch#_"_s);
    // Clicks take the same path.
    m_clavier->Cla_MouseDown(m_clavier->keyOf(u"A"_s), Qt::LeftButton);
    QCOMPARE(m_sink->answers, (QList<int> {1, 1, 0, 1}));
}

void TestClavier::keysTypedForAFinishedTextAreDropped()
{
    start(u"L'ANAGRAMME"_s);
    // The letter typed first finishes the text (the board closes); those typed during its end are
    // given neither to this board nor to the next.
    m_sink->onGestion = [&] {
        m_sink->onGestion = nullptr;
        m_board->setInputOpen(false);
        m_clavier->Form_KeyPress(u"h"_s);
    };
    m_clavier->Form_KeyPress(u"c"_s);
    QCOMPARE(m_sink->answers, QList<int> {1});
    QCOMPARE(captions(*m_board, true, 1, 4), u"C#__"_s);
    // Neither typed letters nor clicks reach a closed board.
    m_clavier->Form_KeyPress(u"h"_s);
    m_clavier->Cla_MouseDown(m_clavier->keyOf(u"H"_s), Qt::LeftButton);
    QCOMPARE(m_sink->answers, QList<int> {1});
    QCOMPARE(m_sink->gestions, 1);
}

void TestClavier::keysAreGivenOnlyToTheLetterGames()
{
    // A board that takes no letters (the caterpillar's is played on its own cells): a key gives it
    // nothing and stays enabled; the scoring still looks at the slots, as after any click.
    Session& s = *m_session;
    setUpSession(s, u"La CHENILLE"_s);
    prepareRows(s, u"chat"_s, u"cat"_s);
    m_board = std::make_unique<Chenille>(s, m_fakes->services, *m_sink);
    m_board->Affiche();
    m_clavier->setBoard(m_board.get());
    m_clavier->AfficheClavier(true);
    const int c = m_clavier->keyOf(u"C"_s);
    m_clavier->Form_KeyPress(u"c"_s);
    m_clavier->Cla_MouseDown(c, Qt::LeftButton);
    QVERIFY(m_sink->answers.isEmpty());
    QCOMPARE(m_sink->gestions, 2);
    QVERIFY(m_clavier->Cla(c).enabled);

    // Hidden for the other games; keys keep their state until shown again.
    m_clavier->AfficheClavier(false);
    QVERIFY(!m_clavier->isVisible());
    QVERIFY(m_clavier->Cla(c).enabled);
}

QTEST_GUILESS_MAIN(TestClavier)
#include "TestClavier.moc"
