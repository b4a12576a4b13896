// The view and search windows opened from the real main window, offscreen.
#include "MainWindowUnderTest.h"
#include "StartupFixture.h"
#include "audio/Sons.h"
#include "consult/Consultation.h"
#include "consult/RechercheFrm.h"
#include "consult/VoirFrm.h"
#include "mainwindow/Demarage.h"
#include "mainwindow/VklanguesFrm.h"
#include "store/Corpus.h"
#include "writing/CharacterStrip.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

#include <sys/stat.h>

#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

// Qt Test case that starts the real main window over a 42-text corpus and drives the view window
// (VoirFrm) and the search window (RechercheFrm) through their actions, buttons and keys. What
// they did is read back from the fixture's fakes: the sound player records each played path, and
// the message box records each text and title.
class TestConsultWindows : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void viewShowsAndPlaysTheTextOfTheGame_data();
    void viewShowsAndPlaysTheTextOfTheGame();
    void viewChangesLanguageFromItsFlagMenu();
    void viewOpensOnceAndClosesOnFocusLoss();
    void searchOpensOnceFromEachEntry_data();
    void searchOpensOnceFromEachEntry();
    void searchFindsBrowsesAndPlays();
    void searchPassesOverAPictureThatIsNotAFile();
    void emptySearchSaysSoAndLeavesEveryText();
    void searchWithoutCorpusTellsAndOpensNothing();

private:
    VklanguesFrm* start();
    template <class W> QList<W*> open() const;
    static bool activate(QWidget* w);
    QAction* action(const QString& name) const;

    // A fresh fixture for every test function, made in init() and dropped in cleanup(); it carries
    // the session, the resources folder the corpus is written to, and the fakes.
    std::unique_ptr<StartupFixture> m_f;
    // Filled by MainWindowUnderTest::start(); it owns the started main window that open() and
    // action() look into, so those helpers need start() to have run first.
    std::unique_ptr<Demarage> m_demarage;
};

void TestConsultWindows::initTestCase()
{
    // Qt's test mode moves the standard writable locations to test-only folders, so settings
    // written while the main window runs land there.
    QStandardPaths::setTestModeEnabled(true);
}

void TestConsultWindows::init()
{
    // Each test gets its own fixture, so sounds and messages recorded by one test never show up in
    // the next.
    m_f = std::make_unique<StartupFixture>();
    QVERIFY(m_f->settingsCreated);
    QVERIFY(m_f->writeCheckedFiles());
}

void TestConsultWindows::cleanup()
{
    // Reverse of creation order: the startup was given *m_f when it started, so it is released
    // before the fixture.
    m_demarage.reset();
    m_f.reset();
}

VklanguesFrm* TestConsultWindows::start()
{
    QList<CorpusText> texts;
    // Every group of five numbers shares the second argument to fixtureText: n = 1 … 5 gives 1, n
    // = 17 gives 1 + 16/5 = 4, n = 42 gives 9.
    for (int n = 1; n <= 42; ++n) {
        CorpusText t = fixtureText(n, 1 + (n - 1) / 5);
        // Text 17 gets this French text (index 3), and the view and search tests look for it;
        // because no other text has "école", a search for it finds only text 17.
        if (n == 17)
            t.text[3] = u"l'école du village"_s;
        texts << t;
    }
    // On a failed write the caller gets nullptr, and its QVERIFY(main) stops the test before any
    // window is touched.
    if (!writeCorpus(m_f->resources + u"/VKData.mdb"_s, texts))
        return nullptr;
    return MainWindowUnderTest::start(*m_f, m_demarage);
}

template <class W> QList<W*> TestConsultWindows::open() const
{
    // Lists the visible windows of type W belonging to the started main window; an empty list
    // means none is open.
    return MainWindowUnderTest::visible<W>(m_demarage->mainWindow());
}

bool TestConsultWindows::activate(QWidget* w)
{
    return MainWindowUnderTest::activate(w);
}

