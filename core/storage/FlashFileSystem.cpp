/*
 * Keeps the flash tree of folders and files, the handles and searches open on it, and the
 * main-memory block of the same image. Edits by name or path check names and limits first, then
 * change the sorted lists, set modified and report through Notify. An open handle points straight
 * at its FlashFile and a file search at its folder, so Delete refuses open files and ForgetFolder
 * clears searches before a folder is destroyed. Closing a writing handle on a modified image runs
 * the save callback. Main memory has no change flag of its own; IsModified compares it with the
 * figures UpdateHistory stored.
 */
#include "core/storage/FlashFileSystem.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/SystemHooks.h"
#include "core/storage/MCSCheck.h"
#include "core/storage/MCSStore.h"
#include "core/storage/SystemHeap.h"
#include "numbers/QDStringFunctions.h"

namespace {

// Folder part and file part of a path with ".ZET\".
bool flashSplitPath(const char* path, std::string& folder, const char*& file) {
    // For "main.ZET\abc" the folder becomes "main.ZET" and the file "abc". The folder is a copy,
    // but file points into path and is valid just as long as the caller's text.
    const char* slash = FlashFindFilename(path);
    if (!slash)
        return false;
    folder.assign(path, static_cast<size_t>(slash - path));
    file = slash + 1;
    return true;
}

// OpenFile refuses these modes on a file whose attribute bit 0 is set. Of the three, just mode 2
// also makes the handle a writer, which CloseFile requires before it runs the save callback.
bool flashFileModeWrites(int mode) { return mode == 2 || mode == 3 || mode == 131; }

void flashCopyEventText(char* out, const char* text) {
    if (!text)
        return;
    // Longer text is cut to leave room for the zero byte. The size of path bounds both copies, so
    // path2 must not be the smaller buffer.
    const size_t n = std::min(std::strlen(text), sizeof(FlashNotify::Event::path) - 1);
    std::memcpy(out, text, n);
    out[n] = 0;
}

} // namespace

FlashFileSystem::FlashFileSystem() = default;

// DestroyFlash has to run while the search handles are still alive, because it walks them to clear
// their folder pointers. The save callback is owned by the image and is deleted here without being
// called.
FlashFileSystem::~FlashFileSystem() {
    DestroyFlash();
    for (FlashSearchHandle* s : searches)
        delete s;
    searches.clear();
    delete saveCallback;
    FreeBlock();
}

// ------------------------------------------------------------ main memory

void FlashFileSystem::FreeBlock() {
    if (!mcsBlock)
        return;
    // The shared state is cleared just when it still points at this image's block; another block
    // made active through SetMCSTopAddress stays active.
    if (mcsState().block == mcsBlock)
        mcsState().block = nullptr;
    MCSForgetFolderIndex();
    std::free(mcsBlock);
    mcsBlock = nullptr;
}

void FlashFileSystem::ResetMCS() {
    DestroyMCS();
    // An unchanged pointer after BMCSInitial means the block was there before the call. mcsBlock
    // then stays null, and FreeBlock will not free memory this image does not own.
    unsigned char* before = mcsState().block;
    BMCSInitial();
    if (mcsState().block != before)
        mcsBlock = mcsState().block;
    systemHooks().Resist_CheckMakeFile();
    systemHooks().RegistryDataInitialize();
    // Comes last so that whatever the two hooks leave in main memory belongs to the baseline and
    // does not count as a change.
    UpdateHistory();
}

void FlashFileSystem::NewImage() {
    ResetMCS();
    CreateFolder("main.ZET", false);
    // ResetMCS leaves the flash tree alone, so main.ZET may already exist and CreateFolder then
    // changes nothing. The image is marked modified in either case.
    modified = 1;
}

