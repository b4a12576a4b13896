// The configuration windows driven through the real main window, offscreen, in virtual time: what each
// saves and what the session and the window take, the questions on closing, damaged stored values, and
// the wizard from the menu and from the users' definition.
#include "MainWindowUnderTest.h"
#include "StartupFixture.h"
#include "config/AssistantConfigurationFrm.h"
#include "config/BandeauTitre.h"
#include "config/ConfigJeuxFrm.h"
#include "config/ConfigLanguesFrm.h"
#include "config/ConfigTextesFrm.h"
#include "core/Session.h"
#include "games/CharacterPicture.h"
#include "mainwindow/Demarage.h"
#include "mainwindow/VklanguesFrm.h"
#include "store/Corpus.h"
#include "store/Review.h"
#include "store/SettingsStore.h"
#include "ui/OpenWindows.h"
#include "users/Statistiques.h"
#include "users/UtilisateurDefinirFrm.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// Drives the real main window, built from a fresh startup fixture for every test, with message
// boxes and the clock replaced by fakes whose answers, titles, texts and time the tests set and
// read.
class TestConfigWindows : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void languagesSavedAndApplied();
    void languagesAskOnFocusLoss();
    void aRefusedWriteKeepsNothingAndSaysSo();
    void damagedStoredValues_data();
    void damagedStoredValues();
    void gamesLevels();
    void randomChoiceNeedsTwoGames();
    void textsSelection();
    void reviewChosenInTheTextsWindowAndTheWizard();
    void bannerScrollsAndChangesColour();
    void wizardFromTheMenu();
    void wizardForAnotherSlotEndsTheSession();

private:
    void store(const QString& key, const QString& kind, const QVariant& value);
    VklanguesFrm* start();
    QAction* action(const QString& name) const { return m_main->findChild<QAction*>(name); }
    // Returns the first visible child window of type W, or null, so QTRY_VERIFY on its absence
    // waits until the window is closed or hidden.
    template <class W> W* window() const
    {
        for (W* w : m_main->findChildren<W*>()) {
            if (w->isVisible())
                return w;
        }
        return nullptr;
    }
    // A missing widget name is printed as a warning before the null pointer makes the test fail,
    // so the failure names the widget.
    template <class T> T* child(QWidget* w, const QString& name) const
    {
        T* c = w->findChild<T*>(name);
        if (!c)
            qWarning("no %s", qPrintable(name));
        return c;
    }
    // Reads the current user's value through the main window's own store, so it sees what the
    // windows actually saved.
    QVariant setting(const QString& key, const QString& kind) const
    {
        return m_main->settings()->LitUtilisateur(key, kind);
    }
    void click(QWidget* w, const QString& name) { QTest::mouseClick(child<QWidget>(w, name), Qt::LeftButton); }

    // The fixture owns the temporary folders, the session and the fakes for one test.
    std::unique_ptr<StartupFixture> m_f;
    std::unique_ptr<Demarage> m_demarage;
    VklanguesFrm* m_main {nullptr};
};

void TestConfigWindows::initTestCase()
{
    // Qt's test mode points the standard locations at test folders instead of the user's own.
    QStandardPaths::setTestModeEnabled(true);
}

void TestConfigWindows::init()
{
    m_f = std::make_unique<StartupFixture>(u"resources"_s);
    QVERIFY(m_f->settingsCreated);
    QVERIFY(m_f->writeCheckedFiles());
    // A corpus of 42 texts, the count the selection is expected to reach when every text is
    // chosen.
    QVERIFY(writeFixtureCorpus(m_f->resources + u"/VKData.mdb"_s, 42));
    store(u"@Presentation"_s, u"GNum"_s, 1);
}

void TestConfigWindows::cleanup()
{
    // Released in reverse order of creation; m_main is only cleared, since the test does not
    // delete it itself.
    m_demarage.reset();
    m_main = nullptr;
    m_f.reset();
}

// Opens the settings file on its own so values can be placed before start(); a key starting with
// '@' goes to the general table, minus the '@', and any other key goes to the user's table.
void TestConfigWindows::store(const QString& key, const QString& kind, const QVariant& value)
{
    auto s = SettingsStore::open(m_f->config + u"/VKini.mdb"_s);
    QVERIFY(s);
    if (key.startsWith(u'@'))
        QVERIFY(s->EcritGeneral(key.mid(1), kind, value));
    else
        QVERIFY(s->EcritUtilisateur(key, kind, value));
}

