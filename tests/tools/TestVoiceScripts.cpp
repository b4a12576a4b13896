/*
 * Feeds voice scripts given as text to LitScriptsVoix and checks the scripts and faults it leaves
 * in a VoiceScriptResult. ValideScriptsVoix then compares the parsed names with a list of file
 * names and adds its own faults to the same result, so it is called on a result that has already
 * been parsed. The last test runs both on the data/voices folder against ResourceNames::voices().
 */
#include "ResourceNames.h"
#include "VoiceScripts.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The scripts of the spoken files: what the parser keeps, where it reports faults, and that the
// scripts of data/voices make exactly the files the program opens.
class TestVoiceScripts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsBlocks();
    void faultsNameTheirLine_data();
    void faultsNameTheirLine();
    void validationComparesNames_data();
    void validationComparesNames();
    void dataVoicesCoverExactlyTheProgramsVoices();
};

// "durée: 2,5" with a comma reads as 2.5, and a block without durée gets 0.0. Lines without an @
// mark are joined by a space into one segment, while each @ starts a new segment at its time.
// a.line is 2, the "= A.WAV" line after the comment, so lines count from 1 and comments count.
void TestVoiceScripts::readsBlocks()
{
    const QString content = u"# commentaire\n"
                            u"= A.WAV\n"
                            u"pour: essai\n"
                            u"durée: 2,5\n"
                            u"Bonjour\n"
                            u"à tous.\n"
                            u"\n"
                            u"= B.wav\n"
                            u"pour: repères\n"
                            u"@ 0\n"
                            u"Un.\n"
                            u"@ 12.5\n"
                            u"Deux.\n"_s;
    VoiceScriptResult r;
    LitScriptsVoix(u"v.txt"_s, content, &r);
    QVERIFY2(r.faults.isEmpty(), qPrintable(r.faults.value(0).toString()));
    QCOMPARE(r.scripts.size(), 2);
    const VoiceScript& a = r.scripts[0];
    QCOMPARE(a.name, u"A.WAV"_s);
    QCOMPARE(a.purpose, u"essai"_s);
    QCOMPARE(a.maxSeconds, 2.5);
    QCOMPARE(a.line, 2);
    QCOMPARE(a.segments.size(), 1);
    QCOMPARE(a.segments[0].text, u"Bonjour à tous."_s);
    const VoiceScript& b = r.scripts[1];
    QCOMPARE(b.maxSeconds, 0.0);
    QCOMPARE(b.segments.size(), 2);
    QCOMPARE(b.segments[1].at, 12.5);
    QCOMPARE(b.segments[1].text, u"Deux."_s);
    // The recipe changes with what is said and when, so that a changed script is spoken again.
    VoiceScript moved = b;
    // Moving only the time of a segment, with the same words, must change the recipe.
    moved.segments[1].at = 13.0;
    QVERIFY(moved.recipe() != b.recipe());
    // find matches "b.WAV" to "B.wav", so lookup ignores case.
    QVERIFY(r.find(u"b.WAV"_s));
}

// The line is where the fault is reported. For "nothing to say" it is 1, block A holding only
// pour:. For "described twice" it is 5, where "a.wav" repeats "A.WAV" despite the different case.
void TestVoiceScripts::faultsNameTheirLine_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("message");
    QTest::newRow("text before any block") << u"\nBonjour\n= A.WAV\npour: x\nSalut\n"_s << 2 << u"hors d'un bloc"_s;
    QTest::newRow("block without a name") << u"=\npour: x\nSalut\n"_s << 1 << u"nom de fichier manquant"_s;
    QTest::newRow("no purpose") << u"# x\n= A.WAV\nSalut\n"_s << 2 << u"pour:"_s;
    QTest::newRow("nothing to say") << u"= A.WAV\npour: x\n= B.WAV\npour: y\nSalut\n"_s << 1 << u"aucun texte"_s;
    QTest::newRow("duration not a number") << u"= A.WAV\npour: x\ndurée: deux\nSalut\n"_s << 3 << u"durée invalide"_s;
    QTest::newRow("duration zero") << u"= A.WAV\npour: x\ndurée: 0\nSalut\n"_s << 3 << u"durée invalide"_s;
    QTest::newRow("marks going back") << u"= A.WAV\npour: x\n@ 5\nUn.\n@ 3\nDeux.\n"_s << 5
                                      << u"repère de temps invalide"_s;
    QTest::newRow("mark equal to the text before it")
        << u"= A.WAV\npour: x\nUn.\n@ 0\nDeux.\n"_s << 4 << u"repère de temps invalide"_s;
    QTest::newRow("mark with nothing after it")
        << u"= A.WAV\npour: x\n@ 0\nUn.\n@ 4\n@ 8\nDeux.\n"_s << 5 << u"sans texte"_s;
    QTest::newRow("file described twice")
        << u"= A.WAV\npour: x\nUn.\n\n= a.wav\npour: y\nDeux.\n"_s << 5 << u"déjà décrit"_s;
}

