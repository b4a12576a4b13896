/*
 * Search window over the corpus texts: the user picks a language and types a text, and the window
 * shows the matching records one at a time, each language row with a flag button that plays its
 * recording. ouvre() builds the window and loads every record through Recherche, deleting the
 * window and warning when there is no corpus or no record source. Positions are given in twips and
 * converted through the TwipScale passed in. After a search, the navigation bar moves within
 * Recherche's results and redraws the current record, and a press on the characters picture can
 * open the writing window on one character.
 */
#include "consult/RechercheFrm.h"

#include "audio/Sons.h"
#include "core/FileLookup.h"
#include "core/MessageBoxes.h"
#include "core/Services.h"
#include "core/Session.h"
#include "ui/InterfacePictures.h"
#include "ui/PlainText.h"
#include "writing/WritingLauncher.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

#include <utility>

using namespace Qt::StringLiterals;

namespace {
// Geometry in twips.
constexpr double kLargeur = 7875;
constexpr double kHauteur = 5790;
constexpr double kGaucheTexte = 1200;
constexpr double kLargeurTexte = 5415;
constexpr double kHauteurTexte = 255;
// Row r's text sits at index r-1, a little below its flag in kHautsDrapeau.
constexpr std::array<double, 5> kHautsTexte {240, 840, 1440, 2040, 2640};
constexpr double kGaucheDrapeau = 360;
constexpr std::array<double, 5> kHautsDrapeau {120, 720, 1320, 1920, 2520};
constexpr double kLargeurDrapeau = 550;
constexpr double kHauteurDrapeau = 430;
// This array and the ones below are {left, top, width, height}, passed to place.
constexpr double kCaligraphie[4] = {7200, 240, 600, 5340};
// The characters picture holds twelve characters, one under the other.
constexpr int kCharacterRows = 12;
constexpr double kLabelLangue[4] = {120, 3360, 3135, 375};
constexpr double kChoixLangue[4] = {960, 3720, 2415, 360};
constexpr double kDrapeauRecherche[4] = {1440, 4200, 550, 450};
constexpr double kLabelTexte[4] = {3480, 3360, 3495, 255};
constexpr double kTexteAChercher[4] = {3480, 3720, 3495, 375};
constexpr double kBtRecherche[4] = {3480, 4320, 3495, 375};
constexpr double kLabel2[4] = {120, 5040, 5055, 255};
constexpr double kNavigateur[4] = {120, 5280, 5055, 390};
constexpr double kBtQuitter[4] = {5400, 5160, 1575, 495};
// Heights of the two separator lines.
constexpr std::array<double, 2> kLignes {3120, 4800};
constexpr double kGaucheLigne = 120;
constexpr double kDroiteLigne = 6960;
constexpr double kPoliceTexte = 9;
} // namespace

RechercheFrm* RechercheFrm::ouvre(const Session& session, Services& services, Database* corpus, FileLookup& files,
                                  const TwipScale& scale, QWidget* parent)
{
    // The window owns the Recherche, so it must exist before the load.
    auto* w = new RechercheFrm(session, services, files, scale, parent);
    // A null corpus gets the same message as a missing record source.
    if (!corpus || !w->m_recherche.charge(*corpus)) {
        delete w;
        services.messages.show(u"Un problème s'est produit, veuillez insérer le CD Rom, merci"_s,
                               u"Erreur fichier Data introuvable"_s, MessageBoxes::Buttons::Ok);
        return nullptr;
    }
    // Set only after a successful load; DataRecherche_Reposition does nothing until then.
    w->m_affichage = true;
    return w;
}

RechercheFrm::RechercheFrm(const Session& session, Services& services, FileLookup& files, const TwipScale& scale,
                           QWidget* parent)
    : DialogWindow(parent)
    , m_session(session)
    , m_services(services)
    , m_files(files)
    , m_scale(scale)
{
    setObjectName(u"RechercheFrm"_s);
    setCloseOnFocusLoss(true);
    buildUi();
    connectSignals();
    // Every record row, the bar and its caption stay hidden until the first search.
    CacheLignes();
    m_dataRecherche->hide();
    m_label2->hide();
    m_texteAChercher->setFocus();
}

