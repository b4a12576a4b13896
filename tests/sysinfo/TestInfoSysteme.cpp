// The system figures read from Linux's own files, on literal inputs and on this machine.
#include "sysinfo/InfoSysteme.h"

#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QSysInfo>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace InfoSysteme;

// Most slots feed a literal /proc or /etc text to one InfoSysteme parser or formatter and check
// the result; the last three compare the reports with what this machine itself gives.
class TestInfoSysteme : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void memoryIsReadInBytesAndSwapStandsForVirtual();
    void missingMemoryFiguresStayUnknown();
    void processorName_data();
    void processorName();
    void distributionName_data();
    void distributionName();
    void versionSaysAbsentWithoutDistribution();
    void mountedFilesystemsLeaveOutThoseWithoutDevice();
    void mountPointOfAPath_data();
    void mountPointOfAPath();
    void kilobytesAreGroupedByThrees_data();
    void kilobytesAreGroupedByThrees();
    void usedIsUnknownWhenAPartIsUnknown();
    void usedDiskSpaceLeavesOutTheReservedBlocks_data();
    void usedDiskSpaceLeavesOutTheReservedBlocks();
    void screenFigures();
    void thisMachinesMemoryMatchesProc();
    void thisMachinesDiskMatchesTheStorageInfo();
    void thisMachinesSystemIsLinuxWithItsKernel();
};

void TestInfoSysteme::memoryIsReadInBytesAndSwapStandsForVirtual()
{
    // Figures in /proc/meminfo are in kilobytes, so each expected value is the figure times 1024.
    const Memoire m
        = LitMemoire(u"MemTotal:       16316412 kB\nMemFree:         1000000 kB\n"
                     "MemAvailable:    8000000 kB\nSwapTotal:       2097148 kB\nSwapFree:        2000000 kB\n"_s);
    QCOMPARE(m.physiqueTotal, std::optional<quint64>(16316412ULL * 1024));
    // Available, not merely free: the page cache can be given back.
    QCOMPARE(m.physiqueLibre, std::optional<quint64>(8000000ULL * 1024));
    // SwapTotal and SwapFree fill the virtual memory figures.
    QCOMPARE(m.virtuelleTotal, std::optional<quint64>(2097148ULL * 1024));
    QCOMPARE(m.virtuelleLibre, std::optional<quint64>(2000000ULL * 1024));
}

void TestInfoSysteme::missingMemoryFiguresStayUnknown()
{
    // The swap total is not a number and MemAvailable is absent: both stay nullopt rather than
    // zero, while the readable MemTotal is kept.
    const Memoire m = LitMemoire(u"MemTotal: 1024 kB\nSwapTotal: x kB\n"_s);
    QCOMPARE(m.physiqueTotal, std::optional<quint64>(1024ULL * 1024));
    QVERIFY(!m.physiqueLibre);
    QVERIFY(!m.virtuelleTotal);
    // EnKo and Difference carry an unknown figure through to the text Indéterminé.
    QCOMPARE(EnKo(m.physiqueLibre), u"Indéterminé"_s);
    QCOMPARE(EnKo(Difference(m.physiqueTotal, m.physiqueLibre)), u"Indéterminé"_s);
    // An empty text yields no figure at all.
    QVERIFY(!LitMemoire(QString()).physiqueTotal);
}

void TestInfoSysteme::processorName_data()
{
    QTest::addColumn<QString>("cpuinfo");
    QTest::addColumn<QString>("name");
    // Only the first processor's model name is taken; the second block's Other is ignored.
    QTest::newRow("x86 model name, first processor")
        << u"processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t: Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz\n\n"
           "processor\t: 1\nmodel name\t: Other\n"_s
        << u"Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz"_s;
    // Older ARM kernels give the name under a capitalised Processor key.
    QTest::newRow("older ARM") << u"Processor\t: ARMv7 Processor rev 4 (v7l)\nBogoMIPS\t: 38.40\n"_s
                               << u"ARMv7 Processor rev 4 (v7l)"_s;
    QTest::newRow("POWER") << u"processor\t: 0\ncpu\t\t: POWER9 (raw), altivec supported\n"_s
                           << u"POWER9 (raw), altivec supported"_s;
    // With no name key the result is an empty string, not the part number.
    QTest::newRow("modern ARM names none") << u"processor\t: 0\nBogoMIPS\t: 48.00\nCPU part\t: 0xd08\n"_s << QString();
}

