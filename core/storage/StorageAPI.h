// The device file API: the storage drive "\\fls0\" as a folder of the host,
// the flash folder, reached through storage names (16-bit paths). Results
// are non-negative, or negative device error numbers (StorageError).
//
// The flash folder is a dedicated folder, "Flash_Folder" inside the host's
// document folder, created when missing. Every drive path stays inside it:
// "..", paths that start at a root and links that lead out are refused (-3);
// host paths (drive-letter or "\\server" forms) are accepted only when they
// name something inside it (-5 otherwise). Deleting and copying never follow
// a link; nothing is made writable for others than the owner.
//
// Dfile_* are the public operations (length and device checks), DfileHDD_*
// their implementation on the host folder, Efile_* route eZettel documents
// (file type 8) to the flash image and everything else to Dfile_*.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/storage/StorageString.h"

enum StorageError {
    DFILE_ERR_NOT_FOUND = -1,
    DFILE_ERR_BAD_HANDLE = -2,
    DFILE_ERR_NOT_ALLOWED = -3,
    DFILE_ERR_FULL = -4,
    DFILE_ERR_DEVICE = -5,
    DFILE_ERR_RENAME = -6,
    DFILE_ERR_TOO_MANY = -8,
    DFILE_ERR_EXISTS = -13,
    DFILE_ERR_ACCESS = -14,
    DFILE_ERR_END = -16,
    DFILE_ERR_ARGUMENT = -19,
    DFILE_ERR_OTHER = -31,
    DFILE_ERR_PATH_LONG = -48,
};

// Security descriptors are accepted and ignored.
struct _securitydesc {};

// Filled by searches and file-information calls. The low 4 bits of type
// hold the data type (0 folder, 1 file, 2-7 and 11 by name, 8 ".", 9
// ".."); searches add 0x10 for hidden and 0x20 for read-only entries.
struct tagFindEntry {
    uint16_t id = 0;
    uint16_t type = 0;
    uint32_t fileSize = 0;
    uint32_t dataSize = 0;
    int32_t property = 0;
    uint32_t address = 0;
    uint32_t protect = 0;
};

// Attribute record of the two conversions: kind 1 file, 5 folder; flags bit
// 0 read-only, bit 3 hidden, bit 15 always set here.
struct _fileattributes {
    uint32_t recordSize;
    uint16_t kind;
    uint16_t flags;
    uint32_t size;
    unsigned char rest[8];
};

// One entry of a host folder search, as it was when the search started.
struct DfileSearchEntry {
    std::string name;
    int dots = 0; // 8 ".", 9 "..", else 0
    bool folder = false;
    bool link = false;
    bool hidden = false;
    bool writable = false;
    uint32_t size = 0;
};

// The caller's state of one search: the list made at its start.
struct DfileSearchState {
    std::vector<DfileSearchEntry> entries;
    size_t next = 0;
};

class StorageAPI {
public:
    static constexpr int kPathUnits = 265;

    StorageAPI();
    ~StorageAPI() = default;

    // ---- object, paths and devices ----
    // 0 clears the flash folder, 1 sets it from the document folder again.
    StorageAPI& MemoryCurrentDirectory(int mode);
    // Copies the flash folder path ("\" separators, with a trailing "\")
    // to out when given; its length plus 1.
    int GetFlashImageFolder(char* out) const;
    void SetFlashFolderPath() const;
    static const StorageChar* GetFlashFolderPath();
    // Creates the flash folder when it is missing: 0, or -5 without one.
    int CreateFlashFolder() const;
    // The current folder of the process, "\" and "Flash_Folder", into out
    // (at least kPathUnits bytes); the byte length.
    static int Dfile_GetCurrentPath(unsigned, char* out);
    // 0 when the path fits: 244 bytes for a folder, 256 for a file (after
    // "\\fls0\"); else -48.
    int StoragePathCheck(const StorageChar* path, int isFolder) const;
    // 1 the storage drive, 3 a host path, -1 unrecognised.
    int device_check(const StorageChar* path) const;
    static int HDDdev_ErrorConv();
    static void Dfile_SetROnlyEnableFlag(int on);
    static int Dfile_GetROnlyEnableFlag();

