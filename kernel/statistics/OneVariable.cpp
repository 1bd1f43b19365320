#include "kernel/statistics/OneVariable.h"

#include "kernel/common/KernelChecks.h"
#include "kernel/common/KernelErrors.h"
#include "kernel/common/KernelState.h"
#include "kernel/statistics/StatLists.h"
#include "numbers/CalArith.h"
#include "numbers/CalDigitRounding.h"
#include "numbers/CalIntegerConversions.h"
#include "numbers/CalRelations.h"
#include "numbers/CalRounding.h"

namespace {

void setErrors(obcd* record, int from, int to, uint16_t e) {
    for (int k = from; k <= to; ++k) Cal_seterr_OBC(e, &record[k]);
}

int failAll(obcd* record, uint16_t e) {
    setErrors(record, VAR_N, VAR_SAMPLE, e);
    return 1;
}

obcd fromCount(uint32_t n) {
    obcd x;
    Cal_longto_OBC(static_cast<int32_t>(n), &x);
    return x;
}

// Round, then type: the stored form of a statistic.
void finish(obcd* x) {
    Cal_round_OBC(x);
    Cal_STAT_DTYPE(x);
}

// The checks of several lists: every state byte is read before any is
// tested, then the counts, which must agree and lie in 1..9999.
uint16_t checkLists(const CalListRef* const* lists, int k, uint32_t* count) {
    unsigned char state[3] = {};
    for (int i = 0; i < k; ++i)
        if (uint16_t e = StatListState(*lists[i], &state[i])) return e;
    for (int i = 0; i < k; ++i)
        if (uint16_t e = StatStateError(state[i])) return e;
    uint32_t n[3] = {};
    for (int i = 0; i < k; ++i)
        if (uint16_t e = StatListCount(*lists[i], &n[i])) return e;
    for (int i = 0; i < k; ++i)
        if (StatCountError(n[i]) || n[i] != n[0]) return KERR_DIMENSION;
    *count = n[0];
    return 0;
}

// Data far from 1 are summed as x * 10^-k, k the exponent of the largest
// magnitude, so that the squares neither overflow past 1E999 nor vanish
// below 1E-999 while the results themselves are representable. Powers of
// ten are exact and the sums keep their digits at any scale; data within
// 1E-400..1E400 keep k = 0, where no square or sum can leave the range, so
// their results are exactly those of the plain sums in every number mode.
// A value with frequency 0 adds nothing and does not set the scale.
int16_t scaleExponent(const obcd* x, const obcd* f, uint32_t n) {
    constexpr int16_t kPlainRange = 400;
    int16_t k = 0;
    bool any = false;
    for (uint32_t i = 0; i < n; ++i) {
        obcd v = StatPlain(&x[i]);
        if (Cal_jdata_OBC(&v) != CNUM || Cal_relateq0(&v) == REQ) continue;
        if (f) {
            obcd w = StatPlain(&f[i]);
            if (Cal_relateq0(&w) == REQ) continue;
        }
        v = StatPlain(&x[i]);
        const int16_t e = Cal_sexpnt_OBC(&v);
        if (!any || e > k) k = e;
        any = true;
    }
    return (k > kPlainRange || k < -kPlainRange) ? k : 0;
}

// x * 10^-k; anything but a finite number passes as it is.
obcd scaled(const obcd* x, int16_t k) {
    obcd v = StatPlain(x);
    if (k != 0 && Cal_jdata_OBC(&v) == CNUM) Cal_shift_OBC(&v, static_cast<int16_t>(-k));
    return v;
}

// A value of frequency 0 is left out of scaled sums: scaled by another
// value's exponent it could pass 1E999, and infinity times 0 is undefined.
// Unscaled it stays in, as it always was.
bool leftOut(int16_t k, const obcd* w) {
    obcd c = *w;
    return k != 0 && Cal_relateq0(&c) == REQ;
}

// A scaled result back at the data's scale, typed: past 1E999 it is an
// overflow of its own, which leaves the other results standing.
void unscale(obcd* x, int16_t k) {
    if (k != 0 && Cal_jdata_OBC(x) == CNUM) Cal_shift_OBC(x, k);
    Cal_STAT_DTYPE(x);
}

// D = sum of (x - mean)^2, each term times its frequency when f is given;
// x and mean at the scale 10^-k.
uint16_t squaredDeviations(const CalListRef* const* lists, int k, uint32_t n, int16_t scale, const obcd* mean,
                           obcd* d) {
    obcd* x = nullptr;
    obcd* f = nullptr;
    if (StatListValues(*lists[0], n, &x)) return KERR_MEMORY;
    if (k > 1 && StatListValues(*lists[1], n, &f)) return KERR_MEMORY;
    Cal_setn_OBC(0, d);
    for (uint32_t i = 0; i < n; ++i) {
        if (KernelBreakCheck()) return KERR_BREAK;
        obcd t = scaled(&x[i], scale);
        obcd m = *mean;
        Cal_sub_OBC(&t, &m);
        Cal_square_OBC(&t);
        if (f) {
            obcd w = StatPlain(&f[i]);
            if (leftOut(scale, &w)) continue;
            Cal_mul_OBC(&t, &w);
        }
        Cal_add_OBC(d, &t);
    }
    return 0;
}

// sqrt(D / divisor)
obcd deviation(const obcd* d, const obcd* divisor) {
    obcd v = *d;
    obcd q = *divisor;
    Cal_div_OBC(&v, &q);
    Cal_sqrt_OBC(&v);
    return v;
}

} // namespace

