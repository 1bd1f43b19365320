/*
 * Does exact arithmetic on real and complex fractions of decimal numbers, and falls back to plain
 * decimal values when a result no longer fits. The real operations cross-multiply copies of the
 * numerators and denominators, store the raw pair with makeExact and let Cal_reduct_FRA bring it
 * to lowest terms or turn it decimal. When either operand is already decimal, decimalOp works on
 * the divided-out values instead. The complex operations are built from the real ones. Results
 * overwrite the first operand, and an error in an imaginary part is copied over the real part.
 */
#include "kernel/equations/Fractions.h"

#include "cas/kernel/DecimalFraction.h"
#include "kernel/common/KernelErrors.h"
#include "numbers/CalArith.h"
#include "numbers/CalComplex.h"
#include "numbers/CalComplexAbs.h"
#include "numbers/CalRelations.h"
#include "numbers/CalRounding.h"

namespace {

constexpr int kFlagByte = 9;

obcd number(int n) {
    obcd x;
    Cal_setn_OBC(n, &x);
    return x;
}

// Any flag other than 0 counts as decimal, so this one byte decides which path an operation takes.
bool exact(const CalFraction* f) { return f->num.b[kFlagByte] == 0; }

// A decimal fraction holding x.
void makeDecimal(CalFraction* f, const obcd& x) {
    // The copy brings along whatever x held in byte 9, so the flag must be set after it.
    f->num = x;
    f->den = number(1);
    f->num.b[kFlagByte] = 1;
}

// Stores the pair as given, without reducing it. Sums, products and quotients must therefore go
// through Cal_reduct_FRA afterwards.
void makeExact(CalFraction* f, const obcd& num, const obcd& den) {
    f->num = num;
    f->den = den;
    f->num.b[8] = f->num.b[kFlagByte] = 0;
    f->den.b[8] = f->den.b[kFlagByte] = 0;
}

// The value as a plain obcd (exact fractions divided out).
obcd valueOf(const CalFraction* f) {
    obcd x;
    Cal_fracto_OBC(f, &x);
    return x;
}

bool isNumber(obcd x) { return Cal_jdata_OBC(&x) == CNUM; }

// A decimal operation on the values of a and b, the result decimal.
uint16_t decimalOp(CalFraction* a, const CalFraction* b, uint16_t (*op)(obcd*, obcd*)) {
    // Both values are read before a is written, so a and b may be the same fraction. The result is
    // stored even when op fails, which leaves op's failing value in a.
    obcd x = valueOf(a), y = valueOf(b);
    const uint16_t e = op(&x, &y);
    makeDecimal(a, x);
    return e;
}

} // namespace

void Cal_wrfrac_FRA(CalFraction* f, unsigned char flag) { f->num.b[kFlagByte] = flag; }
unsigned char Cal_jfrac_FRA(const CalFraction* f) { return f->num.b[kFlagByte]; }

uint16_t Cal_fracto_OBC(const CalFraction* f, obcd* x) {
    // Works on a copy with bytes 8 and 9 cleared, so that the kind flag does not leave with the
    // plain value.
    obcd n = f->num;
    n.b[8] = n.b[kFlagByte] = 0;
    if (!exact(f)) {
        *x = n;
        return Cal_werror_OBC(x);
    }
    obcd d = f->den;
    d.b[8] = d.b[kFlagByte] = 0;
    const uint16_t e = Cal_div_OBC(&n, &d);
    *x = n;
    return e;
}

// Euclid's algorithm: (12, 18) goes to (18, 12), (12, 6) and (6, 0), which leaves 6. The first
// turn divides by b, so b must not be zero.
uint16_t Cal_gcm_OBC(obcd* a, obcd* b) {
    obcd x = *a, y = *b;
    for (int guard = 0; guard < 2000; ++guard) {
        // r = x - floor(x / y) * y
        obcd q = x;
        Cal_div_OBC(&q, &y);
        Cal_intg_OBC(&q);
        Cal_mul_OBC(&q, &y);
        obcd r = x;
        Cal_sub_OBC(&r, &q);
        x = y;
        y = r;
        obcd t = r;
        // Any remainder that is not positive ends the loop, also one that rounding has pushed
        // below 0. The turn limit above covers remainders that would never get there.
        if (Cal_relat0(&t) != RGT) break;
    }
    *a = x;
    return 0;
}

