// The menus and the tool bar, driven through the real main window by objectName: each display option
// changes the session, ticks itself, stores its value, and comes back ticked at the next start on the
// stored settings; every command and tool-bar key opens its window or does what it stands for; every
// menu entry can be found by a name of its own.
#include "Fixtures.h"
#include "MainWindowUnderTest.h"
#include "StartupFixture.h"
#include "core/Session.h"
#include "games/Jeux.h"
#include "mainwindow/Demarage.h"
#include "mainwindow/MenuEntries.h"
#include "mainwindow/MenuTable.h"
#include "mainwindow/VklanguesFrm.h"
#include "store/SettingsStore.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include <map>
#include <memory>

using namespace Qt::StringLiterals;

// Each test function gets a fresh fixture from init() and loads the main window through start().
// Entries and keys are then found by objectName through action(). m_f holds the settings, files,
// session and fakes the window runs on, and m_demarage holds the loaded application.
class TestMenuEntries : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void optionIsAppliedStoredAndComesBack_data();
    void optionIsAppliedStoredAndComesBack();
    void everyMenuEntryHasANameOfItsOwn();
    void commandDoesWhatItsEntrySays_data();
    void commandDoesWhatItsEntrySays();
    void everyCommandAndKeyIsChecked();
    void waitedWindowsDisableTheOtherWaitedEntries();
    void statusPanelsToggleTheHelp_data();
    void statusPanelsToggleTheHelp();

private:
    VklanguesFrm* start();
    QAction* action(const QString& name) const;

    std::unique_ptr<StartupFixture> m_f;
    std::unique_ptr<Demarage> m_demarage;
};

void TestMenuEntries::initTestCase()
{
    // Test mode moves the standard locations to test folders, so settings stored while these tests
    // run stay apart from the user's own.
    QStandardPaths::setTestModeEnabled(true);
}

void TestMenuEntries::init()
{
    // A new fixture per test function means no choice stored by an earlier row or function carries
    // over. It writes the checked files and the fixture corpus into the resources' VKData.mdb
    // before any window is loaded.
    m_f = std::make_unique<StartupFixture>(u"resources"_s);
    QVERIFY(m_f->settingsCreated);
    QVERIFY(m_f->writeCheckedFiles());
    QVERIFY(writeFixtureCorpus(m_f->resources + u"/VKData.mdb"_s, 42));
}

void TestMenuEntries::cleanup()
{
    // The application is dropped before the fixture it was loaded on.
    m_demarage.reset();
    m_f.reset();
}

VklanguesFrm* TestMenuEntries::start()
{
    // Dropping the earlier application and emptying the session before loading means a second call
    // in the same test sees only what the settings kept. That is how the checks made "at the next
    // start" are done.
    m_demarage.reset();
    m_f->session = Session {};
    return MainWindowUnderTest::load(*m_f, m_demarage);
}

QAction* TestMenuEntries::action(const QString& name) const
{
    // Searches every descendant of the main window by objectName and gives null when no child has
    // that name. Callers check the result with QVERIFY2 before they use it.
    return m_demarage->mainWindow()->findChild<QAction*>(name);
}

