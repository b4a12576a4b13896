// The writing window driven by real keys and mouse paths, offscreen: on its own with virtual time, and
// opened from the character column of the real main window, from the view window and from the search
// window.
#include "CharacterFiles.h"
#include "MainWindowUnderTest.h"
#include "StartupFixture.h"
#include "StrokeFixture.h"
#include "audio/Sons.h"
#include "consult/RechercheFrm.h"
#include "consult/VoirFrm.h"
#include "core/Session.h"
#include "games/CharacterPicture.h"
#include "store/Review.h"
#include "store/SettingsStore.h"
#include "writing/CharacterStrip.h"
#include "writing/StrokeLibrary.h"
#include "writing/TraceMatcher.h"
#include "writing/WritingBox.h"
#include "writing/WritingLauncher.h"
#include "writing/WritingWindow.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPointingDevice>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabletEvent>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

using StrokeFixture::reversed;
using StrokeFixture::shifted;

namespace {
// Draws a path given in box units with the mouse: pressed at its start, moved through it, released.
void draw(WritingBox* box, const QList<QPointF>& path)
{
    QList<QPoint> points;
    for (const QPointF& p : Traits::resample(path, 30))
        points << box->toWidget(p).toPoint();
    QTest::mousePress(box, Qt::LeftButton, {}, points.first());
    for (qsizetype i = 1; i < points.size(); ++i)
        QTest::mouseMove(box, points[i]);
    QTest::mouseRelease(box, Qt::LeftButton, {}, points.last());
}

// The window has become the application's active window (its platform window may be active before).
bool isActive(QWidget* w)
{
    return QTest::qWaitFor([w] { return w && QApplication::activeWindow() == w; });
}

} // namespace

class TestWritingWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    // The window on its own.
    void writesStrokeByStrokeAndReplays();
    void nextSkipsACharacterWithoutStrokes();
    void tracedByMousePaths();
    void tracedRightTheFirstTimeIsBravo();
    void toleranceFollowsTheSizeOfTheBox();
    void tracedWithATabletPen();
    void closesOnEnterEscapeAndFocusLoss_data();
    void closesOnEnterEscapeAndFocusLoss();
    // Opened from the program's windows.
    void columnClickOpensTheCharacterClicked();
    void columnKeepsItsClickForACharacterWithoutStrokes();
    void viewInChineseOpensFromItsCharacters();
    void searchOpensFromItsPicture();

private:
    WritingWindow* makeWindow(const QList<char32_t>& characters, const QList<char32_t>& withStrokes, int index,
                              TwipScale scale = {});
    VklanguesFrm* startProgram();

    FakeServices m_fakes;
    Session m_session;
    QPointer<WritingWindow> m_window;
    std::unique_ptr<StartupFixture> m_f;
    std::unique_ptr<Demarage> m_demarage;
};

void TestWritingWindow::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    m_session.RepSonsCH = u"/ressources/SonsCh"_s;
}

void TestWritingWindow::cleanup()
{
    delete m_window;
    m_demarage.reset();
    m_f.reset();
    m_fakes.sound.played.clear();
}

WritingWindow* TestWritingWindow::makeWindow(const QList<char32_t>& characters, const QList<char32_t>& withStrokes,
                                             int index, TwipScale scale)
{
    auto lib = std::make_shared<const StrokeLibrary>(StrokeLibrary::fromBytes(StrokeFixture::library(withStrokes)));
    ChineseText text;
    text.num = 5;
    text.characters = characters;
    for (char32_t c : characters)
        text.syllables << (c == StrokeFixture::kYi ? u"yī"_s : c == StrokeFixture::kShi ? u"shí"_s : u"mǎ"_s);
    text.pinyin = text.syllables.join(u' ');
    m_window = new WritingWindow(m_session, m_fakes.services, scale, lib, text, index);
    m_window->show();
    m_window->activateWindow();
    return isActive(m_window) ? m_window.data() : nullptr;
}

