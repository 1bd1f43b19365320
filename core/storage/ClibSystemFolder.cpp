/*
 * Saves the "system" folder as one container variable and restores it from there. The image is the
 * folder's area, directory first and data after it, followed by 8 bytes that hold the entry count
 * and a zero word. Unpacking does its checks on the image and on free space before it empties the
 * folder, because the old contents cannot be brought back afterwards.
 */
#include "core/storage/ClibSystemFolder.h"

#include <cstring>

#include "core/SystemHooks.h"
#include "core/storage/ClibFolders.h"
#include "core/storage/ClibInternal.h"
#include "core/storage/MCSData.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSVariables.h"

namespace {

// A packed image comes from documents: its count and directory must describe
// exactly its S bytes before it may replace the folder.
bool validImage(const unsigned char* image, uint32_t s, uint32_t count) {
    if (count > 0xFFFF || static_cast<uint64_t>(count) * MCS_ENTRY_SIZE > s)
        return false;
    if (count == 0)
        return s == 0;
    const auto* dir = reinterpret_cast<const MCSDirEntry*>(image);
    // Data must start right after the directory and run on without gaps, each entry beginning
    // where the one before it ended.
    uint64_t expected = static_cast<uint64_t>(count) * MCS_ENTRY_SIZE;
    for (uint32_t k = 0; k < count; ++k) {
        MCSDirEntry e;
        std::memcpy(&e, dir + k, sizeof e);
        if (e.offset != expected || e.size == 0 || e.size % 4)
            return false;
        // Names must rise strictly, which also rules out duplicates.
        if (k > 0 && std::memcmp(dir[k - 1].name, e.name, 8) >= 0)
            return false;
        expected += e.size;
    }
    return expected == s;
}

} // namespace

int ClibPackSystemFolder(const void* folder, const void* name) {
    mcs::Folder system;
    unsigned char n8[8];
    mcs::name8("system", n8);
    if (int e = mcs::findFolder(n8, system))
        return e;
    // Length and count are taken before the new variable is created, which may change main memory.
    const uint32_t s = system.areaLen;
    const uint32_t tail[2] = {system.count, 0};
    if (int e = BMCSCreateVariable(folder, name, MCS_TYPE_CONTAINER, s + 8, system.area))
        return e;
    return BMCSOverWriteData(folder, name, s, 8, tail);
}

int ClibUnPackSystemFolder(const void* folder, const void* name) {
    mcs::Var packed;
    if (int e = mcs::findVar(folder, name, packed))
        return e;
    unsigned char n8[8];
    mcs::name8("system", n8);
    mcs::Folder system;
    if (int e = mcs::findFolder(n8, system))
        return e;
    if (packed.folder.number == system.number)
        return mcs::kErrNotUserFolder; // emptying "system" would destroy the image
    if (packed.entry->size < 8)
        return mcs::kErrInconsistent;
    const uint32_t s = packed.entry->size - 8;
    uint32_t count;
    std::memcpy(&count, packed.data + s, 4);
    if (!validImage(packed.data, s, count))
        return mcs::kErrInconsistent;
    // The space the present folder occupies counts as free, since it is emptied first.
    if (static_cast<uint64_t>(mcs::freeBytes()) + system.areaLen < s)
        return mcs::kErrNoMemoryMove;

    if (int e = BMCSFolderLockOff("system"))
        return e;
    if (int e = ClibDeleteValAll("system"))
        return e;
    if (s > 0) {
        // One placeholder variable makes the area exactly s bytes long: its directory entry takes
        // MCS_ENTRY_SIZE and its data the rest. The image then overwrites both.
        if (int e = BMCSCreateVariable("system", name, MCS_TYPE_CONTAINER, s - MCS_ENTRY_SIZE, nullptr))
            return e;
        // Emptying the folder and creating the placeholder may have moved the image and the
        // folder, so both are found again before the copy.
        if (mcs::findVar(folder, name, packed) || mcs::findFolder(n8, system) || system.areaLen != s)
            return mcs::kErrInconsistent;
        std::memmove(system.area, packed.data, s);
        // The area now holds the image's directory, so the record's count must change from the
        // placeholder's 1 to match it.
        system.rec->count = static_cast<uint16_t>(count);
        MCSNoteChange();
    }
    return systemHooks().GSETUP_MCS2GLB_FLAG();
}
