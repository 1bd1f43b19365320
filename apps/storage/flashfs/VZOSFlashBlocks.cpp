// Block management: the role of each of the 25 blocks is read from its
// block record; blocks are taken by wear, data are appended block after
// block, and only a format turns a used block free again.
#include <algorithm>
#include <cstring>

#include "apps/storage/flashfs/VZOSFlash.h"

using namespace flashfs;

namespace {

// A block is free while the upper halves of both role words are blank. A data block's usage of
// 0x00000003 or a spare word of 0x0FFFFFFF makes it taken, so the spare block is never handed out
// as free.
bool IsFree(const tagBlockInfo& b) { return b.usage >= 0xFFFF0000u && b.spare >= 0xFFFF0000u; }

// Differs from a blank word only in the top four bits, so it can be programmed over 0xFFFFFFFF
// without an erase.
const uint32_t kSpareMark = 0x0FFFFFFF;

// One block's worth of bytes for erase checks and format.
uint8_t gBlockBuffer[kBlockSize];

} // namespace

// Programs one word of a 32-byte record. In a block record position 4 is the start address, 8 the
// usage, 12 the spare word and 16 the erase count. The stream is shared, so it is closed whether
// or not the flush succeeded.
int VZOSFlash::ProgramWord(uint32_t entry, uint32_t position, uint32_t value) {
    int r = entry_open(entry);
    if (r < 0)
        return r;
    stream_seekp(position);
    stream_write(&value, 4);
    r = entry_flush();
    stream_close();
    return r;
}

// Turns a start address read from a record into an index for sector_tbl: 0x290000 gives 2. An
// address that is not exactly a block's start is refused, so a damaged record cannot steer a later
// access.
int VZOSFlash::PhysicalIndex(uint32_t start) {
    for (int i = 0; i < kBlockCount; ++i)
        if (sector_tbl[i] == start)
            return i;
    return FLS_INCONSISTENT;
}

// The 25 block records of entries 0 to 24; a record of another kind is
// damage.
int VZOSFlash::LoadBlocks(tagBlockInfo* blocks) {
    for (uint32_t n = 0; n < kBlockCount; ++n) {
        const int r = BlcInfRead(n, &blocks[n]);
        if (r < 0)
            return r;
        if (blocks[n].entry == 0xFFFF)
            return FLS_INCONSISTENT;
    }
    return 0;
}

// Claims the least worn free block for the role high | low and answers its physical index. The
// strict comparison lets the lowest entry win a tie, and a block whose erase count is still blank
// is passed over.
int VZOSFlash::BfileFLS_CreateBlock(uint32_t high, uint32_t low) {
    tagBlockInfo blocks[kBlockCount];
    if (int r = LoadBlocks(blocks); r < 0)
        return r;
    int best = -1;
    for (int n = 0; n < kBlockCount; ++n)
        if (IsFree(blocks[n]) && blocks[n].eraseCount != 0xFFFFFFFF &&
            (best < 0 || blocks[n].eraseCount < blocks[best].eraseCount))
            best = n;
    if (best < 0)
        return FLS_NO_SPACE;
    // The address is checked before anything is programmed, because a claim can only be undone by
    // a format.
    const int index = PhysicalIndex(blocks[best].start);
    if (index < 0)
        return index;
    if (int r = ProgramWord(uint32_t(best), 8, high | low); r < 0)
        return r;
    return index;
}

int VZOSFlash::BfileFLS_GetBlock(uint32_t high, uint32_t low) {
    tagBlockInfo blocks[kBlockCount];
    if (int r = LoadBlocks(blocks); r < 0)
        return r;
    // The whole usage word has to match: 0x00FF0000 and 2 find control block 2, 0 and 3 find data
    // block 3.
    for (const tagBlockInfo& b : blocks)
        if (b.usage == (high | low))
            return PhysicalIndex(b.start);
    return FLS_NO_BLOCK;
}