void TestMenuEntries::optionIsAppliedStoredAndComesBack_data()
{
    // One row per option entry. A row carries its whole group, so the test can check that ticking
    // one entry leaves its siblings unticked.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("key"); // as the settings file names it
    QTest::addColumn<QString>("kind"); // "Log", "Num", or "GNum" for the General record
    QTest::addColumn<int>("value"); // stored once chosen (a toggle: once ticked)
    QTest::addColumn<bool>("toggle");
    QTest::addColumn<QStringList>("group"); // the entries ticked one at a time with it

    // Builds the rows of one group of exclusive entries that share a settings key. Entry i gets
    // caption i and value i, with toggle false, so the three lists must be of the same length.
    const auto rows = [](const QString& key, const QString& kind, const QStringList& names, const QStringList& captions,
                         const QList<int>& values) {
        for (qsizetype i = 0; i < names.size(); ++i)
            QTest::newRow(names[i].toUtf8().constData())
                << names[i] << captions[i] << key << kind << values[i] << false << names;
    };
    // The result styles store 1 to 11, in the order of their entries.
    rows(u"TypeResultat"_s, u"Num"_s,
         {u"mnuresultat1"_s, u"mnuresultat2"_s, u"mnuresultat3"_s, u"mnuresultat4"_s, u"mnuresultat5"_s,
          u"mnuresultat6"_s, u"mnuresultat7"_s, u"mnuresultat8"_s, u"mnuresultat9"_s, u"mnuresultat10"_s,
          u"mnuresultat11"_s},
         {u"Droit en haut "_s, u"Droit à gauche"_s, u"Droit en bas"_s, u"Droit à droite"_s,
          u"Arrondi en haut à gauche"_s, u"Arrondi en bas à gauche"_s, u"Arrondi en bas à droite"_s,
          u"Arrondi en haut à droite"_s, u"Animation de Droits "_s, u"Animation d'Arrondis"_s, u"Sans animation"_s},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    rows(u"JockerImageNum"_s, u"Num"_s, {u"MnuJocker1"_s, u"MnuJocker2"_s, u"MnuJocker3"_s},
         {u"Trèfle"_s, u"Hippocampe"_s, u"Coquillage"_s}, {1, 2, 3});
    // For Log keys only optionOn of the value matters, so -1 and 0 here are the on and off of
    // LogoPrincipaleFixe.
    rows(u"LogoPrincipaleFixe"_s, u"Log"_s, {u"MnuLogoFixe"_s, u"MnuLogoMobile"_s},
         {u"Fixe"_s, u"Mobile  à chaque nouveau jeu"_s}, {-1, 0});
    rows(u"TypeClavier"_s, u"Num"_s, {u"MnuClavier1"_s, u"MnuClavier2"_s, u"MnuClavier3"_s},
         {u"Alphabétique"_s, u"Azerty"_s, u"Qwerty"_s}, {1, 2, 3});
    rows(u"ClavierMarque"_s, u"Log"_s, {u"MnuClavierMarque0"_s, u"MnuClavierMarque1"_s},
         {u"Ne pas souligner A E I O U"_s, u"Souligner A E I O U"_s}, {0, -1});
    rows(u"PauseAffichage"_s, u"Log"_s, {u"MnuPause0"_s, u"MnuPause1"_s},
         {u"Ne pas l'afficher"_s, u"L'afficher en fin de jeu"_s}, {0, -1});
    rows(u"PauseTempo"_s, u"Num"_s, {u"MnuPauseTempo1"_s, u"MnuPauseTempo2"_s, u"MnuPauseTempo3"_s},
         {u"3 Secondes"_s, u"5 Secondes"_s, u"7 Secondes"_s}, {3, 5, 7});
    rows(u"CaractereVoir"_s, u"Num"_s, {u"MnuChinois0"_s, u"MnuChinois1"_s, u"MnuChinois2"_s},
         {u"Cacher"_s, u"Voir au début du jeu"_s, u"Voir à la fin du jeu"_s}, {0, 1, 2});
    // GNum is the one kind read from the General record rather than the user's, as stored() shows.
    rows(u"CouleurDeFond"_s, u"GNum"_s,
         {u"MnuFond1"_s, u"MnuFond2"_s, u"MnuFond3"_s, u"MnuFond4"_s, u"MnuFond5"_s, u"MnuFond6"_s, u"MnuFond7"_s},
         {u"Marbre blanc"_s, u"Marbre gris"_s, u"Marbre gris foncé"_s, u"Marbre rose"_s, u"Marbre jaune"_s,
          u"Marbre bleu"_s, u"Standard système"_s},
         {1, 2, 3, 4, 5, 6, 7});
    rows(u"AideVocaleActif"_s, u"Num"_s, {u"MnuAideSonore1"_s, u"MnuAideSonore2"_s, u"MnuAideSonore3"_s},
         {u"Répéter les règles à chaque nouveau jeu"_s, u"Afficher le bouton sans répéter"_s,
          u"Ne pas afficher le bouton"_s},
         {1, 2, 3});
    // A toggle is a group of its own: the empty list skips the sibling checks, and -1 is the value
    // it stores once ticked.
    const auto toggle = [](const QString& name, const QString& caption, const QString& key) {
        QTest::newRow(name.toUtf8().constData()) << name << caption << key << u"Log"_s << -1 << true << QStringList();
    };
    toggle(u"MnuBarreIcon"_s, u"Barre d'icônes"_s, u"BarreIconVoir"_s);
    toggle(u"MnuEntendreMauvaisresultat"_s, u"Entendre les mauvais résultats"_s, u"EntendreMauvaisresultat"_s);
    toggle(u"MnuAideEnLigne"_s, u"Aide en ligne"_s, u"AideEnLigneActif"_s);
}

void TestMenuEntries::optionIsAppliedStoredAndComesBack()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, key);
    QFETCH(QString, kind);
    QFETCH(int, value);
    QFETCH(bool, toggle);
    QFETCH(QStringList, group);
    // Log keys match when optionOn agrees on both values, whatever the exact numbers. Num and GNum
    // keys must be equal.
    const bool logical = kind == u"Log"_s;
    const auto same = [logical](int a, int b) {
        return logical ? optionOn(a) == optionOn(b) : a == b;
    };
    // Reads what the settings hold right now, from the General record for GNum and from the user's
    // record otherwise.
    const auto stored = [&](VklanguesFrm* w) {
        return (kind == u"GNum"_s ? w->settings()->LitGeneral(key, kind) : w->settings()->LitUtilisateur(key, kind))
            .toInt();
    };

    VklanguesFrm* w = start();
    QVERIFY(w);
    QAction* a = action(name);
    QVERIFY2(a, "no menu entry of that name");
    // Every option must be enabled and checkable right after the start, with the caption given in
    // its row.
    QVERIFY(a->isEnabled());
    QVERIFY(a->isCheckable());
    QCOMPARE(a->text(), caption);
    // A toggle turns over; any other entry sets its own value.
    const int expected = toggle ? (optionOn(stored(w)) ? 0 : value) : value;
    // Worked through: a toggle stored on gives expected 0 and must end unticked. A toggle stored
    // off gives expected -1 and must end ticked. A group entry always ends ticked.
    const bool ticked = !toggle || optionOn(expected);
    a->trigger();

    // The tick is checked right after the trigger, before anything reloads the window.
    QCOMPARE(a->isChecked(), ticked);
    for (const QString& other : group) {
        if (other != name)
            QVERIFY2(!action(other)->isChecked(), "two entries of a group ticked");
    }
    // On failure, the message shows the value the settings actually hold.
    QVERIFY2(same(stored(w), expected), qPrintable(u"stored %1"_s.arg(stored(w))));
    // The session holds it for the rest of the run.
    const std::map<QString, qint16 Session::*> held {
        {u"TypeResultat"_s, &Session::TypeResultat},
        {u"JockerImageNum"_s, &Session::JockerImageNum},
        {u"LogoPrincipaleFixe"_s, &Session::LogoPrincipaleFixe},
        {u"TypeClavier"_s, &Session::TypeClavier},
        {u"ClavierMarque"_s, &Session::ClavierMarque},
        {u"PauseAffichage"_s, &Session::PauseAffichage},
        {u"PauseTempo"_s, &Session::PauseTempo},
        {u"CaractereVoir"_s, &Session::CaractereVoir},
        {u"CouleurDeFond"_s, &Session::CouleurDeFond},
        {u"AideVocaleActif"_s, &Session::AideVocaleActif},
        {u"BarreIconVoir"_s, &Session::BarreIconVoir},
        {u"EntendreMauvaisresultat"_s, &Session::EntendreMauvaisresultat},
        {u"AideEnLigneActif"_s, &Session::AideEnLigneActif},
    };
    // held.at throws for a key that is not listed, so each key of the data table needs its Session
    // member in the map. Member pointers let one map serve all thirteen keys.
    QVERIFY(same(m_f->session.*held.at(key), expected));

    // The next start, on the stored settings, shows the same choice.
    w = start();
    QVERIFY(w);
    // start() emptied the session, so the value and the ticks seen here come only from the
    // settings written during the first run.
    QVERIFY(same(stored(w), expected));
    QCOMPARE(action(name)->isChecked(), ticked);
    for (const QString& other : group) {
        if (other != name)
            QVERIFY(!action(other)->isChecked());
    }
}

