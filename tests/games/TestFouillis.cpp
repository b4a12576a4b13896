// The jumble: the key words hidden in the grid, found by a click on any of their cells.
#include "ScriptedRandom.h"
#include "SentenceGameFixture.h"
#include "games/Fouillis.h"

#include <QSet>
#include <QTest>

namespace {
// A seeded generator, so that many grids are tried and every failure can be replayed.
class SeededRandom final : public RandomSource
{
public:
    // The seed goes through one step of the same update Rnd uses, so even seed 0 starts from a
    // nonzero state.
    explicit SeededRandom(quint64 seed)
        : m_state(seed * 6364136223846793005ULL + 1442695040888963407ULL)
    {
    }
    double Rnd() override
    {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        // Keeps the top 53 bits of the 64-bit state and divides by 2^53, giving a value in [0, 1).
        return double(m_state >> 11) / double(1ULL << 53);
    }
    // Does nothing, so each run depends only on the seed and a failing seed can be replayed.
    void seedFromClock() override { }

private:
    quint64 m_state;
};
} // namespace

class TestFouillis : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void keyWordsAreReadableInTheGridOnManySeeds();
    void clickOnAWordFindsItAndShowsItInItsRow();
    void clickOnFillerIsAMistakeOnce();
    void rowWithoutKeyWordIsSolvedAtTheFirstFind();
    void revealShowsTheRowAndCountsNothing();
    void textWhoseWordFindsNoPlaceIsNotPlayable();
    void textWithoutKeyWordIsNotPlayable();
    void closedBoardTakesNoClick();
    void noFillerCellIsBlankOnManySeeds();
    void foundWordShowsItsAccents();

private:
    // A new Services bundle is built around the given random source for every board, while the
    // clock, sound and message fakes are shared.
    std::unique_ptr<Fouillis> board(RandomSource& random);
    // Scans the grid from cell 1 and returns the first cell carrying the code, or 0 when none
    // does, which is not a grid cell.
    int cellOf(const Fouillis& b, const QString& code) const;

    Session m_session;
    FakeServices m_fakes;
    FixtureRecord m_record;
    std::unique_ptr<RecordingSink> m_sink;
    std::unique_ptr<Services> m_services;
};

void TestFouillis::init()
{
    // The session lives in the test object, so it is reset by assignment; the sink is rebuilt on
    // the fresh session.
    m_session = Session {};
    m_fakes.sound.played.clear();
    m_record.fields.clear();
    m_sink = std::make_unique<RecordingSink>(m_session);
}

std::unique_ptr<Fouillis> TestFouillis::board(RandomSource& random)
{
    m_services = std::make_unique<Services>(m_fakes.clock, random, m_fakes.sound, m_fakes.messages);
    return std::make_unique<Fouillis>(m_session, *m_services, *m_sink, m_record.reader(), fixedWidth);
}

int TestFouillis::cellOf(const Fouillis& b, const QString& code) const
{
    for (int k = 1; k <= Fouillis::kCells; ++k) {
        if (b.TableauCode(k) == code)
            return k;
    }
    return 0;
}

