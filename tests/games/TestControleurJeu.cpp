/*
 * Checks the game controller: it starts a game on a board built by a factory, lays out the view
 * and plays sounds. When a text ends it sounds the found slots, runs the pause and chains to the
 * next text; it also draws games in random mode and texts in review order. initTestCase writes two
 * corpora once, init rebuilds the session and corpus for each test, and makeController wires the
 * services, the Resultat and the controller to a factory that builds FakeBoards only for games 1
 * to 3. Time moves only when a test calls the fake clock's advance, so sound gaps and pause steps
 * are compared as exact virtual milliseconds.
 */
#include "FakeGameView.h"
#include "Fixtures.h"
#include "core/Session.h"
#include "games/ControleurJeu.h"
#include "games/Drapeaux.h"
#include "games/Jeux.h"
#include "games/Resultat.h"
#include "store/Corpus.h"
#include "store/Review.h"
#include "store/SettingsStore.h"
#include "store/SettingsTable.h"
#include "store/UserSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {
// Indexes into a CorpusText's per-language arrays, in the order texte fills its text list: index 0
// holds the pinyin and index 1 the German sentence.
constexpr std::size_t CH = 0, DL = 1;

// Builds text number num in family 1, with the same five sentences, hanzi and phrase flags for
// every number, so tests can tell texts apart only by their numbers.
CorpusText texte(int num)
{
    CorpusText t;
    t.num = num;
    t.famille = 1;
    t.text = {u"hei1 mao1"_s, u"die Katze"_s, u"el gato"_s, u"le chat"_s, u"the cat"_s};
    // Every language gets "2" as key word 1 and empty key words 2 and 3; initTestCase clears the
    // German one to make a corpus where no text fits a German third language.
    for (auto& k : t.keys)
        k = {u"2"_s, QString(), QString()};
    t.hanzi = u"黑 猫"_s;
    t.phrase = {true, true, true, true, true};
    return t;
}

// Sound output that notes the virtual time of every request.
class TimedSound final : public SoundOutput
{
public:
    // Holds a reference to the clock, so the clock must outlive this object; tests create it on
    // the stack next to the fakes it reads.
    explicit TimedSound(const Clock& clock)
        : m_clock(clock)
    {
    }
    // Stores the path with the virtual time of the request, so a test can subtract two entries,
    // e.g. 4000 ms between slot 1 and slot 2.
    void play(const QString& path) override { played << qMakePair(path, m_clock.now()); }
    void stop() override { }
    QList<QPair<QString, std::chrono::milliseconds>> played;

private:
    const Clock& m_clock;
};
} // namespace

// One controller per test on top of a fresh session, fakes and corpus; the temporary directory and
// the corpus paths last for the whole test case.
class TestControleurJeu : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void startLaysOutTheGame();
    void gamesWithoutABoardDoNotStart();
    void endOfTextSoundsThenCountsThePauseDown();
    void answersDuringTheEndAreRefusedAndNothingWaits();
    void textEndingAtOnceChainsAfterItsPause();
    void suiteHoldsThePauseUntilClickedAgain();
    void pauseOffWaitsThePauseTime();
    void gameChosenDuringThePauseStopsTheChain();
    void gameChosenDuringTheSoundsStopsTheEnd();
    void slots1And3AreHeardFourSecondsApart();
    void randomModeDrawsOnlyAllowedGamesWithABoard();
    void randomModeFallsBackOnGamesWithABoard();
    void noFittingTextTellsTheLearner();
    void noFittingTextInRandomModeTriesTheOtherGames();
    void rulesButtonAppearsAfterTheFirstTextWithSetting2();
    void thirdLanguageAtLevel0IsShownSolvedWithoutRules();
    void rulesButtonReplaysTheRules();
    void chinesePictureWhenItsSlotIsFound();
    void menuSettingsAreApplied();
    void reviewDrawsDueTextsFirstAndRecordsEachText();
    void randomModeDrawsInReviewOrder();

private:
    // A null sound uses the fake sound of m_fakes; a TimedSound passed here replaces it for tests
    // that need request times.
    void makeController(SoundOutput* sound = nullptr);
    // The cast holds only because both factories used in these tests build FakeBoard objects.
    FakeBoard* board() const { return static_cast<FakeBoard*>(m_controleur->board()); }

    // Holds both corpus files and the "car" picture directory until the test case ends.
    QTemporaryDir m_dir;
    QString m_corpusPath;
    QString m_emptyPath;
    Session m_session;
    std::unique_ptr<FakeServices> m_fakes;
    std::unique_ptr<Services> m_services;
    std::unique_ptr<FakeGameView> m_view;
    std::unique_ptr<Options> m_options;
    std::unique_ptr<Corpus> m_corpus;
    std::unique_ptr<Resultat> m_resultat;
    std::unique_ptr<ControleurJeu> m_controleur;
    // Each game number the factory built a board for, probes included, so a test can count how
    // often a game's board was made.
    QList<int> m_boardsMade;
};

