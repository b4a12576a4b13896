/*
 * Tests the splash window DemarageFrm alone, apart from the rest of the start. init writes six
 * one-colour logo frames into a temporary folder, makes it current, points the session's paths at
 * it and shows the window. The tests check the loaded window, the logo timer swinging through the
 * frames and back, and the right-click menu that fixes or frees the logo. They also check verifie,
 * the file check, with its captions, its two bars and the Passer button. The folder holds no
 * resource files, so every group the check walks is missing. setEventPump installs a hook whose
 * calls the tests count as files checked.
 */
#include "Fixtures.h"
#include "core/Session.h"
#include "mainwindow/DemarageFrm.h"
#include "store/Locations.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
// Colour of the test picture of logo frame 1 … 6.
QColor frameColour(int image)
{
    // The hue steps 60° from one frame to the next, giving six distinct full colours: frame 1 at
    // 0°, frame 4 at 180°.
    return QColor::fromHsv((image - 1) * 60, 255, 255).toRgb();
}
} // namespace

// The splash window, headless, over a temporary resource root holding its logo frames (named in
// another case than the program asks) and no resource files at all.
class TestDemarageFrm : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void windowAsLoaded();
    void logoSwingsForthAndBack();
    void fixeStopsTheLogoAndMobileRestartsIt();
    void passerEndsTheVerification_data();
    void passerEndsTheVerification();
    void captionsAndBarsFollowTheVerification();

private:
    QColor logoColour() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    // The working folder before the tests. cleanup restores it, since init makes each temporary
    // folder current.
    QString m_previousDir;
    std::unique_ptr<FakeServices> m_fakes;
    std::unique_ptr<Session> m_session;
    std::unique_ptr<Locations> m_locations;
    std::unique_ptr<DemarageFrm> m_frm;
};

void TestDemarageFrm::initTestCase()
{
    m_previousDir = QDir::currentPath();
}

void TestDemarageFrm::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    for (int image = 1; image <= 6; ++image) {
        // 40×40 frames of one colour each, so the centre pixel alone tells which frame is shown.
        QImage frame(40, 40, QImage::Format_RGB32);
        frame.fill(frameColour(image));
        QVERIFY(frame.save(m_dir->filePath(u"logodem%1.bmp"_s.arg(image)), "BMP"));
    }
    QDir::setCurrent(m_dir->path());
    m_fakes = std::make_unique<FakeServices>();
    m_session = std::make_unique<Session>();
    // Starting from kFalse lets windowAsLoaded see that the window sets it to kTrue.
    m_session->VerificationContinue = kFalse;
    ChargementDesChemins(*m_session, m_dir->path());
    m_locations = std::make_unique<Locations>(Locations::Options {m_dir->filePath(u"config"_s), m_dir->path()});
    m_locations->setDriveLister([] { return QStringList(); });
    m_frm = std::make_unique<DemarageFrm>(*m_session);
    m_frm->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frm.get()));
}

void TestDemarageFrm::cleanup()
{
    // The window goes before the folder it loads frames from, and the old current folder is
    // restored before that folder is removed.
    m_frm.reset();
    QDir::setCurrent(m_previousDir);
    m_dir.reset();
}

QColor TestDemarageFrm::logoColour() const
{
    const auto* picture = m_frm->findChild<QLabel*>(u"Picture1"_s);
    const QPixmap pm = picture->pixmap();
    // The centre pixel of the shown pixmap, which on a one-colour frame is that frame's colour.
    return pm.toImage().pixelColor(pm.width() / 2, pm.height() / 2);
}

