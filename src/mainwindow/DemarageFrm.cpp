/*
 * Builds and drives the start-up splash window: a background painted at the first paint of a label
 * that covers the whole window, a logo that swings through six frames on a 150 ms timer, two
 * captions, two progress bars and a "Passer" button. The constructor builds the widgets, connects
 * them, sets the session's VerificationContinue flag and starts the timer. verifie runs a
 * StartupVerification whose signals feed the captions and bars, while m_pump lets window events
 * through at most once every 16 ms. "Passer" clears the same session flag before emitting
 * passerClicked. BarreDemarage turns a width in twips into a filled part of its strip and repaints
 * only when the drawn width changes.
 */
#include "mainwindow/DemarageFrm.h"

#include "core/Session.h"
#include "store/CorpusSource.h"
#include "store/StartupVerification.h"
#include "ui/CouleurVb.h"
#include "ui/InterfacePictures.h"
#include "ui/PlainText.h"
#include "ui/TwipScale.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadialGradient>
#include <QScreen>
#include <QTimer>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
// A whole swing forth and back takes 11 steps × 150 ms = 1.65 s.
constexpr int kIntervalleLogo = 150; // ms
// With imageDeLEtape, steps 0 to 5 show pictures 1 to 6 and steps 6 to 10 show 5 back to 1, so
// step 10 and the next step 0 both show picture 1.
constexpr int kEtapes = 11; // frame steps 0 … 10

// Layout in pixels (15 twips each): the bars are 5000 twips wide.
constexpr TwipScale kEchelle {15.0};
// The rectangles below use the same pixel coordinates, measured from the window's top-left corner.
constexpr QSize kFenetre {520, 350};
constexpr QRect kPicture1 {14, 14, 96, 96};
constexpr QRect kTitre {124, 22, 380, 88};
constexpr QRect kLabel3 {20, 146, 480, 26};
constexpr QRect kLabel4 {20, 176, 480, 26};
// Centres the 333-pixel bars: (520 − 333) / 2 = 93 with integer division. 333 pixels at 15 twips
// each is 4995 twips, about the 5000 of kLargeurTotale.
constexpr int kBarreX = (kFenetre.width() - 333) / 2;
constexpr QRect kPicture2 {kBarreX, 214, 333, 18};
constexpr QRect kPicture3 {kBarreX, 242, 333, 18};
// Bottom-right corner with a 14-pixel margin: x = 520 − 14 − 110 = 396, y = 350 − 14 − 32 = 304.
constexpr QRect kPasser {kFenetre.width() - 14 - 110, kFenetre.height() - 14 - 32, 110, 32};

// Frame picture 1 … 6 shown at step 0 … 10: forth, then back.
int imageDeLEtape(int etape)
{
    // Example: step 3 gives picture 4, step 5 gives 6, step 6 gives 5, step 10 gives 1.
    return etape <= 5 ? etape + 1 : 11 - etape;
}

// Only pictures 1 to 6 are expected: logoFrame uses image − 1 as the index into its six-slot
// cache.
QString nomLogo(int image)
{
    return u"LOGODem%1.BMP"_s.arg(image);
}

