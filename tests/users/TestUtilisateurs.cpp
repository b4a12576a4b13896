// The five user slots as stored in the General table.
#include "store/SettingsStore.h"
#include "users/Utilisateurs.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

class TestUtilisateurs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void slotOneIsCorrected_data();
    void slotOneIsCorrected();
    void namesAreStoredExactly();
    void panelOfAUser_data();
    void panelOfAUser();

private:
    // One temporary directory serves every test function, so each database file in it needs a name
    // of its own.
    QTemporaryDir m_dir;
    std::unique_ptr<SettingsStore> m_store;
};

void TestUtilisateurs::init()
{
    // The file is named after the running test function, and init runs before each one, so every
    // test starts from its own default database in the shared directory.
    const QString path = m_dir.filePath(u"VKini-%1.mdb"_s.arg(QLatin1StringView(QTest::currentTestFunction())));
    // Removing any file already at that path lets createDefault build a new one from nothing.
    QFile::remove(path);
    QVERIFY(SettingsStore::createDefault(path, m_dir.path()));
    m_store = SettingsStore::open(path);
    QVERIFY(m_store);
}

void TestUtilisateurs::slotOneIsCorrected_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<int>("actif");
    QTest::addColumn<QString>("nomCorrige");
    QTest::addColumn<QStringList>("messages");
    const QString sansNom = u"L'utilisateur N° 1 doit avoir un nom."_s;
    const QString inactif = u"L'utilisateur N° 1 ne doit pas être désactivé."_s;
    // Slot 1 must have a name and be active; a good slot passes with no message and its name
    // unchanged.
    QTest::newRow("fine") << u"Zoé"_s << 1 << u"Zoé"_s << QStringList {};
    // A name of blanks alone counts as no name and is replaced by "Ilvano".
    QTest::newRow("blanks only") << u"   "_s << 1 << u"Ilvano"_s << QStringList {sansNom};
    // Only the active flag is corrected here: the name keeps its surrounding spaces.
    QTest::newRow("inactive") << u" Zoé "_s << 0 << u" Zoé "_s << QStringList {inactif};
    // With both faults, the name message comes before the activity message.
    QTest::newRow("both, name first") << QString() << 0 << u"Ilvano"_s << QStringList {sansNom, inactif};
}

void TestUtilisateurs::slotOneIsCorrected()
{
    QFETCH(QString, nom);
    QFETCH(int, actif);
    QFETCH(QString, nomCorrige);
    QFETCH(QStringList, messages);
    FichesUtilisateurs f;
    f[0] = {nom, actif};
    // Slot 4 is left blank and inactive to show that the correction touches slot 1 only.
    f[3] = {QString(), 0};
    QCOMPARE(CorrigeUtilisateurs(f), messages);
    QCOMPARE(f[0].nom, nomCorrige);
    // Whatever the row, slot 1 is active after the correction.
    QCOMPARE(f[0].actif, 1);
    QCOMPARE(f[3].actif, 0);
}

void TestUtilisateurs::namesAreStoredExactly()
{
    FichesUtilisateurs f;
    f[0] = {u"Zoé d'Arc"_s, 1};
    // Spaces around a name are neither trimmed on writing nor on reading.
    f[1] = {u"  Paul  "_s, 1};
    // A name holding quotes and SQL text must come back exactly as it was written.
    f[2] = {u"Robert'); DROP TABLE General; --"_s, 0};
    // A null name on an active slot other than 1 is stored as it is, with no correction on
    // writing.
    f[3] = {QString(), 1};
    f[4] = {u"Éloïse"_s, 0};
    QString error;
    QVERIFY2(EcritUtilisateurs(*m_store, f, &error), qPrintable(error));
    const FichesUtilisateurs lues = LitUtilisateurs(*m_store);
    for (std::size_t i = 0; i < 5; ++i) {
        QCOMPARE(lues[i].nom, f[i].nom);
        QCOMPARE(lues[i].actif, f[i].actif);
    }
}

void TestUtilisateurs::panelOfAUser_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<int>("niveau2");
    QTest::addColumn<int>("niveau3");
    QTest::addColumn<QStringList>("langues");
    QTest::addColumn<QStringList>("niveaux");
    // Language 1 always reads as "Parlé couramment" in both rows; the levels are only given for
    // languages 2 and 3.
    QTest::newRow("usual") << QStringList {u"FR"_s, u"GB"_s, u"CH"_s} << 2 << 0
                           << QStringList {u"Français"_s, u"Anglais"_s, u"Chinois"_s}
                           << QStringList {u"Parlé couramment"_s, u"Parlé moyennement"_s, u"Consulter sans jouer"_s};
    // An unknown code, a null code and a level of 9 each give an empty string rather than failing;
    // the lowercase code "dl" still gives "Allemand".
    QTest::newRow("damaged") << QStringList {u"XX"_s, u"dl"_s, QString()} << 0 << 9
                             << QStringList {QString(), u"Allemand"_s, QString()}
                             << QStringList {u"Parlé couramment"_s, QString(), QString()};
}

void TestUtilisateurs::panelOfAUser()
{
    QFETCH(QStringList, codes);
    QFETCH(int, niveau2);
    QFETCH(int, niveau3);
    QFETCH(QStringList, langues);
    QFETCH(QStringList, niveaux);
    // The values are written into Utilisateur4's base, and Utilisateur1 is opened again before
    // reading, so PanneauDe has to read the user it is given rather than whichever base is
    // currently open.
    QVERIFY(m_store->OuvreBaseUtilisateur(u"Utilisateur4"_s));
    for (int i = 0; i < 3; ++i)
        QVERIFY(m_store->EcritUtilisateur(u"Langue%1"_s.arg(i + 1), u"Txt"_s, codes[i]));
    QVERIFY(m_store->EcritUtilisateur(u"Langue2Niveau"_s, u"Num"_s, niveau2));
    QVERIFY(m_store->EcritUtilisateur(u"Langue3Niveau"_s, u"Num"_s, niveau3));
    QVERIFY(m_store->OuvreBaseUtilisateur(u"Utilisateur1"_s));
    const PanneauUtilisateur p = PanneauDe(*m_store, u"Utilisateur4"_s);
    QCOMPARE((QStringList {p.langues[0], p.langues[1], p.langues[2]}), langues);
    QCOMPARE((QStringList {p.niveaux[0], p.niveaux[1], p.niveaux[2]}), niveaux);
}

QTEST_GUILESS_MAIN(TestUtilisateurs)
#include "TestUtilisateurs.moc"
