/*
 * Shows the text the game is on, found by the session's text number, in the language held in
 * m_langueVue, under a flag picture. A press on the flag pops up a menu of languages 1 to 5; a
 * choice stores the language and reruns Form_Load, which sets the flag and then calls
 * showCharacters. showCharacters picks between two layouts: the pinyin over a strip of clickable
 * characters, or the plain text alone. A click in the strip opens the writing launcher, or plays
 * the language-1 sound when there is no launcher or it refuses. The window closes on Ok and on
 * focus loss.
 */
#include "consult/VoirFrm.h"

#include "audio/Sons.h"
#include "consult/Consultation.h"
#include "core/Services.h"
#include "core/Session.h"
#include "ui/InterfacePictures.h"
#include "ui/PlainText.h"
#include "writing/CharacterStrip.h"
#include "writing/ChineseText.h"
#include "writing/StrokeLibrary.h"
#include "writing/WritingLauncher.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {
// Geometry in twips.
constexpr double kLargeur = 7440;
// Each geometry array below is {x, y, width, height} in twips, turned into pixels by m_scale.
constexpr double kHauteur = 1770;
constexpr double kDrapeau[4] = {120, 120, 2040, 1545};
constexpr double kTexte[4] = {2280, 120, 5055, 1095};
// In Chinese, when the characters can be written: the pinyin above them.
constexpr double kTexteChinois[4] = {2280, 120, 5055, 690};
constexpr double kCaracteres[4] = {2280, 810, 5055, 390};
// Both buttons span 1200 to 1695, inside the window's height of 1770.
constexpr double kEntendre[4] = {4080, 1200, 1575, 495};
constexpr double kOk[4] = {5760, 1200, 1575, 495};
constexpr double kPoliceTexte = 15.75;
} // namespace

VoirFrm::VoirFrm(const Session& session, Services& services, Database* corpus, FileLookup& files,
                 const TwipScale& scale, int langue, QWidget* parent)
    : DialogWindow(parent)
    , m_session(session)
    , m_services(services)
    , m_corpus(corpus)
    , m_files(files)
    , m_scale(scale)
    , m_langueVue(langue)
{
    setObjectName(u"VoirFrm"_s);
    setCloseOnFocusLoss(true);
    buildUi();
    connectSignals();
    // Form_Load comes last because it sizes the flag from the label placed by buildUi. m_writing
    // is still null here, so the strip stays hidden until setWriting.
    Form_Load();
}

