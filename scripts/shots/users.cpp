// Pictures of the learners' and configuration windows, the help, the presentation and the information
// windows for a developer to look at, taken from the real program on a real resource tree and a copy of
// settings made by the setup program (never changed):
//   vocarelle-shots-users OUT CONFIG RESOURCES
// under a display (scripts/screenshots-users.sh runs it under Xvfb). The learners have hard names: 200
// characters, an ampersand, markup. Each window is shot alone and, for some, with the whole screen (where
// it opens). Prints each file made; exits 1 at the first window that does not come.
#include "Fixtures.h"
#include "ShotsRun.h"
#include "config/AssistantConfigurationFrm.h"
#include "config/ConfigJeuxFrm.h"
#include "config/ConfigLanguesFrm.h"
#include "config/ConfigTextesFrm.h"
#include "core/Session.h"
#include "help/AideFrm.h"
#include "help/PresentationFRM.h"
#include "mainwindow/Demarage.h"
#include "mainwindow/VklanguesFrm.h"
#include "store/Locations.h"
#include "store/Review.h"
#include "store/SettingsStore.h"
#include "sysinfo/AproposFrm.h"
#include "sysinfo/InfosysFrm.h"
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
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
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

void save(const QPixmap& picture, const QString& name)
{
    const QString file = QDir(g_out).filePath(u"users-%1.png"_s.arg(name));
    check(picture.save(file), file);
    std::printf("%s\n", qPrintable(file));
}

void shoot(QWidget* w, const QString& name)
{
    check(w != nullptr, name);
    QTest::qWait(300);
    save(w->grab(), name);
}

// The window and, beside it, the whole screen: where it opened, over what.
void shootOnScreen(QWidget* w, const QString& name)
{
    shoot(w, name);
    if (QScreen* screen = w->screen())
        save(screen->grabWindow(0), name + u"-ecran"_s);
}

// Opens the window of class W by its menu entry, shoots it (with the whole screen when asked) and closes
// it.
template <class W> void shootEntry(VklanguesFrm* main, const QString& entry, const QString& name, bool onScreen = false)
{
    main->findChild<QAction*>(entry)->trigger();
    W* w = window<W>(main);
    if (onScreen)
        shootOnScreen(w, name);
    else
        shoot(w, name);
    w->close();
    gone<W>(main);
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
        // A name of 200 characters for the learner who plays, one with an ampersand, one with markup.
        QString longName = u"Marie-Théodora Anastasia Wilhelmina"_s;
        while (longName.size() < 200)
            longName += u" de la Grande-Montagne"_s;
        longName.truncate(200);
        const QStringList names {longName, u"Léa & Tom"_s, u"Paul"_s, u"<h1>Mei</h1>"_s, u"Grand-père"_s};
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
        // The first learner reviews his texts: a hundred known, a dozen missed yesterday and due today.
        written = written && store->OuvreBaseUtilisateur(u"Utilisateur1"_s) && store->Ecrit(Reglage::ReviewFirst, 1);
        ReviewMemory memory(*store);
        const QDateTime today(QDate(2026, 1, 5), QTime(9, 0));
        for (int text = 1; text <= 300 && written; text += 3) {
            for (const int day : {-14, -13, -11, -7})
                written = written && memory.record(u"Utilisateur1"_s, {text, 3, 0, 0, 0, 1}, today.addDays(day));
        }
        for (int text = 2; text <= 36 && written; text += 3)
            written = written && memory.record(u"Utilisateur1"_s, {text, 2, 1, 1, 0, 4}, today.addDays(-1));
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
    shoot(main->statusBar(), u"statusbar"_s);
    const auto act = [main](const QString& name) {
        main->findChild<QAction*>(name)->trigger();
    };

    // The five learners active, for the choice.
    for (int slot = 2; slot <= 5; ++slot)
        main->settings()->Ecrit(Reglage::utilisateurDefini(slot), 1);
    shootEntry<UtilisateurChoixFrm>(main, u"MnuChangerUtilisateur"_s, u"choix"_s, true);
    shootEntry<UtilisateurDefinirFrm>(main, u"MnuDefinirUtilisateur"_s, u"definir"_s, true);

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

    shootEntry<InfoLogiciel>(main, u"MnuInfoUtilisateur"_s, u"info"_s, true);

    act(u"MnuConfigLangues"_s);
    auto* langues = window<ConfigLanguesFrm>(main);
    shoot(langues, u"config-langues"_s);
    langues->findChild<QTabWidget*>(u"TabStrip1"_s)->setCurrentIndex(1);
    shoot(langues, u"config-langues-chinois"_s);
    langues->findChild<QPushButton*>(u"BtAnnuler"_s)->click();
    gone<ConfigLanguesFrm>(main);

    act(u"MnuConfigJeux"_s);
    shootOnScreen(window<ConfigJeuxFrm>(main), u"config-jeux"_s);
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
    shootOnScreen(assistant, u"assistant"_s);
    for (int page = 1; page <= 3; ++page) {
        shoot(assistant, u"assistant-%1"_s.arg(page));
        assistant->BtSuivant_Click();
    }
    assistant->findChild<QPushButton*>(u"BtAnnuler"_s)->click();
    gone<AssistantConfigurationFrm>(main);

    // The voice help: the summary, the two pages of ten items, an explanation being spoken.
    act(u"MnuAide"_s);
    auto* aide = window<AideFrm>(main);
    check(aide != nullptr, u"aide"_s);
    shootOnScreen(aide, u"aide-sommaire"_s);
    const auto item = [aide](int i) {
        QTest::mouseClick(aide->findChild<QPushButton*>(u"AideBtChoix%1"_s.arg(i)), Qt::LeftButton);
    };
    item(1);
    shoot(aide, u"aide-jeux"_s);
    QTest::mouseClick(aide->findChild<QPushButton*>(u"BtSommaire"_s), Qt::LeftButton);
    item(9);
    shoot(aide, u"aide-ecran"_s);
    item(1);
    shoot(aide, u"aide-parle"_s);
    QTest::mouseClick(aide->findChild<QPushButton*>(u"StopBT"_s), Qt::LeftButton);
    aide->close();
    gone<AideFrm>(main);

    shootEntry<PresentationFRM>(main, u"MnuPresentation"_s, u"presentation"_s, true);
    shootEntry<AproposFrm>(main, u"MnuApropos"_s, u"apropos"_s);
    shootEntry<InfosysFrm>(main, u"MnuInfoSysteme"_s, u"infosys"_s);
}

} // namespace

int main(int argc, char** argv)
{
    return Shots::run(argc, argv, "vocarelle-shots-users",
                      [](const QString& out, const QString& config, const QString& resources) {
                          // The start changes the current directory: the pictures go where they were asked for.
                          g_out = QDir(out).absolutePath();
                          everyWindow(config, resources);
                      });
}
