#pragma once

#include <QLabel>

#include <array>

class QTimer;
class FileLookup;
class SoundOutput;
struct Session;

// The main window's logo `Logo`: six pictures turned by its timer `Timer1`, one frame every 100 ms. It
// turns once at each new game unless LogoPrincipaleFixe holds it still; at the end of a turn it clicks
// ("clak1.wav") when the rules are not repeated and the third language is played. A press is reported
// (pressed) for the window to act on.
class Logo : public QLabel
{
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 100; // one frame
    static constexpr int kFrames = 6;

    Logo(Session& session, SoundOutput& sound, FileLookup& files, QWidget* parent = nullptr);

    // One turn, unless the logo is set to stay still.
    void LogoTourneUneFois();
    // The option LogoPrincipaleFixe was chosen or loaded: still on its first frame, or turning.
    void applyFixed();
    // The frames are read again at the logo's size (after a layout).
    void resetFrames();
    // One step of the turn.
    void Timer1_Timer();

Q_SIGNALS:
    void pressed(Qt::MouseButton button);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPixmap frame(int n);

    Session& m_session;
    SoundOutput& m_sound;
    FileLookup& m_files;
    QTimer* m_timer1 {nullptr};
    std::array<QPixmap, kFrames> m_frames; // LOGOT0 … LOGOT5 at the logo's size
};