uint16_t Cal_reduct_FRA(CalFraction* f) {
    if (!exact(f)) return KERR_NO_SOLUTION;
    obcd n = f->num, d = f->den;
    n.b[kFlagByte] = d.b[kFlagByte] = 0;
    if (!isNumber(n) || !isNumber(d)) {
        // When neither part is a number, the numerator's failure is the one kept.
        const obcd failing = isNumber(n) ? d : n;
        makeDecimal(f, failing);
        obcd w = failing;
        return Cal_werror_OBC(&w);
    }
    obcd t = n;
    if (Cal_relateq0(&t) == REQ) {
        makeExact(f, number(0), number(1));
        return 0;
    }
    t = d;
    if (Cal_relateq0(&t) == REQ) {
        obcd u;
        Cal_setundef_OBC(&u);
        makeDecimal(f, u);
        return 0;
    }
    // Parts of 10^14 or more are not held as exact integers here, so the quotient replaces the
    // pair. This has to come before the divisor search, which needs whole numbers without lost
    // digits.
    if (Cal_sexpnt_OBC(&n) > 13 || Cal_sexpnt_OBC(&d) >= 14) {
        obcd v = n;
        const uint16_t e = Cal_div_OBC(&v, &d);
        makeDecimal(f, v);
        return e;
    }
    // The signs are multiplied together, removed from both parts and put back on the numerator:
    // 6/-4 has sign -1 and common divisor 2, which gives -3/2. Denominators thus stay positive,
    // and the sign functions below can work on the numerator alone.
    obcd sn = n, sd = d;
    Cal_sgn_OBC(&sn);
    Cal_sgn_OBC(&sd);
    Cal_mul_OBC(&sn, &sd);
    Cal_abs_OBC(&n);
    Cal_abs_OBC(&d);
    obcd g = n, h = d;
    Cal_gcm_OBC(&g, &h);
    Cal_mul_OBC(&n, &sn);
    Cal_div_OBC(&n, &g);
    Cal_div_OBC(&d, &g);
    makeExact(f, n, d);
    return 0;
}

uint16_t Cal_obcto_FRA(const obcd* xin, CalFraction* f) {
    obcd x = *xin;
    x.b[8] = x.b[kFlagByte] = 0;
    // f starts out as the decimal value, so each failing return below still leaves a usable
    // fraction behind.
    makeDecimal(f, x);
    if (!isNumber(x)) return KERR_NO_SOLUTION;
    obcd z = x;
    if (Cal_relateq0(&z) == REQ) {
        makeExact(f, number(0), number(1));
        return 0;
    }
    const int e = Cal_sexpnt_OBC(&x);
    if (e < -13 || e > 12) return KERR_NO_SOLUTION;
    obcd whole = x, num, den;
    if (Cal_decfrac_OBC(&whole, &num, &den)) return KERR_NO_SOLUTION;
    // numerator = integer part * den + num
    obcd n = whole;
    // For 2.75, split into 2 and 3/4, the numerator is 2·4 + 3 = 11 and the fraction 11/4.
    Cal_mul_OBC(&n, &den);
    if (uint16_t err = Cal_add_OBC(&n, &num)) return err;
    // x itself may be in range while its integer part times the denominator is not, so the
    // numerator needs its own size check.
    if (!isNumber(n) || Cal_sexpnt_OBC(&n) >= 14) return KERR_NO_SOLUTION;
    makeExact(f, n, den);
    return 0;
}

uint16_t Cal_refrac_FRA(CalFraction* f) {
    if (exact(f)) return 0;
    const obcd x = valueOf(f);
    // Cal_obcto_FRA writes its output even when it fails, so it gets a separate g and f is
    // replaced only on success.
    CalFraction g;
    const uint16_t e = Cal_obcto_FRA(&x, &g);
    if (e == 0) *f = g;
    return e;
}

