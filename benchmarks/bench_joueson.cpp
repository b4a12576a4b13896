// How long JoueSon keeps its caller: the time of each call on a real WAV file, the player running
// as in the program. Prints the first call (which starts the player), then the median and worst of
// the following calls.
#include "Fixtures.h"
#include "audio/QtSoundOutput.h"
#include "audio/Sons.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int calls = argc > 1 ? std::max(1, atoi(argv[1])) : 200;
    QTemporaryDir dir;
    const QString first = dir.filePath(u"SonsFr/FR042.Wav"_s);
    const QString second = dir.filePath(u"SonsGb/GB042.Wav"_s);
    if (!dir.isValid() || !writeFixtureWav(first, 4000, 440) || !writeFixtureWav(second, 4000, 660)) {
        std::fprintf(stderr, "bench_joueson: cannot write the sound files\n");
        return 2;
    }

    const int gap = qEnvironmentVariableIntValue("BENCH_GAP_MS");
    const unsigned long gapMs = gap > 0 ? static_cast<unsigned long>(gap) : 30UL;
    QtSoundOutput out;
    QElapsedTimer t;
    t.start();
    JoueSon(out, first);
    const double firstMs = double(t.nsecsElapsed()) / 1e6;
    QThread::msleep(100);
    QCoreApplication::processEvents();

    std::vector<double> ms;
    ms.reserve(std::size_t(calls));
    for (int i = 0; i < calls; ++i) {
        t.restart();
        JoueSon(out, i % 2 ? first : second);
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
        // The program does something between two sounds (BENCH_GAP_MS, 30 ms by default); let the
        // player take this one.
        QThread::msleep(gapMs);
        QCoreApplication::processEvents();
    }
    std::sort(ms.begin(), ms.end());
    const double median = ms[ms.size() / 2];
    const double worst = ms.back();
    std::printf("joueson_calls=%d first_ms=%.3f median_ms=%.3f worst_ms=%.3f\n", calls, firstMs, median, worst);
    return 0;
}
