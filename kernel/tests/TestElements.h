// Elements of the tables and lists that the χ² tests and the analyses of
// variance read: a real element as it is, an expression element when it
// evaluates to a real number; anything else is refused. The element's own
// size bounds every read, so a damaged or short element is never read past
// its end.
#pragma once

#include <cstdint>

#include "kernel/common/CalListRef.h"
#include "numbers/obcd.h"

// 0 and the value; 4 when the element cannot be located; 43 for another
// kind, an expression without a real value, or a real element shorter
// than a number.
uint16_t TestMatrixElement(const CalListRef& matrix, uint32_t row, uint32_t column, obcd* value);
uint16_t TestListElement(const CalListRef& list, uint32_t index, obcd* value);
// Writes v as a 12-byte real element; 4 when that fails.
uint16_t TestSetMatrixElement(const CalListRef& matrix, uint32_t row, uint32_t column, const obcd& v);
uint16_t TestSetListElement(const CalListRef& list, uint32_t index, const obcd& v);
// The element count of a list: 4 when it cannot be read.
uint16_t TestListCount(const CalListRef& list, uint32_t* count);
