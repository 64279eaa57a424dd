// Start-up with the submission browser in the program: runs a program that only makes
// its application object, once linked with the window library (the browser window and
// the command that opens it included) and once with Qt Widgets alone, and prints the
// median wall time of each and their difference. Prints "name value unit" lines.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRuns = 15;

double medianStartMs(const QString& program)
{
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        QProcess process;
        process.start(program, { QStringLiteral("-platform"), QStringLiteral("offscreen") });
        if (!process.waitForFinished(60000) || process.exitCode() != 0) {
            std::fprintf(stderr, "%s did not run\n", qPrintable(program));
            return -1;
        }
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QString folder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    // Warm the file cache first: the figures are about linking, not the disk.
    medianStartMs(folder + QStringLiteral("bench_start_gui"));
    const double plain = medianStartMs(folder + QStringLiteral("bench_start_plain"));
    const double gui = medianStartMs(folder + QStringLiteral("bench_start_gui"));
    std::printf("startup.qt_widgets_only %.1f ms\n", plain);
    std::printf("startup.window_library %.1f ms\n", gui);
    std::printf("startup.window_library_over_qt_widgets %.1f ms\n", gui - plain);
    return 0;
}
