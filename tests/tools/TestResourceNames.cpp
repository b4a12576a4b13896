#include "EmojiFixture.h"
#include "ResourceNames.h"
#include "audio/Sons.h"
#include "core/FileLookup.h"
#include "core/Session.h"
#include "games/Drapeaux.h"
#include "games/GameBoard.h"
#include "games/Jeux.h"
#include "games/Resultat.h"
#include "pictures/Pictures.h"
#include "store/Locations.h"
#include "text/Caracteres.h"
#include "ui/InterfacePictures.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The setup program makes the files under the names the program asks for: the names the program
// spells in its own tables must all be in the setup's list, spelt the same way, and the text sounds
// and character pictures must be where the program looks for them.
class TestResourceNames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namesAreUniqueWithoutRegardToCase();
    void programsBareNamesAreMade_data();
    void programsBareNamesAreMade();
    void textFilesAreWhereTheProgramLooks();
    void missingPictureIsTheOneTheSetupWrites_data();
    void missingPictureIsTheOneTheSetupWrites();
    void pictureOfADenseScreenHasItsPixels_data();
    void pictureOfADenseScreenHasItsPixels();
};

namespace {
QSet<QString> bareNames()
{
    const QStringList names = ResourceNames::bareNames();
    return QSet<QString>(names.begin(), names.end());
}
} // namespace

void TestResourceNames::namesAreUniqueWithoutRegardToCase()
{
    // The program finds files without regard to case: two names differing by case would be one file.
    QSet<QString> folded;
    for (const QString& n : bareNames())
        QVERIFY2(!folded.contains(n.toLower()), qPrintable(n));
    for (const QString& n : bareNames())
        folded << n.toLower();
    QCOMPARE(folded.size(), ResourceNames::bareNames().size());
}

void TestResourceNames::programsBareNamesAreMade_data()
{
    QTest::addColumn<QString>("name");
    for (const JeuInfo& jeu : listeDesJeux())
        QTest::addRow("rules of %s", qPrintable(jeu.nom)) << jeu.voix;
    for (int set = 1; set <= 3; ++set) {
        const auto [first, second] = Resultat::FichiersJocker(set);
        QTest::addRow("joker set %d, picture 1", set) << first;
        QTest::addRow("joker set %d, picture 2", set) << second;
    }
    for (const char16_t* code : CorpusLangues::kCodes)
        QTest::addRow("flag %s", qPrintable(QString::fromUtf16(code)))
            << Drapeaux::imageDrapeau(QString::fromUtf16(code));
    for (int choix = 1; choix <= 6; ++choix)
        QTest::addRow("background %d", choix) << InterfacePictures::marbleFile(choix);
}

void TestResourceNames::programsBareNamesAreMade()
{
    QFETCH(QString, name);
    QVERIFY(!name.isEmpty());
    QVERIFY2(bareNames().contains(name), qPrintable(name));
}

void TestResourceNames::textFilesAreWhereTheProgramLooks()
{
    const QString root = u"/res"_s;
    Session s;
    ChargementDesChemins(s, root);
    for (int num : {0, 7, 42, 510}) {
        for (const char16_t* code : CorpusLangues::kCodes) {
            const QString c = QString::fromUtf16(code);
            QCOMPARE(CheminSonTexte(s, c, num), root + u'/' + ResourceNames::textSoundPath(c, num));
        }
        QCOMPARE(FichierCaractere(s, num), root + u'/' + ResourceNames::characterPicturePath(num));
    }
    QCOMPARE(ResourceNames::textSoundPath(u"DL"_s, 7), u"SonsDl/DL007.Wav"_s);
    QCOMPARE(ResourceNames::imagePath(42), u"Images/Img042.BMP"_s);
}

