#include "numbers/CalArith.h"

#include "numbers/CalFrame.h"
#include "numbers/CalRounding.h"
#include "numbers/CalWorking.h"
#include "numbers/Primitives.h"
#include "numbers/bcd/FifteenDigitArithmetic.h"

namespace calarith {

using namespace calframe;

// Step 4 of the frame: unpack, apply the primitive, round once, pack.
template <typename Prim>
uint16_t finite2(obcd* a, obcd* b, Prim prim) {
    obcd2 wa, wb;
    ext(a, &wa);
    ext(b, &wb);
    prim(&wa, &wb);
    digint(&wa);
    rtn(&wa, a);
    return 0;
}

template <typename Prim>
uint16_t finite1(obcd* x, Prim prim) {
    obcd2 w;
    ext(x, &w);
    prim(&w);
    digint(&w);
    rtn(&w, x);
    return 0;
}

uint16_t addFamily(obcd* a, obcd* b, bool subtract, int (*prim)(obcd2*, obcd2*)) {
    const uint16_t ca = classOf(a), cb = classOf(b);
    uint16_t rc;
    if (takeError(a, ca, b, cb, rc))
        return rc;
    if (addSpecial(a, ca, subtract ? flipInf(cb) : cb))
        return 0;
    return finite2(a, b, prim);
}

// a compared with 1 or -1.
uint16_t compareWithUnit(obcd* a, bool negative) {
    obcd u;
    setUnit(&u, negative);
    return comp(a, &u);
}

void setOne(obcd* x) { setUnit(x, false); }

uint16_t setError(obcd* x, uint16_t n) { return Cal_seterr_OBC(n, x); }

// |x| >= limit, for finite x and a positive limit.
bool magnitudeAtLeast(const obcd* x, obcd* limit) {
    obcd m = *x;
    abso(m.b + CINDIG);
    return comp(&m, limit) != RLT;
}

// The shared checks of nPr and nCr (steps 1 to 4). Returns true when they
// settled the call.
bool combinationChecks(obcd* n, obcd* r, uint16_t& rc) {
    const uint16_t cn = classOf(n), cr = classOf(r);
    if (takeError(n, cn, r, cr, rc))
        return true;
    rc = 0;
    if (isOther(cn) || isOther(cr)) {
        setUndef(n);
        return true;
    }
    if (cn == CINFP) {
        if (cr == CINFM || (cr == CNUM && (compz(r) == RLT || Cal_cmpint_OBC(r))))
            rc = setError(n, CALERR_RANGE);
        else
            setUndef(n);
        return true;
    }
    if (cn == CINFM) {
        rc = setError(n, CALERR_RANGE);
        return true;
    }
    obcd limit;
    Cal_setnpr_OBC(&limit);
    if (comp(n, &limit) != RLT || Cal_cmpint_OBC(n) || compz(n) == RLT) {
        rc = setError(n, CALERR_RANGE);
        return true;
    }
    if (cr == CINFM) {
        rc = setError(n, CALERR_RANGE);
        return true;
    }
    if (cr == CINFP) {
        setUndef(n);
        return true;
    }
    if (Cal_cmpint_OBC(r) || compz(r) == RLT || comp(r, n) == RGT) {
        rc = setError(n, CALERR_RANGE);
        return true;
    }
    return false;
}

} // namespace calarith

namespace calarith {

// The frame's way of the sum and difference, apart from the one-step way
// so that the usual case keeps no registers and no stack frame for it.
[[gnu::noinline]] uint16_t addFrame(obcd* a, obcd* b) { return addFamily(a, b, false, addcal); }
[[gnu::noinline]] uint16_t subFrame(obcd* a, obcd* b) { return addFamily(a, b, true, subcal); }

} // namespace calarith

// Two ordinary numbers in the default back end, the usual case, go the one
// step way; it gives the same bytes as the frame, and hands what it cannot
// settle to the frame's way itself.
uint16_t Cal_add_OBC(obcd* a, obcd* b) {
    if (GetObcdApi() == &SH3ASM)
        return bcd::addRounded15Or(a, b, calarith::addFrame);
    return calarith::addFrame(a, b);
}
uint16_t Cal_sub_OBC(obcd* a, obcd* b) {
    if (GetObcdApi() == &SH3ASM)
        return bcd::subRounded15Or(a, b, calarith::subFrame);
    return calarith::subFrame(a, b);
}
uint16_t Cal_addrnd_OBC(obcd* a, obcd* b) { return calarith::addFamily(a, b, false, addcalrnd); }
uint16_t Cal_subrnd_OBC(obcd* a, obcd* b) { return calarith::addFamily(a, b, true, subcalrnd); }

