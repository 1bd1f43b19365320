// The lists behind the flash file dialog and the storage file lists: the
// eZettel folders counted and sorted, the lines of the flash image's tree,
// the comparisons of storage list entries and the packed list-entry word.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/QDString.h"
#include "core/storage/StorageString.h"

class FileValidater;

// Folders whose name begins with prefix (all for an empty one) and ends
// with ".ZET".
int GeteZettelFileCnt(const char* prefix);
// Those folders' names without ".ZET", sorted as the dialog sorts, into
// names (room for every folder); count grows by their number.
void SorteZettelFile(const char* prefix, QDString* names, int* count);

// One line of the dialog while it is sorted: up to 199 bytes of the name.
struct eZetSortData {
    char name[200] = {};
    int locked = 0;
    void* subList = nullptr;
};
// Case-insensitive file-list order first, then the names as they are;
// records that compare equal keep their order.
void eZetListSort(std::vector<eZetSortData>& records);

// A line of the flash image's tree as the dialog shows it: the user's name
// (no extension), its running number, lock state, indent and, for a
// folder, its documents.
struct eZetLine {
    std::string name;
    int index = 0;
    bool locked = false;
    int indent = 0;
    bool folder = false;
    std::vector<eZetLine> children;
};
// The lines of one level of the flash image (the root for an empty folder),
// sorted; the validator decides which folders and documents show. index
// numbers the lines across the whole tree.
void PopulateFlashLines(const char* folder, FileValidater& validator, std::vector<eZetLine>& lines, int& index,
                        int indent);
// Makes the eZettel folder name in the flash image: -2 for no name, -3 for
// a name the storage rules refuse, else the image's answer.
int CreateFlashFolder(const char* name);

// Storage list entries carry their name from byte 29; comparisons of
// lower-cased names in the file-list order, qsort style.
int CDFileMngCmp(const void* a, const void* b);
int CDFileMngCmp_noExtension(const void* a, const void* b);

// The packed first word of a storage list entry: six size digits (index 0
// units .. 5) of four bits, then eight one-bit flags (index 6 = bit 24 ..
// 13 = bit 31).
class VZAPPfList {
public:
    static void SetfListData(uint32_t* entry, int index, int value);
    static int GetfListData(const uint32_t* entry, int index);
    // Six characters and a terminator: "######" for a top digit of 10,
    // else the digits from the top, 15 shown as a space.
    static void MakeDispBufSize(const uint32_t* entry, char* text);
    // The upper four bits of type; path gets the drive root.
    static int GetfListType(uint32_t type, StorageChar* path);
    // The size digits as a number, 15 counting nothing.
    static int GetFileDataSize(const uint32_t* entry);
};
