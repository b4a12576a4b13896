#include "audio/QtSoundOutput.h"

#include "audio/Wav.h"
#include "core/FileLookup.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
// Larger files are not sounds of this program: they are passed over rather than read.
constexpr qint64 kLargestFile = 256LL * 1024 * 1024;

// How far the stream's buffer runs ahead of what is heard: the longest a cut sound is still heard, and
// the longest the next one waits. The timer hands samples over several times per buffer.
constexpr int kBufferMs = 60;
constexpr int kTickMs = 10;
// Allowance, past the samples still queued, before a sound is taken as ended.
constexpr qint64 kDrainMarginMs = 40;

// Longest wait for the player thread when the output is destroyed.
constexpr qint64 kClosingWaitMs = 2000;

// The stream's format, as Qt Multimedia takes it: the program's own sounds' format.
QAudioFormat formatDuFlux()
{
    const FormatSon son = FormatDeSortie();
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Int16);
    format.setChannelCount(son.channelCount());
    format.setSampleRate(son.sampleRate());
    return format;
}

} // namespace

// Lives in the player thread and owns everything that touches files and the sound server there.
//
// The stream is fed in push mode from a timer: never more than the stream's buffer is ahead of what is
// heard, so cutting a sound only drops the samples not yet handed over, and the next sound follows
// within that buffer's length. Without a sound to play nothing is written and the timer rests.
class QtSoundOutput::Player : public QObject
{
public:
    explicit Player(QtSoundOutput* owner)
        : m_owner(owner)
        , m_tick(new QTimer(this))
    {
        m_tick->setTimerType(Qt::PreciseTimer);
        m_tick->setInterval(kTickMs);
        connect(m_tick, &QTimer::timeout, this, &Player::tick);
    }

    void handle(const QString& path, bool isPlay, quint64 request)
    {
        if (request != m_owner->m_lastRequest.load()) {
            report(path, {}, Outcome::Superseded);
            return;
        }
        cut();
        if (!isPlay) {
            report(path, {}, Outcome::Stopped);
            return;
        }
        const QString file = path.isEmpty() ? QString() : m_files.find(path);
        if (file.isEmpty()) {
            report(path, {}, Outcome::Missing);
            return;
        }
        WavSound wav;
        QByteArray bytes;
        if (LitFichierRegulier(file, kLargestFile, &bytes) != Lecture::Ok || !LitWav(bytes, &wav)) {
            report(path, file, Outcome::Unreadable);
            return;
        }
        QByteArray pcm = ConvertitPourSortie(wav);
        if (pcm.isEmpty()) {
            report(path, file, Outcome::Unreadable);
            return;
        }
        if (!openStream()) {
            report(path, file, Outcome::NoOutput);
            return;
        }
        m_pcm = std::move(pcm);
        m_pos = 0;
        m_file = file;
        feed();
        if (!streamAlive()) {
            cut();
            closeStream();
            report(path, file, Outcome::NoOutput);
            return;
        }
        m_tick->start();
        report(path, file, Outcome::Playing);
    }

    // Ends the sound in progress and lets the server's stream go: only when the player closes.
    void close()
    {
        cut();
        closeStream();
    }

private:
    // Stops feeding the sound in progress. The stream stays open.
    void cut()
    {
        m_pcm.clear();
        m_pos = 0;
        m_file.clear();
        m_tick->stop();
    }

    bool streamAlive() const
    {
        return m_sink && m_feed && m_sink->error() != QAudio::OpenError && m_sink->error() != QAudio::FatalError
            && m_sink->state() != QAudio::StoppedState;
    }

    bool openStream()
    {
        if (streamAlive())
            return true;
        closeStream();
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return false;
        const QAudioFormat format = formatDuFlux();
        m_sink = new QAudioSink(device, format, this);
        m_sink->setBufferSize(format.bytesForDuration(kBufferMs * 1000));
        m_feed = m_sink->start();
        if (!streamAlive()) {
            closeStream();
            return false;
        }
        return true;
    }

    void closeStream()
    {
        m_feed = nullptr;
        if (!m_sink)
            return;
        QAudioSink* sink = m_sink;
        m_sink = nullptr;
        sink->disconnect(this);
        sink->stop();
        delete sink;
    }

