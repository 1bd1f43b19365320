/*
 * Finds the calling thread's stack bounds and stores, per thread, the lowest address that
 * recursion may reach before the inline poll reports. When the bounds cannot be found, the check
 * stays silent.
 */
#include "system/StackCheck.h"

#include <pthread.h>

#include <algorithm>
#include <cstdint>

namespace {

// The reserve covers the work done between two polls (rule code that
// recurses without polling) and the unwinding of the error.
constexpr uintptr_t kMaxReserve = 512 * 1024;

StackBounds stack_query_bounds() {
    StackBounds b;
    // Set before anything can fail, so a thread with unknown bounds is not queried again at every
    // poll.
    b.queried = true;
    uintptr_t low = 0;
    uintptr_t size = 0;
#if defined(__APPLE__)
    const uintptr_t high = reinterpret_cast<uintptr_t>(pthread_get_stackaddr_np(pthread_self()));
    size = pthread_get_stacksize_np(pthread_self());
    low = high - size;
#else
    pthread_attr_t attr;
    if (pthread_getattr_np(pthread_self(), &attr) != 0) return b;
    void* addr = nullptr;
    size_t bytes = 0;
    const int rc = pthread_attr_getstack(&attr, &addr, &bytes);
    pthread_attr_destroy(&attr);
    if (rc != 0) return b;
    low = reinterpret_cast<uintptr_t>(addr);
    size = bytes;
#endif
    if (size == 0 || low == 0) return b;
    // Small stacks give up a quarter at most: 1 MB keeps 256 KB in reserve, 8 MB the full 512 KB.
    b.reserve = std::min<uintptr_t>(kMaxReserve, size / 4);
    b.limit = low + b.reserve;
    b.known = true;
    return b;
}

} // namespace

QD_BOUNDS_TLS constinit thread_local StackBounds qdThreadStackBounds;

void StkSizeQuery() { qdThreadStackBounds = stack_query_bounds(); }

unsigned long StkSizeReserve() {
    if (!qdThreadStackBounds.queried) StkSizeQuery();
    const StackBounds& b = qdThreadStackBounds;
    return b.known ? static_cast<unsigned long>(b.reserve) : 0;
}

int UsedStkSize() { return 0; }
