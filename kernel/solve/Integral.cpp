#include "kernel/solve/Integral.h"

#include <initializer_list>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "kernel/solve/SequenceLimit.h"
#include "kernel/solve/SolveNumbers.h"
#include "kernel/common/KernelErrors.h"
#include "kernel/common/KernelState.h"
#include "kernel/common/SetupRestore.h"
#include "numbers/CalComplexAbs.h"
#include "numbers/DoubleBackend.h"

using namespace ksolve;

namespace {

// A positive decimal given as its 15 significant digits and the position of
// the decimal point (as the digits of 0.0229... have the point at -1).
obcd fromDigits(const char* digits, int decpt) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%s", digits);
    obcd x;
    Cal_asciito_OBC(buffer, decpt, 0, &x);
    return x;
}

obcd fromInt(int64_t n) {
    char buffer[24];
    const bool minus = n < 0;
    const unsigned long long m = minus ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    if (m == 0) return zero();
    const int len = std::snprintf(buffer, sizeof buffer, "%llu", m);
    obcd x;
    Cal_asciito_OBC(buffer, len, minus, &x);
    return x;
}

// The 7/15-point rule's nodes and weights as stored; node 7 is the centre.
struct KronrodRule {
    obcd node[8];
    obcd kronrod[8];
    obcd gauss[4];
};

const KronrodRule& kronrodRule() {
    static const KronrodRule rule = [] {
        KronrodRule r{};
        const char* nodes[7] = {"991455371120813", "949107912342759", "864864423359769", "741531185599394",
                                "586087235467691", "405845151377397", "207784955007899"};
        for (int j = 0; j < 7; ++j) r.node[j] = fromDigits(nodes[j], 0);
        r.node[7] = zero();
        r.kronrod[0] = fromDigits("229353220105292", -1);
        r.kronrod[1] = fromDigits("630920926299786", -1);
        r.kronrod[2] = fromDigits("104790010322250", 0);
        r.kronrod[3] = fromDigits("140653259715526", 0);
        r.kronrod[4] = fromDigits("169004726639268", 0);
        r.kronrod[5] = fromDigits("190350578064785", 0);
        r.kronrod[6] = fromDigits("204432940075299", 0);
        r.kronrod[7] = fromDigits("209482141084728", 0);
        r.gauss[0] = fromDigits("129484966168870", 0);
        r.gauss[1] = fromDigits("279705391489277", 0);
        r.gauss[2] = fromDigits("381830050505119", 0);
        r.gauss[3] = fromDigits("417959183673469", 0);
        return r;
    }();
    return rule;
}

cbcd real(const obcd& x) { return cbcd{x, zero()}; }

// Complex arithmetic that remembers the first error of a chain.
struct Chain {
    uint16_t error = 0;
    cbcd failed{};
    cbcd op(cbcd a, cbcd b, uint16_t (*f)(cbcd*, cbcd*)) {
        const uint16_t e = f(&a, &b);
        if (e && !error) {
            error = e;
            failed = a;
        }
        return a;
    }
    cbcd add(const cbcd& a, const cbcd& b) { return op(a, b, &Cal_add_CMP); }
    cbcd sub(const cbcd& a, const cbcd& b) { return op(a, b, &Cal_sub_CMP); }
    cbcd mul(const cbcd& a, const cbcd& b) { return op(a, b, &Cal_mul_CMP); }
    cbcd div(const cbcd& a, const cbcd& b) { return op(a, b, &Cal_div_CMP); }
};

bool isUndefined(const cbcd& v) { return cls(v.re) == CUNDEF; }

void setUndefined(cbcd* v) {
    Cal_setundef_OBC(&v->re);
    v->im = zero();
}

obcd modulus(cbcd z) {
    Cal_abs_CMP(&z);
    return z.re;
}

// A difference of the two sums that is one unit of 1 to 4 in the last of
// the 15 digits of the sums is noise of the arithmetic, not an error.
void dropLastDigitNoise(obcd* d, const obcd& k, const obcd& g) {
    if (!isNum(*d) || isZero(*d)) return;
    obcd mantissa = absv(*d);
    const int e = expo(mantissa);
    Cal_shift_OBC(&mantissa, static_cast<int16_t>(-e));
    if (hasFraction(mantissa)) return;
    if (gt(mantissa, num(4))) return;
    int scale = -10000;
    if (isNum(k) && !isZero(k)) scale = expo(k);
    if (isNum(g) && !isZero(g) && expo(g) > scale) scale = expo(g);
    if (scale == -10000 || e > scale - 14) return;
    *d = zero();
}

// v, the sum of terms as large as p and m, rounded to 11 digits of the
// larger: the digits below are the integration's noise (ln(x)/(1+x^2) over
// 0..infinity is 0, not 3E-15).
void roundToTerms(obcd* v, const obcd& p, const obcd& m) {
    obcd scale = absv(p);
    if (isNum(m) && gt(absv(m), scale)) scale = absv(m);
    if (!isNum(*v) || isZero(*v) || !isNum(scale) || isZero(scale)) return;
    const int digits = 11 - (expo(scale) - expo(*v));
    if (digits >= 11) return;
    if (digits <= 0)
        *v = zero();
    else
        Cal_cintx_OBC(v, static_cast<int16_t>(digits));
}

