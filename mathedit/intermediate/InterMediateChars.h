// Stepping through calculator text and intermediate code, and the byte form
// of codes.
#pragma once

#include <cstdint>

// True when the byte at p is 0x80..0xFE, the first of a 2-byte character.
bool InterMediate_2Byte(const char* p);
// Advances *p by one character (1 or 2 bytes) and returns it.
const char* InterMediate_Inc(const char** p);
// Number of characters from start up to end.
int InterMediate_CharCount(const char* start, const char* end);
// The two bytes at p as a big-endian code.
uint16_t InterMediate_CharToShort(const char* p);
// Writes the code's bytes (exp: the constant e and "^", 3 bytes) and
// returns the position after them.
char* InterMediate_ShortToChar(char* out, uint16_t code);
// 1 when code occurs in the zero-ended code text, with its byte offset:
// codes from 0x8000 match 2-byte characters (exp as its first two bytes),
// smaller ones 1-byte characters.
int InterMediate_SearchCode(const char* text, uint16_t code, int* offset);
// Normalises the character at source into output: direction 2 turns both
// multiplication signs into "*" and the division sign into "/", direction 1
// turns "*" into the multiplication sign. *length gets the source bytes of
// the character; 1 when it converted (output written), else 0.
int InterMediate_ConvIn(const char* source, char* output, int direction, int* length, int flag);
