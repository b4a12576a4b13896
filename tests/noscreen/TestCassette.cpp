// The listening programme's rules in virtual time: the order, the count, the end, the tempo, "Arrêter"
// and the close, with every sound heard and when; the output held while it plays.
#include "Fixtures.h"
#include "audio/Programme.h"
#include "core/Session.h"
#include "core/SortieReservable.h"
#include "noscreen/Cassette.h"
#include "store/Locations.h"
#include "store/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// What reaches the speaker, with the time it starts: "4.0 GB510.Wav".
class TimedSound final : public SoundOutput
{
public:
    explicit TimedSound(VirtualClock& clock)
        : m_clock(clock)
    {
    }
    void play(const QString& path) override
    {
        heard << u"%1 %2"_s.arg(double(m_clock.now().count()) / 1000.0, 0, 'f', 1).arg(QFileInfo(path).fileName());
    }
    void stop() override { ++stops; }

    QStringList heard;
    int stops {0};

private:
    VirtualClock& m_clock;
};

QStringList sons(std::initializer_list<std::pair<double, QString>> liste)
{
    QStringList l;
    for (const auto& [t, s] : liste)
        l << u"%1 %2"_s.arg(t, 0, 'f', 1).arg(s);
    return l;
}

} // namespace

class TestCassette : public QObject
{
    Q_OBJECT

private:
    struct Banc
    {
        Session session;
        VirtualClock clock;
        ScriptedRandom random;
        TimedSound son {clock};
        SortieReservable sortie {son};
        std::unique_ptr<SettingsStore> reglages;
        std::unique_ptr<Cassette> cassette;

        Banc(const QString& dir, int dernier, int l1 = 4, int l2 = 5)
        {
            ChargementDesChemins(session, u"/r"_s);
            QDir().mkpath(dir);
            const QString path = dir + u"/VKini.mdb"_s;
            if (SettingsStore::createDefault(path, dir + u'/'))
                reglages = SettingsStore::open(path);
            if (reglages) {
                reglages->EcritGeneral(u"MseLangue1"_s, u"GNum"_s, l1);
                reglages->EcritGeneral(u"MseLangue2"_s, u"GNum"_s, l2);
            }
            auto textes = [](int langue, int num) {
                return u"%1-%2"_s.arg(langue).arg(num);
            };
            cassette
                = std::make_unique<Cassette>(session, clock, random, son, &sortie, reglages.get(), textes, dernier);
            cassette->Form_Load();
        }
        void lance(OrdreProgramme ordre, int tempo)
        {
            cassette->choisitOrdre(ordre);
            cassette->choisitTempo(tempo);
            son.heard.clear();
            cassette->MseBt_Click(Cassette::kLancer);
        }
    };

    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void loadShowsTheStoredLanguagesAndConfiguration()
    {
        Banc b(m_dir.path() + u"/a"_s, 510, 2, 1);
        const Cassette& c = *b.cassette;
        QCOMPARE(c.panneau(), 0);
        QCOMPARE(c.choix().langue1, 2);
        QCOMPARE(c.choix().langue2, 1);
        QCOMPARE(c.choix().ordre, OrdreProgramme::Aleatoire);
        QCOMPARE(c.choix().tempo, 4);
        QVERIFY(!c.boutonActif(Cassette::kConfigurer));
        QVERIFY(c.boutonActif(Cassette::kLancer));
        QVERIFY(c.boutonActif(Cassette::kQuitter));
        QVERIFY(!c.boutonActif(Cassette::kArreter));
        // Nothing is written: the languages are the screen-less mode's.
        QCOMPARE(b.reglages->LitGeneral(u"MseLangue1"_s, u"GNum"_s).toInt(), 2);
    }

    void damagedStoredLanguagesReadAsFrenchAndEnglish()
    {
        Banc b(m_dir.path() + u"/b"_s, 510, 9, 0);
        QCOMPARE(b.cassette->choix().langue1, 4);
        QCOMPARE(b.cassette->choix().langue2, 5);
    }

