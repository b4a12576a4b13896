// Pictures of the eight games with an answer caught while it is seen (a wrong one shaking, a right one
// glowing), and of the view and search windows in Chinese, taken from the real program on a real
// resource tree and a copy of settings made by the setup program (never changed). Each game is then
// played to the end of its text with the keyboard alone, as a learner without a mouse would:
//   vocarelle-shots-games OUT CONFIG RESOURCES
// under a display (scripts/screenshots-games-answers.sh runs it under Xvfb). Prints each file made; exits
// 1 at the first step that does not come.
#include "Fixtures.h"
#include "KeyboardPlay.h"
#include "ShotsRun.h"
#include "consult/RechercheFrm.h"
#include "consult/VoirFrm.h"
#include "core/Session.h"
#include "games/Jeux.h"
#include "mainwindow/Demarage.h"
#include "mainwindow/VklanguesFrm.h"
#include "store/Locations.h"
#include "store/SettingsStore.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using Shots::check;

QString g_out;

void shoot(QWidget* w, const QString& name)
{
    check(w != nullptr, name);
    const QString file = QDir(g_out).filePath(name + u".png"_s);
    check(w->grab().save(file), file);
    std::printf("%s\n", qPrintable(file));
}

bool textFound(const Session& s)
{
    return isTrue(s.LangueFinie[1]) && isTrue(s.LangueFinie[2]) && isTrue(s.LangueFinie[3]);
}

void everyGame(const QString& config, const QString& resources)
{
    QDir().mkpath(g_out);
    QTemporaryDir work;
    const QString settings = Shots::copySettings(config, work);
    {
        auto store = SettingsStore::open(settings + u"/VKini.mdb"_s);
        check(store != nullptr, u"réglages"_s);
        check(store->Ecrit(Reglage::Presentation, 1), u"présentation"_s);
        // Chinese learned, so that its characters and tones are seen.
        check(store->OuvreBaseUtilisateur(u"Utilisateur1"_s), u"utilisateur"_s);
        check(store->Ecrit(Reglage::Langue2, u"CH"_s) && store->Ecrit(Reglage::Langue3, u"DL"_s)
                  && store->Ecrit(Reglage::Langue3Utilise, 1),
              u"langues"_s);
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
    main->activateWindow();
    QTest::qWait(500);
    KeyboardPlay learner(main, session);
    const auto act = [main](const QString& name) {
        main->findChild<QAction*>(name)->trigger();
    };

    for (int game = 1; game <= 8; ++game) {
        act(u"MnuJeux%1"_s.arg(game));
        fakes.clock.advance(1s);
        QTest::qWait(100);
        // A wrong answer, caught a sixth of the way through its shake.
        check(learner.answer(game, false), u"jeu %1 : une erreur"_s.arg(game));
        fakes.clock.advance(40ms);
        QTest::qWait(50);
        shoot(main, u"jeu%1-faux"_s.arg(game));
        fakes.clock.advance(400ms);
        // A right one, caught while it glows.
        check(learner.answer(game, true), u"jeu %1 : une réponse"_s.arg(game));
        fakes.clock.advance(80ms);
        QTest::qWait(50);
        shoot(main, u"jeu%1-juste"_s.arg(game));
        // The rest of the text with the keyboard alone.
        for (int given = 0; given < 80 && !textFound(session); ++given)
            check(learner.answer(game, true), u"jeu %1 : réponse %2"_s.arg(game).arg(given));
        check(textFound(session), u"jeu %1 : texte fini"_s.arg(game));
        std::printf("jeu %d (%s) : texte %d fini au clavier, %d/%d bonnes réponses\n", game,
                    qPrintable(jeuParNumero(game)->nom), session.NumTexte, session.NbBonsResultats,
                    session.NbResultats);
        fakes.clock.advance(20s);
    }

    // The view and the search in Chinese.
    act(u"MnuVoir1"_s);
    QTest::qWait(200);
    VoirFrm* voir = KeyboardPlay::visible<VoirFrm>(main);
    shoot(voir, u"voir-chinois"_s);
    voir->close();
    QTest::qWait(200);
    act(u"MnuRechercher"_s);
    QTest::qWait(200);
    RechercheFrm* recherche = KeyboardPlay::visible<RechercheFrm>(main);
    check(recherche != nullptr, u"recherche"_s);
    recherche->findChild<QComboBox*>(u"CHoixLangueCb"_s)->setCurrentText(u"Chinois"_s);
    auto* texte = recherche->findChild<QLineEdit*>(u"TexteAChercher"_s);
    QTest::keyClicks(texte, u"gou3"_s);
    QTest::keyClick(texte, Qt::Key_Return);
    QTest::qWait(200);
    shoot(recherche, u"recherche-chinois"_s);
}

} // namespace

int main(int argc, char** argv)
{
    return Shots::run(argc, argv, "vocarelle-shots-games",
                      [](const QString& out, const QString& config, const QString& resources) {
                          g_out = out;
                          everyGame(config, resources);
                      });
}
