#include "cas/kernel/CasHeap.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <unordered_map>

#include "cas/kernel/CasState.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Modes.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) && __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
#define CAS_HEAP_STACK_TRACES 1
#endif
#endif

// General heap: blocks ("chunks") with an 8-byte header, the 32-bit size word
// in its second half (bit 0: the block before is in use). A free block keeps
// its bin links after the header and its size in the first half of the next
// block's header, so that block can find its start. Sizes are multiples of 8
// so every block can hold pointers.
namespace {

constexpr uint32_t HEAP_PREV_INUSE = 1;
constexpr size_t HEAP_HEADER = 8;
constexpr size_t HEAP_MIN_BLOCK = 32;

CasHeapState& heap_st() { return g_cas.heap; }

unsigned heapGeneration = 0;

uint32_t heap_word(const char* p) {
    uint32_t w;
    std::memcpy(&w, p, 4);
    return w;
}
void heap_set_word(char* p, uint32_t w) { std::memcpy(p, &w, 4); }

size_t heap_block_size(const char* c) { return heap_word(c + 4) & ~uint32_t{7}; }
bool heap_prev_in_use(const char* c) { return heap_word(c + 4) & HEAP_PREV_INUSE; }
void heap_set_header(char* c, size_t size, bool prevInUse) {
    heap_set_word(c + 4, static_cast<uint32_t>(size) | (prevInUse ? HEAP_PREV_INUSE : 0));
}
void heap_set_prev_in_use(char* c, bool on) {
    uint32_t w = heap_word(c + 4);
    heap_set_word(c + 4, on ? (w | HEAP_PREV_INUSE) : (w & ~HEAP_PREV_INUSE));
}
size_t heap_prev_size(const char* c) { return heap_word(c); }

char* heap_link(const char* c, int which) {
    char* p;
    std::memcpy(&p, c + HEAP_HEADER + 8 * which, sizeof p);
    return p;
}
void heap_set_link(char* c, int which, char* p) { std::memcpy(c + HEAP_HEADER + 8 * which, &p, sizeof p); }
char* heap_fd(const char* c) { return heap_link(c, 0); }
char* heap_bk(const char* c) { return heap_link(c, 1); }

size_t heap_request_size(size_t request) {
    if (request < 24) return HEAP_MIN_BLOCK;
    return (request + HEAP_HEADER + 7) & ~size_t{7};
}

int heap_bin_index(size_t size) {
    if (size < 128) return static_cast<int>(size / 4);
    if (size < 384) return static_cast<int>(28 + size / 32);
    if (size < 1408) return static_cast<int>(37 + size / 128);
    if (size < 3456) return static_cast<int>(46 + size / 512);
    if (size < 7552) return static_cast<int>(53 + size / 4096);
    return 62;
}

void heap_bin_insert(char* c, size_t size) {
    CasHeapState& h = heap_st();
    const int idx = heap_bin_index(size);
    char* prev = nullptr;
    char* at = h.bins[idx];
    if (idx >= 32) {
        // Large bins stay ordered, largest first.
        while (at && heap_block_size(at) > size) {
            prev = at;
            at = heap_fd(at);
        }
    }
    heap_set_link(c, 0, at);
    heap_set_link(c, 1, prev);
    if (at) heap_set_link(at, 1, c);
    if (prev) heap_set_link(prev, 0, c);
    else h.bins[idx] = c;
    h.binGroups = static_cast<uint16_t>(h.binGroups | (1u << (idx / 4)));
}

void heap_unlink(char* c) {
    CasHeapState& h = heap_st();
    char* fd = heap_fd(c);
    char* bk = heap_bk(c);
    if (bk) heap_set_link(bk, 0, fd);
    else h.bins[heap_bin_index(heap_block_size(c))] = fd;
    if (fd) heap_set_link(fd, 1, bk);
    if (h.remainder == c) h.remainder = nullptr;
}

// Hands out the free block c (already unlinked) for a request of nb bytes;
// a tail of at least the minimum size goes back as the last remainder.
char* heap_take(char* c, size_t nb) {
    const size_t size = heap_block_size(c);
    if (size - nb >= HEAP_MIN_BLOCK) {
        char* rest = c + nb;
        heap_set_header(c, nb, heap_prev_in_use(c));
        heap_set_header(rest, size - nb, true);
        heap_set_word(rest + (size - nb), static_cast<uint32_t>(size - nb));
        heap_bin_insert(rest, size - nb);
        heap_st().remainder = rest;
    } else {
        heap_set_prev_in_use(c + size, true);
    }
    return c + HEAP_HEADER;
}

char* heap_best_fit_in_bin(int idx, size_t nb) {
    char* best = nullptr;
    for (char* c = heap_st().bins[idx]; c; c = heap_fd(c)) {
        const size_t s = heap_block_size(c);
        if (s < nb) break;
        best = c;
        if (s == nb) break;
    }
    return best;
}

char* heap_smallest_in_bin(int idx) {
    char* c = heap_st().bins[idx];
    while (c && heap_fd(c)) c = heap_fd(c);
    return c;
}

// The heap is full: Insufficient Memory, or under a work budget its code,
// so that the budget's owner can give back its reserve and carry on.
[[noreturn]] void heap_exhausted() {
    const CasHeapState& h = g_cas.heap;
    do_error(h.workLimit ? h.workLimitCode : 4);
}

char* heap_alloc_block(size_t nb) {
    CasHeapState& h = heap_st();
    const int idx = heap_bin_index(nb);
    int next = idx + 1;
    if (idx < 32) {
        for (int i = idx; i <= idx + 1 && i < 32; ++i) {
            if (char* c = h.bins[i]) {
                heap_unlink(c);
                return heap_take(c, nb);
            }
        }
        next = idx + 2;
    } else if (char* c = heap_best_fit_in_bin(idx, nb)) {
        heap_unlink(c);
        return heap_take(c, nb);
    }
    if (char* c = h.remainder; c && heap_block_size(c) >= nb) {
        heap_unlink(c);
        return heap_take(c, nb);
    }
    for (int i = next; i < CAS_HEAP_BIN_COUNT;) {
        const int group = i / 4;
        if (!(h.binGroups & (1u << group))) {
            i = (group + 1) * 4;
            continue;
        }
        if (h.bins[i]) {
            char* c = heap_smallest_in_bin(i);
            heap_unlink(c);
            return heap_take(c, nb);
        }
        ++i;
        if (i % 4 == 0) {
            bool empty = true;
            for (int k = group * 4; k < i; ++k) empty = empty && !h.bins[k];
            if (empty) h.binGroups = static_cast<uint16_t>(h.binGroups & ~(1u << group));
        }
    }
    if (h.top) {
        const size_t topSize = heap_block_size(h.top);
        if (topSize >= nb + HEAP_MIN_BLOCK) {
            char* c = h.top;
            h.top = c + nb;
            heap_set_header(h.top, topSize - nb, true);
            heap_set_header(c, nb, heap_prev_in_use(c));
            return c + HEAP_HEADER;
        }
    }
    heap_exhausted();
}

// Frees block c, merging it with free neighbours and the top area.
void heap_release_block(char* c) {
    CasHeapState& h = heap_st();
    size_t size = heap_block_size(c);
    if (!heap_prev_in_use(c)) {
        const size_t prevSize = heap_prev_size(c);
        char* prev = c - prevSize;
        heap_unlink(prev);
        c = prev;
        size += prevSize;
    }
    char* next = c + size;
    if (next == h.top) {
        heap_set_header(c, size + heap_block_size(h.top), true);
        h.top = c;
        return;
    }
    const size_t nextSize = heap_block_size(next);
    if (!heap_prev_in_use(next + nextSize)) {
        heap_unlink(next);
        size += nextSize;
    }
    heap_set_header(c, size, true);
    heap_set_word(c + size, static_cast<uint32_t>(size));
    heap_set_prev_in_use(c + size, false);
    heap_bin_insert(c, size);
}

// Gives the tail of the in-use block c beyond nb bytes back when it is at
// least the minimum block size.
void heap_trim(char* c, size_t nb) {
    const size_t size = heap_block_size(c);
    if (size - nb < HEAP_MIN_BLOCK) return;
    char* tail = c + nb;
    heap_set_header(c, nb, heap_prev_in_use(c));
    heap_set_header(tail, size - nb, true);
    heap_release_block(tail);
}

void heap_reset_general() {
    ++heapGeneration;
    CasHeapState& h = heap_st();
    std::memset(h.bins, 0, sizeof h.bins);
    h.binGroups = 0;
    h.remainder = nullptr;
    h.top = h.blockStart;
    if (h.top) heap_set_header(h.top, static_cast<size_t>(h.blockEnd - h.blockStart), true);
}

void heap_init_pools() {
    MemPoolInit(&heap_st().linkPool, CAS_LINK_CELL_SIZE);
    MemPoolInit(&heap_st().nodePool, CAS_NODE_CELL_SIZE);
}

void heap_carve_pools() {
    MemPoolAlloc(&heap_st().linkPool, CAS_LINK_POOL_BYTES, do_non_pool_malloc);
    MemPoolAlloc(&heap_st().nodePool, CAS_NODE_POOL_BYTES, do_non_pool_malloc);
}

// MemPoolContains without the call: every free asks it of both pools.
bool heap_in_pool(const MemPool& pool, const void* p) {
    // One unsigned comparison for both ends; a pool without a region has
    // start and end null, so nothing lies in it.
    const auto offset = reinterpret_cast<uintptr_t>(p) - reinterpret_cast<uintptr_t>(pool.start);
    return offset < static_cast<uintptr_t>(pool.end - pool.start);
}

bool heap_is_pool_cell(const void* p, MemPool** pool) {
    CasHeapState& h = heap_st();
    if (heap_in_pool(h.linkPool, p)) *pool = &h.linkPool;
    else if (heap_in_pool(h.nodePool, p)) *pool = &h.nodePool;
    else return false;
    return true;
}

// The checked mode: every block comes from the host allocator, so that the
// address sanitizer sees each use after a free and each second free; the
// blocks are listed for the reset and their bytes held to the heap's size.
// Only tests turn it on, while the heap is empty.
struct HeapChecked {
    bool on = false;
    size_t bytes = 0;
    std::unordered_map<void*, size_t> blocks;
};

HeapChecked& heap_checked() {
    static HeapChecked checked;
    return checked;
}

// The mode's switch as plain data: every allocation and free reads it, and
// the local above costs a guard check each time.
bool heapCheckedOn = false;

void heap_report_refused() {
#ifdef CAS_HEAP_STACK_TRACES
    if (heap_checked().on) __sanitizer_print_stack_trace();
#endif
}

void* heap_checked_malloc(size_t size) {
    HeapChecked& c = heap_checked();
    const size_t charged = (size < 16 ? 16 : size + 7) & ~size_t{7};
    if (c.bytes + charged > CAS_HEAP_SIZE) heap_exhausted();
    void* p = std::malloc(charged);
    if (!p) do_error(4);
    c.blocks.emplace(p, charged);
    c.bytes += charged;
    return p;
}

// False (and counted) when p is no block of the checked mode.
bool heap_checked_take(void* p, size_t* size) {
    HeapChecked& c = heap_checked();
    const auto at = c.blocks.find(p);
    if (at == c.blocks.end()) {
        ++heap_st().refusedFrees;
        heap_report_refused();
        return false;
    }
    *size = at->second;
    c.bytes -= at->second;
    c.blocks.erase(at);
    return true;
}

void heap_checked_free_all() {
    HeapChecked& c = heap_checked();
    for (const auto& [p, size] : c.blocks) std::free(p);
    c.blocks.clear();
    c.bytes = 0;
}

// The live-block bit of p; false for a pointer outside the bound block.
bool heap_live_bit(const void* p, size_t* word, uint64_t* bit) {
    const CasHeapState& h = heap_st();
    // One unsigned comparison for both ends of the block.
    const uintptr_t offset = reinterpret_cast<uintptr_t>(p) - reinterpret_cast<uintptr_t>(h.blockStart);
    // Without a bound block start and end are null and the span is 0.
    if (offset >= static_cast<uintptr_t>(h.blockEnd - h.blockStart) || offset % 8) return false;
    const size_t granule = offset / 8;
    *word = granule / 64;
    *bit = uint64_t{1} << (granule % 64);
    return *word < static_cast<size_t>(CAS_HEAP_LIVE_WORDS);
}

void heap_mark_live(const void* p) {
    size_t w;
    uint64_t b;
    if (!heap_live_bit(p, &w, &b)) return;
    CasHeapState& h = heap_st();
    h.live[w] |= b;
    h.liveTouched[w / 64] |= uint64_t{1} << (w % 64);
}

// The live bit of a cell from a pool, set without heap_live_bit's checks:
// the pools are carved from the bound block and their cells lie at 8-byte
// steps, so none of them can fail.
void heap_mark_pool_cell(const void* cell) {
    CasHeapState& h = heap_st();
    const auto granule = static_cast<size_t>(static_cast<const char*>(cell) - h.blockStart) / 8;
    const size_t w = granule / 64;
    h.live[w] |= uint64_t{1} << (granule % 64);
    h.liveTouched[w / 64] |= uint64_t{1} << (w % 64);
}

// Clears every live bit: only the words touched since the last clearing
// (a line's work touches a few of the map's 2,048 words, and the heap is
// reset after every line).
// The touched map is read four words at a time: most of it is zero.
void heap_clear_live() {
    CasHeapState& h = heap_st();
    static_assert(CAS_HEAP_LIVE_WORDS / 64 % 4 == 0);
    for (size_t q = 0; q < std::size(h.liveTouched); q += 4) {
        if (!(h.liveTouched[q] | h.liveTouched[q + 1] | h.liveTouched[q + 2] | h.liveTouched[q + 3])) continue;
        for (size_t t = q; t < q + 4; ++t) {
            for (uint64_t touched = h.liveTouched[t]; touched; touched &= touched - 1)
                h.live[t * 64 + static_cast<size_t>(__builtin_ctzll(touched))] = 0;
            h.liveTouched[t] = 0;
        }
    }
}

void heap_clear_live_all() {
    CasHeapState& h = heap_st();
    std::memset(h.live, 0, sizeof h.live);
    std::memset(h.liveTouched, 0, sizeof h.liveTouched);
}

// Clears the live bit of p; false (and counted) when p is no live block.
bool heap_take_live(const void* p) {
    size_t w;
    uint64_t b;
    CasHeapState& h = heap_st();
    if (!heap_live_bit(p, &w, &b) || !(h.live[w] & b)) [[unlikely]] {
        ++h.refusedFrees;
        heap_report_refused();
        return false;
    }
    h.live[w] &= ~b;
    return true;
}

} // namespace

