/*
 * Finds the n complex roots of a polynomial whose coefficients lie in a stored list, highest power
 * first, and writes the distinct roots and their multiplicities to two more lists. Cal_Equa_Poly
 * reads and normalises the coefficients, then takes one root at a time by Laguerre's method
 * (Cal_lauger), tidies it against the given polynomial (Cal_reform) and divides it out of the
 * working copy. Once all the roots are known they are tidied again, sorted, merged and stored. Two
 * coefficient orders are in use: the given list starts at x^n, while the monic working array has
 * index k for x^k. Functions report 0 for success and an error number otherwise, except for the
 * yes/no helpers and Cal_Rf_defrac, where a nonzero result is the good case.
 */
#include "cas/solve/PolynomialEquation.h"

#include <algorithm>
#include <vector>

#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/DecimalFraction.h"
#include "core/SystemHooks.h"
#include "core/storage/ClibList.h"
#include "core/storage/MCSStore.h"
#include "core/storage/MCSVariables.h"
#include "numbers/Cal.h"

namespace {

void pe_negate(cbcd* z) {
    Cal_minus_OBC(&z->re);
    Cal_minus_OBC(&z->im);
}

// Sums whose size falls below 1E-14 of the term added are cancellation noise.
obcd pe_epsilon() {
    obcd e;
    Cal_setn_OBC(1, &e);
    Cal_shift_OBC(&e, -14);
    return e;
}

cbcd pe_cnum(int re, int im = 0) {
    cbcd z;
    Cal_longto_OBC(re, &z.re);
    Cal_longto_OBC(im, &z.im);
    return z;
}

// Cal_abs_CMP leaves the modulus in the real part. It overwrites its argument, so it works on a
// copy, as the other helpers here do with their const inputs.
obcd pe_modulus(const cbcd& z) {
    cbcd t = z;
    Cal_abs_CMP(&t);
    return t.re;
}

bool pe_is_zero(const cbcd& z) {
    obcd re = z.re, im = z.im;
    return Cal_relateq0(&re) == REQ && Cal_relateq0(&im) == REQ;
}

bool pe_is_number(obcd x) { return Cal_jdata_OBC(&x) == CNUM; }

bool pe_both_numbers(const cbcd& z) { return pe_is_number(z.re) && pe_is_number(z.im); }

// |a| compared with |b|: REQ, RLT, RGT, or RNONE.
uint16_t pe_relat_cmp(const cbcd& a, const cbcd& b) {
    obcd ma = pe_modulus(a), mb = pe_modulus(b);
    return Cal_relat(&ma, &mb);
}

// s = s + w or s - w, then the cancellation rule against w.
uint16_t pe_add_cancel(cbcd* s, const cbcd& w, bool subtract) {
    cbcd t = w;
    if (uint16_t e = subtract ? Cal_sub_CMP(s, &t) : Cal_add_CMP(s, &t)) return e;
    if (pe_is_zero(*s)) return 0;
    cbcd scaled = w;
    cbcd eps{pe_epsilon(), {}};
    Cal_setn_OBC(0, &eps.im);
    Cal_mul_CMP(&scaled, &eps);
    const uint16_t r = pe_relat_cmp(scaled, *s);
    if (r == RNONE) {
        obcd re = scaled.re;
        const uint16_t carried = Cal_jdata_OBC(&re) == CERR ? Cal_werror_OBC(&re) : 0;
        return carried ? carried : 27;
    }
    if (r & (REQ | RGT)) *s = pe_cnum(0);
    return 0;
}

uint16_t pe_mul(cbcd* a, const cbcd& b) {
    cbcd t = b;
    return Cal_mul_CMP(a, &t);
}

uint16_t pe_div(cbcd* a, const cbcd& b) {
    cbcd t = b;
    return Cal_div_CMP(a, &t);
}

// The error number that a value carries in its real part, else 0.
uint16_t pe_carried_error(const cbcd& z) {
    obcd re = z.re;
    return Cal_jdata_OBC(&re) == CERR ? Cal_werror_OBC(&re) : 0;
}

// p(x), p'(x) and p''(x)/2 of the monic working polynomial.
uint16_t pe_horner(const cbcd* a, int m, const cbcd& x, cbcd* b, cbcd* d, cbcd* f) {
    *b = a[m];
    *d = pe_cnum(0);
    *f = pe_cnum(0);
    for (int j = m - 1; j >= 0; --j) {
        cbcd t = *d;
        if (uint16_t e = pe_mul(f, x)) return e;
        if (uint16_t e = pe_add_cancel(f, t, false)) return e;
        t = *b;
        if (uint16_t e = pe_mul(d, x)) return e;
        if (uint16_t e = pe_add_cancel(d, t, false)) return e;
        if (uint16_t e = pe_mul(b, x)) return e;
        if (uint16_t e = pe_add_cancel(b, a[j], false)) return e;
    }
    return 0;
}

// e^(i*t) for a whole t, radians.
cbcd pe_unit_circle(int t) {
    cbcd z = pe_cnum(t);
    Cal_longto_OBC(t, &z.im);
    Cal_cos_OBC(&z.re, 1);
    Cal_sin_OBC(&z.im, 1);
    return z;
}

// The argument counts hundredths: 75 gives 0.75.
cbcd pe_decimal(int tenths) {
    cbcd z = pe_cnum(tenths);
    Cal_shift_OBC(&z.re, -2);
    return z;
}

// Given coefficient list read into memory (highest power first).
uint16_t pe_read_coefficients(const char* folder, const char* name, int n, std::vector<cbcd>* out) {
    out->resize(n + 1);
    for (int i = 0; i <= n; ++i)
        if (ClibGetCListData(folder, name, static_cast<uint32_t>(i), &(*out)[i])) return 4;
    return 0;
}

// |P(c)| of the given polynomial.
uint16_t pe_residual(const cbcd* coefficients, int n, const cbcd& c, obcd* out) {
    cbcd p = coefficients[0];
    for (int i = 1; i <= n; ++i) {
        if (uint16_t e = pe_mul(&p, c)) return e;
        if (uint16_t e = pe_add_cancel(&p, coefficients[i], false)) return e;
    }
    *out = pe_modulus(p);
    return 0;
}

// Digits before the decimal point: 250 has exponent 2 and counts 3, and zero counts 0.
int pe_digit_count(obcd v) {
    if (Cal_relateq0(&v) == REQ) return 0;
    return Cal_sexpnt_OBC(&v) + 1;
}

// One part replaced by a fraction of at most 5 digits; false when none.
bool pe_defrac_part(obcd* part) {
    obcd v = *part;
    const int negative = Cal_relat0(&v) == RLT;
    Cal_abs_OBC(&v);
    obcd num, den;
    if (Cal_decfrac_OBC(&v, &num, &den)) return false;
    if (pe_digit_count(v) + pe_digit_count(num) + pe_digit_count(den) > 5) return false;
    Cal_abs_OBC(&num);
    if (Cal_div_OBC(&num, &den)) return false;
    if (Cal_add_OBC(&v, &num)) return false;
    if (negative) Cal_minus_OBC(&v);
    *part = v;
    return true;
}

void pe_round6(cbcd* z) {
    // Seven asks for six significant digits.
    Cal_cintx_OBC(&z->re, 7);
    Cal_cintx_OBC(&z->im, 7);
}

bool pe_less_real(const cbcd& a, const cbcd& b) {
    obcd x = a.re, y = b.re;
    return Cal_relat(&x, &y) == RLT;
}

bool pe_equal_parts(const cbcd& a, const cbcd& b) {
    obcd x = a.re, y = b.re, u = a.im, v = b.im;
    return Cal_relateq(&x, &y) == REQ && Cal_relateq(&u, &v) == REQ;
}

bool pe_is_real_root(const cbcd& z) {
    obcd im = z.im;
    return Cal_relateq0(&im) == REQ;
}

void pe_delete_lists(const char* folder, const char* a, const char* b, const char* c) {
    BMCSDeleteVariable(folder, a);
    BMCSDeleteVariable(folder, b);
    BMCSDeleteVariable(folder, c);
}

// Sorted roots (real first, ascending; then by real and imaginary part),
// equal roots merged, written with their multiplicities.
int pe_arrange(const char* folder, const char* roots, const char* multiplicities, std::vector<cbcd> r) {
    const int n = static_cast<int>(r.size());
    std::stable_sort(r.begin(), r.end(), [](const cbcd& a, const cbcd& b) {
        const bool ra = pe_is_real_root(a), rb = pe_is_real_root(b);
        if (ra != rb) return ra;
        if (pe_less_real(a, b)) return true;
        if (pe_less_real(b, a)) return false;
        if (ra) return false;
        obcd x = a.im, y = b.im;
        return Cal_relat(&x, &y) == RLT;
    });
    int out = 0;
    for (int i = 0; i < n;) {
        int j = i + 1;
        while (j < n && pe_equal_parts(r[i], r[j])) ++j;
        const int32_t run = j - i;
        if (ClibSetCListData(folder, roots, static_cast<uint32_t>(out), &r[i])) return 4;
        if (ClibSetListData(folder, multiplicities, 4, static_cast<uint32_t>(out), MCS_TYPE_EXPRESSION, &run))
            return 4;
        ++out;
        i = j;
    }
    const cbcd zero = pe_cnum(0);
    const int32_t none = 0;
    // The places freed by merging are filled up to n, so nothing from an earlier use of the lists
    // remains; multiplicity 0 marks a place that holds no root.
    for (; out < n; ++out) {
        if (ClibSetCListData(folder, roots, static_cast<uint32_t>(out), &zero)) return 4;
        if (ClibSetListData(folder, multiplicities, 4, static_cast<uint32_t>(out), MCS_TYPE_EXPRESSION, &none))
            return 4;
    }
    return 0;
}

// Returns 4 when a list cannot be read or written, 8 when the leading coefficient is zero or the
// division by it fails, 27 when a final root is not a number, and otherwise the error of the step
// that failed.
int pe_find_roots(int n, const char* folder, const char* coefficients, const char* roots, const char* multiplicities) {
    std::vector<cbcd> given;
    if (pe_read_coefficients(folder, coefficients, n, &given)) return 4;
    if (pe_is_zero(given[0])) return 8;
    // The monic working copy, a[k] the coefficient of x^k.
    std::vector<cbcd> a(n + 1);
    // Dividing by the leading coefficient also reverses the order: 2, -6, 4 for 2x^2 - 6x + 4
    // becomes a = {2, -3, 1}.
    for (int i = 0; i <= n; ++i) {
        cbcd q = given[i];
        if (pe_div(&q, given[0]) || !pe_both_numbers(q)) return 8;
        a[n - i] = q;
    }
    obcd bound;
    Cal_setn_OBC(1, &bound);
    Cal_shift_OBC(&bound, -10);
    std::vector<cbcd> found(n);
    for (int m = n; m >= 1; --m) {
        cbcd x = pe_cnum(0);
        int16_t iterations = 0;
        if (uint16_t e = Cal_lauger(a.data(), m, &x, &iterations, &bound)) return e;
        CASBreakCheck0();
        // The root is tidied against the given polynomial and not the reduced one, which already
        // carries the rounding of earlier divisions. It must happen before the division below, so
        // that the cleaner value is the one divided out.
        if (uint16_t e = Cal_reform(given.data(), n, &x, 0)) return e;
        found[m - 1] = x;
        // Synthetic division by (z - x); the remainder is dropped.
        cbcd p = a[m];
        // Each quotient coefficient moves into the place below its source, so the array stays
        // monic with degree m - 1. With a = {2, -3, 1} and x = 1 it becomes {-2, 1} in the lower
        // places, which is x - 2.
        for (int k = m - 1; k >= 0; --k) {
            const cbcd t = a[k];
            a[k] = p;
            if (uint16_t e = pe_mul(&p, x)) return e;
            if (uint16_t e = pe_add_cancel(&p, t, false)) return e;
        }
    }
    // Mode 1 lets a rounded or fractional form win when its residual is no worse, so that copies
    // of a multiple root can come out identical and be merged.
    for (int j = 0; j < n; ++j) {
        if (Cal_reform(given.data(), n, &found[j], 1) || !pe_both_numbers(found[j])) return 27;
    }
    return pe_arrange(folder, roots, multiplicities, std::move(found));
}

} // namespace

