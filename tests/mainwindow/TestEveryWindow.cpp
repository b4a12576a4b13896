// What every window of the program does the same way, each opened through its own entry on the real main
// window: Enter, the number pad's Enter and Escape, pressed on the window, press its default and cancel
// buttons (or close it); Tab goes round every button without leaving the window, and Enter presses the
// button Tab reached; it opens centred on the main window's screen with its focus shown and a size
// that hard names do not change; every label shows the learners' names, the file names and the corpus
// texts as they are written, markup and "&" included. The help shows all of each page. Run on a screen of
// 1024 × 768 and on one of 1920 × 1080.
#include "EveryWindow.h"
#include "Fixtures.h"
#include "MainWindowUnderTest.h"
#include "StartupFixture.h"
#include "core/Session.h"
#include "mainwindow/Demarage.h"
#include "mainwindow/VklanguesFrm.h"
#include "store/SettingsStore.h"
#include "store/SettingsTable.h"
#include "ui/DialogWindow.h"
#include "ui/PlainText.h"
#include "users/CourbeProgres.h"
#include "users/FermetureFrm.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A learner's name of 200 characters with markup that would load a device as a picture, a heading and
// an ampersand; a text of the corpus and a folder name of the same kind.
const QString kNom = [] {
    QString nom = u"<img src='/dev/zero'><h1>Léa & Tom</h1>"_s;
    while (nom.size() < 200)
        nom += u" de la Grande-Montagne"_s;
    return nom.left(200);
}();
const QString kTexte = u"le <img src='/dev/zero'> <b>mot</b> & la chose"_s;
const QString kDossier = u"res <b>&</b> <img src='x.png'>"_s;

// What a control shows, as the learner reads it.
QString affiche(const QWidget* w)
{
    if (const auto* l = qobject_cast<const ElidedLabel*>(w))
        return l->fullText();
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (const auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (const auto* c = qobject_cast<const CourbeProgres*>(w))
        return c->titre();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return QString(b->text()).replace(u"&&"_s, u"&"_s);
    return {};
}

} // namespace

using EveryWindow::Fenetre;
using EveryWindow::fenetres;

class TestEveryWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void keysPressTheDefaultAndCancelButtons_data();
    void keysPressTheDefaultAndCancelButtons();
    void tabReachesEveryButtonAndReturnPressesTheOneFocused_data();
    void tabReachesEveryButtonAndReturnPressesTheOneFocused();
    void opensCentredWithItsFocusShownAndItsSizeFixed_data();
    void opensCentredWithItsFocusShownAndItsSizeFixed();
    void everyLabelShowsNamesAndTextsAsWritten_data();
    void everyLabelShowsNamesAndTextsAsWritten();
    void helpShowsAllOfEveryPage_data();
    void helpShowsAllOfEveryPage();

private:
    void fenetres_data();
    VklanguesFrm* start();
    DialogWindow* ouvre(const Fenetre& f);
    void notePresses(DialogWindow* w, QStringList& presses);

    std::unique_ptr<StartupFixture> m_f;
    std::unique_ptr<Demarage> m_demarage;
};

void TestEveryWindow::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestEveryWindow::init()
{
    m_f = std::make_unique<StartupFixture>(kDossier);
    QVERIFY(m_f->settingsCreated);
    QVERIFY(m_f->writeCheckedFiles());
    QList<CorpusText> textes;
    for (int num = 1; num <= 42; ++num) {
        CorpusText t = fixtureText(num, 1 + (num - 1) % 9);
        t.text[3] = kTexte;
        textes << t;
    }
    QVERIFY(writeCorpus(m_f->resources + u"/VKData.mdb"_s, textes));
    auto store = SettingsStore::open(m_f->config + u"/VKini.mdb"_s);
    QVERIFY(store);
    QVERIFY(store->Ecrit(Reglage::nomUtilisateur(1), kNom));
    QVERIFY(store->Ecrit(Reglage::nomUtilisateur(2), u"Léa & Tom"_s));
}

void TestEveryWindow::cleanup()
{
    m_demarage.reset();
    m_f.reset();
}

