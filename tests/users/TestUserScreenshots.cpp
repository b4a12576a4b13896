// Pictures of the learners' and configuration windows for a developer to look at, taken from the real
// program on a real resource tree: set VOCARELLE_SHOTS (the folder for the PNG files),
// VOCARELLE_SHOTS_CONFIG (a settings folder made by the setup program; it is copied, not changed) and
// VOCARELLE_SHOTS_RESOURCES, and run under a display (xvfb-run). Skipped otherwise.
#include "Fixtures.h"
#include "config/AssistantConfigurationFrm.h"
#include "config/ConfigJeuxFrm.h"
#include "config/ConfigLanguesFrm.h"
#include "config/ConfigTextesFrm.h"
#include "core/Session.h"
#include "mainwindow/Demarage.h"
#include "mainwindow/VklanguesFrm.h"
#include "store/Locations.h"
#include "store/SettingsStore.h"
#include "users/FermetureFrm.h"
#include "users/InfoLogiciel.h"
#include "users/Statistiques.h"
#include "users/UtilisateurChoixFrm.h"
#include "users/UtilisateurDefinirFrm.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// One test that starts the program on a copy of the given settings, opens the learners' and
// configuration windows one after another through the menu actions, and saves each window as a
// PNG.
class TestUserScreenshots : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyWindow();

private:
    // Returns the first visible child of type W under the main window, or nullptr. A closed window
    // may stay behind as a hidden child, so visibility is what marks an open one, and QTRY_VERIFY
    // on a null result waits for the window to go.
    template <class W> W* window(VklanguesFrm* main) const
    {
        for (W* w : main->findChildren<W*>()) {
            if (w->isVisible())
                return w;
        }
        return nullptr;
    }
    bool shoot(QWidget* w, const QString& name);

    // Output folder, read from VOCARELLE_SHOTS at the start of everyWindow; every file path is
    // built from it.
    QString m_out;
};

bool TestUserScreenshots::shoot(QWidget* w, const QString& name)
{
    if (!w)
        return false;
    QTest::qWait(300);
    const QString file = QDir(m_out).filePath(u"users-%1.png"_s.arg(name));
    const bool ok = w->grab().save(file);
    qInfo("%s", qPrintable(file));
    return ok;
}

