#include "audio/QtSoundOutput.h"

#include <QSoundEffect>
#include <QUrl>

QtSoundOutput::QtSoundOutput(QObject* parent)
    : QObject(parent)
{
}

QtSoundOutput::~QtSoundOutput()
{
    stop();
}

QSoundEffect* QtSoundOutput::effect()
{
    // Made on the first sound only: a run without sound never opens the audio device.
    if (!m_effect)
        m_effect = new QSoundEffect(this);
    return m_effect;
}

void QtSoundOutput::play(const QString& path)
{
    stop();
    m_current = m_files.find(path);
    if (m_current.isEmpty())
        return;
    QSoundEffect* e = effect();
    const QUrl url = QUrl::fromLocalFile(m_current);
    // The same file asked again after it failed to load is read again: it may have been repaired since.
    if (e->source() == url && e->status() == QSoundEffect::Error)
        e->setSource(QUrl());
    // Setting the source only starts an asynchronous load; play() then starts as soon as it is ready.
    e->setSource(url);
    e->play();
}

void QtSoundOutput::stop()
{
    if (m_effect)
        m_effect->stop();
}

bool QtSoundOutput::isPlaying() const
{
    return m_effect && m_effect->isPlaying();
}