uint16_t Cal_add_FRA(CalFraction* a, const CalFraction* b) {
    if (!exact(a) || !exact(b)) return decimalOp(a, b, Cal_add_OBC);
    // With a common denominator from plain multiplication, 1/3 + 1/6 becomes (6 + 3)/18 = 9/18,
    // which is then reduced to 1/2. The copies are needed because the multiplications overwrite
    // their first argument, and b may be a itself.
    obcd n = a->num, t = a->den, d = a->den;
    obcd nb = b->num, db = b->den;
    Cal_mul_OBC(&n, &db);
    Cal_mul_OBC(&t, &nb);
    Cal_add_OBC(&n, &t);
    Cal_mul_OBC(&d, &db);
    makeExact(a, n, d);
    return Cal_reduct_FRA(a);
}

uint16_t Cal_sub_FRA(CalFraction* a, const CalFraction* b) {
    CalFraction m = *b;
    // The exact path adds this negated copy, so b stays unchanged. The decimal path subtracts and
    // must be given b, not m, or the sign would be turned twice.
    Cal_minus_FRA(&m);
    if (!exact(a) || !exact(b)) return decimalOp(a, b, Cal_sub_OBC);
    return Cal_add_FRA(a, &m);
}

uint16_t Cal_mul_FRA(CalFraction* a, const CalFraction* b) {
    if (!exact(a) || !exact(b)) return decimalOp(a, b, Cal_mul_OBC);
    obcd n = a->num, d = a->den, nb = b->num, db = b->den;
    // Two numbers below 10^14 can have a product beyond it; the reduction then turns the result
    // decimal.
    Cal_mul_OBC(&n, &nb);
    Cal_mul_OBC(&d, &db);
    makeExact(a, n, d);
    return Cal_reduct_FRA(a);
}

uint16_t Cal_div_FRA(CalFraction* a, const CalFraction* b) {
    if (!exact(a) || !exact(b)) return decimalOp(a, b, Cal_div_OBC);
    obcd n = a->num, d = a->den, nb = b->num, db = b->den;
    // A negative b puts a minus sign into the denominator until the reduction moves it:
    // (1/2)/(-3/4) gives 4/-6 and then -2/3.
    Cal_mul_OBC(&n, &db);
    Cal_mul_OBC(&d, &nb);
    makeExact(a, n, d);
    return Cal_reduct_FRA(a);
}

namespace {

// Comparing divided-out values lets exact and decimal operands be mixed. a is written only when
// there is no relation, so an ordinary comparison leaves it exact.
uint16_t relation(CalFraction* a, const CalFraction* b, uint16_t (*rel)(obcd*, obcd*)) {
    obcd x = valueOf(a), y = valueOf(b);
    const uint16_t code = rel(&x, &y);
    if (code == RNONE) makeDecimal(a, x);
    return code;
}

} // namespace

uint16_t Cal_relat_FRA(CalFraction* a, const CalFraction* b) { return relation(a, b, Cal_relat); }
uint16_t Cal_relateq_FRA(CalFraction* a, const CalFraction* b) { return relation(a, b, Cal_relateq); }

uint16_t Cal_relateq0_FRA(const CalFraction* f) {
    // The numerator alone decides, since a fraction is zero just when its numerator is.
    obcd n = f->num;
    n.b[8] = n.b[kFlagByte] = 0;
    if (Cal_jdata_OBC(&n) == CERR) return RNONE;
    return Cal_relateq0(&n);
}

uint16_t Cal_abs_FRA(CalFraction* f) {
    // The flag sits inside the number being changed, so it is saved and put back; the fraction
    // keeps its kind whatever the operation leaves in that byte.
    const unsigned char flag = f->num.b[kFlagByte];
    const uint16_t e = Cal_abs_OBC(&f->num);
    f->num.b[kFlagByte] = flag;
    return e;
}

uint16_t Cal_minus_FRA(CalFraction* f) {
    const unsigned char flag = f->num.b[kFlagByte];
    const uint16_t e = Cal_minus_OBC(&f->num);
    f->num.b[kFlagByte] = flag;
    return e;
}

uint16_t Cal_cbcto_CFRA(const cbcd* z, CalComplexFraction* c) {
    Cal_obcto_FRA(&z->re, &c->re);
    Cal_obcto_FRA(&z->im, &c->im);
    return 0;
}

uint16_t Cal_fracto_CMP(const CalComplexFraction* c, cbcd* z) {
    Cal_fracto_OBC(&c->re, &z->re);
    return Cal_fracto_OBC(&c->im, &z->im);
}

