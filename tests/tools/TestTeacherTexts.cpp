// A teacher's own texts, the way a teacher goes: a folder holding a spreadsheet of three texts (one
// pictured by a PNG file beside it) checked and compiled by the real setup program into the learner's
// own tree; the program, told no tree, takes that one; a text played to its end in the real main window
// with its sounds from that tree; the texts removed again, and the program back on its own tree.
#include "Fixtures.h"
#include "core/Session.h"
#include "games/LetterBoardView.h"
#include "mainwindow/Demarage.h"
#include "mainwindow/VklanguesFrm.h"
#include "store/Locations.h"
#include "store/SettingsStore.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

class TestTeacherTexts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void checkedCompiledPlayedAndRemoved();

private:
    // Runs the real setup program with the learner's folders of this test; its output in `out`.
    int setup(const QStringList& arguments, QString* out = nullptr);

    QTemporaryDir m_dir;
};

int TestTeacherTexts::setup(const QStringList& arguments, QString* out)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(qEnvironmentVariable("VOCARELLE_BIN_DIR") + u"/vocarelle-setup"_s, arguments);
    if (!p.waitForFinished(120000))
        return -1;
    if (out)
        *out = QString::fromUtf8(p.readAll());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

void TestTeacherTexts::checkedCompiledPlayedAndRemoved()
{
    // The learner's folders, for the programs this test starts and for the program it runs itself.
    const QString data = m_dir.filePath(u"data"_s);
    const QString config = m_dir.filePath(u"config"_s);
    qputenv("XDG_DATA_HOME", QFile::encodeName(data));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    const QString tree = data + u"/vocarelle"_s;
    const QString configDir = config + u"/vocarelle"_s;

    // The teacher's folder: the spreadsheet, and the picture it names.
    const QString texts = m_dir.filePath(u"mes-textes"_s);
    QVERIFY(QDir().mkpath(texts));
    QVERIFY(QFile::copy(qEnvironmentVariable("VOCARELLE_SOURCE_DIR") + u"/tests/tools/enseignant/textes.csv"_s,
                        texts + u"/textes.csv"_s));
    QImage drawing(160, 120, QImage::Format_RGB32);
    drawing.fill(QColor(0xC0, 0x40, 0x20));
    QVERIFY(drawing.save(texts + u"/cartable.png"_s));

    // Checked, then compiled instead of the shipped texts.
    QString said;
    QCOMPARE(setup({u"--check-corpus"_s, u"--corpus"_s, texts, u"--replace"_s}, &said), 0);
    QVERIFY2(said.contains(u"3 textes lus, 0 défaut(s)."_s), qPrintable(said));
    QVERIFY(!QFileInfo::exists(tree));
    QCOMPARE(setup({u"--corpus"_s, texts, u"--replace"_s}, &said), 0);
    QVERIFY2(Locations::isComplete(tree), qPrintable(said));
    QVERIFY(QFileInfo(tree + u"/SonsFr/FR003.Wav"_s).isFile());
    QVERIFY(QFileInfo(tree + u"/Images/Img002.BMP"_s).isFile());

    // The program, told no tree, runs on the learner's, with the settings the setup program made.
    FakeServices fakes;
    Session session;
    Locations locations(Locations::Options {configDir, {}});
    locations.setDriveLister([] { return QStringList(); });
    QCOMPARE(locations.resourceRoot(), tree);
    {
        auto store = SettingsStore::open(configDir + u"/VKini.mdb"_s);
        QVERIFY(store);
        store->EcritGeneral(u"Presentation"_s, u"GNum"_s, 1);
    }
    QVERIFY(QDir::setCurrent(tree));
    {
        Demarage demarage(session, fakes.services, locations);
        demarage.setFirstGame(1);
        QCOMPARE(demarage.Main(), 0);
        VklanguesFrm* main = demarage.mainWindow();
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        // The check of the files found all of the three texts' files: nothing to report.
        QVERIFY2(fakes.messages.texts.isEmpty(), qPrintable(fakes.messages.texts.join(u'\n')));
        QVERIFY(session.NumTexte >= 1 && session.NumTexte <= 3);

        // The hangman played to the end of its text: each row given by its flag, its sound then heard.
        LetterBoardView* board = nullptr;
        for (LetterBoardView* v : main->findChildren<LetterBoardView*>()) {
            if (v->isVisible())
                board = v;
        }
        QVERIFY(board);
        const qint16 played = session.NumTexte;
        fakes.sound.played.clear();
        for (int slot = 1; slot <= 3; ++slot)
            QTest::mouseClick(board->flag(slot), Qt::RightButton);
        const QString number = u"%1.Wav"_s.arg(played, 3, 10, QChar(u'0'));
        QStringList fromTree;
        for (const QString& path : std::as_const(fakes.sound.played)) {
            if (path.startsWith(tree + u'/') && path.endsWith(number) && QFileInfo(path).isFile())
                fromTree << path;
        }
        QVERIFY2(fromTree.size() >= 3, qPrintable(fakes.sound.played.join(u'\n')));
    }
    QDir::setCurrent(QDir::tempPath());

    // Removed again: the tree is gone, and the program is back on its own.
    QCOMPARE(setup({u"--remove-corpus"_s}, &said), 0);
    QVERIFY2(!QFileInfo::exists(tree), qPrintable(said));
    QVERIFY(Locations(Locations::Options {configDir, {}}).resourceRoot() != tree);
}

QTEST_MAIN(TestTeacherTexts)
#include "TestTeacherTexts.moc"