    // Each text: language 1, the tempo, language 2, the tempo; the sequential orders stop after the
    // last text and the programme ends on its panel with the buttons back.
    void sequentialOrdersPlayEveryTextOnceAndEnd_data()
    {
        QTest::addColumn<int>("ordre");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<QStringList>("attendu");
        QTest::newRow("descendant, 3 s") << int(OrdreProgramme::Descendant) << 3
                                         << sons({{0, u"FR003.Wav"_s},
                                                  {3, u"GB003.Wav"_s},
                                                  {6, u"FR002.Wav"_s},
                                                  {9, u"GB002.Wav"_s},
                                                  {12, u"FR001.Wav"_s},
                                                  {15, u"GB001.Wav"_s}});
        QTest::newRow("ascendant, 5 s") << int(OrdreProgramme::Ascendant) << 5
                                        << sons({{0, u"FR001.Wav"_s},
                                                 {5, u"GB001.Wav"_s},
                                                 {10, u"FR002.Wav"_s},
                                                 {15, u"GB002.Wav"_s},
                                                 {20, u"FR003.Wav"_s},
                                                 {25, u"GB003.Wav"_s}});
    }
    void sequentialOrdersPlayEveryTextOnceAndEnd()
    {
        QFETCH(int, ordre);
        QFETCH(int, tempo);
        QFETCH(QStringList, attendu);
        Banc b(m_dir.path() + u"/c"_s + QString::number(ordre), 3);
        b.lance(OrdreProgramme(ordre), tempo);
        QCOMPARE(b.cassette->panneau(), 1);
        QVERIFY(b.sortie.reservee());
        b.clock.advance(std::chrono::seconds(6 * tempo - 1));
        QVERIFY(b.cassette->enCours());
        b.clock.advance(1s);
        QCOMPARE(b.son.heard, attendu);
        QVERIFY(!b.cassette->enCours());
        QVERIFY(!b.sortie.reservee());
        QCOMPARE(b.cassette->jouerTxt(3), u"3"_s);
        QCOMPARE(b.cassette->jouerTxt(2), Cassette::duree(std::chrono::seconds(6 * tempo)));
        // The end: still on the programme's panel, which may be started again or left.
        QCOMPARE(b.cassette->panneau(), 1);
        QVERIFY(b.cassette->boutonActif(Cassette::kLancer));
        QVERIFY(b.cassette->boutonActif(Cassette::kQuitter));
        QVERIFY(!b.cassette->boutonActif(Cassette::kArreter));
        b.clock.advance(60s);
        QCOMPARE(b.son.heard.size(), 6);
        QCOMPARE(b.cassette->jouerTxt(2), Cassette::duree(std::chrono::seconds(6 * tempo)));
    }

    void descendingStartsAt510AndAscendingAt1()
    {
        Banc b(m_dir.path() + u"/d"_s, 510, 1, 3);
        b.lance(OrdreProgramme::Descendant, 4);
        b.clock.advance(8s);
        QCOMPARE(b.son.heard, sons({{0, u"CH510.Wav"_s}, {4, u"ES510.Wav"_s}, {8, u"CH509.Wav"_s}}));
        QCOMPARE(b.cassette->jouerTxt(0), u"1-509"_s);
        QCOMPARE(b.cassette->jouerTxt(1), u"3-509"_s);
        QCOMPARE(b.cassette->jouerTxt(3), u"2"_s);
    }