void TestMenuEntries::everyMenuEntryHasANameOfItsOwn()
{
    // Walks the menu bar and every tool bar, going down into submenus and skipping separators. An
    // entry with no objectName is reported by its text, and a name met a second time is reported
    // by the name.
    VklanguesFrm* w = start();
    QVERIFY(w);
    QSet<QString> names;
    QStringList unnamed;
    QStringList twice;
    std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& actions) {
        for (QAction* a : actions) {
            if (a->isSeparator())
                continue;
            if (a->menu()) {
                walk(a->menu()->actions());
                continue;
            }
            if (a->objectName().isEmpty())
                unnamed << a->text();
            else if (names.contains(a->objectName()))
                twice << a->objectName();
            // An empty name is inserted too; it is only ever reported through unnamed, never
            // through twice.
            names.insert(a->objectName());
        }
    };
    walk(w->menuBar()->actions());
    for (QToolBar* bar : w->findChildren<QToolBar*>())
        walk(bar->actions());
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", "_s)));
    QVERIFY2(twice.isEmpty(), qPrintable(twice.join(u", "_s)));
    // Every name in optionEntries() must be among the names found, so the option table names no
    // entry the window lacks.
    for (const OptionEntry& e : optionEntries())
        QVERIFY2(names.contains(QString::fromUtf16(e.name)), qPrintable(QString::fromUtf16(e.name)));
}

