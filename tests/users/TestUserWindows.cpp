// The learners' windows driven through the real main window, offscreen, in virtual time: the closing
// window, the change of user on every path, the start-up choice, the users' definition and the
// information window.
#include "MainWindowUnderTest.h"
#include "StartupFixture.h"
#include "core/Session.h"
#include "mainwindow/Demarage.h"
#include "mainwindow/GestionUtilisateurs.h"
#include "mainwindow/VklanguesFrm.h"
#include "store/Corpus.h"
#include "store/Review.h"
#include "store/SettingsStore.h"
#include "users/CourbeProgres.h"
#include "users/FermetureFrm.h"
#include "users/InfoLogiciel.h"
#include "users/ReviewPanel.h"
#include "users/Statistiques.h"
#include "users/UtilisateurChoixFrm.h"
#include "users/UtilisateurDefinirFrm.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// Drives the learners' windows through a main window started by the real start-up. init and
// cleanup give each test its own settings, corpus and program, and prepare must run before start
// for its writes to be read at the start.
class TestUserWindows : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Test mode points QStandardPaths at test locations, so the user's own folders are not
    // touched.
    void initTestCase();
    void init();
    void cleanup();
    void closeRequestShowsTheClosingWindow();
    void closingWindowSumsEveryUsersSessions();
    void closingWindowNamesTheLearnerAndPlotsHisSessions_data();
    void closingWindowNamesTheLearnerAndPlotsHisSessions();
    void progressPlotOverDates_data();
    void progressPlotOverDates();
    void flagClickStopsAndRestartsTheFlags();
    void changeOfUser_data();
    void changeOfUser();
    void okWithNoUserSelectedWritesNothing();
    void startUpChoiceWithTwoActiveUsers();
    void definitionCorrectsSlotOneAndStoresNamesExactly();
    void definitionKeepsStoredNamesAndLimitsTypedOnes_data();
    void definitionKeepsStoredNamesAndLimitsTypedOnes();
    void informationWindowShowsTheCurrentLearner();
    void progressPlotScales_data();
    void progressPlotScales();
    void desktopLogoutFilesTheSession();
    void reviewFiguresInTheClosingAndInformationWindows();
    void aSessionWithoutAnswerIsFiledAtZero();
    // Last: quitting ends the application's event processing for the rest of the run.
    void quittingFilesTheSessionAndTheClock();

private:
    // Settings changed before the start: names and flags of the five slots, and stored records.
    void prepare(const QList<std::pair<QString, int>>& users, const QList<EnregistrementSession>& records = {});
    VklanguesFrm* start();
    QAction* action(const QString& name) const;
    // Returns the first visible child of type W, or nullptr; after a close, QTRY_VERIFY on it
    // waits for the window to go.
    template <class W> W* window() const
    {
        for (W* w : m_main->findChildren<W*>()) {
            if (w->isVisible())
                return w;
        }
        return nullptr;
    }
    // Every filed session, read back from the main window's settings store.
    QList<EnregistrementSession> records() const;
    // The learner has given `good` good answers of `answers` since the start (the display began at 10
    // of 10).
    void answered(int good, int answers);
    QVariant userSetting(const QString& table, const QString& key, const QString& kind) const;
    QString general(const QString& ident, const QString& field) const;

    std::unique_ptr<StartupFixture> m_f;
    std::unique_ptr<Demarage> m_demarage;
    // Null until start() has run; cleanup clears it without deleting it, since the window belongs
    // to the program.
    VklanguesFrm* m_main {nullptr};
};

void TestUserWindows::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestUserWindows::init()
{
    // Each test gets a new fixture that must have created its settings, plus its checked files and
    // a corpus written with 42 texts.
    m_f = std::make_unique<StartupFixture>(u"resources"_s);
    QVERIFY(m_f->settingsCreated);
    QVERIFY(m_f->writeCheckedFiles());
    QVERIFY(writeFixtureCorpus(m_f->resources + u"/VKData.mdb"_s, 42));
    // Someone has already played: the presentation is not shown.
    auto store = SettingsStore::open(m_f->config + u"/VKini.mdb"_s);
    QVERIFY(store && store->EcritGeneral(u"Presentation"_s, u"GNum"_s, 1));
}

void TestUserWindows::cleanup()
{
    // The program goes first, then the fixture it was started on.
    m_demarage.reset();
    m_main = nullptr;
    m_f.reset();
}

// Entries fill slots 1, 2, … in order, each with a name and an active flag; slots past the list
// keep the fixture's values. All five slots also get their languages, and the given records are
// added to the statistics.
void TestUserWindows::prepare(const QList<std::pair<QString, int>>& users, const QList<EnregistrementSession>& stored)
{
    auto store = SettingsStore::open(m_f->config + u"/VKini.mdb"_s);
    QVERIFY(store);
    for (qsizetype i = 0; i < users.size(); ++i) {
        const QString ident = u"Utilisateur%1"_s.arg(i + 1);
        QVERIFY(store->EcritGeneral(ident, u"UnomUtilisateur"_s, users[i].first));
        QVERIFY(store->EcritGeneral(ident, u"UdefUtilisateur"_s, users[i].second));
    }
    // Each learner has his own languages, so that a reload shows.
    const QStringList seconde {u"GB"_s, u"DL"_s, u"ES"_s, u"CH"_s, u"GB"_s};
    // Worked: slot 1 gets GB then ES, slot 2 DL then ES, slot 3 ES then GB, slot 4 CH then ES, and
    // slot 5 GB then ES.
    for (int slot = 1; slot <= 5; ++slot) {
        QVERIFY(store->OuvreBaseUtilisateur(u"Utilisateur%1"_s.arg(slot)));
        QVERIFY(store->EcritUtilisateur(u"Langue2"_s, u"Txt"_s, seconde[slot - 1]));
        // The third language is ES unless the second already is, in which case it is GB, so the
        // two never match.
        QVERIFY(store->EcritUtilisateur(u"Langue3"_s, u"Txt"_s, seconde[slot - 1] == u"ES"_s ? u"GB"_s : u"ES"_s));
    }
    for (const EnregistrementSession& r : stored)
        QVERIFY(AjouteEnregistrement(*store, r));
}

