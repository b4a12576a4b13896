// Where is the word, and the picture game that shares its clicks, hover and tags.
#include "SentenceGameFixture.h"
#include "games/JeuImage.h"
#include "games/OuEstLeMot.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestOuEstLeMot : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void rowOneShowsTheKeyWordsAndUnderlinesTheFirst();
    void rightClickColoursTheKeyWordAndMovesTheUnderline();
    void clicksThatCountNothingOrAMistake();
    void keyWordNamedTwiceBelongsToTheLast();
    void revealCountsOnlyWordsStillToFind();
    void noKeyWordInPlaySolvesTheRowsAtOnce();
    void pictureRowIsSolvedOnceByItsWord();
    void pictureRevealSolvesItsOwnRowOnly();
    void pictureWhoseWordIsNotInPlayIsNotPlayable();
    void missingPictureIsToldAndShowsNothing();

private:
    template <class B> std::unique_ptr<B> board()
    {
        auto b = std::make_unique<B>(m_session, m_fakes.services, *m_sink, m_record.reader(), fixedWidth);
        b->Affiche();
        thirdOutOfPlayFound(m_session);
        return b;
    }
    // Hovers label t, then clicks it, as the pointer does.
    static void click(SentenceBoard& b, int t)
    {
        b.MotFra_MouseMove();
        b.MotAff_MouseMove(t);
        b.MotAff_Click(t);
    }
    void setUpThree();

    Session m_session;
    FakeServices m_fakes;
    FixtureRecord m_record;
    std::unique_ptr<RecordingSink> m_sink;
};

void TestOuEstLeMot::init()
{
    m_session = Session {};
    m_fakes.sound.played.clear();
    m_record.fields.clear();
    m_sink = std::make_unique<RecordingSink>(m_session);
}

void TestOuEstLeMot::setUpThree()
{
    // Key word 1 "chat", key word 2 "souris", in the three languages.
    setUpSentence(m_session, m_record, u"Où est le Mot"_s,
                  {u"le chat voit la souris"_s, u"the cat sees the mouse"_s, u"die Katze sieht die Maus"_s},
                  {u"2|5"_s, u"2|5"_s, u"2|5"_s});
}

void TestOuEstLeMot::rowOneShowsTheKeyWordsAndUnderlinesTheFirst()
{
    setUpThree();
    auto b = board<OuEstLeMot>();
    QCOMPARE(b->MotSouligne(), u"1"_s);
    QCOMPARE(b->MotAff(2).color, Couleurs::CouleurBleu);
    QCOMPARE(b->MotAff(5).color, Couleurs::CouleurVert);
    QVERIFY(b->MotAff(2).underline);
    QVERIFY(!b->MotAff(5).underline);
    QCOMPARE(b->MotAff(17).tag, u"1"_s);
    QCOMPARE(b->MotAff(17).color, Couleurs::CouleurNoir);
    QCOMPARE(m_session.EtatLangue[1], qint16(100));
    QCOMPARE(m_session.EtatLangue[2], qint16(2));
    QCOMPARE(m_session.EtatLangue[3], qint16(2));
    QCOMPARE(b->ResteMot(1), 2);
    QCOMPARE(b->ResteMot(2), 2);
}

void TestOuEstLeMot::rightClickColoursTheKeyWordAndMovesTheUnderline()
{
    setUpThree();
    auto b = board<OuEstLeMot>();
    click(*b, 17); // cat
    QCOMPARE(m_sink->answers, QList<int> {1});
    QCOMPARE(b->MotAff(17).color, Couleurs::CouleurBleu);
    QCOMPARE(m_session.EtatLangue[2], qint16(1));
    QCOMPARE(b->MotSouligne(), u"1"_s);
    click(*b, 32); // Katze: key word 1 is found everywhere, the search moves to key word 2
    QCOMPARE(b->ResteMot(1), 0);
    QCOMPARE(b->MotSouligne(), u"2"_s);
    QVERIFY(b->MotAff(5).underline);
    QVERIFY(!b->MotAff(2).underline);
    click(*b, 20);
    click(*b, 35);
    QCOMPARE(m_sink->answers, (QList<int> {1, 1, 1, 1}));
    QCOMPARE(m_sink->fins, 1);
}

void TestOuEstLeMot::clicksThatCountNothingOrAMistake()
{
    setUpThree();
    auto b = board<OuEstLeMot>();
    click(*b, 20); // mouse, while "chat" is looked for
    QCOMPARE(m_sink->answers, QList<int> {0});
    click(*b, 16); // a word of no key word
    QCOMPARE(m_sink->answers, (QList<int> {0, 0}));
    click(*b, 17);
    click(*b, 17); // already found: not magenta any more
    QCOMPARE(m_sink->answers, (QList<int> {0, 0, 1}));
    // Row 1: a coloured word chooses the key word, a black one changes nothing; neither counts.
    click(*b, 1);
    QCOMPARE(b->MotSouligne(), u"1"_s);
    click(*b, 5);
    QCOMPARE(b->MotSouligne(), u"2"_s);
    QCOMPARE(m_sink->answers, (QList<int> {0, 0, 1}));
    // Hover: magenta only while the pointer is over a black word.
    b->MotAff_MouseMove(18);
    QCOMPARE(b->MotAff(18).color, Couleurs::CouleurMagenta);
    b->MotAff_MouseMove(17);
    QCOMPARE(b->MotAff(17).color, Couleurs::CouleurBleu);
    b->MotFra_MouseMove();
    QCOMPARE(b->MotAff(18).color, Couleurs::CouleurNoir);
}