namespace {

// What a command or tool-bar key does, seen from outside: the window it opens (class name), the game it
// starts (JeuEnCours), the language whose text sound it plays, the title of the message it asks, the
// screen-less activity it opens on; `random` for the random mode; `inert` for an entry listed with no
// action, shown unavailable.
struct Effect
{
    QString name {};
    QString window {};
    QString game {};
    QString sound {};
    QString message {};
    // -1 means ModeSansEcran is not checked; any other value must equal ModeSansEcran after the
    // trigger.
    int mode {-1};
    bool random {false};
    bool inert {false};
};

QList<Effect> effects()
{
    // Designated initializers leave the fields that are not named empty or at their defaults. Only
    // the effects named on a row are checked for that entry or key.
    QList<Effect> list {
        {.name = u"MnuSetup"_s, .message = u"Demande de confirmation"_s},
        {.name = u"MnuLocalisation"_s, .window = u"FichierPositionFrm"_s},
        {.name = u"MnuChangerUtilisateur"_s, .window = u"UtilisateurChoixFrm"_s},
        {.name = u"MnuDefinirUtilisateur"_s, .window = u"UtilisateurDefinirFrm"_s},
        {.name = u"MnuTimeur"_s, .window = u"TimeurFrm"_s},
        {.name = u"MnuSansEcranActivation"_s, .window = u"MSEfrm"_s, .mode = 4},
        {.name = u"MnuCassette"_s, .window = u"MCassetteFrm"_s},
        {.name = u"MnuQuitter"_s, .window = u"FermetureFrm"_s},
        {.name = u"MnuEcouter1"_s, .sound = u"CH"_s},
        {.name = u"MnuEcouter2"_s, .sound = u"DL"_s},
        {.name = u"MnuEcouter3"_s, .sound = u"ES"_s},
        {.name = u"MnuEcouter4"_s, .sound = u"FR"_s},
        {.name = u"MnuEcouter5"_s, .sound = u"GB"_s},
        {.name = u"MnuVoir1"_s, .window = u"VoirFrm"_s},
        {.name = u"MnuVoir2"_s, .window = u"VoirFrm"_s},
        {.name = u"MnuVoir3"_s, .window = u"VoirFrm"_s},
        {.name = u"MnuVoir4"_s, .window = u"VoirFrm"_s},
        {.name = u"MnuVoir5"_s, .window = u"VoirFrm"_s},
        {.name = u"MnuRechercher"_s, .window = u"RechercheFrm"_s},
        {.name = u"MnuConfigAleatoire"_s, .window = u"ConfigAleatoire"_s},
        {.name = u"MnuAleatoire"_s, .random = true},
        {.name = u"MnuSansEcranJeu"_s, .window = u"MSEfrm"_s, .mode = 2},
        {.name = u"MnuSansEcranApprentissage"_s, .window = u"MSEfrm"_s, .mode = 1},
        {.name = u"MnuHeures"_s, .inert = true},
        {.name = u"MnuDates"_s, .inert = true},
        {.name = u"MnuCouleurs"_s, .inert = true},
        {.name = u"MnuConfigTextes"_s, .window = u"ConfigTextesFrm"_s},
        {.name = u"MnuConfigJeux"_s, .window = u"ConfigJeuxFrm"_s},
        {.name = u"MnuConfigLangues"_s, .window = u"ConfigLanguesFrm"_s},
        {.name = u"MnuDuTimeur"_s, .window = u"TimeurFrm"_s},
        {.name = u"MnuAssistant"_s, .window = u"AssistantConfigurationFrm"_s},
        {.name = u"MnuSansEcranConfiguration"_s, .window = u"MSEfrm"_s, .mode = 0},
        {.name = u"MnuAide"_s, .window = u"AideFrm"_s},
        {.name = u"MnuPresentation"_s, .window = u"PresentationFRM"_s},
        {.name = u"MnuInfoUtilisateur"_s, .window = u"InfoLogiciel"_s},
        {.name = u"MnuInfoSysteme"_s, .window = u"InfosysFrm"_s},
        {.name = u"MnuApropos"_s, .window = u"AproposFrm"_s},
        {.name = u"IconUtilisateur"_s, .window = u"UtilisateurChoixFrm"_s},
        {.name = u"IconAide"_s, .window = u"AideFrm"_s},
        {.name = u"IconRechercher"_s, .window = u"RechercheFrm"_s},
        {.name = u"IconTimeur"_s, .window = u"TimeurFrm"_s},
        {.name = u"IconAleatoire"_s, .random = true},
        {.name = u"IconAPropos"_s, .window = u"AproposFrm"_s},
    };
    // The picture game finds no picture among the fixture's texts: it is left out here and played
    // where its texts are (tests/games).
    const QStringList jeux {u"LE PENDU"_s,  u"L'ANAGRAMME"_s, u"La CHENILLE"_s,  u"Le Fouillis"_s,
                            u"Mot Brisé"_s, u"Le Puzzle"_s,   u"Où est le Mot"_s};
    // Games 1 to 7 each have an entry MnuJeuxN and a key IconJeuN that start the same game.
    // Because n counts from one, jeux[n - 1] is its title: for example, MnuJeux3 and IconJeu3
    // start La CHENILLE.
    for (int n = 1; n <= int(jeux.size()); ++n) {
        list.append({.name = u"MnuJeux%1"_s.arg(n), .game = jeux[n - 1]});
        list.append({.name = u"IconJeu%1"_s.arg(n), .game = jeux[n - 1]});
    }
    return list;
}

QWidget* openWindow(const QWidget* main, const QString& className)
{
    // Returns the first visible top-level widget whose class name matches, or nullptr. Only
    // windows that are descendants of main can be found this way.
    for (QWidget* w : main->findChildren<QWidget*>()) {
        if (w->isWindow() && w->isVisible() && QString::fromLatin1(w->metaObject()->className()) == className)
            return w;
    }
    return nullptr;
}

} // namespace

