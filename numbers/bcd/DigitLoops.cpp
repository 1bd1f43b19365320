/*
 * Shift-and-add loops split a value into 23 quotient digits and rebuild a result from them.
 * Splitting runs from k0 upwards and rebuilding runs backwards, so both must use the same k0 and
 * the same 7, 8, 8 grouping.
 */
#include "numbers/bcd/DigitLoops.h"
#include "numbers/bcd/TranscendentalTables.h"

namespace bcd {

int leadingDigitZeros(Acc a) {
    if (a == 0)
        return QDIGITS;
    const uint64_t hi = static_cast<uint64_t>(a >> 64);
    const int lz = hi != 0 ? __builtin_clzll(hi) : 64 + __builtin_clzll(static_cast<uint64_t>(a));
    // The top 32 bits lie above the carry nibble, which the final 1 discounts: ACC_UNIT has 39
    // leading zero bits, giving (39 - 32) / 4 - 1 = 0.
    return (lz - 32) / 4 - 1;
}

void pd(Acc* a, Acc* p, int* k, unsigned char* q, int count) {
    for (int i = 0; i < count; ++i, ++*k) {
        unsigned digit = 0;
        // Subtract before growing p: y - P(1 + 10^-k), scaled by 10^k, is a - P with the old P.
        while (div3(*a, *p)) {
            *a = subzan3(*a, *p);
            *p = addzan1(*p, rshift(*p, *k));
            ++digit;
        }
        q[i] = static_cast<unsigned char>(digit);
        *a = lshift(*a, 1);
    }
}

Acc pm0(const QuotientDigits& qd, int first, int count, const Acc* table, Acc acc) {
    for (int i = first + count - 1; i >= first; --i) {
        // Shifting first leaves position first itself unscaled.
        acc = rshift(acc, 1);
        const Acc t = tableEntry(table, qd.k0 + i);
        for (unsigned n = qd.q[i]; n > 0; --n)
            acc = addzan1(acc, t);
    }
    return acc;
}

Acc pm(const QuotientDigits& qd, const Acc* table) {
    Acc acc = pm0(qd, 15, 8, table, 0);
    acc = pm0(qd, 7, 8, table, acc);
    return pm0(qd, 0, 7, table, acc);
}

Acc logmain(Acc a, Acc p, int k0) {
    QuotientDigits qd;
    qd.k0 = k0;
    // A separate counter advances, so qd.k0 still names the first position for pm.
    int k = k0;
    pd(&a, &p, &k, qd.q, 7);
    pd(&a, &p, &k, qd.q + 7, 8);
    pd(&a, &p, &k, qd.q + 15, 8);
    return pm(qd, log00);
}

void epd(Acc* a, int* k, unsigned char* q, int count, const Acc* table) {
    for (int i = 0; i < count; ++i, ++*k) {
        const Acc t = tableEntry(table, *k);
        unsigned digit = 0;
        while (div3(*a, t)) {
            *a = subzan3(*a, t);
            ++digit;
        }
        q[i] = static_cast<unsigned char>(digit);
        *a = lshift(*a, 1);
    }
}

void epdAll(Acc a, QuotientDigits* qd, const Acc* table) {
    int k = qd->k0;
    epd(&a, &k, qd->q, 7, table);
    epd(&a, &k, qd->q + 7, 8, table);
    epd(&a, &k, qd->q + 15, 8, table);
}

void epm0(const QuotientDigits& qd, int first, int count, Acc* a, Acc* p) {
    for (int i = first + count - 1; i >= first; --i) {
        *a = rshift(*a, 1);
        const int k = qd.k0 + i;
        for (unsigned n = qd.q[i]; n > 0; --n) {
            *a = addzan1(*a, *p);
            *p = addzan1(*p, rshift(*p, k));
        }
    }
}

Acc epm(const QuotientDigits& qd) {
    Acc a = 0;
    // Starting at ten supplies the extra factor in 10^(k0+1): with k0 = 0 and only q[0] = 1, a
    // ends as 10, or (2 - 1) * 10.
    Acc p = ACC_TEN;
    epm0(qd, 15, 8, &a, &p);
    epm0(qd, 7, 8, &a, &p);
    epm0(qd, 0, 7, &a, &p);
    return a;
}

obcd2 smallWorkingInt(int n) {
    obcd2 w{};
    if (n != 0)
        seikika(&w, htod(static_cast<uint32_t>(n < 0 ? -n : n)), ACC_LAST - 1, n < 0);
    return w;
}

} // namespace bcd