unsigned heap_refused_frees() { return g_cas.heap.refusedFrees; }

unsigned heap_generation() { return heapGeneration; }

void heap_set_checked(bool on) {
    ++heapGeneration;
    heap_checked_free_all();
    heap_checked().on = on;
    heapCheckedOn = on;
}

void malloc_ini() {
    CasHeapState& h = g_cas.heap;
    heap_clear_live_all();
    h.blockStart = nullptr;
    h.blockEnd = nullptr;
    heap_reset_general();
    heap_init_pools();
}

void malloc_init() {
    CasHeapState& h = g_cas.heap;
    if (h.blockStart) do_error(4);
    if (!CAS_HEAP) do_error_msg("Failed to allocate heap");
    const auto raw = reinterpret_cast<uintptr_t>(CAS_HEAP);
    h.blockStart = reinterpret_cast<char*>((raw + 7) & ~uintptr_t{7});
    h.blockEnd = static_cast<char*>(CAS_HEAP) + CAS_HEAP_SIZE;
    h.blockEnd -= (h.blockEnd - h.blockStart) % 8;
    heap_clear_live_all();
    heap_reset_general();
    heap_init_pools();
}

void malloc_destroy() {
    std::free(CAS_HEAP);
    CAS_HEAP = nullptr;
    malloc_ini();
}

