// Record readers and searches. Every search reads the table entry by entry
// through the record stream; nothing is cached beyond the stream's record.
#include <cstring>

#include "apps/storage/flashfs/VZOSFlash.h"

using namespace flashfs;

namespace {

uint32_t Word(VZOSFlash& fs, uint32_t position) {
    uint32_t v = 0xFFFFFFFF;
    fs.stream_seekg(position);
    fs.stream_read(&v, 4);
    return v;
}

uint16_t Half(VZOSFlash& fs, uint32_t position) {
    uint16_t v = 0xFFFF;
    fs.stream_seekg(position);
    fs.stream_read(&v, 2);
    return v;
}

int NameLength(uint32_t kind) { return kind == KIND_FOLDER ? 8 : 12; }

// A stored name ends at its first blank or zero character.
bool SameName(const uint16_t* stored, int length, const uint16_t* name) {
    for (int i = 0; i < length; ++i) {
        const uint16_t c = stored[i] == 0xFFFF ? 0 : stored[i];
        if (c != name[i])
            return false;
        if (c == 0)
            return true;
    }
    return name[length] == 0;
}

void BlankOption(tagOptionFileInfo* info) {
    info->entry = 0xFFFF;
    info->blockStart = 0xFFFFFFFF;
    info->header = 0xFFFFFFFF;
    info->owner = 0;
    info->type = info->count = info->number = info->blockId = info->offset = info->lengthM1 = 0xFFFF;
    info->reserved20 = info->reserved22 = 0xFFFF;
}

void ReadOption(VZOSFlash& fs, uint32_t n, tagOptionFileInfo* info) {
    info->entry = static_cast<uint16_t>(n);
    info->header = Word(fs, 0);
    info->owner = Word(fs, 4);
    info->type = Half(fs, 8);
    info->count = Half(fs, 10);
    info->number = Half(fs, 12);
    info->blockId = Half(fs, 14);
    info->offset = Half(fs, 16);
    info->lengthM1 = Half(fs, 18);
    info->reserved20 = Half(fs, 20);
    info->reserved22 = Half(fs, 22);
    info->blockStart = 0xFFFFFFFF;
}

void ReadBlock(VZOSFlash& fs, uint32_t n, tagBlockInfo* info) {
    info->entry = static_cast<uint16_t>(n);
    info->header = Word(fs, 0);
    info->start = Word(fs, 4);
    info->usage = Word(fs, 8);
    info->spare = Word(fs, 12);
    info->eraseCount = Word(fs, 16);
    info->state = Half(fs, 20);
}

} // namespace

// Searches stop at entcnt and never pass the last entry.
uint32_t VZOSFlash::ScanEnd() const { return gFls.entcnt < kNoEntry ? gFls.entcnt : kNoEntry; }

int VZOSFlash::CtrlBlcRead(uint32_t n, uint32_t* word) {
    const int r = entry_open(n);
    if (r < 0)
        return r;
    *word = Word(*this, 0);
    stream_close();
    return 0;
}

int VZOSFlash::EntTypeRead(uint32_t n, uint32_t* header, uint32_t* parent) {
    const int r = entry_open(n);
    if (r < 0)
        return r;
    const uint32_t word = Word(*this, 0);
    const uint32_t kind = KindOf(word);
    if (kind == KIND_FOLDER || kind == KIND_FILE) {
        *header = word;
        *parent = Word(*this, 4);
    } else {
        *header = 0xFFFFFFFF;
        *parent = 0;
    }
    stream_close();
    return 0;
}

int VZOSFlash::EntInfRead(uint32_t n, tagEntryInfo* info) {
    const int r = entry_open(n);
    if (r < 0)
        return r;
    const uint32_t word = Word(*this, 0);
    const uint32_t kind = KindOf(word);
    if (kind == KIND_FOLDER || kind == KIND_FILE) {
        const int length = NameLength(kind);
        info->entry = static_cast<uint16_t>(n);
        info->header = word;
        info->parent = Word(*this, 4);
        stream_seekg(8);
        stream_read(info->name, 2 * length);
        info->name[length] = 0;
    } else {
        info->entry = 0xFFFF;
        info->header = 0xFFFFFFFF;
        info->parent = 0;
        for (int i = 0; i < 12; ++i)
            info->name[i] = 0xFFFF;
        info->name[12] = 0;
    }
    stream_close();
    return 0;
}

int VZOSFlash::OpfInfRead(uint32_t n, tagOptionFileInfo* info) {
    const int r = entry_open(n);
    if (r < 0)
        return r;
    if (KindOf(Word(*this, 0)) != KIND_FRAGMENT) {
        stream_close();
        BlankOption(info);
        return 0;
    }
    ReadOption(*this, n, info);
    stream_close();
    const int address = BfileFLS_GetDataAddress(0, info->blockId, info->offset);
    if (address >= 0)
        info->blockStart = static_cast<uint32_t>(address) - info->offset;
    return 0;
}

