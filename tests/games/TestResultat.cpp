/*
 * Checks how Resultat turns answers into the session's score and draws it on a fake view: the
 * rounding and text of the percentage, the counts changed by good and bad answers, jokers that
 * absorb bad answers, the optional beep, choosing the result type through Options, where each type
 * puts its square or round hiders, the joker picture sets, and the timed sounding of rows found.
 * init builds a session at 10 good answers of 10 with type 11, the sound folders and text 12.
 * Resultat is built over that session, fake services, the fake view and Options, and the view
 * records what it is asked to draw. FakeServices provides a sound log and a clock that the tests
 * move by hand.
 */
#include "FakeGameView.h"
#include "Fixtures.h"
#include "core/Session.h"
#include "games/Resultat.h"
#include "store/SettingsTable.h"
#include "store/UserSettings.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

class TestResultat : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void percentage_data();
    void percentage();
    void badThenGoodAnswerFromTheStart();
    void jokersAbsorbTwoBadAnswersThenTheThirdCounts();
    void badAnswerBeepsOnlyWhenAsked();
    void changingTheTypeKeepsTheFigureAndNeverBeeps();
    void clickOnThePanelMovesToTheNextType();
    void hidersOfTheStillTypes_data();
    void hidersOfTheStillTypes();
    void type9ShowsOneStraightHiderPerAnswerInTurn();
    void type10TurnsThroughTheRoundHiders();
    void zeroPercentReads00();
    void jokerPictureSets();
    void slotsFoundAreSoundedFourSecondsApart();
    void slotAlreadyHandledIsNotCountedAgain();

private:
    std::unique_ptr<FakeServices> m_fakes;
    std::unique_ptr<FakeGameView> m_view;
    std::unique_ptr<Options> m_options;
    // Resultat is built over the services, view and options, so cleanup resets it before them.
    std::unique_ptr<Resultat> m_resultat;
    Session m_session;
};

void TestResultat::init()
{
    m_session = Session();
    // Starting at 10 of 10, a first bad answer gives 10 of 11, which rounds to 91.
    m_session.NbBonsResultats = 10;
    m_session.NbResultats = 10;
    m_session.TypeResultat = 11;
    m_session.RepSonsFR = u"/sons/fr"_s;
    m_session.RepSonsGB = u"/sons/gb"_s;
    m_session.RepSonsDL = u"/sons/dl"_s;
    // Text 12 appears in the sound file names as "012", for example FR012.Wav.
    m_session.NumTexte = 12;
    m_fakes = std::make_unique<FakeServices>();
    m_view = std::make_unique<FakeGameView>();
    m_options = std::make_unique<Options>(m_session);
    m_resultat = std::make_unique<Resultat>(m_session, m_fakes->services, *m_view, *m_options);
}

void TestResultat::cleanup()
{
    // Reset in the reverse order of construction, so nothing outlives what it was built over.
    m_resultat.reset();
    m_options.reset();
    m_view.reset();
    m_fakes.reset();
}

void TestResultat::percentage_data()
{
    QTest::addColumn<int>("good");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("caption");
    // Ties round half to even: 12.5 gives 12, 37.5 gives 38, 0.5 gives 0, 1.5 gives 2 and 99.5
    // gives 100. A zero percentage is written "00"; every other value is written as its plain
    // digits, so 2 reads "2".
    QTest::newRow("10 of 11") << 10 << 11 << 91 << u"91"_s;
    QTest::newRow("11 of 12") << 11 << 12 << 92 << u"92"_s;
    QTest::newRow("all good") << 7 << 7 << 100 << u"100"_s;
    QTest::newRow("none good") << 0 << 5 << 0 << u"00"_s;
    QTest::newRow("1 of 8 is 12.5: half to even") << 1 << 8 << 12 << u"12"_s;
    QTest::newRow("3 of 8 is 37.5: half to even") << 3 << 8 << 38 << u"38"_s;
    QTest::newRow("1 of 200 is 0.5: half to even") << 1 << 200 << 0 << u"00"_s;
    QTest::newRow("3 of 200 is 1.5: half to even") << 3 << 200 << 2 << u"2"_s;
    QTest::newRow("199 of 200 is 99.5: half to even") << 199 << 200 << 100 << u"100"_s;
    QTest::newRow("2 of 3") << 2 << 3 << 67 << u"67"_s;
}

