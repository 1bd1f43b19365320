// Launch to the first frame that shows the calculator's screen: the program
// starts in a fresh home (its own settings, home folder and single-instance
// key), offscreen, in the resizable mode a new user gets, and reports the
// frame on its start-up log line. The figure to watch is the median, beside
// the yardstick's: a minimal Qt Quick window (benchmarks/helpers/), started
// and measured the same way in the same run. BM_LaunchAgainstMinimalWindow
// starts the two in turn, round by round, so that a busy moment of the
// machine falls on both alike, and reports the medians, their ratio (goal
// at most 1.5), the median of the rounds' own ratios (steadier where the
// machine's load drifts during the run), the processor time each used to
// its first frame (all threads) and the memory each holds (resident set,
// MB) a moment after its first frame, when the program has settled (goal
// at most 60 MB). On a shared machine a start's time varies by half and
// more from one launch to the next: the rounds are many for that.
//
// The release program on a virtual X display, first-start questions
// answered, median of three starts (resident MB, idle = the launcher a few
// seconds after the last answer): 63.2 before the frame buffer's rows were
// stored narrow, 60.0 after (each shown row took a page of its own, and
// the first 2 MB a huge page); 59.8 once the launcher's pressed looks are
// drawn at first press. Unanswered, 10 s after the start: 61.4, then 59.0.
// Measured again later, 10 s after the start: 59.2 answered (59.1
// unanswered), 58.2 (58.2) once an idle screen gives back the images kept
// for the next frame; this benchmark's program_rss_mb 54.7, then 53.8.
// Again, 10 s after the start, answered: 60.2, then 58.4 once the context
// menu is made by its first popup; program_rss_mb 53.8, then 52.4 (ratio
// 1.52 and 1.55, round_ratio 1.56 and 1.48, medians of five runs each).
// With the menu bar built only where the platform shows it: 59.6 before
// both, 58.5 after (medians of six); program_rss_mb 51.3, ratio 1.47,
// round_ratio 1.45 (one run).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <unistd.h>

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

struct Launch {
    bool shown = false;
    double seconds = 0;
    double cpuMs = 0;
    double residentMb = 0;
    // Processor time per second while it sat idle (idleMs), ms.
    double idleCpuMsPerSecond = 0;
};

// The processor time a running process has used, all its threads, ms (0
// when unknown): less disturbed than the clock by other work on the machine.
double cpuMs(qint64 pid) {
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray line = stat.readAll();
    // The fields after the command's name, which ends in the last ')'.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    const long ticks = sysconf(_SC_CLK_TCK);
    return ticks > 0 ? (fields[11].toDouble() + fields[12].toDouble()) * 1000.0 / ticks : 0;
}

