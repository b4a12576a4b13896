/*
 * Checks, row by row, that couleurVb turns each colour value held by a default Session into the
 * QColor it is named after. The _data function pairs every stored value with its expected colour,
 * some given by their RGB parts rather than by Qt's named colours. The test function fetches each
 * pair and compares the conversion with it.
 */
#include "core/Session.h"
#include "ui/CouleurVb.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The session's colours are kept as the settings store them (blue, green, red); on screen each must be
// the colour it is named after.
class TestCouleurVb : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void namedColoursShowAsNamed_data();
    void namedColoursShowAsNamed();
};

void TestCouleurVb::namedColoursShowAsNamed_data()
{
    QTest::addColumn<quint32>("stored");
    QTest::addColumn<QColor>("shown");
    const Session s;
    QTest::newRow("black") << s.CouleurNoir << QColor(Qt::black);
    QTest::newRow("blue: a found item") << s.CouleurBleu << QColor(Qt::blue);
    QTest::newRow("light blue") << s.CouleurBleuClair << QColor(128, 128, 255);
    QTest::newRow("red: a hidden place") << s.CouleurRouge << QColor(Qt::red);
    QTest::newRow("orange") << s.CouleurOrange << QColor(255, 128, 0);
    QTest::newRow("yellow") << s.CouleurJaune << QColor(Qt::yellow);
    // Green is expected at half intensity, (0, 128, 0), not at Qt::green's full 255.
    QTest::newRow("green") << s.CouleurVert << QColor(0, 128, 0);
    QTest::newRow("white") << s.CouleurBlanc << QColor(Qt::white);
    QTest::newRow("grey") << s.CouleurGris << QColor(192, 192, 192);
    QTest::newRow("magenta: the word under the pointer") << s.CouleurMagenta << QColor(Qt::magenta);
}

void TestCouleurVb::namedColoursShowAsNamed()
{
    QFETCH(quint32, stored);
    QFETCH(QColor, shown);
    QCOMPARE(couleurVb(stored), shown);
}

QTEST_GUILESS_MAIN(TestCouleurVb)
#include "TestCouleurVb.moc"
