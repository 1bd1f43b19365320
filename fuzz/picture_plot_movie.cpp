// A movie for the picture plot from outside input, and text pasted onto its
// graph as a curve, read as the picture plot reads them but without its
// windows. Bytes 0-1 (low byte first) give the length of the movie that
// follows, the rest is the text: the movie is written as a ".q2k" file on
// the storage drive, counted and read whole as the sheet opens it, and then
// read frame by frame as play shows each one (over the whole screen, with
// its view window); the text (a leading "=" dropped) is read as the pasted
// function and made the curve the graph would draw, which is evaluated at a
// few points. Every frame read answers 0 or a file error, and a movie never
// has more frames than the sheet has rows. (The tests play movies and paste
// curves in the running application, with its undo.)
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "FuzzToolkit.h"
#include "apps/charts/CGRegressionFunction.h"
#include "apps/charts/CalcGraphPointerTarget.h"
#include "apps/graph-app/GraphPictures.h"
#include "apps/graphics/Graph.h"
#include "apps/pictureplot/PicturePlotFileBlocks.h"
#include "apps/pictureplot/PicturePlotModuleWindow.h"
#include "apps/shared/Q2dFileIO.h"
#include "cas/kernel/CasEnvironment.h"
#include "core/KitBitmap.h"
#include "core/QDClipboard.h"
#include "core/QDString.h"
#include "core/SystemHooks.h"
#include "core/storage/MCSStore.h"
#include "core/storage/StorageAPI.h"
#include "core/storage/StorageState.h"
#include "runtime/HandOver.h"
#include "runtime/ShellHooks.h"
#include "runtime/SystemState.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/ErrorWindow.h"

namespace {

long breakTestsLeft = 0;

const std::string& documents() {
    static const std::string folder = fuzz::tempPath() + "-ppm";
    return folder;
}

bool fileAnswer(int e) { return e == 0 || e == 32 || e == 95 || e == 146; }

// The movie as the sheet opens it, then its frames as play reads them.
void readMovie(const StorageChar* path) {
    Q2dFileIO io;
    int size = 0, length = 0;
    const int count = io.GetPictureNum(path, size, length);
    if (size < 1 || length < 0) return;
    const int frames = std::min(count, PicturePlotModuleWindow::kMaxPictures);
    Q2dPlotBlocks blocks;
    if (io.RecallPictureFileData(path, blocks, frames > 0 ? 0 : -1) != 0) return;
    (void)PictureKindOf(blocks);
    (void)PictureFadeOf(blocks);
    (void)EmbeddedDocumentLength(blocks);
    const KitRect screen(0, 0, static_cast<short>(KIT_VIRTUAL_XSIZE - 1), static_cast<short>(KIT_VIRTUAL_YSIZE - 1));
    for (int frame = frames > 0 ? 0 : -1; frame < frames; ++frame) {
        auto* bitmap = new KitBitmap;
        viewwindowdata view;
        const int e = io.RecallPictureFile(path, 1, screen, PictureFadeOf(blocks), bitmap, &view, frame);
        KitThing::Screen()->DestroyBitmap(bitmap);
        if (!fileAnswer(e)) std::abort();
        if (e != 0) break;
    }
}

// The pasted text as the graph takes it, evaluated where a small view
// window would draw it.
void readPaste(const std::string& text) {
    QDTextClipboard pasted(text.c_str());
    const QDString function = PastedFunctionText(&pasted);
    if (function.ByteLength() == 0) return;
    // As the paste does (it saves the curves for undo first), a
    // calculation runs, which the budget's break ends.
    SysGlobalSet(kSysBusyPhase, 1);
    SysGlobalSet(kSysBreakSeen, 0);
    CGScaledFunction curve(function, PCalcGraphData());
    if (Graph* g = curve.graph())
        for (int x = -2; x <= 2; ++x) (void)g->Y(SCReal(x));
    SysGlobalSet(kSysBusyPhase, 0);
    SysGlobalSet(kSysBreakSeen, 0);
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
        return true;
    }();
    (void)started;
    breakTestsLeft = 4000;

    const size_t length = std::min<size_t>(data[0] | data[1] << 8, size - 2);
    const size_t split = 2 + length;
    const std::string movie(reinterpret_cast<const char*>(data + 2), length);
    const std::string text(reinterpret_cast<const char*>(data + split), size - split);

    const std::string file = documents() + "/Flash_Folder/fz.q2k";
    if (FILE* f = std::fopen(file.c_str(), "wb")) {
        std::fwrite(movie.data(), 1, movie.size(), f);
        std::fclose(f);
    }
    StorageChar path[kPicturePathUnits] = {};
    if (PictureDevicePath(QDString(""), QDString("fz.q2k"), path)) readMovie(path);
    std::remove(file.c_str());

    if (text.find('\0') == std::string::npos && text.size() <= 200) readPaste(text);
    do_free_all();
    return 0;
}
