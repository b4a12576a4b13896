#include "Fixtures.h"
#include "core/Session.h"
#include "noscreen/ModeSansEcran.h"
#include "store/Corpus.h"
#include "store/SettingsStore.h"

#include <QFileInfo>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// What the learner hears, with the time it starts: "17.0 FR010.Wav". The bell is "cloche".
struct Ecoute
{
    VirtualClock& clock;
    QStringList heard;

    void note(const QString& what)
    {
        heard << u"%1 %2"_s.arg(double(clock.now().count()) / 1000.0, 0, 'f', 1).arg(what);
    }
};

class TimedSound final : public SoundOutput
{
public:
    explicit TimedSound(Ecoute& e)
        : m_ecoute(e)
    {
    }
    void play(const QString& path) override { m_ecoute.note(QFileInfo(path).fileName()); }
    void stop() override { }

private:
    Ecoute& m_ecoute;
};

class TimedCloche final : public Cloche
{
public:
    explicit TimedCloche(Ecoute& e)
        : m_ecoute(e)
    {
    }
    void sonne() override { m_ecoute.note(u"cloche"_s); }

private:
    Ecoute& m_ecoute;
};

double pourTirage(int k, int n)
{
    return ScriptedRandom::forDraw(k, n);
}

} // namespace

class TestModeSansEcran : public QObject
{
    Q_OBJECT

private:
    struct Banc
    {
        Session session;
        VirtualClock clock;
        ScriptedRandom random;
        Ecoute ecoute {clock, {}};
        TimedSound voix {ecoute};
        TimedCloche cloche {ecoute};
        std::unique_ptr<SettingsStore> reglages;
        std::unique_ptr<ModeSansEcran> mode;

        Banc(const QString& dir, int activite, int l1 = 4, int l2 = 5, bool ecrire = true)
        {
            session.ModeSansEcran = qint16(activite);
            for (QString* rep :
                 {&session.RepSonsCH, &session.RepSonsDL, &session.RepSonsES, &session.RepSonsFR, &session.RepSonsGB})
                *rep = dir + u"/sons/"_s;
            const QString path = dir + u"/VKini.db"_s;
            if (!QFileInfo::exists(path))
                SettingsStore::createDefault(path, dir);
            reglages = SettingsStore::open(path);
            if (ecrire) {
                reglages->EcritGeneral(u"MseLangue1"_s, u"GNum"_s, l1);
                reglages->EcritGeneral(u"MseLangue2"_s, u"GNum"_s, l2);
            }
            mode = std::make_unique<ModeSansEcran>(session, clock, random, voix, cloche, reglages.get(),
                                                   [](int langue, int num) { return u"%1:%2"_s.arg(langue).arg(num); });
            mode->Form_Load();
        }
        // Runs the clock to the given time from the start.
        void a(double secondes)
        {
            const auto cible = std::chrono::milliseconds(qRound64(secondes * 1000));
            if (cible > clock.now())
                clock.advance(cible - clock.now());
        }
        QStringList depuis(int premier) const { return ecoute.heard.mid(premier); }
    };

    QTemporaryDir m_dir;

private Q_SLOTS:
    void learnTurnDrivenByKeys()
    {
        Banc b(m_dir.path(), ModeSansEcran::kApprendre);
        b.random.push(pourTirage(10, 50));
        b.random.push(pourTirage(11, 50));
        b.random.push(pourTirage(12, 50));
        b.mode->Form_Activate();
        b.a(22.0);
        QCOMPARE(b.mode->apprendreTxt(1), u"4:10"_s);
        QCOMPARE(b.mode->apprendreTxt(2), u"5:10"_s);
        // "0" right after the language-1 sound: the same text again in language 1, language 2 skipped.
        b.a(23.0);
        b.mode->Form_KeyPress(u"0"_s);
        b.a(27.5);
        // "2": a new text at once.
        b.mode->Form_KeyPress(u" 2 "_s);
        b.a(34.0);
        // ",": back to the menu.
        b.mode->Form_KeyPress(u","_s);
        b.a(60.0);
        QCOMPARE(b.ecoute.heard,
                 QStringList({u"0.0 Mse0.wav"_s, u"2.0 Mse2.wav"_s, u"4.0 MseAIDE2.wav"_s, u"17.0 FR010.Wav"_s,
                              u"22.0 GB010.Wav"_s, u"23.0 FR010.Wav"_s, u"27.5 FR011.Wav"_s, u"32.5 GB011.Wav"_s,
                              u"34.0 Mse5.wav"_s, u"37.0 Mseaide0.wav"_s}));
        QCOMPARE(b.mode->mode(), ModeSansEcran::kMenu);
        QCOMPARE(b.mode->captionQuitter(), u"Quitter"_s);
        QCOMPARE(b.session.ModeSansEcran, qint16(ModeSansEcran::kMenu));
    }

