/*
 * The languages window, built on a ConfigLangues working copy. The first tab picks the three
 * languages and their levels; each language then has a tab showing its state with a hearing check
 * box, and the first language's tab also has the Chinese-characters combo. A language choice or a
 * hearing tick updates the working copy at once. Levels, characters and "Utiliser" are read only
 * at "Ok", through litListes. Losing the focus or the close box asks whether to save.
 */
#include "config/ConfigLanguesFrm.h"

#include "core/MessageBoxes.h"
#include "core/Services.h"
#include "core/Session.h"
#include "users/Utilisateurs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
const QString kAideActives = u"  Vous pouvez choisir les langues que vous voulez utiliser. Éventuellement en utiliser "
                             "deux ou trois, en cochant 'utiliser' pour activer la troisième langue."_s;
const QString kAideLangue = u"  Vous pouvez choisir d'entendre le texte après avoir découvert le texte en cochant "
                            "'Entendre le texte à chaque résultat bon'. Le reste est donné à titre d'information."_s;
const QStringList kCaracteres {u"Ne pas afficher"_s, u"Afficher avant le résultat"_s, u"Afficher après le résultat"_s};

void montre(QComboBox* combo, const QString& texte)
{
    // findText gives -1 for a text not in the list, for example an empty one, so the combo then
    // shows no current item.
    combo->setCurrentIndex(combo->findText(texte));
}
} // namespace

ConfigLanguesFrm::ConfigLanguesFrm(Session& session, Services& services, SettingsStore& store, QWidget* parent)
    : ConfigFenetre(session, services, store, u"Configuration des Langues.."_s, Fermeture::Demande, parent)
{
    setObjectName(u"ConfigLanguesFrm"_s);
    setWindowTitle(u"Configuration des Langues"_s);
    buildUi();
    Form_Load();
    // Connected after loading, so the check boxes and combos filled by Form_Load do not run the
    // handlers.
    connectSignals();
}

void ConfigLanguesFrm::buildUi()
{
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(u"TabStrip1"_s);
    auto* actives = new QWidget;
    actives->setObjectName(u"Panneau0"_s);
    auto* grid = new QGridLayout(actives);
    const std::array<QString, 3> tetes {u"Langue de référence :"_s, u"Première langue :"_s, u"Deuxième langue :"_s};
    for (int k = 1; k <= 3; ++k) {
        auto* langue = new QComboBox(actives);
        langue->setObjectName(u"LangueActiveChoix%1"_s.arg(k));
        auto* niveau = new QComboBox(actives);
        niveau->setObjectName(u"NiveauLangueChoix%1"_s.arg(k));
        m_langueActiveChoix[std::size_t(k)] = langue;
        m_niveauLangueChoix[std::size_t(k)] = niveau;
        grid->addWidget(new QLabel(tetes[std::size_t(k - 1)], actives), k - 1, 0);
        grid->addWidget(langue, k - 1, 1);
        grid->addWidget(new QLabel(u"Niveau :"_s, actives), k - 1, 2);
        grid->addWidget(niveau, k - 1, 3);
    }
    m_utiliser = new QCheckBox(u"Utiliser"_s, actives);
    m_utiliser->setObjectName(u"UtiliserLg3Chk0"_s);
    // Column 4 of row 2, the third language's row, because "Utiliser" applies to that language.
    grid->addWidget(m_utiliser, 2, 4);
    grid->setRowStretch(3, 1);
    m_tabs->addTab(actives, u"Langues actives"_s);

    for (int i = 1; i <= Langues::kNombre; ++i) {
        auto* page = new QWidget;
        page->setObjectName(u"Panneau%1"_s.arg(i));
        auto* g = new QGridLayout(page);
        const auto at = std::size_t(i);
        m_lgActifTxt[at] = new QLabel(page);
        m_lgActifTxt[at]->setObjectName(u"LgActifTxt%1"_s.arg(i));
        m_lgNiveauTxt[at] = new QLabel(page);
        m_lgNiveauTxt[at]->setObjectName(u"LgNiveauTxt%1"_s.arg(i));
        m_lgSonActifTxt[at] = new QLabel(page);
        m_lgSonActifTxt[at]->setObjectName(u"LgSonActifTxt%1"_s.arg(i));
        m_lgSonChk[at] = new QCheckBox(u"Entendre le texte à chaque bon résultat"_s, page);
        m_lgSonChk[at]->setObjectName(u"LgSonCHK%1"_s.arg(i));
        g->addWidget(new QLabel(u"Langue Active :"_s, page), 0, 0);
        g->addWidget(m_lgActifTxt[at], 0, 1);
        g->addWidget(new QLabel(u"Niveau :"_s, page), 1, 0);
        g->addWidget(m_lgNiveauTxt[at], 1, 1);
        g->addWidget(new QLabel(u"Sons activés :"_s, page), 2, 0);
        g->addWidget(m_lgSonActifTxt[at], 2, 1);
        g->addWidget(m_lgSonChk[at], 3, 0, 1, 2);
        // Only the page of the first language in Langues::codes() holds the characters combo.
        if (i == 1) {
            m_caractereCombo = new QComboBox(page);
            m_caractereCombo->setObjectName(u"CaractereCombo"_s);
            g->addWidget(new QLabel(u"Caractères Chinois :"_s, page), 4, 0);
            g->addWidget(m_caractereCombo, 4, 1);
        }
        g->setRowStretch(5, 1);
        m_tabs->addTab(page, Langues::nom(Langues::codes().at(i - 1)));
    }
    contenu()->addWidget(m_tabs);
    resize(620, 380);
}

