#include "cas/kernel/BcdElementary.h"

#include <cstring>

#include "numbers/CalArith.h"
#include "numbers/CalRelations.h"
#include "numbers/Primitives.h"

namespace {

bool bcdel_is_inf(uint16_t c) { return c == CINFP || c == CINFM; }

void bcdel_undef(obcd* x) { Cal_setundef_OBC(x); }
uint16_t bcdel_error(obcd* x, uint16_t n) { return Cal_seterr_OBC(n, x); }
void bcdel_zero(obcd* x) { std::memset(x->b, 0, sizeof x->b); }

// Unpacks, applies the primitive, rounds once and packs.
template <typename Prim>
uint16_t bcdel_finite(obcd* x, Prim prim) {
    obcd2 w;
    ext(x, &w);
    prim(&w);
    digint(&w);
    rtn(&w, x);
    return 0;
}

// |x| compared with a positive bound: the relation code of comp.
uint16_t bcdel_magnitude_vs(const obcd* x, void (*bound)(obcd*)) {
    obcd m = *x;
    abso(m.b + CINDIG);
    obcd b;
    bound(&b);
    return comp(&m, &b);
}

uint16_t bcdel_sign(obcd* x) { return compz(x); }

void bcdel_one(obcd* x, bool negative) {
    Cal_setn_OBC(1, x);
    if (negative) obcd_setexpword(x, EXPW_NEG + 0x1000);
}

// Grads from the inverse primitives into the unit: degrees by 0.9, radians
// by pi/200 on the working form; any other unit keeps grads.
void bcdel_from_grads(obcd2* w, int unit) {
    obcd2 f;
    if (unit == 0) Cal_setdegt_OBC2(&f);
    else if (unit == 1) Cal_setradat_OBC2(&f);
    else return;
    mulcal(w, &f);
}

uint16_t bcdel_trig(obcd* x, int unit, void (*prim)(obcd2*, int)) {
    const uint16_t c = Cal_jdata_OBC(x);
    if (c == CERR) return Cal_werror_OBC(x);
    if (bcdel_is_inf(c)) return bcdel_error(x, CALERR_RANGE);
    if (c != CNUM || unit < 0 || unit > 2) {
        bcdel_undef(x);
        return 0;
    }
    void (*bound)(obcd*) = unit == 0 ? Cal_setdeg_OBC : unit == 1 ? Cal_setrad_OBC : Cal_setgra_OBC;
    if (bcdel_magnitude_vs(x, bound) != RLT) return bcdel_error(x, CALERR_RANGE);
    return bcdel_finite(x, [&](obcd2* w) { prim(w, unit); });
}

uint16_t bcdel_inverse_trig(obcd* x, int unit, void (*prim)(obcd2*)) {
    const uint16_t c = Cal_jdata_OBC(x);
    if (c == CERR) return Cal_werror_OBC(x);
    if (bcdel_is_inf(c)) return bcdel_error(x, CALERR_DOMAIN);
    if (c != CNUM) {
        bcdel_undef(x);
        return 0;
    }
    if (bcdel_magnitude_vs(x, [](obcd* one) { Cal_setn_OBC(1, one); }) == RGT)
        return bcdel_error(x, CALERR_DOMAIN);
    return bcdel_finite(x, [&](obcd2* w) {
        prim(w);
        bcdel_from_grads(w, unit);
    });
}

// exp-like and log-like shapes: what the two infinities give.
enum class BcdInf { Same, Zero, Error17, Error16, One, Plus };

uint16_t bcdel_special_inf(obcd* x, uint16_t c, BcdInf plus, BcdInf minus) {
    const BcdInf rule = c == CINFP ? plus : minus;
    switch (rule) {
    case BcdInf::Same: return 0;
    case BcdInf::Zero: bcdel_zero(x); return 0;
    case BcdInf::Error17: return bcdel_error(x, CALERR_DOMAIN);
    case BcdInf::Error16: return bcdel_error(x, CALERR_RANGE);
    case BcdInf::One: bcdel_one(x, c == CINFM); return 0;
    case BcdInf::Plus: Cal_setinfp_OBC(x); return 0;
    }
    return 0;
}

// Settles the non-finite cases; true when x holds the answer.
bool bcdel_settle(obcd* x, BcdInf plus, BcdInf minus, uint16_t* rc) {
    const uint16_t c = Cal_jdata_OBC(x);
    *rc = 0;
    if (c == CERR) {
        *rc = Cal_werror_OBC(x);
        return true;
    }
    if (bcdel_is_inf(c)) {
        *rc = bcdel_special_inf(x, c, plus, minus);
        return true;
    }
    if (c != CNUM) {
        bcdel_undef(x);
        return true;
    }
    return false;
}

uint16_t bcdel_logarithm(obcd* x, void (*prim)(obcd2*)) {
    uint16_t rc;
    if (bcdel_settle(x, BcdInf::Same, BcdInf::Error17, &rc)) return rc;
    const uint16_t s = bcdel_sign(x);
    if (s == RLT) return bcdel_error(x, CALERR_DOMAIN);
    if (s == REQ) {
        Cal_setinfm_OBC(x);
        return 0;
    }
    return bcdel_finite(x, prim);
}

// Above 1E-7 in magnitude the full primitive, else the small-argument one.
uint16_t bcdel_small_or_full(obcd* x, void (*full)(obcd2*), void (*small)(obcd2*)) {
    return bcdel_finite(x, bcdel_magnitude_vs(x, Cal_sethyp_OBC) == RGT ? full : small);
}

template <typename Frac>
uint16_t bcdel_integer_part(obcd* x, Frac prim) {
    const uint16_t c = Cal_jdata_OBC(x);
    if (c == CERR) return Cal_werror_OBC(x);
    if (c != CNUM) {
        bcdel_undef(x);
        return 0;
    }
    if (bcdel_sign(x) == REQ) return 0;
    obcd2 w;
    ext(x, &w);
    prim(&w);
    rtn(&w, x);
    return 0;
}

} // namespace

