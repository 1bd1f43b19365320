// Operators and math functions on obcd values for the class-based code. Each
// copies its left operand, applies the matching Cal_* operation to the copy
// and returns it. Errors are not reported apart: they travel inside the
// results, and later operations pass them on. An int mixed into an
// expression is converted to an obcd first.
#pragma once

#include <cstdint>

#include "numbers/obcd.h"

// The constant 1 (used by floor and ceiling) is real_one of RealConstants.h.

obcd operator+(const obcd& a, const obcd& b);
obcd operator+(const obcd& a, int b);
obcd operator+(int a, const obcd& b);
obcd operator-(const obcd& a, const obcd& b);
obcd operator-(const obcd& a, int b);
obcd operator-(int a, const obcd& b);
obcd operator*(const obcd& a, const obcd& b);
obcd operator*(const obcd& a, int b);
obcd operator*(int a, const obcd& b);
obcd operator/(const obcd& a, const obcd& b);
obcd operator/(const obcd& a, int b);
obcd operator/(int a, const obcd& b);
// a to the power b.
obcd operator^(const obcd& a, const obcd& b);
obcd operator^(const obcd& a, int b);
obcd operator^(int a, const obcd& b);

obcd& operator+=(obcd& a, const obcd& b);
obcd& operator+=(obcd& a, int b);
obcd& operator-=(obcd& a, const obcd& b);
obcd& operator-=(obcd& a, int b);
obcd& operator*=(obcd& a, const obcd& b);
obcd& operator*=(obcd& a, int b);
obcd& operator/=(obcd& a, const obcd& b);
obcd& operator/=(obcd& a, int b);
obcd& operator++(obcd& a);
obcd operator++(obcd& a, int);
obcd& operator--(obcd& a);
obcd operator--(obcd& a, int);

obcd operator-(const obcd& a);
obcd neg(const obcd& a);

obcd inv(const obcd& a);
obcd sqrt(const obcd& a);
obcd sq(const obcd& a);
obcd log(const obcd& a);
obcd log10(const obcd& a);
obcd exp(const obcd& a);

// Radians.
obcd sin(const obcd& a);
obcd cos(const obcd& a);
obcd tan(const obcd& a);
obcd asin(const obcd& a);
obcd acos(const obcd& a);
obcd atan(const obcd& a);
// The angle of the point (x, y); note the order of the arguments.
obcd atan2(const obcd& y, const obcd& x);

// Degrees.
obcd sin_deg(const obcd& a);
obcd cos_deg(const obcd& a);
obcd tan_deg(const obcd& a);
obcd asin_deg(const obcd& a);
obcd acos_deg(const obcd& a);
obcd atan_deg(const obcd& a);
obcd atan2_deg(const obcd& y, const obcd& x);

obcd sinh(const obcd& a);
obcd cosh(const obcd& a);
obcd tanh(const obcd& a);
obcd asinh(const obcd& a);
obcd acosh(const obcd& a);
obcd atanh(const obcd& a);

obcd fabs(const obcd& a);
// The larger or smaller of a and b; when they cannot be ordered, a as the
// comparison left it (an error or undefined).
obcd fmax(const obcd& a, const obcd& b);
obcd fmin(const obcd& a, const obcd& b);
obcd floor(const obcd& a);
obcd ceiling(const obcd& a);
// Rounded for display to n significant digits, never into the integer part.
obcd round_fp(const obcd& a, int n);
// -1, 0 or 1; values that cannot be ordered give 1.
obcd sign(const obcd& a);

// Ordering comparisons with an error or undefined operand are false, and
// inequality is true.
bool operator==(const obcd& a, const obcd& b);
bool operator==(const obcd& a, int b);
bool operator==(int a, const obcd& b);
bool operator!=(const obcd& a, const obcd& b);
bool operator!=(const obcd& a, int b);
bool operator!=(int a, const obcd& b);
bool operator<(const obcd& a, const obcd& b);
bool operator<(const obcd& a, int b);
bool operator<(int a, const obcd& b);
bool operator>(const obcd& a, const obcd& b);
bool operator>(const obcd& a, int b);
bool operator>(int a, const obcd& b);
bool operator<=(const obcd& a, const obcd& b);
bool operator<=(const obcd& a, int b);
bool operator<=(int a, const obcd& b);
bool operator>=(const obcd& a, const obcd& b);
bool operator>=(const obcd& a, int b);
bool operator>=(int a, const obcd& b);

// Only zero is false; errors, infinities, undefined and the BCD false value
// count as true. The second operand is not tested when the first decides.
bool operator&&(const obcd& a, const obcd& b);
bool operator&&(const obcd& a, int b);
bool operator&&(int a, const obcd& b);
bool operator||(const obcd& a, const obcd& b);
bool operator||(const obcd& a, int b);
bool operator||(int a, const obcd& b);
bool operator!(const obcd& a);

// Out of range: -2147483647 or 2147483646 by the sign; not a finite
// number: 0.
int cast_to_int(const obcd& a);
obcd cast_to_OBCD(int n);
// 4 number, 5 undefined, 2 plus and 3 minus infinity, 1 false, 240 error,
// 0 true and any other kind; read from the kind byte, not the back end.
int OBCD_jnum(const obcd& a);
