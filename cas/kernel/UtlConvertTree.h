// Byte-order conversion of a flat CAS tree in place, between native order
// and the device's order (big-endian): the size word, the count of every
// node and the exponent word of every real are swapped, and the flag byte of
// every big integer is re-laid (sign bit 0 and status bits 1-3 natively,
// sign bit 7 and status bits 4-6 in device order).
#pragma once

#include <cstdint>

// Direction 1 device to native, 0 native to device. 0, or 31 when the tree
// is malformed (7 when it nests too deep); such a tree is left as it was.
// Inside a calculation (an error frame open) the code is raised instead.
int UtlConvertTree(void* buffer, int direction);
// The same for a tree that must lie within the first available bytes;
// always returns its code.
int UtlConvertTree(void* buffer, int direction, uint32_t available);
// Only checks what UtlConvertTree would convert.
int UtlFlatTreeCheck(const void* buffer, int direction, uint32_t available);