uint16_t Cal_refrac_CFRA(CalComplexFraction* c) {
    Cal_refrac_FRA(&c->re);
    // Only the imaginary part's code is answered. Whether the real part became exact must be read
    // from its flag.
    return Cal_refrac_FRA(&c->im);
}

namespace {

// Part by part: the real part's error at once, the imaginary part's copied
// over the real part.
uint16_t partwise(CalComplexFraction* a, const CalComplexFraction* b,
                  uint16_t (*op)(CalFraction*, const CalFraction*)) {
    const uint16_t er = op(&a->re, &b->re);
    obcd wr = a->re.num;
    // A code alone does not stop the work; the stored value must be an error as well. On this
    // return the imaginary part of a has not been computed.
    if (er && Cal_werror_OBC(&wr)) return er;
    const uint16_t ei = op(&a->im, &b->im);
    obcd wi = a->im.num;
    wi.b[kFlagByte] = 0;
    if (ei && Cal_werror_OBC(&wi)) {
        makeDecimal(&a->re, wi);
        return ei;
    }
    return er ? er : ei;
}

bool fractionIsError(const CalFraction& f) {
    obcd n = f.num;
    n.b[kFlagByte] = 0;
    return Cal_werror_OBC(&n) != 0;
}

} // namespace

uint16_t Cal_add_CFRA(CalComplexFraction* a, const CalComplexFraction* b) { return partwise(a, b, Cal_add_FRA); }
uint16_t Cal_sub_CFRA(CalComplexFraction* a, const CalComplexFraction* b) { return partwise(a, b, Cal_sub_FRA); }

uint16_t Cal_minus_CFRA(CalComplexFraction* c) {
    if (uint16_t e = Cal_minus_FRA(&c->re)) return e;
    if (uint16_t e = Cal_minus_FRA(&c->im)) {
        c->re = c->im;
        return e;
    }
    return 0;
}

uint16_t Cal_mul_CFRA(CalComplexFraction* a, const CalComplexFraction* b) {
    // All four products start from copies, and a is written only after b has been read for the
    // last time, so squaring with a as both operands works. For (1 + 2i)(3 + 4i) the products are
    // 3, 8, 4 and 6, giving 3 - 8 = -5 and 4 + 6 = 10.
    CalFraction rr = a->re, ii = a->im, ri = a->re, ir = a->im;
    Cal_mul_FRA(&rr, &b->re);
    Cal_mul_FRA(&ii, &b->im);
    Cal_mul_FRA(&ri, &b->im);
    Cal_mul_FRA(&ir, &b->re);
    const uint16_t e1 = Cal_sub_FRA(&rr, &ii);
    const uint16_t e2 = Cal_add_FRA(&ri, &ir);
    a->re = rr;
    a->im = ri;
    if (e1 && fractionIsError(rr)) return e1;
    if (e2 && fractionIsError(ri)) {
        a->re = ri;
        return e2;
    }
    return 0;
}

namespace {

uint16_t divideDecimal(CalComplexFraction* a, const CalComplexFraction* b) {
    cbcd z, w;
    Cal_fracto_CMP(a, &z);
    Cal_fracto_CMP(b, &w);
    const uint16_t e = Cal_div_CMP(&z, &w);
    makeDecimal(&a->re, z.re);
    makeDecimal(&a->im, z.im);
    return e;
}

// Both parts of a divided by d; the first error at once, the second copied
// over the real part.
uint16_t divideBoth(CalComplexFraction* a, const CalFraction* d) {
    if (uint16_t e = Cal_div_FRA(&a->re, d); e && fractionIsError(a->re)) return e;
    if (uint16_t e = Cal_div_FRA(&a->im, d); e && fractionIsError(a->im)) {
        a->re = a->im;
        return e;
    }
    return 0;
}

} // namespace

