// List and matrix elements read as decimal reals. A list typed in Main holds
// what Main computed exactly (1, 1/3, √2) as stored expressions (type 18):
// every reader that takes decimal elements (type 1) takes those too, at
// their decimal values, through here.
#pragma once

#include <cstdint>

#include "kernel/common/CalListRef.h"
#include "numbers/obcd.h"

// An element's bytes as a real: 0 and the value; KERR_WRONG_TYPE for an
// element that is no real number (text, a complex value, an expression
// that does not evaluate to a number, a damaged tree). Bytes 8 and 9 of a
// decimal element, which a stored number does not use, come back cleared.
uint16_t KernelElementReal(const unsigned char* data, uint32_t size, int type, obcd* value);
// Element index (from 0) of a list: KERR_MEMORY when the list or the
// element cannot be read, else as KernelElementReal.
uint16_t KernelListReal(const CalListRef& list, uint32_t index, obcd* value);
// Element (row, column) of a matrix, the same way.
uint16_t KernelMatrixReal(const CalListRef& matrix, uint32_t row, uint32_t column, obcd* value);
