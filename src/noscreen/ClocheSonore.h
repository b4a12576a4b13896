#pragma once

#include "noscreen/ModeSansEcran.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <memory>

class SortieSonChargee;

// The bell as a WAV file: two struck partials dying away in a quarter of a second, 16-bit mono at
// 22050 Hz.
QByteArray WavDeCloche();

// The bell of the screen-less mode, heard on a player of its own: a second stream on the sound server,
// so that it never cuts the voice that the program's one player is reading. Its file is written once,
// in a temporary folder, at the first ring. When no file can be written there, the desktop's bell is
// rung instead (which many desktops keep silent).
class ClocheSonore final : public Cloche
{
public:
    ClocheSonore();
    ~ClocheSonore() override;

    void sonne() override;

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_file;
    std::unique_ptr<SortieSonChargee> m_player;
    bool m_failed {false};
};