void TestMenuEntries::commandDoesWhatItsEntrySays_data()
{
    // Effect is used as a test column here, so it must be known to the meta-type system.
    QTest::addColumn<Effect>("effect");
    for (const Effect& e : effects())
        QTest::newRow(e.name.toUtf8().constData()) << e;
}

void TestMenuEntries::commandDoesWhatItsEntrySays()
{
    QFETCH(Effect, effect);
    VklanguesFrm* w = start();
    QVERIFY(w);
    QAction* a = action(effect.name);
    QVERIFY2(a, "no entry or key of that name");
    // An inert entry only has to be shown unavailable; nothing else is checked for it.
    QCOMPARE(a->isEnabled(), !effect.inert);
    if (effect.inert)
        return;
    // The random mode is on after the start; only a game key or entry leaves it.
    QVERIFY(isTrue(m_f->session.ModeAleatoire));
    // Setting -1 before the trigger means a mode found afterwards was set by this entry.
    m_f->session.ModeSansEcran = -1;
    // Emptied so that played.value(0) is the first sound of this trigger and nothing earlier.
    m_f->fakes.sound.played.clear();
    // The fake message box will answer Cancel to the first question asked, such as the
    // confirmation checked for MnuSetup.
    m_f->fakes.messages.answers = {MessageBoxes::Answer::Cancel};
    a->trigger();

    if (!effect.window.isEmpty())
        QVERIFY2(openWindow(w, effect.window), "its window is not open");
    if (effect.mode >= 0)
        QCOMPARE(m_f->session.ModeSansEcran, qint16(effect.mode));
    if (!effect.message.isEmpty())
        QCOMPARE(m_f->fakes.messages.titles.value(0), effect.message);
    if (!effect.sound.isEmpty()) {
        // The expected file is the language code followed by the current text number padded to
        // three digits. For example, GB with NumTexte 7 gives GB007.Wav. Only the last path part
        // of the first sound played is compared.
        const QString son = effect.sound + u"%1.Wav"_s.arg(m_f->session.NumTexte, 3, 10, QChar(u'0'));
        QCOMPARE(m_f->fakes.sound.played.value(0).section(u'/', -1), son);
    }
    if (!effect.game.isEmpty()) {
        QCOMPARE(m_f->session.JeuEnCours, effect.game);
        QVERIFY(!isTrue(m_f->session.ModeAleatoire));
        // The game number is the last character of the entry's name, so MnuJeux4 and IconJeu4 give
        // 4. This reading works for one-digit numbers only.
        const int n = effect.name.right(1).toInt();
        // Exactly one entry and one key among games 1 to 8 end ticked, so starting any game also
        // unticks the picture game's entry and key.
        for (int i = 1; i <= 8; ++i) {
            QCOMPARE(action(u"MnuJeux%1"_s.arg(i))->isChecked(), i == n);
            QCOMPARE(action(u"IconJeu%1"_s.arg(i))->isChecked(), i == n);
        }
        QVERIFY(!action(u"MnuAleatoire"_s)->isChecked());
    } else {
        // Entries and keys that are not games leave the random mode as it was.
        QVERIFY(isTrue(m_f->session.ModeAleatoire));
    }
    if (effect.random) {
        QVERIFY(action(u"MnuAleatoire"_s)->isChecked());
        QVERIFY(action(u"IconAleatoire"_s)->isChecked());
    }
    if (!effect.game.isEmpty() || effect.random) {
        // The window becomes active after the click that started the game (a click on a window that
        // was not active): the rules of the game stay in the help panel.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        const auto* panel = w->findChild<QLabel*>(u"sbStatusBarPanel1"_s);
        // The help panel must show the rules of whichever game is now running, found from
        // JeuEnCours through its number. For the random mode, that is the game the draw picked.
        QCOMPARE(panel->text(), rulesWithKeys(*jeuParNumero(numeroDuJeu(m_f->session.JeuEnCours))));
    }
    // Whatever was done, the games can be started again.
    QVERIFY(w->findChild<QToolBar*>(u"IconBar"_s)->isEnabled());
}