// The resident set of a running process, MB (0 when unknown).
double residentMb(qint64 pid) {
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// Starts program in a fresh home and times it to its first-frame line;
// with settleMs, reads its resident set that long after the frame; with
// idleMs, then measures the processor time it takes over that long with
// nothing to do.
Launch launchOnce(const QString& program, int settleMs, int idleMs = 0) {
    Launch launch;
    {
        QTemporaryDir home;
        prepareHome(home.path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.path() + "/config");
        env.insert("XDG_DATA_HOME", home.path() + "/data");
        env.insert("TMPDIR", home.path());
        // Offscreen unless a platform is asked for (QD_BENCH_QPA=xcb starts
        // both programs on the X display DISPLAY names, where the window
        // system's own work counts too).
        const QString platform = env.value("QD_BENCH_QPA");
        env.insert("QT_QPA_PLATFORM", platform.isEmpty() ? QString("offscreen") : platform);
        env.insert("QT_LOGGING_RULES", "quandrel.startup=true");

        QProcess process;
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        QElapsedTimer clock;
        clock.start();
        process.start(program, QStringList());
        QByteArray output;
        while (!launch.shown && process.waitForReadyRead(30000)) {
            output += process.readAll();
            launch.shown = output.contains("first screen frame shown");
        }
        launch.seconds = clock.nsecsElapsed() / 1e9;
        if (launch.shown)
            launch.cpuMs = cpuMs(process.processId());
        if (launch.shown && settleMs > 0) {
            process.waitForFinished(settleMs);
            launch.residentMb = residentMb(process.processId());
        }
        if (launch.shown && idleMs > 0) {
            const double before = cpuMs(process.processId());
            process.waitForFinished(idleMs);
            launch.idleCpuMsPerSecond = (cpuMs(process.processId()) - before) * 1000.0 / idleMs;
        }
        // Asked to stop as a session would, the program removes its
        // single-instance segment; a killed one would leave it behind for a
        // later start to find and hand over to.
        process.terminate();
        if (!process.waitForFinished(15000)) {
            process.kill();
            process.waitForFinished();
        }
    }
    return launch;
}

void launchToFirstFrame(benchmark::State& state, const char* name) {
    const QString program = programPath(name);
    if (!QFile::exists(program)) {
        state.SkipWithError("the program is not built beside the benchmark");
        return;
    }
    for (auto _ : state) {
        const Launch launch = launchOnce(program, 0);
        if (!launch.shown) {
            state.SkipWithError("the program showed no screen frame");
            return;
        }
        state.SetIterationTime(launch.seconds);
    }
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

constexpr double kTimeGoal = 1.5;
constexpr double kMemoryGoalMb = 60;
constexpr int kRounds = 21;
constexpr int kSettleMs = 1500;

void BM_LaunchAgainstMinimalWindow(benchmark::State& state) {
    const QString program = programPath("quandrel");
    const QString yardstick = programPath("minimal_quick_window");
    if (!QFile::exists(program) || !QFile::exists(yardstick)) {
        state.SkipWithError("the programs are not built beside the benchmark");
        return;
    }
    std::vector<double> ours, minimal, oursCpu, minimalCpu, oursMb, minimalMb, roundRatios;
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            const Launch a = launchOnce(yardstick, kSettleMs);
            const Launch b = launchOnce(program, kSettleMs);
            if (!a.shown || !b.shown) {
                state.SkipWithError("a program showed no screen frame");
                return;
            }
            roundRatios.push_back(b.seconds / a.seconds);
            minimal.push_back(a.seconds * 1e3);
            ours.push_back(b.seconds * 1e3);
            minimalCpu.push_back(a.cpuMs);
            oursCpu.push_back(b.cpuMs);
            minimalMb.push_back(a.residentMb);
            oursMb.push_back(b.residentMb);
        }
    }
    const double m = median(minimal), o = median(ours);
    state.counters["minimal_ms"] = m;
    state.counters["program_ms"] = o;
    state.counters["ratio"] = m > 0 ? o / m : 0;
    state.counters["round_ratio"] = median(roundRatios);
    state.counters["minimal_cpu_ms"] = median(minimalCpu);
    state.counters["program_cpu_ms"] = median(oursCpu);
    state.counters["cpu_ratio"] = median(minimalCpu) > 0 ? median(oursCpu) / median(minimalCpu) : 0;
    state.counters["minimal_rss_mb"] = median(minimalMb);
    state.counters["program_rss_mb"] = median(oursMb);
    state.counters["rss_ratio"] = median(minimalMb) > 0 ? median(oursMb) / median(minimalMb) : 0;
    state.counters["within_goal"] = m > 0 && o / m <= kTimeGoal && median(oursMb) <= kMemoryGoalMb ? 1 : 0;
}

void BM_LaunchToFirstScreenFrame(benchmark::State& state) { launchToFirstFrame(state, "quandrel"); }

// The yardstick: the goal is a median within 1.5 times its median.
void BM_MinimalQuickWindowToFirstFrame(benchmark::State& state) {
    launchToFirstFrame(state, "minimal_quick_window");
}

double minimum(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

// Work while idle: the processor time each takes per second over 10 s with
// nothing happening, a few seconds after its first frame (the program on
// its start-up questions in the launcher), the two started in turn. Goal:
// under 1 ms a second. The release program on a virtual X display,
// answered, over 30 s: 14.7 ms a second on the launcher while its clocks
// ticked whether or not anything waited for them (about 18 wake-ups a
// second, each handing a frame to the window), 0.3 once they rest; in
// Main with its caret blinking, 17-20 before and 8 after (the blink wakes
// it twice a second, each time a frame); 6 once a blink copies only the
// rectangle it changed and the window reloads the LCD's image alone, not
// the keypad's (the rest is the window's own repaint of the new image).
constexpr int kIdleMs = 10000;
constexpr int kIdleRounds = 3;
constexpr double kIdleGoalMsPerSecond = 1;

void BM_IdleAgainstMinimalWindow(benchmark::State& state) {
    const QString program = programPath("quandrel");
    const QString yardstick = programPath("minimal_quick_window");
    if (!QFile::exists(program) || !QFile::exists(yardstick)) {
        state.SkipWithError("the programs are not built beside the benchmark");
        return;
    }
    std::vector<double> ours, minimal;
    for (auto _ : state) {
        for (int round = 0; round < kIdleRounds; ++round) {
            const Launch a = launchOnce(yardstick, 3000, kIdleMs);
            const Launch b = launchOnce(program, 3000, kIdleMs);
            if (!a.shown || !b.shown) {
                state.SkipWithError("a program showed no screen frame");
                return;
            }
            minimal.push_back(a.idleCpuMsPerSecond);
            ours.push_back(b.idleCpuMsPerSecond);
        }
    }
    state.counters["minimal_idle_ms_per_s"] = median(minimal);
    state.counters["program_idle_ms_per_s"] = median(ours);
    state.counters["within_goal"] = median(ours) < kIdleGoalMsPerSecond ? 1 : 0;
}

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

BENCHMARK(BM_LaunchAgainstMinimalWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK(BM_IdleAgainstMinimalWindow)->Unit(benchmark::kMillisecond)->Iterations(1);