int Cal_VarF1(const CalListRef* xl, obcd* record) {
    KernelBusyOn();
    const CalListRef* lists[] = {xl};
    uint32_t n = 0;
    if (uint16_t e = checkLists(lists, 1, &n)) return failAll(record, e);
    record[VAR_N] = fromCount(n);
    obcd* x = nullptr;
    if (StatListValues(*xl, n, &x)) {
        setErrors(record, VAR_MEAN, VAR_SAMPLE, KERR_MEMORY);
        return 0;
    }
    const int16_t scale = scaleExponent(x, nullptr, n);
    obcd s, q;
    Cal_setn_OBC(0, &s);
    Cal_setn_OBC(0, &q);
    for (uint32_t i = 0; i < n; ++i) {
        if (KernelBreakCheck()) return failAll(record, KERR_BREAK);
        obcd v = scaled(&x[i], scale);
        Cal_add_OBC(&s, &v);
        Cal_square_OBC(&v);
        Cal_add_OBC(&q, &v);
    }
    finish(&s);
    Cal_STAT_DTYPE(&q);
    // A failure of the sums themselves (a value that is no number) stops
    // what depends on them; a sum past 1E999 once scaled back does not.
    if (uint16_t e = Cal_werror_OBC(&s)) {
        record[VAR_SUM] = s;
        record[VAR_SUMSQ] = q;
        setErrors(record, VAR_MEAN, VAR_SAMPLE, e);
        return 0;
    }
    obcd mean = s;
    obcd count = record[VAR_N];
    Cal_div_OBC(&mean, &count);
    finish(&mean);
    record[VAR_SUM] = s;
    unscale(&record[VAR_SUM], scale);
    record[VAR_SUMSQ] = q;
    if (Cal_jdata_OBC(&q) == CNUM) unscale(&record[VAR_SUMSQ], static_cast<int16_t>(2 * scale));
    record[VAR_MEAN] = mean;
    unscale(&record[VAR_MEAN], scale);
    uint16_t e = Cal_werror_OBC(&mean);
    if (!e) e = Cal_werror_OBC(&q);
    if (e) {
        setErrors(record, VAR_SUMSQ, VAR_SAMPLE, e);
        return 0;
    }
    obcd d;
    if (uint16_t err = squaredDeviations(lists, 1, n, scale, &mean, &d)) {
        if (err == KERR_BREAK) return failAll(record, err);
        setErrors(record, VAR_MEAN, VAR_SAMPLE, err);
        return 0;
    }
    record[VAR_SIGMA] = deviation(&d, &count);
    finish(&record[VAR_SIGMA]);
    unscale(&record[VAR_SIGMA], scale);
    if (n == 1) {
        Cal_seterr_OBC(KERR_STAT, &record[VAR_SAMPLE]);
        return 0;
    }
    obcd less = fromCount(n - 1);
    record[VAR_SAMPLE] = deviation(&d, &less);
    finish(&record[VAR_SAMPLE]);
    unscale(&record[VAR_SAMPLE], scale);
    return 0;
}