// What K misses of the piece's integral, from the difference E of the two
// sums: |K - G| bounds the error of G, and K, exact for four times the
// degree, is as far closer as the integrand is smooth: spread·(200·E/
// spread)^1.5, never more than the spread (the integrand's mean deviation
// over the piece times its length). Every piece keeps at least the noise of
// the arithmetic, which no finer piece would remove: on integrand values as
// large as size, and of the points themselves, each of which may lie a unit
// in the last of its 15 digits off, so that far from 0 f is taken where it
// differs by as much as its variation over the piece times that unit
// (|sin(x)| beside x = 3200 is off by 1E-11 where its integral is 1).
struct PieceError {
    obcd error = zero();
    obcd noise = zero();
    obcd size = zero(); // the integral of |f| over the piece
};

PieceError piecewiseError(const obcd& E, const obcd& spread, const obcd& size, const obcd& shift) {
    PieceError r;
    if (!isZero(E) && isNum(spread) && !isZero(spread)) {
        obcd ratio = divide(mul(scaled(2, 2), E), spread);
        if (ge(ratio, num(1))) {
            r.error = spread;
        } else {
            obcd root = ratio;
            Cal_sqrt_OBC(&root);
            r.error = mul(spread, mul(ratio, root));
        }
    }
    r.size = size;
    r.noise = add(mul(mul(size, lastDigitUnit()), num(5)), shift);
    if (!isNum(r.error) || lt(r.error, r.noise)) r.error = r.noise;
    return r;
}

constexpr int kEndMapReach = 6; // sinh 6 = 201.7: the ends come within 1E-275 of the width

// How the working variable t of the rule reaches x: x = t; x = tan t for
// an infinite bound; or, for an integrand that is infinite or undefined at
// a finite bound, x = (a + b)/2 + (b - a)/2·tanh(π/2·sinh t) on t in
// [-6, 6], which crowds the points towards both ends so fast that an
// integrable singularity there (x^-0.9 at 0) becomes a smooth integrand
// that vanishes at the ends of t. Halving pieces towards such an end never
// settles: every piece holds the same share of the error.
struct Mapping {
    int kind = 0; // 0 none, 1 tan, 2 the ends crowded
    obcd a{}, b{}, width{};
    // With the ends crowded, a direction of 1 or -1 takes the point u of
    // [a, b] = [0, 1] to x = origin + direction/u: the range from origin ± 1
    // to ±infinity, where a tail like x^-1.5 becomes u^-0.5 at u = 0.
    int direction = 0;
    obcd origin{};
    // The t where the walk starts: -6, or for a tail where f overflows
    // far out, closer in (see tailStart).
    obcd start = num(-kEndMapReach);
};

// An evaluation error that says f cannot be computed that far out or that
// close to a bound, rather than that the integrand is wrong.
bool failsOutOfRange(int e) { return e == KERR_OVERFLOW || e == KERR_DOMAIN || e == KERR_DIVISION_BY_0; }

// f(x)·dx/dt at t of the end map, in place. With E = e^(-π·sinh|t|), x
// lies width·E/(1 + E) from its nearer end and dx/dt = width·π·cosh t·
// E/(1 + E)², so neither overflows however far out t is. A point closer to
// a bound than the bound's digits resolve lands on the bound and answers
// what f answers there.
// With outOfRange, a failure of f out of range sets it to the error (the
// value is undefined all the same).
int substituteEndMap(const unsigned char* integrand, const unsigned char* variable, cbcd* value, const Mapping& m,
                     int* outOfRange = nullptr) {
    const obcd t = value->re;
    obcd pi;
    Cal_setpi_OBC(&pi);
    obcd s = absv(t);
    Cal_sinh_OBC(&s);
    obcd E = mul(neg(pi), s);
    Cal_exp_OBC(&E);
    if (!isNum(E) || isZero(E)) {
        *value = real(zero());
        return 0;
    }
    const obcd onePlus = add(num(1), E);
    const obcd distance = mul(m.width, divide(E, onePlus));
    const obcd u = negative(t) ? add(m.a, distance) : sub(m.b, distance);
    value->re = m.direction ? add(m.origin, divide(num(m.direction), u)) : u;
    value->im = zero();
    if (int e = Cbcd_expression_substitute0i(integrand, variable, value)) {
        // That close to a bound where f has no value, f may fail as it did
        // there (sin(1/x) at x = 1E-200 is out of range): no value either.
        if (!failsOutOfRange(e)) return e;
        if (outOfRange) *outOfRange = e;
        setUndefined(value);
        return 0;
    }
    if (isUndefined(*value)) return 0;
    obcd c = t;
    Cal_cosh_OBC(&c);
    obcd weight = divide(mul(mul(m.width, pi), mul(c, E)), mul(onePlus, onePlus));
    if (m.direction) weight = divide(divide(weight, u), u); // u² underflows a double
    cbcd w = real(weight);
    return Cal_mul_CMP(value, &w);
}

// Whether the end map's reach holds the whole integral: at the outermost t
// of each end where f has no number the mapped integrand must be
// negligible beside the sum. Else what lies beyond is missing: 1/x over
// 0..1 diverges, and x^-0.999 has half its value closer to 0 than 1E-275.
// Beyond the reach the mapped integrand falls faster than exponentially:
// its size there bounds what is left out, which joins the error.
bool endsNegligible(const unsigned char* integrand, const unsigned char* variable, const Mapping& m,
                    const bool regular[2], const cbcd& sum, const obcd& tol, obcd* error) {
    obcd limit = mul(modulus(sum), tol);
    if (!isNum(limit) || isZero(limit)) limit = scaled(1, -10);
    for (int k = 0; k < 2; ++k) {
        if (regular[k]) continue;
        cbcd value = real(k ? num(kEndMapReach) : m.start);
        if (substituteEndMap(integrand, variable, &value, m) || isUndefined(value)) return false;
        const obcd size = modulus(value);
        if (!isNum(size) || gt(size, limit)) return false;
        if (error) *error = add(*error, size);
    }
    return true;
}

