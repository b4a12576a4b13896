#include "writing/WritingLauncher.h"

#include "core/Session.h"
#include "games/CharacterPicture.h"
#include "ui/OpenWindows.h"
#include "writing/ChineseText.h"
#include "writing/StrokeLibrary.h"
#include "writing/TraceMatcher.h"
#include "writing/WritingWindow.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QShortcut>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
// The character column holds twelve characters, one under the other.
constexpr int kColumnRows = 12;
// The stroke data is read this long after the column is first watched, in the program's idle time, so
// that neither the start nor the learner's first click waits for it.
constexpr int kReadAheadMs = 1500;
} // namespace

WritingLauncher::WritingLauncher(Session& session, Services& services, FileLookup& files, const TwipScale& scale,
                                 OpenWindows* windows, std::function<Database*()> corpus, QWidget* host)
    : QObject(host)
    , m_session(session)
    , m_services(services)
    , m_files(files)
    , m_scale(scale)
    , m_windows(windows)
    , m_corpus(std::move(corpus))
    , m_host(host)
{
}

std::shared_ptr<const StrokeLibrary> WritingLauncher::library()
{
    // Read once; a tree without stroke data is looked at again next time (it may have been made since).
    if (!m_library || m_library->isEmpty()) {
        const QString file = StrokeLibrary::find(m_session, m_files);
        m_library = std::make_shared<const StrokeLibrary>(file.isEmpty() ? StrokeLibrary() : StrokeLibrary::load(file));
    }
    return m_library;
}

bool WritingLauncher::open(int num, int index, QWidget* from)
{
    Database* corpus = m_corpus ? m_corpus() : nullptr;
    if (!corpus || index < 0)
        return false;
    const std::shared_ptr<const StrokeLibrary> lib = library();
    ChineseText text;
    if (lib->isEmpty() || !readChineseText(*corpus, num, &text) || index >= text.characters.size()
        || !lib->contains(text.characters[index]))
        return false;
    // One writing window at a time: the one open gives way.
    if (m_window)
        m_window->requestClose();
    if (m_windows && m_windows->waiting())
        return false;
    QWidget* parent = from ? from->window() : m_host;
    auto* w = new WritingWindow(m_session, m_services, m_scale, lib, std::move(text), index, parent);
    m_window = w;
    connect(w, &WritingWindow::tracingStarted, this,
            [this](TraceQuiz* quiz) { connect(quiz, &TraceQuiz::traced, this, &WritingLauncher::traced); });
    if (m_windows) {
        m_windows->showSingle<WritingWindow>([w] { return w; });
        m_windows->wait(w, {});
    } else {
        w->show();
        w->activateWindow();
    }
    return true;
}

WritingLauncher::Opener WritingLauncher::opener()
{
    return [self = QPointer<WritingLauncher>(this)](int num, int index, QWidget* from) {
        return self && self->open(num, index, from);
    };
}

void WritingLauncher::watchColumn(CharacterPicture* column)
{
    m_column = column;
    column->installEventFilter(this);
    QTimer::singleShot(kReadAheadMs, this, [this] { library(); });
    column->setToolTip(u"Les caractères chinois du texte. Clic : écrire le caractère et écouter le texte en chinois "
                       u"(Ctrl+E) ; clic droit : options."_s);
    auto* key = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_E), m_host);
    key->setObjectName(u"EcrireCaractere"_s);
    connect(key, &QShortcut::activated, this, [this] {
        if (!columnShowsText())
            return;
        for (int i = 0; i < kColumnRows; ++i) {
            if (open(m_session.NumTexte, i, m_host))
                return;
        }
    });
}

bool WritingLauncher::columnShowsText() const
{
    // The text's own picture, not the neutral one shown until the Chinese is found, nor a stale one.
    if (!m_column || !m_column->isVisible() || m_session.NumTexte <= 0)
        return false;
    return QFileInfo(m_column->pictureFile())
               .fileName()
               .compare(u"CH%1.BMP"_s.arg(m_session.NumTexte, 3, 10, QChar(u'0')), Qt::CaseInsensitive)
        == 0;
}

bool WritingLauncher::eventFilter(QObject* watched, QEvent* event)
{
    // The event's type first: while the column is being destroyed it is no longer a CharacterPicture, and
    // comparing it through the guarded pointer would cast it to one.
    if (event->type() == QEvent::MouseButtonPress && watched == m_column) {
        const auto* e = static_cast<QMouseEvent*>(event);
        if (e->button() == Qt::LeftButton && columnShowsText() && m_column->height() > 0) {
            const int row = int(e->position().y() * kColumnRows / m_column->height());
            if (open(m_session.NumTexte, row, m_host))
                return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

WritingWindow* WritingLauncher::window() const
{
    return m_window;
}
