// The table-driven digit loops shared by the logarithms, exponentials and
// trigonometric functions of the default back end: pseudo-division of a
// value into factors (1 + 10^-k) or arc tangents of 10^-k, and the sums and
// products that rebuild a result from the quotient digits.
//
// All values are accumulators in the scale of d1 (the carry nibble is the
// tens digit), so every loop works on values below 100. Positions past the
// last digit are simply zero after a shift; tables repeat their entry 23.
#pragma once

#include "numbers/bcd/BcdAccumulator.h"

namespace bcd {

constexpr int QDIGITS = 23;

// Quotient digits q(k0) .. q(k0 + 22) of one pseudo-division.
struct QuotientDigits {
    int k0 = 0;
    unsigned char q[QDIGITS] = {};
};

// 1 and 10 in the scale of d1.
inline constexpr Acc ACC_UNIT = static_cast<Acc>(1) << (4 * 22);
inline constexpr Acc ACC_TEN = static_cast<Acc>(1) << (4 * 23);

// Leading zero digits of a (from d1 on, carry nibble zero); 23 for zero.
int leadingDigitZeros(Acc a);

// Logarithmic pseudo-division over count positions from *k: a is the
// remainder (y - P) * 10^k, p the running product P.
void pd(Acc* a, Acc* p, int* k, unsigned char* q, int count);
// Weighted table sum over count positions starting at index first, last
// position first; acc carries the sum of the later positions.
Acc pm0(const QuotientDigits& qd, int first, int count, const Acc* table, Acc acc);
// pm0 over the three digit words: sum of q(k) * T(k) * 10^-(k - k0).
Acc pm(const QuotientDigits& qd, const Acc* table);
// 23 positions of pd from k0, then pm over log00:
// 10^(k0+1) * log10(y / P0).
Acc logmain(Acc a, Acc p, int k0);

// Pseudo-division by table constants over count positions from *k.
void epd(Acc* a, int* k, unsigned char* q, int count, const Acc* table);
// All 23 positions of epd from qd->k0.
void epdAll(Acc a, QuotientDigits* qd, const Acc* table);
// Multiplicative rebuild for count positions starting at index first, last
// position first.
void epm0(const QuotientDigits& qd, int first, int count, Acc* a, Acc* p);
// epm0 over the three words: (prod (1 + 10^-k)^q(k) - 1) * 10^(k0+1).
Acc epm(const QuotientDigits& qd);

// A small integer (|n| <= 9999) as a working value.
obcd2 smallWorkingInt(int n);

} // namespace bcd
