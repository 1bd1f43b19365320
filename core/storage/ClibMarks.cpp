/*
 * Sets, clears, counts and reads mark bits in the attribute bytes of folder records and directory
 * entries, and runs deletes and locks over what is marked. Calls that name a folder or variable
 * look up its live record and change the bits in place through setBits. Calls over many folders
 * walk the folder numbers instead, and most of those skip free slots through folderName. Deletes
 * and variable locks go through the BMCS functions one item at a time; eachSelected drives those
 * for selected variables and finds the directory again after each step.
 */
#include "core/storage/ClibMarks.h"

#include <cstring>

#include "core/storage/ClibInternal.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSVariables.h"

namespace {

int markFolder(const void* folder, mcs::Folder& f) {
    unsigned char n8[8];
    if (!mcs::name8(folder, n8))
        return mcs::kErrEmptyName;
    return mcs::findFolder(n8, f);
}

// Touches just the given bits: a variable that is both locked and selected stays locked when its
// selection is cleared.
void setBits(unsigned char& attr, unsigned char bits, bool on) {
    attr = on ? static_cast<unsigned char>(attr | bits) : static_cast<unsigned char>(attr & ~bits);
}

int markVariable(const void* folder, const void* name, unsigned char bits, bool on) {
    mcs::Var v;
    if (int e = mcs::findVar(folder, name, v))
        return e;
    setBits(v.entry->attr, bits, on);
    return 0;
}

int markAll(const void* folder, unsigned char bits, bool on) {
    mcs::Folder f;
    if (int e = markFolder(folder, f))
        return e;
    for (uint32_t k = 0; k < f.count; ++k)
        setBits(f.entry(k)->attr, bits, on);
    return 0;
}

// Marks the variables along with the folder record. ClibDeleteSelectFolder depends on this
// pairing, since ClibDeleteFolder removes selected variables only and refuses a folder that still
// holds others.
int markFolderAndVariables(const void* folder, bool on) {
    mcs::Folder f;
    if (int e = markFolder(folder, f))
        return e;
    setBits(f.rec->attr, MCS_ATTR_SELECTED, on);
    for (uint32_t k = 0; k < f.count; ++k)
        setBits(f.entry(k)->attr, MCS_ATTR_SELECTED, on);
    return 0;
}

// Name of folder n into a terminated buffer; false for a free slot.
bool folderName(int n, unsigned char name[9]) {
    // All 9 bytes are cleared and 8 copied, so a name of full length is still terminated. Without
    // a main memory block the result is false, which is why callers test this before they touch
    // mcs::record(n).
    std::memset(name, 0, 9);
    if (!mcs::block())
        return false;
    std::memcpy(name, mcs::record(n)->name, 8);
    return name[0] != 0;
}

// Applies op to each selected variable of the folder, one at a time, the
// directory being searched again after each (op may delete the variable).
template <typename Op>
int eachSelected(const void* folder, Op op) {
    mcs::Folder f;
    if (int e = markFolder(folder, f))
        return e;
    for (uint32_t k = 0; k < f.count; ++k) {
        if (!(f.entry(k)->attr & MCS_ATTR_SELECTED))
            continue;
        // The name is copied out because op may move or remove the entry it comes from.
        unsigned char name[9] = {};
        std::memcpy(name, f.entry(k)->name, 8);
        bool removed = false;
        if (int e = op(name, removed))
            return e;
        // The count and the entry addresses in f may be stale after op, so they are fetched again
        // before the next turn.
        if (int e = markFolder(folder, f))
            return e;
        // The next entry has slid into position k, so k must be visited again. With entries 0 and
        // 1 selected, deleting 0 makes k wrap below zero, the loop's increment brings it back to
        // 0, and the former entry 1 is handled there.
        if (removed)
            --k;
    }
    return 0;
}

} // namespace

