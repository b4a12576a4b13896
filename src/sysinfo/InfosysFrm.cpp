/*
 * Builds the system information dialog: five tabs of labelled values, each page made by frame()
 * from rows, optional column headers and a grid of strings, all filled once in buildUi from
 * InfoSysteme and the session's folders. A QTabBar drives a QStackedWidget through
 * TabStrip1_Click, which keeps the two on the same index. Above them, a picture bar plays one pass
 * of six frames on a timer; restartBar starts it, and a mouse press on the tab bar or on the
 * picture starts it again. The value labels get names of the form "<frame>_<row>_<column>" that
 * value() uses to read them back.
 */
#include "sysinfo/InfosysFrm.h"

#include "core/Session.h"
#include "sysinfo/InfoSysteme.h"
#include "ui/InterfacePictures.h"
#include "ui/PlainText.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int kBarIntervalMs = 150;
// restartBar shows frame 0, then six ticks of 150 ms show frames 1 to 5 and return to 0, so one
// pass takes about 900 ms.
constexpr int kBarFrames = 6;
const QSize kBarSize(420, 24);
// The widest a value may show; a longer one is cut.
constexpr int kLargeurValeur = 360;

QString orIndetermine(const QString& text)
{
    // A non-blank text is returned untrimmed; only a blank one is replaced.
    return text.trimmed().isEmpty() ? InfoSysteme::indetermine() : text;
}
} // namespace

InfosysFrm::InfosysFrm(const Session& session, FileLookup& files, QWidget* parent)
    : DialogWindow(parent)
    , m_session(session)
    , m_files(files)
{
    setObjectName(u"InfosysFrm"_s);
    setCloseOnFocusLoss(true);
    buildUi();
    connectSignals();
    // Called directly so that the first page shows even though the tab bar emits no change for an
    // index it already has.
    TabStrip1_Click(0);
    restartBar();
}

