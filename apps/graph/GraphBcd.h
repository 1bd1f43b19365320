// Small helpers of the graph engine over the BCD kernel: copies with the
// kernel's rounding to display precision, exponents and tests. Every
// operation works on copies; failures stay in band as error values.
#pragma once

#include <cstdint>

#include "numbers/obcd.h"

namespace graphbcd {

obcd Num(int n);
// A number text of digits, point and sign; undefined for anything else.
obcd Text(const char* text);
obcd Round(obcd v);
obcd Add(obcd a, obcd b);
obcd Sub(obcd a, obcd b);
obcd Mul(obcd a, obcd b);
obcd Div(obcd a, obcd b);
obcd Log10(obcd v);
obcd Exp10(obcd v);
obcd Undefined();
obcd ErrorValue(uint16_t code);
bool IsNumber(const obcd& v);
bool IsError(const obcd& v);
bool IsZero(const obcd& v);
bool IsPositive(const obcd& v);
bool IsNegative(const obcd& v);
bool Less(const obcd& a, const obcd& b);
bool Equal(const obcd& a, const obcd& b);
// The decimal exponent; 0 for zero, 5000 for a value that is not a number.
int Exponent(const obcd& v);

} // namespace graphbcd
