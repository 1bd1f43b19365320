/*
 * Holds the file system's shared state and its lowest layer: range-checked reads and writes of the
 * medium, flag words, start-up and device names. Reads, writes and erases pass through cmd_Read
 * and cmd_Write, which tell the probe, check the range and only then reach the storage calls.
 * Start-up frees the handles and counts the entries, and that count is kept in gFls for the rest
 * of the file system.
 */
#include "apps/storage/flashfs/VZOSFlash.h"

#include <cstring>

#include "runtime/DeviceServices.h"

using namespace flashfs;

FlsState gFls;
void (*gFlsMediumProbe)(uint32_t offset, int size) = nullptr;

// Start address by physical block index: entry i is 0x270000 + i * 0x10000. PhysicalIndex does the
// reverse lookup.
const uint32_t sector_tbl[kBlockCount] = {
    0x270000, 0x280000, 0x290000, 0x2A0000, 0x2B0000, 0x2C0000, 0x2D0000, 0x2E0000, 0x2F0000,
    0x300000, 0x310000, 0x320000, 0x330000, 0x340000, 0x350000, 0x360000, 0x370000, 0x380000,
    0x390000, 0x3A0000, 0x3B0000, 0x3C0000, 0x3D0000, 0x3E0000, 0x3F0000,
};

namespace {
bool InMedium(uint32_t offset, int size) {
    // The size is compared with the room left, because offset + size could wrap. At 0x3FFFF0 up to
    // 16 bytes pass; at kMediumEnd itself only a size of 0 does.
    return size >= 0 && offset >= kMediumStart && offset <= kMediumEnd &&
           static_cast<uint32_t>(size) <= kMediumEnd - offset;
}
} // namespace

// The medium is only ever the range 0x270000-0x3FFFFF; an access that would
// leave it means a damaged record got this far, and is refused here too.
int VZOSFlash::cmd_Read(uint32_t offset, void* buffer, int size) {
    if (gFlsMediumProbe)
        gFlsMediumProbe(offset, size);
    if (!InMedium(offset, size))
        return -1;
    return out_cmd_Read(offset, buffer, size);
}

int VZOSFlash::cmd_Write(uint32_t offset, const void* data, int size) {
    if (gFlsMediumProbe)
        gFlsMediumProbe(offset, size);
    if (!InMedium(offset, size))
        return -1;
    return out_cmd_Write(offset, const_cast<void*>(data), static_cast<unsigned>(size));
}

// An erase is a write of 64 KiB of 0xFF through cmd_Write, so it gets the same range check. The
// answer is 1 or 0, not an error code.
int VZOSFlash::cmd_SectorErase(uint32_t offset) {
    static uint8_t blank[kBlockSize];
    static bool filled = false;
    if (!filled) {
        std::memset(blank, 0xFF, sizeof blank);
        filled = true;
    }
    return cmd_Write(offset, blank, kBlockSize) == static_cast<int>(kBlockSize) ? 1 : 0;
}

int VZOSFlash::BfileFLS_BitSetSet(FLG32* flags, int index, int value) {
    if (index >= 0 && index <= 31) {
        // Index 0 gives 0x80000000 and index 31 gives 1. Only the low bit of value counts, so 2
        // clears the flag, yet value is answered as it came.
        const FLG32 bit = 0x80000000u >> index;
        *flags = (value & 1) ? (*flags | bit) : (*flags & ~bit);
    }
    return value;
}

int VZOSFlash::BfileFLS_BitSetReset(FLG32* flags) {
    *flags = 0;
    return 0;
}

int VZOSFlash::BfileFLS_BitSetTest(const FLG32* flags, int index) {
    if (index < 0 || index > 31)
        return 0;
    return (*flags & (0x80000000u >> index)) ? 1 : 0;
}

int VZOSFlash::BfileFLS_Get32BitFlag(const FLG32* flags, int index) { return BfileFLS_BitSetTest(flags, index); }

int VZOSFlash::BfileFLS_BitSetFlip(FLG32* flags, int index, int) {
    return BfileFLS_BitSetSet(flags, index, BfileFLS_BitSetTest(flags, index) ? 0 : 1);
}

