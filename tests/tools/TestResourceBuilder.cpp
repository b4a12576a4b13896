#include "Audio.h"
#include "EmojiFixture.h"
#include "EmojiSvg.h"
#include "Manifest.h"
#include "ResourceBuilder.h"
#include "ResourceNames.h"
#include "StrokeExtraction.h"
#include "StrokeFixture.h"
#include "VoiceScripts.h"
#include "pictures/Pictures.h"
#include "store/Corpus.h"
#include "store/CorpusSource.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Three texts: one with an image, one with two words of characters, one without an image.
const char16_t* const kCorpus = u"@famille 1\n"
                                u"\n"
                                u"= 1\n"
                                u"fr: le chien | 2\n"
                                u"gb: the dog | 2\n"
                                u"dl: der Hund | 2\n"
                                u"es: el perro | 2\n"
                                u"ch: gou3 | 1\n"
                                u"hz: 狗\n"
                                u"image: 1 🐕\n"
                                u"\n"
                                u"= 2\n"
                                u"fr: Le chien aboie. | 3 2\n"
                                u"gb: The dog is barking. | 4 2\n"
                                u"dl: Der Hund bellt. | 3 2\n"
                                u"es: El perro ladra. | 3 2\n"
                                u"ch: gou3 zai4 jiao4 | 3 1\n"
                                u"hz: 狗 在 叫\n"
                                u"phrase: fr gb dl es ch\n"
                                u"\n"
                                u"= 3\n"
                                u"fr: le petit lapin | 3 2\n"
                                u"gb: the little rabbit | 3 2\n"
                                u"dl: das kleine Kaninchen | 3 2\n"
                                u"es: el conejo pequeño | 2 3\n"
                                u"ch: xiao3 tu4zi5 | 2 1\n"
                                u"hz: 小 兔子\n"
                                u"phrase: fr gb dl es ch\n"
                                u"image: 1 🐇\n";

bool writeText(const QString& path, const QString& text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text.toUtf8()) >= 0;
}

// Every file of a tree with its size and modification time: what "nothing written" is checked on.
QMap<QString, QPair<qint64, qint64>> snapshot(const QString& root)
{
    QMap<QString, QPair<qint64, qint64>> files;
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        files.insert(QDir(root).relativeFilePath(info.filePath()),
                     qMakePair(info.size(), info.lastModified().toMSecsSinceEpoch()));
    }
    return files;
}

QByteArray digestOf(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1);
}
} // namespace

// The resource tree made from a corpus of three texts and the real voice scripts: it holds exactly
// what the program opens, a second run makes nothing, a changed source remakes only its file, and
// a fault in the sources or a missing font or voice writes nothing at all.
class TestResourceBuilder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void treeHoldsExactlyTheExpectedFiles();
    void soundsAndPicturesAreWellFormed();
    void voicesKeepWithinTheirTime();
    void rerunMakesNothing();
    void changedOrMissingFilesAloneAreRemade();
    void killedRunKeepsWhatItFinished();
    void journalLineCutByAKillIsPassedOver();
    void faultWritesNothing_data();
    void faultWritesNothing();
    void voiceFilesWithoutScriptsWriteNothing();
    void strokeDataHoldsTheCharactersThePackageHas();
    void strokeDataMadeAgainForAnotherPackage();
    void readyMadeFilesAreLinkedNotMade();
    void withoutTheEmojiPackageImagesAreDrawnWithTheFont();
    void partialRunTakesTheMarkOfAWholeTreeAway();
    void teacherTextsJoinOrReplaceTheShippedOnes_data();
    void teacherTextsJoinOrReplaceTheShippedOnes();

private:
    BuildOptions options() const;

    QTemporaryDir m_dir;
    QString m_corpus;
    QString m_voices;
    QString m_strokes;
    QString m_emoji;
    QString m_root;
    QList<CorpusText> m_texts;
    BuildReport m_first;
};

BuildOptions TestResourceBuilder::options() const
{
    BuildOptions o;
    o.root = m_root;
    o.corpusSource = m_corpus;
    o.voiceSource = m_voices;
    o.strokeSource = m_strokes;
    o.emojiSource = m_emoji;
    o.requireCompleteCorpus = false;
    return o;
}

