/*
 * Works on whole folders of the memory block: emptying and deleting them, clearing attribute bits,
 * measuring areas, checking names and listing variables by type. Calls that take a folder name
 * mostly resolve it to an mcs::Folder and walk its entries in place. Emptying a folder moves the
 * data stored above it, so pointers into folder areas must not be kept across such a call.
 */
#include "core/storage/ClibFolders.h"

#include <cstring>
#include <initializer_list>

#include "core/CoreHooks.h"
#include "core/storage/ClibInternal.h"
#include "core/storage/ClibMarks.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSPrimitives.h"
#include "core/storage/MCSVariables.h"

using namespace clib;

namespace {

int clibFolderByName(const void* folder, mcs::Folder& f) {
    unsigned char n8[8];
    if (!mcs::name8(folder, n8))
        return mcs::kErrEmptyName;
    return mcs::findFolder(n8, f);
}

uint32_t areaDistance(int lower, int higher) {
    if (!mcs::block())
        return 0;
    const uint32_t a = mcs::record(lower)->area, b = mcs::record(higher)->area;
    // The lower-numbered folder is expected at the higher offset: 0x5000 and 0x3000 give 0x2000. A
    // reversed pair, or a distance beyond MCS_TOTAL_SIZE, gives 0 instead of a wrapped number.
    return a >= b && a - b <= MCS_TOTAL_SIZE ? a - b : 0;
}

} // namespace

int ClibDeleteValAll(const void* folder) {
    mcs::Folder f;
    if (int e = clibFolderByName(folder, f))
        return e;
    BMCSFolderLockOff(folder);
    for (uint32_t k = 0; k < f.count; ++k)
        f.entry(k)->attr &= static_cast<unsigned char>(~(MCS_ATTR_IN_USE | MCS_ATTR_USED));
    if (f.count == 0)
        return 0;
    const uint32_t bytes = f.areaLen;
    mcs::setRedrawAll(true);
    // What lies between the folder's end and the free top slides down over it. With the area at
    // 0x100, length 0x40 and the top at 0x200, the 0xC0 bytes from 0x140 go to 0x100.
    unsigned char* end = f.area + bytes;
    unsigned char* freeTop = mcs::hostPtr(mcs::hdrWord(MCS_HDR_FREE_TOP));
    if (freeTop > end)
        MCSBlockMove(end, f.area, static_cast<uint32_t>(freeTop - end));
    f.rec->count = 0;
    // Brings the area offsets in line with the moved bytes. The shift is negative in unsigned
    // form: for 0x40 bytes it is 0xFFFFFFC0, and adding that subtracts 0x40.
    mcs::shiftAreasAbove(f.number, 0u - bytes);
    return 0;
}

int ClibDeleteFolderAndContents(const void* folder) {
    if (int e = ClibDeleteValAll(folder))
        return e;
    return BMCSDeleteFolder(folder);
}

int ClibFolderUseOff(const void* folder) {
    mcs::Folder f;
    if (int e = clibFolderByName(folder, f))
        return e;
    for (uint32_t k = 0; k < f.count; ++k)
        f.entry(k)->attr &= static_cast<unsigned char>(~(MCS_ATTR_IN_USE | MCS_ATTR_USED));
    return 0;
}

int ClibClearAllUserFolder() {
    int result = 0;
    for (int n = MCS_FOLDER_LAST_USER; n >= MCS_FOLDER_FIRST_USER && mcs::block(); --n) {
        unsigned char name[9] = {};
        // Copied out with a ninth zero byte, because the calls below change the record the name
        // comes from.
        std::memcpy(name, mcs::record(n)->name, 8);
        if (!name[0])
            continue;
        // One failing folder does not stop the rest. The OR-ed result is nonzero when something
        // failed but need not be a single error code: 2 and 4 give 6.
        result |= ClibDeleteValAll(name);
        result |= BMCSDeleteFolder(name);
    }
    // "main" is emptied but keeps its folder.
    result |= ClibDeleteValAll("main");
    return result;
}

