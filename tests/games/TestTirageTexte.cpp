/*
 * Checks how a text is drawn from a corpus and made ready for play. Each test builds its texts
 * with texte(), writes them to a new database file in a temporary directory through corpus(), and
 * drives the drawing functions with a ScriptedRandom whose values are set in advance. init()
 * resets the session before every test to French, English and German slots, the third in play, the
 * hangman game and a maximum length of 20. ChargeTextes fills the slots from the current record,
 * ChoisitMots then picks the key words, and PrepareLettres splits those words into letters; the
 * tests call them in that order.
 */
#include "Fixtures.h"
#include "core/Session.h"
#include "games/Jeux.h"
#include "games/TirageTexte.h"
#include "store/Corpus.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Indexes of the corpus's languages in a CorpusText.
constexpr std::size_t CH = 0, DL = 1, ES = 2, FR = 3, GB = 4;

// A text with key word 1 on word 1 in every language.
CorpusText texte(int num, const QString& fr = u"le chat noir"_s, const QString& gb = u"the black cat"_s)
{
    // Every text gets family 1, all five sentence flags set and no picture, so a game that needs a
    // picture refuses it unless a test sets image.
    CorpusText t;
    t.num = num;
    t.famille = 1;
    t.text = {u"hei1 mao1"_s, u"die schwarze Katze"_s, u"el gato negro"_s, fr, gb};
    // Each language gets key word 1 on word 1, with the second and third sets left empty.
    for (auto& k : t.keys)
        k = {u"1"_s, QString(), QString()};
    t.hanzi = u"黑 猫"_s;
    t.phrase = {true, true, true, true, true};
    return t;
}
} // namespace

class TestTirageTexte : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void drawTakesTheNextRecordWithKeyWord1InTheThreeSlots();
    void drawAlwaysMovesForward();
    void imageIsNeverDrawnWithoutAPicture();
    void noFittingTextStopsAfterOnePass_data();
    void noFittingTextStopsAfterOnePass();
    void sentenceDrawReadsTheSentenceFlags();
    void chargeTextesReadsTheSlotsAndResetsTheirState();
    void keyWord1WhenFewerThanThreeSlotsHaveSet2();
    void keyWord2CanBeDrawnWhenTheThreeSlotsHaveIt();
    void tooLongKeyWordDrawsAnotherText();
    void noKeyWordShortEnoughStopsTheSearch();
    void fittingTextMissedByTheDrawsIsStillFound();
    void prepareLettresWithoutThirdLanguage();
    void reviewDrawTakesTheFirstTextOfTheOrderThatFits_data();
    void reviewDrawTakesTheFirstTextOfTheOrderThatFits();
    void prepareLettresKeepsPunctuationAndChineseTones();

private:
    std::unique_ptr<Corpus> corpus(const QList<CorpusText>& texts);

    // The temporary directory holds the corpus files; m_files numbers them and m_session is the
    // state the drawing functions read and write.
    QTemporaryDir m_dir;
    int m_files {0};
    Session m_session;
};

std::unique_ptr<Corpus> TestTirageTexte::corpus(const QList<CorpusText>& texts)
{
    // The counter is raised first, so the first call writes VKData1.mdb and the second
    // VKData2.mdb; an earlier corpus in the same test is never overwritten.
    const QString path = m_dir.filePath(u"VKData%1.mdb"_s.arg(++m_files));
    // A failed write gives null, which each test catches with QVERIFY(c).
    if (!writeCorpus(path, texts))
        return nullptr;
    auto c = Corpus::open(path);
    // The selection is made only on an opened corpus; the tests read it afterwards through
    // c->selection().
    if (c)
        c->SelectionDesTextes(u"Fam111111111"_s);
    return c;
}

