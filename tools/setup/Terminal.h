#pragma once

#include "ResourceBuilder.h"

#include <QElapsedTimer>
#include <QString>

#include <cstdio>

// `text` as it may be written on a terminal: control and invisible format characters (an escape
// sequence in a file name would otherwise retitle the window or move the cursor) written as \x1B or
// \u202E.
QString Affichable(const QString& text);

// The setup program's terminal: a progress bar redrawn in place when the output is a terminal, and
// the closing summary of a run.
class Terminal
{
public:
    Terminal();

    void say(const QString& text);
    void complain(const QString& text);

    // Redraws the bar; `label` names the work in progress.
    void progress(const QString& label, int done, int total);
    // Writes the progress as lines "avancement DONE/TOTAL" instead, for the program that started this
    // one and shows it on its own window.
    void setProgressLines(bool on) { m_lines = on; }
    // Ends the bar's line.
    void endProgress();

    // The summary of a resource run: what was made, how long it took, what went wrong.
    void summary(const BuildReport& report);

private:
    bool m_interactive {false};
    bool m_lines {false};
    bool m_barShown {false};
    QElapsedTimer m_lastDraw;
};
