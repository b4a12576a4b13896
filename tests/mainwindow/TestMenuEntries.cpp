// The display options of the menus, driven through the real main window by objectName: each entry
// that stores a setting changes the session, ticks itself, stores its value, and comes back ticked at
// the next start on the stored settings. And every menu entry can be found by a name of its own.
#include "Fixtures.h"
#include "StartupFixture.h"
#include "core/Session.h"
#include "mainwindow/Demarage.h"
#include "mainwindow/MenuEntries.h"
#include "mainwindow/VklanguesFrm.h"
#include "store/SettingsStore.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <QToolBar>

#include <memory>

using namespace Qt::StringLiterals;

class TestMenuEntries : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void optionIsAppliedStoredAndComesBack_data();
    void optionIsAppliedStoredAndComesBack();
    void everyMenuEntryHasANameOfItsOwn();

private:
    VklanguesFrm* start();
    QAction* action(const QString& name) const;

    std::unique_ptr<StartupFixture> m_f;
    std::unique_ptr<Demarage> m_demarage;
};

void TestMenuEntries::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestMenuEntries::init()
{
    m_f = std::make_unique<StartupFixture>(u"resources"_s);
    QVERIFY(m_f->settingsCreated);
    QVERIFY(m_f->writeCheckedFiles());
    QVERIFY(writeFixtureCorpus(m_f->resources + u"/VKData.mdb"_s, 42));
}

void TestMenuEntries::cleanup()
{
    m_demarage.reset();
    m_f.reset();
}

VklanguesFrm* TestMenuEntries::start()
{
    m_demarage.reset();
    m_f->session = Session {};
    m_demarage = std::make_unique<Demarage>(m_f->session, m_f->fakes.services, m_f->locations);
    if (m_demarage->Main() != 0)
        return nullptr;
    return m_demarage->mainWindow();
}

QAction* TestMenuEntries::action(const QString& name) const
{
    return m_demarage->mainWindow()->findChild<QAction*>(name);
}

void TestMenuEntries::optionIsAppliedStoredAndComesBack_data()
{
    QTest::addColumn<int>("index");
    const auto entries = optionEntries();
    for (std::size_t i = 0; i < entries.size(); ++i)
        QTest::newRow(QString::fromUtf16(entries[i].name).toUtf8().constData()) << int(i);
}

void TestMenuEntries::optionIsAppliedStoredAndComesBack()
{
    QFETCH(int, index);
    const OptionEntry& e = optionEntries()[std::size_t(index)];
    const QString key = QString::fromUtf16(e.key);
    const QString kind = QString::fromUtf16(e.kind);
    const bool logical = kind == u"Log"_s;
    const auto same = [logical](int a, int b) {
        return logical ? optionOn(a) == optionOn(b) : a == b;
    };

    VklanguesFrm* w = start();
    QVERIFY(w);
    QAction* a = action(QString::fromUtf16(e.name));
    QVERIFY2(a, "no menu entry of that name");
    QVERIFY(a->isEnabled());
    QVERIFY(a->isCheckable());
    QCOMPARE(a->text(), QString::fromUtf16(e.caption));
    // A toggle turns over; any other entry sets its own value.
    const int expected = e.toggle ? (optionOn(m_f->session.*(e.field)) ? kFalse : e.value) : e.value;
    const bool ticked = !e.toggle || optionOn(expected);
    a->trigger();

    QVERIFY2(same(m_f->session.*(e.field), expected), qPrintable(u"session holds %1"_s.arg(m_f->session.*(e.field))));
    QCOMPARE(a->isChecked(), ticked);
    for (const OptionEntry* other : optionGroup(e.group)) {
        if (other != &e)
            QVERIFY2(!action(QString::fromUtf16(other->name))->isChecked(), "two entries of a group ticked");
    }
    const QVariant stored
        = kind == u"Gnum"_s ? w->settings()->LitGeneral(key, kind) : w->settings()->LitUtilisateur(key, kind);
    QVERIFY2(same(stored.toInt(), expected), qPrintable(u"stored %1"_s.arg(stored.toString())));

    // The next start, on the stored settings, shows the same choice.
    QVERIFY(start());
    QVERIFY(same(m_f->session.*(e.field), expected));
    QCOMPARE(action(QString::fromUtf16(e.name))->isChecked(), ticked);
    for (const OptionEntry* other : optionGroup(e.group)) {
        if (other != &e)
            QVERIFY(!action(QString::fromUtf16(other->name))->isChecked());
    }
}

void TestMenuEntries::everyMenuEntryHasANameOfItsOwn()
{
    VklanguesFrm* w = start();
    QVERIFY(w);
    QSet<QString> names;
    QStringList unnamed;
    QStringList twice;
    std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& actions) {
        for (QAction* a : actions) {
            if (a->isSeparator())
                continue;
            if (a->menu()) {
                walk(a->menu()->actions());
                continue;
            }
            if (a->objectName().isEmpty())
                unnamed << a->text();
            else if (names.contains(a->objectName()))
                twice << a->objectName();
            names.insert(a->objectName());
        }
    };
    walk(w->menuBar()->actions());
    for (QToolBar* bar : w->findChildren<QToolBar*>())
        walk(bar->actions());
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(u", "_s)));
    QVERIFY2(twice.isEmpty(), qPrintable(twice.join(u", "_s)));
    for (const OptionEntry& e : optionEntries())
        QVERIFY2(names.contains(QString::fromUtf16(e.name)), qPrintable(QString::fromUtf16(e.name)));
}

QTEST_MAIN(TestMenuEntries)
#include "TestMenuEntries.moc"
