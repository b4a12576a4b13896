/*
 * Tests StartupVerification, the start-up check of the resource files, on a temporary tree of
 * empty files written by writeResourceTree. Message boxes come from FakeServices, which records
 * each text and title and answers from messages.answers; starting a program is replaced by a
 * lambda that records each launch and returns m_setupStarts; removable media are temporary
 * directories that the Locations drive lister returns. Each test builds the Session's directories
 * with ChargementDesChemins, removes a few files, runs VerificationDesFichiers and then checks the
 * messages, the caption and progress signals, the launches and which Session directories moved to
 * a medium. After deleting a file the Locations file cache has to be cleared so the check sees the
 * tree as it now is.
 */
#include "Fixtures.h"
#include "core/Session.h"
#include "store/Locations.h"
#include "store/StartupVerification.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
bool touch(const QString& path)
{
    QFile f(path);
    // Creates or empties the file; returns false when it cannot be opened for writing.
    return f.open(QIODevice::WriteOnly);
}

// Every file the check looks for, as empty files, with names in another case than the program asks;
// only those of texts 1 … `upTo` when it is given.
bool writeResourceTree(const QString& root, int upTo = 0)
{
    // One resource group: its directory, file prefix, extension and the number of its last file.
    struct Dir
    {
        const char16_t* dir;
        const char16_t* prefix;
        const char16_t* ext;
        int last;
    };
    // The six groups in the order the check reports them, written in cases other than the
    // program's: 96 Chinese sounds and 509 files for each of the other five groups.
    const Dir dirs[] {{u"sonsch", u"ch", u"wav", 96},  {u"SONSDL", u"DL", u"WAV", 509},
                      {u"SonsEs", u"es", u"Wav", 509}, {u"sonsFR", u"Fr", u"wav", 509},
                      {u"SonsGb", u"GB", u"wav", 509}, {u"caracteres", u"ch", u"bmp", 509}};
    for (const Dir& d : dirs) {
        const QString dir = root + u'/' + QString::fromUtf16(d.dir);
        if (!QDir().mkpath(dir))
            return false;
        // With upTo, every group stops at that number, past 96 even for the Chinese sounds; upTo 3
        // writes three files per group.
        for (int k = 1; k <= (upTo > 0 ? upTo : d.last); ++k) {
            // The number is padded to three digits: prefix DL, k 7 and extension WAV give
            // DL007.WAV.
            const QString name
                = QString::fromUtf16(d.prefix) + u"%1."_s.arg(k, 3, 10, QChar(u'0')) + QString::fromUtf16(d.ext);
            if (!touch(dir + u'/' + name))
                return false;
        }
    }
    return true;
}

// One recorded call of the program starter: the program path and its arguments.
struct Launch
{
    QString program;
    QStringList arguments;
};
} // namespace

// The check of the resource files on a temporary tree of empty files, with scripted message boxes and
// removable media made of temporary directories.
class TestStartupVerification : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void checkedFileNames_data();
    void checkedFileNames();
    void allFilesPresent();
    void missingGermanSoundsWithoutMedium();
    void passerEndsTheCheckAtOnce_data();
    void passerEndsTheCheckAtOnce();
    void mediumFoundSwitchesOnlyTheGroupConcerned_data();
    void mediumFoundSwitchesOnlyTheGroupConcerned();
    void answerYesRunsTheSetupProgram();
    void answerYesWithoutSetupProgramGoesOn();
    void teacherCorpusIsCheckedUpToItsLastText_data();
    void teacherCorpusIsCheckedUpToItsLastText();

private:
    void removeFile(const QString& relative);
    // A removable medium holding the given files (relative paths), listed as present.
    QString addMedium(const QString& name, const QStringList& files);
    std::unique_ptr<StartupVerification> makeVerification();

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root;
    // Mount points the drive lister returns, in the order addMedium appended them.
    QStringList m_media;
    std::unique_ptr<FakeServices> m_fakes;
    std::unique_ptr<Session> m_session;
    std::unique_ptr<Locations> m_locations;
    QList<Launch> m_launches;
    // What the program starter reports back; init resets it to true.
    bool m_setupStarts {true};
};