int VZOSFlash::BfileFLS_GetTempBlock(uint32_t high, uint32_t low) {
    tagBlockInfo blocks[kBlockCount];
    if (int r = LoadBlocks(blocks); r < 0)
        return r;
    // Takes the upper half from high and the lower half from low, where GetBlock ORs the two
    // words. For the spare block, 0x0FFF0000 and 0xFFFFFFFF give 0x0FFFFFFF; a plain OR would give
    // 0xFFFFFFFF and match an unmarked block.
    const uint32_t mark = (high & 0xFFFF0000u) | (low & 0xFFFFu);
    for (const tagBlockInfo& b : blocks)
        if (b.spare == mark)
            return PhysicalIndex(b.start);
    return FLS_NO_BLOCK;
}

// Answers how many blocks are free. The overload with a pointer also chooses one.
int VZOSFlash::BfileFLS_GetFreeBlock() {
    tagBlockInfo blocks[kBlockCount];
    if (int r = LoadBlocks(blocks); r < 0)
        return r;
    return int(std::count_if(blocks, blocks + kBlockCount, IsFree));
}

// The block records by block number 1 to 25, wherever they lie in the
// table; a missing one is -1.
int VZOSFlash::BlocksByNumber(tagBlockInfo* blocks) {
    for (int b = 0; b < kBlockCount; ++b) {
        // b is the block number less one; n receives the entry where that block's record lies.
        uint16_t n = 0;
        if (!BlcInfSrc(b, &n))
            return FLS_NOT_FOUND;
        if (int r = BlcInfRead(n, &blocks[b]); r < 0)
            return r;
    }
    return 0;
}

// Answers the number of free blocks and stores the choice in index, which is left alone when there
// is none.
int VZOSFlash::GetFreeBlock(int* index) {
    tagBlockInfo blocks[kBlockCount];
    if (int r = BlocksByNumber(blocks); r < 0)
        return r;
    int count = 0, taken = -1;
    uint32_t lowest = 0xFFFFFFFF;
    for (int b = 0; b < kBlockCount; ++b) {
        const tagBlockInfo& block = blocks[b];
        if (!IsFree(block))
            continue;
        ++count;
        // The top bit of the count is left out of the comparison. With <= the last of equal blocks
        // wins, so counts of 5, 5 and 7 choose the second, whereas BfileFLS_CreateBlock would take
        // the first.
        if ((block.eraseCount & 0x7FFFFFFF) <= lowest) {
            lowest = block.eraseCount & 0x7FFFFFFF;
            taken = b;
        }
    }
    if (taken < 0)
        return FLS_NO_SPACE;
    *index = taken;
    return count;
}

int VZOSFlash::GetEraseBlock() {
    tagBlockInfo blocks[kBlockCount];
    if (int r = BlocksByNumber(blocks); r < 0)
        return r;
    int taken = -1;
    uint32_t lowest = 0xFFFFFFFF;
    for (int b = 0; b < kBlockCount; ++b) {
        const tagBlockInfo& block = blocks[b];
        // Only blocks in state 15 qualify. The count is compared as read, top bit included, and
        // again the last of equals wins.
        if (block.state == 15 && block.eraseCount <= lowest) {
            lowest = block.eraseCount;
            taken = b;
        }
    }
    return taken < 0 ? FLS_NO_SPACE : taken;
}

int VZOSFlash::GetEraseCount(int32_t* counts) {
    tagBlockInfo blocks[kBlockCount];
    if (int r = BlocksByNumber(blocks); r < 0)
        return r;
    // counts needs room for 25 values, in order of block number. A blank count of 0xFFFFFFFF
    // arrives as -1.
    for (int b = 0; b < kBlockCount; ++b)
        counts[b] = int32_t(blocks[b].eraseCount);
    return 0;
}