void FlashFileSystem::UpdateHistory() {
    uint32_t total = 0, used = 0, freeCount = 0;
    BMCSGetCapacity(&total, &used, &freeCount);
    capacitySnapshot = used;
    folderCountSnapshot = 0;
    for (int n = 1; n <= MCS_FOLDER_COUNT; ++n) {
        MCSFolderRecord* record = nullptr;
        if (GetFolderManagementAdr(n, &record) == 0 && record && record->name[0])
            ++folderCountSnapshot;
        uint32_t count = 0, bytes = 0;
        MCSGetFolderCapaAndChk(n, &count, &bytes);
        // Folder numbers start at 1, history at 0. The count is kept in 16 bits, so IsModified
        // must narrow its fresh count the same way: 65537 files are stored as 1 and would
        // otherwise differ at each check.
        history[n - 1].size = static_cast<uint16_t>(count);
        history[n - 1].check = bytes;
    }
}

bool FlashFileSystem::IsModified() const {
    if (modified)
        return true;
    if (!MCSGetMCSTopAddress())
        return false;
    uint32_t total = 0, used = 0, freeCount = 0;
    BMCSGetCapacity(&total, &used, &freeCount);
    // The total is the quick test. Replacing 10 bytes by 10 others leaves it equal, so the figures
    // of each folder are compared too, and last the number of named folders, which also catches an
    // added empty one.
    if (used != capacitySnapshot)
        return true;
    uint32_t present = 0;
    for (int n = 1; n <= MCS_FOLDER_COUNT; ++n) {
        MCSFolderRecord* record = nullptr;
        if (GetFolderManagementAdr(n, &record) == 0 && record && record->name[0])
            ++present;
        uint32_t count = 0, bytes = 0;
        MCSGetFolderCapaAndChk(n, &count, &bytes);
        if (history[n - 1].size != static_cast<uint16_t>(count) || history[n - 1].check != bytes)
            return true;
    }
    return present != folderCountSnapshot;
}

void FlashFileSystem::DestroyMCS() {
    FreeBlock();
    folderCountSnapshot = 0;
}

void FlashFileSystem::DestroyImage() {
    DestroyFlash();
    DestroyMCS();
}

void FlashFileSystem::ActivateMCS() {
    if (mcsBlock)
        SetMCSTopAddress(mcsBlock);
}

// ------------------------------------------------------------------- tree

FlashFolder* FlashFileSystem::FindFolder(const char* name) const {
    if (!name)
        return nullptr;
    const size_t at = FlashLowerBound(folders, name);
    return at < folders.size() && QD_StringCmp(folders[at]->Name(), name) == 0 ? folders[at] : nullptr;
}

// The place is found again by name at each call, so folders may be added between calls without
// upsetting the search. If last has been removed, the scan starts over and can return earlier
// matches again.
FlashFolder* FlashFileSystem::FindNextFolder(const char* last, const char* pattern) const {
    size_t start = 0;
    if (last) {
        const size_t at = FlashLowerBound(folders, last);
        if (at < folders.size() && QD_StringCmp(folders[at]->Name(), last) == 0)
            start = at + 1;
    }
    for (size_t i = start; i < folders.size(); ++i)
        if (IsFlashPathMatch(pattern, folders[i]->Name()))
            return folders[i];
    return nullptr;
}

// On true the image owns the folder; on false it is untouched and still the caller's.
bool FlashFileSystem::InsertFolder(const char* name, FlashFolder* folder) {
    if (!name || !folder)
        return false;
    const size_t at = FlashLowerBound(folders, name);
    if (at < folders.size() && QD_StringCmp(folders[at]->Name(), name) == 0)
        return false;
    folder->SetName(name);
    folders.insert(folders.begin() + static_cast<long>(at), folder);
    modified = 1;
    return true;
}

bool FlashFileSystem::InsertFile(FlashFolder* folder, const char* name, FlashFile* file) {
    if (!folder || !name || !file || folder->FindFile(name))
        return false;
    // The name has to be set before AddFile, which refuses a nameless file and finds the slot by
    // name. The FindFile test above means the name is still free, so AddFile's result needs no
    // check.
    file->SetName(name);
    folder->AddFile(file);
    modified = 1;
    return true;
}