VklanguesFrm* TestConfigWindows::start()
{
    m_main = MainWindowUnderTest::load(*m_f, m_demarage);
    return m_main;
}

void TestConfigWindows::languagesSavedAndApplied()
{
    QVERIFY(start());
    action(u"MnuConfigLangues"_s)->trigger();
    auto* w = window<ConfigLanguesFrm>();
    QVERIFY(w);
    // DialogueFerme is kFalse while a configuration window is open and becomes kTrue once it
    // closes.
    QCOMPARE(m_f->session.DialogueFerme, kFalse);
    auto* liste1 = child<QComboBox>(w, u"LangueActiveChoix1"_s);
    auto* liste2 = child<QComboBox>(w, u"LangueActiveChoix2"_s);
    auto* liste3 = child<QComboBox>(w, u"LangueActiveChoix3"_s);
    QCOMPARE(liste1->currentText(), u"Français"_s);
    QVERIFY(!child<QComboBox>(w, u"NiveauLangueChoix1"_s)->isEnabled());

    // The language of list 2 is refused in list 1.
    liste1->setCurrentIndex(liste1->findText(u"Anglais"_s));
    // The click handler is called directly after each change of index made from code.
    w->LangueActiveChoix_Click(1);
    QCOMPARE(m_f->fakes.messages.titles, QStringList {u"Mauvais choix!"_s});
    QCOMPARE(liste1->currentText(), u"Français"_s);

    liste1->setCurrentIndex(liste1->findText(u"Espagnol"_s));
    w->LangueActiveChoix_Click(1);
    QCOMPARE(liste2->findText(u"Espagnol"_s), -1);
    QCOMPARE(liste3->findText(u"Espagnol"_s), -1);
    QCOMPARE(liste3->findText(u"Anglais"_s), -1);

    // German is not heard any more; its page says so.
    auto* tabs = child<QTabWidget>(w, u"TabStrip1"_s);
    // Switching away from the German page and back refreshes its "heard" label from the unticked
    // box.
    tabs->setCurrentIndex(2);
    child<QCheckBox>(w, u"LgSonCHK2"_s)->setChecked(false);
    tabs->setCurrentIndex(0);
    tabs->setCurrentIndex(2);
    QCOMPARE(child<QLabel>(w, u"LgSonActifTxt2"_s)->text(), u"Non"_s);
    // Index 0 of the characters choice is saved as CaractereVoir 0, which hides the character
    // picture and checks the MnuChinois0 menu entry.
    child<QComboBox>(w, u"CaractereCombo"_s)->setCurrentIndex(0);
    child<QComboBox>(w, u"NiveauLangueChoix3"_s)->setCurrentIndex(0);

    click(w, u"BtOk"_s);
    QTRY_VERIFY(!window<ConfigLanguesFrm>());
    QCOMPARE(m_f->session.DialogueFerme, kTrue);
    QCOMPARE(setting(u"Langue1"_s, u"Txt"_s).toString(), u"ES"_s);
    QCOMPARE(setting(u"LangueDLEntendre"_s, u"Num"_s).toInt(), 0);
    QCOMPARE(setting(u"Langue3Entendre"_s, u"Num"_s).toInt(), 0);
    QCOMPARE(setting(u"Langue3Niveau"_s, u"Num"_s).toInt(), 0);
    QCOMPARE(setting(u"CaractereVoir"_s, u"Num"_s).toInt(), 0);
    QCOMPARE(m_f->session.Langue1, u"ES"_s);
    QCOMPARE(m_f->session.CaractereVoir, qint16(0));
    // Applied at once, as the menu does.
    QVERIFY(m_main->findChild<CharacterPicture*>()->isHidden());
    QVERIFY(m_main->findChild<QAction*>(u"MnuChinois0"_s)->isChecked());
}

