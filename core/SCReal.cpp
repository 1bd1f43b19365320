/*
 * Wraps an obcd number and its special states, plus infinity, minus infinity and indeterminate,
 * with operators, functions, texts and conversions. The arithmetic is left to Cal_* functions that
 * put their result in an argument, so the free functions work on a copy and return it. Many of
 * them settle the special states first and pass on just what remains, while the compound operators
 * such as += hand their operands straight over. Through istiny, magnitudes under 1e-10 count as
 * zero in products with infinity, inverses, logarithms and texts. Division is put together from
 * inverse and operator*, so its special cases follow from theirs.
 */
#include "core/SCReal.h"

#include <bit>
#include <climits>
#include <initializer_list>

#include "core/SystemHooks.h"
#include "core/streams/QDReadFile.h"
#include "core/streams/QDWriteFile.h"
#include "numbers/Cal.h"
#include "numbers/CalAtan2.h"
#include "numbers/CalDigitRounding.h"
#include "numbers/CalIntegerConversions.h"
#include "numbers/Primitives.h"
#include "numbers/format/DisplayFormat.h"
#include "numbers/format/ObcdOperators.h"

namespace {

constexpr int kScRadians = 1;

bool ScIsFinite(const obcd& x) { return obcd_kind(&x) == 0; }
bool ScIsInfinite(const obcd& x) { return obcd_kind(&x) == 4; }
// The sign of an infinity is read from its exponent word, where a value above EXPW_NEG means
// minus.
bool ScIsMinusInfinity(const obcd& x) { return ScIsInfinite(x) && obcd_expword(&x) > EXPW_NEG; }

// The answer is a set of bits (RLT, REQ, RGT) to be tested with a mask. The copies are there
// because the Cal_* function takes pointers to values it may write.
uint16_t ScRelation(const obcd& a, const obcd& b) {
    obcd x = a, y = b;
    return Cal_relat(&x, &y);
}

uint16_t ScEqualityRelation(const obcd& a, const obcd& b) {
    obcd x = a, y = b;
    return Cal_relateq(&x, &y);
}

bool ScBelow(const obcd& a, const obcd& b) { return (ScRelation(a, b) & RLT) != 0; }

// The kind is tested as well, so infinities and indeterminate values answer false here; IsNegative
// adds minus infinity itself.
bool ScNegativeFinite(const obcd& x) {
    obcd y = x;
    return ScIsFinite(x) && Cal_relat0(&y) == RLT;
}

obcd ScAbs(const obcd& x) {
    obcd y = x;
    Cal_abs_OBC(&y);
    return y;
}

} // namespace

// ------------------------------------------------------------------ states

SCReal::SCReal() : m_value(real_zero) {}

// The value starts as zero, so that is what remains if the evaluator writes nothing.
SCReal::SCReal(const QDString& text) : m_value(real_zero) { systemHooks().EvaluateToReal(text, &m_value); }

SCReal::SCReal(number_type kind) : m_value(real_zero) {
    if (kind == SC_PLUS_INFINITY) Cal_setinfp_OBC(&m_value);
    else if (kind == SC_MINUS_INFINITY) Cal_setinfm_OBC(&m_value);
    else if (kind != SC_NUMBER) Cal_setundef_OBC(&m_value);
}

number_type obcd_type(const obcd& x) {
    if (ScIsFinite(x)) return SC_NUMBER;
    if (ScIsInfinite(x)) return ScIsMinusInfinity(x) ? SC_MINUS_INFINITY : SC_PLUS_INFINITY;
    return SC_INDETERMINATE;
}

// The test is strict, so 1e-10 itself is not tiny. Zero is, and so are small negative values;
// infinities and indeterminate values are not.
bool istiny(const obcd& x) { return ScIsFinite(x) && ScBelow(ScAbs(x), R1_em10); }
bool istiny(const SCReal& x) { return istiny(x.Value()); }

uint16_t SCReal::IsError() const {
    obcd x = m_value;
    return Cal_werror_OBC(&x);
}

