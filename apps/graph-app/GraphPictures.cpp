/*
 * Loads picture files as the graph window's background, and saves the graph area as a picture
 * file. A recall checks the path and the free memory, reads the file into a separate bitmap, fits
 * it to the screen in resizable mode, then swaps it in and redraws the graph in the picture's view
 * window. Only after that are folder, name and fade level registered in system variables. Those
 * variables, together with the bitmap window's background and the graph window's pictureView,
 * describe the current background, and they are also what a failed recall falls back on.
 */
#include "apps/graph-app/GraphPictures.h"

#include <cstring>
#include <string>

#include "apps/graph-app/GraphWindow.h"
#include "apps/graph-app/ReplaceModuleWindow.h"
#include "apps/graph-app/ViewWindowZoom.h"
#include "apps/graph/GraphBcd.h"
#include "apps/graph/GraphBitmapWindow.h"
#include "apps/graph/GraphDraw.h"
#include "apps/graph/ViewWindow.h"
#include "apps/graph/ViewWindowFlags.h"
#include "apps/shared/Q2dFileIO.h"
#include "apps/storage/CheckFileNameIsSetExtention.h"
#include "core/storage/MCSData.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/StorageAPI.h"
#include "runtime/ErrWin.h"
#include "runtime/HandOver.h"
#include "runtime/SystemState.h"
#include "system/Messages.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/widgets/QDMainFrame.h"
#include "toolkit/widgets/QDModuleWindow.h"
#include "toolkit/widgets/QDWindow.h"

namespace {

// Folder and name of the registered background are kept in two variables, its fade level in a
// third.
constexpr char kPicSystem[] = "system";
constexpr char kPicFolderVar[] = "PICT_FLD";
constexpr char kPicNameVar[] = "PICT_FIL";
constexpr char kPicFadeVar[] = "SLDR_VAR";
constexpr int kPicBadName = 146;
constexpr int kPicNoWindow = 32;

// One level of a folder or a file name: not empty, not "." or "..", no
// separator and no drive colon.
bool PictureSafeLevel(const std::string& level) {
    if (level.empty() || level == "." || level == "..")
        return false;
    for (size_t i = 0; i < level.size(); ++i) {
        const auto c = static_cast<unsigned char>(level[i]);
        // The second byte of a two-byte character can have the value of a backslash or another
        // refused character, so it is skipped untested.
        if (c >= 0xE0 && i + 1 < level.size()) {
            ++i;
            continue;
        }
        // Control characters are refused along with the separators.
        if (c == '/' || c == '\\' || c == ':' || c < 0x20)
            return false;
    }
    return true;
}

// An empty folder adds no separator, so the name stands alone.
std::string PictureRelPath(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : folder + "\\" + name;
}

// size is written only when the variable exists; a caller's start value survives otherwise.
bool PictureVarExists(const char* name, uint32_t* size = nullptr) {
    unsigned char type = 0;
    MCSDirEntry* entry = nullptr;
    unsigned char* data = nullptr;
    uint32_t bytes = 0;
    if (BMCSSearchVariable(kPicSystem, name, &type, &entry, &data, &bytes) != 0)
        return false;
    if (size)
        *size = bytes;
    return true;
}

// A path variable from a zeroed 264-byte block holding the text.
int WritePictureVariable(const char* variable, const std::string& text) {
    char block[kPictureNameSize] = {};
    // The text must be shorter than the block; CheckPicturePath enforces that before a path gets
    // here.
    std::memcpy(block, text.data(), text.size());
    if (int e = BMCSCreateVariable(kPicSystem, variable, 5, kPictureNameSize, block))
        return e;
    // Writes the text's bytes without a terminator, so readers must end the string themselves, as
    // GetBackGroundPath does.
    return BMCSOverWriteData(kPicSystem, variable, 0, static_cast<uint32_t>(text.size()), text.data());
}

viewwindowdata PictureViewFrom(const _ViewWindow& w) {
    viewwindowdata d;
    for (int i = 0; i < 11; ++i)
        d.values[i] = ViewWindowField(w, i);
    d.present = 1;
    // The log flags come from the live settings, not from w, so w has to be the current view
    // window.
    d.xlog = IsXLog();
    d.ylog = IsYLog();
    return d;
}

// A picture's stored view-window values as a view window.
_ViewWindow GetGeneralVWin(const viewwindowdata& d) {
    // The log flags have no place in this structure; callers pass or set them separately.
    _ViewWindow w{};
    for (int i = 0; i < 11; ++i)
        ViewWindowField(w, i) = d.values[i];
    return w;
}

GraphPictureHooks gPictureHooks;

} // namespace

