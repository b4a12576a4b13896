#include "games/Jeux.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestJeux : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void tableListsTheEightGamesInOrder();
    void gameByName();
};

void TestJeux::tableListsTheEightGamesInOrder()
{
    const auto& jeux = listeDesJeux();
    QCOMPARE(jeux.size(), std::size_t(8));
    const QStringList noms {u"LE PENDU"_s,  u"L'ANAGRAMME"_s, u"La CHENILLE"_s,   u"Le Fouillis"_s,
                            u"Mot Brisé"_s, u"Le Puzzle"_s,   u"Où est le Mot"_s, u"Image"_s};
    const QList<int> longueurs {20, 21, 18, 16, 30, 30, 30, 30};
    const QStringList voix {u"AidePE.WAV"_s, u"AideAN.WAV"_s, u"AideCH.WAV"_s, u"AideFO.WAV"_s,
                            u"AideBR.WAV"_s, u"AidePU.WAV"_s, u"AideOU.WAV"_s, u"AideIM.WAV"_s};
    for (int i = 0; i < 8; ++i) {
        const JeuInfo& j = jeux[std::size_t(i)];
        QCOMPARE(j.numero, i + 1);
        QCOMPARE(j.nom, noms.at(i));
        QCOMPARE(int(j.LongueurMax), longueurs.at(i));
        QCOMPARE(j.voix, voix.at(i));
        QCOMPARE(j.clavier, i < 2);
        QCOMPARE(j.phrase, i == 4 || i == 5);
        QVERIFY(!j.regle.isEmpty());
        QVERIFY(j.cleJocker.startsWith(u"Jocker"_s));
        QCOMPARE(jeuParNumero(i + 1), &j);
    }
    QCOMPARE(jeux[0].regle, u"Remplacez les '?' par des lettres en cliquant sur le clavier."_s);
    QVERIFY(!jeuParNumero(0));
    QVERIFY(!jeuParNumero(9));
}

void TestJeux::gameByName()
{
    QCOMPARE(numeroDuJeu(u"La CHENILLE"_s), 3);
    QCOMPARE(numeroDuJeu(u"Où est le Mot"_s), 7);
    QCOMPARE(numeroDuJeu(QString()), 0);
    QCOMPARE(numeroDuJeu(u"la chenille"_s), 0);
}

QTEST_GUILESS_MAIN(TestJeux)
#include "TestJeux.moc"
