#include "ResourceNames.h"
#include "audio/Sons.h"
#include "core/InterfacePictures.h"
#include "core/Session.h"
#include "games/Drapeaux.h"
#include "games/GameBoard.h"
#include "games/Jeux.h"
#include "games/Resultat.h"
#include "text/Caracteres.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

// The setup program makes the files under the names the program asks for: the names the program
// spells in its own tables must all be in the setup's list, spelt the same way, and the text sounds
// and character pictures must be where the program looks for them.
class TestResourceNames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namesAreUniqueWithoutRegardToCase();
    void programsBareNamesAreMade_data();
    void programsBareNamesAreMade();
    void textFilesAreWhereTheProgramLooks();
};

namespace {
QSet<QString> bareNames()
{
    QSet<QString> names;
    for (const ResourceNames::BareName& b : ResourceNames::bareNames())
        names << QString::fromUtf16(b.name);
    return names;
}
} // namespace

void TestResourceNames::namesAreUniqueWithoutRegardToCase()
{
    // The program finds files without regard to case: two names differing by case would be one file.
    QSet<QString> folded;
    for (const QString& n : bareNames())
        QVERIFY2(!folded.contains(n.toLower()), qPrintable(n));
    for (const QString& n : bareNames())
        folded << n.toLower();
    QCOMPARE(folded.size(), ResourceNames::bareNames().size());
}

void TestResourceNames::programsBareNamesAreMade_data()
{
    QTest::addColumn<QString>("name");
    for (const JeuInfo& jeu : listeDesJeux())
        QTest::addRow("rules of %s", qPrintable(jeu.nom)) << jeu.voix;
    for (int set = 1; set <= 3; ++set) {
        const auto [first, second] = Resultat::FichiersJocker(set);
        QTest::addRow("joker set %d, picture 1", set) << first;
        QTest::addRow("joker set %d, picture 2", set) << second;
    }
    for (const char16_t* code : CorpusLangues::kCodes)
        QTest::addRow("flag %s", qPrintable(QString::fromUtf16(code)))
            << Drapeaux::imageDrapeau(QString::fromUtf16(code));
    for (int choix = 1; choix <= 6; ++choix)
        QTest::addRow("background %d", choix) << InterfacePictures::marbleFile(choix);
}

void TestResourceNames::programsBareNamesAreMade()
{
    QFETCH(QString, name);
    QVERIFY(!name.isEmpty());
    QVERIFY2(bareNames().contains(name), qPrintable(name));
}

void TestResourceNames::textFilesAreWhereTheProgramLooks()
{
    const QString root = u"/res"_s;
    Session s;
    s.RepSonsCH = root + u"/SonsCh"_s;
    s.RepSonsDL = root + u"/SonsDl"_s;
    s.RepSonsES = root + u"/SonsEs"_s;
    s.RepSonsFR = root + u"/SonsFr"_s;
    s.RepSonsGB = root + u"/SonsGb"_s;
    s.RepCaracteres = root + u"/Caracteres"_s;
    for (int num : {0, 7, 42, 510}) {
        for (const char16_t* code : CorpusLangues::kCodes) {
            const QString c = QString::fromUtf16(code);
            QCOMPARE(CheminSonTexte(s, c, num), root + u'/' + ResourceNames::textSoundPath(c, num));
        }
        QCOMPARE(FichierCaractere(s, num), root + u'/' + ResourceNames::characterPicturePath(num));
    }
    QCOMPARE(ResourceNames::textSoundPath(u"DL"_s, 7), u"SonsDl/DL007.Wav"_s);
    QCOMPARE(ResourceNames::imagePath(42), u"Images/Img042.BMP"_s);
}

QTEST_MAIN(TestResourceNames)
#include "TestResourceNames.moc"
