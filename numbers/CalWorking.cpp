/*
 * Applies arithmetic, square root, decimal shift and arc tangent to obcd2 values in place, so that
 * calculations can be chained. Each function classifies its operands first: an error ends the call
 * with its number, special cases are settled by rule, and what is left reaches the primitives. An
 * undefined result returns 0 and shows only in the operand.
 */
#include "numbers/CalWorking.h"

#include "numbers/CalFrame.h"
#include "numbers/Primitives.h"

uint16_t Cal_adds_OBC(obcd2* w1, obcd2* w2) {
    using namespace calframe;
    const uint16_t c1 = classOf(w1), c2 = classOf(w2);
    uint16_t rc;
    if (takeError(w1, c1, w2, c2, rc))
        return rc;
    // A true answer means addSpecial has already put the outcome in w1, so addcal must not run.
    if (!addSpecial(w1, c1, c2))
        addcal(w1, w2);
    return 0;
}

uint16_t Cal_subs_OBC(obcd2* w1, obcd2* w2) {
    using namespace calframe;
    const uint16_t c1 = classOf(w1), c2 = classOf(w2);
    uint16_t rc;
    if (takeError(w1, c1, w2, c2, rc))
        return rc;
    // Subtracting an infinity is treated as adding the opposite one: inf - inf is handled as inf +
    // (-inf).
    if (!addSpecial(w1, c1, flipInf(c2))) {
        // The primitive negates its second operand in place.
        obcd2 t = *w2;
        subcal(w1, &t);
    }
    return 0;
}

uint16_t Cal_muls_OBC(obcd2* w1, obcd2* w2) {
    using namespace calframe;
    const uint16_t c1 = classOf(w1), c2 = classOf(w2);
    uint16_t rc;
    if (takeError(w1, c1, w2, c2, rc))
        return rc;
    if (!mulSpecial(w1, c1, w2, c2))
        mulcal(w1, w2);
    return 0;
}

uint16_t Cal_divs_OBC(obcd2* w1, obcd2* w2) {
    using namespace calframe;
    const uint16_t c1 = classOf(w1), c2 = classOf(w2);
    uint16_t rc;
    if (takeError(w1, c1, w2, c2, rc))
        return rc;
    if (!divSpecial(w1, c1, w2, c2))
        divcal(w1, w2);
    return 0;
}

uint16_t Cal_sqrts_OBC(obcd2* w) {
    using namespace calframe;
    const uint16_t c = classOf(w);
    if (c == CERR)
        return errorOf(w);
    if (c == CINFP)
        return 0;
    if (c == CINFM || (c == CNUM && compzs(w) == RLT))
        return Cal_seterr_OBC2(CALERR_DOMAIN, w);
    if (c != CNUM) {
        setUndef(w);
        return 0;
    }
    root(w);
    return 0;
}

uint16_t Cal_shifts_OBC(obcd2* w, int16_t n) {
    using namespace calframe;
    const uint16_t c = classOf(w);
    if (c == CERR)
        return errorOf(w);
    if (isInf(c))
        return Cal_seterr_OBC2(CALERR_INFINITE, w);
    if (c != CNUM) {
        setUndef(w);
        return 0;
    }
    const int s = signOf(w, c);
    // Zero leaves before the range tests; otherwise a shift by 2000 would turn it into infinity.
    if (s == 0)
        return 0;
    // Exponents run from -999 to 999, so even 1E-999 shifted by 1999 would reach 1E1000 and
    // overflow, while 1998 can still fit. In the mirror case below, 9E999 would fall to 9E-1000,
    // hence zero.
    if (n >= 1999) {
        setInf(w, s < 0);
        return 0;
    }
    if (n <= -1999) {
        setZero(w);
        return 0;
    }
    return shifts(w, n);
}

uint16_t Cal_squares_OBC(obcd2* w) {
    using namespace calframe;
    // The copy keeps the second factor apart from w, which receives the product.
    obcd2 copy = *w;
    return Cal_muls_OBC(w, &copy);
}

uint16_t Cal_atans_OBC(obcd2* w, int16_t unit) {
    using namespace calframe;
    const uint16_t c = classOf(w);
    if (c == CERR)
        return errorOf(w);
    if (isInf(c)) {
        // The quarter turn of the unit, as its stored obcd value.
        obcd q;
        if (unit == 0) {
            Cal_set90_OBC(&q);
        } else if (unit == 1) {
            Cal_setpih_OBC(&q);
        } else {
            Cal_setn_OBC(1, &q);
            obcd_setexpword(&q, 0x1002);
        }
        if (c == CINFM)
            obcd_setexpword(&q, static_cast<uint16_t>(obcd_expword(&q) + EXPW_NEG));
        ext(&q, w);
        return 0;
    }
    if (c != CNUM) {
        setUndef(w);
        return 0;
    }
    asmatan(w); // grads
    // For example, the arc tangent of 1 is 50 grads, which the factor turns into 45 degrees.
    if (unit == 0 || unit == 1) {
        obcd2 factor;
        if (unit == 0)
            Cal_setdegat_OBC2(&factor);
        else
            Cal_setradat_OBC2(&factor);
        mulcal(w, &factor);
    }
    return 0;
}
