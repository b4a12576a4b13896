#include "audio/QtSoundOutput.h"

#include "store/FileLookup.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QBuffer>
#include <QDeadlineTimer>
#include <QFile>
#include <QMediaDevices>
#include <QThread>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace {
// Larger files are not sounds of this program: they are passed over rather than read.
constexpr qint64 kLargestFile = 256LL * 1024 * 1024;

// Longest wait for the player thread when the output is destroyed.
constexpr qint64 kClosingWaitMs = 2000;

constexpr quint16 kFormatPcm = 1;
constexpr quint16 kFormatFloat = 3;
constexpr quint16 kFormatExtensible = 0xFFFE;

quint16 le16(const char* p)
{
    return qFromLittleEndian<quint16>(p);
}
quint32 le32(const char* p)
{
    return qFromLittleEndian<quint32>(p);
}

QAudioFormat::SampleFormat sampleFormat(quint16 tag, quint16 bits)
{
    if (tag == kFormatPcm) {
        switch (bits) {
        case 8:
            return QAudioFormat::UInt8;
        case 16:
            return QAudioFormat::Int16;
        case 32:
            return QAudioFormat::Int32;
        default:
            return QAudioFormat::Unknown;
        }
    }
    if (tag == kFormatFloat && bits == 32)
        return QAudioFormat::Float;
    return QAudioFormat::Unknown;
}
} // namespace

bool LitWav(const QByteArray& bytes, WavSound* sound)
{
    const qsizetype size = bytes.size();
    const char* data = bytes.constData();
    if (size < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return false;
    QAudioFormat format;
    bool haveFormat = false;
    qsizetype pos = 12;
    while (pos + 8 <= size) {
        const QByteArray id = bytes.mid(pos, 4);
        const qsizetype chunk = qsizetype(le32(data + pos + 4));
        const qsizetype body = pos + 8;
        // A chunk that claims more than the file holds is cut at the end of the file, as players do
        // with a recording that was not closed properly.
        const qsizetype available = qMin(chunk, size - body);
        if (id == "fmt ") {
            if (available < 16)
                return false;
            quint16 tag = le16(data + body);
            const quint16 channels = le16(data + body + 2);
            const quint32 rate = le32(data + body + 4);
            const quint16 bits = le16(data + body + 14);
            if (tag == kFormatExtensible && available >= 26)
                tag = le16(data + body + 24); // first bytes of the sub-format's identifier
            const QAudioFormat::SampleFormat sf = sampleFormat(tag, bits);
            if (sf == QAudioFormat::Unknown || channels == 0 || rate == 0)
                return false;
            format.setSampleFormat(sf);
            format.setChannelCount(channels);
            format.setSampleRate(int(rate));
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat || available <= 0)
                return false;
            const qsizetype frame = format.bytesPerFrame();
            const qsizetype usable = available - available % frame;
            if (usable <= 0)
                return false;
            sound->format = format;
            sound->samples = bytes.mid(body, usable);
            return true;
        }
        // Chunks are padded to an even size.
        pos = body + chunk + (chunk & 1);
    }
    return false;
}

// Lives in the player thread and owns everything that touches files and the sound server there.
class QtSoundOutput::Player : public QObject
{
public:
    explicit Player(QtSoundOutput* owner)
        : m_owner(owner)
    {
    }

    void handle(const QString& path, bool isPlay, quint64 request)
    {
        if (request != m_owner->m_lastRequest.load()) {
            report(path, {}, Outcome::Superseded);
            return;
        }
        halt();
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
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly) || f.size() > kLargestFile || !LitWav(f.readAll(), &wav)) {
            report(path, file, Outcome::Unreadable);
            return;
        }
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull()) {
            report(path, file, Outcome::NoOutput);
            return;
        }
        m_buffer = new QBuffer(this);
        m_buffer->setData(wav.samples);
        m_buffer->open(QIODevice::ReadOnly);
        m_sink = new QAudioSink(device, wav.format, this);
        QAudioSink* sink = m_sink;
        connect(sink, &QAudioSink::stateChanged, this, [this, sink, file](QAudio::State state) {
            // Idle means every sample was handed to the server: the sound has come to its end.
            if (state != QAudio::IdleState || sink != m_sink)
                return;
            // Not from inside the sink's own signal: it is deleted.
            QMetaObject::invokeMethod(
                this,
                [this, sink, file] {
                    if (sink != m_sink)
                        return;
                    halt();
                    QtSoundOutput* owner = m_owner;
                    QMetaObject::invokeMethod(
                        owner, [owner, file] { owner->soundEnded(file); }, Qt::QueuedConnection);
                },
                Qt::QueuedConnection);
        });
        m_sink->start(m_buffer);
        if (m_sink->error() != QAudio::NoError || m_sink->state() == QAudio::StoppedState) {
            halt();
            report(path, file, Outcome::NoOutput);
            return;
        }
        report(path, file, Outcome::Playing);
    }

    // Ends the sound in progress and lets the server's stream go.
    void halt()
    {
        if (m_sink) {
            QAudioSink* sink = m_sink;
            m_sink = nullptr;
            sink->disconnect(this);
            sink->stop();
            delete sink;
        }
        delete m_buffer;
        m_buffer = nullptr;
    }

private:
    void report(const QString& path, const QString& file, Outcome outcome)
    {
        QtSoundOutput* owner = m_owner;
        QMetaObject::invokeMethod(
            owner, [owner, path, file, outcome] { owner->handled(path, file, outcome); }, Qt::QueuedConnection);
    }

    QtSoundOutput* m_owner;
    FileLookup m_files;
    QAudioSink* m_sink {nullptr};
    QBuffer* m_buffer {nullptr};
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
            player->halt();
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