void TestMenuEntries::everyCommandAndKeyIsChecked()
{
    // A new entry or key of the menu table comes with its line in the table above.
    VklanguesFrm* w = start();
    QVERIFY(w);
    // Entries listed in effects() or in the option table count as checked; any other named entry
    // is missing.
    QSet<QString> checked;
    for (const Effect& e : effects())
        checked.insert(e.name);
    QSet<QString> options;
    for (const OptionEntry& e : optionEntries())
        options.insert(QString::fromUtf16(e.name));
    QStringList missing;
    // Submenus are walked into rather than counted. Only the IconBar tool bar is walked here,
    // unlike the name check above.
    std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& actions) {
        for (QAction* a : actions) {
            if (a->menu())
                walk(a->menu()->actions());
            else if (!a->isSeparator() && !options.contains(a->objectName()) && !checked.contains(a->objectName())
                     && !a->objectName().startsWith(u"MnuHorloge"_s)) // the clock's own entries
                missing << a->objectName();
        }
    };
    walk(w->menuBar()->actions());
    walk(w->findChild<QToolBar*>(u"IconBar"_s)->actions());
    // The picture game's entry and key are played elsewhere.
    missing.removeAll(u"MnuJeux8"_s);
    missing.removeAll(u"IconJeu8"_s);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u", "_s)));
    // And the table's keys are all on the bar.
    for (const MenuRow& row : menuRows()) {
        // Each row of the menu table with a tool position above zero must have its key on the
        // window, under the name toolKeyName gives it.
        if (row.toolPosition > 0)
            QVERIFY2(w->findChild<QAction*>(toolKeyName(row.toolKey)), qPrintable(row.toolKey.toString()));
    }
}

