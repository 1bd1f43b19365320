// The set-up flags: 55 one-byte settings numbered 0-54. Flags 0-51 have a
// global copy that most readers use.
#pragma once

#include "core/SystemHooks.h" // flag numbers, GSETUP_FLAG_COPY_SIZE

// The flag numbers (enum GSetupFlag) are in core/SystemHooks.h, below the
// number formatter and the toolkit that read them.

constexpr int GSETUP_FLAG_COUNT = 55;
// Flags 0-51 have a global copy of GSETUP_FLAG_COPY_SIZE bytes
// (GetGSETUP_FLAG_BUFFER; the size is in core/SystemHooks.h).

// The flag's value 0-255; -1 for a number outside 0-54. Flags 0-39 come from
// the global copy, 40-51 from "StupFLG2" (the copy when it is missing),
// 52-54 from "StupFLG3", which the first read or write makes (a copy of
// them stands in while there is no main memory at all).
int GetGSETUP_FLAG(int n);
// Stores the low 8 bits in the global copy (flags 0-51) and in the flag's
// record. Answers 1 when the record already held that value, 0 when it
// changed, -1 when the number is outside 0-54 or the record could not be
// written (flags 0-51 still take the value in the global copy then).
int SetGSETUP_FLAG(int n, int value);

int GetGSETUP_FLAG_SIZE();
unsigned char* GetGSETUP_FLAG_BUFFER();

// Resets every set-up flag, the financial format and the geometry settings
// to their defaults; -1 when some write failed, else the last write's answer.
int Initial_GSYSTEM_FLAG();

// The byte of "StupFLG3" that holds flag n (0, 2 or 3); -1 for another n.
int GetColorSETUP_FlagPosition(int n);
// Makes "StupFLG3" (2, 0, 0, 0) unless its first byte can be read, and
// answers flag n's default (2 for 52, else 0).
int CreateColorSETUP(int n);