int substituteMapped(const unsigned char* integrand, const unsigned char* variable, cbcd* value, const Mapping& m) {
    if (m.kind == 2) return substituteEndMap(integrand, variable, value, m);
    const int e = Cbcd_expression_substitute0ix(integrand, variable, value, m.kind);
    // Far out towards an infinite bound (sin(x) at x = 1E15 is out of
    // range) f has no value, as at the bound itself.
    if (m.kind == 1 && failsOutOfRange(e)) {
        setUndefined(value);
        return 0;
    }
    return e;
}

// The rule on the piece from a to b: its half-length, K and G (both times
// the half-length) and the error estimate E. Returns an error number; an
// undefined integrand or estimate leaves value undefined with 0.
int Cal_gsk(const unsigned char* integrand, const unsigned char* variable, const cbcd& a, const cbcd& b, cbcd* h,
            cbcd* K, cbcd* G, cbcd* value, obcd* E, const Mapping& mapping, PieceError* R) {
    const KronrodRule& rule = kronrodRule();
    Chain c;
    const cbcd two = real(num(2));
    *h = c.div(c.sub(b, a), two);
    if (!c.error && isZero(h->re) && isZero(h->im)) {
        Cal_seterr_OBC(29, &value->re);
        return 29;
    }
    const cbcd centre = c.div(c.add(b, a), two);
    if (c.error) {
        *value = c.failed;
        return c.error;
    }
    auto f = [&](const cbcd& x, cbcd* out) {
        *value = x;
        const int e = substituteMapped(integrand, variable, value, mapping);
        if (e) return e;
        if (isUndefined(*value)) return -1;
        *out = *value;
        return 0;
    };
    cbcd fc;
    if (int e = f(centre, &fc)) return e < 0 ? 0 : e;
    *G = c.mul(fc, real(rule.gauss[3]));
    *K = c.mul(fc, real(rule.kronrod[7]));
    cbcd values[7][2]{};
    for (int j : {1, 3, 5, 0, 2, 4, 6}) {
        const cbcd x = c.mul(real(rule.node[j]), *h);
        cbcd& f1 = values[j][0];
        cbcd& f2 = values[j][1];
        if (int e = f(c.sub(centre, x), &f1)) return e < 0 ? 0 : e;
        if (int e = f(c.add(centre, x), &f2)) return e < 0 ? 0 : e;
        const cbcd s = c.add(f1, f2);
        *K = c.add(*K, c.mul(s, real(rule.kronrod[j])));
        if (j % 2) *G = c.add(*G, c.mul(s, real(rule.gauss[j / 2])));
        if (c.error) break;
    }
    // The mean of the integrand over the piece, before K takes the length.
    const cbcd mean = c.div(*K, real(num(2)));
    *K = c.mul(*K, *h);
    *G = c.mul(*G, *h);
    cbcd d = c.sub(*K, *G);
    if (c.error) {
        *value = c.failed;
        return c.error;
    }
    dropLastDigitNoise(&d.re, K->re, G->re);
    dropLastDigitNoise(&d.im, K->im, G->im);
    *E = modulus(d);
    if (!isNum(*E)) {
        setUndefined(value);
        return 0;
    }
    if (R) {
        // The integrand's size and spread about its mean over the piece.
        obcd size = mul(rule.kronrod[7], modulus(fc));
        obcd spread = mul(rule.kronrod[7], modulus(c.sub(fc, mean)));
        for (int j = 0; j < 7; ++j)
            for (const cbcd& v : values[j]) {
                size = add(size, mul(rule.kronrod[j], modulus(v)));
                spread = add(spread, mul(rule.kronrod[j], modulus(c.sub(v, mean))));
            }
        // The integrand's variation from point to point, left to right,
        // times the unit of the points (ten units of their last digit at
        // most, which also covers the reduction of large arguments of sin
        // and cos).
        obcd variation = zero();
        const cbcd* previous = &values[0][0];
        auto step = [&](const cbcd& v) {
            variation = add(variation, modulus(c.sub(v, *previous)));
            previous = &v;
        };
        for (int j = 1; j < 7; ++j) step(values[j][0]);
        step(fc);
        for (int j = 6; j >= 0; --j) step(values[j][1]);
        obcd reach = modulus(a);
        if (gt(modulus(b), reach)) reach = modulus(b);
        const obcd shift = mul(variation, mul(reach, lastDigitUnit()));
        const obcd length = modulus(*h);
        *R = piecewiseError(*E, mul(spread, length), mul(size, length), shift);
    }
    return 0;
}

// The place of a tree position in the interval: A + D*((p + 1 - q)/q).
cbcd positionEnd(const cbcd& A, const cbcd& D, int64_t p, int64_t q) {
    obcd factor = fromInt(p + 1 - q);
    obcd qv = fromInt(q);
    Cal_div_OBC(&factor, &qv);
    cbcd r = real(factor);
    cbcd d = D;
    Cal_mul_CMP(&r, &d);
    cbcd a = A;
    Cal_add_CMP(&a, &r);
    return a;
}

void addSigned(const obcd& part, obcd* plus, obcd* minus) {
    obcd p = part;
    if (negative(p))
        Cal_add_OBC(minus, &p);
    else
        Cal_add_OBC(plus, &p);
}

} // namespace