// Writes eight texts (text 5 has image 1) to the main corpus, then the same texts without German
// key word 1 to a second corpus.
void TestControleurJeu::initTestCase()
{
    QList<CorpusText> texts;
    for (int n = 1; n <= 8; ++n)
        texts << texte(n);
    // Index 4 is text number 5, since numbering starts at 1.
    texts[4].image = 1;
    m_corpusPath = m_dir.filePath(u"VKData.mdb"_s);
    QVERIFY(writeCorpus(m_corpusPath, texts));
    // No text has key word 1 in German.
    for (CorpusText& t : texts) {
        // Clearing key word 1 and the phrase flag in the DL slot leaves no text usable with
        // German; noFittingText tests open this file.
        t.keys[DL][0].clear();
        t.phrase[DL] = false;
    }
    m_emptyPath = m_dir.filePath(u"SansAllemand.mdb"_s);
    QVERIFY(writeCorpus(m_emptyPath, texts));
    // RepCaracteres points at this directory; chinesePictureWhenItsSlotIsFound writes its BMP
    // files here.
    QDir().mkpath(m_dir.filePath(u"car"_s));
}

void TestControleurJeu::init()
{
    // A fresh Session per test: French and English in play, German third but unused, the pause
    // shown for 5 s, the spoken rules on, and 10 results counted as right out of 10.
    m_session = Session();
    m_session.Langue1 = u"FR"_s;
    m_session.Langue2 = u"GB"_s;
    m_session.Langue3 = u"DL"_s;
    m_session.Langue3Utilise = 0;
    m_session.RepSonsFR = u"/s/fr"_s;
    m_session.RepSonsGB = u"/s/gb"_s;
    m_session.RepSonsDL = u"/s/dl"_s;
    m_session.RepSonsCH = u"/s/ch"_s;
    m_session.RepCaracteres = m_dir.filePath(u"car"_s);
    m_session.NbBonsResultats = 10;
    m_session.NbResultats = 10;
    m_session.PauseAffichage = kTrue;
    m_session.PauseTempo = 5;
    m_session.AideVocaleActif = 1;
    m_session.CaractereVoir = 0;
    m_fakes = std::make_unique<FakeServices>();
    m_view = std::make_unique<FakeGameView>();
    m_options = std::make_unique<Options>(m_session);
    // The main corpus is reopened for each test; tests that need the empty one replace it before
    // calling makeController.
    m_corpus = Corpus::open(m_corpusPath);
    QVERIFY(m_corpus);
    m_corpus->SelectionDesTextes(u"Fam111111111"_s);
    m_boardsMade.clear();
}

void TestControleurJeu::cleanup()
{
    // The controller goes first, then the objects it was built from, in the reverse of the order
    // they were made.
    m_controleur.reset();
    m_resultat.reset();
    m_corpus.reset();
    m_options.reset();
    m_view.reset();
    m_services.reset();
    m_fakes.reset();
}

void TestControleurJeu::makeController(SoundOutput* sound)
{
    // Services is rebuilt for each controller so a TimedSound can stand in for the fake sound.
    m_services = std::make_unique<Services>(
        Services {m_fakes->clock, m_fakes->random, sound ? *sound : m_fakes->sound, m_fakes->messages});
    m_resultat = std::make_unique<Resultat>(m_session, *m_services, *m_view, *m_options);
    // Games above 3 get no board, which makes jeuDisponible false for them and lets the
    // random-mode tests check the fallback to games that have one.
    auto factory = [this](int n) -> std::unique_ptr<GameBoard> {
        if (n > 3)
            return nullptr;
        // Noted before the board is built, so probes count too; pauseOffWaitsThePauseTime expects
        // three boards for game 1.
        m_boardsMade << n;
        return std::make_unique<FakeBoard>(n, m_session, *m_resultat);
    };
    m_controleur
        = std::make_unique<ControleurJeu>(m_session, *m_services, *m_corpus, *m_view, *m_resultat, *m_options, factory);
}