void TestOuEstLeMot::keyWordNamedTwiceBelongsToTheLast()
{
    // Word 2 of the English row is named by both key words: it counts once, for key word 2.
    setUpSentence(m_session, m_record, u"Où est le Mot"_s, {u"le chat noir"_s, u"the black_cat"_s},
                  {u"2|3"_s, u"2|2"_s, u"1|1"_s});
    auto b = board<OuEstLeMot>();
    QCOMPARE(m_session.EtatLangue[2], qint16(1));
    QCOMPARE(b->ResteMot(1), 0);
    // Nothing is left of key word 1 to find: the search starts on key word 2.
    QCOMPARE(b->MotSouligne(), u"2"_s);
    QVERIFY(b->MotAff(3).underline);
    click(*b, 17);
    QCOMPARE(m_sink->answers, QList<int> {1});
    QCOMPARE(m_sink->fins, 1);
}

void TestOuEstLeMot::revealCountsOnlyWordsStillToFind()
{
    setUpThree();
    auto b = board<OuEstLeMot>();
    click(*b, 17);
    QCOMPARE(b->ResteMot(1), 1);
    b->Revele(2);
    QVERIFY(m_sink->answers == QList<int> {1});
    QCOMPARE(b->ResteMot(1), 1);
    QCOMPARE(b->ResteMot(2), 1);
    QCOMPARE(b->MotAff(20).color, Couleurs::CouleurVert);
    b->Revele(1);
    QCOMPARE(b->ResteMot(1), 1);
    QCOMPARE(b->ResteMot(2), 1);
    QCOMPARE(m_session.EtatLangue[2], qint16(100));
}

void TestOuEstLeMot::noKeyWordInPlaySolvesTheRowsAtOnce()
{
    setUpSentence(m_session, m_record, u"Où est le Mot"_s, {u"le chat"_s, u"the cat"_s}, {u"2"_s, u"2"_s});
    m_record.fields[u"MDL1"_s] = QString(); // slot 3's code counts even out of play
    auto b = board<OuEstLeMot>();
    QCOMPARE(b->MotSouligne(), QString());
    QCOMPARE(m_session.EtatLangue[2], qint16(0));
    m_sink->GestionDuResultat();
    QCOMPARE(m_sink->fins, 1);
}

void TestOuEstLeMot::pictureRowIsSolvedOnceByItsWord()
{
    setUpThree();
    m_record.fields[u"Image"_s] = 2;
    auto b = board<JeuImage>();
    QVERIFY(b->texteJouable());
    QVERIFY(!b->MotAff(1).visible);
    QCOMPARE(m_session.EtatLangue[1], qint16(100));
    click(*b, 1); // row 1 is hidden
    click(*b, 17); // cat: the picture shows the mouse
    QCOMPARE(m_sink->answers, QList<int> {0});
    click(*b, 20);
    QCOMPARE(m_sink->answers, (QList<int> {0, 1}));
    QCOMPARE(b->MotAff(20).color, Couleurs::CouleurBleu);
    QVERIFY(isTrue(m_session.LangueFinie[2]));
    // A solved row counts nothing more and changes nothing.
    click(*b, 20);
    click(*b, 16);
    QCOMPARE(m_sink->answers, (QList<int> {0, 1}));
    QCOMPARE(b->MotAff(16).color, Couleurs::CouleurMagenta);
}

void TestOuEstLeMot::pictureRevealSolvesItsOwnRowOnly()
{
    setUpThree();
    m_record.fields[u"Image"_s] = 1;
    auto b = board<JeuImage>();
    b->Revele(3);
    QCOMPARE(b->MotAff(32).color, Couleurs::CouleurBleu);
    QCOMPARE(b->MotAff(17).color, Couleurs::CouleurNoir);
    QVERIFY(!isTrue(m_session.LangueFinie[2]));
    QVERIFY(m_sink->answers.isEmpty());
    QCOMPARE(m_sink->fins, 0);
}

void TestOuEstLeMot::pictureWhoseWordIsNotInPlayIsNotPlayable()
{
    setUpSentence(m_session, m_record, u"Image"_s, {u"le chat voit"_s, u"the cat sees"_s}, {u"2|3"_s, u"2"_s, u"2"_s});
    m_record.fields[u"Image"_s] = 2;
    auto b = board<JeuImage>();
    QVERIFY(!b->texteJouable());
    m_record.fields[u"Image"_s] = 1;
    b->Affiche();
    QVERIFY(b->texteJouable());
}

void TestOuEstLeMot::missingPictureIsToldAndShowsNothing()
{
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath(u"Images"_s)));
    {
        QFile f(dir.filePath(u"Images/img007.bmp"_s));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    setUpThree();
    m_session.RepImages = dir.filePath(u"Images"_s);
    m_record.fields[u"Image"_s] = 1;
    auto b = std::make_unique<JeuImage>(m_session, m_fakes.services, *m_sink, m_record.reader(), fixedWidth);
    QStringList messages;
    connect(b.get(), &JeuImage::statusMessage, this, [&messages](const QString& m) { messages << m; });
    b->Affiche();
    // Found without regard to case.
    QCOMPARE(b->image(), dir.filePath(u"Images/img007.bmp"_s));
    QVERIFY(messages.isEmpty());
    m_session.NumTexte = 8;
    b->Affiche();
    QCOMPARE(b->image(), QString());
    QCOMPARE(messages, QStringList {u"Fichier: "_s + dir.filePath(u"Images/Img008.BMP"_s) + u" introuvable"_s});
}

QTEST_GUILESS_MAIN(TestOuEstLeMot)
#include "TestOuEstLeMot.moc"
