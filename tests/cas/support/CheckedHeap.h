// The CAS heap in its checked mode for the span of a scope: every block
// comes from the host allocator and goes back to it when freed, so that the
// address sanitizer reports a read of a freed node. The heap's own cells
// keep their bytes until they are given out again, so there such a read
// goes unnoticed until the cell holds another node, and then it gives a
// wrong answer only where the heap happened to reuse the cell.
#pragma once

#include "cas/kernel/CasHeap.h"

class CheckedHeapScope {
public:
    CheckedHeapScope() {
        do_free_all();
        heap_set_checked(true);
    }
    ~CheckedHeapScope() {
        heap_set_checked(false);
        do_free_all();
    }
    CheckedHeapScope(const CheckedHeapScope&) = delete;
    CheckedHeapScope& operator=(const CheckedHeapScope&) = delete;
};