int Cal_VarFn(const CalListRef* xl, const CalListRef* fl, obcd* record) {
    KernelBusyOn();
    const CalListRef* lists[] = {xl, fl};
    uint32_t n = 0;
    if (uint16_t e = checkLists(lists, 2, &n)) return failAll(record, e);
    if (KernelBreakCheck()) return failAll(record, KERR_BREAK);
    obcd total;
    if (Cal_sum_OBC(fl, &total)) return failAll(record, Cal_werror_OBC(&total));
    if (Cal_relateq0(&total) == REQ) return failAll(record, KERR_STAT);

    obcd* x = nullptr;
    obcd* f = nullptr;
    if (StatListValues(*xl, n, &x) || StatListValues(*fl, n, &f)) return failAll(record, KERR_MEMORY);
    const int16_t scale = scaleExponent(x, f, n);
    obcd cn, s, q;
    Cal_setn_OBC(0, &cn);
    Cal_setn_OBC(0, &s);
    Cal_setn_OBC(0, &q);
    for (uint32_t i = 0; i < n; ++i) {
        if (KernelBreakCheck()) return failAll(record, KERR_BREAK);
        obcd w = StatPlain(&f[i]);
        obcd c = w;
        if (Cal_relat0(&c) == RLT) return failAll(record, KERR_DOMAIN);
        Cal_add_OBC(&cn, &w);
        if (leftOut(scale, &w)) continue;
        obcd t = scaled(&x[i], scale);
        obcd u = t;
        Cal_mul_OBC(&t, &w);
        Cal_add_OBC(&s, &t);
        Cal_square_OBC(&u);
        Cal_mul_OBC(&u, &w);
        Cal_add_OBC(&q, &u);
    }
    finish(&cn);
    finish(&s);
    finish(&q);
    record[VAR_N] = cn;
    if (uint16_t e = Cal_werror_OBC(&record[VAR_N])) return failAll(record, e);
    // As for the plain list: only a failure of the scaled sums stops the
    // results after them.
    if (uint16_t e = Cal_werror_OBC(&s)) {
        record[VAR_SUM] = s;
        record[VAR_SUMSQ] = q;
        setErrors(record, VAR_MEAN, VAR_SAMPLE, e);
        return 0;
    }
    if (KernelBreakCheck()) return failAll(record, KERR_BREAK);
    obcd mean = s;
    obcd count = cn;
    Cal_div_OBC(&mean, &count);
    finish(&mean);
    record[VAR_SUM] = s;
    unscale(&record[VAR_SUM], scale);
    record[VAR_SUMSQ] = q;
    if (Cal_jdata_OBC(&q) == CNUM) unscale(&record[VAR_SUMSQ], static_cast<int16_t>(2 * scale));
    record[VAR_MEAN] = mean;
    unscale(&record[VAR_MEAN], scale);
    uint16_t e = Cal_werror_OBC(&mean);
    if (!e) e = Cal_werror_OBC(&q);
    if (e) {
        setErrors(record, VAR_SUMSQ, VAR_SAMPLE, e);
        return 0;
    }
    obcd d;
    if (uint16_t err = squaredDeviations(lists, 2, n, scale, &mean, &d)) {
        if (err == KERR_BREAK) return failAll(record, err);
        setErrors(record, VAR_MEAN, VAR_SAMPLE, err);
        return 0;
    }
    record[VAR_SIGMA] = deviation(&d, &count);
    Cal_STAT_DTYPE(&record[VAR_SIGMA]);
    Cal_round_OBC(&record[VAR_SIGMA]);
    unscale(&record[VAR_SIGMA], scale);
    obcd one;
    Cal_setn_OBC(1, &one);
    obcd c = count;
    const uint16_t rel = Cal_relat(&c, &one);
    if (rel == REQ) {
        Cal_seterr_OBC(KERR_STAT, &record[VAR_SAMPLE]);
        return 0;
    }
    if (rel == RLT) {
        obcd dd = d;
        if (Cal_relat0(&dd) == RGT)
            Cal_seterr_OBC(KERR_NON_REAL, &record[VAR_SAMPLE]);
        else
            Cal_setn_OBC(0, &record[VAR_SAMPLE]);
        return 0;
    }
    if (KernelBreakCheck()) return failAll(record, KERR_BREAK);
    obcd less = count;
    Cal_sub_OBC(&less, &one);
    record[VAR_SAMPLE] = deviation(&d, &less);
    Cal_STAT_DTYPE(&record[VAR_SAMPLE]);
    Cal_round_OBC(&record[VAR_SAMPLE]);
    unscale(&record[VAR_SAMPLE], scale);
    return 0;
}

int Cal_sum_OBC(const CalListRef* list, obcd* sum) {
    uint32_t n = 0;
    uint16_t e = StatCheckList(*list);
    if (!e) e = StatListCount(*list, &n);
    if (!e) e = StatCountError(n);
    obcd* x = nullptr;
    if (!e) e = StatListValues(*list, n, &x);
    if (e) {
        Cal_seterr_OBC(e, sum);
        return 1;
    }
    Cal_setn_OBC(0, sum);
    KernelBusyOn();
    bool nonZero = false;
    for (uint32_t i = 0; i < n; ++i) {
        if (KernelBreakCheck()) {
            Cal_seterr_OBC(KERR_BREAK, sum);
            return 1;
        }
        obcd v = StatPlain(&x[i]);
        Cal_addrnd_OBC(sum, &v);
        v = StatPlain(&x[i]);
        if (Cal_relateq0(&v) == RNE) nonZero = true;
    }
    if (!nonZero) {
        Cal_seterr_OBC(KERR_DIMENSION, sum);
        return 1;
    }
    return Cal_werror_OBC(sum) ? 1 : 0;
}

