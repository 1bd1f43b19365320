/*
 * Makes a block that was saved at another base address, possibly in the other byte order, usable
 * at the active top address. Both relocating entry points end in one routine that swaps if asked,
 * adds the difference of the bases to the head and folder words, resets the allocation bounds and
 * checks the result. Directory offsets need no relocation, since they count from the start of
 * their folder's area.
 */
#include "core/storage/MCSRemap.h"

#include <cstring>

#include "core/storage/MCSInternal.h"
#include "core/storage/MCSStore.h"
#include "core/storage/UtlConvert.h"

namespace {

unsigned char* remapBlockOrActive(unsigned char* block) { return block ? block : mcs::block(); }

uint32_t remapWord(const unsigned char* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

void remapSetWord(unsigned char* p, uint32_t v) { std::memcpy(p, &v, 4); }

// Records are numbered from the end of the management part downwards: folder 1 has its area word
// at 2400 - 16 + 8 = 2392, folder 134 at 264.
unsigned char* remapFolderWord(unsigned char* block, int n) {
    return block + MCS_MANAGEMENT_SIZE - MCS_RECORD_SIZE * static_cast<uint32_t>(n) + 8;
}

// Every address the head and the folder table hold must name a place in the
// block before anything follows it.
bool remapAddressesInBlock() {
    const uint32_t top = mcs::topAddress();
    const uint32_t freeTop = mcs::hdrWord(MCS_HDR_FREE_TOP);
    // The differences are unsigned, so an address below top wraps and fails the upper bound: top -
    // 4 gives 0xFFFFFFFC.
    if (freeTop - top < MCS_MANAGEMENT_SIZE || freeTop - top > MCS_TOTAL_SIZE || (freeTop & 3))
        return false;
    const uint32_t current = mcs::hdrWord(MCS_HDR_CURRENT_FOLDER) - top;
    if (current < MCS_FOLDER_TABLE || current >= MCS_MANAGEMENT_SIZE ||
        (MCS_MANAGEMENT_SIZE - current) % MCS_RECORD_SIZE)
        return false;
    const uint32_t pc = mcs::hdrWord(MCS_HDR_PC_SLOT);
    if (pc && pc - top >= MCS_TOTAL_SIZE)
        return false;
    for (int n = 1; n <= MCS_FOLDER_COUNT; ++n) {
        const uint32_t area = mcs::record(n)->area - top;
        if (area < MCS_MANAGEMENT_SIZE || area > freeTop - top || (area & 3))
            return false;
    }
    return true;
}

int remapRelocate(uint32_t base, bool swap) {
    unsigned char* block = mcs::block();
    if (!block)
        return mcs::kErrInconsistent;
    if (swap) {
        BMCSSwapSpecial(block);
        BMCSSwapFolders(block);
    }
    // Taken modulo 2^32, so one addition moves addresses down as well as up. The swap must come
    // first, as the sum needs host order.
    const uint32_t delta = mcs::topAddress() - base;
    for (int i = 0; i < MCS_HEAD_WORDS; ++i) {
        unsigned char* p = block + 4 * i;
        const uint32_t v = remapWord(p);
        // An empty program-counter slot stays empty.
        if (4 * static_cast<uint32_t>(i) == MCS_HDR_PC_SLOT && v == 0)
            continue;
        remapSetWord(p, v + delta);
    }
    for (int n = 1; n <= MCS_FOLDER_COUNT; ++n) {
        unsigned char* p = remapFolderWord(block, n);
        remapSetWord(p, remapWord(p) + delta);
    }
    BMCSAllocInitial();
    return remapAddressesInBlock() ? 0 : mcs::kErrInconsistent;
}

} // namespace

void BMCSSwapSpecial(unsigned char* block) {
    block = remapBlockOrActive(block);
    if (!block)
        return;
    for (int i = 0; i < MCS_HEAD_WORDS; ++i)
        __UtlSwapDword2(block + 4 * i);
}

void BMCSSwapFolders(unsigned char* block) {
    block = remapBlockOrActive(block);
    if (!block)
        return;
    for (int n = 1; n <= MCS_FOLDER_COUNT; ++n)
        __UtlSwapDword2(remapFolderWord(block, n));
}

int BMCSRemapByteSwapped(uint32_t base) {
    if (!mcs::block())
        return mcs::kErrInconsistent;
    const bool hostOrder = mcs::hdrWord(MCS_HDR_ALLOC_BOTTOM) == base + MCS_TOTAL_SIZE;
    return remapRelocate(base, !hostOrder);
}

int BMCSRemapLegacy(uint32_t base) { return remapRelocate(base, false); }
