/*
 * Forwards CAS calls to the number kernel's Cal_ routines, handing back the routine's return value
 * where there is one. Results replace the operand in place, except that the two functions with a
 * const operand work on a copy.
 */
#include "cas/kernel/BcdElementary.h"

#include "numbers/Cal.h"

// Thin wrappers over the number kernel's public functions.

uint16_t casbcd_exp(obcd* x) { return Cal_exp_OBC(x); }
// The kernel's plain log is the natural one; base ten has its own routine on the next line.
uint16_t casbcd_ln(obcd* x) { return Cal_log_OBC(x); }
uint16_t casbcd_log10(obcd* x) { return Cal_log10_OBC(x); }
uint16_t casbcd_sin(obcd* x, int unit) { return Cal_sin_OBC(x, unit); }
uint16_t casbcd_cos(obcd* x, int unit) { return Cal_cos_OBC(x, unit); }
uint16_t casbcd_tan(obcd* x, int unit) { return Cal_tan_OBC(x, unit); }
uint16_t casbcd_asin(obcd* x, int unit) { return Cal_asin_OBC(x, unit); }
uint16_t casbcd_acos(obcd* x, int unit) { return Cal_acos_OBC(x, unit); }
uint16_t casbcd_atan(obcd* x, int unit) { return Cal_atan_OBC(x, unit); }
uint16_t casbcd_sinh(obcd* x) { return Cal_sinh_OBC(x); }
uint16_t casbcd_cosh(obcd* x) { return Cal_cosh_OBC(x); }
uint16_t casbcd_tanh(obcd* x) { return Cal_tanh_OBC(x); }
uint16_t casbcd_asinh(obcd* x) { return Cal_asinh_OBC(x); }
uint16_t casbcd_acosh(obcd* x) { return Cal_acosh_OBC(x); }
uint16_t casbcd_atanh(obcd* x) { return Cal_atanh_OBC(x); }
uint16_t casbcd_int(obcd* x) { return Cal_int_OBC(x); }
uint16_t casbcd_frac(obcd* x) { return Cal_frac_OBC(x); }
uint16_t casbcd_cintx(obcd* x, int n) { return Cal_cintx_OBC(x, n); }

// The kernel routine takes a non-const pointer, so it gets a local copy and the caller's value
// cannot change.
uint16_t casbcd_toshort(const obcd* x, int16_t* out) {
    obcd v = *x;
    return Cal_toshort_OBC(&v, out);
}

void casbcd_shortto(int16_t n, obcd* x) { Cal_shortto_OBC(n, x); }
void casbcd_longto(int32_t n, obcd* x) { Cal_longto_OBC(n, x); }

// A copy again, for the same reason as in casbcd_toshort.
int16_t casbcd_sexpnt(const obcd* x) {
    obcd v = *x;
    return Cal_sexpnt_OBC(&v);
}