void TestConfigWindows::languagesAskOnFocusLoss()
{
    QVERIFY(start());
    action(u"MnuConfigLangues"_s)->trigger();
    auto* w = window<ConfigLanguesFrm>();
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto* liste1 = child<QComboBox>(w, u"LangueActiveChoix1"_s);
    liste1->setCurrentIndex(liste1->findText(u"Chinois"_s));
    w->LangueActiveChoix_Click(1);

    // Cancel: the window comes back with its working copies.
    m_f->fakes.messages.answers = {MessageBoxes::Answer::Cancel};
    m_main->activateWindow();
    QTRY_COMPARE(m_f->fakes.messages.titles.size(), 1);
    QCOMPARE(m_f->fakes.messages.titles.first(), u"Demande de confirmation"_s);
    QTest::qWait(20);
    QVERIFY(window<ConfigLanguesFrm>());
    QCOMPARE(liste1->currentText(), u"Chinois"_s);

    // No: closed without saving, and a game starts.
    QTRY_VERIFY(QTest::qWaitForWindowActive(w));
    m_f->fakes.messages.answers = {MessageBoxes::Answer::No};
    m_main->activateWindow();
    QTRY_VERIFY(!window<ConfigLanguesFrm>());
    QCOMPARE(setting(u"Langue1"_s, u"Txt"_s).toString(), u"FR"_s);
    QCOMPARE(m_f->session.DialogueFerme, kTrue);

    // Yes from the close box saves.
    action(u"MnuConfigLangues"_s)->trigger();
    w = window<ConfigLanguesFrm>();
    QVERIFY(w);
    liste1 = child<QComboBox>(w, u"LangueActiveChoix1"_s);
    liste1->setCurrentIndex(liste1->findText(u"Chinois"_s));
    w->LangueActiveChoix_Click(1);
    m_f->fakes.messages.answers = {MessageBoxes::Answer::Yes};
    w->close();
    QTRY_VERIFY(!window<ConfigLanguesFrm>());
    QCOMPARE(setting(u"Langue1"_s, u"Txt"_s).toString(), u"CH"_s);
}

// A SQLite trigger on the settings file aborts the update of the Langue3Utilise row with the
// message "disque plein".
void TestConfigWindows::aRefusedWriteKeepsNothingAndSaysSo()
{
    QVERIFY(start());
    // The file refuses the last setting the languages window writes, changed so that it is written.
    QSqlQuery q(m_main->settings()->database().connection());
    QVERIFY(q.exec(u"CREATE TRIGGER refus BEFORE UPDATE ON Utilisateur1 WHEN NEW.FZXnom = 'Langue3Utilise' "
                   "BEGIN SELECT RAISE(ABORT, 'disque plein'); END"_s));
    action(u"MnuConfigLangues"_s)->trigger();
    auto* w = window<ConfigLanguesFrm>();
    QVERIFY(w);
    auto* liste1 = child<QComboBox>(w, u"LangueActiveChoix1"_s);
    liste1->setCurrentIndex(liste1->findText(u"Chinois"_s));
    w->LangueActiveChoix_Click(1);
    auto* troisieme = child<QCheckBox>(w, u"UtiliserLg3Chk0"_s);
    // Toggling the box makes its value differ from the stored one, so OK has to write it and meets
    // the trigger.
    troisieme->setChecked(!troisieme->isChecked());
    click(w, u"BtOk"_s);
    // The message carries both the failure text and the database's own message.
    QCOMPARE(m_f->fakes.messages.texts.size(), 1);
    QVERIFY(m_f->fakes.messages.texts.first().startsWith(u"L'enregistrement des réglages a échoué"_s));
    QVERIFY(m_f->fakes.messages.texts.first().contains(u"disque plein"_s));
    QTest::qWait(20);
    QVERIFY(window<ConfigLanguesFrm>());
    // Neither the settings written before the refused one, nor the session.
    QCOMPARE(setting(u"Langue1"_s, u"Txt"_s).toString(), u"FR"_s);
    QCOMPARE(m_f->session.Langue1, u"FR"_s);
    click(w, u"BtAnnuler"_s);
    QTRY_VERIFY(!window<ConfigLanguesFrm>());
}

// Each row places one damaged value before start; language, level and characters lists then show
// no current item (index -1), and a joker count of 9 leaves game 3's three radio buttons (OptionX9
// to OptionX11) unchecked.
void TestConfigWindows::damagedStoredValues_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("unknown language code") << u"Langue2"_s << u"Txt"_s << QVariant(u"XX"_s);
    QTest::newRow("random choice too short") << u"AleatoireChoix"_s << u"Txt"_s << QVariant(u"O"_s);
    QTest::newRow("random choice without O") << u"AleatoireChoix"_s << u"Txt"_s << QVariant(u"NNNNNNNN"_s);
    QTest::newRow("texts selection too short") << u"ChoixDesTextes"_s << u"Txt"_s << QVariant(u"Fam01"_s);
    QTest::newRow("joker count out of range") << u"JockerChenille"_s << u"Num"_s << QVariant(9);
    QTest::newRow("level out of range") << u"Langue3Niveau"_s << u"Num"_s << QVariant(12);
    QTest::newRow("characters choice out of range") << u"CaractereVoir"_s << u"Num"_s << QVariant(5);
}

