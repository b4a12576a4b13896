/*
 * Shows an about dialog with the logo, the name, the version, the credits and a flag that moves
 * through five pictures every 1.5 s. The constructor builds the widgets, wires them, picks a
 * random first flag and starts the timer. Each timer tick steps to the next flag and redraws it.
 * OK closes the dialog, the second button calls the optional openSysInfo callback, and the dialog
 * also closes when it loses focus.
 */
#include "sysinfo/AproposFrm.h"

#include "core/Random.h"
#include "core/Services.h"
#include "ui/InterfacePictures.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {
constexpr int kFlagIntervalMs = 1500;
const QSize kFlagSize(136, 103);
const QSize kPictureSize(96, 96);
} // namespace

AproposFrm::AproposFrm(Services& services, FileLookup& files, std::function<void()> openSysInfo, QWidget* parent)
    : DialogWindow(parent)
    , m_services(services)
    , m_files(files)
    , m_openSysInfo(std::move(openSysInfo))
{
    setObjectName(u"AproposFrm"_s);
    setCloseOnFocusLoss(true);
    buildUi();
    connectSignals();
    // A random start among the first four flags.
    m_flag = std::clamp(int(m_services.random.Rnd() * 4), 0, 3);
    showFlag();
    // The first flag shows at once; the next one follows after 1500 ms.
    m_timerDrapeau->start(kFlagIntervalMs);
}

QString AproposFrm::flagFile(int index)
{
    static const std::array<QString, 5> files {u"DrapeauC.BMP"_s, u"DrapeauD.BMP"_s, u"DrapeauE.BMP"_s,
                                               u"DrapeauF.BMP"_s, u"DrapeauG.BMP"_s};
    // An index outside 0 … 4 is pulled to the first or the last file.
    return files[std::size_t(std::clamp(index, 0, 4))];
}

void AproposFrm::buildUi()
{
    setWindowTitle(u"À propos"_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);

    auto* image1 = new QLabel(this);
    image1->setObjectName(u"Image1"_s);
    // Pictures are scaled to a fixed size at the screen's pixel ratio, so they stay sharp on
    // high-density displays.
    image1->setPixmap(InterfacePictures::fitted(m_files, u"LOGOT0.BMP"_s, kPictureSize, devicePixelRatioF()));
    auto* titre = new QLabel(u"Vocarelle"_s, this);
    titre->setObjectName(u"Label1"_s);
    QFont f = titre->font();
    f.setPointSizeF(f.pointSizeF() * 1.6);
    f.setBold(true);
    titre->setFont(f);
    auto* version = new QLabel(u"Version 1.5.8.0"_s, this);
    version->setObjectName(u"Label2"_s);
    auto* texte
        = new QLabel(u"Le vocabulaire en chinois, allemand, espagnol, français et anglais, par le jeu."_s, this);
    texte->setObjectName(u"Label3"_s);
    texte->setWordWrap(true);
    auto* traits = new QLabel(u"Tracé des caractères chinois : données de Make Me a Hanzi (paquet hanzi-writer-data), "
                              u"tirées des polices d'Arphic Technology, sous la licence publique Arphic "
                              u"(Traits/ARPHICPL.TXT). Images du jeu Image : emoji de Twemoji (paquet @twemoji/svg), "
                              u"de Twitter, Inc et ses contributeurs, sous licence CC-BY 4.0 "
                              u"(Images/Twemoji-LICENCE.txt)."_s,
                              this);
    traits->setObjectName(u"LabelTraits"_s);
    traits->setWordWrap(true);
    QFont petite = traits->font();
    petite.setPointSizeF(petite.pointSizeF() * 0.85);
    traits->setFont(petite);

    m_drapeau = new QLabel(this);
    m_drapeau->setObjectName(u"Drapeau"_s);
    // A fixed size keeps the dialog from resizing as flags of other shapes are shown.
    m_drapeau->setFixedSize(kFlagSize);
    m_timerDrapeau = new QTimer(this);
    m_timerDrapeau->setObjectName(u"TimerDrapeau"_s);

    m_cmdOK = new QPushButton(u"OK"_s, this);
    m_cmdOK->setObjectName(u"cmdOK"_s);
    m_cmdOK->setDefault(true);
    m_cmdSysInfo = new QPushButton(u"Infos &système..."_s, this);
    m_cmdSysInfo->setObjectName(u"cmdSysInfo"_s);

    auto* haut = new QHBoxLayout;
    haut->addWidget(image1, 0, Qt::AlignTop);
    auto* textes = new QVBoxLayout;
    textes->addWidget(titre);
    textes->addWidget(version);
    textes->addWidget(texte);
    textes->addWidget(traits);
    textes->addStretch();
    haut->addLayout(textes, 1);
    haut->addWidget(m_drapeau, 0, Qt::AlignTop);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(m_cmdSysInfo);
    boutons->addWidget(m_cmdOK);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(haut);
    layout->addLayout(boutons);
    // The dialog takes the layout's size and cannot be resized. The minimum width given to the
    // description label fixes where its text wraps.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    texte->setMinimumWidth(260);
}

void AproposFrm::connectSignals()
{
    connect(m_timerDrapeau, &QTimer::timeout, this, &AproposFrm::TimerDrapeau_Timer);
    connect(m_cmdOK, &QPushButton::clicked, this, &DialogWindow::requestClose);
    // "OK" is the default and the cancel button.
    setCancelButton(m_cmdOK);
    // The callback may be empty, in which case the button does nothing.
    connect(m_cmdSysInfo, &QPushButton::clicked, this, [this] {
        if (m_openSysInfo)
            m_openSysInfo();
    });
}

void AproposFrm::TimerDrapeau_Timer()
{
    // The flags cycle through 0 … 4: from 3 it goes to 4, then back to 0.
    m_flag = (m_flag + 1) % 5;
    showFlag();
}

void AproposFrm::showFlag()
{
    // The picture is refitted on each change using the current pixel ratio.
    m_drapeau->setPixmap(InterfacePictures::fitted(m_files, flagFile(m_flag), kFlagSize, devicePixelRatioF()));
}