// The window owns both the bitmap and its pixels, which must come from new unsigned char[]. The
// pointer is cleared, so a second call does nothing.
void DestroyPictureBitmap(GraphBitmapWindow* bitmap) {
    if (!bitmap || !bitmap->background)
        return;
    delete[] static_cast<unsigned char*>(bitmap->background->data);
    delete bitmap->background;
    bitmap->background = nullptr;
}

GraphPictureHooks& graphPictureHooks() { return gPictureHooks; }

// Answers 0 or kPicBadName. Besides the limit for each part, folder, separator and name together
// may have 255 bytes: a folder of 200 passes with a name of 54, but not with one of 55. The name
// is a single level, while the folder may have several or be empty.
int CheckPicturePath(const QDString& folder, const QDString& name) {
    const std::string f = folder.Text(), n = name.Text();
    if (f.size() >= kPictureNameSize || n.size() >= kPictureNameSize || PictureRelPath(f, n).size() > 255)
        return kPicBadName;
    if (!PictureSafeLevel(n))
        return kPicBadName;
    if (f.empty())
        return 0;
    size_t start = 0;
    for (;;) {
        // "a\b" is tested as "a", then as "b". A leading, doubled or trailing backslash yields an
        // empty level and is refused.
        const size_t cut = f.find('\\', start);
        if (!PictureSafeLevel(f.substr(start, cut == std::string::npos ? std::string::npos : cut - start)))
            return kPicBadName;
        if (cut == std::string::npos)
            return 0;
        start = cut + 1;
    }
}

// Leaves out empty and answers false for a refused path. Otherwise the prefix of 7 characters, up
// to 255 of path and the terminator need as many as 263 units in out.
bool PictureDevicePath(const QDString& folder, const QDString& name, StorageChar* out) {
    out[0] = 0;
    if (CheckPicturePath(folder, name) != 0)
        return false;
    const std::string path = "\\\\fls0\\" + PictureRelPath(folder.Text(), name.Text());
    StorageString::flib_scstowcs(out, path.c_str(), static_cast<int>(path.size()) + 1);
    return true;
}

// Both buffers must hold kPictureNameSize + 1 bytes. A missing variable is no error and leaves its
// text empty.
int GetBackGroundPath(char* folder, char* name) {
    if (!folder || !name)
        return 32;
    std::memset(folder, 0, kPictureNameSize + 1);
    std::memset(name, 0, kPictureNameSize + 1);
    int e = 0;
    uint32_t size = 0;
    if (PictureVarExists(kPicFolderVar, &size)) {
        // A variable larger than the buffer is refused before the read, which would run past the
        // end.
        if (size > kPictureNameSize)
            return kPicBadName;
        e = BMCSReadData(kPicSystem, kPicFolderVar, 0, size, folder);
    }
    if (PictureVarExists(kPicNameVar, &size)) {
        if (size > kPictureNameSize)
            return kPicBadName;
        e = BMCSReadData(kPicSystem, kPicNameVar, 0, size, name);
    }
    // A block filled to its last byte holds no terminator of its own.
    folder[kPictureNameSize] = name[kPictureNameSize] = 0;
    return e;
}