// JockerPendu 2 is expected to become two jokers left with both joker buttons shown; game 1 is
// expected to take length 20 and show the keyboard, game 3 length 18 and no keyboard.
void TestControleurJeu::startLaysOutTheGame()
{
    m_session.JockerPendu = 2;
    makeController();
    QSignalSpy launched(m_controleur.get(), &ControleurJeu::jeuLance);
    m_view->toneBand = true;
    m_session.NumeroLigneAccent = 9;
    QVERIFY(m_controleur->LanceJeu(1));
    QCOMPARE(launched.size(), 1);
    // Commands are neutralised first and released last, so the learner cannot act while the board
    // is laid out.
    QCOMPARE(m_view->log.first(), u"Neutralise"_s);
    QCOMPARE(m_view->log.last(), u"Libere"_s);
    QVERIFY(m_view->log.contains(u"Board 1"_s));
    QVERIFY(m_view->commandsEnabled);
    // The rules word for word, then the keys.
    QCOMPARE(m_view->status1, u"Remplacez les '?' par des lettres en cliquant sur le clavier.  "_s + keyHelp(1));
    QVERIFY(keyHelp(1).contains(u"F5"_s));
    QCOMPARE(m_view->status2, u"LE PENDU"_s);
    QCOMPARE(m_session.JeuEnCours, u"LE PENDU"_s);
    QCOMPARE(m_session.LongueurMax, qint16(20));
    QVERIFY(!m_view->toneBand);
    QCOMPARE(m_session.NumeroLigneAccent, qint16(1));
    QVERIFY(m_view->keyboard);
    QVERIFY(m_view->characterMarks);
    QCOMPARE(m_view->logoTurns, 1);
    QVERIFY(m_view->joker1 && m_view->joker2);
    QCOMPARE(m_session.JockersRestants, qint16(2));
    QVERIFY(m_view->rulesVisible);
    QCOMPARE(m_fakes->sound.played.size(), 1);
    QVERIFY(m_fakes->sound.played.first().endsWith(u"/AidePE.WAV"_s));
    QCOMPARE(board()->laidOut, 1);
    QCOMPARE(m_session.MotsCle[1], u"chat"_s);
    // The third language is out of play: its slot counts as found.
    QCOMPARE(m_session.EtatLangue[3], qint16(100));
    QVERIFY(isTrue(m_session.LangueFinie[3]));
    QVERIFY(!isTrue(m_session.LangueFinie[1]));

    m_session.AideEnLigneActif = kFalse;
    m_view->status1.clear();
    QVERIFY(m_controleur->LanceJeu(3));
    QVERIFY(m_view->status1.isEmpty());
    QVERIFY(!m_view->keyboard);
    QCOMPARE(m_session.LongueurMax, qint16(18));
}

// Game 6 has no board in this factory and game 0 is refused too; neither sets JeuEnCours, and
// choosing game 6 from the menu leaves the commands enabled.
void TestControleurJeu::gamesWithoutABoardDoNotStart()
{
    makeController();
    QVERIFY(m_controleur->jeuDisponible(2));
    QVERIFY(!m_controleur->jeuDisponible(6));
    QVERIFY(!m_controleur->LanceJeu(6));
    QVERIFY(!m_controleur->LanceJeu(0));
    QVERIFY(m_session.JeuEnCours.isEmpty());
    m_controleur->MnuJeux_Click(6);
    QVERIFY(m_view->commandsEnabled);
    // Before any game, replaying the current game does nothing.
    m_controleur->RelanceJeu();
    QVERIFY(!m_controleur->board());
}

// The expected timeline: slot 1's sound when the answer ends the text, slot 2's at 4 s, then a
// pause counted down from 5 to 1, one caption a second, and the next launch at 4 + 5 = 9 s.
void TestControleurJeu::endOfTextSoundsThenCountsThePauseDown()
{
    TimedSound sound(m_fakes->clock);
    makeController(&sound);
    QVERIFY(m_controleur->LanceJeu(1));
    const qint16 first = m_session.NumTexte;
    sound.played.clear();
    const auto start = m_fakes->clock.now();
    std::chrono::milliseconds startedAt {0};
    // Connected after the first launch, so startedAt records only the launch of the next text.
    connect(m_controleur.get(), &ControleurJeu::jeuLance, this, [&] { startedAt = m_fakes->clock.now(); });

    // Slots 1 and 2 found with slot 3 out of play finish the text.
    board()->trouve({1, 2});
    // The answer's handler returns at once, with the first sound played and the rest to come.
    QCOMPARE(sound.played.size(), 1);
    // No blocking wait: later steps are scheduled on the clock, and advance runs them.
    QVERIFY(m_fakes->clock.waits.empty());
    m_fakes->clock.advance(20s);

    // Sound names are the language code plus the text number padded to three digits, e.g. text 6
    // gives FR006.Wav in /s/fr.
    QCOMPARE(sound.played.at(0).first, u"/s/fr/FR%1.Wav"_s.arg(first, 3, 10, QChar(u'0')));
    QCOMPARE(sound.played.at(1).first, u"/s/gb/GB%1.Wav"_s.arg(first, 3, 10, QChar(u'0')));
    QCOMPARE(sound.played.at(1).second - sound.played.at(0).second, 4000ms);
    QCOMPARE(m_view->pauseCaptions,
             (QStringList {u"Pause 5"_s, u"Pause 4"_s, u"Pause 3"_s, u"Pause 2"_s, u"Pause 1"_s}));
    QCOMPARE(startedAt - start, 9000ms);
    QVERIFY(m_session.NumTexte != first);
    QVERIFY(!m_view->pauseVisible);
    QVERIFY(!m_controleur->pauseVisible());
    // The ended text adds one right result, from 10 to 11.
    QCOMPARE(m_session.NbBonsResultats, 11);
}

