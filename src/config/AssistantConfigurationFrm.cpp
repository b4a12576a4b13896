/*
 * Builds and runs the three-page configuration wizard. buildUi creates one group box per page
 * inside a stacked widget, and connectSignals wires the buttons and combo boxes. m_page runs from
 * 1 to 3 while the stack index is m_page - 1. AssistantAvance changes the page, sets which buttons
 * are enabled and refills the page it enters through AssistantPage, using the functions of
 * Assistant. "Terminer" reads the choices back from the last page's widgets into Assistant::Choix
 * and writes them as settings. It closes the dialog only when the write succeeds.
 */
#include "config/AssistantConfigurationFrm.h"

#include "config/Assistant.h"
#include "config/ConfigTextes.h"
#include "core/Clock.h"
#include "core/MessageBoxes.h"
#include "core/Services.h"
#include "core/Session.h"
#include "store/SettingsStore.h"
#include "ui/InterfacePictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// The flag picture is loaded or drawn at this size, and its label is fixed to the same size.
constexpr QSize kTailleDrapeau(120, 80);
const std::array<QString, 3> kTitres {u"Sélectionner la langue de référence"_s, u"Sélectionner la première langue"_s,
                                      u"Sélectionner la deuxième langue"_s};

// Signals are blocked, so refilling a combo never calls AssistantDrapeau on a half-built list. If
// `shown` is not in the list, findText returns -1 and nothing is selected.
void remplit(QComboBox* combo, const QStringList& items, const QString& shown)
{
    const QSignalBlocker block(combo);
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(combo->findText(shown));
}
} // namespace

AssistantConfigurationFrm::AssistantConfigurationFrm(Session& session, Services& services, SettingsStore& store,
                                                     QWidget* parent)
    : DialogWindow(parent)
    , m_session(session)
    , m_services(services)
    , m_store(store)
{
    setObjectName(u"AssistantConfigurationFrm"_s);
    setWindowTitle(u"Assistant de configuration"_s);
    setCloseOnFocusLoss(true);
    buildUi();
    connectSignals();
    AssistantDrapeau(u"Français"_s);
    // m_page starts at 1, so a step of 0 shows and fills page 1 without moving.
    AssistantAvance(0);
}

