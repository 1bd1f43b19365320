/*
 * Solves a linear system held in matrices of a folder, and moves single matrix elements between
 * storage and fraction or decimal values. Cal_Equa_Siml reads A and b into a System, solves by one
 * division, by cramer or by factorisation according to n, and stores the answer through
 * writeSolution. The arithmetic stays in complex fractions until that last step; decimals serve
 * before it for comparing sizes. Row exchanges move b together with A, so the unknowns keep their
 * order. The Clib functions at the end pick an element's layout from its stored size.
 */
#include "kernel/regression/LinearSystems.h"

#include <cstring>
#include <utility>
#include <vector>

#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "kernel/common/KernelErrors.h"
#include "kernel/common/KernelState.h"
#include "numbers/CalArith.h"
#include "numbers/CalComplex.h"
#include "numbers/CalComplexAbs.h"
#include "numbers/CalRelations.h"
#include "numbers/Primitives.h"

namespace {

using CFrac = CalComplexFraction;

CFrac zeroFraction() {
    CFrac z{};
    Cal_setn_OBC(0, &z.re.num);
    Cal_setn_OBC(1, &z.re.den);
    z.im = z.re;
    return z;
}

// An answer other than REQ gives false, so a value whose comparison fails counts as not zero;
// cramer needs to tell the two apart and calls Cal_relateq0_CFRA itself.
bool isZero(CFrac v) { return Cal_relateq0_CFRA(&v) == REQ; }

// For a comparison that gave no order: the error x carries, or 27 when it carries none, so the
// failure cannot be returned as 0.
uint16_t errorOr27(obcd x) {
    const uint16_t e = Cal_werror_OBC(&x);
    return e ? e : static_cast<uint16_t>(KERR_CANT_SOLVE);
}

obcd modulus(const cbcd& z) {
    cbcd m = z;
    Cal_abs_CMP(&m);
    return m.re;
}

// S = S - t, and S becomes exactly 0 when it is no larger than t times
// 1E-13: what is left of such a difference is rounding.
uint16_t subtractCancel(CFrac* s, const CFrac& t, bool always = false) {
    // With t = 0 there is nothing to subtract or to cancel. With always set, the caller has
    // subtracted already and just the comparison is wanted.
    if (!always && isZero(t)) return 0;
    if (!always) Cal_sub_CFRA(s, &t);
    cbcd ct, cs;
    Cal_fracto_CMP(&t, &ct);
    Cal_fracto_CMP(s, &cs);
    cbcd eps{};
    Cal_setn_OBC(1, &eps.re);
    Cal_shift_OBC(&eps.re, -13);
    Cal_setn_OBC(0, &eps.im);
    Cal_mul_CMP(&ct, &eps);
    obcd mt = modulus(ct), ms = modulus(cs);
    obcd failing = mt;
    const uint16_t rel = Cal_relat(&failing, &ms);
    if (rel == RNONE) return errorOr27(failing);
    // For t = 5 the limit is 5E-13: a remainder of 2E-13 becomes 0, one of 1E-12 stays. Without
    // this a singular system could keep a tiny pivot where 0 is due and pass for a solvable one.
    if (rel & (REQ | RGT)) *s = zeroFraction();
    return 0;
}

CFrac product(CFrac a, const CFrac& b) {
    Cal_mul_CFRA(&a, &b);
    return a;
}

CFrac quotient(CFrac a, const CFrac& b) {
    Cal_div_CFRA(&a, &b);
    return a;
}

// Applied once an entry's sum is complete, as factor() or a substitution step stores it, not to
// the partial differences inside the loops.
CFrac refrac(CFrac v) {
    Cal_refrac_CFRA(&v);
    return v;
}

// The smallest pivot modulus that still counts.
obcd pivotThreshold() {
    obcd t;
    Cal_setn_OBC(1, &t);
    Cal_shift_OBC(&t, alg_get_obcd_mode() == 1 ? -999 : -299);
    return t;
}

// factor() overwrites a with its factors, so the coefficients are gone afterwards. Row r of a and
// b[r] must stay the same equation, which pivot() ensures by exchanging both.
struct System {
    uint32_t n = 0;
    std::vector<CFrac> a; // row-major n x n
    std::vector<CFrac> b;
    uint16_t exchanges = 0;
    CFrac& at(uint32_t r, uint32_t c) { return a[r * n + c]; }

