/*
 * Tests kernel arguments for sign, range and wholeness, and turns unusable results into error
 * values. The checks first hand back the number of an error value, then compare copies of the
 * operands. Comparison results are tested as bits, so a value that cannot be ordered sets none of
 * the refused bits and passes.
 */
#include "kernel/common/KernelChecks.h"

#include "kernel/common/KernelErrors.h"
#include "numbers/CalArith.h"
#include "numbers/CalRelations.h"
#include "numbers/CalRounding.h"

namespace {

// Comparisons may rewrite their first operand, so every test works on a
// copy and the caller's value stays as it was.
uint16_t relat0(const obcd* x) {
    obcd c = *x;
    return Cal_relat0(&c);
}

uint16_t relat(const obcd* a, const obcd* b) {
    obcd c = *a;
    obcd d = *b;
    return Cal_relat(&c, &d);
}

// Works on a copy because Cal_werror_OBC takes a pointer it may write through, while the checks
// promise to leave x alone.
uint16_t ownError(const obcd* x) {
    obcd c = *x;
    return Cal_werror_OBC(&c);
}

// x differs from its greatest integer not above it. Not comparable (an
// undefined x) counts as whole, so undefined passes.
bool notWhole(const obcd* x) {
    obcd whole = *x;
    Cal_intg_OBC(&whole);
    obcd c = *x;
    return (Cal_relateq(&c, &whole) & RNE) != 0;
}

obcd one() {
    obcd x;
    Cal_setn_OBC(1, &x);
    return x;
}

} // namespace

uint16_t Cal_ch_pos(const obcd* x) {
    if (uint16_t e = ownError(x)) return e;
    return (relat0(x) & (REQ | RLT)) ? KERR_STAT : 0;
}

uint16_t Cal_ch_posint(const obcd* x) {
    if (uint16_t e = ownError(x)) return e;
    if (relat0(x) & (REQ | RLT)) return KERR_STAT;
    return notWhole(x) ? KERR_STAT : 0;
}

uint16_t Cal_ch_notneg(const obcd* x) {
    if (uint16_t e = ownError(x)) return e;
    return (relat0(x) & RLT) ? KERR_STAT : 0;
}

// Both ends are accepted; Cal_ch_clev differs only in refusing 1 itself.
uint16_t Cal_ch_prob(const obcd* x) {
    if (uint16_t e = ownError(x)) return e;
    const obcd upper = one();
    if (relat0(x) & RLT) return KERR_STAT;
    return (relat(x, &upper) & RGT) ? KERR_STAT : 0;
}

uint16_t Cal_ch_clev(const obcd* x) {
    if (uint16_t e = ownError(x)) return e;
    const obcd upper = one();
    if (relat0(x) & RLT) return KERR_STAT;
    return (relat(x, &upper) & (REQ | RGT)) ? KERR_STAT : 0;
}

uint16_t Cal_ch_intnotneg(const obcd* x) {
    if (uint16_t e = ownError(x)) return e;
    if (relat0(x) & RLT) return KERR_DOMAIN;
    return notWhole(x) ? KERR_DOMAIN : 0;
}

uint16_t Cal_ch_int(const obcd* x) {
    if (uint16_t e = ownError(x)) return e;
    obcd magnitude = *x;
    // Dropping the sign first makes -2.5 be tested as 2.5, whose greatest integer 2 differs, so it
    // is refused; -3 passes as 3.
    Cal_abs_OBC(&magnitude);
    return notWhole(&magnitude) ? KERR_DOMAIN : 0;
}

uint16_t Cal_ch_lowup(const obcd* lower, const obcd* upper) {
    if (uint16_t e = ownError(lower)) return e;
    if (uint16_t e = ownError(upper)) return e;
    // Equal bounds pass, since only an upper bound strictly below the lower one is refused.
    return (relat(upper, lower) & RLT) ? KERR_DOMAIN : 0;
}

uint16_t Cal_ch_prlt(obcd* p) {
    if (uint16_t e = Cal_werror_OBC(p)) return e;
    // Infinities and the other classes that are not plain numbers are left as they are, without an
    // error.
    if (Cal_jdata_OBC(p) != CNUM) return 0;
    obcd tiny = one();
    Cal_shift_OBC(&tiny, -99);
    // The limit is 1 shifted by -99 places: 5E-100 becomes 0, 1E-99 itself stays, and a negative p
    // is kept so that a later range check can still refuse it.
    if (!(relat0(p) & RLT) && (relat(p, &tiny) & RLT)) std::memset(p->b, 0, sizeof p->b);
    return 0;
}

// The error number is written only with -1 and the answer only with 0. An undefined p passes
// Cal_ch_prob and matches neither end, so it gives 1 as well.
int Cal_ch_prob_for_InvChiF(const obcd* p, obcd* answer, uint16_t* error) {
    if (uint16_t e = Cal_ch_prob(p)) {
        *error = e;
        return -1;
    }
    if (relat0(p) & REQ) {
        Cal_setinfp_OBC(answer);
        return 0;
    }
    const obcd upper = one();
    if (relat(p, &upper) & REQ) {
        std::memset(answer->b, 0, sizeof answer->b);
        return 0;
    }
    return 1;
}

// An error value keeps its own number; for the other classes except plain numbers the error is
// also written into x, so it travels on with the result.
uint16_t Cal_STAT_DTYPE(obcd* x) {
    switch (Cal_jdata_OBC(x)) {
    case CNUM: return 0;
    case CERR: return Cal_werror_OBC(x);
    case CINFP:
    case CINFM: return Cal_seterr_OBC(KERR_OVERFLOW, x);
    default: return Cal_seterr_OBC(KERR_STAT, x);
    }
}
