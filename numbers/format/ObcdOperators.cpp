/*
 * Lets obcd values be used in ordinary C++ expressions by wrapping the pointer-based Cal_*
 * routines, which work in place. The ops helpers copy the operands, run a routine on the copies
 * and return the result by value. Overloads that take an int convert it and go on to the obcd
 * overload, and the compound and step operators build on the binary ones. Comparisons fetch a
 * relation code and test its bits, while floor, ceiling and round_fp split a value into integer
 * and fraction parts and put them together again.
 */
#include "numbers/format/ObcdOperators.h"

#include "numbers/Cal.h"
#include "numbers/format/RealConstants.h"

namespace {

using ObcdBinary = uint16_t (*)(obcd*, obcd*);
using ObcdUnary = uint16_t (*)(obcd*);
using ObcdAngular = uint16_t (*)(obcd*, int);

constexpr int kOpsDegrees = 0;
constexpr int kOpsRadians = 1;

obcd opsFromInt(int n) {
    obcd x;
    Cal_longto_OBC(n, &x);
    return x;
}

// The routine leaves its result in the first argument and takes both by non-const pointer, so it
// is given copies; a and b stay intact and may be the same object. Its return code is dropped
// because an error stays in the value itself.
obcd opsBinary(const obcd& a, const obcd& b, ObcdBinary op) {
    obcd r = a, y = b;
    op(&r, &y);
    return r;
}

obcd opsUnary(const obcd& a, ObcdUnary op) {
    obcd r = a;
    op(&r);
    return r;
}

obcd opsAngular(const obcd& a, int unit, ObcdAngular op) {
    obcd r = a;
    op(&r, unit);
    return r;
}

// Cal_atan2_OBC takes x first and leaves the angle there, the reverse of the argument order used
// here.
obcd opsAtan2(const obcd& y, const obcd& x, int unit) {
    obcd r = x, t = y;
    Cal_atan2_OBC(&r, &t, unit);
    return r;
}

uint16_t opsRelation(const obcd& a, const obcd& b) {
    obcd x = a, y = b;
    return Cal_relat(&x, &y);
}

uint16_t opsEquality(const obcd& a, const obcd& b) {
    obcd x = a, y = b;
    return Cal_relateq(&x, &y);
}

// Tests a relation code for any of the given bits; "no relation" has none.
bool opsHas(uint16_t relation, uint16_t bits) { return relation != RNONE && (relation & bits) != 0; }

uint16_t opsRelationToZero(const obcd& a) {
    obcd x = a;
    return Cal_relat0(&x);
}

// Only an exact REQ makes a value false. One that cannot be compared with zero (RNONE) is
// therefore true, and opsIsZero answers false for it.
bool opsTruth(const obcd& a) {
    obcd x = a;
    return Cal_relateq0(&x) != REQ;
}

bool opsIsZero(const obcd& a) { return !opsTruth(a); }

obcd opsIntegerPart(const obcd& a) { return opsUnary(a, Cal_int_OBC); }
obcd opsFractionPart(const obcd& a) { return opsUnary(a, Cal_frac_OBC); }

// Rounded to the given significant digits. Fifteen or more keep every digit
// an obcd has, so they are left alone rather than refused.
obcd opsRoundToDigits(const obcd& f, int digits) {
    if (digits >= 15)
        return f;
    // The argument is the position of the first digit to give up, so keeping 3 digits passes 4.
    obcd r = f;
    Cal_cintx_OBC(&r, digits + 1);
    return r;
}

// A fraction in [0, 1) rounded to a whole number: 0 or 1.
obcd opsRoundToWhole(const obcd& f) {
    // Position 1 keeps no digit of the fraction. Taking the integer part afterwards makes the
    // result whole whatever the rounding left below the point.
    obcd r = f;
    Cal_cintx_OBC(&r, 1);
    Cal_int_OBC(&r);
    return r;
}

int16_t opsExponent(const obcd& a) {
    obcd x = a;
    return Cal_sexpnt_OBC(&x);
}

} // namespace