void TestMenuEntries::waitedWindowsDisableTheOtherWaitedEntries()
{
    VklanguesFrm* w = start();
    QVERIFY(w);
    action(u"MnuConfigJeux"_s)->trigger();
    // While the games' configuration window is open, DialogueFerme stays false and the other
    // entries that wait for a window are disabled.
    QVERIFY(!isTrue(m_f->session.DialogueFerme));
    for (const QString& other : {u"MnuConfigTextes"_s, u"MnuConfigLangues"_s, u"MnuAssistant"_s,
                                 u"MnuChangerUtilisateur"_s, u"IconUtilisateur"_s})
        QVERIFY2(!action(other)->isEnabled(), qPrintable(other));
    // The one waited for brings its window forward; the rest of the menus stay usable.
    QVERIFY(action(u"MnuConfigJeux"_s)->isEnabled());
    QVERIFY(action(u"MnuApropos"_s)->isEnabled());
    QWidget* config = openWindow(w, u"ConfigJeuxFrm"_s);
    QVERIFY(config);
    // Closing the window is what must turn DialogueFerme back on.
    config->close();
    // QTRY_VERIFY keeps handling events until the condition holds or the timeout ends, so a change
    // made later in the event loop is still seen.
    QTRY_VERIFY(isTrue(m_f->session.DialogueFerme));
    for (const QString& other : {u"MnuConfigTextes"_s, u"MnuConfigLangues"_s, u"MnuAssistant"_s,
                                 u"MnuChangerUtilisateur"_s, u"IconUtilisateur"_s})
        QVERIFY2(action(other)->isEnabled(), qPrintable(other));
}

void TestMenuEntries::statusPanelsToggleTheHelp_data()
{
    QTest::addColumn<QString>("panel");
    // Both status panels are tried. A click on either one turns AideEnLigneActif over, while the
    // help text always shows in panel 1.
    QTest::newRow("panel 1") << u"sbStatusBarPanel1"_s;
    QTest::newRow("panel 2") << u"sbStatusBarPanel2"_s;
}

void TestMenuEntries::statusPanelsToggleTheHelp()
{
    QFETCH(QString, panel);
    VklanguesFrm* w = start();
    QVERIFY(w);
    auto* aide = w->findChild<QLabel*>(u"sbStatusBarPanel1"_s);
    QCOMPARE(aide->toolTip(), u"Aide pour l'utilisateur"_s);
    QCOMPARE(w->findChild<QLabel*>(u"sbStatusBarPanel2"_s)->toolTip(), u"Indique le jeu en cours"_s);
    // The starting state is read from the session, so the test holds whether help starts on or
    // off.
    const bool on = isTrue(m_f->session.AideEnLigneActif);
    QTest::mouseClick(w->findChild<QLabel*>(panel), Qt::LeftButton);
    QCOMPARE(isTrue(m_f->session.AideEnLigneActif), !on);
    QCOMPARE(aide->text(), on ? u"Aide désactivée"_s : u"Aide Activée"_s);
    // The menu entry for online help follows the panel click, ticked exactly when help is now on.
    QCOMPARE(action(u"MnuAideEnLigne"_s)->isChecked(), !on);
    // Help off: every later help text reads the same.
    if (on) {
        // Starting game 1 would put its rules in panel 1 if help were on; with help off, the panel
        // must keep the off text.
        action(u"MnuJeux1"_s)->trigger();
        QCOMPARE(aide->text(), u"Aide désactivée"_s);
    }
}

// QTEST_MAIN supplies main, which creates the application and runs the private slots in order. The
// moc include is needed because the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestMenuEntries)
#include "TestMenuEntries.moc"