void TestFouillis::keyWordsAreReadableInTheGridOnManySeeds()
{
    // Nine key words of 1 to 16 characters, blanks and accents included.
    setUpSentence(m_session, m_record, u"Le Fouillis"_s,
                  {u"le chien aboie très fort contre le facteur"_s, u"the dog barks loudly at the postman today"_s,
                   u"der Hund bellt laut den Briefträger an"_s},
                  {u"2|34|78"_s, u"2|3|67"_s, u"2|34|6"_s}, 16);
    int played = 0;
    // 400 seeds are tried; grids that are not playable are skipped, but more than 150 must be
    // played or the placement is failing too often.
    for (quint64 seed = 1; seed <= 400; ++seed) {
        SeededRandom random(seed);
        auto b = board(random);
        b->Affiche();
        if (!b->texteJouable())
            continue; // a grid too full: the controller draws another text
        ++played;
        QSet<int> used;
        for (int l = 1; l <= 3; ++l) {
            for (int k = 1; k <= 3; ++k) {
                const QString mot = b->MotATrouver(l, k);
                // A code is the row digit then the word digit, e.g. the third key word of row 2 is
                // 23; once found, its cells carry +.
                const QString code = QString::number(l) + QString::number(k);
                QList<int> cells;
                for (int c = 1; c <= Fouillis::kCells; ++c) {
                    if (b->TableauCode(c) == code)
                        cells << c;
                }
                QCOMPARE(cells.size(), mot.size());
                // 1 means across, 19 down one row of 19 cells, and 20 down-right; a one-letter
                // word defaults to 1. E.g. cell 45 is row 2, column 6, and its next cell with step
                // 20 is 65, at row 3, column 7.
                const int step = cells.size() > 1 ? cells[1] - cells[0] : 1;
                QVERIFY2(step == 1 || step == 19 || step == 20, qPrintable(u"seed %1"_s.arg(seed)));
                QString lu;
                for (int j = 0; j < cells.size(); ++j) {
                    QCOMPARE(cells[j], cells[0] + j * step);
                    // Never in the last row nor the last two columns, so a word never wraps.
                    QVERIFY((cells[j] - 1) / 19 <= 8);
                    QVERIFY((cells[j] - 1) % 19 <= 16);
                    // No two key words share a cell.
                    QVERIFY(!used.contains(cells[j]));
                    used.insert(cells[j]);
                    lu += b->Tb(cells[j]).caption;
                }
                // The grid hides words without their accents, so they are read against
                // MotSansAccent.
                QCOMPARE(lu, MotSansAccent(mot));
            }
        }
        // Every cell, filler or word, shows exactly one character.
        for (int c = 1; c <= Fouillis::kCells; ++c)
            QCOMPARE(b->Tb(c).caption.size(), 1);
    }
    QVERIFY2(played > 150, qPrintable(QString::number(played)));
}

void TestFouillis::clickOnAWordFindsItAndShowsItInItsRow()
{
    setUpSentence(m_session, m_record, u"Le Fouillis"_s, {u"le chat dort"_s, u"the cat sleeps"_s}, {u"2|3"_s, u"2|3"_s},
                  16);
    SeededRandom random(7);
    auto b = board(random);
    b->Affiche();
    thirdOutOfPlayFound(m_session);
    QVERIFY(b->texteJouable());
    // Words that are not keys are shown in the row, and each key word stands as ? until it is
    // found.
    QCOMPARE(rowText(*b, 1), u"le|?|?"_s);
    QCOMPARE(m_session.EtatLangue[1], qint16(10));

    const int chat = cellOf(*b, u"11"_s);
    QVERIFY(chat > 0);
    // Clicking a word's cell scores 1, writes the word into its row in blue, and marks the cell +
    // like filler.
    b->Tb_Click(chat);
    QCOMPARE(m_sink->answers, QList<int> {1});
    QCOMPARE(rowText(*b, 1), u"le|chat|?"_s);
    QCOMPARE(b->MotAff(2).color, Couleurs::CouleurBleu);
    QVERIFY(!b->MotAff(2).border);
    QCOMPARE(b->Tb(chat).color, Couleurs::CouleurBleu);
    QCOMPARE(b->TableauCode(chat), u"+"_s);
    QCOMPARE(m_session.EtatLangue[1], qint16(10));
    // A found (blue) cell counts nothing more.
    b->Tb_Click(chat);
    QCOMPARE(m_sink->answers, QList<int> {1});

    b->Tb_Click(cellOf(*b, u"12"_s));
    QCOMPARE(rowText(*b, 1), u"le|chat|dort"_s);
    QVERIFY(isTrue(m_session.LangueFinie[1]));
    // Row 2's key words are found after row 1 is done; with the third row out of play, the fourth
    // find ends the text once.
    b->Tb_Click(cellOf(*b, u"21"_s));
    b->Tb_Click(cellOf(*b, u"22"_s));
    QCOMPARE(m_sink->answers, (QList<int> {1, 1, 1, 1}));
    QCOMPARE(m_sink->fins, 1);
}

