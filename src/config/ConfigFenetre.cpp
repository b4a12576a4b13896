/*
 * Builds the frame every configuration window shares: a banner, a help label, a layout the
 * subclass fills with its own controls, and the "Ok" and "Annuler" buttons. "Ok" goes through
 * enregistre. It checks valide, writes ecritures() in one EnregistreReglages call, and only after
 * a successful write calls appliqueASession and emits saved. m_parBoutons records that a close was
 * asked for by a button or already answered, so closeEvent and confirmFocusLossClose do not ask
 * again. Subclasses add their controls in their constructor, before the first show, because
 * showEvent sets the tab order only once.
 */
#include "config/ConfigFenetre.h"

#include "config/BandeauTitre.h"
#include "config/Reglages.h"
#include "core/MessageBoxes.h"
#include "core/Services.h"
#include "store/SettingsStore.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ConfigFenetre::ConfigFenetre(Session& session, Services& services, SettingsStore& store, const QString& banniere,
                             Fermeture fermeture, QWidget* parent)
    : DialogWindow(parent)
    , m_session(session)
    , m_services(services)
    , m_store(store)
    , m_fermeture(fermeture)
{
    // Only Reste keeps the window open when it loses the focus; Demande goes through
    // confirmFocusLossClose first.
    setCloseOnFocusLoss(fermeture != Fermeture::Reste);
    m_bandeau = new BandeauTitre(banniere, this);
    m_aide = new QLabel(this);
    m_aide->setObjectName(u"AideTxt"_s);
    m_aide->setWordWrap(true);
    m_aide->setFrameShape(QFrame::StyledPanel);
    m_aide->setMargin(4);
    m_ok = new QPushButton(u"Ok"_s, this);
    m_ok->setObjectName(u"BtOk"_s);
    m_ok->setDefault(true);
    m_annuler = new QPushButton(u"Annuler"_s, this);
    m_annuler->setObjectName(u"BtAnnuler"_s);
    // Without this, Annuler would become the default button while it has the focus, and Enter
    // would cancel.
    m_annuler->setAutoDefault(false);
    setCancelButton(m_annuler);
    m_contenu = new QVBoxLayout;
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(m_ok);
    boutons->addWidget(m_annuler);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_bandeau);
    layout->addWidget(m_aide);
    // Stretch 1 gives the subclass's controls all the extra height.
    layout->addLayout(m_contenu, 1);
    layout->addLayout(boutons);
    connect(m_ok, &QPushButton::clicked, this, [this] {
        // Holding Busy during the click makes closeEvent skip its question when the handler calls
        // requestClose.
        Busy busy(this);
        BtOk_Click();
    });
    connect(m_annuler, &QPushButton::clicked, this, [this] {
        Busy busy(this);
        BtAnnuler_Click();
    });
}

void ConfigFenetre::setAide(const QString& texte)
{
    m_aide->setText(texte);
}

// The order matters: if the write fails, the session is left untouched and the window stays open,
// so nothing differs between store and session.
bool ConfigFenetre::enregistre()
{
    if (!valide())
        return false;
    QString error;
    if (!EnregistreReglages(m_store, ecritures(), &error)) {
        m_services.messages.show(MessageEchecEnregistrement(error), u"Enregistrement"_s, MessageBoxes::Buttons::Ok);
        return false;
    }
    appliqueASession();
    Q_EMIT saved();
    return true;
}

void ConfigFenetre::BtOk_Click()
{
    if (!enregistre())
        return;
    // Set before requestClose so the close it triggers does not ask "save the changes?" again.
    m_parBoutons = true;
    requestClose();
}

void ConfigFenetre::BtAnnuler_Click()
{
    m_parBoutons = true;
    requestClose();
}

// Returns whether the window may close: Yes closes only if the save succeeds, No closes without
// saving, and Cancel or any other answer keeps it open.
bool ConfigFenetre::demandeEnregistrement()
{
    switch (m_services.messages.show(u"Voulez-vous enregistrer les modifications apportées à la configuration ?"_s,
                                     u"Demande de confirmation"_s, MessageBoxes::Buttons::YesNoCancel)) {
    case MessageBoxes::Answer::Yes:
        if (!enregistre())
            return false;
        m_parBoutons = true;
        return true;
    case MessageBoxes::Answer::No:
        m_parBoutons = true;
        return true;
    default:
        return false;
    }
}

bool ConfigFenetre::confirmFocusLossClose()
{
    if (m_fermeture != Fermeture::Demande || m_parBoutons)
        return true;
    const bool close = demandeEnregistrement();
    // The focus has already gone to another window, so the refused close must bring this one back
    // to the front.
    if (!close) {
        show();
        raise();
        activateWindow();
    }
    return close;
}

void ConfigFenetre::showEvent(QShowEvent* event)
{
    // This runs once, on the first show the program asks for (not a window-system one). The loop
    // follows the focus chain from Annuler until it wraps back to Ok or the window, and keeps the
    // last focusable control. Example: chain Ok, Annuler, combo1, combo2 gives the order combo1,
    // combo2, Ok, Annuler.
    if (!m_montree && !event->spontaneous()) {
        m_montree = true;
        // The buttons are made before the window's own controls: Tab reaches them last, and the window
        // opens with the focus on its first control.
        QWidget* dernier = m_annuler;
        for (QWidget* w = m_annuler->nextInFocusChain(); w != this && w != m_ok; w = w->nextInFocusChain()) {
            if (w->focusPolicy() != Qt::NoFocus)
                dernier = w;
        }
        setTabOrder(dernier, m_ok);
        setTabOrder(m_ok, m_annuler);
        if (QWidget* premier = firstFocusable())
            premier->setFocus(Qt::TabFocusReason);
    }
    DialogWindow::showEvent(event);
}

void ConfigFenetre::closeEvent(QCloseEvent* event)
{
    // isBusy() is true while a click handler or an open question holds Busy, so a second close
    // arriving meanwhile does not ask again.
    if (m_fermeture == Fermeture::Demande && !m_parBoutons && !isBusy()) {
        Busy busy(this);
        if (!demandeEnregistrement()) {
            event->ignore();
            return;
        }
    }
    DialogWindow::closeEvent(event);
}