void TestResultat::percentage()
{
    QFETCH(int, good);
    QFETCH(int, total);
    QFETCH(int, percent);
    QFETCH(QString, caption);
    QCOMPARE(Resultat::Pourcentage(good, total), qint16(percent));
    QCOMPARE(Resultat::TextePourcentage(percent), caption);
}

void TestResultat::badThenGoodAnswerFromTheStart()
{
    // A bad answer counts one more result only: 10 of 11, about 90.9 %, shown as 91.
    m_resultat->AffResultat(0);
    QCOMPARE(m_session.NbResultats, 11);
    QCOMPARE(m_session.ResultatSession, qint16(91));
    QCOMPARE(m_view->result.ResultatPourCent, u"91"_s);
    // A good answer raises both counts: 11 of 12, about 91.7 %, shown as 92.
    m_resultat->AffResultat(1);
    QCOMPARE(m_session.NbBonsResultats, 11);
    QCOMPARE(m_session.ResultatSession, qint16(92));
    QCOMPARE(m_view->result.ResultatPourCent, u"92"_s);
    // The display started at 10 of 10; the answers given are two, one of them good.
    QCOMPARE(m_session.answersGiven, 2);
    QCOMPARE(m_session.goodAnswersGiven, 1);
}

void TestResultat::jokersAbsorbTwoBadAnswersThenTheThirdCounts()
{
    // With two jokers, the first bad answer takes joker 2 and the second takes joker 1. Neither
    // changes the counts, so the score stays at 100.
    m_session.JockersRestants = 2;
    m_resultat->AfficheJockers();
    QVERIFY(m_view->joker1 && m_view->joker2);

    m_resultat->AffResultat(0);
    QVERIFY(m_view->joker1);
    QVERIFY(!m_view->joker2);
    QCOMPARE(m_session.NbResultats, 10);
    m_resultat->AffResultat(0);
    QVERIFY(!m_view->joker1);
    QCOMPARE(m_session.NbResultats, 10);
    QCOMPARE(m_session.ResultatSession, qint16(100));

    // With no joker left, the bad answer counts: 10 of 11 gives 91.
    m_resultat->AffResultat(0);
    QCOMPARE(m_session.NbResultats, 11);
    QCOMPARE(m_session.ResultatSession, qint16(91));
    QCOMPARE(m_session.JockersRestants, qint16(0));
    // What a joker takes is no answer of the session's.
    QCOMPARE(m_session.answersGiven, 1);
}

void TestResultat::badAnswerBeepsOnlyWhenAsked()
{
    // Beeps start off, so a bad answer is silent. Once the setting is on, only bad answers beep.
    m_resultat->AffResultat(0);
    QCOMPARE(m_view->beeps, 0);
    m_session.EntendreMauvaisresultat = kTrue;
    m_resultat->AffResultat(0);
    QCOMPARE(m_view->beeps, 1);
    m_resultat->AffResultat(1);
    QCOMPARE(m_view->beeps, 1);
}

void TestResultat::changingTheTypeKeepsTheFigureAndNeverBeeps()
{
    m_session.EntendreMauvaisresultat = kTrue;
    m_session.JockersRestants = 1;
    // Good, absorbed by the joker, then bad: 11 of 12, and that last answer beeps once.
    m_resultat->AffResultat(1);
    m_resultat->AffResultat(0); // the joker takes it
    m_resultat->AffResultat(0);
    QCOMPARE(m_view->beeps, 1);
    const qint32 good = m_session.NbBonsResultats;
    const qint32 total = m_session.NbResultats;
    const QString figure = m_view->result.ResultatPourCent;
    for (int type = 1; type <= 11; ++type) {
        // Each type 1 to 11 is chosen through Options, as the menu does. The type is stored; the
        // counts, the shown figure and the answers given stay the same; and no beep sounds.
        m_options->choose(Reglage::TypeResultat, type);
        QCOMPARE(m_session.TypeResultat, qint16(type));
        QCOMPARE(m_session.NbBonsResultats, good);
        QCOMPARE(m_session.NbResultats, total);
        QCOMPARE(m_view->result.ResultatPourCent, figure);
        // Drawing again gives no answer.
        QCOMPARE(m_session.answersGiven, 2);
        QCOMPARE(m_session.goodAnswersGiven, 1);
    }
    QCOMPARE(m_view->beeps, 1);
    // The flags are cleared again: the next bad answer beeps.
    m_resultat->AffResultat(0);
    QCOMPARE(m_view->beeps, 2);
}

