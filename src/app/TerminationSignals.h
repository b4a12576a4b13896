#pragma once

#include <QObject>

// SIGTERM (the end of the desktop session, a shutdown), SIGINT (Ctrl+C in a terminal) and SIGHUP (the
// terminal closed) asked to end the program. The handler itself only notes the signal and writes one byte
// into a pipe; the event loop reads it and tells `requested`, where the program ends as a learner's
// "Quitter la session" does. Once the program has ended that way, the destruction of this object (the
// last thing main does) ends the process by the same signal, so that whoever sent it sees it obeyed.
class TerminationSignals : public QObject
{
    Q_OBJECT
public:
    TerminationSignals();
    // Ends the process by the signal received, if any, once everything else has gone.
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // Takes the three signals and tells each through `requested`, from the event loop. Needs the
    // application object.
    void listen();
    // Takes the three signals and only notes them (a run without an event loop, such as the export).
    static void catchSignals();
    // The signal received, 0 while none was.
    static int received();

Q_SIGNALS:
    void requested(int signal);

private:
    void read();

    // The read end of the pipe, watched by a notifier that goes with the application object.
    int m_readEnd {-1};
};