void TestFouillis::clickOnFillerIsAMistakeOnce()
{
    setUpSentence(m_session, m_record, u"Le Fouillis"_s, {u"le chat"_s, u"the cat"_s}, {u"2"_s, u"2"_s}, 16);
    SeededRandom random(3);
    auto b = board(random);
    b->Affiche();
    const int filler = 190; // the last row never holds a word
    QCOMPARE(b->TableauCode(filler), u"+"_s);
    b->Tb_Click(filler);
    // A click on filler scores 0 and turns it red; a red cell then takes clicks without scoring
    // again.
    QCOMPARE(m_sink->answers, QList<int> {0});
    QCOMPARE(b->Tb(filler).color, Couleurs::CouleurRouge);
    b->Tb_Click(filler);
    QCOMPARE(m_sink->answers, QList<int> {0});
}

void TestFouillis::rowWithoutKeyWordIsSolvedAtTheFirstFind()
{
    // Row 2 has no key word, so it counts as solved: finding row 1's only word ends the text at
    // once.
    setUpSentence(m_session, m_record, u"Le Fouillis"_s, {u"le chat"_s, u"the cat"_s}, {u"2"_s, QString()}, 16);
    SeededRandom random(5);
    auto b = board(random);
    b->Affiche();
    thirdOutOfPlayFound(m_session);
    QCOMPARE(m_session.EtatLangue[2], qint16(10));
    b->Tb_Click(cellOf(*b, u"11"_s));
    QCOMPARE(m_sink->fins, 1);
}

void TestFouillis::revealShowsTheRowAndCountsNothing()
{
    setUpSentence(m_session, m_record, u"Le Fouillis"_s, {u"le chat dort"_s, u"the cat sleeps"_s}, {u"2|3"_s, u"2|3"_s},
                  16);
    SeededRandom random(11);
    auto b = board(random);
    b->Affiche();
    thirdOutOfPlayFound(m_session);
    m_session.Langue2Entendre = 0;
    const int cat = cellOf(*b, u"21"_s);
    // Revele shows the whole row and turns its word cells blue, scoring nothing and setting the
    // row's state to 100.
    b->Revele(2);
    QVERIFY(m_sink->answers.isEmpty());
    QCOMPARE(rowText(*b, 2), u"the|cat|sleeps"_s);
    QCOMPARE(b->Tb(cat).color, Couleurs::CouleurBleu);
    QCOMPARE(m_session.EtatLangue[2], qint16(100));
    QVERIFY(isTrue(m_session.LangueFinie[2]));
    // Heard whatever its hear setting.
    QCOMPARE(m_fakes.sound.played, QStringList {sonDe(u"GB"_s)});
    // Its cells are found: a click there counts nothing.
    b->Tb_Click(cat);
    QVERIFY(m_sink->answers.isEmpty());
}

void TestFouillis::textWhoseWordFindsNoPlaceIsNotPlayable()
{
    // Eight words of sixteen letters: each needs a row of its own among the seven the draw allows.
    const QString mot = u"abcdefghijklmnop"_s;
    QStringList mots(8, mot);
    setUpSentence(m_session, m_record, u"Le Fouillis"_s, {mots.join(u' '), mots.join(u' '), mots.join(u' ')},
                  {u"1|2|3"_s, u"4|5|6"_s, u"7|8|1"_s}, 16);
    SeededRandom random(1);
    auto b = board(random);
    b->Affiche();
    // With no room for every word, the layout must report the text as not playable rather than
    // overlap words.
    QVERIFY(!b->texteJouable());
}