void TestResourceBuilder::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_corpus = m_dir.filePath(u"corpus"_s);
    m_voices = m_dir.filePath(u"voices"_s);
    m_root = m_dir.filePath(u"tree"_s);
    // Strokes for two of the six characters of the corpus only.
    m_strokes = m_dir.filePath(u"hanzi-writer-data"_s);
    QVERIFY(StrokeFixture::writePackage(m_strokes, {U'小', U'子'}));
    // The drawings of the dog and the rabbit.
    m_emoji = m_dir.filePath(u"twemoji-svg"_s);
    QVERIFY(EmojiFixture::writePackage(m_emoji, {u"1f415.svg"_s, u"1f407.svg"_s}));
    QVERIFY(QDir().mkpath(m_corpus));
    QVERIFY(QDir().mkpath(m_voices));
    QVERIFY(writeText(m_corpus + u"/01-essai.txt"_s, QString::fromUtf16(kCorpus)));
    // A copy of the real scripts, so that one can be changed.
    const QDir real(qEnvironmentVariable("VOCARELLE_SOURCE_DIR") + u"/data/voices"_s);
    const QStringList scripts = real.entryList({u"*.txt"_s}, QDir::Files);
    QVERIFY(!scripts.isEmpty());
    for (const QString& name : scripts)
        QVERIFY(QFile::copy(real.filePath(name), m_voices + u'/' + name));

    const CorpusSourceResult corpus = LitRepertoireCorpus(m_corpus);
    QVERIFY(corpus.faults.isEmpty());
    m_texts = corpus.texts;
    QCOMPARE(m_texts.size(), 3);

    m_first = ResourceBuilder(options()).run();
    QVERIFY2(m_first.ok(), qPrintable((m_first.faults + m_first.failures).join(u"\n"_s)));
    QVERIFY2(m_first.warnings.isEmpty(), qPrintable(m_first.warnings.join(u"\n"_s)));
}

void TestResourceBuilder::treeHoldsExactlyTheExpectedFiles()
{
    QStringList expected = ResourceNames::expectedFiles(m_texts);
    expected.sort();
    QCOMPARE(expected.removeDuplicates(), 0);
    QStringList recorded = Manifest::load(m_root).paths();
    recorded.sort();
    QCOMPARE(recorded, expected);
    QCOMPARE(m_first.made, int(expected.size()));
    QCOMPARE(m_first.planned, int(expected.size()));
    // On disk, under the very names the program asks for (the probe in its own directory).
    // With the manifest, and the mark of a tree made whole.
    QStringList onDisk = snapshot(m_root).keys();
    QVERIFY(onDisk.removeOne(QString::fromUtf16(Manifest::kFileName)));
    QVERIFY(onDisk.removeOne(QString::fromUtf16(kStampName)));
    onDisk.sort();
    QCOMPARE(onDisk, expected);
    // Only text 1 and 3 have an image; every text has its characters, and the neutral one exists.
    QVERIFY(expected.contains(ResourceNames::imagePath(1)));
    QVERIFY(!expected.contains(ResourceNames::imagePath(2)));
    QVERIFY(expected.contains(ResourceNames::characterPicturePath(0)));
}