void TestWritingWindow::writesStrokeByStrokeAndReplays()
{
    WritingWindow* w
        = makeWindow({StrokeFixture::kShi, StrokeFixture::kYi}, {StrokeFixture::kShi, StrokeFixture::kYi}, 0);
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), u"Écrire en chinois"_s);
    QCOMPARE(w->character(), StrokeFixture::kShi);
    QCOMPARE(w->findChild<QLabel*>(u"pinyinLabel"_s)->text(), u"shí"_s);
    QCOMPARE(m_fakes.sound.played, QStringList {CheminSonTexte(m_session, u"CH"_s, 5)});
    QCOMPARE(w->message(), u"2 traits"_s);
    QCOMPARE(w->animationState().begun(), 0);

    // Half a second a stroke, frame by frame on the clock.
    m_fakes.clock.advance(200ms);
    QCOMPARE(w->animationState().complete, 0);
    QVERIFY(w->animationState().partial >= 0.4 && w->animationState().partial <= 0.5);
    m_fakes.clock.advance(500ms);
    QCOMPARE(w->animationState().complete, 1);
    QVERIFY(w->animationState().partial > 0.0);
    m_fakes.clock.advance(300ms);
    QVERIFY(w->animationState().finished);
    QCOMPARE(w->animationState().begun(), 2);

    // "Rejouer" writes it again from nothing, and says the text again.
    m_fakes.sound.played.clear();
    QTest::mouseClick(w->findChild<QPushButton*>(u"replayButton"_s), Qt::LeftButton);
    QCOMPARE(w->animationState().begun(), 0);
    QVERIFY(!w->animationState().finished);
    m_fakes.clock.advance(1000ms);
    QVERIFY(w->animationState().finished);
    // Alt+S: "Suivant", the next character (a button's key presses it for a moment first).
    QTest::keyClick(w->windowHandle(), Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE(w->character(), StrokeFixture::kYi);
    QCOMPARE(w->findChild<QLabel*>(u"pinyinLabel"_s)->text(), u"yī"_s);
    QCOMPARE(w->message(), u"1 trait"_s);
    QCOMPARE(w->findChild<CharacterStrip*>(u"characterStrip"_s)->current(), 1);
    // A click on the first character of the strip goes back to it.
    auto* strip = w->findChild<CharacterStrip*>(u"characterStrip"_s);
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->cell(0).center());
    QCOMPARE(w->character(), StrokeFixture::kShi);
}

void TestWritingWindow::nextSkipsACharacterWithoutStrokes()
{
    // 马 has no strokes: greyed in the strip, passed over by "Suivant", and no window opens on it.
    WritingWindow* w
        = makeWindow({StrokeFixture::kShi, U'马', StrokeFixture::kYi}, {StrokeFixture::kShi, StrokeFixture::kYi}, 0);
    QVERIFY(w);
    QVERIFY(!w->showCharacter(1));
    auto* next = w->findChild<QPushButton*>(u"nextButton"_s);
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(w->index(), 2);
    QTest::mouseClick(next, Qt::LeftButton);
    QCOMPARE(w->index(), 0);
    auto* strip = w->findChild<CharacterStrip*>(u"characterStrip"_s);
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->cell(1).center());
    QCOMPARE(w->index(), 0);
}

void TestWritingWindow::tracedByMousePaths()
{
    WritingWindow* w = makeWindow({StrokeFixture::kShi}, {StrokeFixture::kShi}, 0);
    QVERIFY(w);
    auto* box = w->findChild<WritingBox*>(u"writingBox"_s);
    QVERIFY(box);
    // Nothing can be drawn while the character is written.
    draw(box, StrokeFixture::parsed(StrokeFixture::kShi).strokes[0].median);
    QVERIFY(!w->tracing());

    QSignalSpy started(w, &WritingWindow::tracingStarted);
    QTest::keyClick(w->windowHandle(), Qt::Key_V, Qt::AltModifier); // "À vous"
    QTRY_VERIFY(w->tracing());
    QCOMPARE(started.count(), 1);
    QSignalSpy traced(w->quiz(), &TraceQuiz::traced);
    QCOMPARE(w->message(), u"Tracez le trait 1 sur 2"_s);
    const Traits::CharacterStrokes shi = StrokeFixture::parsed(StrokeFixture::kShi);

    draw(box, shi.strokes[0].median);
    QCOMPARE(w->quiz()->current(), 1);
    QCOMPARE(w->message(), u"Tracez le trait 2 sur 2"_s);

    // A stroke drawn upward flashes in red, then goes.
    draw(box, reversed(shi.strokes[1].median));
    QVERIFY(!box->missed().isEmpty());
    m_fakes.clock.advance(WritingWindow::kFlashMs);
    QVERIFY(box->missed().isEmpty());
    QCOMPARE(w->message(), u"Tracez le trait 2 sur 2"_s);
    // The first stroke again, then far off: the third miss shows the stroke to follow.
    draw(box, shi.strokes[0].median);
    QCOMPARE(w->quiz()->misses(), 2);
    QVERIFY(!w->quiz()->hinted());
    draw(box, shifted(shi.strokes[1].median, {300, 0}));
    QVERIFY(w->quiz()->hinted());
    QCOMPARE(w->message(), u"Suivez le trait 2 montré"_s);

    draw(box, shi.strokes[1].median);
    QVERIFY(w->quiz()->finished());
    QCOMPARE(w->message(), u"Terminé : 1 indice"_s);
    QCOMPARE(traced.count(), 1);
    QCOMPARE(traced.at(0), (QList<QVariant> {5, 1, 2, false}));
    QVERIFY(!box->drawing());
    // "Rejouer" leaves the tracing for the writing.
    QTest::mouseClick(w->findChild<QPushButton*>(u"replayButton"_s), Qt::LeftButton);
    QVERIFY(!w->tracing());
}

