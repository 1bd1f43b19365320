#include "numbers/CalLibrary.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#include <cstring>
#include <mutex>

namespace {

// One library per process, behind one lock: each thread has its own number
// mode, but they share the library and the table it filled, which is never
// written again once installed.
struct CalLibraryState {
    std::mutex lock;
    QString path; // configured file or folder; empty: mode 2 unavailable
    QLibrary* gCLib = nullptr;
    bool bLoaded = false;
    const TOBCDAPI* filled = nullptr;

    void unloadLocked() {
        if (gCLib) {
            if (gCLib->isLoaded())
                gCLib->unload();
            delete gCLib;
            gCLib = nullptr;
        }
        bLoaded = false;
        filled = nullptr;
    }

    bool loadLocked() {
        if (gCLib && gCLib->isLoaded())
            return true;
        if (path.isEmpty())
            return false;
        // A bare or relative name would be looked up along the library
        // search path or the working folder: only an explicit file will do.
        QFileInfo info(path);
        if (!info.isAbsolute()) {
            qDebug() << "Arithmetic library path is not absolute:" << path;
            return false;
        }
        if (info.isDir())
            info = QFileInfo(QDir(path), QStringLiteral("CAL.dll"));
        if (!info.isFile()) {
            qDebug() << "Arithmetic library not found:" << info.filePath();
            return false;
        }
        const QString file = info.canonicalFilePath();
        if (!QLibrary::isLibrary(file)) {
            qDebug() << "Not a library file name on this platform:" << file;
            return false;
        }
        auto* library = new QLibrary(file);
        if (!library->load()) {
            qDebug().noquote() << library->errorString();
            delete library;
            return false;
        }
        // QLibrary may also try decorated names beside the one given.
        if (QFileInfo(library->fileName()).canonicalFilePath() != file) {
            qDebug() << "Arithmetic library loaded from an unexpected file:" << library->fileName();
            library->unload();
            delete library;
            return false;
        }
        gCLib = library;
        return true;
    }

    ~CalLibraryState() { unloadLocked(); }
};

CalLibraryState calLibrary;

} // namespace

void SetCalLibraryPath(const char* path) {
    std::lock_guard<std::mutex> guard(calLibrary.lock);
    calLibrary.path = path ? QFile::decodeName(path) : QString();
}

bool LoadCalLibrary() {
    std::lock_guard<std::mutex> guard(calLibrary.lock);
    return calLibrary.loadLocked();
}

void UnloadCalLibrary() {
    std::lock_guard<std::mutex> guard(calLibrary.lock);
    calLibrary.unloadLocked();
}

bool FillObcdApiTable(SetTOBCDAPIFunc setTable, TOBCDAPI* table) {
    std::memset(static_cast<void*>(table), 0, sizeof *table);
    setTable(table);
    // The dispatch functions call entries without a null test.
    void* entries[OBCD_API_SLOTS];
    static_assert(sizeof entries == sizeof(TOBCDAPI));
    std::memcpy(entries, static_cast<const void*>(table), sizeof entries);
    for (void* entry : entries) {
        if (!entry) {
            std::memset(static_cast<void*>(table), 0, sizeof *table);
            return false;
        }
    }
    return true;
}

bool LoadExternalObcdApi(TOBCDAPI* table) {
    std::lock_guard<std::mutex> guard(calLibrary.lock);
    if (calLibrary.bLoaded) {
        if (table != calLibrary.filled)
            *table = *calLibrary.filled;
        return true;
    }
    std::memset(static_cast<void*>(table), 0, sizeof *table);
    if (!calLibrary.loadLocked())
        return false;
    auto setTable = reinterpret_cast<SetTOBCDAPIFunc>(calLibrary.gCLib->resolve("SetTOBCDAPI"));
    if (!setTable) {
        calLibrary.unloadLocked();
        return false;
    }
    if (!FillObcdApiTable(setTable, table)) {
        qDebug() << "Arithmetic library left entries of its table empty; not used";
        calLibrary.unloadLocked();
        return false;
    }
    calLibrary.bLoaded = true;
    calLibrary.filled = table;
    return true;
}
