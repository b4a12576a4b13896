#pragma once

#include "ui/DialogWindow.h"
#include "ui/TwipScale.h"
#include "writing/ChineseText.h"
#include "writing/StrokeAnimation.h"
#include "writing/StrokeData.h"

#include <QPointer>

#include <chrono>
#include <memory>
#include <optional>

class CharacterStrip;
class QLabel;
class QPushButton;
class StrokeLibrary;
class TraceQuiz;
class WritingBox;
struct Services;
struct Session;

// The writing window: a character of a text written stroke by stroke in the calligraphy box, each
// stroke along its median and numbered, with its pinyin and the text's sound; "Rejouer" writes it
// again, "Suivant" goes to the text's next character that has strokes, "À vous" lets the learner
// trace it (a wrong stroke flashes, the right one is hinted after three misses, "Bravo" or the number
// of hints at the end). Closes on "Ok", Enter, Escape and as soon as it loses the focus. Time comes from
// the injected clock.
class WritingWindow : public DialogWindow
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kFrameMs {20};
    static constexpr std::chrono::milliseconds kFlashMs {450};

    // The window on character `index` of `text`, whose strokes `library` has.
    WritingWindow(const Session& session, Services& services, const TwipScale& scale,
                  std::shared_ptr<const StrokeLibrary> library, ChineseText text, int index, QWidget* parent = nullptr);
    ~WritingWindow() override;

    const ChineseText& text() const { return m_text; }
    int index() const { return m_index; }
    char32_t character() const;
    bool tracing() const { return m_quiz != nullptr; }
    const TraceQuiz* quiz() const { return m_quiz; }
    StrokeAnimation::State animationState() const { return m_state; }
    QString message() const;

    // Shows character `index` of the text (one with strokes) and writes it.
    bool showCharacter(int index);
    void replay();
    void next();
    void trace();

Q_SIGNALS:
    // A tracing began (the quiz is the window's, until the next character or replay).
    void tracingStarted(TraceQuiz* quiz);

private:
    void buildUi();
    void connectSignals();
    void tick(int generation);
    void stopTracing();
    void pathDrawn(const QList<QPointF>& path);
    void setMessage(const QString& text);
    void showTracingState();

    const Session& m_session;
    Services& m_services;
    TwipScale m_scale;
    std::shared_ptr<const StrokeLibrary> m_library;
    ChineseText m_text;
    int m_index {0};
    std::optional<Traits::CharacterStrokes> m_strokes;
    StrokeAnimation m_animation;
    StrokeAnimation::State m_state;
    std::chrono::milliseconds m_start {0};
    int m_generation {0}; // of the animation and the flash under way: an older frame does nothing
    TraceQuiz* m_quiz {nullptr};

    CharacterStrip* m_strip {nullptr};
    QLabel* m_pinyin {nullptr};
    WritingBox* m_box {nullptr};
    QLabel* m_message {nullptr};
    QPushButton* m_replay {nullptr};
    QPushButton* m_next {nullptr};
    QPushButton* m_trace {nullptr};
    QPushButton* m_ok {nullptr};
};
