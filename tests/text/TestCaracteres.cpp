/*
 * Checks the drawing of tone marks and the display of Chinese character pictures. TraitsAccent
 * turns a tone code into line strokes and advances a line counter; AfficheAccentCaractere does so
 * for a session letter, keeping the counter in NumeroLigneAccent. AfficheCaractereChinois and
 * AfficheCaractereDebut fill a CaractereAffichage with a picture file and three key-word marks, as
 * the session's CaractereVoir setting decides.
 */
#include "core/FileLookup.h"
#include "core/Session.h"
#include "text/Caracteres.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class TestCaracteres : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void toneStrokes_data();
    void toneStrokes();
    void dippingMarkUsesTwoLinesAndThePoolRestartsAfter23();
    void markOverALetterOfTheRow();
    void keyWordPlaceInTheCharacters_data();
    void keyWordPlaceInTheCharacters();
    void marksOfTheKeyWords();
    void noChineseKeyWordGivesThreeEmptyMarks();
    void pictureFiles();
    void pictureSettingDecidesWhatIsShown();
};

void TestCaracteres::toneStrokes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QList<int>>("coordinates"); // x1 y1 x2 y2 of each stroke
    // Strokes span x 300 to 400 (start plus width 100) and y 0 to 110: P stays at 55, D climbs, M
    // falls, and F dips to 110 at 350 and comes back up.
    QTest::newRow("P level") << u"P"_s << QList<int> {300, 55, 400, 55};
    QTest::newRow("D rising") << u"D"_s << QList<int> {300, 110, 400, 0};
    QTest::newRow("M falling") << u"M"_s << QList<int> {300, 0, 400, 110};
    QTest::newRow("F dipping, two strokes") << u"F"_s << QList<int> {300, 0, 350, 110, 350, 110, 400, 0};
    // A blank or a digit draws nothing and uses no line.
    QTest::newRow("blank: nothing") << u" "_s << QList<int> {};
    QTest::newRow("digit: nothing") << u"5"_s << QList<int> {};
}

void TestCaracteres::toneStrokes()
{
    QFETCH(QString, code);
    QFETCH(QList<int>, coordinates);
    // The counter is passed by reference: each stroke takes the next line and the counter ends
    // past the last one used.
    qint16 ligne = 4;
    const QList<TraitAccent> traits = TraitsAccent(code, 300, 100, ligne);
    QCOMPARE(traits.size(), coordinates.size() / 4);
    for (int i = 0; i < traits.size(); ++i) {
        const TraitAccent& t = traits.at(i);
        QCOMPARE(t.ligne, 4 + i);
        QCOMPARE((QList<int> {t.x1, t.y1, t.x2, t.y2}), coordinates.mid(i * 4, 4));
    }
    QCOMPARE(ligne, qint16(4 + traits.size()));
}

void TestCaracteres::dippingMarkUsesTwoLinesAndThePoolRestartsAfter23()
{
    Session s;
    // Letter 1 dips and takes two lines; letters 2 to 30 are level and take one line each.
    s.AccentCode[1] = u"F"_s;
    for (int i = 2; i <= 30; ++i)
        s.AccentCode[std::size_t(i)] = u"P"_s;
    s.NumeroLigneAccent = 1;
    QList<int> lines;
    for (int i = 1; i <= 24; ++i) {
        // 24 letters give 25 line numbers, since the first letter uses two.
        for (const TraitAccent& t : AfficheAccentCaractere(s, i, 200))
            lines << t.ligne;
    }
    // Letter 1 takes lines 1 and 2; letters 2 … 22 take lines 3 … 23; letter 23 starts again at 1.
    QCOMPARE(lines.mid(0, 3), (QList<int> {1, 2, 3}));
    QCOMPARE(lines.at(22), 23);
    QCOMPARE(lines.at(23), 1);
    QCOMPARE(lines.at(24), 2);
    QVERIFY(*std::max_element(lines.begin(), lines.end()) <= 23);
}

void TestCaracteres::markOverALetterOfTheRow()
{
    Session s;
    s.AccentCode[3] = u"D"_s;
    const QList<TraitAccent> traits = AfficheAccentCaractere(s, 3, 450);
    QCOMPARE(traits.size(), 1);
    QCOMPARE(traits.first(), (TraitAccent {1, 900, 110, 1350, 0}));
    // Letter 4 has no code, so nothing is drawn and the counter, already moved to 2, stays.
    QVERIFY(AfficheAccentCaractere(s, 4, 450).isEmpty());
    QCOMPARE(s.NumeroLigneAccent, qint16(2));
}

void TestCaracteres::keyWordPlaceInTheCharacters_data()
{
    QTest::addColumn<QString>("positions");
    QTest::addColumn<QString>("codes");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("debut");
    QTest::addColumn<int>("longueur");
    // CodeChinois holds one length digit per word, here 2, 1 and 3 characters; a word starts at
    // the sum of the lengths before it.
    QTest::newRow("first word") << u"1"_s << u"213"_s << 1 << 0 << 2;
    QTest::newRow("third word after 2 + 1 characters") << u"3"_s << u"213"_s << 1 << 3 << 3;
    // k picks the k-th digit of the positions: the second key word is word 3, starting at 3 with
    // length 3.
    QTest::newRow("second key word") << u"13"_s << u"213"_s << 2 << 3 << 3;
    // A blank position, a blank length or a k past the positions give 0 for both start and length.
    QTest::newRow("no key word (blank)") << u" "_s << u"213"_s << 1 << 0 << 0;
    QTest::newRow("empty character counts") << u"2"_s << u" "_s << 1 << 0 << 0;
    QTest::newRow("k beyond the positions") << u"2"_s << u"213"_s << 3 << 0 << 0;
}