// Laguerre's method from the start value in *x, for a[k] the coefficient of x^k. It ends when p(x)
// is exactly zero, when the step is at most *bound relative to x, or after 240 rounds with the
// best point seen. Degree 1 is solved directly as -a[0]/a[1].
uint16_t Cal_lauger(const cbcd* a, int m, cbcd* x, int16_t* iterations, const obcd* bound) {
    if (m == 1) {
        cbcd q = a[0];
        pe_div(&q, a[1]);
        pe_negate(&q);
        *x = q;
        *iterations = 1;
        return pe_carried_error(*x);
    }
    // Share of the step, in hundredths, used in every tenth round, chosen by (it / 10) % 8: round
    // 10 uses 0.50 and round 30 uses 0.75. Uneven steps break a cycle that full steps could repeat
    // for ever.
    static const int phiHundredths[8] = {0, 50, 25, 75, 13, 38, 62, 88};
    obcd bestModulus;
    Cal_setn_OBC(0, &bestModulus);
    cbcd best = *x;
    int perturbations = 0, stagnation = 0;
    cbcd mm = pe_cnum(m), m1 = pe_cnum(m - 1);
    for (int it = 1; it <= 240; ++it) {
        *iterations = static_cast<int16_t>(it);
        const obcd r = pe_modulus(*x);
        cbcd b, d, f;
        if (uint16_t e = pe_horner(a, m, *x, &b, &d, &f)) return e;
        obcd mb = pe_modulus(b);
        // This is also the way out for a root at 0, because the relative step test below is
        // skipped while x is zero.
        if (Cal_relateq0(&mb) == REQ) return 0;
        if (it == 1 || Cal_relat(&mb, &bestModulus) == RLT) {
            bestModulus = mb;
            best = *x;
        }
        CASBreakCheck0();
        // H = d^2 - 2fb; T = mH - d^2; S = sqrt((m - 1) T).
        cbcd d2 = d;
        if (uint16_t e = pe_mul(&d2, d)) return e;
        cbcd fb2 = f;
        pe_mul(&fb2, b);
        pe_mul(&fb2, pe_cnum(2));
        cbcd h = d2;
        if (uint16_t e = pe_add_cancel(&h, fb2, true)) return e;
        cbcd t = h;
        pe_mul(&t, mm);
        if (uint16_t e = pe_add_cancel(&t, d2, true)) return e;
        cbcd s = t;
        pe_mul(&s, m1);
        if (uint16_t e = Cal_sqrt_CMP(&s, 2)) return e;
        // The larger of the two quotients gives the shorter step m/g. For x^2 - 3x + 2 at x = 3,
        // with b = 2, d = 3 and f = 1, H is 5, T is 1 and S is 1; g is then 2 rather than 1, the
        // step is 1, and x1 = 2 is a root.
        cbcd g1 = d, g2 = d;
        if (uint16_t e = pe_add_cancel(&g1, s, false)) return e;
        if (uint16_t e = pe_add_cancel(&g2, s, true)) return e;
        pe_div(&g1, b);
        pe_div(&g2, b);
        const cbcd g = pe_relat_cmp(g1, g2) == RLT ? g2 : g1;
        cbcd delta;
        bool detour;
        obcd mg = pe_modulus(g);
        if (Cal_relat0(&mg) == RGT) {
            delta = mm;
            pe_div(&delta, g);
            detour = false;
        } else {
            // With g zero there is no Laguerre step to take. A step of length 1 + |x| in a
            // direction that turns with the round number leads away from the flat spot, and being
            // longer than |x| it cannot pass for convergence.
            cbcd radius = pe_cnum(1);
            cbcd rr{r, {}};
            Cal_setn_OBC(0, &rr.im);
            pe_add_cancel(&radius, rr, false);
            delta = pe_unit_circle(it);
            pe_mul(&delta, radius);
            detour = true;
        }
        cbcd x1 = *x;
        if (uint16_t e = pe_add_cancel(&x1, delta, true)) return e;
        if (!pe_is_zero(*x) && it != 1) {
            cbcd q = delta;
            pe_div(&q, *x);
            obcd ratio = pe_modulus(q);
            // Stall detection for the second half of the rounds. A relative step of 1E4 or more
            // perturbs at once, one of at least 1 on the third count, and one from 0.9 up to 1 on
            // the fifth. Both cases share one counter, which a smaller step clears.
            if (it >= 121 && !detour) {
                bool perturb = false;
                obcd one, nine;
                Cal_setn_OBC(1, &one);
                Cal_setn_OBC(9, &nine);
                Cal_shift_OBC(&nine, -1);
                if (Cal_sexpnt_OBC(&ratio) > 3) {
                    perturb = true;
                } else if (Cal_relat(&ratio, &one) != RLT) {
                    perturb = ++stagnation > 2;
                } else if (Cal_relat(&ratio, &nine) != RLT) {
                    perturb = ++stagnation > 4;
                } else {
                    stagnation = 0;
                }
                if (perturb) {
                    ++perturbations;
                    delta = pe_unit_circle(it - 120);
                    pe_mul(&delta, pe_cnum(perturbations));
                    cbcd xs = *x;
                    pe_add_cancel(&delta, xs, false);
                    detour = true;
                    stagnation = 0;
                    x1 = *x;
                    if (uint16_t e = pe_add_cancel(&x1, delta, true)) return e;
                    q = delta;
                    pe_div(&q, *x);
                    ratio = pe_modulus(q);
                }
            }
            obcd limit = *bound;
            if (Cal_relat(&ratio, &limit) != RGT) {
                // mb belongs to the x before this step, and the step is too small to matter, so x
                // stays where it is unless an earlier point had a smaller |p|.
                if (Cal_relat(&mb, &bestModulus) == RGT) *x = best;
                return pe_carried_error(*x);
            }
        }
        if (it % 10) {
            *x = x1;
        } else {
            cbcd step = delta;
            pe_mul(&step, pe_decimal(phiHundredths[(it / 10) % 8]));
            cbcd moved = *x;
            if (uint16_t e = pe_add_cancel(&moved, step, true)) return e;
            pe_negate(&moved);
            *x = moved;
        }
    }
    *x = best;
    if (uint16_t e = pe_carried_error(*x)) return e;
    // An exponent of 1 or more means that even the best |p| is at least 10, which counts as no
    // root found: error 3 is returned and also set in x. Anything smaller is accepted.
    if (Cal_sexpnt_OBC(&bestModulus) >= 1) {
        Cal_seterr_OBC(3, &x->re);
        return 3;
    }
    return 0;
}