// Looks an action up by object name anywhere under the main window; Qt's findChild returns nullptr
// when no child has that name.
QAction* TestConsultWindows::action(const QString& name) const
{
    return m_demarage->mainWindow()->findChild<QAction*>(name);
}

// Each row gives a language number, whether the window keeps its writing, the label text expected,
// how many characters the strip should show, and the file name of the sound it should play.
void TestConsultWindows::viewShowsAndPlaysTheTextOfTheGame_data()
{
    QTest::addColumn<int>("langue");
    QTest::addColumn<bool>("ecriture");
    QTest::addColumn<QString>("texte");
    QTest::addColumn<int>("caracteres");
    QTest::addColumn<QString>("son");
    // Chinese as the games show it: the characters and the pinyin with its tone marks, each once. The
    // characters stand in their strip, where they can be written; without it, in the label.
    QTest::newRow("Voir en Chinois") << 1 << true << u"shū mǎ"_s << 2 << u"CH017.Wav"_s;
    QTest::newRow("Voir en Chinois, sans écriture") << 1 << false << u"书马\nshū mǎ"_s << 0 << u"CH017.Wav"_s;
    // The sound name is a language prefix followed by the text number on three digits, so language
    // 2 and text 17 give DL017.Wav.
    QTest::newRow("Voir en Allemand") << 2 << true << u"das Wort 17"_s << 0 << u"DL017.Wav"_s;
    QTest::newRow("Voir en Espagnol") << 3 << true << u"la palabra 17"_s << 0 << u"ES017.Wav"_s;
    QTest::newRow("Voir en Français") << 4 << true << u"l'école du village"_s << 0 << u"FR017.Wav"_s;
    QTest::newRow("Voir en Anglais") << 5 << true << u"the word 17"_s << 0 << u"GB017.Wav"_s;
}

void TestConsultWindows::viewShowsAndPlaysTheTextOfTheGame()
{
    QFETCH(int, langue);
    QFETCH(bool, ecriture);
    QFETCH(QString, texte);
    QFETCH(int, caracteres);
    QFETCH(QString, son);
    VklanguesFrm* main = start();
    QVERIFY(main);
    // The game is on text 17 while the selection's cursor stands elsewhere: the window follows the game.
    m_f->session.NumTexte = 17;
    RecordSet& selection = main->corpus()->selection();
    // Moving the selection to its first record puts its cursor somewhere other than text 17; the
    // position kept here lets the test check that opening the view left the cursor where it was.
    selection.first();
    const int cursor = selection.position();

    // The menu action is picked by language number, so language 4 triggers MnuVoir4.
    action(u"MnuVoir%1"_s.arg(langue))->trigger();
    // value(0) yields nullptr when no view is visible, so the QVERIFY fails cleanly instead of
    // dereferencing.
    VoirFrm* voir = open<VoirFrm>().value(0);
    QVERIFY(voir);
    QCOMPARE(voir->windowTitle(), u"Voir texte"_s);
    QCOMPARE(voir->LangueVue(), langue);
    // This is done after the window is open; the expected label text then carries the characters
    // and the pinyin on two lines, and the strip is expected to count nothing.
    if (!ecriture)
        voir->setWriting(nullptr);
    QCOMPARE(voir->findChild<QLabel*>(u"VoirTexte"_s)->text(), texte);
    const auto* strip = voir->findChild<CharacterStrip*>(u"characterStrip"_s);
    // A hidden strip counts as 0, which is why every row that is not Chinese with writing expects
    // 0 characters.
    QCOMPARE(strip->isVisible() ? int(strip->count()) : 0, caracteres);
    QCOMPARE(selection.position(), cursor);

    // Emptying the record first lets exactly one entry be expected from the click.
    m_f->fakes.sound.played.clear();
    QTest::mouseClick(voir->findChild<QPushButton*>(u"VoirBtEntendre"_s), Qt::LeftButton);
    QCOMPARE(m_f->fakes.sound.played.size(), 1);
    // section('/', -1) keeps what follows the last slash, so a full path ending in /CH017.Wav
    // compares as CH017.Wav.
    QCOMPARE(m_f->fakes.sound.played.first().section(u'/', -1), son);
    // The menu's own "Écouter" plays the same text.
    action(u"MnuEcouter%1"_s.arg(langue))->trigger();
    // The whole path is compared here, not only the file name, so the menu and the button must
    // play the very same file.
    QCOMPARE(m_f->fakes.sound.played.last(), m_f->fakes.sound.played.first());
}