void TestResourceBuilder::soundsAndPicturesAreWellFormed()
{
    for (const QString& path : ResourceNames::expectedFiles(m_texts)) {
        const QString file = QDir(m_root).filePath(path);
        const QString lower = path.toLower();
        if (lower.endsWith(u".wav"_s)) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            Pcm pcm;
            QVERIFY2(fromWav(f.readAll(), &pcm), qPrintable(path));
            QCOMPARE(pcm.rate > 8000, true);
            // Effects are short clicks; everything spoken lasts a word at least.
            const double least = path.startsWith(u"cla"_s) ? 0.05 : 0.3;
            QVERIFY2(pcm.seconds() > least, qPrintable(u"%1: %2 s"_s.arg(path).arg(pcm.seconds())));
            int loudest = 0;
            for (std::int16_t s : pcm.samples)
                loudest = std::max(loudest, std::abs(int(s)));
            QVERIFY2(loudest > 8000, qPrintable(path));
        } else if (lower.endsWith(u".bmp"_s)) {
            const QImage image(file);
            QVERIFY2(!image.isNull(), qPrintable(path));
            if (path.startsWith(ResourceNames::characterDir()))
                QCOMPARE(image.size(), QSize(Pictures::kCharacterWidth, Pictures::kCharacterHeight));
            if (path.startsWith(ResourceNames::imageDir()))
                QCOMPARE(image.size(), QSize(Pictures::kImageWidth, Pictures::kImageHeight));
        }
    }
    // A picture with characters differs from the neutral sheet, and an image is not a blank frame.
    const QImage neutral(QDir(m_root).filePath(ResourceNames::characterPicturePath(0)));
    const QImage dog(QDir(m_root).filePath(ResourceNames::characterPicturePath(1)));
    QVERIFY(neutral != dog);
    const QImage image(QDir(m_root).filePath(ResourceNames::imagePath(1)));
    const QRgb centre = image.pixel(image.width() / 2, image.height() / 2);
    const QRgb corner = image.pixel(10, 10);
    QVERIFY(centre != corner);
    // The image is drawn from the emoji's drawing, which stands beside it as the package has it, with the
    // drawings' licence.
    QCOMPARE(image.convertToFormat(QImage::Format_RGB32),
             Pictures::svgEmojiImage(EmojiFixture::drawing()).convertToFormat(QImage::Format_RGB32));
    QCOMPARE(image.pixelColor(image.width() / 2, image.height() * 2 / 5), EmojiFixture::kRed);
    QFile drawing(QDir(m_root).filePath(ResourceNames::imageDrawingPath(1)));
    QVERIFY(drawing.open(QIODevice::ReadOnly));
    QCOMPARE(drawing.readAll(), EmojiFixture::drawing());
    QFile notice(QDir(m_root).filePath(ResourceNames::emojiNoticePath()));
    QVERIFY(notice.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(notice.readAll());
    QVERIFY(text.contains(u"CC-BY 4.0"_s) && text.contains(u"@twemoji/svg 15.0.0"_s)
            && text.contains(u"MIT License"_s));
}

void TestResourceBuilder::voicesKeepWithinTheirTime()
{
    // The screen-less prompts are cut off by the next sound: each must end within its time.
    const VoiceScriptResult scripts = LitRepertoireVoix(m_voices);
    int bounded = 0;
    for (const VoiceScript& s : scripts.scripts) {
        if (s.maxSeconds <= 0)
            continue;
        QFile f(QDir(m_root).filePath(s.name));
        QVERIFY(f.open(QIODevice::ReadOnly));
        Pcm pcm;
        QVERIFY(fromWav(f.readAll(), &pcm));
        QVERIFY2(pcm.seconds() <= s.maxSeconds,
                 qPrintable(u"%1: %2 s for %3 s"_s.arg(s.name).arg(pcm.seconds()).arg(s.maxSeconds)));
        ++bounded;
    }
    QVERIFY(bounded > 0);
}

void TestResourceBuilder::rerunMakesNothing()
{
    const auto before = snapshot(m_root);
    const BuildReport again = ResourceBuilder(options()).run();
    QVERIFY(again.ok());
    QCOMPARE(again.made, 0);
    QCOMPARE(again.upToDate, again.planned);
    QCOMPARE(again.planned, m_first.planned);
    QCOMPARE(snapshot(m_root), before);
}

void TestResourceBuilder::changedOrMissingFilesAloneAreRemade()
{
    // One script changed: only its file is spoken again.
    const QString script = m_voices + u"/01-regles.txt"_s;
    QFile f(script);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(f.readAll());
    f.close();
    const QString line = u"Image. Trouvez le mot que montre l'image, et cliquez dessus."_s;
    QVERIFY(text.contains(line));
    text.replace(line, u"Image. Cliquez sur le mot que montre l'image."_s);
    QVERIFY(writeText(script, text));
    BuildReport r = ResourceBuilder(options()).run();
    QVERIFY(r.ok());
    QCOMPARE(r.madePaths, QStringList {u"AideIM.WAV"_s});

    // A file removed, another changed on disk: both are made again, nothing else.
    const QString flag = QDir(m_root).filePath(u"DFR.BMP"_s);
    const QByteArray flagDigest = digestOf(flag);
    QVERIFY(QFile::remove(flag));
    const QString sound = QDir(m_root).filePath(ResourceNames::textSoundPath(u"ES"_s, 2));
    {
        QFile s(sound);
        QVERIFY(s.open(QIODevice::WriteOnly | QIODevice::Truncate));
        s.write("RIFF");
    }
    r = ResourceBuilder(options()).run();
    QVERIFY(r.ok());
    QStringList made = r.madePaths;
    made.sort();
    QCOMPARE(made, (QStringList {u"DFR.BMP"_s, ResourceNames::textSoundPath(u"ES"_s, 2)}));
    // Drawing is deterministic: the picture made again is the same picture.
    QCOMPARE(digestOf(flag), flagDigest);
}

