// The real-number value type of the geometry, graphing, chart and slider
// code: one obcd with a tolerance (magnitudes below 1e-10 count as zero),
// explicit rules for infinities and indeterminate values in products,
// reciprocals and functions, angle conversions and display texts. The state
// follows from the value's kind: finite, plus or minus infinity, or
// indeterminate (undefined, error, true, false). Its file form is that of
// an obcd.
#pragma once

#include <cstdint>

#include "core/QDString.h"
#include "numbers/format/RealConstants.h"
#include "numbers/obcd.h"

class QDReadFile;
class QDWriteFile;

// Kinds of the special-value constructor and of obcd_type.
using number_type = int;
constexpr number_type SC_PLUS_INFINITY = 2;
constexpr number_type SC_MINUS_INFINITY = 3;
constexpr number_type SC_NUMBER = 4;
constexpr number_type SC_INDETERMINATE = 5;

class SCReal {
public:
    SCReal();
    explicit SCReal(number_type kind);
    explicit SCReal(const obcd& value) : m_value(value) {}
    // The text evaluated as an expression by the CAS (as an entry line); a
    // text that gives no real number is indeterminate.
    explicit SCReal(const QDString& text);

    const obcd& Value() const { return m_value; }
    obcd& Value() { return m_value; }

    bool IsFinite() const { return obcd_kind(&m_value) == 0; }
    bool IsInfinite() const { return obcd_kind(&m_value) == 4; }
    bool IsNotANumber() const { return !IsFinite() && !IsInfinite(); }
    bool IsIndeterminate() const { return IsNotANumber(); }
    // The error number of an error value, else 0.
    uint16_t IsError() const;
    bool IsNegative() const;
    bool IsAcceptableNumber() const;

    SCReal& operator+=(const SCReal& b);
    SCReal& operator-=(const SCReal& b);
    SCReal& operator*=(const SCReal& b);
    SCReal& operator/=(const SCReal& b);

    // The reciprocal by the type's rules (the value is unchanged).
    SCReal inverse() const;

    // In place; a value that is not a finite number is left as it is and
    // its kind byte is returned.
    int Round();
    int RoundDigits(int n);
    // Rounded for display to n significant digits (round_fp).
    void RoundFP(int n);

    QDString AsString() const;
    QDString AsString(int& negative) const;
    // The texts of the value rounded for display to n significant digits.
    QDString AsRoundedString(int n) const;
    QDString AsRoundedString(int& negative, int n) const;
    QDString AsDisplayString() const;
    // A finite value in Norm 1 fitted to 8 characters;
    // other values as AsString. The argument is not used.
    QDString AsControlledLengthString(int unused) const;

    // The stated fallbacks for values that do not convert (2147483647 for
    // anything that is not a finite number); valid, when given, tells the
    // caller whether the result is the value's own.
    int AsInt(bool* valid = nullptr) const;
    short AsShort(bool* valid = nullptr) const;

    void Read(QDReadFile& file);
    void Write(QDWriteFile& file) const;

private:
    obcd m_value;
};

number_type obcd_type(const obcd& x);
bool istiny(const obcd& x);
bool istiny(const SCReal& x);

SCReal operator+(const SCReal& a, const SCReal& b);
SCReal operator-(const SCReal& a, const SCReal& b);
SCReal operator-(const SCReal& a);
SCReal neg(const SCReal& a);
SCReal operator*(const SCReal& a, const SCReal& b);
// The divisor's reciprocal by the rules of inverse, times the dividend
// (plain BCD division is operator/=).
SCReal operator/(const SCReal& a, const SCReal& b);
SCReal add_rnd(const SCReal& a, const SCReal& b);

// Inequality and the orderings are false when either side is an error or
// undefined.
bool operator==(const SCReal& a, const SCReal& b);
bool operator!=(const SCReal& a, const SCReal& b);
bool operator<(const SCReal& a, const SCReal& b);
bool operator>(const SCReal& a, const SCReal& b);
bool operator<=(const SCReal& a, const SCReal& b);
bool operator>=(const SCReal& a, const SCReal& b);
bool operator==(const SCReal& a, const obcd& b);
bool operator!=(const SCReal& a, const obcd& b);
bool operator<(const SCReal& a, const obcd& b);
bool operator>(const SCReal& a, const obcd& b);
bool operator<=(const SCReal& a, const obcd& b);
bool operator>=(const SCReal& a, const obcd& b);
bool operator==(const obcd& a, const SCReal& b);
bool operator!=(const obcd& a, const SCReal& b);
bool operator<(const obcd& a, const SCReal& b);
bool operator>(const obcd& a, const SCReal& b);
bool operator<=(const obcd& a, const SCReal& b);
bool operator>=(const obcd& a, const SCReal& b);

SCReal fabs(const SCReal& x);
SCReal sqrt(const SCReal& x);
SCReal pow(const SCReal& a, const SCReal& b);
SCReal pow(const SCReal& a, const obcd& b);
// The angle of the point (x, y) in radians.
SCReal atan2(const SCReal& y, const SCReal& x);

// Through the Cal_* functions (angles in radians), with the type's own rules
// at the edges: the logarithm of a tiny value is minus infinity, arc sine and
// cosine take arguments within 1e-10 of +-1 as +-1, trigonometric functions
// of infinities and results outside a domain are undefined, the arc tangent
// of an infinity is the 19-digit +-pi/2. An indeterminate value stays as it
// is; floor and ceil keep infinities.
SCReal exp(const SCReal& x);
SCReal log(const SCReal& x);
SCReal sin(const SCReal& x);
SCReal cos(const SCReal& x);
SCReal tan(const SCReal& x);
SCReal asin(const SCReal& x);
SCReal acos(const SCReal& x);
SCReal atan(const SCReal& x);
SCReal sinh(const SCReal& x);
SCReal cosh(const SCReal& x);
SCReal tanh(const SCReal& x);
SCReal asinh(const SCReal& x);
SCReal acosh(const SCReal& x);
SCReal floor(const SCReal& x);
SCReal ceil(const SCReal& x);

// Into [0, 2*pi). Infinities and values too large for a meaningful angle
// (1e15 and beyond) give undefined; an indeterminate value stays.
SCReal angle_2pi(const SCReal& x);
SCReal degrees_to_radians(const SCReal& x);
SCReal radians_to_degrees(const SCReal& x);
SCReal grad_to_radians(const SCReal& x);
SCReal radians_to_grad(const SCReal& x);
