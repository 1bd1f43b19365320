// The operating system's calls on the CAS heap, which the device's
// applications use; here they go straight to the heap of CasHeap.h.
#pragma once

#include <cstddef>

// Allocates and binds the 1 MiB CAS heap (the calculator thread does the
// same at start; nothing calls this).
void SetCAS_HEAP_Pointer();
void* do_CASmalloc(int kind, size_t size);
void* do_CASrealloc(int kind, void* block, size_t size);
void do_CASfree(int kind, void* block);
void do_CASfree_all();
