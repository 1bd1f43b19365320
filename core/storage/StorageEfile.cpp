/*
 * Routes calls on storage entries to one of two back ends by the caller's type argument: type 8
 * goes to the flash image through the cFile functions, other types go to the Dfile functions.
 * Calls that take a path first run the same length and device checks, which for the flash image
 * also build the name with its extensions. Except when closing a file or renaming, flash failures
 * pass through one error translation. A handle or search must be continued and closed with the
 * type it was opened with, because that type alone picks the back end.
 */
#include <cstring>
#include <strings.h>

#include "core/storage/FlashNames.h"
#include "core/storage/StorageAPI.h"
#include "core/storage/StorageInternal.h"
#include "core/storage/StorageState.h"
#include "core/storage/cFile.h"

using namespace storage_internal;

namespace {
// Operation numbers of the flash image's error translation.
enum EfileOperation { kCloseSearch = 2, kOpen = 3, kCreate = 4, kDelete = 5, kInfo = 6, kFirst = 7, kNext = 8 };

constexpr int kEzettelType = 8;
// Room for a drive path and both extensions.
constexpr size_t kFlashNameBytes = 272;

// Counts characters, not bytes: a byte from 0x80 to 0xFE takes the byte after it along, so the
// bytes 41 81 40 count as 2. Such a byte at the very end counts alone, which keeps the scan inside
// the string.
size_t characters(const std::string& s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++i, ++n)
        if (static_cast<unsigned char>(s[i]) >= 0x80 && static_cast<unsigned char>(s[i]) != 0xFF && i + 1 < s.size())
            ++i;
    return n;
}

bool endsWithIgnoringCase(const std::string& s, const char* tail) {
    const size_t n = std::strlen(tail);
    return s.size() >= n && strncasecmp(s.c_str() + s.size() - n, tail, n) == 0;
}

// Appends ext after the component that ends at `end`, unless the text up to
// there already ends with it or is a 3-4 character ".*" pattern.
void treat(std::string& name, size_t end, const char* ext) {
    const std::string head = name.substr(0, end);
    const size_t length = characters(head);
    // "ab.*" has 4 characters and stays a pattern; "abc.*" has 5 and is left to the extension test
    // alone.
    const bool has = (length > 4 && endsWithIgnoringCase(head, ext)) ||
                     ((length == 3 || length == 4) && endsWithIgnoringCase(head, ".*"));
    if (!has)
        name.insert(end, ext);
}

// The common checks of every Efile call: -48 past the length limit, -5 for
// an unrecognised device. For the flash image, the name with extensions.
int prepare(const StorageChar* path, size_t limit, std::string* flashName) {
    std::string bytes;
    if (!toBytes(path, bytes) || measured(bytes) > limit)
        return DFILE_ERR_PATH_LONG;
    if (deviceOf(bytes) < 0)
        return DFILE_ERR_DEVICE;
    if (flashName) {
        // The zero fill ends the copy even when all 272 bytes are used; AddExtInPath then
        // lengthens the name in this same buffer.
        char name[kFlashNameBytes + 16] = {};
        const std::string rest = driveRest(bytes);
        std::memcpy(name, rest.c_str(), rest.size() < kFlashNameBytes ? rest.size() : kFlashNameBytes);
        // The 1 makes a name without a backslash count as a folder, so a lone component gets the
        // folder extension in every flash call.
        StorageAPI::AddExtInPath(name, 1);
        *flashName = name;
    }
    return 0;
}
} // namespace

// Success and the two passed-through codes keep their value. A general failure depends on the
// operation: kNext is 8, so index 6 gives -16, while kCreate gives index 2 and -2.
int StorageAPI::EfilePC_ErrorConv(int code, int operation) {
    if (code >= 0 || code == FLASH_ERR_EXISTS || code == FLASH_ERR_NOT_FOUND)
        return code;
    if (code == FLASH_ERR_TOO_MANY)
        return DFILE_ERR_FULL;
    if (code == FLASH_ERR_GENERAL) {
        static const int byOperation[] = {-31, -1, -2, -1, -1, -1, -16};
        return operation >= 2 && operation <= 8 ? byOperation[operation - 2] : DFILE_ERR_NOT_FOUND;
    }
    return operation == kCreate ? DFILE_ERR_BAD_HANDLE : DFILE_ERR_OTHER;
}

