// The answers ring: the list "Answer" of folder "@APLWORK". Element 0 is the
// 4-byte counter of the slot the next answer takes (1 to 99); elements 1 to
// 99 hold answers of type 6.
#pragma once

#include <cstdint>

int ClibWriteAns(const void* data, uint32_t length, unsigned char kindFlags);
// Size of answer slot index (0: the slot written last); 0 on any failure.
uint32_t ClibGetAnsSize(uint32_t index, int* type);
int ClibReadAns(uint32_t index, uint32_t length, void* destination, int* type);