void TestConfigWindows::damagedStoredValues()
{
    QFETCH(QString, key);
    QFETCH(QString, kind);
    QFETCH(QVariant, value);
    store(key, kind, value);
    QVERIFY(start());
    const QString before = setting(key, kind).toString();

    // Every window opens, shows what it can, and "Annuler" leaves the stored value as it was.
    action(u"MnuConfigLangues"_s)->trigger();
    auto* langues = window<ConfigLanguesFrm>();
    QVERIFY(langues);
    if (key == u"Langue2"_s)
        QCOMPARE(child<QComboBox>(langues, u"LangueActiveChoix2"_s)->currentIndex(), -1);
    if (key == u"Langue3Niveau"_s)
        QCOMPARE(child<QComboBox>(langues, u"NiveauLangueChoix3"_s)->currentIndex(), -1);
    if (key == u"CaractereVoir"_s)
        QCOMPARE(child<QComboBox>(langues, u"CaractereCombo"_s)->currentIndex(), -1);
    click(langues, u"BtAnnuler"_s);
    QTRY_VERIFY(!window<ConfigLanguesFrm>());

    action(u"MnuConfigJeux"_s)->trigger();
    auto* jeux = window<ConfigJeuxFrm>();
    QVERIFY(jeux);
    if (key == u"JockerChenille"_s) {
        for (int i = 9; i <= 11; ++i)
            QVERIFY(!child<QRadioButton>(jeux, u"OptionX%1"_s.arg(i))->isChecked());
    }
    click(jeux, u"BtOk"_s);
    QTRY_VERIFY(!window<ConfigJeuxFrm>());

    action(u"MnuConfigAleatoire"_s)->trigger();
    auto* aleatoire = window<ConfigAleatoire>();
    QVERIFY(aleatoire);
    click(aleatoire, u"Command2"_s);
    QTRY_VERIFY(!window<ConfigAleatoire>());

    action(u"MnuConfigTextes"_s)->trigger();
    auto* textes = window<ConfigTextesFrm>();
    QVERIFY(textes);
    // "Fam01" is read with family 2 ticked and the rest padded with zeros, which gives 25 texts.
    if (key == u"ChoixDesTextes"_s) {
        QVERIFY(child<QCheckBox>(textes, u"FamilleChk2"_s)->isChecked());
        QVERIFY(!child<QCheckBox>(textes, u"FamilleChk3"_s)->isChecked());
        QCOMPARE(child<QLabel>(textes, u"Label1_1"_s)->text(), u"25"_s);
    }
    click(textes, u"BtAnnuler"_s);
    QTRY_VERIFY(!window<ConfigTextesFrm>());

    // Only the joker window was confirmed: a damaged count is kept as it was.
    QCOMPARE(setting(key, kind).toString(), before);
    // A game is running again once every window has closed.
    QVERIFY(!m_f->session.JeuEnCours.isEmpty());
}

void TestConfigWindows::gamesLevels()
{
    store(u"JockerChenille"_s, u"Num"_s, 2);
    store(u"AleatoireChoix"_s, u"Txt"_s, u"ONNNNNNO"_s);
    QVERIFY(start());
    action(u"MnuConfigJeux"_s)->trigger();
    auto* w = window<ConfigJeuxFrm>();
    QVERIFY(w);
    // Game g has radio buttons OptionX(3g) to OptionX(3g + 2) for options 0 to 2, so a
    // JockerChenille count of 2 (option 1) checks OptionX10 on game 3.
    QVERIFY(child<QRadioButton>(w, u"OptionX10"_s)->isChecked());
    QCOMPARE(child<QLabel>(w, u"Labelaleatoire1"_s)->text(), u"Oui"_s);
    QCOMPARE(child<QLabel>(w, u"Labelaleatoire2"_s)->text(), u"Non"_s);
    // OptionX(3g + 2) is option 2, meaning no jokers, for every game.
    for (int g = 1; g <= 8; ++g)
        child<QRadioButton>(w, u"OptionX%1"_s.arg(3 * g + 2))->setChecked(true);
    QVERIFY(!child<QRadioButton>(w, u"OptionX10"_s)->isChecked());
    click(w, u"BtOk"_s);
    QTRY_VERIFY(!window<ConfigJeuxFrm>());
    for (const QString& key : {u"JockerPendu"_s, u"JockerChenille"_s, u"JockerMotImage"_s})
        QCOMPARE(setting(key, u"Num"_s).toInt(), 0);
    QCOMPARE(m_f->session.JockerChenille, qint16(0));

    // Clicking elsewhere closes it and keeps the levels.
    action(u"MnuConfigJeux"_s)->trigger();
    w = window<ConfigJeuxFrm>();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // OptionX3 is game 1 with option 0, one joker; the window closes when the focus moves away,
    // but JockerPendu stays 0.
    child<QRadioButton>(w, u"OptionX3"_s)->setChecked(true);
    m_main->activateWindow();
    QTRY_VERIFY(!window<ConfigJeuxFrm>());
    QCOMPARE(setting(u"JockerPendu"_s, u"Num"_s).toInt(), 0);
}

