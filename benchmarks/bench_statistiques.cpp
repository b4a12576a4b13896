// The closing window on a settings file of a million session records (offscreen): the window made,
// shown and painted on its first page (median, budget 100 ms), and its progress plot painted again
// (median, budget 16 ms, a frame). Nine records in ten are the present learner's, a session every few
// hours over ten years; the rest are three other learners', and a fifth learner has 200 sessions among
// them (his window, plotted session by session, is timed too). The records are written first, then
// their summaries made once (told, not counted), as for a file kept by an older version.
//
// bench_statistiques [--records N] [--opens N] [--paints N]

#include "Mesure.h"
#include "core/Session.h"
#include "store/SettingsStore.h"
#include "users/CourbeProgres.h"
#include "users/FermetureFrm.h"
#include "users/Statistiques.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QImage>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {
constexpr double kBudgetOpenMs = 100.0;
constexpr double kBudgetPaintMs = 16.0;
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOptions({{u"records"_s, u"Records in the table."_s, u"N"_s, u"1000000"_s},
                       {u"opens"_s, u"Openings of the window."_s, u"N"_s, u"15"_s},
                       {u"paints"_s, u"Paints of the plot."_s, u"N"_s, u"50"_s}});
    parser.process(app);
    const qint64 records = std::max(1LL, parser.value(u"records"_s).toLongLong());
    const int opens = std::max(1, parser.value(u"opens"_s).toInt());
    const int paints = std::max(1, parser.value(u"paints"_s).toInt());

    QTemporaryDir dir;
    const QString path = dir.filePath(u"VKini.mdb"_s);
    if (!dir.isValid() || !SettingsStore::createDefault(path, dir.path() + u'/')) {
        std::fprintf(stderr, "bench_statistiques: no settings file\n");
        return 2;
    }
    auto store = SettingsStore::open(path);
    if (!store || !store->EcritGeneral(u"Utilisateur1"_s, u"UnomUtilisateur"_s, u"Léa"_s)) {
        std::fprintf(stderr, "bench_statistiques: settings file unreadable\n");
        return 2;
    }
    QElapsedTimer timer;
    timer.start();
    {
        QSqlQuery q(store->database().connection());
        const bool ok
            = q.exec(u"WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < %1) "
                     "INSERT INTO StatistiquesTable SELECT 1, CASE WHEN i % 5000 = 4999 THEN 'Utilisateur5' WHEN "
                     "i % 10 = 9 THEN 'Utilisateur' || (2 + i % 3) ELSE 'Utilisateur1' END, i % 101, (i % 101) * (i % "
                     "61), i % 61, "
                     "strftime('%Y-%m-%dT%H:%M:%S', 1500000000 + i * (315360000 / %1), 'unixepoch') "
                     "FROM n"_s.arg(records));
        if (!ok) {
            std::fprintf(stderr, "bench_statistiques: records not written\n");
            return 2;
        }
    }
    const double written = msSince(timer);
    timer.restart();
    if (!PrepareResumes(*store)) {
        std::fprintf(stderr, "bench_statistiques: summaries not made\n");
        return 2;
    }
    std::printf("%lld records written in %.0f ms, their summaries made once in %.0f ms\n",
                static_cast<long long>(records), written, msSince(timer));

    Session session;
    session.UtilisateurCourant = u"Utilisateur1"_s;
    session.HeureOuverture = QDateTime::currentDateTime().addSecs(-47 * 60);
    session.goodAnswersGiven = 5;
    session.answersGiven = 6;

    // The learner with few sessions.
    session.UtilisateurCourant = u"Utilisateur5"_s;
    std::vector<double> fewTimes;
    for (int i = 0; i < opens; ++i) {
        timer.restart();
        FermetureFrm few(session, *store, QDateTime::currentDateTime(), 0);
        few.show();
        QCoreApplication::processEvents();
        fewTimes.push_back(msSince(timer));
    }
    session.UtilisateurCourant = u"Utilisateur1"_s;

    std::vector<double> openTimes;
    std::unique_ptr<FermetureFrm> w;
    for (int i = 0; i < opens; ++i) {
        w.reset();
        timer.restart();
        w = std::make_unique<FermetureFrm>(session, *store, QDateTime::currentDateTime(), 0);
        w->show();
        QCoreApplication::processEvents();
        openTimes.push_back(msSince(timer));
    }
    w->findChild<QTabWidget*>(u"TabStrip1"_s)->setCurrentIndex(2);
    QCoreApplication::processEvents();
    auto* courbe = w->findChild<CourbeProgres*>();
    if (!courbe || !courbe->isVisible()) {
        std::fprintf(stderr, "bench_statistiques: no plot shown\n");
        return 2;
    }
    // Painted as the window paints it, into an image of its size.
    QImage image(courbe->size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<double> paintTimes;
    for (int i = 0; i < paints; ++i) {
        timer.restart();
        courbe->render(&image);
        paintTimes.push_back(msSince(timer));
    }
    const double open = median(openTimes);
    const double few = median(fewTimes);
    const double paint = median(paintTimes);
    std::printf("closing window opened: %.1f ms, for a learner of 200 sessions %.1f ms (budget %.0f ms); plot of %d "
                "points for %d sessions painted: %.2f ms (budget %.0f ms)\n",
                open, few, kBudgetOpenMs, courbe->pointCount(), courbe->sessionCount(), paint, kBudgetPaintMs);
    return open <= kBudgetOpenMs && few <= kBudgetOpenMs && paint <= kBudgetPaintMs ? 0 : 1;
}