void TestWritingWindow::tracedRightTheFirstTimeIsBravo()
{
    WritingWindow* w
        = makeWindow({StrokeFixture::kYi, StrokeFixture::kShi}, {StrokeFixture::kYi, StrokeFixture::kShi}, 1);
    QVERIFY(w);
    QTest::mouseClick(w->findChild<QPushButton*>(u"traceButton"_s), Qt::LeftButton);
    auto* box = w->findChild<WritingBox*>(u"writingBox"_s);
    const Traits::CharacterStrokes shi = StrokeFixture::parsed(StrokeFixture::kShi);
    QSignalSpy traced(w->quiz(), &TraceQuiz::traced);
    draw(box, shi.strokes[0].median);
    draw(box, shi.strokes[1].median);
    QCOMPARE(w->message(), u"Bravo"_s);
    QCOMPARE(traced.at(0), (QList<QVariant> {5, 0, 2, true}));
}

void TestWritingWindow::toleranceFollowsTheSizeOfTheBox()
{
    const Traits::CharacterStrokes yi = StrokeFixture::parsed(StrokeFixture::kYi);
    const double tolerance = TraceMatcher::kTolerance * Traits::kBoxSize;
    // The same path for the eye in a small and a large window: a little below the stroke is right, a
    // fifth of the box below is wrong, whatever the box's size in pixels.
    for (const TwipScale scale : {TwipScale {20.0, 1.0}, TwipScale {9.0, 1.6}}) {
        WritingWindow* w = makeWindow({StrokeFixture::kYi}, {StrokeFixture::kYi}, 0, scale);
        QVERIFY(w);
        auto* box = w->findChild<WritingBox*>(u"writingBox"_s);
        QTest::mouseClick(w->findChild<QPushButton*>(u"traceButton"_s), Qt::LeftButton);
        draw(box, shifted(yi.strokes[0].median, {0, 0.2 * Traits::kBoxSize}));
        QCOMPARE(w->quiz()->misses(), 1);
        draw(box, shifted(yi.strokes[0].median, {0, 0.6 * tolerance}));
        QVERIFY2(w->quiz()->finished(), qPrintable(u"box of %1 pixels"_s.arg(box->square().width())));
        delete m_window;
    }
}

void TestWritingWindow::tracedWithATabletPen()
{
    WritingWindow* w = makeWindow({StrokeFixture::kYi}, {StrokeFixture::kYi}, 0);
    QVERIFY(w);
    QTest::mouseClick(w->findChild<QPushButton*>(u"traceButton"_s), Qt::LeftButton);
    auto* box = w->findChild<WritingBox*>(u"writingBox"_s);
    const QPointingDevice pen(u"stylet"_s, 4242, QInputDevice::DeviceType::Stylus, QPointingDevice::PointerType::Pen,
                              QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 3);
    const QList<QPointF> path = Traits::resample(StrokeFixture::parsed(StrokeFixture::kYi).strokes[0].median, 20);
    for (qsizetype i = 0; i < path.size(); ++i) {
        const QEvent::Type type = i == 0 ? QEvent::TabletPress
            : i + 1 == path.size()       ? QEvent::TabletRelease
                                         : QEvent::TabletMove;
        const QPointF at = box->toWidget(path[i]);
        QTabletEvent e(type, &pen, at, box->mapToGlobal(at), 0.6, 0, 0, 0, 0, 0, Qt::NoModifier, Qt::LeftButton,
                       type == QEvent::TabletRelease ? Qt::NoButton : Qt::LeftButton);
        QApplication::sendEvent(box, &e);
        QVERIFY(e.isAccepted());
    }
    QVERIFY(w->quiz()->finished());
    QCOMPARE(w->message(), u"Bravo"_s);
}

void TestWritingWindow::closesOnEnterEscapeAndFocusLoss_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("Ok") << 0;
    QTest::newRow("focus lost") << -1;
}

