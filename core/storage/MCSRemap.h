// Moving a main-memory block between byte orders and base addresses. The
// block's head holds five device addresses (free top, current folder, free
// end, allocation bottom, program counter) and each of the 134 folder
// records the device address of its area (bytes 8 to 11).
#pragma once

#include <cstdint>

constexpr int MCS_HEAD_WORDS = 5;

// Swap, in place, the five head words / the 134 folder area words of a
// block (the active one when block is null).
void BMCSSwapSpecial(unsigned char* block = nullptr);
void BMCSSwapFolders(unsigned char* block = nullptr);

// Relocates the active block, freshly read, from the base address it was
// saved at to the active one and re-derives its allocation state. The
// head and folder words are byte-swapped first unless the head's fourth
// word already reads as base + 0x80000. 0, or 255 when a relocated address
// does not lie in the block (the block is then not usable).
int BMCSRemapByteSwapped(uint32_t base);
// The same for a block whose head and folder words are in host order.
int BMCSRemapLegacy(uint32_t base);