// Finds out whether the new path could be registered, without writing anything: 4 means too little
// memory. Run before the picture is loaded, it lets a recall fail while the old background is
// still untouched.
int IsRegistFilepath(const QDString& folder, const QDString& name) {
    char oldFolder[kPictureNameSize + 1], oldName[kPictureNameSize + 1];
    const int e = GetBackGroundPath(oldFolder, oldName);
    // A stored variable that holds another text than the new one is given
    // back when the new one is written; one holding the same text counts
    // as not reclaimable.
    uint32_t folderSize = 0, nameSize = 0;
    const bool folderReclaimed =
        PictureVarExists(kPicFolderVar, &folderSize) && std::strcmp(oldFolder, folder.Text()) != 0;
    const bool nameReclaimed = PictureVarExists(kPicNameVar, &nameSize) && std::strcmp(oldName, name.Text()) != 0;
    // Two non-empty texts need 570 bytes. Replacing two old variables of 264 bytes gives back 2 *
    // 284 = 568, so 2 bytes must be free besides.
    const uint32_t needed = (*folder.Text() ? 285u : 0u) + (*name.Text() ? 285u : 0u);
    unsigned char* top = nullptr;
    uint32_t available = MCSGetFreeTopAddress(&top);
    if (folderReclaimed)
        available += folderSize + 20;
    if (nameReclaimed)
        available += nameSize + 20;
    // An oversized old variable does not count as an error, since registering the new path deletes
    // it anyway.
    return available < needed ? 4 : e == kPicBadName ? 0 : e;
}

bool IsExistFile_main(const QDString& folder, const QDString& name, int) {
    StorageChar path[kPicturePathUnits];
    // A refused path counts as a file that does not exist.
    if (!PictureDevicePath(folder, name, path))
        return false;
    // A file of that very name: a folder or another entry of the folder
    // does not count.
    StorageAPI api;
    int isFile = 0;
    return api.ExistFileOrFolderInFlash(path, &isFile) && isFile;
}

// A missing variable, or one under four bytes, means level 0. A failed read shows its error and
// also gives 0.
int GetSliderVariable() {
    uint32_t size = 0;
    if (!PictureVarExists(kPicFadeVar, &size))
        return 0;
    int32_t level = 0;
    if (size < sizeof level)
        return 0;
    if (int e = BMCSReadData(kPicSystem, kPicFadeVar, 0, sizeof level, &level)) {
        ErrWin(e, 0);
        return 0;
    }
    return level;
}

void SetSliderVariable(int level) {
    // The old variable is deleted so that the new one has the right type and size; the result is
    // ignored because there may be none. Later errors are shown, not returned, and callers carry
    // on.
    BMCSDeleteVariable(kPicSystem, kPicFadeVar);
    const int32_t value = level;
    int e = BMCSCreateVariable(kPicSystem, kPicFadeVar, 3, sizeof value, &value);
    if (e == 0)
        e = BMCSOverWriteData(kPicSystem, kPicFadeVar, 0, sizeof value, &value);
    if (e)
        ErrWin(e, 0);
}

// Looks at the active window first, then at the other one beside it, so the graph is found while
// another module has the input. Null when neither is a graph.
GraphWindow* ShownGraphWindow() {
    QDMainFrame* frame = QDWindow::GetMainFrame();
    if (!frame)
        return nullptr;
    QDModuleWindow* current = frame->ActiveWindow();
    if (!current)
        return nullptr;
    if (current->ModuleType() == GraphWindow::kModuleType)
        return dynamic_cast<GraphWindow*>(current);
    QDModuleWindow* other = frame->OtherWindow(current);
    if (other && other->ModuleType() == GraphWindow::kModuleType)
        return dynamic_cast<GraphWindow*>(other);
    return nullptr;
}

