/*
 * Takes a list, or a list with frequencies, down to one value by sorting a temporary copy and
 * walking to the wanted position. Without frequencies the position follows from the count alone.
 * With frequencies the zero entries are dropped, value and weight are sorted together, and the
 * weights are added up until a quarter or half of the total is reached. Main memory can move, so
 * element addresses are fetched again after a list is created or sorted.
 */
#include "kernel/statistics/Quartiles.h"

#include <cstdint>

#include "cas/kernel/DecimalFraction.h"
#include "core/storage/MCSStore.h"
#include "kernel/common/KernelChecks.h"
#include "kernel/common/KernelErrors.h"
#include "kernel/common/KernelState.h"
#include "kernel/common/KernelTemporary.h"
#include "kernel/statistics/HeapSorts.h"
#include "kernel/statistics/OneVariable.h"
#include "kernel/statistics/StatLists.h"
#include "numbers/CalArith.h"
#include "numbers/CalDigitRounding.h"
#include "numbers/CalIntegerConversions.h"
#include "numbers/CalRelations.h"

namespace {

// Cal_MedFn has its own routine, so quartileFn sees only Q1 and Q3 and may treat anything but Q3
// as Q1.
enum class Which { Q1, Median, Q3 };

constexpr int kQuartileRuleFlag = 34;

int fail(obcd* result, uint16_t e) {
    Cal_seterr_OBC(e, result);
    return 1;
}

int byError(obcd* result) { return Cal_werror_OBC(result) ? 1 : 0; }

// (a + b) / 2, typed and rounded.
obcd meanOf(const obcd& a, const obcd& b) {
    // The arithmetic leaves its result in the first operand, so copies are used and the list
    // elements a and b stay as they are.
    obcd m = StatPlain(&a);
    obcd other = StatPlain(&b);
    obcd two;
    Cal_setn_OBC(2, &two);
    Cal_add_OBC(&m, &other);
    Cal_div_OBC(&m, &two);
    Cal_STAT_DTYPE(&m);
    Cal_round_OBC(&m);
    return m;
}

// The value at 1-based sorted positions by the table of the two rules.
obcd pickSorted(const obcd* x, uint32_t n, Which which, bool onData) {
    auto at = [&](uint32_t p) { return StatPlain(&x[p - 1]); };
    auto mean = [&](uint32_t p) { return meanOf(x[p - 1], x[p]); };
    if (which == Which::Median) return n % 2 ? at((n + 1) / 2) : mean(n / 2);
    // Up to three values the quartiles are the smallest and the largest. This also keeps n = 1
    // away from mean(0), which would read in front of the array.
    if (n <= 3) return which == Which::Q1 ? at(1) : at(n);
    // With 9 values k = 2 and r = 1: the standard rule averages positions 2 and 3 for Q1, 7 and 8
    // for Q3; on data it takes positions 3 and 7. With 10 values both rules give positions 3 and
    // 8.
    const uint32_t k = n / 4, r = n % 4;
    if (which == Which::Q1) {
        if (onData) return r == 0 ? at(k) : at(k + 1);
        return r <= 1 ? mean(k) : at(k + 1);
    }
    switch (r) {
    case 0: return onData ? at(3 * k) : mean(3 * k);
    case 1: return onData ? at(3 * k + 1) : mean(3 * k + 1);
    case 2: return at(3 * k + 2);
    default: return at(3 * k + 3);
    }
}

uint16_t checkAndCount(const CalListRef& x, uint32_t* n) {
    if (uint16_t e = StatCheckList(x)) return e;
    if (uint16_t e = StatListCount(x, n)) return e;
    return StatCountError(*n);
}

int quartileF1(const CalListRef* xl, obcd* result, Which which) {
    if (which != Which::Median) KernelBusyOn();
    uint32_t n = 0;
    if (uint16_t e = checkAndCount(*xl, &n)) return fail(result, e);
    KernelTemporary sorted("sta_cllt");
    if (sorted.CopyOf(*xl)) return fail(result, KERR_MEMORY);
    if (which == Which::Q1 && KernelBreakCheck()) return fail(result, KERR_BREAK);
    if (int e = Cal_sorta_heap1(n, sorted.Folder(), sorted.Name())) return fail(result, static_cast<uint16_t>(e));
    if (which == Which::Q1 && KernelBreakCheck()) return fail(result, KERR_BREAK);
    obcd* x = nullptr;
    if (StatListValues(sorted.Ref(), n, &x)) return fail(result, KERR_MEMORY);
    *result = pickSorted(x, n, which, KernelSetupFlag(kQuartileRuleFlag) != 0);
    if (which != Which::Median && n <= 3) return 0;
    return byError(result);
}

// Both lists checked (every state read before any is tested), the counts
// equal and in 1..9999.
uint16_t checkPair(const CalListRef& x, const CalListRef& f, uint32_t* n) {
    unsigned char sx = 0, sf = 0;
    if (uint16_t e = StatListState(x, &sx)) return e;
    if (uint16_t e = StatListState(f, &sf)) return e;
    if (uint16_t e = StatStateError(sx)) return e;
    if (uint16_t e = StatStateError(sf)) return e;
    uint32_t nx = 0, nf = 0;
    if (uint16_t e = StatListCount(x, &nx)) return e;
    if (uint16_t e = StatListCount(f, &nf)) return e;
    // Only nx needs the range test, as nf must equal it; a count out of range and unequal counts
    // give the same error.
    if (StatCountError(nx) || nx != nf) return KERR_DIMENSION;
    *n = nx;
    return 0;
}

int quartileFn(const CalListRef* xl, const CalListRef* fl, obcd* result, Which which) {
    const bool onData = KernelSetupFlag(kQuartileRuleFlag) != 0;
    KernelBusyOn();
    uint32_t n = 0;
    if (uint16_t e = checkPair(*xl, *fl, &n)) return fail(result, e);
    KernelTemporary values("sta_clq1"), weights("sta_clq2");
    obcd *x = nullptr, *f = nullptr, *v = nullptr, *w = nullptr;
    if (values.CreateList(12, n, MCS_TYPE_REAL) || StatListValues(*xl, n, &x) || StatListValues(*fl, n, &f) ||
        StatListValues(values.Ref(), n, &v))
        return fail(result, KERR_MEMORY);
    int32_t total = 0;
    obcd sum;
    // v, later the home of the values, first receives the checked frequencies. The cast holds
    // because n is at most 9999.
    if (uint16_t e = Cal_intplus_chk_OBCD(f, v, static_cast<uint16_t>(n), &total, &sum)) return fail(result, e);
    const bool integer = total >= 0;
    // Creating a list may move main memory: every address is taken again.
    if (weights.CreateList(12, n, MCS_TYPE_REAL) || StatListValues(*xl, n, &x) ||
        StatListValues(values.Ref(), n, &v) || StatListValues(weights.Ref(), n, &w))
        return fail(result, KERR_MEMORY);
    uint32_t m = 0;
    for (uint32_t i = 0; i < n; ++i) {
        if (KernelBreakCheck()) return fail(result, KERR_BREAK);
        // freq is read before v[m] is written. As m never passes i, packing overwrites only
        // frequencies already used.
        obcd freq = v[i];
        obcd z = StatPlain(&freq);
        if (Cal_relateq0(&z) == REQ) continue;
        v[m] = StatPlain(&x[i]);
        // The whole-number form keeps freq unchanged because StatGetCount later reads the count it
        // carries; the real form stores the share of the total.
        if (integer) {
            w[m] = freq;
        } else {
            obcd p = StatPlain(&freq);
            obcd s = sum;
            Cal_div_OBC(&p, &s);
            w[m] = p;
        }
        ++m;
    }
    if (m == 0) return fail(result, KERR_DIMENSION);
    if (KernelBreakCheck()) return fail(result, KERR_BREAK);
    // Q3 of whole-number frequencies is Q1 seen from the top: sorted downward, the same loop finds
    // it with the same bound.
    const bool descending = integer && which == Which::Q3;
    const CalListRef vr = values.Ref(), wr = weights.Ref();
    if (int e = Cal_sort_heap2(m, &vr, &wr, descending ? 1 : 0)) return fail(result, static_cast<uint16_t>(e));
    if (StatListValues(vr, m, &v) || StatListValues(wr, m, &w)) return fail(result, KERR_MEMORY);

    if (integer) {
        const int64_t N = total;
        if (N == 1) {
            *result = StatPlain(&v[0]);
            return byError(result);
        }
        // u is the size of one half and bound the place of its median. N = 10 gives u = 5 and
        // bound = 3, a single value; N = 8 gives u = 4 and bound = 2, so places 2 and 3 count.
        const int64_t u = N / 2;
        const int64_t bound = u % 2 ? (u + 1) / 2 : u / 2;
        int64_t c = 0;
        for (uint32_t j = 0; j < m; ++j) {
            if (KernelBreakCheck()) return fail(result, KERR_BREAK);
            c += StatGetCount(&w[j]);
            const bool last = j + 1 == m;
            if (u % 2) {
                if (bound <= c) {
                    *result = StatPlain(&v[j]);
                    return byError(result);
                }
                continue;
            }
            // For an even u, a count beyond bound means that both middle places fall on this
            // value. The last entry has no successor, so it also answers alone.
            if (c > bound || (c == bound && last)) {
                *result = StatPlain(&v[j]);
                return byError(result);
            }
            // Place bound ends entry j and the next place opens entry j + 1. On data, N = 8 gives
            // Q1 place 2 but Q3 place 3 from the top, which is sorted position 6; N = 9 gives
            // place 3 for both.
            if (c == bound) {
                if (!onData)
                    *result = meanOf(v[j], v[j + 1]);
                else if (which == Which::Q3 || N % 2)
                    *result = StatPlain(&v[j + 1]);
                else
                    *result = StatPlain(&v[j]);
                return byError(result);
            }
        }
        return fail(result, KERR_DIMENSION);
    }
    if (m == 1) {
        *result = StatPlain(&v[0]);
        return byError(result);
    }
    // Frequencies 0.5, 0.5, 1, 2 have the shares 0.125, 0.125, 0.25, 0.5. The running sum meets
    // 1/4 at the second value, so Q1 is its mean with the third, or on data the second; Q3 is the
    // fourth, where the sum passes 3/4.
    obcd bound;
    Cal_setn_OBC(which == Which::Q3 ? 3 : 1, &bound);
    obcd four;
    Cal_setn_OBC(4, &four);
    Cal_div_OBC(&bound, &four);
    obcd c;
    Cal_setn_OBC(0, &c);
    for (uint32_t j = 0; j < m; ++j) {
        obcd p = StatPlain(&w[j]);
        Cal_add_OBC(&c, &p);
        obcd a = c, b = bound;
        const uint16_t rel = Cal_relat(&a, &b);
        if (rel == RGT) {
            *result = StatPlain(&v[j]);
            return 0;
        }
        if (rel == REQ && j + 1 < m) {
            if (onData) {
                *result = StatPlain(&v[j]);
            } else {
                obcd mean = StatPlain(&v[j]);
                obcd next = StatPlain(&v[j + 1]);
                obcd two;
                Cal_setn_OBC(2, &two);
                Cal_add_OBC(&mean, &next);
                Cal_div_OBC(&mean, &two);
                *result = mean;
            }
            return 0;
        }
    }
    return fail(result, KERR_DIMENSION);
}

// Drops the zero frequencies before the check, unlike quartileFn, and lowers half of the total by
// each weight until it reaches zero or less. Flag 34 has no part in it.
int medianFn(const CalListRef* xl, const CalListRef* fl, obcd* result) {
    uint32_t n = 0;
    if (uint16_t e = checkPair(*xl, *fl, &n)) return fail(result, e);
    KernelTemporary values("sta_cll1"), weights("sta_cll2");
    obcd *x = nullptr, *f = nullptr, *v = nullptr, *w = nullptr;
    if (values.CreateList(12, n, MCS_TYPE_REAL) || weights.CreateList(12, n, MCS_TYPE_REAL) ||
        StatListValues(*xl, n, &x) || StatListValues(*fl, n, &f) || StatListValues(values.Ref(), n, &v) ||
        StatListValues(weights.Ref(), n, &w))
        return fail(result, KERR_MEMORY);
    uint32_t m = 0;
    for (uint32_t i = 0; i < n; ++i) {
        obcd freq = StatPlain(&f[i]);
        // A negative frequency gets through this loop; the check after it refuses it. An entry
        // that has no relation to zero becomes the result itself.
        const uint16_t sign = Cal_relat0(&freq);
        if (sign == RNONE) {
            *result = freq;
            return 1;
        }
        if (KernelBreakCheck()) return fail(result, KERR_BREAK);
        if (sign == REQ) continue;
        v[m] = StatPlain(&x[i]);
        w[m] = StatPlain(&f[i]);
        ++m;
    }
    if (m == 0) return fail(result, KERR_DIMENSION);
    int32_t total = 0;
    obcd sum;
    if (uint16_t e = Cal_intplus_chk_OBCD(w, w, static_cast<uint16_t>(m), &total, &sum)) return fail(result, e);
    const CalListRef vr = values.Ref(), wr = weights.Ref();
    if (int e = Cal_sort_heap2(m, &vr, &wr, 0)) return fail(result, static_cast<uint16_t>(e));
    if (StatListValues(vr, m, &v) || StatListValues(wr, m, &w)) return fail(result, KERR_MEMORY);

    auto meanAt = [&](uint32_t j) {
        *result = j + 1 < m ? meanOf(v[j], v[j + 1]) : StatPlain(&v[j]);
        return byError(result);
    };
    if (total >= 0) {
        // h is what is left to the middle. Counts 2, 1, 2 give h = 2, and 0 after the first entry;
        // the total is odd, so the third place, v[1], is the median. Counts 1, 1 reach 0 with an
        // even total, hence the mean of both.
        int64_t h = total / 2;
        for (uint32_t j = 0; j < m; ++j) {
            if (KernelBreakCheck()) return fail(result, KERR_BREAK);
            h -= StatGetCount(&w[j]);
            if (h > 0) continue;
            if (h < 0 || j + 1 == m) {
                *result = StatPlain(&v[j]);
                return 0;
            }
            if (total % 2) {
                *result = StatPlain(&v[j + 1]);
                return 0;
            }
            return meanAt(j);
        }
        return fail(result, KERR_DIMENSION);
    }
    // Real mode: the total scaled to a whole number by the denominator of
    // its fraction, so that the halving test is exact.
    obcd d, whole = sum, num;
    Cal_setn_OBC(1, &d);
    obcd den;
    if (Cal_decfrac_OBC(&whole, &num, &den) == 0) d = den;
    // A total of 2.5, as 5/2, gives d = 2 and t = 2.5. Frequencies 0.5, 0.75, 1.25 count as 1,
    // 1.5, 2.5; t is 0 after the second, so the second and third values are averaged. Without a
    // fraction d stays 1.
    obcd t = sum;
    Cal_mul_OBC(&t, &d);
    obcd two;
    Cal_setn_OBC(2, &two);
    Cal_div_OBC(&t, &two);
    for (uint32_t j = 0; j < m; ++j) {
        if (KernelBreakCheck()) return fail(result, KERR_BREAK);
        obcd part = StatPlain(&w[j]);
        Cal_mul_OBC(&part, &d);
        Cal_subrnd_OBC(&t, &part);
        obcd c = t;
        const uint16_t sign = Cal_relat0(&c);
        if (sign == RGT) continue;
        if (sign == RLT) {
            *result = StatPlain(&v[j]);
            return 0;
        }
        return meanAt(j);
    }
    return fail(result, KERR_DIMENSION);
}

} // namespace

int Cal_Q1F1(const CalListRef* x, obcd* result) { return quartileF1(x, result, Which::Q1); }
int Cal_MedF1(const CalListRef* x, obcd* result) { return quartileF1(x, result, Which::Median); }
int Cal_Q3F1(const CalListRef* x, obcd* result) { return quartileF1(x, result, Which::Q3); }
int Cal_Q1Fn(const CalListRef* x, const CalListRef* f, obcd* result) { return quartileFn(x, f, result, Which::Q1); }
int Cal_MedFn(const CalListRef* x, const CalListRef* f, obcd* result) { return medianFn(x, f, result); }
int Cal_Q3Fn(const CalListRef* x, const CalListRef* f, obcd* result) { return quartileFn(x, f, result, Which::Q3); }
