// What the picture plot reads from outside: arbitrary bytes as the document
// kept between runs ("PictSave", read when the window opens), as the
// document embedded in a picture's extra data, and as a picture or movie
// file opened from the storage drive, and as a stored spreadsheet opened by
// "Open Spreadsheet". Byte 0 picks the way in (0, 1, 2 a ".q2d", 3 a
// ".q2k", 4 a stored spreadsheet, of which only x and y of the rows in use
// are kept). A kept document that does not read stays as stored
// and no loading copy is left; the rows in use stay within 1..50, and a
// picture path taken from a document never leaves the storage folder.
//
// The window is built once (filling its 50 time cells costs more than most
// readings) and put back for each input: main memory as it stood after the
// build, the document a copy of the first one, the picture and times
// forgotten. The kept document is read as the window's opening reads it;
// a quarter of the inputs (by their hash) fill in its times as the opening
// does, and save it as the window's closing does.
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "FuzzToolkit.h"
#include "apps/pictureplot/PicturePlotModuleWindow.h"
#include "apps/spreadsheet/QDSpreadSheetDocument.h"
#include "cas/kernel/CasEnvironment.h"
#include "core/QDString.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/StorageAPI.h"
#include "core/storage/StorageState.h"
#include "core/streams/QDMCSFiles.h"
#include "runtime/HandOver.h"
#include "runtime/ShellHooks.h"
#include "runtime/SystemState.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace {

long breakTestsLeft = 0;

const std::string& documents() {
    static const std::string folder = fuzz::tempPath() + "-pp";
    return folder;
}

std::vector<unsigned char> Stored(const char* folder, const char* name) {
    unsigned char* data = nullptr;
    uint32_t size = 0;
    if (BMCSSearchVariable(folder, name, nullptr, nullptr, &data, &size) != 0) return {};
    return std::vector<unsigned char>(data, data + size);
}

void Check(const PicturePlotModuleWindow* w) {
    if (w->rowLimit < 1 || w->rowLimit > 50) std::abort();
    if (w->picturePath && w->picturePath != w->pathBuffer) std::abort();
    if (w->pathBuffer[PicturePlotModuleWindow::kPathUnits - 1] != 0) std::abort();
    if (!w->picturePath) return;
    // A path taken is on the storage drive and climbs no level.
    std::string path;
    for (const StorageChar* p = w->picturePath; *p; ++p) path += static_cast<char>(*p);
    if (path.compare(0, 7, "\\\\fls0\\") != 0 || path.find("..") != std::string::npos || path.size() > 255)
        std::abort();
}

// The window as it stands after it is built, its document a copy of the
// fresh one (the cells are shared, as the sheet's own copies share them).
void Reset(PicturePlotModuleWindow* w, const QDSpreadSheetDocument* fresh) {
    w->InitValue(true);
    w->rowLimit = PicturePlotModuleWindow::kDefaultRows;
    w->ClearAllBuff();
    w->pictureCount = 0;
    w->pictureKind = 0;
    w->fadeLevel = 0;
    w->shownFrame = 0;
    w->secondWindow = 0;
    w->mode = 0;
    w->compressedDocument.clear();
    w->compressedLength = 0;
    w->readCompressed = false;
    w->sheetFileName = QDString("");
    w->sheetFolderName = QDString("");
    w->SetSaveFileName("system", "PictSave");
    auto* d = new QDSpreadSheetDocument(1, 1);
    if (!d->Copy(fresh)) std::abort();
    w->SetDocument(d);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 64 * 1024) return 0;
    static PicturePlotModuleWindow* window = nullptr;
    static const QDSpreadSheetDocument* fresh = nullptr;
    static const bool started = [] {
        fuzz::startCasHeap();
        do_free_all();
        if (BMCSInitial() != 0 || QD_init_system() == 0) std::abort();
        SetQuandrelRunning(1);
        shellHooks().breakRequested = [] { return --breakTestsLeft < 0; };
        fuzz::startToolkit();
        SetErrorWindowPresenter([](const char*, const char*, bool) { return 1002; });
        mkdir(documents().c_str(), 0700);
        storageAPIState().documentFolder = [](char* dst, size_t n) {
            std::snprintf(dst, n, "%s", documents().c_str());
        };
        StorageAPI api;
        api.CreateFlashFolder();
        api.SetFlashFolderPath();
        breakTestsLeft = 4000;
        window = new PicturePlotModuleWindow(KitRect(0, 0, 319, 400), nullptr, nullptr, true);
        auto* copy = new QDSpreadSheetDocument(1, 1);
        if (!copy->Copy(window->Document())) std::abort();
        fresh = copy;
        fuzz::keepMainMemory();
        return true;
    }();
    (void)started;
    do_free_all();
    fuzz::restoreMainMemory();
    Reset(window, fresh);
    breakTestsLeft = 4000;
    const int way = data[0] % 5;
    std::vector<unsigned char> bytes(data + 1, data + size);
    if (way == 0) {
        bytes.resize(bytes.empty() ? 4 : (bytes.size() + 3) / 4 * 4, 0);
        BMCSCreateVariable("system", "PictSave", 78, static_cast<uint32_t>(bytes.size()), bytes.data());
        const std::vector<unsigned char> kept = Stored("system", "PictSave");
        // What the window does when it opens, after its first build; the
        // times the document gave are filled in (50 cells parsed) for a
        // quarter of the inputs, as the closing's save is.
        window->OpenLast();
        window->UpdateCellInfo(true);
        window->DefaultFileRead();
        if (fuzz::oneInFour(data, size)) window->SetTColumnData();
        Check(window);
        if (!Stored("system", "PPLoad").empty()) std::abort();
        const std::vector<unsigned char> now = Stored("system", "PictSave");
        if (!now.empty() && now != kept) std::abort();
    } else if (way == 1) {
        window->picture.settings = bytes;
        window->File(0, QDString("fz"));
        Check(window);
    } else if (way == 4) {
        bytes.resize(bytes.empty() ? 4 : (bytes.size() + 3) / 4 * 4, 0);
        BMCSCreateVariable("main", "fz", 78, static_cast<uint32_t>(bytes.size()), bytes.data());
        QDReadMCSFile file("fz", "main", 78);
        if (window->Open(file, true)) {
            QDSpreadSheetDocument* d = window->Document();
            for (int c = 1; c <= d->columns; ++c)
                for (int r = 1; r <= d->rows; ++r)
                    if (d->GetAtCell(r, c) && (c > 3 || r > window->rowLimit)) std::abort();
        }
        Check(window);
    } else {
        const char* name = way == 2 ? "fz.q2d" : "fz.q2k";
        const std::string path = documents() + "/Flash_Folder/" + name;
        if (FILE* f = std::fopen(path.c_str(), "wb")) {
            std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::fclose(f);
        }
        window->OpenPictureFile(QDString(""), QDString(name));
        Check(window);
        std::remove(path.c_str());
    }
    if (fuzz::oneInFour(data, size)) window->SaveLast();
    KitMessage m;
    while (KitThing::MessageQueue()->PopNoIdle(&m)) {
    }
    return 0;
}