void malloc_abort() { do_error_msg("Failed to allocate heap"); }

void* do_non_pool_malloc(size_t size) {
    if (size > CAS_HEAP_SIZE) do_error(4);
    return heap_alloc_block(heap_request_size(size));
}

void do_non_pool_free(void* p) {
    if (!p) return;
    char* c = static_cast<char*>(p) - HEAP_HEADER;
    heap_release_block(c);
}

void* do_non_pool_realloc(void* p, size_t size) {
    if (!p) return do_non_pool_malloc(size);
    if (size > CAS_HEAP_SIZE) do_error(4);
    CasHeapState& h = g_cas.heap;
    const size_t nb = heap_request_size(size);
    char* c = static_cast<char*>(p) - HEAP_HEADER;
    const size_t oldSize = heap_block_size(c);
    if (nb <= oldSize) {
        heap_trim(c, nb);
        return p;
    }
    char* next = c + oldSize;
    if (next == h.top) {
        const size_t topSize = heap_block_size(h.top);
        if (oldSize + topSize >= nb + HEAP_MIN_BLOCK) {
            h.top = c + nb;
            heap_set_header(h.top, oldSize + topSize - nb, true);
            heap_set_header(c, nb, heap_prev_in_use(c));
            return p;
        }
    } else {
        const size_t nextSize = heap_block_size(next);
        if (!heap_prev_in_use(next + nextSize) && oldSize + nextSize >= nb) {
            heap_unlink(next);
            heap_set_header(c, oldSize + nextSize, heap_prev_in_use(c));
            heap_set_prev_in_use(c + oldSize + nextSize, true);
            heap_trim(c, nb);
            return p;
        }
    }
    if (!heap_prev_in_use(c)) {
        const size_t prevSize = heap_prev_size(c);
        if (prevSize + oldSize >= nb) {
            char* prev = c - prevSize;
            heap_unlink(prev);
            std::memmove(prev + HEAP_HEADER, p, oldSize - HEAP_HEADER);
            heap_set_header(prev, prevSize + oldSize, heap_prev_in_use(prev));
            heap_trim(prev, nb);
            return prev + HEAP_HEADER;
        }
    }
    void* fresh = heap_alloc_block(nb);
    std::memcpy(fresh, p, oldSize - HEAP_HEADER);
    heap_release_block(c);
    return fresh;
}

