#include "apps/launcher/PresentationCapture.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "apps/program/SentenceProgram.h"
#include "apps/system/PresentationRecords.h"
#include "core/SystemHooks.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSData.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/SystemServices.h"
#include "core/streams/QDMCSFiles.h"
#include "runtime/ErrWin.h"
#include "system/SetupFlags.h"
#include "toolkit/kit/KitGlobals.h"
#include "toolkit/kit/KitMessageQueue.h"
#include "toolkit/kit/KitPresentationManager.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/widgets/ErrorWindow.h"
#include "toolkit/widgets/KitMessageWindow.h"
#include "toolkit/widgets/QDBitmap.h"
#include "toolkit/widgets/QDMainFrame.h"

namespace {

constexpr char kPagesList[] = "FilKanri";
constexpr char kNextPage[] = "FilNumbr";
constexpr int kNameBytes = 8;
constexpr uint32_t kMaxListElements = 60;
constexpr int kInsufficientMemory = 4;
constexpr int kLocked = 47;
constexpr int kNoPresentation = 125;
constexpr int kTooManyPages = 127;
constexpr unsigned char kPresentationModule = 220;
constexpr unsigned short kShowNewPage = 16136;
constexpr int kStatusBarRows = 30;

SystemWaitFunction gWait = nullptr;

// Dark pixels (below half brightness) are ink.
bool isInk(uint16_t rgb565) {
    const int r = (rgb565 >> 11) * 255 / 31, g = ((rgb565 >> 5) & 0x3F) * 255 / 63, b = (rgb565 & 0x1F) * 255 / 31;
    return r * 299 + g * 587 + b * 114 < 128 * 1000;
}

// Tells the presentation window, when it is the active one, to show the
// new page.
void notifyPresentationWindow() {
    KitPresentationManager* pm = KitThing::Presentation();
    auto* frame = pm ? dynamic_cast<QDMainFrame*>(pm->mainFrame) : nullptr;
    QDModuleWindow* active = frame ? frame->ActiveWindow() : nullptr;
    if (!active || active->ModuleType() != kPresentationModule)
        return;
    KitMessage show(kShowNewPage, active);
    if (KitMessageQueue* q = KitThing::MessageQueue())
        q->Push(&show);
}

bool pointerCaptured() {
    const KitPresentationManager* pm = KitThing::Presentation();
    return pm && pm->captureCount > 0;
}

// The page's steps after the busy indicator is on: 0 with the names
// filled in, -1 for a silent refusal, else the error number to show
// (with showError cleared when the error is to pass unseen).
int addPage(char* folder, char* page, int blank, bool& showError) {
    unsigned char number = 0;
    if (!GetPresentationNumber(&number) || !GetPresentationName(number, folder))
        return -1;
    if (BMCSSearchFolder(folder, nullptr, nullptr) != 0)
        return -1;
    if (!IsValidPresentation(folder))
        return kNoPresentation;
    if (IsPresentationLocked(folder))
        return kLocked;
    uint32_t elements = 0;
    if (ClibGetListInfo(folder, kPagesList, nullptr, nullptr, nullptr, &elements) != 0 || elements == 0)
        return kNoPresentation;
    if (elements > kMaxListElements)
        return kTooManyPages;
    uint16_t next = 0;
    if (BMCSReadData(folder, kNextPage, 0, sizeof next, &next) != 0)
        return kNoPresentation;
    std::memset(page, 0, kNameBytes + 1);
    std::snprintf(page, kNameBytes + 1, "P%d", next);
    if (GetPreBitMapV3(folder, page, blank) != 0) {
        // Nothing half-written stays behind.
        BMCSDeleteVariable(folder, page);
        return kInsufficientMemory;
    }
    if (ClibSetListData(folder, kPagesList, kNameBytes, elements - 1, MCS_TYPE_STRING, page) != 0) {
        showError = !pointerCaptured();
        return kNoPresentation;
    }
    if (const int e = ClibInsListData(folder, kPagesList, kNameBytes, elements, MCS_TYPE_STRING))
        return SentenceMCSErrConv(e);
    ++next;
    if (const int e = BMCSOverWriteData(folder, kNextPage, 0, sizeof next, &next))
        return SentenceMCSErrConv(e);
    return 0;
}

// The error texts come from the message tables, which the window may
// borrow for its life.
int leaveErrorWindowOpen(const char* title, const char* text, bool) {
    if (KitPresentationManager* pm = KitThing::Presentation())
        pm->Add(new KitMessageWindow(title, nullptr, text, 0x22, 0, nullptr, 0, MessageWindowError), 1);
    return 1002;
}

} // namespace

