// The letter games played in the real main window, offscreen, on a small corpus, with scripted random
// draws and virtual time: what a learner does with the keyboard, and what the window shows and says.
#include "Fixtures.h"
#include "MainWindowUnderTest.h"
#include "StartupFixture.h"
#include "core/Session.h"
#include "games/Jeux.h"
#include "games/LetterBoardView.h"
#include "games/SentenceBoardView.h"
#include "mainwindow/Demarage.h"
#include "mainwindow/VklanguesFrm.h"
#include "store/Locations.h"
#include "store/SettingsStore.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

class TestVklanguesFrm : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void hangmanTextPlayedToTheEndWithTypedKeys();
    void everyGameIsAvailableAndRandomDrawsAmongThem();
    void eachLetterGameLaysOutItsBoard_data();
    void eachLetterGameLaysOutItsBoard();
    void noFittingTextIsToldAndTheWindowStaysUsable();
    void setupEntryAsksFirstAndLooksForTheMedium();

private:
    // Starts the program on the given texts, or on 42 fixture texts.
    VklanguesFrm* start(const QList<CorpusText>& texts = {});
    QAction* action(const QString& name) const;
    LetterBoardView* boardView() const;
    int hiddenCells() const;

    std::unique_ptr<StartupFixture> m_f;
    std::unique_ptr<Demarage> m_demarage;
};

void TestVklanguesFrm::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestVklanguesFrm::init()
{
    m_f = std::make_unique<StartupFixture>(u"resources"_s);
    QVERIFY(m_f->settingsCreated);
    QVERIFY(m_f->writeCheckedFiles());
}

void TestVklanguesFrm::cleanup()
{
    m_demarage.reset();
    m_f.reset();
}

VklanguesFrm* TestVklanguesFrm::start(const QList<CorpusText>& texts)
{
    const QString corpus = m_f->resources + u"/VKData.mdb"_s;
    if (!(texts.isEmpty() ? writeFixtureCorpus(corpus, 42) : writeCorpus(corpus, texts)))
        return nullptr;
    return MainWindowUnderTest::load(*m_f, m_demarage);
}

QAction* TestVklanguesFrm::action(const QString& name) const
{
    return m_demarage->mainWindow()->findChild<QAction*>(name);
}

LetterBoardView* TestVklanguesFrm::boardView() const
{
    for (LetterBoardView* v : m_demarage->mainWindow()->findChildren<LetterBoardView*>()) {
        if (v->isVisible())
            return v;
    }
    return nullptr;
}

int TestVklanguesFrm::hiddenCells() const
{
    int hidden = 0;
    for (int n = 1; n <= 90; ++n)
        hidden += boardView()->penduText(n) == u"?"_s ? 1 : 0;
    return hidden;
}

void TestVklanguesFrm::hangmanTextPlayedToTheEndWithTypedKeys()
{
    // Every fixture text reads "le mot N", "the word N", "das Wort N" with the second word as its key.
    VklanguesFrm* main = start();
    QVERIFY(main);
    QAction* pendu = action(u"MnuJeux1"_s);
    QVERIFY(pendu && pendu->isEnabled());
    m_f->fakes.sound.played.clear();
    pendu->trigger();

    QCOMPARE(m_f->session.JeuEnCours, u"LE PENDU"_s);
    QStringList panels;
    for (const QLabel* panel : main->statusBar()->findChildren<QLabel*>())
        panels << panel->text();
    QVERIFY2(panels.contains(u"LE PENDU"_s), qPrintable(panels.join(u'|')));
    QVERIFY(boardView());
    const qint16 first = m_f->session.NumTexte;
    QCOMPARE(boardView()->penduText(1), u"?"_s);
    QCOMPARE(hiddenCells(), 3 + 4 + 4); // mot, word, wort
    // The rules are said at the start of a new game.
    QCOMPARE(m_f->fakes.sound.played.last().section(u'/', -1), u"AidePE.WAV"_s);
    QVERIFY(action(u"MnuJeux1"_s)->isChecked());

    // A letter found nowhere takes a joker ("Normal": one joker), the figure stays where it was.
    const qint16 jokers = m_f->session.JockersRestants;
    QVERIFY(jokers >= 1);
    const int answers = m_f->session.NbResultats;
    QTest::keyClick(main, Qt::Key_Z);
    QCOMPARE(m_f->session.JockersRestants, qint16(jokers - 1));
    QCOMPARE(m_f->session.NbResultats, answers);

    // Each letter uncovers every place it has in the three rows; a letter is given once per text.
    QTest::keyClicks(main, u"o"_s);
    QCOMPARE(hiddenCells(), 11 - 3);
    QCOMPARE(m_f->session.NbResultats, answers + 1);
    QTest::keyClicks(main, u"o"_s);
    QCOMPARE(m_f->session.NbResultats, answers + 1);

    const auto before = m_f->fakes.clock.now();
    m_f->fakes.sound.played.clear();
    QTest::keyClicks(main, u"mtwrd"_s);
    m_f->fakes.clock.advance(20s);

    // The text is over: each row is heard in turn four seconds apart, the pause counts down, and the
    // next text of the same game is laid out.
    const QString num = u"%1"_s.arg(first, 3, 10, QChar(u'0'));
    QStringList heard;
    for (const QString& path : std::as_const(m_f->fakes.sound.played))
        heard << path.section(u'/', -1);
    QVERIFY2(heard.contains(u"FR"_s + num + u".Wav"_s), qPrintable(heard.join(u' ')));
    QVERIFY(heard.contains(u"GB"_s + num + u".Wav"_s));
    QVERIFY(heard.contains(u"DL"_s + num + u".Wav"_s));
    QVERIFY(m_f->fakes.clock.now() - before >= 4000ms + 4000ms + 5000ms);
    QCOMPARE(m_f->session.NbResultats, answers + 6);
    QCOMPARE(m_f->session.NbBonsResultats, answers + 6);
    QCOMPARE(m_f->session.JeuEnCours, u"LE PENDU"_s);
    QVERIFY(m_f->session.NumTexte != first);
    QCOMPARE(hiddenCells(), 11);
    // A new text gives the jokers back.
    QCOMPARE(m_f->session.JockersRestants, jokers);
    QVERIFY(main->isVisible());
}

