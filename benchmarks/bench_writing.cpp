// The writing window in the real main window, on the real corpus, pictures and stroke data: a click on
// the first character of the column up to the writing window shown and painted (median, budget 30 ms;
// the first open apart: it pays for Qt's first use of the window's fonts and widgets, the stroke data being
// read ahead while the learner looks at the text), each frame of the animation of the character
// with the most strokes (the clock moved on by a frame, then the box painted again: median and 95th
// percentile, budget 4 ms), and the size of the stroke data (budget 2 MB). Waits run in virtual time.
// With --shots DIR (under an X server), writes a picture of the screen at moments of a character being
// written and of one being traced.
//
// bench_writing --config DIR --resources DIR [--opens N] [--shots DIR]

#include "Mesure.h"
#include "ProgramUnderBench.h"
#include "consult/VoirFrm.h"
#include "core/FileLookup.h"
#include "core/Session.h"
#include "games/CharacterPicture.h"
#include "mainwindow/Demarage.h"
#include "mainwindow/VklanguesFrm.h"
#include "store/Corpus.h"
#include "store/Locations.h"
#include "writing/CharacterStrip.h"
#include "writing/ChineseText.h"
#include "writing/StrokeLibrary.h"
#include "writing/TraceMatcher.h"
#include "writing/WritingBox.h"
#include "writing/WritingLauncher.h"
#include "writing/WritingWindow.h"

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr double kBudgetOpenMs = 30.0;
constexpr double kBudgetFrameMs = 4.0;
constexpr double kBudgetDataMb = 2.0;

double percentile95(std::vector<double> v)
{
    if (v.empty())
        return 0.0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, v.size() * 95 / 100)];
}