void FitPictureViewToScreen(viewwindowdata& vw, const KitBitmap& bitmap, bool fullHeight) {
    // The picture's window was stored for the device's half-height graph:
    // it is widened to the device's full height first, then narrowed to
    // this screen's half-height graph (or, for a full-height graph, after
    // the zoom). The heights are those of the screens named; the
    // process-wide screen size stays as it is.
    const int X = KIT_VIRTUAL_XSIZE, Y = KIT_VIRTUAL_YSIZE;
    // Sideways, the dot sizes are not worked out anew.
    const int recompute = IsSideway() ? 0 : 1;
    // The device height follows from the picture's width: up to 320 it is an upright picture with
    // 528, wider ones have 320.
    const int deviceHeight = bitmap.width <= 320 ? 528 : 320;
    _ViewWindow w = GetGeneralVWin(vw);
    YViewWindowWiden_(w, vw.ylog, 0, 0, deviceHeight);
    if (!fullHeight)
        YViewWindowWiden_(w, vw.ylog, 1, recompute, Y);
    // The stretch factors of the two axes. A 320 x 528 picture on a 650 x 655 screen gives dx =
    // 640 / 320 = 2 and dy = 528 / 528 = 1, so the x range is adjusted and y is left alone; equal
    // factors take the y branch.
    const double dx = static_cast<double>(X - 10) / bitmap.width;
    const double dy = static_cast<double>(Y - 127) / bitmap.height;
    if (dx > dy)
        ZoomedViwWin(&w.xmin, &w.xmax, dx, dy, vw.xlog);
    else
        ZoomedViwWin(&w.ymin, &w.ymax, dy, dx, vw.ylog);
    using namespace graphbcd;
    // For a full-height graph this has to follow the zoom, as it works on the zoomed y range.
    if (fullHeight)
        YViewWindowWiden_(w, vw.ylog, 1, recompute, Y);
    else if (recompute)
        w.ydot = Round(Div(Round(Sub(w.ymax, w.ymin)), Num(FittingHalfHeight(Y))));
    // The dot size belongs to the final range and so comes after the zoom. The width is rounded
    // down to an even count: X = 650 gives 639 and then 638.
    if (recompute)
        w.xdot = Round(Div(Round(Sub(w.xmax, w.xmin)), Num((X - 11) & ~1)));
    // Only the eleven values are written back; the log flags stay as the picture had them.
    for (int i = 0; i < 11; ++i)
        vw.values[i] = ViewWindowField(w, i);
}

void StretchPictureToGraphArea(KitBitmap* bitmap) {
    // A bitmap without pixels or with a zero side is left as it is.
    if (!bitmap || !bitmap->data || bitmap->width == 0 || bitmap->height == 0)
        return;
    KitBitmap stretched;
    stretched.bitsPerPixel = 16;
    stretched.width = static_cast<unsigned short>(KIT_VIRTUAL_XSIZE - 9);
    stretched.height = static_cast<unsigned short>(KIT_VIRTUAL_YSIZE - 127);
    KitBitmapStretch(bitmap, &stretched, 0);
    // If the stretch gave no pixels, the original stays in use. Otherwise the old pixels are freed
    // first, because the assignment overwrites the only pointer to them here.
    if (stretched.data) {
        delete[] static_cast<unsigned char*>(bitmap->data);
        *bitmap = stretched;
    }
}

int RecallPictureFileEx(const StorageChar* path, const KitRect& rect, int fade, KitBitmap* bitmap,
                        viewwindowdata& vw) {
    // The shown graph window is needed for its height mode, so without one nothing is read.
    GraphWindow* g = ShownGraphWindow();
    if (!g)
        return kPicNoWindow;
    // vw may be overwritten by the read; the copy allows the caller's values to be put back.
    const viewwindowdata kept = vw;
    Q2dFileIO io;
    const int r = io.RecallPictureFile(path, 1, rect, fade, bitmap, &vw);
    // The fitting reads the bitmap's original width and height and must come before the stretch,
    // which changes both. The size test keeps its divisions from a zero divisor.
    if (r == 0 && IsResizeableMode() && vw.present && bitmap->width > 0 && bitmap->height > 0) {
        FitPictureViewToScreen(vw, *bitmap, g->fullHeight != 0);
        StretchPictureToGraphArea(bitmap);
    }
    // A picture without a view window gives the caller's values back, but present stays 0 so that
    // nobody applies them as the picture's.
    if (!vw.present) {
        const viewwindowdata none = vw;
        vw = kept;
        vw.present = none.present;
    }
    return r;
}