uint32_t ClibGetUserFolderSize() { return areaDistance(MCS_FOLDER_APLWORK, MCS_FOLDER_LAST_USER); }

uint32_t ClibGetLibraryFolderSize() { return areaDistance(MCS_FOLDER_REV3, MCS_FOLDER_LIBRARY); }

int ClibSytemFolderNameChk(const void* name) {
    unsigned char n8[8];
    mcs::name8(name, n8);
    for (const char* reserved : {"main", "system", "library", "eZet"}) {
        unsigned char r8[8];
        // Both sides pass through name8, so they are compared in the same 8-byte form.
        mcs::name8(reserved, r8);
        if (mcs::nameCmp(n8, r8) == 0)
            return 1;
    }
    return 0;
}

// May rewrite text in place: a one-character name that does not start with 0xEE is replaced by its
// converted form, so the buffer needs room for that form and its zero.
int ClibMCSNameChk(void* text) {
    char* name = static_cast<char*>(text);
    int oneChar = 0;
    if (int e = coreHooks().VariableAndReservedCheck(name, &oneChar))
        return e;
    if (!oneChar)
        return coreHooks().OneCharVarNameCheck(name, 8);
    if (static_cast<unsigned char>(name[0]) == 0xEE)
        return 0;
    char stored[9] = {};
    coreHooks().OneCharVarConvert(name, stored);
    std::memcpy(name, stored, std::strlen(stored) + 1);
    return 0;
}

int ClibCleanAPLWORKFolder() {
    if (int e = BMCSFolderLockOff("@APLWORK"))
        return e;
    // Everything is selected first and the kept names are taken out after; the other way round
    // they would be selected again and deleted.
    ClibVariableSelectOnAll("@APLWORK");
    for (const char* keep : {"Answer", "History", "ClipData"})
        ClibVariableSelectOff("@APLWORK", keep);
    const int e = ClibDeleteSelectVal("@APLWORK");
    // The selection is cleared even when the deletion failed, and its error is still returned.
    ClibVariableSelectOffAll("@APLWORK");
    return e;
}

int ClibGetTypeCount(const void* folder, int type) {
    mcs::Folder f;
    if (clibFolderByName(folder, f))
        return 0;
    int n = 0;
    for (uint32_t k = 0; k < f.count; ++k)
        n += f.entry(k)->type == type;
    return n;
}

int ClibGetTypeValList(const void* folder, int type, unsigned char* names) {
    mcs::Folder f;
    if (clibFolderByName(folder, f))
        return 0;
    int n = 0;
    // Stops at 300 names, so names needs up to 2700 bytes, and the answer can be lower than that
    // of ClibGetTypeCount.
    for (uint32_t k = 0; k < f.count && n < 300; ++k) {
        if (f.entry(k)->type != type)
            continue;
        // Only 8 of each 9 bytes are written; a caller that wants terminated names must zero the
        // buffer beforehand.
        std::memcpy(names + 9 * n, f.entry(k)->name, 8);
        ++n;
    }
    return n;
}

// The number wraps at 256: type 10 asks for 65, type 201 for 0.
uint32_t ClibReDrawCheck(int moduleType) { return BMCSChkReDrawFlag((moduleType + 55) % 256); }

void ClibMCSFlagClear(unsigned char mask) {
    if (!mcs::block())
        return;
    const auto keep = static_cast<unsigned char>(~mask);
    for (int n = 1; n <= MCS_FOLDER_COUNT; ++n) {
        // Cleared before the folder is opened, so a record that folderAt turns down loses the bits
        // too. A mask of 0x41 keeps 0xBE.
        mcs::record(n)->attr &= keep;
        mcs::Folder f;
        if (mcs::folderAt(n, f))
            continue;
        for (uint32_t k = 0; k < f.count; ++k)
            f.entry(k)->attr &= keep;
    }
}
