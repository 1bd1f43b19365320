/*
 * Creates, replaces, deletes, copies, moves and renames variables by shifting bytes inside one
 * memory block. A folder's area is a directory sorted by name, followed by the variables' data in
 * the same order, and the areas lie one behind another up to the free top, so a change of size
 * moves what lies behind it. The changing functions test their refusals, move the bytes, then mend
 * offsets, counts and area addresses. Pointers found before such a move are stale after it and
 * have to be looked up again.
 */
#include "core/storage/MCSVariables.h"

#include <algorithm>
#include <cstring>

#include "core/storage/MCSData.h"
#include "core/storage/MCSInternal.h"
#include "core/storage/MCSPrimitives.h"

using namespace mcs;

namespace {

uint16_t mcsSwap16(uint16_t v) { return static_cast<uint16_t>((v >> 8) | (v << 8)); }
uint32_t mcsSwap32(uint32_t v) {
    return (v >> 24) | ((v >> 8) & 0xFF00) | ((v << 8) & 0xFF0000) | (v << 24);
}

// Copies length bytes that lay at src before a creation moved the bytes at
// or above lowMark by lowShift and those at or above highMark by highShift.
void copyMoved(unsigned char* dst, const unsigned char* src, uint32_t length, const unsigned char* lowMark,
               uint32_t lowShift, const unsigned char* highMark, uint32_t highShift) {
    const unsigned char* end = block() + MCS_TOTAL_SIZE;
    // No source means a zero-filled variable. A source outside the block has not moved and is
    // copied as it is.
    if (!src) {
        std::memset(dst, 0, length);
        return;
    }
    if (src < block() || src >= end) {
        std::memcpy(dst, src, length);
        return;
    }
    // A source inside the block may straddle the marks, so it is read in pieces, each with its own
    // shift. For a 12-byte value starting 4 bytes below highMark, with lowShift 20 and highShift
    // 32, the first 4 bytes are fetched 20 higher and the other 8 are fetched 32 higher.
    for (uint32_t i = 0; i < length;) {
        const unsigned char* s = src + i;
        const unsigned char* limit = src + length;
        uint32_t shift = 0;
        if (s >= highMark) {
            shift = highShift;
        } else if (s >= lowMark) {
            shift = lowShift;
            limit = std::min(limit, highMark);
        } else {
            limit = std::min(limit, lowMark);
        }
        const auto n = static_cast<uint32_t>(limit - s);
        std::memmove(dst + i, s + shift, n);
        i += n;
    }
}

// Inserts a variable the folder does not hold yet; the caller has checked that MCS_ENTRY_SIZE +
// size bytes are free. Example: two entries, the first with 12 bytes of data, and a new name
// between them with size 8. The entry goes to 20 and dataPos is 40 + 12 = 52. The new data then
// lands at 52 + 20 = 72, and the data of the old second variable moves from 52 to 80.
int createNew(Var& v, const unsigned char name[8], int type, uint32_t size, const void* data) {
    Folder& f = v.folder;
    if (f.count == 0xFFFF)
        return kErrFolderFull;
    uint32_t p = 0;
    searchDir(f, name, p);
    // In front of the first variable the data begins right behind the directory, otherwise right
    // behind the data of the preceding entry.
    uint32_t dataPos = f.count * MCS_ENTRY_SIZE;
    if (p > 0) {
        if (!f.data(p - 1))
            return kErrInconsistent;
        dataPos = f.entry(p - 1)->offset + f.entry(p - 1)->size;
    }
    unsigned char* entryPoint = f.area + p * MCS_ENTRY_SIZE;
    unsigned char* dataPoint = f.area + dataPos;
    unsigned char* freeTop = hostPtr(hdrWord(MCS_HDR_FREE_TOP));
    const uint32_t grow = MCS_ENTRY_SIZE + size;
    // The upper part moves first, because the move of the lower part writes over the 20 bytes from
    // dataPoint on. MCSBlockMove is used so that the program counter follows its byte.
    if (freeTop > dataPoint)
        MCSBlockMove(freeTop - 1, freeTop - 1 + grow, static_cast<uint32_t>(freeTop - dataPoint));
    if (dataPoint > entryPoint)
        MCSBlockMove(dataPoint - 1, dataPoint - 1 + MCS_ENTRY_SIZE, static_cast<uint32_t>(dataPoint - entryPoint));

    auto* e = reinterpret_cast<MCSDirEntry*>(entryPoint);
    std::memcpy(e->name, name, 8);
    e->offset = dataPos + MCS_ENTRY_SIZE;
    e->size = size;
    e->type = static_cast<unsigned char>(type);
    e->attr = 0;
    e->zero = 0;
    e->folder = static_cast<unsigned char>(f.number);
    // Data in front of the gap moved by the new entry alone, data behind it by entry and value.
    // The count is still the old one, so k <= f.count reaches the last entry pushed up.
    for (uint32_t k = 0; k < p; ++k)
        f.entry(k)->offset += MCS_ENTRY_SIZE;
    for (uint32_t k = p + 1; k <= f.count; ++k)
        f.entry(k)->offset += grow;
    f.rec->count = static_cast<uint16_t>(f.count + 1);
    // The areas above have moved by grow as well, so their addresses must follow; this folder's
    // own start stays.
    shiftAreasAbove(f.number, grow);
    // Comes after both moves, because data may point into the block at bytes that have just been
    // shifted.
    copyMoved(dataPoint + MCS_ENTRY_SIZE, static_cast<const unsigned char*>(data), size, entryPoint,
              MCS_ENTRY_SIZE, dataPoint, grow);
    return 0;
}

// The refusals of a replacement: a locked variable, one in use or used, one
// whose type is kept.
int replaceRefused(const MCSDirEntry* entry) {
    // The order decides which error is reported when several apply. The type test refuses a
    // program, 71 or 0x47, but not a tree, 18 or 0x12.
    if (entry->attr & MCS_ATTR_LOCKED)
        return kErrLocked;
    if (inUseOrUsed(entry->attr))
        return kErrInUse;
    if (entry->type & MCS_TYPE_KEEP_BIT)
        return kErrKeepType;
    return 0;
}

int replaceExisting(const void* folder, const void* name, Var& v, int type, uint32_t size, const void* data) {
    if (int e = replaceRefused(v.entry))
        return e;
    setRedrawAll(true);
    const uint32_t old = v.entry->size;
    // Only a change of size moves the data; a value of the same size (a
    // loop counter, most stores) is written where it was found.
    if (size != old) {
        const int e = size > old ? BMCSInsertArea(folder, name, 0, size - old, 0)
                                 : BMCSDeleteData(folder, name, 0, old - size);
        if (e)
            return e;
        // The resize has moved bytes, so the entry and data pointers in v are out of date.
        if (int r = findVar(folder, name, v))
            return r;
    }
    if (data)
        std::memmove(v.data, data, size);
    else
        std::memset(v.data, 0, size);
    // The attributes survive a replacement, whereas a creation starts them at 0.
    v.entry->type = static_cast<unsigned char>(type);
    return 0;
}

bool sameVariable(const void* f1, const void* n1, const void* f2, const void* n2) {
    unsigned char a[8], b[8], c[8], d[8];
    name8(f1, a);
    name8(f2, b);
    name8(n1, c);
    name8(n2, d);
    return nameCmp(a, b) == 0 && nameCmp(c, d) == 0;
}

// The lock functions pass refuseInUse, so the lock of a variable in use or used cannot change. The
// use marks pass false, otherwise a mark once set could not be taken off.
int setAttrBits(const void* folder, const void* name, unsigned char bits, bool on, bool refuseInUse) {
    Var v;
    if (int e = findVar(folder, name, v))
        return e;
    if (refuseInUse && inUseOrUsed(v.entry->attr))
        return kErrInUse;
    if (on)
        v.entry->attr |= bits;
    else
        v.entry->attr &= static_cast<unsigned char>(~bits);
    return 0;
}

// Renames entry k of a folder in place: its entry and its data rotate to the
// new name's position, so nothing is copied aside and no free space is needed.
int renameInPlace(Var& v, const unsigned char newName[8]) {
    Folder& f = v.folder;
    const uint32_t k = v.index;
    uint32_t p = 0;
    searchDir(f, newName, p);
    // p counts with the old entry still in place. When the new name sorts behind the old one,
    // taking that entry out lowers the target by one: in A, C, E, renaming A to D gives p = 2 and
    // j = 1, while renaming E to B gives p = j = 1.
    const uint32_t j = nameCmp(v.entry->name, newName) < 0 ? p - 1 : p;
    const uint32_t lo = std::min(j, k), hi = std::max(j, k);
    // The rotation treats the data of entries lo to hi as one run, so each piece must begin where
    // the one before it ends. This is tested before anything is written.
    for (uint32_t i = lo; i <= hi; ++i) {
        if (!f.data(i))
            return kErrInconsistent;
        if (i > lo && f.entry(i)->offset != f.entry(i - 1)->offset + f.entry(i - 1)->size)
            return kErrInconsistent;
    }
    const uint32_t sk = v.entry->size;
    unsigned char* rangeStart = f.area + f.entry(lo)->offset;
    unsigned char* rangeEnd = f.area + f.entry(hi)->offset + f.entry(hi)->size;
    unsigned char* moved = f.area + v.entry->offset;
    unsigned char* movedTo = j > k ? rangeEnd - sk : rangeStart;

    // A program counter on a byte of the rotated range follows its byte.
    const uint32_t pc = hdrWord(MCS_HDR_PC_SLOT);
    unsigned char* pcByte = pc ? QtMCSAddAddress(pc) : nullptr;
    if (pcByte && pcByte >= rangeStart && pcByte < rangeEnd) {
        // Example: 8 bytes at 40 move behind 12 bytes at 48. A program counter at 43 lies in the
        // moved data and goes to 52 + 3 = 55; one at 50 goes down to 42.
        unsigned char* to = pcByte;
        if (pcByte >= moved && pcByte < moved + sk)
            to = movedTo + (pcByte - moved);
        else
            to = j > k ? pcByte - sk : pcByte + sk;
        setHdrWord(MCS_HDR_PC_SLOT, devAddr(to));
    }

    // Kept aside because shifting the neighbours overwrites slot k. The new offset is likewise
    // worked out from the entries before they change.
    MCSDirEntry saved = *v.entry;
    if (j > k) {
        const uint32_t newOffset = f.entry(hi)->offset + f.entry(hi)->size - sk;
        std::rotate(rangeStart, rangeStart + sk, rangeEnd);
        for (uint32_t i = k; i < j; ++i) {
            *f.entry(i) = *f.entry(i + 1);
            f.entry(i)->offset -= sk;
        }
        saved.offset = newOffset;
    } else if (j < k) {
        const uint32_t newOffset = f.entry(lo)->offset;
        std::rotate(rangeStart, moved, rangeEnd);
        for (uint32_t i = k; i > j; --i) {
            *f.entry(i) = *f.entry(i - 1);
            f.entry(i)->offset += sk;
        }
        saved.offset = newOffset;
    }
    std::memcpy(saved.name, newName, 8);
    // Cleared as for a new variable, even when j equals k and the entry stays in its slot.
    saved.attr = 0;
    *f.entry(j) = saved;
    // The folder's size is unchanged, but entries and data may have changed places, so positions
    // remembered from before must count as outdated.
    MCSNoteChange();
    setRedrawAll(true);
    return 0;
}

} // namespace