    // ---- open files: handles carry the device in bits 24-27 ----
    int Dfile_OpenFile(const StorageChar* path, int mode, _securitydesc* = nullptr);
    int Dfile_CloseFile(int handle);
    int Dfile_ReadFile(int handle, void* buffer, int size, int offset);
    int Dfile_WriteFile(int handle, const void* data, int size);
    int Dfile_WriteFileWithNoFlash(int handle, const void* data, int size);
    int Dfile_PackWriteFile(int handle, const void* data, int size, int offset);
    int Dfile_SeekFile(int handle, int offset, int mode);
    int Dfile_GetFilePosition(int handle);
    int Dfile_FlashFile(int handle);
    int Dfile_GetFileSize(int handle, const StorageChar* path);
    int DfileHDD_OpenFile(const StorageChar* path, int mode);
    int DfileHDD_CloseFile(int handle);
    int DfileHDD_ReadFile(int handle, void* buffer, int size, int offset);
    int DfileHDD_WriteFile(int handle, const void* data, int size);
    int DfileHDD_WriteFileWithNoFlash(int handle, const void* data, int size);
    int DfileHDD_SeekFile(int handle, int offset, int mode);
    int DfileHDD_GetFilePosition(int handle);
    int DfileHDD_GetFileSize(int handle, const StorageChar* path);

    // ---- device operations ----
    // Delete the files directly inside the flash folder (never its
    // sub-folders, never anything outside it).
    int Dfile_ResetDevice(const StorageChar* path);
    int Dfile_FormatDevice(const StorageChar* path, int, int);
    int DfileHDD_Format();
    // 0 for the storage drive, -5 otherwise; nothing else happens.
    int Dfile_MountDevice(const StorageChar* path);
    int Dfile_UnmountDevice(const StorageChar* path);
    int Dfile_LockSystem(const StorageChar* path);
    int Dfile_UnlockSystem(const StorageChar* path);
    int Dfile_CheckDevice(const StorageChar* path);
    int Dfile_FixDevice(const StorageChar* path);
    int Dfile_FileSystemCheck(const StorageChar* path);
    int Dfile_ExecGarbageCollection(const StorageChar* path);
    int Dfile_ChangeEntry(const StorageChar* path, unsigned, _securitydesc* = nullptr);
    int Dfile_WriteSpareBlock(...) { return 0; }
    int Dfile_ReadSpareBlock(...) { return 0; }
    int Dfile_EraseSpareBlock(...) { return 0; }
    int DfileHDD_Optimize(...) { return 0; }
    int Dfile_FindClose(...) { return 0; }

    // ---- searches ----
    int Dfile_FindFirst(const StorageChar* pattern, DfileSearchState& state, StorageChar* nameOut,
                        tagFindEntry* entry, int matchPattern);
    int Dfile_FindNext(DfileSearchState& state, StorageChar* nameOut, tagFindEntry* entry);
    int DfileHDD_FindFirst(const StorageChar* pattern, DfileSearchState& state, StorageChar* nameOut,
                           tagFindEntry* entry, int checkNames, int matchPattern);
    int DfileHDD_FindNext(DfileSearchState& state, StorageChar* nameOut, tagFindEntry* entry, int checkNames);

    // ---- classification and checks ----
    int Dfile_GetDataType(const StorageChar* path, int nameIsLast, int bySpecialNames);
    // 0 for a reserved device name (CON, LPT1.txt, ...), 1 otherwise.
    int Dfile_IsAllowedName(const StorageChar* path);
    int CheckPathLength(const StorageChar* oldPath, const StorageChar* newPath, int withContents);
    // 0x4000 always, 0x2000 exists, 0x1000 writable (or no probe file can
    // be made on the drive), 0x8000 when 0x1000 is clear.
    int Dfile_CheckFileStatus(const StorageChar* path);
    bool ExistFileOrFolderInFlash(const StorageChar* path, int* isFile);

    // ---- file information ----
    int Dfile_GetFileInfo(const StorageChar* path, tagFindEntry* entry);
    int DfileHDD_GetFileInfo(const StorageChar* path, tagFindEntry* entry);
    // Bit 0x20: read-only (no write bit for anybody); else read and write
    // for the owner. Others never get the write bit.
    int Dfile_SetFileInfo(const StorageChar* path, int attributes);
    int DfileHDD_SetFileInfo(const StorageChar* path, int attributes);
    int DfileHDD_SetFileAttributes(const StorageChar* path, unsigned attributes);
    static void Dfile_ConvertFileEntryInfo(const _fileattributes* from, tagFindEntry* to);
    static void Dfile_ConvertFileEntryInfo(const tagFindEntry* from, _fileattributes* to);

    // ---- creating, renaming, deleting ----
    int Dfile_CreateEntry(const StorageChar* path, int kind, int* size);
    int DfileHDD_CreateEntry(const StorageChar* path, int kind, unsigned size);
    int Dfile_RenameEntry(const StorageChar* oldPath, const StorageChar* newPath, _securitydesc*, int isFolder);
    int DfileHDD_RenameEntry(const StorageChar* oldPath, const StorageChar* newPath);
    int Dfile_DeleteEntry(const StorageChar* path, _securitydesc* = nullptr);
    int DfileHDD_DeleteEntry(const StorageChar* path);
    // hostPath must lie inside the flash folder (not be it).
    int DfileHDD_DeleteFolder(const char* hostPath);
    int ForceDeleteFlashFile(const StorageChar* path);

