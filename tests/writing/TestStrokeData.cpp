// The stroke data: the JSON of the package read into strokes in box units and written back, the
// extract of the resource tree and its lookup beside the character pictures.
#include "StrokeFixture.h"
#include "core/FileLookup.h"
#include "core/Session.h"
#include "writing/StrokeData.h"
#include "writing/StrokeLibrary.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Traits;

class TestStrokeData : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void readsTheTwoCharacters();
    void writtenCompactlyAndReadBackTheSame();
    void refusesWhatIsNotStrokeData_data();
    void refusesWhatIsNotStrokeData();
    void pathReadInAnyPunctuation();
    void libraryFindsEachCharacterOfItsFile();
    void libraryRefusesAnotherFile_data();
    void libraryRefusesAnotherFile();
    void libraryFileFoundBesideThePicturesWithoutRegardToCase();
    void polylineCutAtAFractionOfItsLength();
};

void TestStrokeData::readsTheTwoCharacters()
{
    CharacterStrokes yi;
    QString error;
    QVERIFY2(parseCharacter(StrokeFixture::kYiJson, StrokeFixture::kYi, &yi, &error), qPrintable(error));
    QCOMPARE(yi.character, StrokeFixture::kYi);
    QCOMPARE(yi.strokes.size(), 1);
    // Font y 382 is box y 900 - 382 = 518: the horizontal stroke lies a little below the middle.
    const Stroke& s = yi.strokes[0];
    QCOMPARE(s.outline.first().type, PathElement::Type::MoveTo);
    // The font's y axis points up and the box's points down, so each y is read as 900 − y.
    QCOMPARE(s.outline.first().points[0], QPointF(518, 518));
    QCOMPARE(s.outline.last().type, PathElement::Type::Close);
    QCOMPARE(s.outline[1].type, PathElement::Type::QuadTo);
    // The two points of a QuadTo are the control point and then the end point, both flipped.
    QCOMPARE(s.outline[1].points[0], QPointF(572, 900 - 385));
    QCOMPARE(s.outline[1].points[1], QPointF(623, 900 - 389));
    // The median is the centre line of the stroke, kept as a list of points with their y flipped
    // the same way.
    QCOMPARE(s.median.size(), 5);
    QCOMPARE(s.median.first(), QPointF(121, 900 - 393));
    QCOMPARE(s.median.last(), QPointF(920, 900 - 401));

    CharacterStrokes shi;
    QVERIFY2(parseCharacter(StrokeFixture::kShiJson, StrokeFixture::kShi, &shi, &error), qPrintable(error));
    QCOMPARE(shi.strokes.size(), 2);
    // The horizontal first, from left to right; then the vertical, from the top down, below the box's
    // bottom edge in the font (y -33).
    QVERIFY(shi.strokes[0].median.first().x() < shi.strokes[0].median.last().x());
    // The flip 900 − (−33) = 933 puts the end of the vertical stroke beyond the box's 900 edge;
    // nothing is clamped.
    QCOMPARE(shi.strokes[1].median.first(), QPointF(456, 89));
    QCOMPARE(shi.strokes[1].median.last(), QPointF(507, 933));
    QVERIFY(std::any_of(shi.strokes[0].outline.cbegin(), shi.strokes[0].outline.cend(),
                        [](const PathElement& e) { return e.type == PathElement::Type::LineTo; }));
}

void TestStrokeData::writtenCompactlyAndReadBackTheSame()
{
    for (char32_t c : {StrokeFixture::kYi, StrokeFixture::kShi}) {
        const CharacterStrokes original = StrokeFixture::parsed(c);
        const QByteArray written = writeCharacter(original);
        // The written form leaves out the spaces after commas, colons and path letters.
        QVERIFY(!written.contains(", ") && !written.contains(": ") && !written.contains("M "));
        // The radStrokes field is not written back.
        QVERIFY(!written.contains("radStrokes"));
        CharacterStrokes again;
        QVERIFY(parseCharacter(written, c, &again));
        // Reading the written form gives back exactly the strokes it was written from.
        QCOMPARE(again, original);
    }
    // Writing flips y back into font units, so box point 518, 518 is written as 518 382.
    QVERIFY(writeCharacter(StrokeFixture::parsed(StrokeFixture::kYi)).contains("\"M518 382Q572 385 623 389Q"));
    // A point between units keeps two decimals.
    QList<PathElement> path;
    QVERIFY(parsePath(u"M 10.25 20.5 L -3 4.125 Z", &path));
    // 4.125 is rounded to 4.13, and trailing zeros are dropped, so 20.5 stays 20.5.
    QCOMPARE(writePath(path), u"M10.25 20.5L-3 4.13Z"_s);
    // Next to nothing is 0, never "-0", so that a path written again is written the same.
    QVERIFY(parsePath(u"M -0.001 900.001 Z", &path));
    // Reading flips 900.001 to −0.001 in the box, and writing flips it back and rounds it to 900.
    QCOMPARE(writePath(path), u"M0 900Z"_s);
}

