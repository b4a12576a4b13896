/*
 * Form for choosing which texts the games use: by band of numbers on one tab, by family on the
 * other, each with a running total of texts ticked, plus the review-order box. The form is built,
 * filled from the session's stored string, and only then wired to its handlers. Box clicks keep
 * the 'all' box and the total in step, and the bold mode label, not the tab shown, decides which
 * set choix() saves. ecritures() turns the boxes into the string and review flag to store, and
 * appliqueASession() copies those same computed values into the session.
 */
#include "config/ConfigTextesFrm.h"

#include "config/Reglages.h"
#include "core/Session.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
const QString kNumero = u"Sélection par Numéro"_s;
const QString kGenre = u"Sélection par Genre"_s;
} // namespace

ConfigTextesFrm::ConfigTextesFrm(Session& session, Services& services, SettingsStore& store, QWidget* parent)
    : ConfigFenetre(session, services, store, u"Configuration des Textes.."_s, Fermeture::Demande, parent)
{
    setObjectName(u"ConfigTextesFrm"_s);
    setWindowTitle(u"Configuration des textes"_s);
    buildUi();
    Form_Load();
    // Connected after Form_Load, so the boxes and tab it sets trigger no handlers; Form_Load
    // updates the mode label itself.
    connectSignals();
}

void ConfigTextesFrm::buildUi()
{
    setAide(u"Choisissez une partie des textes proposés. Cela vous permettra de maîtriser le vocabulaire plus "
            "rapidement. Lorsque vous aurez acquis une partie des textes, vous pourrez en augmenter la quantité. Il "
            "y a environ 500 textes soit plus de 1000 mots différents. Dosez pour une meilleure progression de la "
            "difficulté. "_s);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(u"TabStrip1"_s);
    // Builds one tab: a grid for the boxes above a row holding a caption label and a count label,
    // stored at the given indices of m_label1.
    const auto page = [this](int panneau, int labelTotal, int labelCompte, QGridLayout*& grid) {
        auto* w = new QWidget;
        w->setObjectName(u"Panneau%1"_s.arg(panneau));
        auto* v = new QVBoxLayout(w);
        grid = new QGridLayout;
        v->addLayout(grid);
        auto* total = new QHBoxLayout;
        m_label1[std::size_t(labelTotal)] = new QLabel(u"Total des textes sélectionnés pour l'utilisation :"_s, w);
        m_label1[std::size_t(labelTotal)]->setObjectName(u"Label1_%1"_s.arg(labelTotal));
        m_label1[std::size_t(labelCompte)] = new QLabel(u"0"_s, w);
        m_label1[std::size_t(labelCompte)]->setObjectName(u"Label1_%1"_s.arg(labelCompte));
        total->addWidget(m_label1[std::size_t(labelTotal)]);
        total->addWidget(m_label1[std::size_t(labelCompte)]);
        total->addStretch();
        v->addLayout(total);
        return w;
    };
    QGridLayout* numeros = nullptr;
    // Number tab: caption in m_label1[0], count in m_label1[2]; the family tab below uses 3 and 1.
    QWidget* pageNumero = page(0, 0, 2, numeros);
    // Eleven boxes, bands 0 … 9 and box 10 for all; six rows per column, so boxes 6 … 10 fill the
    // second column.
    for (int g = 0; g <= ConfigTextes::kGroupes; ++g) {
        auto* c = new QCheckBox(ConfigTextes::nomGroupe(g), pageNumero);
        c->setObjectName(u"Check1_%1"_s.arg(g));
        numeros->addWidget(c, g % 6, g / 6);
        m_check1[std::size_t(g)] = c;
    }
    QGridLayout* familles = nullptr;
    QWidget* pageGenre = page(1, 3, 1, familles);
    // Ten boxes, families 1 … 9 and box 10 for all, five to a column; index 0 of m_familleChk
    // stays null.
    for (int i = 1; i <= ConfigTextes::kFamilles + 1; ++i) {
        auto* c = new QCheckBox(ConfigTextes::nomFamille(i), pageGenre);
        c->setObjectName(u"FamilleChk%1"_s.arg(i));
        familles->addWidget(c, (i - 1) % 5, (i - 1) / 5);
        m_familleChk[std::size_t(i)] = c;
    }
    m_tabs->addTab(pageNumero, kNumero);
    m_tabs->addTab(pageGenre, kGenre);
    contenu()->addWidget(m_tabs);
    auto* mode = new QHBoxLayout;
    auto* label2 = new QLabel(u"Mode de sélection Actif :"_s, this);
    label2->setObjectName(u"Label2"_s);
    m_label3 = new QLabel(this);
    m_label3->setObjectName(u"Label3"_s);
    m_label3->setCursor(Qt::PointingHandCursor);
    m_label3->setToolTip(u"Clic : changer de mode de sélection"_s);
    QFont f = m_label3->font();
    f.setBold(true);
    m_label3->setFont(f);
    // Clicks on the mode label reach eventFilter, which toggles the mode.
    m_label3->installEventFilter(this);
    mode->addWidget(label2);
    mode->addWidget(m_label3);
    mode->addStretch();
    contenu()->addLayout(mode);
    // Beside the selection, the order its texts come in.
    m_review = new QCheckBox(ConfigTextes::reviewFirstCaption(), this);
    m_review->setObjectName(u"ReviewFirstChk"_s);
    m_review->setToolTip(ConfigTextes::reviewFirstHelp());
    contenu()->addWidget(m_review);
    resize(640, 450);
}

