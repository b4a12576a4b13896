/*
 * Shows the current learner's name, languages and levels, the size of his selection and his
 * progress curve. The constructor builds the form, ties Ok to requestClose and fills the labels in
 * Form_Load from the session and the store. addPanel later inserts extra panels between the curve
 * and the Ok row.
 */
#include "users/InfoLogiciel.h"

#include "core/Session.h"
#include "store/SettingsStore.h"
#include "store/SettingsTable.h"
#include "ui/PlainText.h"
#include "users/CourbeProgres.h"
#include "users/Statistiques.h"
#include "users/Utilisateurs.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// The fixed second figure in the count of texts.
constexpr int kTextesDuCorpus = 510;
// The width the learner's name may take; a longer name is cut.
constexpr int kLargeurNom = 380;
} // namespace

InfoLogiciel::InfoLogiciel(Session& session, SettingsStore& store, int textesSelectionnes, QWidget* parent)
    : DialogWindow(parent)
    , m_session(session)
    , m_store(store)
{
    setObjectName(u"InfoLogiciel"_s);
    setWindowTitle(u"Information sur l'utilisateur en cours"_s);
    setCloseOnFocusLoss(true);
    buildUi();
    connectSignals();
    Form_Load(textesSelectionnes);
}

void InfoLogiciel::buildUi()
{
    auto* form = new QFormLayout;
    m_utilisateur = new ElidedLabel(this, kLargeurNom);
    m_utilisateur->setObjectName(u"UtilisateurLabel"_s);
    // This placeholder stays when the learner's slot is 0.
    m_utilisateur->setFullText(u"Utilisateur"_s);
    QFont f = m_utilisateur->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    m_utilisateur->setFont(f);
    form->addRow(u"Utilisateur :"_s, m_utilisateur);
    const std::array<QString, 3> tetes {u"Langue de référence :"_s, u"Première langue :"_s, u"Deuxième langue :"_s};
    // Indexes 1 … 3 match Langue1 … Langue3; index 0 of m_niveauTxt is made after the loop, for
    // the count of texts.
    for (int i = 1; i <= 3; ++i) {
        m_langTxt[std::size_t(i)] = new QLabel(this);
        m_langTxt[std::size_t(i)]->setObjectName(u"LangTxt%1"_s.arg(i));
        m_niveauTxt[std::size_t(i)] = new QLabel(this);
        m_niveauTxt[std::size_t(i)]->setObjectName(u"NiveauTxT%1"_s.arg(i));
        auto* row = new QHBoxLayout;
        row->addWidget(m_langTxt[std::size_t(i)], 1);
        row->addWidget(m_niveauTxt[std::size_t(i)], 1);
        form->addRow(tetes[std::size_t(i - 1)], row);
    }
    m_niveauTxt[0] = new QLabel(this);
    m_niveauTxt[0]->setObjectName(u"NiveauTxT0"_s);
    form->addRow(u"Nbre de textes utilisés"_s, m_niveauTxt[0]);

    m_courbe = new CourbeProgres(this);
    m_courbe->setMinimumSize(460, 240);
    m_ok = new QPushButton(u"Ok"_s, this);
    m_ok->setObjectName(u"ConfigLogBtOk"_s);
    m_ok->setDefault(true);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(m_ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_courbe, 1);
    layout->addLayout(boutons);
    resize(560, 520);
}

void InfoLogiciel::connectSignals()
{
    connect(m_ok, &QPushButton::clicked, this, &DialogWindow::requestClose);
}

void InfoLogiciel::Form_Load(int textesSelectionnes)
{
    QString nom;
    // Slot 0 reads no name: the label keeps "Utilisateur" and the curve gets an empty name.
    if (Reglages::slotUtilisateur(m_session.UtilisateurCourant) != 0) {
        nom = m_store.Lit(Reglage::nomUtilisateur(Reglages::slotUtilisateur(m_session.UtilisateurCourant))).toString();
        m_utilisateur->setFullText(nom);
    }
    const std::array<QString, 3> codes {m_session.Langue1, m_session.Langue2, m_session.Langue3};
    for (int i = 1; i <= 3; ++i) {
        const QString langue = Langues::nom(codes[std::size_t(i - 1)]);
        // A code without a name leaves its label blank.
        if (!langue.isEmpty())
            m_langTxt[std::size_t(i)]->setText(langue);
    }
    // The reference language is always shown at level 3.
    m_niveauTxt[1]->setText(Langues::nomNiveau(3));
    // The second language's level is written only within 1 … 3; the third's whenever nomNiveau
    // gives a name for it.
    if (m_session.Langue2Niveau >= 1 && m_session.Langue2Niveau <= 3)
        m_niveauTxt[2]->setText(Langues::nomNiveau(m_session.Langue2Niveau));
    if (!Langues::nomNiveau(m_session.Langue3Niveau).isEmpty())
        m_niveauTxt[3]->setText(Langues::nomNiveau(m_session.Langue3Niveau));
    // 42 texts selected show "42 sur 510".
    m_niveauTxt[0]->setText(u"%1 sur %2"_s.arg(textesSelectionnes).arg(kTextesDuCorpus));
    // Unlike the closing window, this curve holds only sessions already filed.
    m_courbe->setProgression(LitProgression(m_store, m_session.UtilisateurCourant), nom);
}

void InfoLogiciel::addPanel(QWidget* panel)
{
    // The cast holds because buildUi installs a QVBoxLayout; the window then grows by the panel's
    // height hint.
    auto* box = static_cast<QVBoxLayout*>(layout());
    // The buttons are the last row.
    box->insertWidget(box->count() - 1, panel);
    resize(width(), height() + panel->sizeHint().height());
}
