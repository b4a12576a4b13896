#pragma once

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QStandardPaths>
#include <QString>

#include <cstdio>
#include <functional>

// What the screenshot programs share: a step that fails stops the run, naming it; the program takes
// OUT CONFIG RESOURCES and exits 1 at the first failed step, 2 on a wrong command line.
namespace Shots {

struct Failed
{
    QString what;
};

inline void check(bool ok, const QString& what)
{
    if (!ok)
        throw Failed {what};
}

// A copy of the settings made by the setup program in `config`, in `work`, writable: its path.
inline QString copySettings(const QString& config, const QTemporaryDir& work)
{
    const QString settings = work.filePath(QStringLiteral("config"));
    QDir().mkpath(settings);
    const QString file = settings + QStringLiteral("/VKini.mdb");
    check(QFile::copy(config + QStringLiteral("/VKini.mdb"), file), QStringLiteral("copie des réglages"));
    QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return settings;
}

// Runs `shots(out, config, resources)` in an application made for it.
inline int run(int argc, char** argv, const char* name,
               const std::function<void(const QString&, const QString&, const QString&)>& shots)
{
    QApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s OUT CONFIG RESOURCES\n", name);
        return 2;
    }
    QStandardPaths::setTestModeEnabled(true);
    try {
        shots(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    } catch (const Failed& f) {
        std::fprintf(stderr, "échec : %s\n", qPrintable(f.what));
        return 1;
    }
    return 0;
}

} // namespace Shots