int BMCSSearchVariable(const void* folder, const void* name, unsigned char* type, MCSDirEntry** entry,
                       unsigned char** data, uint32_t* size) {
    // Cleared first, so a failed lookup leaves no old values. The pointers handed out lead into
    // the block and hold until the next change counted in MCSState::changes.
    if (type) *type = 0;
    if (entry) *entry = nullptr;
    if (data) *data = nullptr;
    if (size) *size = 0;
    Var v;
    if (int e = findVar(folder, name, v))
        return e;
    if (type) *type = v.entry->type;
    if (entry) *entry = v.entry;
    if (data) *data = v.data;
    if (size) *size = v.entry->size;
    return 0;
}

int GetVariableEntryPosition(const void* name, MCSFolderRecord* rec, uint32_t* position) {
    if (position) *position = 0;
    unsigned char n8[8];
    name8(name, n8);
    if (!block() || !rec)
        return kErrInconsistent;
    const auto off = static_cast<uint32_t>(reinterpret_cast<unsigned char*>(rec) - block());
    // rec must be a record of the active block's own table. Its number follows from its distance
    // to the table's end: offset 2384 gives 1, offset 256 gives 134.
    if (off < MCS_FOLDER_TABLE || off >= MCS_MANAGEMENT_SIZE || (off - MCS_FOLDER_TABLE) % MCS_RECORD_SIZE)
        return kErrInconsistent;
    Folder f;
    if (int e = folderAt(static_cast<int>((MCS_MANAGEMENT_SIZE - off) / MCS_RECORD_SIZE), f))
        return e;
    uint32_t pos = 0;
    // The result is passed on: 0 with the index of the entry, otherwise nonzero with the position
    // where the name would be inserted.
    const int c = searchDir(f, n8, pos);
    if (position) *position = pos;
    return c;
}