void TestVoiceScripts::faultsNameTheirLine()
{
    QFETCH(QString, content);
    QFETCH(int, line);
    QFETCH(QString, message);
    VoiceScriptResult r;
    LitScriptsVoix(u"voix.txt"_s, content, &r);
    QStringList all;
    bool found = false;
    // A match anywhere passes, since one bad block may bring several faults. The first fault's
    // text must begin with the file name and a colon.
    for (const VoiceFault& f : std::as_const(r.faults)) {
        all << f.toString();
        found = found || (f.line == line && f.message.contains(message));
    }
    QVERIFY2(found, qPrintable(all.join(u" / "_s)));
    QVERIFY(r.faults.first().toString().startsWith(u"voix.txt:"_s));
}

// The program's names are A.WAV and b.wav, and each faulty row expects exactly one fault. In
// "spelt otherwise", a.wav differs from A.WAV only by case, so the fault asks for the program's
// spelling.
void TestVoiceScripts::validationComparesNames_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("message"); // empty: no fault
    QTest::newRow("exact") << u"= A.WAV\npour: x\nUn.\n= b.wav\npour: y\nDeux.\n"_s << QString();
    QTest::newRow("one missing") << u"= A.WAV\npour: x\nUn.\n"_s << u"b.wav : aucun texte"_s;
    QTest::newRow("one the program does not open")
        << u"= A.WAV\npour: x\nUn.\n= b.wav\npour: y\nDeux.\n= C.WAV\npour: z\nTrois.\n"_s
        << u"C.WAV : fichier que le programme n'ouvre pas"_s;
    QTest::newRow("spelt otherwise") << u"= a.wav\npour: x\nUn.\n= b.wav\npour: y\nDeux.\n"_s
                                     << u"écrivez le nom comme le programme"_s;
}

void TestVoiceScripts::validationComparesNames()
{
    QFETCH(QString, content);
    QFETCH(QString, message);
    VoiceScriptResult r;
    LitScriptsVoix(u"voix.txt"_s, content, &r);
    // Parsing must be clean, so every fault after it comes from validation.
    QVERIFY(r.faults.isEmpty());
    ValideScriptsVoix({u"A.WAV"_s, u"b.wav"_s}, &r);
    if (message.isEmpty()) {
        QVERIFY(r.faults.isEmpty());
        return;
    }
    QCOMPARE(r.faults.size(), 1);
    QVERIFY2(r.faults[0].message.contains(message), qPrintable(r.faults[0].toString()));
}

void TestVoiceScripts::dataVoicesCoverExactlyTheProgramsVoices()
{
    VoiceScriptResult r = LitRepertoireVoix(qEnvironmentVariable("VOCARELLE_SOURCE_DIR") + u"/data/voices"_s);
    const QStringList names = ResourceNames::voices();
    ValideScriptsVoix(names, &r);
    QStringList faults;
    for (const VoiceFault& f : std::as_const(r.faults))
        faults << f.toString();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u"\n"_s)));
    // Besides no fault, the counts must be equal, one script for each name.
    QCOMPARE(r.scripts.size(), names.size());
}

QTEST_GUILESS_MAIN(TestVoiceScripts)
#include "TestVoiceScripts.moc"
