// The CAS heap: one 1 MiB block from the host, served by a general allocator
// and two fixed-size pools (link cells of 16 bytes, expression nodes of 24),
// and reset as a whole after each top-level calculation. Nothing outside the
// CAS may keep a pointer into it across a reset.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

constexpr size_t CAS_HEAP_SIZE = 1048576;
constexpr size_t CAS_LINK_POOL_BYTES = 98304;   // 6,144 cells
constexpr size_t CAS_NODE_POOL_BYTES = 327680;  // 13,653 cells
constexpr size_t CAS_LINK_CELL_SIZE = 16;
constexpr size_t CAS_NODE_CELL_SIZE = 24;

// The host's block of CAS_HEAP_SIZE bytes, set before malloc_init.
extern void* CAS_HEAP;

// Clears the record of the bound block.
void malloc_ini();
// Binds CAS_HEAP: error 4 when a block is already bound, "Failed to allocate
// heap" when there is no host block.
void malloc_init();
// Gives the block back to the host allocator (free) and clears the record.
void malloc_destroy();
[[noreturn]] void malloc_abort();

// Sizes up to 16 come from the link pool, 17 to 24 from the node pool, the
// rest (and whatever an exhausted pool cannot give) from the general heap.
// Never returns null: exhaustion raises error 4.
void* do_malloc(size_t size);
// A pointer that is no live block of do_malloc (freed twice, or never
// handed out) is refused and counted, so the bins stay sound.
void do_free(void* p);
void* do_realloc(void* p, size_t size);
// Frees refused since the program started.
unsigned heap_refused_frees();
// Tests only, with the heap empty (right after a reset): every block from
// the host allocator, watched by the address sanitizer, until switched off.
void heap_set_checked(bool on);

// The blocks in use at a moment, kept outside the CAS heap.
struct CasHeapMark {
    // The live-block map's words that hold a bit, by rising index: a line's
    // work touches a few of the map's words, and a copy of the whole map cost
    // more than the small expansions the mark guards.
    std::vector<uint32_t> liveWords;
    std::vector<uint64_t> live;
    bool bound = false;           // taken while a block was bound
    std::vector<void*> checked;   // the checked mode's blocks, sorted
};
// The blocks in use now.
CasHeapMark heap_mark();
// Gives back every block handed out since the mark and still in use: what
// work abandoned halfway (a search that ran out of its budget) left on the
// heap. The caller makes sure nothing refers to such a block any more.
void heap_release_since(const CasHeapMark& mark);

// A number that changes whenever blocks may have been given back without
// their own frees (a reset, a release since a mark, a new bound block): a
// block remembered with it is still in use while it reads the same.
unsigned heap_generation();

// Whole-heap reset; skipped while the interactive-document flag is set.
void do_free_all();
// The same reset whatever the flag says.
void do_free_all_fast();
void IseZetFlagOn();
void IseZetFlagOff();
// True while do_free_all leaves the heap as it is (the flag above is set).
bool do_free_all_keeps_heap();

// The general heap alone.
void* do_non_pool_malloc(size_t size);
void do_non_pool_free(void* p);
void* do_non_pool_realloc(void* p, size_t size);
// Resets the general heap only; the pools lose their regions without being
// recreated, so this is no complete reset.
void do_non_pool_free_all();

void* do_memcpy(void* dst, const void* src, size_t n);
// Clears n bytes, n taken as a 16-bit count.
void do_memzero(void* p, int n);
