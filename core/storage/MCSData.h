// Growing, shrinking, overwriting and reading a main-memory variable's data.
// Lengths are byte counts; insertions and deletions keep sizes multiples of 4.
#pragma once

#include <cstdint>

int BMCSInsertArea(const void* folder, const void* name, uint32_t offset, uint32_t length, int fill);
// The source may lie in main memory, even behind the insertion point.
int BMCSInsertData(const void* folder, const void* name, uint32_t offset, uint32_t length,
                   const void* source);
// Deleting all of a variable's data deletes the variable.
int BMCSDeleteData(const void* folder, const void* name, uint32_t offset, uint32_t length);
int BMCSOverWriteData(const void* folder, const void* name, uint32_t offset, uint32_t length,
                      const void* source);
int BMCSReadData(const void* folder, const void* name, uint32_t offset, uint32_t length, void* destination);