void do_non_pool_free_all() {
    heap_reset_general();
    heap_init_pools();
}

namespace {

// Every request but a cell from a pool already carved: the checked mode,
// the pools' first carving and the general heap. Kept out of do_malloc so
// that the cell's path saves no registers.
[[gnu::noinline]] void* heap_malloc_rest(size_t size) {
    CasHeapState& h = g_cas.heap;
    if (heapCheckedOn) return heap_checked_malloc(size);
    if (size <= CAS_NODE_CELL_SIZE) {
        if (!h.linkPool.start) {
            heap_init_pools();
            heap_carve_pools();
        }
        MemPool* pool = size <= CAS_LINK_CELL_SIZE ? &h.linkPool : &h.nodePool;
        if (void* cell = MemPoolAllocObject(pool)) {
            heap_mark_live(cell);
            return cell;
        }
    }
    void* p = do_non_pool_malloc(size);
    heap_mark_live(p);
    return p;
}

} // namespace

void* do_malloc(size_t size) {
    CasHeapState& h = g_cas.heap;
    // Every request past the limit unwinds, so that a frame on the way
    // that takes the error as a result cannot carry on with the work.
    if (++h.workCount > h.workLimit && h.workLimit) do_error(h.workLimitCode);
    // Most requests are nodes and link cells.
    if (size <= CAS_NODE_CELL_SIZE && !heapCheckedOn) {
        MemPool* pool = size <= CAS_LINK_CELL_SIZE ? &h.linkPool : &h.nodePool;
        if (pool->start) {
            if (void* cell = MemPoolAllocObject(pool)) {
                heap_mark_pool_cell(cell);
                return cell;
            }
        }
    }
    return heap_malloc_rest(size);
}

