#include "core/storage/ClibPlainVar.h"

#include <cstddef>
#include <cstring>

#include "core/storage/ClibInternal.h"
#include "core/storage/MCSFolders.h"
#include "core/storage/MCSInternal.h"

using namespace clib;

namespace {

// A name's 8 zero-padded bytes read as one word (memory order), so that a
// name is kept, hashed and compared in one register.
uint64_t wordOf(const unsigned char name[8]) {
    uint64_t word;
    std::memcpy(&word, name, 8);
    return word;
}

// The fields a kept place's use reads come first, and the whole fits one
// cache line: the slot's address is the hash shifted.
struct alignas(64) Place {
    const unsigned char* block = nullptr;
    uint64_t name = 0;     // the name's 8 bytes as one word
    uint32_t changes = 0;  // main memory's change count when checked in full
    uint32_t current = 0;  // the header's current-folder word
    unsigned char level = 0;
    unsigned char localOnly = 0;
    unsigned char folder = 0;      // number of the folder that holds it
    unsigned char localFolder = 0; // the local folder searched first (0: none)
    uint32_t index = 0;
    MCSDirEntry* entry = nullptr;
    unsigned char* data = nullptr;
    uint64_t bounds = 0; // the entry's offset and size words, as one
    unsigned char folderName[8] = {};
};
static_assert(sizeof(Place) == 64);

// Two names sharing a slot take turns; 64 slots give every one-letter name
// its own.
// (The library is loaded with the program, never opened later, so its
// thread's table is reached without asking the loader at every use.)
[[gnu::tls_model("initial-exec")]] thread_local Place places[64];

Place& slotOf(uint64_t name) { return places[(name * 0x9E3779B97F4A7C15ull) >> 58]; }

bool sameName(const unsigned char* a, const unsigned char* b) { return std::memcmp(a, b, 8) == 0; }

// The entry's offset and size (adjacent words) read as one.
uint64_t boundsOf(const MCSDirEntry* entry) {
    uint64_t bounds;
    std::memcpy(&bounds, reinterpret_cast<const unsigned char*>(entry) + offsetof(MCSDirEntry, offset), 8);
    return bounds;
}
static_assert(offsetof(MCSDirEntry, size) == offsetof(MCSDirEntry, offset) + 4);

// The folder numbered n bearing the name, or false.
bool folderNamed(int n, const unsigned char name[8], mcs::Folder& f) {
    return mcs::folderAt(n, f) == 0 && sameName(f.rec->name, name);
}

// Remembers where the place's variable is, with the change count it was
// checked under.
void settle(Place& p, MCSDirEntry* entry, unsigned char* data) {
    p.changes = mcsState().changes;
    p.entry = entry;
    p.data = data;
    p.bounds = boundsOf(entry);
}

// The quick check: nothing moved or renamed since the place was checked in
// full, the header still names the same current folder and local level,
// and the entry still bears the name, offset and size it had. (A place
// bears a block only once resolved and settled, so its entry is set.)
bool unmoved(const Place& p, const MCSState& st) {
    const unsigned char* blk = st.block;
    uint32_t current;
    std::memcpy(&current, blk + MCS_HDR_CURRENT_FOLDER, 4);
    return p.block == blk && p.changes == st.changes && current == p.current &&
           p.level == blk[MCS_HDR_LOCAL_LEVEL] && p.localOnly == blk[MCS_HDR_LOCAL_ONLY] &&
           wordOf(p.entry->name) == p.name && boundsOf(p.entry) == p.bounds;
}

// The kept place checked against main memory as it is now.
bool stillThere(const Place& p, const unsigned char* blk, MCSDirEntry** entry, unsigned char** data) {
    if (p.block != blk || p.level != blk[MCS_HDR_LOCAL_LEVEL] || p.localOnly != blk[MCS_HDR_LOCAL_ONLY])
        return false;
    uint32_t current;
    std::memcpy(&current, blk + MCS_HDR_CURRENT_FOLDER, 4);
    if (current != p.current)
        return false;
    mcs::Folder f;
    if (!folderNamed(p.folder, p.folderName, f) || p.index >= f.count || wordOf(f.entry(p.index)->name) != p.name)
        return false;
    unsigned char* d = f.data(p.index);
    if (!d)
        return false;
    if (p.localFolder && p.localFolder != p.folder) {
        // Found past the local folder: a local of the name made since
        // would now come first.
        char local[9];
        unsigned char localName8[8];
        localName(p.level, local);
        mcs::name8(local, localName8);
        unsigned char name8[8];
        std::memcpy(name8, &p.name, 8);
        mcs::Folder lf;
        uint32_t pos = 0;
        if (!folderNamed(p.localFolder, localName8, lf) || mcs::searchDir(lf, name8, pos) == 0)
            return false;
    }
    *entry = f.entry(p.index);
    *data = d;
    return true;
}

// Resolves the name as ClibSetFolderNameWrite and ClibFindUserVar both
// would, and keeps the place; false when they could differ or it is not
// found in the local or the current folder.
bool resolve(Place& p, const unsigned char name[8], unsigned char* blk, MCSDirEntry** entry, unsigned char** data) {
    p.block = nullptr;
    char stored[9];
    if (systemName(name, stored))
        return false;
    const int level = blk[MCS_HDR_LOCAL_LEVEL];
    if (level > MCS_LOCAL_LEVEL_MAX)
        return false;
    mcs::Var v;
    unsigned char localFolder = 0;
    bool found = false;
    if (level > 0) {
        // Writing names the local folder "@LOCAL" + level, reading takes
        // the record's name: kept only where the two agree.
        char local[9];
        unsigned char localName8[8];
        localName(level, local);
        mcs::name8(local, localName8);
        const int number = MCS_FOLDER_LOCAL_BASE + level;
        if (!sameName(mcs::record(number)->name, localName8))
            return false;
        mcs::Folder lf;
        if (mcs::findFolder(localName8, lf) != 0 || lf.number != number)
            return false;
        localFolder = static_cast<unsigned char>(number);
        found = mcs::findVar(local, name, v) == 0;
    }
    if (!found) {
        // Local-only mode refuses a write past the local folder.
        if (level > 0 && blk[MCS_HDR_LOCAL_ONLY])
            return false;
        unsigned char current[9] = {};
        if (BMCSGetCurrentFolder(current, nullptr, nullptr) != 0 || mcs::findVar(current, name, v) != 0)
            return false;
    }
    std::memcpy(&p.current, blk + MCS_HDR_CURRENT_FOLDER, 4);
    p.name = wordOf(name);
    p.level = static_cast<unsigned char>(level);
    p.localOnly = blk[MCS_HDR_LOCAL_ONLY];
    p.folder = static_cast<unsigned char>(v.folder.number);
    std::memcpy(p.folderName, v.folder.rec->name, 8);
    p.localFolder = localFolder;
    p.index = v.index;
    p.block = blk;
    *entry = v.entry;
    *data = v.data;
    return true;
}

// A place not kept or moved since: checked in full or resolved again (kept
// out of line, with the name passed in a register, so that a kept place's
// use needs no frame of its own).
[[gnu::noinline]] int findAfresh(Place& p, uint64_t name, char* folder, MCSDirEntry** entry, unsigned char** data) {
    unsigned char* blk = mcs::block();
    unsigned char n8[8];
    std::memcpy(n8, &name, 8);
    if ((p.name == name && stillThere(p, blk, entry, data)) || resolve(p, n8, blk, entry, data))
        settle(p, *entry, *data);
    else
        return -1;
    if (folder) {
        std::memcpy(folder, p.folderName, 8);
        folder[8] = 0;
    }
    return 0;
}

} // namespace