int VZOSFlash::BfileFLS_CreateSpareBlock() {
    int best = -1;
    tagBlockInfo chosen{};
    // Runs from the last entry down with a strict comparison, so a tie goes to the highest entry,
    // at the other end of the table from where BfileFLS_CreateBlock settles its ties.
    for (int n = kBlockCount - 1; n >= 0; --n) {
        tagBlockInfo block;
        if (int r = BlcInfRead(uint32_t(n), &block); r < 0)
            return r;
        if (block.entry == 0xFFFF)
            return FLS_INCONSISTENT;
        // The spare word may be blank or already hold the mark. Programming the mark a second time
        // changes no bits.
        const bool candidate = (block.usage >= 0xFFFF0000u || block.state == 15) && block.spare >= kSpareMark;
        if (candidate && (best < 0 || block.eraseCount < chosen.eraseCount)) {
            best = n;
            chosen = block;
        }
    }
    if (best < 0)
        return 0;
    const int index = PhysicalIndex(chosen.start);
    if (index < 0)
        return index;
    if (int r = ProgramWord(uint32_t(best), 12, kSpareMark); r < 0)
        return r;
    return index;
}

// Prefers a block in state 15 and takes a free one only when GetEraseBlock gives none. Answers the
// block number less one and stores the entry of its record.
int VZOSFlash::CreateSpareBlock(uint16_t* entry) {
    int b = GetEraseBlock();
    if (b < 0) {
        int index = 0;
        const int r = GetFreeBlock(&index);
        if (r < 0)
            return r;
        b = index;
    }
    uint16_t n = 0;
    // The record need not lie at entry b, so its place is looked up before the mark is programmed.
    if (!BlcInfSrc(b, &n))
        return FLS_NOT_FOUND;
    if (int r = ProgramWord(n, 12, kSpareMark); r < 0)
        return r;
    *entry = n;
    return b;
}

// The shared body of the spare block's read and write. The block is found by its mark on each
// call, so a newly marked spare is picked up without any cached state.
int VZOSFlash::SpareTransfer(uint8_t* bytes, int size, int offset, bool write) {
    // Neither value is negative here, so the unsigned sum cannot wrap. Offset 0xFF00 with size
    // 0x100 just fits; one byte more is FLS_RANGE.
    if (size < 0 || offset < 0 || uint32_t(offset) + uint32_t(size) > kBlockSize)
        return FLS_RANGE;
    if (size == 0)
        return 0;
    const int spare = BfileFLS_GetTempBlock(0x0FFF0000, 0xFFFFFFFF);
    if (spare < 0)
        return spare;
    const uint32_t at = sector_tbl[spare] + uint32_t(offset);
    const int moved = write ? cmd_Write(at, bytes, size) : cmd_Read(at, bytes, size);
    return moved == size ? size : FLS_SHORT_IO;
}

int VZOSFlash::BfileFLS_ReadSpareBlock(void* buffer, int size, int offset) {
    return SpareTransfer(static_cast<uint8_t*>(buffer), size, offset, false);
}

int VZOSFlash::BfileFLS_WriteSpareBlock(const void* data, int size, int offset) {
    // The cast only serves the shared signature: with write set, the bytes go to cmd_Write, which
    // takes them as const.
    return SpareTransfer(const_cast<uint8_t*>(static_cast<const uint8_t*>(data)), size, offset, true);
}

int VZOSFlash::BfileFLS_EraseSpareBlock() {
    const int spare = BfileFLS_GetTempBlock(0x0FFF0000, 0xFFFFFFFF);
    if (spare < 0)
        return spare;
    // The mark is kept in the block record and not in the block itself, so the block is still the
    // spare after this.
    BfileFLS_EraseBlock(spare);
    return 0;
}

