// A movie under the picture plot's graph from outside input, and text
// pasted onto the graph as curves. Bytes 0-1 (low byte first) give the
// length of the movie that follows, the rest is the text: the movie is
// written as a ".q2k" file that the sheet opens and the graph then
// steps through frame by frame (manual play, then back to editing); its
// second part is pasted as text (a leading "=" dropped) and the paste is
// undone and redone. Play must end in the editing mode, the rows in use
// within 1..50, and the frame shown inside the movie; a paste adds at most
// one curve, and undoing it twice gives back the same curves.
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzPicturePlot.h"
#include "FuzzSupport.h"
#include "FuzzToolkit.h"
#include "apps/launcher/AppStartFunctions.h"
#include "cas/kernel/CasEnvironment.h"
#include "apps/pictureplot/PicturePlotGraphModuleWindow.h"
#include "apps/pictureplot/PicturePlotModuleWindow.h"
#include "core/QDClipboard.h"
#include "core/QDString.h"
#include "core/storage/MCSStore.h"
#include "core/storage/StorageAPI.h"
#include "core/storage/StorageState.h"
#include "runtime/HandOver.h"
#include "runtime/ShellHooks.h"
#include "runtime/SystemState.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace {

long breakTestsLeft = 0;

const std::string& documents() {
    static const std::string folder = fuzz::tempPath() + "-ppm";
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2 || size > 64 * 1024) return 0;
    static const bool started = [] {
        fuzz::startCasHeap();
        do_free_all();
        if (BMCSInitial() != 0 || QD_init_system() == 0) std::abort();
        SetQuandrelRunning(1);
        shellHooks().breakRequested = [] { return --breakTestsLeft < 0; };
        fuzz::startToolkit();
        SetErrorWindowPresenter([](const char*, const char*, bool) { return 1002; });
        mkdir(documents().c_str(), 0700);
        storageAPIState().documentFolder = [](char* dst, size_t n) { std::snprintf(dst, n, "%s", documents().c_str()); };
        StorageAPI api;
        api.CreateFlashFolder();
        api.SetFlashFolderPath();
        KitAppInitialize_PICTPLOT(KitThing::Presentation());
        KitThing::MessageQueue()->Flush();
        // Automatic play waits on the clock; here it never waits.
        static long long now = 0;
        PicturePlotGraphModuleWindow::PlayClock() = [] { return now += 1000; };
        return true;
    }();
    (void)started;
    PicturePlotModuleWindow* sheet = fuzz::picturePlotSheet();
    PicturePlotGraphModuleWindow* graph = sheet ? sheet->graphWindow : nullptr;
    if (!graph) std::abort();
    breakTestsLeft = 4000;

    const size_t length = std::min<size_t>(data[0] | data[1] << 8, size - 2);
    const size_t split = 2 + length;
    const std::string movie(reinterpret_cast<const char*>(data + 2), length);
    const std::string text(reinterpret_cast<const char*>(data + split), size - split);

    const std::string path = documents() + "/Flash_Folder/fz.q2k";
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(movie.data(), 1, movie.size(), f);
        std::fclose(f);
    }
    if (sheet->OpenPictureFile(QDString(""), QDString("fz.q2k")) == 0 && sheet->isMovie) {
        sheet->mode = 1;
        graph->manualPlay = 1;
        for (graph->frameIndex = 0; sheet->mode == 1 && graph->frameIndex < sheet->pictureCount; ++graph->frameIndex) {
            const int at = graph->frameIndex;
            graph->OnPlayQ2K();
            if (sheet->mode == 1 && graph->frameIndex != at) std::abort();
        }
        if (sheet->mode == 1) graph->OnEsc(false);
    }
    std::remove(path.c_str());
    if (sheet->mode != 0 || sheet->rowLimit < 1 || sheet->rowLimit > 50) std::abort();
    if (sheet->isMovie && (graph->shownFrame < 0 || graph->shownFrame >= sheet->pictureCount)) std::abort();

    if (text.find('\0') == std::string::npos && text.size() <= 200) {
        const int before = graph->objects.count_live();
        QDTextClipboard pasted(text.c_str());
        graph->PasteClipboard(&pasted);
        const int after = graph->objects.count_live();
        if (after < before || after > before + 1) std::abort();
        if (after > before) {
            graph->Undo();
            graph->Undo();
            if (graph->objects.count_live() != after) std::abort();
        }
        graph->OnClear();
    }
    fuzz::drainQueue();
    do_free_all();
    return 0;
}