void TestInfoSysteme::processorName()
{
    QFETCH(QString, cpuinfo);
    QFETCH(QString, name);
    QCOMPARE(TypeProcesseur(cpuinfo), name);
}

void TestInfoSysteme::distributionName_data()
{
    QTest::addColumn<QString>("osRelease");
    QTest::addColumn<QString>("name");
    // PRETTY_NAME is preferred over NAME, and its quotes are removed.
    QTest::newRow("pretty name, quoted")
        << u"NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nVERSION_ID=\"12\"\n"_s
        << u"Debian GNU/Linux 12 (bookworm)"_s;
    // Without PRETTY_NAME, NAME and VERSION are joined by a blank; single quotes are removed too.
    QTest::newRow("name and version") << u"NAME=Alpine\nVERSION='3.19'\n"_s << u"Alpine 3.19"_s;
    // A backslash-escaped quote inside the value comes out as a plain quote.
    QTest::newRow("escaped quote") << u"PRETTY_NAME=\"Mon \\\"Linux\\\"\"\n"_s << u"Mon \"Linux\""_s;
    // Keys are matched whole: PRETTY_NAME_X is ignored and NAME is used.
    QTest::newRow("a longer key is not the key") << u"PRETTY_NAME_X=\"faux\"\nNAME=Vrai\n"_s << u"Vrai"_s;
    QTest::newRow("nothing") << QString() << QString();
}

void TestInfoSysteme::distributionName()
{
    QFETCH(QString, osRelease);
    QFETCH(QString, name);
    QCOMPARE(NomDistribution(osRelease), name);
}

void TestInfoSysteme::versionSaysAbsentWithoutDistribution()
{
    // The kernel release and the distribution name are joined by one blank.
    QCOMPARE(VersionSysteme(u"6.1.0-18-amd64"_s, u"Debian GNU/Linux 12 (bookworm)"_s),
             u"6.1.0-18-amd64 Debian GNU/Linux 12 (bookworm)"_s);
    QCOMPARE(VersionSysteme(u"6.1.0"_s, QString()), u"6.1.0 absent"_s);
    // A missing kernel release reads Indéterminé, still followed by absent.
    QCOMPARE(VersionSysteme(QString(), QString()), u"Indéterminé absent"_s);
}

void TestInfoSysteme::mountedFilesystemsLeaveOutThoseWithoutDevice()
{
    // Eight mount lines: pseudo filesystems, the root twice, a container overlay and a mount point
    // whose blank is written as \040.
    const QString mounts = u"sysfs /sys sysfs rw 0 0\nproc /proc proc rw 0 0\n/dev/sda2 / ext4 rw 0 0\n"
                           "tmpfs /run tmpfs rw 0 0\n/dev/sda1 /boot/efi vfat rw 0 0\n"
                           "/dev/sdb1 /media/clé\\040USB vfat rw 0 0\n/dev/sda2 / ext4 rw 0 0\n"
                           "overlay /var/lib/docker/x overlay rw 0 0\n"_s;
    const QString filesystems = u"nodev\tsysfs\nnodev\ttmpfs\nnodev\tproc\n\text4\n\tvfat\nnodev\toverlay\n"_s;
    const QList<Montage> m = LitMontages(mounts);
    // LitMontages keeps every line, the repeated root included.
    QCOMPARE(m.size(), 8);
    // Only the types marked nodev are returned, in the file's order.
    QStringList types = TypesSansPeripherique(filesystems);
    QCOMPARE(types, (QStringList {u"sysfs"_s, u"tmpfs"_s, u"proc"_s, u"overlay"_s}));
    // The table escapes blanks in octal.
    const QStringList points = SystemesDeFichiers(m, types);
    // Of the eight mounts, those of nodev types and the repeated root are dropped, leaving three
    // points in mount order.
    QCOMPARE(points.size(), 3);
    QCOMPARE(points[0], u"/"_s);
    QCOMPARE(points[1], u"/boot/efi"_s);
    QCOMPARE(points[2], u"/media/clé USB"_s);
}

void TestInfoSysteme::mountPointOfAPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("point");
    QTest::newRow("root") << u"/usr/share"_s << u"/"_s;
    // Both / and /home contain the path; the longer mount point is chosen.
    QTest::newRow("longest wins") << u"/home/eleve/vocarelle"_s << u"/home"_s;
    // Matching is by whole path components, so /homework falls under / only.
    QTest::newRow("a name sharing a prefix is not inside") << u"/homework/x"_s << u"/"_s;
    QTest::newRow("the mount point itself") << u"/home"_s << u"/home"_s;
    // The path is cleaned before matching, so .. and . do not mislead it.
    QTest::newRow("unclean path") << u"/home/../home/./a"_s << u"/home"_s;
}

