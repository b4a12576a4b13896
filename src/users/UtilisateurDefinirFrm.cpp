/*
 * Edits the names and active flags of the five user slots and saves them together. Form_Load keeps
 * a snapshot of what was read (m_loaded) and shows each name through montreNom, which remembers
 * both the stored and the displayed text, so that nom() can give back a cut name whole when its
 * box is untouched. Ok applies the slot 1 corrections. Then, in one transaction, it writes all
 * slots and, when a review memory is set, forgets the review rows of each slot whose name changed;
 * the snapshot and the boxes follow only a successful save.
 */
#include "users/UtilisateurDefinirFrm.h"

#include "core/MessageBoxes.h"
#include "core/Services.h"
#include "store/Review.h"
#include "store/SettingsStore.h"
#include "store/SettingsTable.h"
#include "ui/PlainText.h"
#include "users/Utilisateurs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

UtilisateurDefinirFrm::UtilisateurDefinirFrm(Services& services, SettingsStore& store, QWidget* parent)
    : DialogWindow(parent)
    , m_services(services)
    , m_store(store)
{
    setObjectName(u"UtilisateurDefinirFrm"_s);
    setWindowTitle(u"Définir les noms des Utilisateurs"_s);
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    buildUi();
    connectSignals();
    Form_Load();
    m_text1[0]->setFocus();
}

void UtilisateurDefinirFrm::buildUi()
{
    auto* intro = new QLabel(
        u"Indiquez les noms des différents utilisateurs. Si vous le désirez, vous pouvez l'activer et le configurer  "
        "en lançant: l'ASSISTANT DE CONFIGURATION. Si vous ne choisissez qu'un seul utilisateur, il sera utilisé par "
        "défaut."_s,
        this);
    intro->setObjectName(u"Label2"_s);
    intro->setWordWrap(true);
    auto* grid = new QGridLayout;
    for (int i = 0; i < 5; ++i) {
        const auto at = std::size_t(i);
        m_label1[at] = new QLabel(u"Utilisateur %1 :"_s.arg(i + 1), this);
        m_label1[at]->setObjectName(u"Label1_%1"_s.arg(i));
        m_text1[at] = new QLineEdit(this);
        m_text1[at]->setObjectName(u"Text1_%1"_s.arg(i));
        // Typing is limited to kLongueurNom; a longer stored name reaches the box only through
        // NomAffiche, already cut to that length.
        m_text1[at]->setMaxLength(kLongueurNom);
        m_check1[at] = new QCheckBox(u"Actif"_s, this);
        m_check1[at]->setObjectName(u"Check1_%1"_s.arg(i));
        m_check1[at]->setToolTip(u"Indique si l'utilisateur est proposé à l'ouverture"_s);
        m_assistantBt[at] = new QPushButton(u"Assistant de configuration"_s, this);
        m_assistantBt[at]->setObjectName(u"AssistantBt%1"_s.arg(i));
        // No assistant button becomes the default, so Enter in a name box still reaches Ok.
        m_assistantBt[at]->setAutoDefault(false);
        grid->addWidget(m_label1[at], i, 0);
        grid->addWidget(m_text1[at], i, 1);
        grid->addWidget(m_check1[at], i, 2);
        grid->addWidget(m_assistantBt[at], i, 3);
    }
    m_ok = new QPushButton(u"Ok"_s, this);
    m_ok->setObjectName(u"UtilisateurBtOk"_s);
    m_ok->setDefault(true);
    m_annuler = new QPushButton(u"Annuler"_s, this);
    m_annuler->setObjectName(u"UtilisateurBtAnnuler"_s);
    m_annuler->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_annuler);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    setFixedSize(640, 300);
}

void UtilisateurDefinirFrm::connectSignals()
{
    connect(m_ok, &QPushButton::clicked, this, [this] {
        Busy busy(this);
        UtilisateurBtOk_Click();
    });
    // Annuler only closes: nothing is written and the edits in the boxes are dropped.
    connect(m_annuler, &QPushButton::clicked, this, &DialogWindow::requestClose);
    setCancelButton(m_annuler);
    for (int i = 0; i < 5; ++i) {
        connect(m_assistantBt[std::size_t(i)], &QPushButton::clicked, this, [this, i] {
            Busy busy(this);
            AssistantBt_Click(i);
        });
    }
}

