// The storage file lists: one folder of the storage drive read into an
// array of list records (short name, long name, packed size display,
// flags, size), folders first, each group sorted by name. The flash file
// dialog and the whole-state file chooser turn the records into tree lines.
#pragma once

#include <cstdint>

#include "core/storage/StorageAPI.h"

class KitThing;
class UniversalProgressWindow;

// One record; the sort functions see the long name at byte 29.
struct LISTDSECT {
    uint32_t word;           // size digits and flags (the list-entry word)
    char secondShort[12];    // folders: a second copy of the short name
    char shortName[13];
    char longName[257];
    uint32_t size;
};
static_assert(offsetof(LISTDSECT, longName) == 29);
using tagFmListInfo = LISTDSECT;

struct tagFileMngList {
    unsigned char kind = 0;
    unsigned char untouched1 = 0;
    unsigned char cleared[15] = {};
    unsigned char untouched2 = 0;
    unsigned char ones[12] = {};
    uint16_t count = 0;
    LISTDSECT* records = nullptr;
    uint32_t freeSpace = 0;
    uint16_t state = 0;
};

class FileManager {
public:
    // Flag positions of the list-entry word.
    enum : int { FolderFlag = 7, LockedFlag = 10 };
    static constexpr int kCapacity = 201;

    FileManager() = default;

    static void ListInit(tagFileMngList* list, unsigned char kind);
    // Frees, resets and allocates zeroed records for the largest capacity
    // of 201, 199, ... 1 that can be had (with 9 spare records).
    static void ListClear(tagFileMngList* list, unsigned char kind);
    static int ListCalloc(tagFileMngList* list);
    static void ListFree(tagFileMngList* list);

    // Lists path ("\\fls0\" [folder "\"] "*") under a progress window
    // titled titleMessage: 0, or -1 when entries had to be left out.
    int MakeList(const StorageChar* path, tagFileMngList* list, int kind, int reserved, int reserveFirst,
                 int foldersOnly, int filesOnly, int shorten, int keepExtension, KitThing* owner, int titleMessage);
    int MakeListMain(const StorageChar* path, tagFileMngList* list, int kind, int reserved, int reserveFirst,
                     int foldersOnly, int filesOnly, int shorten, int keepExtension,
                     UniversalProgressWindow* progress);
    // Counts what MakeListMain would list (same filters and capacity, no
    // name checks) into outCount and asks the free space: 0, or -1 when
    // the capacity was reached.
    int GetListDataCount(const StorageChar* path, tagFileMngList* list, int kind, int reserved, int reserveFirst,
                         int foldersOnly, int filesOnly, int* outCount);
    // In the drive's root: 1 a folder of exactly this name, 2 a file, 0.
    int FileSearch(const char* name);
    // The name of the folder directly holding the file of the drive path
    // spec, cut to 12 bytes, into out (13 bytes); empty in the root.
    static void GetFolderFromFileSpec(const StorageChar* spec, char* out);
    // Replaces the part after the path's last "\" by the kind's pattern.
    static void GetFunctionMenu(int kind, int, StorageChar* path);
    static int Check2ByteCode(const char* name);
    // Kind 8: strips ".ZET" (folder) or ".EZE" from name and its wide copy.
    bool RemoveEZetFlashName(char* name, StorageChar* wideName, int isFolder);
    // 1 when the entry may be listed; a locked one marks record index.
    int CheckLongNameInFileList(tagFileMngList* list, int index, const StorageChar* searchPath,
                                const StorageChar* wideName, int isFolder, int kind);
    // A unique 8.3-style short name for record index's long name.
    static void GetShorteningFileName(tagFileMngList* list, int index, StorageChar* out);
    // At most five right-aligned places: bytes, or K, M, G with a number.
    static void SetFileSize(LISTDSECT* record, uint32_t size);

    StorageAPI storage;
};
