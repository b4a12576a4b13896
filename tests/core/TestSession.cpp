#include "core/Session.h"

#include <QTest>

class TestSession : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void screenClass_data();
    void screenClass();
    void geometryOf1024x768();
    void colourComponents();
};

void TestSession::screenClass_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<float>("scale");
    QTest::addColumn<float>("keyboard");
    QTest::addColumn<float>("table");
    QTest::addColumn<float>("word");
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
    AppliqueGeometrieEcran(s, 1024, 768, 15.0);
    // 15360 − 1435 − 100 − 998.4 − 100 − 100 = 12626.6, and 11520 − 1585.
    QCOMPARE(s.LargeurJeu, qint16(12627));
    QCOMPARE(s.HauteurJeu, qint16(9935));
    QCOMPARE(s.MargeGauche, qint16(1585));
    QCOMPARE(s.MargeHaut, qint16(535));
    QVERIFY(qAbs(s.HauteurCaractere - 1.28F * 650.0F * 11.0F / 12.0F) < 0.01F);
}

void TestSession::colourComponents()
{
    Session s;
    QCOMPARE(s.CouleurOrange, 33023U);
    QCOMPARE(redOf(s.CouleurOrange), 255);
    QCOMPARE(greenOf(s.CouleurOrange), 128);
    QCOMPARE(blueOf(s.CouleurOrange), 0);
    QCOMPARE(blueOf(s.CouleurBleu), 255);
    QCOMPARE(s.CouleurGris, 12632256U);
}

QTEST_GUILESS_MAIN(TestSession)
#include "TestSession.moc"