uint16_t Cal_div_CFRA(CalComplexFraction* a, const CalComplexFraction* b) {
    const uint16_t zi = Cal_relateq0_FRA(&b->im);
    const uint16_t zr = Cal_relateq0_FRA(&b->re);
    if (zi == RNONE || zr == RNONE) {
        // An error in the real part of b takes precedence over one in the imaginary part.
        const CalFraction& failing = zr == RNONE ? b->re : b->im;
        obcd v = valueOf(&failing);
        makeDecimal(&a->re, v);
        return Cal_werror_OBC(&v);
    }
    // A divisor without an imaginary part divides each part on its own, so one part can stay exact
    // while the other is decimal. A divisor of zero also takes this way.
    if (zi == REQ) return divideBoth(a, &b->re);
    if (zr == REQ) {
        // Dividing first and swapping afterwards turns (4 + 6i)/(2i) into 2 + 3i and then into 3 -
        // 2i.
        if (uint16_t e = divideBoth(a, &b->im)) return e;
        // a / (i y) = Im a / y - i Re a / y
        const CalFraction re = a->re;
        a->re = a->im;
        a->im = re;
        Cal_minus_FRA(&a->im);
        return 0;
    }
    if (!exact(&a->re) || !exact(&a->im) || !exact(&b->re) || !exact(&b->im)) return divideDecimal(a, b);
    // Scale every part by the least common multiple of b's denominators.
    obcd l = b->re.den, d2 = b->im.den, g = b->re.den;
    // The product of the denominators over their common divisor: for b = 1/2 + i/3 it is 6/1 = 6,
    // which makes the scaled divisor 3 + 2i.
    Cal_mul_OBC(&l, &d2);
    obcd h = d2;
    Cal_gcm_OBC(&g, &h);
    Cal_div_OBC(&l, &g);
    Cal_intg_OBC(&l);
    CalFraction scale;
    makeExact(&scale, l, number(1));
    CalComplexFraction p = *a, q = *b;
    Cal_mul_FRA(&p.re, &scale);
    Cal_mul_FRA(&p.im, &scale);
    Cal_mul_FRA(&q.re, &scale);
    Cal_mul_FRA(&q.im, &scale);
    // Multiplies by the conjugate of q and divides by its squared modulus. With a = 1 and the b
    // above, p is 6 and the norm 9 + 4 = 13, so the result is 18/13 - 12i/13.
    CalFraction norm = q.re, t = q.im;
    Cal_mul_FRA(&norm, &q.re);
    Cal_mul_FRA(&t, &q.im);
    Cal_add_FRA(&norm, &t);
    CalFraction re = p.re, t1 = p.im;
    Cal_mul_FRA(&re, &q.re);
    Cal_mul_FRA(&t1, &q.im);
    Cal_add_FRA(&re, &t1);
    Cal_div_FRA(&re, &norm);
    CalFraction im = p.im, t2 = p.re;
    Cal_mul_FRA(&im, &q.re);
    Cal_mul_FRA(&t2, &q.im);
    Cal_sub_FRA(&im, &t2);
    Cal_div_FRA(&im, &norm);
    // a is still untouched here, so the decimal division can start over from the original
    // operands.
    if (!isNumber(valueOf(&p.re)) || !isNumber(valueOf(&p.im))) return divideDecimal(a, b);
    a->re = re;
    a->im = im;
    return 0;
}

uint16_t Cal_abs_CFRA(CalComplexFraction* c) {
    if (Cal_relateq0_FRA(&c->im) == REQ) return Cal_abs_FRA(&c->re);
    if (Cal_relateq0_FRA(&c->re) == REQ) {
        c->re = c->im;
        makeExact(&c->im, number(0), number(1));
        return Cal_abs_FRA(&c->re);
    }
    // The general modulus is computed in decimal and flagged so even when it is whole: 3 + 4i
    // gives a decimal 5.
    cbcd z;
    Cal_fracto_CMP(c, &z);
    const uint16_t e = Cal_abs_CMP(&z);
    makeDecimal(&c->re, z.re);
    makeExact(&c->im, number(0), number(1));
    return e;
}

uint16_t Cal_relateq0_CFRA(CalComplexFraction* c) {
    if (fractionIsError(c->re)) {
        obcd n = c->re.num;
        n.b[kFlagByte] = 0;
        return Cal_werror_OBC(&n);
    }
    // The imaginary part is looked at only after the real part has passed, so its error cannot
    // overwrite one already there.
    if (fractionIsError(c->im)) {
        c->re = c->im;
        obcd n = c->re.num;
        n.b[kFlagByte] = 0;
        return Cal_werror_OBC(&n);
    }
    return Cal_relateq0_FRA(&c->re) == REQ && Cal_relateq0_FRA(&c->im) == REQ ? REQ : RNE;
}
