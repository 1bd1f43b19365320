// Background pictures of the graph window from outside input: arbitrary
// bytes as a picture file recalled with RclPict, and as the stored
// variables "PICT_FLD", "PICT_FIL" and "SLDR_VAR" that a whole-state file
// brings back and the graph window reads at its first show. Every call
// must end with a code; no path read from the variables may leave the
// storage folder, and nothing outside the temporary storage folder is made.
// Dropped conic texts go the same way: each ends with a code, and the
// draw list never holds more than it can.
//
// Byte 0: 0 the rest is a picture file, 1 "PICT_FLD", 2 "PICT_FIL",
// 3 "SLDR_VAR", 4 a dropped conic text, anything else a program's picture
// path (recalled, and for a quarter of the inputs stored).
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "FuzzSupport.h"
#include "FuzzToolkit.h"
#include "apps/graph-app/GraphConics.h"
#include "apps/graph-app/GraphPictures.h"
#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/ProgramDrawCommands.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/ViewWindow.h"
#include "apps/launcher/AppStartFunctions.h"
#include "apps/program/GraphComPicture.h"
#include "cas/kernel/CasEnvironment.h"
#include "cas/kernel/CasHeap.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/StorageAPI.h"
#include "core/storage/StorageState.h"
#include "runtime/HandOver.h"
#include "system/SetupFlags.h"
#include "system/SystemReals.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace {

const std::string& documents() {
    static const std::string folder = fuzz::tempPath() + "-docs";
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 70000)
        return 0;
    static GraphWindow* window = [] {
        fuzz::startCasHeap();
        fuzz::startToolkit();
        do_free_all();
        if (BMCSInitial() != 0 || QD_init_system() == 0)
            std::abort();
        SetErrorWindowPresenter([](const char*, const char*, bool) { return 1002; });
        SetQuandrelRunning(1);
        mkdir(documents().c_str(), 0700);
        storageAPIState().documentFolder = [](char* dst, size_t n) {
            std::snprintf(dst, n, "%s", documents().c_str());
        };
        StorageAPI api;
        api.CreateFlashFolder();
        api.SetFlashFolderPath();
        const obcd zero{};
        for (int i = 0; i < 11; ++i)
            CreateSystemReal(ViewWindowRealName(i), &zero);
        CreateSystemReal(ViewWindowAngleUnitName(), &zero);
        InitialViewWin();
        KitAppInitialize_GRAPHT(KitThing::Presentation());
        KitThing::MessageQueue()->Flush();
        GraphWindow* w = CreateGraphWindow();
        KitThing::MessageQueue()->Flush();
        return w;
    }();
    const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string flash = documents() + "/Flash_Folder/";
    switch (data[0]) {
    case 0: {
        if (FILE* f = std::fopen((flash + "fz.q2d").c_str(), "wb")) {
            std::fwrite(rest.data(), 1, rest.size(), f);
            std::fclose(f);
        }
        RclPict("", "fz", window);
        KitThing::MessageQueue()->Flush();
        break;
    }
    case 1:
    case 2:
    case 3: {
        const char* name = data[0] == 1 ? "PICT_FLD" : data[0] == 2 ? "PICT_FIL" : "SLDR_VAR";
        BMCSDeleteVariable("system", name);
        BMCSCreateVariable("system", name, data[0] == 3 ? 3 : 5, static_cast<uint32_t>(rest.size()), rest.data());
        char folder[kPictureNameSize + 1], file[kPictureNameSize + 1];
        if (GetBackGroundPath(folder, file) == 0 && (folder[kPictureNameSize] || file[kPictureNameSize]))
            std::abort();
        window->SetBackground();
        GetSliderVariable();
        break;
    }
    case 4: {
        if (rest.find('\0') != std::string::npos || rest.size() > 200)
            return 0;
        const int r = AddConicsGraph(QDString(rest.c_str()), window->drawEngine);
        if ((r != 0 && r != 1) || window->drawEngine->count > 32)
            std::abort();
        window->drawEngine->DeleteAllGraph();
        break;
    }
    default: {
        std::string path = rest;
        path.push_back(0);
        const char* cursor = path.data();
        Com_RclPict(&cursor);
        // A store writes a full-screen picture: a quarter of the inputs (by
        // their hash) take it, so that most of the time goes to the reading.
        if (fuzz::oneInFour(data, size)) {
            cursor = path.data();
            Com_StoPict(&cursor);
        }
        KitThing::MessageQueue()->Flush();
        break;
    }
    }
    // A picture path from any of these never names a place outside the
    // storage folder: the documents folder holds the storage folder alone.
    if (FILE* probe = std::fopen((documents() + "/fz.q2d").c_str(), "rb")) {
        std::fclose(probe);
        std::abort();
    }
    window->DeleteBackground();
    do_free_all();
    return 0;
}