    // With the option on, learning and playing take the learner's texts in review order, one after
    // another, instead of drawing among texts 1 … 50; off, the usual draws.
    void reviewOrderGivesTheTexts()
    {
        Banc b(m_dir.path(), ModeSansEcran::kApprendre);
        b.mode->setReviewTexts([] { return QList<int> {120, 7, 300}; });
        b.session.mseReview = 1;
        QVERIFY(b.mode->reviewing());
        b.mode->Form_Activate();
        b.a(22.0);
        QCOMPARE(b.mode->texteAppris(), 120);
        b.mode->Form_KeyPress(u"1"_s);
        b.a(23.0);
        QCOMPARE(b.mode->texteAppris(), 7);
        b.mode->Form_KeyPress(u"1"_s);
        b.a(24.0);
        QCOMPARE(b.mode->texteAppris(), 300);
        // The order is taken again once heard to its end.
        b.mode->Form_KeyPress(u"1"_s);
        b.a(25.0);
        QCOMPARE(b.mode->texteAppris(), 120);

        Banc p(m_dir.path(), ModeSansEcran::kJouer);
        p.mode->setReviewTexts([] { return QList<int> {120, 7, 300, 44}; });
        p.session.mseReview = 1;
        p.random.push(0.0); // the first other candidate: 7
        p.random.push(0.0); // the second: 300
        p.mode->Form_Activate();
        p.a(25.0);
        QCOMPARE(p.mode->question(), 120);
        QList<int> candidates {p.mode->candidat(1), p.mode->candidat(2), p.mode->candidat(3)};
        std::sort(candidates.begin(), candidates.end());
        QCOMPARE(candidates, QList<int>({7, 120, 300}));

        Banc off(m_dir.path(), ModeSansEcran::kApprendre);
        off.mode->setReviewTexts([] { return QList<int> {120}; });
        off.random.push(pourTirage(10, 50));
        off.mode->Form_Activate();
        off.a(22.0);
        QCOMPARE(off.mode->texteAppris(), 10);
    }

    void playTurnUnanswered()
    {
        Banc b(m_dir.path(), ModeSansEcran::kJouer);
        // q, x, y, then layout 2: x, y, q with the right one at position 3.
        for (int v : {10, 20, 30})
            b.random.push(pourTirage(v, 50));
        b.random.push(pourTirage(2, 6));
        for (int v : {40, 41, 42})
            b.random.push(pourTirage(v, 50));
        b.random.push(pourTirage(1, 6));
        b.mode->Form_Activate();
        b.a(37.5);
        QCOMPARE(b.mode->jouerTxt(0), u"4:10"_s);
        QCOMPARE(b.mode->jouerTxt(1), u"5:20"_s);
        QCOMPARE(b.mode->jouerTxt(3), u"5:10"_s);
        QCOMPARE(b.mode->jouerCouleur(1), ModeSansEcran::Couleur::Blanc);
        b.a(38.5);
        // The reveal: the right one yellow, the others red.
        QCOMPARE(b.mode->jouerCouleur(3), ModeSansEcran::Couleur::Jaune);
        QCOMPARE(b.mode->jouerCouleur(1), ModeSansEcran::Couleur::Rouge);
        QCOMPARE(b.mode->jouerCouleur(2), ModeSansEcran::Couleur::Rouge);
        b.a(44.0);
        QCOMPARE(b.ecoute.heard,
                 QStringList({u"0.0 Mse0.wav"_s, u"2.0 Mse3.wav"_s, u"4.0 MseAIDE3.wav"_s, u"18.0 FR010.Wav"_s,
                              u"23.0 GB020.Wav"_s, u"28.0 GB030.Wav"_s, u"33.0 GB010.Wav"_s, u"38.0 cloche"_s,
                              u"39.0 GB010.Wav"_s, u"44.0 FR040.Wav"_s}));
    }