// An indeterminate value is not negative, so a false answer does not by itself mean zero or more.
bool SCReal::IsNegative() const { return ScIsMinusInfinity(m_value) || ScNegativeFinite(m_value); }

bool SCReal::IsAcceptableNumber() const {
    return IsFinite() && ScBelow(ScAbs(m_value), MAXIMUM_ACCEPTABLE_NUMBER);
}

// --------------------------------------------------------------- arithmetic

SCReal& SCReal::operator+=(const SCReal& b) {
    // The copy also keeps the two operands apart in a statement such as x += x, where b is the
    // object being changed.
    obcd y = b.m_value;
    Cal_add_OBC(&m_value, &y);
    return *this;
}

SCReal& SCReal::operator-=(const SCReal& b) {
    obcd y = b.m_value;
    Cal_sub_OBC(&m_value, &y);
    return *this;
}

SCReal& SCReal::operator*=(const SCReal& b) {
    obcd y = b.m_value;
    Cal_mul_OBC(&m_value, &y);
    return *this;
}

SCReal& SCReal::operator/=(const SCReal& b) {
    obcd y = b.m_value;
    Cal_div_OBC(&m_value, &y);
    return *this;
}

SCReal operator+(const SCReal& a, const SCReal& b) {
    SCReal r = a;
    return r += b;
}

SCReal operator-(const SCReal& a, const SCReal& b) {
    SCReal r = a;
    return r -= b;
}

SCReal operator-(const SCReal& a) {
    SCReal r = a;
    Cal_minus_OBC(&r.Value());
    return r;
}

SCReal neg(const SCReal& a) { return -a; }

SCReal operator*(const SCReal& a, const SCReal& b) {
    // Infinity times a tiny value has no definite result. Otherwise the sign of the other factor
    // decides: infinity times -2 gives minus infinity, and minus infinity squared gives plus
    // infinity.
    const SCReal undefined(SC_INDETERMINATE);
    if (a.IsInfinite()) {
        if (b.IsIndeterminate() || istiny(b)) return undefined;
        return b.IsNegative() ? -a : a;
    }
    // Tested after the infinite case, which has already dealt with infinity times indeterminate.
    if (a.IsIndeterminate()) return a;
    if (b.IsInfinite()) {
        if (istiny(a)) return undefined;
        return a.IsNegative() ? -b : b;
    }
    if (b.IsIndeterminate()) return b;
    SCReal r = a;
    return r *= b;
}

SCReal SCReal::inverse() const {
    if (IsInfinite()) return SCReal();
    if (IsIndeterminate()) return *this;
    // A tiny value counts as zero but its sign is kept: -1e-11 gives minus infinity and zero gives
    // plus infinity. The division below is thus not reached with a divisor near zero.
    if (istiny(*this)) return SCReal(IsNegative() ? SC_MINUS_INFINITY : SC_PLUS_INFINITY);
    SCReal r = *this;
    Cal_inverse_OBC(&r.m_value);
    return r;
}

// 5 / 0 becomes plus infinity times 5, which is plus infinity; 0 / 0 becomes infinity times 0,
// which is indeterminate, and so does infinity / infinity. The compound /= does not take this way
// but calls Cal_div_OBC directly.
SCReal operator/(const SCReal& a, const SCReal& b) { return b.inverse() * a; }

SCReal add_rnd(const SCReal& a, const SCReal& b) {
    if (a.IsFinite()) {
        if (!b.IsFinite()) return b;
        SCReal r = a;
        obcd y = b.Value();
        Cal_addrnd_OBC(&r.Value(), &y);
        return r;
    }
    if (a.IsInfinite()) {
        // Infinities of opposite sign cancel to an indeterminate value; with equal signs, or a
        // finite b, the infinity stays.
        if (b.IsIndeterminate() || (b.IsInfinite() && b.IsNegative() != a.IsNegative()))
            return SCReal(SC_INDETERMINATE);
        return a;
    }
    return a;
}

int SCReal::Round() {
    // A value that is not finite is left as it is, and its first byte is the answer in place of a
    // result code.
    if (!IsFinite()) return m_value.b[0];
    return Cal_round_OBC(&m_value);
}