namespace {

// The background registered in main memory, read back into the window;
// false when there is none or it cannot be read.
bool ReadRegisteredPicture(GraphWindow* g, QDString& name, QDString& folder, int fade, viewwindowdata& vw) {
    char oldFolder[kPictureNameSize + 1], oldName[kPictureNameSize + 1];
    if (GetBackGroundPath(oldFolder, oldName) != 0 || !*oldName)
        return false;
    // Set before the file is read, so the caller has the registered path even if the answer is
    // then false.
    folder = QDString(oldFolder);
    name = QDString(oldName);
    StorageChar path[kPicturePathUnits];
    if (!PictureDevicePath(folder, name, path))
        return false;
    GraphBitmapWindow* b = g->bitmapWindow;
    auto* bitmap = new KitBitmap;
    const int X = KIT_VIRTUAL_XSIZE, Y = KIT_VIRTUAL_YSIZE;
    if (RecallPictureFileEx(path, KitRect(0, 0, static_cast<short>(X - 10), static_cast<short>(Y - 128)), fade,
                            bitmap, vw) != 0) {
        delete bitmap;
        return false;
    }
    // The old background goes only after the read succeeded; from here on the window owns the new
    // bitmap.
    DestroyPictureBitmap(b);
    b->background = bitmap;
    return true;
}

} // namespace

// Answers 0 or an error code. shown tells the caller whether to display that error. name and
// folder can come back changed to the previous background's when the new picture could not be
// used.
int OpenPictureFile2(QDString& name, QDString& folder, int fade, bool useViewWindow, bool& shown, bool noRedraw) {
    if (CheckPicturePath(folder, name) != 0) {
        shown = true;
        return kPicBadName;
    }
    // Nothing has been changed yet, so a lack of memory leaves background and registration alone.
    if (int r = IsRegistFilepath(folder, name))
        return r;
    shown = true;
    StorageChar path[kPicturePathUnits];
    PictureDevicePath(folder, name, path);
    GraphWindow* g = ShownGraphWindow();
    if (!g || !g->bitmapWindow)
        return kPicNoWindow;
    GraphBitmapWindow* b = g->bitmapWindow;

    char oldFolder[kPictureNameSize + 1], oldName[kPictureNameSize + 1];
    // The registered path and fade level are read now, as the fallback for both kinds of failure
    // below.
    GetBackGroundPath(oldFolder, oldName);
    const int oldFade = GetSliderVariable();

    // The picture is read into a bitmap of its own: a failed read leaves
    // the shown background alone.
    const int X = KIT_VIRTUAL_XSIZE, Y = KIT_VIRTUAL_YSIZE;
    auto* bitmap = new KitBitmap;
    viewwindowdata vw = g->pictureView;
    const int r = RecallPictureFileEx(path, KitRect(0, 0, static_cast<short>(X - 10), static_cast<short>(Y - 128)),
                                      fade, bitmap, vw);
    if (r != 0) {
        delete bitmap;
        viewwindowdata again;
        // After a failed read the registered picture is loaded afresh with its old fade level. If
        // that fails too, the background is removed, though name and folder still report the old
        // path.
        if (!ReadRegisteredPicture(g, name, folder, oldFade, again)) {
            DestroyPictureBitmap(b);
            name = QDString(oldName);
            folder = QDString(oldFolder);
        } else {
            g->pictureView = again;
        }
        return r;
    }
    DestroyPictureBitmap(b);
    b->background = bitmap;
    g->pictureView = vw;
    SetSliderVariable(fade);

    // The current view window and log flags are saved before the picture's replace them, for the
    // case that the graph cannot be drawn.
    _ViewWindow keptWindow{};
    LoadVWin(keptWindow);
    const int keptX = IsXLog(), keptY = IsYLog();
    if (useViewWindow && vw.present) {
        SetXLog(vw.xlog);
        SetYLog(vw.ylog);
        _ViewWindow w = GetGeneralVWin(vw);
        StoreVWin(w);
    }
    // The nested call below uses this way out: the background is replaced, but nothing is drawn or
    // registered.
    if (noRedraw)
        return 0;

    g->CloseEvent(0, true, false, false);
    // The window counts as busy until the resting mode is set again after drawing.
    g->penMode = GraphWindow::BusyMode;
    g->zoomInProgress = 1;
    int result = 0;
    if (useViewWindow) {
        GraphDraw& engine = *g->drawEngine;
        // The flag applies to this one GraphCls call and is cleared before its result is looked
        // at, so an error cannot leave it set.
        engine.plotFlags |= kPlotOffscreenOnly;
        const int e = engine.GraphCls(1, 0, nullptr);
        engine.plotFlags &= static_cast<uint16_t>(~kPlotOffscreenOnly);
        if (e != 0) {
            // The graph cannot be drawn in the picture's window: back to the
            // previous background (or none) and window.
            g->lastCommand = 0;
            if (*oldName) {
                // The break check is off while the previous picture is reloaded, and its former
                // state is put back afterwards.
                const unsigned char breakState = BreakCheckDisableSetAndState(1);
                QDString previousName(oldName), previousFolder(oldFolder);
                g->zoomInProgress = 0;
                // The recursion goes one level deep only, because noRedraw returns before the
                // drawing that could fail again.
                result = OpenPictureFile2(previousName, previousFolder, oldFade, true, shown, true);
                BreakCheckDisableSetAndState(breakState);
                // From here the previous picture counts as the opened one, so a successful reload
                // registers its path and fade level again below.
                name = previousName;
                folder = previousFolder;
                fade = oldFade;
            } else {
                // With no previous background, shown is cleared: the caller gets the code from
                // GraphCls but does not display it.
                shown = false;
                g->DeleteBackground();
                SetXLog(keptX);
                SetYLog(keptY);
                result = e;
            }
            // This has to follow the nested call, which may itself have stored the previous
            // picture's view window and log flags.
            StoreVWin(keptWindow);
            if (*oldName) {
                SetXLog(keptX);
                SetYLog(keptY);
            }
            engine.ClearScreen();
        }
    } else {
        // Without the picture's view window the graph is not recalculated; the bitmap is just
        // displayed.
        b->DispBitmap();
    }
    g->zoomInProgress = 0;
    g->UpdateMenu();
    g->penMode = g->RestingMode();

    if (result == 0) {
        const std::string f = folder.Text(), n = name.Text();
        // An empty folder leaves no variable behind, which GetBackGroundPath reads back as an
        // empty text. A failed folder write is only shown, while a failed name write becomes the
        // result.
        BMCSDeleteVariable(kPicSystem, kPicFolderVar);
        if (!f.empty())
            if (int e = WritePictureVariable(kPicFolderVar, f))
                ErrWin(e, 0);
        BMCSDeleteVariable(kPicSystem, kPicNameVar);
        if (int e = WritePictureVariable(kPicNameVar, n))
            result = e;
        else
            g->SetBackgroundFilepath(folder, name);
        // Written again because fade may meanwhile be the previous picture's level.
        SetSliderVariable(fade);
        if (result == 0)
            g->backgroundPresent = 1;
    }
    return result;
}

