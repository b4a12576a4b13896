#pragma once

#include "StartupFixture.h"
#include "mainwindow/Demarage.h"
#include "mainwindow/VklanguesFrm.h"

#include <QList>
#include <QTest>
#include <QWidget>

#include <memory>

// The real program started on a fixture, for the tests that drive the main window and the windows it
// opens (tests linked with the windows only).
namespace MainWindowUnderTest {

// Shows and activates a window; false when it did not become active.
inline bool activate(QWidget* w)
{
    w->show();
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

// Runs the start-up on the fixture (its corpus already written) and gives the main window, shown;
// nullptr when the start did not go through.
inline VklanguesFrm* load(StartupFixture& f, std::unique_ptr<Demarage>& demarage)
{
    demarage = std::make_unique<Demarage>(f.session, f.fakes.services, f.locations);
    return demarage->Main() == 0 ? demarage->mainWindow() : nullptr;
}

// The same, the main window active.
inline VklanguesFrm* start(StartupFixture& f, std::unique_ptr<Demarage>& demarage)
{
    VklanguesFrm* main = load(f, demarage);
    return main && activate(main) ? main : nullptr;
}

// The windows of class W open over the main window.
template <class W> QList<W*> visible(const QWidget* main)
{
    QList<W*> list;
    for (W* w : main->findChildren<W*>()) {
        if (w->isVisible())
            list << w;
    }
    return list;
}

} // namespace MainWindowUnderTest