int SCReal::RoundDigits(int n) {
    if (!IsFinite()) return m_value.b[0];
    return Cal_cintx_OBC(&m_value, n);
}

void SCReal::RoundFP(int n) {
    if (IsFinite()) m_value = round_fp(m_value, n);
}

// ------------------------------------------------------------- comparisons

namespace {

bool ScRelEqual(const obcd& a, const obcd& b) { return (ScEqualityRelation(a, b) & REQ) != 0; }
// Asks for less or greater rather than for the absence of equal. If a relation sets none of the
// three bits, both == and != are false, so one must not be replaced by the negation of the other.
bool ScRelNotEqual(const obcd& a, const obcd& b) { return (ScEqualityRelation(a, b) & (RLT | RGT)) != 0; }
bool ScRelLess(const obcd& a, const obcd& b) { return (ScRelation(a, b) & RLT) != 0; }
bool ScRelGreater(const obcd& a, const obcd& b) { return (ScRelation(a, b) & RGT) != 0; }
bool ScRelLessEq(const obcd& a, const obcd& b) { return (ScRelation(a, b) & (REQ | RLT)) != 0; }
bool ScRelGreaterEq(const obcd& a, const obcd& b) { return (ScRelation(a, b) & (REQ | RGT)) != 0; }

} // namespace

bool operator==(const SCReal& a, const SCReal& b) { return ScRelEqual(a.Value(), b.Value()); }
bool operator!=(const SCReal& a, const SCReal& b) { return ScRelNotEqual(a.Value(), b.Value()); }
bool operator<(const SCReal& a, const SCReal& b) { return ScRelLess(a.Value(), b.Value()); }
bool operator>(const SCReal& a, const SCReal& b) { return ScRelGreater(a.Value(), b.Value()); }
bool operator<=(const SCReal& a, const SCReal& b) { return ScRelLessEq(a.Value(), b.Value()); }
bool operator>=(const SCReal& a, const SCReal& b) { return ScRelGreaterEq(a.Value(), b.Value()); }
bool operator==(const SCReal& a, const obcd& b) { return ScRelEqual(a.Value(), b); }
bool operator!=(const SCReal& a, const obcd& b) { return ScRelNotEqual(a.Value(), b); }
bool operator<(const SCReal& a, const obcd& b) { return ScRelLess(a.Value(), b); }
bool operator>(const SCReal& a, const obcd& b) { return ScRelGreater(a.Value(), b); }
bool operator<=(const SCReal& a, const obcd& b) { return ScRelLessEq(a.Value(), b); }
bool operator>=(const SCReal& a, const obcd& b) { return ScRelGreaterEq(a.Value(), b); }
bool operator==(const obcd& a, const SCReal& b) { return ScRelEqual(a, b.Value()); }
bool operator!=(const obcd& a, const SCReal& b) { return ScRelNotEqual(a, b.Value()); }
bool operator<(const obcd& a, const SCReal& b) { return ScRelLess(a, b.Value()); }
bool operator>(const obcd& a, const SCReal& b) { return ScRelGreater(a, b.Value()); }
bool operator<=(const obcd& a, const SCReal& b) { return ScRelLessEq(a, b.Value()); }
bool operator>=(const obcd& a, const SCReal& b) { return ScRelGreaterEq(a, b.Value()); }

// ---------------------------------------------------------------- functions

SCReal fabs(const SCReal& x) { return SCReal(ScAbs(x.Value())); }

SCReal sqrt(const SCReal& x) {
    if (!x.IsFinite()) return x;
    // Comes before the sign test so that a small negative remainder of rounding, such as -1e-16,
    // gives 0 and not an indeterminate value.
    if (ScBelow(ScAbs(x.Value()), R1_em15)) return SCReal();
    if (x.IsNegative()) return SCReal(SC_INDETERMINATE);
    SCReal r = x;
    Cal_sqrt_OBC(&r.Value());
    return r;
}

