#include "audio/SortieSonChargee.h"

#include "audio/ModuleSon.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

using namespace Qt::StringLiterals;

SortieSonChargee::SortieSonChargee(QString module)
    : m_chemin(std::move(module))
{
}

SortieSonChargee::~SortieSonChargee()
{
    if (m_sortie && m_detruit)
        m_detruit(m_sortie);
    // The module stays loaded: its player thread is gone, but Qt Multimedia keeps objects of its own
    // until the program ends.
}

QString SortieSonChargee::cheminDuModule()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(u"../lib/vocarelle/vocarelle-son"_s);
}

bool SortieSonChargee::charge()
{
    if (m_essaye)
        return m_sortie != nullptr;
    m_essaye = true;
    m_module = std::make_unique<QLibrary>(m_chemin);
    if (!m_module->load()) {
        m_erreur = m_module->errorString();
        return false;
    }
    const auto cree = reinterpret_cast<decltype(&vocarelle_sortie_son_cree)>(m_module->resolve(kCreeSortieSon));
    m_detruit = reinterpret_cast<decltype(&vocarelle_sortie_son_detruit)>(m_module->resolve(kDetruitSortieSon));
    if (!cree || !m_detruit) {
        m_erreur = m_module->errorString();
        m_detruit = nullptr;
        return false;
    }
    m_sortie = cree();
    return m_sortie != nullptr;
}

void SortieSonChargee::play(const QString& path)
{
    if (charge())
        m_sortie->play(path);
}

void SortieSonChargee::stop()
{
    if (m_sortie)
        m_sortie->stop();
}