int VZOSFlash::BlcInfRead(uint32_t n, tagBlockInfo* info) {
    const int r = entry_open(n);
    if (r < 0)
        return r;
    if (KindOf(Word(*this, 0)) == KIND_BLOCK) {
        ReadBlock(*this, n, info);
    } else {
        info->entry = 0xFFFF;
        info->header = info->start = info->usage = info->spare = info->eraseCount = 0xFFFFFFFF;
        info->state = 0xFFFF;
    }
    stream_close();
    return 0;
}

int VZOSFlash::BfileFLS_GetBlockHeader(uint32_t n, tagBlockInfo* info) {
    if (n >= kBlockCount)
        return FLS_RANGE;
    const int r = entry_open(n);
    if (r < 0)
        return r;
    const uint32_t word = Word(*this, 0);
    if (KindOf(word) == KIND_BLOCK) {
        ReadBlock(*this, n, info);
    } else {
        info->entry = static_cast<uint16_t>(n);
        info->header = word;
    }
    stream_close();
    return 0;
}

int VZOSFlash::BfileFLS_GetBlockNumber(uint32_t address) { return static_cast<int>((address - kMediumStart) >> 16); }

// A block record whose start address is not a block of the medium is
// damage, and an id no block carries is an error: neither may become an
// address the caller reads or programs.
int VZOSFlash::BfileFLS_GetDataAddress(int, uint16_t blockId, uint16_t offset) {
    for (uint32_t n = 0; n < kBlockCount; ++n) {
        tagBlockInfo block{};
        const int r = entry_open(n);
        if (r < 0)
            return r;
        const uint32_t word = Word(*this, 0);
        if (KindOf(word) != KIND_BLOCK) {
            stream_close();
            return FLS_INCONSISTENT;
        }
        ReadBlock(*this, n, &block);
        stream_close();
        if (block.usage <= 0xFFFF && (block.usage & 0xFFFF) == blockId) {
            if (block.start < kMediumStart || block.start >= kMediumEnd || (block.start - kMediumStart) % kBlockSize)
                return FLS_INCONSISTENT;
            return static_cast<int>(block.start + offset);
        }
    }
    return FLS_INCONSISTENT;
}

int VZOSFlash::BfileFLS_GetFileEntry(uint32_t* n, tagEntryInfo* info) {
    info->entry = kNoEntry;
    info->header = 0xFFFFFFFF;
    info->parent = 0xFFFFFFFF;
    info->name[0] = 0;
    const uint32_t end = ScanEnd();
    for (uint32_t i = *n < kBlockCount ? kBlockCount : *n; i < end; ++i) {
        const int r = entry_open(i);
        if (r < 0)
            return r;
        const uint32_t word = Word(*this, 0);
        const uint32_t kind = KindOf(word);
        if (kind != KIND_FOLDER && kind != KIND_FILE) {
            stream_close();
            continue;
        }
        const int length = NameLength(kind);
        info->entry = static_cast<uint16_t>(i);
        info->header = word;
        info->parent = Word(*this, 4);
        stream_fill(0);
        stream_seekg(8);
        stream_read(info->name, 2 * length);
        info->name[length] = 0;
        stream_close();
        *n = i;
        return 0;
    }
    return FLS_NOT_FOUND;
}

int VZOSFlash::BfileFLS_GetInfoEntry(uint32_t* n, tagOptionFileInfo* info) {
    BlankOption(info);
    info->entry = kNoEntry;
    const uint32_t end = ScanEnd();
    for (uint32_t i = *n < kBlockCount ? kBlockCount : *n; i < end; ++i) {
        const int r = entry_open(i);
        if (r < 0)
            return r;
        if (KindOf(Word(*this, 0)) != KIND_FRAGMENT) {
            stream_close();
            continue;
        }
        ReadOption(*this, i, info);
        stream_close();
        const int address = BfileFLS_GetDataAddress(0, info->blockId, info->offset);
        if (address < 0)
            continue;
        info->blockStart = static_cast<uint32_t>(address) - info->offset;
        *n = i;
        return BfileFLS_GetBlockNumber(static_cast<uint32_t>(address));
    }
    return FLS_NOT_FOUND;
}

