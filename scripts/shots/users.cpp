// Pictures of the learners' and configuration windows for a developer to look at, taken from the real
// program on a real resource tree and a copy of settings made by the setup program (never changed):
//   vocarelle-shots-users OUT CONFIG RESOURCES
// under a display (scripts/screenshots-users.sh runs it under Xvfb). Prints each file made; exits 1 at
// the first window that does not come.
#include "Fixtures.h"
#include "ShotsRun.h"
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
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using Shots::check;

// The visible window of class W over the main window.
template <class W> W* window(VklanguesFrm* main)
{
    for (W* w : main->findChildren<W*>()) {
        if (w->isVisible())
            return w;
    }
    return nullptr;
}

// Waits (events running) until the window of class W is gone.
template <class W> void gone(VklanguesFrm* main)
{
    for (int i = 0; i < 50 && window<W>(main); ++i)
        QTest::qWait(100);
    check(!window<W>(main), u"une fenêtre reste ouverte"_s);
}

QString g_out;

void shoot(QWidget* w, const QString& name)
{
    check(w != nullptr, name);
    QTest::qWait(300);
    const QString file = QDir(g_out).filePath(u"users-%1.png"_s.arg(name));
    check(w->grab().save(file), file);
    std::printf("%s\n", qPrintable(file));
}

void everyWindow(const QString& config, const QString& resources)
{
    QDir().mkpath(g_out);
    QTemporaryDir work;
    const QString settings = Shots::copySettings(config, work);
    {
        auto store = SettingsStore::open(settings + u"/VKini.mdb"_s);
        check(store != nullptr, u"réglages"_s);
        bool written = store->Ecrit(Reglage::Presentation, 1);
        const QStringList names {u"Ilvano"_s, u"Zoé d'Arc"_s, u"Paul"_s, u"Mei"_s, u"Grand-père"_s};
        for (int slot = 1; slot <= 5; ++slot) {
            written = written && store->Ecrit(Reglage::nomUtilisateur(slot), names[slot - 1])
                && store->Ecrit(Reglage::utilisateurDefini(slot), slot == 1 ? 1 : 0);
        }
        // Thirty past sessions of the first learner, getting better and longer, and a few of another.
        const QDateTime t0(QDate(2026, 10, 1), QTime(17, 0));
        for (int i = 0; i < 30; ++i) {
            const int resultat = std::min(100, 45 + i * 3 / 2 + (i * 37) % 15 - 7);
            const int minutes = 8 + i / 2 + (i * 53) % 11;
            written = written
                && AjouteEnregistrement(*store,
                                        FicheDeSession(u"Utilisateur1"_s, resultat, t0.addDays(i),
                                                       t0.addDays(i).addSecs(60 * minutes)));
        }
        for (int i = 0; i < 5; ++i)
            written
                = written
                && AjouteEnregistrement(
                      *store, FicheDeSession(u"Utilisateur2"_s, 60 + i, t0.addDays(i), t0.addDays(i).addSecs(1200)));
        check(written, u"écriture des réglages"_s);
    }

    FakeServices fakes;
    Session session;
    Locations locations(Locations::Options {settings, resources});
    locations.setDriveLister([] { return QStringList(); });
    check(QDir::setCurrent(resources), resources);
    Demarage demarage(session, fakes.services, locations);
    check(demarage.Main() == 0, u"démarrage"_s);
    VklanguesFrm* main = demarage.mainWindow();
    check(main != nullptr, u"fenêtre principale"_s);
    QTest::qWait(500);
    shoot(main, u"main"_s);
    const auto act = [main](const QString& name) {
        main->findChild<QAction*>(name)->trigger();
    };

    // The five learners active, for the choice.
    for (int slot = 2; slot <= 5; ++slot)
        main->settings()->Ecrit(Reglage::utilisateurDefini(slot), 1);
    act(u"MnuChangerUtilisateur"_s);
    shoot(window<UtilisateurChoixFrm>(main), u"choix"_s);
    window<UtilisateurChoixFrm>(main)->close();
    gone<UtilisateurChoixFrm>(main);

    act(u"MnuDefinirUtilisateur"_s);
    shoot(window<UtilisateurDefinirFrm>(main), u"definir"_s);
    window<UtilisateurDefinirFrm>(main)->close();
    gone<UtilisateurDefinirFrm>(main);

    session.ResultatSession = 83;
    session.goodAnswersGiven = 5;
    session.answersGiven = 6;
    fakes.clock.advance(47min);
    act(u"MnuQuitter"_s);
    auto* fermeture = window<FermetureFrm>(main);
    check(fermeture != nullptr, u"fermeture"_s);
    auto* tabs = fermeture->findChild<QTabWidget*>(u"TabStrip1"_s);
    for (int page = 0; page < 3; ++page) {
        tabs->setCurrentIndex(page);
        shoot(fermeture, u"fermeture-%1"_s.arg(page + 1));
    }
    QTest::mouseClick(fermeture->findChild<QPushButton*>(u"Continuer"_s), Qt::LeftButton);
    gone<FermetureFrm>(main);

    act(u"MnuInfoUtilisateur"_s);
    shoot(window<InfoLogiciel>(main), u"info"_s);
    window<InfoLogiciel>(main)->close();
    gone<InfoLogiciel>(main);

    act(u"MnuConfigLangues"_s);
    auto* langues = window<ConfigLanguesFrm>(main);
    shoot(langues, u"config-langues"_s);
    langues->findChild<QTabWidget*>(u"TabStrip1"_s)->setCurrentIndex(1);
    shoot(langues, u"config-langues-chinois"_s);
    langues->findChild<QPushButton*>(u"BtAnnuler"_s)->click();
    gone<ConfigLanguesFrm>(main);

    act(u"MnuConfigJeux"_s);
    shoot(window<ConfigJeuxFrm>(main), u"config-jeux"_s);
    window<ConfigJeuxFrm>(main)->findChild<QPushButton*>(u"BtAnnuler"_s)->click();
    gone<ConfigJeuxFrm>(main);

    act(u"MnuConfigAleatoire"_s);
    shoot(window<ConfigAleatoire>(main), u"config-aleatoire"_s);
    window<ConfigAleatoire>(main)->findChild<QPushButton*>(u"Command2"_s)->click();
    gone<ConfigAleatoire>(main);

    act(u"MnuConfigTextes"_s);
    auto* textes = window<ConfigTextesFrm>(main);
    shoot(textes, u"config-textes"_s);
    textes->findChild<QTabWidget*>(u"TabStrip1"_s)->setCurrentIndex(0);
    shoot(textes, u"config-textes-numero"_s);
    textes->findChild<QPushButton*>(u"BtAnnuler"_s)->click();
    gone<ConfigTextesFrm>(main);

    act(u"MnuAssistant"_s);
    auto* assistant = window<AssistantConfigurationFrm>(main);
    check(assistant != nullptr, u"assistant"_s);
    for (int page = 1; page <= 3; ++page) {
        shoot(assistant, u"assistant-%1"_s.arg(page));
        assistant->BtSuivant_Click();
    }
    assistant->findChild<QPushButton*>(u"BtAnnuler"_s)->click();
    gone<AssistantConfigurationFrm>(main);
}

} // namespace

int main(int argc, char** argv)
{
    return Shots::run(argc, argv, "vocarelle-shots-users",
                      [](const QString& out, const QString& config, const QString& resources) {
                          g_out = out;
                          everyWindow(config, resources);
                      });
}