int Cbcd_expression_substitute0i(const unsigned char* integrand, const unsigned char* variable, cbcd* value) {
    const int st = KernelSubstitute(integrand, variable, value);
    if (st) {
        Cal_seterr_OBC(static_cast<uint16_t>(st), &value->re);
        return st;
    }
    const uint16_t c = cls(value->re);
    if (c == CTRUE || c == CFALSE) return Cal_seterr_OBC(32, &value->re);
    if (c == CINFP || c == CINFM) {
        setUndefined(value);
        return 0;
    }
    if (c == CUNDEF) {
        value->im = zero();
        return 0;
    }
    if (Cal_dtype(value) == CCOMP) {
        const uint16_t ci = cls(value->im);
        if (ci == CTRUE || ci == CFALSE) return Cal_seterr_OBC(32, &value->re);
        if (ci != CNUM) setUndefined(value);
    }
    return 0;
}

int check_half_pi(obcd x) {
    obcd halfPi;
    Cal_setpih_OBC(&halfPi);
    return gt(x, fromDigits("1570796326793", 1)) && lt(x, halfPi) ? 1 : 0;
}

int Cbcd_expression_substitute0ix(const unsigned char* integrand, const unsigned char* variable, cbcd* value,
                                  int transformed) {
    if (!transformed) return Cbcd_expression_substitute0i(integrand, variable, value);
    const cbcd t = *value;
    if (check_half_pi(t.re)) {
        setUndefined(value);
        return 0;
    }
    Cal_tan_OBC(&value->re, 1);
    if (int e = Cbcd_expression_substitute0i(integrand, variable, value)) return e;
    obcd c = t.re;
    Cal_cos_OBC(&c, 1);
    Cal_square_OBC(&c);
    cbcd divisor{c, t.im};
    return Cal_div_CMP(value, &divisor);
}

int Cal_bmadiv2(const cbcd* a, const cbcd* b, cbcd* out) {
    cbcd d = *b, x = *a, two = real(num(2));
    Cal_sub_CMP(&d, &x);
    const int e = Cal_div_CMP(&d, &two);
    *out = d;
    return e;
}

int Cal_apbdiv2(const cbcd* a, const cbcd* b, cbcd* out) {
    cbcd d = *a, x = *b, two = real(num(2));
    Cal_add_CMP(&d, &x);
    const int e = Cal_div_CMP(&d, &two);
    *out = d;
    return e;
}

