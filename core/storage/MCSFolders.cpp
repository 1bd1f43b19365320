#include "core/storage/MCSFolders.h"

#include <cstring>

#include "core/storage/MCSInternal.h"

using namespace mcs;

namespace {

// Finds a folder by a caller's name: 240, 64 or 255.
int folderByName(const void* name, Folder& f) {
    unsigned char n8[8];
    if (!name8(name, n8))
        return kErrEmptyName;
    return findFolder(n8, f);
}

bool isUserFolder(int n) { return n >= MCS_FOLDER_FIRST_USER && n <= MCS_FOLDER_LAST_USER; }

bool isCurrent(const MCSFolderRecord* r) { return hdrWord(MCS_HDR_CURRENT_FOLDER) == devAddr(r); }

int folderLock(const void* name, bool on) {
    Folder f;
    if (int e = folderByName(name, f))
        return e;
    if (on)
        f.rec->attr |= MCS_ATTR_LOCKED;
    else
        f.rec->attr &= static_cast<unsigned char>(~MCS_ATTR_LOCKED);
    for (uint32_t k = 0; k < f.count; ++k) {
        MCSDirEntry* e = f.entry(k);
        if (inUseOrUsed(e->attr))
            continue;
        if (on)
            e->attr |= MCS_ATTR_LOCKED;
        else
            e->attr &= static_cast<unsigned char>(~MCS_ATTR_LOCKED);
    }
    return 0;
}

} // namespace

int BMCSSearchFolder(const void* name, MCSFolderRecord** rec, unsigned char* number) {
    if (rec) *rec = nullptr;
    if (number) *number = 0;
    Folder f;
    if (int e = folderByName(name, f))
        return e;
    if (rec) *rec = f.rec;
    if (number) *number = static_cast<unsigned char>(f.number);
    return 0;
}

int BMCSCreateFolder(const void* name, unsigned char* number) {
    if (number) *number = 0;
    unsigned char n8[8];
    if (!name8(name, n8))
        return kErrEmptyName;
    Folder f;
    const int found = findFolder(n8, f);
    if (found == 0)
        return kErrFolderExists;
    if (found != kErrNoFolder)
        return found;
    for (int n = 1; n <= MCS_FOLDER_COUNT; ++n) {
        MCSFolderRecord* r = record(n);
        if (r->name[0] != 0)
            continue;
        if (n > MCS_FOLDER_COUNT - 1)
            return kErrNoFolderSlot;
        // A free slot must hold an empty area where its neighbour's begins.
        Folder slot;
        if (folderAt(n, slot) != 0 || slot.count != 0 || slot.areaLen != 0)
            return kErrInconsistent;
        std::memcpy(r->name, n8, 8);
        MCSForgetFolderIndex();
        if (number) *number = static_cast<unsigned char>(n);
        return 0;
    }
    return kErrNoFolderSlot;
}

int BMCSDeleteFolder(const void* name) {
    Folder f;
    if (int e = folderByName(name, f))
        return e;
    if (!isUserFolder(f.number))
        return kErrNotUserFolder;
    if (f.rec->attr & MCS_ATTR_LOCKED)
        return kErrFolderLocked;
    if (f.count != 0)
        return kErrFolderNotEmpty;
    if (isCurrent(f.rec))
        return kErrCurrentFolder;
    if (f.rec->area != record(f.number - 1)->area)
        return kErrInconsistent;
    std::memset(f.rec->name, 0, 8);
    MCSForgetFolderIndex();
    f.rec->attr = 0;
    f.rec->zero = 0;
    return 0;
}

int BMCSRenameFolder(const void* name, const void* newName) {
    unsigned char oldN[8], newN[8];
    const bool okOld = name8(name, oldN);
    const bool okNew = name8(newName, newN);
    if (!okOld || !okNew)
        return kErrEmptyName;
    Folder f;
    if (int e = findFolder(oldN, f))
        return e;
    if (!isUserFolder(f.number))
        return kErrNotUserFolder;
    if (f.rec->attr & MCS_ATTR_LOCKED)
        return kErrFolderLocked;
    for (int n = 1; n <= MCS_FOLDER_COUNT; ++n)
        if (nameCmp(record(n)->name, newN) == 0)
            return kErrFolderExists;
    for (uint32_t k = 0; k < f.count; ++k)
        if (inUseOrUsed(f.entry(k)->attr))
            return kErrFolderInUse;
    setRedrawAll(true);
    std::memcpy(f.rec->name, newN, 8);
    MCSForgetFolderIndex();
    return 0;
}

int BMCSSetCurrentFolder(const void* name, MCSFolderRecord** rec, unsigned char* number) {
    if (rec) *rec = nullptr;
    if (number) *number = 0;
    Folder f;
    if (int e = folderByName(name, f))
        return e;
    if (f.number == MCS_FOLDER_APLWORK || f.number > MCS_FOLDER_LAST_USER)
        return kErrNotUserFolder;
    setRedrawAll(true);
    setHdrWord(MCS_HDR_CURRENT_FOLDER, devAddr(f.rec));
    if (rec) *rec = f.rec;
    if (number) *number = static_cast<unsigned char>(f.number);
    return 0;
}

int BMCSGetCurrentFolder(void* name, MCSFolderRecord** rec, unsigned char* number) {
    if (rec) *rec = nullptr;
    if (number) *number = 0;
    if (!block())
        return kErrInconsistent;
    // The header word comes from the block: accept only one of the 134 records.
    const uint32_t off = hdrWord(MCS_HDR_CURRENT_FOLDER) - topAddress();
    if (off < MCS_FOLDER_TABLE || off >= MCS_MANAGEMENT_SIZE || (off - MCS_FOLDER_TABLE) % MCS_RECORD_SIZE)
        return kErrInconsistent;
    const int n = static_cast<int>((MCS_MANAGEMENT_SIZE - off) / MCS_RECORD_SIZE);
    MCSFolderRecord* r = record(n);
    if (name) {
        auto* out = static_cast<unsigned char*>(name);
        for (int i = 0; i < 8; ++i) {
            out[i] = r->name[i];
            if (!r->name[i])
                break;
        }
    }
    if (rec) *rec = r;
    if (number) *number = static_cast<unsigned char>(n);
    return 0;
}

int BMCSSetFolderAttribute(const void* name, unsigned char attr) {
    Folder f;
    if (int e = folderByName(name, f))
        return e;
    f.rec->attr = attr;
    return 0;
}

int BMCSGetFolderAttribute(const void* name, unsigned char* attr) {
    Folder f;
    if (int e = folderByName(name, f))
        return e;
    if (attr) *attr = f.rec->attr;
    return 0;
}

int BMCSFolderLockOn(const void* name) { return folderLock(name, true); }
int BMCSFolderLockOff(const void* name) { return folderLock(name, false); }