namespace {

// Out of do_free, so that its path for the common free keeps no frame.
[[gnu::noinline]] void heap_checked_free(void* p) {
    size_t size;
    if (heap_checked_take(p, &size)) std::free(p);
}

} // namespace

void do_free(void* p) {
    if (!p) return;
    if (heapCheckedOn) {
        heap_checked_free(p);
        return;
    }
    if (!heap_take_live(p)) return;
    CasHeapState& h = g_cas.heap;
    if (heap_in_pool(h.linkPool, p)) MemPoolFreeObject(&h.linkPool, p);
    else if (heap_in_pool(h.nodePool, p)) MemPoolFreeObject(&h.nodePool, p);
    else do_non_pool_free(p);
}

void* do_realloc(void* p, size_t size) {
    if (p && heapCheckedOn) {
        size_t old = 0;
        if (!heap_checked_take(p, &old)) return do_malloc(size);
        void* fresh = heap_checked_malloc(size);
        std::memcpy(fresh, p, old < size ? old : size);
        std::free(p);
        return fresh;
    }
    if (!p || !heap_take_live(p)) return do_malloc(size);
    MemPool* pool;
    void* fresh;
    if (!heap_is_pool_cell(p, &pool)) {
        fresh = do_non_pool_realloc(p, size);
    } else if (size <= pool->objectSize) {
        fresh = p;
    } else {
        fresh = do_malloc(size);
        std::memcpy(fresh, p, pool->objectSize);
        MemPoolFreeObject(pool, p);
    }
    heap_mark_live(fresh);
    return fresh;
}