void TestStartupVerification::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_root = m_dir->filePath(u"Vocarelle"_s);
    QVERIFY(writeResourceTree(m_root));
    QVERIFY(QDir().mkpath(m_dir->filePath(u"config"_s)));
    m_media.clear();
    m_launches.clear();
    m_setupStarts = true;
    m_fakes = std::make_unique<FakeServices>();
    m_session = std::make_unique<Session>();
    // RepWindows points at the config directory, which answerYesRunsTheSetupProgram expects after
    // --config.
    m_session->RepWindows = m_dir->filePath(u"config"_s);
    ChargementDesChemins(*m_session, m_root);
    m_locations = std::make_unique<Locations>(Locations::Options {m_dir->filePath(u"config"_s), m_root});
    // The lister reads m_media at each call, so media added after init are seen.
    m_locations->setDriveLister([this] { return m_media; });
}

void TestStartupVerification::cleanup()
{
    m_locations.reset();
    m_dir.reset();
}

void TestStartupVerification::removeFile(const QString& relative)
{
    // The tree's case differs from the relative path, so the file is looked up through
    // files().find; clearing the cache afterwards keeps later lookups from returning the deleted
    // file.
    const QString found = m_locations->files().find(m_root + u'/' + relative);
    QVERIFY2(!found.isEmpty(), qPrintable(relative));
    QVERIFY(QFile::remove(found));
    m_locations->files().clear();
}

QString TestStartupVerification::addMedium(const QString& name, const QStringList& files)
{
    // Each medium is a directory under media/ whose files are created empty, parent directories
    // included.
    const QString mount = m_dir->filePath(u"media/"_s + name);
    QDir().mkpath(mount);
    for (const QString& f : files) {
        QDir().mkpath(QFileInfo(mount + u'/' + f).absolutePath());
        touch(mount + u'/' + f);
    }
    m_media << mount;
    return mount;
}

std::unique_ptr<StartupVerification> TestStartupVerification::makeVerification()
{
    auto v = std::make_unique<StartupVerification>(*m_session, m_fakes->services, *m_locations);
    // The event pump does nothing here; passerEndsTheCheckAtOnce replaces it to act during the
    // check.
    v->setEventPump([] {});
    v->setProgramStarter([this](const QString& program, const QStringList& arguments) {
        m_launches << Launch {program, arguments};
        return m_setupStarts;
    });
    return v;
}

void TestStartupVerification::checkedFileNames_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("expected");
    // checkedFile builds names in the program's own case from the Session's directories: group 2
    // and k 7 give /r/SonsDl/DL007.Wav.
    QTest::newRow("seventh German sound") << 2 << 7 << u"/r/SonsDl/DL007.Wav"_s;
    QTest::newRow("last Chinese sound") << 1 << 96 << u"/r/SonsCh/CH096.Wav"_s;
    QTest::newRow("English sound 42") << 5 << 42 << u"/r/SonsGb/GB042.Wav"_s;
    QTest::newRow("last character picture") << 6 << 509 << u"/r/Caracteres/CH509.Bmp"_s;
}

void TestStartupVerification::checkedFileNames()
{
    QFETCH(int, group);
    QFETCH(int, k);
    QFETCH(QString, expected);
    Session s;
    ChargementDesChemins(s, u"/r"_s);
    QCOMPARE(StartupVerification::checkedFile(s, group, k), expected);
}

