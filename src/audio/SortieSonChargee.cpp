#include "audio/SortieSonChargee.h"

#include "audio/ModuleSon.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {
// The module's file: its name with the system's suffix, or as given. Empty when neither exists.
QString fichierDuModule(const QString& chemin, bool* regulier)
{
    for (const QString& nom : {chemin + u".so"_s, chemin}) {
        struct stat st
        {
        };
        // Links followed: the file they lead to is the one loaded.
        if (::stat(QFile::encodeName(nom).constData(), &st) == 0) {
            *regulier = S_ISREG(st.st_mode);
            return nom;
        }
    }
    *regulier = false;
    return {};
}
} // namespace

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
    // Only a regular file is loaded: the loader would wait for ever on a FIFO put in its place, and read
    // a device such as /dev/zero to no end.
    bool regulier = false;
    const QString fichier = fichierDuModule(m_chemin, &regulier);
    if (fichier.isEmpty() || !regulier) {
        m_erreur = fichier.isEmpty() ? u"module de son introuvable : %1"_s.arg(m_chemin)
                                     : u"le module de son n'est pas un fichier ordinaire : %1"_s.arg(fichier);
        return false;
    }
    m_module = std::make_unique<QLibrary>(fichier);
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