void TestFouillis::textWithoutKeyWordIsNotPlayable()
{
    setUpSentence(m_session, m_record, u"Le Fouillis"_s, {u"le chat"_s, u"the cat"_s}, {QString(), QString()}, 16);
    SeededRandom random(1);
    auto b = board(random);
    b->Affiche();
    // A text with no key word in any row is not playable, as there is nothing to find.
    QVERIFY(!b->texteJouable());
}

void TestFouillis::closedBoardTakesNoClick()
{
    setUpSentence(m_session, m_record, u"Le Fouillis"_s, {u"le chat"_s, u"the cat"_s}, {u"2"_s, u"2"_s}, 16);
    SeededRandom random(2);
    auto b = board(random);
    b->Affiche();
    // With input closed, both a word cell and a filler cell are ignored: no answer is recorded and
    // the row still shows ?.
    b->setInputOpen(false);
    b->Tb_Click(cellOf(*b, u"11"_s));
    b->Tb_Click(190);
    QVERIFY(m_sink->answers.isEmpty());
    QCOMPARE(rowText(*b, 1), u"le|?"_s);
}

QTEST_GUILESS_MAIN(TestFouillis)
#include "TestFouillis.moc"

void TestFouillis::noFillerCellIsBlankOnManySeeds()
{
    // A blank cell that belongs to no word would cost a point with nothing to see.
    setUpSentence(m_session, m_record, u"Le Fouillis"_s, {u"le chat dort"_s, u"the cat sleeps"_s}, {u"2"_s, u"2"_s},
                  16);
    // Over 100 seeds, no filler cell may show a blank.
    for (quint64 seed = 1; seed <= 100; ++seed) {
        SeededRandom random(seed);
        auto b = board(random);
        b->Affiche();
        for (int k = 1; k <= Fouillis::kCells; ++k) {
            if (b->TableauCode(k) == u"+"_s)
                QVERIFY2(b->Tb(k).caption != u" "_s, qPrintable(u"seed %1 cell %2"_s.arg(seed).arg(k)));
        }
    }
    // A source that gives only blanks for the filler still ends, on a letter.
    ScriptedRandom blanks;
    // The same scripted draw is queued 4000 times; the layout must still finish and put a
    // non-blank in every filler cell.
    for (int i = 0; i < 4000; ++i)
        blanks.push(ScriptedRandom::forDraw(27, 35));
    auto b = board(blanks);
    b->Affiche();
    for (int k = 1; k <= Fouillis::kCells; ++k) {
        if (b->TableauCode(k) == u"+"_s)
            QVERIFY(b->Tb(k).caption != u" "_s);
    }
}

void TestFouillis::foundWordShowsItsAccents()
{
    // Key 2 picks Zähne in row 1 and été in row 2, so both key words carry accents.
    setUpSentence(m_session, m_record, u"Le Fouillis"_s, {u"die Zähne"_s, u"un été"_s}, {u"2"_s, u"2"_s}, 16);
    SeededRandom random(3);
    auto b = board(random);
    b->Affiche();
    QVERIFY(b->texteJouable());
    const auto cells = [&b](const QString& code) {
        QList<int> list;
        for (int k = 1; k <= Fouillis::kCells; ++k) {
            if (b->TableauCode(k) == code)
                list << k;
        }
        return list;
    };
    const auto read = [&b](const QList<int>& list) {
        QString lu;
        for (const int k : list)
            lu += b->Tb(k).caption;
        return lu;
    };
    const QList<int> zaehne = cells(u"11"_s);
    const QList<int> ete = cells(u"21"_s);
    // Hidden as the keys give it, found as it is written.
    QCOMPARE(read(zaehne), u"ZAHNE"_s);
    // A click on any one of a word's cells finds the whole word, which is then shown with its
    // accents.
    b->Tb_Click(zaehne.front());
    QCOMPARE(read(zaehne), u"ZÄHNE"_s);
    QCOMPARE(read(ete), u"ETE"_s);
    // A reveal also rewrites the word's cells with their accents.
    b->Revele(2);
    QCOMPARE(read(ete), u"ÉTÉ"_s);
}
