#include "apps/shared/Q2dFileIO.h"

#include <cstdio>
#include <vector>

#include "apps/shared/DriveFiles.h"
#include "core/NoCoverage.h"
#include "core/storage/StorageAPI.h"
#include "runtime/ToolkitHostServices.h"
#include "system/Messages.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitThing.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/KitMessageWindow.h"

namespace {

constexpr int kUnits = StorageAPI::kPathUnits;
constexpr int kFolderKind = 5;

QD_NO_COVERAGE_BEGIN
// The screen rectangle copied into a white picture of width x height
// pixels, from the picture's offset (x in bytes) on; pixels outside the
// picture or the screen are left out. The sideways display holds its frame
// buffer turned, so its screen is as wide as the buffer has rows.
void MakeVideoDataFromScan(const KitRect& screen, const KitPoint& offset, int width, int height,
                           std::vector<uint16_t>& pixels) {
    KitScreen* scr = KitThing::Screen();
    const bool turned = IsHorizontalDispRotation() != 0;
    const int screenWidth = scr ? (turned ? scr->yRes : scr->xRes) : 0;
    const int screenHeight = scr ? (turned ? scr->xRes : scr->yRes) : 0;
    const int offsetX = offset.x / 2;
    for (int y = screen.top; y <= screen.bottom; ++y)
        for (int x = screen.left; x <= screen.right; ++x) {
            const int px = offsetX + (x - screen.left), py = offset.y + (y - screen.top);
            if (px < 0 || py < 0 || px >= width || py >= height || x < 0 || y < 0 || x >= screenWidth ||
                y >= screenHeight)
                continue;
            pixels[static_cast<size_t>(py) * width + px] = scr->GetPixelView(static_cast<short>(x), static_cast<short>(y));
        }
}

QD_NO_COVERAGE_END

} // namespace


int Q2dFileIO::StorePictureFile(const StorageChar* path, const KitRect& screen, const KitRect& picture,
                                const KitPoint& offset, int appByte, const viewwindowdata* viewWindow) {
    return StorePictureFileMain(path, Q2dRect{screen, picture, offset}, appByte, viewWindow);
}

int Q2dFileIO::StorePictureFileMain(const StorageChar* path, const Q2dRect& rect, int appByte,
                                    const viewwindowdata* viewWindow) {
    if (!path)
        return 146;
    const KitRect& screen = rect.screen;
    const int width = rect.picture.Width(), height = rect.picture.Height();
    if (width < 1 || height < 1 || width > q2d::kMaxSide || height > q2d::kMaxSide)
        return -7;
    std::vector<uint16_t> pixels(static_cast<size_t>(width) * height, 0xFFFF);
    MakeVideoDataFromScan(screen, rect.offset, width, height, pixels);
    Q2dCapture capture;
    capture.width = width;
    capture.height = height;
    capture.pixels = pixels.data();
    capture.screen = screen;
    capture.sideways = IsSideway() & 0xFF ? 1 : 0;
    capture.appByte = appByte;
    capture.viewWindow = viewWindow;
    std::vector<unsigned char> file;
    bool outOfMemory = false;
    if (!BuildQ2dFile(capture, file, &outOfMemory))
        return outOfMemory ? -6 : -7;
    return WriteDriveFile(path, file);
}

int Q2dFileIO::StorePictureFile(const StorageChar* path, const Q2dPlotBlocks& blocks, const viewwindowdata& viewWindow) {
    if (!path)
        return 146;
    std::vector<unsigned char> file;
    if (!BuildPicturePlotFile(blocks, viewWindow, file))
        return -7;
    return WriteDriveFile(path, file);
}

int Q2dFileIO::RecallPictureFileData(const StorageChar* path, Q2dPlotBlocks& blocks, int index) {
    blocks = Q2dPlotBlocks();
    std::vector<unsigned char> bytes;
    if (!path || !ReadDriveFile(path, bytes, Q2dFileIO::kMaxFileSize))
        return 146;
    return RecallPictureFileDataFromImage(bytes.data(), bytes.size(), index, blocks);
}


int Q2dFileIO::RecallPictureFile(const StorageChar* path, int scale, const KitRect& window, int fade,
                                 KitBitmap* bitmap, viewwindowdata* viewWindow, int index) {
    if (viewWindow)
        *viewWindow = viewwindowdata();
    std::vector<unsigned char> bytes;
    if (!path || !ReadDriveFile(path, bytes, Q2dFileIO::kMaxFileSize))
        return q2d::kCannotOpen;
    return RecallPictureFileMain(bytes.data(), bytes.size(), index, scale, window, fade, bitmap, viewWindow);
}

int Q2dFileIO::GetPictureNum(const StorageChar* path, int& dataLength, int& settingsLength) {
    dataLength = settingsLength = 0;
    std::vector<unsigned char> bytes;
    if (!path || !ReadDriveFile(path, bytes, Q2dFileIO::kMaxFileSize))
        return 0;
    return PictureNumFromImage(bytes.data(), bytes.size(), dataLength, settingsLength);
}

namespace {
void q2dAscii(const char* text, StorageChar* out) {
    int i = 0;
    for (; text[i]; ++i)
        out[i] = static_cast<unsigned char>(text[i]);
    out[i] = 0;
}
} // namespace

int MakeCaptureFilePath(StorageChar* path) {
    StorageAPI api;
    StorageChar folder[kUnits];
    q2dAscii("\\\\fls0\\Capture", folder);
    int size = 0;
    const int made = api.Dfile_CreateEntry(folder, kFolderKind, &size);
    if (made != 0 && made != DFILE_ERR_EXISTS)
        return made;
    char name[40];
    int next = 1;
    for (int n = 99; n >= 1; --n) {
        std::snprintf(name, sizeof name, "\\\\fls0\\Capture\\Capt%02d.q2d", n);
        q2dAscii(name, path);
        if (!api.ExistFileOrFolderInFlash(path, nullptr))
            continue;
        if (n == 99) {
            KitMessageWindow box(GetLang(450), nullptr, GetLang(458), 0x22, 0, nullptr, 0, MessageWindowPlain);
            box.Execute();
            return -1;
        }
        next = n + 1;
        break;
    }
    std::snprintf(name, sizeof name, "\\\\fls0\\Capture\\Capt%02d.q2d", next);
    q2dAscii(name, path);
    return 0;
}