    void playTurnWrongThenRightAnswer()
    {
        Banc b(m_dir.path(), ModeSansEcran::kJouer);
        // Equal draws are drawn again, all three: 7, 7, 8 then 10, 20, 30.
        for (int v : {7, 7, 8, 10, 20, 30})
            b.random.push(pourTirage(v, 50));
        b.random.push(pourTirage(4, 6)); // x, q, y: right at 2
        for (int v : {1, 2, 3})
            b.random.push(pourTirage(v, 50));
        b.random.push(pourTirage(1, 6));
        b.mode->Form_Activate();
        b.a(19.0);
        QCOMPARE(b.mode->question(), 10);
        QCOMPARE(b.mode->bonnePosition(), 2);
        b.mode->Form_KeyPress(u"3"_s);
        QCOMPARE(b.mode->jouerCouleur(3), ModeSansEcran::Couleur::Rouge);
        b.a(19.5);
        b.mode->Form_KeyPress(u"2"_s);
        QCOMPARE(b.mode->jouerCouleur(2), ModeSansEcran::Couleur::Jaune);
        b.a(30.0);
        QCOMPARE(b.depuis(3),
                 QStringList({u"18.0 FR010.Wav"_s, u"19.0 cloche"_s, u"19.5 MseBRAVO.wav"_s, u"20.5 FR001.Wav"_s,
                              u"25.5 GB001.Wav"_s}));
    }

    // After the reveal, the right number within the second goes on to the next turn; a wrong one is
    // not counted any more.
    void playRightAnswerAfterTheReveal_data()
    {
        QTest::addColumn<QString>("touche");
        QTest::addColumn<QStringList>("ensuite");
        QTest::newRow("right") << u"1"_s << QStringList {u"38.5 FR011.Wav"_s, u"43.5 GB011.Wav"_s};
        QTest::newRow("repeat") << u"0"_s << QStringList {u"38.5 FR010.Wav"_s, u"43.5 GB010.Wav"_s};
        QTest::newRow("wrong") << u"2"_s << QStringList {u"39.0 GB010.Wav"_s, u"44.0 FR011.Wav"_s};
    }

    void playRightAnswerAfterTheReveal()
    {
        QFETCH(QString, touche);
        QFETCH(QStringList, ensuite);
        Banc b(m_dir.path(), ModeSansEcran::kJouer);
        for (int tour = 0; tour < 2; ++tour) {
            for (int v : {10, 20, 30})
                b.random.push(pourTirage(v + tour, 50));
            b.random.push(pourTirage(1, 6));
        }
        b.mode->Form_Activate();
        b.a(38.5);
        b.mode->Form_KeyPress(touche);
        b.a(44.5);
        QCOMPARE(b.depuis(7), QStringList({u"38.0 cloche"_s}) + ensuite);
    }

    void playRepeatHearsTheSameTurn()
    {
        Banc b(m_dir.path(), ModeSansEcran::kJouer);
        for (int v : {10, 20, 30})
            b.random.push(pourTirage(v, 50));
        b.random.push(pourTirage(1, 6));
        b.mode->Form_Activate();
        b.a(24.0);
        b.mode->Form_KeyPress(u"0"_s);
        b.a(30.0);
        QCOMPARE(b.depuis(3),
                 QStringList({u"18.0 FR010.Wav"_s, u"23.0 GB010.Wav"_s, u"24.0 FR010.Wav"_s, u"29.0 GB010.Wav"_s}));
        QCOMPARE(b.random.drawn, 4);
    }