// Replaces *x by a simpler value nearby if that fits the polynomial better. The candidates are x
// itself, x rounded, x as short fractions, and the same forms with a negligible part removed. Mode
// 0 wants a strictly smaller residual; mode 1 also accepts a tie, so the last of equally good
// candidates wins.
uint16_t Cal_reform(const cbcd* coefficients, int n, cbcd* x, int mode) {
    obcd re = x->re, im = x->im;
    Cal_abs_OBC(&re);
    Cal_abs_OBC(&im);
    const bool realSmaller = Cal_relat(&re, &im) != RGT;
    obcd small = realSmaller ? re : im, large = realSmaller ? im : re;
    if (Cal_relateq0(&large) == REQ) return 0;
    std::vector<cbcd> candidates{*x};
    cbcd c = *x;
    pe_round6(&c);
    candidates.push_back(c);
    c = *x;
    if (Cal_Rf_defrac(&c)) candidates.push_back(c);
    if (Cal_relateq0(&small) != REQ) {
        obcd ratio = small, thousandth;
        Cal_div_OBC(&ratio, &large);
        Cal_setn_OBC(1, &thousandth);
        Cal_shift_OBC(&thousandth, -3);
        // A part at most a thousandth of the other may be noise, so 2 + 1E-12i also proposes plain
        // 2. It is only a proposal: the residual decides, and a root whose small part is real
        // keeps it.
        if (Cal_relat(&ratio, &thousandth) != RGT) {
            cbcd c3 = *x;
            Cal_setn_OBC(0, realSmaller ? &c3.re : &c3.im);
            candidates.push_back(c3);
            c = c3;
            pe_round6(&c);
            candidates.push_back(c);
            c = c3;
            if (Cal_Rf_defrac(&c)) candidates.push_back(c);
        }
    }
    obcd bestResidual;
    if (uint16_t e = pe_residual(coefficients, n, candidates[0], &bestResidual)) return e;
    size_t chosen = 0;
    for (size_t i = 1; i < candidates.size(); ++i) {
        obcd value;
        // A candidate that cannot be evaluated is passed over, whereas a failure on x itself,
        // above, ends the call with its error.
        if (!pe_both_numbers(candidates[i]) || pe_residual(coefficients, n, candidates[i], &value)) continue;
        const uint16_t rel = Cal_relat(&value, &bestResidual);
        if (rel == RLT || (mode == 1 && rel == REQ)) {
            bestResidual = value;
            chosen = i;
        }
    }
    *x = candidates[chosen];
    return pe_carried_error(*x);
}

