/*
 * Builds and fills the closing window. The constructor runs three steps in order. buildUi makes
 * the twenty Label2 labels, the flag, its timer and the three tabs. connectSignals ties the
 * buttons and the timer. Form_Load then writes the present session's times and result, the
 * all-user totals with this session counted in, the learner's name line and a progress curve that
 * ends with this session. The flag label steps through five images on the timer, and a click on
 * it, caught by eventFilter, stops or restarts that cycle.
 */
#include "users/FermetureFrm.h"

#include "core/Session.h"
#include "store/SettingsStore.h"
#include "ui/InterfacePictures.h"
#include "users/CourbeProgres.h"
#include "users/Statistiques.h"
#include "users/Utilisateurs.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Milliseconds between two flags.
constexpr int kIntervalleDrapeau = 1500;
constexpr QSize kTailleDrapeau(96, 64);
constexpr int kLargeurNom = 440; // the learner's name beside the flag
// The images the flag cycles through, in order; m_etatDrapeau indexes this array once brought into
// 0 … 4.
const std::array<QString, 5> kDrapeaux {u"DrapeauC.BMP"_s, u"DrapeauD.BMP"_s, u"DrapeauE.BMP"_s, u"DrapeauF.BMP"_s,
                                        u"DrapeauG.BMP"_s};

// Whether "de" is written "d'" before the name: a vowel first ("Session d'Anaïs").
bool ElisionDevant(const QString& nom)
{
    // An empty name takes "de", so the line reads "Session de " with nothing after it.
    if (nom.isEmpty())
        return false;
    // Decomposing the first character gives an accented capital its base letter first: "Émile"
    // becomes "E" plus a combining accent, left(1) keeps "E", lowered to "e", hence "Session
    // d'Émile".
    const QString premiere = nom.left(1).normalized(QString::NormalizationForm_D).left(1).toLower();
    return u"aeiouy"_s.contains(premiere);
}

// Doubles the label's point size and makes it bold, returning the same label so it can be used
// inline.
QLabel* grand(QLabel* label)
{
    QFont f = label->font();
    f.setPointSize(f.pointSize() * 2);
    f.setBold(true);
    label->setFont(f);
    return label;
}
} // namespace

FermetureFrm::FermetureFrm(Session& session, SettingsStore& store, const QDateTime& maintenant, int premierDrapeau,
                           QWidget* parent)
    : DialogWindow(parent)
    , m_session(session)
    , m_store(store)
    , m_etatDrapeau(premierDrapeau)
{
    setObjectName(u"FermetureFrm"_s);
    // Customizing with only the title hint leaves the title bar without its system buttons, so the
    // window ends through Quitter, Continuer or the focus loss.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(u"Fermeture"_s);
    setCloseOnFocusLoss(true);
    // The order matters: Form_Load writes into widgets that buildUi makes, and it starts the timer
    // whose timeout connectSignals has already tied to TimerDrapeau_Timer.
    buildUi();
    connectSignals();
    Form_Load(maintenant);
}

