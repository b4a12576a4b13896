/*
 * Lets the learner pick one of the five user slots and shows, for the slot picked, its three
 * languages with their flags and levels. The constructor builds the widgets, wires them, then
 * loads: Form_Load reads the slot names and active flags and checks the slot whose table is the
 * session's current user, which runs Option1_Click. Each selection switches the store to that
 * user's base, copies his languages and levels into the session and refreshes the panel from
 * PanneauDe. Ok then writes the choice as ChoixUtilisateur inside a transaction and closes.
 */
#include "users/UtilisateurChoixFrm.h"

#include "core/MessageBoxes.h"
#include "core/Services.h"
#include "core/Session.h"
#include "store/SettingsStore.h"
#include "store/SettingsTable.h"
#include "ui/InterfacePictures.h"
#include "ui/PlainText.h"
#include "users/Utilisateurs.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr QSize kTailleDrapeau(48, 32);
// The width of the frame of the five users, and of the name an option shows (a longer one is cut).
constexpr int kLargeurUtilisateurs = 230;
constexpr int kLargeurNom = 180;
} // namespace

UtilisateurChoixFrm::UtilisateurChoixFrm(Session& session, Services& services, SettingsStore& store, QWidget* parent)
    : DialogWindow(parent)
    , m_session(session)
    , m_services(services)
    , m_store(store)
{
    setObjectName(u"UtilisateurChoixFrm"_s);
    setWindowTitle(u"Choisissez un Utilisateur"_s);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setCloseOnFocusLoss(true);
    buildUi();
    connectSignals();
    // Form_Load calls Option1_Click, which fills the labels and flags, so it has to run after
    // buildUi has created them.
    Form_Load();
}

void UtilisateurChoixFrm::buildUi()
{
    auto* frame = new QGroupBox(u"Utilisateurs"_s, this);
    frame->setObjectName(u"Frame1"_s);
    frame->setFixedWidth(kLargeurUtilisateurs);
    auto* options = new QVBoxLayout(frame);
    // The group is exclusive, so at most one option is checked and selectedSlot finds a single
    // one; its ids 0 … 4 match the indexes of m_option1.
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 5; ++i) {
        auto* o = new QRadioButton(frame);
        o->setObjectName(u"Option1_%1"_s.arg(i));
        group->addButton(o, i);
        // As wide as its caption, so that a click anywhere on it selects it.
        options->addWidget(o, 0, Qt::AlignLeft);
        m_option1[std::size_t(i)] = o;
    }
    auto* info = new QLabel(u"Informations sur l'utilisateur :"_s, this);
    info->setObjectName(u"Label2"_s);
    auto* grid = new QGridLayout;
    // Flags go in m_drapeau[1 … 3] and element 0 stays null; flag i sits in row i − 1, column 0.
    for (int i = 1; i <= 3; ++i) {
        auto* d = new QLabel(this);
        d->setObjectName(u"Drapeau%1"_s.arg(i));
        d->setFixedSize(kTailleDrapeau);
        d->setScaledContents(true);
        m_drapeau[std::size_t(i)] = d;
        grid->addWidget(d, i - 1, 0);
    }
    // Even i are language captions and odd i level captions: i = 0 and 1 fill row 0, columns 1 and
    // 2, and i = 4 and 5 fill row 2. So row k's language is m_label1[2k] and its level m_label1[2k
    // + 1], as Option1_Click expects.
    for (int i = 0; i < 6; ++i) {
        auto* l = new QLabel(i % 2 == 0 ? u"Langue"_s : u"Niveau"_s, this);
        l->setObjectName(u"Label1_%1"_s.arg(i));
        m_label1[std::size_t(i)] = l;
        grid->addWidget(l, i / 2, 1 + i % 2);
    }
    m_ok = new QPushButton(u"Ok"_s, this);
    m_ok->setObjectName(u"utilisateurChoixBtOk"_s);
    m_ok->setDefault(true);
    m_ok->setAutoDefault(true);

    auto* right = new QVBoxLayout;
    right->addWidget(info);
    right->addLayout(grid);
    right->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(frame);
    top->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    setFixedSize(520, 260);
}

void UtilisateurChoixFrm::connectSignals()
{
    for (int i = 0; i < 5; ++i) {
        connect(m_option1[std::size_t(i)], &QRadioButton::clicked, this, [this, i] {
            Busy busy(this);
            Option1_Click(i);
        });
    }
    connect(m_ok, &QPushButton::clicked, this, [this] {
        Busy busy(this);
        utilisateurChoixBtOk_Click();
    });
}