void TestConsultWindows::viewChangesLanguageFromItsFlagMenu()
{
    VklanguesFrm* main = start();
    QVERIFY(main);
    m_f->session.NumTexte = 17;
    // The window opens in French (4) and is switched to German through its own menu, so the text
    // and the sound must both follow the switch.
    action(u"MnuVoir4"_s)->trigger();
    VoirFrm* voir = open<VoirFrm>().value(0);
    QVERIFY(voir);
    QAction* allemand = voir->findChild<QAction*>(u"MnuVoirQui2"_s);
    QVERIFY(allemand);
    QCOMPARE(allemand->text(), u"Allemand"_s);
    allemand->trigger();
    QCOMPARE(voir->LangueVue(), 2);
    QCOMPARE(voir->texte(), u"das Wort 17"_s);
    m_f->fakes.sound.played.clear();
    // Calls the button's slot directly, which must pick the language now in view.
    voir->VoirBtEntendre_Click();
    QCOMPARE(m_f->fakes.sound.played.value(0).section(u'/', -1), u"DL017.Wav"_s);
}

void TestConsultWindows::viewOpensOnceAndClosesOnFocusLoss()
{
    VklanguesFrm* main = start();
    QVERIFY(main);
    // Two view actions in a row: only one window may exist afterwards, and it must show the
    // language of the second action, 5.
    action(u"MnuVoir4"_s)->trigger();
    action(u"MnuVoir5"_s)->trigger();
    QCOMPARE(open<VoirFrm>().size(), 1);
    QPointer<VoirFrm> voir = open<VoirFrm>().first();
    // The second choice of language shows in the open window.
    QCOMPARE(voir->LangueVue(), 5);
    // The view must first be the active window; activating the main window then takes its focus
    // away.
    QVERIFY(QTest::qWaitForWindowActive(voir));
    QVERIFY(activate(main));
    // QPointer turns null once the window is destroyed, so this waits until losing focus has
    // deleted the view, not merely hidden it.
    QTRY_VERIFY(!voir);

    action(u"MnuVoir1"_s)->trigger();
    voir = open<VoirFrm>().value(0);
    QVERIFY(voir);
    // The Ok button is the second way to close the view, checked the same way through the guarded
    // pointer.
    QTest::mouseClick(voir->findChild<QPushButton*>(u"VoirBtOk"_s), Qt::LeftButton);
    QTRY_VERIFY(!voir);
}

void TestConsultWindows::searchOpensOnceFromEachEntry_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("Edition > Rechercher") << u"MnuRechercher"_s;
    QTest::newRow("tool-bar key Rechercher") << u"IconRechercher"_s;
    // An empty entry stands for the Ctrl+F key instead of a named action.
    QTest::newRow("Ctrl+F") << QString();
}