// Works in place: the buffer must have room for two added extensions and the terminator.
void StorageAPI::AddExtInPath(char* name, int nameIsFolder) {
    std::string s = name;
    const size_t first = s.find('\\');
    if (first == std::string::npos) {
        treat(s, s.size(), nameIsFolder ? eZetFolderExtension : eZetFileExtension);
    } else if (s.find('\\', first + 1) == std::string::npos) {
        treat(s, first, eZetFolderExtension);
        treat(s, s.size(), eZetFileExtension);
    } else {
        // Deeper than the image's two levels: such a name addresses nothing.
        treat(s, first, eZetFolderExtension);
        // The insertion may have shifted the text, so both backslashes are searched again instead
        // of reusing first.
        const size_t again = s.find('\\');
        treat(s, s.find('\\', again + 1), eZetFolderExtension);
    }
    std::memcpy(name, s.c_str(), s.size() + 1);
}

// Kind 5 is a folder: its type becomes 0 and dataSize keeps its earlier value. Of the attributes
// only bit 0 is used.
void StorageAPI::SetFindentInfo(int size, int kind, int attributes, tagFindEntry* entry) {
    if (!entry)
        return;
    if (kind == 5) {
        entry->type = 0;
    } else {
        entry->dataSize = static_cast<uint32_t>(size);
        entry->type = static_cast<uint16_t>(kind);
    }
    entry->protect = attributes & 1;
}

long long StorageAPI::Efile_OpenFile(const StorageChar* path, int type, int mode, _securitydesc*) {
    std::string name;
    if (const int r = prepare(path, 256, type == kEzettelType ? &name : nullptr))
        return r;
    if (type != kEzettelType)
        return Dfile_OpenFile(path, mode);
    // Handles are wider than int; only a negative result, which is an error code, is narrowed for
    // the translation.
    const cFileHandle h = cFile_Open(name.c_str(), mode);
    return h >= 0 ? h : EfilePC_ErrorConv(static_cast<int>(h), kOpen);
}

int StorageAPI::Efile_CloseFile(long long handle, int type) {
    if (type == kEzettelType)
        return cFile_Close(handle);
    return Dfile_CloseFile(static_cast<int>(handle));
}

// The size reaches only the drive; a flash entry is created with 0. Folders have the shorter
// limit, 244 instead of 256.
int StorageAPI::Efile_CreateEntry(const StorageChar* path, int type, int kind, int* size) {
    std::string name;
    if (const int r = prepare(path, kind == 5 ? 244 : 256, type == kEzettelType ? &name : nullptr))
        return r;
    if (type != kEzettelType)
        return Dfile_CreateEntry(path, kind, size);
    const int r = kind == 5 ? cFile_MkFolder(name.c_str()) : cFile_CreateEntry(name.c_str(), 0);
    return EfilePC_ErrorConv(r, kCreate);
}

int StorageAPI::Efile_RenameEntry(const StorageChar* oldPath, const StorageChar* newPath, int type, _securitydesc*,
                                  int isFolder) {
    std::string oldName, newName;
    // Only an over-long new path ends the call here, and it does so ahead of any error in the old
    // path.
    if (const int r = prepare(newPath, 256, type == kEzettelType ? &newName : nullptr); r == DFILE_ERR_PATH_LONG)
        return r;
    if (const int r = prepare(oldPath, 256, type == kEzettelType ? &oldName : nullptr))
        return r;
    if (type != kEzettelType)
        return Dfile_RenameEntry(oldPath, newPath, nullptr, isFolder);
    return cFile_Rename(oldName.c_str(), newName.c_str());
}