VklanguesFrm* TestUserWindows::start()
{
    // With several active users the start-up asks who plays: the first learner stays.
    QTimer::singleShot(0, this, [this] {
        // Nothing to do when the start-up did not ask.
        if (!isTrue(m_f->session.ChoixAuDemarrage))
            return;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* w = qobject_cast<UtilisateurChoixFrm*>(top); w && w->isVisible())
                QTest::mouseClick(w->findChild<QPushButton*>(u"utilisateurChoixBtOk"_s), Qt::LeftButton);
        }
    });
    m_main = MainWindowUnderTest::load(*m_f, m_demarage);
    return m_main;
}

QAction* TestUserWindows::action(const QString& name) const
{
    return m_main->findChild<QAction*>(name);
}

QList<EnregistrementSession> TestUserWindows::records() const
{
    return LitStatistiques(*m_main->settings());
}

void TestUserWindows::answered(int good, int answers)
{
    Session& s = m_f->session;
    s.goodAnswersGiven = good;
    s.answersGiven = answers;
    s.NbBonsResultats = 10 + good;
    s.NbResultats = 10 + answers;
    // Worked: answered(3, 4) gives 13 of 14, so ResultatSession = lround(92.86) = 93, while
    // goodAnswersGiven and answersGiven hold 3 and 4. answered(4, 5) gives 14 of 15, which is 93
    // too.
    s.ResultatSession = qint16(std::lround(100.0 * s.NbBonsResultats / s.NbResultats));
}

QVariant TestUserWindows::userSetting(const QString& table, const QString& key, const QString& kind) const
{
    // Reads a per-learner setting: the table is a slot ident such as Utilisateur1, the kind is the
    // field type, here Num or Log.
    return m_main->settings()->LitUtilisateurDe(table, key, kind);
}

QString TestUserWindows::general(const QString& ident, const QString& field) const
{
    return m_main->settings()->LitGeneral(ident, field).toString();
}

void TestUserWindows::closeRequestShowsTheClosingWindow()
{
    QVERIFY(start());
    answered(3, 4);
    m_f->fakes.clock.advance(3930s);
    // close() returns false: the close is refused and the closing window is shown over a main
    // window that stays. 3930 s is 1 h 05 min 30 s, hence 01:05:30 for the time spent, and 75 %
    // comes from 3 good answers of 4.
    QVERIFY(!m_main->close());
    QVERIFY(m_main->isVisible());
    auto* w = window<FermetureFrm>();
    QVERIFY(w);
    QCOMPARE(w->windowTitle().isEmpty(), false);
    // HeureOuverture is the session's start on the fake clock; the end shown is 3930 s later.
    const QDateTime ouverture = m_f->session.HeureOuverture;
    QCOMPARE(w->label2(0)->text(), ouverture.toString(u"HH:mm:ss"_s));
    QCOMPARE(w->label2(1)->text(), ouverture.addSecs(3930).toString(u"HH:mm:ss"_s));
    QCOMPARE(w->label2(2)->text(), u"01:05:30"_s);
    QCOMPARE(w->label2(3)->text(), u"75 %"_s);
    // No stored session yet: the totals are the present session's.
    QCOMPARE(w->label2(17)->text(), u"1"_s);
    // The totals line drops the seconds: 65 min 30 s reads 1 H 05.
    QCOMPARE(w->label2(16)->text(), u"1 H 05 ''"_s);
    QCOMPARE(w->label2(15)->text(), u"75%"_s);

    // "Quitter" of the menu opens the same window, not a second one.
    action(u"MnuQuitter"_s)->trigger();
    // Still one FermetureFrm among the children, visible or not.
    QCOMPARE(m_main->findChildren<FermetureFrm*>().size(), 1);

    // Continuer goes back: the window goes, nothing is filed and the main window stays.
    QTest::mouseClick(w->findChild<QPushButton*>(u"Continuer"_s), Qt::LeftButton);
    QTRY_VERIFY(!window<FermetureFrm>());
    QVERIFY(records().isEmpty());
    QVERIFY(m_main->isVisible());

    // Clicking outside it is the same as going back.
    action(u"MnuQuitter"_s)->trigger();
    w = window<FermetureFrm>();
    // The window must be active first, so that the activation of the main window below is a real
    // loss of focus.
    QVERIFY(w && QTest::qWaitForWindowActive(w));
    m_main->activateWindow();
    QTRY_VERIFY(!window<FermetureFrm>());
    QVERIFY(records().isEmpty());
    QVERIFY(m_main->isVisible());
}

void TestUserWindows::closingWindowSumsEveryUsersSessions()
{
    const QDateTime t0(QDate(2025, 12, 1), QTime(18, 0));
    QList<EnregistrementSession> stored;
    stored << FicheDeSession(u"Utilisateur1"_s, 50, t0, t0.addSecs(600))
           << FicheDeSession(u"Utilisateur2"_s, 70, t0, t0.addSecs(1200))
           << FicheDeSession(u"Utilisateur1"_s, 90, t0, t0.addSecs(1800));
    prepare({{u"Ilvano"_s, 1}}, stored);
    QVERIFY(start());
    // The present session counts at 0 %.
    m_f->session.ResultatSession = 0;
    action(u"MnuQuitter"_s)->trigger();
    auto* w = window<FermetureFrm>();
    QVERIFY(w);
    auto* tabs = w->findChild<QTabWidget*>(u"TabStrip1"_s);
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(1), u"Générale"_s);
    // The three stored sessions last 10, 20 and 30 minutes; with the present session of 0 minutes,
    // that makes 4 sessions, 60 minutes and 15 minutes each.
    QCOMPARE(w->label2(17)->text(), u"4"_s);
    QCOMPARE(w->label2(16)->text(), u"1 H 00 ''"_s);
    QCOMPARE(w->label2(14)->text(), u"15 ''"_s);
    // The expected figures match a plain mean, (50 + 70 + 90 + 0) / 4 = 52.5, shown as 52%. They
    // also match a mean weighted by minutes, (50×10 + 70×20 + 90×30) / 60 = 76.7, shown as 76%.
    QCOMPARE(w->label2(12)->text(), u"52%"_s);
    QCOMPARE(w->label2(15)->text(), u"76%"_s);
}

