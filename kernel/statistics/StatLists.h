// The list access that the statistics functions share: the check of a data
// list, its count and the address of its values.
#pragma once

#include <cstdint>

#include "kernel/common/CalListRef.h"
#include "numbers/obcd.h"

constexpr uint32_t kStatMaxCount = 9999;

// The state byte of a list: 0, or 65 (no such list or folder), 4 (another
// failure of the lookup).
uint16_t StatListState(const CalListRef& list, unsigned char* state);
// The test of a state byte: 16 for a complex element; 8 for an empty list,
// a string, binary data or a stored expression, whose data are not the
// consecutive 12-byte values the statistics read.
uint16_t StatStateError(unsigned char state);
// Both in one: the list check of a data list.
uint16_t StatCheckList(const CalListRef& list);
// The element count: 4 when it cannot be read.
uint16_t StatListCount(const CalListRef& list, uint32_t* count);
// 9 unless 1 <= count <= 9999.
uint16_t StatCountError(uint32_t count);
// The address of the list's first count values, consecutive 12-byte
// reals. 4 unless the list holds at least count elements and is laid out
// as 12-byte elements from element 0, so that nothing reads past it. The address stays valid only until
// main memory next changes.
uint16_t StatListValues(const CalListRef& list, uint32_t count, obcd** values);

// The binary count that the frequency check stores in a value's two unused
// bytes, and its reading back.
void StatSetCount(obcd* x, uint16_t count);
uint16_t StatGetCount(const obcd* x);
// A copy of x with the two unused bytes cleared.
obcd StatPlain(const obcd* x);