void ConfigLanguesFrm::connectSignals()
{
    for (int k = 1; k <= 3; ++k) {
        // activated fires only on a user's choice, so the programmatic refills in RemplitLangues
        // do not call back here.
        connect(m_langueActiveChoix[std::size_t(k)], &QComboBox::activated, this, [this, k] {
            Busy busy(this);
            LangueActiveChoix_Click(k);
        });
    }
    for (int i = 1; i <= Langues::kNombre; ++i) {
        connect(m_lgSonChk[std::size_t(i)], &QCheckBox::toggled, this, [this, i](bool on) {
            m_lgSonActifTxt[std::size_t(i)]->setText(on ? u"Oui"_s : u"Non"_s);
            m_config->setEntendre(i, on);
        });
    }
    connect(m_tabs, &QTabWidget::currentChanged, this, &ConfigLanguesFrm::TabStrip1_Click);
}

void ConfigLanguesFrm::Form_Load()
{
    setAide(kAideActives);
    m_config = std::make_unique<ConfigLangues>(m_session, m_store);
    // The levels as loaded: AfficheLangues shows these, not unsaved combo choices.
    for (int k = 1; k <= 3; ++k)
        m_niveauxCharges[std::size_t(k)] = m_config->niveau(k);
    RemplitLangues();

    // Position 1's level is fixed at 3 and its combo is disabled; litListes never changes
    // m_niveaux[1].
    m_niveauLangueChoix[1]->addItem(Langues::nomNiveau(3));
    m_niveauLangueChoix[1]->setEnabled(false);
    for (int v = 1; v <= 3; ++v)
        m_niveauLangueChoix[2]->addItem(Langues::nomNiveau(v));
    for (int v = 0; v <= 3; ++v)
        m_niveauLangueChoix[3]->addItem(Langues::nomNiveau(v));
    // A level of 0 or less for position 2 shows no selection, because its list only offers levels
    // 1 … 3.
    montre(m_niveauLangueChoix[2], m_config->niveau(2) >= 1 ? Langues::nomNiveau(m_config->niveau(2)) : QString());
    montre(m_niveauLangueChoix[3], Langues::nomNiveau(m_config->niveau(3)));

    for (int i = 1; i <= Langues::kNombre; ++i) {
        m_lgSonChk[std::size_t(i)]->setChecked(m_config->entendre(i) == 1);
        m_lgSonActifTxt[std::size_t(i)]->setText(m_config->entendre(i) == 1 ? u"Oui"_s : u"Non"_s);
    }
    m_utiliser->setChecked(m_config->langue3Utilise() == 1);
    m_caractereCombo->addItems(kCaracteres);
    // A stored value outside 0 … 2 leaves no item selected; litListes then keeps the stored value.
    m_caractereCombo->setCurrentIndex(
        m_config->caractereVoir() >= 0 && m_config->caractereVoir() <= 2 ? m_config->caractereVoir() : -1);
    AfficheLangues();
}