namespace calarith {

// The frame's way, apart from the one-step way so that the usual case
// keeps no registers and no stack frame for it.
[[gnu::noinline]] uint16_t mulFrame(obcd* a, obcd* b) {
    const uint16_t ca = classOf(a), cb = classOf(b);
    uint16_t rc;
    if (takeError(a, ca, b, cb, rc))
        return rc;
    if (mulSpecial(a, ca, b, cb))
        return 0;
    return finite2(a, b, mulcal);
}

[[gnu::noinline]] uint16_t divFrame(obcd* a, obcd* b) {
    const uint16_t ca = classOf(a), cb = classOf(b);
    uint16_t rc;
    if (takeError(a, ca, b, cb, rc))
        return rc;
    if (divSpecial(a, ca, b, cb))
        return 0;
    return finite2(a, b, divcal);
}

} // namespace calarith

uint16_t Cal_mul_OBC(obcd* a, obcd* b) {
    // Two ordinary numbers in the default back end, the usual case, in one
    // step with the same bytes as the frame.
    if (GetObcdApi() == &SH3ASM && bcd::mulRounded15(a, b))
        return 0;
    return calarith::mulFrame(a, b);
}

uint16_t Cal_div_OBC(obcd* a, obcd* b) {
    // The one-step way hands what it cannot settle to the frame's way
    // itself: the usual case passes through no frame here.
    if (GetObcdApi() == &SH3ASM)
        return bcd::divRounded15Or(a, b, calarith::divFrame);
    return calarith::divFrame(a, b);
}

uint16_t Cal_minus_OBC(obcd* x) {
    using namespace calarith;
    const uint16_t c = classOf(x);
    if (c == CERR)
        return errorOf(x);
    if (isOrdered(c))
        inv(x->b + CINDIG);
    else
        setUndef(x);
    return 0;
}

uint16_t Cal_abs_OBC(obcd* x) {
    using namespace calarith;
    const uint16_t c = classOf(x);
    if (c == CERR)
        return errorOf(x);
    if (isInf(c))
        setInf(x, false);
    else if (c == CNUM)
        abso(x->b + CINDIG);
    else
        setUndef(x);
    return 0;
}

uint16_t Cal_sgn_OBC(obcd* x) {
    using namespace calarith;
    const uint16_t c = classOf(x);
    if (c == CERR)
        return errorOf(x);
    if (isInf(c))
        setUnit(x, c == CINFM);
    else if (c == CNUM)
        sgn(x);
    else
        setUndef(x);
    return 0;
}

uint16_t Cal_inverse_OBC(obcd* x) {
    using namespace calarith;
    const uint16_t c = classOf(x);
    if (c == CERR)
        return errorOf(x);
    if (isInf(c)) {
        setZero(x);
        return 0;
    }
    if (c != CNUM) {
        setUndef(x);
        return 0;
    }
    obcd one;
    setOne(&one);
    const uint16_t r = Cal_div_OBC(&one, x);
    *x = one;
    return r;
}

uint16_t Cal_square_OBC(obcd* x) {
    using namespace calarith;
    const uint16_t c = classOf(x);
    if (c == CERR)
        return errorOf(x);
    if (isInf(c)) {
        setInf(x, false);
        return 0;
    }
    if (c != CNUM) {
        setUndef(x);
        return 0;
    }
    obcd copy = *x;
    return Cal_mul_OBC(x, &copy);
}

uint16_t Cal_sqrt_OBC(obcd* x) {
    using namespace calarith;
    const uint16_t c = classOf(x);
    if (c == CERR)
        return errorOf(x);
    if (c == CINFP)
        return 0;
    if (c == CINFM || (c == CNUM && compz(x) == RLT))
        return setError(x, CALERR_DOMAIN);
    if (c != CNUM) {
        setUndef(x);
        return 0;
    }
    return finite1(x, root);
}