void AssistantConfigurationFrm::buildUi()
{
    m_pages = new QStackedWidget(this);
    // p is the zero-based page. m_niveaux is indexed with p - 1 because the first page has no
    // level.
    for (int p = 0; p < 3; ++p) {
        auto* frame = new QGroupBox(u" Sélectionner "_s);
        frame->setObjectName(u"Selectioner%1"_s.arg(p));
        auto* form = new QFormLayout(frame);
        auto* titre = new QLabel(kTitres[std::size_t(p)], frame);
        QFont f = titre->font();
        f.setBold(true);
        f.setPointSize(f.pointSize() + 2);
        titre->setFont(f);
        form->addRow(titre);
        m_langue[std::size_t(p)] = new QComboBox(frame);
        m_langue[std::size_t(p)]->setObjectName(u"Langue%1"_s.arg(p));
        // These labels show earlier choices on later pages. BtTerminer_Click reads the reference
        // language, the first language and its level back from the page-3 labels.
        if (p == 1) {
            m_label3 = new QLabel(frame);
            m_label3->setObjectName(u"Label3"_s);
            form->addRow(u"Langue de référence :"_s, m_label3);
        }
        if (p == 2) {
            m_label4 = new QLabel(frame);
            m_label4->setObjectName(u"Label4"_s);
            m_label5 = new QLabel(frame);
            m_label5->setObjectName(u"Label5"_s);
            m_label6 = new QLabel(frame);
            m_label6->setObjectName(u"Label6"_s);
            form->addRow(u"Langue de référence :"_s, m_label4);
            auto* premiere = new QHBoxLayout;
            premiere->addWidget(m_label5);
            premiere->addWidget(m_label6);
            form->addRow(u"Première langue :"_s, premiere);
        }
        form->addRow(u"Langue :"_s, m_langue[std::size_t(p)]);
        if (p >= 1) {
            m_niveaux[std::size_t(p - 1)] = new QComboBox(frame);
            m_niveaux[std::size_t(p - 1)]->setObjectName(u"Niveaux%1"_s.arg(p - 1));
            form->addRow(u"Niveau dans la langue"_s, m_niveaux[std::size_t(p - 1)]);
        }
        if (p == 2) {
            m_oui = new QRadioButton(u"Oui"_s, frame);
            m_oui->setObjectName(u"Option1"_s);
            m_non = new QRadioButton(u"Non"_s, frame);
            m_non->setObjectName(u"Option2"_s);
            auto* choix = new QHBoxLayout;
            choix->addWidget(m_oui);
            choix->addWidget(m_non);
            choix->addStretch();
            form->addRow(u"Utiliser la troisième langue"_s, choix);
            m_review = new QCheckBox(ConfigTextes::reviewFirstCaption(), frame);
            m_review->setObjectName(u"ReviewFirstChk"_s);
            m_review->setToolTip(ConfigTextes::reviewFirstHelp());
            form->addRow(m_review);
        }
        m_pages->addWidget(frame);
    }
    m_texteAide = new QLabel(u"Aide :"_s, this);
    m_texteAide->setObjectName(u"TexteAide"_s);
    m_texteAide->setWordWrap(true);
    m_texteAide->setFrameShape(QFrame::StyledPanel);
    m_texteAide->setMargin(4);
    m_drapeau = new QLabel(this);
    m_drapeau->setObjectName(u"Drapeau"_s);
    m_drapeau->setFixedSize(kTailleDrapeau);
    m_drapeau->setScaledContents(true);

    m_annuler = new QPushButton(u"Annuler"_s, this);
    m_annuler->setObjectName(u"BtAnnuler"_s);
    m_precedent = new QPushButton(u"Précédent"_s, this);
    m_precedent->setObjectName(u"BtPrecedent"_s);
    m_suivant = new QPushButton(u"Suivant"_s, this);
    m_suivant->setObjectName(u"BtSuivant"_s);
    m_suivant->setDefault(true);
    m_terminer = new QPushButton(u"Terminer"_s, this);
    m_terminer->setObjectName(u"BtTerminer"_s);

    auto* haut = new QHBoxLayout;
    auto* gauche = new QVBoxLayout;
    gauche->addWidget(m_drapeau);
    gauche->addStretch();
    haut->addLayout(gauche);
    haut->addWidget(m_pages, 1);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(m_annuler);
    boutons->addStretch();
    boutons->addWidget(m_precedent);
    boutons->addWidget(m_suivant);
    boutons->addWidget(m_terminer);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(haut, 1);
    layout->addWidget(m_texteAide);
    layout->addLayout(boutons);
    resize(600, 340);
}

void AssistantConfigurationFrm::connectSignals()
{
    connect(m_suivant, &QPushButton::clicked, this, &AssistantConfigurationFrm::BtSuivant_Click);
    connect(m_precedent, &QPushButton::clicked, this, &AssistantConfigurationFrm::Btprecedent_Click);
    connect(m_terminer, &QPushButton::clicked, this, [this] {
        // The Busy object is held for the whole save and released when the lambda returns.
        Busy busy(this);
        BtTerminer_Click();
    });
    connect(m_annuler, &QPushButton::clicked, this, &DialogWindow::requestClose);
    setCancelButton(m_annuler);
    // Only user changes redraw the flag, because remplit blocks the signals of the combos it
    // refills.
    for (QComboBox* c : m_langue)
        connect(c, &QComboBox::currentTextChanged, this, &AssistantConfigurationFrm::AssistantDrapeau);
    // Both radio buttons share one parent, so choosing "Non" unchecks "Oui" and greys out the
    // second language and its level. Their values are still read, but deuxiemeUtilisee is then
    // false.
    connect(m_oui, &QRadioButton::toggled, this, [this](bool oui) {
        m_langue[2]->setEnabled(oui);
        m_niveaux[1]->setEnabled(oui);
    });
}