// Takes the folder out without destroying it and without setting modified; Rename and Delete see
// to both as they need.
bool FlashFileSystem::RemoveFolder(FlashFolder* folder) {
    auto it = std::find(folders.begin(), folders.end(), folder);
    if (it == folders.end())
        return false;
    folders.erase(it);
    return true;
}

// Folders and files count against one limit: 2 folders holding 3 and 4 files make 9 units.
int FlashFileSystem::GetUnitCount() const {
    size_t count = folders.size();
    for (const FlashFolder* f : folders)
        count += f->files.size();
    return static_cast<int>(std::min<size_t>(count, 0x7FFFFFFF));
}

uint64_t FlashFileSystem::GetUsedSpace() const {
    uint64_t sum = 0;
    for (const FlashFolder* f : folders)
        sum += f->GetUsedSpace();
    return sum;
}

int FlashFileSystem::GetUnusedSpace() const {
    // Signed arithmetic lets the result go negative when the files add up to more than the
    // capacity, and the clamp keeps it within int.
    const long long unused = static_cast<long long>(FLASH_CAPACITY) - static_cast<long long>(GetUsedSpace());
    return static_cast<int>(std::max<long long>(unused, -0x7FFFFFFFLL));
}

int FlashFileSystem::CreateFolder(const char* name, bool strict) {
    if (!FlashNameFits(name) || !(strict ? IsValidFlashPath(name) : IsValidFlashName(name)))
        return FLASH_ERR_GENERAL;
    if (FindFolder(name))
        return FLASH_ERR_EXISTS;
    if (GetUnitCount() >= FLASH_UNIT_LIMIT)
        return FLASH_ERR_TOO_MANY;
    auto* folder = new FlashFolder;
    InsertFolder(name, folder);
    Notify(1, name, nullptr);
    return 0;
}

int FlashFileSystem::CreateFile(const char* path, bool noFolder, bool allowLast) {
    if (!path)
        return FLASH_ERR_GENERAL;
    std::string folderName;
    const char* fileName = nullptr;
    const bool exists = noFolder ? false : (flashSplitPath(path, folderName, fileName) &&
                                            FindFolder(folderName.c_str()) &&
                                            FindFolder(folderName.c_str())->FindFile(fileName));
    // An existing file skips this test, so a full image answers FLASH_ERR_EXISTS for it rather
    // than FLASH_ERR_TOO_MANY. allowLast grants one extra unit: with a limit of 100, creation
    // still works at 100 units and stops at 101.
    if (!exists && GetUnitCount() >= (allowLast ? FLASH_UNIT_LIMIT + 1 : FLASH_UNIT_LIMIT))
        return FLASH_ERR_TOO_MANY;
    if (noFolder) {
        if (!*path)
            return FLASH_ERR_GENERAL;
        folderName.clear();
        fileName = path + 1;
    } else if (!flashSplitPath(path, folderName, fileName)) {
        return FLASH_ERR_GENERAL;
    }
    // Names over 255 bytes could not be saved in the whole-state file.
    if (!IsValidFlashName(fileName) || !FlashNameFits(fileName) || std::strlen(path) >= FLASH_PATH_BUFFER)
        return FLASH_ERR_INVALID_NAME;
    FlashFolder* folder = FindFolder(folderName.c_str());
    if (!folder || folder->FindFile(fileName))
        return FLASH_ERR_EXISTS;
    auto* file = new FlashFile;
    InsertFile(folder, fileName, file);
    Notify(0, folderName.c_str(), nullptr);
    return 0;
}

// Each of the three outputs may be null, and none is written on failure.
int FlashFileSystem::GetFileInfo(const char* path, int* size, int* type, int* attributes) const {
    std::string folderName;
    const char* fileName = nullptr;
    if (!flashSplitPath(path, folderName, fileName))
        return FLASH_ERR_NOT_FOUND;
    const FlashFolder* folder = FindFolder(folderName.c_str());
    const FlashFile* file = folder ? folder->FindFile(fileName) : nullptr;
    if (!file)
        return FLASH_ERR_NOT_FOUND;
    if (size) *size = static_cast<int>(file->size);
    if (type) *type = file->type;
    if (attributes) *attributes = file->attributes;
    return 0;
}

