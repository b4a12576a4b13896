/*
 * Builds the full-screen window of the screen-less mode and relays everything to a ModeSansEcran
 * object it owns: the four buttons, key presses, window activations and close requests go to the
 * mode, and each changed signal from the mode redraws the three panels from its getters. The
 * constructor creates the mode with a text lookup over the corpus and with either the given bell
 * or one of its own, builds the widgets, wires the signals, then calls Form_Load and draws once.
 * Closing takes two steps: the first close is refused and starts the mode's unload, and only the
 * mode's termine signal lets a later close through.
 */
#include "noscreen/MSEfrm.h"

#include "core/MessageBoxes.h"
#include "core/Services.h"
#include "core/Session.h"
#include "noscreen/ClocheSonore.h"
#include "noscreen/ModeSansEcran.h"
#include "store/Corpus.h"
#include "store/SettingsStore.h"
#include "store/SettingsTable.h"
#include "ui/PlainText.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Labels, rules and the play texts pick their look through the "role" property that the helpers
// below set, so a role value changed here has to change there too.
const QString kStyle = u"MSEfrm { background: #000080; }"
                       "QLabel { color: white; }"
                       "QLabel#Label1 { font-size: 44px; font-weight: bold; }"
                       "QLabel[role=\"caption\"] { font-size: 30px; }"
                       "QLabel[role=\"text\"] { font-size: 36px; font-weight: bold; }"
                       "QPushButton { background: #1c2f9c; color: white; border: 2px solid white; border-radius: 8px; "
                       "font-size: 30px; font-weight: bold; padding: 12px 28px; }"
                       "QPushButton:disabled { color: #8090d0; border-color: #8090d0; }"
                       "QFrame[role=\"rule\"] { background: white; }"_s;

QLabel* caption(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setProperty("role", u"caption"_s);
    return l;
}

// Word wrap lets a long corpus text break over several lines instead of widening the panel.
QLabel* texte(const QString& name, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setProperty("role", u"text"_s);
    l->setWordWrap(true);
    return l;
}

QFrame* rule(QWidget* parent)
{
    auto* f = new QFrame(parent);
    f->setProperty("role", u"rule"_s);
    // The fixed height keeps the layout from stretching the rule; its colour comes from the role
    // selector.
    f->setFixedHeight(3);
    return f;
}

// Set in refresh as each play label's own style sheet, which takes precedence over the window's
// white label colour; Blanc and any other value fall to white.
QString couleur(ModeSansEcran::Couleur c)
{
    switch (c) {
    case ModeSansEcran::Couleur::Jaune:
        return u"color: rgb(255, 255, 0);"_s;
    case ModeSansEcran::Couleur::Rouge:
        return u"color: rgb(255, 0, 0);"_s;
    default:
        return u"color: rgb(255, 255, 255);"_s;
    }
}
} // namespace

MSEfrm::MSEfrm(Session& session, Services& services, SettingsStore* settings, Corpus* corpus, Cloche* cloche,
               QWidget* parent)
    : DialogWindow(parent)
    , m_session(session)
    , m_services(services)
    , m_settings(settings)
{
    setObjectName(u"MSEfrm"_s);
    // Without a bell from the caller the window owns a ClocheSonore. m_ownCloche is declared
    // before m_mode, so the mode, which keeps a reference to the bell, is destroyed first.
    if (!cloche) {
        m_ownCloche = std::make_unique<ClocheSonore>();
        cloche = m_ownCloche.get();
    }
    // The corpus pointer is captured as it is, so a non-null corpus has to outlive the window; a
    // null corpus yields empty texts and the mode still runs with blank labels.
    auto textes = [corpus](int langue, int num) {
        return corpus ? MseTexte(corpus->database(), langue, num) : QString();
    };
    m_mode = std::make_unique<ModeSansEcran>(session, services.clock, services.random, services.sound, *cloche,
                                             settings, textes);
    buildUi();
    // The connections come before Form_Load so that the changed signal it emits already reaches
    // refresh; the explicit refresh then draws once in any case.
    connectSignals();
    m_mode->Form_Load();
    refresh();
}

MSEfrm::~MSEfrm() = default;

