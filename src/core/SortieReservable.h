#pragma once

#include "core/SoundOutput.h"

// The program's one sound output, which one owner may hold alone for a while: the listening programme,
// so that a recording of it holds nothing else. While it is held, every other request (a game's sound,
// the logo's click, the alarm's ring, a spoken help, a stop) is dropped, not heard later; the holder
// plays through the channel it was given.
class SortieReservable final : public SoundOutput
{
public:
    explicit SortieReservable(SoundOutput& sortie);

    // Requests of everyone but the holder: dropped while the output is held.
    void play(const QString& path) override;
    void stop() override;

    // Takes the output and stops the sound in progress. False (nothing changes) when it is already held.
    bool reserve();
    // Gives the output back; the sound in progress plays on.
    void rend();
    bool reservee() const { return m_reservee; }

    // The holder's channel, the output itself: heard whether or not the output is held.
    SoundOutput& canal() { return m_sortie; }

private:
    SoundOutput& m_sortie;
    bool m_reservee {false};
};
