/*
 * Forwards play and stop to the wrapped output only while m_reservee is false; reserve stops the
 * output before setting it, and rend only clears it.
 */
#include "core/SortieReservable.h"

SortieReservable::SortieReservable(SoundOutput& sortie)
    : m_sortie(sortie)
{
}

void SortieReservable::play(const QString& path)
{
    if (!m_reservee)
        m_sortie.play(path);
}

void SortieReservable::stop()
{
    if (!m_reservee)
        m_sortie.stop();
}

bool SortieReservable::reserve()
{
    if (m_reservee)
        return false;
    m_sortie.stop();
    m_reservee = true;
    return true;
}

void SortieReservable::rend()
{
    m_reservee = false;
}