void TestConfigWindows::randomChoiceNeedsTwoGames()
{
    QVERIFY(start());
    action(u"MnuConfigAleatoire"_s)->trigger();
    auto* w = window<ConfigAleatoire>();
    QVERIFY(w);
    // Not waited for: the other windows stay available.
    QVERIFY(!m_main->openWindows()->waiting());
    // Only game 1 ticked is one game too few, so Command1 shows "Erreur" and keeps both the window
    // and the stored choice.
    for (int g = 1; g <= 8; ++g)
        child<QCheckBox>(w, u"Check1_%1"_s.arg(g))->setChecked(g == 1);
    click(w, u"Command1"_s);
    QCOMPARE(m_f->fakes.messages.titles, QStringList {u"Erreur"_s});
    QVERIFY(window<ConfigAleatoire>());
    QCOMPARE(setting(u"AleatoireChoix"_s, u"Txt"_s).toString(), u"OOOOOOOO"_s);
    child<QCheckBox>(w, u"Check1_8"_s)->setChecked(true);
    click(w, u"Command1"_s);
    QTRY_VERIFY(!window<ConfigAleatoire>());
    QCOMPARE(setting(u"AleatoireChoix"_s, u"Txt"_s).toString(), u"ONNNNNNO"_s);
    QCOMPARE(m_f->session.AleatoireChoix, u"ONNNNNNO"_s);
}

void TestConfigWindows::textsSelection()
{
    store(u"ChoixDesTextes"_s, u"Txt"_s, u"Fam101000000"_s);
    QVERIFY(start());
    action(u"MnuConfigTextes"_s)->trigger();
    auto* w = window<ConfigTextesFrm>();
    QVERIFY(w);
    QCOMPARE(child<QLabel>(w, u"Label3"_s)->text(), u"Sélection par Genre"_s);
    // Families 1 and 3 give 92 texts; FamilleChk10 ticks every family, giving 510; unticking
    // family 1 then also unticks Chk10 and leaves 510 - 42 = 468.
    QCOMPARE(child<QLabel>(w, u"Label1_1"_s)->text(), u"92"_s);
    child<QCheckBox>(w, u"FamilleChk10"_s)->click();
    QCOMPARE(child<QLabel>(w, u"Label1_1"_s)->text(), u"510"_s);
    child<QCheckBox>(w, u"FamilleChk1"_s)->click();
    QVERIFY(!child<QCheckBox>(w, u"FamilleChk10"_s)->isChecked());
    QCOMPARE(child<QLabel>(w, u"Label1_1"_s)->text(), u"468"_s);
    // Clicking the mode switches it; the page shown stays.
    QTest::mouseClick(child<QLabel>(w, u"Label3"_s), Qt::LeftButton);
    QCOMPARE(child<QLabel>(w, u"Label3"_s)->text(), u"Sélection par Numéro"_s);
    QTest::mouseClick(child<QLabel>(w, u"Label3"_s), Qt::LeftButton);
    click(w, u"BtOk"_s);
    QTRY_VERIFY(!window<ConfigTextesFrm>());
    QCOMPARE(setting(u"ChoixDesTextes"_s, u"Txt"_s).toString(), u"Fam011111111"_s);
    QCOMPARE(m_f->session.ChoixDesTextes, u"Fam011111111"_s);

    // The number page shown sets the mode; nothing ticked selects every text, at once.
    action(u"MnuConfigTextes"_s)->trigger();
    w = window<ConfigTextesFrm>();
    // Showing page 0, the number page, switches to number mode, and with no group ticked OK saves
    // every group; the selection is applied at once, reaching all 42 fixture texts.
    child<QTabWidget>(w, u"TabStrip1"_s)->setCurrentIndex(0);
    click(w, u"BtOk"_s);
    QTRY_VERIFY(!window<ConfigTextesFrm>());
    QCOMPARE(setting(u"ChoixDesTextes"_s, u"Txt"_s).toString(), u"Num1111111111"_s);
    QCOMPARE(m_main->corpus()->selection().recordCount(), 42);
}