// The window's background picture: night-blue glass with the program's name and the five flags.
QPixmap dessineFond(QSize size, qreal dpr)
{
    // The pixmap has device pixels (size × dpr) and is tagged with dpr, so the drawing below uses
    // logical coordinates; at dpr 2 the 520×350 window gets a 1040×700 pixmap.
    QPixmap pm((QSizeF(size) * dpr).toSize());
    pm.setDevicePixelRatio(dpr);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0.0, QColor(0x1d, 0x2f, 0x5e));
    sky.setColorAt(0.55, QColor(0x24, 0x4a, 0x7f));
    sky.setColorAt(1.0, QColor(0x13, 0x22, 0x45));
    p.fillRect(QRect(QPoint(), size), sky);
    // Soft light behind the logo and the name.
    QRadialGradient glow(QPointF(size.width() * 0.3, 40), size.width() * 0.6);
    glow.setColorAt(0.0, QColor(255, 255, 255, 60));
    glow.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillRect(QRect(QPoint(), size), glow);
    // A band of light under the name.
    p.setPen(QPen(QColor(255, 255, 255, 70), 1));
    // The line lies 10 pixels under the title box and stops 20 pixels before the right edge.
    p.drawLine(kTitre.left(), kTitre.bottom() + 10, size.width() - 20, kTitre.bottom() + 10);

    QFont titre(u"Arial"_s);
    titre.setPixelSize(46);
    titre.setBold(true);
    p.setFont(titre);
    // The name is drawn twice: a translucent dark copy shifted by 2 pixels as a shadow, then the
    // light text over it.
    p.setPen(QColor(0, 0, 0, 90));
    p.drawText(kTitre.translated(2, 2), Qt::AlignLeft | Qt::AlignTop, u"Vocarelle"_s);
    p.setPen(QColor(0xff, 0xf4, 0xd6));
    p.drawText(kTitre, Qt::AlignLeft | Qt::AlignTop, u"Vocarelle"_s);
    QFont sous(u"Arial"_s);
    sous.setPixelSize(14);
    sous.setItalic(true);
    p.setFont(sous);
    p.setPen(QColor(0xc8, 0xd8, 0xf0));
    // The subtitle starts 56 pixels down the title box, under the 46-pixel name.
    p.drawText(kTitre.adjusted(2, 56, 0, 0), Qt::AlignLeft | Qt::AlignTop,
               u"Chinois · Allemand · Espagnol · Français · Anglais"_s);

    // The five flags, small, at the bottom left.
    const QSize flag(30, 20);
    // Each flag is 30 pixels wide with an 8-pixel gap, so the next one starts 38 pixels further; y
    // = 350 − 14 − 26 = 310.
    int x = 16;
    const int y = size.height() - 14 - 26;
    // One flag per code in CorpusLangues::kCodes, drawn left to right in that order.
    for (const char16_t* langue : CorpusLangues::kCodes) {
        const QString code = QString::fromUtf16(langue);
        p.setPen(QPen(QColor(255, 255, 255, 120), 1));
        p.drawPixmap(x, y, InterfacePictures::drawFlag(code, flag, dpr));
        // The outline is one pixel smaller on the right and bottom, so the 1-pixel pen stays
        // inside the 30×20 flag.
        p.drawRect(QRect(QPoint(x, y), flag).adjusted(0, 0, -1, -1));
        x += flag.width() + 8;
    }
    return pm;
}

// Makes the centred white bold caption used for both Label3 and Label4.
QLabel* etiquetteBlanche(QWidget* parent, const QString& name, QRect geometry)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // The verification names the files it checks.
    PlainText::apply(label);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    QFont f(u"Arial"_s);
    f.setPointSize(12);
    f.setBold(true);
    label->setFont(f);
    // The text colour comes from the palette's WindowText, white on the painted background.
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(pal);
    return label;
}
} // namespace

// The bar starts at width 0, so only its white strip and edges are drawn until setLargeur is
// called.
BarreDemarage::BarreDemarage(QColor fill, QWidget* parent)
    : QWidget(parent)
    , m_fill(fill)
{
}

void BarreDemarage::setLargeur(double twips)
{
    if (twips == m_twips)
        return;
    // Both widths are capped at kLargeurTotale before they are compared, so growing beyond the
    // full strip never asks for a repaint.
    const int before = kEchelle.px(std::min(m_twips, kLargeurTotale));
    m_twips = twips;
    // Only a change the eye can see is painted.
    if (kEchelle.px(std::min(m_twips, kLargeurTotale)) != before)
        update();
}

// The filled part is scaled to the widget's real width, not through kEchelle.
void BarreDemarage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, Qt::white);
    const int inner = r.width() - 2;
    // Example: inner 331 pixels and 2500 twips give 165.5, which lround makes 166. The clamp keeps
    // negative or over-full widths inside the strip.
    const int filled = std::clamp(int(std::lround(inner * m_twips / kLargeurTotale)), 0, inner);
    if (filled > 0)
        p.fillRect(QRect(1, 1, filled, r.height() - 2), m_fill);
    // Sunken edge, as the picture boxes the bars are drawn in.
    p.setPen(QColor(0x80, 0x80, 0x80));
    // Dark top and left edges with light bottom and right edges give the sunken look.
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QColor(0xe8, 0xe8, 0xe8));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

namespace {

// The window's events during the check of the files: at most once a frame. Handling them after each of
// the three thousand files made the check take a third of a second on an X server (a round trip and a
// repaint each time); once a frame, the bars move as smoothly and "Passer" answers as fast.
std::function<void()> pumpAtFrameRate()
{
    // The timer is shared, so every copy of the returned function measures from the same last
    // pump. A new timer is invalid, so the first call always handles events.
    auto since = std::make_shared<QElapsedTimer>();
    return [since] {
        // Less than 16 ms since the last pump, about one frame at 60 Hz: the events wait.
        if (since->isValid() && since->elapsed() < 16)
            return;
        QCoreApplication::processEvents();
        // Restarted after the events are handled, so the 16 ms count from the end of the last
        // pump.
        since->start();
    };
}

} // namespace