// The names read backwards, but callers depend on these answers.
int VZOSFlash::BfileFLS_BitSetAny(const FLG32* flags) { return *flags == 0 ? 1 : 0; }
int VZOSFlash::BfileFLS_BitSetNone(const FLG32* flags) { return *flags != 0 ? 1 : 0; }

int VZOSFlash::BfileFLS_BitSet(FLG32* flags, int operation, int index, int value) {
    // The index is checked for every operation, also for those that ignore it: a reset with index
    // 32 changes nothing.
    if (index < 0 || index > 31)
        return 0;
    switch (operation) {
    case 0: return BfileFLS_BitSetSet(flags, index, value);
    case 1: return BfileFLS_BitSetReset(flags);
    case 2: return BfileFLS_BitSetFlip(flags, index, value);
    case 3: return BfileFLS_BitSetTest(flags, index);
    case 4: return BfileFLS_BitSetAny(flags);
    case 5: return BfileFLS_BitSetNone(flags);
    default: return 0;
    }
}

// Marks the handle and search slots as unused and closes the stream before counting. A negative
// answer comes from the count; the slots are free by then.
int VZOSFlash::BfileFLS_HandleInitialize() {
    for (int i = 0; i < kHandleSlots; ++i) {
        gFls.flpt[i].state = 0xFF;
        gFls.entinf[i].entry = 0xFFFF;
        gFls.opfinf[i].entry = 0xFFFF;
    }
    for (auto& find : gFls.ffinf)
        find.entry = kNoEntry;
    stream_close();
    return BfileFLS_GetEntryCount();
}

int VZOSFlash::BfileFLS_GetEntryCount() {
    gFls.entcnt = 0;
    for (uint32_t n = 0; n <= kLastEntry; ++n) {
        // Entries 0 to 2046 fill the first control block. Entry 2047 lies in the second, which
        // exists only if the link word in trailer 1, at 0x27FFE4, has been programmed.
        if (n == kEntriesPerBlock) {
            uint32_t next = 0;
            const int r = ReadWord(kMediumStart + kTrailerOffset + 4, &next);
            if (r < 0)
                return r;
            if (next == 0xFFFFFFFF)
                break;
        }
        uint32_t header = 0;
        const int r = CtrlBlcRead(n, &header);
        if (r < 0)
            return r;
        // Entries are appended without gaps, so the first blank header ends the table.
        if (header == 0xFFFFFFFF)
            break;
        gFls.entcnt = static_cast<uint16_t>(n + 1);
    }
    return 0;
}

int VZOSFlash::BfileFLS_FileSystemCheck() { return 0; }

namespace {
const uint16_t kDrive[4] = {'f', 'l', 's', '0'};
// Stops at the first difference, so a name shorter than four characters is not read past its
// terminator.
bool StartsWithDrive(const uint16_t* name) {
    for (int i = 0; i < 4; ++i)
        if (name[i] != kDrive[i])
            return false;
    return true;
}
} // namespace

// Answers 2 for exactly "fls0", 1 when a backslash follows it and 0 for anything else.
int VZOSFlash::CheckDevName(const uint16_t* name) {
    if (!name || !StartsWithDrive(name))
        return 0;
    if (name[4] == 0)
        return 2;
    return name[4] == '\\' ? 1 : 0;
}

// Unlike CheckDevName, the answer 1 needs the two leading backslashes of a full path; the bare
// "fls0" still gives 2.
int VZOSFlash::check_fls0(const uint16_t* name) {
    if (!name)
        return 0;
    if (StartsWithDrive(name) && name[4] == 0)
        return 2;
    if (name[0] == '\\' && name[1] == '\\' && StartsWithDrive(name + 2) && name[6] == '\\')
        return 1;
    return 0;
}

int VZOSFlash::isspacechr(uint16_t character) { return character == '\t' || character == ' ' ? 1 : 0; }

int VZOSFlash::ErrOut(int code) { return code; }