void TestTirageTexte::init()
{
    // A fresh Session drops what the previous test left behind, such as NumTexte or the slots'
    // texts.
    m_session = Session();
    m_session.Langue1 = u"FR"_s;
    m_session.Langue2 = u"GB"_s;
    m_session.Langue3 = u"DL"_s;
    m_session.Langue3Utilise = 1;
    m_session.JeuEnCours = u"LE PENDU"_s;
    // 20 is the longest key word accepted, so "anticonstitutionnellement", with 25 letters, is
    // refused in the tests below.
    m_session.LongueurMax = 20;
}

void TestTirageTexte::drawTakesTheNextRecordWithKeyWord1InTheThreeSlots()
{
    QList<CorpusText> texts;
    for (int n = 1; n <= 6; ++n)
        texts << texte(n);
    // Texts 3 and 4 lack key word 1 in German, the third slot, which counts even out of play.
    texts[2].keys[DL][0].clear();
    texts[3].keys[DL][0].clear();
    // Text 5 lacks it in Chinese, which is no slot's language.
    texts[4].keys[CH][0].clear();
    auto c = corpus(texts);
    QVERIFY(c);
    m_session.Langue3Utilise = 0;
    ScriptedRandom random({ScriptedRandom::forDraw(2, 5), ScriptedRandom::forDraw(3, 5)});
    int steps = 0;
    QVERIFY(TireTexte(m_session, c->selection(), random, numeroDuJeu(m_session.JeuEnCours), [&] { ++steps; }));
    QCOMPARE(m_session.NumTexte, qint16(5)); // 1 + 2 = 3, then 4 refused, 5 taken
    // The callback ran twice, once for each of texts 3 and 4 that were passed over before 5 was
    // taken.
    QCOMPARE(steps, 2);
    QVERIFY(TireTexte(m_session, c->selection(), random, numeroDuJeu(m_session.JeuEnCours)));
    QCOMPARE(m_session.NumTexte, qint16(2)); // 5 + 3 wraps to 2
}

void TestTirageTexte::drawAlwaysMovesForward()
{
    auto c = corpus({texte(1), texte(2)});
    QVERIFY(c);
    ScriptedRandom random({}, 0.0); // k = 1 every time
    QList<int> drawn;
    for (int i = 0; i < 4; ++i) {
        QVERIFY(TireTexte(m_session, c->selection(), random, numeroDuJeu(m_session.JeuEnCours)));
        drawn << m_session.NumTexte;
    }
    // With two texts and a step of 1, each draw lands on the other text, so the current text is
    // never drawn again even though it fits.
    QCOMPARE(drawn, (QList<int> {2, 1, 2, 1}));
}

void TestTirageTexte::imageIsNeverDrawnWithoutAPicture()
{
    QList<CorpusText> texts;
    for (int n = 1; n <= 5; ++n)
        texts << texte(n);
    // Text 4 is the only one with a picture.
    texts[3].image = 1;
    auto c = corpus(texts);
    QVERIFY(c);
    m_session.JeuEnCours = u"Image"_s;
    // Scattered draws must all land on text 4, wherever they would otherwise point.
    ScriptedRandom random({0.1, 0.5, 0.9, 0.3, 0.7, 0.0, 0.99});
    for (int i = 0; i < 7; ++i) {
        QVERIFY(TireTexte(m_session, c->selection(), random, numeroDuJeu(m_session.JeuEnCours)));
        QCOMPARE(m_session.NumTexte, qint16(4));
    }
}

void TestTirageTexte::noFittingTextStopsAfterOnePass_data()
{
    QTest::addColumn<QString>("game");
    QTest::addColumn<bool>("sentence");
    QTest::newRow("no text in the third language") << u"LE PENDU"_s << false;
    QTest::newRow("no picture for the game Image") << u"Image"_s << false;
    QTest::newRow("no sentence in the third language") << u"Le Puzzle"_s << true;
}