void TestInfoSysteme::mountPointOfAPath()
{
    QFETCH(QString, path);
    QFETCH(QString, point);
    // Two mounts, / and /home, shared by every row.
    const QList<Montage> m = LitMontages(u"/dev/sda2 / ext4 rw 0 0\n/dev/sda3 /home ext4 rw 0 0\n"_s);
    QCOMPARE(PointDeMontage(path, m), point);
}

void TestInfoSysteme::kilobytesAreGroupedByThrees_data()
{
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << quint64(0) << u"0 Ko"_s;
    // EnKo divides by 1024 rounding down, so 1023 bytes give 0 Ko.
    QTest::newRow("under a kilobyte") << quint64(1023) << u"0 Ko"_s;
    QTest::newRow("three digits") << quint64(999 * 1024) << u"999 Ko"_s;
    // Digits are grouped by threes with a blank between groups.
    QTest::newRow("four digits") << quint64(1000 * 1024) << u"1 000 Ko"_s;
    // 5 GiB is 5 × 1024 × 1024 = 5 242 880 Ko; the byte count is past 32 bits.
    QTest::newRow("over four gigabytes") << quint64(5) * 1024 * 1024 * 1024 << u"5 242 880 Ko"_s;
    QTest::newRow("two terabytes") << quint64(2) * 1024 * 1024 * 1024 * 1024 << u"2 147 483 648 Ko"_s;
}