void press(QWidget* w, QEvent::Type type, QPointF at)
{
    QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

void click(QWidget* w, QPointF at)
{
    press(w, QEvent::MouseButtonPress, at);
    press(w, QEvent::MouseButtonRelease, at);
}

// Draws a path given in box units with the mouse.
void draw(WritingBox* box, const QList<QPointF>& path)
{
    const QList<QPointF> points = Traits::resample(path, 40);
    press(box, QEvent::MouseButtonPress, box->toWidget(points.first()));
    for (qsizetype i = 1; i < points.size(); ++i)
        press(box, QEvent::MouseMove, box->toWidget(points[i]));
    press(box, QEvent::MouseButtonRelease, box->toWidget(points.last()));
}

void closeWindow(WritingWindow* w)
{
    w->requestClose();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The first text whose characters are exactly `hanzi`; 0 when there is none.
int textOf(Database& corpus, const QString& hanzi)
{
    for (int num = 1; num <= 600; ++num) {
        ChineseText t;
        if (readChineseText(corpus, num, &t) && QString::fromUcs4(t.characters.data(), t.characters.size()) == hanzi)
            return num;
    }
    return 0;
}

// Lets the X server show what was painted, then takes the whole screen.
bool shoot(const QString& file)
{
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(30);
    }
    const bool ok = QGuiApplication::primaryScreen()->grabWindow(0).save(file);
    std::printf("%s%s\n", ok ? "" : "échec : ", qPrintable(file));
    return ok;
}

int shots(VklanguesFrm* main, FakeServices& fakes, const QString& dir)
{
    QDir().mkpath(dir);
    WritingLauncher* launcher = main->writing();
    Database& corpus = main->corpus()->database();
    bool ok = true;

    // 猫 written, stroke after stroke.
    const int cat = textOf(corpus, u"猫"_s);
    if (!cat || !launcher->open(cat, 0, main))
        return 1;
    WritingWindow* w = launcher->window();
    std::chrono::milliseconds shown {0};
    int n = 0;
    for (const std::chrono::milliseconds at : {300ms, 1900ms, 3800ms, 6000ms}) {
        fakes.clock.advance(at - shown);
        shown = at;
        ok = shoot(QDir(dir).filePath(u"ecriture-%1.png"_s.arg(++n))) && ok;
    }
    closeWindow(w);

    // 马 traced: the first stroke right, a stroke upside down that flashes, a hint after three misses,
    // the end with its hint.
    const int horse = textOf(corpus, u"马"_s);
    if (!horse || !launcher->open(horse, 0, main))
        return 1;
    w = launcher->window();
    fakes.clock.advance(3000ms);
    click(w->findChild<QPushButton*>(u"traceButton"_s), {5, 5});
    auto* box = w->findChild<WritingBox*>(u"writingBox"_s);
    const Traits::CharacterStrokes& c = w->quiz()->character();
    ok = shoot(QDir(dir).filePath(u"trace-1.png"_s)) && ok;
    draw(box, c.strokes[0].median);
    ok = shoot(QDir(dir).filePath(u"trace-2.png"_s)) && ok;
    QList<QPointF> upward = c.strokes[1].median;
    std::reverse(upward.begin(), upward.end());
    draw(box, upward);
    ok = shoot(QDir(dir).filePath(u"trace-3.png"_s)) && ok;
    fakes.clock.advance(WritingWindow::kFlashMs);
    draw(box, upward);
    draw(box, c.strokes[2].median);
    fakes.clock.advance(WritingWindow::kFlashMs);
    ok = shoot(QDir(dir).filePath(u"trace-4.png"_s)) && ok;
    for (qsizetype s = 1; s < c.strokes.size(); ++s)
        draw(box, c.strokes[s].median);
    ok = shoot(QDir(dir).filePath(u"trace-5.png"_s)) && ok;
    closeWindow(w);

    // "Voir en Chinois" with the text's characters, and the writing window opened from one of them.
    main->findChild<QAction*>(u"MnuVoir1"_s)->trigger();
    auto* voir = main->findChild<VoirFrm*>();
    if (!voir)
        return 1;
    ok = shoot(QDir(dir).filePath(u"voir.png"_s)) && ok;
    auto* strip = voir->findChild<CharacterStrip*>(u"characterStrip"_s);
    click(strip, strip->cell(int(strip->count()) - 1).center());
    fakes.clock.advance(10s);
    ok = shoot(QDir(dir).filePath(u"voir-ecriture.png"_s)) && ok;
    voir->requestClose();

    main->findChild<QAction*>(u"MnuApropos"_s)->trigger();
    ok = shoot(QDir(dir).filePath(u"apropos.png"_s)) && ok;
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOptions({{u"config"_s, u"Settings directory."_s, u"DIR"_s},
                       {u"resources"_s, u"Resource tree."_s, u"DIR"_s},
                       {u"opens"_s, u"Windows opened."_s, u"N"_s, u"30"_s},
                       {u"shots"_s, u"Folder of the screenshots (under an X server)."_s, u"DIR"_s}});
    parser.process(app);
    const int opens = std::max(1, parser.value(u"opens"_s).toInt());

    ProgramUnderBench program(parser.value(u"config"_s), parser.value(u"resources"_s));
    VklanguesFrm* main = program.start("bench_writing");
    if (!main)
        return 2;
    FakeServices& fakes = program.fakes;
    const Session& session = program.session;
    main->show();
    QCoreApplication::processEvents();
    if (parser.isSet(u"shots"_s))
        return shots(main, fakes, parser.value(u"shots"_s));

    bool overBudget = false;
    FileLookup files;
    const QString data = StrokeLibrary::find(session, files);
    const double mb = double(QFileInfo(data).size()) / (1024.0 * 1024.0);
    const StrokeLibrary library = StrokeLibrary::load(data);
    std::printf("stroke data: %.2f MB for %lld characters (budget %.0f MB)\n", mb, qlonglong(library.size()),
                kBudgetDataMb);
    overBudget = overBudget || library.isEmpty() || mb > kBudgetDataMb;

    // The learner looks at the text before his first click: the program idle for two seconds, in which it
    // reads the stroke data ahead.
    QElapsedTimer idle;
    idle.start();
    while (idle.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
    // A click on the first character of the column, up to the window painted.
    auto* column = main->findChild<CharacterPicture*>(u"Caligraphie"_s);
    WritingLauncher* launcher = main->writing();
    std::vector<double> openTimes;
    double first = 0.0;
    for (int i = 0; i <= opens; ++i) {
        QElapsedTimer timer;
        timer.start();
        click(column, QPointF(column->width() / 2.0, column->height() / 24.0));
        QCoreApplication::processEvents();
        WritingWindow* w = launcher->window();
        if (w)
            w->repaint(); // painted whole, whatever the platform has done of it yet
        const double ms = msSince(timer);
        if (!w) {
            std::fprintf(stderr, "bench_writing: no writing window for text %d (open %d), the column showing %s\n",
                         int(session.NumTexte), i, qPrintable(column->pictureFile()));
            return 2;
        }
        if (i == 0)
            first = ms;
        else
            openTimes.push_back(ms);
        closeWindow(w);
    }
    const double open = median(openTimes);
    std::printf("writing window, open: median %.2f ms over %zu opens, the first %.2f ms (budget %.0f ms)\n", open,
                openTimes.size(), first, kBudgetOpenMs);
    overBudget = overBudget || open > kBudgetOpenMs;

    // The character of the corpus with the most strokes, written frame by frame.
    Database& corpus = main->corpus()->database();
    int bestText = 0;
    int bestIndex = 0;
    qsizetype bestStrokes = 0;
    for (int num = 1; num <= 600; ++num) {
        ChineseText t;
        if (!readChineseText(corpus, num, &t))
            continue;
        for (int i = 0; i < t.characters.size(); ++i) {
            const auto s = library.strokes(t.characters[i]);
            if (s && s->strokes.size() > bestStrokes) {
                bestStrokes = s->strokes.size();
                bestText = num;
                bestIndex = i;
            }
        }
    }
    if (!launcher->open(bestText, bestIndex, main))
        return 2;
    WritingWindow* w = launcher->window();
    auto* box = w->findChild<WritingBox*>(u"writingBox"_s);
    QCoreApplication::processEvents();
    std::vector<double> frames;
    while (!w->animationState().finished) {
        QElapsedTimer timer;
        timer.start();
        fakes.clock.advance(WritingWindow::kFrameMs);
        box->repaint();
        frames.push_back(msSince(timer));
    }
    const int side = box->width();
    closeWindow(w);
    const double frame = median(frames);
    const double frame95 = percentile95(frames);
    std::printf("writing window, frame: median %.2f ms, 95th percentile %.2f ms over %zu frames of a character of "
                "%lld strokes in a box of %d pixels (budget %.0f ms)\n",
                frame, frame95, frames.size(), qlonglong(bestStrokes), side, kBudgetFrameMs);
    overBudget = overBudget || frame95 > kBudgetFrameMs;
    return overBudget ? 1 : 0;
}