int ClibVariableSelectOn(const void* folder, const void* name) {
    return markVariable(folder, name, MCS_ATTR_SELECTED, true);
}
int ClibVariableSelectOff(const void* folder, const void* name) {
    return markVariable(folder, name, MCS_ATTR_SELECTED, false);
}
int ClibVariableSelectOnAll(const void* folder) { return markAll(folder, MCS_ATTR_SELECTED, true); }
int ClibVariableSelectOffAll(const void* folder) { return markAll(folder, MCS_ATTR_SELECTED, false); }

// Covers every folder number from 1 up, not just "main" and the user folders, and skips numbers
// that folderAt refuses. The marks on the folder records themselves stay as they are.
void ClibValSelectFlagAllClear() {
    for (int n = 1; n <= MCS_FOLDER_COUNT; ++n) {
        mcs::Folder f;
        if (mcs::folderAt(n, f))
            continue;
        for (uint32_t k = 0; k < f.count; ++k)
            setBits(f.entry(k)->attr, MCS_ATTR_SELECTED, false);
    }
}

// An unknown or empty folder name gives 0, the same answer as a folder with nothing selected.
int ClibValSelectChk(const void* folder) {
    mcs::Folder f;
    if (markFolder(folder, f))
        return 0;
    int n = 0;
    for (uint32_t k = 0; k < f.count; ++k)
        n += (f.entry(k)->attr & MCS_ATTR_SELECTED) != 0;
    return n;
}

int ClibDeleteSelectVal(const void* folder) {
    return eachSelected(folder, [folder](const unsigned char* name, bool& removed) {
        // Set before the delete is tried; if the delete fails, eachSelected returns at once and
        // does not look at it.
        removed = true;
        return BMCSDeleteVariable(folder, name);
    });
}

int ClibLockOnSelectVal(const void* folder) {
    // The removed flag stays false here, so the walk simply goes on to the next entry.
    return eachSelected(folder, [folder](const unsigned char* name, bool&) { return BMCSVariableLockOn(folder, name); });
}

int ClibLockOffSelectVal(const void* folder) {
    return eachSelected(folder, [folder](const unsigned char* name, bool&) { return BMCSVariableLockOff(folder, name); });
}

int ClibFolderSelectOn(const void* folder) { return markFolderAndVariables(folder, true); }
int ClibFolderSelectOff(const void* folder) { return markFolderAndVariables(folder, false); }

void ClibFolderSelectOnAll() {
    unsigned char name[9];
    for (int n = MCS_FOLDER_MAIN; n <= MCS_FOLDER_LAST_USER; ++n)
        if (folderName(n, name))
            ClibFolderSelectOn(name);
}

void ClibFolderSelectOffAll() {
    unsigned char name[9];
    for (int n = MCS_FOLDER_MAIN; n <= MCS_FOLDER_LAST_USER; ++n)
        if (folderName(n, name))
            ClibFolderSelectOff(name);
}

// The selected variables go first, and they stay deleted even when the folder is then refused.
// With three variables of which two are selected, both are deleted, the count read afterwards is
// 1, and the result is kErrFolderNotEmpty.
int ClibDeleteFolder(const void* folder) {
    if (int e = ClibDeleteSelectVal(folder))
        return e;
    // Looked up after the deletions so that the count is the current one.
    mcs::Folder f;
    if (int e = markFolder(folder, f))
        return e;
    if (f.count)
        return mcs::kErrFolderNotEmpty;
    return BMCSDeleteFolder(folder);
}

// Starts at the first user folder, so "main" is not deleted. Its selected variables are removed
// last, whether or not "main" itself bears the selection mark, and only if each folder before it
// succeeded.
int ClibDeleteSelectFolder() {
    unsigned char name[9];
    for (int n = MCS_FOLDER_FIRST_USER; n <= MCS_FOLDER_LAST_USER; ++n) {
        if (!folderName(n, name) || !(mcs::record(n)->attr & MCS_ATTR_SELECTED))
            continue;
        if (int e = ClibDeleteFolder(name))
            return e;
    }
    return ClibDeleteSelectVal("main");
}