void TestUserWindows::closingWindowNamesTheLearnerAndPlotsHisSessions_data()
{
    // Élodie takes d' before a vowel; the & and the markup must appear as typed. The 200 m's are
    // the row to cut, marked by an empty expected text.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a name") << u"Zoé"_s << u"Session de Zoé"_s;
    QTest::newRow("a vowel first") << u"Élodie"_s << u"Session d'Élodie"_s;
    QTest::newRow("an ampersand as typed") << u"Léa & Tom"_s << u"Session de Léa & Tom"_s;
    QTest::newRow("markup as typed") << u"<b>Max</b>"_s << u"Session de <b>Max</b>"_s;
    QTest::newRow("a long name, cut") << QString(200, u'm') << QString();
}

void TestUserWindows::closingWindowNamesTheLearnerAndPlotsHisSessions()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    const QDateTime t0(QDate(2025, 12, 1), QTime(18, 0));
    QList<EnregistrementSession> stored;
    stored << FicheDeSession(u"Utilisateur1"_s, 50, t0, t0.addSecs(600))
           << FicheDeSession(u"Utilisateur2"_s, 70, t0, t0.addSecs(1200))
           << FicheDeSession(u"Utilisateur1"_s, 90, t0.addDays(3), t0.addDays(3).addSecs(1800));
    // Only slot 1 is named, and his learner has two of the three stored sessions: 50 % on t0 and
    // 90 % three days later. Utilisateur2's session is not his.
    prepare({{name, 1}}, stored);
    QVERIFY(start());
    answered(3, 4);
    m_f->fakes.clock.advance(3930s);
    QVERIFY(!m_main->close());
    auto* w = window<FermetureFrm>();
    QVERIFY(w);

    // Whose session it is, above the figures; a long name is cut and told whole in its tip.
    auto* nom = w->findChild<QLabel*>(u"NomSession"_s);
    QVERIFY(nom && nom->isVisible());
    // Plain text, so & and <b> show as typed rather than being read as markup.
    QCOMPARE(nom->textFormat(), Qt::PlainText);
    if (shown.isEmpty()) {
        QVERIFY(nom->text().startsWith(u"Session de mmm"_s));
        QVERIFY(nom->text().endsWith(u"…"_s));
        QCOMPARE(nom->toolTip(), u"Session de "_s + name);
    } else {
        QCOMPARE(nom->text(), shown);
        QVERIFY(nom->toolTip().isEmpty());
    }
    // The label lies wholly inside the window, even with the long name.
    QVERIFY(w->rect().contains(QRect(nom->mapTo(w, QPoint()), nom->size())));

    // The plot, opened with the mouse: his two sessions and this one, over their dates, this one marked.
    auto* tabs = w->findChild<QTabWidget*>(u"TabStrip1"_s);
    // Clicked at the centre of the third tab's rectangle, so the page opens as it would under the
    // mouse.
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(2).center());
    auto* courbe = w->findChild<CourbeProgres*>();
    QVERIFY(courbe && courbe->isVisible());
    // Two stored sessions plus the present one make three points. Point 2, the present session, is
    // marked: 75 % from 3 of 4, and 65 min from 3930 s.
    QCOMPARE(courbe->sessionCount(), 2);
    QCOMPARE(courbe->pointCount(), 3);
    QVERIFY(courbe->parDate());
    QCOMPARE(courbe->pointMarque(), 2);
    QCOMPARE(courbe->texteMarque(), u"Cette session : 75 %, 65 min"_s);
    // One horizontal mark is the first session's date, in dd/MM/yy.
    QVERIFY(courbe->marquesHorizontales().contains(t0.date().toString(u"dd/MM/yy"_s)));
    // Two plots, the results above the minutes, each point on its own, later sessions further right.
    const QRect r = courbe->zoneResultats();
    const QRect m = courbe->zoneMinutes();
    QVERIFY(!r.isEmpty() && !m.isEmpty());
    QVERIFY(r.bottom() < m.top());
    QVERIFY(courbe->rect().contains(r) && courbe->rect().contains(m));
    for (int i = 0; i < 3; ++i) {
        QVERIFY(r.contains(courbe->pointResultat(i).toPoint()));
        QVERIFY(m.contains(courbe->pointMinutes(i).toPoint()));
        if (i > 0)
            QVERIFY(courbe->pointResultat(i).x() > courbe->pointResultat(i - 1).x());
    }
    // Point 1 is the 90 % session, so its y lies 0.9 of the plot height above the results plot's
    // bottom.
    QCOMPARE(courbe->pointResultat(1).y(), r.bottom() - 0.9 * r.height());
    // The mark is drawn on both plots.
    const QImage image = courbe->grab().toImage();
    // True when a strongly red pixel lies within 6 pixels either way of the point, a 13 × 13
    // square; the unmarked point 0 must have none.
    const auto marked = [&image](QPointF at) {
        for (int y = int(at.y()) - 6; y <= int(at.y()) + 6; ++y)
            for (int x = int(at.x()) - 6; x <= int(at.x()) + 6; ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.red() > 170 && c.green() < 90 && c.blue() < 90)
                    return true;
            }
        return false;
    };
    QVERIFY(marked(courbe->pointResultat(2)));
    QVERIFY(marked(courbe->pointMinutes(2)));
    QVERIFY(!marked(courbe->pointResultat(0)));
}

// The sessions are placed at their dates, the scale marked in whole days, weeks or more, as many as fit;
// sessions without a date are placed by their rank.
void TestUserWindows::progressPlotOverDates_data()
{
    QTest::addColumn<QList<int>>("days"); // of each session from Monday 1 December 2025; -1: no date
    QTest::addColumn<bool>("byDate");
    QTest::addColumn<QString>("firstMark");
    QTest::newRow("one day") << QList<int> {0, 0, 0} << true << u"01/12/25"_s;
    QTest::newRow("a week") << QList<int> {0, 2, 6} << true << u"01/12/25"_s;
    // Weeks or more: a Monday after the first session, whichever step the type leaves room for.
    QTest::newRow("a year") << QList<int> {3, 100, 200, 365} << true << QString();
    QTest::newRow("one without a date") << QList<int> {0, -1, 4} << false << u"1"_s;
    QTest::newRow("a clock set back") << QList<int> {5, 0, 6} << true << u"06/12/25"_s;
}

