// Texts read by number and the search of the corpus, on a small corpus written for each test.
#include "Fixtures.h"
#include "consult/Consultation.h"
#include "store/Database.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
// French texts of the corpus, numbered from 1; every other language from the fixture.
const QStringList kFrancais {u"l'eau est froide"_s,
                             u"50% de remise"_s,
                             u"a_b c"_s,
                             u"l'école est loin"_s,
                             u"a*b"_s,
                             u"ecole du soir"_s,
                             u"leau 50 ab"_s,
                             u"Œuvre d'ŒSTERREICH"_s,
                             u"un \"mot\" ?"_s,
                             u"LA STRASSE"_s};
} // namespace

class TestConsultation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void textIsLookedUpByNumberInAnyLanguage_data();
    void textIsLookedUpByNumberInAnyLanguage();
    void viewCaptionsAndFlags();
    void searchMatchesLiterallyWithoutCaseOrAccents_data();
    void searchMatchesLiterallyWithoutCaseOrAccents();
    void emptyOrUnmatchedSearchLeavesEveryTextToBrowse_data();
    void emptyOrUnmatchedSearchLeavesEveryTextToBrowse();
    void searchInAnotherLanguageUsesItsRow();
    void rowsSayWhichLanguagesATextHas();
    void browsingAndItsCaption();
    void aCorpusWithoutTheRecordSourceCannotBeSearched();
    void languageRowsOfTheWindow();

private:
    QList<int> nums(const Recherche& r) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Database> m_db;
};

void TestConsultation::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QList<CorpusText> texts;
    for (int i = 0; i < kFrancais.size(); ++i) {
        CorpusText t = fixtureText(i + 1, 1);
        t.text[3] = kFrancais[i];
        texts << t;
    }
    // Text 11 has no English.
    CorpusText t = fixtureText(11, 1);
    t.text[4].clear();
    texts << t;
    const QString path = m_dir->filePath(u"VKData.mdb"_s);
    QVERIFY(writeCorpus(path, texts));
    m_db = Database::open(path, Database::Mode::ReadOnly);
    QVERIFY(m_db);
}

void TestConsultation::cleanup()
{
    m_db.reset();
    m_dir.reset();
}

QList<int> TestConsultation::nums(const Recherche& r) const
{
    Recherche copy = r;
    QList<int> list;
    copy.premier();
    for (int i = 0; i < copy.nombre(); ++i) {
        list << copy.courante()->num;
        copy.suivant();
    }
    return list;
}

void TestConsultation::textIsLookedUpByNumberInAnyLanguage_data()
{
    QTest::addColumn<int>("num");
    QTest::addColumn<int>("langue");
    QTest::addColumn<QString>("texte");
    QTest::newRow("French") << 4 << 4 << u"l'école est loin"_s;
    QTest::newRow("German") << 4 << 2 << u"das Wort 4"_s;
    QTest::newRow("Spanish") << 9 << 3 << u"la palabra 9"_s;
    QTest::newRow("English") << 1 << 5 << u"the word 1"_s;
    QTest::newRow("Chinese letters") << 2 << 1 << u"shu ma"_s;
    QTest::newRow("no such number") << 99 << 4 << QString();
    QTest::newRow("no such language") << 4 << 6 << QString();
    QTest::newRow("language 0") << 4 << 0 << QString();
}

void TestConsultation::textIsLookedUpByNumberInAnyLanguage()
{
    QFETCH(int, num);
    QFETCH(int, langue);
    QFETCH(QString, texte);
    QCOMPARE(TexteDuNumero(*m_db, num, langue), texte);
}

void TestConsultation::viewCaptionsAndFlags()
{
    QStringList menu;
    QStringList flags;
    for (int n = 1; n <= 5; ++n) {
        menu << Voir::nomMenu(n);
        flags << Voir::drapeau(n);
    }
    // The German entry of the window's own menu is spelt as it always was.
    QCOMPARE(menu, (QStringList {u"Chinois"_s, u"Alemand"_s, u"Espagnol"_s, u"Français"_s, u"Anglais"_s}));
    QCOMPARE(
        flags,
        (QStringList {u"DrapeauC.BMP"_s, u"DrapeauD.BMP"_s, u"DrapeauE.BMP"_s, u"DrapeauF.BMP"_s, u"DrapeauG.BMP"_s}));
    QVERIFY(Voir::drapeau(0).isEmpty());
    QVERIFY(Voir::champ(6).isEmpty());
}

void TestConsultation::searchMatchesLiterallyWithoutCaseOrAccents_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QList<int>>("found");
    QTest::newRow("apostrophe") << u"l'eau"_s << QList<int> {1};
    QTest::newRow("percent is a percent") << u"50%"_s << QList<int> {2};
    QTest::newRow("underscore is an underscore") << u"a_b"_s << QList<int> {3};
    QTest::newRow("star is a star") << u"*"_s << QList<int> {5};
    QTest::newRow("question mark and quotes") << u"\"mot\" ?"_s << QList<int> {9};
    QTest::newRow("upper case with accent") << u"ÉCOLE"_s << QList<int> {4, 6};
    QTest::newRow("accent where the text has none") << u"écolé"_s << QList<int> {4, 6};
    QTest::newRow("ligature") << u"oeuvre"_s << QList<int> {8};
    QTest::newRow("sharp s") << u"straße"_s << QList<int> {10};
    QTest::newRow("blanks around are dropped") << u"  remise "_s << QList<int> {2};
    QTest::newRow("SQL is not run") << u"' or 1=1 --"_s << QList<int> {};
}