void TestConfigWindows::reviewChosenInTheTextsWindowAndTheWizard()
{
    QVERIFY(start());
    auto* panel = m_main->findChild<QLabel*>(u"sbStatusBarPanel1"_s);
    QVERIFY(!panel->text().contains(u"Révision"_s));
    action(u"MnuConfigTextes"_s)->trigger();
    auto* w = window<ConfigTextesFrm>();
    QVERIFY(w);
    auto* review = child<QCheckBox>(w, u"ReviewFirstChk"_s);
    QCOMPARE(review->text(), u"Révision : les textes à revoir d'abord"_s);
    QVERIFY(!review->isChecked());
    // On its box: the check box spans the window's width, beyond its caption.
    QTest::mouseClick(review, Qt::LeftButton, {}, QPoint(8, review->height() / 2));
    QVERIFY(review->isChecked());
    click(w, u"BtOk"_s);
    QTRY_VERIFY(!window<ConfigTextesFrm>());
    QCOMPARE(setting(u"ReviewFirst"_s, u"Num"_s).toInt(), 1);
    QCOMPARE(m_f->session.reviewFirst, qint16(1));
    // The game started after the window tells the texts due in the rules panel, first, where the
    // learner sees it on the narrowest screen (the rules after it may be cut).
    QTRY_VERIFY(panel->text().startsWith(u"Révision : 0 texte à revoir aujourd'hui"_s));
    m_main->showNormal();
    m_main->resize(1024, 768);
    QCoreApplication::processEvents();
    QCOMPARE(m_main->width(), 1024);
    QVERIFY(panel->fontMetrics().horizontalAdvance(Review::dueLine(0)) <= panel->contentsRect().width());
    // No text has a review state yet for the current learner.
    QVERIFY(m_main->review()->states(m_f->session.UtilisateurCourant).isEmpty());

    // The window shows the choice stored; the wizard's last page offers it, unticked.
    action(u"MnuConfigTextes"_s)->trigger();
    w = window<ConfigTextesFrm>();
    QVERIFY(child<QCheckBox>(w, u"ReviewFirstChk"_s)->isChecked());
    click(w, u"BtAnnuler"_s);
    QTRY_VERIFY(!window<ConfigTextesFrm>());
    action(u"MnuAssistant"_s)->trigger();
    auto* wizard = window<AssistantConfigurationFrm>();
    QVERIFY(wizard);
    // Two Suivant clicks reach the wizard's last page, where the review box is offered unticked
    // whatever is stored, so finishing without ticking writes 0.
    click(wizard, u"BtSuivant"_s);
    click(wizard, u"BtSuivant"_s);
    auto* wizardReview = child<QCheckBox>(wizard, u"ReviewFirstChk"_s);
    QVERIFY(wizardReview->isVisible());
    QVERIFY(!wizardReview->isChecked());
    click(wizard, u"BtTerminer"_s);
    QTRY_VERIFY(!window<AssistantConfigurationFrm>());
    QCOMPARE(setting(u"ReviewFirst"_s, u"Num"_s).toInt(), 0);
    QCOMPARE(m_f->session.reviewFirst, qint16(0));
    action(u"MnuAssistant"_s)->trigger();
    wizard = window<AssistantConfigurationFrm>();
    click(wizard, u"BtSuivant"_s);
    click(wizard, u"BtSuivant"_s);
    auto* tick = child<QCheckBox>(wizard, u"ReviewFirstChk"_s);
    QTest::mouseClick(tick, Qt::LeftButton, {}, QPoint(8, tick->height() / 2));
    QVERIFY(tick->isChecked());
    click(wizard, u"BtTerminer"_s);
    QTRY_VERIFY(!window<AssistantConfigurationFrm>());
    QCOMPARE(setting(u"ReviewFirst"_s, u"Num"_s).toInt(), 1);
    QCOMPARE(m_f->session.reviewFirst, qint16(1));
}