int FlashFileSystem::ChangeFile(const char* path, int attributes) {
    std::string folderName;
    const char* fileName = nullptr;
    if (!flashSplitPath(path, folderName, fileName))
        return FLASH_ERR_NOT_FOUND;
    FlashFolder* folder = FindFolder(folderName.c_str());
    FlashFile* file = folder ? folder->FindFile(fileName) : nullptr;
    if (!file)
        return FLASH_ERR_NOT_FOUND;
    file->attributes = static_cast<unsigned char>(attributes);
    modified = 1;
    Notify(2, path, nullptr);
    return 0;
}

// Both paths must name files or both must name folders. The checks all come before the first
// change, because an entry taken out of its list and then refused by the new place would belong to
// no list.
int FlashFileSystem::Rename(const char* oldPath, const char* newPath) {
    if (!oldPath || !newPath)
        return FLASH_ERR_GENERAL;
    if (std::strcmp(oldPath, newPath) == 0)
        return 0;
    std::string oldFolderName, newFolderName;
    const char* oldFile = nullptr;
    const char* newFile = nullptr;
    const bool oldHasFolder = flashSplitPath(oldPath, oldFolderName, oldFile);
    const bool newHasFolder = flashSplitPath(newPath, newFolderName, newFile);
    if (oldHasFolder != newHasFolder)
        return FLASH_ERR_GENERAL;

    if (oldHasFolder) {
        if (!IsValidFlashName(newFile) || !FlashNameFits(newFile) || std::strlen(newPath) >= FLASH_PATH_BUFFER)
            return FLASH_ERR_GENERAL;
        FlashFolder* from = FindFolder(oldFolderName.c_str());
        FlashFolder* to = FindFolder(newFolderName.c_str());
        FlashFile* file = from ? from->FindFile(oldFile) : nullptr;
        if (!from || !to || !file)
            return FLASH_ERR_GENERAL;
        if (to->FindFile(newFile))
            return FLASH_ERR_EXISTS;
        const std::string newName(newFile);
        // The file leaves the sorted list before its name changes, or the binary search in that
        // list would go wrong. The FlashFile object itself moves, so an open handle on it stays
        // valid.
        from->RemoveFile(file);
        file->SetName(newName.c_str());
        to->AddFile(file);
        modified = 1;
        Notify(3, oldFolderName.c_str(), newFolderName.c_str());
        return 0;
    }

    FlashFolder* folder = FindFolder(oldPath);
    if (!folder || FindFolder(newPath))
        return FLASH_ERR_GENERAL;
    if (!IsValidFlashName(newPath) || !FlashNameFits(newPath))
        return FLASH_ERR_GENERAL;
    // Copied because oldPath may be the folder's own name text, which SetName frees inside
    // InsertFolder while Notify still needs it.
    const std::string oldName(oldPath), newName(newPath);
    RemoveFolder(folder);
    InsertFolder(newName.c_str(), folder);
    modified = 1;
    Notify(4, oldName.c_str(), newName.c_str());
    return 0;
}

bool FlashFileSystem::FolderHasOpenFile(const FlashFolder* folder) const { return folder->HasOpenFile(); }

// Leaves no file search holding the address of a folder about to be deleted. The search stays
// registered and must still be closed.
void FlashFileSystem::ForgetFolder(const FlashFolder* folder) {
    for (FlashSearchHandle* s : searches)
        if (auto* fs = dynamic_cast<FlashFileSearchHandle*>(s); fs && fs->folder == folder)
            fs->folder = nullptr;
}

