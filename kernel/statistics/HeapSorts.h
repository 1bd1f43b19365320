// Heap sorts of real lists in place, for the statistics: the values are
// moved whole (with the counts that the frequency check put in them). Each
// answers 0, 4 when a list cannot be read as count reals, or 1 after a
// break (the list then holds a partly sorted permutation).
#pragma once

#include <cstdint>

#include "kernel/common/CalListRef.h"

int Cal_sorta_heap1(uint32_t count, const char* folder, const char* name);
// direction 0 ascending, 1 descending; the companion's values move with
// the key's.
int Cal_sort_heap2(uint32_t count, const CalListRef* key, const CalListRef* companion, uint16_t direction);
// Ascending, both other lists of the folder moving with the key.
int Cal_sorta_heap3(uint32_t count, const char* folder, const char* key, const char* second, const char* third);