void TestUserWindows::progressPlotOverDates()
{
    QFETCH(QList<int>, days);
    QFETCH(bool, byDate);
    QFETCH(QString, firstMark);
    const QDateTime t0(QDate(2025, 12, 1), QTime(9, 0));
    QList<EnregistrementSession> sessions;
    for (int d : days) {
        // Every session gets 60 % and 10 minutes, so only the dates differ from row to row.
        EnregistrementSession s;
        s.resultat = 60;
        s.tempspasse = 10;
        // Each session is also one hour later than the one before it, so sessions on the same day
        // still differ; -1 leaves the date null.
        s.date = d < 0 ? QDateTime() : t0.addDays(d).addSecs(3600 * int(sessions.size()));
        sessions << s;
    }
    CourbeProgres courbe;
    // A fixed size, so the number of date marks that fit does not depend on the screen.
    courbe.resize(600, 360);
    courbe.setSessions(sessions, u"Léa"_s);
    QCOMPARE(courbe.parDate(), byDate);
    const QStringList marks = courbe.marquesHorizontales();
    QVERIFY(marks.size() >= 2);
    if (!firstMark.isEmpty()) {
        QCOMPARE(marks.first(), firstMark);
    } else {
        // QDate::fromString reads yy as 19yy, so 100 years are added back before checking that the
        // mark is a Monday on or after the first session's date.
        const QDate first = QDate::fromString(marks.first(), u"dd/MM/yy"_s).addYears(100);
        QCOMPARE(first.dayOfWeek(), 1);
        QVERIFY(first >= t0.date().addDays(days.first()));
    }
    // No two marks alike, and they fit side by side under the plot.
    QCOMPARE(QSet<QString>(marks.begin(), marks.end()).size(), marks.size());
    QVERIFY(marks.size() * QFontMetrics(courbe.font()).horizontalAdvance(u"00/00/00"_s) < courbe.zoneMinutes().width());
    // x never goes back, even in the row where the clock was set back: {5, 0, 6} starts its scale
    // at 06/12/25, the first session's date.
    for (int i = 1; i < int(days.size()); ++i)
        QVERIFY(courbe.pointMinutes(i).x() >= courbe.pointMinutes(i - 1).x());
    // With no present session, the last stored one is the marked one.
    QCOMPARE(courbe.texteMarque(), u"Dernière session : 60 %, 10 min"_s);
}

void TestUserWindows::flagClickStopsAndRestartsTheFlags()
{
    QVERIFY(start());
    m_f->fakes.random.push(0.6); // the third flag first
    action(u"MnuQuitter"_s)->trigger();
    auto* w = window<FermetureFrm>();
    QVERIFY(w);
    auto* timer = w->findChild<QTimer*>(u"TimerDrapeau"_s);
    QVERIFY(timer && timer->isActive());
    // The flags change every 1500 ms, and the timer is already running at the opening.
    QCOMPARE(timer->interval(), 1500);
    QCOMPARE(w->etatDrapeau(), 3);
    auto* flag = w->findChild<QLabel*>(u"Drapeau"_s);
    QTest::mouseClick(flag, Qt::LeftButton);
    QVERIFY(!timer->isActive());
    QTest::mouseClick(flag, Qt::LeftButton);
    QVERIFY(timer->isActive());
}

void TestUserWindows::changeOfUser_data()
{
    QTest::addColumn<int>("clicked"); // slot clicked in the choice window
    QTest::addColumn<bool>("focusLoss"); // closed by clicking elsewhere rather than "Ok"
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("choixUtilisateur");
    QTest::newRow("Ok to another user") << 3 << false << 1 << u"Utilisateur3"_s;
    QTest::newRow("Ok to the same user") << 1 << false << 0 << u"Utilisateur1"_s;
    // On focus loss, the clicked learner still becomes current and the old session is filed, but
    // ChoixUtilisateur keeps Utilisateur1; in these rows only Ok writes the choice.
    QTest::newRow("focus loss on another user") << 2 << true << 1 << u"Utilisateur1"_s;
    QTest::newRow("focus loss on the same user") << 1 << true << 0 << u"Utilisateur1"_s;
}