void AssistantConfigurationFrm::BtSuivant_Click()
{
    if (m_page < 3)
        AssistantAvance(1);
}

void AssistantConfigurationFrm::Btprecedent_Click()
{
    if (m_page > 1)
        AssistantAvance(-1);
}

void AssistantConfigurationFrm::AssistantAvance(int d)
{
    // No bounds check is made here; the two button handlers keep m_page between 1 and 3.
    m_page += d;
    m_pages->setCurrentIndex(m_page - 1);
    m_precedent->setEnabled(m_page > 1);
    m_suivant->setEnabled(m_page < 3);
    m_terminer->setEnabled(m_page == 3);
    // Enter goes on: "Suivant", and "Terminer" on the last page.
    m_suivant->setDefault(m_page < 3);
    m_terminer->setDefault(m_page == 3);
    // The entered page is refilled each time. Going back and then forward again resets that page
    // to its proposals, and page 3 also re-ticks "Oui" and clears the review box.
    AssistantPage();
    // The flag follows the proposed language of the new page, because the blocked signals in
    // remplit drew none.
    AssistantDrapeau(m_langue[std::size_t(m_page - 1)]->currentText());
}

void AssistantConfigurationFrm::AssistantPage()
{
    // Read before any refill. Page 1 is not refilled on the way to page 2, so its combo still
    // holds the learner's reference language.
    const QString reference = m_langue[0]->currentText();
    const QString premiere = m_langue[1]->currentText();
    m_texteAide->setText(Assistant::aide(m_page));
    switch (m_page) {
    case 1:
        remplit(m_langue[0], Assistant::langues(1, {}, {}), Assistant::langueProposee(1, {}, {}));
        break;
    case 2:
        m_label3->setText(reference);
        remplit(m_langue[1], Assistant::langues(2, reference, {}), Assistant::langueProposee(2, reference, {}));
        remplit(m_niveaux[0], Assistant::niveaux(2), Assistant::niveauPropose(2));
        break;
    default:
        m_label4->setText(reference);
        m_label5->setText(premiere);
        m_label6->setText(m_niveaux[0]->currentText());
        remplit(m_langue[2], Assistant::langues(3, reference, premiere),
                Assistant::langueProposee(3, reference, premiere));
        remplit(m_niveaux[1], Assistant::niveaux(3), Assistant::niveauPropose(3));
        m_oui->setChecked(true);
        m_review->setChecked(false);
        break;
    }
}

void AssistantConfigurationFrm::AssistantDrapeau(const QString& langue)
{
    const QString fichier = Assistant::drapeau(langue);
    // An empty combo or an unknown name leaves the previous flag in place.
    if (!fichier.isEmpty())
        m_drapeau->setPixmap(InterfacePictures::loadOrDraw(m_files, fichier, kTailleDrapeau, devicePixelRatioF()));
}

void AssistantConfigurationFrm::BtTerminer_Click()
{
    // Guards direct calls, because the method is public and the button is enabled only on page 3.
    if (m_page != 3)
        return;
    Assistant::Choix c;
    c.reference = m_label4->text();
    c.premiere = m_label5->text();
    c.niveauPremiere = m_label6->text();
    c.deuxieme = m_langue[2]->currentText();
    c.niveauDeuxieme = m_niveaux[1]->currentText();
    c.deuxiemeUtilisee = m_oui->isChecked();
    c.reviewFirst = m_review->isChecked();
    QString error;
    // If the write fails, a message is shown and the dialog stays open on page 3, so the learner
    // can try again.
    if (!EnregistreReglages(m_store, Assistant::ecritures(c, m_session.PathData, m_services.clock.wallNow().time()),
                            &error)) {
        m_services.messages.show(MessageEchecEnregistrement(error), u"Enregistrement"_s, MessageBoxes::Buttons::Ok);
        return;
    }
    // Emitted only after a successful write, and before the dialog closes.
    Q_EMIT finished();
    requestClose();
}