    // ---- copying ----
    int DfileHDD_FileCopy(const StorageChar* from, const StorageChar* to, int overwrite);
    int DfileHDD_MultiFileCopy(const StorageChar* from, const StorageChar* to, int overwrite);
    int DfileHDD_DirectoryCopy(const StorageChar* from, const StorageChar* to, int overwrite);
    int DfileHDD_CopyEntry(const StorageChar* from, const StorageChar* to, int);
    int DfileHDD_SearchDirectory(const StorageChar* folder, const StorageChar* after, StorageChar* nameOut);

    // ---- space ----
    int Dfile_GetMediaFree(const StorageChar* devicePath, int* free);
    int DfileHDD_GetMediaFree(const StorageChar* devicePath, int* free);
    int DfileHDD_GetMediaSizeFree(const StorageChar* pattern, int* used);
    int Dfile_ChkDataFree(const StorageChar* path, int size);
    int DfileHDD_SearchDataNumberInFolder(const char* hostFolder, int* count);

    // ---- temporary and side files ----
    // folder is a host path inside the flash folder; out gets at least
    // kPathUnits bytes.
    int CreateUniqeTempFile(const char* folder, const char* prefix, char* out);
    // The side file "._<name>" beside a byte path; 0 when too long.
    static int MakeResourceForkFileName(const char* name, char* out);
    void DeleteResourceForkFile(const char* name);
    bool ExistResourceForkInFlash(const char* name);
    int RenameResourceForkFolder(const char* oldName, const char* newName, int isFolder);

    // Case-sensitive whole-name wildcard match.
    static int wstrmatch(const StorageChar* pattern, const StorageChar* s);

    // ---- eZettel routing: file type 8 goes to the flash image ----
    long long Efile_OpenFile(const StorageChar* path, int type, int mode, _securitydesc* = nullptr);
    int Efile_CloseFile(long long handle, int type);
    int Efile_CreateEntry(const StorageChar* path, int type, int kind, int* size);
    int Efile_RenameEntry(const StorageChar* oldPath, const StorageChar* newPath, int type, _securitydesc*,
                          int isFolder);
    int Efile_DeleteEntry(const StorageChar* path, int type, _securitydesc* = nullptr);
    int Efile_GetFileInfo(const StorageChar* path, int type, tagFindEntry* entry);
    int Efile_FindFirst(const StorageChar* pattern, long long* searchHandle, int type, StorageChar* nameOut,
                        tagFindEntry* entry, DfileSearchState& state);
    int Efile_FindNext(long long searchHandle, int type, StorageChar* nameOut, tagFindEntry* entry,
                       DfileSearchState& state);
    int Efile_FindClose(long long searchHandle, int type);
    static void SetFindentInfo(int size, int kind, int attributes, tagFindEntry* entry);
    // Adds the eZettel extensions in place: a folder gets ".ZET", a
    // document ".EZE" (main\doc becomes main.ZET\doc.EZE). name must have
    // room for 8 more bytes.
    static void AddExtInPath(char* name, int nameIsFolder);
    // The flash image's result as a device error number.
    static int EfilePC_ErrorConv(int code, int operation);

private:
    // Byte forms of drive paths; the public calls convert and go here.
    int hostOfDrive(const std::string& bytes, std::string& host, bool finalMayBeLink = false) const;
    int hostOfAny(const std::string& bytes, int device, std::string& host, bool finalMayBeLink = false) const;
    std::string canonicalRoot() const;
    bool insideDrive(const std::string& host, bool finalMayBeLink) const;
    int createEntry(const std::string& path, int kind, unsigned size);
    int deleteEntry(const std::string& path);
    int deleteFolder(const std::string& host);
    int getFileInfo(const std::string& path, tagFindEntry* entry);
    int findFirst(const std::string& pattern, DfileSearchState& state, StorageChar* nameOut, tagFindEntry* entry,
                  int checkNames, int matchPattern);
    int fileCopy(const std::string& from, const std::string& to, int overwrite);
    // Both paths name one existing host file (also through a link).
    bool sameFile(const std::string& a, const std::string& b) const;
    int multiFileCopy(const std::string& from, const std::string& to, int overwrite);
    int directoryCopy(const std::string& from, const std::string& to, int overwrite);
    int searchDirectory(const std::string& folder, const std::string& after, std::string& name);
    int usedSpace(const std::string& pattern, int* used);
    int checkPathLength(const std::string& oldPath, const std::string& newPath, int withContents);
    int dataType(const std::string& path, int nameIsLast, int bySpecialNames);

    char flashFolder[kPathUnits];
    StorageString storage;
};