void TestWritingWindow::closesOnEnterEscapeAndFocusLoss()
{
    QFETCH(int, key);
    QWidget other;
    other.resize(100, 100);
    WritingWindow* w = makeWindow({StrokeFixture::kYi}, {StrokeFixture::kYi}, 0);
    QVERIFY(w);
    QSignalSpy closed(w, &DialogWindow::closed);
    if (key > 0)
        QTest::keyClick(w, Qt::Key(key));
    else if (key == 0)
        QTest::mouseClick(w->findChild<QPushButton*>(u"okButton"_s), Qt::LeftButton);
    else
        QVERIFY(MainWindowUnderTest::activate(&other));
    QTRY_COMPARE(closed.count(), 1);
    QTRY_VERIFY(!m_window);
}

VklanguesFrm* TestWritingWindow::startProgram()
{
    m_f = std::make_unique<StartupFixture>();
    if (!m_f->settingsCreated || !m_f->writeCheckedFiles())
        return nullptr;
    QList<CorpusText> texts;
    for (int n = 1; n <= 42; ++n)
        texts << fixtureText(n, 1 + (n - 1) / 5); // "书 马": strokes for 书 only
    if (!writeCorpus(m_f->resources + u"/VKData.mdb"_s, texts))
        return nullptr;
    // Pictures the column can show, and the stroke data beside them.
    if (!writeCharacterFiles(m_f->resources, 42))
        return nullptr;
    return MainWindowUnderTest::start(*m_f, m_demarage);
}

void TestWritingWindow::columnClickOpensTheCharacterClicked()
{
    VklanguesFrm* main = startProgram();
    QVERIFY(main);
    auto* column = main->findChild<CharacterPicture*>(u"Caligraphie"_s);
    QVERIFY(column && column->isVisible());
    const int num = m_f->session.NumTexte;
    QVERIFY(num > 0);
    QTRY_VERIFY(column->pictureFile().endsWith(u"CH%1.Bmp"_s.arg(num, 3, 10, QChar(u'0'))));

    m_f->fakes.sound.played.clear();
    QTest::mouseClick(column, Qt::LeftButton, {}, QPoint(column->width() / 2, column->height() / 24));
    QList<WritingWindow*> open = MainWindowUnderTest::visible<WritingWindow>(main);
    QCOMPARE(open.size(), 1);
    QPointer<WritingWindow> w = open.first();
    QCOMPARE(w->character(), U'书');
    QCOMPARE(w->text().num, num);
    QCOMPARE(w->findChild<QLabel*>(u"pinyinLabel"_s)->text(), u"shū"_s);
    // The click still says the text in Chinese, from the window; the window is waited for.
    QCOMPARE(m_f->fakes.sound.played, QStringList {CheminSonTexte(m_f->session, u"CH"_s, num)});
    QCOMPARE(m_f->session.DialogueFerme, kFalse);
    QVERIFY(isActive(w));
    QTest::keyClick(w, Qt::Key_Escape);
    QTRY_VERIFY(!w);
    QCOMPARE(m_f->session.DialogueFerme, kTrue);

    // Ctrl+E writes the first character that has strokes.
    QVERIFY(MainWindowUnderTest::activate(main));
    QTest::keyClick(main, Qt::Key_E, Qt::ControlModifier);
    w = MainWindowUnderTest::visible<WritingWindow>(main).value(0);
    QVERIFY(w);
    QCOMPARE(w->character(), U'书');
    // Traced to its end, with no stroke shown: the text's record gains the trace, as a game's would.
    QTest::keyClick(w->windowHandle(), Qt::Key_V, Qt::AltModifier); // "À vous"
    QTRY_VERIFY(w->tracing());
    auto* box = w->findChild<WritingBox*>(u"writingBox"_s);
    const Traits::CharacterStrokes shi = StrokeFixture::parsed(StrokeFixture::kShi);
    draw(box, shi.strokes[0].median);
    draw(box, shi.strokes[1].median);
    QCOMPARE(w->message(), u"Bravo"_s);
    {
        auto store = SettingsStore::open(m_f->config + u"/VKini.mdb"_s);
        QVERIFY(store);
        ReviewMemory memory(*store);
        const auto history = memory.history(m_f->session.UtilisateurCourant, num);
        QCOMPARE(history.size(), 1);
        QCOMPARE(history.first().second.game, WritingLauncher::kTraceGame);
        QCOMPARE(history.first().second.right, 2);
        QCOMPARE(history.first().second.revealed, 0);
        QVERIFY(memory.states(m_f->session.UtilisateurCourant).contains(num));
    }
    // Back on the main window, the writing window goes.
    QVERIFY(isActive(w));
    QVERIFY(MainWindowUnderTest::activate(main));
    QTRY_VERIFY(!w);
}

