// Student's t: the log of its density factor, its upper tail and the
// inverse of the tail, on obcd values.
#pragma once

#include <cstdint>

#include "numbers/obcd.h"

// -(df/2)·ln(1 + t²/df) - (1/2)·ln(df + t²); the t density is
// exp(this - ln B(df/2, 1/2)).
uint16_t Cal_lnTpdFac(const obcd* t, const obcd* df, obcd* out);
// P(T > |t|) with df degrees of freedom: a finite series for whole df below
// 500 (where it leaves a tail below 0.01, which it keeps few digits of, the
// incomplete beta function), the incomplete beta function up to 2000000, a
// normal approximation beyond. A break stores error 1.
uint16_t Cal_student(const obcd* t, const obcd* df, obcd* out);
// t with P(T > t) = p, 0 < p < 1: an interpolated first guess and at most
// 13 Newton steps. The error of any function it calls, or of a break, is
// stored in out and returned.
uint16_t Cal_invStudent(const obcd* p, const obcd* df, obcd* out);