    // The random order plays every text of the corpus once, shuffled, then deals them again, and goes on
    // until "Arrêter"; a draw that always gives the same value still never repeats a text within a round.
    void randomPlaysEveryTextOnceARoundWithoutEnd_data()
    {
        QTest::addColumn<double>("tirage");
        QTest::newRow("draws at the top") << 0.9999;
        QTest::newRow("draws at the bottom") << 0.0;
        QTest::newRow("draws in the middle") << 0.5;
    }
    void randomPlaysEveryTextOnceARoundWithoutEnd()
    {
        QFETCH(double, tirage);
        Banc b(m_dir.path() + u"/e"_s, 4);
        b.random = ScriptedRandom({}, tirage);
        b.lance(OrdreProgramme::Aleatoire, 4);
        b.clock.advance(3 * 32s - 1s);
        QStringList premiers;
        for (const QString& s : std::as_const(b.son.heard)) {
            if (s.contains(u"FR"_s))
                premiers << s.section(u' ', 1);
        }
        QCOMPARE(premiers.size(), 12);
        for (int round = 0; round < 3; ++round) {
            QStringList tour = premiers.mid(round * 4, 4);
            tour.sort();
            QCOMPARE(tour, (QStringList {u"FR001.Wav"_s, u"FR002.Wav"_s, u"FR003.Wav"_s, u"FR004.Wav"_s}));
        }
        for (qsizetype i = 1; i < premiers.size(); ++i)
            QVERIFY2(premiers[i] != premiers[i - 1], qPrintable(premiers.join(u' ')));
        // Text and language 2 go together.
        QCOMPARE(b.son.heard[1].section(u' ', 1).mid(2), b.son.heard[0].section(u' ', 1).mid(2));
        b.clock.advance(1h);
        QVERIFY(b.cassette->enCours());
    }

    // The last text of the corpus is among those dealt.
    void randomTakesTheLastTextToo()
    {
        Banc b(m_dir.path() + u"/e2"_s, 510);
        b.random.push(0.9999);
        b.lance(OrdreProgramme::Aleatoire, 4);
        QCOMPARE(b.son.heard, sons({{0, u"FR510.Wav"_s}}));
    }

    // "Arrêter" in the first pause: the configuration at once; the text still has its second sound and
    // pause, then nothing more, and the output is given back.
    void stopLetsTheCurrentTextFinish()
    {
        Banc b(m_dir.path() + u"/f"_s, 510);
        b.lance(OrdreProgramme::Ascendant, 3);
        b.clock.advance(1s);
        b.cassette->MseBt_Click(Cassette::kArreter);
        QCOMPARE(b.cassette->panneau(), 0);
        QVERIFY(b.cassette->boutonActif(Cassette::kLancer));
        QVERIFY(b.sortie.reservee());
        b.clock.advance(5s - 1ms);
        QVERIFY(b.sortie.reservee());
        b.clock.advance(1ms);
        QVERIFY(!b.sortie.reservee());
        b.clock.advance(30s);
        QCOMPARE(b.son.heard, sons({{0, u"FR001.Wav"_s}, {3, u"GB001.Wav"_s}}));
    }

    // "Lancer" again while the stopped text finishes: one programme only, from its start.
    void startingAgainDropsTheStoppedProgramme()
    {
        Banc b(m_dir.path() + u"/g"_s, 510);
        b.lance(OrdreProgramme::Ascendant, 3);
        b.clock.advance(1s);
        b.cassette->MseBt_Click(Cassette::kArreter);
        b.cassette->choisitOrdre(OrdreProgramme::Descendant);
        b.cassette->choisitTempo(3);
        b.cassette->MseBt_Click(Cassette::kLancer);
        b.clock.advance(6s);
        QCOMPARE(b.son.heard,
                 sons({{0, u"FR001.Wav"_s}, {1, u"FR510.Wav"_s}, {4, u"GB510.Wav"_s}, {7, u"FR509.Wav"_s}}));
        QCOMPARE(b.cassette->jouerTxt(3), u"2"_s);
        QVERIFY(b.sortie.reservee());
    }

    // While it plays the programme alone is heard: other requests, stops included, are dropped.
    void nothingElseIsHeardMeanwhile()
    {
        Banc b(m_dir.path() + u"/h"_s, 2);
        b.lance(OrdreProgramme::Ascendant, 3);
        const int stops = b.son.stops;
        b.sortie.play(u"/r/Reveil.wav"_s);
        b.sortie.stop();
        b.clock.advance(3s);
        QCOMPARE(b.son.heard, sons({{0, u"FR001.Wav"_s}, {3, u"GB001.Wav"_s}}));
        // The programme's own requests each stop the sound before them; nobody else's stop came through.
        QCOMPARE(b.son.stops, stops + 1);
        b.clock.advance(9s);
        QVERIFY(!b.sortie.reservee());
        b.sortie.play(u"/r/Reveil.wav"_s);
        QCOMPARE(b.son.heard.last(), u"12.0 Reveil.wav"_s);
    }