void TestTirageTexte::noFittingTextStopsAfterOnePass()
{
    QFETCH(QString, game);
    QFETCH(bool, sentence);
    QList<CorpusText> texts;
    for (int n = 1; n <= 7; ++n) {
        CorpusText t = texte(n);
        if (game == u"LE PENDU"_s)
            t.keys[DL][0].clear();
        if (sentence)
            t.phrase[DL] = false;
        texts << t;
    }
    auto c = corpus(texts);
    QVERIFY(c);
    m_session.JeuEnCours = game;
    // 42 marks the text before the draw, so a failed draw can be seen to leave it alone.
    m_session.NumTexte = 42;
    ScriptedRandom random({}, 0.5);
    int steps = 0;
    const bool drawn = sentence
        ? TireTextePhrase(m_session, c->selection(), random, numeroDuJeu(m_session.JeuEnCours), [&] { ++steps; })
        : TireTexte(m_session, c->selection(), random, numeroDuJeu(m_session.JeuEnCours), [&] { ++steps; });
    QVERIFY(!drawn);
    // Seven texts give seven steps: one full pass over the corpus and then a stop, with no second
    // round.
    QCOMPARE(steps, 7);
    QCOMPARE(m_session.NumTexte, qint16(42));
    // The message names the game and speaks of languages and texts.
    QVERIFY(MessageAucunTexte(game).contains(game));
    QVERIFY(MessageAucunTexte(game).contains(u"langues"_s));
    QVERIFY(MessageAucunTexte(game).contains(u"textes"_s));
}

void TestTirageTexte::sentenceDrawReadsTheSentenceFlags()
{
    QList<CorpusText> texts;
    for (int n = 1; n <= 4; ++n)
        texts << texte(n);
    // Key word 1 does not matter to the sentence games; the sentence flags do.
    for (CorpusText& t : texts)
        t.keys[GB][0].clear();
    // Text 2 has no French sentence.
    texts[1].phrase[FR] = false;
    auto c = corpus(texts);
    QVERIFY(c);
    m_session.JeuEnCours = u"Le Puzzle"_s;
    // A step of 1 from the first record reaches text 2, whose French flag is off, so the draw
    // walks on to 3.
    ScriptedRandom random({ScriptedRandom::forDraw(1, 5)});
    QVERIFY(TireTextePhrase(m_session, c->selection(), random, numeroDuJeu(m_session.JeuEnCours)));
    QCOMPARE(m_session.NumTexte, qint16(3));
    // Key word 1 is missing in English in every text, so the word draw finds nothing.
    QVERIFY(!TireTexte(m_session, c->selection(), random, numeroDuJeu(m_session.JeuEnCours)));
}

void TestTirageTexte::chargeTextesReadsTheSlotsAndResetsTheirState()
{
    auto c = corpus({texte(1)});
    QVERIFY(c);
    // A Chinese first slot shows how tone digits are removed, and "XX" leaves slot 3 without a
    // language.
    m_session.Langue1 = u"CH"_s;
    m_session.Langue3 = u"XX"_s; // no language: the slot keeps its text
    m_session.TexteLangue[3] = u"avant"_s;
    // 5 is set in each slot so that the reset to 0 can be seen, even in slot 3, whose text is
    // kept.
    m_session.EtatLangue = {0, 5, 5, 5};
    ChargeTextes(m_session, c->selection());
    QCOMPARE(m_session.TexteLangue[1], u"hei mao"_s);
    QCOMPARE(m_session.TexteLangue[2], u"the black cat"_s);
    QCOMPARE(m_session.TexteLangue[3], u"avant"_s);
    // Tone 1 is coded P under the e of hei and under the a of mao, one code per character of "hei
    // mao".
    QCOMPARE(m_session.AccentTexte, u" P   P "_s);
    QCOMPARE(m_session.AccentTexte.size(), m_session.TexteLangue[1].size());
    QCOMPARE(m_session.EtatLangue[1], qint16(0));
    QCOMPARE(m_session.EtatLangue[3], qint16(0));
}