void TestStrokeData::refusesWhatIsNotStrokeData_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("not JSON") << QByteArray("{\"strokes\": [");
    QTest::newRow("an array, not an object") << QByteArray("[1, 2]");
    QTest::newRow("no stroke") << QByteArray(R"({"strokes": [], "medians": []})");
    QTest::newRow("more strokes than medians")
        << QByteArray(R"({"strokes": ["M 1 2 L 3 4 Z", "M 1 2 L 3 4 Z"], "medians": [[[1, 2], [3, 4]]]})");
    QTest::newRow("a median of one point") << QByteArray(R"({"strokes": ["M 1 2 L 3 4 Z"], "medians": [[[1, 2]]]})");
    QTest::newRow("a point of three numbers")
        << QByteArray(R"({"strokes": ["M 1 2 L 3 4 Z"], "medians": [[[1, 2, 3], [3, 4]]]})");
    QTest::newRow("an arc, which the data never holds")
        << QByteArray(R"({"strokes": ["M 1 2 A 3 4 0 0 1 5 6 Z"], "medians": [[[1, 2], [3, 4]]]})");
    QTest::newRow("a path not starting with M")
        << QByteArray(R"({"strokes": ["L 3 4 Z"], "medians": [[[1, 2], [3, 4]]]})");
    QTest::newRow("a number missing") << QByteArray(
        R"({"strokes": ["M 1 2 Q 3 4 5 Z"], "medians": [[[1, 2], [3, 4]]]})");
    QTest::newRow("a path that is a number") << QByteArray(R"({"strokes": [12], "medians": [[[1, 2], [3, 4]]]})");
}