obcd operator+(const obcd& a, const obcd& b) { return opsBinary(a, b, Cal_add_OBC); }
// obcd has no converting constructor, so mixed expressions need overloads of their own. They keep
// the operand order, which matters for -, / and ^.
obcd operator+(const obcd& a, int b) { return a + opsFromInt(b); }
obcd operator+(int a, const obcd& b) { return opsFromInt(a) + b; }
obcd operator-(const obcd& a, const obcd& b) { return opsBinary(a, b, Cal_sub_OBC); }
obcd operator-(const obcd& a, int b) { return a - opsFromInt(b); }
obcd operator-(int a, const obcd& b) { return opsFromInt(a) - b; }
obcd operator*(const obcd& a, const obcd& b) { return opsBinary(a, b, Cal_mul_OBC); }
obcd operator*(const obcd& a, int b) { return a * opsFromInt(b); }
obcd operator*(int a, const obcd& b) { return opsFromInt(a) * b; }
obcd operator/(const obcd& a, const obcd& b) { return opsBinary(a, b, Cal_div_OBC); }
obcd operator/(const obcd& a, int b) { return a / opsFromInt(b); }
obcd operator/(int a, const obcd& b) { return opsFromInt(a) / b; }
// C++ precedence still applies: ^ binds more loosely than +, * and the comparisons, and groups
// from the left. 2 * x ^ 3 means (2 * x) ^ 3, so powers need parentheses.
obcd operator^(const obcd& a, const obcd& b) { return opsBinary(a, b, Cal_pow_OBC); }
obcd operator^(const obcd& a, int b) { return a ^ opsFromInt(b); }
obcd operator^(int a, const obcd& b) { return opsFromInt(a) ^ b; }

// The sum is complete before a is assigned, so a += a works although both references name one
// object.
obcd& operator+=(obcd& a, const obcd& b) { return a = a + b; }
obcd& operator+=(obcd& a, int b) { return a = a + b; }
obcd& operator-=(obcd& a, const obcd& b) { return a = a - b; }
obcd& operator-=(obcd& a, int b) { return a = a - b; }
obcd& operator*=(obcd& a, const obcd& b) { return a = a * b; }
obcd& operator*=(obcd& a, int b) { return a = a * b; }
obcd& operator/=(obcd& a, const obcd& b) { return a = a / b; }
obcd& operator/=(obcd& a, int b) { return a = a / b; }

obcd& operator++(obcd& a) { return a += 1; }

obcd operator++(obcd& a, int) {
    const obcd old = a;
    a += 1;
    return old;
}

obcd& operator--(obcd& a) { return a -= 1; }

obcd operator--(obcd& a, int) {
    const obcd old = a;
    a -= 1;
    return old;
}

obcd operator-(const obcd& a) { return opsUnary(a, Cal_minus_OBC); }
obcd neg(const obcd& a) { return -a; }

obcd inv(const obcd& a) { return opsUnary(a, Cal_inverse_OBC); }
obcd sqrt(const obcd& a) { return opsUnary(a, Cal_sqrt_OBC); }
obcd sq(const obcd& a) { return opsUnary(a, Cal_square_OBC); }
obcd log(const obcd& a) { return opsUnary(a, Cal_log_OBC); }
obcd log10(const obcd& a) { return opsUnary(a, Cal_log10_OBC); }
obcd exp(const obcd& a) { return opsUnary(a, Cal_exp_OBC); }

obcd sin(const obcd& a) { return opsAngular(a, kOpsRadians, Cal_sin_OBC); }
obcd cos(const obcd& a) { return opsAngular(a, kOpsRadians, Cal_cos_OBC); }
obcd tan(const obcd& a) { return opsAngular(a, kOpsRadians, Cal_tan_OBC); }
obcd asin(const obcd& a) { return opsAngular(a, kOpsRadians, Cal_asin_OBC); }
obcd acos(const obcd& a) { return opsAngular(a, kOpsRadians, Cal_acos_OBC); }
obcd atan(const obcd& a) { return opsAngular(a, kOpsRadians, Cal_atan_OBC); }
obcd atan2(const obcd& y, const obcd& x) { return opsAtan2(y, x, kOpsRadians); }

