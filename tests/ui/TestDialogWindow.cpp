#include "core/Session.h"
#include "ui/DialogWindow.h"
#include "ui/OpenWindows.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
// A window that can refuse to close for losing the focus, and counts how often it was asked.
class Probe : public DialogWindow
{
    Q_OBJECT
public:
    using DialogWindow::DialogWindow;
    bool accept {true};
    int asked {0};

protected:
    bool confirmFocusLossClose() override
    {
        ++asked;
        return accept;
    }
};

class Other : public DialogWindow
{
    Q_OBJECT
public:
    using DialogWindow::DialogWindow;
};

bool activate(QWidget* w)
{
    w->show();
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}
} // namespace

// The protocol shared by the secondary windows: closing on focus loss, never while busy, one instance
// per window class, and the wait for a window (DialogueFerme).
class TestDialogWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void focusLossClosesOnlyWhenTheActivationLeavesTheWindow();
    void aWindowNeverActiveDoesNotCloseOnDeactivation();
    void theWindowMayRefuseAFocusLossClose();
    void aCloseWaitsForTheLastBusyGuard();
    void oneInstancePerWindowClass();
    void waitingSetsDialogueFermeAndRunsTheContinuationOnce();
    void aWindowDestroyedWithoutClosingEndsTheWaitSilently();

private:
    std::unique_ptr<QMainWindow> m_main;
    Session m_session;
};

void TestDialogWindow::init()
{
    m_main = std::make_unique<QMainWindow>();
    m_main->resize(400, 300);
    QVERIFY(activate(m_main.get()));
    m_session = Session {};
}

void TestDialogWindow::cleanup()
{
    m_main.reset();
}

void TestDialogWindow::focusLossClosesOnlyWhenTheActivationLeavesTheWindow()
{
    QPointer<Probe> w = new Probe(m_main.get());
    w->setCloseOnFocusLoss(true);
    QSignalSpy closed(w.data(), &DialogWindow::closed);
    QVERIFY(activate(w));

    // Its own message box takes the activation: the window stays.
    auto* box = new QMessageBox(QMessageBox::Question, u"Titre"_s, u"Texte"_s, QMessageBox::Ok, w);
    QVERIFY(activate(box));
    QTest::qWait(20);
    QVERIFY(w);
    QCOMPARE(closed.count(), 0);
    box->close();
    delete box;
    QVERIFY(activate(w));
    QTest::qWait(20);
    QVERIFY(w);

    // The main window takes it: the window closes, once.
    QVERIFY(activate(m_main.get()));
    QTRY_VERIFY(!w);
    QCOMPARE(closed.count(), 1);
}

void TestDialogWindow::aWindowNeverActiveDoesNotCloseOnDeactivation()
{
    // The test platform activates every window it shows: the deactivation is sent by hand.
    QPointer<Probe> w = new Probe(m_main.get());
    w->setCloseOnFocusLoss(true);
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(w, &deactivate);
    QTest::qWait(20);
    QVERIFY(w);
    QVERIFY(!w->hasBeenActive());
    QVERIFY(!w->isClosing());
    QCOMPARE(w->asked, 0);
    delete w;
}

void TestDialogWindow::theWindowMayRefuseAFocusLossClose()
{
    QPointer<Probe> w = new Probe(m_main.get());
    w->setCloseOnFocusLoss(true);
    w->accept = false;
    QVERIFY(activate(w));
    QVERIFY(activate(m_main.get()));
    QTRY_COMPARE(w->asked, 1);
    QTest::qWait(20);
    QVERIFY(w);
    QVERIFY(w->isVisible());
    delete w;
}

void TestDialogWindow::aCloseWaitsForTheLastBusyGuard()
{
    QPointer<Probe> w = new Probe(m_main.get());
    w->setCloseOnFocusLoss(true);
    QVERIFY(activate(w));
    {
        DialogWindow::Busy outer(w);
        {
            DialogWindow::Busy inner(w);
            // The close box and a focus loss while the window's code runs.
            QVERIFY(!w->close());
            QVERIFY(activate(m_main.get()));
            QTest::qWait(20);
            QVERIFY(w);
            QVERIFY(w->isClosing());
        }
        QTest::qWait(20);
        QVERIFY(w);
    }
    QTRY_VERIFY(!w);
}

void TestDialogWindow::oneInstancePerWindowClass()
{
    OpenWindows windows(m_session);
    int made = 0;
    auto make = [&]() -> Probe* {
        ++made;
        return new Probe(m_main.get());
    };
    QPointer<Probe> first = windows.showSingle<Probe>(make);
    QVERIFY(first);
    QCOMPARE(windows.showSingle<Probe>(make), first.data());
    QCOMPARE(made, 1);
    // Another class is another window.
    QPointer<Other> other = windows.showSingle<Other>([&] { return new Other(m_main.get()); });
    QVERIFY(other && other.data() != static_cast<QWidget*>(first.data()));
    QCOMPARE(windows.find<Probe>(), first.data());

    first->close();
    QCOMPARE(windows.find<Probe>(), nullptr);
    QTRY_VERIFY(!first);
    QPointer<Probe> second = windows.showSingle<Probe>(make);
    QCOMPARE(made, 2);
    QVERIFY(second);
    delete second;
    delete other;
    // A factory that builds nothing opens nothing.
    QCOMPARE(windows.showSingle<Other>([] { return nullptr; }), nullptr);
}

void TestDialogWindow::waitingSetsDialogueFermeAndRunsTheContinuationOnce()
{
    OpenWindows windows(m_session);
    QSignalSpy changes(&windows, &OpenWindows::waitingChanged);
    auto* w = windows.showSingle<Probe>([&] { return new Probe(m_main.get()); });
    int games = 0;
    QVERIFY(windows.wait(w, [&] { ++games; }));
    QCOMPARE(m_session.DialogueFerme, kFalse);
    QVERIFY(windows.waiting());
    // A second waited window is refused while the first is open.
    auto* other = new Other(m_main.get());
    QVERIFY(!windows.wait(other, [&] { games += 100; }));
    delete other;

    w->close();
    QCOMPARE(m_session.DialogueFerme, kTrue);
    QCOMPARE(games, 1);
    QVERIFY(!windows.waiting());
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.at(0).at(0).toBool(), true);
    QCOMPARE(changes.at(1).at(0).toBool(), false);
    QTest::qWait(20);
    QCOMPARE(games, 1);
}

void TestDialogWindow::aWindowDestroyedWithoutClosingEndsTheWaitSilently()
{
    OpenWindows windows(m_session);
    auto* w = new Probe(m_main.get());
    int games = 0;
    QVERIFY(windows.wait(w, [&] { ++games; }));
    delete w;
    QCOMPARE(m_session.DialogueFerme, kTrue);
    QVERIFY(!windows.waiting());
    QCOMPARE(games, 0);
}

QTEST_MAIN(TestDialogWindow)
#include "TestDialogWindow.moc"