// After the end, the old board refuses answers, and a second FinDeJeu neither plays more sounds
// nor launches a second text.
void TestControleurJeu::answersDuringTheEndAreRefusedAndNothingWaits()
{
    makeController();
    QVERIFY(m_controleur->LanceJeu(1));
    QSignalSpy launched(m_controleur.get(), &ControleurJeu::jeuLance);
    FakeBoard* ended = board();
    ended->trouve({1, 2});
    // The text is over: its board takes no more answers while its sounds and pause run, and a second
    // end reported meanwhile starts nothing more.
    QVERIFY(!ended->acceptsInput());
    m_controleur->FinDeJeu();
    m_fakes->clock.advance(2s);
    // At 2 s slot 2's sound, due at 4 s, has not played yet.
    QCOMPARE(m_fakes->sound.played.size(), 2); // the rules at the start, slot 1
    QCOMPARE(launched.size(), 0);
    // At 9 s in all, the 4 s of sounds and the 5 s pause are over and the next text has launched.
    m_fakes->clock.advance(7s);
    QCOMPARE(launched.size(), 1);
    QVERIFY(board()->acceptsInput());
    QVERIFY(m_fakes->clock.waits.empty());
}

// Each board of this factory has nothing to find, so every text ends during its layout and the
// next one launches from the clock rather than from inside the previous launch.
void TestControleurJeu::textEndingAtOnceChainsAfterItsPause()
{
    // A text with nothing to find ends while it is laid out (here, by the reveal of the third language
    // played at level 0): it takes no answer, its end runs its sounds and its own pause, and the games
    // chain on, one after another, without piling up on the stack.
    m_session.Langue3Utilise = 1;
    m_session.Langue3Niveau = 0;
    m_session.PauseTempo = 3;
    makeController();
    // Built after makeController because the boards need m_resultat; the controller made there is
    // replaced by this one.
    auto factory = [this](int n) -> std::unique_ptr<GameBoard> {
        if (n > 3)
            return nullptr;
        auto b = std::make_unique<FakeBoard>(n, m_session, *m_resultat);
        b->toFind = {0, 0, 0, 0};
        return b;
    };
    m_controleur
        = std::make_unique<ControleurJeu>(m_session, *m_services, *m_corpus, *m_view, *m_resultat, *m_options, factory);
    QSignalSpy launched(m_controleur.get(), &ControleurJeu::jeuLance);
    QVERIFY(m_controleur->LanceJeu(2));
    for (int i = 1; i <= 3; ++i) {
        QCOMPARE(launched.size(), i);
        QVERIFY(!board()->acceptsInput());
        QVERIFY(!m_view->rulesVisible);
        // The three slots heard 4 s apart, then the pause of 3 s.
        m_fakes->clock.advance(8s);
        QVERIFY(m_view->pauseVisible);
        QCOMPARE(m_view->pauseCaption, u"Pause 3"_s);
        m_fakes->clock.advance(3s);
    }
}

// The pause starts at 4 s; a click at 5.5 s turns the caption to "Suite" and holds it, and a
// second click at 20 s lets the countdown go on to "Pause 1" and the next launch.
void TestControleurJeu::suiteHoldsThePauseUntilClickedAgain()
{
    makeController();
    QVERIFY(m_controleur->LanceJeu(2));
    const auto start = m_fakes->clock.now();
    std::chrono::milliseconds startedAt {0};
    connect(m_controleur.get(), &ControleurJeu::jeuLance, this, [&] { startedAt = m_fakes->clock.now(); });
    // 4 s of sounds, then the pause: held at 5.5 s, released at 20 s.
    m_fakes->clock.after(5500ms, nullptr, [this] { m_controleur->PauseBt_MouseDown(false); });
    m_fakes->clock.after(20000ms, nullptr, [this] {
        QCOMPARE(m_controleur->pauseCaption(), u"Suite"_s);
        m_controleur->PauseBt_MouseDown(false);
    });
    board()->trouve({1, 2});
    m_fakes->clock.advance(30s);
    QVERIFY(m_view->pauseCaptions.contains(u"Suite"_s));
    QCOMPARE(m_view->pauseCaptions.mid(0, 3), (QStringList {u"Pause 5"_s, u"Pause 4"_s, u"Suite"_s}));
    QCOMPARE(m_view->pauseCaptions.last(), u"Pause 1"_s);
    QVERIFY(startedAt - start >= 20500ms); // about a second after the second click
    QVERIFY(startedAt - start <= 21100ms);
}

