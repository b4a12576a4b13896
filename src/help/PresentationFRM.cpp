#include "help/PresentationFRM.h"

#include "help/Presentation.h"
#include "ui/InterfacePictures.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// The layout is drawn in twips, 15 to a pixel.
constexpr int px(int twips)
{
    return twips / 15;
}

// Between the check box and the buttons.
constexpr int kEcart = 8;

QString couleurCss(Presentation::Couleur c)
{
    switch (c) {
    case Presentation::Couleur::Rouge:
        return u"color: rgb(255,0,0);"_s;
    case Presentation::Couleur::BleuClair:
        return u"color: rgb(128,128,255);"_s;
    case Presentation::Couleur::Noir:
        break;
    }
    return u"color: rgb(0,0,0);"_s;
}

} // namespace

PresentationFRM::PresentationFRM(Session& session, Services& services, SettingsStore* settings, FileLookup& files,
                                 QWidget* parent)
    : DialogWindow(parent)
    , m_files(files)
    , m_presentation(new Presentation(session, services, settings, this))
{
    buildUi();
    connectSignals();
    refresh();
}

PresentationFRM::~PresentationFRM() = default;

void PresentationFRM::buildUi()
{
    setObjectName(u"PresentationFRM"_s);
    setWindowTitle(u"Présentation du logiciel"_s);
    setWindowModality(Qt::ApplicationModal);

    static const std::array<QString, 5> sujets {u"Présentation du logiciel"_s, u"Les drapeaux"_s,
                                                u"Bouton des règles"_s, u"Bouton de pause"_s,
                                                u"Lancement du logiciel"_s};
    QFont font(u"Arial"_s);
    font.setBold(true);
    font.setPixelSize(16);
    // A font wider than Arial would cut the longest subject: the size comes down until it fits.
    const auto widest = [&font] {
        const QFontMetrics metrics(font);
        int w = 0;
        for (const QString& sujet : sujets)
            w = std::max(w, metrics.horizontalAdvance(sujet));
        return w;
    };
    while (font.pixelSize() > 9 && widest() > px(3015))
        font.setPixelSize(font.pixelSize() - 1);
    for (int i = 0; i < 5; ++i) {
        auto* l = new QLabel(sujets[std::size_t(i)], this);
        l->setObjectName(u"Label1_%1"_s.arg(i));
        l->setFont(font);
        l->setGeometry(px(120), px(240 + 600 * i), px(3015), px(375));
        m_label1[std::size_t(i)] = l;
    }
    m_paPot = new QLabel(this);
    m_paPot->setObjectName(u"PaPot"_s);
    m_paPot->setGeometry(px(3240), px(240), px(1335), px(2535));
    m_paPot->setScaledContents(true);
    m_paPot->setPixmap(InterfacePictures::loadOrDraw(m_files, u"papote1.BMP"_s, m_paPot->size(), devicePixelRatioF()));

    m_check1 = new QCheckBox(u"Ne plus afficher au démarrage"_s, this);
    m_check1->setObjectName(u"Check1"_s);
    // The box's caption takes what the font needs: when it is wider than drawn, the head and the buttons
    // move right and the window grows by as much, so that the caption never runs under "Passer".
    const int placeCaseACocher = px(3240) - px(120) - kEcart;
    const int largeurCase = std::max(placeCaseACocher, m_check1->sizeHint().width());
    const int decalage = largeurCase - placeCaseACocher;
    m_check1->setGeometry(px(120), px(3720), largeurCase, std::max(px(375), m_check1->sizeHint().height()));
    setFixedSize(px(4680) + decalage, px(3720 + 375 + 120));

    auto* grise = new QFrame(this);
    grise->setGeometry(px(120), px(3100), px(4440) + decalage, 1);
    grise->setStyleSheet(u"background: rgb(128,128,128);"_s);
    auto* blanche = new QFrame(this);
    blanche->setGeometry(px(120), px(3100) + 1, px(4440) + decalage, 1);
    blanche->setStyleSheet(u"background: white;"_s);
    m_paPot->move(m_paPot->x() + decalage, m_paPot->y());

    m_command2 = new QPushButton(u"Répéter"_s, this);
    m_command2->setObjectName(u"Command2"_s);
    m_command2->setToolTip(u"Répéter la présentation"_s);
    m_command2->setGeometry(px(3240) + decalage, px(3240), px(1335), px(375));
    m_command1 = new QPushButton(u"Passer"_s, this);
    m_command1->setObjectName(u"Command1"_s);
    m_command1->setToolTip(u"Passer la présentation"_s);
    m_command1->setGeometry(px(3240) + decalage, px(3720), px(1335), px(375));
    m_command1->setDefault(true);
    m_command1->setAutoDefault(true);
    // "Passer" is also what Escape presses.
    setCancelButton(m_command1);
}

void PresentationFRM::connectSignals()
{
    connect(m_command1, &QPushButton::clicked, m_presentation, &Presentation::Command1_Click);
    connect(m_command2, &QPushButton::clicked, m_presentation, &Presentation::Command2_Click);
    // Only the learner's click stores: unticking the box at loading does not.
    connect(m_check1, &QCheckBox::clicked, m_presentation, &Presentation::Check1_Click);
    connect(m_presentation, &Presentation::sujetsChanged, this, &PresentationFRM::refresh);
    connect(m_presentation, &Presentation::image, this, [this](const QString& name) {
        m_paPot->setPixmap(InterfacePictures::loadOrDraw(m_files, name, m_paPot->size(), devicePixelRatioF()));
    });
    connect(m_presentation, &Presentation::finished, this, &DialogWindow::requestClose);
}

void PresentationFRM::Form_Load()
{
    m_check1->setChecked(false);
    m_presentation->Form_Load();
}

void PresentationFRM::refresh()
{
    for (int i = 0; i < 5; ++i)
        m_label1[std::size_t(i)]->setStyleSheet(couleurCss(m_presentation->couleur(i)));
}

void PresentationFRM::closeEvent(QCloseEvent* event)
{
    // The setting comes back before the opener hears of the close (it may start a game at once).
    if (!isBusy())
        m_presentation->Form_Unload();
    DialogWindow::closeEvent(event);
}
