// Pictures of the recording window and of the closing window for a developer to look at, driven with
// keys and the mouse in the real program on a real resource tree: set VOCARELLE_SHOTS (the folder for
// the PNG files) and VOCARELLE_SHOTS_RESOURCES (a resource tree made by the setup program; it is
// copied), and run under a display: scripts/screenshots-recording.sh does both. Skipped otherwise.
#include "Fixtures.h"
#include "core/Session.h"
#include "mainwindow/Demarage.h"
#include "mainwindow/VklanguesFrm.h"
#include "noscreen/MCassetteFrm.h"
#include "store/Locations.h"
#include "store/SettingsStore.h"
#include "users/FermetureFrm.h"
#include "users/Statistiques.h"

#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

class RecordingScreenshots : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void recordingAndClosing();

private:
    bool shoot(const QString& name);
    template <class W> W* window(VklanguesFrm* main) const
    {
        for (W* w : main->findChildren<W*>()) {
            if (w->isVisible())
                return w;
        }
        return nullptr;
    }
    QString m_out;
};

bool RecordingScreenshots::shoot(const QString& name)
{
    QTest::qWait(400);
    QScreen* screen = QGuiApplication::primaryScreen();
    const QString file
        = QDir(m_out).filePath(u"%1-%2x%3.png"_s.arg(name).arg(screen->size().width()).arg(screen->size().height()));
    const bool ok = screen->grabWindow(0).save(file);
    qInfo("%s", qPrintable(file));
    return ok;
}

void RecordingScreenshots::recordingAndClosing()
{
    m_out = qEnvironmentVariable("VOCARELLE_SHOTS");
    const QString given = qEnvironmentVariable("VOCARELLE_SHOTS_RESOURCES");
    if (m_out.isEmpty() || given.isEmpty())
        QSKIP("VOCARELLE_SHOTS and VOCARELLE_SHOTS_RESOURCES are not set");
    QDir().mkpath(m_out);
    QTemporaryDir work;
    const QString resources = work.filePath(u"res"_s);
    QVERIFY(QProcess::execute(u"cp"_s, {u"-r"_s, given, resources}) == 0);
    // One English sound gone, for the export to tell.
    QVERIFY(QFile::remove(resources + u"/SonsGb/GB003.Wav"_s));
    const QString home = work.filePath(u"home"_s);
    QDir().mkpath(home + u"/Music"_s);
    qputenv("HOME", QFile::encodeName(home));
    const QString settings = work.filePath(u"config"_s);
    QDir().mkpath(settings);
    QVERIFY(SettingsStore::createDefault(settings + u"/VKini.mdb"_s, resources + u'/'));
    {
        auto store = SettingsStore::open(settings + u"/VKini.mdb"_s);
        QVERIFY(store);
        QVERIFY(store->EcritGeneral(u"Presentation"_s, u"GNum"_s, 1));
        QVERIFY(store->EcritGeneral(u"Utilisateur1"_s, u"UnomUtilisateur"_s, u"Léa"_s));
        // Two thousand sessions over three years, better and longer as they go, and negative minutes
        // left by a clock set back.
        QVERIFY(AjouteEnregistrement(*store, FicheDeSession(u"Utilisateur1"_s, 50, QDateTime(), QDateTime())));
        QSqlQuery q(store->database().connection());
        QVERIFY(q.exec(u"WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 1999) INSERT INTO "
                       "StatistiquesTable SELECT 1, 'Utilisateur1', 40 + i / 50 + (i * 37) % 21, (40 + i / 50) * "
                       "(10 + i / 100), 10 + i / 100 + (i * 53) % 9, strftime('%Y-%m-%dT%H:%M:%S', 1640000000 + "
                       "i * 50000, 'unixepoch') FROM n"_s));
        QVERIFY(q.exec(u"INSERT INTO StatistiquesTable VALUES (1, 'Utilisateur1', 60, -600, -10, '2025-01-01')"_s));
    }

    FakeServices fakes;
    Session session;
    Locations locations(Locations::Options {settings, resources});
    locations.setDriveLister([] { return QStringList(); });
    QVERIFY(QDir::setCurrent(resources));
    Demarage demarage(session, fakes.services, locations);
    QCOMPARE(demarage.Main(), 0);
    VklanguesFrm* main = demarage.mainWindow();
    QVERIFY(main);
    QTest::qWait(800);
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));

    // F8, as the learner opens it.
    QTest::keyClick(main, Qt::Key_F8);
    auto* cassette = window<MCassetteFrm>(main);
    QVERIFY(cassette);
    QVERIFY(QTest::qWaitForWindowActive(cassette));
    QVERIFY(shoot(u"cassette-configurer"_s));
    const auto typeIn = [cassette](const QString& name, const QString& text) {
        auto* w = cassette->findChild<QWidget*>(name);
        QTest::mouseClick(w, Qt::LeftButton);
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w, text);
    };
    const auto exporte = [cassette] {
        QSignalSpy fin(cassette, &MCassetteFrm::exportTermine);
        QTest::mouseClick(cassette->findChild<QPushButton*>(u"ExportBt"_s), Qt::LeftButton);
        return fin.count() == 1 || fin.wait(60000);
    };
    // Texts 1 to 2 into a bare name: the music folder.
    typeIn(u"ExportAu"_s, u"2"_s);
    typeIn(u"ExportFichier"_s, u"cours.ogg"_s);
    QVERIFY(exporte());
    QVERIFY(shoot(u"cassette-export-musique"_s));
    // Texts 1 to 5: the third has no English sound.
    typeIn(u"ExportAu"_s, u"5"_s);
    QVERIFY(exporte());
    QVERIFY(shoot(u"cassette-export-son-manquant"_s));
    typeIn(u"ExportAu"_s, u"2"_s);
    typeIn(u"ExportFichier"_s, u"/dossier/absent/cours.ogg"_s);
    QVERIFY(exporte());
    QVERIFY(shoot(u"cassette-export-dossier-absent"_s));
    // "Lancer" with the keyboard: Tab to it, then Space.
    auto* lancer = cassette->findChild<QPushButton*>(u"MseBt1"_s);
    lancer->setFocus();
    QTest::keyClick(lancer, Qt::Key_Space);
    fakes.clock.advance(9s);
    QVERIFY(shoot(u"cassette-lecture"_s));
    QTest::mouseClick(cassette->findChild<QPushButton*>(u"MseBt3"_s), Qt::LeftButton);
    fakes.clock.advance(10s);
    QTest::mouseClick(cassette->findChild<QPushButton*>(u"MseBt2"_s), Qt::LeftButton);
    QTRY_VERIFY(!window<MCassetteFrm>(main));

    // The closing window, asked for as the desktop asks: its three pages, by the mouse on their tabs.
    session.goodAnswersGiven = 7;
    session.answersGiven = 9;
    fakes.clock.advance(47min);
    main->close();
    auto* fermeture = window<FermetureFrm>(main);
    QVERIFY(fermeture);
    auto* bar = fermeture->findChild<QTabWidget*>(u"TabStrip1"_s)->tabBar();
    for (int page = 0; page < 3; ++page) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
        QVERIFY(shoot(u"fermeture-%1"_s.arg(page + 1)));
    }
    QTest::mouseClick(fermeture->findChild<QPushButton*>(u"Continuer"_s), Qt::LeftButton);
    QTRY_VERIFY(!window<FermetureFrm>(main));
}

QTEST_MAIN(RecordingScreenshots)
#include "recording.moc"
