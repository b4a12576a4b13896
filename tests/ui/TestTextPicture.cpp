#include "EmojiFixture.h"
#include "core/FileLookup.h"
#include "pictures/Pictures.h"
#include "ui/TextPicture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The picture of a text in the picture game, at the size it is shown: drawn from the emoji's drawing
// beside its BMP file with the screen's pixels, sharper than the BMP file scaled up; the BMP file alone
// when there is no drawing.
class TestTextPicture : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void pictureHasThePixelsOfTheScreen_data();
    void pictureHasThePixelsOfTheScreen();
    void drawingIsSharperThanTheFileScaledUp();

private:
    QTemporaryDir m_dir;
    QString m_bmp; // Images/Img001.BMP with its drawing beside it, as Img001.SVG
    QString m_bmpAlone; // Images/Img002.BMP without one
};

void TestTextPicture::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir().mkpath(m_dir.filePath(u"Images"_s)));
    // The BMP files as the setup program writes them, from the same drawing.
    const QByteArray bmp = Pictures::toBmp(Pictures::svgEmojiImage(EmojiFixture::drawing()));
    m_bmp = m_dir.filePath(u"Images/Img001.BMP"_s);
    m_bmpAlone = m_dir.filePath(u"Images/Img002.BMP"_s);
    for (const QString& path : {m_bmp, m_bmpAlone}) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bmp) == bmp.size());
    }
    // Named in another case than the program asks for.
    QFile svg(m_dir.filePath(u"Images/Img001.SVG"_s));
    QVERIFY(svg.open(QIODevice::WriteOnly) && svg.write(EmojiFixture::drawing()) > 0);
}

void TestTextPicture::pictureHasThePixelsOfTheScreen_data()
{
    QTest::addColumn<bool>("drawing");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<QSize>("pixels");
    QTest::newRow("drawing, as the file") << true << QSize(400, 300) << 1.0 << QSize(400, 300);
    QTest::newRow("drawing, larger, in a wide area") << true << QSize(900, 470) << 1.0 << QSize(626, 470);
    QTest::newRow("drawing, two pixels to the point") << true << QSize(632, 474) << 2.0 << QSize(1264, 948);
    QTest::newRow("file alone, two pixels to the point") << false << QSize(632, 474) << 2.0 << QSize(1264, 948);
}

void TestTextPicture::pictureHasThePixelsOfTheScreen()
{
    QFETCH(bool, drawing);
    QFETCH(QSize, area);
    QFETCH(qreal, dpr);
    QFETCH(QSize, pixels);
    FileLookup files;
    TextPicture picture;
    picture.load(files, drawing ? m_bmp : m_bmpAlone);
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.isVector(), drawing);
    const QPixmap shown = picture.at(area, dpr);
    QCOMPARE(shown.size(), pixels);
    QCOMPARE(shown.devicePixelRatio(), dpr);
    QCOMPARE(shown.deviceIndependentSize(), QSizeF(pixels) / dpr);
    // The emoji stands in the middle: red above the blue bar.
    const QImage image = shown.toImage();
    QCOMPARE(QColor(image.pixel(pixels.width() / 2, pixels.height() * 2 / 5)), EmojiFixture::kRed);
}

void TestTextPicture::drawingIsSharperThanTheFileScaledUp()
{
    FileLookup files;
    TextPicture drawn;
    drawn.load(files, m_bmp);
    TextPicture scaled;
    scaled.load(files, m_bmpAlone);
    const QSize area(632, 474);
    const QImage sharp = drawn.at(area, 2.0).toImage();
    const QImage soft = scaled.at(area, 2.0).toImage();
    QCOMPARE(sharp.size(), soft.size());
    // The same picture, but its edges are a pixel wide where the scaled file spreads them over three.
    const double a = EmojiFixture::sharpness(sharp);
    const double b = EmojiFixture::sharpness(soft);
    QVERIFY2(a > 2.0 * b, qPrintable(u"%1 / %2"_s.arg(a).arg(b)));
}

QTEST_MAIN(TestTextPicture)
#include "TestTextPicture.moc"