uint16_t Cal_pow_OBC(obcd* a, obcd* b) {
    using namespace calarith;
    const uint16_t ca = classOf(a), cb = classOf(b);
    uint16_t rc;
    if (takeError(a, ca, b, cb, rc))
        return rc;
    // Values from damaged files reach here too; the power's sign and parity
    // tests read the exponent word as coded.
    if ((ca == CNUM && !obcd_word_is_coded(obcd_expword(a))) || (cb == CNUM && !obcd_word_is_coded(obcd_expword(b))))
        return setError(a, CALERR_RANGE);
    if (isOther(ca) || isOther(cb)) {
        setUndef(a);
        return 0;
    }
    if (ca == CINFP) {
        const int sb = signOf(b, cb);
        if (sb > 0)
            setInf(a, false);
        else if (sb < 0)
            setZero(a);
        else
            setOne(a);
        return 0;
    }
    if (ca == CINFM) {
        if (cb == CINFP) {
            setUndef(a);
        } else if (cb == CINFM || signOf(b, cb) < 0) {
            setZero(a);
        } else if (signOf(b, cb) == 0) {
            setOne(a);
        } else {
            // The sign of the result is (-1)^b; b not an integer is error 16.
            obcd t;
            setUnit(&t, true);
            if (const uint16_t e = Cal_pow_OBC(&t, b)) {
                *a = t;
                return e;
            }
            if (classOf(&t) == CNUM)
                setInf(a, compz(&t) == RLT);
            else
                setUndef(a);
        }
        return 0;
    }
    if (isInf(cb)) {
        const uint16_t vsOne = compareWithUnit(a, false);
        const uint16_t vsMinusOne = compareWithUnit(a, true);
        if (vsOne == REQ) {
            setOne(a);
        } else if (cb == CINFP) {
            if (vsOne == RGT)
                setInf(a, false);
            else if (vsMinusOne == RGT)
                setZero(a);
            else
                setUndef(a); // a <= -1
        } else {
            if (vsOne == RGT || vsMinusOne == RLT)
                setZero(a);
            else if (compz(a) == RGT)
                setInf(a, false);
            else
                setUndef(a); // -1 <= a <= 0
        }
        return 0;
    }
    // Two finite numbers.
    if (equalz(a) == REQ) {
        if (compz(b) != RGT)
            setUndef(a);
        return 0;
    }
    if (equalz(b) == REQ) {
        setOne(a);
        return 0;
    }
    if (compz(a) == RLT && Cal_cmpint_OBC(b))
        return setError(a, CALERR_RANGE);
    return finite2(a, b, asmpow);
}

uint16_t Cal_shift_OBC(obcd* x, int16_t n) {
    using namespace calarith;
    const uint16_t c = classOf(x);
    if (c == CERR)
        return errorOf(x);
    if (isInf(c))
        return setError(x, CALERR_INFINITE);
    if (c != CNUM) {
        setUndef(x);
        return 0;
    }
    const int s = signOf(x, c);
    if (s == 0)
        return 0;
    if (n >= 1999) {
        setInf(x, s < 0);
        return 0;
    }
    if (n <= -1999) {
        setZero(x);
        return 0;
    }
    return shift(x, n);
}

uint16_t Cal_mod_OBC(obcd* a, obcd* b) {
    using namespace calarith;
    const uint16_t ca = classOf(a), cb = classOf(b);
    uint16_t rc;
    if (takeError(a, ca, b, cb, rc))
        return rc;
    if (ca != CNUM || cb != CNUM || equalz(b) == REQ) {
        setUndef(a);
        return 0;
    }
    if (equalz(a) == REQ)
        return 0;
    obcd limit;
    setOne(&limit);
    shift(&limit, 23);
    if (Cal_cmpint_OBC(a) || Cal_cmpint_OBC(b) || magnitudeAtLeast(a, &limit) ||
        magnitudeAtLeast(b, &limit))
        return setError(a, CALERR_RANGE);
    obcd2 wa, wb, q;
    ext(a, &wa);
    ext(b, &wb);
    q = wa;
    Cal_divs_OBC(&q, &wb);
    if (classOf(&q) != CNUM) {
        rtn(&q, a);
        return classOf(&q) == CERR ? errorOf(&q) : 0;
    }
    fix(&q);
    mulcal(&q, &wb);
    subcal(&wa, &q);
    digint(&wa);
    rtn(&wa, a);
    return 0;
}

uint16_t Cal_fact_OBC(obcd* x) {
    using namespace calarith;
    const uint16_t c = classOf(x);
    if (c == CERR)
        return errorOf(x);
    if (c == CINFP)
        return 0;
    if (c == CINFM)
        return setError(x, CALERR_RANGE);
    if (c != CNUM) {
        setUndef(x);
        return 0;
    }
    obcd r = *x;
    return Cal_npr_OBC(x, &r);
}

uint16_t Cal_npr_OBC(obcd* n, obcd* r) {
    using namespace calarith;
    uint16_t rc;
    if (combinationChecks(n, r, rc))
        return rc;
    if (equalz(r) == REQ) {
        setOne(n);
        return 0;
    }
    return finite2(n, r, npr);
}

uint16_t Cal_ncr_OBC(obcd* n, obcd* r) {
    using namespace calarith;
    uint16_t rc;
    if (combinationChecks(n, r, rc))
        return rc;
    if (equalz(r) == REQ || equal(r, n) == REQ) {
        setOne(n);
        return 0;
    }
    // The primitive is given the smaller of r and n - r.
    obcd s = *n;
    Cal_sub_OBC(&s, r);
    obcd* k = comp(&s, r) == RLT ? &s : r;
    return finite2(n, k, ncr);
}