    // Partial pivoting on column k: the first row of largest modulus.
    uint16_t pivot(uint32_t k) {
        auto mod = [](CFrac v) {
            Cal_abs_CFRA(&v);
            obcd m;
            Cal_fracto_OBC(&v.re, &m);
            return m;
        };
        uint32_t p = k;
        obcd best = mod(at(k, k));
        for (uint32_t r = k + 1; r < n; ++r) {
            obcd m = mod(at(r, k));
            obcd c = m, d = best;
            const uint16_t rel = Cal_relat(&c, &d);
            if (rel == RNONE) return errorOr27(c);
            // The strict comparison keeps the earlier row on a tie: moduli 3, 5, 5 choose the
            // second.
            if (rel == RGT) {
                best = m;
                p = r;
            }
        }
        obcd c = best, limit = pivotThreshold();
        const uint16_t rel = Cal_relat(&c, &limit);
        if (rel == RNONE) return errorOr27(c);
        if (rel == RLT) return KERR_NO_SOLUTION;
        if (p == k) return 0;
        ++exchanges;
        // The whole row moves, the finished part of L left of column k as well as the coefficients
        // still to be treated, because later sums combine both.
        for (uint32_t col = 0; col < n; ++col) std::swap(at(k, col), at(p, col));
        std::swap(b[k], b[p]);
        return 0;
    }

