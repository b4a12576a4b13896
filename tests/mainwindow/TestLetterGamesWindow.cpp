// The glue between the main window and the letter games, driven through the real window offscreen: its
// menus by objectName, real key and mouse events, virtual time. Each case holds a fault a learner met.
#include "Fixtures.h"
#include "MainWindowUnderTest.h"
#include "StartupFixture.h"
#include "core/Session.h"
#include "games/Anagramme.h"
#include "games/Clavier.h"
#include "games/ControleurJeu.h"
#include "games/KeyboardPanel.h"
#include "games/LetterBoardView.h"
#include "games/ResultDisplay.h"
#include "games/Resultat.h"
#include "mainwindow/Demarage.h"
#include "mainwindow/VklanguesFrm.h"
#include "store/SettingsStore.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

class TestLetterGamesWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void pauseMenuSetsTheStoredChoice_data();
    void pauseMenuSetsTheStoredChoice();
    void busyPointerNeverOutlivesAGameStart();
    void resultPanelOpensOnAFullPicture_data();
    void resultPanelOpensOnAFullPicture();
    void lettersTypedDuringARowSoundAreTakenAtOnceInOrder();
    void plainLettersNeverOpenAMenu();
    void finishedTextTakesNoMoreInput_data();
    void finishedTextTakesNoMoreInput();
    void randomModeNamesTheGamesTriedWhenNoTextFits();
    void anagramShowsAThirdLanguageAtLevelZeroWithItsOwnReveal();
    void keyboardKeysFollowTheKeyboardRule();
    void toneMarksStandOverTheirLettersInTheBand();

private:
    // Writes user settings of the first user before the program starts.
    void preset(const QList<std::tuple<QString, QString, QVariant>>& values);
    VklanguesFrm* start(const QList<CorpusText>& texts = {});
    VklanguesFrm* main() const { return m_demarage->mainWindow(); }
    QAction* action(const QString& name) const;
    LetterBoardView* boardView() const;
    // Types as the learner does: the keys go where the window system sends them (focus, shortcuts).
    void type(const QString& text);
    void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    QString storedUser(const QString& key, const QString& kind) const;

    std::unique_ptr<StartupFixture> m_f;
    std::unique_ptr<Demarage> m_demarage;
};

void TestLetterGamesWindow::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestLetterGamesWindow::init()
{
    m_f = std::make_unique<StartupFixture>(u"resources"_s);
    QVERIFY(m_f->settingsCreated);
    QVERIFY(m_f->writeCheckedFiles());
}