void FermetureFrm::buildUi()
{
    // Label2_0 … Label2_19: indexes 0–3, 12 and 14–17 receive figures in Form_Load, the rest fixed
    // captions below.
    for (int i = 0; i < 20; ++i) {
        auto* l = new QLabel(this);
        l->setObjectName(u"Label2_%1"_s.arg(i));
        m_label2[std::size_t(i)] = l;
    }
    // Index 3 gets an empty text here and the session result later.
    const std::array<std::pair<int, QString>, 12> captions {{{6, u"À l'ouverture"_s},
                                                             {7, u"À la fermeture"_s},
                                                             {8, u"Temps passé"_s},
                                                             {5, u"Heures"_s},
                                                             {4, u"Résultat"_s},
                                                             {11, u"Nombre d'ouvertures"_s},
                                                             {10, u"Temps passé"_s},
                                                             {9, u"Temps moyen passé"_s},
                                                             {13, u"Résultat"_s},
                                                             {19, u"Moyenne"_s},
                                                             {18, u"Moyenne pondérée"_s},
                                                             {3, QString()}}};
    for (const auto& [index, text] : captions)
        m_label2[std::size_t(index)]->setText(text);
    // 3, 12 and 15 hold the session result and the two all-user averages, shown at double size.
    for (int i : {3, 12, 15})
        grand(m_label2[std::size_t(i)]);

    auto* titre = new QLabel(u"Statistiques"_s, this);
    titre->setObjectName(u"Label1"_s);
    grand(titre);
    // Added: whose session it is ("Session de Zoé"), the name as typed, cut with "…" when long.
    m_nom = new QLabel(this);
    m_nom->setObjectName(u"NomSession"_s);
    // Plain text, so a name holding markup characters is shown as typed.
    m_nom->setTextFormat(Qt::PlainText);
    QFont nomFont = m_nom->font();
    nomFont.setPointSizeF(nomFont.pointSizeF() * 1.4);
    m_nom->setFont(nomFont);
    m_drapeau = new QLabel(this);
    m_drapeau->setObjectName(u"Drapeau"_s);
    m_drapeau->setFixedSize(kTailleDrapeau);
    // The pixmap is stretched to the fixed 96 × 64 size, whatever the image's own size.
    m_drapeau->setScaledContents(true);
    m_drapeau->setCursor(Qt::PointingHandCursor);
    m_drapeau->setToolTip(u"Clic : arrêter ou reprendre le défilement des drapeaux"_s);
    // The filter lets eventFilter see the mouse release on this label, which is how a click
    // reaches Drapeau_MouseUp.
    m_drapeau->installEventFilter(this);
    m_timerDrapeau = new QTimer(this);
    m_timerDrapeau->setObjectName(u"TimerDrapeau"_s);

    // Made without a parent; addTab below reparents it to the tab widget.
    auto* cetteSession = new QWidget;
    cetteSession->setObjectName(u"CetteSession"_s);
    // First tab: row 0 holds "Heures" at column 1 and "Résultat" at column 2; rows 1–3 pair
    // captions 6, 7, 8 with values 0, 1, 2 (opening, closing, duration); the result value 3 spans
    // those three rows in column 2.
    auto* g1 = new QGridLayout(cetteSession);
    g1->addWidget(m_label2[5], 0, 1);
    for (int row = 0; row < 3; ++row) {
        g1->addWidget(m_label2[std::size_t(6 + row)], row + 1, 0);
        g1->addWidget(m_label2[std::size_t(row)], row + 1, 1);
    }
    g1->addWidget(m_label2[4], 0, 2, Qt::AlignCenter);
    g1->addWidget(m_label2[3], 1, 2, 3, 1, Qt::AlignCenter);

    auto* generale = new QWidget;
    generale->setObjectName(u"Generale"_s);
    auto* g2 = new QGridLayout(generale);
    // Caption and value pairs of the second tab's rows 1–3: openings (11, 17), time spent (10,
    // 16), average time (9, 14).
    const std::array<std::pair<int, int>, 3> lignes {{{11, 17}, {10, 16}, {9, 14}}};
    for (int row = 0; row < 3; ++row) {
        g2->addWidget(m_label2[std::size_t(lignes[std::size_t(row)].first)], row + 1, 0);
        g2->addWidget(m_label2[std::size_t(lignes[std::size_t(row)].second)], row + 1, 1);
    }
    // "Résultat" spans both averaging columns; below it "Moyenne" and "Moyenne pondérée" head the
    // values 12 and 15, each spanning rows 2–3.
    g2->addWidget(m_label2[13], 0, 2, 1, 2, Qt::AlignCenter);
    g2->addWidget(m_label2[19], 1, 2, Qt::AlignCenter);
    g2->addWidget(m_label2[18], 1, 3, Qt::AlignCenter);
    g2->addWidget(m_label2[12], 2, 2, 2, 1, Qt::AlignCenter);
    g2->addWidget(m_label2[15], 2, 3, 2, 1, Qt::AlignCenter);

    // No parent here either; the third tab takes it.
    m_courbe = new CourbeProgres;
    m_courbe->setMinimumSize(480, 260);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(u"TabStrip1"_s);
    m_tabs->addTab(cetteSession, u"Cette session"_s);
    m_tabs->setTabToolTip(0, u"Information sur le temps passé et sur les résultats de cette session"_s);
    m_tabs->addTab(generale, u"Générale"_s);
    m_tabs->setTabToolTip(1, u"Information sur le temps passé et sur les résultats de tous les utilisateurs"_s);
    m_tabs->addTab(m_courbe, u"Progression"_s);
    m_tabs->setTabToolTip(2, u"Résultat et minutes de chacune de vos sessions, avec leur tendance"_s);

    // Quitter is the default button, so Enter asks to quit rather than continue.
    m_quitter = new QPushButton(u"Quitter la session"_s, this);
    m_quitter->setObjectName(u"Quitter"_s);
    m_quitter->setDefault(true);
    m_quitter->setAutoDefault(true);
    m_continuer = new QPushButton(u"Continuer la session"_s, this);
    m_continuer->setObjectName(u"Continuer"_s);

    auto* titres = new QVBoxLayout;
    titres->addWidget(titre);
    titres->addWidget(m_nom);
    auto* haut = new QHBoxLayout;
    haut->addLayout(titres, 1);
    haut->addStretch();
    haut->addWidget(m_drapeau);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(m_quitter);
    boutons->addWidget(m_continuer);
    // Three items: header, tabs, buttons row. addPanel inserts before the last item, so the
    // buttons row must stay last.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(haut);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(boutons);
    resize(620, 460);
}