void TestTirageTexte::keyWord1WhenFewerThanThreeSlotsHaveSet2()
{
    CorpusText t = texte(1);
    t.keys[FR][1] = u"3"_s;
    t.keys[GB][1] = u"2"_s;
    // German, slot 3, has no key word 2: two slots only, so no draw.
    auto c = corpus({t});
    QVERIFY(c);
    ChargeTextes(m_session, c->selection());
    // None of these values is read, because a single key-word set leaves nothing to draw.
    ScriptedRandom random({0.99, 0.99, 0.99});
    QVERIFY(ChoisitMots(m_session, c->selection(), random, numeroDuJeu(m_session.JeuEnCours)));
    QCOMPARE(random.drawn, 0);
    QCOMPARE(m_session.PositionsMots[1], u"1"_s);
    QCOMPARE(m_session.NombreMotsCle[1], qint16(1));
}

void TestTirageTexte::keyWord2CanBeDrawnWhenTheThreeSlotsHaveIt()
{
    CorpusText t = texte(1);
    t.keys[FR][1] = u"3"_s;
    // English key word 2 spans words 2 and 3, so it counts as two words: "black cat".
    t.keys[GB][1] = u"23"_s;
    t.keys[DL][1] = u"3"_s;
    t.keys[CH][1] = u"2"_s;
    auto c = corpus({t});
    QVERIFY(c);
    ChargeTextes(m_session, c->selection());
    // The draw takes the second of the two sets, the only sets found in all three slots.
    ScriptedRandom random({ScriptedRandom::forDraw(2, 2)});
    QVERIFY(ChoisitMots(m_session, c->selection(), random, numeroDuJeu(m_session.JeuEnCours)));
    QCOMPARE(random.drawn, 1);
    QCOMPARE(m_session.PositionsMots[2], u"23"_s);
    QCOMPARE(m_session.NombreMotsCle[2], qint16(2));
    QCOMPARE(m_session.PositionsChinois, u"2"_s);
    PrepareLettres(m_session);
    // French word 3 is "noir" and German word 3 is "Katze".
    QCOMPARE(m_session.MotsCle[1], u"noir"_s);
    QCOMPARE(m_session.MotsCle[2], u"black cat"_s);
    QCOMPARE(m_session.MotsCle[3], u"Katze"_s);
}

void TestTirageTexte::tooLongKeyWordDrawsAnotherText()
{
    CorpusText longue = texte(1, u"anticonstitutionnellement"_s);
    auto c = corpus({longue, texte(2), texte(3)});
    QVERIFY(c);
    ChargeTextes(m_session, c->selection());
    // A steady 0.0 steps on by one from the first text, whose French key word is too long, to text
    // 2.
    ScriptedRandom random({}, 0.0);
    int steps = 0;
    QVERIFY(ChoisitMots(m_session, c->selection(), random, numeroDuJeu(m_session.JeuEnCours), [&] { ++steps; }));
    QCOMPARE(m_session.NumTexte, qint16(2));
    QCOMPARE(m_session.TexteLangue[1], u"le chat noir"_s);
}

void TestTirageTexte::noKeyWordShortEnoughStopsTheSearch()
{
    QList<CorpusText> texts;
    for (int n = 1; n <= 6; ++n) {
        CorpusText t = texte(n, u"anticonstitutionnellement"_s);
        // A shorter key word 2 exists in two slots only, so it can never be chosen.
        t.keys[FR][1] = u"1"_s;
        t.keys[GB][1] = u"1"_s;
        texts << t;
    }
    auto c = corpus(texts);
    QVERIFY(c);
    ChargeTextes(m_session, c->selection());
    ScriptedRandom random({}, 0.3);
    QVERIFY(!ChoisitMots(m_session, c->selection(), random, numeroDuJeu(m_session.JeuEnCours)));
    // The search gives up before forty draws rather than going on for ever.
    QVERIFY(random.drawn < 40);
}

