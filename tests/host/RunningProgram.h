// The program as the session runs it: its own process, offscreen, in a fresh
// home of its own (settings, documents, single-instance key), reporting its
// start-up and its dialogs on its log.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <filesystem>

#include <signal.h>

namespace host_test {

constexpr int kGenerousMs = 120000;

class RunningProgram {
public:
    RunningProgram() {
        home = dir.path();
        QDir().mkpath(settingsFolder());
    }
    ~RunningProgram() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }

    QString settingsFolder() const { return home + "/config/KORAX/Quandrel Manager for Quandrel II/Settings"; }
    QString documents() const { return home + "/documents"; }
    QSettings settings() const { return QSettings(settingsFolder() + "/Settings2.ini", QSettings::IniFormat); }

    // A home folder that exists, so the start asks nothing, and optionally
    // the document of the last run.
    void SetUp(const QString& lastDocument = QString()) {
        QDir().mkpath(documents());
        QSettings s = settings();
        s.setValue("App/HomeFolder", documents());
        s.setValue("App/LastDocumentPath", lastDocument);
    }

    // Starts it with arguments on its command line.
    void Start(const QStringList& arguments = QStringList()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home);
        env.insert("XDG_CONFIG_HOME", home + "/config");
        env.insert("XDG_DATA_HOME", home + "/data");
        env.insert("TMPDIR", home);
        env.insert("QT_QPA_PLATFORM", platform);
        if (!display.isEmpty()) env.insert("DISPLAY", display);
        env.insert("QT_LOGGING_RULES", "quandrel.startup=true;quandrel.dialogs=true");
        // What is looked at is how the program ends, not what it leaves.
        env.insert("ASAN_OPTIONS", "detect_leaks=0");
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
        const QString program = QString::fromStdString((self.parent_path() / "quandrel").string());
        ASSERT_TRUE(QFileInfo(program).isExecutable()) << "the program is built beside the tests";
        process.start(program, arguments);
        ASSERT_TRUE(process.waitForStarted(kGenerousMs));
    }

    // Waits until the log holds text; false when the program ended or the
    // time ran out first.
    bool WaitFor(const char* text) {
        QElapsedTimer clock;
        clock.start();
        while (!log.contains(text)) {
            if (process.state() == QProcess::NotRunning || clock.elapsed() > kGenerousMs)
                return false;
            process.waitForReadyRead(100);
            log += process.readAll();
        }
        return true;
    }

    void Signal(int number) { ::kill(static_cast<pid_t>(process.processId()), number); }

    // The program ended by itself, in order, with exit code 0.
    bool EndsCleanly() {
        const bool ended = process.waitForFinished(kGenerousMs);
        log += process.readAll();
        return ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    QTemporaryDir dir;
    QString home;
    // Where its windows go: offscreen unless a test gives an X display.
    QString platform = "offscreen";
    QString display;
    QProcess process;
    QByteArray log;
};

} // namespace host_test