void TestLetterGamesWindow::cleanup()
{
    m_demarage.reset();
    m_f.reset();
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void TestLetterGamesWindow::preset(const QList<std::tuple<QString, QString, QVariant>>& values)
{
    auto store = SettingsStore::open(m_f->config + u"/VKini.mdb"_s);
    QVERIFY(store);
    QVERIFY(store->OuvreBaseUtilisateur(u"Utilisateur1"_s));
    for (const auto& [key, kind, value] : values)
        QVERIFY(store->EcritUtilisateur(key, kind, value));
}

VklanguesFrm* TestLetterGamesWindow::start(const QList<CorpusText>& texts)
{
    const QString corpus = m_f->resources + u"/VKData.mdb"_s;
    if (!(texts.isEmpty() ? writeFixtureCorpus(corpus, 42) : writeCorpus(corpus, texts)))
        return nullptr;
    VklanguesFrm* window = MainWindowUnderTest::start(*m_f, m_demarage);
    if (!window)
        return nullptr;
    return window;
}

QAction* TestLetterGamesWindow::action(const QString& name) const
{
    return main()->findChild<QAction*>(name);
}

LetterBoardView* TestLetterGamesWindow::boardView() const
{
    for (LetterBoardView* v : main()->findChildren<LetterBoardView*>()) {
        if (v->isVisible())
            return v;
    }
    return nullptr;
}

void TestLetterGamesWindow::type(const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(main()->windowHandle(), c.toLatin1());
}

void TestLetterGamesWindow::type(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(main()->windowHandle(), key, modifiers);
}

QString TestLetterGamesWindow::storedUser(const QString& key, const QString& kind) const
{
    return main()->settings()->LitUtilisateur(key, kind).toString();
}

// ---- Pause menu ---------------------------------------------------------------------------------

void TestLetterGamesWindow::pauseMenuSetsTheStoredChoice_data()
{
    QTest::addColumn<int>("stored");
    QTest::newRow("off when started") << 0;
    QTest::newRow("on when started") << -1;
}

void TestLetterGamesWindow::pauseMenuSetsTheStoredChoice()
{
    QFETCH(int, stored);
    preset({{u"PauseAffichage"_s, u"Log"_s, stored}});
    QVERIFY(start());
    // The choice stored is the one read back and ticked: a start writes nothing else.
    QCOMPARE(int(m_f->session.PauseAffichage), stored);
    QCOMPARE(storedUser(u"PauseAffichage"_s, u"Log"_s).toInt(), stored);
    QCOMPARE(action(u"MnuPause0"_s)->isChecked(), stored == 0);
    QCOMPARE(action(u"MnuPause1"_s)->isChecked(), stored != 0);

    action(u"MnuPause0"_s)->trigger(); // "Ne pas l'afficher"
    QCOMPARE(m_f->session.PauseAffichage, kFalse);
    QVERIFY(action(u"MnuPause0"_s)->isChecked());
    QVERIFY(!action(u"MnuPause1"_s)->isChecked());
    QCOMPARE(storedUser(u"PauseAffichage"_s, u"Log"_s).toInt(), 0);

    action(u"MnuPause1"_s)->trigger(); // "L'afficher en fin de jeu"
    QCOMPARE(m_f->session.PauseAffichage, kTrue);
    QVERIFY(!action(u"MnuPause0"_s)->isChecked());
    QVERIFY(action(u"MnuPause1"_s)->isChecked());
    QCOMPARE(storedUser(u"PauseAffichage"_s, u"Log"_s).toInt(), -1);

    // Switched off, the end of a text shows no pause button.
    action(u"MnuPause0"_s)->trigger();
    action(u"MnuJeux1"_s)->trigger();
    bool pauseSeen = false;
    m_f->fakes.clock.after(100ms, this,
                           [&] { pauseSeen = main()->findChild<QPushButton*>(u"PauseBt"_s)->isVisible(); });
    for (int slot = 1; slot <= 3; ++slot)
        QTest::mouseClick(boardView()->flag(slot), Qt::RightButton);
    m_f->fakes.clock.advance(20s);
    QVERIFY(!pauseSeen);
}

// ---- Busy pointer -------------------------------------------------------------------------------

void TestLetterGamesWindow::busyPointerNeverOutlivesAGameStart()
{
    QVERIFY(start());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    // While a board is being laid out, the pointer shows the wait.
    QList<int> shapes;
    connect(main(), &VklanguesFrm::boardShown, this, [&shapes] {
        shapes << (QApplication::overrideCursor() ? int(QApplication::overrideCursor()->shape()) : -1);
    });
    const QStringList choices {u"MnuJeux1"_s, u"MnuJeux2"_s,      u"IconJeu3"_s, u"MnuAleatoire"_s, u"IconJeu1"_s,
                               u"MnuJeux3"_s, u"IconAleatoire"_s, u"MnuJeux2"_s, u"MnuAleatoire"_s};
    for (const QString& name : choices) {
        action(name)->trigger();
        QVERIFY2(QApplication::overrideCursor() == nullptr, qPrintable(name));
    }
    QCOMPARE(shapes.size(), choices.size());
    for (int shape : std::as_const(shapes))
        QCOMPARE(shape, int(Qt::WaitCursor));

    // The next text after a finished one leaves no wait pointer either.
    for (int slot = 1; slot <= 3; ++slot)
        QTest::mouseClick(boardView()->flag(slot), Qt::RightButton);
    m_f->fakes.clock.advance(20s);
    QCOMPARE(shapes.size(), choices.size() + 1);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

// ---- Result panel at start-up -------------------------------------------------------------------

namespace {
// Whether a hider covers some of the square: square hiders by their overlap, round ones as the circle
// they draw.
bool covers(const QRectF& hider, bool round)
{
    const double side = ResultDisplay::kSideTwips;
    if (!round) {
        const QRectF overlap = hider.intersected(QRectF(0, 0, side, side));
        return overlap.width() > 0.5 && overlap.height() > 0.5;
    }
    const QPointF centre = hider.center();
    const double nearestX = std::clamp(centre.x(), 0.0, side);
    const double nearestY = std::clamp(centre.y(), 0.0, side);
    // At 100 % a round hider's edge passes within a twip of the far corner: less than a pixel is none.
    return std::hypot(centre.x() - nearestX, centre.y() - nearestY) < hider.width() / 2 - 5.0;
}
} // namespace

void TestLetterGamesWindow::resultPanelOpensOnAFullPicture_data()
{
    QTest::addColumn<int>("type");
    for (int type : {1, 3, 5, 7, 9, 10, 11})
        QTest::addRow("type %d", type) << type;
}

void TestLetterGamesWindow::resultPanelOpensOnAFullPicture()
{
    QFETCH(int, type);
    preset({{u"TypeResultat"_s, u"Num"_s, type}});
    QVERIFY(start());
    auto* panel = main()->findChild<ResultDisplay*>(u"resultat"_s);
    QVERIFY(panel);
    // Ten of ten at the start: the figure reads 100 and nothing of the picture is hidden.
    QCOMPARE(panel->figure(), u"100"_s);
    QCOMPARE(main()->findChild<QLabel*>(u"ResultatPourCent"_s)->text(), u"100"_s);
    for (std::size_t i = 0; i < 4; ++i) {
        QVERIFY2(!covers(panel->squareHiders()[i], false), qPrintable(u"square %1"_s.arg(i)));
        QVERIFY2(!covers(panel->roundHiders()[i], true), qPrintable(u"round %1"_s.arg(i)));
    }
    QCOMPARE(m_f->session.NbResultats, 10);
    QCOMPARE(m_f->session.NbBonsResultats, 10);
    QVERIFY(m_f->fakes.messages.texts.isEmpty());
}

// ---- Typed letters ------------------------------------------------------------------------------

void TestLetterGamesWindow::lettersTypedDuringARowSoundAreTakenAtOnceInOrder()
{
    // Fixture texts: "le mot N", "the word N", "das Wort N", the second word as key word. In the
    // anagram each row waits for the first three letters of its word.
    QVERIFY(start());
    action(u"MnuJeux2"_s)->trigger();
    QCOMPARE(m_f->session.JeuEnCours, u"L'ANAGRAMME"_s);
    QSignalSpy boards(main(), &VklanguesFrm::boardShown);
    const qint16 first = m_f->session.NumTexte;
    const int answers = m_f->session.NbResultats;
    const int good = m_f->session.NbBonsResultats;

    // The French row is complete at "t": its sound plays on while the learner types the English (and
    // German) letters, a second later.
    type(u"mot"_s);
    m_f->fakes.clock.advance(1000ms);
    type(u"w"_s);
    // Taken at once, not held until the sound is over.
    QCOMPARE(boardView()->penduText(31), u"W"_s);
    type(u"or"_s);

    // Given in order: both rows take w, o, r and the text is over; the next one comes after its end.
    QCOMPARE(m_f->session.NbResultats, answers + 6);
    QCOMPARE(m_f->session.NbBonsResultats, good + 6);
    QCOMPARE(boards.count(), 0);
    m_f->fakes.clock.advance(20s);
    QCOMPARE(boards.count(), 1);
    QVERIFY(m_f->session.NumTexte != first);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
}

void TestLetterGamesWindow::plainLettersNeverOpenAMenu()
{
    QVERIFY(start());
    action(u"MnuJeux2"_s)->trigger();
    const int answers = m_f->session.NbResultats;
    const int jokers = m_f->session.JockersRestants;

    // Alt pressed and released alone leaves the menu bar alone: "m" is the anagram's letter.
    type(Qt::Key_Alt);
    type(u"m"_s);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QCOMPARE(m_f->session.NbResultats, answers + 1);

    // Alt with a letter still opens that menu; closed with Escape, the bar keeps the keyboard, and a
    // plain "e" then is a letter of the game, not the menu "Édition".
    type(Qt::Key_E, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    type(Qt::Key_Escape);
    QTRY_COMPARE(QApplication::activePopupWidget(), nullptr);
    type(u"e"_s);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    // "e" is expected by no row: one bad answer, or one joker gone.
    QCOMPARE((m_f->session.NbResultats - answers - 1) + (jokers - m_f->session.JockersRestants), 1);
    type(u"ot"_s);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QCOMPARE(boardView()->penduText(1), m_f->session.LettresTexte[1][1]);
    QCOMPARE(boardView()->penduText(3), u"t"_s);
}

// ---- A finished text ----------------------------------------------------------------------------

void TestLetterGamesWindow::finishedTextTakesNoMoreInput_data()
{
    QTest::addColumn<int>("game");
    QTest::newRow("hangman") << 1;
    QTest::newRow("anagram") << 2;
    QTest::newRow("caterpillar") << 3;
}

void TestLetterGamesWindow::finishedTextTakesNoMoreInput()
{
    QFETCH(int, game);
    QVERIFY(start());
    action(u"MnuJeux%1"_s.arg(game))->trigger();
    QSignalSpy boards(main(), &VklanguesFrm::boardShown);
    std::chrono::milliseconds shownAt {0};
    connect(main(), &VklanguesFrm::boardShown, this, [&] { shownAt = m_f->fakes.clock.now(); });

    // During the end-of-text pause the learner goes on: types letters, clicks a key, a letter of the
    // board and gives a row up again.
    struct Counts
    {
        int answers, good, jokers;
    };
    Counts during {}, after {};
    auto* panel = main()->findChild<KeyboardPanel*>(u"Clavier"_s);
    bool keyAvailable = true;
    m_f->fakes.clock.after(2000ms, this, [&] {
        during = {m_f->session.NbResultats, m_f->session.NbBonsResultats, m_f->session.JockersRestants};
        // The keyboard shows it: no key is available on a finished text.
        keyAvailable = false;
        for (int i = 1; i <= KeyboardPanel::kKeys; ++i)
            keyAvailable = keyAvailable || panel->key(i)->isEnabled();
        LetterBoardView* view = boardView();
        type(u"ezowm"_s);
        if (panel->isVisible())
            QTest::mouseClick(panel->key(5), Qt::LeftButton);
        for (int n : {1, 2, 31, 32}) {
            if (!view->anaRect(n).isEmpty())
                QTest::mouseClick(view, Qt::LeftButton, {}, view->anaRect(n).center());
        }
        QTest::mouseClick(view->flag(2), Qt::RightButton);
        after = {m_f->session.NbResultats, m_f->session.NbBonsResultats, m_f->session.JockersRestants};
    });
    const auto end = m_f->fakes.clock.now();
    for (int slot = 1; slot <= 3; ++slot)
        QTest::mouseClick(boardView()->flag(slot), Qt::RightButton);
    m_f->fakes.clock.advance(20s);

    QCOMPARE(after.answers, during.answers);
    QCOMPARE(after.good, during.good);
    QCOMPARE(after.jokers, during.jokers);
    QVERIFY(!keyAvailable);
    // The next text takes letters again.
    QVERIFY(panel->key(5)->isEnabled());
    // One next text, after one pause that nothing started again.
    QCOMPARE(boards.count(), 1);
    QCOMPARE(shownAt - end, std::chrono::milliseconds(m_f->session.PauseTempo * 1000));
}

// ---- Random mode without a fitting text ---------------------------------------------------------

void TestLetterGamesWindow::randomModeNamesTheGamesTriedWhenNoTextFits()
{
    // A key word longer than any game allows, in every text: nothing fits.
    QList<CorpusText> texts;
    for (int n = 1; n <= 6; ++n) {
        CorpusText t = fixtureText(n, 9);
        t.text[3] = u"le anticonstitutionnellement %1"_s.arg(n);
        texts << t;
    }
    // The random choice among the three letter games only.
    preset({{u"AleatoireChoix"_s, u"Txt"_s, u"OOONNNNN"_s}});
    QVERIFY(start(texts));
    QCOMPARE(m_f->fakes.messages.texts.size(), 1);
    const QString message = m_f->fakes.messages.texts.first();
    QVERIFY2(!message.contains(u"«  »"_s), qPrintable(message));
    for (const QString& game : {u"LE PENDU"_s, u"L'ANAGRAMME"_s, u"La CHENILLE"_s})
        QVERIFY2(message.contains(u"« "_s + game + u" »"_s), qPrintable(message));
    QVERIFY(message.contains(u"aux jeux"_s));

    // One game chosen from the menu names that game alone.
    m_f->fakes.messages.texts.clear();
    action(u"MnuJeux2"_s)->trigger();
    QCOMPARE(m_f->fakes.messages.texts.size(), 1);
    QVERIFY(m_f->fakes.messages.texts.first().contains(u"au jeu « L'ANAGRAMME »"_s));
}

// ---- Anagram with a third language only shown ----------------------------------------------------

void TestLetterGamesWindow::anagramShowsAThirdLanguageAtLevelZeroWithItsOwnReveal()
{
    preset({{u"Langue3Niveau"_s, u"Num"_s, 0}, {u"Langue3Utilise"_s, u"Num"_s, 1}});
    QVERIFY(start());
    m_f->fakes.sound.played.clear();
    action(u"MnuJeux2"_s)->trigger();
    auto* anagramme = qobject_cast<Anagramme*>(main()->controleur()->board());
    QVERIFY(anagramme);
    const int longueur = m_f->session.LongueurMots[3];
    QVERIFY(longueur > 0);

    // The German row reads solved from the start, its shuffled letters gone, and waits for nothing.
    for (int i = 1; i <= longueur; ++i) {
        QCOMPARE(boardView()->penduText(60 + i), m_f->session.LettresTexte[3][std::size_t(i)]);
        QCOMPARE(anagramme->PenduL1(60 + i).color, m_f->session.CouleurNoir);
        QVERIFY(boardView()->anaText(60 + i).isEmpty());
    }
    QVERIFY(anagramme->AttenduAnagramme(3).isEmpty());
    // The anagram's own reveal leaves the row's letters as they are: the flag's would have emptied it.
    QCOMPARE(m_f->session.LongueurMots[3], qint16(longueur));
    QCOMPARE(m_f->session.EtatLangue[3], qint16(100));
    // Heard once, without the rules.
    QStringList heard;
    for (const QString& path : std::as_const(m_f->fakes.sound.played))
        heard << path.section(u'/', -1);
    QCOMPARE(heard.filter(u"DL"_s).size(), 1);
    QVERIFY(heard.filter(u"Aide"_s).isEmpty());

    // French and English are played; the text ends with them.
    QSignalSpy boards(main(), &VklanguesFrm::boardShown);
    type(u"motwor"_s);
    m_f->fakes.clock.advance(20s);
    QCOMPARE(boards.count(), 1);
}

// ---- Keyboard geometry --------------------------------------------------------------------------

void TestLetterGamesWindow::keyboardKeysFollowTheKeyboardRule()
{
    QVERIFY(start());
    action(u"MnuJeux1"_s)->trigger();
    auto* panel = main()->findChild<KeyboardPanel*>(u"Clavier"_s);
    QVERIFY(panel && panel->isVisible());
    const TwipScale& scale = main()->scale();
    const Session& s = m_f->session;
    const QRect panneau = Clavier::panelRect(s.LargeurJeu, s.HauteurJeu, s.MargeGauche, s.MargeHaut);
    QCOMPARE(panel->size(), scale.rect(0, 0, panneau.width(), panneau.height()).size());
    QList<QRect> seen;
    for (int i = 1; i <= KeyboardPanel::kKeys; ++i) {
        const QRect r = Clavier::keyRect(i, s.LargeurJeu, s.HauteurJeu);
        const QRect key = panel->key(i)->geometry();
        QCOMPARE(key, scale.rect(r.left(), r.top(), r.width(), r.height()));
        // Whole keys, inside the panel, none over another.
        QVERIFY2(panel->rect().contains(key), qPrintable(u"key %1"_s.arg(i)));
        for (const QRect& other : std::as_const(seen))
            QVERIFY(!key.intersected(other).isValid() || key.intersected(other).width() <= 1
                    || key.intersected(other).height() <= 1);
        seen << key;
    }
    // A click on a key is a typed letter: "Z" is in no key word of the fixture, a joker goes.
    const qint16 jokers = s.JockersRestants;
    const int z = main()->clavier()->keyOf(u"Z"_s);
    QTest::mouseClick(panel->key(z), Qt::LeftButton);
    QCOMPARE(s.JockersRestants, qint16(jokers - 1));
    QVERIFY(!panel->key(z)->isEnabled());
}

// ---- Tone marks ---------------------------------------------------------------------------------

void TestLetterGamesWindow::toneMarksStandOverTheirLettersInTheBand()
{
    // The second language is Chinese: "shu1 ma3", key word "ma3".
    preset({{u"Langue2"_s, u"Txt"_s, u"CH"_s}});
    QVERIFY(start());
    action(u"MnuJeux1"_s)->trigger();
    QCOMPARE(m_f->session.langueSlot(2), u"CH"_s);
    LetterBoardView* view = boardView();
    QVERIFY(view->toneStrokes().isEmpty()); // nothing uncovered yet
    const QRect band = view->toneBandRect();
    QVERIFY(!band.isEmpty());

    QTest::mouseClick(view->flag(2), Qt::RightButton); // the Chinese row shown solved
    const QList<LetterBoardView::ToneStroke> strokes = view->toneStrokes();
    QVERIFY(!strokes.isEmpty());
    QSet<int> marked;
    for (const LetterBoardView::ToneStroke& stroke : strokes) {
        // Each stroke stands over its own letter of the Chinese row, inside the band above that row.
        QVERIFY(stroke.cell > 30 && stroke.cell <= 60);
        const QRect cell = view->penduRect(stroke.cell);
        QVERIFY(!cell.isEmpty());
        for (const QPointF& p : {stroke.line.p1(), stroke.line.p2()}) {
            QVERIFY2(p.x() >= cell.left() && p.x() <= cell.right() + 1, qPrintable(u"cell %1"_s.arg(stroke.cell)));
            QVERIFY2(p.y() >= band.top() - 1 && p.y() <= band.top() + band.height() + 1,
                     qPrintable(u"%1 in %2..%3"_s.arg(p.y()).arg(band.top()).arg(band.bottom())));
        }
        QVERIFY(band.top() < cell.top());
        marked << stroke.cell;
    }
    // Exactly the letters that carry a tone get a mark.
    for (int i = 1; i <= 30; ++i) {
        const QString code = m_f->session.AccentCode[std::size_t(i)];
        const bool toned = !view->penduText(30 + i).isEmpty()
            && (code == u"P"_s || code == u"D"_s || code == u"M"_s || code == u"F"_s);
        QCOMPARE(marked.contains(30 + i), toned);
    }
}

QTEST_MAIN(TestLetterGamesWindow)
#include "TestLetterGamesWindow.moc"