SCReal pow(const SCReal& a, const obcd& b) {
    if (!a.IsFinite() || !ScIsFinite(b)) return a;
    SCReal r = a;
    obcd y = b;
    Cal_pow_OBC(&r.Value(), &y);
    return r;
}

SCReal pow(const SCReal& a, const SCReal& b) { return pow(a, b.Value()); }

SCReal atan2(const SCReal& y, const SCReal& x) {
    // Cal_atan2_OBC takes x before y, the reverse of this function's order, and leaves the angle
    // in the first argument.
    obcd rx = x.Value(), ry = y.Value();
    Cal_atan2_OBC(&rx, &ry, kScRadians);
    return SCReal(rx);
}

SCReal angle_2pi(const SCReal& x) {
    if (x.IsIndeterminate()) return x;
    // An infinite angle has no place on the circle, and from 1e15 on one
    // turn is below the last digit: the subtraction would never end.
    static constexpr obcd kLargest = ScConstant({0x01}, 0x1015);
    if (x.IsInfinite() || !ScBelow(ScAbs(x.Value()), kLargest)) return SCReal(SC_INDETERMINATE);

    // The result lies from 0 up to but not including one turn: -1 becomes about 5.283.
    const SCReal turn(real_2pi);
    SCReal r = x;
    // Far from the circle, whole turns go at once; near it the turns are
    // taken one at a time, as the stored results expect.
    static constexpr obcd kManyTurns = ScConstant({0x04, 0x00}, 0x1002);
    if (!ScBelow(ScAbs(r.Value()), kManyTurns)) {
        // An angle of 1000 taken this way is about 159.15 turns. Cut to 159 whole turns, that is
        // about 999.03, which leaves about 0.97.
        obcd turns = r.Value();
        obcd t = real_2pi;
        Cal_div_OBC(&turns, &t);
        obcd2 w;
        ext(&turns, &w);
        fix(&w);
        rtn(&w, &turns);
        t = real_2pi;
        Cal_mul_OBC(&turns, &t);
        Cal_sub_OBC(&r.Value(), &turns);
    }
    // The counters guarantee that both loops end even if a step no longer changes r; the test
    // after them turns a value still off the circle into an indeterminate one.
    for (int i = 0; i < 1000 && r >= turn; ++i) r -= turn;
    for (int i = 0; i < 1000 && r < real_zero; ++i) r += turn;
    if (r >= turn || r < real_zero) return SCReal(SC_INDETERMINATE);
    return r;
}

namespace {

// A number or an infinity through the Cal_* function; an indeterminate
// value unchanged.
SCReal ScNumberOrInfinity(const SCReal& x, uint16_t (*op)(obcd*)) {
    if (x.IsIndeterminate()) return x;
    SCReal r = x;
    op(&r.Value());
    return r;
}

// Infinities give undefined, finite values their function in radians.
SCReal ScDirectTrig(const SCReal& x, uint16_t (*op)(obcd*, int)) {
    if (x.IsInfinite()) return SCReal(SC_INDETERMINATE);
    // The infinities are gone by now, so this returns the indeterminate value itself.
    if (!x.IsFinite()) return x;
    SCReal r = x;
    op(&r.Value(), kScRadians);
    return r;
}

SCReal ScNegated(const obcd& x) {
    SCReal r(x);
    Cal_minus_OBC(&r.Value());
    return r;
}

// Arc sine and cosine: within 1e-10 of +-1 the values at +-1, beyond that
// undefined, between them the Cal_* function in radians.
SCReal ScArcTrig(const SCReal& x, uint16_t (*op)(obcd*, int), const SCReal& atOne, const SCReal& atMinusOne) {
    if (x.IsInfinite()) return SCReal(SC_INDETERMINATE);
    if (!x.IsFinite()) return x;
    // The four limits are worked out with the same decimal arithmetic as the values compared with
    // them. For asin, 1.00000000005 still gives pi/2, while 1.0000000002 is indeterminate.
    obcd one = real_one, t = R1_em10;
    obcd upperIn = one, upperOut = one, lowerIn = one, lowerOut = one;
    Cal_sub_OBC(&upperIn, &t);   // 1 - t
    Cal_add_OBC(&upperOut, &t);  // 1 + t
    Cal_minus_OBC(&lowerIn);
    Cal_minus_OBC(&lowerOut);
    Cal_add_OBC(&lowerIn, &t);   // -1 + t
    Cal_sub_OBC(&lowerOut, &t);  // -1 - t
    // The outer limits themselves are already outside. This test has to come first, because the
    // two below it would also accept values far beyond +-1.
    if (x >= upperOut || !(x > lowerOut)) return SCReal(SC_INDETERMINATE);
    if (x > upperIn) return atOne;
    if (x < lowerIn) return atMinusOne;
    SCReal r = x;
    op(&r.Value(), kScRadians);
    return r;
}

} // namespace