CasHeapMark heap_mark() {
    CasHeapMark mark;
    if (heapCheckedOn) {
        for (const auto& [p, size] : heap_checked().blocks) mark.checked.push_back(p);
        std::sort(mark.checked.begin(), mark.checked.end());
        return mark;
    }
    const CasHeapState& h = g_cas.heap;
    mark.bound = h.blockStart != nullptr;
    // A word never touched since the last clearing holds no bit.
    for (size_t t = 0; t < std::size(h.liveTouched); ++t) {
        for (uint64_t touched = h.liveTouched[t]; touched; touched &= touched - 1) {
            const size_t w = t * 64 + static_cast<size_t>(__builtin_ctzll(touched));
            if (!h.live[w]) continue;
            mark.liveWords.push_back(static_cast<uint32_t>(w));
            mark.live.push_back(h.live[w]);
        }
    }
    return mark;
}

void heap_release_since(const CasHeapMark& mark) {
    ++heapGeneration;
    if (heapCheckedOn) {
        std::vector<void*> fresh;
        for (const auto& [p, size] : heap_checked().blocks)
            if (!std::binary_search(mark.checked.begin(), mark.checked.end(), p)) fresh.push_back(p);
        for (void* p : fresh) do_free(p);
        return;
    }
    const CasHeapState& h = g_cas.heap;
    if (!h.blockStart || !mark.bound) return;
    // Both walks rise through the words: a word the mark does not hold had
    // no bit then. Freeing clears bits and never touches a word, so each
    // summary and each word is read once.
    size_t next = 0;
    for (size_t t = 0; t < std::size(h.liveTouched); ++t) {
        for (uint64_t touched = h.liveTouched[t]; touched; touched &= touched - 1) {
            const size_t w = t * 64 + static_cast<size_t>(__builtin_ctzll(touched));
            while (next < mark.liveWords.size() && mark.liveWords[next] < w) ++next;
            const uint64_t before = next < mark.liveWords.size() && mark.liveWords[next] == w ? mark.live[next] : 0;
            for (uint64_t bits = h.live[w] & ~before; bits; bits &= bits - 1) {
                const size_t granule = w * 64 + static_cast<size_t>(__builtin_ctzll(bits));
                do_free(h.blockStart + granule * 8);
            }
        }
    }
}

