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

// Qt Test case for the functions that read a text by number and for Recherche, the search and
// browsing over the corpus, each test working on a small corpus written into a temporary folder
// and opened read-only.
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
    void searchKeepsTheTildeOfN_data();
    void searchKeepsTheTildeOfN();
    void chineseIsFoundByCharactersTonesOrBarePinyin_data();
    void chineseIsFoundByCharactersTonesOrBarePinyin();
    void chineseIsShownWithCharactersAndToneMarks();
    void searchInAnotherLanguageUsesItsRow();
    void rowsSayWhichLanguagesATextHas();
    void browsingAndItsCaption();
    void aCorpusWithoutTheRecordSourceCannotBeSearched();
    void languageRowsOfTheWindow();

private:
    // Walks a copy of the search, so the caller's current position is left untouched.
    QList<int> nums(const Recherche& r) const;
    // A corpus of its own: texts 1 … 11 as the fixture's, 12 "un año" 狗 gou3, 13 "un ano" 沟 gou1,
    // 14 "le maître" 老师 lao3shi1.
    std::unique_ptr<Database> chinese();

    // Holds the corpus files; it is deleted after the database in cleanup().
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Database> m_db;
};

void TestConsultation::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QList<CorpusText> texts;
    // Texts 1 to 10 take their French (index 3) from kFrancais and everything else from the
    // fixture.
    for (int i = 0; i < kFrancais.size(); ++i) {
        CorpusText t = fixtureText(i + 1, 1);
        t.text[3] = kFrancais[i];
        texts << t;
    }
    // Text 11 has no English.
    CorpusText t = fixtureText(11, 1);
    // Text 11 loses its English (index 4), which later shows as a missing fifth row.
    t.text[4].clear();
    texts << t;
    const QString path = m_dir->filePath(u"VKData.mdb"_s);
    QVERIFY(writeCorpus(path, texts));
    m_db = Database::open(path, Database::Mode::ReadOnly);
    QVERIFY(m_db);
}

void TestConsultation::cleanup()
{
    // The database is closed before the folder holding its file is deleted.
    m_db.reset();
    m_dir.reset();
}

QList<int> TestConsultation::nums(const Recherche& r) const
{
    Recherche copy = r;
    QList<int> list;
    // Starts at the first result and steps nombre() times, collecting each current text number.
    copy.premier();
    for (int i = 0; i < copy.nombre(); ++i) {
        list << copy.courante()->num;
        copy.suivant();
    }
    return list;
}

std::unique_ptr<Database> TestConsultation::chinese()
{
    QList<CorpusText> texts;
    for (int n = 1; n <= 11; ++n)
        texts << fixtureText(n, 1);
    // Text 10 gets the same French text as in the main corpus so the sharp-s searches have
    // something to find.
    texts[9].text[3] = u"LA STRASSE"_s;
    const QList<std::tuple<QString, QString, QString>> chinois {{u"un año"_s, u"gou3"_s, u"狗"_s},
                                                                {u"un ano"_s, u"gou1"_s, u"沟"_s},
                                                                {u"le maître"_s, u"lao3shi1"_s, u"老师"_s}};
    for (const auto& [francais, pinyin, caracteres] : chinois) {
        // The numbers follow on from the eleven texts: 12, 13 and 14.
        CorpusText c = fixtureText(int(texts.size()) + 1, 1);
        c.text[3] = francais;
        // Index 0 holds the pinyin with tone digits, while hanzi holds the characters.
        c.text[0] = pinyin;
        c.hanzi = caracteres;
        for (auto& k : c.keys)
            k = {u"1"_s, QString(), QString()};
        texts << c;
    }
    const QString path = m_dir->filePath(u"chinois.mdb"_s);
    // A failed write gives nullptr, which the callers' QVERIFY catches.
    if (!writeCorpus(path, texts))
        return nullptr;
    return Database::open(path, Database::Mode::ReadOnly);
}

void TestConsultation::textIsLookedUpByNumberInAnyLanguage_data()
{
    // Languages are numbered 1 Chinese, 2 German, 3 Spanish, 4 French, 5 English; an unknown
    // number, language 0 or language 6 all give an empty string.
    QTest::addColumn<int>("num");
    QTest::addColumn<int>("langue");
    QTest::addColumn<QString>("texte");
    QTest::newRow("French") << 4 << 4 << u"l'école est loin"_s;
    QTest::newRow("German") << 4 << 2 << u"das Wort 4"_s;
    QTest::newRow("Spanish") << 9 << 3 << u"la palabra 9"_s;
    QTest::newRow("English") << 1 << 5 << u"the word 1"_s;
    // The Chinese row gives bare pinyin, with neither tone marks nor characters.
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
        // The view numbers its languages in a different order from the search rows, which run
        // Chinese, Spanish, German.
        menu << Voir::nomMenu(n);
        flags << Voir::drapeau(n);
    }
    // The German entry of the window's own menu is spelt as it always was.
    QCOMPARE(menu, (QStringList {u"Chinois"_s, u"Allemand"_s, u"Espagnol"_s, u"Français"_s, u"Anglais"_s}));
    QCOMPARE(
        flags,
        (QStringList {u"DrapeauC.BMP"_s, u"DrapeauD.BMP"_s, u"DrapeauE.BMP"_s, u"DrapeauF.BMP"_s, u"DrapeauG.BMP"_s}));
    // Numbers outside 1 … 5 give empty names.
    QVERIFY(Voir::drapeau(0).isEmpty());
    QVERIFY(Voir::champ(6).isEmpty());
}

