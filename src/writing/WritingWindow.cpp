/*
 * Runs the writing dialog for one text: a strip of its characters, the pinyin, a WritingBox, a
 * message line and four buttons. showCharacter loads a character's strokes into the box and
 * replays its animation, which advances by clock callbacks. Tracing replaces the animation with a
 * TraceQuiz: each path the box emits goes to the quiz, and the box and message follow its state.
 * Each timer callback carries the value m_generation had when it was set and does nothing if that
 * value has changed, so replay, trace and each new miss cancel what is pending.
 */
#include "writing/WritingWindow.h"

#include "audio/Sons.h"
#include "core/Clock.h"
#include "core/Services.h"
#include "core/Session.h"
#include "writing/CharacterStrip.h"
#include "writing/StrokeLibrary.h"
#include "writing/TraceMatcher.h"
#include "writing/WritingBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// Geometry in twips.
constexpr double kBoite = 4800;
constexpr double kBandeau = 720;
constexpr double kLargeurBouton = 1300;
constexpr double kHauteurBouton = 420;
constexpr double kPolicePinyin = 20;
constexpr double kPoliceMessage = 11;

// count(1, …) gives "1 trait"; 0, 2 and more take the plural.
QString count(int n, const QString& one, const QString& many)
{
    return u"%1 %2"_s.arg(n).arg(n == 1 ? one : many);
}
} // namespace

WritingWindow::WritingWindow(const Session& session, Services& services, const TwipScale& scale,
                             std::shared_ptr<const StrokeLibrary> library, ChineseText text, int index, QWidget* parent)
    : DialogWindow(parent)
    , m_session(session)
    , m_services(services)
    , m_scale(scale)
    , m_library(std::move(library))
    , m_text(std::move(text))
{
    setObjectName(u"WritingWindow"_s);
    setCloseOnFocusLoss(true);
    buildUi();
    connectSignals();
    // The widgets must exist before showCharacter fills them. JoueSon runs here once for the
    // window, not again per character.
    showCharacter(index);
    JoueSon(m_services.sound, CheminSonTexte(m_session, u"CH"_s, m_text.num));
}

WritingWindow::~WritingWindow() = default;

void WritingWindow::buildUi()
{
    setWindowTitle(u"Écrire en chinois"_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);

    m_strip = new CharacterStrip(this);
    m_strip->setToolTip(u"Les caractères du texte : cliquez pour en écrire un"_s);
    m_strip->setFixedHeight(m_scale.px(kBandeau));
    QList<bool> writable;
    for (char32_t c : std::as_const(m_text.characters))
        writable << (m_library && m_library->contains(c));
    m_strip->setCharacters(m_text.characters, writable);

    m_pinyin = new QLabel(this);
    m_pinyin->setObjectName(u"pinyinLabel"_s);
    m_pinyin->setAlignment(Qt::AlignCenter);
    m_pinyin->setToolTip(u"Le pinyin du caractère, avec son ton"_s);
    QFont pf(u"Arial"_s);
    pf.setPointSizeF(m_scale.points(kPolicePinyin));
    pf.setBold(true);
    m_pinyin->setFont(pf);

    m_box = new WritingBox(this);
    m_box->setFixedSize(m_scale.px(kBoite), m_scale.px(kBoite));
    m_box->setToolTip(
        u"Regardez le caractère s'écrire ; avec « À vous », tracez chaque trait à la souris ou au stylet"_s);

    m_message = new QLabel(this);
    m_message->setObjectName(u"messageLabel"_s);
    m_message->setAlignment(Qt::AlignCenter);
    QFont mf = m_message->font();
    mf.setPointSizeF(m_scale.points(kPoliceMessage));
    mf.setBold(true);
    m_message->setFont(mf);

    const auto button = [this](const QString& caption, const QString& name, const QString& tip) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setToolTip(tip);
        b->setFixedSize(m_scale.px(kLargeurBouton), m_scale.px(kHauteurBouton));
        return b;
    };
    m_replay = button(u"&Rejouer"_s, u"replayButton"_s, u"Écrire le caractère encore une fois"_s);
    m_next = button(u"&Suivant"_s, u"nextButton"_s, u"Le caractère suivant du texte"_s);
    m_trace = button(u"À &vous"_s, u"traceButton"_s, u"Tracer le caractère vous-même, trait par trait"_s);
    m_ok = button(u"Ok"_s, u"okButton"_s, u"Quitte et retourne au jeu"_s);
    m_ok->setDefault(true);
    // "Suivant" when the text has another character to write.
    m_next->setEnabled(std::count(writable.cbegin(), writable.cend(), true) > 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_replay);
    buttons->addWidget(m_next);
    buttons->addWidget(m_trace);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_strip);
    layout->addWidget(m_pinyin);
    layout->addWidget(m_box, 0, Qt::AlignHCenter);
    layout->addWidget(m_message);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void WritingWindow::connectSignals()
{
    connect(m_replay, &QPushButton::clicked, this, &WritingWindow::replay);
    connect(m_next, &QPushButton::clicked, this, &WritingWindow::next);
    connect(m_trace, &QPushButton::clicked, this, &WritingWindow::trace);
    connect(m_ok, &QPushButton::clicked, this, &DialogWindow::requestClose);
    // "Ok" is also what Escape presses.
    setCancelButton(m_ok);
    connect(m_strip, &CharacterStrip::characterClicked, this, &WritingWindow::showCharacter);
    connect(m_box, &WritingBox::pathDrawn, this, &WritingWindow::pathDrawn);
}

