#include "core/storage/MCSCheck.h"

#include "core/storage/MCSInternal.h"

using namespace mcs;

namespace {

constexpr int kChkAreaBytes = 192;
constexpr int kChkEmptyArea = 194;
constexpr int kChkAreaOrder = 195;
constexpr int kChkAreaDistance = 196;
constexpr int kChkLastData = 197;
constexpr int kChkZeroSize = 198;
constexpr int kChkSizeAlign = 199;
constexpr int kChkOffsetOrder = 200;
constexpr int kChkAllocSize = 201;
constexpr int kChkAllocAlign = 202;
constexpr int kChkAllocTotal = 203;
constexpr int kChkAllocPlace = 204;
constexpr int kChkUsedBytes = 205;
constexpr int kChkOffsetAlign = 206;
constexpr int kChkAreaEnd = 208;
constexpr int kChkOffset = 209;
constexpr int kChkFreeTop = 210;

uint32_t areaStart(int n) { return record(n)->area; }
uint32_t areaEnd(int n) { return n == 1 ? hdrWord(MCS_HDR_FREE_TOP) : record(n - 1)->area; }

} // namespace

int MCSGetFolderCapaAndChk(int n, uint32_t* count, uint32_t* bytes) {
    if (count) *count = 0;
    if (bytes) *bytes = 0;
    if (n < 1 || n > MCS_FOLDER_COUNT)
        return kErrFolderNumber;
    if (!block())
        return kErrInconsistent;
    const uint32_t start = areaStart(n);
    const uint32_t end = areaEnd(n);
    if (end & 3)
        return kChkAreaEnd;
    const uint32_t cnt = record(n)->count;
    if (count) *count = cnt;
    if (cnt == 0)
        return start == end ? 0 : kChkEmptyArea;
    // The directory and every entry must lie in the area before they are read.
    const uint32_t top = topAddress();
    if (start - top < MCS_MANAGEMENT_SIZE || end - top > MCS_TOTAL_SIZE || end - top < start - top ||
        static_cast<uint64_t>(cnt) * MCS_ENTRY_SIZE > end - start || (start & 3))
        return kChkAreaBytes;
    const auto* dir = reinterpret_cast<const MCSDirEntry*>(hostPtr(start));
    uint64_t sum = 0;
    uint64_t expected = dir[0].offset;
    uint32_t previous = 0;
    for (uint32_t k = 0; k < cnt; ++k) {
        const MCSDirEntry& e = dir[k];
        if (e.offset != expected)
            return kChkOffset;
        if (e.size == 0)
            return kChkZeroSize;
        if (e.size & 3)
            return kChkSizeAlign;
        if (e.offset < previous)
            return kChkOffsetOrder;
        if (e.offset & 3)
            return kChkOffsetAlign;
        previous = e.offset;
        expected += e.size;
        sum += MCS_ENTRY_SIZE + static_cast<uint64_t>(e.size);
    }
    if (bytes) *bytes = static_cast<uint32_t>(sum);
    if (start + sum != end)
        return kChkAreaBytes;
    const MCSDirEntry& last = dir[cnt - 1];
    if (static_cast<uint64_t>(start) + last.offset + last.size != end)
        return kChkLastData;
    return 0;
}

int BMCSMemoryCheck(int* folder) {
    if (folder) *folder = 0;
    if (!block())
        return kErrInconsistent;
    uint64_t folderBytes = 0;
    for (int n = 1; n <= MCS_FOLDER_COUNT; ++n) {
        uint32_t cnt, bytes;
        if (int e = MCSGetFolderCapaAndChk(n, &cnt, &bytes)) {
            if (folder) *folder = n;
            return e;
        }
        folderBytes += bytes;
    }
    const uint32_t top = topAddress();
    const uint32_t freeTop = hdrWord(MCS_HDR_FREE_TOP);
    int firstFull = 0;
    for (int n = 1; n <= MCS_FOLDER_COUNT && !firstFull; ++n)
        if (record(n)->count)
            firstFull = n;
    if (firstFull) {
        const MCSDirEntry* dir = reinterpret_cast<const MCSDirEntry*>(hostPtr(areaStart(firstFull)));
        const MCSDirEntry& last = dir[record(firstFull)->count - 1];
        if (areaStart(firstFull) + last.offset + last.size != freeTop)
            return kChkFreeTop;
    } else if (freeTop != top + MCS_MANAGEMENT_SIZE) {
        return kChkFreeTop;
    }
    if (areaStart(MCS_FOLDER_COUNT) != top + MCS_MANAGEMENT_SIZE) {
        if (folder) *folder = MCS_FOLDER_COUNT;
        return kChkAreaOrder;
    }
    for (int n = 1; n < MCS_FOLDER_COUNT; ++n) {
        if (areaStart(n) < areaStart(n + 1)) {
            if (folder) *folder = n;
            return kChkAreaOrder;
        }
        if ((areaStart(n) - areaStart(n + 1)) & 3) {
            if (folder) *folder = n;
            return kChkAreaDistance;
        }
    }

    const uint32_t freeEnd = hdrWord(MCS_HDR_FREE_END);
    const uint32_t allocBottom = hdrWord(MCS_HDR_ALLOC_BOTTOM);
    if (freeEnd - top > MCS_TOTAL_SIZE || allocBottom - top > MCS_TOTAL_SIZE || allocBottom - top < freeEnd - top ||
        freeTop - top > freeEnd - top)
        return kChkAllocTotal;
    const uint32_t entries = (MCS_TOTAL_SIZE - (allocBottom - top)) / 8;
    uint64_t allocated = 0;
    uint32_t expected = freeEnd;
    for (uint32_t i = 0; i < entries; ++i) {
        uint32_t address, size;
        std::memcpy(&address, block() + MCS_TOTAL_SIZE - 8 * (i + 1), 4);
        std::memcpy(&size, block() + MCS_TOTAL_SIZE - 8 * (i + 1) + 4, 4);
        if (size == 0)
            return kChkAllocSize;
        if (size & 3)
            return kChkAllocAlign;
        if (address) {
            if (address != expected)
                return kChkAllocPlace;
            expected += size;
            allocated += size;
        }
    }
    if (allocated != allocBottom - freeEnd)
        return kChkAllocTotal;
    const uint64_t used = MCS_TOTAL_SIZE - (freeEnd - freeTop);
    if (used != MCS_MANAGEMENT_SIZE + folderBytes + allocated + 8ull * entries)
        return kChkUsedBytes;
    return 0;
}

void VerifiedMemoryCheck() {}