void TestUserWindows::changeOfUser()
{
    QFETCH(int, clicked);
    QFETCH(bool, focusLoss);
    QFETCH(int, records);
    QFETCH(QString, choixUtilisateur);
    // Three active learners; the inactive fourth slot gets a disabled option.
    prepare({{u"Ilvano"_s, 1}, {u"Zoé d'Arc"_s, 1}, {u"Paul"_s, 1}, {u"Inactif"_s, 0}});
    QVERIFY(start());
    QCOMPARE(m_f->session.UtilisateurCourant, u"Utilisateur1"_s);
    answered(4, 5);
    // 93: 14 of 15, counting the display's starting 10 of 10.
    const qint16 shown = m_f->session.ResultatSession;
    // A clock setting changed during the session, to be saved for learner 1 when his session ends.
    m_f->session.ChoixHorloge = 2;
    m_f->session.HorlogeAfficher = kFalse;
    m_f->fakes.clock.advance(3930s);
    const QDateTime before = m_f->session.HeureOuverture;

    QAction* icon = action(u"IconUtilisateur"_s);
    QVERIFY(icon && icon->isEnabled());
    icon->trigger();
    auto* w = window<UtilisateurChoixFrm>();
    QVERIFY(w);
    // DialogueFerme is kFalse while the choice is open and kTrue once it has gone.
    QCOMPARE(m_f->session.DialogueFerme, kFalse);
    QVERIFY(!w->findChild<QRadioButton*>(u"Option1_3"_s)->isEnabled());
    QCOMPARE(w->findChild<QRadioButton*>(u"Option1_1"_s)->text(), u"Zoé d'Arc"_s);
    QVERIFY(w->findChild<QRadioButton*>(u"Option1_0"_s)->isChecked());
    // Options are numbered from 0, so slot n is Option1_(n-1); a click makes that learner current
    // at once, before Ok.
    QTest::mouseClick(w->findChild<QRadioButton*>(u"Option1_%1"_s.arg(clicked - 1)), Qt::LeftButton);
    const QString expected = u"Utilisateur%1"_s.arg(clicked);
    QCOMPARE(m_f->session.UtilisateurCourant, expected);
    // Label1_2 names the clicked learner's second language: the GB, DL and ES written by prepare
    // read as Anglais, Allemand and Espagnol.
    QCOMPARE(w->findChild<QLabel*>(u"Label1_2"_s)->text(),
             QStringList({u"Anglais"_s, u"Allemand"_s, u"Espagnol"_s})[clicked - 1]);

    if (focusLoss) {
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        // Activating the main window takes the focus from the choice window, which then closes.
        m_main->activateWindow();
    } else {
        QTest::mouseClick(w->findChild<QPushButton*>(u"utilisateurChoixBtOk"_s), Qt::LeftButton);
    }
    QTRY_VERIFY(!window<UtilisateurChoixFrm>());
    QCOMPARE(m_f->session.DialogueFerme, kTrue);
    QCOMPARE(m_f->session.UtilisateurCourant, expected);
    QCOMPARE(general(u"ChoixUtilisateur"_s, u"UnomUtilisateur"_s), choixUtilisateur);

    // this-> is needed because the fetched column named records hides the member function.
    const QList<EnregistrementSession> stored = this->records();
    QCOMPARE(stored.size(), records);
    if (records == 1) {
        // The session that ended is the first learner's: his name, his minutes, his clock.
        QCOMPARE(stored[0].utilisateur, u"Utilisateur1"_s);
        // 3930 s is 65 min 30 s, filed as 65; the result 80 is 4 of 5, not the 93 on display.
        QCOMPARE(stored[0].tempspasse, 65);
        QCOMPARE(stored[0].resultat, 80);
        QCOMPARE(userSetting(u"Utilisateur1"_s, u"ChoixHorloge"_s, u"Num"_s).toInt(), 2);
        QCOMPARE(userSetting(u"Utilisateur1"_s, u"HorlogeAfficher"_s, u"Log"_s).toInt(), 0);
        QCOMPARE(userSetting(expected, u"ChoixHorloge"_s, u"Num"_s).toInt(), 1);
        // The new learner's session starts now, from nothing, with his own settings.
        QVERIFY(m_f->session.HeureOuverture > before);
        QCOMPARE(m_f->session.ResultatSession, qint16(0));
        QCOMPARE(m_f->session.answersGiven, 0);
        QCOMPARE(m_f->session.ChoixHorloge, qint16(1));
        QCOMPARE(m_f->session.ModeAleatoire, kTrue);
        QCOMPARE(m_main->settings()->tableUtilisateur(), expected);
    } else {
        // Same learner: no record is filed, the session runs on unchanged, and the clock change to
        // 2 is not saved.
        QCOMPARE(m_f->session.HeureOuverture, before);
        QCOMPARE(m_f->session.ResultatSession, shown);
        QCOMPARE(m_f->session.answersGiven, 5);
        QCOMPARE(userSetting(u"Utilisateur1"_s, u"ChoixHorloge"_s, u"Num"_s).toInt(), 1);
    }
}

void TestUserWindows::okWithNoUserSelectedWritesNothing()
{
    prepare({{u"Ilvano"_s, 1}, {u"Zoé"_s, 1}});
    QVERIFY(start());
    // The stored choice is set to Utilisateur2 first, so that any write of another value would
    // show.
    QVERIFY(m_main->settings()->EcritGeneral(u"ChoixUtilisateur"_s, u"UnomUtilisateur"_s, u"Utilisateur2"_s));
    // A current user that names no slot: nothing is selected.
    m_f->session.UtilisateurCourant = u"utilisateur9"_s;
    action(u"MnuChangerUtilisateur"_s)->trigger();
    auto* w = window<UtilisateurChoixFrm>();
    QVERIFY(w);
    for (int i = 0; i < 5; ++i)
        QVERIFY(!w->findChild<QRadioButton*>(u"Option1_%1"_s.arg(i))->isChecked());
    QTest::mouseClick(w->findChild<QPushButton*>(u"utilisateurChoixBtOk"_s), Qt::LeftButton);
    QTRY_VERIFY(!window<UtilisateurChoixFrm>());
    QCOMPARE(general(u"ChoixUtilisateur"_s, u"UnomUtilisateur"_s), u"Utilisateur2"_s);
    QCOMPARE(m_f->session.UtilisateurCourant, u"utilisateur9"_s);
    QVERIFY(records().isEmpty());
}

void TestUserWindows::startUpChoiceWithTwoActiveUsers()
{
    prepare({{u"Ilvano"_s, 1}, {u"Zoé"_s, 1}});
    bool seen = false;
    QTimer::singleShot(0, this, [&seen] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* w = qobject_cast<UtilisateurChoixFrm*>(top);
            if (!w || !w->isVisible())
                continue;
            seen = true;
            QTest::mouseClick(w->findChild<QRadioButton*>(u"Option1_1"_s), Qt::LeftButton);
            QTest::mouseClick(w->findChild<QPushButton*>(u"utilisateurChoixBtOk"_s), Qt::LeftButton);
        }
    });
    QVERIFY(start());
    QVERIFY(seen);
    QCOMPARE(m_f->session.UtilisateurCourant, u"Utilisateur2"_s);
    QCOMPARE(m_f->session.ChoixAuDemarrage, kFalse);
    QCOMPARE(m_f->session.Langue2, u"DL"_s);
    QCOMPARE(general(u"ChoixUtilisateur"_s, u"UnomUtilisateur"_s), u"Utilisateur2"_s);
    QVERIFY(records().isEmpty());
}