obcd sin_deg(const obcd& a) { return opsAngular(a, kOpsDegrees, Cal_sin_OBC); }
obcd cos_deg(const obcd& a) { return opsAngular(a, kOpsDegrees, Cal_cos_OBC); }
obcd tan_deg(const obcd& a) { return opsAngular(a, kOpsDegrees, Cal_tan_OBC); }
obcd asin_deg(const obcd& a) { return opsAngular(a, kOpsDegrees, Cal_asin_OBC); }
obcd acos_deg(const obcd& a) { return opsAngular(a, kOpsDegrees, Cal_acos_OBC); }
obcd atan_deg(const obcd& a) { return opsAngular(a, kOpsDegrees, Cal_atan_OBC); }
obcd atan2_deg(const obcd& y, const obcd& x) { return opsAtan2(y, x, kOpsDegrees); }

obcd sinh(const obcd& a) { return opsUnary(a, Cal_sinh_OBC); }
obcd cosh(const obcd& a) { return opsUnary(a, Cal_cosh_OBC); }
obcd tanh(const obcd& a) { return opsUnary(a, Cal_tanh_OBC); }
obcd asinh(const obcd& a) { return opsUnary(a, Cal_asinh_OBC); }
obcd acosh(const obcd& a) { return opsUnary(a, Cal_acosh_OBC); }
obcd atanh(const obcd& a) { return opsUnary(a, Cal_atanh_OBC); }

obcd fabs(const obcd& a) { return opsUnary(a, Cal_abs_OBC); }

// Calls Cal_relat directly because opsRelation would throw away the copy that the comparison may
// have changed. Equal values also return r.
obcd fmax(const obcd& a, const obcd& b) {
    obcd r = a, y = b;
    return opsHas(Cal_relat(&r, &y), RLT) ? b : r;
}

obcd fmin(const obcd& a, const obcd& b) {
    obcd r = a, y = b;
    return opsHas(Cal_relat(&r, &y), RGT) ? b : r;
}

// The integer part cuts toward zero, so a negative value with a fraction needs one more step down:
// -2.5 gives -2, then -3. A whole -3 stays as it is.
obcd floor(const obcd& a) {
    const obcd i = opsIntegerPart(a);
    if (opsRelationToZero(a) == RLT && !opsIsZero(opsFractionPart(a)))
        return i - real_one;
    return i;
}

// Cutting toward zero already rounds a negative value up (-2.5 gives -2), so one is added only
// above zero: 2.1 gives 3.
obcd ceiling(const obcd& a) {
    const obcd i = opsIntegerPart(a);
    const uint16_t r = opsRelationToZero(a);
    if (r == REQ || r == RLT)
        return i;
    return opsIsZero(opsFractionPart(a)) ? i : i + real_one;
}

obcd round_fp(const obcd& a, int n) {
    if (obcd_kind(&a) != 0)
        return a;
    const obcd i = opsIntegerPart(a);
    obcd f = opsFractionPart(a);
    // Whole numbers come back unchanged even with more than n digits: 123456 with n = 3 stays
    // 123456.
    if (opsIsZero(f))
        return a;
    const bool negative = opsRelationToZero(a) == RLT;
    // Digits left for the fraction, plus one, when there is an integer part. For 123.456 and n = 5
    // the exponent of 123 is 2, so m is 3.
    const int m = n - (opsIsZero(i) ? 0 : opsExponent(i));
    // The rounding helpers work on a positive fraction. The last line subtracts it again, which
    // also restores the sign of a value such as -0.35, whose integer part is zero.
    if (negative)
        f = fabs(f);
    if (m < 1) {
        f = opsRoundToWhole(f);
    } else if (opsIsZero(i)) {
        f = opsRoundToDigits(f, m);
    } else {
        // Zeros after the point use up places too. The fraction .456 has exponent -1, so mf is 2
        // and the result is 123.46; .0456 has exponent -2, keeps one digit and gives 123.05.
        const int mf = m + opsExponent(f);
        if (mf == 0)
            f = opsRoundToWhole(f);
        else if (mf < 0)
            return i;
        else
            f = opsRoundToDigits(f, mf);
    }
    return negative ? i - f : i + f;
}