void TestInfoSysteme::kilobytesAreGroupedByThrees()
{
    QFETCH(quint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(EnKo(bytes), text);
}

void TestInfoSysteme::usedIsUnknownWhenAPartIsUnknown()
{
    // Difference is unknown when either side is unknown or when the result would go below zero.
    QCOMPARE(Difference(10, 4), std::optional<quint64>(6));
    QVERIFY(!Difference(std::nullopt, 4));
    QVERIFY(!Difference(10, std::nullopt));
    QVERIFY(!Difference(4, 10));
    // A default Espace has no figures, so its used space is unknown.
    QVERIFY(!Espace {}.utilise());
}

// Used is all blocks less the free ones, as df shows it; the blocks kept for the system are counted
// neither as used nor as free to the learner.
void TestInfoSysteme::usedDiskSpaceLeavesOutTheReservedBlocks_data()
{
    QTest::addColumn<quint64>("blocs");
    QTest::addColumn<quint64>("libres");
    QTest::addColumn<quint64>("disponibles");
    QTest::addColumn<quint64>("taille");
    QTest::addColumn<QStringList>("textes"); // total, used, free
    // 1000 blocks of 4096 bytes give 4 000 Ko in all; used is (1000 − 300) × 4 = 2 800 Ko; free is
    // the 250 available blocks, 1 000 Ko, not the 300 free ones.
    QTest::newRow("5 % kept for the system") << quint64(1000) << quint64(300) << quint64(250) << quint64(4096)
                                             << QStringList {u"4 000 Ko"_s, u"2 800 Ko"_s, u"1 000 Ko"_s};
    // The figures of a machine where "Utilisés" read 183 900 588 Ko against df's 20 268 992.
    QTest::newRow("large reserve") << quint64(200'000'000) << quint64(179'731'008) << quint64(16'099'412)
                                   << quint64(1024)
                                   << QStringList {u"200 000 000 Ko"_s, u"20 268 992 Ko"_s, u"16 099 412 Ko"_s};
    // With free equal to available, free shows all 300 blocks, 1 200 Ko.
    QTest::newRow("nothing kept") << quint64(1000) << quint64(300) << quint64(300) << quint64(4096)
                                  << QStringList {u"4 000 Ko"_s, u"2 800 Ko"_s, u"1 200 Ko"_s};
    // 3 000 000 blocks of 4096 bytes pass 4 GiB; used is 2 000 000 × 4 = 8 000 000 Ko and free 900
    // 000 × 4 = 3 600 000 Ko.
    QTest::newRow("over four gigabytes") << quint64(3'000'000) << quint64(1'000'000) << quint64(900'000)
                                         << quint64(4096)
                                         << QStringList {u"12 000 000 Ko"_s, u"8 000 000 Ko"_s, u"3 600 000 Ko"_s};
    // More free blocks than blocks in all make used unknown rather than wrapping, while total and
    // free still show.
    QTest::newRow("more free than all") << quint64(10) << quint64(20) << quint64(20) << quint64(4096)
                                        << QStringList {u"40 Ko"_s, u"Indéterminé"_s, u"80 Ko"_s};
}

void TestInfoSysteme::usedDiskSpaceLeavesOutTheReservedBlocks()
{
    QFETCH(quint64, blocs);
    QFETCH(quint64, libres);
    QFETCH(quint64, disponibles);
    QFETCH(quint64, taille);
    QFETCH(QStringList, textes);
    // Block counts and the block size in bytes go in; the used figure is read through utilise().
    const Espace e = EspaceDesBlocs(blocs, libres, disponibles, taille);
    QCOMPARE((QStringList {EnKo(e.total), EnKo(e.utilise()), EnKo(e.libre)}), textes);
}

void TestInfoSysteme::screenFigures()
{
    // At 96 and 120 dots per inch, 1440 twips per inch give 1440 / 96 = 15 twips per pixel across
    // and 1440 / 120 = 12 down.
    const Ecran e = EcranDe(1280, 1024, 96.0, 120.0);
    // 1280 pixels × 15 = 19200 twips wide.
    QCOMPARE(EnTexte(e.largeurPixels * e.twipsParPixelX), u"19200"_s);
    QCOMPARE(EnTexte(e.twipsParPixelX), u"15"_s);
    QCOMPARE(EnTexte(e.twipsParPixelY), u"12"_s);
    // A whole value is written without a decimal part.
    QCOMPARE(EnTexte(1440.0 / 144.0 * 1.5), u"15"_s);
    // 1440 / 110 = 13.0909… is written as 13.091.
    QCOMPARE(EnTexte(1440.0 / 110.0), u"13.091"_s);
}

void TestInfoSysteme::thisMachinesMemoryMatchesProc()
{
    QFile f(u"/proc/meminfo"_s);
    // Skipped, not failed, where there is no /proc.
    if (!f.open(QIODevice::ReadOnly))
        QSKIP("no /proc/meminfo here");
    quint64 totalKb = 0;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith("MemTotal:"))
            totalKb = line.mid(9).trimmed().split(' ').first().toULongLong();
    }
    QVERIFY(totalKb > 0);
    const Rapport r = RapportSysteme();
    // The report must show the same total, as formatted by EnKo.
    QCOMPARE(r.physiqueTotal, EnKo(totalKb * 1024));
    QVERIFY(r.physiqueLibre.endsWith(u" Ko"_s));
    QVERIFY(!r.processeur.isEmpty());
}

void TestInfoSysteme::thisMachinesDiskMatchesTheStorageInfo()
{
    const QString here = QDir::currentPath();
    // QStorageInfo gives a second reading of the same volume to compare with.
    const QStorageInfo storage(here);
    QVERIFY(storage.isValid());
    const Espace e = EspaceDisque(here);
    QVERIFY(e.total && e.libre);
    // The total is in bytes, so it must equal bytesTotal exactly.
    QCOMPARE(qint64(*e.total), storage.bytesTotal());
    const RapportDisque d = RapportEspace(here);
    QCOMPARE(d.total, EnKo(quint64(storage.bytesTotal())));
    // The disk shown is the root path of the volume holding the folder.
    QCOMPARE(d.disque, storage.rootPath());
    // A folder that does not exist yields no figure and the text Indéterminé.
    QVERIFY(!EspaceDisque(u"/no/such/folder/here"_s).total);
    QCOMPARE(RapportEspace(u"/no/such/folder/here"_s).total, u"Indéterminé"_s);
}

void TestInfoSysteme::thisMachinesSystemIsLinuxWithItsKernel()
{
    const Rapport r = RapportSysteme();
    QCOMPARE(r.systeme, u"Linux"_s);
    // The version starts with the running kernel release and a blank, as VersionSysteme builds it.
    QVERIFY2(r.version.startsWith(QSysInfo::kernelVersion() + u' '), qPrintable(r.version));
    QVERIFY(!r.lecteurs.isEmpty());
}

QTEST_GUILESS_MAIN(TestInfoSysteme)
#include "TestInfoSysteme.moc"