// The infinities go through the Cal_* functions as well: their limits
// (e^-inf = 0, cosh -inf = +inf) are the right answers, where keeping the
// argument would give a wrong one.
SCReal exp(const SCReal& x) { return ScNumberOrInfinity(x, Cal_exp_OBC); }
SCReal sinh(const SCReal& x) { return ScNumberOrInfinity(x, Cal_sinh_OBC); }
SCReal cosh(const SCReal& x) { return ScNumberOrInfinity(x, Cal_cosh_OBC); }
SCReal tanh(const SCReal& x) { return ScNumberOrInfinity(x, Cal_tanh_OBC); }
SCReal asinh(const SCReal& x) { return ScNumberOrInfinity(x, Cal_asinh_OBC); }
SCReal acosh(const SCReal& x) { return ScNumberOrInfinity(x, Cal_acosh_OBC); }

// -inf has no logarithm: undefined, like a negative number.
SCReal log(const SCReal& x) {
    if (x.IsIndeterminate()) return x;
    if (x.IsInfinite()) return x.IsNegative() ? SCReal(SC_INDETERMINATE) : x;
    // Tested before the sign, so -1e-11 counts as zero and gives minus infinity rather than an
    // indeterminate value.
    if (istiny(x)) return SCReal(SC_MINUS_INFINITY);
    if (x.IsNegative()) return SCReal(SC_INDETERMINATE);
    SCReal r = x;
    Cal_log_OBC(&r.Value());
    return r;
}

SCReal sin(const SCReal& x) { return ScDirectTrig(x, Cal_sin_OBC); }
SCReal cos(const SCReal& x) { return ScDirectTrig(x, Cal_cos_OBC); }
SCReal tan(const SCReal& x) { return ScDirectTrig(x, Cal_tan_OBC); }

SCReal asin(const SCReal& x) { return ScArcTrig(x, Cal_asin_OBC, SCReal(piby2), ScNegated(piby2)); }
SCReal acos(const SCReal& x) { return ScArcTrig(x, Cal_acos_OBC, SCReal(real_zero), SCReal(real_Pi)); }

SCReal atan(const SCReal& x) {
    // Unlike sine, cosine and tangent, the arc tangent has limits at the infinities, -pi/2 and
    // pi/2.
    if (x.IsInfinite()) return x.IsNegative() ? ScNegated(piby2) : SCReal(piby2);
    if (!x.IsFinite()) return x;
    SCReal r = x;
    Cal_atan_OBC(&r.Value(), kScRadians);
    return r;
}

// The inner call gets an obcd and so picks the overload for that type, not this function again.
SCReal floor(const SCReal& x) { return x.IsFinite() ? SCReal(floor(x.Value())) : x; }
SCReal ceil(const SCReal& x) { return x.IsFinite() ? SCReal(ceiling(x.Value())) : x; }

namespace {

SCReal ScScaleAngle(const SCReal& x, const obcd& numerator, const obcd& denominator) {
    SCReal r = x;
    obcd n = numerator, d = denominator;
    // Multiplying before dividing avoids a rounded factor pi/180: 90 degrees go through about
    // 282.743 to 1.5708.
    Cal_mul_OBC(&r.Value(), &n);
    Cal_div_OBC(&r.Value(), &d);
    return r;
}

} // namespace