    // A stop or a new activation during each part of an activity's introduction: the activity never
    // starts behind the learner's back.
    void interruptionsDuringTheIntroduction_data()
    {
        QTest::addColumn<int>("activite");
        QTest::addColumn<double>("quand");
        QTest::addColumn<QString>("interruption");
        QTest::addColumn<QStringList>("ensuite");
        const QStringList menu {u"Mse5.wav"_s, u"Mseaide0.wav"_s};
        const std::array<QString, 3> entrees {u"Mse1.wav"_s, u"Mse2.wav"_s, u"Mse3.wav"_s};
        const std::array<QString, 3> aides {u"MseAIDE1.wav"_s, u"MseAIDE2.wav"_s, u"MseAIDE3.wav"_s};
        const std::array<QString, 3> premiers {u"Mse1LG1.wav"_s, u"FR010.Wav"_s, u"FR010.Wav"_s};
        // Times: the activation's wait (1 s), the pause after the entry prompt (3 s: handled at its end),
        // the explanation's wait (8 s).
        for (int a = 0; a <= 2; ++a) {
            for (double t : {1.0, 3.0, 8.0}) {
                const QString nom = u"%1 at %2 s"_s.arg(a).arg(t);
                const QStringList reactivation = QStringList {u"Mse0.wav"_s, entrees[std::size_t(a)],
                                                              aides[std::size_t(a)], premiers[std::size_t(a)]};
                // Keys and clicks during the pause are taken when it ends, after the explanation started.
                const QStringList avant = t == 3.0 ? QStringList {aides[std::size_t(a)]} : QStringList {};
                QTest::newRow(qPrintable(nom + u" ."_s)) << a << t << u"."_s << avant + menu;
                // During the activation's wait the button still reads "Quitter": that is not a stop.
                if (t > 1.0)
                    QTest::newRow(qPrintable(nom + u" Arrêter"_s)) << a << t << u"Arrêter"_s << avant + menu;
                QTest::newRow(qPrintable(nom + u" activation"_s)) << a << t << u"activation"_s << avant + reactivation;
            }
        }
    }

    void interruptionsDuringTheIntroduction()
    {
        QFETCH(int, activite);
        QFETCH(double, quand);
        QFETCH(QString, interruption);
        QFETCH(QStringList, ensuite);
        Banc b(m_dir.path(), activite);
        for (int tour = 0; tour < 3; ++tour) {
            for (int v : {10, 20, 30})
                b.random.push(pourTirage(v + tour, 50));
            b.random.push(pourTirage(1, 6));
        }
        b.mode->Form_Activate();
        b.a(quand);
        const int avant = int(b.ecoute.heard.size());
        if (interruption == u"."_s)
            b.mode->Form_KeyPress(u"."_s);
        else if (interruption == u"Arrêter"_s)
            b.mode->MseBt_Click(3);
        else
            b.mode->Form_Activate();
        // Long enough for any activity to have started twice over.
        b.a(quand + 40.0);
        QStringList noms;
        for (const QString& e : b.depuis(avant))
            noms << e.section(u' ', 1);
        QCOMPARE(noms.mid(0, ensuite.size()), ensuite);
        if (interruption == u"activation"_s) {
            QVERIFY(noms.size() > ensuite.size());
        } else {
            QCOMPARE(noms, ensuite);
            QCOMPARE(b.mode->captionQuitter(), u"Quitter"_s);
            QCOMPARE(b.mode->mode(), interruption == u"."_s ? ModeSansEcran::kMenu : ModeSansEcran::kArrete);
        }
    }