void TestStartupVerification::allFilesPresent()
{
    // A copy of the Session taken before the check, to show its directories were not switched.
    const Session before = *m_session;
    auto v = makeVerification();
    QSignalSpy captions(v.get(), &StartupVerification::groupCaptionChanged);
    QSignalSpy progress(v.get(), &StartupVerification::progressChanged);
    QVERIFY(v->VerificationDesFichiers());

    QVERIFY(m_fakes->messages.texts.isEmpty());
    QVERIFY(m_launches.isEmpty());
    QCOMPARE(v->loadingText(), u"Chargement et vérification du logiciel"_s);
    QStringList shown;
    for (const auto& c : captions)
        shown << c.at(0).toString();
    QCOMPARE(
        shown,
        (QStringList {u"Vérification des fichiers sons Chinois"_s, u"Vérification des fichiers sons Allemand"_s,
                      u"Vérification des fichiers sons Espagnol"_s, u"Vérification des fichiers sons Français"_s,
                      u"Vérification des fichiers sons Anglais"_s, u"Vérification des fichiers caractères Chinois"_s}));
    // Both bars end full: within a file's step of their 5000 twips (the group bar just passes it).
    QVERIFY2(v->overallWidth() > 4990.0 && v->overallWidth() < 5010.0, qPrintable(QString::number(v->overallWidth())));
    QVERIFY2(v->groupWidth() > 4990.0 && v->groupWidth() < 5010.0, qPrintable(QString::number(v->groupWidth())));
    // From the first file on (its first width, 10, is wider than one file's step), the overall bar
    // only grows.
    double last = 0.0;
    for (qsizetype i = 2; i < progress.count(); ++i) {
        QVERIFY(progress.at(i).at(0).toDouble() >= last);
        last = progress.at(i).at(0).toDouble();
    }
    // 1 + 6 + 96 + 5 × 509 = 2648 emissions: one for each file checked plus seven more.
    QCOMPARE(progress.count(), 1 + 6 + 96 + 5 * 509);
    QCOMPARE(m_session->RepSonsDL, before.RepSonsDL);
    QCOMPARE(m_session->RepImages, before.RepImages);
    // No medium was looked for, so RacineCDRom stays empty.
    QVERIFY(m_session->RacineCDRom.isEmpty());
}

void TestStartupVerification::missingGermanSoundsWithoutMedium()
{
    // Three German sounds go, from the start, middle and end of the group; the advice counts all
    // three.
    removeFile(u"SonsDl/DL007.Wav"_s);
    removeFile(u"SonsDl/DL250.Wav"_s);
    removeFile(u"SonsDl/DL509.Wav"_s);
    const Session before = *m_session;
    auto v = makeVerification();
    QSignalSpy captions(v.get(), &StartupVerification::groupCaptionChanged);
    // No to "insert the medium", then No to the advice to reinstall.
    QVERIFY(v->VerificationDesFichiers());

    // One medium prompt for the group, then the advice with the error count, titled by the group's
    // caption.
    QCOMPARE(m_fakes->messages.texts,
             (QStringList {
                 u"Veuillez insérer le CD ROM dans votre lecteur pour accéder à toutes les options."_s,
                 u"Attention, 3 erreur(s) lors du chargement des fichiers. Vous devriez réinstaller le logiciel."_s}));
    QCOMPARE(m_fakes->messages.titles,
             (QStringList {u"Erreur en accès au CD ROM"_s, u"Vérification des fichiers sons Allemand"_s}));
    QVERIFY(m_launches.isEmpty());
    // The check went on to the last group, and the directories stay on disk.
    QCOMPARE(captions.count(), 6);
    QCOMPARE(m_session->RepSonsDL, before.RepSonsDL);
    QCOMPARE(m_session->RepImages, before.RepImages);
}

void TestStartupVerification::passerEndsTheCheckAtOnce_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("number");
    // The pump stops the check at the given group and file; 509 is the last German file, and group
    // 1 file 1 is before any file was checked.
    QTest::newRow("during group 2") << 2 << 300;
    QTest::newRow("on the last German file") << 2 << 509;
    QTest::newRow("before the first file") << 1 << 1;
}

