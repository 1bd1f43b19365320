// Checked access to the active block for the main-memory operations. A block
// may come from a file, so every address, count, offset and size read from it
// is checked against the block and the folder area before it is used.
#pragma once

#include <cstdint>
#include <cstring>

#include "core/storage/MCSStore.h"

namespace mcs {

constexpr int kErrBadSize = 16;
constexpr int kErrNoVariable = 48;
constexpr int kErrExists = 49;
constexpr int kErrLocked = 50;
constexpr int kErrInUse = 52;
constexpr int kErrKeepType = 53;
constexpr int kErrNoFolder = 64;
constexpr int kErrFolderExists = 66;
constexpr int kErrNoFolderSlot = 67;
constexpr int kErrFolderNumber = 68;
constexpr int kErrFolderNotEmpty = 69;
constexpr int kErrNotUserFolder = 70;
constexpr int kErrFolderLocked = 71;
constexpr int kErrCurrentFolder = 72;
constexpr int kErrFolderInUse = 73;
constexpr int kErrNoMemory = 80;
constexpr int kErrFolderFull = 83;
constexpr int kErrNoMemoryMove = 95;
constexpr int kErrEmptyName = 240;
constexpr int kErrInconsistent = 255;

inline unsigned char* block() { return mcsState().block; }

inline uint32_t hdrWord(uint32_t offset) {
    uint32_t v;
    std::memcpy(&v, block() + offset, 4);
    return v;
}
inline void setHdrWord(uint32_t offset, uint32_t v) { std::memcpy(block() + offset, &v, 4); }

inline uint32_t topAddress() { return mcsState().topAddress; }
inline uint32_t endAddress() { return mcsState().topAddress + MCS_TOTAL_SIZE; }

inline MCSFolderRecord* recordAt(unsigned char* blk, int n) {
    return reinterpret_cast<MCSFolderRecord*>(blk + MCS_MANAGEMENT_SIZE - MCS_RECORD_SIZE * n);
}
inline MCSFolderRecord* record(int n) { return recordAt(block(), n); }

inline uint32_t devAddr(const void* p) {
    return topAddress() + static_cast<uint32_t>(static_cast<const unsigned char*>(p) - block());
}

// A device address range [a, a + len) inside the active block.
inline bool inBlock(uint32_t a, uint32_t len) {
    const uint64_t off = static_cast<uint64_t>(a - topAddress());
    return a - topAddress() <= MCS_TOTAL_SIZE && off + len <= MCS_TOTAL_SIZE;
}
inline unsigned char* hostPtr(uint32_t a) { return block() + (a - topAddress()); }

// Copies a name into 8 zero-padded bytes; false for an empty name. (The
// bytes are gathered in a word and stored at once: the word is read back
// whole by the lookups that follow.)
inline bool name8(const void* name, unsigned char out[8]) {
    uint64_t word = 0;
    if (name) {
        const unsigned char* s = static_cast<const unsigned char*>(name);
        for (int i = 0; i < 8 && s[i]; ++i)
            word |= static_cast<uint64_t>(s[i]) << (8 * i);
    }
    std::memcpy(out, &word, 8);
    return out[0] != 0;
}
inline int nameCmp(const unsigned char* a, const unsigned char* b) { return std::memcmp(a, b, 8); }
// The order of names as memcmp gives it, from their bytes read as big-endian
// words.
inline uint64_t nameKey(const unsigned char* name) {
    uint64_t v;
    std::memcpy(&v, name, 8);
    return __builtin_bswap64(v);
}

// The free top and free end, checked; false when the header is inconsistent.
inline bool freeRangeOf(const MCSState& st, uint32_t& freeTop, uint32_t& freeEnd) {
    if (!st.block)
        return false;
    std::memcpy(&freeTop, st.block + MCS_HDR_FREE_TOP, 4);
    std::memcpy(&freeEnd, st.block + MCS_HDR_FREE_END, 4);
    const uint32_t top = st.topAddress;
    return freeTop - top >= MCS_MANAGEMENT_SIZE && freeTop - top <= MCS_TOTAL_SIZE &&
           freeEnd - top <= MCS_TOTAL_SIZE && freeEnd - top >= freeTop - top && (freeTop & 3) == 0;
}
inline bool freeRange(uint32_t& freeTop, uint32_t& freeEnd) { return freeRangeOf(mcsState(), freeTop, freeEnd); }
inline uint32_t freeBytes() {
    uint32_t ft, fe;
    return freeRange(ft, fe) ? fe - ft : 0;
}

// One folder with its area checked against the block and its neighbours.
struct Folder {
    MCSFolderRecord* rec = nullptr;
    int number = 0;
    unsigned char* area = nullptr;
    uint32_t areaLen = 0;
    uint32_t count = 0;
    MCSDirEntry* entry(uint32_t k) const {
        return reinterpret_cast<MCSDirEntry*>(area + MCS_ENTRY_SIZE * k);
    }
    // The data of entry k, or null when its offset and size leave the area.
    unsigned char* data(uint32_t k) const {
        const MCSDirEntry* e = entry(k);
        const uint64_t end = static_cast<uint64_t>(e->offset) + e->size;
        if (e->offset < count * MCS_ENTRY_SIZE || end > areaLen || (e->offset & 3))
            return nullptr;
        return area + e->offset;
    }
};

// 0, 68 for a number out of range, 255 when the area does not fit. (The
// state is read once: this runs for every variable looked up.)
inline int folderAt(int n, Folder& f) {
    if (n < 1 || n > MCS_FOLDER_COUNT)
        return kErrFolderNumber;
    const MCSState& st = mcsState();
    uint32_t freeTop, freeEnd;
    if (!freeRangeOf(st, freeTop, freeEnd))
        return kErrInconsistent;
    unsigned char* blk = st.block;
    const uint32_t top = st.topAddress;
    MCSFolderRecord* r = recordAt(blk, n);
    const uint32_t start = r->area;
    const uint32_t end = n == 1 ? freeTop : recordAt(blk, n - 1)->area;
    if (start - top < MCS_MANAGEMENT_SIZE || start - top > freeTop - top || end - top > freeTop - top ||
        end - top < start - top || (start & 3) || (end & 3))
        return kErrInconsistent;
    if (static_cast<uint64_t>(r->count) * MCS_ENTRY_SIZE > end - start)
        return kErrInconsistent;
    f.rec = r;
    f.number = n;
    f.area = blk + (start - top);
    f.areaLen = end - start;
    f.count = r->count;
    return 0;
}

inline unsigned folderIndexSlot(const unsigned char name[8]) {
    uint64_t v;
    std::memcpy(&v, name, 8);
    v *= 0x9E3779B97F4A7C15ull;
    return static_cast<unsigned>(v >> 58) % MCS_FOLDER_INDEX_SLOTS;
}

// Finds a folder by its 8-byte name: 0, 64 or 255. The first record of the
// name counts, as a search from record 1 finds it.
inline int findFolder(const unsigned char name[8], Folder& f) {
    MCSState& st = mcsState();
    unsigned char* blk = st.block;
    if (!blk)
        return kErrInconsistent;
    if (st.indexBlock != blk) {
        std::memset(st.folderIndex, 0, sizeof st.folderIndex);
        st.indexBlock = blk;
    }
    unsigned char& slot = st.folderIndex[folderIndexSlot(name)];
    if (slot && nameCmp(recordAt(blk, slot)->name, name) == 0)
        return folderAt(slot, f);
    // A miss (a local folder not made yet) reads every record: names are
    // compared as whole words.
    uint64_t wanted;
    std::memcpy(&wanted, name, 8);
    for (int n = 1; n <= MCS_FOLDER_COUNT; ++n) {
        uint64_t held;
        std::memcpy(&held, recordAt(blk, n)->name, 8);
        if (held == wanted) {
            slot = static_cast<unsigned char>(n);
            return folderAt(n, f);
        }
    }
    return kErrNoFolder;
}

// Binary search of a folder's directory: 0 and the index when found, else
// the last comparison and the number of entries that sort before the name.
inline int searchDir(const Folder& f, const unsigned char name[8], uint32_t& pos) {
    if (f.count == 0) {
        pos = 0;
        return 1;
    }
    const uint64_t key = nameKey(name);
    int lo = 0, hi = static_cast<int>(f.count) - 1, c = 1;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const uint64_t held = nameKey(f.entry(mid)->name);
        c = key == held ? 0 : key < held ? -1 : 1;
        if (c == 0) {
            pos = mid;
            return 0;
        }
        if (c > 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    pos = lo;
    return c;
}

// A variable found by folder and name, with its data checked.
struct Var {
    Folder folder;
    uint32_t index = 0;
    MCSDirEntry* entry = nullptr;
    unsigned char* data = nullptr;
};

// 240, 64, 48 or 255.
inline int findVar(const void* folderName, const void* name, Var& v) {
    unsigned char fn[8], vn[8];
    const bool okF = name8(folderName, fn);
    const bool okV = name8(name, vn);
    if (!okF || !okV)
        return kErrEmptyName;
    if (int e = findFolder(fn, v.folder))
        return e;
    uint32_t pos;
    if (searchDir(v.folder, vn, pos) != 0)
        return kErrNoVariable;
    v.index = pos;
    v.entry = v.folder.entry(pos);
    v.data = v.folder.data(pos);
    return v.data ? 0 : kErrInconsistent;
}

inline bool inUseOrUsed(unsigned char attr) { return attr & (MCS_ATTR_IN_USE | MCS_ATTR_USED); }

// findVar for a change of the variable: a locked one answers kErrLocked,
// one in use or used kErrInUse.
inline int findChangeableVar(const void* folderName, const void* name, Var& v) {
    if (int e = findVar(folderName, name, v))
        return e;
    if (v.entry->attr & MCS_ATTR_LOCKED)
        return kErrLocked;
    if (inUseOrUsed(v.entry->attr))
        return kErrInUse;
    return 0;
}

// Adds delta to the area addresses of folders 1 to n - 1 and to the free top.
inline void shiftAreasAbove(int n, uint32_t delta) {
    MCSNoteChange();
    for (int k = 1; k < n; ++k)
        record(k)->area += delta;
    setHdrWord(MCS_HDR_FREE_TOP, hdrWord(MCS_HDR_FREE_TOP) + delta);
}

void setRedrawAll(bool on);

} // namespace mcs