// The new block is claimed in its block record before trailer 1 links it
// and before its own trailer gets a header word, so an interruption leaves
// a readable table.
int VZOSFlash::BfileFLS_CreateCtrlBlock() {
    uint32_t header = 0;
    // Index of the control block that holds the newest entry: 0 for a count of 2047, 1 for 2048.
    // The loop below stops at that block's trailer, and its header word is the one judged.
    const int last = (int(gFls.entcnt) - 1) / kEntriesPerBlock;
    for (uint32_t k = 1; k <= 2; ++k) {
        if (header_open(k) < 0)
            return FLS_INCONSISTENT;
        stream_seekg(0);
        stream_read(&header, 4);
        stream_close();
        if (KindOf(header) != KIND_TRAILER)
            return FLS_INCONSISTENT;
        if (last < int(k))
            break;
    }
    // Two control blocks are the most there can be. A trailer with id 2 means the second already
    // exists.
    if (IdOf(header) != 1)
        return FLS_NO_IDS;
    const int index = BfileFLS_CreateBlock(0x00FF0000, IdOf(header) + 1);
    if (index < 0)
        return index;
    int r = header_open(1);
    if (r < 0)
        return r;
    const uint32_t next = sector_tbl[index];
    // Word 4 of a trailer is the link to the next control block, stored as a flash address.
    stream_seekp(4);
    stream_write(&next, 4);
    r = header_flush();
    stream_close();
    if (r < 0)
        return r;
    if ((r = header_open(2)) < 0)
        return r;
    // Trailer kind 0x100 with id 2, the same form that format gives trailer 1 as 0x01000001.
    const uint32_t second = 0x01000002;
    stream_seekp(0);
    stream_write(&second, 4);
    r = header_flush();
    stream_close();
    return r < 0 ? r : index;
}

int VZOSFlash::CreateCtrlBlock(int reserve) {
    const uint32_t trailer1 = kMediumStart + kTrailerOffset;
    // With reserve set, only trailer 1's header word is programmed and no block is taken.
    if (reserve) {
        if (int r = header_open(1); r < 0)
            return r;
        const uint32_t first = 0x01000001;
        stream_seekp(0);
        stream_write(&first, 4);
        const int r = header_flush();
        stream_close();
        return r < 0 ? r : 0;
    }
    int b = 0;
    if (int r = GetFreeBlock(&b); r < 0)
        return r;
    uint16_t n = 0;
    if (!BlcInfSrc(b, &n))
        return FLS_NOT_FOUND;
    // Clears just the top byte of a blank usage word. That is enough for IsFree to refuse the
    // block from now on.
    if (int r = ProgramWord(n, 8, 0x00FFFFFF); r < 0)
        return r;
    uint32_t next = 0;
    if (int r = ReadWord(trailer1 + 4, &next); r < 0)
        return r;
    uint32_t k = 1;
    if (next != 0xFFFFFFFF) {
        uint32_t second = 0;
        if (NextControlBlock(trailer1, false, &second) < 0 || ReadWord(second + kTrailerOffset + 4, &next) < 0 ||
            next != 0xFFFFFFFF)
            return FLS_INCONSISTENT;
        k = 2;
    }
    int r = header_open(k);
    if (r < 0)
        return r;
    const uint32_t start = sector_tbl[b];
    const uint32_t header = 0x01000000 + uint32_t(b) + 1;
    stream_seekp(4);
    stream_write(&start, 4);
    stream_seekp(0);
    stream_write(&header, 4);
    r = header_flush();
    stream_close();
    if (r < 0)
        return r;
    return k == 1 ? 0 : FLS_INCONSISTENT;
}

int VZOSFlash::NewestData(uint32_t* blockId, uint32_t* end) {
    // Records are appended, so the first fragment met from the end is the newest. Entries below 25
    // are block records and are not searched.
    for (int n = int(ScanEnd()) - 1; n >= int(kBlockCount); --n) {
        if (int r = entry_open(uint32_t(n)); r < 0)
            return r;
        uint32_t header = 0xFFFFFFFF;
        uint16_t id = 0, offset = 0, lengthM1 = 0;
        stream_seekg(0);
        stream_read(&header, 4);
        // KindOf leaves out the top four flag bits, so a fragment counts whatever its flags say.
        // Its bytes stay programmed until a format, and new data has to go behind them.
        if (KindOf(header) != KIND_FRAGMENT) {
            stream_close();
            continue;
        }
        // Positions 14, 16 and 18 hold the data-block id, the offset and the length less one.
        // Offset 0x100 with 0x25 bytes ends at 0x124, which is rounded up to 0x12F, so the next
        // data can start at 0x130.
        stream_seekg(14);
        stream_read(&id, 2);
        stream_seekg(16);
        stream_read(&offset, 2);
        stream_seekg(18);
        stream_read(&lengthM1, 2);
        stream_close();
        *blockId = id;
        // A fragment said to run past its block leaves the block full.
        *end = std::min<uint32_t>(uint32_t(offset) + lengthM1, 0xFFFF) | 0xF;
        return 1;
    }
    return 0;
}