int BMCSSearchVariable2(const void* folder, const void* name, unsigned char* type, MCSDirEntry** entry,
                        unsigned char** data, uint32_t* size, unsigned char* blk) {
    if (type) *type = 0;
    if (entry) *entry = nullptr;
    if (data) *data = nullptr;
    if (size) *size = 0;
    unsigned char fn[8], vn[8];
    const bool okF = name8(folder, fn);
    const bool okV = name8(name, vn);
    if (!okF || !okV)
        return kErrEmptyName;
    MCSFolderRecord* rec = nullptr;
    unsigned char number = 0;
    if (int e = BMCSSearchFolder2(blk, fn, &rec, &number))
        return e;
    // The head and folder addresses of this block are read in host order and relative to the
    // active top address, while its counts, offsets and sizes are byte-swapped.
    const uint32_t top = topAddress();
    uint32_t freeTop;
    std::memcpy(&freeTop, blk + MCS_HDR_FREE_TOP, 4);
    const uint32_t start = rec->area - top;
    // Areas run from the highest folder number down, so folder n ends where n - 1 begins, and
    // folder 1 ends at the free top.
    const uint32_t end = (number == 1 ? freeTop : recordAt(blk, number - 1)->area) - top;
    const uint32_t count = mcsSwap16(rec->count);
    if (start < MCS_MANAGEMENT_SIZE || end > MCS_TOTAL_SIZE || end < start || (start & 3) ||
        static_cast<uint64_t>(count) * MCS_ENTRY_SIZE > end - start)
        return kErrInconsistent;
    auto* dir = reinterpret_cast<MCSDirEntry*>(blk + start);
    int lo = 0, hi = static_cast<int>(count) - 1;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const int c = nameCmp(vn, dir[mid].name);
        if (c == 0) {
            const uint32_t off = mcsSwap32(dir[mid].offset);
            const uint32_t sz = mcsSwap32(dir[mid].size);
            // Summed in 64 bits: offset 0xFFFFFFFC with size 8 would wrap to 4 and pass.
            if (static_cast<uint64_t>(off) + sz > end - start)
                return kErrInconsistent;
            if (type) *type = dir[mid].type;
            // The fields behind this pointer remain byte-swapped; the size handed out below is
            // already in host order.
            if (entry) *entry = &dir[mid];
            if (data) *data = blk + start + off;
            if (size) *size = sz;
            return 0;
        }
        if (c > 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return kErrNoVariable;
}

int BMCSCreateVariable(const void* folder, const void* name, int type, uint32_t size, const void* data) {
    // Multiples of 4 keep the data and each area behind it aligned.
    if (size == 0 || size % 4)
        return kErrBadSize;
    Var v;
    const int found = findVar(folder, name, v);
    if (found == 0)
        return replaceExisting(folder, name, v, type, size, data);
    if (found == kErrInconsistent)
        return found;
    // Tested before the remaining lookup errors, so a missing folder in a full block reports
    // kErrNoMemory. The sum is 64-bit because 0xFFFFFFF0 + 20 would wrap to 4.
    if (freeBytes() < static_cast<uint64_t>(size) + MCS_ENTRY_SIZE)
        return kErrNoMemory;
    setRedrawAll(true);
    if (found != kErrNoVariable)
        return found;
    unsigned char vn[8];
    name8(name, vn);
    return createNew(v, vn, type, size, data);
}

// Stores a value at a place the caller found earlier, without a new lookup. The place must still
// stand (see MCSState::changes) and value must point at size bytes. Another size is refused, since
// it would have to move the data behind.
int BMCSReplaceFound(MCSDirEntry* entry, unsigned char* data, int type, uint32_t size, const void* value) {
    if (!entry || !data || entry->size != size)
        return kErrBadSize;
    if (int e = replaceRefused(entry))
        return e;
    setRedrawAll(true);
    // A real and a small tree (a loop's counter and store) move with their
    // size known, through registers (the value may lie over the data).
    if (size == 12 || size == 16) {
        unsigned char bytes[16];
        std::memcpy(bytes, value, 12);
        if (size == 16)
            std::memcpy(bytes + 12, static_cast<const unsigned char*>(value) + 12, 4);
        std::memcpy(data, bytes, 12);
        if (size == 16)
            std::memcpy(data + 12, bytes + 12, 4);
    } else {
        std::memmove(data, value, size);
    }
    entry->type = static_cast<unsigned char>(type);
    return 0;
}

int BMCSDeleteVariable(const void* folder, const void* name) {
    Var v;
    if (int e = findChangeableVar(folder, name, v))
        return e;
    setRedrawAll(true);
    Folder& f = v.folder;
    const uint32_t size = v.entry->size;
    const uint32_t shrink = MCS_ENTRY_SIZE + size;
    unsigned char* entryPoint = reinterpret_cast<unsigned char*>(v.entry);
    unsigned char* dataPoint = v.data;
    unsigned char* freeTop = hostPtr(hdrWord(MCS_HDR_FREE_TOP));
    // The reverse of createNew, with the lower part first: the move of the upper part writes from
    // dataPoint - 20 on, over bytes that must have been moved away by then.
    if (dataPoint > entryPoint + MCS_ENTRY_SIZE)
        MCSBlockMove(entryPoint + MCS_ENTRY_SIZE, entryPoint,
                     static_cast<uint32_t>(dataPoint - (entryPoint + MCS_ENTRY_SIZE)));
    if (freeTop > dataPoint + size)
        MCSBlockMove(dataPoint + size, dataPoint - MCS_ENTRY_SIZE,
                     static_cast<uint32_t>(freeTop - (dataPoint + size)));
    for (uint32_t k = 0; k < v.index; ++k)
        f.entry(k)->offset -= MCS_ENTRY_SIZE;
    // The directory has already closed up, so v.index now names the follower and f.count - 2 the
    // last entry.
    for (uint32_t k = v.index; k + 1 < f.count; ++k)
        f.entry(k)->offset -= shrink;
    f.rec->count = static_cast<uint16_t>(f.count - 1);
    // 0u - shrink is the negative amount modulo 2^32, so adding it lowers the addresses.
    shiftAreasAbove(f.number, 0u - shrink);
    return 0;
}

int BMCSCopyVariable(const void* fromFolder, const void* fromName, const void* toFolder, const void* toName) {
    unsigned char a[8], b[8], c[8], d[8];
    const bool ok = name8(fromFolder, a) && name8(fromName, b) && name8(toFolder, c) && name8(toName, d);
    if (!ok)
        return kErrEmptyName;
    Var s;
    if (int e = findVar(fromFolder, fromName, s))
        return e;
    // The use marks prevent copying from a variable; a lock does not.
    if (inUseOrUsed(s.entry->attr))
        return kErrInUse;
    // A copy onto itself leaves the variable as it is.
    if (sameVariable(fromFolder, fromName, toFolder, toName))
        return 0;
    const uint32_t size = s.entry->size;
    if (int e = BMCSCreateVariable(toFolder, toName, s.entry->type, size, s.data))
        return e;
    // The creation may have moved the source, and a replacement of another size does not correct
    // the data pointer it was given. Both variables are therefore found again and the value copied
    // from where it now lies.
    Var s2, t2;
    if (findVar(fromFolder, fromName, s2) || findVar(toFolder, toName, t2) || t2.entry->size != size)
        return kErrInconsistent;
    std::memmove(t2.data, s2.data, size);
    return 0;
}

int BMCSMoveVariable(const void* folder, const void* name, const void* toFolder, const void* toName) {
    Var s;
    if (int e = findChangeableVar(folder, name, s))
        return e;
    unsigned char tf[8];
    if (!name8(toFolder, tf))
        return kErrEmptyName;
    Folder target;
    if (int e = findFolder(tf, target))
        return e;
    // Moving onto itself must not delete the only copy.
    if (sameVariable(folder, name, toFolder, toName))
        return 0;
    // Room for a second copy is required even when the target exists, as the source is deleted
    // only after the copy has succeeded.
    if (freeBytes() < static_cast<uint64_t>(s.entry->size) + MCS_ENTRY_SIZE)
        return kErrNoMemoryMove;
    if (int e = BMCSCopyVariable(folder, name, toFolder, toName))
        return e;
    return BMCSDeleteVariable(folder, name);
}

int BMCSRenameVariable(const void* folder, const void* name, const void* newName) {
    unsigned char fn[8], on[8], nn[8];
    const bool ok = name8(folder, fn) && name8(name, on) && name8(newName, nn);
    if (!ok)
        return kErrEmptyName;
    Var v;
    if (int e = findChangeableVar(folder, name, v))
        return e;
    uint32_t pos;
    // The old name is still in the directory, so renaming a variable to its present name also
    // reports kErrExists.
    if (searchDir(v.folder, nn, pos) == 0)
        return kErrExists;
    return renameInPlace(v, nn);
}

// Replaces the whole byte: bits missing from attr are cleared, and neither a lock nor a use mark
// prevents it.
int BMCSSetVariableAttribute(const void* folder, const void* name, unsigned char attr) {
    Var v;
    if (int e = findVar(folder, name, v))
        return e;
    v.entry->attr = attr;
    return 0;
}

int BMCSGetVariableAttribute(const void* folder, const void* name, unsigned char* attr) {
    Var v;
    if (int e = findVar(folder, name, v))
        return e;
    if (attr) *attr = v.entry->attr;
    return 0;
}

int BMCSVariableLockOn(const void* folder, const void* name) {
    return setAttrBits(folder, name, MCS_ATTR_LOCKED, true, true);
}
int BMCSVariableLockOff(const void* folder, const void* name) {
    return setAttrBits(folder, name, MCS_ATTR_LOCKED, false, true);
}
int BMCSVariableUsingOn(const void* folder, const void* name) {
    return setAttrBits(folder, name, MCS_ATTR_IN_USE, true, false);
}
int BMCSVariableUsingOff(const void* folder, const void* name) {
    return setAttrBits(folder, name, MCS_ATTR_IN_USE, false, false);
}
int BMCSVariableUsedOn(const void* folder, const void* name) {
    return setAttrBits(folder, name, MCS_ATTR_USED, true, false);
}
int BMCSVariableUsedOff(const void* folder, const void* name) {
    return setAttrBits(folder, name, MCS_ATTR_USED, false, false);
}

void BMCSValUsedFlagAllClear() {
    for (int n = 1; n <= MCS_FOLDER_COUNT; ++n) {
        Folder f;
        // A folder that cannot be opened is skipped, so the others are still cleared.
        if (folderAt(n, f))
            continue;
        for (uint32_t k = 0; k < f.count; ++k)
            f.entry(k)->attr &= static_cast<unsigned char>(~MCS_ATTR_USED);
    }
}

// Binary search on the first n bytes. It stops at the match it probes first, not the first in the
// directory: with five entries that all match, this is index 2. Each probe writes its eight bytes
// to name, so after a miss name holds the last one compared, and the result is that comparison's
// nonzero value.
int BMCSSearchVal2(const void* folder, const void* prefix, unsigned char* name, int n) {
    unsigned char fn[8], pn[8];
    const bool ok = name8(folder, fn) && name8(prefix, pn);
    if (!ok)
        return kErrEmptyName;
    Folder f;
    if (int e = findFolder(fn, f))
        return e;
    if (f.count == 0)
        return kErrNoVariable;
    // With n at 0 or below nothing is compared, so the first entry probed matches.
    const size_t len = static_cast<size_t>(std::clamp(n, 0, 8));
    int lo = 0, hi = static_cast<int>(f.count) - 1, c = 1;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const MCSDirEntry* e = f.entry(mid);
        if (name)
            std::memcpy(name, e->name, 8);
        c = std::memcmp(pn, e->name, len);
        if (c == 0)
            return 0;
        if (c > 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return c;
}

int BMCSSearchVal3(const void* folder, const void* prefix, MCSDirEntry** entry, int n) {
    if (entry) *entry = nullptr;
    unsigned char fn[8], pn[8];
    const bool ok = name8(folder, fn) && name8(prefix, pn);
    if (!ok)
        return kErrEmptyName;
    Folder f;
    if (int e = findFolder(fn, f))
        return e;
    const size_t len = static_cast<size_t>(std::clamp(n, 0, 8));
    // Scans from the front, so unlike BMCSSearchVal2 it yields the first match in directory order.
    for (uint32_t k = 0; k < f.count; ++k) {
        if (std::memcmp(pn, f.entry(k)->name, len) == 0) {
            if (entry) *entry = f.entry(k);
            return 0;
        }
    }
    // After a miss the pointer stands one past the last entry; it marks the directory's end and is
    // not an entry to read.
    if (entry) *entry = f.entry(f.count);
    return kErrNoVariable;
}