// Goes by the mark on the folder record alone; the selection marks of the variables inside play no
// part.
int ClibLockOnSelectFolder() {
    unsigned char name[9];
    for (int n = MCS_FOLDER_MAIN; n <= MCS_FOLDER_LAST_USER; ++n)
        if (folderName(n, name) && (mcs::record(n)->attr & MCS_ATTR_SELECTED))
            if (int e = BMCSFolderLockOn(name))
                return e;
    return 0;
}

int ClibLockOffSelectFolder() {
    unsigned char name[9];
    for (int n = MCS_FOLDER_MAIN; n <= MCS_FOLDER_LAST_USER; ++n)
        if (folderName(n, name) && (mcs::record(n)->attr & MCS_ATTR_SELECTED))
            if (int e = BMCSFolderLockOff(name))
                return e;
    return 0;
}

namespace {
// Sets or clears the lock on the folder record and on each variable in it, selected or not. The
// record is changed first, so a failure on a variable leaves the folder's own bit already changed.
// The folder is not looked up again inside the loop, which needs the lock calls to leave the
// directory in place.
int folderLockEach(const void* folder, bool on) {
    mcs::Folder f;
    if (int e = markFolder(folder, f))
        return e;
    setBits(f.rec->attr, MCS_ATTR_LOCKED, on);
    for (uint32_t k = 0; k < f.count; ++k) {
        unsigned char name[9] = {};
        std::memcpy(name, f.entry(k)->name, 8);
        if (int e = on ? BMCSVariableLockOn(folder, name) : BMCSVariableLockOff(folder, name))
            return e;
    }
    return 0;
}
} // namespace

int ClibFolderLockOn(const void* folder) { return folderLockEach(folder, true); }
int ClibFolderLockOff(const void* folder) { return folderLockEach(folder, false); }

// Leaves the cursor mark of other folders alone; for a single cursor, call ClibFolderCursorOffAll
// first.
int ClibFolderCursorOn(const void* folder) {
    mcs::Folder f;
    if (int e = markFolder(folder, f))
        return e;
    setBits(f.rec->attr, MCS_ATTR_CURSOR, true);
    return 0;
}

void ClibFolderCursorOffAll() {
    unsigned char name[9];
    for (int n = MCS_FOLDER_MAIN; n <= MCS_FOLDER_LAST_USER; ++n)
        if (folderName(n, name))
            setBits(mcs::record(n)->attr, MCS_ATTR_CURSOR, false);
}

int ClibVariableCursorOn(const void* folder, const void* name) {
    return markVariable(folder, name, MCS_ATTR_CURSOR, true);
}

int ClibVariableCursorOffAll(const void* folder) { return markAll(folder, MCS_ATTR_CURSOR, false); }

int ClibGetCursorValName(const void* folder, void* name) {
    // Cleared before the lookup, so on any error the caller holds an empty name.
    std::memset(name, 0, 9);
    mcs::Folder f;
    if (int e = markFolder(folder, f))
        return e;
    for (uint32_t k = 0; k < f.count; ++k) {
        if (f.entry(k)->attr & MCS_ATTR_CURSOR) {
            std::memcpy(name, f.entry(k)->name, 8);
            return 0;
        }
    }
    return mcs::kErrNoVariable;
}

int ClibChkFolderDsipState(void* name) {
    std::memset(name, 0, 9);
    int selected = 0;
    unsigned char n9[9];
    // Runs through all the folders even after the cursor is found, because the selected ones must
    // all be counted.
    for (int n = MCS_FOLDER_MAIN; n <= MCS_FOLDER_LAST_USER; ++n) {
        if (!folderName(n, n9))
            continue;
        const unsigned char attr = mcs::record(n)->attr;
        if (attr & MCS_ATTR_CURSOR)
            std::memcpy(name, n9, 8);
        selected += (attr & MCS_ATTR_SELECTED) != 0;
    }
    return selected;
}