void ConfigTextesFrm::connectSignals()
{
    connect(m_tabs, &QTabWidget::currentChanged, this, &ConfigTextesFrm::TabStrip1_Click);
    // A click has changed the box's state when it is reported: the count takes the new state.
    for (int i = 1; i <= ConfigTextes::kFamilles + 1; ++i)
        connect(m_familleChk[std::size_t(i)], &QCheckBox::clicked, this, [this, i] { FamilleChk_MouseUp(i); });
    // Indices 0 … 10 match the boxes built in buildUi, 10 being the all box.
    for (int g = 0; g <= ConfigTextes::kGroupes; ++g)
        connect(m_check1[std::size_t(g)], &QCheckBox::clicked, this, [this, g] { Check1_MouseUp(g); });
}

void ConfigTextesFrm::Form_Load()
{
    // Only the stored mode's boxes and count are filled; the other tab stays unticked with a count
    // of 0, and neither all box is ticked on opening.
    const ConfigTextes::Choix c = ConfigTextes::lit(m_session.ChoixDesTextes);
    if (c.parGenre) {
        for (int i = 1; i <= ConfigTextes::kFamilles; ++i)
            m_familleChk[std::size_t(i)]->setChecked(c.familles[std::size_t(i)]);
        m_label1[1]->setText(QString::number(ConfigTextes::compteFamilles(c.familles)));
    } else {
        for (int g = 0; g < ConfigTextes::kGroupes; ++g)
            m_check1[std::size_t(g)]->setChecked(c.groupes[std::size_t(g)]);
        m_label1[2]->setText(QString::number(ConfigTextes::compteGroupes(c.groupes)));
    }
    // Tab index 1 is the family page.
    m_tabs->setCurrentIndex(c.parGenre ? 1 : 0);
    // Called directly because currentChanged is not connected yet, and it would not fire anyway
    // when index 0 is already current.
    TabStrip1_Click(m_tabs->currentIndex());
    m_review->setChecked(m_session.reviewFirst == 1);
}

void ConfigTextesFrm::TabStrip1_Click(int index)
{
    m_label3->setText(index == 1 ? kGenre : kNumero);
}

void ConfigTextesFrm::Label3_Click()
{
    // Switches the saved mode without changing the tab shown; choix() reads this text.
    m_label3->setText(m_label3->text() == kGenre ? kNumero : kGenre);
}

void ConfigTextesFrm::FamilleChk_MouseUp(int i)
{
    const int tous = ConfigTextes::kFamilles + 1;
    // Clicking any single family clears the all box.
    if (i != tous && m_familleChk[std::size_t(tous)]->isChecked())
        m_familleChk[std::size_t(tous)]->setChecked(false);
    const ConfigTextes::Choix c = choix();
    // Only families 1 … 9 count, e.g. families 1 and 2 ticked give 42 + 25 = 67.
    int n = ConfigTextes::compteFamilles(c.familles);
    // True only when the all box itself was just ticked: all nine families get ticked and the
    // total becomes 510; unticking it leaves the nine boxes as they are.
    if (m_familleChk[std::size_t(tous)]->isChecked()) {
        for (int k = 1; k <= ConfigTextes::kFamilles; ++k)
            m_familleChk[std::size_t(k)]->setChecked(true);
        n = ConfigTextes::kTous;
    }
    m_label1[1]->setText(QString::number(n));
}

void ConfigTextesFrm::Check1_MouseUp(int g)
{
    const int tous = ConfigTextes::kGroupes;
    // Same rule for the bands, total in m_label1[2]; e.g. bands 0 and 9 ticked give 50 + 60 = 110.
    if (g != tous && m_check1[std::size_t(tous)]->isChecked())
        m_check1[std::size_t(tous)]->setChecked(false);
    const ConfigTextes::Choix c = choix();
    int n = ConfigTextes::compteGroupes(c.groupes);
    if (m_check1[std::size_t(tous)]->isChecked()) {
        for (int k = 0; k < ConfigTextes::kGroupes; ++k)
            m_check1[std::size_t(k)]->setChecked(true);
        n = ConfigTextes::kTous;
    }
    m_label1[2]->setText(QString::number(n));
}

bool ConfigTextesFrm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == m_label3) {
            Label3_Click();
            // The release is consumed so the label does nothing else with it.
            return true;
        }
    }
    return ConfigFenetre::eventFilter(watched, event);
}

ConfigTextes::Choix ConfigTextesFrm::choix() const
{
    ConfigTextes::Choix c;
    // Both sets are read whatever the mode; chaine() keeps only the flags of the mode named here.
    c.parGenre = m_label3->text() == kGenre;
    for (int i = 1; i <= ConfigTextes::kFamilles; ++i)
        c.familles[std::size_t(i)] = m_familleChk[std::size_t(i)]->isChecked();
    for (int g = 0; g < ConfigTextes::kGroupes; ++g)
        c.groupes[std::size_t(g)] = m_check1[std::size_t(g)]->isChecked();
    return c;
}

QList<Ecriture> ConfigTextesFrm::ecritures()
{
    // Kept for appliqueASession, which copies these values instead of reading the boxes again.
    m_chaine = ConfigTextes::chaine(choix());
    m_reviewFirst = m_review->isChecked() ? 1 : 0;
    // Two writes: the selection string and the review flag as 0 or 1.
    return {Ecriture {&Reglage::ChoixDesTextes, m_chaine}, Ecriture {&Reglage::ReviewFirst, m_reviewFirst}};
}

void ConfigTextesFrm::appliqueASession()
{
    m_session.ChoixDesTextes = m_chaine;
    // 1 when the box was ticked, 0 otherwise, the same value Form_Load tests.
    m_session.reviewFirst = qint16(m_reviewFirst);
}
