/*
 * Checks how the sound helpers turn a session's text number and language into a WAV path and hand
 * it to a recording output instead of a real player. Each test starts from a fresh Session, whose
 * paths are loaded under "/vk/racine", and a fresh RecordingSoundOutput, whose played list, stop
 * count and current path the assertions read. EcouteLangue plays by language number, EcouteSlot
 * plays one of the three language slots according to its hear setting or the one-shot SonForce
 * flag, and JoueSon plays a given path.
 */
#include "RecordingSoundOutput.h"
#include "audio/Sons.h"
#include "core/Session.h"
#include "store/CorpusSource.h"
#include "store/Locations.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestSons : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void textSoundNaming_data();
    void textSoundNaming();
    void languageNumberOutOfRangePlaysNothing_data();
    void languageNumberOutOfRangePlaysNothing();
    void slotSoundFollowsItsHearSetting_data();
    void slotSoundFollowsItsHearSetting();
    void sonForcePlaysOnceThenIsCleared();
    void slotWithoutLanguageClearsSonForceAndPlaysNothing();
    void newSoundCutsThePreviousOne();

private:
    Session m_session;
    RecordingSoundOutput m_sound;
};

void TestSons::init()
{
    // Both members are replaced before every test or row, because the recorder's played list and
    // stop count accumulate across calls; the paths are loaded after the session reset so every
    // expected path starts with "/vk/racine".
    m_session = Session();
    ChargementDesChemins(m_session, u"/vk/racine"_s);
    m_sound = RecordingSoundOutput();
}

void TestSons::textSoundNaming_data()
{
    QTest::addColumn<int>("langue");
    QTest::addColumn<int>("num");
    QTest::addColumn<QString>("expected");
    // Language numbers 1 to 5 map to CH, DL, ES, FR, GB, and the text number is zero-padded to
    // three digits: language 2 with text 7 gives folder SonsDl and file DL007.Wav.
    QTest::newRow("text 7 in German") << 2 << 7 << u"/vk/racine/SonsDl/DL007.Wav"_s;
    QTest::newRow("text 510 in English") << 5 << 510 << u"/vk/racine/SonsGb/GB510.Wav"_s;
    QTest::newRow("text 42 in Spanish") << 3 << 42 << u"/vk/racine/SonsEs/ES042.Wav"_s;
    QTest::newRow("text 1 in Chinese") << 1 << 1 << u"/vk/racine/SonsCh/CH001.Wav"_s;
    QTest::newRow("text 99 in French") << 4 << 99 << u"/vk/racine/SonsFr/FR099.Wav"_s;
}

void TestSons::textSoundNaming()
{
    QFETCH(int, langue);
    QFETCH(int, num);
    QFETCH(QString, expected);
    m_session.NumTexte = qint16(num);
    // EcouteLangue plays whatever the hear settings say.
    m_session.Langue1Entendre = m_session.Langue2Entendre = m_session.Langue3Entendre = 0;
    EcouteLangue(m_session, m_sound, langue);
    QCOMPARE(m_sound.played, QStringList {expected});
    // kCodes is indexed from zero, so language n reads kCodes[n - 1]; passing the code lowercased
    // still yields the uppercase folder and file prefix, so the code's case does not change the
    // path.
    const QString code = QString::fromUtf16(CorpusLangues::kCodes[std::size_t(langue - 1)]);
    QCOMPARE(CheminSonTexte(m_session, code.toLower(), num), expected);
}

void TestSons::languageNumberOutOfRangePlaysNothing_data()
{
    QTest::addColumn<int>("langue");
    QTest::newRow("language 6") << 6;
    QTest::newRow("language 0") << 0;
    QTest::newRow("negative") << -1;
}

// Numbers outside 1 to 5, including 0 and negatives, play nothing, and an unknown code gives an
// empty path rather than a guessed folder.
void TestSons::languageNumberOutOfRangePlaysNothing()
{
    QFETCH(int, langue);
    m_session.NumTexte = 12;
    EcouteLangue(m_session, m_sound, langue);
    QVERIFY(m_sound.played.isEmpty());
    QVERIFY(CheminSonTexte(m_session, u"XX"_s, 12).isEmpty());
}