QDString PictureWithExtension(const char* name) {
    const std::string n = name ? name : "";
    char text[256] = {};
    // Names of up to 255 bytes go through the extension check in a buffer of their own. If it
    // refuses, ".q2d" is appended as for longer names; a null name counts as empty.
    if (n.size() < sizeof text) {
        std::memcpy(text, n.data(), n.size());
        if (CheckFileNameIsSetExtention(text, ".q2d"))
            return QDString(text);
    }
    // Too long to take it here: the path check refuses the longer name.
    return QDString((n + ".q2d").c_str());
}

// Answers 146 for a bad path, 65 for a missing file and 32 without a graph window. A picture that
// fails to open still gives 0, since its error was handled here.
int RclPict(const char* folderText, const char* nameText, GraphWindow* window) {
    QDString folder(folderText ? folderText : ""), name = PictureWithExtension(nameText);
    if (CheckPicturePath(folder, name) != 0)
        return kPicBadName;
    // Path and file are checked before a window is looked for, so a wrong name does not open a
    // graph window.
    if (!IsExistFile_main(folder, name, 0))
        return 65;
    GraphWindow* target = window;
    if (!target)
        target = ShownGraphWindow();
    if (!target) {
        target = dynamic_cast<GraphWindow*>(ReplaceModuleWindow(GraphWindow::kModuleType, nullptr, 1, false));
        if (!target)
            return kPicNoWindow;
        target->CloseEvent(0, true, false, false);
        if (target->bitmapWindow)
            target->bitmapWindow->UpdateButton();
    }
    bool shown = false;
    const int r = OpenPictureFile2(name, folder, 0, true, shown, false);
    if (r != 0) {
        // shown is false when opening failed before it took charge of the error, or when the graph
        // could not be drawn and there was no background to return to; then no message appears.
        if (shown)
            ErrWin(r, 0);
        return 0;
    }
    target->backgroundPresent = 1;
    target->UpdateMenu();
    if (target->bitmapWindow) {
        if (KitScreen* screen = KitThing::Screen())
            screen->Invalidate(target->bitmapWindow->clientRect);
        target->bitmapWindow->Draw();
    }
    return 0;
}