void TestConsultation::searchMatchesLiterallyWithoutCaseOrAccents()
{
    QFETCH(QString, texte);
    QFETCH(QList<int>, found);
    Recherche r;
    QVERIFY(r.charge(*m_db));
    const Recherche::Issue issue = r.cherche(Recherche::rangDe(u"Français"_s), texte);
    if (found.isEmpty()) {
        QCOMPARE(issue, Recherche::Issue::Aucun);
        return;
    }
    QCOMPARE(issue, Recherche::Issue::Trouve);
    QCOMPARE(nums(r), found);
    QVERIFY(Recherche::message(issue).isEmpty());
}

void TestConsultation::emptyOrUnmatchedSearchLeavesEveryTextToBrowse_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << QString()
                           << u"Vous devez remplir la case de recherche.Recherche Annulée tout les enregistrements "
                              "sont accéssibles."_s;
    QTest::newRow("blank") << u"   "_s
                           << u"Vous devez remplir la case de recherche.Recherche Annulée tout les enregistrements "
                              "sont accéssibles."_s;
    QTest::newRow("found nowhere") << u"zzz"_s
                                   << u"Il n'y a pas de texte correspondant à votre demande. Recherche Annulée tout "
                                      "les enregistrements sont accéssibles."_s;
}

void TestConsultation::emptyOrUnmatchedSearchLeavesEveryTextToBrowse()
{
    QFETCH(QString, texte);
    QFETCH(QString, message);
    Recherche r;
    QVERIFY(r.charge(*m_db));
    QVERIFY(r.cherche(4, u"eau"_s) == Recherche::Issue::Trouve);
    const Recherche::Issue issue = r.cherche(4, texte);
    QVERIFY(issue != Recherche::Issue::Trouve);
    QCOMPARE(Recherche::message(issue), message);
    QCOMPARE(r.nombre(), 11);
    QCOMPARE(r.position(), 1);
    QCOMPARE(r.courante()->num, 1);
}

void TestConsultation::searchInAnotherLanguageUsesItsRow()
{
    Recherche r;
    QVERIFY(r.charge(*m_db));
    QCOMPARE(r.cherche(Recherche::rangDe(u"Allemand"_s), u"WORT 1"_s), Recherche::Issue::Trouve);
    QCOMPARE(nums(r), (QList<int> {1, 10, 11}));
    QCOMPARE(r.cherche(Recherche::rangDe(u"Espagnol"_s), u"palabra 7"_s), Recherche::Issue::Trouve);
    QCOMPARE(nums(r), (QList<int> {7}));
    // The French text is not searched when German is asked for.
    QCOMPARE(r.cherche(Recherche::rangDe(u"Allemand"_s), u"l'eau"_s), Recherche::Issue::Aucun);
}

void TestConsultation::rowsSayWhichLanguagesATextHas()
{
    Recherche r;
    QVERIFY(r.charge(*m_db));
    r.dernier();
    const FicheTexte* f = r.courante();
    QCOMPARE(f->num, 11);
    // Window rows: Chinese, Spanish, German, French, English.
    QCOMPARE(f->texte[2], u"la palabra 11"_s);
    QCOMPARE(f->texte[3], u"das Wort 11"_s);
    QVERIFY(f->existe[1] && f->existe[2] && f->existe[3] && f->existe[4]);
    QVERIFY(!f->existe[5]);
}

void TestConsultation::browsingAndItsCaption()
{
    Recherche r;
    QVERIFY(r.charge(*m_db));
    QCOMPARE(r.cherche(4, u"e"_s), Recherche::Issue::Trouve);
    const int n = r.nombre();
    QVERIFY(n > 3);
    QCOMPARE(r.legende(), u"%1 Texte(s) Trouvé(s) / position :1"_s.arg(n));
    r.precedent();
    QCOMPARE(r.position(), 1);
    r.suivant();
    r.suivant();
    QCOMPARE(r.legende(), u"%1 Texte(s) Trouvé(s) / position :3"_s.arg(n));
    r.dernier();
    r.suivant();
    QCOMPARE(r.position(), n);
    r.premier();
    QCOMPARE(r.position(), 1);
}

void TestConsultation::aCorpusWithoutTheRecordSourceCannotBeSearched()
{
    const QString path = m_dir->filePath(u"autre.mdb"_s);
    {
        std::unique_ptr<Database> db = Database::create(path);
        QVERIFY(db);
        QSqlQuery q(db->connection());
        QVERIFY(q.exec(u"CREATE TABLE VKTextes (Num INTEGER, TFR TEXT)"_s));
    }
    std::unique_ptr<Database> db = Database::open(path, Database::Mode::ReadOnly);
    QVERIFY(db);
    Recherche r;
    QVERIFY(!r.charge(*db));
    QCOMPARE(r.nombre(), 0);
    QVERIFY(!r.courante());
    QCOMPARE(r.position(), 0);
}

void TestConsultation::languageRowsOfTheWindow()
{
    QStringList noms;
    QStringList flags;
    for (int r = 1; r <= 5; ++r) {
        noms << Recherche::nomLangue(r);
        flags << Recherche::drapeauLangue(r);
        QCOMPARE(Recherche::rangDe(Recherche::nomLangue(r)), r);
    }
    QCOMPARE(noms, (QStringList {u"Chinois"_s, u"Espagnol"_s, u"Allemand"_s, u"Français"_s, u"Anglais"_s}));
    QCOMPARE(flags, (QStringList {u"DCH.BMP"_s, u"DES.BMP"_s, u"DDL.BMP"_s, u"DFR.BMP"_s, u"DGB.BMP"_s}));
    QCOMPARE(Recherche::rangDe(u"Klingon"_s), 0);
}

QTEST_GUILESS_MAIN(TestConsultation)
#include "TestConsultation.moc"