void FermetureFrm::connectSignals()
{
    connect(m_timerDrapeau, &QTimer::timeout, this, &FermetureFrm::TimerDrapeau_Timer);
    // The signal is emitted while a Busy object bound to this window exists, until its receivers
    // return.
    connect(m_quitter, &QPushButton::clicked, this, [this] {
        Busy busy(this);
        Q_EMIT quitRequested();
    });
    // Continuer closes only this window; setCancelButton also makes it the window's cancel button.
    connect(m_continuer, &QPushButton::clicked, this, &DialogWindow::requestClose);
    setCancelButton(m_continuer);
}

void FermetureFrm::Form_Load(const QDateTime& maintenant)
{
    // The timer starts and a first flag is set at once, so a flag shows before the first 1500 ms
    // tick.
    m_timerDrapeau->start(kIntervalleDrapeau);
    TimerDrapeau_Timer();
    m_tabs->setCurrentIndex(0);

    // Without a valid opening time the session counts as opened now: duration 00:00:00 and zero
    // minutes.
    const QDateTime ouverture = m_session.HeureOuverture.isValid() ? m_session.HeureOuverture : maintenant;
    m_label2[0]->setText(ouverture.toString(u"HH:mm:ss"_s));
    m_label2[1]->setText(maintenant.toString(u"HH:mm:ss"_s));
    // Opened at 10:00:00 and closed at 11:02:05 gives 3725 seconds, shown "01:02:05".
    m_label2[2]->setText(TexteDuree(ouverture.secsTo(maintenant)));
    // The result this session is filed with: its real answers, not the display's start.
    const int resultat = ResultatAEnregistrer(m_session);
    m_label2[3]->setText(u"%1 %"_s.arg(resultat));

    // Whole minutes, the same count FicheDeSession files, so the totals and the curve show the
    // session as it will be stored.
    const int minutes = MinutesEntieres(ouverture, maintenant);
    // The session is not yet in the table, so LitTotaux adds its result and minutes to the stored
    // totals.
    const PageGenerale page = TextesGenerale(LitTotaux(m_store, resultat, minutes));
    m_label2[17]->setText(page.ouvertures);
    m_label2[16]->setText(page.tempsPasse);
    m_label2[14]->setText(page.tempsMoyen);
    m_label2[12]->setText(page.moyenne);
    m_label2[15]->setText(page.moyennePonderee);

    // Read from the store slot of the current user, as InfoLogiciel reads it.
    const QString nom
        = m_store.Lit(Reglage::nomUtilisateur(Reglages::slotUtilisateur(m_session.UtilisateurCourant))).toString();
    const QString session = (ElisionDevant(nom) ? u"Session d'%1"_s : u"Session de %1"_s).arg(nom);
    // Cut to 440 pixels in the label's own font; the tool tip holds the whole line only when it
    // was cut.
    m_nom->setText(m_nom->fontMetrics().elidedText(session, Qt::ElideRight, kLargeurNom));
    m_nom->setToolTip(m_nom->text() == session ? QString() : session);
    // The plot ends with this session, as it will be filed.
    Progression progression = LitProgression(m_store, m_session.UtilisateurCourant);
    AjouteSessionPresente(progression, resultat, minutes, maintenant);
    m_courbe->setProgression(progression, nom);
}

void FermetureFrm::TimerDrapeau_Timer()
{
    // Brings any int into 0 … 4, negatives included: -2 % 5 is -2, plus 5 gives 3. The state is
    // then stored already advanced, so etatDrapeau() names the flag the next tick shows.
    const int etat = ((m_etatDrapeau % 5) + 5) % 5;
    // The image is looked up through m_files at the flag's size and the window's pixel ratio.
    m_drapeau->setPixmap(
        InterfacePictures::loadOrDraw(m_files, kDrapeaux[std::size_t(etat)], kTailleDrapeau, devicePixelRatioF()));
    m_etatDrapeau = (etat + 1) % 5;
}

void FermetureFrm::Drapeau_MouseUp()
{
    // Each release toggles: a running cycle stops on the flag shown; a stopped one restarts with a
    // full 1500 ms wait.
    if (m_timerDrapeau->isActive())
        m_timerDrapeau->stop();
    else
        m_timerDrapeau->start(kIntervalleDrapeau);
}

bool FermetureFrm::eventFilter(QObject* watched, QEvent* event)
{
    // The release is consumed so the label does nothing else with it; every other event goes on to
    // DialogWindow's filter.
    if (watched == m_drapeau && event->type() == QEvent::MouseButtonRelease) {
        Drapeau_MouseUp();
        return true;
    }
    return DialogWindow::eventFilter(watched, event);
}

void FermetureFrm::addPanel(QWidget* panel)
{
    // The cast holds because buildUi installs a QVBoxLayout on this window.
    auto* box = static_cast<QVBoxLayout*>(layout());
    // The buttons are the last row.
    box->insertWidget(box->count() - 1, panel);
    // The height grows by the panel's size hint; the width is kept.
    resize(width(), height() + panel->sizeHint().height());
}
