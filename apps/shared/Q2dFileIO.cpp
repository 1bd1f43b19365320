#include "apps/shared/Q2dFileIO.h"

#include <cstdio>
#include <vector>

#include "core/storage/StorageAPI.h"
#include "runtime/ToolkitHostServices.h"
#include "system/Messages.h"
#include "toolkit/kit/KitScreen.h"
#include "toolkit/kit/KitThing.h"
#include "toolkit/kit/ToolkitHostServices.h"
#include "toolkit/widgets/KitMessageWindow.h"

namespace {

constexpr int kUnits = StorageAPI::kPathUnits;
constexpr int kFileKind = 1, kFolderKind = 5;

int length(const StorageChar* s) { return StorageString::flib_wcslen(s); }

// path with a suffix, or false when it would not fit.
bool withSuffix(const StorageChar* path, const char* suffix, StorageChar* out) {
    const int n = length(path);
    int k = 0;
    while (suffix[k])
        ++k;
    if (n + k + 1 > kUnits)
        return false;
    for (int i = 0; i < n; ++i)
        out[i] = path[i];
    for (int i = 0; i < k; ++i)
        out[n + i] = static_cast<unsigned char>(suffix[i]);
    out[n + k] = 0;
    return true;
}

// Creates the folder chain of path below the drive ("\\fls0\", 7 units),
// outer first; "already exists" counts as success.
int makeFolders(StorageAPI& api, const StorageChar* path) {
    constexpr int kDrive = 7;
    const int n = length(path);
    StorageChar folder[kUnits];
    for (int i = kDrive; i < n; ++i) {
        if (path[i] != '\\')
            continue;
        for (int j = 0; j < i; ++j)
            folder[j] = path[j];
        folder[i] = 0;
        int size = 0;
        const int rc = api.Dfile_CreateEntry(folder, kFolderKind, &size);
        if (rc != 0 && rc != DFILE_ERR_EXISTS)
            return rc;
    }
    return 0;
}

int writeWhole(StorageAPI& api, const StorageChar* path, const std::vector<unsigned char>& bytes) {
    int size = 0;
    const int created = api.Dfile_CreateEntry(path, kFileKind, &size);
    if (created != 0)
        return created;
    const int h = api.Dfile_OpenFile(path, 2);
    if (h < 0) {
        api.Dfile_DeleteEntry(path);
        return h;
    }
    const int written = api.Dfile_WriteFile(h, bytes.data(), static_cast<int>(bytes.size()));
    const int closed = api.Dfile_CloseFile(h);
    if (written != static_cast<int>(bytes.size()) || closed < 0) {
        api.Dfile_DeleteEntry(path);
        return -7;
    }
    return 0;
}

bool readWhole(const StorageChar* path, std::vector<unsigned char>& bytes) {
    StorageAPI api;
    const int h = api.Dfile_OpenFile(path, 1);
    if (h < 0)
        return false;
    const int size = api.Dfile_GetFileSize(h, path);
    bool ok = size >= 0 && size <= Q2dFileIO::kMaxFileSize;
    if (ok) {
        bytes.resize(static_cast<size_t>(size));
        ok = api.Dfile_ReadFile(h, bytes.data(), size, 0) == size;
    }
    api.Dfile_CloseFile(h);
    return ok;
}

int storeImage(const StorageChar* path, const std::vector<unsigned char>& file);

} // namespace

int Q2dErrorConv(int e) {
    switch (e) {
    case DFILE_ERR_PATH_LONG: return 146;
    case DFILE_ERR_ACCESS: return 47;
    case DFILE_ERR_EXISTS: return 24;
    case -12: return 114;
    case DFILE_ERR_FULL: return 143;
    case DFILE_ERR_NOT_ALLOWED: return 38;
    case DFILE_ERR_NOT_FOUND: return 21;
    default: return 32;
    }
}