void TestResultat::clickOnThePanelMovesToTheNextType()
{
    // From type 10, button 1 moves to 11 and then wraps round to 1. Each move is one applied
    // signal with cause Chosen, and no result is counted.
    m_session.TypeResultat = 10;
    // The click chooses the type as the menu does: the entry is ticked and the type stored.
    QSignalSpy chosen(m_options.get(), &Options::applied);
    m_resultat->MenuTypeResultat(1);
    QCOMPARE(m_session.TypeResultat, qint16(11));
    m_resultat->MenuTypeResultat(1);
    QCOMPARE(m_session.TypeResultat, qint16(1));
    QCOMPARE(chosen.size(), 2);
    QCOMPARE(chosen.last().at(1).value<Options::Cause>(), Options::Cause::Chosen);
    QCOMPARE(m_session.NbResultats, 10);
    // Button 2 leaves the type as it is and opens the type menu.
    m_resultat->MenuTypeResultat(2);
    QCOMPARE(m_session.TypeResultat, qint16(1));
    QCOMPARE(m_view->popups, QList<PopupMenu> {PopupMenu::TypeResultat});
}

void TestResultat::hidersOfTheStillTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("round");
    QTest::addColumn<int>("index");
    QTest::addColumn<Cacheur>("hider");
    // At 75 %: a quarter of the square stays hidden.
    const double q = 1335 * 0.25;
    const AffichageResultat rest = Resultat::PositionsRepos();
    Cacheur c = rest.Cacheurcarre[0];
    c.height = q;
    QTest::newRow("1 top") << 1 << false << 0 << c;
    c = rest.Cacheurcarre[1];
    c.width = q;
    QTest::newRow("2 left") << 2 << false << 1 << c;
    c = rest.Cacheurcarre[2];
    c.top = 1335 - q;
    QTest::newRow("3 bottom") << 3 << false << 2 << c;
    c = rest.Cacheurcarre[3];
    c.left = 1335 - q;
    QTest::newRow("4 right") << 4 << false << 3 << c;
    // d = 0.75 × 1335 = 1001.25. Round hiders are 1888 across, and at rest their place is offset
    // by −277. Types 5, 6, 7 and 8 move round hiders 0, 3, 2 and 1.
    const double d = 0.75 * 1335;
    QTest::newRow("5 round top left") << 5 << true << 0 << Cacheur {-277 - d, -277 - d, 1888, 1888};
    QTest::newRow("6 round bottom left") << 6 << true << 3 << Cacheur {d - 277, -277 - d, 1888, 1888};
    QTest::newRow("7 round bottom right") << 7 << true << 2 << Cacheur {d - 277, d - 277, 1888, 1888};
    QTest::newRow("8 round top right") << 8 << true << 1 << Cacheur {-277 - d, d - 277, 1888, 1888};
}

void TestResultat::hidersOfTheStillTypes()
{
    QFETCH(int, type);
    QFETCH(bool, round);
    QFETCH(int, index);
    QFETCH(Cacheur, hider);
    // PlaceCacheurs works on a copy of the rest places and the fraction found, and the test reads
    // the returned copy.
    const AffichageResultat a = Resultat::PlaceCacheurs(Resultat::PositionsRepos(), type, 0.75);
    QCOMPARE(round ? a.CacheurRond[std::size_t(index)] : a.Cacheurcarre[std::size_t(index)], hider);
    // Every other hider stays in its rest place.
    const AffichageResultat rest = Resultat::PositionsRepos();
    // Only the one hider checked above may differ from the rest places.
    for (std::size_t i = 0; i < 4; ++i) {
        if (round || int(i) != index)
            QCOMPARE(a.Cacheurcarre[i], rest.Cacheurcarre[i]);
        if (!round || int(i) != index)
            QCOMPARE(a.CacheurRond[i], rest.CacheurRond[i]);
    }
}