namespace {

// P = sum of x*y (times f when given), typed; the flag form.
int sumOfProducts(const CalListRef* const* lists, int k, obcd* p) {
    KernelBusyOn();
    uint32_t n = 0;
    if (uint16_t e = checkLists(lists, k, &n)) {
        Cal_seterr_OBC(e, p);
        return 1;
    }
    if (k == 3) {
        obcd total;
        if (Cal_sum_OBC(lists[2], &total)) {
            Cal_seterr_OBC(Cal_werror_OBC(&total), p);
            return 1;
        }
        if (Cal_relateq0(&total) == REQ) {
            Cal_seterr_OBC(KERR_STAT, p);
            return 1;
        }
    }
    obcd* v[3] = {};
    for (int i = 0; i < k; ++i)
        if (StatListValues(*lists[i], n, &v[i])) {
            Cal_seterr_OBC(KERR_MEMORY, p);
            return 1;
        }
    obcd sum;
    Cal_setn_OBC(0, &sum);
    for (uint32_t i = 0; i < n; ++i) {
        if (KernelBreakCheck()) {
            Cal_seterr_OBC(KERR_BREAK, p);
            return 1;
        }
        obcd t = StatPlain(&v[0][i]);
        obcd y = StatPlain(&v[1][i]);
        Cal_mul_OBC(&t, &y);
        if (k == 3) {
            obcd u = StatPlain(&v[2][i]);
            Cal_mul_OBC(&u, &t);
            t = u;
        }
        Cal_add_OBC(&sum, &t);
        if (uint16_t e = Cal_werror_OBC(&sum)) {
            Cal_seterr_OBC(e, p);
            return 1;
        }
    }
    if (uint16_t e = Cal_STAT_DTYPE(&sum)) {
        Cal_seterr_OBC(e, p);
        return 1;
    }
    *p = sum;
    return 0;
}

} // namespace

int Cal_xyF1(const CalListRef* x, const CalListRef* y, obcd* sumxy) {
    const CalListRef* lists[] = {x, y};
    return sumOfProducts(lists, 2, sumxy);
}

int Cal_xyFn(const CalListRef* x, const CalListRef* y, const CalListRef* f, obcd* sumxy) {
    const CalListRef* lists[] = {x, y, f};
    return sumOfProducts(lists, 3, sumxy);
}

uint16_t Cal_intplus_chk(const obcd* src, obcd* dst, uint16_t count, int32_t* total) {
    *total = 0;
    for (uint16_t i = 0; i < count; ++i) {
        if (KernelBreakCheck()) return KERR_BREAK;
        obcd v = StatPlain(&src[i]);
        if (obcd_expword(&v) == 0 && obcd_kind(&v) == 0) {
            dst[i] = v;
            continue;
        }
        if (obcd_kind(&v) != 0) {
            const uint16_t e = Cal_werror_OBC(&v);
            return e ? e : static_cast<uint16_t>(KERR_ARGUMENT);
        }
        obcd c = v;
        if (Cal_relat0(&c) == RLT) return KERR_DOMAIN;
        const int16_t exponent = Cal_sexpnt_OBC(&v);
        if (exponent > 4) return KERR_STAT;
        if (exponent < 0) return KERR_DOMAIN;
        if (Cal_cmpint_OBC(&v)) return KERR_DOMAIN;
        int32_t whole = 0;
        Cal_tolong_OBC(&v, &whole);
        if (whole > 65535) return KERR_STAT;
        dst[i] = v;
        StatSetCount(&dst[i], static_cast<uint16_t>(whole));
        *total += whole;
    }
    return 0;
}

uint16_t Cal_intplus_chk_OBCD(const obcd* src, obcd* dst, uint16_t count, int32_t* total, obcd* sum) {
    const uint16_t integer = Cal_intplus_chk(src, dst, count, total);
    // A break stops here: the real form would poll again and go on.
    if (integer == 0 || integer == KERR_BREAK) return integer;
    *total = -1;
    Cal_setn_OBC(0, sum);
    for (uint16_t i = 0; i < count; ++i) {
        if (KernelBreakCheck()) return KERR_BREAK;
        obcd v = StatPlain(&src[i]);
        if (obcd_expword(&v) == 0 && obcd_kind(&v) == 0) {
            dst[i] = v;
            continue;
        }
        if (obcd_kind(&v) != 0) {
            const uint16_t e = Cal_werror_OBC(&v);
            return e ? e : static_cast<uint16_t>(KERR_ARGUMENT);
        }
        obcd c = v;
        if (Cal_relat0(&c) == RLT) return KERR_DOMAIN;
        const int16_t exponent = Cal_sexpnt_OBC(&v);
        if (exponent > 9) return KERR_STAT;
        if (exponent <= -10) return KERR_DOMAIN;
        dst[i] = v;
        Cal_add_OBC(sum, &v);
    }
    return 0;
}