    // Coming back to the window after "Arrêter" gives the menu again; it does not quit.
    void reactivationAfterStopGivesTheMenu()
    {
        Banc b(m_dir.path(), ModeSansEcran::kApprendre);
        QSignalSpy fermeture(b.mode.get(), &ModeSansEcran::fermetureDemandee);
        b.mode->Form_Activate();
        b.a(20.0);
        b.mode->MseBt_Click(3);
        b.a(25.0);
        const int avant = int(b.ecoute.heard.size());
        b.mode->Form_Activate();
        b.a(40.0);
        QCOMPARE(b.depuis(avant), QStringList({u"25.0 Mse0.wav"_s, u"27.0 Mse5.wav"_s, u"30.0 Mseaide0.wav"_s}));
        QCOMPARE(fermeture.count(), 0);
        QVERIFY(!b.mode->arret());
        QCOMPARE(b.mode->mode(), ModeSansEcran::kMenu);
    }

    void menuKeysAndQuitting()
    {
        Banc b(m_dir.path(), ModeSansEcran::kMenu);
        QSignalSpy fermeture(b.mode.get(), &ModeSansEcran::fermetureDemandee);
        QSignalSpy termine(b.mode.get(), &ModeSansEcran::termine);
        b.mode->Form_Activate();
        // A key during the menu prompt's pause is taken once the pause is over.
        b.a(3.0);
        b.mode->Form_KeyPress(u"0"_s);
        b.a(10.0);
        b.mode->Form_KeyPress(u"."_s);
        b.a(12.0);
        QCOMPARE(fermeture.count(), 0);
        // The pause holds keys: this one is dropped with the window.
        b.mode->Form_KeyPress(u"1"_s);
        b.a(13.0);
        QCOMPARE(fermeture.count(), 1);
        b.mode->Form_Unload();
        b.a(14.0);
        QCOMPARE(termine.count(), 0);
        b.a(15.0);
        QCOMPARE(termine.count(), 1);
        QCOMPARE(b.ecoute.heard,
                 QStringList({u"0.0 Mse0.wav"_s, u"2.0 Mse5.wav"_s, u"5.0 Mseaide0.wav"_s, u"5.0 Mseaide0.wav"_s,
                              u"13.0 Mse4.wav"_s}));
    }

    void menuNumbersStartTheActivities_data()
    {
        QTest::addColumn<QString>("touche");
        QTest::addColumn<int>("activite");
        QTest::addColumn<QString>("entree");
        QTest::newRow("1") << u"1"_s << 0 << u"Mse1.wav"_s;
        QTest::newRow("2") << u"2"_s << 1 << u"Mse2.wav"_s;
        QTest::newRow("3") << u"3"_s << 2 << u"Mse3.wav"_s;
    }

    void menuNumbersStartTheActivities()
    {
        QFETCH(QString, touche);
        QFETCH(int, activite);
        QFETCH(QString, entree);
        Banc b(m_dir.path(), ModeSansEcran::kMenu);
        b.mode->Form_Activate();
        b.a(6.0);
        b.mode->Form_KeyPress(touche);
        QCOMPARE(b.mode->mode(), activite);
        QCOMPARE(b.mode->panneau(), activite);
        QVERIFY(!b.mode->boutonActif(activite));
        QCOMPARE(b.mode->captionQuitter(), u"Arrêter"_s);
        QCOMPARE(b.ecoute.heard.last(), u"6.0 "_s + entree);
    }