void TestUserWindows::definitionCorrectsSlotOneAndStoresNamesExactly()
{
    QVERIFY(start());
    action(u"MnuDefinirUtilisateur"_s)->trigger();
    auto* w = window<UtilisateurDefinirFrm>();
    QVERIFY(w);
    auto* name1 = w->findChild<QLineEdit*>(u"Text1_0"_s);
    auto* name2 = w->findChild<QLineEdit*>(u"Text1_1"_s);
    name1->setText(u"   "_s);
    name2->setText(u" Zoé d'Arc "_s);
    w->findChild<QCheckBox*>(u"Check1_1"_s)->setChecked(true);
    QTest::mouseClick(w->findChild<QPushButton*>(u"UtilisateurBtOk"_s), Qt::LeftButton);
    // A blank name for slot 1 is refused with this one message, and the box is filled again with
    // the stored name.
    QCOMPARE(m_f->fakes.messages.texts, QStringList {u"L'utilisateur N° 1 doit avoir un nom."_s});
    QCOMPARE(name1->text(), u"Ilvano"_s);
    // A short wait gives the window the chance to close if it were going to.
    QTest::qWait(20);
    QVERIFY(window<UtilisateurDefinirFrm>());
    // Already stored, with the blanks of the second name.
    QCOMPARE(general(u"Utilisateur1"_s, u"UnomUtilisateur"_s), u"Ilvano"_s);
    QCOMPARE(general(u"Utilisateur2"_s, u"UnomUtilisateur"_s), u" Zoé d'Arc "_s);
    // The stored flag reads back as text, "1" for active.
    QCOMPARE(general(u"Utilisateur2"_s, u"UdefUtilisateur"_s), u"1"_s);
    QTest::mouseClick(w->findChild<QPushButton*>(u"UtilisateurBtOk"_s), Qt::LeftButton);
    QTRY_VERIFY(!window<UtilisateurDefinirFrm>());

    // "Annuler" writes nothing.
    action(u"MnuDefinirUtilisateur"_s)->trigger();
    w = window<UtilisateurDefinirFrm>();
    QVERIFY(w);
    w->findChild<QLineEdit*>(u"Text1_2"_s)->setText(u"Perdu"_s);
    QTest::mouseClick(w->findChild<QPushButton*>(u"UtilisateurBtAnnuler"_s), Qt::LeftButton);
    QTRY_VERIFY(!window<UtilisateurDefinirFrm>());
    // Perdu was never written: slot 3's name still reads empty.
    QCOMPARE(general(u"Utilisateur3"_s, u"UnomUtilisateur"_s), QString());
}

// A name typed is at most 40 characters; a name already stored, however long, is kept as it is when the
// learner confirms without changing it (a line edit holds at most 32,767 characters of its own).
void TestUserWindows::definitionKeepsStoredNamesAndLimitsTypedOnes_data()
{
    QTest::addColumn<QString>("stocke");
    QTest::addColumn<QString>("saisi"); // typed over the whole box; empty: the box is not touched
    QTest::addColumn<QString>("affiche"); // what the box shows at the opening
    QTest::addColumn<QString>("attendu"); // what "Ok" stores
    const QString quarante = QString(40, u'a');
    const QString long200 = QString(200, u'b');
    const QString long40000 = QString(40000, u'c');
    QTest::newRow("a short name, untouched") << u"Léa & Tom"_s << QString() << u"Léa & Tom"_s << u"Léa & Tom"_s;
    QTest::newRow("40 characters, untouched") << quarante << QString() << quarante << quarante;
    // Worked: 41 characters show as 39 and an ellipsis, 40 in all, and are stored back whole when
    // the box is left alone.
    QTest::newRow("41 characters, untouched")
        << QString(41, u'd') << QString() << QString(39, u'd') + u'…' << QString(41, u'd');
    QTest::newRow("200 characters, untouched") << long200 << QString() << QString(39, u'b') + u'…' << long200;
    QTest::newRow("40,000 characters, untouched") << long40000 << QString() << QString(39, u'c') + u'…' << long40000;
    // Typing stops at 40 characters: 50 e's are stored as 40.
    QTest::newRow("50 characters typed") << u"Paul"_s << QString(50, u'e') << u"Paul"_s << QString(40, u'e');
    QTest::newRow("a long name replaced") << long200 << u"Mei"_s << QString(39, u'b') + u'…' << u"Mei"_s;
}

