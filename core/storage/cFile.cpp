#include "core/storage/cFile.h"

#include <string>

#include "core/storage/FlashFileSystem.h"

namespace {

FlashFileSystem& cfImage() { return *GetActiveFlashImage(); }

FlashFileHandle* cfFileHandle(cFileHandle handle) { return handle > 0 ? cfImage().FindFileHandle(handle) : nullptr; }

FlashSearchHandle* cfSearchHandle(cFileHandle handle) {
    return handle > 0 ? cfImage().FindSearchHandle(handle) : nullptr;
}

int cfFindFirst(const char* pattern, cFileHandle* handle, unsigned char* name, int* size, int* type,
                int* attributes) {
    int dropped = 0;
    FlashSearchHandle* h = cfImage().FindFirst(pattern, name, size, type, attributes ? attributes : &dropped);
    if (handle)
        *handle = h ? h->id : 0;
    return h ? 0 : FLASH_ERR_GENERAL;
}

} // namespace

cFileHandle cFile_Open(const char* path, int mode) {
    int result = 0;
    FlashFileHandle* h = cfImage().OpenFile(path, mode, &result);
    return h ? h->id : result;
}

cFileHandle cFile_OpenForReplace(const char* path) {
    int result = 0;
    FlashFileHandle* h = cfImage().OpenFileReplacing(path, &result);
    return h ? h->id : result;
}

int cFile_Close(cFileHandle handle) {
    return cfImage().CloseFile(cfFileHandle(handle), true) == 1 ? 0 : FLASH_ERR_GENERAL;
}

int cFile_Abandon(cFileHandle handle) {
    return cfImage().CloseFile(cfFileHandle(handle), false) == 1 ? 0 : FLASH_ERR_GENERAL;
}

int cFile_CreateEntry(const char* path, int) { return cfImage().CreateFile(path, false, false); }

int cFile_CreateEntry2(const char* path, int, int allowLast) {
    return cfImage().CreateFile(path, false, allowLast != 0);
}

int cFile_ChangeEntry(const char* path, int attributes) { return cfImage().ChangeFile(path, attributes); }

int cFile_Read(cFileHandle handle, void* buffer, int length) {
    return cfImage().Read(cfFileHandle(handle), buffer, length);
}

int cFile_Write(cFileHandle handle, const void* buffer, int length) {
    return cfImage().Write(cfFileHandle(handle), buffer, length, -1);
}

int Bfile_OverWriteFile(cFileHandle handle, const void* buffer, int length, int position) {
    // A negative position would mean "at the current position".
    if (position < 0)
        return FLASH_ERR_GENERAL;
    return cfImage().Write(cfFileHandle(handle), buffer, length, position);
}

int cFile_Seek(cFileHandle handle, int offset, int whence) {
    return cfImage().Seek(cfFileHandle(handle), whence, offset);
}

int cFile_RemoveEntry(const char* path) { return cfImage().Delete(path) ? 0 : FLASH_ERR_GENERAL; }

int cFile_Rename(const char* oldPath, const char* newPath) { return cfImage().Rename(oldPath, newPath); }

int cFile_MkFolder(const char* name) { return cfImage().CreateFolder(name, false); }

int cFile_FileLength(cFileHandle handle) {
    FlashFileHandle* h = cfFileHandle(handle);
    return h ? static_cast<int>(cfImage().HandleSize(h)) : FLASH_ERR_GENERAL;
}

int cFile_GetFreeSize() { return cfImage().GetUnusedSpace(); }

int cFile_GetFileInfo(const char* path, int* size, int* type, int* attributes) {
    return cfImage().GetFileInfo(path, size, type, attributes);
}

int cFile_FindFirst(const char* pattern, cFileHandle* handle, unsigned char* name, int* size, int* type) {
    return cfFindFirst(pattern, handle, name, size, type, nullptr);
}

int cFile_FindFirstEx(const char* pattern, cFileHandle* handle, unsigned char* name, int* size, int* type,
                      int* attributes) {
    if (!attributes) {
        if (handle)
            *handle = 0;
        return FLASH_ERR_GENERAL;
    }
    return cfFindFirst(pattern, handle, name, size, type, attributes);
}

int cFile_FindNext(cFileHandle handle, unsigned char* name, int* size, int* type) {
    int dropped = 0;
    return cfImage().FindNext(cfSearchHandle(handle), name, size, type, &dropped) ? 0 : FLASH_ERR_GENERAL;
}

int cFile_FindNextEx(cFileHandle handle, unsigned char* name, int* size, int* type, int* attributes) {
    return cfImage().FindNext(cfSearchHandle(handle), name, size, type, attributes) ? 0 : FLASH_ERR_GENERAL;
}

int cFile_FindClose(cFileHandle handle) { return cfImage().FindClose(cfSearchHandle(handle)) ? 0 : FLASH_ERR_GENERAL; }

int cFile_ForEachEntry(const char* pattern, cFileEntryCallback callback, void* user) {
    cFileHandle handle = 0;
    unsigned char name[FLASH_NAME_MAX + 1];
    int size = 0, type = 0;
    if (cFile_FindFirst(pattern, &handle, name, &size, &type) != 0)
        return 0;
    do {
        if (callback)
            callback(name, size, type, user);
    } while (cFile_FindNext(handle, name, &size, &type) == 0);
    cFile_FindClose(handle);
    return 1;
}

int cFile_isExistEntry(const char* name) {
    if (!name)
        return 0;
    // An exact lookup: the search patterns would read "[" in a name as a
    // character set.
    const FlashFileSystem& image = cfImage();
    const char* slash = FlashFindFilename(name);
    if (!slash)
        return image.FindFolder(name) ? 1 : 0;
    const FlashFolder* folder = image.FindFolder(std::string(name, static_cast<size_t>(slash - name)).c_str());
    return folder && folder->FindFile(slash + 1) ? 1 : 0;
}

int GeteZetCount() { return cfImage().GetUnitCount(); }

int cFile_StartDisk() { return 0; }
int cFile_StartDiskEx() { return 0; }
int cFile_GarbageCollection() { return 0; }
int cFile_Guide() { return 0; }

int cFile_Perr2Cerr(int code) { return code < 0 ? 131 : code; }