// With the pause hidden, no caption is shown, yet the 7 s still pass: 4 s between the sounds plus
// 7 s gives the launch at 11 s.
void TestControleurJeu::pauseOffWaitsThePauseTime()
{
    m_session.PauseAffichage = kFalse;
    m_session.PauseTempo = 7;
    makeController();
    QVERIFY(m_controleur->LanceJeu(1));
    std::chrono::milliseconds startedAt {0};
    connect(m_controleur.get(), &ControleurJeu::jeuLance, this, [&] { startedAt = m_fakes->clock.now(); });
    const auto start = m_fakes->clock.now();
    board()->trouve({1, 2});
    m_fakes->clock.advance(30s);
    // 4 s between the two sounds, then the 7 s of the pause.
    QCOMPARE(startedAt - start, 11000ms);
    QVERIFY(m_view->pauseCaptions.isEmpty());
    QCOMPARE(board()->laidOut, 1);
    QCOMPARE(m_boardsMade.count(1), 3); // the probe, the first text and the next one
}

// The pause runs from 4 to 9 s; choosing game 3 at 6 s launches only game 3, ends random mode and
// hides the pause.
void TestControleurJeu::gameChosenDuringThePauseStopsTheChain()
{
    makeController();
    QVERIFY(m_controleur->LanceJeu(1));
    QSignalSpy launched(m_controleur.get(), &ControleurJeu::jeuLance);
    m_fakes->clock.after(6000ms, nullptr, [this] { m_controleur->MnuJeux_Click(3); });
    board()->trouve({1, 2});
    m_fakes->clock.advance(30s);
    QCOMPARE(launched.size(), 1);
    QCOMPARE(launched.first().first().toInt(), 3);
    QCOMPARE(m_session.JeuEnCours, u"La CHENILLE"_s);
    QCOMPARE(m_view->marked, 3);
    QVERIFY(!isTrue(m_session.ModeAleatoire));
    QVERIFY(!m_view->pauseVisible);
}

// At 2 s, before slot 2's sound is due at 4 s, choosing game 2 drops the old text's English sound
// and its pause.
void TestControleurJeu::gameChosenDuringTheSoundsStopsTheEnd()
{
    makeController();
    QVERIFY(m_controleur->LanceJeu(1));
    QSignalSpy launched(m_controleur.get(), &ControleurJeu::jeuLance);
    m_fakes->clock.after(2000ms, nullptr, [this] { m_controleur->MnuJeux_Click(2); });
    m_fakes->sound.played.clear();
    board()->trouve({1, 2});
    m_fakes->clock.advance(30s);
    // The chosen game stays; the old text's second sound and the pause do not come.
    QCOMPARE(launched.size(), 1);
    QCOMPARE(m_session.JeuEnCours, u"L'ANAGRAMME"_s);
    QVERIFY(m_view->pauseCaptions.isEmpty());
    QVERIFY(!m_fakes->sound.played.join(u' ').contains(u"/s/gb/"_s));
}

// Langue2Entendre 0 makes slot 2 silent, so slot 3 follows slot 1 after the same 4 s and no gap is
// left for slot 2.
void TestControleurJeu::slots1And3AreHeardFourSecondsApart()
{
    m_session.Langue3Utilise = 1;
    m_session.Langue2Entendre = 0;
    TimedSound sound(m_fakes->clock);
    makeController(&sound);
    QVERIFY(m_controleur->LanceJeu(1));
    board()->trouve({2}); // slot 2 is silent: nothing heard, no wait
    sound.played.clear();
    board()->trouve({1, 3});
    m_fakes->clock.advance(20s);
    QCOMPARE(sound.played.size(), 3); // slot 1, slot 3, the next game's rules
    QVERIFY(sound.played.at(0).first.startsWith(u"/s/fr/"_s));
    QVERIFY(sound.played.at(1).first.startsWith(u"/s/dl/"_s));
    QCOMPARE(sound.played.at(1).second - sound.played.at(0).second, 4000ms);
}