VklanguesFrm* TestEveryWindow::start()
{
    return MainWindowUnderTest::start(*m_f, m_demarage);
}

// Every button of the window reports its click into `presses`. "Quitter la session" would end the test's
// application: its press is all that is looked at.
void TestEveryWindow::notePresses(DialogWindow* w, QStringList& presses)
{
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
        connect(b, &QAbstractButton::clicked, this, [&presses, b] { presses << b->objectName(); });
    if (auto* fermeture = qobject_cast<FermetureFrm*>(w))
        disconnect(fermeture, &FermetureFrm::quitRequested, nullptr, nullptr);
}

DialogWindow* TestEveryWindow::ouvre(const Fenetre& f)
{
    return EveryWindow::ouvre(*m_f, m_demarage->mainWindow(), f);
}

void TestEveryWindow::fenetres_data()
{
    QTest::addColumn<Fenetre>("fenetre");
    for (const Fenetre& f : fenetres())
        QTest::newRow(f.classe.toUtf8().constData()) << f;
}

void TestEveryWindow::keysPressTheDefaultAndCancelButtons_data()
{
    QTest::addColumn<Fenetre>("fenetre");
    QTest::addColumn<int>("touche");
    QTest::addColumn<int>("modificateurs");
    for (const Fenetre& f : fenetres()) {
        const QByteArray nom = f.classe.toUtf8();
        if (!f.entrer.isEmpty()) {
            QTest::newRow((nom + " Return").constData()) << f << int(Qt::Key_Return) << int(Qt::NoModifier);
            QTest::newRow((nom + " Enter (number pad)").constData())
                << f << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        }
        QTest::newRow((nom + " Escape").constData()) << f << int(Qt::Key_Escape) << int(Qt::NoModifier);
    }
}

void TestEveryWindow::keysPressTheDefaultAndCancelButtons()
{
    QFETCH(Fenetre, fenetre);
    QFETCH(int, touche);
    QFETCH(int, modificateurs);
    QVERIFY(start());
    QPointer<DialogWindow> w = ouvre(fenetre);
    QVERIFY2(w, "the window did not open");
    w->activateWindow();
    QTRY_VERIFY(w->isActiveWindow());
    QStringList presses;
    notePresses(w, presses);

    QTest::keyClick(w->windowHandle(), Qt::Key(touche), Qt::KeyboardModifiers(modificateurs));

    const bool echap = touche == Qt::Key_Escape;
    const QString attendu = echap ? fenetre.echap : fenetre.entrer;
    QCOMPARE(presses, attendu.isEmpty() ? QStringList() : QStringList {attendu});
    if (echap || fenetre.entrerFerme) {
        // Closing may take steps on the clock (the screen-less mode says goodbye first).
        for (int i = 0; i < 10 && w && w->isVisible(); ++i) {
            m_f->fakes.clock.advance(1s);
            QCoreApplication::processEvents();
        }
        QTRY_VERIFY2(!w || !w->isVisible(), "the window stays open");
    } else {
        m_f->fakes.clock.advance(3s);
        QTest::qWait(20);
        QVERIFY2(w && w->isVisible(), "the window closed");
    }
}

void TestEveryWindow::tabReachesEveryButtonAndReturnPressesTheOneFocused_data()
{
    fenetres_data();
}