// Finds where the next piece of data goes and answers how many bytes fit there. An answer below
// size means that only the first part has room at this place. Data always go behind the newest
// fragment, or into a new block with the next id.
int VZOSFlash::BfileFLS_FreeDataAreaSearch(int dataType, uint32_t size, uint16_t* blockId, uint16_t* offset) {
    bool workFileExists = false;
    if (dataType == 7) {
        static const uint16_t work[] = {'\\', '\\', 'f', 'l', 's', '0', '\\', 'E', 'Z', 'E', 'T',
                                        'W',  'O',  'R', 'K', '.', 't', 'm', 'p', 0};
        // Opening the file is the test for its existence; the handle is given back at once, with
        // nothing written.
        const int h = BfileFLS_OpenFile(work);
        if (h >= 0) {
            FileClose(h, 0);
            workFileExists = true;
        }
    }
    uint32_t c = 0, e = 0;
    const int found = NewestData(&c, &e);
    if (found < 0)
        return found;
    auto newBlock = [&](uint32_t id, bool take) {
        if (id > 0xFFFF)
            return int(FLS_NO_IDS);
        // Without take, only the id and offset are reported and no block record is programmed.
        // This serves type 7 when the work file exists already.
        if (take) {
            if (int r = BfileFLS_CreateBlock(0, id); r < 0)
                return r;
        }
        *blockId = uint16_t(id);
        *offset = 0;
        return 0;
    };
    const uint32_t whole = std::min<uint32_t>(size, kBlockSize);
    if (!found) {
        // The first data block gets id 1.
        if (int r = newBlock(1, !(dataType == 7 && workFileExists)); r < 0)
            return r;
        if (dataType == 7)
            return int(kBlockSize);
        // Types 4 and 5 may not be split, so a size of 0x10000 or more is refused instead of being
        // cut to a block.
        if (dataType == 4 || dataType == 5)
            return size < kBlockSize ? int(size) : FLS_NO_IDS;
        return int(whole);
    }
    if (dataType == 7) {
        if (int r = newBlock(c + 1, !workFileExists); r < 0)
            return r;
        return int(kBlockSize);
    }
    if (e == 0xFFFF) {
        if (int r = newBlock(c + 1, true); r < 0)
            return r;
        return int(whole);
    }
    if (dataType == 4 || dataType == 5) {
        // e is the last used byte. With e = 0x12F, 0xFED0 bytes are left, and the strict
        // comparison with 0xFED1 lets exactly that many in.
        if (size < kBlockSize - e) {
            *blockId = uint16_t(c);
            *offset = uint16_t(e + 1);
            return int(size);
        }
        if (int r = newBlock(c + 1, true); r < 0)
            return r;
        return size < kBlockSize ? int(size) : FLS_NO_IDS;
    }
    if (dataType == 2) {
        // Type 2 starts on an 8 KiB boundary behind the used part: e = 0x12F and e = 0x1FFF both
        // give 0x2000. From e = 0xE000 on the result is 0x10000, so a new block is needed.
        const uint32_t m = (e / 0x2000 + 1) * 0x2000;
        if (m < kBlockSize && kBlockSize - m > 8191) {
            *blockId = uint16_t(c);
            *offset = uint16_t(m);
            return int(std::min(size, kBlockSize - m));
        }
        if (int r = newBlock(c + 1, true); r < 0)
            return r;
        return int(whole);
    }
    *blockId = uint16_t(c);
    *offset = uint16_t(e + 1);
    // The other types are cut at the block's end: e = 0x12F leaves 0xFED0 bytes for this piece.
    return int(std::min(size, 0xFFFF - e));
}

