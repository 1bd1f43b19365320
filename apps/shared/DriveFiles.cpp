#include "apps/shared/DriveFiles.h"

#include <algorithm>

#include "core/storage/StorageAPI.h"

namespace {

constexpr int kDfUnits = StorageAPI::kPathUnits;
constexpr int kDfFileKind = 1, kDfFolderKind = 5;

int dfLength(const StorageChar* s) { return StorageString::flib_wcslen(s); }

// path with a suffix, or false when it would not fit. A name that nearly
// fills what the drive takes is cut before the suffix, so that a file of
// such a name can still be written beside and replaced.
bool dfWithSuffix(const StorageAPI& api, const StorageChar* path, const char* suffix, StorageChar* out) {
    const int n = dfLength(path);
    int k = 0;
    while (suffix[k])
        ++k;
    int nameStart = n;
    while (nameStart > 0 && path[nameStart - 1] != '\\')
        --nameStart;
    for (int keep = std::min(n, kDfUnits - 1 - k); keep > nameStart; --keep) {
        for (int i = 0; i < keep; ++i)
            out[i] = path[i];
        for (int i = 0; i < k; ++i)
            out[keep + i] = static_cast<unsigned char>(suffix[i]);
        out[keep + k] = 0;
        if (api.StoragePathCheck(out, 0) == 0)
            return true;
    }
    return false;
}

// Creates the folder chain of path below the drive ("\\fls0\", 7 units),
// outer first; "already exists" counts as success.
int MakePicturePathFolder(StorageAPI& api, const StorageChar* path) {
    constexpr int kDrive = 7;
    const int n = dfLength(path);
    StorageChar folder[kDfUnits];
    for (int i = kDrive; i < n; ++i) {
        if (path[i] != '\\')
            continue;
        for (int j = 0; j < i; ++j)
            folder[j] = path[j];
        folder[i] = 0;
        int size = 0;
        const int rc = api.Dfile_CreateEntry(folder, kDfFolderKind, &size);
        if (rc != 0 && rc != DFILE_ERR_EXISTS)
            return rc;
    }
    return 0;
}

int dfWriteWhole(StorageAPI& api, const StorageChar* path, const std::vector<unsigned char>& bytes) {
    int size = 0;
    const int created = api.Dfile_CreateEntry(path, kDfFileKind, &size);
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

bool dfReadWhole(const StorageChar* path, std::vector<unsigned char>& bytes, int maxSize) {
    StorageAPI api;
    const int h = api.Dfile_OpenFile(path, 1);
    if (h < 0)
        return false;
    const int size = api.Dfile_GetFileSize(h, path);
    bool ok = size >= 0 && size <= maxSize;
    if (ok) {
        bytes.resize(static_cast<size_t>(size));
        ok = api.Dfile_ReadFile(h, bytes.data(), size, 0) == size;
    }
    api.Dfile_CloseFile(h);
    return ok;
}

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

bool ReadDriveFile(const StorageChar* path, std::vector<unsigned char>& bytes, int maxSize) {
    return path && dfReadWhole(path, bytes, maxSize);
}

// Writes a whole file image in place of path: a new file directly, an
// existing one beside it first, swapped in only when complete.
int WriteDriveFile(const StorageChar* path, const std::vector<unsigned char>& file) {
    StorageAPI api;
    if (const int rc = api.StoragePathCheck(path, 0))
        return Q2dErrorConv(rc);
    if (const int rc = MakePicturePathFolder(api, path))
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
        const int rc = dfWriteWhole(api, path, file);
        return rc == 0 ? 0 : rc == -7 ? -7 : Q2dErrorConv(rc);
    }
    // The new picture is written beside the old one and takes its place
    // only when complete; a failure keeps the old file.
    StorageChar fresh[kDfUnits], old[kDfUnits];
    if (!dfWithSuffix(api, path, "~new", fresh) || !dfWithSuffix(api, path, "~old", old))
        return 146;
    api.Dfile_DeleteEntry(fresh);
    api.Dfile_DeleteEntry(old);
    if (const int rc = dfWriteWhole(api, fresh, file))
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