void TestEveryWindow::tabReachesEveryButtonAndReturnPressesTheOneFocused()
{
    QFETCH(Fenetre, fenetre);
    QVERIFY(start());
    QPointer<DialogWindow> w = ouvre(fenetre);
    QVERIFY(w);
    w->activateWindow();
    QTRY_VERIFY(w->isActiveWindow());
    QList<QPushButton*> boutons;
    for (QPushButton* b : w->findChildren<QPushButton*>()) {
        if (b->isVisible() && b->isEnabled() && (b->focusPolicy() & Qt::TabFocus))
            boutons << b;
    }
    // The screen-less mode takes every key itself, Tab included: it has no button to go round.
    if (boutons.isEmpty())
        QSKIP("no button for the keyboard to go round");
    QList<QPushButton*> atteints;
    for (int i = 0; i < 60 && atteints.size() < boutons.size(); ++i) {
        QTest::keyClick(w->windowHandle(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus && focus->window() == w, "Tab left the window");
        auto* b = qobject_cast<QPushButton*>(focus);
        if (b && boutons.contains(b) && !atteints.contains(b))
            atteints << b;
    }
    QStringList manquants;
    for (QPushButton* b : std::as_const(boutons)) {
        if (!atteints.contains(b))
            manquants << b->objectName();
    }
    QVERIFY2(manquants.isEmpty(), qPrintable(u"not reached by Tab: "_s + manquants.join(u", "_s)));
    // Tab on to a button other than the default one: Enter presses that one.
    QPushButton* autre = nullptr;
    for (QPushButton* b : std::as_const(boutons)) {
        if (b->objectName() != fenetre.entrer && !b->objectName().isEmpty()) {
            autre = b;
            break;
        }
    }
    if (!autre)
        return;
    for (int i = 0; i < 60 && QApplication::focusWidget() != autre; ++i)
        QTest::keyClick(w->windowHandle(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), autre);
    QStringList presses;
    notePresses(w, presses);
    const QString nom = autre->objectName();
    QTest::keyClick(w->windowHandle(), Qt::Key_Return);
    QCOMPARE(presses.value(0), nom);
}

void TestEveryWindow::opensCentredWithItsFocusShownAndItsSizeFixed_data()
{
    fenetres_data();
}

void TestEveryWindow::opensCentredWithItsFocusShownAndItsSizeFixed()
{
    QFETCH(Fenetre, fenetre);
    VklanguesFrm* main = start();
    QVERIFY(main);
    QPointer<DialogWindow> w = ouvre(fenetre);
    QVERIFY(w);
    w->activateWindow();
    QTRY_VERIFY(w->isActiveWindow());
    const QRect ecran = main->screen()->availableGeometry();
    const QRect cadre = w->frameGeometry();
    // The two maximised windows take the whole screen; every other is on it, centred, and keeps its size.
    if (!(w->windowState() & Qt::WindowMaximized)) {
        QVERIFY2(
            ecran.contains(cadre),
            qPrintable(u"%1 × %2 at %3, %4"_s.arg(cadre.width()).arg(cadre.height()).arg(cadre.x()).arg(cadre.y())));
        QVERIFY2((cadre.center() - ecran.center()).manhattanLength() <= 20,
                 qPrintable(u"centre %1, %2"_s.arg(cadre.center().x()).arg(cadre.center().y())));
        QCOMPARE(w->minimumSize(), w->maximumSize());
    }
    // The focus is on a control of the window (the screen-less mode takes every key itself), drawn from
    // the start.
    QWidget* focus = QApplication::focusWidget();
    QVERIFY2(focus && focus->window() == w && focus->isVisible() && focus->isEnabled(), "no focus");
    QVERIFY(w->rect().contains(QRect(focus->mapTo(w.data(), QPoint(0, 0)), focus->size())));
    QVERIFY(w->testAttribute(Qt::WA_KeyboardFocusChange));
}

void TestEveryWindow::everyLabelShowsNamesAndTextsAsWritten_data()
{
    fenetres_data();
}

void TestEveryWindow::everyLabelShowsNamesAndTextsAsWritten()
{
    QFETCH(Fenetre, fenetre);
    QVERIFY(start());
    m_f->fakes.messages.texts.clear();
    QPointer<DialogWindow> w = ouvre(fenetre);
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    if (fenetre.prepare)
        fenetre.prepare(w);
    QVERIFY(w);
    for (const QLabel* l : w->findChildren<QLabel*>())
        QVERIFY2(l->textFormat() == Qt::PlainText, qPrintable(l->objectName() + u" "_s + l->text()));
    // A caption shows "&" as typed: every one it holds is doubled.
    for (const QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
        if (b->text().contains(u"Tom"_s))
            QVERIFY2(!QString(b->text()).remove(u"&&"_s).contains(u'&'), qPrintable(b->text()));
    }
    if (fenetre.montre.isEmpty())
        return;
    const auto* controle = w->findChild<QWidget*>(fenetre.montre);
    QVERIFY(controle);
    const QString lu = affiche(controle);
    if (fenetre.montre == u"CourbeProgres"_s || fenetre.montre.startsWith(u"Option"_s)
        || fenetre.montre.startsWith(u"Text1"_s)) {
        // A name cut to its place: its beginning, as typed.
        QVERIFY2(lu.contains(kNom.left(24)), qPrintable(lu));
    } else {
        QVERIFY2(lu == kNom || lu == kTexte || lu.contains(kDossier), qPrintable(lu));
    }
}

void TestEveryWindow::helpShowsAllOfEveryPage_data()
{
    // The items clicked from the summary; the last one of a leaf speaks (the "Stop" button shows).
    QTest::addColumn<QList<int>>("items");
    QTest::addColumn<bool>("parle");
    QTest::newRow("summary") << QList<int> {} << false;
    QTest::newRow("games, ten items") << QList<int> {1} << false;
    QTest::newRow("hangman") << QList<int> {1, 1} << false;
    QTest::newRow("configuration") << QList<int> {3} << false;
    QTest::newRow("consultation") << QList<int> {6} << false;
    QTest::newRow("screen, ten items") << QList<int> {9} << false;
    QTest::newRow("screen, its tenth item speaking") << QList<int> {9, 10} << true;
    QTest::newRow("random, the games' tenth item speaking") << QList<int> {1, 10} << true;
}

void TestEveryWindow::helpShowsAllOfEveryPage()
{
    QFETCH(QList<int>, items);
    QFETCH(bool, parle);
    VklanguesFrm* main = start();
    QVERIFY(main);
    Fenetre aide;
    for (const Fenetre& f : fenetres()) {
        if (f.classe == u"AideFrm"_s)
            aide = f;
    }
    QPointer<DialogWindow> w = ouvre(aide);
    QVERIFY(w);
    w->activateWindow();
    QTRY_VERIFY(w->isActiveWindow());
    for (int i : items)
        QTest::mouseClick(w->findChild<QPushButton*>(u"AideBtChoix%1"_s.arg(i)), Qt::LeftButton);
    QVERIFY(main->screen()->availableGeometry().contains(w->frameGeometry()));
    const auto dedans = [&w](const QWidget* c) {
        return w->rect().contains(QRect(c->mapTo(w.data(), QPoint(0, 0)), c->size()));
    };
    int montres = 0;
    for (int i = 1; i <= 10; ++i) {
        const auto* titre = w->findChild<QLabel*>(u"SousTitre%1"_s.arg(i));
        const auto* bouton = w->findChild<QPushButton*>(u"AideBtChoix%1"_s.arg(i));
        if (!titre->isVisible())
            continue;
        ++montres;
        QVERIFY2(dedans(titre) && dedans(bouton), qPrintable(titre->text()));
        // Its whole title, on its line.
        QVERIFY2(titre->fontMetrics().horizontalAdvance(titre->text()) <= titre->contentsRect().width(),
                 qPrintable(titre->text()));
        QVERIFY2(titre->fontMetrics().height() <= titre->height(), qPrintable(titre->text()));
    }
    QVERIFY(parle || montres > 0);
    for (const QString& nom : {u"BtQuitter"_s, u"StopBT"_s, u"BtSommaire"_s, u"Btprecedent"_s}) {
        const auto* b = w->findChild<QPushButton*>(nom);
        if (b->isVisible())
            QVERIFY2(dedans(b), qPrintable(nom));
    }
    QCOMPARE(w->findChild<QPushButton*>(u"StopBT"_s)->isVisible(), parle);
    QCOMPARE(w->findChild<QPushButton*>(u"BtQuitter"_s)->isVisible(), !parle);
    // Both buttons at the bottom fit, whichever shows: they take the same place.
    for (const QString& nom : {u"BtQuitter"_s, u"StopBT"_s})
        QVERIFY2(w->rect().contains(w->findChild<QPushButton*>(nom)->geometry()), qPrintable(nom));
}

QTEST_MAIN(TestEveryWindow)
#include "TestEveryWindow.moc"