int StoPict(const char* folderText, const char* nameText, GraphWindow* window) {
    GraphWindow* w = window ? window : ShownGraphWindow();
    // 21 stands for no graph window, or one without its bitmap window.
    if (!w || !w->bitmapWindow)
        return 21;
    const QDString folder(folderText ? folderText : ""), name = PictureWithExtension(nameText);
    // The stored view window is the half-screen graph's.
    const int full = w->fullHeight;
    // The height mode is switched only while the engine works out and stores the half-height
    // window, and is put back before saving, which needs the real mode. If GetVWin fails, the
    // stored view window stays as it was.
    w->fullHeight = 0;
    _ViewWindow vw{};
    if (w->drawEngine->GetVWin(vw, 0) == 0)
        w->drawEngine->SetVWin(vw);
    w->fullHeight = full;
    return SavePictureFile(name, folder, w->fullHeight, w->bitmapWindow->clientRect, false);
}

int SavePictureFile(const QDString& name, const QDString& folder, int fullScreen, const KitRect& area, bool menu) {
    StorageChar path[kPicturePathUnits];
    if (!PictureDevicePath(folder, name, path))
        return kPicBadName;
    const int X = KIT_VIRTUAL_XSIZE, Y = KIT_VIRTUAL_YSIZE;
    // The whole graph area: 5, 71 to 644, 598 on a 650 x 655 screen.
    const KitRect frame(5, 71, static_cast<short>(X - 6), static_cast<short>(Y - 57));
    KitRect captured = frame;
    KitPoint offset(0, 0);
    // A half-height graph is captured from its own area, less the entry line when menu is set.
    if (!fullScreen) {
        captured = KitRect(5, area.top, static_cast<short>(X - 6),
                           static_cast<short>(menu ? area.bottom - GraphWindow::kEntryLineHeight : area.bottom));
        // D is the full graph height less the half height, both made odd. Y = 655 gives 527 - 249
        // = 278 and an offset of 278 / 2 - 1 = 138, about half the spare height.
        const int D = ((Y - 128) | 1) - ((((Y - 107) / 2) - 25) | 1);
        offset = KitPoint(0, static_cast<short>(D / 2 - 1));
    }
    // In resizable mode nothing is written and the caller gets 151.
    if (IsResizeableMode())
        return 151;
    _ViewWindow current{};
    LoadVWin(current);
    // The view window is loaded just before, so it matches the live log flags that PictureViewFrom
    // adds.
    const viewwindowdata vw = PictureViewFrom(current);
    Q2dFileIO io;
    const int r = io.StorePictureFile(path, captured, frame, offset, 0, &vw);
    // Negative results become 32; other values, 0 for success included, pass through.
    return r < 0 ? 32 : r;
}

unsigned short ClearPicturePopup() {
    // A hook that is set replaces the message box, and its answer is passed on unchanged.
    if (gPictureHooks.clearConfirm)
        return gPictureHooks.clearConfirm();
    KitMessageWindow box(GetLang(2587), nullptr, GetLang(2587), 0x0424, 0, nullptr, 0, MessageWindowPlain);
    return box.Execute();
}
