// A long session of a scripted learner in the real main window, offscreen and in virtual time: texts
// of all eight games played with right and wrong answers, jokers spent, flags clicked and rows
// revealed, the pause switched on and off, the game changed in the middle of a text. Every text must
// end, nothing may crash, and the memory used must stay flat.
#include "Fixtures.h"
#include "MainWindowUnderTest.h"
#include "SentenceAnswer.h"
#include "StartupFixture.h"
#include "core/Session.h"
#include "games/Jeux.h"
#include "games/LetterBoardView.h"
#include "games/SentenceBoardView.h"
#include "mainwindow/Demarage.h"
#include "mainwindow/VklanguesFrm.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {
// Resident memory of this process in bytes, from /proc/self/statm.
qint64 residentBytes()
{
    QFile f(u"/proc/self/statm"_s);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = f.readAll().simplified().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

// The number of texts played: 2,000 unless VOCARELLE_SOAK_TEXTS asks for another figure.
int textsToPlay()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("VOCARELLE_SOAK_TEXTS", &ok);
    return ok && n >= 200 ? n : 2000;
}
} // namespace

class TestSoak : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void thousandsOfTextsEndAndMemoryStaysFlat();

private:
    QAction* action(const QString& name) const;
    QWidget* board() const;
    // A draw of the learner's own generator in [0, n).
    int pick(int n);
    // Keeps the program's scripted draws supplied with varied values.
    void feedDraws();
    // One move of the learner in the game on screen.
    void move(int game);
    void sentenceAnswer(int game, SentenceBoardView* v, bool right);
    void clickFlags(QWidget* view, bool reveal);

    std::unique_ptr<StartupFixture> m_f;
    std::unique_ptr<Demarage> m_demarage;
    quint64 m_state {0x5eedULL};
    int m_drawnFed {0};
};

void TestSoak::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    m_f = std::make_unique<StartupFixture>(u"resources"_s);
    QVERIFY(m_f->settingsCreated);
    QVERIFY(m_f->writeCheckedFiles());
}

QAction* TestSoak::action(const QString& name) const
{
    return m_demarage->mainWindow()->findChild<QAction*>(name);
}

QWidget* TestSoak::board() const
{
    for (QWidget* v : m_demarage->mainWindow()->findChildren<SentenceBoardView*>()) {
        if (v->isVisible())
            return v;
    }
    for (QWidget* v : m_demarage->mainWindow()->findChildren<LetterBoardView*>()) {
        if (v->isVisible())
            return v;
    }
    return nullptr;
}

int TestSoak::pick(int n)
{
    m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
    return int((m_state >> 33) % quint64(n));
}

void TestSoak::feedDraws()
{
    // Only what the program drew since: the fakes keep no growing queue of their own.
    ScriptedRandom& random = m_f->fakes.random;
    const int used = std::min(random.drawn - m_drawnFed, 200);
    m_drawnFed = random.drawn;
    for (int i = 0; i < (m_drawnFed == 0 ? 200 : used); ++i)
        random.push((pick(1 << 30) + 0.5) / double(1 << 30));
}

void TestSoak::clickFlags(QWidget* view, bool reveal)
{
    for (int slot = 1; slot <= 3; ++slot) {
        QLabel* flag = nullptr;
        if (auto* s = qobject_cast<SentenceBoardView*>(view))
            flag = s->flag(slot);
        else if (auto* l = qobject_cast<LetterBoardView*>(view))
            flag = l->flag(slot);
        if (flag && flag->isVisible())
            QTest::mouseClick(flag, reveal ? Qt::RightButton : Qt::LeftButton);
        if (board() != view)
            return; // the text ended
    }
}

void TestSoak::sentenceAnswer(int game, SentenceBoardView* v, bool right)
{
    auto click = [v](const QPoint& pos) {
        QTest::mouseMove(v, pos);
        QTest::mouseClick(v, Qt::LeftButton, {}, pos);
    };
    const SentenceAnswer a = SentenceAnswer::find(game, *v, m_f->session, right);
    if (a.cell > 0) {
        click(v->cellRect(a.cell).center());
    } else if (a.piece > 0) {
        const QPoint from = v->pieceRect(a.piece).center();
        const QPoint to = v->labelRect(a.label).center();
        QTest::mousePress(v, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 3; ++step)
            QTest::mouseMove(v, from + (to - from) * step / 3);
        QTest::mouseRelease(v, Qt::LeftButton, {}, to);
    } else if (a.label > 0) {
        click(v->labelRect(a.label).center());
    }
}