void MSEfrm::buildUi()
{
    setWindowTitle(u"Mode Sans Écran"_s);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(kStyle);
    setWindowModality(Qt::ApplicationModal);
    // The whole screen, also where no window manager honours the maximised state.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    setWindowState(Qt::WindowMaximized);
    // Every key comes to the window, none to a button.
    setFocusPolicy(Qt::StrongFocus);

    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(40, 30, 40, 30);
    top->setSpacing(24);
    m_label1 = new QLabel(u"Mode Sans Écran"_s, this);
    m_label1->setObjectName(u"Label1"_s);
    m_label1->setAlignment(Qt::AlignCenter);
    top->addWidget(m_label1);
    top->addWidget(rule(this));

    auto* boutons = new QHBoxLayout;
    const std::array<QString, 4> captions {u"Configurer"_s, u"Apprendre"_s, u"Jouer"_s, u"Quitter"_s};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(captions[std::size_t(i)], this);
        // The number in the name is the same index that connectSignals passes to MseBt_Click, 0 to
        // 3.
        b->setObjectName(u"MseBt%1"_s.arg(i));
        // No button takes focus, so Space or Enter never press a focused button and every key
        // reaches keyPressEvent.
        b->setFocusPolicy(Qt::NoFocus);
        m_mseBt[std::size_t(i)] = b;
        boutons->addWidget(b);
    }
    top->addLayout(boutons);
    top->addWidget(rule(this));

    // One panel per activity; refresh shows only the panel whose index equals the mode's
    // panneau(), and hides all three outside an activity.
    for (int p = 0; p < 3; ++p) {
        auto* panel = new QWidget(this);
        panel->setObjectName(u"Panneau%1"_s.arg(p));
        auto* grid = new QGridLayout(panel);
        grid->setHorizontalSpacing(30);
        grid->setVerticalSpacing(24);
        grid->setColumnStretch(1, 1);
        const std::array<QString, 3> titres {u"Configurer"_s, u"Apprendre"_s, u"Jouer"_s};
        auto* titre = caption(titres[std::size_t(p)], panel);
        grid->addWidget(titre, 0, 0, 1, 2);
        grid->addWidget(caption(u"Langue 1 :"_s, panel), 1, 0, Qt::AlignTop);
        if (p == 0) {
            // Index 0 of m_configTxt and m_apprendreTxt is left empty so that indices 1 and 2
            // match the mode's configTxt(i) and apprendreTxt(i).
            m_configTxt[1] = texte(u"ConfigTxt1"_s, panel);
            m_configTxt[2] = texte(u"ConfigTxt2"_s, panel);
            grid->addWidget(m_configTxt[1], 1, 1);
            grid->addWidget(caption(u"Langue 2 :"_s, panel), 2, 0, Qt::AlignTop);
            grid->addWidget(m_configTxt[2], 2, 1);
            m_review = new QCheckBox(u"Textes : ma sélection, les textes à revoir d'abord"_s, panel);
            m_review->setObjectName(u"MseReviewChk"_s);
            m_review->setToolTip(u"Apprendre et Jouer prennent les textes de votre sélection dans l'ordre de la "
                                 "révision, au lieu des textes 1 à 50."_s);
            // The keys stay the window's.
            m_review->setFocusPolicy(Qt::NoFocus);
            // Hidden until setReviewTexts supplies a review list.
            m_review->hide();
            grid->addWidget(m_review, 3, 0, 1, 2);
        } else if (p == 1) {
            m_apprendreTxt[1] = texte(u"ApprendreTxt1"_s, panel);
            m_apprendreTxt[2] = texte(u"ApprendreTxt2"_s, panel);
            grid->addWidget(m_apprendreTxt[1], 1, 1);
            grid->addWidget(caption(u"Langue 2 :"_s, panel), 2, 0, Qt::AlignTop);
            grid->addWidget(m_apprendreTxt[2], 2, 1);
        } else {
            for (int i = 0; i < 4; ++i)
                m_jouerTxt[std::size_t(i)] = texte(u"JouerTxt%1"_s.arg(i), panel);
            // JouerTxt0 is the question in language 1; JouerTxt1 to 3 are the three candidates, on
            // rows 2 to 4 under the "Langue 2" caption.
            grid->addWidget(m_jouerTxt[0], 1, 1);
            grid->addWidget(caption(u"Langue 2 :"_s, panel), 2, 0, Qt::AlignTop);
            for (int i = 1; i <= 3; ++i)
                grid->addWidget(m_jouerTxt[std::size_t(i)], 1 + i, 1);
        }
        // The stretch on row 5 keeps the rows at the top of the panel.
        grid->setRowStretch(5, 1);
        m_panneau[std::size_t(p)] = panel;
        top->addWidget(panel, 1);
    }
    top->addStretch();
    top->addWidget(rule(this));
}