int ClibFindPlainVar(const void* name, char* folder, MCSDirEntry** entry, unsigned char** data) {
    const MCSState& st = mcsState();
    const auto* text = static_cast<const unsigned char*>(name);
    if (!st.block || !text || !text[0])
        return -1;
    // The name's bytes up to its end or the eighth, as name8 gathers them
    // (never read past the end: a caller may pass a literal).
    uint64_t word = text[0];
    for (int i = 1; i < 8 && text[i]; ++i)
        word |= static_cast<uint64_t>(text[i]) << (8 * i);
    if ((word >> 56) && text[8])
        return -1; // longer than a name: resolved the long way
    Place& p = slotOf(word);
    if (p.name != word || !unmoved(p, st))
        return findAfresh(p, word, folder, entry, data);
    *entry = p.entry;
    *data = p.data;
    if (folder) {
        std::memcpy(folder, p.folderName, 8);
        folder[8] = 0;
    }
    return 0;
}

namespace {

// A variable named with its folder: where it was found, checked at every
// use as a plain name's place is (block, folder record, entry name, data).
struct NamedPlace {
    const unsigned char* block = nullptr;
    unsigned char folder = 0;
    unsigned char folderName[8] = {};
    unsigned char name[8] = {};
    uint32_t index = 0;
    uint32_t changes = 0; // as a plain name's place keeps them
    MCSDirEntry* entry = nullptr;
    unsigned char* data = nullptr;
    uint32_t offset = 0;
    uint32_t size = 0;
};

// A running program's own text is the name asked for at every jump; a few
// slots serve it and the programs it calls.
[[gnu::tls_model("initial-exec")]] thread_local NamedPlace named[8];

} // namespace

int ClibFindFolderVar(const void* folder, const void* name, MCSDirEntry** entry, unsigned char** data) {
    unsigned char* blk = mcs::block();
    unsigned char f8[8], n8[8];
    if (!blk || !mcs::name8(folder, f8) || !mcs::name8(name, n8))
        return -1;
    uint64_t word;
    std::memcpy(&word, n8, 8);
    NamedPlace& p = named[(word * 0x9E3779B97F4A7C15ull) >> 61];
    const bool same = p.block == blk && sameName(p.name, n8) && sameName(p.folderName, f8);
    if (same && p.entry && p.changes == mcsState().changes && sameName(p.entry->name, n8) &&
        p.entry->offset == p.offset && p.entry->size == p.size) {
        *entry = p.entry;
        *data = p.data;
        return 0;
    }
    auto keep = [&p](MCSDirEntry* e, unsigned char* d) {
        p.changes = mcsState().changes;
        p.entry = e;
        p.data = d;
        p.offset = e->offset;
        p.size = e->size;
    };
    mcs::Folder f;
    if (same && folderNamed(p.folder, f8, f) && p.index < f.count && sameName(f.entry(p.index)->name, n8)) {
        if (unsigned char* d = f.data(p.index)) {
            *entry = f.entry(p.index);
            *data = d;
            keep(*entry, d);
            return 0;
        }
    }
    p.block = nullptr;
    mcs::Var v;
    if (mcs::findVar(f8, n8, v) != 0)
        return -1;
    p.folder = static_cast<unsigned char>(v.folder.number);
    std::memcpy(p.folderName, f8, 8);
    std::memcpy(p.name, n8, 8);
    p.index = v.index;
    p.block = blk;
    keep(v.entry, v.data);
    *entry = v.entry;
    *data = v.data;
    return 0;
}

void ClibForgetPlainVars() {
    for (Place& p : places)
        p = Place{};
    for (NamedPlace& p : named)
        p = NamedPlace{};
}