int LinkHardIconFromDesktop() {
    const ErrorWindowPresenter modal = SetErrorWindowPresenter(leaveErrorWindowOpen);
    const int result = LinkHardIcon();
    SetErrorWindowPresenter(modal);
    return result;
}

int LinkHardIcon() { return GetGSETUP_FLAG(GSETUP_SCREEN_COPY_TO) == 1 ? GetPrefil(nullptr, nullptr, 0) : 0; }

int GetPrefil(char* folderOut, char* pageOut, int blank) {
    if (PreCaptFlagInfo(255))
        return 1;
    CalcBusyDispON();
    char folder[kNameBytes + 1] = {}, page[kNameBytes + 1] = {};
    bool showError = true;
    const int error = addPage(folder, page, blank, showError);
    if (error < 0)
        return 1;
    if (error > 0) {
        if (showError)
            ErrWin(error, 0);
        PreCaptFlagInfo(0);
        return 1;
    }
    (gWait ? gWait : Bevt_Wait)(500);
    notifyPresentationWindow();
    if (folderOut)
        std::memcpy(folderOut, folder, kNameBytes);
    if (pageOut)
        std::memcpy(pageOut, page, kNameBytes);
    return 0;
}

int GetPreBitMapV3(char* folder, char* page, int blank) {
    KitScreen* scr = KitThing::Screen();
    if (!scr)
        return QDFile::ErrInsufficientMemory;
    KitRect area(0, 0, static_cast<short>(KIT_VIRTUAL_XSIZE - 1),
                 static_cast<short>(KIT_VIRTUAL_YSIZE - 1 - kStatusBarRows));
    KitCapture capture;
    scr->Capture(&capture, area);
    if (!capture.valid || !capture.bitmap.data || capture.bitmap.bitsPerPixel != 16)
        return QDFile::ErrInsufficientMemory;
    const int width = capture.bitmap.width, height = capture.bitmap.height;
    // Rows from here down stay white: all of them for a blank page, the
    // lower part with "Half Screen Capturing".
    int kept = height;
    if (blank)
        kept = 0;
    else if (GetGSETUP_FLAG(GSETUP_HALF_CAPTURE))
        kept = std::clamp(KIT_VIRTUAL_YSIZE / 2 + 10 - capture.rect.top, 0, height);
    // The stored bitmap object has one bit a pixel: the page keeps the
    // screen in black and white.
    QDBitmap picture(static_cast<short>(width), static_cast<short>(height));
    if (!picture.HasPixels())
        return QDFile::ErrInsufficientMemory;
    const auto* pixels = static_cast<const uint16_t*>(capture.bitmap.data);
    auto* bits = static_cast<unsigned char*>(picture.bitmap->data);
    const int rowBytes = (width + 7) / 8;
    for (int y = 0; y < kept; ++y)
        for (int x = 0; x < width; ++x)
            if (isInk(pixels[static_cast<size_t>(y) * width + x]))
                bits[static_cast<size_t>(y) * rowBytes + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
    // A measuring pass, then the variable is made at its size and written.
    QDWriteMCSFile file(page, folder, MCS_TYPE_PICTURE);
    picture.WriteData(file, COMPRESSION_LZ);
    file.Realize();
    picture.WriteData(file, COMPRESSION_LZ);
    return file.GetErrorCode();
}

int GetPreBitMap(char* folder, char* page, int blank) { return GetPreBitMapV3(folder, page, blank); }

SystemWaitFunction SetPageCaptureWait(SystemWaitFunction wait) {
    const SystemWaitFunction previous = gWait;
    gWait = wait;
    return previous;
}