void VoirFrm::buildUi()
{
    setWindowTitle(u"Voir texte"_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setFixedSize(m_scale.px(kLargeur), m_scale.px(kHauteur));
    const auto place = [this](QWidget* w, const double(&g)[4]) {
        w->setGeometry(m_scale.rect(g[0], g[1], g[2], g[3]));
    };

    m_drapeau = new QLabel(this);
    m_drapeau->setObjectName(u"Drapeau"_s);
    m_drapeau->setToolTip(u"Indique la langue en cours de visualisation"_s);
    m_drapeau->setCursor(Qt::PointingHandCursor);
    m_drapeau->setAlignment(Qt::AlignCenter);
    // Presses on the flag reach eventFilter, which opens the language menu.
    m_drapeau->installEventFilter(this);
    place(m_drapeau, kDrapeau);

    m_voirTexte = new QLabel(this);
    m_voirTexte->setObjectName(u"VoirTexte"_s);
    m_voirTexte->setToolTip(u"Donne le texte en cours de jeu dans la langue choisie"_s);
    m_voirTexte->setAlignment(Qt::AlignCenter);
    m_voirTexte->setWordWrap(true);
    QFont f(u"Arial"_s);
    // The point size is scaled by the same TwipScale as the geometry, so the text keeps its
    // proportion to the boxes.
    f.setPointSizeF(m_scale.points(kPoliceTexte));
    f.setBold(true);
    m_voirTexte->setFont(f);
    place(m_voirTexte, kTexte);

    m_btEntendre = new QPushButton(u"Écouter"_s, this);
    m_btEntendre->setObjectName(u"VoirBtEntendre"_s);
    m_btEntendre->setToolTip(u"permet d'entendre le texte en cours de jeu dans la langue choisie"_s);
    place(m_btEntendre, kEntendre);
    m_btOk = new QPushButton(u"Ok"_s, this);
    m_btOk->setObjectName(u"VoirBtOk"_s);
    m_btOk->setToolTip(u"Quitte et retourne au jeu"_s);
    m_btOk->setDefault(true);
    place(m_btOk, kOk);

    m_caracteres = new CharacterStrip(this);
    m_caracteres->setToolTip(u"Cliquez sur un caractère pour le voir s'écrire et le tracer"_s);
    place(m_caracteres, kCaracteres);
    // Hidden until showCharacters finds Chinese characters to show.
    m_caracteres->hide();

    m_mnuVoirQuoi = new QMenu(u"Voir"_s, this);
    m_mnuVoirQuoi->setObjectName(u"MnuVoirQuoi"_s);
    // The actions are numbered 1 to 5, the same numbers MnuVoirQui_Click and Voir::drapeau take.
    // Each lambda captures its own n.
    for (int n = 1; n <= 5; ++n) {
        QAction* a = m_mnuVoirQuoi->addAction(Voir::nomMenu(n));
        a->setObjectName(u"MnuVoirQui%1"_s.arg(n));
        connect(a, &QAction::triggered, this, [this, n] { MnuVoirQui_Click(n); });
    }
}

void VoirFrm::connectSignals()
{
    connect(m_btEntendre, &QPushButton::clicked, this, &VoirFrm::VoirBtEntendre_Click);
    connect(m_btOk, &QPushButton::clicked, this, &DialogWindow::requestClose);
    connect(m_caracteres, &CharacterStrip::characterClicked, this, [this](int index) {
        // Playing language 1 is the fallback both when no launcher is set and when open() returns
        // false.
        if (!m_writing || !m_writing->open(m_session.NumTexte, index, this))
            EcouteLangue(m_session, m_services.sound, 1);
    });
    setCancelButton(m_btOk);
}

void VoirFrm::Form_Load()
{
    const QString drapeau = Voir::drapeau(m_langueVue);
    // With no flag for this number, the method returns before showCharacters, so the flag and text
    // stay as they were.
    if (drapeau.isEmpty())
        return;
    const QSize size = m_drapeau->size();
    // The picture is fitted to the label's placed size at the screen's pixel ratio.
    m_drapeau->setPixmap(InterfacePictures::fitted(m_files, drapeau, size, devicePixelRatioF()));
    showCharacters();
}

void VoirFrm::setWriting(WritingLauncher* writing)
{
    m_writing = writing;
    // Whether the strip shows depends on m_writing, so the layout is recomputed whenever the
    // launcher changes.
    showCharacters();
}

void VoirFrm::showCharacters()
{
    ChineseText text;
    // The strip needs all four: language 1, a launcher, a corpus, and a successful
    // readChineseText. If any one fails, the plain layout is used.
    const bool shown
        = m_langueVue == 1 && m_writing && m_corpus && readChineseText(*m_corpus, m_session.NumTexte, &text);
    if (shown) {
        const std::shared_ptr<const StrokeLibrary> lib = m_writing->library();
        // One flag per character, in the same order, telling the strip which characters the stroke
        // library can draw.
        QList<bool> writable;
        for (char32_t c : std::as_const(text.characters))
            writable << lib->contains(c);
        m_caracteres->setCharacters(text.characters, writable);
    }
    // The text the game is on, found by its number: the game's own cursor stays where it is. The
    // characters are shown once: in the strip when it is there, the label then giving their pinyin.
    if (shown)
        PlainText::set(m_voirTexte, text.pinyin);
    else
        PlainText::set(m_voirTexte, m_corpus ? TexteAffiche(*m_corpus, m_session.NumTexte, m_langueVue) : QString());
    m_caracteres->setVisible(shown);
    // The label's geometry is reset each time, so leaving Chinese restores the full-height box.
    const double(&g)[4] = shown ? kTexteChinois : kTexte;
    m_voirTexte->setGeometry(m_scale.rect(g[0], g[1], g[2], g[3]));
}

void VoirFrm::MnuVoirQui_Click(int langue)
{
    m_langueVue = langue;
    Form_Load();
}

void VoirFrm::VoirBtEntendre_Click()
{
    EcouteLangue(m_session, m_services.sound, m_langueVue);
}

QString VoirFrm::texte() const
{
    return m_voirTexte->text();
}

bool VoirFrm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_drapeau && event->type() == QEvent::MouseButtonPress) {
        // Returning true consumes the press, so the label never sees it. Every other event goes to
        // the base filter.
        m_mnuVoirQuoi->popup(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        return true;
    }
    return DialogWindow::eventFilter(watched, event);
}
