// The real program started for the benchmarks that measure its windows: on a settings directory and a
// resource tree of their own (made the current directory), with no removable medium and the test
// fakes, so that waits run in virtual time.
#pragma once

#include "Fixtures.h"
#include "core/Session.h"
#include "mainwindow/Demarage.h"
#include "mainwindow/VklanguesFrm.h"
#include "store/Locations.h"

#include <QDir>

#include <cstdio>
#include <memory>

struct ProgramUnderBench
{
    ProgramUnderBench(const QString& config, const QString& resources)
        : locations({config, resources})
    {
        QDir::setCurrent(locations.resourceRoot());
        locations.setDriveLister([] { return QStringList(); });
        demarage = std::make_unique<Demarage>(session, fakes.services, locations);
    }

    // Runs the start; the main window, or nullptr after saying that `bench` could not start it.
    VklanguesFrm* start(const char* bench)
    {
        if (demarage->Main() != 0) {
            std::fprintf(stderr, "%s: the program did not start\n", bench);
            return nullptr;
        }
        return demarage->mainWindow();
    }

    Locations locations;
    FakeServices fakes;
    Session session;
    std::unique_ptr<Demarage> demarage;
};
