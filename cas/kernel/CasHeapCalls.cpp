/*
 * Passes the allocation calls straight to the CAS heap; the kind argument is ignored.
 */
#include "cas/kernel/CasHeapCalls.h"

#include <cstdlib>

#include "cas/kernel/CasHeap.h"

void SetCAS_HEAP_Pointer() {
    CAS_HEAP = std::malloc(CAS_HEAP_SIZE);
    // Cleared first because malloc_init raises error 4 while a block is recorded as bound.
    malloc_ini();
    malloc_init();
}

void* do_CASmalloc(int, size_t size) { return do_malloc(size); }
void* do_CASrealloc(int, void* block, size_t size) { return do_realloc(block, size); }
void do_CASfree(int, void* block) { do_free(block); }
void do_CASfree_all() { do_free_all(); }