void TestConfigWindows::bannerScrollsAndChangesColour()
{
    QVERIFY(start());
    action(u"MnuConfigJeux"_s)->trigger();
    auto* w = window<ConfigJeuxFrm>();
    QVERIFY(w);
    auto* banner = w->findChild<BandeauTitre*>();
    QVERIFY(banner && banner->defile());
    // Positions are in twips: each tick moves 100 to the left, so 85 ticks take 4000 to 4000 -
    // 8500 = -4500, and the next tick starts over from the right at 3855.
    QCOMPARE(banner->gaucheTwips(), 4000);
    for (int i = 0; i < 85; ++i)
        banner->Timer1_Timer();
    QCOMPARE(banner->gaucheTwips(), -4500);
    banner->Timer1_Timer();
    QCOMPARE(banner->gaucheTwips(), 3855);
    // A right click stops the scrolling and another starts it again; left clicks, on the banner or
    // on its title, change the colour each time.
    QTest::mouseClick(banner, Qt::RightButton);
    QVERIFY(!banner->defile());
    QTest::mouseClick(banner, Qt::RightButton);
    QVERIFY(banner->defile());
    QCOMPARE(banner->couleur(), QColor(128, 128, 255));
    QTest::mouseClick(banner, Qt::LeftButton);
    QCOMPARE(banner->couleur(), QColor(255, 255, 0));
    QTest::mouseClick(banner->findChild<QLabel*>(u"Titre"_s), Qt::LeftButton);
    QCOMPARE(banner->couleur(), QColor(255, 128, 0));
}

void TestConfigWindows::wizardFromTheMenu()
{
    store(u"ChoixDesTextes"_s, u"Txt"_s, u"Num1000000000"_s);
    // The stored keyboard type 3 differs from the wizard's, so the keyboard check after the wizard
    // proves the new value was applied.
    store(u"TypeClavier"_s, u"Num"_s, 3);
    QVERIFY(start());
    QCOMPARE(m_main->corpus()->selection().recordCount(), 42);
    // Ten minutes pass before the wizard so that a session wrongly filed and restarted would show
    // in the opening time and the statistics.
    m_f->fakes.clock.advance(10min);
    const QDateTime ouverture = m_f->session.HeureOuverture;
    action(u"MnuAssistant"_s)->trigger();
    auto* w = window<AssistantConfigurationFrm>();
    QVERIFY(w);
    QCOMPARE(m_f->session.DialogueFerme, kFalse);
    QVERIFY(!child<QPushButton>(w, u"BtPrecedent"_s)->isEnabled());
    QVERIFY(!child<QPushButton>(w, u"BtTerminer"_s)->isEnabled());
    auto* langue0 = child<QComboBox>(w, u"Langue0"_s);
    langue0->setCurrentIndex(langue0->findText(u"Anglais"_s));
    click(w, u"BtSuivant"_s);
    QCOMPARE(child<QComboBox>(w, u"Langue1"_s)->currentText(), u"Français"_s);
    QCOMPARE(child<QComboBox>(w, u"Langue1"_s)->findText(u"Anglais"_s), -1);
    child<QComboBox>(w, u"Langue1"_s)->setCurrentIndex(child<QComboBox>(w, u"Langue1"_s)->findText(u"Espagnol"_s));
    click(w, u"BtSuivant"_s);
    // Page 3 is the one holding the third language; going back to page 2 shows its proposals
    // again, French and the default level.
    QCOMPARE(w->page(), 3);
    QCOMPARE(child<QComboBox>(w, u"Langue2"_s)->currentText(), u"Français"_s);
    // Going back resets the page's choices.
    click(w, u"BtPrecedent"_s);
    QCOMPARE(child<QComboBox>(w, u"Langue1"_s)->currentText(), u"Français"_s);
    QCOMPARE(child<QComboBox>(w, u"Niveaux0"_s)->currentText(), u"Parlé moyennement"_s);
    click(w, u"BtSuivant"_s);
    QCOMPARE(child<QLabel>(w, u"Label4"_s)->text(), u"Anglais"_s);
    QCOMPARE(child<QLabel>(w, u"Label5"_s)->text(), u"Français"_s);
    // Option2 turns the third language off, which disables its list and writes Langue3Utilise 0.
    QTest::mouseClick(child<QRadioButton>(w, u"Option2"_s), Qt::LeftButton);
    QVERIFY(!child<QComboBox>(w, u"Langue2"_s)->isEnabled());
    click(w, u"BtTerminer"_s);
    QTRY_VERIFY(!window<AssistantConfigurationFrm>());
    QCOMPARE(m_f->session.DialogueFerme, kTrue);
    QCOMPARE(setting(u"Langue1"_s, u"Txt"_s).toString(), u"GB"_s);
    QCOMPARE(setting(u"Langue2"_s, u"Txt"_s).toString(), u"FR"_s);
    // Level 2 is the "Parlé moyennement" proposed again when going back.
    QCOMPARE(setting(u"Langue2Niveau"_s, u"Num"_s).toInt(), 2);
    QCOMPARE(setting(u"Langue3"_s, u"Txt"_s).toString(), u"ES"_s);
    QCOMPARE(setting(u"Langue3Utilise"_s, u"Num"_s).toInt(), 0);
    QCOMPARE(setting(u"ChoixDesTextes"_s, u"Txt"_s).toString(), u"Fam111111111"_s);
    // Everything written is applied, and this learner's session goes on.
    QCOMPARE(m_f->session.Langue1, u"GB"_s);
    QCOMPARE(m_f->session.TypeClavier, qint16(1));
    QVERIFY(m_main->findChild<QAction*>(u"MnuClavier1"_s)->isChecked());
    QCOMPARE(m_f->session.ChoixDesTextes, u"Fam111111111"_s);
    QCOMPARE(m_f->session.HeureOuverture, ouverture);
    QVERIFY(LitStatistiques(*m_main->settings()).isEmpty());
}