// Answers the room for data of one type without claiming anything: whole free blocks plus, where
// the type allows it, the rest of the newest data block. check_fls0 accepts the bare device name
// as well as a full path, and BfileFLS_ChkDataFree relies on that.
int VZOSFlash::BfileFLS_GetDataFree(const uint16_t* device, int dataType) {
    if (!check_fls0(device))
        return FLS_NOT_DRIVE;
    const int f = BfileFLS_GetFreeBlock();
    uint32_t c = 0, e = 0;
    const int found = NewestData(&c, &e);
    if (found < 0)
        return found;
    const bool whole = dataType == 4 || dataType == 5;
    // The work file takes two whole blocks, so a started block does not help it.
    if (dataType == 7)
        return f >= 2 ? 0x20000 : FLS_NO_SPACE;
    if (!found || e == 0xFFFF) {
        if (f < 1)
            return FLS_NO_SPACE;
        return whole && !found ? 0x10000 : f * 0x10000;
    }
    // Data that may not be split cannot add the rest of one block to the next, so the answer is at
    // most a single block.
    if (whole)
        return f >= 1 ? 0x10000 : int(0xFFFF - e);
    if (f < 0)
        return FLS_NO_SPACE;
    if (dataType == 2) {
        // The last byte before the next 8 KiB boundary. With e = 0x12F it is 0x1FFF, which leaves
        // 0xE000 bytes in this block.
        const uint32_t e2 = (e / 0x2000 + 1) * 0x2000 - 1;
        if (e2 < 0xE000)
            return f * 0x10000 + int(0xFFFF - e2);
        return f >= 1 ? f * 0x10000 : FLS_NO_SPACE;
    }
    // Two free blocks and e = 0x12F give 0x20000 + 0xFED0 = 0x2FED0.
    return f * 0x10000 + int(0xFFFF - e);
}

// Checks two things: room for the data, and room in the entry table for the records that describe
// it. The second can cost a block of its own.
int VZOSFlash::BfileFLS_ChkDataFree(const uint16_t* path, int size) {
    if (size <= 0)
        return FLS_RANGE;
    const int r = BfileFLS_GetDataFree(path, BfileFLS_GetDataType(path, 1, 0));
    if (r < 0)
        return r;
    if (r < size)
        return FLS_NO_SPACE;
    // The part of the free space that lies in the started block; 0 means the data would begin in a
    // fresh one.
    const int d = r % 0x10000;
    // Number of new records, the file's own and one for each fragment. Two are enough if the data
    // fit into the started block. With d = 0, 0x18000 bytes need 3; with d = 0x8000 the same size
    // fills the rest and one whole block, again 3.
    int n = 2;
    if (d == 0)
        n = size / 0x10000 + (size % 0x10000 == 0 ? 1 : 2);
    else if (d < size)
        n = (size - d) / 0x10000 + ((size - d) % 0x10000 == 0 ? 2 : 3);
    const int a = int(gFls.entcnt) + n;
    // Nothing more is needed while the new records stay in the same control block. At 2046
    // entries, two more make 2048, and entry 2047 already belongs to the second.
    if ((int(gFls.entcnt) - 1) / kEntriesPerBlock >= (a - 1) / kEntriesPerBlock)
        return 0;
    if (r <= 0xFFFF || a > int(kNoEntry))
        return FLS_NO_IDS;
    // The second control block takes 64 KiB from the same free space, so the data must fit into
    // what remains.
    if (r - 0x10000 < size)
        return FLS_NO_SPACE;
    return 0;
}

int VZOSFlash::BfileFLS_GetMediaFree(const uint16_t* device, uint32_t* free) {
    // Only the bare "fls0" is accepted here, not a path.
    if (CheckDevName(device) != 2)
        return FLS_NOT_DRIVE;
    *free = 0;
    // With just the 25 block records in the table the answer is fixed at 24 blocks, 0x180000
    // bytes.
    if (gFls.entcnt < 26) {
        *free = 24 * kBlockSize;
        return 0;
    }
    // A full entry table leaves nothing usable, however many data bytes are free.
    if (gFls.entcnt >= kNoEntry)
        return 0;
    const int r = BfileFLS_GetDataFree(device, 1);
    // With more than one block free, a new control block can still be afforded. Otherwise, if the
    // count is a multiple of 2047, the next record would need that last block, so nothing is
    // reported as free.
    if (r > 0x10000)
        *free = uint32_t(r);
    else if (r >= 0)
        *free = gFls.entcnt % kEntriesPerBlock == 0 ? 0 : uint32_t(r);
    return 0;
}