void TestSoak::move(int game)
{
    QWidget* view = board();
    if (!view)
        return;
    const int kind = pick(100);
    if (kind < 8) {
        clickFlags(view, kind < 4); // a reveal, or a plain click on the flags
        return;
    }
    if (auto* s = qobject_cast<SentenceBoardView*>(view)) {
        sentenceAnswer(game, s, kind >= 30); // about one wrong answer in four: jokers go
        return;
    }
    // Letter games: letters of the text's words mostly, any letter sometimes.
    const Session& session = m_f->session;
    QString letter;
    if (kind >= 30) {
        const auto& row = session.LettresTexte[std::size_t(1 + pick(3))];
        letter = row[std::size_t(1 + pick(50))];
    }
    if (letter.isEmpty() || letter.size() != 1 || letter[0].unicode() > 127)
        letter = QChar(u'a' + pick(26));
    QTest::keyClick(m_demarage->mainWindow()->windowHandle(), letter[0].toLatin1());
}

void TestSoak::thousandsOfTextsEndAndMemoryStaysFlat()
{
    // Texts that every game can play, in all nine families.
    QList<CorpusText> texts;
    for (int n = 1; n <= 24; ++n) {
        texts << blueHouseText(n, 1 + (n - 1) % 9);
    }
    QVERIFY(writeCorpus(m_f->resources + u"/VKData.mdb"_s, texts));
    feedDraws();
    VklanguesFrm* main = MainWindowUnderTest::start(*m_f, m_demarage);
    QVERIFY(main);

    int boards = 0;
    connect(main, &VklanguesFrm::boardShown, this, [&boards] { ++boards; });
    const int total = textsToPlay();
    int game = 1 + pick(8);
    action(u"MnuJeux%1"_s.arg(game))->trigger();
    qint64 afterFirstHundred = 0;
    int ended = 0;
    int changed = 0;
    std::array<int, 9> perGame {};
    for (int text = 1; text <= total; ++text) {
        feedDraws();
        // The fakes' records of sounds and waits are the test's, not the program's: emptied each text.
        m_f->fakes.sound.played.clear();
        m_f->fakes.clock.waits.clear();
        m_f->fakes.clock.blockingWaits.clear();
        QVERIFY2(board(), qPrintable(u"no board for text %1 of game %2"_s.arg(text).arg(game)));
        const int before = boards;
        ++perGame[std::size_t(std::clamp(numeroDuJeu(m_f->session.JeuEnCours), 0, 8))];
        if (pick(40) == 0) {
            action(pick(2) ? u"MnuPause1"_s : u"MnuPause0"_s)->trigger();
        }
        // Some texts are left in the middle for another game.
        const bool change = pick(12) == 0;
        const int moves = change ? pick(4) : 4 + pick(40);
        for (int m = 0; m < moves && boards == before; ++m)
            move(game);
        if (change && boards == before) {
            game = 1 + pick(8);
            action(pick(3) ? u"MnuJeux%1"_s.arg(game) : u"MnuAleatoire"_s)->trigger();
            game = numeroDuJeu(m_f->session.JeuEnCours);
            ++changed;
        } else {
            // The rest of the text is revealed by the flags, as a learner gives up.
            for (int tries = 0; tries < 20 && boards == before; ++tries) {
                if (QWidget* view = board())
                    clickFlags(view, true);
                if (boards == before) {
                    if (auto* pause = main->findChild<QPushButton*>(u"PauseBt"_s); pause && pause->isVisible())
                        QTest::mouseClick(pause, Qt::LeftButton);
                    m_f->fakes.clock.advance(5s);
                }
            }
            QVERIFY2(boards > before, qPrintable(u"text %1 of game %2 never ended"_s.arg(text).arg(game)));
            ++ended;
        }
        QVERIFY(main->isVisible());
        // Back in the event loop, as after each click of a learner: the boards put aside are deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (text == 100)
            afterFirstHundred = residentBytes();
    }
    const qint64 atEnd = residentBytes();
    qInfo("%d texts: %d ended, %d left for another game; RSS after 100: %lld kB, at the end: %lld kB", total, ended,
          changed, afterFirstHundred / 1024, atEnd / 1024);
    for (int n = 1; n <= 8; ++n)
        QVERIFY2(perGame[std::size_t(n)] > 0, qPrintable(u"game %1 never played"_s.arg(n)));
    QVERIFY(afterFirstHundred > 0);
#ifndef __SANITIZE_ADDRESS__
    QVERIFY2(atEnd <= afterFirstHundred * 11 / 10, "the memory used grew by more than 10 %");
#else
    // The address sanitizer keeps freed blocks in quarantine, so the resident size grows by design;
    // its own leak check at exit stands in for this measure.
#endif
    m_demarage.reset();
    m_f.reset();
}

QTEST_MAIN(TestSoak)
#include "TestSoak.moc"