    // Hands the stream as much of the sound as it takes now.
    void feed()
    {
        while (m_pos < m_pcm.size() && streamAlive()) {
            qsizetype room = qsizetype(m_sink->bytesFree());
            room -= room % 2;
            if (room <= 0)
                return;
            const qint64 written = m_feed->write(m_pcm.constData() + m_pos, qMin(room, m_pcm.size() - m_pos));
            if (written <= 0)
                return;
            m_pos += qsizetype(written);
            if (m_pos >= m_pcm.size()) {
                // What is still queued in the stream is heard within this time.
                const qsizetype queued = qMax<qsizetype>(0, qsizetype(m_sink->bufferSize() - m_sink->bytesFree()));
                m_drainMs = FormatDeSortie().durationForBytes(qint32(queued)) / 1000 + kDrainMarginMs;
                m_drain.start();
            }
        }
    }

    void tick()
    {
        if (m_file.isEmpty()) {
            m_tick->stop();
            return;
        }
        if (!streamAlive()) {
            // The server dropped the stream: this sound is lost; the next one opens a new stream.
            cut();
            closeStream();
            return;
        }
        feed();
        if (m_pos < m_pcm.size())
            return;
        const bool drained = m_sink->state() == QAudio::IdleState || m_sink->bytesFree() >= m_sink->bufferSize()
            || m_drain.hasExpired(m_drainMs);
        if (!drained)
            return;
        const QString file = m_file;
        cut();
        QtSoundOutput* owner = m_owner;
        QMetaObject::invokeMethod(
            owner, [owner, file] { owner->soundEnded(file); }, Qt::QueuedConnection);
    }

    void report(const QString& path, const QString& file, Outcome outcome)
    {
        QtSoundOutput* owner = m_owner;
        QMetaObject::invokeMethod(
            owner, [owner, path, file, outcome] { owner->handled(path, file, outcome); }, Qt::QueuedConnection);
    }

    QtSoundOutput* m_owner;
    FileLookup m_files;
    QTimer* m_tick;
    QAudioSink* m_sink {nullptr};
    // The stream's input, owned by m_sink.
    QIODevice* m_feed {nullptr};
    // The sound being fed, in the stream's format, and how much of it the stream has taken.
    QByteArray m_pcm;
    qsizetype m_pos {0};
    QString m_file;
    // Since the last samples of the sound were handed over.
    QElapsedTimer m_drain;
    qint64 m_drainMs {0};
};

QtSoundOutput::QtSoundOutput(QObject* parent)
    : QObject(parent)
{
}

QtSoundOutput::~QtSoundOutput()
{
    if (!m_thread)
        return;
    Player* player = m_player;
    QMetaObject::invokeMethod(
        player,
        [player] {
            player->close();
            delete player;
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    // A sound server that stopped answering must not hold the end of the program: after a while the
    // player thread is left to the system.
    if (!m_thread->wait(QDeadlineTimer(kClosingWaitMs))) {
        qWarning("Lecteur de Wav: the sound server does not answer; the player is left running");
        m_thread->setParent(nullptr);
        m_thread = nullptr;
    }
}

void QtSoundOutput::open()
{
    if (m_thread)
        return;
    m_thread = new QThread(this);
    m_thread->setObjectName(u"Lecteur de Wav"_s);
    m_player = new Player(this);
    m_player->moveToThread(m_thread);
    m_thread->start();
}

void QtSoundOutput::post(const QString& path, bool isPlay)
{
    open();
    const quint64 request = ++m_lastRequest;
    Player* player = m_player;
    QMetaObject::invokeMethod(
        player, [player, path, isPlay, request] { player->handle(path, isPlay, request); }, Qt::QueuedConnection);
}

void QtSoundOutput::play(const QString& path)
{
    post(path, true);
}

void QtSoundOutput::stop()
{
    // Before the first sound there is nothing to stop, and no reason to start the player for it.
    if (m_thread)
        post({}, false);
}

QString QtSoundOutput::currentFile() const
{
    return m_current;
}

bool QtSoundOutput::isPlaying() const
{
    return m_playing;
}

void QtSoundOutput::handled(const QString& path, const QString& file, Outcome outcome)
{
    if (outcome != Outcome::Superseded) {
        m_playing = outcome == Outcome::Playing;
        m_current = m_playing ? file : QString();
    }
    Q_EMIT requestHandled(path, file, outcome);
}

void QtSoundOutput::soundEnded(const QString& file)
{
    if (m_current == file) {
        m_playing = false;
        m_current.clear();
    }
    Q_EMIT finished(file);
}