void TestStartupVerification::passerEndsTheCheckAtOnce()
{
    QFETCH(int, group);
    QFETCH(int, number);
    removeFile(u"SonsDl/DL007.Wav"_s);
    removeFile(u"SonsDl/DL400.Wav"_s);
    auto v = makeVerification();
    QSignalSpy captions(v.get(), &StartupVerification::groupCaptionChanged);
    StartupVerification* pv = v.get();
    Session* s = m_session.get();
    // "Passer" is pressed while the events of that file are handled.
    v->setEventPump([pv, s, group, number] {
        if (pv->currentGroup() == group && pv->currentNumber() == number)
            s->VerificationContinue = kFalse;
    });
    QVERIFY(v->VerificationDesFichiers());
    QVERIFY(m_fakes->messages.texts.isEmpty());
    QCOMPARE(v->currentGroup(), group);
    QCOMPARE(v->currentNumber(), number);
    // One caption per group begun, so stopping in group 2 leaves two.
    QCOMPARE(captions.count(), group);
}

void TestStartupVerification::mediumFoundSwitchesOnlyTheGroupConcerned_data()
{
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("mediumDir");
    // Each row removes a file of one group; the medium's directory for that group must replace
    // only that Session member.
    QTest::newRow("Chinese sound") << u"SonsCh/CH050.Wav"_s << u"RepSonsCH"_s << u"SonsCH"_s;
    QTest::newRow("English sound") << u"SonsGb/GB001.Wav"_s << u"RepSonsGB"_s << u"SonsGB"_s;
    QTest::newRow("character picture") << u"Caracteres/CH333.Bmp"_s << u"RepCaracteres"_s << u"Caracteres"_s;
}

void TestStartupVerification::mediumFoundSwitchesOnlyTheGroupConcerned()
{
    QFETCH(QString, missing);
    QFETCH(QString, member);
    QFETCH(QString, mediumDir);
    removeFile(missing);
    // A medium without the probe file comes first and is passed over.
    addMedium(u"CLE USB"_s, {u"photos/a.jpg"_s});
    // This medium holds the probe file x25/test.wav, so it is the one chosen.
    const QString medium = addMedium(u"VOCARELLE"_s, {u"x25/test.wav"_s});
    const Session before = *m_session;
    auto v = makeVerification();
    QVERIFY(v->VerificationDesFichiers());

    QVERIFY(m_fakes->messages.texts.isEmpty());
    const QString root = medium + u'/';
    // The medium root keeps its trailing slash, and its Images, Aide and Ressources directories
    // take over.
    QCOMPARE(m_session->RacineCDRom, root);
    QCOMPARE(m_session->RepImages, root + u"Images"_s);
    QCOMPARE(m_session->RepAide, root + u"Aide"_s);
    QCOMPARE(m_session->RepRessources, root + u"Ressources"_s);
    // Each Session directory member paired with its name, so that only the member named by the row
    // may move to the medium.
    const std::pair<const char16_t*, QString Session::*> dirs[] {
        {u"RepSonsCH", &Session::RepSonsCH}, {u"RepSonsDL", &Session::RepSonsDL},
        {u"RepSonsES", &Session::RepSonsES}, {u"RepSonsFR", &Session::RepSonsFR},
        {u"RepSonsGB", &Session::RepSonsGB}, {u"RepCaracteres", &Session::RepCaracteres}};
    for (const auto& [name, ptr] : dirs) {
        if (QString::fromUtf16(name) == member)
            QCOMPARE((*m_session).*ptr, root + mediumDir);
        else
            QCOMPARE((*m_session).*ptr, before.*ptr);
    }
}

