// The yardstick of the start-up measure: a bare Qt main window with a menu bar and a status bar, shown
// maximised as Vocarelle's is (bench_startmap ends it once it is on the screen).
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setWindowRole(QStringLiteral("Bare"));
    window.menuBar()->addMenu(QStringLiteral("&Fichier"));
    window.statusBar()->showMessage(QStringLiteral("Prêt"));
    window.showMaximized();
    // No fixed wait: the measure ends on the map.
    std::printf("fixed_wait_ms=0\n");
    std::fflush(stdout);
    return QApplication::exec();
}