char32_t WritingWindow::character() const
{
    // 0 when no character is shown or the index is out of range.
    return m_index >= 0 && m_index < m_text.characters.size() ? m_text.characters[m_index] : 0;
}

QString WritingWindow::message() const
{
    return m_message->text();
}

void WritingWindow::setMessage(const QString& text)
{
    m_message->setText(text);
}

bool WritingWindow::showCharacter(int index)
{
    // On failure nothing changes and false is returned, which next relies on to skip characters
    // without strokes.
    if (index < 0 || index >= m_text.characters.size() || !m_library)
        return false;
    auto strokes = m_library->strokes(m_text.characters[index]);
    if (!strokes)
        return false;
    m_index = index;
    m_strokes = std::move(strokes);
    m_strip->setCurrent(index);
    m_pinyin->setText(m_text.pinyinOf(index));
    m_box->setCharacter(&*m_strokes);
    // A new StrokeAnimation sized to this character's strokes, replayed from its start.
    m_animation = StrokeAnimation(int(m_strokes->strokes.size()));
    replay();
    return true;
}

void WritingWindow::replay()
{
    if (!m_strokes)
        return;
    // Replaying leaves tracing: the quiz goes and drawing is turned off before the clock restarts.
    stopTracing();
    m_start = m_services.clock.now();
    m_state = {};
    m_box->showAnimation(m_state);
    setMessage(count(m_animation.strokes(), u"trait"_s, u"traits"_s));
    // A new generation, so ticks left from an earlier replay return at once.
    const int generation = ++m_generation;
    m_services.clock.after(kFrameMs, this, [this, generation] { tick(generation); });
}

void WritingWindow::tick(int generation)
{
    // Ticks also stop once a quiz exists; otherwise one frame schedules the next until the state
    // is finished.
    if (generation != m_generation || m_quiz)
        return;
    m_state = m_animation.stateAt(m_services.clock.now() - m_start);
    m_box->showAnimation(m_state);
    if (!m_state.finished)
        m_services.clock.after(kFrameMs, this, [this, generation] { tick(generation); });
}

void WritingWindow::next()
{
    const int n = int(m_text.characters.size());
    // Tries the following characters in turn, wrapping. With 5 characters at index 3, it tries 4,
    // 0, 1, 2 and finally 3 itself, stopping at the first with strokes.
    for (int step = 1; step <= n; ++step) {
        if (showCharacter((m_index + step) % n))
            return;
    }
}

void WritingWindow::stopTracing()
{
    m_box->setDrawing(false);
    m_box->showMissed({});
    if (m_quiz) {
        // deleteLater defers the deletion to the event loop. m_quiz is cleared now so nothing here
        // reaches the quiz again.
        m_quiz->deleteLater();
        m_quiz = nullptr;
    }
}

void WritingWindow::trace()
{
    if (!m_strokes)
        return;
    stopTracing();
    ++m_generation; // ends the animation under way
    m_quiz = new TraceQuiz(m_text.num, *m_strokes, this);
    m_box->setDrawing(true);
    showTracingState();
    // Emitted once the quiz exists and before any path is submitted, so a listener can connect to
    // its signals in time.
    Q_EMIT tracingStarted(m_quiz);
}

void WritingWindow::showTracingState()
{
    if (!m_quiz)
        return;
    // The stroke due is passed as the hint only while it is hinted. After the last stroke,
    // current() equals the stroke count, so every stroke is drawn inked.
    m_box->showTracing(m_quiz->current(), m_quiz->hinted() ? m_quiz->current() : -1);
    if (m_quiz->finished()) {
        m_box->setDrawing(false);
        setMessage(m_quiz->hints() == 0 ? u"Bravo"_s
                                        : u"Terminé : "_s + count(m_quiz->hints(), u"indice"_s, u"indices"_s));
    } else if (m_quiz->hinted()) {
        setMessage(u"Suivez le trait %1 montré"_s.arg(m_quiz->current() + 1));
    } else {
        setMessage(u"Tracez le trait %1 sur %2"_s.arg(m_quiz->current() + 1).arg(m_quiz->strokeCount()));
    }
}

void WritingWindow::pathDrawn(const QList<QPointF>& path)
{
    if (!m_quiz)
        return;
    const TraceMatcher::Verdict v = m_quiz->submit(path);
    // Other verdicts show the path for kFlashMs. A second miss within that time takes a new
    // generation, so the first timer clears nothing and the newer path stays its full time.
    if (v != TraceMatcher::Verdict::Right && v != TraceMatcher::Verdict::TooShort) {
        // The missed path flashes, then goes.
        m_box->showMissed(path);
        const int generation = ++m_generation;
        m_services.clock.after(kFlashMs, this, [this, generation] {
            if (generation == m_generation)
                m_box->showMissed({});
        });
    } else {
        m_box->showMissed({});
    }
    showTracingState();
}