void TestConsultWindows::searchOpensOnceFromEachEntry()
{
    QFETCH(QString, entry);
    VklanguesFrm* main = start();
    QVERIFY(main);
    // Opening the search must not change the session's random mode; its value is kept here to
    // compare afterwards.
    const VbBool aleatoire = m_f->session.ModeAleatoire;
    // Each entry is used twice, so that a second use is seen to bring up the already open window
    // rather than a second one.
    for (int i = 0; i < 2; ++i) {
        if (entry.isEmpty()) {
            QTest::keyClick(main, Qt::Key_F, Qt::ControlModifier);
            // The shortcut path skips the action lookup below, which would otherwise look for an
            // action with an empty name.
            continue;
        }
        QAction* a = action(entry);
        QVERIFY(a && a->isEnabled());
        a->trigger();
    }
    QCOMPARE(open<RechercheFrm>().size(), 1);
    QPointer<RechercheFrm> w = open<RechercheFrm>().first();
    QCOMPARE(w->windowTitle(), u"Recherche"_s);
    QCOMPARE(m_f->session.ModeAleatoire, aleatoire);
    // Nothing is shown before a search.
    QCOMPARE(w->findChild<QComboBox*>(u"CHoixLangueCb"_s)->currentText(), u"Français"_s);
    QVERIFY(!w->findChild<QWidget*>(u"DataRecherche"_s)->isVisible());
    QVERIFY(!w->findChild<QLabel*>(u"LangueTxt1"_s)->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(w));
    QVERIFY(activate(main));
    // As with the view, losing focus to the main window destroys the search window.
    QTRY_VERIFY(!w);
}