bool FlashFileSystem::Delete(const char* path) {
    if (!path)
        return false;
    std::string folderName;
    const char* fileName = nullptr;
    if (flashSplitPath(path, folderName, fileName)) {
        FlashFolder* folder = FindFolder(folderName.c_str());
        FlashFile* file = folder ? folder->FindFile(fileName) : nullptr;
        // An open handle would be left pointing at a destroyed file.
        if (!file || file->isOpen)
            return false;
        folder->RemoveFile(file);
        delete file;
        Notify(5, path, nullptr);
        modified = 1;
        return true;
    }
    FlashFolder* folder = FindFolder(path);
    if (!folder || FolderHasOpenFile(folder))
        return false;
    // path may be the folder's own name, which is freed with the folder before Notify runs.
    const std::string name(path);
    RemoveFolder(folder);
    ForgetFolder(folder);
    delete folder;
    Notify(6, name.c_str(), nullptr);
    modified = 1;
    return true;
}

// Drops the open handles without saving: staged bytes are freed and never reach their files. It
// must run before the folders are destroyed, because it clears isOpen through each handle's file
// pointer.
void FlashFileSystem::ReleaseHandles() {
    for (FlashFileHandle* h : openFiles) {
        if (h->file)
            h->file->isOpen = 0;
        std::free(h->staged);
        delete h;
    }
    openFiles.clear();
}

void FlashFileSystem::DestroyFlash() {
    ReleaseHandles();
    for (FlashFolder* f : folders) {
        ForgetFolder(f);
        delete f;
    }
    folders.clear();
    modified = 0;
}

// ------------------------------------------------------------- open files

FlashFileHandle* FlashFileSystem::FindFileHandle(int64_t id) const {
    for (FlashFileHandle* h : openFiles)
        if (h->id == id)
            return h;
    return nullptr;
}

bool FlashFileSystem::IsOpenHandle(const FlashFileHandle* handle) const {
    // Compares addresses without reading through the handle, so a pointer to an already closed
    // handle can be tested without touching freed memory.
    return handle && std::find(openFiles.begin(), openFiles.end(), handle) != openFiles.end();
}

FlashFileHandle* FlashFileSystem::OpenFile(const char* path, int mode, int* result) {
    int r = 0;
    if (!result)
        result = &r;
    std::string folderName;
    const char* fileName = nullptr;
    if (!path || !flashSplitPath(path, folderName, fileName)) {
        *result = FLASH_ERR_GENERAL;
        return nullptr;
    }
    if (!IsValidFlashName(fileName)) {
        *result = FLASH_ERR_INVALID_NAME;
        return nullptr;
    }
    FlashFolder* folder = FindFolder(folderName.c_str());
    FlashFile* file = folder ? folder->FindFile(fileName) : nullptr;
    if (!file) {
        *result = FLASH_ERR_NOT_FOUND;
        return nullptr;
    }
    if (flashFileModeWrites(mode) && (file->attributes & 1)) {
        *result = FLASH_ERR_LOCKED;
        return nullptr;
    }
    // One handle per file at a time, so isOpen can be a plain mark that CloseFile sets back to 0.
    if (file->isOpen) {
        *result = FLASH_ERR_OPEN;
        return nullptr;
    }
    auto* handle = new FlashFileHandle;
    handle->file = file;
    handle->writer = mode == 2;
    // Mode 2 starts at the end, so the first write to a 10-byte file lands at position 10 and
    // appends. The other modes start at 0.
    handle->position = mode == 2 ? file->size : 0;
    handle->id = NextId();
    file->isOpen = 1;
    openFiles.push_back(handle);
    *result = 0;
    return handle;
}

FlashFileHandle* FlashFileSystem::OpenFileReplacing(const char* path, int* result) {
    FlashFileHandle* handle = OpenFile(path, 2, result);
    if (handle) {
        // From here Read and Write use the staged buffer, and the file keeps its old bytes until
        // CloseFile is told to keep the new ones. The position goes back to 0 because the staged
        // buffer is still empty.
        handle->replacing = true;
        handle->position = 0;
    }
    return handle;
}