// Only games 2 and 3 are both marked 'O' in AleatoireChoix and have a board, so every draw must
// give one of them; the 400 values spread over [0, 1) make both appear within 30 texts.
void TestControleurJeu::randomModeDrawsOnlyAllowedGamesWithABoard()
{
    m_session.AleatoireChoix = u"NOONOOOO"_s;
    m_session.PauseAffichage = kFalse;
    QList<double> values;
    for (int i = 0; i < 400; ++i)
        values << std::fmod(i * 0.377, 1.0);
    m_fakes->random = ScriptedRandom(values, 0.2);
    makeController();
    QSet<int> games;
    m_controleur->MnuAleatoire_Click();
    // The test expects random mode to mark menu item 9.
    QCOMPARE(m_view->marked, 9);
    QVERIFY(isTrue(m_session.ModeAleatoire));
    for (int i = 0; i < 30; ++i) {
        const int n = board()->numero();
        QVERIFY2(n == 2 || n == 3, qPrintable(QString::number(n)));
        games << n;
        board()->trouve({1, 2});
        m_fakes->clock.advance(20s);
    }
    QCOMPARE(games, (QSet<int> {2, 3}));
}

// Positions 6 to 8 are allowed but have no board; after the scripted draws of 7 and 2, the test
// expects board 2 to be played.
void TestControleurJeu::randomModeFallsBackOnGamesWithABoard()
{
    // Only sentence games are allowed, and none has a board yet: play the letter games meanwhile.
    m_session.AleatoireChoix = u"NNNNNOOO"_s;
    makeController();
    m_fakes->random = ScriptedRandom({ScriptedRandom::forDraw(7, 8), ScriptedRandom::forDraw(2, 8)}, 0.0);
    m_controleur->MnuAleatoire_Click();
    QVERIFY(m_controleur->board());
    QCOMPARE(m_controleur->board()->numero(), 2);
}

// With German in play and no text having its key word, the message names the game and points to
// the languages and texts settings; the game number stays 1 without a board.
void TestControleurJeu::noFittingTextTellsTheLearner()
{
    m_session.Langue3Utilise = 1;
    m_corpus = Corpus::open(m_emptyPath);
    m_corpus->SelectionDesTextes(u"Fam111111111"_s);
    makeController();
    m_controleur->MnuJeux_Click(1);
    QVERIFY(!m_controleur->board());
    QCOMPARE(m_fakes->messages.texts.size(), 1);
    QVERIFY(m_fakes->messages.texts.first().contains(u"LE PENDU"_s));
    QVERIFY(m_fakes->messages.texts.first().contains(u"Des langues"_s));
    QVERIFY(m_fakes->messages.texts.first().contains(u"Des textes"_s));
    QVERIFY(m_view->commandsEnabled);
    QCOMPARE(m_view->boardNumber, 1);
    QVERIFY(!m_view->board);

    // Once the learner has changed the third language, the same game plays.
    m_session.Langue3 = u"ES"_s;
    m_controleur->RelanceJeu();
    QVERIFY(m_controleur->board());
    QCOMPARE(m_fakes->messages.texts.size(), 1);
}

// In random mode the other games are tried, and the test expects a single message, not one per
// game.
void TestControleurJeu::noFittingTextInRandomModeTriesTheOtherGames()
{
    m_session.Langue3Utilise = 1;
    m_corpus = Corpus::open(m_emptyPath);
    m_corpus->SelectionDesTextes(u"Fam111111111"_s);
    makeController();
    m_controleur->MnuAleatoire_Click();
    QVERIFY(!m_controleur->board());
    QCOMPARE(m_fakes->messages.texts.size(), 1);
    QVERIFY(m_view->commandsEnabled);
}

// With setting 2 the first text has no rules voice and no rules button; the button appears only
// once the next text starts.
void TestControleurJeu::rulesButtonAppearsAfterTheFirstTextWithSetting2()
{
    m_session.AideVocaleActif = 2;
    makeController();
    QVERIFY(m_controleur->LanceJeu(1));
    QVERIFY(!m_view->rulesVisible);
    QVERIFY(m_fakes->sound.played.isEmpty());
    board()->trouve({1, 2});
    QVERIFY(!m_view->rulesVisible);
    m_fakes->clock.advance(20s);
    QVERIFY(m_view->rulesVisible);
    QVERIFY(m_controleur->aideRepeteVisible());

    // Choosing setting 3 through Options hides the button at once and writes the value to the
    // session.
    m_options->choose(Reglage::AideVocaleActif, 3);
    QVERIFY(!m_view->rulesVisible);
    QCOMPARE(m_session.AideVocaleActif, qint16(3));
}