void TestConsultWindows::searchFindsBrowsesAndPlays()
{
    VklanguesFrm* main = start();
    QVERIFY(main);
    action(u"MnuRechercher"_s)->trigger();
    RechercheFrm* w = open<RechercheFrm>().value(0);
    QVERIFY(w);
    auto* texte = w->findChild<QLineEdit*>(u"TexteAChercher"_s);
    // Typed in capitals and with an accent, it must still find text 17, whose French text is in
    // lower case.
    QTest::keyClicks(texte, u"ÉCOLE"_s);
    QTest::mouseClick(w->findChild<QPushButton*>(u"BtRecherche0"_s), Qt::LeftButton);
    QVERIFY(m_f->fakes.messages.texts.isEmpty());
    // The record bar reads as the count found, then the position of the current text among them.
    QCOMPARE(w->findChild<QLabel*>(u"DataRechercheLegende"_s)->text(), u"1 Texte(s) Trouvé(s) / position :1"_s);
    QCOMPARE(w->findChild<QLabel*>(u"LangueTxt4"_s)->text(), u"l'école du village"_s);
    QCOMPARE(w->findChild<QLabel*>(u"LangueTxt3"_s)->text(), u"das Wort 17"_s);
    // In the search rows the Chinese text puts its characters and pinyin on one line, joined by
    // two spaces, where the view puts them on two lines.
    QCOMPARE(w->findChild<QLabel*>(u"LangueTxt1"_s)->text(), u"书马  shū mǎ"_s);
    for (int r = 1; r <= 5; ++r) {
        QVERIFY(w->findChild<QLabel*>(u"LangueTxt%1"_s.arg(r))->isVisible());
        QVERIFY(w->findChild<QToolButton*>(u"BtDrapeau%1"_s.arg(r))->isVisible());
    }
    QVERIFY(w->findChild<QLabel*>(u"CaligraphieRecherche"_s)->isVisible());

    // Each flag plays its row's language, in the window's order.
    m_f->fakes.sound.played.clear();
    // The window's rows run Chinese, Spanish, German, French, English, so flags 1 to 5 play CH,
    // ES, DL, FR, GB, and a click on the character picture plays Chinese once more.
    for (int r = 1; r <= 5; ++r)
        QTest::mouseClick(w->findChild<QToolButton*>(u"BtDrapeau%1"_s.arg(r)), Qt::LeftButton);
    QTest::mouseClick(w->findChild<QLabel*>(u"CaligraphieRecherche"_s), Qt::LeftButton);
    QStringList files;
    for (const QString& p : std::as_const(m_f->fakes.sound.played))
        files << p.section(u'/', -1);
    QCOMPARE(
        files,
        (QStringList {u"CH017.Wav"_s, u"ES017.Wav"_s, u"DL017.Wav"_s, u"FR017.Wav"_s, u"GB017.Wav"_s, u"CH017.Wav"_s}));
    // The first sound's full path must equal the one CheminSonTexte builds for the Chinese sound
    // of text 17.
    QCOMPARE(m_f->fakes.sound.played.first(), CheminSonTexte(m_f->session, u"CH"_s, 17));

    // Searching in German, and browsing.
    w->findChild<QComboBox*>(u"CHoixLangueCb"_s)->setCurrentText(u"Allemand"_s);
    // The search is case-insensitive and matches inside the text, so "wort 4" finds "das Wort 4",
    // 40, 41 and 42.
    texte->setText(u"wort 4"_s);
    w->BtRecherche_Click();
    QCOMPARE(w->recherche().nombre(), 4); // 4, 40, 41, 42
    // Last moves to position 4 (text 42), then Previous steps back one to text 41.
    QTest::mouseClick(w->findChild<QToolButton*>(u"DataRechercheDernier"_s), Qt::LeftButton);
    QCOMPARE(w->findChild<QLabel*>(u"DataRechercheLegende"_s)->text(), u"4 Texte(s) Trouvé(s) / position :4"_s);
    QCOMPARE(w->findChild<QLabel*>(u"LangueTxt3"_s)->text(), u"das Wort 42"_s);
    QTest::mouseClick(w->findChild<QToolButton*>(u"DataRecherchePrecedent"_s), Qt::LeftButton);
    QCOMPARE(w->findChild<QLabel*>(u"LangueTxt3"_s)->text(), u"das Wort 41"_s);

    // Searching in Chinese: by tone digits, by tone marks, by characters.
    auto* langue = w->findChild<QComboBox*>(u"CHoixLangueCb"_s);
    // A combo box selects the first entry whose text starts with the typed letter, which is
    // Chinois here.
    QTest::keyClick(langue, Qt::Key_C);
    QCOMPARE(langue->currentText(), u"Chinois"_s);
    // Typed as a keyboard with an input method sends them: letters beyond ASCII come as text alone.
    const auto tape = [texte](const QString& cherche) {
        texte->clear();
        for (const QChar c : cherche) {
            if (c.unicode() < 0x80)
                QTest::keyClick(texte, char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, texte, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    };
    // Every text of this corpus has the Chinese 书马 shū mǎ, so the tone digit, the tone mark, a
    // character and bare pinyin each find all 42 texts.
    for (const QString& cherche : {u"ma3"_s, u"mǎ"_s, u"马"_s, u"shu ma"_s}) {
        tape(cherche);
        QCOMPARE(texte->text(), cherche);
        QTest::keyClick(texte, Qt::Key_Return);
        QCOMPARE(w->recherche().nombre(), 42);
        QCOMPARE(w->findChild<QLabel*>(u"LangueTxt1"_s)->text(), u"书马  shū mǎ"_s);
    }
    // With the wrong tone nothing matches, and the only visible effect checked is one more
    // message.
    tape(u"ma4"_s);
    const qsizetype messages = m_f->fakes.messages.texts.size();
    QTest::keyClick(texte, Qt::Key_Return);
    QCOMPARE(m_f->fakes.messages.texts.size(), messages + 1);
}

// A FIFO where the found text's character picture should be: read, it would hold the window for ever.
void TestConsultWindows::searchPassesOverAPictureThatIsNotAFile()
{
    VklanguesFrm* main = start();
    QVERIFY(main);
    // The picture of text 17 is removed and a FIFO is made under the same name; mkfifo returns 0
    // when it succeeds.
    const QString picture = m_f->resources + u"/Caracteres/CH017.Bmp"_s;
    QVERIFY(QFile::remove(picture));
    QCOMPARE(::mkfifo(QFile::encodeName(picture).constData(), 0644), 0);
    action(u"MnuRechercher"_s)->trigger();
    RechercheFrm* w = open<RechercheFrm>().value(0);
    QVERIFY(w);
    w->findChild<QLineEdit*>(u"TexteAChercher"_s)->setText(u"école"_s);
    QTest::mouseClick(w->findChild<QPushButton*>(u"BtRecherche0"_s), Qt::LeftButton);
    QCOMPARE(w->findChild<QLabel*>(u"LangueTxt4"_s)->text(), u"l'école du village"_s);
    // The text is still shown, but the picture label stays empty and no message is raised.
    QVERIFY(w->findChild<QLabel*>(u"CaligraphieRecherche"_s)->pixmap().isNull());
    QVERIFY(m_f->fakes.messages.texts.isEmpty());
}

void TestConsultWindows::emptySearchSaysSoAndLeavesEveryText()
{
    VklanguesFrm* main = start();
    QVERIFY(main);
    action(u"MnuRechercher"_s)->trigger();
    QPointer<RechercheFrm> w = open<RechercheFrm>().value(0);
    QVERIFY(w);
    // Searching with an empty field shows a warning titled "Attention", yet the record bar opens
    // on all 42 texts at position 1.
    QTest::mouseClick(w->findChild<QPushButton*>(u"BtRecherche0"_s), Qt::LeftButton);
    QCOMPARE(m_f->fakes.messages.texts,
             (QStringList {u"Vous devez remplir la case de recherche. Recherche Annulée tous les enregistrements sont "
                           "accessibles."_s}));
    QCOMPARE(m_f->fakes.messages.titles, (QStringList {u"Attention"_s}));
    QCOMPARE(w->findChild<QLabel*>(u"DataRechercheLegende"_s)->text(), u"42 Texte(s) Trouvé(s) / position :1"_s);
    QVERIFY(w->findChild<QWidget*>(u"DataRecherche"_s)->isVisible());

    // After a search that found one text, one that finds none: while its message is up, the record bar
    // already tells of the texts left to browse, never of the search before.
    w->findChild<QLineEdit*>(u"TexteAChercher"_s)->setText(u"école"_s);
    QTest::keyClick(w->findChild<QLineEdit*>(u"TexteAChercher"_s), Qt::Key_Return);
    QCOMPARE(w->findChild<QLabel*>(u"DataRechercheLegende"_s)->text(), u"1 Texte(s) Trouvé(s) / position :1"_s);
    QString behind;
    // This hook runs while the next message is on screen and reads the record bar at that moment.
    m_f->fakes.messages.whileShown = [&behind, &w] {
        behind = w->findChild<QLabel*>(u"DataRechercheLegende"_s)->text();
    };
    // "%" is matched literally, so no French text contains "50%" and this search finds nothing.
    w->findChild<QLineEdit*>(u"TexteAChercher"_s)->setText(u"50%"_s);
    QTest::keyClick(w->findChild<QLineEdit*>(u"TexteAChercher"_s), Qt::Key_Return);
    // The hook is removed before the lambda's captured locals can go out of scope.
    m_f->fakes.messages.whileShown = nullptr;
    QCOMPARE(behind, u"42 Texte(s) Trouvé(s) / position :1"_s);
    QCOMPARE(m_f->fakes.messages.texts.size(), 2);
    QVERIFY(m_f->fakes.messages.texts.last().startsWith(u"Il n'y a pas de texte correspondant à votre demande. "_s));
    QCOMPARE(w->recherche().nombre(), 42);
    // After two messages the window is still open.
    QVERIFY(w);
}

void TestConsultWindows::searchWithoutCorpusTellsAndOpensNothing()
{
    VklanguesFrm* main = start();
    QVERIFY(main);
    FileLookup files;
    // Opens the search directly with nullptr as its third argument and a default FileLookup; the
    // result must be no window, a single error with this title, and the main window still shown.
    RechercheFrm* w = RechercheFrm::ouvre(m_f->session, m_f->fakes.services, nullptr, files, main->scale(), main);
    QVERIFY(!w);
    QCOMPARE(m_f->fakes.messages.titles, (QStringList {u"Erreur fichier Data introuvable"_s}));
    QVERIFY(main->isVisible());
    QVERIFY(open<RechercheFrm>().isEmpty());
}

// QTEST_MAIN builds a full application object, which the widgets under test need.
QTEST_MAIN(TestConsultWindows)
#include "TestConsultWindows.moc"