void TestResourceNames::missingPictureIsTheOneTheSetupWrites_data()
{
    // The window draws a missing picture under the name it would have opened; what it draws must be the
    // file the setup writes under that name, and for a flag the name the program spells.
    QTest::addColumn<QPixmap>("drawn");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    const QSize size(50, 40);
    for (int set = 1; set <= 3; ++set) {
        const auto [first, second] = Resultat::FichiersJocker(set);
        QTest::addRow("joker set %d, picture 1", set) << InterfacePictures::draw(first, size) << first << size;
        QTest::addRow("joker set %d, picture 2", set) << InterfacePictures::draw(second, size) << second << size;
    }
    for (const char16_t* code : CorpusLangues::kCodes) {
        const QString c = QString::fromUtf16(code);
        QTest::addRow("flag %s", qPrintable(c))
            << InterfacePictures::drawFlag(c, size) << Drapeaux::imageDrapeau(c) << size;
    }
    for (int frame = 0; frame <= 5; ++frame)
        QTest::addRow("logo %d", frame) << InterfacePictures::draw(u"LOGOT%1.BMP"_s.arg(frame), size)
                                        << u"LOGOT%1.BMP"_s.arg(frame) << size;
    for (int choix = 1; choix <= 6; ++choix)
        QTest::addRow("background %d", choix) << InterfacePictures::draw(InterfacePictures::marbleFile(choix), size)
                                              << InterfacePictures::marbleFile(choix) << size;
    // Drawn pictures are kept: the same picture asked at another size is not the one kept at the first.
    const QSize other(24, 30);
    QTest::addRow("logo 0, another size")
        << InterfacePictures::draw(u"LOGOT0.BMP"_s, other) << u"LOGOT0.BMP"_s << other;
    QTest::addRow("background 1, another size") << InterfacePictures::draw(InterfacePictures::marbleFile(1), other)
                                                << InterfacePictures::marbleFile(1) << other;
}

void TestResourceNames::missingPictureIsTheOneTheSetupWrites()
{
    QFETCH(QPixmap, drawn);
    QFETCH(QString, name);
    const QImage made = Pictures::interfacePicture(name, PictureFonts());
    QVERIFY2(!made.isNull(), qPrintable(name));
    QFETCH(QSize, size);
    QCOMPARE(drawn.size(), size);
    const QImage expected = made.scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QCOMPARE(drawn.toImage().convertToFormat(QImage::Format_RGB32), expected.convertToFormat(QImage::Format_RGB32));
}

void TestResourceNames::pictureOfADenseScreenHasItsPixels_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"Jocker11.BMP", "DFR.BMP", "DrapeauC.BMP", "LOGOT2.BMP", "LOGODem3.BMP", "TIMER2.BMP",
                             "papote2.BMP", "Bar3.BMP"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// On a screen of two pixels to the point, a picture the setup writes (its file there or not) is drawn
// again with two pixels to each of the file's: the same picture at the same size in points, sharper
// than the file scaled up.
void TestResourceNames::pictureOfADenseScreenHasItsPixels()
{
    QFETCH(QString, name);
    const QImage file = Pictures::interfacePicture(name, PictureFonts());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(file.save(dir.filePath(name), "BMP"));
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    FileLookup files;
    const QPixmap dense = InterfacePictures::loadOrDraw(files, name, QSize(10, 10), 2.0);
    const QPixmap fitted = InterfacePictures::fitted(files, name, file.size() / 2, 2.0);
    QVERIFY(QDir::setCurrent(before));

    QCOMPARE(dense.devicePixelRatio(), 2.0);
    QCOMPARE(dense.deviceIndependentSize(), QSizeF(file.size()));
    QCOMPARE(fitted.devicePixelRatio(), 2.0);
    const QSize half = file.size().scaled(file.size() / 2, Qt::KeepAspectRatio);
    QCOMPARE(fitted.deviceIndependentSize(), QSizeF(half));
    QCOMPARE(fitted.size(), half * 2);
    // The same picture: brought back to the file's pixels, it differs from it by a shade at most.
    const QImage back = dense.toImage().scaled(file.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage a = back.convertToFormat(QImage::Format_RGB32);
    const QImage b = file.convertToFormat(QImage::Format_RGB32);
    double difference = 0.0;
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            difference += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    difference /= 3.0 * b.width() * b.height();
    QVERIFY2(difference < 12.0, qPrintable(u"%1"_s.arg(difference)));
    // Sharper than the file scaled up.
    const QImage scaled = file.scaled(file.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double sharp = EmojiFixture::sharpness(dense.toImage());
    const double soft = EmojiFixture::sharpness(scaled);
    QVERIFY2(sharp > 1.2 * soft, qPrintable(u"%1 / %2"_s.arg(sharp).arg(soft)));
}

QTEST_MAIN(TestResourceNames)
#include "TestResourceNames.moc"