void RechercheFrm::buildUi()
{
    setWindowTitle(u"Recherche"_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setFixedSize(m_scale.px(kLargeur), m_scale.px(kHauteur));
    const auto place = [this](QWidget* w, const double(&g)[4]) {
        w->setGeometry(m_scale.rect(g[0], g[1], g[2], g[3]));
    };

    QFont police(u"Arial"_s);
    police.setPointSizeF(m_scale.points(kPoliceTexte));
    // The row flags share one icon size; only the fifth button is drawn 450 twips high.
    const QSize flagSize(m_scale.px(kLargeurDrapeau), m_scale.px(kHauteurDrapeau));
    for (int r = 1; r <= 5; ++r) {
        const auto i = std::size_t(r);
        auto* texte = new QLabel(this);
        texte->setObjectName(u"LangueTxt%1"_s.arg(r));
        texte->setFont(police);
        // Text labels are 1.6 times the nominal height, which leaves room for a second line.
        texte->setGeometry(m_scale.rect(kGaucheTexte, kHautsTexte[i - 1], kLargeurTexte, kHauteurTexte * 1.6));
        m_langueTxt[i] = texte;
        auto* drapeau = new QToolButton(this);
        drapeau->setObjectName(u"BtDrapeau%1"_s.arg(r));
        drapeau->setToolTip(u"Cliquez pour entendre le texte"_s);
        drapeau->setGeometry(
            m_scale.rect(kGaucheDrapeau, kHautsDrapeau[i - 1], kLargeurDrapeau, r == 5 ? 450 : kHauteurDrapeau));
        // Icons are 6 px smaller than the button, keeping a margin around them.
        drapeau->setIconSize(flagSize - QSize(6, 6));
        drapeau->setIcon(
            InterfacePictures::loadOrDraw(m_files, Recherche::drapeauLangue(r), flagSize, devicePixelRatioF()));
        m_btDrapeau[i] = drapeau;
    }
    m_caligraphie = new QLabel(this);
    m_caligraphie->setObjectName(u"CaligraphieRecherche"_s);
    m_caligraphie->setToolTip(u"Affiche les caractères chinois"_s);
    m_caligraphie->setFrameShape(QFrame::Box);
    m_caligraphie->setScaledContents(true);
    m_caligraphie->installEventFilter(this);
    place(m_caligraphie, kCaligraphie);

    for (const double y : kLignes) {
        auto* ligne = new QFrame(this);
        ligne->setFrameShape(QFrame::HLine);
        ligne->setFrameShadow(QFrame::Sunken);
        ligne->setGeometry(m_scale.px(kGaucheLigne), m_scale.px(y), m_scale.px(kDroiteLigne - kGaucheLigne), 2);
    }

    auto* labelLangue = new QLabel(u"Dans Quelle langue est le  texte à rechercher"_s, this);
    labelLangue->setObjectName(u"Label1_1"_s);
    labelLangue->setWordWrap(true);
    place(labelLangue, kLabelLangue);
    m_choixLangue = new QComboBox(this);
    m_choixLangue->setObjectName(u"CHoixLangueCb"_s);
    for (int r = 1; r <= 5; ++r)
        m_choixLangue->addItem(Recherche::nomLangue(r));
    // Set before the signals are connected, so CHoixLangueCb_Click does not run; the French flag
    // is loaded directly below.
    m_choixLangue->setCurrentText(u"Français"_s);
    place(m_choixLangue, kChoixLangue);
    // Slot 0 of m_btDrapeau is the flag beside the language list; slots 1 … 5 are the record rows.
    m_btDrapeau[0] = new QToolButton(this);
    m_btDrapeau[0]->setObjectName(u"BtDrapeau0"_s);
    place(m_btDrapeau[0], kDrapeauRecherche);
    m_btDrapeau[0]->setIconSize(m_btDrapeau[0]->size() - QSize(6, 6));
    m_btDrapeau[0]->setIcon(
        InterfacePictures::loadOrDraw(m_files, u"DFR.BMP"_s, m_btDrapeau[0]->size(), devicePixelRatioF()));

    auto* labelTexte = new QLabel(u"Tapez le texte à rechercher"_s, this);
    labelTexte->setObjectName(u"Label1_0"_s);
    place(labelTexte, kLabelTexte);
    m_texteAChercher = new QLineEdit(this);
    m_texteAChercher->setObjectName(u"TexteAChercher"_s);
    place(m_texteAChercher, kTexteAChercher);
    m_btRecherche = new QPushButton(u"Lancez la recherche"_s, this);
    m_btRecherche->setObjectName(u"BtRecherche0"_s);
    // As the default button, Enter in the text box runs the search.
    m_btRecherche->setDefault(true);
    place(m_btRecherche, kBtRecherche);

    m_label2 = new QLabel(u"Texte(s) Trouvé(s)"_s, this);
    m_label2->setObjectName(u"Label2"_s);
    place(m_label2, kLabel2);
    m_dataRecherche = new QFrame(this);
    m_dataRecherche->setObjectName(u"DataRecherche"_s);
    static_cast<QFrame*>(m_dataRecherche)->setFrameShape(QFrame::StyledPanel);
    place(m_dataRecherche, kNavigateur);
    auto* nav = new QHBoxLayout(m_dataRecherche);
    nav->setContentsMargins(1, 1, 1, 1);
    nav->setSpacing(1);
    // The order matches the moves array in connectSignals: first, previous, next, last.
    const std::array<std::pair<QString, QString>, 4> boutons {{{u"DataRecherchePremier"_s, u"|◀"_s},
                                                               {u"DataRecherchePrecedent"_s, u"◀"_s},
                                                               {u"DataRechercheSuivant"_s, u"▶"_s},
                                                               {u"DataRechercheDernier"_s, u"▶|"_s}}};
    m_legende = new QLabel(m_dataRecherche);
    m_legende->setObjectName(u"DataRechercheLegende"_s);
    m_legende->setAlignment(Qt::AlignCenter);
    for (std::size_t i = 0; i < boutons.size(); ++i) {
        auto* b = new QToolButton(m_dataRecherche);
        b->setObjectName(boutons[i].first);
        b->setText(boutons[i].second);
        // Only previous and next repeat while held.
        b->setAutoRepeat(i == 1 || i == 2);
        m_navigation[i] = b;
        // The legend goes between previous and next and takes the spare width.
        if (i == 2)
            nav->addWidget(m_legende, 1);
        nav->addWidget(b);
    }

    m_btQuitter = new QPushButton(u"Quitter"_s, this);
    m_btQuitter->setObjectName(u"BtQuitter"_s);
    place(m_btQuitter, kBtQuitter);
}

void RechercheFrm::connectSignals()
{
    connect(m_choixLangue, &QComboBox::currentTextChanged, this, &RechercheFrm::CHoixLangueCb_Click);
    connect(m_btRecherche, &QPushButton::clicked, this, &RechercheFrm::BtRecherche_Click);
    // Quitter and the cancel key both go through requestClose.
    connect(m_btQuitter, &QPushButton::clicked, this, &DialogWindow::requestClose);
    setCancelButton(m_btQuitter);
    // Indices 0 … 5: the search flag and the five row flags.
    for (int i = 0; i <= 5; ++i)
        connect(m_btDrapeau[std::size_t(i)], &QToolButton::clicked, this, [this, i] { BtDrapeau_Click(i); });
    const std::array<void (Recherche::*)(), 4> moves {&Recherche::premier, &Recherche::precedent, &Recherche::suivant,
                                                      &Recherche::dernier};
    for (std::size_t i = 0; i < moves.size(); ++i) {
        // Each button runs its own Recherche move, then redraws.
        connect(m_navigation[i], &QToolButton::clicked, this, [this, move = moves[i]] {
            (m_recherche.*move)();
            DataRecherche_Reposition();
        });
    }
}

void RechercheFrm::CHoixLangueCb_Click()
{
    const int r = Recherche::rangDe(m_choixLangue->currentText());
    // A text that is not one of the five names leaves the flag as it is.
    if (r == 0)
        return;
    m_btDrapeau[0]->setIcon(InterfacePictures::loadOrDraw(m_files, Recherche::drapeauLangue(r), m_btDrapeau[0]->size(),
                                                          devicePixelRatioF()));
}

void RechercheFrm::BtRecherche_Click()
{
    // No closing until the search and its message are over.
    Busy busy(this);
    // The bar and its caption stay visible from the first search on.
    m_dataRecherche->show();
    m_label2->show();
    // Rows are hidden before searching; AfficheFiche shows again those the current record has.
    CacheLignes();
    // The row comes from the language name, so an unknown name gives 0 and counts as an empty
    // search.
    const Recherche::Issue issue
        = m_recherche.cherche(Recherche::rangDe(m_choixLangue->currentText()), m_texteAChercher->text());
    // The record bar tells of the records left to browse before the message says why: never the count
    // of the search before.
    m_legende->setText(m_recherche.legende());
    if (issue != Recherche::Issue::Trouve)
        m_services.messages.show(Recherche::message(issue), u"Attention"_s, MessageBoxes::Buttons::Ok);
    // After an empty or fruitless search every record is back, so the first one is shown.
    AfficheFiche();
}

void RechercheFrm::DataRecherche_Reposition()
{
    // Ignored until ouvre has loaded the records.
    if (!m_affichage)
        return;
    CacheLignes();
    AfficheFiche();
}

void RechercheFrm::CacheLignes()
{
    for (int r = 1; r <= 5; ++r) {
        m_btDrapeau[std::size_t(r)]->hide();
        m_langueTxt[std::size_t(r)]->hide();
    }
    m_caligraphie->hide();
}

void RechercheFrm::AfficheFiche()
{
    // Refreshed here too, since navigation reaches AfficheFiche without BtRecherche_Click.
    m_legende->setText(m_recherche.legende());
    const FicheTexte* f = m_recherche.courante();
    // With no record the rows stay hidden, as CacheLignes left them.
    if (!f)
        return;
    for (int r = 1; r <= 5; ++r) {
        const auto i = std::size_t(r);
        PlainText::set(m_langueTxt[i], f->affichage(r));
        // A language the text lacks hides both its text and its flag.
        m_langueTxt[i]->setVisible(f->existe[i]);
        m_btDrapeau[i]->setVisible(f->existe[i]);
    }
    // A missing picture leaves the frame empty.
    const QString image
        = m_files.find(JoinPath(m_session.RepCaracteres, u"CH%1.BMP"_s.arg(f->num, 3, 10, QChar(u'0'))));
    // The picture is looked up under the session's RepCaracteres with the number padded to three
    // digits: text 7 gives "CH007.BMP", text 1234 "CH1234.BMP".
    m_caligraphie->setPixmap(image.isEmpty() ? QPixmap() : InterfacePictures::loadFile(image));
    // The picture shows only when the text exists in Chinese.
    m_caligraphie->setVisible(f->existe[1]);
}

void RechercheFrm::BtDrapeau_Click(int index)
{
    const FicheTexte* f = m_recherche.courante();
    if (index == 0 || !f) {
        // The search flag, or a press with no record, passes an empty path to JoueSon.
        JoueSon(m_services.sound, QString());
        return;
    }
    // Uses the search window's row codes, so row 2 plays the ES recording of the text.
    JoueSon(m_services.sound, CheminSonTexte(m_session, Recherche::codeLangue(index), f->num));
}

void RechercheFrm::setWriting(WritingLauncher* writing)
{
    // May stay null; eventFilter then plays the Chinese row instead.
    m_writing = writing;
}

bool RechercheFrm::eventFilter(QObject* watched, QEvent* event)
{
    // The characters picture opens the writing window on the character clicked, else plays the Chinese row.
    if (watched == m_caligraphie && event->type() == QEvent::MouseButtonPress) {
        const auto* e = static_cast<QMouseEvent*>(event);
        const FicheTexte* f = m_recherche.courante();
        const QRect picture = m_caligraphie->contentsRect();
        // The clicked character is the 0-based slice of the picture's height: in a 240 px frame, a
        // press 50 px below its top gives 50 × 12 / 240 = 2.5, so row 2, the third character.
        const int row
            = picture.height() > 0 ? int((e->position().y() - picture.top()) * kCharacterRows / picture.height()) : 0;
        // Any other button, no record, no launcher or a refused open plays row 1 instead.
        if (!(e->button() == Qt::LeftButton && f && m_writing && m_writing->open(f->num, row, this)))
            BtDrapeau_Click(1);
        // The press is consumed either way.
        return true;
    }
    return DialogWindow::eventFilter(watched, event);
}