int VZOSFlash::EntryNameSrc(const uint16_t* name, uint32_t parent, uint16_t* n) {
    *n = kNoEntry;
    const uint32_t end = ScanEnd();
    for (uint32_t i = 0; i < end; ++i) {
        if (entry_open(i) < 0)
            return 0;
        const uint32_t word = Word(*this, 0);
        const uint32_t kind = KindOf(word);
        if ((kind != KIND_FOLDER && kind != KIND_FILE) || IdOf(word) == 0 ||
            IdentityOf(Word(*this, 4)) != IdentityOf(parent)) {
            stream_close();
            continue;
        }
        const int length = NameLength(kind);
        uint16_t stored[12];
        stream_seekg(8);
        stream_read(stored, 2 * length);
        stream_close();
        if (SameName(stored, length, name)) {
            *n = static_cast<uint16_t>(i);
            return 1;
        }
    }
    return 0;
}

int VZOSFlash::OpfInfSrc(uint32_t owner, uint16_t number, uint16_t* n) {
    *n = kNoEntry;
    const uint32_t end = ScanEnd();
    for (uint32_t i = 0; i < end; ++i) {
        if (entry_open(i) < 0)
            return 0;
        const uint32_t word = Word(*this, 0);
        const bool match = KindOf(word) == KIND_FRAGMENT && IdOf(word) != 0 &&
                           IdentityOf(Word(*this, 4)) == IdentityOf(owner) && Half(*this, 12) == number;
        stream_close();
        if (match) {
            *n = static_cast<uint16_t>(i);
            return 1;
        }
    }
    return 0;
}

int VZOSFlash::CheckFileInfoEntry(uint32_t owner, uint16_t number, uint16_t* n) { return OpfInfSrc(owner, number, n); }

int VZOSFlash::BlcInfSrc(int index, uint16_t* n) {
    *n = kNoEntry;
    const uint32_t end = ScanEnd();
    for (uint32_t i = 0; i < end; ++i) {
        uint32_t word = 0;
        if (CtrlBlcRead(i, &word) < 0)
            return 0;
        if (KindOf(word) == KIND_BLOCK && (word & 0xFFFF) == uint32_t(index + 1)) {
            *n = static_cast<uint16_t>(i);
            return 1;
        }
    }
    return 0;
}

int VZOSFlash::CheckBlockInfoHeader(int index, uint16_t* n) { return BlcInfSrc(index, n); }

int VZOSFlash::ChildEntSrc(uint32_t identity, uint16_t* n) {
    const uint32_t end = ScanEnd();
    for (uint32_t i = 0; i < end; ++i) {
        uint32_t header = 0, parent = 0;
        if (EntTypeRead(i, &header, &parent) < 0)
            return 0;
        if (header != 0xFFFFFFFF && IdOf(header) != 0 && IdentityOf(parent) == IdentityOf(identity)) {
            *n = static_cast<uint16_t>(i);
            return 1;
        }
    }
    return 0;
}

int VZOSFlash::CheckChildEntry(uint32_t identity) {
    uint16_t n = 0;
    return ChildEntSrc(identity, &n);
}

int VZOSFlash::BfileFLS_FolderSearch(const uint16_t* name, uint32_t* identity) {
    uint16_t wanted[8] = {};
    for (int i = 0; i < 8 && name[i]; ++i)
        wanted[i] = name[i];
    for (uint32_t i = 0;; ++i) {
        if (i > kLastEntry)
            return FLS_INCONSISTENT;
        if (i >= gFls.entcnt)
            return FLS_NOT_FOUND;
        const int r = entry_open(i);
        if (r < 0)
            return r;
        const uint32_t word = Word(*this, 0);
        if (KindOf(word) != KIND_FOLDER || IdOf(word) == 0 || Word(*this, 4) != kRootParent) {
            stream_close();
            continue;
        }
        uint16_t stored[8];
        stream_fill(0);
        stream_seekg(8);
        stream_read(stored, 16);
        stream_close();
        if (std::memcmp(stored, wanted, sizeof stored) == 0) {
            *identity = IdentityOf(word);
            return 0;
        }
    }
}

int VZOSFlash::GetNewEntryID(uint16_t* n) {
    for (uint32_t i = 0; i <= kLastEntry; ++i) {
        if (i == kEntriesPerBlock) {
            // Entry 2047 and later exist only once control block 2 does.
            uint32_t next = 0;
            if (ReadWord(kMediumStart + kTrailerOffset + 4, &next) < 0)
                return 0;
            if (next == 0xFFFFFFFF && BfileFLS_CreateCtrlBlock() < 0)
                return 0;
        }
        uint32_t word = 0;
        if (CtrlBlcRead(i, &word) < 0)
            return 0;
        if (word == 0xFFFFFFFF) {
            *n = static_cast<uint16_t>(i);
            gFls.entcnt = static_cast<uint16_t>(i);
            return 1;
        }
    }
    return 0;
}
