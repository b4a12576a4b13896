/*
 * Writes the setup program's messages, its progress and its closing summary to the terminal. Every
 * text goes through Affichable first, which turns control and invisible format characters into
 * visible escapes. Before writing anything, say and complain close any bar that is still drawn.
 * progress has two modes: plain "avancement" lines when setProgressLines is on, or otherwise a bar
 * redrawn in place with a carriage return, and only when stdout is a terminal. Both modes limit
 * how often they redraw, but always write the final step.
 */
#include "Terminal.h"

#include <QLocale>

#include <unistd.h>

using namespace Qt::StringLiterals;

QString Affichable(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        // U+200D, the zero width joiner, is kept because it joins characters into a single emoji.
        const bool invisible
            = c.category() == QChar::Other_Control || (c.category() == QChar::Other_Format && c.unicode() != 0x200D);
        if (!invisible)
            out += c;
        else if (c.unicode() < 0x100)
            out += u"\\x"_s + QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0');
        else
            out += u"\\u"_s + QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0');
    }
    return out;
}

Terminal::Terminal()
    : m_interactive(::isatty(STDOUT_FILENO) == 1)
{
}

void Terminal::say(const QString& text)
{
    // Closing the bar first makes the message start on a line of its own instead of after the bar.
    endProgress();
    std::fprintf(stdout, "%s\n", qPrintable(Affichable(text)));
    std::fflush(stdout);
}

void Terminal::complain(const QString& text)
{
    endProgress();
    std::fprintf(stderr, "%s\n", qPrintable(Affichable(text)));
    std::fflush(stderr);
}

void Terminal::progress(const QString& label, int done, int total)
{
    if (m_lines && total > 0) {
        // At most one line is written every 100 ms, but the final line (done equal to total) is
        // always written.
        if (done < total && m_lastDraw.isValid() && m_lastDraw.elapsed() < 100)
            return;
        m_lastDraw.start();
        std::fprintf(stdout, "avancement %d/%d\n", done, total);
        std::fflush(stdout);
        return;
    }
    if (!m_interactive || total <= 0)
        return;
    // The first draw, when no bar is shown yet, and the final one are never skipped. Draws in
    // between are at least 80 ms apart.
    if (m_barShown && done < total && m_lastDraw.isValid() && m_lastDraw.elapsed() < 80)
        return;
    m_lastDraw.start();
    constexpr int kWidth = 32;
    // Example: 5 done of 20 gives 8 '#' out of 32 and shows 25 %.
    const int filled = done * kWidth / total;
    const QString bar = QString(filled, u'#') + QString(kWidth - filled, u'-');
    // The bar ends without a newline, so the next draw overwrites it after the carriage return.
    // endProgress ends the line.
    std::fprintf(stdout, "\r%s [%s] %3d %% %d/%d", qPrintable(label), qPrintable(bar), done * 100 / total, done, total);
    std::fflush(stdout);
    m_barShown = true;
}

void Terminal::endProgress()
{
    if (m_barShown) {
        std::fprintf(stdout, "\n");
        std::fflush(stdout);
        m_barShown = false;
    }
}

void Terminal::summary(const BuildReport& report)
{
    endProgress();
    const QLocale french(QLocale::French);
    // Faults mean nothing was written, so the summary lists only them and says nothing else.
    if (!report.faults.isEmpty()) {
        complain(u"Ressources : rien n'a été écrit, %1 défaut(s) à corriger :"_s.arg(report.faults.size()));
        for (const QString& f : report.faults)
            complain(u"  "_s + f);
        return;
    }
    // Nothing made and nothing failed: every file was already up to date.
    if (report.made == 0 && report.failures.isEmpty()) {
        say(u"Ressources : les %1 fichiers sont à jour (%2 s)."_s.arg(report.upToDate)
                .arg(french.toString(report.elapsedMs / 1000.0, 'f', 1)));
        return;
    }
    QStringList kinds;
    // One "count name" entry for each kind of file made, such as "12 " followed by the kind's
    // name.
    for (const auto& [kind, count] : report.madeByKind)
        kinds << u"%1 %2"_s.arg(count).arg(kindName(kind));
    say(u"Ressources : %1 fichier(s) faits en %2 s (%3), %4 déjà à jour."_s.arg(report.made)
            .arg(french.toString(report.elapsedMs / 1000.0, 'f', 1), kinds.join(u", "_s))
            .arg(report.upToDate));
    if (report.linked > 0)
        say(u"  dont %1 repris par un lien à l'arbre déjà fait, sans être refaits."_s.arg(report.linked));
    for (const QString& w : report.warnings)
        say(u"  attention : "_s + w);
    if (!report.failures.isEmpty()) {
        complain(u"Ressources : %1 fichier(s) n'ont pas pu être faits :"_s.arg(report.failures.size()));
        for (const QString& f : report.failures)
            complain(u"  "_s + f);
    }
}
