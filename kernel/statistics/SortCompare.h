// The order of list elements for the sorts: numbers (reals signed among
// themselves, complex values and mixed pairs by modulus) before undefined
// values and strings; strings by their bytes; a stored expression by its
// value when it has one, else by its text. True, false and error values
// cannot be sorted.
#pragma once

#include <cstdint>

#include "kernel/common/CalListRef.h"

// Relation of element a to element b (0-based): 1 equal, 2 a before b in
// ascending order, 4 after; 240 with the error number in *error (1 break,
// 4 unreadable, 15 an expression overflows, 16 not sortable).
uint16_t Cal_sort_relat(const CalListRef* list, uint32_t a, uint32_t b, uint16_t* error);
// 0 when the first count elements are all sortable values.
uint16_t Cal_sort_check(const CalListRef* list, uint32_t count);