void TestDemarageFrm::windowAsLoaded()
{
    QCOMPARE(m_session->VerificationContinue, kTrue);
    QVERIFY(m_frm->windowFlags() & Qt::Tool);
    QVERIFY(!(m_frm->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(m_frm->windowFlags() & Qt::WindowMinMaxButtonsHint));
    QCOMPARE(m_frm->minimumSize(), m_frm->maximumSize());

    QCOMPARE(m_frm->findChild<QLabel*>(u"Label3"_s)->text(), u"Chargement en cours"_s);
    const auto* label4 = m_frm->findChild<QLabel*>(u"Label4"_s);
    QCOMPARE(label4->text(), u"Vérification des tables"_s);
    QCOMPARE(label4->toolTip(), u"Indique la vérification en cours"_s);
    QCOMPARE(m_frm->findChild<QWidget*>(u"Picture2"_s)->toolTip(),
             u"Indique l'évolution générale des vérifications en cours"_s);
    QCOMPARE(m_frm->findChild<QWidget*>(u"Picture3"_s)->toolTip(),
             u"Indique l'évolution de la vérification en cours"_s);
    QCOMPARE(m_frm->findChild<QLabel*>(u"Image1"_s)->toolTip(),
             u"Image de la fenêtre de démarrage (effectue des tests)"_s);
    const auto* passer = m_frm->findChild<QPushButton*>(u"DemarageBtSansTest"_s);
    QCOMPARE(passer->text(), u"Passer"_s);
    QVERIFY(passer->isDefault());
    QCOMPARE(passer->toolTip(),
             u"Effectue un démarrage sans vérification, il y a des risques de problèmes si vous "
             u"avez effacé des fichiers"_s);

    // Escape does not close the splash.
    QTest::keyClick(m_frm.get(), Qt::Key_Escape);
    QVERIFY(m_frm->isVisible());
}

void TestDemarageFrm::logoSwingsForthAndBack()
{
    const auto* timer = m_frm->findChild<QTimer*>(u"DemarageTimer"_s);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 150);
    QCOMPARE(m_frm->imageLogo(), u"LOGODem1.BMP"_s);
    QCOMPARE(logoColour(), frameColour(1));

    QStringList shown;
    QList<QColor> colours;
    for (int tick = 0; tick < 12; ++tick) {
        m_frm->DemarageTimer_Timer();
        shown << m_frm->imageLogo();
        colours << logoColour();
    }
    // The first tick shows frame 1 again. The swing reaches 6 at tick 6, is back at 1 at tick 11,
    // holds 1 at tick 12, and etapeLogo ends at 1.
    const QList<int> order {1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1, 1};
    QStringList expected;
    for (int image : order)
        expected << u"LOGODem%1.BMP"_s.arg(image);
    QCOMPARE(shown, expected);
    for (int i = 0; i < order.size(); ++i)
        QCOMPARE(colours[i], frameColour(order[i]));
    QCOMPARE(m_frm->etapeLogo(), 1);
}

void TestDemarageFrm::fixeStopsTheLogoAndMobileRestartsIt()
{
    // Four ticks move the logo off frame 1 before it is fixed.
    for (int tick = 0; tick < 4; ++tick)
        m_frm->DemarageTimer_Timer();
    auto* picture = m_frm->findChild<QLabel*>(u"Picture1"_s);
    QMenu* menu = m_frm->menuLogo();
    // A left click opens no menu; only the right one does.
    QTest::mouseClick(picture, Qt::LeftButton);
    QVERIFY(!menu->isVisible());
    QTest::mouseClick(picture, Qt::RightButton);
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->actions().size(), 2);
    QCOMPARE(menu->actions()[0]->text(), u"Fixe"_s);
    QCOMPARE(menu->actions()[1]->text(), u"Mobile"_s);

    // Fixe stops the timer, and a tick called by hand then leaves the frame as it is. The menu is
    // hidden by hand, since triggering an action does not close it.
    menu->actions()[0]->trigger();
    menu->hide();
    const auto* timer = m_frm->findChild<QTimer*>(u"DemarageTimer"_s);
    QVERIFY(!timer->isActive());
    QVERIFY(m_frm->logoFixe());
    const QString fixed = m_frm->imageLogo();
    m_frm->DemarageTimer_Timer();
    QCOMPARE(m_frm->imageLogo(), fixed);

    // Mobile restarts the timer at 150 ms and sets etapeLogo back to 0, so the next tick shows
    // frame 1.
    menu->actions()[1]->trigger();
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 150);
    QVERIFY(!m_frm->logoFixe());
    QCOMPARE(m_frm->etapeLogo(), 0);
    m_frm->DemarageTimer_Timer();
    QCOMPARE(m_frm->imageLogo(), u"LOGODem1.BMP"_s);
}

