/*
 * Two windows built on ConfigFenetre. ConfigJeuxFrm has one tab per game with three exclusive
 * level options and a read-only "Oui"/"Non" for random participation; on "Ok" it writes the joker
 * counts and copies them into the session's Jocker fields. ConfigAleatoire has eight check boxes,
 * requires at least two ticked, and writes the "O"/"N" string. The first closes without asking
 * when it loses the focus; the second stays open.
 */
#include "config/ConfigJeuxFrm.h"

#include "core/MessageBoxes.h"
#include "core/Services.h"
#include "core/Session.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Tab titles, which may differ from the names ConfigJeux::nomJeu gives.
const std::array<QString, 8> kOnglets {u"Le Pendu"_s,     u"Anagramme"_s, u"La Chenille"_s,   u"Le Fouillis"_s,
                                       u"Le Mot Brisé"_s, u"Le Puzzle"_s, u"Où est le Mot"_s, u"Image"_s};
} // namespace

ConfigJeuxFrm::ConfigJeuxFrm(Session& session, Services& services, SettingsStore& store, QWidget* parent)
    : ConfigFenetre(session, services, store, u"Configuration des Jeux.."_s, Fermeture::Ferme, parent)
{
    setObjectName(u"ConfigJeuxFrm"_s);
    setWindowTitle(u"Configuration des Jeux"_s);
    buildUi();
    Form_Load();
}

void ConfigJeuxFrm::buildUi()
{
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(u"TabStrip1"_s);
    for (int g = 1; g <= ConfigJeux::kJeux; ++g) {
        auto* page = new QWidget;
        page->setObjectName(u"Panneau%1"_s.arg(g));
        auto* form = new QFormLayout(page);
        auto* aleatoire = new QLabel(page);
        aleatoire->setObjectName(u"Labelaleatoire%1"_s.arg(g));
        m_labelAleatoire[std::size_t(g)] = aleatoire;
        form->addRow(u"Utilisé dans l'aléatoire :"_s, aleatoire);
        auto* options = new QVBoxLayout;
        // Each page's three options are one group: selecting one clears the two others.
        auto* group = new QButtonGroup(page);
        for (int o = 0; o < 3; ++o) {
            // Three slots per game starting at 3 * g: game 1 uses 3 … 5 and game 8 uses 24 … 26,
            // so slots 0 … 2 stay empty and the array holds 27.
            const int index = 3 * g + o;
            auto* option = new QRadioButton(ConfigJeux::nomOption(o), page);
            option->setObjectName(u"OptionX%1"_s.arg(index));
            group->addButton(option);
            options->addWidget(option);
            m_optionX[std::size_t(index)] = option;
        }
        form->addRow(u"Niveau du jeu :"_s, options);
        m_tabs->addTab(page, kOnglets[std::size_t(g - 1)]);
    }
    contenu()->addWidget(m_tabs);
    setAide(u"Choisissez le niveau d'utilisation du jeu. Un Joker vous permet de faire une erreur sans être "
            "sanctionné par un mauvais point. L'aléatoire Oui/Non vous permet de savoir si le jeu est utilisé dans "
            "l'aléatoire."_s);
    resize(780, 340);
}

void ConfigJeuxFrm::Form_Load()
{
    for (int g = 1; g <= ConfigJeux::kJeux; ++g) {
        m_labelAleatoire[std::size_t(g)]->setText(ConfigJeux::aleatoire(m_session.AleatoireChoix, g) ? u"Oui"_s
                                                                                                     : u"Non"_s);
        // A count with no matching option (anything but 0, 1 or 2) leaves the page with no option
        // selected. ecritures then keeps the session's count for that game.
        const int o = ConfigJeux::optionDeJockers(m_session.jockersDuJeu(g));
        if (o >= 0)
            m_optionX[std::size_t(3 * g + o)]->setChecked(true);
    }
    m_tabs->setCurrentIndex(0);
}

