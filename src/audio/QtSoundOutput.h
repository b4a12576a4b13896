#pragma once

#include "core/SoundOutput.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>

class QThread;

// The program's one real player, on Qt Multimedia's audio sink, which plays through the desktop's sound
// server. It stands for the hidden player window: a request cuts the sound in progress and starts the
// new file from its beginning.
//
// Requests only post a message to a player thread and return at once: finding the file (without regard
// to case), reading it and opening the sound server all happen there, and the sound plays on there
// even while the window thread is busy. A missing, empty or damaged file, anything but a regular file
// (a FIFO, a device), or a machine without sound output, is simply not heard. Requests that arrive faster than the
// player takes them are merged: only the last one is played.
//
// The player opens ONE stream on the sound server, at the first sound, and keeps it to the end of the
// run; every file is converted to that stream's format when it is read, and a new sound only changes
// the samples fed to the stream. Closing and reopening a stream per sound made the server's client
// crash when a learner switched sounds a few milliseconds apart. The stream is reopened only when the
// server has dropped it.
class QtSoundOutput final : public QObject, public SoundOutput
{
    Q_OBJECT
public:
    // What became of a request.
    enum class Outcome {
        Playing, // the file is being heard
        Missing, // no such file
        Unreadable, // not a WAV file the player can read (empty, damaged, unknown sample format)
        NoOutput, // the machine has no sound output, or it refused the sound
        Stopped, // a stop request
        Superseded, // a later request came before this one was taken
    };
    Q_ENUM(Outcome)

    explicit QtSoundOutput(QObject* parent = nullptr);
    // Stops the sound in progress and closes the player.
    ~QtSoundOutput() override;

    // Stops the sound in progress, then starts `path` from its beginning. Returns at once.
    void play(const QString& path) override;
    // Stops the sound in progress. Returns at once.
    void stop() override;

    // Whether the player thread exists: it is started by the first request only, so a run without sound
    // never opens the sound server.
    bool isOpen() const { return m_thread != nullptr; }
    // The file being played, as found on disk; empty when none.
    QString currentFile() const;
    // Whether a sound is being heard now.
    bool isPlaying() const;

Q_SIGNALS:
    // Emitted once per request, when the player thread has handled it. `file` is the file found on
    // disk for `path` (empty when missing or for a stop).
    void requestHandled(const QString& path, const QString& file, QtSoundOutput::Outcome outcome);
    // The sound being heard has come to its end by itself.
    void finished(const QString& file);

private:
    class Player;

    void open();
    void post(const QString& path, bool isPlay);
    // Reports of the player thread, taken on this object's thread.
    void handled(const QString& path, const QString& file, Outcome outcome);
    void soundEnded(const QString& file);

    QThread* m_thread {nullptr};
    Player* m_player {nullptr};
    // Number of the last request made; the player skips any request older than it.
    std::atomic<quint64> m_lastRequest {0};
    // What the player last reported, for this object's thread.
    QString m_current;
    bool m_playing {false};
};