void TestCaracteres::keyWordPlaceInTheCharacters()
{
    QFETCH(QString, positions);
    QFETCH(QString, codes);
    QFETCH(int, k);
    QFETCH(int, debut);
    QFETCH(int, longueur);
    Session s;
    s.PositionsChinois = positions;
    s.CodeChinois = codes;
    QCOMPARE(DebutMotChinois(s, k), debut);
    QCOMPARE(LongueurMotChinois(s, k), longueur);
}

void TestCaracteres::marksOfTheKeyWords()
{
    Session s;
    s.CaractereVoir = 1;
    s.EchelleEcran = 1.0F;
    s.HauteurCaractere = 650.0F * 11.0F / 12.0F;
    s.PositionsChinois = u"1"_s;
    s.CodeChinois = u"21"_s;
    FileLookup files;
    CaractereAffichage a;
    QVERIFY(AfficheCaractereChinois(s, files, &a));
    const double h = double(s.HauteurCaractere); // a single-precision height, as the session keeps it
    const double e = 650.0 * 11.0 / 12.0 / 5.0; // a fifth of a character at scale 1
    // The first word's mark starts a fifth of a character below the top of the strip.
    QCOMPARE(a.marques[0].x, 10);
    QCOMPARE(a.marques[0].y1, e);
    // Word 1 holds two characters, so its mark ends two heights down.
    QCOMPARE(a.marques[0].y2, 2 * h);
    QCOMPARE(a.marques[1].x, 100);
    QCOMPARE(a.marques[2].x, 100);

    s.PositionsChinois = u"12"_s;
    QVERIFY(AfficheCaractereChinois(s, files, &a));
    QCOMPARE(a.marques[1].x, 10);
    // Word 2, of one character, starts after two characters: its mark runs from 2h plus a fifth to
    // 3h.
    QCOMPARE(a.marques[1].y1, 2 * h + e);
    QCOMPARE(a.marques[1].y2, 3 * h);
    QCOMPARE(a.marques[2].x, 100);
}

void TestCaracteres::noChineseKeyWordGivesThreeEmptyMarks()
{
    Session s;
    s.CaractereVoir = 2;
    s.HauteurCaractere = 650.0F * 11.0F / 12.0F;
    s.PositionsChinois = u" "_s;
    s.CodeChinois = u"21"_s;
    FileLookup files;
    CaractereAffichage a;
    QVERIFY(AfficheCaractereChinois(s, files, &a));
    // With no key word the three marks stay at x 10 but empty, their end not below their start,
    // within the first character.
    for (const MarqueCaractere& m : a.marques) {
        QCOMPARE(m.x, 10);
        QVERIFY(m.y2 <= m.y1);
        QVERIFY(m.y1 < s.HauteurCaractere);
    }
}

void TestCaracteres::pictureFiles()
{
    QTemporaryDir dir;
    Session s;
    s.RepCaracteres = dir.path();
    // The number is padded to three digits: 7 gives CH007.BMP.
    QCOMPARE(FichierCaractere(s, 7), dir.filePath(u"CH007.BMP"_s));
    QCOMPARE(FichierCaractere(s, 0), dir.filePath(u"CH000.BMP"_s));
    QCOMPARE(FichierCaractere(s, 510), dir.filePath(u"CH510.BMP"_s));

    // Found without regard to case; a missing file leaves the name empty (the previous picture stays).
    QFile f(dir.filePath(u"ch007.bmp"_s));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    s.CaractereVoir = 1;
    s.NumTexte = 7;
    FileLookup files;
    CaractereAffichage a;
    QVERIFY(AfficheCaractereChinois(s, files, &a));
    // The name is given as found on disk, in lower case.
    QCOMPARE(a.fichier, dir.filePath(u"ch007.bmp"_s));
    s.NumTexte = 8;
    QVERIFY(AfficheCaractereChinois(s, files, &a));
    QVERIFY(a.fichier.isEmpty());
}

void TestCaracteres::pictureSettingDecidesWhatIsShown()
{
    QTemporaryDir dir;
    for (const QString& name : {u"CH000.BMP"_s, u"CH003.BMP"_s}) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    Session s;
    s.RepCaracteres = dir.path();
    s.NumTexte = 3;
    s.PositionsChinois = u"1"_s;
    s.CodeChinois = u"1"_s;
    FileLookup files;
    CaractereAffichage a;

    s.CaractereVoir = 0;
    // With CaractereVoir 0 neither call shows anything.
    QVERIFY(!AfficheCaractereDebut(s, files, &a));
    QVERIFY(!AfficheCaractereChinois(s, files, &a));

    s.CaractereVoir = 1;
    // With 1 the text's own picture and its marks are shown from the start.
    QVERIFY(AfficheCaractereDebut(s, files, &a));
    QCOMPARE(a.fichier, dir.filePath(u"CH003.BMP"_s));
    QCOMPARE(a.marques[0].x, 10);

    // Shown at the end: the neutral picture, marks hidden, until the Chinese part is found.
    s.CaractereVoir = 2;
    QVERIFY(AfficheCaractereDebut(s, files, &a));
    QCOMPARE(a.fichier, dir.filePath(u"CH000.BMP"_s));
    for (const MarqueCaractere& m : a.marques)
        QCOMPARE(m.x, 100);
}

QTEST_GUILESS_MAIN(TestCaracteres)
#include "TestCaracteres.moc"
