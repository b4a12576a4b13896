#pragma once

#include "ui/TwipScale.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class CharacterPicture;
class Database;
class FileLookup;
class OpenWindows;
class QWidget;
class StrokeLibrary;
class WritingWindow;
struct Services;
struct Session;

// Opens the writing window on a character of a text, from wherever the text's characters are shown:
// the character column of the main window (a click on a character, or Ctrl+E for the first one), the
// view window and the search window. Owns the stroke data, read from the resource tree the first time
// it is needed. A character without strokes opens nothing: its picture stays as it is and the caller
// does what a click did before.
class WritingLauncher : public QObject
{
    Q_OBJECT
public:
    // How a window opens the writing window: text number, character index, the window clicked in.
    using Opener = std::function<bool(int num, int index, QWidget* from)>;

    WritingLauncher(Session& session, Services& services, FileLookup& files, const TwipScale& scale,
                    OpenWindows* windows, std::function<Database*()> corpus, QWidget* host);

    // Opens the window on character `index` of text `num`, over `from` (the window clicked in, which the
    // writing window belongs to, so that it stays open beneath). False when the text or its character
    // has no strokes, or while another window is waited for.
    bool open(int num, int index, QWidget* from);
    Opener opener();

    // A left click on a character of the column opens it (the window plays the text's sound, as the
    // click did); Ctrl+E on the host opens the first character. Only while the column shows the
    // characters of the text being played.
    void watchColumn(CharacterPicture* column);

    // The stroke data (read on first use; empty when the tree has none).
    std::shared_ptr<const StrokeLibrary> library();
    WritingWindow* window() const;

    // The number a character traced goes to the learner's records under, after the eight games'.
    static constexpr int kTraceGame = 9;

Q_SIGNALS:
    // A character of text `num` traced to its end in any window opened here: `hints` of its `strokes`
    // had to be shown.
    void traced(int num, int hints, int strokes, bool success);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool columnShowsText() const;

    Session& m_session;
    Services& m_services;
    FileLookup& m_files;
    TwipScale m_scale;
    OpenWindows* m_windows;
    std::function<Database*()> m_corpus;
    QWidget* m_host;
    QPointer<CharacterPicture> m_column;
    std::shared_ptr<const StrokeLibrary> m_library;
    QPointer<WritingWindow> m_window;
};