void TestConsultation::searchMatchesLiterallyWithoutCaseOrAccents_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QList<int>>("found");
    // Quotes, %, _, * and ? are plain characters, never patterns, and the SQL-like text finds
    // nothing at all.
    QTest::newRow("apostrophe") << u"l'eau"_s << QList<int> {1};
    QTest::newRow("percent is a percent") << u"50%"_s << QList<int> {2};
    QTest::newRow("underscore is an underscore") << u"a_b"_s << QList<int> {3};
    QTest::newRow("star is a star") << u"*"_s << QList<int> {5};
    QTest::newRow("question mark and quotes") << u"\"mot\" ?"_s << QList<int> {9};
    // "ÉCOLE" finds both text 4, "l'école est loin", and text 6, "ecole du soir", because case and
    // accents are folded on both sides.
    QTest::newRow("upper case with accent") << u"ÉCOLE"_s << QList<int> {4, 6};
    QTest::newRow("accent where the text has none") << u"écolé"_s << QList<int> {4, 6};
    // The ligature Œ matches "oe", and ß matches "ss".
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
        // An empty expected list means the search must report Aucun; no results are read in that
        // case.
        QCOMPARE(issue, Recherche::Issue::Aucun);
        return;
    }
    QCOMPARE(issue, Recherche::Issue::Trouve);
    QCOMPARE(nums(r), found);
    // A successful search has no message to show.
    QVERIFY(Recherche::message(issue).isEmpty());
}

void TestConsultation::searchKeepsTheTildeOfN_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QList<int>>("found");
    // The letter games fold ñ to N; the search does not: "año" (a year) is not "ano".
    QTest::newRow("año") << u"año"_s << QList<int> {12};
    QTest::newRow("capital Ñ") << u"AÑO"_s << QList<int> {12};
    QTest::newRow("ano") << u"ano"_s << QList<int> {13};
    // Accents other than the tilde of ñ are still folded, so "maitre" finds "le maître".
    QTest::newRow("other accents still fold") << u"maitre"_s << QList<int> {14};
    QTest::newRow("ß and ss as one") << u"strasse"_s << QList<int> {10};
}

void TestConsultation::searchKeepsTheTildeOfN()
{
    QFETCH(QString, texte);
    QFETCH(QList<int>, found);
    const auto db = chinese();
    QVERIFY(db);
    Recherche r;
    QVERIFY(r.charge(*db));
    QCOMPARE(r.cherche(Recherche::rangDe(u"Français"_s), texte), Recherche::Issue::Trouve);
    QCOMPARE(nums(r), found);
}

void TestConsultation::chineseIsFoundByCharactersTonesOrBarePinyin_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QList<int>>("found");
    // All eleven fixture texts have the Chinese shū mǎ, so separated words with tone digits find
    // all of them.
    QList<int> shuMa;
    for (int n = 1; n <= 11; ++n)
        shuMa << n;
    QTest::newRow("characters") << u"狗"_s << QList<int> {12};
    QTest::newRow("two characters") << u"老师"_s << QList<int> {14};
    QTest::newRow("tone digit") << u"gou3"_s << QList<int> {12};
    QTest::newRow("another tone digit") << u"gou1"_s << QList<int> {13};
    QTest::newRow("tone mark") << u"gǒu"_s << QList<int> {12};
    // Without a tone, both gou3 and gou1 match; with a tone, only the syllable carrying it.
    QTest::newRow("bare pinyin, any tone") << u"gou"_s << QList<int> {12, 13};
    QTest::newRow("capitals") << u"GOU3"_s << QList<int> {12};
    QTest::newRow("digits over a word") << u"lao3shi1"_s << QList<int> {14};
    QTest::newRow("marks over a word") << u"lǎoshī"_s << QList<int> {14};
    // A marked syllable must keep its tone, while an unmarked one matches any tone.
    QTest::newRow("half marked") << u"lǎoshi"_s << QList<int> {14};
    QTest::newRow("one syllable of a word") << u"shi1"_s << QList<int> {14};
    QTest::newRow("words apart") << u"shu1 ma3"_s << shuMa;
    // A wrong tone digit, a wrong tone mark or an absent character each find nothing.
    QTest::newRow("wrong tone") << u"gou4"_s << QList<int> {};
    QTest::newRow("wrong mark") << u"lāo"_s << QList<int> {};
    QTest::newRow("character not there") << u"猫"_s << QList<int> {};
}