// Erases and verifies, with up to three attempts, and answers 1 or 0 rather than an error code.
// Each attempt reads the block into gBlockBuffer, so whatever another method left there is lost.
int VZOSFlash::BfileFLS_EraseBlock(int index) {
    if (index < 0 || index >= kBlockCount)
        return 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!cmd_SectorErase(sector_tbl[index]))
            continue;
        if (cmd_Read(sector_tbl[index], gBlockBuffer, kBlockSize) != int(kBlockSize))
            continue;
        if (std::all_of(gBlockBuffer, gBlockBuffer + kBlockSize, [](uint8_t b) { return b == 0xFF; }))
            return 1;
    }
    return 0;
}

int VZOSFlash::BfileFLS_BlankCheck(uint32_t address, uint32_t size) {
    if (address < kMediumStart || address >= kMediumEnd)
        return FLS_RANGE;
    // The check ends with the block, which also keeps it within gBlockBuffer: 0x40 bytes from
    // 0x27FFF0 are cut to 0x10.
    const uint32_t blockEnd = (address - kMediumStart) / kBlockSize * kBlockSize + kMediumStart + kBlockSize;
    size = std::min(size, blockEnd - address);
    if (cmd_Read(address, gBlockBuffer, int(size)) != int(size))
        return FLS_SHORT_IO;
    uint32_t n = 0;
    // The answer is the length of the blank run at the start, so it equals the checked size only
    // if no byte was programmed.
    while (n < size && gBlockBuffer[n] == 0xFF)
        ++n;
    return int(n);
}

int VZOSFlash::flsBlankCheck(uint32_t address, uint32_t* blank) {
    if (address < kMediumStart || address >= kMediumEnd)
        return FLS_RANGE;
    const uint32_t block = (address - kMediumStart) / kBlockSize * kBlockSize + kMediumStart;
    if (cmd_Read(block, gBlockBuffer, kBlockSize) != int(kBlockSize))
        return FLS_SHORT_IO;
    uint32_t at = address - block;
    *blank = 0;
    // Counts blank bytes in steps of 16 up to the block's end. From 0x270010 with the first
    // programmed byte at 0x270035, blank becomes 0x20 and the answer is 0.
    while (at < kBlockSize) {
        // The last step is shorter when the address is not a multiple of 16.
        const uint32_t step = std::min<uint32_t>(16, kBlockSize - at);
        if (!std::all_of(gBlockBuffer + at, gBlockBuffer + at + step, [](uint8_t b) { return b == 0xFF; }))
            return 0;
        *blank += step;
        at += step;
    }
    return 1;
}

// Every flush result counts: a layout half written must not be reported
// as a formatted medium.
int VZOSFlash::BfileFLS_CreateInfoHeader(const int32_t* counts) {
    if (cmd_Read(kMediumStart, gBlockBuffer, kBlockSize) != int(kBlockSize))
        return 0;
    for (uint32_t j = 0; j < kBlockCount; ++j) {
        gFls.entcnt = uint16_t(j + 1);
        int r = entry_open(j);
        if (r < 0)
            return r;
        // 0x42000000 carries the kind 0x200 of a block record, and the block number j + 1 goes
        // into the low half.
        const uint32_t header = 0x42000000 + j + 1, start = sector_tbl[j], usage = 0x00FF0001;
        // The format has just erased the block, so one is added to the count handed in.
        const uint32_t count = uint32_t(counts[j]) + 1;
        stream_seekp(0);
        stream_write(&header, 4);
        stream_seekp(4);
        stream_write(&start, 4);
        // Block 0 holds this very table, so it is recorded as control block 1 from the start.
        if (j == 0) {
            stream_seekp(8);
            stream_write(&usage, 4);
        }
        // Block 1 starts as the spare. The other words of a record are left blank so that they can
        // be programmed later.
        if (j == 1) {
            stream_seekp(12);
            stream_write(&kSpareMark, 4);
        }
        stream_seekp(16);
        stream_write(&count, 4);
        r = entry_flush();
        stream_close();
        if (r < 0)
            return r;
    }
    if (header_open(1) < 0)
        return FLS_INCONSISTENT;
    const uint32_t trailer = 0x01000001;
    stream_seekp(0);
    stream_write(&trailer, 4);
    const int r = header_flush();
    stream_close();
    return r < 0 ? r : 0;
}