obcd sign(const obcd& a) {
    const uint16_t r = opsRelationToZero(a);
    if (r == REQ)
        return cast_to_OBCD(0);
    return cast_to_OBCD(r == RLT ? -1 : 1);
}

bool operator==(const obcd& a, const obcd& b) { return opsHas(opsEquality(a, b), REQ); }
bool operator==(const obcd& a, int b) { return a == opsFromInt(b); }
bool operator==(int a, const obcd& b) { return opsFromInt(a) == b; }

// Not equal has to include RNONE (240), which shares no bit with less or greater and so needs its
// own test. RNE (6) holds both of those bits and passes the mask.
bool operator!=(const obcd& a, const obcd& b) {
    const uint16_t r = opsEquality(a, b);
    return r == RNONE || (r & (RLT | RGT)) != 0;
}
bool operator!=(const obcd& a, int b) { return a != opsFromInt(b); }
bool operator!=(int a, const obcd& b) { return opsFromInt(a) != b; }

bool operator<(const obcd& a, const obcd& b) { return opsHas(opsRelation(a, b), RLT); }
bool operator<(const obcd& a, int b) { return a < opsFromInt(b); }
bool operator<(int a, const obcd& b) { return opsFromInt(a) < b; }
bool operator>(const obcd& a, const obcd& b) { return opsHas(opsRelation(a, b), RGT); }
bool operator>(const obcd& a, int b) { return a > opsFromInt(b); }
bool operator>(int a, const obcd& b) { return opsFromInt(a) > b; }
bool operator<=(const obcd& a, const obcd& b) { return opsHas(opsRelation(a, b), REQ | RLT); }
bool operator<=(const obcd& a, int b) { return a <= opsFromInt(b); }
bool operator<=(int a, const obcd& b) { return opsFromInt(a) <= b; }
// Not the same as !(a < b): when the values cannot be ordered both comparisons are false, and the
// negation would be true.
bool operator>=(const obcd& a, const obcd& b) { return opsHas(opsRelation(a, b), REQ | RGT); }
bool operator>=(const obcd& a, int b) { return a >= opsFromInt(b); }
bool operator>=(int a, const obcd& b) { return opsFromInt(a) >= b; }

// These are overloaded operators, so C++ evaluates both operand expressions before the call; side
// effects on the right happen even when the left side decides.
bool operator&&(const obcd& a, const obcd& b) { return opsTruth(a) && opsTruth(b); }
bool operator&&(const obcd& a, int b) { return opsTruth(a) && b != 0; }
bool operator&&(int a, const obcd& b) { return a != 0 && opsTruth(b); }
bool operator||(const obcd& a, const obcd& b) { return opsTruth(a) || opsTruth(b); }
bool operator||(const obcd& a, int b) { return opsTruth(a) || b != 0; }
bool operator||(int a, const obcd& b) { return a != 0 || opsTruth(b); }
bool operator!(const obcd& a) { return !opsTruth(a); }

int cast_to_int(const obcd& a) {
    // An error value's number may be 16 itself: only numbers get the
    // out-of-range results.
    if (obcd_kind(&a) != 0)
        return 0;
    obcd x = a;
    int32_t out = 0;
    const uint16_t rc = Cal_tolong_OBC(&x, &out);
    if (rc == 0)
        return out;
    // Both limits lie one step inside the int32 range. The sign is read from a because x has been
    // through the conversion.
    if (rc == CALERR_RANGE)
        return opsRelationToZero(a) == RLT ? -2147483647 : 2147483646;
    return 0;
}

obcd cast_to_OBCD(int n) { return opsFromInt(n); }

int OBCD_jnum(const obcd& a) {
    const unsigned char kind = a.b[0];
    if (kind >= 0xF0)
        return CERR;
    switch (kind >> 4) {
    case 0x0: return CNUM;
    case 0x8: return CUNDEF;
    // Both infinities share kind nibble 4 and differ in the exponent word: 0x1000 is plus, 0x6000
    // is minus.
    case 0x4: return obcd_expword(&a) >= 0x5001 ? CINFM : CINFP;
    case 0xA: return CFALSE;
    default: return CTRUE;
    }
}