int Q2dFileIO::StorePictureFile(const StorageChar* path, const KitRect& screen, const KitRect& picture,
                                const KitPoint& offset, int appByte, const viewwindowdata* viewWindow) {
    if (!path)
        return 146;
    const int width = picture.Width(), height = picture.Height();
    if (width < 1 || height < 1 || width > q2d::kMaxSide || height > q2d::kMaxSide)
        return -7;
    // White, then the screen rows; pixels outside the picture or the screen
    // are left out. The sideways display holds its frame buffer turned, so
    // its screen is as wide as the buffer has rows.
    std::vector<uint16_t> pixels(static_cast<size_t>(width) * height, 0xFFFF);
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
    return storeImage(path, file);
}

int Q2dFileIO::StorePictureFile(const StorageChar* path, const Q2dPlotBlocks& blocks, const viewwindowdata& viewWindow) {
    if (!path)
        return 146;
    std::vector<unsigned char> file;
    if (!BuildPicturePlotFile(blocks, viewWindow, file))
        return -7;
    return storeImage(path, file);
}

int Q2dFileIO::RecallPictureFileData(const StorageChar* path, Q2dPlotBlocks& blocks, int index) {
    blocks = Q2dPlotBlocks();
    std::vector<unsigned char> bytes;
    if (!path || !readWhole(path, bytes))
        return 146;
    return RecallPictureFileDataFromImage(bytes.data(), bytes.size(), index, blocks);
}

namespace {

// Writes a whole file image in place of path: a new file directly, an
// existing one beside it first, swapped in only when complete.
int storeImage(const StorageChar* path, const std::vector<unsigned char>& file) {
    StorageAPI api;
    if (const int rc = api.StoragePathCheck(path, 0))
        return Q2dErrorConv(rc);
    if (const int rc = makeFolders(api, path))
        return Q2dErrorConv(rc);
    tagFindEntry info;
    const bool existed = api.Dfile_GetFileInfo(path, &info) == 0;
    if (existed && (info.type & 0x20))
        return Q2dErrorConv(DFILE_ERR_ACCESS);
    if (existed) {
        // Only a regular file is replaced: a FIFO, a device or a folder in
        // its place stays.
        const int h = api.Dfile_OpenFile(path, 1);
        if (h < 0)
            return Q2dErrorConv(h);
        api.Dfile_CloseFile(h);
    }
    if (!existed) {
        const int rc = writeWhole(api, path, file);
        return rc == 0 ? 0 : rc == -7 ? -7 : Q2dErrorConv(rc);
    }
    // The new picture is written beside the old one and takes its place
    // only when complete; a failure keeps the old file.
    StorageChar fresh[kUnits], old[kUnits];
    if (!withSuffix(path, "~new", fresh) || !withSuffix(path, "~old", old))
        return 146;
    api.Dfile_DeleteEntry(fresh);
    api.Dfile_DeleteEntry(old);
    if (const int rc = writeWhole(api, fresh, file))
        return rc == -7 ? -7 : Q2dErrorConv(rc);
    if (api.Dfile_RenameEntry(path, old, nullptr, 0) != 0) {
        api.Dfile_DeleteEntry(fresh);
        return -7;
    }
    if (api.Dfile_RenameEntry(fresh, path, nullptr, 0) != 0) {
        api.Dfile_RenameEntry(old, path, nullptr, 0);
        api.Dfile_DeleteEntry(fresh);
        return -7;
    }
    api.Dfile_DeleteEntry(old);
    return 0;
}

} // namespace

int Q2dFileIO::RecallPictureFile(const StorageChar* path, int scale, const KitRect& window, int fade,
                                 KitBitmap* bitmap, viewwindowdata* viewWindow, int index) {
    if (viewWindow)
        *viewWindow = viewwindowdata();
    std::vector<unsigned char> bytes;
    if (!path || !readWhole(path, bytes))
        return q2d::kCannotOpen;
    return RecallPictureFromImage(bytes.data(), bytes.size(), index, scale, window, fade, bitmap, viewWindow);
}

int Q2dFileIO::GetPictureNum(const StorageChar* path, int& dataLength, int& settingsLength) {
    dataLength = settingsLength = 0;
    std::vector<unsigned char> bytes;
    if (!path || !readWhole(path, bytes))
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