void TestVklanguesFrm::everyGameIsAvailableAndRandomDrawsAmongThem()
{
    VklanguesFrm* main = start();
    QVERIFY(main);
    for (int n = 1; n <= 8; ++n)
        QVERIFY(action(u"MnuJeux%1"_s.arg(n))->isEnabled());
    // The first game was drawn at random, and a random choice lands on a game with a board every time
    // (the picture game finds no picture among these texts: another game is drawn).
    QVERIFY(action(u"MnuAleatoire"_s)->isChecked());
    QStringList jeux;
    for (int n = 1; n <= 8; ++n)
        jeux << jeuParNumero(n)->nom;
    for (double r : {0.0, 0.3, 0.6, 0.99}) {
        m_f->fakes.random.push(r);
        action(u"MnuAleatoire"_s)->trigger();
        QVERIFY2(jeux.contains(m_f->session.JeuEnCours), qPrintable(m_f->session.JeuEnCours));
        QVERIFY(m_f->session.JeuEnCours != u"Image"_s);
        QVERIFY(m_demarage->mainWindow()->findChild<LetterBoardView*>()
                || m_demarage->mainWindow()->findChild<SentenceBoardView*>());
    }
}

void TestVklanguesFrm::eachLetterGameLaysOutItsBoard_data()
{
    QTest::addColumn<int>("game");
    QTest::addColumn<QString>("name");
    QTest::newRow("hangman") << 1 << u"LE PENDU"_s;
    QTest::newRow("anagram") << 2 << u"L'ANAGRAMME"_s;
    QTest::newRow("caterpillar") << 3 << u"La CHENILLE"_s;
}

void TestVklanguesFrm::eachLetterGameLaysOutItsBoard()
{
    QFETCH(int, game);
    QFETCH(QString, name);
    VklanguesFrm* main = start();
    QVERIFY(main);
    action(u"MnuJeux%1"_s.arg(game))->trigger();
    QCOMPARE(m_f->session.JeuEnCours, name);
    QVERIFY(boardView());
    QVERIFY(boardView()->width() > 0 && boardView()->height() > 0);
    // The menus and buttons are usable again once the board is laid out.
    QVERIFY(action(u"MnuJeux1"_s)->isEnabled());
}

void TestVklanguesFrm::noFittingTextIsToldAndTheWindowStaysUsable()
{
    // No key word in French and no text fit for the sentence rows: nothing fits any game.
    QList<CorpusText> texts;
    for (int n = 1; n <= 6; ++n) {
        CorpusText t = fixtureText(n, 9);
        t.keys[3] = {QString(), QString(), QString()};
        t.phrase = {};
        texts << t;
    }
    VklanguesFrm* main = start(texts);
    QVERIFY(main);
    QVERIFY(main->isVisible());
    QVERIFY(!m_f->fakes.messages.texts.isEmpty());
    QVERIFY(m_f->fakes.messages.texts.first().contains(u"Aucun texte"_s));
    QVERIFY(action(u"MnuJeux1"_s)->isEnabled());
}

void TestVklanguesFrm::setupEntryAsksFirstAndLooksForTheMedium()
{
    VklanguesFrm* main = start();
    QVERIFY(main);
    m_f->fakes.messages.answers = {MessageBoxes::Answer::Cancel};
    action(u"MnuSetup"_s)->trigger();
    QCOMPARE(m_f->fakes.messages.titles, QStringList {u"Demande de confirmation"_s});

    // Confirmed, with no medium mounted: the learner is asked to insert it, told it is not there, and
    // how the program is installed here; the play goes on.
    m_f->fakes.messages.texts.clear();
    m_f->fakes.messages.titles.clear();
    m_f->fakes.messages.answers = {MessageBoxes::Answer::Ok, MessageBoxes::Answer::Yes};
    action(u"MnuSetup"_s)->trigger();
    QCOMPARE(m_f->fakes.messages.texts.size(), 4);
    QCOMPARE(m_f->fakes.messages.texts.at(2), u"CD ROM introuvable, retour au logiciel."_s);
    QVERIFY(m_f->fakes.messages.texts.last().contains(u"outils de paquets du système"_s));
    QVERIFY(main->isVisible());
    QCOMPARE(main->exitCode(), 0);
}

QTEST_MAIN(TestVklanguesFrm)
#include "TestVklanguesFrm.moc"