void TestStrokeData::refusesWhatIsNotStrokeData()
{
    QFETCH(QByteArray, json);
    CharacterStrokes out;
    // The character is set beforehand so that the test can show a refused input leaves the output
    // as it was.
    out.character = U'x';
    QString error;
    QVERIFY(!parseCharacter(json, U'一', &out, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(out.character, U'x'); // untouched
}

void TestStrokeData::pathReadInAnyPunctuation()
{
    QList<PathElement> spaced;
    QList<PathElement> tight;
    QList<PathElement> commas;
    QVERIFY(parsePath(u"M 1 2 C 3 4 5 6 7 8 Z", &spaced));
    QVERIFY(parsePath(u"M1 2C3 4 5 6 7 8Z", &tight));
    QVERIFY(parsePath(u"M1,2 C3,4,5,6,7,8 Z", &commas));
    QList<PathElement> exponents;
    // 1e0 is 1, 0.2E1 is 2 and 0.07e2 is 7, so this path reads the same as the spaced one.
    QVERIFY(parsePath(u"M1e0 0.2E1C3 4 5 6 0.07e2 8Z", &exponents));
    QCOMPARE(tight, spaced);
    QCOMPARE(commas, spaced);
    QCOMPARE(exponents, spaced);
    QCOMPARE(spaced[1].type, PathElement::Type::CubicTo);
    // The last point of C 3 4 5 6 7 8 is (7, 8) in the font, which is (7, 900 − 8 = 892) in the
    // box.
    QCOMPARE(spaced[1].points[2], QPointF(7, 892));
}

void TestStrokeData::libraryFindsEachCharacterOfItsFile()
{
    QString error;
    const StrokeLibrary lib
        = StrokeLibrary::fromBytes(StrokeFixture::library({StrokeFixture::kYi, StrokeFixture::kShi, U'口'}), &error);
    QVERIFY2(!lib.isEmpty(), qPrintable(error));
    QCOMPARE(lib.size(), 3);
    QCOMPARE(lib.source(), u"hanzi-writer-data 2.0.1 (essai)"_s);
    QVERIFY(lib.contains(U'口'));
    QVERIFY(!lib.contains(U'马'));
    QCOMPARE(lib.strokes(StrokeFixture::kYi), StrokeFixture::parsed(StrokeFixture::kYi));
    QCOMPARE(lib.strokes(StrokeFixture::kShi), StrokeFixture::parsed(StrokeFixture::kShi));
    QCOMPARE(lib.strokes(U'口')->character, U'口');
    QVERIFY(!lib.strokes(U'马'));

    // A damaged line costs its character only.
    QByteArray bytes = StrokeFixture::library({StrokeFixture::kYi, StrokeFixture::kShi});
    // Taking the first number out of 十's first median point spoils 十's line alone, so 一 still
    // loads.
    bytes.replace("\"medians\":[[[109", "\"medians\":[[[");
    const StrokeLibrary damaged = StrokeLibrary::fromBytes(bytes);
    QVERIFY(damaged.strokes(StrokeFixture::kYi));
    QVERIFY(!damaged.strokes(StrokeFixture::kShi));
}

void TestStrokeData::libraryRefusesAnotherFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("the package's JSON") << QByteArray(StrokeFixture::kYiJson);
    // Only the expected format version is accepted: version 2 is refused.
    QTest::newRow("another format version") << QByteArray("# Vocarelle traits 2\tx\n一\t{}\n");
    // A version of 12 starts with the same digit as version 1 and is still refused, so the header
    // has to match as a whole.
    QTest::newRow("a header run on") << QByteArray("# Vocarelle traits 12\tx\n一\t{}\n");
}

void TestStrokeData::libraryRefusesAnotherFile()
{
    QFETCH(QByteArray, bytes);
    QString error;
    const StrokeLibrary lib = StrokeLibrary::fromBytes(bytes, &error);
    QVERIFY(lib.isEmpty());
    QVERIFY(!error.isEmpty());
}

void TestStrokeData::libraryFileFoundBesideThePicturesWithoutRegardToCase()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    Session session;
    // The Caracteres folder itself is never created; the lookup looks for a traits folder beside
    // it in the same parent directory.
    session.RepCaracteres = dir.filePath(u"Caracteres"_s);
    FileLookup files;
    // With no stroke file in place yet, the lookup returns an empty string.
    QCOMPARE(StrokeLibrary::find(session, files), QString());
    QVERIFY(QDir(dir.path()).mkpath(u"traits"_s));
    // The folder and the file are named in capitals, so the lookup has to ignore case.
    QFile f(dir.filePath(u"traits/TRAITS.TSV"_s));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(StrokeFixture::library({StrokeFixture::kShi}));
    f.close();
    const QString found = StrokeLibrary::find(session, files);
    QCOMPARE(found, dir.filePath(u"traits/TRAITS.TSV"_s));
    QVERIFY(StrokeLibrary::load(found).contains(StrokeFixture::kShi));
    // A session without its folders looks nowhere.
    QCOMPARE(StrokeLibrary::find(Session(), files), QString());
    QString error;
    // A file that is missing gives an empty library and fills in the error.
    QVERIFY(StrokeLibrary::load(dir.filePath(u"absent.tsv"_s), &error).isEmpty());
    QVERIFY(!error.isEmpty());
}

void TestStrokeData::polylineCutAtAFractionOfItsLength()
{
    // An L of 300 + 100 units.
    const QList<QPointF> l {{0, 0}, {300, 0}, {300, 100}};
    // 300 + 100 = 400.
    QCOMPARE(polylineLength(l), 400.0);
    // 0.5 × 400 = 200 lies on the first leg, so the cut ends at (200, 0).
    QCOMPARE(polylineUpTo(l, 0.5), (QList<QPointF> {{0, 0}, {200, 0}}));
    // 0.875 × 400 = 350 is the whole 300 of the first leg and then 50 up the second, so the cut
    // ends at (300, 50).
    QCOMPARE(polylineUpTo(l, 0.875), (QList<QPointF> {{0, 0}, {300, 0}, {300, 50}}));
    QCOMPARE(polylineUpTo(l, 1.0), l);
    // A fraction of 0 keeps only the starting point.
    QCOMPARE(polylineUpTo(l, 0.0), QList<QPointF> {QPointF(0, 0)});
    const QList<QPointF> r = resample(l, 5);
    // Five points spread evenly over 400 units fall every 100 units: four on the first leg and the
    // last at the end of the second.
    QCOMPARE(r, (QList<QPointF> {{0, 0}, {100, 0}, {200, 0}, {300, 0}, {300, 100}}));
}

QTEST_GUILESS_MAIN(TestStrokeData)
#include "TestStrokeData.moc"