void TestSons::slotSoundFollowsItsHearSetting_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<int>("hear");
    QTest::addColumn<QString>("expected");
    QTest::newRow("slot 1 heard") << 1 << 1 << u"/vk/racine/SonsFr/FR033.Wav"_s;
    QTest::newRow("slot 2 heard") << 2 << 1 << u"/vk/racine/SonsGb/GB033.Wav"_s;
    QTest::newRow("slot 3 heard") << 3 << 1 << u"/vk/racine/SonsDl/DL033.Wav"_s;
    QTest::newRow("slot 2 silent") << 2 << 0 << QString();
    QTest::newRow("slot 3 silent") << 3 << 0 << QString();
    // Only 1 means heard.
    QTest::newRow("slot 1 with a true boolean") << 1 << -1 << QString();
}

void TestSons::slotSoundFollowsItsHearSetting()
{
    QFETCH(int, slot);
    QFETCH(int, hear);
    QFETCH(QString, expected);
    m_session.NumTexte = 33;
    m_session.Langue1 = u"FR"_s;
    m_session.Langue2 = u"GB"_s;
    m_session.Langue3 = u"DL"_s;
    // All three slots start heard, and the ternary picks a reference to the one slot under test,
    // so only that slot's setting differs and any sound must come from it.
    m_session.Langue1Entendre = m_session.Langue2Entendre = m_session.Langue3Entendre = 1;
    (slot == 1       ? m_session.Langue1Entendre
         : slot == 2 ? m_session.Langue2Entendre
                     : m_session.Langue3Entendre)
        = qint16(hear);
    EcouteSlot(m_session, m_sound, slot);
    QCOMPARE(m_sound.played, expected.isEmpty() ? QStringList() : QStringList {expected});
}

void TestSons::sonForcePlaysOnceThenIsCleared()
{
    m_session.NumTexte = 7;
    m_session.Langue2 = u"DL"_s;
    m_session.Langue2Entendre = 0;
    EcouteSlot(m_session, m_sound, 2);
    QVERIFY(m_sound.played.isEmpty());

    // SonForce overrides a silent slot for one call: it plays DL007 and is reset to kFalse, so the
    // third call, still silent, leaves the played list at one entry.
    m_session.SonForce = kTrue;
    EcouteSlot(m_session, m_sound, 2);
    QCOMPARE(m_sound.played, QStringList {u"/vk/racine/SonsDl/DL007.Wav"_s});
    QCOMPARE(m_session.SonForce, kFalse);

    EcouteSlot(m_session, m_sound, 2);
    QCOMPARE(m_sound.played.size(), 1);
}

void TestSons::slotWithoutLanguageClearsSonForceAndPlaysNothing()
{
    m_session.NumTexte = 7;
    m_session.SonForce = kTrue;
    // Slot 4 has no language at all, and an emptied Langue3 behaves the same way: in both cases
    // nothing plays but SonForce is still cleared.
    EcouteSlot(m_session, m_sound, 4);
    QVERIFY(m_sound.played.isEmpty());
    QCOMPARE(m_session.SonForce, kFalse);

    m_session.Langue3.clear();
    m_session.SonForce = kTrue;
    EcouteSlot(m_session, m_sound, 3);
    QVERIFY(m_sound.played.isEmpty());
    QCOMPARE(m_session.SonForce, kFalse);
}

void TestSons::newSoundCutsThePreviousOne()
{
    // JoueSon issues a stop even when nothing is playing, so the count is already 1 after the
    // first sound and 2 after the second.
    JoueSon(m_sound, u"/vk/racine/AidePE.WAV"_s);
    QCOMPARE(m_sound.stops, 1);
    QCOMPARE(m_sound.playing, u"/vk/racine/AidePE.WAV"_s);
    m_session.NumTexte = 510;
    EcouteLangue(m_session, m_sound, 5);
    // The running sound was stopped before the new one started.
    QCOMPARE(m_sound.stops, 2);
    QCOMPARE(m_sound.playing, u"/vk/racine/SonsGb/GB510.Wav"_s);
    QCOMPARE(m_sound.played.size(), 2);
}

QTEST_GUILESS_MAIN(TestSons)
#include "TestSons.moc"