int FlashFileSystem::CloseFile(FlashFileHandle* handle, bool keep) {
    if (!IsOpenHandle(handle))
        return FLASH_ERR_GENERAL;
    FlashFile* file = handle->file;
    if (handle->replacing) {
        if (keep) {
            file->Adopt(handle->staged, handle->stagedSize);
            handle->written = 1;
        } else {
            std::free(handle->staged);
            handle->written = 0;
        }
        // The buffer now belongs to the file or has been freed, so the handle must let go of it.
        handle->staged = nullptr;
    }
    const int result = file->isOpen;
    file->isOpen = 0;
    modified |= handle->written;
    // Worked out before the handle is deleted. modified covers the whole image, so closing an
    // abandoned replacement still saves when something else had changed earlier.
    const bool save = handle->writer && modified;
    openFiles.erase(std::find(openFiles.begin(), openFiles.end(), handle));
    delete handle;
    // Called last, when the file is marked closed and its handle is gone from openFiles, so the
    // callback meets a settled tree.
    if (save && saveCallback)
        saveCallback->OnSave();
    return result;
}

uint32_t FlashFileSystem::HandleSize(const FlashFileHandle* handle) const {
    return handle->replacing ? handle->stagedSize : handle->file->size;
}

int FlashFileSystem::Read(FlashFileHandle* handle, void* buffer, int length) {
    if (!IsOpenHandle(handle) || length < 0 || (length > 0 && !buffer))
        return FLASH_ERR_GENERAL;
    const uint32_t size = HandleSize(handle);
    // The unsigned subtraction relies on position never exceeding the size, which OpenFile, Write
    // and Seek keep true. There are no short reads: at position 8 of 10 bytes, a length of 3 fails
    // and copies nothing.
    if (static_cast<uint32_t>(length) > size - handle->position)
        return FLASH_ERR_GENERAL;
    const unsigned char* data = handle->replacing ? handle->staged : handle->file->data;
    if (length > 0)
        std::memcpy(buffer, data + handle->position, static_cast<size_t>(length));
    handle->position += static_cast<uint32_t>(length);
    return length;
}

int FlashFileSystem::Write(FlashFileHandle* handle, const void* buffer, int length, int at) {
    if (!IsOpenHandle(handle) || length < 0 || (length > 0 && !buffer))
        return FLASH_ERR_GENERAL;
    // The whole length counts against the free storage, even where it
    // overwrites; over capacity nothing more may be written.
    long long freeBytes = static_cast<long long>(FLASH_CAPACITY) - static_cast<long long>(GetUsedSpace());
    // The old bytes stay in the tree until the close and are counted as used, while the staged
    // ones are not. With 100 bytes free, an old size of 500 and 200 staged, 100 + 500 - 200 leaves
    // 400 to write.
    if (handle->replacing)
        freeBytes += static_cast<long long>(handle->file->size) - handle->stagedSize;
    if (freeBytes < 0 || length > freeBytes)
        return FLASH_ERR_NO_SPACE;
    // References, so the assignments after a realloc update the file or the handle itself.
    unsigned char*& data = handle->replacing ? handle->staged : handle->file->data;
    uint32_t& size = handle->replacing ? handle->stagedSize : handle->file->size;
    // A negative at means the current position. A start past the end is refused, which keeps gaps
    // of unset bytes out of the file.
    if (at >= 0) {
        if (static_cast<uint32_t>(at) > size)
            return FLASH_ERR_GENERAL;
        handle->position = static_cast<uint32_t>(at);
    }
    // Summed in 64 bits so that it cannot wrap. For a size of 10, a start at 8 and a length of 5,
    // end is 13: two bytes are overwritten and the buffer grows by three.
    const uint64_t end = static_cast<uint64_t>(handle->position) + static_cast<uint32_t>(length);
    if (end > size) {
        const int previous = SetDisableHeapLimit(1);
        auto* grown = static_cast<unsigned char*>(std::realloc(data, static_cast<size_t>(end)));
        SetDisableHeapLimit(previous);
        // A failed realloc leaves the old block in place, so data and size still agree, although
        // the position may already have moved to at.
        if (!grown)
            return FLASH_ERR_GENERAL;
        data = grown;
        size = static_cast<uint32_t>(end);
    }
    if (length > 0)
        std::memcpy(data + handle->position, buffer, static_cast<size_t>(length));
    handle->position = static_cast<uint32_t>(end);
    handle->written = 1;
    return length;
}