    // "1" during the French offer makes French language 1; the former language 1 becomes language 2
    // instead of leaving both equal; both are written at the end.
    void configureByEar()
    {
        Banc b(m_dir.path(), ModeSansEcran::kConfigurer, 5, 4);
        QCOMPARE(b.mode->langue1(), 5);
        b.mode->Form_Activate();
        // 2 s activation, 2 s pause, 6 s explanation; Mse1LG1 3 s; the French offer at 13 s.
        b.a(14.0);
        b.mode->Form_KeyPress(u"2"_s);
        b.mode->Form_KeyPress(u"1"_s);
        QCOMPARE(b.mode->configTxt(1), u"FRANÇAIS"_s);
        QCOMPARE(b.mode->configTxt(2), u"ANGLAIS"_s);
        b.a(21.0);
        // "0" passes the Chinese offer at once.
        b.mode->Form_KeyPress(u"0"_s);
        b.a(60.0);
        QCOMPARE(
            b.depuis(3),
            QStringList({u"10.0 Mse1LG1.wav"_s, u"13.0 Mse1fr.wav"_s, u"14.0 cloche"_s, u"14.0 Mse1FrA.wav"_s,
                         u"16.0 Mse1LG2.wav"_s, u"19.0 Mse1ch.wav"_s, u"21.0 Mse1gb.wav"_s, u"25.0 Mse1dl.wav"_s,
                         u"29.0 Mse1Es.wav"_s, u"33.0 Mse1LG1c.wav"_s, u"36.0 Mse1FrA.wav"_s, u"38.0 Mse1LG2c.wav"_s,
                         u"40.0 Mse1GbA.wav"_s, u"42.0 Mse5.wav"_s, u"45.0 Mseaide0.wav"_s}));
        QCOMPARE(b.mode->langue1(), 4);
        QCOMPARE(b.mode->langue2(), 5);
        QCOMPARE(b.reglages->LitGeneral(u"MseLangue1"_s, u"GNum"_s).toInt(), 4);
        QCOMPARE(b.reglages->LitGeneral(u"MseLangue2"_s, u"GNum"_s).toInt(), 5);
    }

    void configureChoosesLanguage2()
    {
        Banc b(m_dir.path(), ModeSansEcran::kConfigurer, 4, 5);
        b.mode->Form_Activate();
        b.a(30.0);
        // Language 1 kept (no key); language 2 offers from 36 s: Chinese, English, German.
        b.a(44.5);
        b.mode->Form_KeyPress(u"1"_s);
        b.a(60.0);
        QCOMPARE(b.mode->configTxt(2), u"ALLEMAND"_s);
        QCOMPARE(b.reglages->LitGeneral(u"MseLangue1"_s, u"GNum"_s).toInt(), 4);
        QCOMPARE(b.reglages->LitGeneral(u"MseLangue2"_s, u"GNum"_s).toInt(), 2);
        QVERIFY(b.ecoute.heard.contains(u"44.5 Mse1DlA.wav"_s));
    }

    void stopDuringConfigurationWritesNothing()
    {
        Banc b(m_dir.path(), ModeSansEcran::kConfigurer, 4, 5);
        b.mode->Form_Activate();
        // Chinese chosen as language 1 (offered at 17 s), then a stop among the offers for language 2.
        b.a(17.5);
        b.mode->Form_KeyPress(u"1"_s);
        QCOMPARE(b.mode->langue1(), 1);
        b.a(26.0);
        b.mode->Form_KeyPress(u"."_s);
        b.a(80.0);
        QCOMPARE(b.reglages->LitGeneral(u"MseLangue1"_s, u"GNum"_s).toInt(), 4);
        QCOMPARE(b.reglages->LitGeneral(u"MseLangue2"_s, u"GNum"_s).toInt(), 5);
        QVERIFY(!b.ecoute.heard.join(u' ').contains(u"Mse1LG1c"_s));
    }

