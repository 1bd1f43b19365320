/*
 * Hands out point records by moving a cursor through one block, and creates, zeroes and frees that
 * block. AddPoint and AddTerminate take one record at a time and grow the item's header, while
 * Alloc reserves a run of records, the kind SetPoint fills by index. A take that does not fit
 * leaves the cursor past the end, so later ones fail too until the cursor is set back.
 */
#include "apps/graph/GraphPoints.h"

#include <cstring>
#include <new>

#include "apps/graph/GraphWrittenPages.h"

#if defined(__linux__)
#include <sys/mman.h>
#define QD_MAPPED_POINT_POOL 1
#endif

namespace graphpool {

namespace {

constexpr int kInsufficientMemory = 4;

// A break record does not match, so a point at (0, 0) right after the break record (0, 0, 1, 0) is
// still stored.
bool samePoint(const _GRAPHPOINT& r, int x, int y, int outFlags) {
    return r.breakMark == 0 && r.x == x && r.y == y && r.outFlags == outFlags;
}

// Takes one record: the record, or null (cursor advanced anyway) when the
// pool is absent or used up. Pointer arithmetic past the block's end is
// done on addresses so that a long run of failures stays defined.
_GRAPHPOINT* takeOne(_GRAPHPOINT*& next, const _GRAPHPOINT* end) {
    if (!next || !end) return nullptr;
    const uintptr_t at = reinterpret_cast<uintptr_t>(next);
    next = reinterpret_cast<_GRAPHPOINT*>(at + sizeof(_GRAPHPOINT));
    if (at >= reinterpret_cast<uintptr_t>(end)) return nullptr;
    return reinterpret_cast<_GRAPHPOINT*>(at);
}

} // namespace

// The cursor moves by n records whether or not they fit. With 2 left, n = 3 ends 16 bytes past end
// and gives null, and FreeSize then says -1.
_GRAPHPOINT* Alloc(_GRAPHPOINT*& next, const _GRAPHPOINT* end, int n) {
    if (!next || !end || n < 0) return nullptr;
    const uintptr_t at = reinterpret_cast<uintptr_t>(next);
    const uintptr_t after = at + static_cast<uintptr_t>(n) * sizeof(_GRAPHPOINT);
    next = reinterpret_cast<_GRAPHPOINT*>(after);
    if (after > reinterpret_cast<uintptr_t>(end) || at > reinterpret_cast<uintptr_t>(end)) return nullptr;
    return reinterpret_cast<_GRAPHPOINT*>(at);
}

long FreeSize(const _GRAPHPOINT* next, const _GRAPHPOINT* end) {
    const intptr_t diff = reinterpret_cast<intptr_t>(end) - reinterpret_cast<intptr_t>(next);
    return static_cast<long>(diff / static_cast<intptr_t>(sizeof(_GRAPHPOINT)));
}

// first[count - 1] is the item's last record only while no other item takes records in between, so
// finish one item before starting the next. A repeated point returns before anything changes, the
// style included.
int AddPoint(_GRAPHPOINT*& next, const _GRAPHPOINT* end, GRAPHPOINT_INFO& header, int x, int y, int outFlags,
             int style) {
    if (header.count > 0 && header.first && samePoint(header.first[header.count - 1], x, y, outFlags)) return 0;
    _GRAPHPOINT* r = takeOne(next, end);
    if (!r) return kInsufficientMemory;
    *r = _GRAPHPOINT{x, y, 0, outFlags};
    if (header.count == 0) header.first = r;
    ++header.count;
    header.style = static_cast<uint32_t>(style);
    return 0;
}

// A repeated point leaves *index where it is: writing A, A, B ends with 2, so *index and not
// header.count tells how many records were filled.
int SetPoint(GRAPHPOINT_INFO& header, int x, int y, int outFlags, unsigned* index) {
    if (!header.first || *index >= header.count) return kInsufficientMemory;
    if (*index > 0 && samePoint(header.first[*index - 1], x, y, outFlags)) return 0;
    header.first[*index] = _GRAPHPOINT{x, y, 0, outFlags};
    ++*index;
    return 0;
}

int AddTerminate(_GRAPHPOINT*& next, const _GRAPHPOINT* end, GRAPHPOINT_INFO& header) {
    _GRAPHPOINT* r = takeOne(next, end);
    if (!r) return kInsufficientMemory;
    *r = _GRAPHPOINT{0, 0, 1, 0};
    if (header.count == 0) header.first = r;
    ++header.count;
    return 0;
}

int32_t* NewBlock(size_t words) {
    if (words == 0) return nullptr;
#ifdef QD_MAPPED_POINT_POOL
    void* block = mmap(nullptr, words * sizeof(int32_t), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return block == MAP_FAILED ? nullptr : static_cast<int32_t*>(block);
#else
    return new (std::nothrow) int32_t[words]();
#endif
}

void ZeroBlock(int32_t* block, size_t words) {
    if (!block) return;
#ifdef QD_MAPPED_POINT_POOL
    // Only the pages records were written into are zeroed; the rest take no
    // memory.
    GraphFillWrittenPages(reinterpret_cast<unsigned char*>(block), words * sizeof(int32_t), 0);
#else
    std::memset(block, 0, words * sizeof(int32_t));
#endif
}

// words must be the count given to NewBlock, since munmap releases by length.
void DeleteBlock(int32_t* block, size_t words) {
    if (!block) return;
#ifdef QD_MAPPED_POINT_POOL
    munmap(block, words * sizeof(int32_t));
#else
    (void)words;
    delete[] block;
#endif
}

} // namespace graphpool

// The last step may go beyond b and still counts: 0 to 10 by 4 visits 0, 4, 8 and 12 and gives 4.
// A step that points away from b gives 1.
int CountPoint(int a, int b, int step) {
    if (step == 0) return 1;
    int n = 1;
    // Widened so that a step near the end of the int range cannot wrap.
    long long p = a;
    if (b >= a) {
        if (step < 0) return 1;
        while (p < b) {
            p += step;
            ++n;
        }
    } else {
        if (step > 0) return 1;
        while (p > b) {
            p += step;
            ++n;
        }
    }
    return n;
}