QWidget* InfosysFrm::frame(const QString& name, const QStringList& rows, const QStringList& columns,
                           const QList<QStringList>& values)
{
    auto* box = new QGroupBox(this);
    box->setObjectName(name);
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(18);
    // With column headers the headers take row 0 and the values start at row 1; without them the
    // values start at row 0. Column 0 always holds the row captions.
    const int first = columns.isEmpty() ? 0 : 1;
    for (int c = 0; c < columns.size(); ++c) {
        auto* head = new QLabel(columns[c], box);
        QFont f = head->font();
        f.setBold(true);
        head->setFont(f);
        grid->addWidget(head, 0, c + 1, Qt::AlignRight);
    }
    for (int r = 0; r < rows.size(); ++r) {
        auto* caption = new QLabel(rows[r] + u" :"_s, box);
        grid->addWidget(caption, r + first, 0);
        // values needs at least one list per row; a shorter list leaves cells empty.
        const QStringList& line = values[r];
        for (int c = 0; c < line.size(); ++c) {
            // A path or a list of any length is cut in its middle, so that the window keeps its size.
            auto* v = new ElidedLabel(box, kLargeurValeur, Qt::ElideMiddle);
            v->setFullText(line[c]);
            // Row and column numbers start at 1, so "Frame3_2_1" is the used physical memory;
            // value() depends on this scheme.
            v->setObjectName(u"%1_%2_%3"_s.arg(name).arg(r + 1).arg(c + 1));
            v->setTextInteractionFlags(Qt::TextSelectableByMouse);
            // Single-column pages read as text and stay left; multi-column pages hold numbers and
            // align right under their headers.
            v->setAlignment(columns.isEmpty() ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(v, r + first, c + 1);
        }
    }
    // The empty column after the last one and the empty row after the last row take the spare
    // room, which keeps the grid packed in the top left.
    grid->setColumnStretch(columns.isEmpty() ? 1 : columns.size() + 1, 1);
    grid->setRowStretch(rows.size() + first, 1);
    return box;
}

void InfosysFrm::buildUi()
{
    setWindowTitle(u"Information sur le système"_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    using namespace InfoSysteme;

    m_pictureBar = new QLabel(this);
    m_pictureBar->setObjectName(u"PictureBar"_s);
    m_pictureBar->setFixedSize(kBarSize);
    m_pictureBar->setScaledContents(true);
    m_pictureBar->installEventFilter(this);
    m_timerBar = new QTimer(this);
    m_timerBar->setObjectName(u"TimerBar"_s);

    m_tabStrip = new QTabBar(this);
    m_tabStrip->setObjectName(u"TabStrip1"_s);
    for (const QString& tab : {u"Chemin"_s, u"Affichage"_s, u"Mémoires"_s, u"Information"_s, u"Espace Disque"_s})
        m_tabStrip->addTab(tab);
    m_tabStrip->installEventFilter(this);
    m_frames = new QStackedWidget(this);

    m_frames->addWidget(frame(u"Frame1"_s, {u"Actuel"_s, u"Windows"_s, u"System"_s, u"Temporaire"_s}, {},
                              {{orIndetermine(QDir::currentPath())},
                               {orIndetermine(m_session.RepWindows)},
                               {orIndetermine(m_session.RepSysteme)},
                               {orIndetermine(m_session.RepTemp)}}));

    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize px = screen ? screen->size() : QSize();
    // Without a primary screen the dpi falls back to 96, which gives 15 twips per pixel.
    const Ecran e = EcranDe(px.width(), px.height(), screen ? screen->logicalDotsPerInchX() : 96.0,
                            screen ? screen->logicalDotsPerInchY() : 96.0);
    m_frames->addWidget(frame(
        u"frame2"_s, {u"Vertical"_s, u"Horizontal"_s}, {u"Twip"_s, u"Twip par Pixel"_s, u"Pixel"_s},
        {{EnTexte(e.hauteurPixels * e.twipsParPixelY), EnTexte(e.twipsParPixelY), QString::number(e.hauteurPixels)},
         {EnTexte(e.largeurPixels * e.twipsParPixelX), EnTexte(e.twipsParPixelX), QString::number(e.largeurPixels)}}));

    const Rapport r = RapportSysteme();
    m_frames->addWidget(frame(u"Frame3"_s, {u"Total"_s, u"Utilisés"_s, u"Libre"_s}, {u"Physique"_s, u"Virtuelle"_s},
                              {{r.physiqueTotal, r.virtuelleTotal},
                               {r.physiqueUtilise, r.virtuelleUtilise},
                               {r.physiqueLibre, r.virtuelleLibre}}));
    m_frames->addWidget(frame(u"Frame4"_s,
                              {u"Lecteurs présents"_s, u"Microprocesseur"_s, u"Système"_s, u"Version Système"_s}, {},
                              {{r.lecteurs}, {r.processeur}, {r.systeme}, {r.version}}));

    // The program's files and the settings: the resource root and the settings folder.
    const RapportDisque programme = RapportEspace(QDir::currentPath());
    // An empty settings folder fills its column with "Indéterminé" without asking the system at
    // all.
    const RapportDisque reglages = m_session.RepWindows.isEmpty()
        ? RapportDisque {indetermine(), indetermine(), indetermine(), indetermine()}
        : RapportEspace(m_session.RepWindows);
    m_frames->addWidget(frame(u"Frame5"_s, {u"Disque"_s, u"Total"_s, u"Utilisés"_s, u"Libre"_s},
                              {u"Programme"_s, u"Windows"_s},
                              {{programme.disque, reglages.disque},
                               {programme.total, reglages.total},
                               {programme.utilise, reglages.utilise},
                               {programme.libre, reglages.libre}}));

    m_command1 = new QPushButton(u"OK"_s, this);
    m_command1->setObjectName(u"Command1"_s);
    m_command1->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pictureBar, 0, Qt::AlignHCenter);
    layout->addWidget(m_tabStrip);
    layout->addWidget(m_frames);
    layout->addWidget(m_command1, 0, Qt::AlignRight);
    // The window takes its layout's size hint and cannot be resized; the value labels' width limit
    // keeps long values from widening it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_frames->setMinimumSize(460, 150);
}

void InfosysFrm::connectSignals()
{
    connect(m_tabStrip, &QTabBar::currentChanged, this, &InfosysFrm::TabStrip1_Click);
    connect(m_timerBar, &QTimer::timeout, this, &InfosysFrm::TimerBar_Timer);
    connect(m_command1, &QPushButton::clicked, this, &DialogWindow::requestClose);
    setCancelButton(m_command1);
}

QString InfosysFrm::value(const QString& objectName) const
{
    const auto* label = findChild<ElidedLabel*>(objectName);
    return label ? label->fullText() : QString();
}

void InfosysFrm::TabStrip1_Click(int index)
{
    // Indexes outside the stacked pages are ignored, which includes -1 from a tab bar with no
    // current tab.
    if (index < 0 || index >= m_frames->count())
        return;
    // A direct call moves the tab bar, which emits currentChanged and comes back here once; that
    // second call finds the indexes equal and only sets the page.
    if (m_tabStrip->currentIndex() != index)
        m_tabStrip->setCurrentIndex(index);
    m_frames->setCurrentIndex(index);
}

void InfosysFrm::restartBar()
{
    m_barFrame = 0;
    showBar(0);
    m_timerBar->start(kBarIntervalMs);
}

void InfosysFrm::TimerBar_Timer()
{
    ++m_barFrame;
    // After frame 5 the counter wraps to 0 and the timer stops, so the bar rests on its first
    // frame.
    if (m_barFrame >= kBarFrames) {
        // One pass, ending on the first frame.
        m_barFrame = 0;
        m_timerBar->stop();
    }
    showBar(m_barFrame);
}

void InfosysFrm::showBar(int n)
{
    // Frames are named "Bar0.BMP" to "Bar5.BMP" and are sized to the fixed label at the window's
    // device pixel ratio.
    m_pictureBar->setPixmap(
        InterfacePictures::loadOrDraw(m_files, u"Bar%1.BMP"_s.arg(n), kBarSize, devicePixelRatioF()));
}

bool InfosysFrm::eventFilter(QObject* watched, QEvent* event)
{
    // The press is not consumed: after restarting the bar it still goes on to DialogWindow's
    // filter, so the tab bar can switch tabs.
    if (event->type() == QEvent::MouseButtonPress && (watched == m_tabStrip || watched == m_pictureBar))
        restartBar();
    return DialogWindow::eventFilter(watched, event);
}
