#include "core/storage/MCSData.h"

#include <cstring>

#include "core/storage/MCSInternal.h"
#include "core/storage/MCSPrimitives.h"
#include "core/storage/MCSVariables.h"

using namespace mcs;

namespace {

constexpr int kErrInsertFree = 17;
constexpr int kErrInsertOffset = 18;
constexpr int kErrOverLength = 19;
constexpr int kErrOverRange = 20;
constexpr int kErrOverOffset = 21;
constexpr int kErrDeleteSize = 22;
constexpr int kErrDeleteRange = 23;
constexpr int kErrDeleteOffset = 24;
constexpr int kErrReadLength = 25;
constexpr int kErrReadRange = 26;
constexpr int kErrReadOffset = 27;

// Opens a gap of length bytes at offset of the variable; the caller fills it.
unsigned char* openGap(Var& v, uint32_t offset, uint32_t length) {
    unsigned char* point = v.data + offset;
    unsigned char* freeTop = hostPtr(hdrWord(MCS_HDR_FREE_TOP));
    if (freeTop > point)
        MCSBlockMove(freeTop - 1, freeTop - 1 + length, static_cast<uint32_t>(freeTop - point));
    v.entry->size += length;
    for (uint32_t k = v.index + 1; k < v.folder.count; ++k)
        v.folder.entry(k)->offset += length;
    shiftAreasAbove(v.folder.number, length);
    setRedrawAll(true);
    return point;
}

// Checks shared by both insertions; 0 with the variable found.
int checkInsert(const void* folder, const void* name, uint32_t offset, uint32_t length, Var& v) {
    if (int e = findChangeableVar(folder, name, v))
        return e;
    if (freeBytes() < length)
        return kErrInsertFree;
    if (offset > v.entry->size)
        return kErrInsertOffset;
    if (v.index >= v.folder.count)
        return kErrInconsistent;
    return 0;
}

} // namespace

int BMCSInsertArea(const void* folder, const void* name, uint32_t offset, uint32_t length, int fill) {
    if (length % 4)
        return kErrBadSize;
    if (length == 0)
        return 0;
    Var v;
    if (int e = checkInsert(folder, name, offset, length, v))
        return e;
    std::memset(openGap(v, offset, length), fill, length);
    return 0;
}

int BMCSInsertData(const void* folder, const void* name, uint32_t offset, uint32_t length,
                   const void* source) {
    if (length % 4)
        return kErrBadSize;
    if (length == 0)
        return 0;
    Var v;
    if (int e = checkInsert(folder, name, offset, length, v))
        return e;
    const auto* src = static_cast<const unsigned char*>(source);
    unsigned char* point = v.data + offset;
    // Bytes of a source in the block at or behind the gap move up with it.
    const bool inside = src && src >= block() && src < block() + MCS_TOTAL_SIZE && src + length > point;
    unsigned char* gap = openGap(v, offset, length);
    if (!src) {
        std::memset(gap, 0, length);
    } else if (inside) {
        const uint32_t before = src < point ? static_cast<uint32_t>(point - src) : 0;
        std::memmove(gap, src, before);
        std::memmove(gap + before, src + before + length, length - before);
    } else {
        std::memcpy(gap, src, length);
    }
    return 0;
}

int BMCSDeleteData(const void* folder, const void* name, uint32_t offset, uint32_t length) {
    if (length % 4)
        return kErrDeleteSize;
    if (length == 0)
        return 0;
    Var v;
    if (int e = findChangeableVar(folder, name, v))
        return e;
    setRedrawAll(true);
    const uint32_t size = v.entry->size;
    if (offset == 0 && length == size)
        return BMCSDeleteVariable(folder, name);
    if (offset > size)
        return kErrDeleteOffset;
    if (static_cast<uint64_t>(offset) + length > size)
        return kErrDeleteRange;
    if (v.index >= v.folder.count)
        return kErrInconsistent;
    unsigned char* point = v.data + offset;
    unsigned char* freeTop = hostPtr(hdrWord(MCS_HDR_FREE_TOP));
    if (freeTop > point + length)
        MCSBlockMove(point + length, point, static_cast<uint32_t>(freeTop - (point + length)));
    v.entry->size -= length;
    for (uint32_t k = v.index + 1; k < v.folder.count; ++k)
        v.folder.entry(k)->offset -= length;
    shiftAreasAbove(v.folder.number, 0u - length);
    return 0;
}

int BMCSOverWriteData(const void* folder, const void* name, uint32_t offset, uint32_t length,
                      const void* source) {
    Var v;
    if (int e = findChangeableVar(folder, name, v))
        return e;
    const uint32_t size = v.entry->size;
    if (length > size)
        return kErrOverLength;
    if (offset >= size)
        return kErrOverOffset;
    if (static_cast<uint64_t>(offset) + length > size)
        return kErrOverRange;
    setRedrawAll(true);
    if (length)
        std::memmove(v.data + offset, source, length);
    return 0;
}

int BMCSReadData(const void* folder, const void* name, uint32_t offset, uint32_t length, void* destination) {
    Var v;
    if (int e = findVar(folder, name, v))
        return e;
    if (v.entry->attr & MCS_ATTR_IN_USE)
        return kErrInUse;
    const uint32_t size = v.entry->size;
    if (length > size)
        return kErrReadLength;
    if (offset >= size)
        return kErrReadOffset;
    if (static_cast<uint64_t>(offset) + length > size)
        return kErrReadRange;
    if (length)
        std::memmove(destination, v.data + offset, length);
    return 0;
}
