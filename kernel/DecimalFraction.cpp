/*
 * Splits a decimal into its integer part and a fraction num/den by closing two fractions around
 * the fractional part until the nearer one lies within a tolerance. Each round takes a whole run
 * of mediant steps at once. On success x holds the integer part and num the sign: 2.4 becomes 2
 * with 2/5. On an error num and den stay unwritten.
 */
#include "kernel/DecimalFraction.h"

#include "cas/kernel/BcdElementary.h"
#include "numbers/CalArith.h"
#include "numbers/CalRelations.h"

namespace {

obcd decfrac_int(int v) {
    obcd x;
    casbcd_longto(v, &x);
    return x;
}

// Operands come by value because the Cal_ routines work in place; the caller's numbers survive.
obcd decfrac_add(obcd a, obcd b) {
    Cal_add_OBC(&a, &b);
    return a;
}
obcd decfrac_sub(obcd a, obcd b) {
    Cal_sub_OBC(&a, &b);
    return a;
}
obcd decfrac_mul(obcd a, obcd b) {
    Cal_mul_OBC(&a, &b);
    return a;
}
obcd decfrac_div(obcd a, obcd b) {
    Cal_div_OBC(&a, &b);
    return a;
}
obcd decfrac_floor(obcd a) {
    casbcd_int(&a);
    return a;
}
uint16_t decfrac_relat(obcd a, obcd b) { return Cal_relat(&a, &b); }

} // namespace

uint16_t Cal_decfrac_OBC_core(obcd* x, obcd* num, obcd* den, int limit) {
    if (Cal_jdata_OBC(x) == CERR) return Cal_werror_OBC(x);
    obcd F = *x;
    casbcd_frac(&F);
    Cal_abs_OBC(&F);
    const obcd zero = decfrac_int(0), one = decfrac_int(1), half = decfrac_div(one, decfrac_int(2));
    if (decfrac_relat(F, zero) == REQ) {
        *num = zero;
        *den = one;
        return 0;
    }
    const int ex = casbcd_sexpnt(x);
    // The tolerance follows the digits x has left after its integer part: 12.4 with limit 15 has
    // exponents 1 and -1, so s = -12 and the tolerance is 4E-13.
    const int s = ex < 0 ? 1 - limit : ex + 1 - limit - casbcd_sexpnt(&F);
    obcd tolerance = F;
    Cal_shift_OBC(&tolerance, static_cast<int16_t>(s));

    obcd A = zero, C = one, B = one, D = one;
    // Starting bounds with A/C <= F <= B/D: 0.4 gives 0/1 and 1/2, 0.75 gives 3/4 and 1/1.
    if (decfrac_relat(F, half) == RLT) {
        D = decfrac_floor(decfrac_div(one, F));
    } else {
        C = decfrac_floor(decfrac_div(one, decfrac_sub(one, F)));
        A = decfrac_sub(C, one);
    }
    obcd P, Q;
    for (int step = 0;; ++step) {
        const obcd M = decfrac_mul(decfrac_add(decfrac_div(A, C), decfrac_div(B, D)), half);
        if (decfrac_relat(F, M) == RGT) {
            P = B;
            Q = D;
        } else {
            P = A;
            Q = C;
        }
        if (casbcd_sexpnt(&Q) >= limit) return Cal_seterr_OBC(18, x);
        obcd diff = decfrac_sub(decfrac_div(P, Q), F);
        Cal_abs_OBC(&diff);
        // The cap ends the search after 52 estimates, and the last one is then taken even outside
        // the tolerance.
        if (decfrac_relat(diff, tolerance) != RGT || step >= 51) break;
        // A bound equal to F has already left the loop, so neither this divisor nor t is 0. For F
        // = 0.4, t = (0 - 0.4) / (0.8 - 1) = 2, which moves the lower bound to 2/5 and the upper
        // to 3/7.
        const obcd t = decfrac_div(decfrac_sub(A, decfrac_mul(F, C)), decfrac_sub(decfrac_mul(F, D), B));
        if (decfrac_relat(t, one) == RGT) {
            const obcd k = decfrac_floor(t);
            A = decfrac_add(A, decfrac_mul(k, B));
            C = decfrac_add(C, decfrac_mul(k, D));
            B = decfrac_add(B, A);
            D = decfrac_add(D, C);
        } else {
            const obcd k = decfrac_floor(decfrac_div(one, t));
            B = decfrac_add(B, decfrac_mul(k, A));
            D = decfrac_add(D, decfrac_mul(k, C));
            A = decfrac_add(A, B);
            C = decfrac_add(C, D);
        }
    }
    // Read before x is cut to its integer part, which could lose the sign of a value such as -0.4.
    const bool negative = decfrac_relat(*x, zero) == RLT;
    *num = P;
    *den = Q;
    casbcd_int(x);
    if (negative) Cal_minus_OBC(num);
    return 0;
}

uint16_t Cal_decfrac_OBC2(obcd* x, obcd* num, obcd* den, int limit) { return Cal_decfrac_OBC_core(x, num, den, limit); }
uint16_t Cal_decfrac_OBC(obcd* x, obcd* num, obcd* den) { return Cal_decfrac_OBC_core(x, num, den, 15); }