// Returns 1 only when both parts became fractions. On 0 the real part may already have changed, so
// Cal_reform passes a copy and keeps it only on 1.
int Cal_Rf_defrac(cbcd* z) {
    if (!pe_defrac_part(&z->re)) return 0;
    return pe_defrac_part(&z->im) ? 1 : 0;
}

int ClibGetCListData(const char* folder, const char* name, uint32_t index, cbcd* value) {
    uint32_t size = 0;
    unsigned char* data = nullptr;
    int type = 0;
    if (int e = ClibGetListElementInfo(folder, name, index, &size, &data, &type)) return e;
    // The element's size tells its kind: a real element is shorter and gets imaginary part 0, and
    // anything smaller than a real number is refused with 4.
    if (size >= sizeof(cbcd)) {
        std::memcpy(value, data, sizeof(cbcd));
    } else if (size >= sizeof(obcd)) {
        std::memcpy(&value->re, data, sizeof(obcd));
        Cal_setn_OBC(0, &value->im);
    } else {
        return 4;
    }
    return 0;
}

int ClibSetCListData(const char* folder, const char* name, uint32_t index, const cbcd* value) {
    uint32_t size = 0;
    unsigned char* data = nullptr;
    int type = 0;
    if (int e = ClibGetListElementInfo(folder, name, index, &size, &data, &type)) return e;
    cbcd v = *value;
    // An element already of complex size stays complex even for a real value; otherwise only the
    // real part is stored.
    if (size == sizeof(cbcd) || Cal_dtype(&v) == CCOMP)
        return ClibSetListData(folder, name, sizeof(cbcd), index, MCS_TYPE_COMPLEX, value);
    return ClibSetListData(folder, name, sizeof(obcd), index, MCS_TYPE_REAL, &value->re);
}

// Reads the first four bytes as a whole number, the form in which pe_arrange stores
// multiplicities.
int ClibGetwListData(const char* folder, const char* name, uint32_t index, int32_t* value) {
    uint32_t size = 0;
    unsigned char* data = nullptr;
    int type = 0;
    if (int e = ClibGetListElementInfo(folder, name, index, &size, &data, &type)) return e;
    if (size < 4) return 4;
    std::memcpy(value, data, 4);
    return 0;
}

int Cal_Equa_Poly(int n, const char* folder, const char* coefName, const char* rootName,
                  const char* multName) {
    systemHooks().CalcBusyDispON();
    const int e = n < 1 ? 8 : pe_find_roots(n, folder, coefName, rootName, multName);
    // On failure all three lists go, the caller's coefficients included, so they must be stored
    // again before another attempt.
    if (e) pe_delete_lists(folder, coefName, rootName, multName);
    return e;
}