void TestConfigWindows::wizardForAnotherSlotEndsTheSession()
{
    QVERIFY(start());
    m_f->session.ResultatSession = 60;
    // 3930 seconds is 65 minutes and 30 seconds, filed below as 65 minutes spent.
    m_f->fakes.clock.advance(3930s);
    action(u"MnuDefinirUtilisateur"_s)->trigger();
    auto* d = window<UtilisateurDefinirFrm>();
    QVERIFY(d);
    m_f->fakes.messages.answers = {MessageBoxes::Answer::Yes};
    // Buttons are numbered from 0, so AssistantBt2 asks for user 3, and the Yes answer starts the
    // wizard for that slot.
    click(d, u"AssistantBt2"_s);
    QCOMPARE(m_f->fakes.messages.texts.last(),
             u"Voulez-vous utiliser l'assistant de configuration pour l'Utilisateur 3 : ."_s);
    auto* w = window<AssistantConfigurationFrm>();
    QVERIFY(w);
    // The previous learner's session is filed before the slot changes.
    QList<EnregistrementSession> records = LitStatistiques(*m_main->settings());
    QCOMPARE(records.size(), 1);
    QCOMPARE(records[0].utilisateur, u"Utilisateur1"_s);
    QCOMPARE(records[0].tempspasse, 65);
    QCOMPARE(m_f->session.UtilisateurCourant, u"Utilisateur3"_s);

    auto* langue0 = child<QComboBox>(w, u"Langue0"_s);
    langue0->setCurrentIndex(langue0->findText(u"Allemand"_s));
    click(w, u"BtSuivant"_s);
    click(w, u"BtSuivant"_s);
    click(w, u"BtTerminer"_s);
    QTRY_VERIFY(!window<AssistantConfigurationFrm>());
    QCOMPARE(m_main->settings()->LitUtilisateurDe(u"Utilisateur3"_s, u"Langue1"_s, u"Txt"_s).toString(), u"DL"_s);
    QCOMPARE(m_main->settings()->LitUtilisateurDe(u"Utilisateur1"_s, u"Langue1"_s, u"Txt"_s).toString(), u"FR"_s);
    // As after a change of user: the new learner's settings and a fresh session.
    QCOMPARE(m_f->session.Langue1, u"DL"_s);
    // The new learner starts from zero, with ModeAleatoire on, and no second record is filed at
    // the end of the wizard.
    QCOMPARE(m_f->session.ResultatSession, qint16(0));
    QCOMPARE(m_f->session.ModeAleatoire, kTrue);
    QCOMPARE(LitStatistiques(*m_main->settings()).size(), 1);
    // The definition window is still open, its slot 3 ticked on screen only.
    QVERIFY(child<QCheckBox>(d, u"Check1_2"_s)->isChecked());
    QCOMPARE(m_main->settings()->LitGeneral(u"Utilisateur3"_s, u"UdefUtilisateur"_s).toInt(), 0);
}

QTEST_MAIN(TestConfigWindows)
#include "TestConfigWindows.moc"