SCReal degrees_to_radians(const SCReal& x) { return ScScaleAngle(x, real_Pi, R180); }
SCReal radians_to_degrees(const SCReal& x) { return ScScaleAngle(x, R180, real_Pi); }
SCReal grad_to_radians(const SCReal& x) { return ScScaleAngle(x, real_Pi, R200); }
SCReal radians_to_grad(const SCReal& x) { return ScScaleAngle(x, R200, real_Pi); }

// -------------------------------------------------------------------- texts

QDString SCReal::AsString() const {
    // Tiny values become a plain "0", so a remainder such as -1e-11 shows neither a sign nor an
    // exponent. The infinity sign below is the single two-byte character EE 05.
    if (IsFinite()) return istiny(*this) ? QDString("0") : QDString(m_value, 0);
    if (IsInfinite()) return QDString(IsNegative() ? "-\xEE\x05" : "\xEE\x05");
    return QDString("indeterminate");
}

QDString SCReal::AsString(int& negative) const {
    negative = IsNegative() ? 1 : 0;
    // The text is that of the magnitude, for callers that write the sign themselves: -3 gives 1
    // and "3". The sign comes from the value and not the text, so -1e-11 gives 1 and "0".
    return negative ? (-*this).AsString() : AsString();
}

QDString SCReal::AsRoundedString(int n) const {
    SCReal r = *this;
    r.RoundFP(n);
    return r.AsString();
}

QDString SCReal::AsRoundedString(int& negative, int n) const {
    SCReal r = *this;
    // Rounding comes before the sign is read, so the sign reported is that of the rounded value.
    r.RoundFP(n);
    return r.AsString(negative);
}

QDString SCReal::AsDisplayString() const {
    if (istiny(*this)) return QDString("0");
    char text[QD_TEXT_SIZE];
    QD_Display_OBC(&m_value, text);
    return QDString(text);
}

QDString SCReal::AsControlledLengthString(int) const {
    if (!IsFinite()) return AsString();
    unsigned char text[QD_TEXT_SIZE];
    obcd x = m_value;
    // The int parameter has no influence: the settings passed here are fixed, and the last one is
    // the size of the buffer.
    systemHooks().QD_digit_OBC_with_standard_fix(&x, text, 8, QD_FORMAT_NORM1, 1, sizeof text);
    return QDString(reinterpret_cast<const char*>(text));
}

// -------------------------------------------------------------- conversions

int SCReal::AsInt(bool* valid) const {
    obcd x = m_value;
    int32_t out = 0;
    const bool ok = Cal_tolong_OBC(&x, &out) == 0;
    if (valid) *valid = ok;
    if (ok) return out;
    obcd limit{};
    ltoo(INT_MAX, &limit);
    // When the conversion fails, the comparison picks the end of the range: 3e9 gives INT_MAX and
    // -3e9 gives -INT_MAX. Both are also ordinary values, so a caller that must tell them apart
    // has to pass valid.
    return ScBelow(m_value, limit) ? -INT_MAX : INT_MAX;
}

short SCReal::AsShort(bool* valid) const {
    obcd x = m_value;
    // Rounds the copy before converting, a step AsInt does not have; the value itself stays as it
    // was.
    Cal_round_OBC(&x);
    int16_t out = 0;
    const bool ok = Cal_toshort_OBC(&x, &out) == 0;
    if (valid) *valid = ok;
    if (ok) return out;
    obcd limit{};
    ltoo(32767, &limit);
    // Beyond the range, 40000 gives 32767 and -40000 gives -32768, so the lower end is the full
    // minimum here, unlike in AsInt.
    return ScBelow(m_value, limit) ? -32768 : 32767;
}

// -------------------------------------------------------------------- files

void SCReal::Read(QDReadFile& file) { m_value = file.ReadDouble(); }
// Has to stay the counterpart of Read, which takes back exactly one such value.
void SCReal::Write(QDWriteFile& file) const { file.WriteDouble(m_value); }