void TestWritingWindow::columnKeepsItsClickForACharacterWithoutStrokes()
{
    VklanguesFrm* main = startProgram();
    QVERIFY(main);
    auto* column = main->findChild<CharacterPicture*>(u"Caligraphie"_s);
    const int num = m_f->session.NumTexte;
    QTRY_VERIFY(column->pictureFile().endsWith(u"CH%1.Bmp"_s.arg(num, 3, 10, QChar(u'0'))));
    const double row = column->height() / 12.0;
    // 马 (second row) has no strokes, the third row no character: the click says the text, as before.
    for (const int r : {1, 2}) {
        m_f->fakes.sound.played.clear();
        QTest::mouseClick(column, Qt::LeftButton, {}, QPoint(column->width() / 2, int(row * (r + 0.5))));
        QVERIFY(MainWindowUnderTest::visible<WritingWindow>(main).isEmpty());
        QCOMPARE(m_f->fakes.sound.played, QStringList {CheminSonTexte(m_f->session, u"CH"_s, num)});
    }
    // A picture that is not the text's (the neutral one, or one left from another text) opens nothing.
    m_f->session.NumTexte = qint16(num == 1 ? 2 : 1);
    QTest::mouseClick(column, Qt::LeftButton, {}, QPoint(column->width() / 2, int(row / 2)));
    QVERIFY(MainWindowUnderTest::visible<WritingWindow>(main).isEmpty());
    QTest::keyClick(main, Qt::Key_E, Qt::ControlModifier);
    QVERIFY(MainWindowUnderTest::visible<WritingWindow>(main).isEmpty());
}

void TestWritingWindow::viewInChineseOpensFromItsCharacters()
{
    VklanguesFrm* main = startProgram();
    QVERIFY(main);
    m_f->session.NumTexte = 17;
    main->findChild<QAction*>(u"MnuVoir1"_s)->trigger();
    QPointer<VoirFrm> voir = MainWindowUnderTest::visible<VoirFrm>(main).value(0);
    QVERIFY(voir);
    QVERIFY(isActive(voir));
    auto* strip = voir->findChild<CharacterStrip*>(u"characterStrip"_s);
    QVERIFY(strip && strip->isVisible());
    QCOMPARE(strip->count(), 2);
    // 马 has no strokes: its click does nothing.
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->cell(1).center());
    QVERIFY(voir->findChildren<WritingWindow*>().isEmpty());
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->cell(0).center());
    QPointer<WritingWindow> w = voir->findChild<WritingWindow*>();
    QVERIFY(w);
    QCOMPARE(w->text().num, 17);
    QCOMPARE(w->character(), U'书');
    // The view window stays beneath the writing window it opened.
    QVERIFY(isActive(w));
    QTest::qWait(50);
    QVERIFY(voir && voir->isVisible());
    QTest::keyClick(w, Qt::Key_Return);
    QTRY_VERIFY(!w);
    QVERIFY(voir);

    // In French, no characters.
    voir->MnuVoirQui_Click(4);
    QVERIFY(!strip->isVisible());
}

void TestWritingWindow::searchOpensFromItsPicture()
{
    VklanguesFrm* main = startProgram();
    QVERIFY(main);
    main->findChild<QAction*>(u"MnuRechercher"_s)->trigger();
    QPointer<RechercheFrm> search = MainWindowUnderTest::visible<RechercheFrm>(main).value(0);
    QVERIFY(search);
    QTest::keyClicks(search->findChild<QLineEdit*>(u"TexteAChercher"_s), u"mot 23"_s);
    QTest::mouseClick(search->findChild<QPushButton*>(u"BtRecherche0"_s), Qt::LeftButton);
    auto* picture = search->findChild<QLabel*>(u"CaligraphieRecherche"_s);
    QVERIFY(picture->isVisible());
    // Second character: no strokes, the text is said.
    m_f->fakes.sound.played.clear();
    const double row = picture->contentsRect().height() / 12.0;
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(picture->width() / 2, int(row * 1.5)));
    QVERIFY(search->findChildren<WritingWindow*>().isEmpty());
    QCOMPARE(m_f->fakes.sound.played.value(0).section(u'/', -1), u"CH023.Wav"_s);
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(picture->width() / 2, int(row / 2)));
    QPointer<WritingWindow> w = search->findChild<WritingWindow*>();
    QVERIFY(w);
    QCOMPARE(w->text().num, 23);
    QVERIFY(isActive(w));
    QTest::qWait(50);
    QVERIFY(search && search->isVisible());
}

QTEST_MAIN(TestWritingWindow)
#include "TestWritingWindow.moc"
