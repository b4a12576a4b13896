#pragma once

#include "Fixtures.h"
#include "core/Session.h"
#include "store/Locations.h"
#include "store/SettingsStore.h"

#include <QDir>
#include <QTemporaryDir>

// What a start of the program needs, in a temporary directory: a settings directory holding the
// delivered settings database, a resource root made the current directory (the corpus is left to the
// test), the fake services, a fresh session and the locations, with no removable medium mounted.
struct StartupFixture
{
    explicit StartupFixture(const QString& resourceDirName = QStringLiteral("resources"))
        : config(dir.filePath(QStringLiteral("config")))
        , resources(dir.filePath(resourceDirName))
        , locations(Locations::Options {config, resources})
    {
        QDir().mkpath(config);
        QDir().mkpath(resources);
        settingsCreated = SettingsStore::createDefault(config + QStringLiteral("/VKini.mdb"), resources + u'/');
        QDir::setCurrent(resources);
        locations.setDriveLister([] { return QStringList(); });
    }
    ~StartupFixture() { QDir::setCurrent(QDir::tempPath()); }
    StartupFixture(const StartupFixture&) = delete;
    StartupFixture& operator=(const StartupFixture&) = delete;

    QTemporaryDir dir;
    QString config;
    QString resources;
    FakeServices fakes;
    Session session;
    Locations locations;
    bool settingsCreated {false};
};
