// Two small stores the shell reads: the recent-file list (an ini file in the
// user's configuration folder, read for the start page and the File menu)
// and the installer's settings in the system scope. Any file must read as
// at most the list's length of entries, and a list read must be written and
// read back the same; a document opened goes to its top.
//
// Byte 0: even for the recent-file store, odd for the installer settings;
// the rest is the file.
#include <sys/stat.h>
#include <utime.h>

#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QVariant>

#include "FuzzSupport.h"
#include "host/QuandrelFile.h"
#include "host/QuandrelInstallerSettings.h"
#include "runtime/Singleton.h"

namespace {

// The folder of this process's stores, in plain storage: it is removed at
// exit, after the static objects are gone.
char storeFolder[4096];

void removeStoreFolder() {
    if (storeFolder[0] == '/') QDir(QString::fromLocal8Bit(storeFolder)).removeRecursively();
}

// The settings class parses a file again only when its size or time
// changed: every input's file gets a time of its own.
void writeFile(const QString& path, const QByteArray& bytes) {
    static long stamp = 1000000;
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) return;
        f.write(bytes);
    }
    ++stamp;
    const struct utimbuf times = {stamp, stamp};
    ::utime(QFile::encodeName(path).constData(), &times);
}

struct Stores {
    QString base;
    QString document;

    Stores() {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "fuzz_recent_files";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
        base = (QFileInfo("/dev/shm").isWritable() ? "/dev/shm/qd-fuzz-" + QString::number(getpid())
                                                    : QString::fromStdString(fuzz::tempPath())) +
               "-stores";
        std::snprintf(storeFolder, sizeof storeFolder, "%s", base.toLocal8Bit().constData());
        std::atexit(removeStoreFolder);
        qputenv("XDG_CONFIG_HOME", (base + "/config").toLocal8Bit());
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, base + "/system");
        document = base + "/documents/opened.vqd";
        writeFile(document, QByteArray());
    }
    static Stores& instance() {
        static Stores* stores = new Stores;
        return *stores;
    }
};

void recentFiles(const QByteArray& bytes) {
    QuandrelFile* file = Singleton<QuandrelFile>::Instance();
    writeFile(QuandrelFile::RecentFileStorePath(), bytes);
    const QVariantList list = file->LoadRecentFileList();
    if (list.size() > QuandrelFile::kMaxRecentFiles) std::abort();
    file->SaveRegistryRecentFileList(list);
    if (file->LoadRecentFileList() != list) std::abort();
    const QString& opened = Stores::instance().document;
    file->SaveRegistryRecentFile(opened);
    const QVariantList now = file->LoadRecentFileList();
    if (now.isEmpty() || now.first().toString() != opened || now.size() > QuandrelFile::kMaxRecentFiles)
        std::abort();
}

void installerSettings(const QByteArray& bytes) {
    writeFile(Stores::instance().base + "/system/KORAX/Quandrel.conf", bytes);
    QuandrelInstallerSettings installer;
    for (const char* key : {"InstallDirectory", "Language", "IniFile", "Setup/Version"}) {
        QVariant value;
        if (installer.getSettings("KORAX", "Quandrel", key, value)) (void)value.toString();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 20000) return 0;
    Stores::instance();
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<int>(size - 1));
    if (data[0] % 2 == 0) recentFiles(bytes);
    else installerSettings(bytes);
    return 0;
}