void UtilisateurChoixFrm::Form_Load()
{
    const FichesUtilisateurs fiches = LitUtilisateurs(m_store);
    for (int i = 0; i < 5; ++i) {
        // Only a slot stored with actif exactly 1 can be chosen; any other value greys it. A name
        // wider than kLargeurNom is shown cut.
        m_option1[std::size_t(i)]->setEnabled(fiches[std::size_t(i)].actif == 1);
        PlainText::setElidedCaption(m_option1[std::size_t(i)], fiches[std::size_t(i)].nom, kLargeurNom);
    }
    for (int slot = 1; slot <= Reglages::kNombreUtilisateurs; ++slot) {
        // Slot s's table name is compared exactly with the current user. With no match nothing is
        // checked, and the panel keeps its placeholder captions until a slot is clicked.
        if (Reglages::nomTableUtilisateur(slot) == m_session.UtilisateurCourant) {
            m_option1[std::size_t(slot - 1)]->setChecked(true);
            // The arrows move from the learner who plays; Enter confirms.
            m_option1[std::size_t(slot - 1)]->setFocus();
            Option1_Click(slot - 1);
            return;
        }
    }
}

int UtilisateurChoixFrm::selectedSlot() const
{
    int slot = 0;
    for (int i = 0; i < 5; ++i) {
        if (m_option1[std::size_t(i)]->isChecked())
            slot = i + 1;
    }
    return slot;
}

void UtilisateurChoixFrm::Option1_Click(int index)
{
    // Checking the option first makes selectedSlot return index + 1, also when the call comes from
    // Form_Load or from outside rather than from a click.
    m_option1[std::size_t(index)]->setChecked(true);
    const int slot = selectedSlot();
    if (slot == 0)
        return;
    m_session.UtilisateurCourant = Reglages::nomTableUtilisateur(slot);
    // The languages and levels are read after OuvreBaseUtilisateur, so that they follow the base
    // it opens for the newly selected user.
    m_store.OuvreBaseUtilisateur(m_session.UtilisateurCourant);
    m_session.Langue1 = m_store.Lit(Reglage::Langue1).toString();
    m_session.Langue2 = m_store.Lit(Reglage::Langue2).toString();
    m_session.Langue3 = m_store.Lit(Reglage::Langue3).toString();
    m_session.Langue1Niveau = qint16(m_store.Lit(Reglage::Langue1Niveau).toInt());
    m_session.Langue2Niveau = qint16(m_store.Lit(Reglage::Langue2Niveau).toInt());
    m_session.Langue3Niveau = qint16(m_store.Lit(Reglage::Langue3Niveau).toInt());

    // The panel reads the user's own table by name, whatever base the store has open.
    const PanneauUtilisateur p = PanneauDe(m_store, m_session.UtilisateurCourant);
    for (int i = 0; i < 3; ++i) {
        const QString fichier = Langues::fichierDrapeau(p.codes[std::size_t(i)]);
        // A code Langues does not know yields no file name, and the flag keeps the picture it had.
        if (!fichier.isEmpty())
            m_drapeau[std::size_t(i + 1)]->setPixmap(
                InterfacePictures::loadOrDraw(m_files, fichier, kTailleDrapeau, devicePixelRatioF()));
        m_label1[std::size_t(2 * i)]->setText(p.langues[std::size_t(i)]);
        m_label1[std::size_t(2 * i + 1)]->setText(p.niveaux[std::size_t(i)]);
    }
}

void UtilisateurChoixFrm::utilisateurChoixBtOk_Click()
{
    const int slot = selectedSlot();
    // With no user selected there is nothing to record.
    if (slot != 0) {
        // The choice is written in its own transaction. A failed write is reported, yet the window
        // still counts as confirmed and closes.
        m_session.UtilisateurCourant = Reglages::nomTableUtilisateur(slot);
        QString error;
        if (!m_store.transaction(
                [this] { return m_store.Ecrit(Reglage::ChoixUtilisateur, m_session.UtilisateurCourant); }, &error))
            m_services.messages.show(MessageEchecEnregistrement(error), u"Enregistrement"_s, MessageBoxes::Buttons::Ok);
        m_confirmed = true;
    }
    requestClose();
}
