/*
 * Runs the spoken presentation. Form_Load plays its sound and starts a chain of clock ticks that
 * moves the head and lights the five subjects in turn, until tick kFin or Command1 emits finished.
 * While the presentation is loaded, the session's AideVocaleActif is forced to 1, and Form_Unload
 * puts back the earlier value.
 */
#include "help/Presentation.h"

#include "audio/Sons.h"
#include "core/Clock.h"
#include "core/MessageBoxes.h"
#include "core/Services.h"
#include "core/Session.h"
#include "store/SettingsStore.h"

#include <chrono>

using namespace Qt::StringLiterals;

Presentation::Presentation(Session& session, Services& services, SettingsStore* settings, QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_services(services)
    , m_settings(settings)
{
    m_couleurs.fill(Couleur::Noir);
}

Presentation::~Presentation()
{
    Form_Unload();
}

void Presentation::Form_Load()
{
    // A second load would save the forced 1 as the value to restore.
    if (m_loaded)
        return;
    m_loaded = true;
    m_aideVocaleAvant = m_session.AideVocaleActif;
    m_session.AideVocaleActif = 1;
    m_services.messages.show(u"Veuillez allumer vos enceintes, s'il vous plaît"_s, u"information"_s,
                             MessageBoxes::Buttons::Ok);
    JoueSon(m_services.sound, FichierRessource(u"presentation.wav"_s));
    m_frame = 0;
    m_ticks = 0;
    m_running = true;
    planifie();
}

void Presentation::planifie()
{
    // The chain ends at the first tick after m_running turns false.
    m_services.clock.after(std::chrono::milliseconds(kIntervalleMs), this, [this] {
        if (!m_running)
            return;
        PapotTimer2_Timer();
        if (m_running)
            planifie();
    });
}

void Presentation::PapotTimer2_Timer()
{
    static const std::array<QString, 5> images {u"papote2.BMP"_s, u"papote3.BMP"_s, u"papote4.BMP"_s, u"papote5.BMP"_s,
                                                u"papote1.BMP"_s};
    if (m_frame >= 1 && m_frame <= 5)
        Q_EMIT image(images[std::size_t(m_frame - 1)]);
    ++m_ticks;
    // Subject n lights up at its tick; the one before it turns light blue.
    static constexpr std::array<int, kSujets> debut {1, 60, 120, 145, 170};
    for (int s = 0; s < kSujets; ++s) {
        // At tick 60 subject 2 turns red and subject 1 turns light blue, while the last subject
        // stays red.
        if (m_ticks == debut[std::size_t(s)]) {
            if (s > 0)
                m_couleurs[std::size_t(s - 1)] = Couleur::BleuClair;
            m_couleurs[std::size_t(s)] = Couleur::Rouge;
            Q_EMIT sujetsChanged();
        }
    }
    // The frame starts at 0 after a load or a restart, so the first tick shows no picture.
    m_frame = m_frame >= 6 ? 1 : m_frame + 1;
    if (m_ticks == kFin) {
        m_running = false;
        Q_EMIT finished();
    }
}

void Presentation::Command1_Click()
{
    JoueSon(m_services.sound, FichierRessource(u"clak1.wav"_s));
    m_running = false;
    Q_EMIT finished();
}

void Presentation::Command2_Click()
{
    m_couleurs.fill(Couleur::Noir);
    Q_EMIT sujetsChanged();
    JoueSon(m_services.sound, FichierRessource(u"presentation.wav"_s));
    m_frame = 0;
    m_ticks = 0;
    // If the chain is still running, it simply goes on with the reset counts, and starting it
    // again would run two chains.
    if (!m_running && m_loaded) {
        m_running = true;
        planifie();
    }
}

void Presentation::Check1_Click(bool coche)
{
    // Without a settings store, the choice is not saved.
    if (m_settings)
        m_settings->Ecrit(Reglage::Presentation, coche ? 1 : 0);
}

void Presentation::Form_Unload()
{
    m_running = false;
    // Unloading without a load, or unloading twice, leaves AideVocaleActif as it is.
    if (!m_loaded)
        return;
    m_loaded = false;
    m_session.AideVocaleActif = qint16(m_aideVocaleAvant);
}
