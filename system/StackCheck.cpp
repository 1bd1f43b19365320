#include "system/StackCheck.h"

#include <pthread.h>

#include <algorithm>
#include <cstdint>

namespace {

// The reserve covers the work done between two polls (rule code that
// recurses without polling) and the unwinding of the error.
constexpr uintptr_t kMaxReserve = 512 * 1024;

struct StackBounds {
    bool known = false;
    uintptr_t limit = 0;    // below this address the check reports
    uintptr_t reserve = 0;
};

StackBounds stack_query_bounds() {
    StackBounds b;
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
    b.reserve = std::min<uintptr_t>(kMaxReserve, size / 4);
    b.limit = low + b.reserve;
    b.known = true;
    return b;
}

// The CAS polls the stack at every step of its recursions. The bounds are
// plain per-thread data, queried on a thread's first poll (a local with
// dynamic initialisation would cost a guard and a call to the loader on
// every poll); the library is loaded with the program, so they live in the
// initial thread-local block.
#if defined(__GNUC__) && defined(__ELF__)
#define QD_BOUNDS_TLS __attribute__((tls_model("initial-exec")))
#else
#define QD_BOUNDS_TLS
#endif
QD_BOUNDS_TLS thread_local StackBounds threadBounds;
QD_BOUNDS_TLS thread_local bool threadBoundsQueried = false;

const StackBounds& stack_bounds() {
    if (!threadBoundsQueried) {
        threadBounds = stack_query_bounds();
        threadBoundsQueried = true;
    }
    return threadBounds;
}

} // namespace

int StkSizeCheck() {
    const StackBounds& b = stack_bounds();
    if (!b.known) return 0;
    // The frame address is the real stack even where locals live elsewhere
    // (sanitizer fake stacks).
    const auto here = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
    return here < b.limit ? 1 : 0;
}

unsigned long StkSizeReserve() {
    const StackBounds& b = stack_bounds();
    return b.known ? static_cast<unsigned long>(b.reserve) : 0;
}

int UsedStkSize() { return 0; }