uint16_t casbcd_exp(obcd* x) {
    uint16_t rc;
    if (bcdel_settle(x, BcdInf::Same, BcdInf::Zero, &rc)) return rc;
    return bcdel_finite(x, expe);
}

uint16_t casbcd_ln(obcd* x) { return bcdel_logarithm(x, ln); }
uint16_t casbcd_log10(obcd* x) { return bcdel_logarithm(x, asmlog); }
uint16_t casbcd_sin(obcd* x, int unit) { return bcdel_trig(x, unit, asmsin); }
uint16_t casbcd_cos(obcd* x, int unit) { return bcdel_trig(x, unit, asmcos); }
uint16_t casbcd_tan(obcd* x, int unit) { return bcdel_trig(x, unit, asmtan); }
uint16_t casbcd_asin(obcd* x, int unit) { return bcdel_inverse_trig(x, unit, asmasin); }
uint16_t casbcd_acos(obcd* x, int unit) { return bcdel_inverse_trig(x, unit, asmacos); }

uint16_t casbcd_atan(obcd* x, int unit) {
    const uint16_t c = Cal_jdata_OBC(x);
    if (c == CERR) return Cal_werror_OBC(x);
    if (bcdel_is_inf(c)) {
        // The quarter turn of the unit, signed like the infinity.
        if (unit == 0) Cal_set90_OBC(x);
        else if (unit == 1) Cal_setpih_OBC(x);
        else {
            Cal_setn_OBC(10, x);
            obcd_setexpword(x, 0x1002);
        }
        if (c == CINFM) Cal_minus_OBC(x);
        return 0;
    }
    if (c != CNUM) {
        bcdel_undef(x);
        return 0;
    }
    return bcdel_finite(x, [&](obcd2* w) {
        asmatan(w);
        bcdel_from_grads(w, unit);
    });
}

uint16_t casbcd_sinh(obcd* x) {
    uint16_t rc;
    if (bcdel_settle(x, BcdInf::Same, BcdInf::Same, &rc)) return rc;
    return bcdel_small_or_full(x, asmsinh, sinht);
}

