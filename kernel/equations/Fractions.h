// Exact fractions of obcd numerators and denominators, with a silent fall
// back to decimal values. Byte 9 of the numerator, which the arithmetic
// ignores, is the kind flag: 0 an exact fraction in lowest terms (positive
// denominator, both parts below 10^14, zero as 0/1); 1 a decimal value held
// in the numerator over 1. A result that cannot stay exact becomes decimal,
// so 1/3 + 1/6 is exactly 1/2 and 1/3 + 0.5 the decimal 0.833333333333333.
// An error value travels in the real part's numerator, flagged decimal.
//
// The layouts are those stored in matrices of fractions: 24 bytes real,
// 48 bytes complex (real part, then imaginary part).
#pragma once

#include <cstdint>

#include "numbers/obcd.h"

struct CalFraction {
    obcd num;
    obcd den;
};

struct CalComplexFraction {
    CalFraction re;
    CalFraction im;
};

static_assert(sizeof(CalFraction) == 24 && sizeof(CalComplexFraction) == 48);

// x to a fraction: exact when x is a number of exponent -13..12 whose
// fraction has a numerator below 10^14, else decimal with 18.
uint16_t Cal_obcto_FRA(const obcd* x, CalFraction* f);
// A decimal fraction made exact when possible: 0 when it is exact, 18 when
// it stays decimal (then unchanged).
uint16_t Cal_refrac_FRA(CalFraction* f);
// x = num/den of an exact fraction, the numerator of a decimal one.
uint16_t Cal_fracto_OBC(const CalFraction* f, obcd* x);
void Cal_wrfrac_FRA(CalFraction* f, unsigned char flag);
unsigned char Cal_jfrac_FRA(const CalFraction* f);
// Lowest terms; a zero denominator gives an undefined decimal value. 18 for
// a decimal fraction.
uint16_t Cal_reduct_FRA(CalFraction* f);
// Greatest common divisor of two positive integers, left in a.
uint16_t Cal_gcm_OBC(obcd* a, obcd* b);

uint16_t Cal_add_FRA(CalFraction* a, const CalFraction* b);
uint16_t Cal_sub_FRA(CalFraction* a, const CalFraction* b);
uint16_t Cal_mul_FRA(CalFraction* a, const CalFraction* b);
uint16_t Cal_div_FRA(CalFraction* a, const CalFraction* b);
// Relation codes of the values; on 240, a becomes the decimal failing value.
uint16_t Cal_relat_FRA(CalFraction* a, const CalFraction* b);
uint16_t Cal_relateq_FRA(CalFraction* a, const CalFraction* b);
uint16_t Cal_relateq0_FRA(const CalFraction* f);
uint16_t Cal_abs_FRA(CalFraction* f);
uint16_t Cal_minus_FRA(CalFraction* f);

// Both parts of z as fractions; answers 0 (a part may stay decimal).
uint16_t Cal_cbcto_CFRA(const cbcd* z, CalComplexFraction* c);
// Both values into z; answers the imaginary part's result.
uint16_t Cal_fracto_CMP(const CalComplexFraction* c, cbcd* z);
uint16_t Cal_refrac_CFRA(CalComplexFraction* c);
uint16_t Cal_add_CFRA(CalComplexFraction* a, const CalComplexFraction* b);
uint16_t Cal_sub_CFRA(CalComplexFraction* a, const CalComplexFraction* b);
uint16_t Cal_minus_CFRA(CalComplexFraction* c);
uint16_t Cal_mul_CFRA(CalComplexFraction* a, const CalComplexFraction* b);
uint16_t Cal_div_CFRA(CalComplexFraction* a, const CalComplexFraction* b);
// The modulus into the real part; the imaginary part becomes 0/1.
uint16_t Cal_abs_CFRA(CalComplexFraction* c);
// 1 when both parts are zero, else 6; an error moves to the real part and
// its number is answered.
uint16_t Cal_relateq0_CFRA(CalComplexFraction* c);