void TestDemarageFrm::passerEndsTheVerification_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("click on Passer") << false;
    QTest::newRow("Enter presses the default button") << true;
}

void TestDemarageFrm::passerEndsTheVerification()
{
    QFETCH(bool, byKey);
    // No resource file at all: without "Passer", the first group would end on messages.
    auto* passer = m_frm->findChild<QPushButton*>(u"DemarageBtSansTest"_s);
    int files = 0;
    // The pump counts its calls and, on the 40th, presses Passer: by Return, which reaches it as
    // the default button, or by a click.
    m_frm->setEventPump([&] {
        if (++files != 40)
            return;
        if (byKey)
            QTest::keyClick(m_frm.get(), Qt::Key_Return);
        else
            QTest::mouseClick(passer, Qt::LeftButton);
    });
    // verifie still returns true, with VerificationContinue back to kFalse and no message: the
    // first group ended before any was due.
    QVERIFY(m_frm->verifie(m_fakes->services, *m_locations));
    QCOMPARE(m_session->VerificationContinue, kFalse);
    // The pump ran exactly 40 times, so nothing more was checked after Passer.
    QCOMPARE(files, 40);
    QVERIFY(m_fakes->messages.texts.isEmpty());
    // The caption stays on the first group, the Chinese sounds.
    QCOMPARE(m_frm->findChild<QLabel*>(u"Label4"_s)->text(), u"Vérification des fichiers sons Chinois"_s);
}

void TestDemarageFrm::captionsAndBarsFollowTheVerification()
{
    auto* haut = m_frm->findChild<BarreDemarage*>(u"Picture2"_s);
    auto* bas = m_frm->findChild<BarreDemarage*>(u"Picture3"_s);
    const auto* label3 = m_frm->findChild<QLabel*>(u"Label3"_s);
    const auto* label4 = m_frm->findChild<QLabel*>(u"Label4"_s);
    QString captionAt;
    double hautAt = 0.0;
    double basAt = 0.0;
    int files = 0;
    m_frm->setEventPump([&] {
        // Half way through the German sounds (97 Chinese sounds, then 255 German ones).
        if (++files == 96 + 255) {
            captionAt = label4->text();
            hautAt = haut->largeur();
            basAt = bas->largeur();
        }
    });
    // Every group misses its files: each time, No to the medium and No to reinstalling.
    QVERIFY(m_frm->verifie(m_fakes->services, *m_locations));
    QCOMPARE(label3->text(), u"Chargement et vérification du logiciel"_s);
    QCOMPARE(captionAt, u"Vérification des fichiers sons Allemand"_s);
    // The bars show the widths of the file before: 254 German files done.
    QCOMPARE(basAt, 10.0 + 254 * 5000.0 / 510);
    // One finished group of six is 5000/6 ≈ 833.3, plus 254/510 of the next sixth ≈ 415.0, about
    // 1248.4 in all.
    QCOMPARE(hautAt, 5000.0 / 6 + 5000.0 / 6 / 510 * 254);
    QCOMPARE(label4->text(), u"Vérification des fichiers caractères Chinois"_s);
    // After the last group, both bars are within 10 of the full 5000.
    QVERIFY(haut->largeur() > 4990.0);
    QVERIFY(bas->largeur() > 4990.0);
    // One medium prompt for each of the six groups, and the last message carries the last group's
    // caption.
    QCOMPARE(m_fakes->messages.titles.count(u"Erreur en accès au CD ROM"_s), 6);
    QCOMPARE(m_fakes->messages.titles.last(), u"Vérification des fichiers caractères Chinois"_s);
}

QTEST_MAIN(TestDemarageFrm)
#include "TestDemarageFrm.moc"