int VZOSFlash::flsInitialize(const int32_t* counts) {
    const int r = BfileFLS_CreateInfoHeader(counts);
    return r > 0 ? 0 : r;
}

int VZOSFlash::CreateBlcInfHeader(const int32_t*) { return 0; }

// Every mode erases what it formats: records written over a used medium
// would keep its old bits and describe blocks that no longer exist.
int VZOSFlash::flsFormat(int mode) {
    if (mode < 0 || mode > 2)
        return 0;
    int32_t counts[kBlockCount] = {};
    // Mode 1 carries the wear counts over. They are gathered before the erase, because the records
    // that hold them lie in the first block to go. The other modes start again from 0.
    if (mode == 1) {
        for (int b = 0; b < kBlockCount; ++b) {
            bool found = false;
            for (uint32_t n = 0; n < kBlockCount && !found; ++n) {
                tagBlockInfo block;
                if (int r = BlcInfRead(n, &block); r < 0)
                    return r;
                // Matched by block number, since the record may lie at another entry than b.
                if (block.entry != 0xFFFF && IdOf(block.header) == uint32_t(b + 1)) {
                    counts[b] = int32_t(block.eraseCount);
                    found = true;
                }
            }
            if (!found)
                return FLS_NOT_FOUND;
        }
    }
    for (int b = 0; b < kBlockCount; ++b)
        if (!BfileFLS_EraseBlock(b))
            counts[b] = -1;
    // The entries are gone from the medium, so the count and the open record must not outlive
    // them.
    gFls.entcnt = 0;
    stream_close();
    const int r = BfileFLS_CreateInfoHeader(counts);
    return r < 0 ? r : 0;
}

int VZOSFlash::FormatDrv0(const uint16_t* device, int mode) {
    if (CheckDevName(device) != 2)
        return FLS_NOT_DRIVE;
    // Handles and searches refer to entries by number, and the format wipes those entries, so all
    // slots are given up first.
    for (int i = 0; i < kHandleSlots; ++i) {
        gFls.flpt[i].state = 0xFF;
        gFls.entinf[i].entry = 0xFFFF;
    }
    for (auto& find : gFls.ffinf)
        find.entry = kNoEntry;
    gFls.entcnt = 0;
    return flsFormat(mode);
}

int VZOSFlash::flsFormatDevice(const uint16_t* device, int erase) { return FormatDrv0(device, erase ? 2 : 0); }

// Mode 1 keeps the erase counts, which the modes used by flsFormatDevice do not.
int VZOSFlash::flsResetDevice(const uint16_t* device) { return FormatDrv0(device, 1); }

// Tests the medium on the spare block only, so files are not touched: a pattern is written, read
// back, erased and checked. Answers 1 when it all worked and 0 for any failure, including a
// missing spare block.
int VZOSFlash::BfileFLS_Diagnosis() {
    const int spare = BfileFLS_GetTempBlock(0x0FFF0000, 0xFFFFFFFF);
    if (spare < 0)
        return 0;
    // Programming only clears bits, so old contents would spoil the pattern if the block were not
    // blank first.
    BfileFLS_EraseBlock(spare);
    uint8_t pattern[256], back[256];
    for (int i = 0; i < 256; ++i)
        pattern[i] = uint8_t(i);
    if (cmd_Write(sector_tbl[spare], pattern, 256) != 256)
        return 0;
    if (cmd_Read(sector_tbl[spare], back, 256) != 256 || std::memcmp(back, pattern, 256) != 0)
        return 0;
    BfileFLS_EraseBlock(spare);
    if (cmd_Read(sector_tbl[spare], back, 256) != 256)
        return 0;
    return std::all_of(back, back + 256, [](uint8_t b) { return b == 0xFF; }) ? 1 : 0;
}