// A tool window: CustomizeWindowHint with WindowTitleHint alone gives a title bar without the
// usual buttons.
DemarageFrm::DemarageFrm(Session& session, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_session(session)
    , m_pump(pumpAtFrameRate())
{
    setObjectName(u"DemarageFrm"_s);
    buildUi();
    connectSignals();
    // Form_Load.
    m_session.VerificationContinue = kTrue;
    // The logo starts moving at step 0. m_imageLogo already names picture 1; the picture itself is
    // set at the first paint or the first tick.
    m_etape = 0;
    m_fixe = false;
    m_imageLogo = fichierLogo(0);
    m_timer->start(kIntervalleLogo);
}

void DemarageFrm::buildUi()
{
    setWindowTitle(u"Vocarelle"_s);
    setFixedSize(kFenetre);
    setModal(false);
    // Centred on the primary screen's available area; with no screen the window keeps its default
    // position.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect r(QPoint(), kFenetre);
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }

    m_image1 = new QLabel(this);
    m_image1->setObjectName(u"Image1"_s);
    // Image1 covers the whole window and is made first, so the later children are drawn above it.
    m_image1->setGeometry(QRect(QPoint(), kFenetre));
    // Drawn when it is first painted (see eventFilter).
    m_image1->installEventFilter(this);
    m_image1->setToolTip(u"Image de la fenêtre de démarrage (effectue des tests)"_s);

    m_picture1 = new QLabel(this);
    m_picture1->setObjectName(u"Picture1"_s);
    m_picture1->setGeometry(kPicture1);
    m_picture1->setAlignment(Qt::AlignCenter);
    // Filtered for the right click that opens the logo's pop-up.
    m_picture1->installEventFilter(this);

    m_label3 = etiquetteBlanche(this, u"Label3"_s, kLabel3);
    m_label3->setText(u"Chargement en cours"_s);
    m_label4 = etiquetteBlanche(this, u"Label4"_s, kLabel4);
    m_label4->setText(u"Vérification des tables"_s);
    m_label4->setToolTip(u"Indique la vérification en cours"_s);

    // The upper bar gets the overall progress and the lower bar the current group's (see verifie).
    m_progressHaut = new BarreDemarage(couleurVb(m_session.CouleurBleuClair), this);
    m_progressHaut->setObjectName(u"Picture2"_s);
    m_progressHaut->setGeometry(kPicture2);
    m_progressHaut->setToolTip(u"Indique l'évolution générale des vérifications en cours"_s);
    m_progressBas = new BarreDemarage(couleurVb(m_session.CouleurOrange), this);
    m_progressBas->setObjectName(u"Picture3"_s);
    m_progressBas->setGeometry(kPicture3);
    m_progressBas->setToolTip(u"Indique l'évolution de la vérification en cours"_s);

    m_passer = new QPushButton(u"Passer"_s, this);
    m_passer->setObjectName(u"DemarageBtSansTest"_s);
    m_passer->setGeometry(kPasser);
    // As the default button, Enter presses "Passer".
    m_passer->setDefault(true);
    m_passer->setToolTip(u"Effectue un démarrage sans vérification, il y a des risques de problèmes si vous avez "
                         u"effacé des fichiers"_s);

    m_timer = new QTimer(this);
    m_timer->setObjectName(u"DemarageTimer"_s);
    // The constructor's start(kIntervalleLogo) sets the same interval again.
    m_timer->setInterval(kIntervalleLogo);

    m_menuLogo = new QMenu(this);
    m_menuLogo->setObjectName(u"DemarageMnuLogo"_s);
    QAction* fixe = m_menuLogo->addAction(u"Fixe"_s);
    fixe->setObjectName(u"DemarageMnuLogoFixe0"_s);
    QAction* mobile = m_menuLogo->addAction(u"Mobile"_s);
    mobile->setObjectName(u"DemarageMnuLogoFixe1"_s);
    // "Fixe" maps to index 0 and "Mobile" to index 1 of DemarageMnuLogoFixe_click.
    connect(fixe, &QAction::triggered, this, [this] { DemarageMnuLogoFixe_click(0); });
    connect(mobile, &QAction::triggered, this, [this] { DemarageMnuLogoFixe_click(1); });
}

void DemarageFrm::connectSignals()
{
    connect(m_timer, &QTimer::timeout, this, &DemarageFrm::DemarageTimer_Timer);
    connect(m_passer, &QPushButton::clicked, this, &DemarageFrm::DemarageBtSansTest_Click);
}

