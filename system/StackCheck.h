// The stack check of the kernel. Deep recursion over CAS trees polls it, so a
// deeply nested expression ends with the stack error instead of running the
// thread out of stack.
#pragma once

#include <cstdint>

// The calling thread's stack limit: below `limit` the check reports. Plain
// per-thread data, filled on the thread's first poll; the library is loaded
// with the program, so it lives in the initial thread-local block.
struct StackBounds {
    bool queried = false;
    bool known = false;
    uintptr_t limit = 0;
    uintptr_t reserve = 0;
};
#if defined(__GNUC__) && defined(__ELF__)
#define QD_BOUNDS_TLS __attribute__((tls_model("initial-exec")))
#else
#define QD_BOUNDS_TLS
#endif
extern QD_BOUNDS_TLS constinit thread_local StackBounds qdThreadStackBounds;

// Fills qdThreadStackBounds for the calling thread.
void StkSizeQuery();

// 1 when the calling thread has less than its reserve of stack left, else 0.
// The CAS polls it at every step of its recursions, so it is inline: a
// thread-local read and a compare.
inline int StkSizeCheck() {
    const StackBounds& b = qdThreadStackBounds;
    if (!b.queried) [[unlikely]] StkSizeQuery();
    if (!b.known) return 0;
    // The frame address is the real stack even where locals live elsewhere
    // (sanitizer fake stacks).
    const auto here = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
    return here < b.limit ? 1 : 0;
}
// Bytes of stack the calling thread keeps in reserve below the check (for
// tests); 0 when its stack bounds are unknown.
unsigned long StkSizeReserve();
// The device's used-stack figure; the desktop reports none.
int UsedStkSize();