    // Crout: L in and below the diagonal, U with a unit diagonal above.
    uint16_t factor() {
        // pivot(0) must have run, since row 0 is divided by at(0, 0) straight away. Rows (4, 2,
        // 0), (2, 3, 1), (0, 2, 5) become (4, 1/2, 0), (2, 2, 1/2), (0, 2, 4): for instance 3 -
        // 2·1/2 = 2 in the middle.
        const CFrac l00 = at(0, 0);
        for (uint32_t i = 1; i < n; ++i) at(0, i) = refrac(quotient(at(0, i), l00));
        for (uint32_t h = 1; h + 1 < n; ++h) {
            // Column h of L comes first, as its entries are the candidates for pivot(h); row h of
            // U is then divided by the one chosen.
            for (uint32_t m = h; m < n; ++m) {
                CFrac s = at(m, h);
                for (uint32_t o = 0; o < h; ++o)
                    if (uint16_t e = subtractCancel(&s, product(at(m, o), at(o, h)))) return e;
                at(m, h) = refrac(s);
            }
            if (uint16_t e = pivot(h)) return e;
            if (KernelBreakCheck()) return KERR_BREAK;
            for (uint32_t u = h + 1; u < n; ++u) {
                CFrac s = at(h, u);
                for (uint32_t o = 0; o < h; ++o)
                    if (uint16_t e = subtractCancel(&s, product(at(h, o), at(o, u)))) return e;
                s = isZero(at(h, h)) ? zeroFraction() : quotient(s, at(h, h));
                at(h, u) = refrac(s);
            }
        }
        CFrac s = at(n - 1, n - 1);
        for (uint32_t g = 0; g + 1 < n; ++g)
            if (uint16_t e = subtractCancel(&s, product(at(n - 1, g), at(g, n - 1)))) return e;
        at(n - 1, n - 1) = refrac(s);
        // The test for exact 0 relies on subtractCancel having cleared rounding remains. The
        // dependent rows (1, 2, 3), (4, 5, 6), (7, 8, 9) end here with 18.
        return isZero(s) ? KERR_NO_SOLUTION : 0;
    }
};

// The entries of a matrix as fractions: 4 when it cannot be read, 27 when
// it is not uniformly real or complex, 8 for an entry that is no number.
uint16_t readMatrix(const char* folder, const char* name, uint32_t rows, uint32_t columns, std::vector<CFrac>* out) {
    unsigned char state = 0;
    if (ClibChkMatState(folder, name, &state)) return KERR_MEMORY;
    if (state != 1 && state != 2) return KERR_CANT_SOLVE;
    out->resize(static_cast<size_t>(rows) * columns);
    for (uint32_t r = 0; r < rows; ++r)
        for (uint32_t c = 0; c < columns; ++c) {
            cbcd z;
            if (ClibGetCMatData(folder, name, r, c, &z)) return KERR_MEMORY;
            if (Cal_jdata_OBC(&z.re) != CNUM || Cal_jdata_OBC(&z.im) != CNUM) return KERR_ARGUMENT;
            Cal_cbcto_CFRA(&z, &(*out)[r * columns + c]);
        }
    return 0;
}

// Every component is converted and checked before the first is stored, so a solution with an
// undefined or infinite component answers 27 and leaves the matrix untouched.
uint16_t writeSolution(const char* folder, const char* name, const std::vector<CFrac>& x) {
    std::vector<cbcd> values(x.size());
    for (size_t j = 0; j < x.size(); ++j) {
        Cal_fracto_CMP(&x[j], &values[j]);
        if (Cal_jdata_OBC(&values[j].re) != CNUM || Cal_jdata_OBC(&values[j].im) != CNUM) return KERR_CANT_SOLVE;
    }
    for (size_t j = 0; j < x.size(); ++j)
        if (ClibSetCMatData(folder, name, static_cast<uint32_t>(j), 0, &values[j])) return KERR_MEMORY;
    return 0;
}

// With d = a00·a11 - a01·a10, x0 = (a11·b0 - a01·b1)/d and x1 = -(a10·b0 - a00·b1)/d. For 2x + y =
// 5 and x + 3y = 10: d = 5, x0 = 3 - 2 = 1, x1 = -(1 - 4) = 3.
uint16_t cramer(System& s, std::vector<CFrac>* x) {
    const CFrac t = product(s.at(0, 1), s.at(1, 0));
    CFrac d = product(s.at(0, 0), s.at(1, 1));
    Cal_sub_CFRA(&d, &t);
    // The difference is already taken; this call applies the cancellation test alone, so a
    // determinant that is mere rounding counts as 0.
    if (uint16_t e = subtractCancel(&d, t, true)) return e;
    CFrac z = d;
    const uint16_t zero = Cal_relateq0_CFRA(&z);
    if (zero == REQ) return KERR_NO_SOLUTION;
    if (zero != RNE) return errorOr27(z.re.num);
    CFrac x0 = product(quotient(s.at(1, 1), d), s.b[0]);
    const CFrac t0 = product(quotient(s.at(0, 1), d), s.b[1]);
    Cal_sub_CFRA(&x0, &t0);
    CFrac x1 = product(quotient(s.at(1, 0), d), s.b[0]);
    const CFrac t1 = product(quotient(s.at(0, 0), d), s.b[1]);
    Cal_sub_CFRA(&x1, &t1);
    Cal_minus_CFRA(&x1);
    *x = {x0, x1};
    return 0;
}

} // namespace

uint16_t Cal_Equa_Siml(uint16_t n, const char* folder, const char* an, const char* bn, const char* xn) {
    KernelBusyOn();
    if (n == 0) return KERR_CANT_SOLVE;
    System s;
    s.n = n;
    if (uint16_t e = readMatrix(folder, an, n, n, &s.a)) return e;
    if (uint16_t e = readMatrix(folder, bn, n, 1, &s.b)) return e;
    std::vector<CFrac> x(n);
    if (n == 1) {
        if (isZero(s.a[0])) return KERR_NO_SOLUTION;
        x[0] = refrac(quotient(s.b[0], s.a[0]));
        return writeSolution(folder, xn, x);
    }
    if (n == 2) {
        if (uint16_t e = cramer(s, &x)) return e;
        return writeSolution(folder, xn, x);
    }
    if (uint16_t e = s.pivot(0)) return e;
    if (KernelBreakCheck()) return KERR_BREAK;
    if (uint16_t e = s.factor()) return e;
    if (KernelBreakCheck()) return KERR_BREAK;
    std::vector<CFrac> y(n);
    y[0] = refrac(quotient(s.b[0], s.at(0, 0)));
    // Forward substitution, L y = b, with b in the exchanged row order. For the example in
    // factor(), b = (8, 9, 9) gives y = (2, 5/2, 1).
    for (uint32_t k = 1; k < n; ++k) {
        CFrac acc = s.b[k];
        for (uint32_t j = 0; j < k; ++j)
            if (uint16_t e = subtractCancel(&acc, product(s.at(k, j), y[j]))) return e;
        y[k] = refrac(quotient(acc, s.at(k, k)));
    }
    x[n - 1] = y[n - 1];
    // Back substitution, U x = y; the diagonal of U is 1, so nothing is divided. The unsigned k is
    // tested before it is lowered, so the body sees n - 2 down to 0. The example ends with x = (1,
    // 2, 1).
    for (uint32_t k = n - 1; k-- > 0;) {
        CFrac acc = y[k];
        for (uint32_t j = k + 1; j < n; ++j)
            if (uint16_t e = subtractCancel(&acc, product(s.at(k, j), x[j]))) return e;
        x[k] = refrac(acc);
    }
    return writeSolution(folder, xn, x);
}

