// The settings files: read at every start into the pages' settings map and
// the window's geometry, and migrated once from the older file. A damaged
// file must never stop the program. The input holds up to three files
// separated by NUL bytes: "Settings2.ini", "WindowSettings2.ini" and the
// older "Settings.ini"; a missing part leaves its file absent.
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include "FuzzSupport.h"
#include "host/Quandrel.h"
#include "host/QuandrelSettings.h"
#include "host/QuandrelWindow.h"
#include "runtime/Singleton.h"

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 20000) return 0;
    static QApplication* application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz_settings";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    (void)application;
    // A fresh configuration folder for every input: the settings class
    // keeps what it read of a path it has seen.
    // In memory where the system offers it: the settings class syncs every
    // write to the disk, which would make each input take tens of
    // milliseconds.
    static int run = 0;
    static const QString base =
        (QFileInfo("/dev/shm").isWritable() ? "/dev/shm/qd-fuzz-" + QString::number(getpid())
                                             : QString::fromStdString(fuzz::tempPath())) +
        "-config";
    qputenv("XDG_CONFIG_HOME", (base + "/" + QString::number(run++)).toLocal8Bit());
    const QString folder = QuandrelSettings::SettingsFolder();
    QDir().mkpath(folder);

    const QList<QByteArray> parts = QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size)).split('\0');
    const char* const names[] = {"Settings2.ini", "WindowSettings2.ini", "Settings.ini"};
    for (int i = 0; i < 3 && i < parts.size(); ++i) writeFile(folder + names[i], parts[i]);

    {
        Quandrel app;  // creates or migrates the files and builds the settings map
        app.onUpdateSettingsMap();
        QuandrelWindow* window = Singleton<QuandrelWindow>::Instance();
        window->Initialize();
    }
    QDir(base).removeRecursively();
    return 0;
}