void TestResultat::type9ShowsOneStraightHiderPerAnswerInTurn()
{
    m_options->choose(Reglage::TypeResultat, 9);
    const AffichageResultat rest = Resultat::PositionsRepos();
    // Which square hider has left its rest place after each answer.
    auto moved = [&] {
        QList<int> m;
        for (int i = 0; i < 4; ++i) {
            if (!(m_view->result.Cacheurcarre[std::size_t(i)] == rest.Cacheurcarre[std::size_t(i)]))
                m << i;
        }
        return m;
    };
    m_session.EtatAnimationDroits = 0;
    QList<int> order;
    // Bad and good answers alternate, and each one moves the next square hider: 0, 1, 2, 3, then
    // back to 0 and 1. EtatAnimationDroits ends at 3.
    for (int answer = 0; answer < 6; ++answer) {
        m_resultat->AffResultat(answer % 2);
        const QList<int> m = moved();
        QCOMPARE(m.size(), 1);
        order << m.first();
    }
    QCOMPARE(order, (QList<int> {0, 1, 2, 3, 0, 1}));
    QCOMPARE(m_session.EtatAnimationDroits, qint16(3));
}

void TestResultat::type10TurnsThroughTheRoundHiders()
{
    m_session.TypeResultat = 10;
    m_session.NbBonsResultats = 5; // 50 %: every round hider in play is away from its rest place
    const AffichageResultat rest = Resultat::PositionsRepos();
    QList<int> order;
    // Each of the five good answers leaves exactly one round hider away from rest, so the list
    // gains one entry per answer.
    for (int answer = 0; answer < 5; ++answer) {
        m_resultat->AffResultat(1);
        for (int i = 0; i < 4; ++i) {
            if (!(m_view->result.CacheurRond[std::size_t(i)] == rest.CacheurRond[std::size_t(i)]))
                order << i;
        }
    }
    // Types 5, 6, 7, 8 move round hiders 0, 3, 2, 1.
    QCOMPARE(order, (QList<int> {0, 3, 2, 1, 0}));
}

void TestResultat::zeroPercentReads00()
{
    m_session.NbBonsResultats = 0;
    m_session.NbResultats = 0;
    m_session.TypeResultat = 1;
    // 0 of 0 plus a bad answer gives 0 of 1, which is 0 % and reads "00".
    m_resultat->AffResultat(0);
    QCOMPARE(m_session.ResultatSession, qint16(0));
    QCOMPARE(m_view->result.ResultatPourCent, u"00"_s);
    // Nothing found: the top hider covers the whole square.
    QCOMPARE(m_view->result.Cacheurcarre[0].height, 1335.0);
}

void TestResultat::jokerPictureSets()
{
    // Set 2 shows Jocker11 and Jocker21. A left click moves to set 3 (Jocker12, Jocker22) and the
    // next one wraps to set 1 (Jocker1, Jocker2), storing 1.
    m_options->choose(Reglage::JockerImageNum, 2);
    QCOMPARE(m_resultat->jockerCoche(), 2);
    QCOMPARE(m_view->jokerFiles, (QStringList {u"Jocker11.BMP"_s, u"Jocker21.BMP"_s}));
    QCOMPARE(m_session.JockerImageNum, qint16(2));
    m_resultat->JockerImage_MouseUp(false);
    QCOMPARE(m_view->jokerFiles, (QStringList {u"Jocker12.BMP"_s, u"Jocker22.BMP"_s}));
    m_resultat->JockerImage_MouseUp(false);
    QCOMPARE(m_view->jokerFiles, (QStringList {u"Jocker1.BMP"_s, u"Jocker2.BMP"_s}));
    QCOMPARE(m_session.JockerImageNum, qint16(1));
    // A right click only opens the joker menu; the set stays 1.
    m_resultat->JockerImage_MouseUp(true);
    QCOMPARE(m_view->popups, QList<PopupMenu> {PopupMenu::Jocker});
    QCOMPARE(m_resultat->jockerCoche(), 1);

    // A stored number that is no set leaves the pictures and unticks; a click then changes nothing.
    m_session.JockerImageNum = 4;
    m_options->loaded(Reglage::JockerImageNum);
    QCOMPARE(m_resultat->jockerCoche(), 0);
    QCOMPARE(m_view->jokerFiles, (QStringList {u"Jocker1.BMP"_s, u"Jocker2.BMP"_s}));
    m_resultat->JockerImage_MouseUp(false);
    QCOMPARE(m_resultat->jockerCoche(), 0);
    QCOMPARE(m_session.JockerImageNum, qint16(4));
}