// The size alone decides the layout: from 48 bytes on both parts are read, from 24 on the real
// part, and a smaller element answers 25.
int ClibGetFMatData(const char* folder, const char* name, uint32_t row, uint32_t column, CalComplexFraction* value) {
    uint32_t size = 0;
    unsigned char* data = nullptr;
    int type = 0;
    if (int e = ClibGetMatElementInfo(folder, name, row, column, &size, &data, &type)) return e;
    if (size >= sizeof(CFrac)) {
        std::memcpy(value, data, sizeof(CFrac));
    } else if (size >= sizeof(CalFraction)) {
        std::memcpy(&value->re, data, sizeof(CalFraction));
        value->im = zeroFraction().im;
    } else {
        return 25;
    }
    return 0;
}

int ClibSetFMatData(const char* folder, const char* name, uint32_t row, uint32_t column,
                    const CalComplexFraction* value) {
    uint32_t size = 0;
    unsigned char* data = nullptr;
    if (int e = ClibGetMatElementInfo(folder, name, row, column, &size, &data, nullptr)) return e;
    obcd im = value->im.num;
    im.b[9] = 0;
    const bool whole = size == sizeof(CFrac) || (Cal_werror_OBC(&im) == 0 && Cal_relateq0(&im) != REQ);
    // The short form stores the first 24 bytes of value, so re must remain its leading member.
    return ClibSetMatData(folder, name, whole ? sizeof(CFrac) : sizeof(CalFraction), row, column,
                          MCS_TYPE_EXPRESSION, value);
}

int ClibGetCMatData(const char* folder, const char* name, uint32_t row, uint32_t column, cbcd* value) {
    uint32_t size = 0;
    unsigned char* data = nullptr;
    int type = 0;
    if (int e = ClibGetMatElementInfo(folder, name, row, column, &size, &data, &type)) return e;
    if (size >= sizeof(cbcd) && type == MCS_TYPE_COMPLEX) {
        std::memcpy(value, data, sizeof(cbcd));
    } else if (size >= sizeof(obcd)) {
        std::memcpy(&value->re, data, sizeof(obcd));
        Cal_setn_OBC(0, &value->im);
    } else {
        return 25;
    }
    return 0;
}

int ClibSetCMatData(const char* folder, const char* name, uint32_t row, uint32_t column, const cbcd* value) {
    uint32_t size = 0;
    unsigned char* data = nullptr;
    if (int e = ClibGetMatElementInfo(folder, name, row, column, &size, &data, nullptr)) return e;
    cbcd z = *value;
    // An element already 24 bytes long keeps the complex form even for a real value; otherwise the
    // value decides. Cal_dtype works on a copy because value is const.
    if (size == sizeof(cbcd) || Cal_dtype(&z) == CCOMP)
        return ClibSetMatData(folder, name, sizeof(cbcd), row, column, MCS_TYPE_COMPLEX, value);
    return ClibSetMatData(folder, name, sizeof(obcd), row, column, MCS_TYPE_REAL, &value->re);
}