void TestTirageTexte::fittingTextMissedByTheDrawsIsStillFound()
{
    // Draws of 2 from the first record only ever visit records 1, 3 and 5: the one text that fits is
    // reached by walking on once the draws have had their chance.
    QList<CorpusText> texts;
    for (int n = 1; n <= 6; ++n)
        texts << (n == 2 ? texte(n) : texte(n, u"anticonstitutionnellement"_s));
    auto c = corpus(texts);
    QVERIFY(c);
    ChargeTextes(m_session, c->selection());
    ScriptedRandom random({}, 0.3);
    QVERIFY(ChoisitMots(m_session, c->selection(), random, numeroDuJeu(m_session.JeuEnCours)));
    QCOMPARE(m_session.NumTexte, qint16(2));
    QCOMPARE(m_session.TexteLangue[1], u"le chat noir"_s);
}

void TestTirageTexte::prepareLettresWithoutThirdLanguage()
{
    auto c = corpus({texte(1)});
    QVERIFY(c);
    m_session.Langue3Utilise = 0;
    // Every slot is marked found beforehand, to show which slots PrepareLettres resets.
    m_session.LangueFinie = {0, kTrue, kTrue, kTrue};
    ChargeTextes(m_session, c->selection());
    ScriptedRandom random;
    QVERIFY(ChoisitMots(m_session, c->selection(), random, numeroDuJeu(m_session.JeuEnCours)));
    // A slot out of play gets a single space as its positions.
    QCOMPARE(m_session.PositionsMots[3], u" "_s);
    PrepareLettres(m_session);
    QCOMPARE(m_session.MotsCle[3], QString());
    QCOMPARE(m_session.LongueurMots[3], qint16(0));
    QVERIFY(m_session.LettresTexte[3][1].isEmpty());
    QCOMPARE(m_session.LangueFinie[1], kFalse);
    // Slot 3 out of play is left to the controller, which marks it found.
    QCOMPARE(m_session.LangueFinie[3], kTrue);
}

void TestTirageTexte::prepareLettresKeepsPunctuationAndChineseTones()
{
    // French key words 3 and 4 make "très beau.", English word 3 "fine." and Chinese words 1 and 3
    // "tianqi hao", with third slot in Chinese.
    CorpusText t = texte(1, u"Il fait très beau."_s, u"It is fine."_s);
    t.text[CH] = u"tian1qi4 hen3 hao3"_s;
    t.keys[FR][0] = u"34"_s;
    t.keys[GB][0] = u"3"_s;
    t.keys[CH][0] = u"13"_s;
    m_session.Langue3 = u"CH"_s;
    auto c = corpus({t});
    QVERIFY(c);
    ChargeTextes(m_session, c->selection());
    ScriptedRandom random;
    QVERIFY(ChoisitMots(m_session, c->selection(), random, numeroDuJeu(m_session.JeuEnCours)));
    PrepareLettres(m_session);
    QCOMPARE(m_session.MotsCle[1], u"très beau."_s);
    QCOMPARE(m_session.MotsCle[2], u"fine."_s);
    QCOMPARE(m_session.MotsCle[3], u"tianqi hao"_s);
    // "très beau." counts 10 characters: the space and the full stop are kept.
    QCOMPARE(m_session.LongueurMots[1], qint16(10));
    QCOMPARE(m_session.LettresTexte[1][1], u"T"_s);
    // The text letter keeps its accent, while the key letter is the capital without it.
    QCOMPARE(m_session.LettresTexte[1][3], u"è"_s);
    QCOMPARE(m_session.LettresCle[1][3], u"E"_s);
    QCOMPARE(m_session.LettresTexte[1][10], u"."_s);
    QCOMPARE(m_session.LettresTexte[3][1], u"T"_s);
    // One tone code per letter of the Chinese key word: tian1 on the a, qi4 on the i, hao3 on the a.
    QCOMPARE(m_session.AccentMots.size(), m_session.MotsCle[3].size());
    // In "tianqi hao" position 3 is the a of tian, 6 the i of qi and 9 the a of hao.
    QCOMPARE(m_session.AccentCode[3], u"P"_s);
    QCOMPARE(m_session.AccentCode[6], u"M"_s);
    QCOMPARE(m_session.AccentCode[9], u"F"_s);
    QCOMPARE(m_session.CodeChinois, u"211"_s);
}