    void closingEndsAtOnce()
    {
        Banc b(m_dir.path() + u"/i"_s, 510);
        b.lance(OrdreProgramme::Ascendant, 4);
        b.clock.advance(1s);
        b.cassette->Form_Unload();
        QVERIFY(!b.sortie.reservee());
        QVERIFY(!b.cassette->enCours());
        b.clock.advance(20s);
        QCOMPARE(b.son.heard, sons({{0, u"FR001.Wav"_s}}));
        // A buttons pressed after the close does nothing.
        b.cassette->MseBt_Click(Cassette::kConfigurer);
        b.clock.advance(20s);
        QCOMPARE(b.son.heard.size(), 1);
    }

    void unavailableButtonsDoNothing()
    {
        Banc b(m_dir.path() + u"/j"_s, 510);
        QSignalSpy fermeture(b.cassette.get(), &Cassette::fermetureDemandee);
        b.lance(OrdreProgramme::Ascendant, 4);
        b.cassette->MseBt_Click(Cassette::kQuitter);
        b.cassette->MseBt_Click(Cassette::kLancer);
        QCOMPARE(fermeture.count(), 0);
        b.clock.advance(8s);
        QCOMPARE(b.son.heard, sons({{0, u"FR001.Wav"_s}, {4, u"GB001.Wav"_s}, {8, u"FR002.Wav"_s}}));
        b.cassette->MseBt_Click(Cassette::kArreter);
        b.clock.advance(8s);
        b.cassette->MseBt_Click(Cassette::kQuitter);
        QCOMPARE(fermeture.count(), 1);
    }

    void tempoCaptions_data()
    {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("secondes");
        QTest::newRow("3") << u"3 Secondes"_s << 3;
        QTest::newRow("4") << u"4 Secondes"_s << 4;
        QTest::newRow("5") << u"5 Secondes"_s << 5;
        QTest::newRow("other") << u"7 Secondes"_s << 5;
    }
    void tempoCaptions()
    {
        QFETCH(QString, texte);
        QFETCH(int, secondes);
        QCOMPARE(Programme::tempoDuTexte(texte), secondes);
    }

    // The texts of an export: a range in either order, a count, and random draws within the range.
    void exportedProgrammes_data()
    {
        QTest::addColumn<int>("ordre");
        QTest::addColumn<int>("premier");
        QTest::addColumn<int>("dernier");
        QTest::addColumn<int>("nombre");
        QTest::addColumn<QList<double>>("tirages");
        QTest::addColumn<QList<int>>("attendu");
        QTest::newRow("descending range")
            << int(OrdreProgramme::Descendant) << 8 << 11 << 0 << QList<double>() << QList<int>({11, 10, 9, 8});
        QTest::newRow("ascending, count")
            << int(OrdreProgramme::Ascendant) << 500 << 510 << 3 << QList<double>() << QList<int>({500, 501, 502});
        QTest::newRow("count past the range")
            << int(OrdreProgramme::Ascendant) << 509 << 510 << 5 << QList<double>() << QList<int>({509, 510});
        // Each draw takes among the texts not dealt yet, in their order.
        QTest::newRow("random in range") << int(OrdreProgramme::Aleatoire) << 101 << 110 << 0
                                         << QList<double>({0.0, 0.9999, 0.5, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0})
                                         << QList<int>({101, 110, 106, 102, 103, 104, 105, 107, 108, 109});
        QTest::newRow("random, count") << int(OrdreProgramme::Aleatoire) << 1 << 510 << 2
                                       << QList<double>({0.9999, 0.9999}) << QList<int>({510, 509});
        QTest::newRow("empty range") << int(OrdreProgramme::Ascendant) << 20 << 10 << 0 << QList<double>()
                                     << QList<int>();
    }
    // The order "Révision": the learner's texts in review order, once each, within the range and the count.
    void reviewProgrammePlaysTheReviewOrder()
    {
        Banc b(m_dir.path() + u"/revision"_s, 510);
        b.cassette->choisitOrdre(OrdreProgramme::Revision);
        QVERIFY(b.cassette->currentChoice().revision.isEmpty());
        QVERIFY(Programme::textes(b.cassette->currentChoice(), b.random).isEmpty());
        b.cassette->setReviewTexts([] { return QList<int> {7, 3, 900, 12}; });
        ChoixProgramme c = b.cassette->currentChoice();
        QCOMPARE(Programme::textes(c, b.random), QList<int>({7, 3, 12}));
        c.premier = 5;
        QCOMPARE(Programme::textes(c, b.random), QList<int>({7, 12}));
        c.premier = 1;
        c.nombre = 2;
        QCOMPARE(Programme::textes(c, b.random), QList<int>({7, 3}));
        QCOMPARE(Programme::ordreDuTexte(u"Révision"_s), OrdreProgramme::Revision);
        b.lance(OrdreProgramme::Revision, 3);
        QCOMPARE(b.cassette->texte(), 7);
        QCOMPARE(b.cassette->jouerTxt(0), u"4-7"_s);
    }

