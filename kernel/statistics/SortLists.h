// Sorting of main-memory lists with companion lists: the key list of any
// sortable kind (see SortCompare.h) is ordered ascending or descending and
// every companion is reordered the same way. All answer an error number, 0
// on success: 1 break, 4 memory, 8 empty key or a list named twice, 9
// lengths differ, 16 an element that cannot be sorted, 43 not a list, 47 a
// list locked or protected, 65 no such list.
//
// No list changes unless the call succeeds: every reordered list is built
// complete before any of them replaces its original.
#pragma once

#include <cstdint>
#include <vector>

#include "kernel/common/CalListRef.h"

int Cal_Sort_A(uint32_t count, const CalListRef* key, const CalListRef* companions);
int Cal_Sort_D(uint32_t count, const CalListRef* key, const CalListRef* companions);
// mode 0 ascending, 2 descending.
int Cal_Sort_main(uint32_t count, const CalListRef* key, const CalListRef* companions, int mode);

// The sorting permutation of the key: index[p] is the element that goes
// to position p. Not stable.
int Cal_sort_index(const CalListRef* key, std::vector<uint16_t>* index, int mode);
// Rewrites the list in the order of the index (count entries).
int Cal_sort_sort(const CalListRef* list, const std::vector<uint16_t>& index, uint32_t count);
