/*
 * Closes in on the fractional part of a decimal from both sides with two fractions, until the
 * nearer one lies within a tolerance scaled to the digits of x.
 */
#include "cas/kernel/DecimalFraction.h"

#include "cas/kernel/BcdElementary.h"
#include "numbers/CalArith.h"
#include "numbers/CalRelations.h"
#include "numbers/format/ObcdOperators.h"


uint16_t Cal_decfrac_OBC_core(obcd* x, obcd* num, obcd* den, int limit) {
    if (Cal_jdata_OBC(x) == CERR) return Cal_werror_OBC(x);
    obcd F = *x;
    casbcd_frac(&F);
    Cal_abs_OBC(&F);
    const obcd zero = cast_to_OBCD(0), one = cast_to_OBCD(1), half = one / 2;
    if (F == zero) {
        *num = zero;
        *den = one;
        return 0;
    }
    const int ex = casbcd_sexpnt(x);
    const int s = ex < 0 ? 1 - limit : ex + 1 - limit - casbcd_sexpnt(&F);
    obcd tolerance = F;
    Cal_shift_OBC(&tolerance, static_cast<int16_t>(s));

    obcd A = zero, C = one, B = one, D = one;
    // The bracket is A/C below and B/D above. For F = 0.3 it starts as 0/1 and 1/3; t is then 3,
    // the bounds become 3/10 and 4/13, and the next pass returns 3/10.
    if (F < half) {
        D = floor(one / F);
    } else {
        C = floor(one / (one - F));
        A = C - one;
    }
    obcd P, Q;
    for (int step = 0;; ++step) {
        const obcd M = (A / C + B / D) * half;
        if (F > M) {
            P = B;
            Q = D;
        } else {
            P = A;
            Q = C;
        }
        if (casbcd_sexpnt(&Q) >= limit) return Cal_seterr_OBC(18, x);
        obcd diff = P / Q - F;
        Cal_abs_OBC(&diff);
        // After 52 passes the nearer bound is accepted even outside the tolerance.
        if (!(diff > tolerance) || step >= 51) break;
        const obcd t = (A - F * C) / (F * D - B);
        if (t > one) {
            const obcd k = floor(t);
            A += k * B;
            C += k * D;
            B += A;
            D += C;
        } else {
            const obcd k = floor(one / t);
            B += k * A;
            D += k * C;
            A += B;
            C += D;
        }
    }
    // The sign is read before x is cut to its integer part, since -0.5 becomes 0 there.
    const bool negative = *x < zero;
    *num = P;
    *den = Q;
    casbcd_int(x);
    if (negative) Cal_minus_OBC(num);
    return 0;
}

uint16_t Cal_decfrac_OBC2(obcd* x, obcd* num, obcd* den, int limit) { return Cal_decfrac_OBC_core(x, num, den, limit); }
uint16_t Cal_decfrac_OBC(obcd* x, obcd* num, obcd* den) { return Cal_decfrac_OBC_core(x, num, den, 15); }