QList<Ecriture> ConfigJeuxFrm::ecritures()
{
    // Each game starts at -1 ("no option"), and the option checked on its page replaces it.
    std::array<int, ConfigJeux::kJeux + 1> options {};
    for (int g = 1; g <= ConfigJeux::kJeux; ++g) {
        options[std::size_t(g)] = -1;
        for (int o = 0; o < 3; ++o) {
            if (m_optionX[std::size_t(3 * g + o)]->isChecked())
                options[std::size_t(g)] = o;
        }
    }
    // Fills m_jockers as a side effect. appliqueASession relies on it, which works because
    // enregistre always calls ecritures before appliqueASession.
    return ConfigJeux::ecrituresJockers(m_session, options, &m_jockers);
}

void ConfigJeuxFrm::appliqueASession()
{
    // Slot 0 is null so game g indexes directly; the order of the fields must follow the game
    // numbering 1 … 8.
    std::array<qint16*, 9> jockers {nullptr,
                                    &m_session.JockerPendu,
                                    &m_session.JockerAnagramme,
                                    &m_session.JockerChenille,
                                    &m_session.JockerFouillis,
                                    &m_session.JockerMotCasse,
                                    &m_session.JockerPuzzle,
                                    &m_session.JockerMotCache,
                                    &m_session.JockerMotImage};
    for (int g = 1; g <= ConfigJeux::kJeux; ++g)
        *jockers[std::size_t(g)] = qint16(m_jockers[std::size_t(g)]);
}

ConfigAleatoire::ConfigAleatoire(Session& session, Services& services, SettingsStore& store, QWidget* parent)
    : ConfigFenetre(session, services, store, u"Configuration de L'aléatoire.."_s, Fermeture::Reste, parent)
{
    setObjectName(u"ConfigAleatoire"_s);
    setWindowTitle(u"Configuration de l'Aléatoire"_s);
    // Replaces the object names ConfigFenetre gave the two buttons.
    boutonOk()->setObjectName(u"Command1"_s);
    boutonAnnuler()->setObjectName(u"Command2"_s);
    setAide(u"Choisissez, les jeux que vous désirez utiliser dans les choix aléatoires. Au moins deux jeux doivent "
            "être actifs."_s);
    auto* grid = new QGridLayout;
    for (int g = 1; g <= ConfigJeux::kJeux; ++g) {
        auto* c = new QCheckBox(ConfigJeux::nomJeu(g), this);
        c->setObjectName(u"Check1_%1"_s.arg(g));
        // A string damaged or too short ticks only its "O" places; it is not rewritten until "Ok".
        c->setChecked(ConfigJeux::aleatoire(m_session.AleatoireChoix, g));
        // Column-major fill of two columns: games 1–4 on the left and 5–8 on the right. Example: g
        // = 6 gives row 1, column 1.
        grid->addWidget(c, (g - 1) % 4, (g - 1) / 4);
        m_check1[std::size_t(g)] = c;
    }
    contenu()->addLayout(grid);
    resize(480, 300);
}

std::array<bool, ConfigJeux::kJeux + 1> ConfigAleatoire::coches() const
{
    // Slot 0 stays false and is never read by assezDeJeux or chaineAleatoire.
    std::array<bool, ConfigJeux::kJeux + 1> c {};
    for (int g = 1; g <= ConfigJeux::kJeux; ++g)
        c[std::size_t(g)] = m_check1[std::size_t(g)]->isChecked();
    return c;
}

bool ConfigAleatoire::valide()
{
    if (ConfigJeux::assezDeJeux(coches()))
        return true;
    // Returning false keeps the window open with its ticks unchanged.
    m_services.messages.show(u"Vous devez obligatoirement choisir deux jeux pour que le choix soit aléatoire."_s,
                             u"Erreur"_s, MessageBoxes::Buttons::Ok);
    return false;
}

QList<Ecriture> ConfigAleatoire::ecritures()
{
    return {Ecriture {&Reglage::AleatoireChoix, ConfigJeux::chaineAleatoire(coches())}};
}

void ConfigAleatoire::appliqueASession()
{
    // Recomputed from the same check boxes as ecritures, so the session gets the string that was
    // written.
    m_session.AleatoireChoix = ConfigJeux::chaineAleatoire(coches());
}