void UtilisateurDefinirFrm::Form_Load()
{
    const FichesUtilisateurs fiches = LitUtilisateurs(m_store);
    // The names as read, which redefinedSlots compares the saved names with.
    m_loaded = fiches;
    for (int i = 0; i < 5; ++i) {
        m_check1[std::size_t(i)]->setChecked(fiches[std::size_t(i)].actif == 1);
        montreNom(i, fiches[std::size_t(i)].nom);
    }
}

void UtilisateurDefinirFrm::montreNom(int index, const QString& nom)
{
    const auto at = std::size_t(index);
    m_stocke[at] = nom;
    m_affiche[at] = NomAffiche(nom);
    m_text1[at]->setText(m_affiche[at]);
    // The tool tip holds the full name only when the box shows it cut.
    m_text1[at]->setToolTip(m_affiche[at] == nom ? QString() : PlainText::toolTip(nom));
}

QString UtilisateurDefinirFrm::nom(int index) const
{
    const auto at = std::size_t(index);
    // An untouched box gives back the stored name: a name shown cut with '…' is written whole,
    // while any edit replaces it with the text typed.
    return NomAEnregistrer(m_stocke[at], m_affiche[at], m_text1[at]->text());
}

void UtilisateurDefinirFrm::UtilisateurBtOk_Click()
{
    FichesUtilisateurs fiches;
    for (int i = 0; i < 5; ++i) {
        fiches[std::size_t(i)].nom = nom(i);
        fiches[std::size_t(i)].actif = m_check1[std::size_t(i)]->isChecked() ? 1 : 0;
    }
    // CorrigeUtilisateurs edits fiches in place and returns one message per change, each shown
    // before saving. Only slot 1 can change, so only its name box is refreshed here.
    const QStringList corrections = CorrigeUtilisateurs(fiches);
    for (const QString& message : corrections)
        m_services.messages.show(message, u"Attention"_s, MessageBoxes::Buttons::Ok);
    if (!corrections.isEmpty())
        montreNom(0, fiches[0].nom);
    m_check1[0]->setChecked(fiches[0].actif == 1);
    QString error;
    // Without a review memory nothing is forgotten. Otherwise every slot whose trimmed name
    // changed, other than by case, loses its review rows in the same transaction as the names.
    const QList<int> redefined = m_review ? redefinedSlots(m_loaded, fiches) : QList<int>();
    const bool saved = m_store.transaction(
        [&] {
            bool ok = EcritUtilisateurs(m_store, fiches);
            for (const int slot : redefined)
                ok = ok && m_review->forget(Reglages::nomTableUtilisateur(slot));
            return ok;
        },
        &error);
    // On failure the window stays open and m_loaded keeps its snapshot, so another Ok compares
    // with the names read at load.
    if (!saved) {
        m_services.messages.show(MessageEchecEnregistrement(error), u"Enregistrement"_s, MessageBoxes::Buttons::Ok);
        return;
    }
    // The window stays open after a correction: the boxes stand for what is stored now.
    for (int i = 0; i < 5; ++i)
        montreNom(i, fiches[std::size_t(i)].nom);
    m_loaded = fiches;
    if (corrections.isEmpty())
        requestClose();
}

void UtilisateurDefinirFrm::AssistantBt_Click(int index)
{
    // The slot is made active before the question and stays active even if the learner answers no.
    m_check1[std::size_t(index)]->setChecked(true);
    // The question names the slot by its label, e.g. "Utilisateur 2 :", and by the name Ok would
    // write, whether typed or stored.
    const QString question = u"Voulez-vous utiliser l'assistant de configuration pour l'%1 %2."_s.arg(
        m_label1[std::size_t(index)]->text(), nom(index));
    if (m_services.messages.show(question, u"Assistant de configuration"_s, MessageBoxes::Buttons::YesNo)
        == MessageBoxes::Answer::Yes)
        Q_EMIT wizardRequested(index + 1);
}