namespace {

// Where the top area starts right after a reset and the carving of both
// pools; null until the first one.
const char* heapFreshTop = nullptr;

bool heap_pool_untouched(const MemPool& pool) { return pool.start && pool.bump == pool.start && !pool.freeList; }

// True when nothing has been taken from the heap since the last reset: no
// live bit was set, no bin holds a block, both pools are as carved and the
// top area starts where the carving left it. Every line empties the heap
// before it starts, and most callers have just done so.
bool heap_is_fresh() {
    const CasHeapState& h = heap_st();
    if (heapCheckedOn || !h.blockStart || h.top != heapFreshTop || h.binGroups || h.remainder) return false;
    if (!heap_pool_untouched(h.linkPool) || !heap_pool_untouched(h.nodePool)) return false;
    uint64_t touched = 0;
    for (uint64_t word : h.liveTouched) touched |= word;
    return touched == 0;
}

// The heap right after a reset and the carving of both pools, kept so that
// the next reset can put it back with a few stores: carving again from the
// same top lands both pools on the same addresses.
struct HeapFreshCarving {
    const char* blockStart;
    MemPool linkPool;
    MemPool nodePool;
    uint32_t linkHeader;  // size words of the pools' blocks
    uint32_t nodeHeader;
};
HeapFreshCarving heapFreshCarving{};

char* heap_pool_block(const MemPool& pool) { return pool.start - HEAP_HEADER; }

void heap_note_fresh() {
    const CasHeapState& h = heap_st();
    heapFreshTop = h.top;
    heapFreshCarving = {h.blockStart, h.linkPool, h.nodePool, heap_word(heap_pool_block(h.linkPool) + 4),
                        heap_word(heap_pool_block(h.nodePool) + 4)};
}

// The reset when the heap is still bound where it was carved last and both
// pools keep their regions: what the full reset and carving would write,
// without the walk through the allocator. False when it does not apply.
bool heap_restore_fresh() {
    CasHeapState& h = heap_st();
    const HeapFreshCarving& f = heapFreshCarving;
    if (heapCheckedOn || !heapFreshTop || !h.blockStart || h.blockStart != f.blockStart ||
        h.linkPool.start != f.linkPool.start || h.nodePool.start != f.nodePool.start)
        return false;
    heap_clear_live();
    ++heapGeneration;
    if (h.binGroups) std::memset(h.bins, 0, sizeof h.bins);
    h.binGroups = 0;
    h.remainder = nullptr;
    h.linkPool = f.linkPool;
    h.nodePool = f.nodePool;
    heap_set_word(heap_pool_block(h.linkPool) + 4, f.linkHeader);
    heap_set_word(heap_pool_block(h.nodePool) + 4, f.nodeHeader);
    char* top = const_cast<char*>(heapFreshTop);
    h.top = top;
    heap_set_header(top, static_cast<size_t>(h.blockEnd - top), true);
    return true;
}

} // namespace

void do_free_all_fast() {
    if (heap_is_fresh()) {
        alg_clear_graph_calc_ok();
        return;
    }
    if (heap_restore_fresh()) {
        alg_clear_graph_calc_ok();
        return;
    }
    heapFreshTop = nullptr;
    heap_checked_free_all();
    heap_clear_live();
    heap_reset_general();
    heap_init_pools();
    if (g_cas.heap.blockStart) {
        heap_carve_pools();
        heap_note_fresh();
    }
    alg_clear_graph_calc_ok();
}

void do_free_all() {
    if (g_cas.heap.eZetFlag) return;
    do_free_all_fast();
}

void IseZetFlagOn() { g_cas.heap.eZetFlag = true; }
void IseZetFlagOff() { g_cas.heap.eZetFlag = false; }
bool do_free_all_keeps_heap() { return g_cas.heap.eZetFlag; }

void* do_memcpy(void* dst, const void* src, size_t n) {
    if (n) std::memmove(dst, src, n);
    return dst;
}

void do_memzero(void* p, int n) {
    const auto count = static_cast<uint16_t>(n);
    if (count) std::memset(p, 0, count);
}