void TestUserScreenshots::everyWindow()
{
    m_out = qEnvironmentVariable("VOCARELLE_SHOTS");
    const QString config = qEnvironmentVariable("VOCARELLE_SHOTS_CONFIG");
    const QString resources = qEnvironmentVariable("VOCARELLE_SHOTS_RESOURCES");
    if (m_out.isEmpty() || config.isEmpty() || resources.isEmpty())
        QSKIP("VOCARELLE_SHOTS, VOCARELLE_SHOTS_CONFIG and VOCARELLE_SHOTS_RESOURCES are not set");
    QDir().mkpath(m_out);
    // Removed with its contents when the test returns, so the copied settings go with it and the
    // given folder is left as it was.
    QTemporaryDir work;
    const QString settings = work.filePath(u"config"_s);
    QDir().mkpath(settings);
    QVERIFY(QFile::copy(config + u"/VKini.mdb"_s, settings + u"/VKini.mdb"_s));
    // The copy keeps the source's permissions; owner read and write let the store write to it even
    // when the original is read-only.
    QFile::setPermissions(settings + u"/VKini.mdb"_s, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    {
        // Scoped so the store is released before the program opens the same file.
        auto store = SettingsStore::open(settings + u"/VKini.mdb"_s);
        QVERIFY(store);
        // GNum at 1 means someone has already played, so no presentation is shown.
        QVERIFY(store->EcritGeneral(u"Presentation"_s, u"GNum"_s, 1));
        const QStringList names {u"Ilvano"_s, u"Zoé d'Arc"_s, u"Paul"_s, u"Mei"_s, u"Grand-père"_s};
        // Only slot 1 is active for the start, so nobody is asked who plays; the other four are
        // made active once the main window is up.
        for (int slot = 1; slot <= 5; ++slot) {
            QVERIFY(store->EcritGeneral(u"Utilisateur%1"_s.arg(slot), u"UnomUtilisateur"_s, names[slot - 1]));
            QVERIFY(store->EcritGeneral(u"Utilisateur%1"_s.arg(slot), u"UdefUtilisateur"_s, slot == 1 ? 1 : 0));
        }
        // Thirty past sessions of the first learner, getting better and longer, and a few of another.
        const QDateTime t0(QDate(2026, 10, 1), QTime(17, 0));
        for (int i = 0; i < 30; ++i) {
            // Worked: i = 0 gives 45 + 0 + 0 − 7 = 38, and i = 29 gives 45 + 43 + 8 − 7 = 89;
            // std::min caps any result at 100.
            const int resultat = std::min(100, 45 + i * 3 / 2 + (i * 37) % 15 - 7);
            // From 8 minutes at i = 0 to 8 + 14 + 8 = 30 at i = 29.
            const int minutes = 8 + i / 2 + (i * 53) % 11;
            QVERIFY(AjouteEnregistrement(
                *store,
                FicheDeSession(u"Utilisateur1"_s, resultat, t0.addDays(i), t0.addDays(i).addSecs(60 * minutes))));
        }
        // Five sessions of 60 to 64 %, 1200 s each.
        for (int i = 0; i < 5; ++i)
            QVERIFY(AjouteEnregistrement(
                *store, FicheDeSession(u"Utilisateur2"_s, 60 + i, t0.addDays(i), t0.addDays(i).addSecs(1200))));
    }

    FakeServices fakes;
    Session session;
    Locations locations(Locations::Options {settings, resources});
    // The drive list is empty, so the run does not depend on the machine's drives.
    locations.setDriveLister([] { return QStringList(); });
    QVERIFY(QDir::setCurrent(resources));
    Demarage demarage(session, fakes.services, locations);
    QCOMPARE(demarage.Main(), 0);
    VklanguesFrm* main = demarage.mainWindow();
    QVERIFY(main);
    QTest::qWait(500);
    shoot(main, u"main"_s);
    const auto act = [main](const QString& name) {
        main->findChild<QAction*>(name)->trigger();
    };

    // The five learners active, for the choice.
    for (int slot = 2; slot <= 5; ++slot)
        main->settings()->EcritGeneral(u"Utilisateur%1"_s.arg(slot), u"UdefUtilisateur"_s, 1);
    act(u"MnuChangerUtilisateur"_s);
    QVERIFY(shoot(window<UtilisateurChoixFrm>(main), u"choix"_s));
    window<UtilisateurChoixFrm>(main)->close();
    // Waits until no visible choice window is left before the next action.
    QTRY_VERIFY(!window<UtilisateurChoixFrm>(main));

    act(u"MnuDefinirUtilisateur"_s);
    QVERIFY(shoot(window<UtilisateurDefinirFrm>(main), u"definir"_s));
    window<UtilisateurDefinirFrm>(main)->close();
    QTRY_VERIFY(!window<UtilisateurDefinirFrm>(main));

    // Figures for the closing window: a shown result of 83, 5 good answers of 6, and 47 minutes on
    // the fake clock.
    session.ResultatSession = 83;
    session.goodAnswersGiven = 5;
    session.answersGiven = 6;
    fakes.clock.advance(47min);
    // Quitter opens the closing window; Continuer below goes back without ending the program.
    act(u"MnuQuitter"_s);
    auto* fermeture = window<FermetureFrm>(main);
    QVERIFY(fermeture);
    auto* tabs = fermeture->findChild<QTabWidget*>(u"TabStrip1"_s);
    for (int page = 0; page < 3; ++page) {
        tabs->setCurrentIndex(page);
        QVERIFY(shoot(fermeture, u"fermeture-%1"_s.arg(page + 1)));
    }
    QTest::mouseClick(fermeture->findChild<QPushButton*>(u"Continuer"_s), Qt::LeftButton);
    QTRY_VERIFY(!window<FermetureFrm>(main));

    act(u"MnuInfoUtilisateur"_s);
    QVERIFY(shoot(window<InfoLogiciel>(main), u"info"_s));
    window<InfoLogiciel>(main)->close();
    QTRY_VERIFY(!window<InfoLogiciel>(main));

    act(u"MnuConfigLangues"_s);
    auto* langues = window<ConfigLanguesFrm>(main);
    QVERIFY(shoot(langues, u"config-langues"_s));
    langues->findChild<QTabWidget*>(u"TabStrip1"_s)->setCurrentIndex(1);
    QVERIFY(shoot(langues, u"config-langues-chinois"_s));
    langues->findChild<QPushButton*>(u"BtAnnuler"_s)->click();
    QTRY_VERIFY(!window<ConfigLanguesFrm>(main));

    act(u"MnuConfigJeux"_s);
    QVERIFY(shoot(window<ConfigJeuxFrm>(main), u"config-jeux"_s));
    window<ConfigJeuxFrm>(main)->findChild<QPushButton*>(u"BtAnnuler"_s)->click();
    QTRY_VERIFY(!window<ConfigJeuxFrm>(main));

    act(u"MnuConfigAleatoire"_s);
    QVERIFY(shoot(window<ConfigAleatoire>(main), u"config-aleatoire"_s));
    // Command2 closes this window, as the wait below checks.
    window<ConfigAleatoire>(main)->findChild<QPushButton*>(u"Command2"_s)->click();
    QTRY_VERIFY(!window<ConfigAleatoire>(main));

    act(u"MnuConfigTextes"_s);
    auto* textes = window<ConfigTextesFrm>(main);
    QVERIFY(shoot(textes, u"config-textes"_s));
    textes->findChild<QTabWidget*>(u"TabStrip1"_s)->setCurrentIndex(0);
    QVERIFY(shoot(textes, u"config-textes-numero"_s));
    textes->findChild<QPushButton*>(u"BtAnnuler"_s)->click();
    QTRY_VERIFY(!window<ConfigTextesFrm>(main));

    act(u"MnuAssistant"_s);
    auto* assistant = window<AssistantConfigurationFrm>(main);
    QVERIFY(assistant);
    // Three pages, each saved before BtSuivant_Click moves on.
    for (int page = 1; page <= 3; ++page) {
        QVERIFY(shoot(assistant, u"assistant-%1"_s.arg(page)));
        assistant->BtSuivant_Click();
    }
    assistant->findChild<QPushButton*>(u"BtAnnuler"_s)->click();
    QTRY_VERIFY(!window<AssistantConfigurationFrm>(main));
}

QTEST_MAIN(TestUserScreenshots)
#include "TestUserScreenshots.moc"
