// The stack check of the kernel. Deep recursion over CAS trees polls it, so a
// deeply nested expression ends with the stack error instead of running the
// thread out of stack.
#pragma once

// 1 when the calling thread has less than its reserve of stack left, else 0.
int StkSizeCheck();
// Bytes of stack the calling thread keeps in reserve below the check (for
// tests); 0 when its stack bounds are unknown.
unsigned long StkSizeReserve();
// The device's used-stack figure; the desktop reports none.
int UsedStkSize();