namespace {

// What an unrounded integration may miss, and the size of what it summed:
// a value that cancels to 0 is 0 only to the digits of that size.
struct Accuracy {
    obcd error = zero();
    obcd magnitude = zero();
};

int walk(const unsigned char* integrand, const unsigned char* variable, const Mapping& mapping,
         const bool regular[2], cbcd A, cbcd B, const obcd& tol, cbcd* out, cbcd* sign, bool rounded,
         Accuracy* accuracy);
int reciprocalTail(const unsigned char* integrand, const unsigned char* variable, const obcd& origin,
                   int direction, const obcd& tol, cbcd* out, Accuracy* accuracy);
int oscillatingTail(const unsigned char* integrand, const unsigned char* variable, const obcd& from, int direction,
                    const obcd& halfPeriod, const obcd* tolerance, int angle, int resultMode, cbcd* out,
                    Accuracy* accuracy);

void addAccuracy(Accuracy* total, const Accuracy& part) {
    if (!total) return;
    total->error = add(total->error, part.error);
    total->magnitude = add(total->magnitude, part.magnitude);
}

// The integration proper; the result rounded to 10 digits when `rounded`.
// With `accuracy` the sums stay unrounded, and what they may miss and the
// size of the pieces are added to it; a half period (null for none) takes a
// range to infinity one half period after another.
int gaussKronrod(const unsigned char* integrand, const unsigned char* variable, const obcd* lower, const obcd* upper,
                 const obcd* tolerance, const obcd* halfPeriod, int angle, int resultMode, cbcd* out, cbcd* sign,
                 bool rounded, Accuracy* accuracy) {
    KernelBusyOn();
    *sign = real(num(1));
    SetupFlagScope setup(angle, resultMode);
    const obcd tol = *tolerance;

    // Whether the integrand is a number at each bound.
    bool regular[2] = {true, true};
    for (int k = 0; k < 2; ++k) {
        *out = real(k ? *upper : *lower);
        const int e = Cbcd_expression_substitute0i(integrand, variable, out);
        if (e && e != 15) return e;
        regular[k] = !e && isNum(out->re) && isNum(out->im);
    }
    {
        obcd a = *lower, b = *upper;
        const uint16_t r = Cal_relateq(&a, &b);
        if (r == RNONE) {
            *out = real(a);
            return errOf(a);
        }
        if (r == REQ) {
            *out = real(zero());
            return 0;
        }
    }
    // An infinite bound maps both ends through arctan; +-infinity are the
    // ends +-pi/2 of the working variable. Finite bounds where the integrand
    // is no number crowd the points towards the ends.
    const uint16_t cl = cls(*lower), cu = cls(*upper);
    Mapping mapping;
    const bool infiniteLower = cl == CINFP || cl == CINFM, infiniteUpper = cu == CINFP || cu == CINFM;
    if (halfPeriod && infiniteLower != infiniteUpper) {
        // An oscillating integrand: half period after half period from the
        // finite bound, the partial sums extrapolated.
        const obcd& finite = infiniteLower ? *upper : *lower;
        const int direction = cls(infiniteLower ? *lower : *upper) == CINFP ? 1 : -1;
        *sign = real(num((direction == 1) == infiniteLower ? -1 : 1));
        return oscillatingTail(integrand, variable, finite, direction, *halfPeriod, tolerance, angle, resultMode, out,
                               accuracy);
    }
    if (infiniteLower != infiniteUpper && !regular[infiniteLower ? 1 : 0]) {
        // A finite bound where the integrand is no number and an infinite
        // one: the unit next to the finite bound with its ends crowded, the
        // rest through x = finite ± 1/u with the ends of u crowded too (or
        // through arctan where that fails: e^-x*x^5 overflows at 1E275).
        const obcd& finite = infiniteLower ? *upper : *lower;
        const obcd& infinite = infiniteLower ? *lower : *upper;
        const obcd middle = add(finite, num(cls(infinite) == CINFP ? 1 : -1));
        cbcd near{}, far{}, nearSign{}, farSign{};
        const obcd* nearFrom = infiniteLower ? &middle : lower;
        const obcd* nearTo = infiniteLower ? upper : &middle;
        const obcd* farFrom = infiniteLower ? lower : &middle;
        const obcd* farTo = infiniteLower ? &middle : upper;
        Accuracy nearAccuracy, farAccuracy;
        if (int e = gaussKronrod(integrand, variable, nearFrom, nearTo, tolerance, nullptr, angle, resultMode, &near,
                                 &nearSign, false, accuracy ? &nearAccuracy : nullptr)) {
            *out = near;
            return e;
        }
        if (isUndefined(near)) {
            *out = near;
            return 0;
        }
        const int direction = cls(infinite) == CINFP ? 1 : -1;
        const int e =
            reciprocalTail(integrand, variable, finite, direction, tol, &far, accuracy ? &farAccuracy : nullptr);
        if (e && e != 29) {
            *out = far;
            return e;
        }
        farSign = real(num((direction == 1) == infiniteLower ? -1 : 1));
        if (e || isUndefined(far)) {
            farAccuracy = Accuracy{};
            if (int e = gaussKronrod(integrand, variable, farFrom, farTo, tolerance, nullptr, angle, resultMode, &far,
                                     &farSign, false, accuracy ? &farAccuracy : nullptr)) {
                *out = far;
                return e;
            }
        }
        if (isUndefined(far)) {
            *out = far;
            return 0;
        }
        Cal_mul_CMP(&near, &nearSign);
        Cal_mul_CMP(&far, &farSign);
        const cbcd nearPart = near;
        Cal_add_CMP(&near, &far);
        if (accuracy) {
            addAccuracy(accuracy, nearAccuracy);
            addAccuracy(accuracy, farAccuracy);
        } else {
            roundToTerms(&near.re, nearPart.re, far.re);
            roundToTerms(&near.im, nearPart.im, far.im);
        }
        if (rounded) {
            Cal_cintx_OBC(&near.re, 11);
            Cal_cintx_OBC(&near.im, 11);
        }
        *out = near;
        return 0;
    }
    if (infiniteLower || infiniteUpper)
        mapping.kind = 1;
    else if (!regular[0] || !regular[1])
        mapping = Mapping{2, *lower, *upper, sub(*upper, *lower)};
    const int transformed = mapping.kind == 1;
    auto end = [&](const obcd& bound) {
        obcd x = bound;
        const uint16_t c = cls(bound);
        if (c == CINFP || c == CINFM) {
            Cal_setpih_OBC(&x);
            if (c == CINFM) Cal_minus_OBC(&x);
        } else if (transformed) {
            Cal_atan_OBC(&x, 1);
        }
        return real(x);
    };
    cbcd A = end(*lower), B = end(*upper);
    if (mapping.kind == 2) {
        A = real(num(-kEndMapReach));
        B = real(num(kEndMapReach));
    }
    if (infiniteLower != infiniteUpper) {
        // One infinite bound: x = finite ± (1/u - 1) with the ends of u
        // crowded takes a tail as slow as x^-1.5, which through arctan is
        // (pi/2 - t)^-0.5 and may settle on wrong digits. Arctan where that
        // does not settle (far out f overflows, e^-x*x^5 at 1E275, or is out
        // of range, sin(x)).
        const obcd& finite = infiniteLower ? *upper : *lower;
        const int direction = cls(infiniteLower ? *lower : *upper) == CINFP ? 1 : -1;
        cbcd tail{};
        Accuracy tailAccuracy;
        const int e = reciprocalTail(integrand, variable, sub(finite, num(direction)), direction, tol, &tail,
                                     accuracy ? &tailAccuracy : nullptr);
        if (e && e != 29) {
            *out = tail;
            return e;
        }
        if (!e && !isUndefined(tail)) {
            *sign = real(num((direction == 1) == infiniteLower ? -1 : 1));
            addAccuracy(accuracy, tailAccuracy);
            if (rounded) {
                Cal_cintx_OBC(&tail.re, 11);
                Cal_cintx_OBC(&tail.im, 11);
            }
            *out = tail;
            return 0;
        }
    }
    return walk(integrand, variable, mapping, regular, A, B, tol, out, sign, rounded, accuracy);
}

// The least reach of a tail: t = -1.5 is u = 1.2E-3, x beyond 800, where
// e^x still has a value (it overflows past x = 2302); t = -3.5 (u = 3E-23,
// x beyond 1E22) for a failure other than an overflow (sin(x) is out of
// range past 1E15, and the walk would only spend longer on what does not
// settle).
constexpr int kLeastTailReachTenths = 15;
constexpr int kLeastTailReachTenthsOutOfRange = 35;

// Where a tail's walk starts: far out an integrand that dies away may still
// overflow on the way to its value (x^4 of ln(1 + x^4)/(1 + x^2) past
// 1E250, e^x of x^2/(e^x + 1) past 2302), which leaves the whole tail
// without a value. The walk then starts where f has numbers again, half a
// unit of t further in at a time, but still beyond x = 800 (see
// kLeastTailReachTenths); what lies beyond is bounded there as at the full
// reach (the mapped integrand falls faster than exponentially), and a tail
// that is not negligible there has no value.
obcd tailStart(const unsigned char* integrand, const unsigned char* variable, const Mapping& m) {
    for (int tenths = 10 * kEndMapReach; tenths >= kLeastTailReachTenths; tenths -= 5) {
        const obcd t = divide(fromInt(-tenths), num(10));
        cbcd value = real(t);
        int outOfRange = 0;
        if (substituteEndMap(integrand, variable, &value, m, &outOfRange) || !outOfRange) return t;
        if (outOfRange != KERR_OVERFLOW && tenths <= kLeastTailReachTenthsOutOfRange) break;
    }
    return num(-kEndMapReach);
}

// The integral from origin + 1 to infinity (direction 1) or from -infinity
// to origin - 1 (direction -1), upwards, through x = origin + direction/u
// with the ends of u in [0, 1] crowded; undefined where that does not
// settle.
int reciprocalTail(const unsigned char* integrand, const unsigned char* variable, const obcd& origin,
                   int direction, const obcd& tol, cbcd* out, Accuracy* accuracy) {
    Mapping m{2, zero(), num(1), num(1), direction, origin};
    m.start = tailStart(integrand, variable, m);
    const bool regular[2] = {false, true};
    cbcd sign = real(num(1));
    const int e = walk(integrand, variable, m, regular, real(m.start), real(num(kEndMapReach)), tol, out, &sign,
                       false, accuracy);
    if (e || isUndefined(*out)) return e;
    return Cal_mul_CMP(out, &sign);
}

constexpr int kMostHalfPeriods = 60;

// The integral from `from` to infinity in the direction (1 up, -1 down)
// of an integrand that oscillates with the half period, upwards: the
// partial sums over one half period after another, which alternate about
// the value, are extrapolated (sin(x)/x^3 from 5 to 1E-14 in 12 half
// periods, where halving pieces of the whole range never settles); an
// integrand that dies out ends the sums once they stop changing. Sums that
// neither alternate nor settle leave an error that admits no digit.
int oscillatingTail(const unsigned char* integrand, const unsigned char* variable, const obcd& from, int direction,
                    const obcd& halfPeriod, const obcd* tolerance, int angle, int resultMode, cbcd* out,
                    Accuracy* accuracy) {
    const obcd step = absv(halfPeriod);
    const obcd target = *tolerance;
    SequenceLimit re, im;
    cbcd sum = real(zero());
    Accuracy parts;
    obcd a = from;
    int settled = 0;
    bool extrapolated = false;
    for (int k = 1; k <= kMostHalfPeriods; ++k) {
        if (KernelBreakCheck()) return Cal_seterr_OBC(1, &out->re);
        const obcd b = add(from, mul(num(direction), mul(fromInt(k), step)));
        const obcd& lower = direction > 0 ? a : b;
        const obcd& upper = direction > 0 ? b : a;
        cbcd part{}, sign{};
        Accuracy partAccuracy;
        if (int e = gaussKronrod(integrand, variable, &lower, &upper, tolerance, nullptr, angle, resultMode, &part,
                                 &sign, false, &partAccuracy)) {
            *out = part;
            return e;
        }
        if (isUndefined(part)) {
            *out = part;
            return 0;
        }
        Cal_mul_CMP(&part, &sign);
        Cal_add_CMP(&sum, &part);
        addAccuracy(&parts, partAccuracy);
        re.add(sum.re);
        im.add(sum.im);
        a = b;
        // An integrand that has died out: twice nothing visible added.
        if (le(modulus(part), mul(mul(modulus(sum), lastDigitUnit()), scaled(1, -1)))) {
            extrapolated = false;
            if (++settled == 2) break;
            continue;
        }
        settled = 0;
        extrapolated = true;
        if (k >= 6 && le(re.error(), mul(absv(re.limit()), target)) &&
            le(im.error(), mul(absv(im.limit()), target)))
            break;
    }
    if (extrapolated) {
        out->re = re.limit();
        out->im = im.limit();
        parts.error = add(parts.error, add(re.error(), im.error()));
    } else {
        *out = sum;
        parts.error = add(parts.error, mul(modulus(sum), lastDigitUnit()));
    }
    addAccuracy(accuracy, parts);
    return 0;
}

// The adaptive walk over the working variable from A to B; the sum in
// *out, times *sign.
int walk(const unsigned char* integrand, const unsigned char* variable, const Mapping& mapping,
         const bool regular[2], cbcd A, cbcd B, const obcd& tol, cbcd* out, cbcd* sign, bool rounded,
         Accuracy* accuracy) {
    cbcd D = B;
    Cal_sub_CMP(&D, &A);

    cbcd h, K, G, value{};
    obcd E;
    PieceError R;
    PieceError* RR = accuracy ? &R : nullptr;
    auto rule = [&](const cbcd& from, const cbcd& to, cbcd* hh, cbcd* KK, obcd* EE, PieceError* RRR) {
        const int e = Cal_gsk(integrand, variable, from, to, hh, KK, &G, &value, EE, mapping, RRR);
        if (e) {
            *out = value;
            return e;
        }
        if (isUndefined(value)) {
            setUndefined(out);
            return -1;
        }
        return 0;
    };
    obcd walkError = zero();
    auto finish = [&](const cbcd& sum, const obcd& magnitude) {
        if (mapping.kind == 2 && !endsNegligible(integrand, variable, mapping, regular, sum, tol,
                                                 accuracy ? &walkError : nullptr)) {
            setUndefined(out);
            return 0;
        }
        addAccuracy(accuracy, Accuracy{walkError, magnitude});
        *out = sum;
        if (!rounded) return isErr(out->im) ? static_cast<int>(errOf(out->im)) : 0;
        Cal_cintx_OBC(&out->re, 11);
        const uint16_t e = Cal_cintx_OBC(&out->im, 11);
        if (e || isErr(out->im)) {
            out->re = out->im;
            return static_cast<int>(errOf(out->im));
        }
        return 0;
    };

    if (int e = rule(A, B, &h, &K, &E, RR)) return e < 0 ? 0 : e;
    // With an accuracy a piece settles when what it may miss is within the
    // tolerance t or no more than the arithmetic's noise.
    auto settles = [&](const obcd& t) { return le(R.error, gt(t, R.noise) ? t : add(R.noise, R.noise)); };
    // What was summed is the integral of |f|: an odd f over a range
    // symmetric about the middle sums to 0 exactly in the first rule.
    auto larger = [](const obcd& a, const obcd& b) { return gt(a, b) ? a : b; };
    if (isZero(E) || (accuracy && settles(mul(modulus(K), tol)))) {
        walkError = R.error;
        return finish(K, accuracy ? larger(modulus(K), R.size) : modulus(K));
    }
    // With the ends crowded the walk may start in a stretch where the
    // integrand is 1E-200 and nothing is accepted yet to compare with: the
    // first rule's sum stands in for the size of the whole.
    const obcd whole = mapping.kind == 2 || accuracy ? modulus(K) : zero();
    const obcd width = modulus(D);

    // Both halves; the walk starts at the end whose half is better.
    int l = 1;
    int64_t q = 2, p = 2;
    cbcd mid = A;
    Cal_add_CMP(&mid, &h);
    cbcd h1, K1, h2, K2;
    obcd E1, E2;
    PieceError R1, R2;
    if (int e = rule(A, mid, &h1, &K1, &E1, accuracy ? &R1 : nullptr)) return e < 0 ? 0 : e;
    if (int e = rule(B, mid, &h2, &K2, &E2, accuracy ? &R2 : nullptr)) return e < 0 ? 0 : e;
    cbcd a = A, b = mid;
    if (le(E1, E2)) {
        h = h1;
        K = K1;
        E = E1;
        R = R1;
    } else {
        Cal_minus_OBC(&D.re);
        Cal_minus_OBC(&D.im);
        Cal_minus_OBC(&sign->re);
        std::swap(A, B);
        a = A;
        h = h2;
        K = K2;
        E = E2;
        R = R2;
    }

    struct Saved {
        cbcd K, a, b, h, plus, minus;
        obcd E;
        PieceError R;
        obcd error;
        int l;
        int64_t p, q;
    } saved{};
    cbcd plus = real(zero()), minus = real(zero());
    obcd summed = zero();
    obcd forced = zero();
    bool fallback = false;
    bool first = true;
    int examined = 1;
    int accepted = 0;
    const obcd tiny = scaled(1, -10);

    // Where the walk's pace over the last stretch of pieces would take many
    // times the pieces left to reach the far end, the pieces run out all the
    // same: an integrand whose values carry noise of their own (the last
    // digits of arctan(2x) - arctan(x) far out on a tail) never settles
    // however fine the pieces, and the rest of the budget would only be
    // spent on the same stretch.
    constexpr int kMostExamined = 3500;
    constexpr int kPaceStretch = 500;
    cbcd paceFrom = a;
    for (;;) {
        if (++examined >= kMostExamined) {
            Cal_seterr_OBC(29, &out->re);
            return 29;
        }
        if (accuracy && examined % kPaceStretch == 0) {
            if (examined >= 2 * kPaceStretch) {
                cbcd covered = a, left = B;
                Cal_sub_CMP(&covered, &paceFrom);
                Cal_sub_CMP(&left, &a);
                const obcd within = mul(modulus(covered), fromInt(8 * (kMostExamined - examined)));
                if (lt(within, mul(modulus(left), fromInt(kPaceStretch)))) {
                    Cal_seterr_OBC(29, &out->re);
                    return 29;
                }
            }
            paceFrom = a;
        }
        bool accept = false;
        if (!first) {
            const int e = Cal_gsk(integrand, variable, a, b, &h, &K, &G, &value, &E, mapping, RR);
            if (e) {
                *out = value;
                return e;
            }
            if (isUndefined(value)) {
                if (!(fallback && l > 20)) {
                    setUndefined(out);
                    return 0;
                }
                K = saved.K;
                a = saved.a;
                b = saved.b;
                h = saved.h;
                plus = saved.plus;
                minus = saved.minus;
                E = saved.E;
                R = saved.R;
                walkError = saved.error;
                l = saved.l;
                p = saved.p;
                q = saved.q;
                Cal_add_OBC(&forced, &E);
                fallback = false;
                accept = true;
            }
        }
        first = false;
        if (!accept) {
            const obcd size = modulus(K);
            obcd t = mul(size, tol);
            obcd sizeSoFar = add(plus.re, plus.im);
            sizeSoFar = sub(sub(sizeSoFar, minus.re), minus.im);
            if (accuracy) {
                // A piece settles to the tolerance of its own size, or of its
                // share of the whole: the errors add up to the tolerance of
                // what was summed.
                const obcd scale = gt(whole, sizeSoFar) ? whole : sizeSoFar;
                const obcd share = mul(scale, divide(mul(num(2), modulus(h)), width));
                if (gt(share, size)) t = mul(share, tol);
            } else if (!isZero(t) && expo(t) <= -11) {
                const obcd V = mul(tiny, gt(whole, sizeSoFar) ? whole : sizeSoFar);
                if (gt(size, tiny) || lt(size, V)) t = tiny;
            }
            if (accuracy ? settles(t) : le(E, t)) {
                accept = true;
            } else {
                saved = Saved{K, a, b, h, plus, minus, E, R, walkError, l, p, q};
                ++l;
                q *= 2;
                if (l == 41) {
                    cbcd total = plus;
                    cbcd m = minus;
                    Cal_add_CMP(&total, &m);
                    cbcd x = total;
                    cbcd k = K;
                    Cal_add_CMP(&x, &k);
                    Cal_sub_CMP(&x, &total);
                    if (gt(modulus(x), tol)) {
                        Cal_seterr_OBC(29, &out->re);
                        return 29;
                    }
                    --l;
                    q /= 2;
                    fallback = true;
                    accept = true;
                    // Accepted without settling: its whole estimate counts.
                    if (gt(E, R.error)) R.error = E;
                } else {
                    p *= 2;
                    b = positionEnd(A, D, p, q);
                    fallback = true;
                    continue;
                }
            }
        }
        addSigned(K.re, &plus.re, &minus.re);
        addSigned(K.im, &plus.im, &minus.im);
        walkError = add(walkError, R.error);
        summed = add(summed, R.size);
        ++accepted;
        while (p % 2 == 1 && p != 1) {
            --l;
            q /= 2;
            p = (p - 1) / 2;
            fallback = false;
        }
        if (p == 1) break;
        ++p;
        a = b;
        b = positionEnd(A, D, p, q);
    }

    cbcd sum = plus;
    Cal_add_CMP(&sum, &minus);
    if (positive(forced)) {
        const obcd size = modulus(sum);
        const obcd y = isZero(size) ? tiny : mul(size, tol);
        if (gt(forced, y)) {
            setUndefined(out);
            return 0;
        }
    }
    const obcd terms = add(modulus(plus), modulus(minus));
    if (accuracy) {
        // The pieces accepted whole in place of their undefined halves, and
        // the rounding of every sum to 15 digits.
        obcd count = fromInt(accepted);
        Cal_sqrt_OBC(&count);
        walkError = add(walkError, add(forced, mul(mul(count, terms), lastDigitUnit())));
    } else {
        roundToTerms(&sum.re, plus.re, minus.re);
        roundToTerms(&sum.im, plus.im, minus.im);
    }
    return finish(sum, accuracy ? larger(terms, summed) : terms);
}

} // namespace