// A run killed midway leaves in the manifest every file it had finished: the next run makes only the
// rest. The kill is taken as the manifest stood at a progress report in the middle of a real run.
void TestResourceBuilder::killedRunKeepsWhatItFinished()
{
    const QString root = m_dir.filePath(u"killed"_s);
    const QString manifestFile = QDir(root).filePath(QString::fromUtf16(Manifest::kFileName));
    BuildOptions o = options();
    o.root = root;
    o.corpus = o.sounds = o.voices = false;
    o.threads = 1;
    QByteArray atTheKill;
    int total = 0;
    o.progress = [&](int done, int all) {
        total = all;
        if (atTheKill.isEmpty() && done > 0 && done < all) {
            QFile f(manifestFile);
            if (f.open(QIODevice::ReadOnly))
                atTheKill = f.readAll();
        }
    };
    const BuildReport first = ResourceBuilder(o).run();
    QVERIFY(first.ok());
    if (atTheKill.isEmpty())
        QSKIP("the run ended before any progress report in its middle");
    // What a kill at that moment leaves: the journal so far, and the files made since (they are on
    // disk, but not in the manifest, so they are made again).
    const Manifest journal = [&] {
        QFile f(manifestFile);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(atTheKill);
        f.close();
        return Manifest::load(root);
    }();
    QVERIFY(journal.size() > 0);
    QVERIFY(journal.size() < first.planned);

    o.progress = {};
    const BuildReport again = ResourceBuilder(o).run();
    QVERIFY(again.ok());
    QCOMPARE(again.upToDate, int(journal.size()));
    QCOMPARE(again.made, first.planned - int(journal.size()));
    for (const QString& path : again.madePaths)
        QVERIFY2(!journal.contains(path), qPrintable(path));
}

void TestResourceBuilder::journalLineCutByAKillIsPassedOver()
{
    const QString root = m_dir.filePath(u"journal"_s);
    QVERIFY(QDir().mkpath(root));
    for (const QString& name : {u"a.bmp"_s, u"b.bmp"_s, u"c.bmp"_s})
        QVERIFY(writeText(QDir(root).filePath(name), name));
    QVERIFY(Manifest::journal(root, u"a.bmp"_s, u"recette-a"_s));
    QVERIFY(Manifest::journal(root, u"b.bmp"_s, u"recette-b"_s));
    // Killed in the middle of the next line.
    const QString file = QDir(root).filePath(QString::fromUtf16(Manifest::kFileName));
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::Append));
        f.write("c.bmp\trecette-c\t5");
    }
    Manifest m = Manifest::load(root);
    QVERIFY(m.isUpToDate(root, u"a.bmp"_s, u"recette-a"_s));
    QVERIFY(m.isUpToDate(root, u"b.bmp"_s, u"recette-b"_s));
    QVERIFY(!m.isUpToDate(root, u"c.bmp"_s, u"recette-c"_s));
    // The next run's lines start on a line of their own; a later line for a path wins.
    QVERIFY(Manifest::journal(root, u"c.bmp"_s, u"recette-c"_s));
    QVERIFY(Manifest::journal(root, u"a.bmp"_s, u"recette-a2"_s));
    m = Manifest::load(root);
    QVERIFY(m.isUpToDate(root, u"c.bmp"_s, u"recette-c"_s));
    QVERIFY(m.isUpToDate(root, u"a.bmp"_s, u"recette-a2"_s));
    QCOMPARE(m.size(), 3);
}