void TestConsultation::chineseIsFoundByCharactersTonesOrBarePinyin()
{
    QFETCH(QString, texte);
    QFETCH(QList<int>, found);
    const auto db = chinese();
    QVERIFY(db);
    Recherche r;
    QVERIFY(r.charge(*db));
    const Recherche::Issue issue = r.cherche(Recherche::rangDe(u"Chinois"_s), texte);
    QCOMPARE(issue, found.isEmpty() ? Recherche::Issue::Aucun : Recherche::Issue::Trouve);
    if (!found.isEmpty())
        QCOMPARE(nums(r), found);
}

void TestConsultation::chineseIsShownWithCharactersAndToneMarks()
{
    const auto db = chinese();
    QVERIFY(db);
    // Never bare pinyin: the characters, then the pinyin with its marks.
    QCOMPARE(TexteAffiche(*db, 12, 1), u"狗\ngǒu"_s);
    QCOMPARE(TexteAffiche(*db, 14, 1), u"老师\nlǎoshī"_s);
    QCOMPARE(TexteAffiche(*db, 2, 1), u"书马\nshū mǎ"_s);
    QCOMPARE(TexteAffiche(*db, 12, 4), u"un año"_s);
    Recherche r;
    QVERIFY(r.charge(*db));
    QCOMPARE(r.cherche(1, u"狗"_s), Recherche::Issue::Trouve);
    // Inside the search, the same Chinese row joins characters and marked pinyin with two spaces.
    QCOMPARE(r.courante()->affichage(1), u"狗  gǒu"_s);
    QCOMPARE(r.courante()->affichage(4), u"un año"_s);
    // The letters of the game's rows stay as the corpus holds them.
    QCOMPARE(TexteDuNumero(*db, 12, 1), u"gou"_s);
}

void TestConsultation::emptyOrUnmatchedSearchLeavesEveryTextToBrowse_data()
{
    QTest::addColumn<QString>("texte");
    QTest::addColumn<QString>("message");
    // An empty and a blank search share one message, and a search that finds nothing has a message
    // of its own.
    QTest::newRow("empty") << QString()
                           << u"Vous devez remplir la case de recherche. Recherche Annulée tous les enregistrements "
                              "sont accessibles."_s;
    QTest::newRow("blank") << u"   "_s
                           << u"Vous devez remplir la case de recherche. Recherche Annulée tous les enregistrements "
                              "sont accessibles."_s;
    QTest::newRow("found nowhere") << u"zzz"_s
                                   << u"Il n'y a pas de texte correspondant à votre demande. Recherche Annulée tous "
                                      "les enregistrements sont accessibles."_s;
}

void TestConsultation::emptyOrUnmatchedSearchLeavesEveryTextToBrowse()
{
    QFETCH(QString, texte);
    QFETCH(QString, message);
    Recherche r;
    QVERIFY(r.charge(*m_db));
    // A first search narrows the results, so the failing second search must be seen to restore all
    // 11 texts, at position 1 on text 1.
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
    // "WORT 1" also matches inside "das Wort 10" and "das Wort 11".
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
    // The last text is 11, the one with no English.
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
    // A single "e" finds more than three texts, so position 3 can be reached.
    QCOMPARE(r.cherche(4, u"e"_s), Recherche::Issue::Trouve);
    const int n = r.nombre();
    QVERIFY(n > 3);
    QCOMPARE(r.legende(), u"%1 Texte(s) Trouvé(s) / position :1"_s.arg(n));
    // Stepping back from the first text stays at 1, and stepping forward from the last stays at n.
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
        // The file holds only a VKTextes table with two columns, and charge() must refuse it.
        QVERIFY(q.exec(u"CREATE TABLE VKTextes (Num INTEGER, TFR TEXT)"_s));
    }
    std::unique_ptr<Database> db = Database::open(path, Database::Mode::ReadOnly);
    QVERIFY(db);
    Recherche r;
    QVERIFY(!r.charge(*db));
    // After a refused load the search is empty: count 0, no current text, position 0.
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
        // rangDe is the inverse of nomLangue for rows 1 to 5, and an unknown name gives 0.
        QCOMPARE(Recherche::rangDe(Recherche::nomLangue(r)), r);
    }
    QCOMPARE(noms, (QStringList {u"Chinois"_s, u"Espagnol"_s, u"Allemand"_s, u"Français"_s, u"Anglais"_s}));
    QCOMPARE(flags, (QStringList {u"DCH.BMP"_s, u"DES.BMP"_s, u"DDL.BMP"_s, u"DFR.BMP"_s, u"DGB.BMP"_s}));
    QCOMPARE(Recherche::rangDe(u"Klingon"_s), 0);
}

// No widgets are used here, so a console application object is enough.
QTEST_GUILESS_MAIN(TestConsultation)
#include "TestConsultation.moc"
