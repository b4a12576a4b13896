/*
 * Splash widget of fixed size 480 by 300, with a logo, a message, two progress bars and a Passer
 * button stacked in a column. The caller fills the bars through their accessors and sets the
 * message. A 150 ms timer cycles the logo's colour through six steps. Passer sets the session's
 * VerificationContinue to kFalse and then emits passerClicked, while construction sets it to
 * kTrue.
 */
#include "core/DemarageFrm.h"

#include "core/Session.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Six frames of 150 ms give one colour cycle every 900 ms.
constexpr int kLogoIntervalMs = 150;
constexpr int kLogoFrames = 6;
} // namespace

DemarageFrm::DemarageFrm(Session& session, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
    , m_session(session)
{
    setObjectName(u"DemarageFrm"_s);
    buildUi();
    connectSignals();
    // Loading the splash starts the verification afresh.
    m_session.VerificationContinue = kTrue;
}

void DemarageFrm::buildUi()
{
    setWindowTitle(u"Vocarelle"_s);
    setFixedSize(480, 300);
    setStyleSheet(u"DemarageFrm { background: #f4f1ea; border: 2px solid #5a6b8c; }"_s);
    auto* layout = new QVBoxLayout(this);
    m_logo = new QLabel(this);
    m_logo->setObjectName(u"Logo"_s);
    m_logo->setAlignment(Qt::AlignCenter);
    m_logo->setMinimumHeight(150);
    QFont f = m_logo->font();
    f.setPointSize(28);
    f.setBold(true);
    m_logo->setFont(f);
    m_logo->setText(u"Vocarelle"_s);
    m_message = new QLabel(this);
    m_message->setObjectName(u"Message"_s);
    m_message->setAlignment(Qt::AlignCenter);
    m_barGroups = new QProgressBar(this);
    m_barGroups->setObjectName(u"ProgressBar1"_s);
    m_barFiles = new QProgressBar(this);
    m_barFiles->setObjectName(u"ProgressBar2"_s);
    m_passer = new QPushButton(u"Passer"_s, this);
    m_passer->setObjectName(u"Passer"_s);
    layout->addWidget(m_logo);
    layout->addWidget(m_message);
    layout->addWidget(m_barGroups);
    layout->addWidget(m_barFiles);
    layout->addWidget(m_passer, 0, Qt::AlignRight);
    m_timer = new QTimer(this);
    m_timer->setObjectName(u"DemarageTimer"_s);
    m_timer->setInterval(kLogoIntervalMs);
}

void DemarageFrm::connectSignals()
{
    connect(m_timer, &QTimer::timeout, this, &DemarageFrm::stepLogo);
    connect(m_passer, &QPushButton::clicked, this, [this] {
        // The flag is set before the signal, so any slot connected to passerClicked already reads
        // kFalse.
        m_session.VerificationContinue = kFalse;
        Q_EMIT passerClicked();
    });
    // The colour cycle starts as soon as the widget is built, before it is shown.
    m_timer->start();
}

void DemarageFrm::setMessage(const QString& text)
{
    m_message->setText(text);
}

void DemarageFrm::stepLogo()
{
    // The step wraps from 5 back to 0, so it always indexes the six-entry table.
    m_logoStep = (m_logoStep + 1) % kLogoFrames;
    static const std::array<const char16_t*, kLogoFrames> colours {u"#5a6b8c", u"#8c5a6b", u"#6b8c5a",
                                                                   u"#8c7a5a", u"#5a8c8a", u"#7a5a8c"};
    m_logo->setStyleSheet(u"color: %1;"_s.arg(QString::fromUtf16(colours[std::size_t(m_logoStep)])));
}
