/*
 * Answers whether an item can be put at a drive path and writes it there. A path is looked up, the
 * user is asked when something stands there, the old file is deleted and an empty one is created;
 * the data is written by a separate function that can run the same delete and create steps itself.
 * Results are the error numbers the dialogs show, with 0 for success.
 */
#include "apps/storage/StorageOverwrite.h"

#include <cstring>
#include <string>
#include <vector>

#include "apps/storage/DataExport.h"
#include "apps/storage/StoragePopup.h"
#include "core/storage/MCSVariables.h"
#include "core/storage/StorageAPI.h"
#include "core/storage/StorageInternal.h"
#include "system/Messages.h"

// Every way of closing other than OK and Skip becomes 24, so callers need not know the popup's own
// cancel code.
int OverWritePop(const char* path, int buttons) {
    const char* slash = path ? std::strrchr(path, '\\') : nullptr;
    const char* name = slash ? slash + 1 : (path ? path : "");
    const int r = DispNameErrWin(GetLangText(450), name, GetLangText(144), buttons == 2 ? 2 : 1);
    if (r == 1002 || r == 1009) return r;
    return 24;
}

int CheckAlreadyExistEntry(const char* path, int) {
    return CheckAlreadyExistEntry(storage_internal::widen(path ? path : "").data());
}

int CheckAlreadyExistEntry(const StorageChar* path16) {
    StorageAPI api;
    DfileSearchState state;
    StorageChar found[StorageAPI::kPathUnits] = {};
    tagFindEntry entry;
    if (api.Dfile_FindFirst(path16, state, found, &entry, 1) != 0) return 0;
    if ((entry.type & 0x0F) == 0) return 38;
    if (entry.type & 0x20) return 47;
    return 24;
}

uint32_t StorageDriveFree() {
    StorageAPI api;
    int bytes = 0;
    const std::vector<StorageChar> drive = storage_internal::widen("\\\\fls0\\");
    return api.Dfile_GetMediaFree(drive.data(), &bytes) == 0 && bytes > 0 ? (uint32_t)bytes : 0;
}

int IsEnableOverwrite(const char* path, uint32_t needed) {
    StorageAPI api;
    tagFindEntry entry;
    const std::vector<StorageChar> path16 = storage_internal::widen(path ? path : "");
    // A file that would be replaced counts as room. The sum is taken in 64 bits so it cannot wrap:
    // 1000 free and 500 existing bytes satisfy 1500, but 1501 gives 143.
    const uint64_t existing = api.Dfile_GetFileInfo(path16.data(), &entry) == 0 ? entry.fileSize : 0;
    return (uint64_t)StorageDriveFree() + existing >= needed ? 0 : 143;
}

bool IsPathLengthInRange(const char* folder, const char* name) {
    // Neither argument may be null. Together they may have up to 263 characters: 263 + 2 = 265
    // passes, 264 does not.
    return std::strlen(folder) + std::strlen(name) + 2 < 266;
}

int CheckFileIsExist(const char* destinationFolder, const char* folder, const char* name) {
    MCSDirEntry* entry = nullptr;
    if (BMCSSearchVariable(folder, name, nullptr, &entry, nullptr, nullptr) != 0 || !entry) return 32;
    const int type = DataExport::GetExportType(entry, folder);
    if (type == 12) return 32;
    const std::string path = DataExport::SetUniqueFileName(destinationFolder, name, type);
    const std::vector<StorageChar> path16 = storage_internal::widen(path);
    StorageAPI api;
    if (CheckAlreadyExistEntry(path16.data()) != 0) {
        const int r = OverWritePop(path.c_str(), 1);
        if (r == 24) return 24;
        // Skip returns before the delete, so the old file stays as it was.
        if (r == 1009) return 0;
        if (api.Dfile_DeleteEntry(path16.data()) != 0) return 32;
    }
    int size = 0;
    if (const int r = api.Dfile_CreateEntry(path16.data(), 1, &size)) return r == DFILE_ERR_FULL ? 143 : 32;
    return 0;
}

int ExportDataSaveMain(const StorageChar* path16, const char*, const void* data, int length, int replace) {
    StorageAPI api;
    if (length < 0) return 32;
    if (replace && api.Dfile_DeleteEntry(path16) != 0) return 32;
    int size = length;
    if (const int r = api.Dfile_CreateEntry(path16, 1, &size)) return r == DFILE_ERR_FULL ? 143 : 32;
    const int handle = api.Dfile_OpenFile(path16, 2);
    if (handle < 0) return 32;
    // The handle is closed before the count is compared, so a short write also leaves no open
    // file. Zero length skips the write and counts as success.
    const int written = length ? api.Dfile_WriteFile(handle, data, length) : 0;
    api.Dfile_CloseFile(handle);
    return written == length ? 0 : 32;
}

ExportMCSVariable::ExportMCSVariable(const char* folder, const char* name) {
    std::strncpy(folder_, folder ? folder : "", 8);
    std::strncpy(name_, name ? name : "", 8);
    found_ = BMCSGetVariableAttribute(folder_, name_, &saved_) == 0;
    // The mask clears bits 0x02 and 0x04 and keeps the rest, so 0x07 becomes 0x01.
    if (found_) BMCSSetVariableAttribute(folder_, name_, (unsigned char)(saved_ & 0xF9));
}

ExportMCSVariable::~ExportMCSVariable() {
    // Puts back the whole saved byte, so attribute changes made during the guard's life are
    // undone. A variable not found at the start is left alone.
    if (found_) BMCSSetVariableAttribute(folder_, name_, saved_);
}
