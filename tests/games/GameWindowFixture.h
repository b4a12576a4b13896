#pragma once

#include "Fixtures.h"
#include "KeyboardPlay.h"
#include "MainWindowUnderTest.h"
#include "StartupFixture.h"
#include "core/Session.h"
#include "games/SentenceBoardView.h"
#include "mainwindow/Demarage.h"
#include "mainwindow/VklanguesFrm.h"
#include "store/SettingsStore.h"

#include <QAction>
#include <QList>
#include <QTest>
#include <QVariant>

#include <memory>
#include <tuple>

using namespace Qt::StringLiterals;

// The games played in the real main window, offscreen, on a small corpus, with scripted random draws and
// virtual time: the program started on a fresh fixture for each test, and the learner's ways in, by mouse
// and by keys. A test class derives from it and calls setUp() and tearDown() from its init() and cleanup().
class GameWindowTest : public QObject
{
protected:
    void setUp()
    {
        m_f = std::make_unique<StartupFixture>(u"resources"_s);
        QVERIFY(m_f->settingsCreated);
        QVERIFY(m_f->writeCheckedFiles());
    }

    void tearDown()
    {
        m_demarage.reset();
        m_f.reset();
    }

    // The program started on `given`, or on twelve texts "la maison bleue n" with the house as key word
    // in every slot, fit for every game and with a picture.
    VklanguesFrm* start(const QList<CorpusText>& given = {})
    {
        QList<CorpusText> texts = given;
        for (int n = 1; n <= 12 && given.isEmpty(); ++n) {
            texts << blueHouseText(n, 9);
        }
        if (!writeCorpus(m_f->resources + u"/VKData.mdb"_s, texts))
            return nullptr;
        return MainWindowUnderTest::load(*m_f, m_demarage);
    }

    QAction* action(const QString& name) const { return m_demarage->mainWindow()->findChild<QAction*>(name); }

    // The sentence game's board shown, if any.
    SentenceBoardView* view() const { return KeyboardPlay::visible<SentenceBoardView>(m_demarage->mainWindow()); }

    LetterBoardView* letterView() const { return KeyboardPlay::visible<LetterBoardView>(m_demarage->mainWindow()); }

    void click(const QPoint& pos)
    {
        QTest::mouseMove(view(), pos);
        QTest::mouseClick(view(), Qt::LeftButton, {}, pos);
    }

    // Pressed, moved in four steps with the button held down, released.
    void drag(const QPoint& from, const QPoint& to)
    {
        SentenceBoardView* v = view();
        QTest::mousePress(v, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 4; ++step)
            QTest::mouseMove(v, from + (to - from) * step / 4);
        QTest::mouseRelease(v, Qt::LeftButton, {}, to);
    }

    void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        KeyboardPlay::key(m_demarage->mainWindow(), k, modifiers);
    }

    // One answer of the game through the keyboard alone: a right one, or a wrong one.
    bool keyAnswer(int game, bool right)
    {
        return KeyboardPlay(m_demarage->mainWindow(), m_f->session).answer(game, right);
    }

    // Empties the scripted draws, then queues `first` and many draws of a seeded generator (never 0,
    // the value the scripted source gives once its queue is empty), so that grids and shuffles vary.
    void reseed(quint64 seed, const QList<double>& first = {})
    {
        ScriptedRandom& random = m_f->fakes.random;
        while (random.Rnd() != 0.0) { }
        for (double v : first)
            random.push(v);
        quint64 state = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        for (int i = 0; i < 4000; ++i) {
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            random.push((double(state >> 11) + 0.5) / double(1ULL << 53));
        }
    }

    // The learner's values written before the start: (name, kind, value).
    void preset(const QList<std::tuple<QString, QString, QVariant>>& values)
    {
        auto store = SettingsStore::open(m_f->config + u"/VKini.mdb"_s);
        QVERIFY(store);
        QVERIFY(store->OuvreBaseUtilisateur(u"Utilisateur1"_s));
        for (const auto& [name, kind, value] : values)
            QVERIFY(store->EcritUtilisateur(name, kind, value));
    }

    // Every row of the text in play found.
    bool textFound() const
    {
        const Session& s = m_f->session;
        return isTrue(s.LangueFinie[1]) && isTrue(s.LangueFinie[2]) && isTrue(s.LangueFinie[3]);
    }

    std::unique_ptr<StartupFixture> m_f;
    std::unique_ptr<Demarage> m_demarage;
};
