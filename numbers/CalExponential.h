// Exponentials and logarithms of obcd values. Each changes x in place and
// returns an error number (0 for success): an error value returns its number,
// true, false and undefined become undefined, and a finite value is computed
// by the current number mode's primitive and rounded once to 15 digits.
#pragma once

#include "numbers/obcd.h"

// e^x, 10^x and 10^x - 1 (the last keeps the digits of a tiny x).
uint16_t Cal_exp_OBC(obcd* x);
uint16_t Cal_exp10_OBC(obcd* x);
uint16_t Cal_exp10s_OBC(obcd* x);
// ln x and log10 x: zero gives -inf, a negative x or -inf error 17.
uint16_t Cal_log_OBC(obcd* x);
uint16_t Cal_log10_OBC(obcd* x);
// ln(1 + x) and log10(1 + x): x below -1 gives error 17, -1 gives -inf.
uint16_t Cal_logs_OBC(obcd* x);
uint16_t Cal_logs10_OBC(obcd* x);