void TestStartupVerification::answerYesRunsTheSetupProgram()
{
    removeFile(u"SonsDl/DL100.Wav"_s);
    // A medium with the setup program but not the resource tree.
    const QString medium = addMedium(u"SETUP"_s, {u"Vocarelle-Setup"_s});
    QFile::setPermissions(medium + u"/Vocarelle-Setup"_s, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // No to inserting the medium, then Yes to reinstalling.
    m_fakes->messages.answers = {MessageBoxes::Answer::No, MessageBoxes::Answer::Yes};
    auto v = makeVerification();
    QSignalSpy captions(v.get(), &StartupVerification::groupCaptionChanged);

    // The program must end: the setup program was started.
    QVERIFY(!v->VerificationDesFichiers());
    QCOMPARE(m_launches.size(), 1);
    QCOMPARE(m_launches[0].program, medium + u"/Vocarelle-Setup"_s);
    // The setup program is given the config directory and the resource root.
    QCOMPARE(m_launches[0].arguments, (QStringList {u"--config"_s, m_session->RepWindows, u"--resources"_s, m_root}));
    QCOMPARE(m_fakes->messages.titles.last(), u"Vérification des fichiers sons Allemand"_s);
    // Nothing more is checked after the setup program was started.
    QCOMPARE(captions.count(), 2);
}

void TestStartupVerification::answerYesWithoutSetupProgramGoesOn()
{
    removeFile(u"SonsEs/ES012.Wav"_s);
    // No to the medium, Yes to reinstalling, No to inserting the medium for the setup program.
    m_fakes->messages.answers = {MessageBoxes::Answer::No, MessageBoxes::Answer::Yes, MessageBoxes::Answer::No};
    auto v = makeVerification();
    QSignalSpy captions(v.get(), &StartupVerification::groupCaptionChanged);
    QVERIFY(v->VerificationDesFichiers());
    QVERIFY(m_launches.isEmpty());
    // With no setup program on any medium, the last message asks again for the medium and the
    // check carries on through all six groups.
    QCOMPARE(m_fakes->messages.texts.last(), u"Veuillez insérer le CD ROM dans votre lecteur et essayez à nouveau."_s);
    QCOMPARE(captions.count(), 6);
}

QTEST_GUILESS_MAIN(TestStartupVerification)
#include "TestStartupVerification.moc"

void TestStartupVerification::teacherCorpusIsCheckedUpToItsLastText_data()
{
    QTest::addColumn<int>("texts"); // in the corpus, and files written for them
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QStringList>("messages");
    // A complete three-text corpus, the same corpus without one German sound, and the full shipped
    // corpus of 510 texts.
    QTest::newRow("three texts, all there") << 3 << QString() << QStringList();
    QTest::newRow("three texts, a German sound missing")
        << 3 << u"SonsDl/DL002.Wav"_s << QStringList {StartupVerification::missingFilesMessage(1)};
    // The shipped corpus keeps the groups' own bounds: 96 Chinese sounds, 509 of the others.
    QTest::newRow("the shipped corpus") << 510 << u"SonsDl/DL509.Wav"_s
                                        << QStringList {StartupVerification::missingFilesMessage(1)};
}

void TestStartupVerification::teacherCorpusIsCheckedUpToItsLastText()
{
    QFETCH(int, texts);
    QFETCH(QString, removed);
    QFETCH(QStringList, messages);
    const QString root = m_dir->filePath(u"teacher"_s);
    // For 510 texts the full tree is written (upTo 0); otherwise each group gets one file per
    // text.
    QVERIFY(writeResourceTree(root, texts == 510 ? 0 : texts));
    // The Session's directories move to the new tree instead of the one init wrote.
    ChargementDesChemins(*m_session, root);
    if (!removed.isEmpty()) {
        QVERIFY(QFile::remove(m_locations->files().find(root + u'/' + removed)));
        m_locations->files().clear();
    }
    auto v = makeVerification();
    // setDernierTexte bounds the check: each group stops at the smaller of the last text and its
    // own count.
    v->setDernierTexte(texts);
    QSignalSpy progress(v.get(), &StartupVerification::progressChanged);
    QVERIFY(v->VerificationDesFichiers());
    // No to "insert the medium" comes first when a file is missing.
    QStringList advice = m_fakes->messages.texts;
    // Only the reinstall advice, which starts with Attention, is compared; the medium prompt
    // before it is dropped.
    advice.removeIf([](const QString& t) { return !t.startsWith(u"Attention"_s); });
    QCOMPARE(advice, messages);
    // For three texts 1 + 6 + 3 + 5 × 3 = 25; for 510 texts 1 + 6 + 96 + 5 × 509 = 2648.
    QCOMPARE(progress.count(), 1 + 6 + std::min(texts, 96) + 5 * std::min(texts, 509));
}