// Level 0 reveals slot 3 during layout; the rules voice is skipped and slot 3's sound plays at
// once instead.
void TestControleurJeu::thirdLanguageAtLevel0IsShownSolvedWithoutRules()
{
    m_session.Langue3Utilise = 1;
    m_session.Langue3Niveau = 0;
    makeController();
    QVERIFY(m_controleur->LanceJeu(1));
    QCOMPARE(board()->revealed, QList<int> {3});
    QVERIFY(isTrue(m_session.LangueFinie[3]));
    QVERIFY(m_view->rulesVisible);
    // No rules voice; slot 3's sound at once.
    QCOMPARE(m_fakes->sound.played.size(), 1);
    QVERIFY(m_fakes->sound.played.first().startsWith(u"/s/dl/DL"_s));
}

// Before any game the button plays nothing; after game 3 it replays AideCH.WAV, and with true it
// asks for the AideSonore menu.
void TestControleurJeu::rulesButtonReplaysTheRules()
{
    makeController();
    m_controleur->AideRepete_MouseDown(false);
    QVERIFY(m_fakes->sound.played.isEmpty());
    QVERIFY(m_controleur->LanceJeu(3));
    m_fakes->sound.played.clear();
    m_controleur->AideRepete_MouseDown(false);
    QCOMPARE(m_fakes->sound.played.size(), 1);
    QVERIFY(m_fakes->sound.played.first().endsWith(u"/AideCH.WAV"_s));
    m_controleur->AideRepete_MouseDown(true);
    QCOMPARE(m_view->popups, QList<PopupMenu> {PopupMenu::AideSonore});
}