    // The two languages are stored together or not at all; the learner is told why. Language 2, left as
    // it was, is not written again: the file refuses the new language 1.
    void languagesAreStoredInOneTransaction()
    {
        QTemporaryDir dir;
        Banc b(dir.path(), ModeSansEcran::kConfigurer, 4, 5);
        QSqlQuery refus(b.reglages->database().connection());
        QVERIFY(refus.exec(u"CREATE TRIGGER refus BEFORE UPDATE ON General WHEN lower(NEW.GIdent) = 'mselangue1' "
                           "BEGIN SELECT RAISE(ABORT, 'disque plein'); END"_s));
        QSignalSpy echec(b.mode.get(), &ModeSansEcran::echecEnregistrement);
        b.mode->Form_Activate();
        // Chinese as language 1 (offered at 17 s), then language 2 left as it was.
        b.a(17.5);
        b.mode->Form_KeyPress(u"1"_s);
        b.a(80.0);
        QCOMPARE(echec.count(), 1);
        QVERIFY2(echec.at(0).at(0).toString().contains(u"disque plein"_s), qPrintable(echec.at(0).at(0).toString()));
        QCOMPARE(b.reglages->LitGeneral(u"MseLangue1"_s, u"GNum"_s).toInt(), 4);
        QCOMPARE(b.reglages->LitGeneral(u"MseLangue2"_s, u"GNum"_s).toInt(), 5);
    }

    void storedLanguagesOutOfRange_data()
    {
        QTest::addColumn<int>("l1");
        QTest::addColumn<int>("l2");
        QTest::addColumn<int>("lu1");
        QTest::addColumn<int>("lu2");
        QTest::newRow("zero") << 0 << 3 << 4 << 5;
        QTest::newRow("nine") << 2 << 9 << 4 << 5;
        QTest::newRow("negative") << -1 << -1 << 4 << 5;
        QTest::newRow("equal") << 3 << 3 << 4 << 5;
        QTest::newRow("valid") << 1 << 3 << 1 << 3;
    }

    void storedLanguagesOutOfRange()
    {
        QFETCH(int, l1);
        QFETCH(int, l2);
        QFETCH(int, lu1);
        QFETCH(int, lu2);
        Banc b(m_dir.path(), ModeSansEcran::kApprendre, l1, l2);
        QCOMPARE(b.mode->langue1(), lu1);
        QCOMPARE(b.mode->langue2(), lu2);
        b.random.push(pourTirage(7, 50));
        b.mode->Form_Activate();
        b.a(30.0);
        b.mode->Form_KeyPress(u"."_s);
        b.a(40.0);
        // Read only: the record keeps what it held.
        QCOMPARE(b.reglages->LitGeneral(u"MseLangue1"_s, u"GNum"_s).toInt(), l1);
        QCOMPARE(b.reglages->LitGeneral(u"MseLangue2"_s, u"GNum"_s).toInt(), l2);
    }

    void layoutsPutTheRightTextWhereTheTableSays()
    {
        const std::array<int, 7> bonnes {0, 1, 3, 2, 2, 3, 1};
        for (int k = 1; k <= 6; ++k) {
            int bonne = 0;
            const auto p = ModeSansEcran::disposition(k, 10, 20, 30, &bonne);
            QCOMPARE(bonne, bonnes[std::size_t(k)]);
            QCOMPARE(p[std::size_t(bonne)], 10);
            QCOMPARE(p[1] + p[2] + p[3], 60);
        }
    }

    void textsByNumber()
    {
        const QString path = m_dir.path() + u"/corpus.db"_s;
        QVERIFY(writeFixtureCorpus(path, 60));
        auto corpus = Corpus::open(path);
        QVERIFY(corpus);
        QVERIFY(corpus->SelectionDesTextes(u"Num1000000000"_s));
        const int avant = corpus->selection().value(u"Num"_s).toInt();
        QCOMPARE(MseTexte(corpus->database(), 4, 37), u"le mot 37"_s);
        QCOMPARE(MseTexte(corpus->database(), 2, 55), u"das Wort 55"_s);
        // Chinese with its characters and tone marks, never bare pinyin (the labels and the programme's
        // window show it so).
        QCOMPARE(MseTexte(corpus->database(), 1, 12), u"书马  shū mǎ"_s);
        QCOMPARE(MseTexte(corpus->database(), 4, 999), QString());
        QCOMPARE(MseTexte(corpus->database(), 6, 1), QString());
        QCOMPARE(corpus->selection().value(u"Num"_s).toInt(), avant);
    }
};

QTEST_GUILESS_MAIN(TestModeSansEcran)
#include "TestModeSansEcran.moc"
