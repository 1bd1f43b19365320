/*
 * Finds the smallest and largest value of a list in one pass, comparing each new value with the
 * running minimum and maximum. The plain form reads elements singly and so accepts stored
 * expressions, while the frequency form takes the values of both lists at once. Failures go
 * through failBoth, which fills both outputs with an error; the exception is an unordered element,
 * which is itself the result.
 */
#include "kernel/statistics/MinMax.h"

#include "kernel/common/KernelErrors.h"
#include "kernel/common/KernelListReals.h"
#include "kernel/common/KernelState.h"
#include "kernel/statistics/StatLists.h"
#include "numbers/CalComplex.h"
#include "numbers/CalRelations.h"

namespace {

uint16_t failBoth(obcd* min, obcd* max, uint16_t e) {
    Cal_seterr_OBC(e, min);
    Cal_seterr_OBC(e, max);
    return e;
}

// Element k as a real: a real element, or a stored expression whose value
// is real. 4 for anything else.
uint16_t readReal(const CalListRef& list, uint32_t k, obcd* value) {
    return KernelListReal(list, k, value) != 0 ? static_cast<uint16_t>(KERR_MEMORY) : 0;
}

} // namespace

uint16_t Cal_MinMax(const CalListRef* list, obcd* min, obcd* max) {
    KernelBusyOn();
    // Stored expressions are read one by one, so only the other kinds that
    // are no reals are refused here.
    unsigned char state = 0;
    uint32_t n = 0;
    // The checks run in order and the first error wins. The count is tested before element 0 is
    // read below.
    uint16_t e = StatListState(*list, &state);
    if (!e && (state & 0x02)) e = KERR_DOMAIN;
    if (!e && (state == 0 || (state & (0x04 | 0x08)))) e = KERR_ARGUMENT;
    if (!e) e = StatListCount(*list, &n);
    if (!e) e = StatCountError(n);
    if (e) return failBoth(min, max, e);

    obcd v;
    if (readReal(*list, 0, &v)) return failBoth(min, max, KERR_MEMORY);
    *min = v;
    *max = v;
    for (uint32_t k = 1; k < n; ++k) {
        if (KernelBreakCheck()) return failBoth(min, max, KERR_BREAK);
        if (readReal(*list, k, &v)) return failBoth(min, max, KERR_MEMORY);
        obcd a = v, b = *min;
        uint16_t rel = Cal_relat(&a, &b);
        if (rel == RNONE) {
            *min = v;
            *max = v;
            return Cal_werror_OBC(&v);
        }
        if (rel == RLT) *min = v;
        // Fresh copies are compared, so nothing Cal_relat does to its operands reaches the
        // outputs.
        a = v;
        b = *max;
        rel = Cal_relat(&a, &b);
        if (rel == RNONE) {
            *max = v;
            return Cal_werror_OBC(&v);
        }
        if (rel == RGT) *max = v;
    }
    return 0;
}

uint16_t Cal_MinMax2(const CalListRef* xl, const CalListRef* fl, obcd* min, obcd* max) {
    KernelBusyOn();
    uint32_t nx = 0, nf = 0;
    uint16_t e = StatCheckList(*xl);
    if (!e) e = StatListCount(*xl, &nx);
    if (!e) e = StatCheckList(*fl);
    if (!e) e = StatListCount(*fl, &nf);
    // Both lists are fetched at their own length, but the walk covers the first m pairs.
    const uint32_t m = nx < nf ? nx : nf;
    if (!e) e = StatCountError(m);
    obcd* x = nullptr;
    obcd* f = nullptr;
    if (!e) e = StatListValues(*xl, nx, &x);
    if (!e) e = StatListValues(*fl, nf, &f);
    if (e) return failBoth(min, max, e);

    bool found = false;
    for (uint32_t i = 0; i < m; ++i) {
        if (KernelBreakCheck()) return failBoth(min, max, KERR_BREAK);
        obcd w = StatPlain(&f[i]);
        const uint16_t sign = Cal_relat0(&w);
        // A zero frequency skips the pair before x is looked at. With x = {5, 2, 9} and f = {0, 1,
        // 3} the result is 2 and 9.
        if (sign == REQ) continue;
        if (sign != RGT) {
            failBoth(min, max, KERR_DOMAIN);
            return KERR_STAT;
        }
        const obcd v = StatPlain(&x[i]);
        // The first counted pair sets both outputs, since the pairs before it may have been
        // skipped.
        if (!found) {
            *min = v;
            *max = v;
            found = true;
            continue;
        }
        obcd a = v, b = *min;
        if (Cal_relat(&a, &b) == RLT) *min = v;
        a = v;
        b = *max;
        if (Cal_relat(&a, &b) == RGT) *max = v;
    }
    // Without a single positive frequency there is no minimum, and error 53 is stored and
    // answered.
    return found ? 0 : failBoth(min, max, KERR_STAT);
}