// Nine empty BMP files, CH000 to CH008, so each text number has a picture file.
void TestControleurJeu::chinesePictureWhenItsSlotIsFound()
{
    m_session.Langue2 = u"CH"_s;
    m_session.CaractereVoir = 2;
    for (int n = 0; n <= 8; ++n) {
        QFile f(m_dir.filePath(u"car/CH%1.BMP"_s.arg(n, 3, 10, QChar(u'0'))));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    makeController();
    QVERIFY(m_controleur->LanceJeu(1));
    // Before the Chinese slot is found the test expects CH000 with a first mark at x 100; once
    // slot 2 is found, the text's own picture with the mark at x 10.
    QVERIFY(m_view->picture.fichier.endsWith(u"CH000.BMP"_s));
    QCOMPARE(m_view->picture.marques[0].x, 100);
    board()->trouve({2});
    QVERIFY(m_view->picture.fichier.endsWith(u"CH%1.BMP"_s.arg(m_session.NumTexte, 3, 10, QChar(u'0'))));
    QCOMPARE(m_view->picture.marques[0].x, 10);
    Q_UNUSED(CH);
}

// PauseBt_MouseDown with true asks for the Pause menu; Caligraphie_MouseDown with false plays a
// sound from the Chinese sound directory.
void TestControleurJeu::menuSettingsAreApplied()
{
    makeController();
    m_controleur->PauseBt_MouseDown(true);
    QCOMPARE(m_view->popups, QList<PopupMenu> {PopupMenu::Pause});
    m_controleur->Caligraphie_MouseDown(false);
    QVERIFY(m_fakes->sound.played.last().startsWith(u"/s/ch/CH"_s));
}

// A settings file of its own for a test of the review memory.
std::unique_ptr<SettingsStore> reviewStore(const QString& path)
{
    // Removed first so every run starts with no review history.
    QFile::remove(path);
    if (!SettingsStore::createDefault(path, QFileInfo(path).path() + u'/'))
        return nullptr;
    return SettingsStore::open(path);
}

// Texts 6 and 3 are due, 6 the more overdue, so 6 comes first, then 3, then the texts never
// played, and only then those seen.
void TestControleurJeu::reviewDrawsDueTextsFirstAndRecordsEachText()
{
    auto store = reviewStore(m_dir.filePath(u"VKini-review.mdb"_s));
    QVERIFY(store);
    ReviewMemory memory(*store);
    const QString u = m_session.UtilisateurCourant;
    const QDateTime now = m_fakes->clock.wallNow();
    // 6 was missed three days ago, 3 yesterday: both due, 6 the more overdue; 1 and 2 were solved this
    // morning (due tomorrow); 4, 5, 7, 8 were never played.
    QVERIFY(memory.record(u, {6, 1, 1, 0, 0, 2}, now.addDays(-3)));
    QVERIFY(memory.record(u, {3, 1, 0, 0, 1, 1}, now.addDays(-1)));
    QVERIFY(memory.record(u, {1, 2, 0, 0, 0, 1}, now.addSecs(-3600)));
    QVERIFY(memory.record(u, {2, 2, 0, 0, 0, 1}, now.addSecs(-3600)));
    m_session.reviewFirst = 1;
    m_session.JockerPendu = 1;
    makeController();
    m_controleur->setReviewMemory(&memory);
    // Built once and given each new board through setBoard, since the board changes with every
    // text.
    Drapeaux flags(m_session, m_fakes->sound);

    QVERIFY(m_controleur->LanceJeu(1));
    QCOMPARE(m_session.NumTexte, qint16(6));
    QVERIFY2(m_view->status1.startsWith(u"Révision : 2 textes à revoir aujourd'hui"_s), qPrintable(m_view->status1));
    board()->trouve({1, 2});
    const auto end6 = memory.history(u, 6);
    // The earlier record plus this one make two entries, and solving the text moves it to box 2.
    QCOMPARE(end6.size(), 2);
    QCOMPARE(end6.last().second.right, 1);
    QCOMPARE(end6.last().second.game, 1);
    QCOMPARE(memory.states(u).value(6).box, 2);

    // The next text: 3, due; a joker, a mistake and a row given up are noted.
    m_fakes->clock.advance(20s);
    QCOMPARE(m_session.NumTexte, qint16(3));
    QVERIFY2(m_view->status1.startsWith(u"Révision : 1 texte à revoir aujourd'hui"_s), qPrintable(m_view->status1));
    // Two AffResultat(0) calls and a right-click on flag 2 are expected to end as one joker, one
    // mistake and one row revealed in text 3's outcome.
    m_resultat->AffResultat(0);
    m_resultat->AffResultat(0);
    flags.setBoard(board());
    flags.Drapeau_MouseDown(2, Qt::RightButton);
    board()->trouve({1});
    const TextOutcome end3 = memory.history(u, 3).last().second;
    QCOMPARE(end3.jokers, 1);
    QCOMPARE(end3.mistakes, 1);
    QCOMPARE(end3.revealed, 1);
    QCOMPARE(end3.right, 1);
    QCOMPARE(memory.states(u).value(3).box, 1);
    // Text 3 goes back to box 1 and is due the next day.
    QCOMPARE(memory.states(u).value(3).due, now.date().addDays(1));

    // Then the texts never played, in the selection's order; the texts seen come after.
    QList<int> next;
    for (int i = 0; i < 4; ++i) {
        m_fakes->clock.advance(20s);
        next << m_session.NumTexte;
        board()->trouve({1, 2});
    }
    // The never-played texts come in the selection's order, skipping 6 and 3, which were just
    // played.
    QCOMPARE(next, QList<int>({4, 5, 7, 8}));
    m_fakes->clock.advance(20s);
    QVERIFY(m_session.NumTexte != 8);
    QCOMPARE(memory.history(u, 8).size(), 1);
    // Read again from the file: the same states.
    ReviewMemory reread(*store);
    QCOMPARE(reread.states(u), memory.states(u));

    // The usual draws when review is off: nothing due is told, but texts are still recorded.
    m_session.reviewFirst = 0;
    QVERIFY(m_controleur->LanceJeu(1));
    QVERIFY(!m_view->status1.contains(u"Révision"_s));
    const int played = m_session.NumTexte;
    const qsizetype before = memory.history(u, played).size();
    board()->trouve({1, 2});
    QCOMPARE(memory.history(u, played).size(), before + 1);
}

// Every text was played a day ago and text 7 five days ago, so all are due and 7 is drawn first
// whatever game random mode picks.
void TestControleurJeu::randomModeDrawsInReviewOrder()
{
    auto store = reviewStore(m_dir.filePath(u"VKini-random.mdb"_s));
    QVERIFY(store);
    ReviewMemory memory(*store);
    const QDateTime now = m_fakes->clock.wallNow();
    for (int t = 1; t <= 8; ++t)
        QVERIFY(memory.record(m_session.UtilisateurCourant, {t, 1, 0, 0, 0, 1}, now.addDays(t == 7 ? -5 : -1)));
    m_session.reviewFirst = 1;
    makeController();
    m_controleur->setReviewMemory(&memory);
    m_session.ModeAleatoire = kTrue;
    m_controleur->RelanceJeu();
    // Every text is due, 7 the most overdue, whichever game came.
    QVERIFY(m_controleur->numero() >= 1 && m_controleur->numero() <= 3);
    QCOMPARE(m_session.NumTexte, qint16(7));
}

QTEST_GUILESS_MAIN(TestControleurJeu)
#include "TestControleurJeu.moc"