void ConfigLanguesFrm::RemplitLangues()
{
    for (int k = 1; k <= 3; ++k) {
        QComboBox* c = m_langueActiveChoix[std::size_t(k)];
        // Blocks the combo's signals while it is cleared and refilled.
        const QSignalBlocker block(c);
        c->clear();
        c->addItems(m_config->liste(k));
        montre(c, m_config->texte(k));
    }
}

void ConfigLanguesFrm::LangueActiveChoix_Click(int k)
{
    // After a refusal, the refill below puts back the name of the language the position kept.
    if (!m_config->choisit(k, m_langueActiveChoix[std::size_t(k)]->currentText()))
        m_services.messages.show(u"Vous ne pouvez sélectionner une langue déjà choisie !"_s, u"Mauvais choix!"_s,
                                 MessageBoxes::Buttons::Ok);
    // All three combos are refilled because lists 2 and 3 depend on positions 1 and 2.
    RemplitLangues();
}

void ConfigLanguesFrm::TabStrip1_Click(int index)
{
    AfficheLangues();
    // Tab 0 is "Langues actives"; every other tab shows the per-language help.
    setAide(index == 0 ? kAideActives : kAideLangue);
}

void ConfigLanguesFrm::AfficheLangues()
{
    for (int i = 1; i <= Langues::kNombre; ++i) {
        const auto at = std::size_t(i);
        m_lgActifTxt[at]->setText(m_config->active(i) ? u"Oui"_s : u"Non"_s);
        m_lgSonActifTxt[at]->setText(m_config->entendre(i) == 1 ? u"Oui"_s : u"Non"_s);
        const int position = m_config->position(i);
        QString niveau = u"Langue inactive"_s;
        // Position 1 always reads level 3; positions 2 and 3 show their level as loaded.
        if (position == 1)
            niveau = Langues::nomNiveau(3);
        else if (position > 1)
            niveau = Langues::nomNiveau(m_niveauxCharges[std::size_t(position)]);
        m_lgNiveauTxt[at]->setText(niveau);
    }
}

void ConfigLanguesFrm::litListes()
{
    const int n2 = Langues::niveauDuNom(m_niveauLangueChoix[2]->currentText());
    // Only a recognised level in the list's range replaces the working value; otherwise the loaded
    // level stays.
    if (n2 >= 1)
        m_config->setNiveau(2, n2);
    const int n3 = Langues::niveauDuNom(m_niveauLangueChoix[3]->currentText());
    if (n3 >= 0)
        m_config->setNiveau(3, n3);
    // Index -1 (nothing selected) keeps the loaded value.
    if (m_caractereCombo->currentIndex() >= 0)
        m_config->setCaractereVoir(m_caractereCombo->currentIndex());
    m_config->setLangue3Utilise(m_utiliser->isChecked());
}

QList<Ecriture> ConfigLanguesFrm::ecritures()
{
    // The combos are read into the working copy first, so the writes and the later
    // appliqueASession use the same values.
    litListes();
    return m_config->ecritures();
}

void ConfigLanguesFrm::appliqueASession()
{
    m_config->appliqueA(m_session);
}
