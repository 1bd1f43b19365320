// Integrity checks of the main-memory block. Findings are the numbers
// 192 to 210; 0 when consistent.
#pragma once

#include <cstdint>

// Checks folder n and gives its variable count and bytes (20 + size summed
// over its entries).
int MCSGetFolderCapaAndChk(int n, uint32_t* count, uint32_t* bytes);
// Checks the whole block; the failing folder's number in folder.
int BMCSMemoryCheck(int* folder);
void VerifiedMemoryCheck();