void TestUserWindows::definitionKeepsStoredNamesAndLimitsTypedOnes()
{
    QFETCH(QString, stocke);
    QFETCH(QString, saisi);
    QFETCH(QString, affiche);
    QFETCH(QString, attendu);
    // Slot 2 is inactive and holds the name under test; slot 1 must stay Ilvano.
    prepare({{u"Ilvano"_s, 1}, {stocke, 0}});
    QVERIFY(start());
    action(u"MnuDefinirUtilisateur"_s)->trigger();
    // A QPointer turns null once the window is destroyed, so the wait below is for its deletion,
    // not just its hiding.
    QPointer<UtilisateurDefinirFrm> w = window<UtilisateurDefinirFrm>();
    QVERIFY(w);
    QVERIFY(MainWindowUnderTest::activate(w));
    auto* nom = w->findChild<QLineEdit*>(u"Text1_1"_s);
    // Worked: a 200-character name shows as 39 b's and an ellipsis; the tool tip is set only when
    // the box shows less than the stored name.
    QCOMPARE(nom->text(), affiche);
    // A name cut in its box is read whole in its tool tip.
    QCOMPARE(nom->toolTip().isEmpty(), affiche == stocke);
    if (!saisi.isEmpty()) {
        nom->setFocus();
        // Ctrl+A selects the whole box, so the typed text replaces the name instead of being added
        // to it.
        QTest::keyClick(nom, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(nom, saisi);
    }
    // Return sent to the window's handle confirms it, as the wait and the stored name below show.
    QTest::keyClick(w->windowHandle(), Qt::Key_Return);
    QTRY_VERIFY(!w);
    QCOMPARE(general(u"Utilisateur2"_s, u"UnomUtilisateur"_s), attendu);
    QCOMPARE(general(u"Utilisateur1"_s, u"UnomUtilisateur"_s), u"Ilvano"_s);
}

// The minutes scale ends on a round number above the longest session, and the lines are drawn in their
// colours inside the plot.
void TestUserWindows::progressPlotScales_data()
{
    QTest::addColumn<QList<int>>("minutes");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("step");
    QTest::newRow("no session") << QList<int> {} << 12.0 << 2.0;
    QTest::newRow("short sessions") << QList<int> {3, 7} << 12.0 << 2.0;
    QTest::newRow("three quarters of an hour") << QList<int> {20, 45} << 50.0 << 10.0;
    QTest::newRow("long sessions") << QList<int> {100, 30, 64} << 120.0 << 20.0;
}

void TestUserWindows::progressPlotScales()
{
    QFETCH(QList<int>, minutes);
    QFETCH(double, top);
    QFETCH(double, step);
    QList<EnregistrementSession> sessions;
    for (int m : minutes) {
        EnregistrementSession s;
        // Results 40, 50, 60, … by rank.
        s.resultat = 40 + 10 * int(sessions.size());
        s.tempspasse = m;
        sessions << s;
    }
    CourbeProgres courbe;
    // The same fixed size as the date plot, so the area bounds below hold.
    courbe.resize(600, 360);
    courbe.setSessions(sessions, u"Léa"_s);
    QCOMPARE(courbe.sessionCount(), int(minutes.size()));
    QCOMPARE(courbe.titre(), minutes.isEmpty() ? u"Aucune session terminée pour Léa"_s : u"Progression de Léa"_s);
    QCOMPARE(courbe.minutesMax(), top);
    QCOMPARE(courbe.pasMinutes(), step);
    // The legend shows both colours whatever the sessions; the plot, above it, only with sessions.
    const QImage image = courbe.grab().toImage();
    // Looks for that exact pixel value in rows 0 to bottom − 1.
    const auto colourIn = [&image](QRgb colour, int bottom) {
        for (int y = 0; y < bottom; ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == colour)
                    return true;
        return false;
    };
    // The plot is taken to end three text lines above the bottom; the legend lies below that line.
    const int plotBottom = image.height() - 3 * QFontMetrics(courbe.font()).height();
    // The first colour is present somewhere in every row, in the legend at least.
    QVERIFY(colourIn(qRgb(0x2e, 0x6d, 0xb4), image.height()));
    QCOMPARE(colourIn(qRgb(0x2e, 0x6d, 0xb4), plotBottom), !minutes.isEmpty());
    QCOMPARE(colourIn(qRgb(0xe0, 0x7b, 0x10), plotBottom), !minutes.isEmpty());
}

void TestUserWindows::informationWindowShowsTheCurrentLearner()
{
    // Only slot 1, whose second language GB reads Anglais.
    prepare({{u"Zoé d'Arc"_s, 1}});
    QVERIFY(start());
    action(u"MnuInfoUtilisateur"_s)->trigger();
    auto* w = window<InfoLogiciel>();
    QVERIFY(w);
    QCOMPARE(w->findChild<QLabel*>(u"UtilisateurLabel"_s)->text(), u"Zoé d'Arc"_s);
    QCOMPARE(w->findChild<QLabel*>(u"LangTxt2"_s)->text(), u"Anglais"_s);
    QCOMPARE(w->findChild<QLabel*>(u"NiveauTxT1"_s)->text(), u"Parlé couramment"_s);
    // 42 matches the number of texts given to writeFixtureCorpus in init.
    QCOMPARE(w->findChild<QLabel*>(u"NiveauTxT0"_s)->text(), u"42 sur 510"_s);
    // The hidden sound test panel is not there.
    QVERIFY(!w->findChild<QWidget*>(u"Num"_s));
    QTest::mouseClick(w->findChild<QPushButton*>(u"ConfigLogBtOk"_s), Qt::LeftButton);
    QTRY_VERIFY(!window<InfoLogiciel>());
}

void TestUserWindows::reviewFiguresInTheClosingAndInformationWindows()
{
    // The fixture's 42 texts spread over the nine families: family 1 holds texts 1 … 3.
    prepare({{u"Ilvano"_s, 1}, {u"Zoé"_s, 1}});
    {
        auto store = SettingsStore::open(m_f->config + u"/VKini.mdb"_s);
        QVERIFY(store);
        // The memory is written straight to the store before the program starts, so the windows
        // read it as stored.
        ReviewMemory memory(*store);
        // Times come from the fake clock's wall time, so today and tomorrow agree with the
        // program's own.
        const QDateTime now = m_f->fakes.clock.wallNow();
        // Learner 1: texts 1 and 2 known (box 4), text 5 due today, text 6 due tomorrow.
        for (const int t : {1, 2}) {
            // Four reviews each of texts 1 and 2, spread over two weeks.
            for (const int day : {-14, -13, -11, -7})
                QVERIFY(memory.record(u"Utilisateur1"_s, {t, 3, 0, 0, 0, 1}, now.addDays(day)));
        }
        QVERIFY(memory.record(u"Utilisateur1"_s, {5, 3, 1, 0, 0, 2}, now.addDays(-1)));
        QVERIFY(memory.record(u"Utilisateur1"_s, {6, 3, 1, 0, 0, 2}, now));
        // Learner 2's texts are not learner 1's.
        QVERIFY(memory.record(u"Utilisateur2"_s, {7, 3, 1, 0, 0, 2}, now.addDays(-3)));
    }
    QVERIFY(start());
    action(u"MnuQuitter"_s)->trigger();
    auto* w = window<FermetureFrm>();
    QVERIFY(w);
    auto* panel = w->findChild<ReviewPanel*>();
    QVERIFY(panel && panel->isVisible());
    // One due text, text 5: text 6 is not due yet, and text 7 belongs to learner 2.
    QCOMPARE(panel->dueLabel()->text(), u"Textes à revoir aujourd'hui : 1"_s);
    // The expected bar comes from the same knownShares, over the corpus families and learner 1's
    // states, so the panel must agree with it.
    const KnownShares shares = knownShares(m_main->corpus()->families(), m_main->review()->states(u"Utilisateur1"_s));
    QCOMPARE(shares[1].known, 2);
    QCOMPARE(panel->bar(1)->value(), shares[1].percent());
    QVERIFY(panel->bar(1)->value() > 0);
    // Family 9 has no known text, so its bar is empty.
    QCOMPARE(panel->bar(9)->value(), 0);
    QTest::mouseClick(w->findChild<QPushButton*>(u"Continuer"_s), Qt::LeftButton);
    QTRY_VERIFY(!window<FermetureFrm>());

    action(u"MnuInfoUtilisateur"_s)->trigger();
    auto* info = window<InfoLogiciel>();
    QVERIFY(info);
    QCOMPARE(info->findChild<QLabel*>(u"ReviewDueToday"_s)->text(), u"Textes à revoir aujourd'hui : 1"_s);
    QTest::mouseClick(info->findChild<QPushButton*>(u"ConfigLogBtOk"_s), Qt::LeftButton);
    QTRY_VERIFY(!window<InfoLogiciel>());

    // Slot 2 given to another learner: his memory goes, learner 1's stays; a name written again as it
    // was (other case, blanks) keeps it.
    action(u"MnuDefinirUtilisateur"_s)->trigger();
    auto* d = window<UtilisateurDefinirFrm>();
    QVERIFY(d);
    d->findChild<QLineEdit*>(u"Text1_0"_s)->setText(u" ilvano"_s);
    d->findChild<QLineEdit*>(u"Text1_1"_s)->setText(u"Paul"_s);
    QTest::mouseClick(d->findChild<QPushButton*>(u"UtilisateurBtOk"_s), Qt::LeftButton);
    QTRY_VERIFY(!window<UtilisateurDefinirFrm>());
    // A new ReviewMemory over the same store reads what the definition left.
    ReviewMemory reread(*m_main->settings());
    QVERIFY(reread.states(u"Utilisateur2"_s).isEmpty());
    // Four states remain: texts 1, 2, 5 and 6.
    QCOMPARE(reread.states(u"Utilisateur1"_s).size(), 4);
}

void TestUserWindows::desktopLogoutFilesTheSession()
{
    QVERIFY(start());
    m_f->session.ChoixHorloge = 3;
    m_f->fakes.clock.advance(125min);
    // GestionUtilisateurs is found among the main window's children and called directly, as the
    // desktop's logout would call it.
    auto* gestion = m_main->findChild<GestionUtilisateurs*>();
    QVERIFY(gestion);
    // Called twice: the second call files nothing more, so there is one record of 125 minutes.
    gestion->finDeSessionBureau();
    gestion->finDeSessionBureau();
    QCOMPARE(records().size(), 1);
    QCOMPARE(records()[0].tempspasse, 125);
    // The clock choice 3, set during the session, is saved for learner 1.
    QCOMPARE(userSetting(u"Utilisateur1"_s, u"ChoixHorloge"_s, u"Num"_s).toInt(), 3);
    QVERIFY(!window<FermetureFrm>());
    // The desktop then closes the window: it goes without asking.
    QVERIFY(m_main->close());
}

// The display reads 100 % before any answer; the session without an answer is shown and filed at 0 %,
// and the averages are not raised by it.
void TestUserWindows::aSessionWithoutAnswerIsFiledAtZero()
{
    const QDateTime t0(QDate(2025, 12, 1), QTime(18, 0));
    // One stored session: 40 % over 10 minutes.
    prepare({{u"Ilvano"_s, 1}}, {FicheDeSession(u"Utilisateur1"_s, 40, t0, t0.addSecs(600))});
    QVERIFY(start());
    QCOMPARE(m_f->session.ResultatSession, qint16(100));
    m_f->fakes.clock.advance(600s);
    action(u"MnuQuitter"_s)->trigger();
    auto* w = window<FermetureFrm>();
    QVERIFY(w);
    QCOMPARE(w->label2(3)->text(), u"0 %"_s);
    // Worked: the stored 40 % over 10 min and this session's 0 % over 10 min (600 s) give a mean
    // of (40 + 0) / 2 = 20 and a weighted mean of (400 + 0) / 20 = 20.
    QCOMPARE(w->label2(12)->text(), u"20%"_s);
    QCOMPARE(w->label2(15)->text(), u"20%"_s);
    auto* gestion = m_main->findChild<GestionUtilisateurs*>();
    QVERIFY(gestion);
    // The desktop logout files the session, as in desktopLogoutFilesTheSession.
    gestion->finDeSessionBureau();
    const QList<EnregistrementSession> stored = records();
    QCOMPARE(stored.size(), 2);
    QCOMPARE(stored[1].resultat, 0);
    QCOMPARE(stored[1].resultatMoyen, 10);
    QVERIFY(m_main->close());
}

void TestUserWindows::quittingFilesTheSessionAndTheClock()
{
    QVERIFY(start());
    // 4 of 5 is 80 %, filed over 65 minutes from 3930 s.
    answered(4, 5);
    m_f->session.HorlogeAfficher = kFalse;
    m_f->fakes.clock.advance(3930s);
    action(u"MnuQuitter"_s)->trigger();
    auto* w = window<FermetureFrm>();
    QVERIFY(w);
    QTest::mouseClick(w->findChild<QPushButton*>(u"Quitter"_s), Qt::LeftButton);
    // Quitter hides the main window; the record and the clock setting are then read back from the
    // store.
    QTRY_VERIFY(!m_main->isVisible());
    const QList<EnregistrementSession> stored = records();
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored[0].utilisateur, u"Utilisateur1"_s);
    QCOMPARE(stored[0].tempspasse, 65);
    // For this first record, resultatMoyen is 80 × 65 = 5200.
    QCOMPARE(stored[0].resultatMoyen, 80 * 65);
    QCOMPARE(userSetting(u"Utilisateur1"_s, u"HorlogeAfficher"_s, u"Log"_s).toInt(), 0);
}

QTEST_MAIN(TestUserWindows)
#include "TestUserWindows.moc"