int FlashFileSystem::Seek(FlashFileHandle* handle, int whence, int offset) {
    if (!IsOpenHandle(handle))
        return FLASH_ERR_GENERAL;
    long long position;
    // Whence 1 counts from the start and 2 from the current position, so offset -3 at position 8
    // gives 5. The end itself is allowed, for appending.
    if (whence == 1)
        position = offset;
    else if (whence == 2)
        position = static_cast<long long>(handle->position) + offset;
    else
        return FLASH_ERR_GENERAL;
    if (position < 0 || position > HandleSize(handle))
        return FLASH_ERR_GENERAL;
    handle->position = static_cast<uint32_t>(position);
    return 0;
}

// ----------------------------------------------------------------- search

FlashSearchHandle* FlashFileSystem::FindFirst(const char* pattern, unsigned char* name, int* size, int* type,
                                              int* attributes) {
    if (!pattern || !name || !size || !type || !attributes)
        return nullptr;
    if (std::strlen(pattern) >= FLASH_PATH_BUFFER)
        return nullptr;
    FlashSearchHandle* handle;
    std::string folderName;
    const char* filePattern = nullptr;
    // A pattern with a folder part searches the files of that folder; any other pattern searches
    // the folder names.
    if (flashSplitPath(pattern, folderName, filePattern))
        handle = new FlashFileSearchHandle(pattern, FindFolder(folderName.c_str()), filePattern);
    else
        handle = new FlashFolderSearchHandle(pattern, this);
    handle->id = NextId();
    // Registered before the first match is tried, because FindClose destroys just handles it finds
    // in the list. Without a match the caller gets null and has nothing to close.
    searches.push_back(handle);
    if (handle->FindNext(name, size, type, attributes))
        return handle;
    FindClose(handle);
    return nullptr;
}

FlashSearchHandle* FlashFileSystem::FindSearchHandle(int64_t id) const {
    for (FlashSearchHandle* s : searches)
        if (s->id == id)
            return s;
    return nullptr;
}

bool FlashFileSystem::FindNext(FlashSearchHandle* handle, unsigned char* name, int* size, int* type,
                               int* attributes) {
    if (!handle || std::find(searches.begin(), searches.end(), handle) == searches.end())
        return false;
    return handle->FindNext(name, size, type, attributes);
}

bool FlashFileSystem::FindClose(FlashSearchHandle* handle) {
    auto it = std::find(searches.begin(), searches.end(), handle);
    if (!handle || it == searches.end())
        return false;
    searches.erase(it);
    delete handle;
    return true;
}

// -------------------------------------------------------------- callbacks

void FlashFileSystem::SetOnSaveCallback(FlashFileSystemSaveCallback* callback) {
    // The image owns the callback. Setting the same one again must not delete it.
    if (callback != saveCallback)
        delete saveCallback;
    saveCallback = callback;
}

void FlashFileSystem::Notify(int kind, const char* path, const char* path2) {
    if (!notifyCallback)
        return;
    FlashNotify::Event event;
    event.kind = kind;
    flashCopyEventText(event.path, path);
    flashCopyEventText(event.path2, path2);
    notifyCallback->OnNotify(event);
}

// ---------------------------------------------------------- active image

FlashFileSystem* GetActiveFlashImage() {
    // Main memory's state must outlive the image, which frees its block.
    static MCSState& state = mcsState();
    (void)state;
    // Function statics are destroyed in the reverse order of their construction. The state is
    // reached first, so the image goes first and its FreeBlock still finds the state alive.
    static FlashFileSystem image;
    return &image;
}

void SetMCSTopAddress(unsigned char* block) {
    MCSState& state = mcsState();
    state.block = block;
    state.topAddress = MCS_TOP_ADDRESS;
    // An index made for the previous block must not be used with the new one.
    MCSForgetFolderIndex();
}

unsigned char* GetMCSTopAddress() { return mcsState().block; }
