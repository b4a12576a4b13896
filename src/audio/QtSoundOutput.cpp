#include "audio/QtSoundOutput.h"

#include "store/FileLookup.h"

#include <QSoundEffect>
#include <QUrl>

QtSoundOutput::QtSoundOutput(QObject* parent)
    : QObject(parent)
{
}

QSoundEffect* QtSoundOutput::effect()
{
    if (!m_effect)
        m_effect = new QSoundEffect(this);
    return m_effect;
}

void QtSoundOutput::play(const QString& path)
{
    static FileLookup files;
    const QString found = files.find(path);
    QSoundEffect* e = effect();
    e->stop();
    if (found.isEmpty())
        return;
    e->setSource(QUrl::fromLocalFile(found));
    e->play();
}

void QtSoundOutput::stop()
{
    if (m_effect)
        m_effect->stop();
}
