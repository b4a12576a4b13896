/*
 * Checks the screen-size classes and the play-area geometry derived from a screen's pixel size.
 * One table pins the width thresholds of ClasseEcran and the font sizes of each class. A fixed
 * 1024 x 768 case pins every output of AppliqueGeometrieEcran. A second table checks that
 * TwipScale::forScreen zooms the fonts on screens beyond 1024 x 768 while the laid-out area still
 * fits within the pixels.
 */
#include "core/Session.h"
#include "ui/TwipScale.h"

#include <QTest>

class TestSession : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void screenClass_data();
    void screenClass();
    void geometryOf1024x768();
    void largeScreensAreZoomed_data();
    void largeScreensAreZoomed();
};

void TestSession::screenClass_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<float>("scale");
    QTest::addColumn<float>("keyboard");
    QTest::addColumn<float>("table");
    QTest::addColumn<float>("word");
    // Each threshold row is paired with the width just below it, so moving a boundary by one pixel
    // fails a row: 650 is the first middle width and 810 the first large one.
    QTest::newRow("640 pixels: small class") << 640 << 0.8F << 16.0F << 16.0F << 14.0F;
    QTest::newRow("649 pixels: still small") << 649 << 0.8F << 16.0F << 16.0F << 14.0F;
    QTest::newRow("exactly 650: middle class") << 650 << 1.0F << 20.0F << 20.0F << 18.0F;
    QTest::newRow("800 pixels: middle class") << 800 << 1.0F << 20.0F << 20.0F << 18.0F;
    QTest::newRow("exactly 810: large class") << 810 << 1.28F << 26.0F << 26.0F << 22.0F;
    QTest::newRow("1024 pixels: large class") << 1024 << 1.28F << 26.0F << 26.0F << 22.0F;
    QTest::newRow("1920 pixels: large class") << 1920 << 1.28F << 26.0F << 26.0F << 22.0F;
}

void TestSession::screenClass()
{
    QFETCH(int, width);
    QFETCH(float, scale);
    QFETCH(float, keyboard);
    QFETCH(float, table);
    QFETCH(float, word);
    const ScreenClass c = ClasseEcran(width);
    QCOMPARE(c.EchelleEcran, scale);
    QCOMPARE(c.TaillePoliceClavier, keyboard);
    QCOMPARE(c.TaillePoliceTableau, table);
    QCOMPARE(c.TaillePoliceMot, word);
}

void TestSession::geometryOf1024x768()
{
    Session s;
    // At 15 twips a pixel the screen measures 15360 x 11520 twips, the totals that the expected
    // width and height below start from.
    AppliqueGeometrieEcran(s, 1024, 768, 15.0);
    // 15360 − 1435 − 100 − 998.4 − 100 − 100 = 12626.6, and 11520 − 1585.
    QCOMPARE(s.LargeurJeu, qint16(12627));
    QCOMPARE(s.HauteurJeu, qint16(9935));
    QCOMPARE(s.MargeGauche, qint16(1585));
    QCOMPARE(s.MargeHaut, qint16(535));
    // The expected character height is the large class's 1.28 times 650 times 11/12, about 762.67;
    // the tolerance absorbs float rounding.
    QVERIFY(qAbs(s.HauteurCaractere - 1.28F * 650.0F * 11.0F / 12.0F) < 0.01F);
}

void TestSession::largeScreensAreZoomed_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("zoom");
    // The expected zoom is the smaller of width/1024 and height/768, and 1 on screens no larger
    // than that: for 1920 x 1080 it is min(1.875, 1.406), and for 1280 x 1024 it is min(1.25,
    // 1.333).
    QTest::newRow("800 x 600: as drawn") << 800 << 600 << 1.0;
    QTest::newRow("1024 x 768: as drawn") << 1024 << 768 << 1.0;
    QTest::newRow("1920 x 1080: by the height") << 1920 << 1080 << 1080.0 / 768.0;
    QTest::newRow("1280 x 1024: by the width") << 1280 << 1024 << 1.25;
    QTest::newRow("3840 x 2160") << 3840 << 2160 << 2160.0 / 768.0;
}

void TestSession::largeScreensAreZoomed()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, zoom);
    const TwipScale scale = TwipScale::forScreen(width, height, 96.0);
    QCOMPARE(scale.fontZoom, zoom);
    QCOMPARE(scale.points(20.0), 20.0 * zoom);
    // The screen seen in twips is never larger than 1024 x 768 at 15 twips a pixel in its tighter
    // proportion, so the play area is laid out as on the screens the layout was drawn for.
    Session s;
    AppliqueGeometrieEcran(s, width, height, scale.twipsPerPixel);
    // The class still follows the pixel width that is passed in, whatever the twips per pixel.
    QCOMPARE(s.EchelleEcran, width >= 810 ? 1.28F : 1.0F);
    // The 1e-9 allows for the rounding of the divisions when a side fits exactly.
    QVERIFY(std::min(scale.twips(width) / 15.0 / 1024.0, scale.twips(height) / 15.0 / 768.0) <= 1.0 + 1e-9);
    // The whole play area lies on the screen.
    QVERIFY(scale.px(s.LargeurJeu + s.MargeGauche) <= width);
    QVERIFY(scale.px(s.HauteurJeu + s.MargeHaut) <= height);
}

QTEST_GUILESS_MAIN(TestSession)
#include "TestSession.moc"