// Static, with the same mapping as montreLogo, so the name can be had without a window.
QString DemarageFrm::fichierLogo(int etape)
{
    return nomLogo(imageDeLEtape(etape));
}

QPixmap DemarageFrm::logoFrame(int image)
{
    // A null pixmap in the slot means not yet loaded, so each frame is loaded once per window.
    QPixmap& pm = m_frames[std::size_t(image - 1)];
    if (pm.isNull()) {
        // The ratio is taken at the first load of a frame; a later change of ratio does not reload
        // it.
        const qreal dpr = m_picture1->devicePixelRatioF();
        pm = InterfacePictures::loadOrDraw(m_files, nomLogo(image), kPicture1.size(), dpr);
        // A picture wider or taller than 96 logical pixels is loaded again through fitted so it
        // fits the logo box.
        if (pm.deviceIndependentSize().width() > kPicture1.width()
            || pm.deviceIndependentSize().height() > kPicture1.height())
            pm = InterfacePictures::fitted(m_files, nomLogo(image), kPicture1.size(), dpr);
    }
    return pm;
}

void DemarageFrm::montreLogo(int etape)
{
    const int image = imageDeLEtape(etape);
    // Keeps the name in step with the picture shown, for imageLogo().
    m_imageLogo = nomLogo(image);
    m_picture1->setPixmap(logoFrame(image));
}

void DemarageFrm::DemarageTimer_Timer()
{
    // A tick that arrives while the logo is fixed changes nothing.
    if (m_fixe)
        return;
    montreLogo(m_etape);
    // The step is shown, then advanced; after step 10 it wraps to 0.
    m_etape = (m_etape + 1) % kEtapes;
}

void DemarageFrm::DemarageMnuLogoFixe_click(int index)
{
    // "Fixe" stops the timer and keeps the current frame; "Mobile" starts again from step 0.
    if (index == 0) {
        m_timer->stop();
        m_fixe = true;
    } else {
        m_etape = 0;
        m_fixe = false;
        m_timer->start(kIntervalleLogo);
    }
}

void DemarageFrm::DemarageBtSansTest_Click()
{
    // The flag is cleared before the signal, so handlers of passerClicked already see kFalse.
    m_session.VerificationContinue = kFalse;
    Q_EMIT passerClicked();
}

bool DemarageFrm::eventFilter(QObject* watched, QEvent* event)
{
    // The window's pictures are drawn at its first paint, not when it is made: the splash comes up that
    // much sooner, and the drawing falls in the second it waits anyway.
    if (watched == m_image1 && event->type() == QEvent::Paint && m_image1->pixmap().isNull()) {
        // The null-pixmap test in the condition makes this happen at the first paint only. The
        // logo is set here too, so it appears with the background rather than at the first tick.
        m_image1->setPixmap(dessineFond(kFenetre, m_image1->devicePixelRatioF()));
        if (m_picture1->pixmap().isNull())
            montreLogo(m_etape);
    }
    // Picture1_MouseDown: the right button opens the logo's pop-up.
    if (watched == m_picture1 && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            m_menuLogo->popup(mouse->globalPosition().toPoint());
            // The right press is consumed; other buttons and events go on to QDialog's handling.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void DemarageFrm::montreAvancement(const QString& texte, int fait, int total)
{
    m_label4->setText(texte);
    // Example: 30 done of 120 gives 1250 twips, a quarter of each bar. A total of 0 or less
    // empties both bars and avoids a division by zero.
    const double width = total > 0 ? BarreDemarage::kLargeurTotale * fait / total : 0.0;
    m_progressHaut->setLargeur(width);
    m_progressBas->setLargeur(width);
}

bool DemarageFrm::verifie(Services& services, Locations& locations, int dernierTexte)
{
    // The verification lives for this call only; its connections end when it is destroyed at the
    // return.
    StartupVerification verification(m_session, services, locations);
    verification.setDernierTexte(dernierTexte);
    // Loading text goes to Label3, group caption to Label4, and the two widths to the bars.
    connect(&verification, &StartupVerification::loadingTextChanged, m_label3, &QLabel::setText);
    connect(&verification, &StartupVerification::groupCaptionChanged, m_label4, &QLabel::setText);
    connect(&verification, &StartupVerification::progressChanged, this, [this](double overall, double group) {
        m_progressHaut->setLargeur(overall);
        m_progressBas->setLargeur(group);
    });
    // The 16 ms pump, unless setEventPump replaced it.
    verification.setEventPump(m_pump);
    return verification.VerificationDesFichiers();
}