void MSEfrm::connectSignals()
{
    // i is captured by value so that each button passes its own index.
    for (int i = 0; i < 4; ++i)
        connect(m_mseBt[std::size_t(i)], &QPushButton::clicked, this, [this, i] { m_mode->MseBt_Click(i); });
    // Makes Escape press the fourth button through the base window.
    setCancelButton(m_mseBt[3]);
    connect(m_mode.get(), &ModeSansEcran::changed, this, &MSEfrm::refresh);
    // Quitter from the menu gets here after the mode's three-second pause; closeEvent then refuses
    // this first close and starts the unload, and the window only goes on termine.
    connect(m_mode.get(), &ModeSansEcran::fermetureDemandee, this, &MSEfrm::requestClose);
    connect(m_mode.get(), &ModeSansEcran::termine, this, [this] {
        // m_finished is set before requestClose so that closeEvent lets this close through.
        m_finished = true;
        requestClose();
    });
    connect(m_mode.get(), &ModeSansEcran::echecEnregistrement, this, [this](const QString& detail) {
        m_services.messages.show(MessageEchecEnregistrement(detail), u"Mode Sans Écran"_s, MessageBoxes::Buttons::Ok);
    });
}

void MSEfrm::setReviewTexts(std::function<QList<int>()> texts)
{
    // An empty function changes nothing: the checkbox stays hidden and the mode keeps texts 1 to
    // 50.
    if (!texts)
        return;
    m_mode->setReviewTexts(std::move(texts));
    m_review->setChecked(m_session.mseReview == 1);
    m_review->show();
    // Connected after setChecked, so the initial state does not trigger a write.
    connect(m_review, &QCheckBox::toggled, this, [this](bool on) {
        m_session.mseReview = on ? 1 : 0;
        // A failed write leaves the session value changed for this run and shows the database's
        // last error.
        if (m_settings && !m_settings->Ecrit(Reglage::MseReview, m_session.mseReview))
            m_services.messages.show(MessageEchecEnregistrement(m_settings->database().lastError()),
                                     u"Mode Sans Écran"_s, MessageBoxes::Buttons::Ok);
    });
}

void MSEfrm::refresh()
{
    const ModeSansEcran& m = *m_mode;
    // The fourth button stays enabled at all times; only its caption follows the mode, between
    // "Quitter" and "Arrêter".
    m_mseBt[3]->setText(m.captionQuitter());
    for (int i = 0; i < 3; ++i) {
        // The running activity's own button is disabled, the other two stay enabled.
        m_mseBt[std::size_t(i)]->setEnabled(m.boutonActif(i));
        m_panneau[std::size_t(i)]->setVisible(m.panneau() == i);
    }
    for (int i = 1; i <= 2; ++i) {
        PlainText::set(m_configTxt[std::size_t(i)], m.configTxt(i));
        PlainText::set(m_apprendreTxt[std::size_t(i)], m.apprendreTxt(i));
    }
    for (int i = 0; i < 4; ++i) {
        PlainText::set(m_jouerTxt[std::size_t(i)], m.jouerTxt(i));
        m_jouerTxt[std::size_t(i)]->setStyleSheet(couleur(m.jouerCouleur(i)));
    }
}

bool MSEfrm::event(QEvent* event)
{
    // The base window handles the event first, and its result is returned unchanged.
    const bool handled = DialogWindow::event(event);
    // Each activation, also coming back from another program, speaks the window's prompt again.
    if (event->type() == QEvent::WindowActivate && !m_unloading)
        m_mode->Form_Activate();
    return handled;
}

void MSEfrm::keyPressEvent(QKeyEvent* event)
{
    // A key held down counts once: a held "2" would otherwise start turn after turn.
    if (event->isAutoRepeat())
        return;
    // Escape presses the fourth button ("Quitter", or "Arrêter" during an activity), as in every window.
    if (event->text().isEmpty() || event->key() == Qt::Key_Escape) {
        DialogWindow::keyPressEvent(event);
        return;
    }
    // The mode receives the raw text; it trims and upper-cases it itself.
    m_mode->Form_KeyPress(event->text());
}

void MSEfrm::closeEvent(QCloseEvent* event)
{
    // The closing prompt has its two seconds before the window goes.
    if (!m_finished) {
        // Every close before termine is refused, but Form_Unload starts only on the first one, so
        // repeated close requests do not replay the closing prompt.
        event->ignore();
        if (!m_unloading) {
            m_unloading = true;
            m_mode->Form_Unload();
        }
        return;
    }
    DialogWindow::closeEvent(event);
}
