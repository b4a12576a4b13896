/*
 * Builds the "Aide vocale" window over an AideVocale that holds all the help's state. The buttons,
 * the clickable titles and the talking-head picture pass their clicks to it, and each changed
 * signal redraws the path, title, ten items and buttons from its getters. The head picture is
 * swapped whenever AideVocale emits image. The widgets are created first and then connected, and
 * only after that is Form_Load called, so the summary it opens reaches the screen through the
 * connected refresh. Leaving by losing the focus calls Form_Unload, and so does closing while the
 * window is not busy, so that a spoken explanation stops.
 */
#include "help/AideFrm.h"

#include "help/AideVocale.h"
#include "ui/InterfacePictures.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The layout is drawn in twips, 15 to a pixel.
constexpr int px(int twips)
{
    // Integer division drops the remainder: px(5415) is 361 and px(375) is 25.
    return twips / 15;
}

// The margin kept around the controls, right and below.
constexpr int kMarge = 8;

// A label as high as drawn, or as its font needs if more.
void hauteurPourSaPolice(QLabel* label)
{
    // The height never drops below the drawn one, and it grows when the font's line height is
    // larger.
    label->resize(label->width(), std::max(label->height(), label->fontMetrics().height()));
}

} // namespace

AideFrm::AideFrm(Session& session, Services& services, FileLookup& files, QWidget* parent)
    : DialogWindow(parent)
    , m_files(files)
    , m_aide(new AideVocale(session, services, files, this))
{
    buildUi();
    connectSignals();
    setCloseOnFocusLoss(true);
    m_aide->Form_Load();
    refresh();
}

AideFrm::~AideFrm() = default;

void AideFrm::buildUi()
{
    setObjectName(u"AideFrm"_s);
    setWindowTitle(u"Aide vocale"_s);
    setMouseTracking(true);

    m_chemin = new QLabel(this);
    m_chemin->setObjectName(u"Chemin"_s);
    m_chemin->setFont(QFont(u"Arial"_s, 10));
    m_chemin->setStyleSheet(u"color: rgb(0,0,192);"_s);
    m_chemin->setGeometry(px(120), px(120), px(5415), px(255));
    m_titre = new QLabel(this);
    m_titre->setObjectName(u"Titre"_s);
    QFont titre(u"Arial"_s, 18);
    titre.setBold(true);
    m_titre->setFont(titre);
    m_titre->setAlignment(Qt::AlignCenter);
    // The title gets 25 pixels plus 4 for the 18-point bold font, and hauteurPourSaPolice raises
    // it further if the font still needs more.
    m_titre->setGeometry(px(480), px(450), px(5055), px(375) + 4);
    hauteurPourSaPolice(m_titre);
    // A grey line with a white line one pixel below it separates the title from the items.
    auto* grise = new QFrame(this);
    grise->setGeometry(px(120), px(840), px(5400), 1);
    grise->setStyleSheet(u"background: rgb(128,128,128);"_s);
    auto* blanche = new QFrame(this);
    blanche->setGeometry(px(120), px(840) + 1, px(5400), 1);
    blanche->setStyleSheet(u"background: white;"_s);

    for (int i = 1; i <= 10; ++i) {
        // Rows are 24 pixels apart: item 1 is at 64 and item 10 at px(4200) = 280.
        const int top = px(960 + 360 * (i - 1));
        auto* b = new QPushButton(this);
        b->setObjectName(u"AideBtChoix%1"_s.arg(i));
        b->setGeometry(px(120), top, px(375), px(300));
        m_aideBtChoix[std::size_t(i - 1)] = b;
        auto* l = new QLabel(this);
        l->setObjectName(u"SousTitre%1"_s.arg(i));
        l->setFont(QFont(u"Arial"_s, 12));
        l->setGeometry(px(600), top, px(4815), px(285));
        hauteurPourSaPolice(l);
        l->setCursor(Qt::PointingHandCursor);
        l->setAttribute(Qt::WA_Hover);
        // The title is clickable as well: eventFilter turns a press on it into the same choice as
        // its button, and hovering colours it red.
        l->installEventFilter(this);
        m_sousTitre[std::size_t(i - 1)] = l;
    }
    m_paPot = new QLabel(this);
    m_paPot->setObjectName(u"PaPot"_s);
    m_paPot->setGeometry(px(5640), px(120), px(1335), px(2535));
    m_paPot->setScaledContents(true);
    // The head starts on its resting picture, scaled to the label's size and the screen's pixel
    // ratio.
    m_paPot->setPixmap(InterfacePictures::loadOrDraw(m_files, u"papote1.BMP"_s, m_paPot->size(), devicePixelRatioF()));
    m_paPot->installEventFilter(this);

    const auto bouton = [this](const QString& text, const QString& name, int left, int top, int width) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setGeometry(px(left), px(top), px(width), px(495));
        return b;
    };
    m_btSommaire = bouton(u"Sommaire"_s, u"BtSommaire"_s, 5640, 2760, 1335);
    m_btPrecedent = bouton(u"Précédent"_s, u"Btprecedent"_s, 5640, 3360, 1335);
    m_btQuitter = bouton(u"Quitter"_s, u"BtQuitter"_s, 5640, 3960, 1335);
    // Stop sits over the place of Quitter, and refresh shows only one of them: Stop while the head
    // speaks, Quitter otherwise.
    m_stopBt = bouton(u"Stop"_s, u"StopBT"_s, 5400, 3960, 1575);
    // Escape stops an explanation, or leaves the help.
    setCancelButtons({m_stopBt, m_btQuitter});

    // As large as what it holds, on every page: the ten items (the tenth is an item of the games and of
    // the screen pages) and the buttons at the bottom, with a margin.
    QRect contenu;
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        contenu |= w->geometry();
    // The width is at least px(7050) = 470. The head picture and Stop both end at x 464, so 464 +
    // 1 + 8 = 473 wins. QRect's right() and bottom() are inclusive, hence the + 1.
    setFixedSize(std::max(px(7050), contenu.right() + 1 + kMarge), contenu.bottom() + 1 + kMarge);
    m_aideBtChoix[0]->setFocus();
}