    void exportedProgrammes()
    {
        QFETCH(int, ordre);
        QFETCH(int, premier);
        QFETCH(int, dernier);
        QFETCH(int, nombre);
        QFETCH(QList<double>, tirages);
        QFETCH(QList<int>, attendu);
        ScriptedRandom random(tirages);
        ChoixProgramme c;
        c.ordre = OrdreProgramme(ordre);
        c.premier = premier;
        c.dernier = dernier;
        c.nombre = nombre;
        QCOMPARE(Programme::textes(c, random), attendu);
    }

    // The texts heard in random order, whatever the draws: every text of the range once without a count,
    // distinct texts with a count up to the range, whole rounds beyond it and never a text twice in a row.
    void randomProgrammesHearEveryTextOnce_data()
    {
        QTest::addColumn<int>("premier");
        QTest::addColumn<int>("dernier");
        QTest::addColumn<int>("nombre");
        QTest::addColumn<double>("tirage"); // every draw; negative: the program's own generator
        QTest::newRow("all, draws at the top") << 101 << 110 << 0 << 0.9999;
        QTest::newRow("all, draws at the bottom") << 101 << 110 << 0 << 0.0;
        QTest::newRow("whole corpus") << 1 << 510 << 0 << -1.0;
        QTest::newRow("count within the range") << 1 << 510 << 40 << 0.9999;
        QTest::newRow("count within the range, generator") << 1 << 510 << 300 << -1.0;
        QTest::newRow("count past the range") << 1 << 7 << 25 << 0.5;
        QTest::newRow("count past the range, generator") << 1 << 7 << 25 << -1.0;
        QTest::newRow("one text") << 5 << 5 << 3 << 0.5;
    }
    void randomProgrammesHearEveryTextOnce()
    {
        QFETCH(int, premier);
        QFETCH(int, dernier);
        QFETCH(int, nombre);
        QFETCH(double, tirage);
        ScriptedRandom scripted({}, tirage);
        SystemRandom generator;
        RandomSource& random = tirage < 0 ? static_cast<RandomSource&>(generator) : scripted;
        ChoixProgramme c;
        c.ordre = OrdreProgramme::Aleatoire;
        c.premier = premier;
        c.dernier = dernier;
        c.nombre = nombre;
        const QList<int> heard = Programme::textes(c, random);
        const int etendue = dernier - premier + 1;
        QCOMPARE(heard.size(), nombre > 0 ? nombre : etendue);
        // Round after round, each holds every text of the range once; the last may stop short.
        for (qsizetype debut = 0; debut < heard.size(); debut += etendue) {
            QList<int> tour = heard.mid(debut, etendue);
            std::sort(tour.begin(), tour.end());
            QVERIFY2(std::adjacent_find(tour.begin(), tour.end()) == tour.end(), "a text twice in a round");
            QVERIFY(tour.first() >= premier && tour.last() <= dernier);
            if (tour.size() == etendue)
                QCOMPARE(tour.last() - tour.first() + 1, etendue);
        }
        if (etendue > 1)
            QVERIFY(std::adjacent_find(heard.begin(), heard.end()) == heard.end());
    }
};

QTEST_GUILESS_MAIN(TestCassette)
#include "TestCassette.moc"