void TestResultat::slotsFoundAreSoundedFourSecondsApart()
{
    // Row 3 is in play with two left to find, while rows 1 and 2 have none left, so only those two
    // are handled.
    m_session.Langue3Utilise = 1;
    m_session.EtatLangue = {0, 0, 0, 0};
    m_session.LangueFinie = {0, kFalse, kFalse, kFalse};
    m_session.EtatLangue[3] = 2;
    // Rows found are set to 100 and marked finished, and their just-found flag is cleared again.
    m_resultat->GestionDuResultat();
    // Slot 1 heard at once, slot 2 four seconds later; slot 3 still to find. Nothing waits meanwhile.
    QCOMPARE(m_fakes->sound.played, QStringList {u"/sons/fr/FR012.Wav"_s});
    QVERIFY(m_fakes->clock.waits.empty());
    QCOMPARE(m_session.EtatLangue[1], qint16(100));
    QCOMPARE(m_session.EtatLangue[2], qint16(100));
    QVERIFY(isTrue(m_session.LangueFinie[2]));
    QVERIFY(!isTrue(m_session.LangueJusteTrouvee[1]));
    // The second sound is due exactly 4000 ms after the first: nothing has played at 3999 ms, and
    // it plays at 4000 ms.
    m_fakes->clock.advance(3999ms);
    QCOMPARE(m_fakes->sound.played.size(), 1);
    m_fakes->clock.advance(1ms);
    QCOMPARE(m_fakes->sound.played, (QStringList {u"/sons/fr/FR012.Wav"_s, u"/sons/gb/GB012.Wav"_s}));
    QVERIFY(!isTrue(m_session.LangueJusteTrouvee[2]));

    // A slot whose hear setting is off is silent and keeps the next one waiting for nothing; a new text
    // drops the sounds still to come.
    m_fakes->sound.played.clear();
    // Row 1 is not heard, so row 2's sound plays at once instead of after four seconds.
    m_session.Langue1Entendre = 0;
    m_session.EtatLangue = {0, 0, 0, 2};
    m_session.LangueFinie = {0, kFalse, kFalse, kFalse};
    m_resultat->GestionDuResultat();
    QCOMPARE(m_fakes->sound.played, QStringList {u"/sons/gb/GB012.Wav"_s});
    m_session.EtatLangue = {0, 0, 0, 2};
    m_session.LangueFinie = {0, kFalse, kFalse, kFalse};
    m_session.Langue1Entendre = 1;
    m_resultat->GestionDuResultat();
    // nouveauTexte drops row 2's waiting sound, so ten seconds later only row 1's sound has been
    // added.
    m_resultat->nouveauTexte();
    m_fakes->clock.advance(10s);
    QCOMPARE(m_fakes->sound.played, (QStringList {u"/sons/gb/GB012.Wav"_s, u"/sons/fr/FR012.Wav"_s}));
}

void TestResultat::slotAlreadyHandledIsNotCountedAgain()
{
    // Row 1 is already at 100 and finished, and rows 2 and 3 still have one each to find, so
    // nothing is sounded and no row is flagged as just found.
    m_session.EtatLangue = {0, 100, 1, 1};
    m_session.LangueFinie = {0, kTrue, kFalse, kFalse};
    m_resultat->GestionDuResultat();
    QVERIFY(m_fakes->sound.played.isEmpty());
    QVERIFY(!isTrue(m_session.LangueJusteTrouvee[1]));
}

QTEST_GUILESS_MAIN(TestResultat)
#include "TestResultat.moc"
