// The flash image: the storage drive held in memory as sorted folders of
// sorted files, together with the image's 512 KB main-memory block. One image
// is active (GetActiveFlashImage); the whole-state file saves and loads it.
//
// Handles carry ids that the image checks: a closed or foreign handle is
// refused, and an entry with an open handle cannot be deleted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/storage/FlashEntries.h"
#include "core/storage/FlashNames.h"
#include "core/storage/FlashSearch.h"

class UtlFile;

// The host's hook that saves the whole state when a writer closes a file.
class FlashFileSystemSaveCallback {
public:
    virtual ~FlashFileSystemSaveCallback() = default;
    virtual void OnSave() = 0;
};

namespace FlashNotify {

struct Event {
    int kind = 0;
    char path[256] = {};
    char path2[256] = {};
};

class NotifyCallback {
public:
    virtual ~NotifyCallback() = default;
    virtual void OnNotify(const Event& event) = 0;
};

} // namespace FlashNotify

// An open file. A replacing handle collects the new content aside; the
// file keeps its old bytes until the handle is closed with the content
// kept.
struct FlashFileHandle {
    FlashFile* file = nullptr;
    uint32_t position = 0;
    int written = 0;
    int writer = 0;
    int64_t id = 0;
    bool replacing = false;
    unsigned char* staged = nullptr;
    uint32_t stagedSize = 0;
};

struct FlashHistoryEntry {
    uint16_t size = 0;
    uint32_t check = 0;
};

class FlashFileSystem {
public:
    FlashFileSystem();
    ~FlashFileSystem();
    FlashFileSystem(const FlashFileSystem&) = delete;
    FlashFileSystem& operator=(const FlashFileSystem&) = delete;

    // Main memory.
    void NewImage();
    void UpdateHistory();
    bool IsModified() const;
    void ForceModified() { modified = 1; }
    void ResetMCS();
    void DestroyMCS();
    void DestroyImage();
    void ActivateMCS();

    // Tree.
    int CreateFolder(const char* name, bool strict);
    int CreateFile(const char* path, bool noFolder, bool allowLast);
    bool InsertFolder(const char* name, FlashFolder* folder);
    bool InsertFile(FlashFolder* folder, const char* name, FlashFile* file);
    FlashFolder* FindFolder(const char* name) const;
    bool RemoveFolder(FlashFolder* folder);
    FlashFolder* FindNextFolder(const char* last, const char* pattern) const;
    int GetFileInfo(const char* path, int* size, int* type, int* attributes) const;
    int ChangeFile(const char* path, int attributes);
    int Rename(const char* oldPath, const char* newPath);
    bool Delete(const char* path);

    // Open files. Modes 1 read, 2 write; 3 and 131 also count as writing
    // for the lock test.
    FlashFileHandle* OpenFile(const char* path, int mode, int* result = nullptr);
    // A writer whose content replaces the file's when it is closed with
    // keep true: 0 and the handle, or the codes of OpenFile.
    FlashFileHandle* OpenFileReplacing(const char* path, int* result);
    // The file's isOpen flag (1 normally); -2 for a handle that is not open
    // on this image. A replacing handle commits its content when keep is
    // true and drops it otherwise.
    int CloseFile(FlashFileHandle* handle, bool keep = true);
    int Read(FlashFileHandle* handle, void* buffer, int length);
    int Write(FlashFileHandle* handle, const void* buffer, int length, int at);
    int Seek(FlashFileHandle* handle, int whence, int offset);
    // The bytes the handle reads and writes: the staged content of a
    // replacing handle, else the file's.
    uint32_t HandleSize(const FlashFileHandle* handle) const;
    FlashFileHandle* FindFileHandle(int64_t id) const;
    bool IsOpenHandle(const FlashFileHandle* handle) const;

    // Search.
    FlashSearchHandle* FindFirst(const char* pattern, unsigned char* name, int* size, int* type, int* attributes);
    bool FindNext(FlashSearchHandle* handle, unsigned char* name, int* size, int* type, int* attributes);
    bool FindClose(FlashSearchHandle* handle);
    FlashSearchHandle* FindSearchHandle(int64_t id) const;

    // Space and units.
    uint64_t GetUsedSpace() const;
    int GetUnusedSpace() const;
    int GetUnitCount() const;
    int GetUnitLimit() const { return FLASH_UNIT_LIMIT; }

    void ResetFlash() { DestroyFlash(); }
    void DestroyFlash();

    void SetOnSaveCallback(FlashFileSystemSaveCallback* callback);
    void SetNotifyCallback(FlashNotify::NotifyCallback* callback) { notifyCallback = callback; }
    void Notify(int kind, const char* path, const char* path2);

    // The whole-state file.
    bool SaveImage(const char* path);
    // What a save does to the image once its file is written: nothing is
    // left unsaved, and the history is the saved state's.
    void MarkSaved();
    bool OpenImage(const char* path);
    bool SaveMCS(UtlFile& file);
    bool LoadMCS(UtlFile& file);
    bool ImportLegacyMCS(const char* path);
    bool RenameUnicodeChar(const char* path);
    // In place, in a buffer of room bytes (a converted name may be longer).
    char* Convert2Char(char* name, size_t room);

    const std::vector<FlashFolder*>& Folders() const { return folders; }
    unsigned char* Block() const { return mcsBlock; }
    bool Modified() const { return modified != 0; }

    uint32_t capacitySnapshot = 0;
    uint32_t folderCountSnapshot = 0;
    FlashFileSystemSaveCallback* saveCallback = nullptr;
    FlashNotify::NotifyCallback* notifyCallback = nullptr;
    FlashHistoryEntry history[134];

private:
    struct LoadedState;
    bool ReadImage(const char* path, LoadedState& state);
    void CommitImage(LoadedState& state);
    void CommitBlock(unsigned char* block);
    void ReleaseHandles();
    void ForgetFolder(const FlashFolder* folder);
    bool FolderHasOpenFile(const FlashFolder* folder) const;
    void FreeBlock();
    int64_t NextId() { return nextId++; }

    std::vector<FlashFolder*> folders;
    int modified = 0;
    unsigned char* mcsBlock = nullptr;

    std::vector<FlashFileHandle*> openFiles;
    std::vector<FlashSearchHandle*> searches;
    int64_t nextId = 1;
};

// The process-wide image: created empty (no folders, no block) on first use
// and destroyed at exit.
FlashFileSystem* GetActiveFlashImage();

// Makes a block the active main memory: its first byte is device address
// 0x8CF80000.
void SetMCSTopAddress(unsigned char* block);
unsigned char* GetMCSTopAddress();