void TestTirageTexte::reviewDrawTakesTheFirstTextOfTheOrderThatFits_data()
{
    QTest::addColumn<int>("game");
    QTest::addColumn<int>("expected");
    // The order is 5, 2, 4, 3 and the text just played, 1, last: text 5 has a key word too long for the
    // letter games and no sentence in German, text 2 no picture.
    QTest::newRow("1 hangman: 5 is too long") << 1 << 2;
    QTest::newRow("2 anagram: 5 is too long") << 2 << 2;
    QTest::newRow("3 caterpillar: 5 is too long") << 3 << 2;
    QTest::newRow("4 jumble: the first that fits") << 4 << 5;
    QTest::newRow("5 broken word: 5 has no sentence") << 5 << 2;
    QTest::newRow("6 puzzle: 5 has no sentence") << 6 << 2;
    QTest::newRow("7 where is the word") << 7 << 5;
    QTest::newRow("8 picture: only 4 and 1 have one") << 8 << 4;
}

void TestTirageTexte::reviewDrawTakesTheFirstTextOfTheOrderThatFits()
{
    QFETCH(int, game);
    QFETCH(int, expected);
    QList<CorpusText> texts;
    for (int n = 1; n <= 5; ++n)
        texts << texte(n);
    // Text 5 has a French key word made of both long words, too long for the letter games, and no
    // German sentence.
    texts[4] = texte(5, u"anticonstitutionnellement extraordinairement"_s);
    texts[4].keys[FR][0] = u"12"_s;
    texts[4].phrase[DL] = false;
    // Only texts 1 and 4 have a picture.
    texts[0].image = 1;
    texts[3].image = 1;
    auto c = corpus(texts);
    QVERIFY(c);
    const JeuInfo* jeu = jeuParNumero(game);
    m_session.JeuEnCours = jeu->nom;
    // Each game's own maximum length is used, so a key word refused by one game may suit another.
    m_session.LongueurMax = qint16(jeu->LongueurMax);
    // Text 1 is the one just played, so it is tried last however early it stands in the order.
    m_session.NumTexte = 1;
    // All five texts are in the selection before the draw.
    QCOMPARE(selectionTexts(c->selection()), QList<int>({1, 2, 3, 4, 5}));
    QVERIFY(drawForReview(m_session, c->selection(), game, jeu->phrase, {1, 5, 2, 4, 3}, {}));
    QCOMPARE(int(m_session.NumTexte), expected);
    QCOMPARE(c->selection().value(u"Num"_s).toInt(), expected);
    // Texts no longer in the selection are passed over, however many come first.
    QList<int> gone;
    for (int n = 90; n < 110; ++n)
        gone << n;
    m_session.NumTexte = 1;
    QVERIFY(drawForReview(m_session, c->selection(), game, jeu->phrase, gone + QList<int> {1, 5, 2, 4, 3}, {}));
    QCOMPARE(int(m_session.NumTexte), expected);
    QCOMPARE(c->selection().value(u"Num"_s).toInt(), expected);
    // A text found unplayable is passed over; nothing fitting leaves the text as it was.
    QVERIFY(drawForReview(m_session, c->selection(), game, jeu->phrase, {3, 1}, {3}));
    QCOMPARE(int(m_session.NumTexte), 1);
    // With only the unplayable text left, the draw fails.
    QVERIFY(!drawForReview(m_session, c->selection(), game, jeu->phrase, {3}, {3}));
    QCOMPARE(int(m_session.NumTexte), 1);
    // The letter games keep the text drawn: its key word that fits is taken.
    if (game <= kChenille) {
        ChargeTextes(m_session, c->selection());
        ScriptedRandom random;
        QVERIFY(ChoisitMots(m_session, c->selection(), random, game, {}, true));
        // The record stays on text 1: ChoisitMots keeps the text it was given instead of drawing
        // another.
        QCOMPARE(c->selection().value(u"Num"_s).toInt(), 1);
    }
}

QTEST_GUILESS_MAIN(TestTirageTexte)
#include "TestTirageTexte.moc"