void TestResourceBuilder::faultWritesNothing_data()
{
    QTest::addColumn<QString>("corpusAddition"); // appended to the corpus source
    QTest::addColumn<QString>("voiceAddition"); // a script file of its own
    QTest::addColumn<QString>("cjkFont");
    QTest::addColumn<QString>("voice");
    QTest::addColumn<QString>("strokes"); // the stroke data's folder, when not the fixture's
    QTest::addColumn<QByteArray>("rabbit"); // the rabbit's drawing in the emoji package, when not the fixture's
    QTest::addColumn<QString>("expected"); // in one of the faults
    QTest::newRow("corpus source fault") << u"\n= 4\nfr: sans les autres langues | 2\n"_s << QString() << QString()
                                         << QString() << QString() << QByteArray() << u"01-essai.txt:"_s;
    QTest::newRow("voice script fault") << QString() << u"= AideXX.WAV\npour: rien\n"_s << QString() << QString()
                                        << QString() << QByteArray() << u"99-faute.txt:1"_s;
    QTest::newRow("font missing") << QString() << QString() << u"Police Absente Partout"_s << QString() << QString()
                                  << QByteArray() << u"installez le paquet Debian fonts-noto-cjk"_s;
    QTest::newRow("voice missing") << QString() << QString() << QString() << u"zz-nulle-part"_s << QString()
                                   << QByteArray() << u"installez le paquet Debian espeak-ng-data"_s;
    QTest::newRow("stroke data not installed")
        << QString() << QString() << QString() << QString() << u"node_modules/hanzi-writer-data"_s << QByteArray()
        << u"introuvables dans node_modules/hanzi-writer-data : lancez "
           u"scripts/install-deps.sh"_s;
    // The emoji of an image without its drawing, or with one that is no drawing: the text's file, the
    // package's file and why.
    QTest::newRow("emoji drawing missing")
        << QString() << QString() << QString() << QString() << QString() << QByteArray("")
        << u"01-essai.txt:21: emoji « 🐇 » : fichier 1f407.svg "
           u"du paquet @twemoji/svg : fichier introuvable"_s;
    QTest::newRow("emoji drawing unreadable")
        << QString() << QString() << QString() << QString() << QString() << QByteArray("<svg><rect")
        << u"01-essai.txt:21: emoji « 🐇 » : fichier 1f407.svg du paquet @twemoji/svg : dessin SVG illisible"_s;
}