void AideFrm::connectSignals()
{
    // m_aide is the context of each connection, so clicks stop reaching it once it is destroyed,
    // and each lambda keeps its own 1-based item number.
    for (int i = 1; i <= 10; ++i)
        connect(m_aideBtChoix[std::size_t(i - 1)], &QPushButton::clicked, m_aide,
                [this, i] { m_aide->AideBtChoix_Click(i); });
    connect(m_btSommaire, &QPushButton::clicked, m_aide, &AideVocale::BtSommaire_Click);
    connect(m_btPrecedent, &QPushButton::clicked, m_aide, &AideVocale::Btprecedent_Click);
    connect(m_stopBt, &QPushButton::clicked, m_aide, &AideVocale::StopBT_Click);
    // Quitter goes through the dialog's close request rather than through AideVocale.
    connect(m_btQuitter, &QPushButton::clicked, this, &DialogWindow::requestClose);
    connect(m_aide, &AideVocale::changed, this, &AideFrm::refresh);
    connect(m_aide, &AideVocale::image, this, [this](const QString& name) {
        m_paPot->setPixmap(InterfacePictures::loadOrDraw(m_files, name, m_paPot->size(), devicePixelRatioF()));
    });
}

void AideFrm::refresh()
{
    m_chemin->setText(m_aide->chemin());
    m_titre->setText(m_aide->titre());
    // An empty title hides both the button and the title. While the head speaks, the items stay
    // visible but disabled, so nothing can be chosen until the explanation ends.
    for (int i = 0; i < 10; ++i) {
        const QString& t = m_aide->items()[std::size_t(i)];
        m_sousTitre[std::size_t(i)]->setText(t);
        m_sousTitre[std::size_t(i)]->setVisible(!t.isEmpty());
        m_sousTitre[std::size_t(i)]->setEnabled(m_aide->itemsActifs());
        m_aideBtChoix[std::size_t(i)]->setVisible(!t.isEmpty());
        m_aideBtChoix[std::size_t(i)]->setEnabled(m_aide->itemsActifs());
    }
    // Sommaire and Précédent appear only below the summary, and never while the head speaks.
    m_btSommaire->setVisible(m_aide->navigationVisible() && !m_aide->parle());
    m_btPrecedent->setVisible(m_aide->navigationVisible() && !m_aide->parle());
    m_btQuitter->setVisible(m_aide->quitterVisible());
    m_stopBt->setVisible(m_aide->stopVisible());
}

bool AideFrm::eventFilter(QObject* watched, QEvent* event)
{
    // A press on the head makes it blink, and the press is consumed.
    if (watched == m_paPot && event->type() == QEvent::MouseButtonPress) {
        m_aide->PaPot_Click();
        return true;
    }
    for (int i = 0; i < 10; ++i) {
        QLabel* l = m_sousTitre[std::size_t(i)];
        if (watched != l)
            continue;
        // A press on a disabled title, which happens during speech, is not consumed and goes on to
        // the base filter.
        if (event->type() == QEvent::MouseButtonPress && l->isEnabled()) {
            m_aide->AideBtChoix_Click(i + 1);
            return true;
        }
        // Hovering turns the title red, and nothing in this filter turns it back.
        if (event->type() == QEvent::HoverEnter)
            l->setStyleSheet(u"color: rgb(255,0,0);"_s);
    }
    return DialogWindow::eventFilter(watched, event);
}

void AideFrm::mouseMoveEvent(QMouseEvent* event)
{
    // The window's own mouse moves, delivered without a held button because of setMouseTracking,
    // turn every title black again and undo the red set in eventFilter.
    for (QLabel* l : m_sousTitre)
        l->setStyleSheet(u"color: black;"_s);
    DialogWindow::mouseMoveEvent(event);
}

bool AideFrm::confirmFocusLossClose()
{
    // The explanation stops before the window goes.
    m_aide->Form_Unload();
    // Returning true lets the close on focus loss go ahead.
    return true;
}

void AideFrm::closeEvent(QCloseEvent* event)
{
    if (!isBusy())
        m_aide->Form_Unload();
    DialogWindow::closeEvent(event);
}