int StorageAPI::Efile_DeleteEntry(const StorageChar* path, int type, _securitydesc*) {
    std::string name;
    if (const int r = prepare(path, 256, type == kEzettelType ? &name : nullptr))
        return r;
    if (type != kEzettelType)
        return Dfile_DeleteEntry(path);
    return EfilePC_ErrorConv(cFile_RemoveEntry(name.c_str()), kDelete);
}

int StorageAPI::Efile_GetFileInfo(const StorageChar* path, int type, tagFindEntry* entry) {
    std::string name;
    if (const int r = prepare(path, 256, type == kEzettelType ? &name : nullptr))
        return r;
    if (type != kEzettelType)
        return Dfile_GetFileInfo(path, entry);
    // A folder name is answered without asking the image.
    if (characters(name) >= 5 && endsWithIgnoringCase(name, eZetFolderExtension)) {
        // A name without a backslash got the folder extension in prepare and so normally ends
        // here. Sizes are left untouched, and the 0 does not show that the folder exists.
        if (entry) {
            entry->type = 0;
            entry->protect = 0;
        }
        return 0;
    }
    int size = 0, kind = 0, attributes = 0;
    const int r = cFile_GetFileInfo(name.c_str(), &size, &kind, &attributes);
    if (r >= 0)
        SetFindentInfo(size, kind, attributes, entry);
    return EfilePC_ErrorConv(r, kInfo);
}

namespace {
// nameOut needs room for kPathUnits units; the last one is forced to zero so that a name filling
// the buffer still ends.
void widenFound(const unsigned char* found, StorageChar* nameOut) {
    if (!nameOut)
        return;
    StorageString::flib_scstowcs(nameOut, reinterpret_cast<const char*>(found), StorageAPI::kPathUnits);
    nameOut[StorageAPI::kPathUnits - 1] = 0;
}
} // namespace

int StorageAPI::Efile_FindFirst(const StorageChar* pattern, long long* searchHandle, int type, StorageChar* nameOut,
                                tagFindEntry* entry, DfileSearchState& state) {
    // Cleared before the checks, so a rejected path leaves 0. A drive search leaves it at 0 too,
    // since its position is kept in state.
    if (searchHandle)
        *searchHandle = 0;
    std::string name;
    if (const int r = prepare(pattern, 256, type == kEzettelType ? &name : nullptr))
        return r;
    if (type != kEzettelType)
        return Dfile_FindFirst(pattern, state, nameOut, entry, 1);
    unsigned char found[FLASH_NAME_MAX + 1] = {};
    int size = 0, kind = 0, attributes = 0;
    cFileHandle handle = 0;
    const int r = cFile_FindFirstEx(name.c_str(), &handle, found, &size, &kind, &attributes);
    if (searchHandle)
        *searchHandle = handle;
    if (r < 0)
        return EfilePC_ErrorConv(r, kFirst);
    widenFound(found, nameOut);
    SetFindentInfo(size, kind, attributes, entry);
    return r;
}

// There is no path to check here; for the drive, state must be the one Efile_FindFirst filled.
int StorageAPI::Efile_FindNext(long long searchHandle, int type, StorageChar* nameOut, tagFindEntry* entry,
                               DfileSearchState& state) {
    if (type != kEzettelType)
        return DfileHDD_FindNext(state, nameOut, entry, 1);
    unsigned char found[FLASH_NAME_MAX + 1] = {};
    int size = 0, kind = 0, attributes = 0;
    const int r = cFile_FindNextEx(searchHandle, found, &size, &kind, &attributes);
    if (r < 0)
        return EfilePC_ErrorConv(r, kNext);
    widenFound(found, nameOut);
    SetFindentInfo(size, kind, attributes, entry);
    return r;
}

// A drive search keeps nothing open between calls, as its whole listing lies in the caller's
// state.
int StorageAPI::Efile_FindClose(long long searchHandle, int type) {
    if (type != kEzettelType)
        return 0;
    return EfilePC_ErrorConv(cFile_FindClose(searchHandle), kCloseSearch);
}