void TestResourceBuilder::faultWritesNothing()
{
    QFETCH(QString, corpusAddition);
    QFETCH(QString, voiceAddition);
    QFETCH(QString, cjkFont);
    QFETCH(QString, voice);
    QFETCH(QString, strokes);
    QFETCH(QByteArray, rabbit);
    QFETCH(QString, expected);
    const QString corpusFile = m_corpus + u"/01-essai.txt"_s;
    const QString faultFile = m_voices + u"/99-faute.txt"_s;
    QVERIFY(writeText(corpusFile, QString::fromUtf16(kCorpus) + corpusAddition));
    if (!voiceAddition.isEmpty())
        QVERIFY(writeText(faultFile, voiceAddition));
    const auto before = snapshot(m_root);
    const QByteArray manifest = digestOf(QDir(m_root).filePath(QString::fromUtf16(Manifest::kFileName)));

    BuildOptions o = options();
    o.force = true; // everything would be made again, were it not for the fault
    if (!cjkFont.isEmpty())
        o.fonts.cjk = cjkFont;
    if (!voice.isEmpty())
        o.speech.voice = voice;
    if (!strokes.isEmpty())
        o.strokeSource = strokes;
    if (!rabbit.isNull()) {
        o.emojiSource
            = m_dir.filePath(u"twemoji-"_s + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-'));
        QVERIFY(EmojiFixture::writePackage(o.emojiSource, {u"1f415.svg"_s}));
        QFile f(o.emojiSource + u"/1f407.svg"_s);
        QVERIFY(rabbit.isEmpty() || (f.open(QIODevice::WriteOnly) && f.write(rabbit) == rabbit.size()));
    }
    const BuildReport r = ResourceBuilder(o).run();

    QFile::remove(faultFile);
    QVERIFY(writeText(corpusFile, QString::fromUtf16(kCorpus)));
    QVERIFY(!r.ok());
    QVERIFY(!r.faults.isEmpty());
    QCOMPARE(r.made, 0);
    QVERIFY2(r.faults.join(u"\n"_s).contains(expected), qPrintable(r.faults.join(u"\n"_s)));
    QCOMPARE(snapshot(m_root), before);
    QCOMPARE(digestOf(QDir(m_root).filePath(QString::fromUtf16(Manifest::kFileName))), manifest);
}

// Script files that describe no sound at all (empty, or blank lines only) hold no fault of their own:
// every voice the program needs is then reported missing, and nothing is made.
void TestResourceBuilder::voiceFilesWithoutScriptsWriteNothing()
{
    const QString voices = m_dir.filePath(u"empty-voices"_s);
    QVERIFY(QDir().mkpath(voices));
    QVERIFY(writeText(voices + u"/01-vide.txt"_s, u"\n\n"_s));
    const auto before = snapshot(m_root);

    BuildOptions o = options();
    o.voiceSource = voices;
    o.force = true;
    const BuildReport r = ResourceBuilder(o).run();

    QVERIFY(!r.ok());
    QCOMPARE(r.made, 0);
    const QString faults = r.faults.join(u"\n"_s);
    QVERIFY2(faults.contains(u"AidePE.WAV : aucun texte à dire pour ce fichier"_s), qPrintable(faults));
    QCOMPARE(snapshot(m_root), before);
}

// The extract holds the characters of the corpus that the package has, each as the package draws it;
// the others are left out (their still picture is all the program shows).
void TestResourceBuilder::strokeDataHoldsTheCharactersThePackageHas()
{
    const StrokeLibrary lib = StrokeLibrary::load(QDir(m_root).filePath(u"Traits/Traits.tsv"_s));
    QCOMPARE(lib.size(), 2);
    QCOMPARE(lib.source(), u"hanzi-writer-data 2.0.1 (Make Me a Hanzi, Arphic Public License)"_s);
    QCOMPARE(lib.strokes(U'小')->strokes, StrokeFixture::parsed(StrokeFixture::kShi).strokes);
    QVERIFY(lib.contains(U'子'));
    QVERIFY(!lib.contains(U'狗'));
    // The licence goes with the data.
    QFile licence(QDir(m_root).filePath(u"Traits/ARPHICPL.TXT"_s));
    QVERIFY(licence.open(QIODevice::ReadOnly));
    QCOMPARE(licence.readAll(), QByteArray("ARPHIC PUBLIC LICENSE (essai)\n"));

    QList<char32_t> missing;
    StrokeExtraction::extract(m_strokes, StrokeExtraction::corpusCharacters(m_texts), &missing);
    QCOMPARE(missing, (QList<char32_t> {U'兔', U'叫', U'在', U'狗'}));
    // Without the option, no stroke data is planned at all.
    BuildOptions o = options();
    o.strokeSource.clear();
    o.corpus = o.sounds = o.voices = false;
    o.root = m_dir.filePath(u"sans-traits"_s);
    const BuildReport r = ResourceBuilder(o).run();
    QVERIFY(r.ok());
    QVERIFY(!QFileInfo::exists(QDir(o.root).filePath(u"Traits/Traits.tsv"_s)));
    QCOMPARE(r.madeByKind.count(ResourceNames::Kind::StrokeData), 0U);
}

void TestResourceBuilder::strokeDataMadeAgainForAnotherPackage()
{
    BuildOptions o = options();
    o.corpus = o.sounds = o.voices = false;
    o.root = m_dir.filePath(u"traits"_s);
    const QString package = m_dir.filePath(u"autre-paquet"_s);
    QVERIFY(StrokeFixture::writePackage(package, {U'小'}));
    o.strokeSource = package;
    QVERIFY(ResourceBuilder(o).run().ok());
    QCOMPARE(ResourceBuilder(o).run().made, 0);
    // A new version of the package: its three files, and nothing else, are made again.
    QVERIFY(writeText(package + u"/package.json"_s, u"{\"name\": \"hanzi-writer-data\", \"version\": \"2.0.2\"}"_s));
    const BuildReport r = ResourceBuilder(o).run();
    QVERIFY(r.ok());
    QStringList made = r.madePaths;
    made.sort();
    QStringList expected = StrokeExtraction::paths();
    expected.sort();
    QCOMPARE(made, expected);
}

// A tree made beside one made before: each file of the same recipe is a link to the one made before, and
// a file that differs is made in its place, the other tree left as it was.
void TestResourceBuilder::readyMadeFilesAreLinkedNotMade()
{
    BuildOptions o = options();
    o.root = m_dir.filePath(u"linked"_s);
    o.readyMade = m_root;
    const BuildReport linked = ResourceBuilder(o).run();
    QVERIFY2(linked.ok(), qPrintable((linked.faults + linked.failures).join(u"\n"_s)));
    QCOMPARE(linked.linked, linked.planned);
    QVERIFY(QFileInfo::exists(QDir(o.root).filePath(QString::fromUtf16(kStampName))));
    for (const QString& path : ResourceNames::expectedFiles(m_texts)) {
        const QFileInfo file(QDir(o.root).filePath(path));
        QVERIFY2(file.isSymLink(), qPrintable(path));
        QCOMPARE(file.canonicalFilePath(), QFileInfo(QDir(m_root).filePath(path)).canonicalFilePath());
    }

    // An installed program has no npm package: the ready-made tree's stroke data is linked as it is.
    BuildOptions installed = options();
    installed.root = m_dir.filePath(u"linked-without-package"_s);
    installed.readyMade = m_root;
    installed.strokeSource = m_dir.filePath(u"no-package"_s);
    installed.emojiSource = m_dir.filePath(u"no-package"_s);
    const BuildReport withoutPackage = ResourceBuilder(installed).run();
    QVERIFY2(withoutPackage.ok(), qPrintable((withoutPackage.faults + withoutPackage.failures).join(u"\n"_s)));
    QCOMPARE(withoutPackage.linked, withoutPackage.planned);
    QVERIFY(withoutPackage.warnings.isEmpty());
    QVERIFY(QFileInfo(QDir(installed.root).filePath(u"Traits/Traits.tsv"_s)).isSymLink());
    QVERIFY(QFileInfo(QDir(installed.root).filePath(ResourceNames::imageDrawingPath(1))).isSymLink());

    // One script changed: its voice is made here, in place of the link; the first tree keeps its own.
    const QString ready = QDir(m_root).filePath(u"AidePE.WAV"_s);
    const QByteArray readyDigest = digestOf(ready);
    const QString voices = m_dir.filePath(u"voices-changed"_s);
    QVERIFY(QDir().mkpath(voices));
    for (const QString& name : QDir(m_voices).entryList({u"*.txt"_s}, QDir::Files)) {
        QFile f(QDir(m_voices).filePath(name));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(f.readAll());
        text.replace(u"Remplacez les"_s, u"Changez les"_s);
        QVERIFY(writeText(QDir(voices).filePath(name), text));
    }
    o.voiceSource = voices;
    const BuildReport again = ResourceBuilder(o).run();
    QVERIFY(again.ok());
    QVERIFY(again.madePaths.contains(u"AidePE.WAV"_s));
    QCOMPARE(again.linked, 0);
    const QFileInfo made(QDir(o.root).filePath(u"AidePE.WAV"_s));
    QVERIFY(made.isFile() && !made.isSymLink());
    QCOMPARE(digestOf(ready), readyDigest);
}

// Without the emoji package and with no tree made beforehand, the images are drawn with the emoji font, as
// the run warns; a drawing left beside an image from a run with the package goes, or the program would show
// it instead of the image.
void TestResourceBuilder::withoutTheEmojiPackageImagesAreDrawnWithTheFont()
{
    BuildOptions o = options();
    o.root = m_dir.filePath(u"font-images"_s);
    o.corpus = o.sounds = o.voices = false;
    QVERIFY(ResourceBuilder(o).run().ok());
    const QString drawing = QDir(o.root).filePath(ResourceNames::imageDrawingPath(1));
    QVERIFY(QFile::exists(drawing));

    o.emojiSource = m_dir.filePath(u"no-package"_s);
    const BuildReport r = ResourceBuilder(o).run();
    QVERIFY2(r.ok(), qPrintable((r.faults + r.failures).join(u"\n"_s)));
    QVERIFY(r.madePaths.contains(ResourceNames::imagePath(1)));
    QCOMPARE(r.warnings.size(), 1);
    QVERIFY2(r.warnings[0].contains(u"2 image(s) dessinée(s) avec la police « Noto Color Emoji »"_s)
                 && r.warnings[0].contains(u"introuvables dans"_s),
             qPrintable(r.warnings[0]));
    QVERIFY(!QFile::exists(drawing));
    QVERIFY(!Manifest::load(o.root).contains(ResourceNames::imageDrawingPath(1)));
    const QImage image(QDir(o.root).filePath(ResourceNames::imagePath(1)));
    QCOMPARE(image.size(), QSize(Pictures::kImageWidth, Pictures::kImageHeight));
    QVERIFY(image.convertToFormat(QImage::Format_RGB32)
            != Pictures::svgEmojiImage(EmojiFixture::drawing()).convertToFormat(QImage::Format_RGB32));
}

// A run of some parts only that makes anything leaves the tree without its mark: only a run of every
// part puts it back, so that the program never takes a tree for whole while a part is being made.
void TestResourceBuilder::partialRunTakesTheMarkOfAWholeTreeAway()
{
    BuildOptions o = options();
    o.root = m_dir.filePath(u"partial"_s);
    o.readyMade = m_root;
    QVERIFY(ResourceBuilder(o).run().ok());
    const QString stamp = QDir(o.root).filePath(QString::fromUtf16(kStampName));
    QVERIFY(QFile::exists(stamp));
    QVERIFY(QFile::remove(QDir(o.root).filePath(u"DFR.BMP"_s)));
    BuildOptions pictures = o;
    pictures.corpus = pictures.sounds = pictures.voices = false;
    const BuildReport part = ResourceBuilder(pictures).run();
    QVERIFY(part.ok());
    QCOMPARE(part.madePaths, QStringList {u"DFR.BMP"_s});
    QVERIFY(!QFile::exists(stamp));
    const BuildReport whole = ResourceBuilder(o).run();
    QVERIFY(whole.ok());
    QCOMPARE(whole.made, 0);
    QVERIFY(QFile::exists(stamp));
}

void TestResourceBuilder::teacherTextsJoinOrReplaceTheShippedOnes_data()
{
    QTest::addColumn<bool>("replace");
    QTest::addColumn<int>("first"); // the number of the teacher's first text
    QTest::newRow("with the shipped texts") << false << 4;
    QTest::newRow("instead of the shipped texts") << true << 1;
}

// A teacher's folder: a spreadsheet of two texts, one pictured by a PNG file beside it, compiled with
// the shipped texts or instead of them; the shipped files of the same recipe are linked.
void TestResourceBuilder::teacherTextsJoinOrReplaceTheShippedOnes()
{
    QFETCH(bool, replace);
    QFETCH(int, first);
    const QString teacher = m_dir.filePath(replace ? u"teacher-instead"_s : u"teacher-with"_s);
    QVERIFY(QDir().mkpath(teacher));
    QVERIFY(writeText(teacher + u"/textes.csv"_s,
                      u"fr,gb,dl,es,ch,hz,image\n"
                      u"le hibou | 2,the owl | 2,die Eule | 2,el búho | 2,mao1tou2ying1 | 1,猫头鹰,1 hibou.png\n"
                      u"la gomme | 2,the eraser | 2,der Radiergummi | 2,la goma | 2,xiang4pi2 | 1,橡皮,\n"_s));
    QImage drawing(120, 240, QImage::Format_RGB32);
    drawing.fill(QColor(0x20, 0x60, 0xC0));
    QVERIFY(drawing.save(teacher + u"/hibou.png"_s));

    BuildOptions o = options();
    o.root = teacher + u"/tree"_s;
    o.teacherSource = teacher;
    o.replaceShipped = replace;
    o.readyMade = m_root;
    const BuildReport r = ResourceBuilder(o).run();
    QVERIFY2(r.ok(), qPrintable((r.faults + r.failures).join(u"\n"_s)));
    QVERIFY(QFile::exists(QDir(o.root).filePath(QString::fromUtf16(kStampName))));

    const auto corpus = Corpus::open(QDir(o.root).filePath(u"VKData.mdb"_s));
    QVERIFY(corpus);
    QVERIFY(corpus->SelectionDesTextes(u"Fam111111111"_s));
    QCOMPARE(corpus->selection().recordCount(), replace ? 2 : 5);
    // The picture drawn from the file, in the picture game's frame, and the teacher's texts spoken.
    const QImage picture(QDir(o.root).filePath(ResourceNames::imagePath(first)));
    QCOMPARE(picture.size(), QSize(Pictures::kImageWidth, Pictures::kImageHeight));
    QCOMPARE(picture.pixelColor(Pictures::kImageWidth / 2, Pictures::kImageHeight / 2), QColor(0x20, 0x60, 0xC0));
    QVERIFY(!QFile::exists(QDir(o.root).filePath(ResourceNames::imagePath(first + 1))));
    const QFileInfo sound(QDir(o.root).filePath(ResourceNames::textSoundPath(u"FR"_s, first + 1)));
    QVERIFY(sound.isFile() && !sound.isSymLink());
    // The shipped texts kept are linked, not made again; so are the voices.
    const QFileInfo shipped(QDir(o.root).filePath(ResourceNames::textSoundPath(u"FR"_s, 1)));
    QCOMPARE(shipped.isSymLink(), !replace);
    QVERIFY(QFileInfo(QDir(o.root).filePath(u"AidePE.WAV"_s)).isSymLink());
}

QTEST_MAIN(TestResourceBuilder)
#include "TestResourceBuilder.moc"