uint16_t casbcd_cosh(obcd* x) {
    uint16_t rc;
    if (bcdel_settle(x, BcdInf::Plus, BcdInf::Plus, &rc)) return rc;
    return bcdel_finite(x, asmcosh);
}

uint16_t casbcd_tanh(obcd* x) {
    uint16_t rc;
    if (bcdel_settle(x, BcdInf::One, BcdInf::One, &rc)) return rc;
    return bcdel_small_or_full(x, asmtanh, tanht);
}

uint16_t casbcd_asinh(obcd* x) {
    uint16_t rc;
    if (bcdel_settle(x, BcdInf::Same, BcdInf::Same, &rc)) return rc;
    if (bcdel_magnitude_vs(x, Cal_setahyp1_OBC) != RLT) return bcdel_error(x, CALERR_RANGE);
    return bcdel_small_or_full(x, vz_asinh, asinht);
}

uint16_t casbcd_acosh(obcd* x) {
    uint16_t rc;
    if (bcdel_settle(x, BcdInf::Same, BcdInf::Error17, &rc)) return rc;
    obcd bound;
    Cal_setahyp1_OBC(&bound);
    if (comp(x, &bound) != RLT) return bcdel_error(x, CALERR_RANGE);
    obcd one;
    bcdel_one(&one, false);
    if (comp(x, &one) == RLT) return bcdel_error(x, CALERR_DOMAIN);
    return bcdel_finite(x, vz_acosh);
}

uint16_t casbcd_atanh(obcd* x) {
    uint16_t rc;
    if (bcdel_settle(x, BcdInf::Error17, BcdInf::Error17, &rc)) return rc;
    const uint16_t m = bcdel_magnitude_vs(x, [](obcd* one) { Cal_setn_OBC(1, one); });
    if (m == RGT) return bcdel_error(x, CALERR_DOMAIN);
    if (m == REQ) {
        if (bcdel_sign(x) == RLT) Cal_setinfm_OBC(x);
        else Cal_setinfp_OBC(x);
        return 0;
    }
    return bcdel_small_or_full(x, vz_atanh, atanht);
}

uint16_t casbcd_int(obcd* x) { return bcdel_integer_part(x, fix); }
uint16_t casbcd_frac(obcd* x) { return bcdel_integer_part(x, frac); }

uint16_t casbcd_cintx(obcd* x, int n) {
    const uint16_t c = Cal_jdata_OBC(x);
    if (c == CERR) return Cal_werror_OBC(x);
    if (bcdel_is_inf(c)) return bcdel_error(x, CALERR_INFINITE);
    if (c != CNUM) {
        bcdel_undef(x);
        return 0;
    }
    if (bcdel_sign(x) == REQ) return 0;
    if (n < 1 || n > 15) return bcdel_error(x, CALERR_RANGE);
    return bcdel_finite(x, [n](obcd2* w) { cintx(w, n); });
}

uint16_t casbcd_toshort(const obcd* x, int16_t* out) {
    obcd v = *x;
    const uint16_t c = Cal_jdata_OBC(&v);
    if (c == CERR) return Cal_werror_OBC(&v);
    if (c != CNUM) return CALERR_INFINITE;
    obcd hi, lo;
    Cal_setwmax_OBC(&hi);
    Cal_setwmin_OBC(&lo);
    if (comp(&v, &hi) == RGT || comp(&v, &lo) == RLT) return CALERR_RANGE;
    obcd2 w;
    ext(&v, &w);
    fix(&w);
    rtn(&w, &v);
    otow(&v, out);
    return 0;
}

void casbcd_shortto(int16_t n, obcd* x) { wtoo(n, x); }
void casbcd_longto(int32_t n, obcd* x) { ltoo(n, x); }

int16_t casbcd_sexpnt(const obcd* x) {
    obcd v = *x;
    if (Cal_jdata_OBC(&v) != CNUM) return 5000;
    if (compz(&v) == REQ) return 0;
    return wexpnt(v.b + CINDIG);
}
