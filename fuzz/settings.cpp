// The settings files: read at every start into the pages' settings map and
// the window's geometry, and migrated once from the older file. A damaged
// file must never stop the program. The input holds up to three files
// separated by NUL bytes: "Settings2.ini", "WindowSettings2.ini" and the
// older "Settings.ini"; a missing part leaves its file absent.
//
// The application, the shell and the configuration folder are made once;
// each input only replaces the files and reads them as a start does.
#include <sys/stat.h>
#include <utime.h>

#include <cstdio>
#include <cstdlib>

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

// The settings class keeps what it parsed of a file and parses it again
// only when its size or time changed: every input's files get a time of
// their own, far from any time a write of the program leaves.
void writeFile(const QString& path, const QByteArray& bytes, long stamp) {
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) return;
        f.write(bytes);
    }
    const struct utimbuf times = {stamp, stamp};
    ::utime(QFile::encodeName(path).constData(), &times);
}

// The configuration folder, kept in plain storage: it is removed at exit,
// after the static objects are gone.
char configFolder[4096];

void removeConfigFolder() {
    if (configFolder[0] == '/') QDir(QString::fromLocal8Bit(configFolder)).removeRecursively();
}

struct Shell {
    QString folder;
    Quandrel* app = nullptr;

    Shell() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // A zone named in the environment: without one the C library reads
        // the zone file again at every local time, and the settings class
        // takes each file's time as one for every setting it reads.
        qputenv("TZ", "UTC0");
        static int argc = 1;
        static char name[] = "fuzz_settings";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
        // In memory where the system offers it: the settings class syncs
        // every write to the disk.
        const QString base = (QFileInfo("/dev/shm").isWritable() ? "/dev/shm/qd-fuzz-" + QString::number(getpid())
                                                                  : QString::fromStdString(fuzz::tempPath())) +
                             "-config";
        qputenv("XDG_CONFIG_HOME", base.toLocal8Bit());
        std::snprintf(configFolder, sizeof configFolder, "%s", base.toLocal8Bit().constData());
        std::atexit(removeConfigFolder);
        folder = QuandrelSettings::SettingsFolder();
        QDir().mkpath(folder);
        app = new Quandrel;
    }
    static Shell& instance() {
        static Shell* shell = new Shell;
        return *shell;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 20000) return 0;
    Shell& shell = Shell::instance();
    static long stamp = 1000000;
    ++stamp;

    const QList<QByteArray> parts = QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size)).split('\0');
    const char* const names[] = {"Settings2.ini", "WindowSettings2.ini", "Settings.ini"};
    for (int i = 0; i < 3; ++i) {
        const QString path = shell.folder + names[i];
        if (i < parts.size()) writeFile(path, parts[i], stamp);
        else QFile::remove(path);
    }

    // Puts aside, migrates and creates the files, then builds the settings
    // map (the application listens), as a start does.
    QuandrelSettings::Initialize();
    Singleton<QuandrelWindow>::Instance()->Initialize();
    return 0;
}
