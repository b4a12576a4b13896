#pragma once

#include "Fixtures.h"
#include "core/Session.h"
#include "store/Locations.h"
#include "store/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <utility>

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
        // The presentation has been seen: the program starts straight on a game. A test of the first
        // start writes 0 back.
        if (settingsCreated) {
            if (auto store = SettingsStore::open(config + QStringLiteral("/VKini.mdb")))
                store->EcritGeneral(QStringLiteral("Presentation"), QStringLiteral("GNum"), 1);
        }
        QDir::setCurrent(resources);
        locations.setDriveLister([] { return QStringList(); });
    }
    ~StartupFixture() { QDir::setCurrent(QDir::tempPath()); }

    // Empty files where the start-up check looks for the text sounds and the character pictures, so
    // that it finds nothing missing.
    bool writeCheckedFiles() const
    {
        const std::array<std::pair<QString, QString>, 6> groups {
            {{QStringLiteral("SonsCh"), QStringLiteral("CH%1.Wav")},
             {QStringLiteral("SonsDl"), QStringLiteral("DL%1.Wav")},
             {QStringLiteral("SonsEs"), QStringLiteral("ES%1.Wav")},
             {QStringLiteral("SonsFr"), QStringLiteral("FR%1.Wav")},
             {QStringLiteral("SonsGb"), QStringLiteral("GB%1.Wav")},
             {QStringLiteral("Caracteres"), QStringLiteral("CH%1.Bmp")}}};
        for (const auto& [directory, pattern] : groups) {
            const QDir d(resources + u'/' + directory);
            if (!QDir().mkpath(d.path()))
                return false;
            for (int k = 1; k <= 509; ++k) {
                QFile f(d.filePath(pattern.arg(k, 3, 10, QChar(u'0'))));
                if (!f.open(QIODevice::WriteOnly))
                    return false;
            }
        }
        return true;
    }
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
