// The uniform random generator: Park-Miller's minimal standard step
// x -> 16807 x mod (2^31 - 1) in BCD arithmetic with Schrage's
// decomposition. Its state lives in two reals of folder "system" named by
// 2-byte codes, so a sequence continues across calculations: the seed (0:
// mix the clock in at every call; 1 to 9: a user's seed) and the state (-1:
// freshly seeded, else the last output). The clock that the seed 0 mixes
// in comes from KernelClock and KernelBreakCount. Not fit for secrets.
#pragma once

#include <cstdint>

#include "numbers/obcd.h"

// The next number in (0, 1) with at most 10 significant digits; missing
// seed variables are first created as Cal_Inintial does. Returns 0, 4 when
// a variable cannot be read or written, 8 or 28 for a damaged state,
// or the error a variable holds (copied into out).
int Cal_RandomMain(obcd* out);
// mode 1: a whole number from a to b inclusive (a < b, both whole, below
// 1E+10 in size; else 8). Any other mode: as Cal_RandomMain.
int Cal_Random(int mode, const obcd* a, const obcd* b, obcd* out);
// Stores the seed n (a whole number from 0 to 9, else 8, written into n,
// nothing stored) and restarts the sequence; 4 when a variable cannot be
// written.
int Cal_RandSeed(obcd* n);
// Seed 0 and state -1, as the system data's initialisation sets them.
int Cal_Inintial();
// The core step from the seed and the state: out and state receive the
// next number.
int Cal_Randomize(const obcd* seed, obcd* state, obcd* out);

// x (a whole number from -2147483648 to 2147483647, else 28) as 32 bits
// of two's complement, bits[0] the lowest.
int Cal_OBCD2BIN(const obcd* x, int16_t bits[32]);
// The 32 bits back to a signed whole number.
void Cal_BIN2OBCD(const int16_t bits[32], obcd* x);
// a = a XOR b on their 32-bit forms.
int Cal_xorbit_OBC(obcd* a, obcd* b);