int Cal_Gauss_Kronrod(const unsigned char* integrand, const unsigned char* variable, const obcd* lower,
                      const obcd* upper, const obcd* tolerance, int angle, int resultMode, cbcd* out, cbcd* sign) {
    return gaussKronrod(integrand, variable, lower, upper, tolerance, nullptr, angle, resultMode, out, sign, true,
                        nullptr);
}

namespace {

// The checks of Cal_Integral, 0 to go on; otherwise *rc is the answer.
bool integralArgumentsFail(const obcd* lower, const obcd* upper, const obcd* tolerance, cbcd* out, int* rc) {
    out->im = zero();
    const uint16_t ct = cls(*tolerance);
    if (ct == CUNDEF || ct == CERR) {
        out->re = *tolerance;
        *rc = errOf(*tolerance);
        return true;
    }
    if (ct != CNUM || !positive(*tolerance)) {
        *rc = Cal_seterr_OBC(8, &out->re);
        return true;
    }
    for (const obcd* bound : {lower, upper}) {
        const uint16_t c = cls(*bound);
        if (c == CTRUE || c == CFALSE) {
            *rc = Cal_seterr_OBC(8, &out->re);
            return true;
        }
        if (c == CUNDEF) {
            out->re = *bound;
            *rc = 0;
            return true;
        }
    }
    return false;
}

} // namespace

