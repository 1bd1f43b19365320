// Argument checks and result typing shared by every kernel entry. A check
// answers 0 for an acceptable value, the value's own number for an error
// value, else its error number; it never changes the value. A value that
// cannot be ordered (undefined) passes every check: the caller's class test
// or Cal_STAT_DTYPE reports it.
#pragma once

#include <cstdint>

#include "numbers/obcd.h"

uint16_t Cal_ch_pos(const obcd* x);        // x > 0, else 53
uint16_t Cal_ch_posint(const obcd* x);     // x > 0 and whole, else 53
uint16_t Cal_ch_notneg(const obcd* x);     // x >= 0, else 53
uint16_t Cal_ch_prob(const obcd* x);       // 0 <= x <= 1, else 53
uint16_t Cal_ch_clev(const obcd* x);       // 0 <= x < 1, else 53
uint16_t Cal_ch_intnotneg(const obcd* x);  // x >= 0 and whole, else 16
uint16_t Cal_ch_int(const obcd* x);        // whole (any sign), else 16
// upper >= lower, else 16; the lower bound's error value is reported first.
uint16_t Cal_ch_lowup(const obcd* lower, const obcd* upper);

// Flushes a probability below 1E-99 (and not negative) to exactly 0.
// Answers the number of an error value, else 0.
uint16_t Cal_ch_prlt(obcd* p);

// The area check of the upper-tail inverses: -1 when p is no probability
// (its error number in *error); 0 when the answer is fixed (p = 0: plus
// infinity, p = 1: 0); 1 when 0 < p < 1 and the caller must compute.
int Cal_ch_prob_for_InvChiF(const obcd* p, obcd* answer, uint16_t* error);

// Types a statistics result in place: true, false and undefined become
// error 53, the infinities error 15; answers the error number it carries.
uint16_t Cal_STAT_DTYPE(obcd* x);
