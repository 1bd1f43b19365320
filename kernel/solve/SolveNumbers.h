// Value-style helpers over the BCD operations for the solvers: every
// operation works on copies, so a comparison that marks its operands
// undefined or as errors never touches the caller's values.
#pragma once

#include "numbers/Cal.h"
#include "numbers/Primitives.h"

namespace ksolve {

inline obcd num(int n) {
    obcd x;
    if (n < 0) {
        Cal_setn_OBC(-n, &x);
        Cal_minus_OBC(&x);
    } else {
        Cal_setn_OBC(n, &x);
    }
    return x;
}
// n times 10^e, for n from -10 to 10.
inline obcd scaled(int n, int e) {
    obcd x = num(n);
    Cal_shift_OBC(&x, static_cast<int16_t>(e));
    return x;
}
inline obcd zero() { return num(0); }
inline obcd undefinedValue() {
    obcd x = zero();
    Cal_setundef_OBC(&x);
    return x;
}
inline obcd errorValue(int n) {
    obcd x = zero();
    Cal_seterr_OBC(static_cast<uint16_t>(n), &x);
    return x;
}
inline uint16_t cls(obcd x) { return Cal_jdata_OBC(&x); }
inline bool isNum(const obcd& x) { return cls(x) == CNUM; }
inline bool isErr(const obcd& x) { return cls(x) == CERR; }
inline bool isLogical(const obcd& x) {
    const uint16_t c = cls(x);
    return c == CTRUE || c == CFALSE;
}
inline int errOf(obcd x) { return Cal_werror_OBC(&x); }
// Decimal exponent; 0 for zero, 5000 for a non-number.
inline int expo(obcd x) { return Cal_sexpnt_OBC(&x); }
inline bool isZero(const obcd& x) {
    obcd c = x;
    return isNum(x) && Cal_relateq0(&c) == REQ;
}
inline obcd add(obcd a, obcd b) {
    Cal_add_OBC(&a, &b);
    return a;
}
inline obcd sub(obcd a, obcd b) {
    Cal_sub_OBC(&a, &b);
    return a;
}
inline obcd mul(obcd a, obcd b) {
    Cal_mul_OBC(&a, &b);
    return a;
}
inline obcd divide(obcd a, obcd b) {
    Cal_div_OBC(&a, &b);
    return a;
}
inline obcd absv(obcd a) {
    Cal_abs_OBC(&a);
    return a;
}
inline obcd neg(obcd a) {
    Cal_minus_OBC(&a);
    return a;
}
inline uint16_t rel(obcd a, obcd b) { return Cal_relat(&a, &b); }
inline bool lt(const obcd& a, const obcd& b) { return rel(a, b) == RLT; }
inline bool gt(const obcd& a, const obcd& b) { return rel(a, b) == RGT; }
inline bool le(const obcd& a, const obcd& b) {
    const uint16_t r = rel(a, b);
    return r == RLT || r == REQ;
}
inline bool ge(const obcd& a, const obcd& b) {
    const uint16_t r = rel(a, b);
    return r == RGT || r == REQ;
}
inline bool eq(obcd a, obcd b) { return Cal_relateq(&a, &b) == REQ; }
inline uint16_t rel0(obcd a) { return Cal_relat0(&a); }
inline bool positive(const obcd& a) { return rel0(a) == RGT; }
inline bool negative(const obcd& a) { return rel0(a) == RLT; }
// x rounded to n significant digits; ok false on a rounding error or a
// result that is no number.
inline obcd roundDigits(obcd x, int n, bool* ok) {
    const uint16_t e = Cal_cintx_OBC(&x, n);
    *ok = e == 0 && isNum(x);
    return x;
}
inline bool hasFraction(obcd x) {
    Cal_frac_OBC(&x);
    return !isZero(x);
}
// (r - x)/x, or r - x when x is 0: how far a rounding moved x.
inline obcd relativeChange(const obcd& r, const obcd& x) {
    const obcd d = sub(r, x);
    return isZero(x) ? d : divide(d, x);
}
// One unit in the last digit of the number mode's arithmetic, relative: 15
// digits, or 13 where the primitives run in doubles through text (mode 0).
inline obcd lastDigitUnit() { return scaled(1, alg_get_obcd_mode() == 0 ? -12 : -14); }
// The solvers' finite stand-in for an infinite bound: 9E+999 in the
// built-in decimal mode, 9E+299 in the others.
inline obcd boundLimit() { return scaled(9, alg_get_obcd_mode() == 1 ? 999 : 299); }

// Runs the evaluations in its scope in the built-in decimal mode, so that
// an exact zero is judged on decimal values; the previous mode comes back.
class DecimalModeScope {
public:
    DecimalModeScope() : saved_(alg_set_obcd_mode(1)) {}
    ~DecimalModeScope() { alg_set_obcd_mode(saved_); }
    DecimalModeScope(const DecimalModeScope&) = delete;
    DecimalModeScope& operator=(const DecimalModeScope&) = delete;

private:
    int saved_;
};

} // namespace ksolve
