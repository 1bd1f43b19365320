// Launch to the first frame that shows the calculator's screen: the program
// starts in a fresh home (its own settings, home folder and single-instance
// key), offscreen, in the resizable mode a new user gets, and reports the
// frame on its start-up log line. The figure to watch is the median, beside
// the yardstick's: a minimal Qt Quick window (benchmarks/helpers/), started
// and measured the same way in the same run.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

QString programPath(const char* name) {
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    return QString::fromStdString((self.parent_path() / name).string());
}

// Settings that let the program start without asking: a home folder that
// exists, so no home-folder dialog opens.
void prepareHome(const QString& home) {
    const QString settings = home + "/config/KORAX/Quandrel Manager for Quandrel II/Settings";
    QDir().mkpath(settings);
    QDir().mkpath(home + "/documents");
    QFile ini(settings + "/Settings2.ini");
    if (ini.open(QIODevice::WriteOnly))
        ini.write(QString("[App]\nHomeFolder=%1/documents\n").arg(home).toUtf8());
}

// Starts program in a fresh home and times it to its first-frame line.
void launchToFirstFrame(benchmark::State& state, const char* name) {
    const QString program = programPath(name);
    if (!QFile::exists(program)) {
        state.SkipWithError("the program is not built beside the benchmark");
        return;
    }
    for (auto _ : state) {
        QTemporaryDir home;
        prepareHome(home.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.path() + "/config");
        env.insert("XDG_DATA_HOME", home.path() + "/data");
        env.insert("TMPDIR", home.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QT_LOGGING_RULES", "quandrel.startup=true");

        QProcess process;
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        QElapsedTimer clock;
        clock.start();
        process.start(program, QStringList());
        QByteArray output;
        bool shown = false;
        while (!shown && process.waitForReadyRead(30000)) {
            output += process.readAll();
            shown = output.contains("first screen frame shown");
        }
        const double seconds = clock.nsecsElapsed() / 1e9;
        // Asked to stop as a session would, the program removes its
        // single-instance segment; a killed one would leave it behind for a
        // later start to find and hand over to.
        process.terminate();
        if (!process.waitForFinished(15000)) {
            process.kill();
            process.waitForFinished();
        }
        if (!shown) {
            state.SkipWithError("the program showed no screen frame");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_LaunchToFirstScreenFrame(benchmark::State& state) { launchToFirstFrame(state, "quandrel"); }

// The yardstick: the goal is a median within 1.5 times its median.
void BM_MinimalQuickWindowToFirstFrame(benchmark::State& state) {
    launchToFirstFrame(state, "minimal_quick_window");
}

double minimum(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

}  // namespace

BENCHMARK(BM_MinimalQuickWindowToFirstFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(7)
    ->ComputeStatistics("min", minimum);

BENCHMARK(BM_LaunchToFirstScreenFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(7)
    ->ComputeStatistics("min", minimum);