int Cal_Integral(const unsigned char* integrand, const unsigned char* variable, const obcd* lower,
                 const obcd* upper, const obcd* tolerance, int angle, int resultMode, cbcd* out) {
    int rc = 0;
    if (integralArgumentsFail(lower, upper, tolerance, out, &rc)) return rc;
    cbcd sign;
    Cal_Gauss_Kronrod(integrand, variable, lower, upper, tolerance, angle, resultMode, out, &sign);
    if (isUndefined(*out)) return Cal_seterr_OBC(27, &out->re);
    return Cal_mul_CMP(out, &sign);
}

int Cal_IntegralEstimate(const unsigned char* integrand, const unsigned char* variable, const obcd* lower,
                         const obcd* upper, const obcd* tolerance, const obcd* halfPeriod, int angle, int resultMode,
                         cbcd* out, obcd* error, obcd* magnitude) {
    *error = zero();
    *magnitude = zero();
    int rc = 0;
    if (integralArgumentsFail(lower, upper, tolerance, out, &rc)) return rc;
    if (halfPeriod && (!isNum(*halfPeriod) || isZero(*halfPeriod))) return Cal_seterr_OBC(8, &out->re);
    cbcd sign;
    Accuracy accuracy;
    const int e = gaussKronrod(integrand, variable, lower, upper, tolerance, halfPeriod, angle, resultMode, out, &sign,
                               false, &accuracy);
    if (isUndefined(*out)) return Cal_seterr_OBC(27, &out->re);
    if (e) return e;
    *error = accuracy.error;
    *magnitude = accuracy.magnitude;
    return Cal_mul_CMP(out, &sign);
}
