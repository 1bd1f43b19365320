// BCD reals inside the CAS: the real_* layer over the number kernel that maps
// BCD failures to CAS errors, the named real constants and thresholds, the
// display text of a real, powers of reals, and the real members of the
// number tower.
#pragma once

#include <cstdint>
#include <functional>

#include "numbers/obcd.h"

struct alg_expr_node;

// Named constants (read-only).
extern const obcd real_zero, real_one, real_two, real_ten, real_minus_one, real_minus_two, real_Half, real_Pi,
    real_2pi, real_E, real_onethird, real_twothird, real_smallnumber, real_moresmallnumber,
    real_farmoresmallnumber, real_verysmallnumber, real_morelargenumber;

obcd real_0();
obcd real_1();
obcd real_minus_1();
obcd real_2();
obcd real_10();
obcd real_half();
obcd real_pi();
obcd real_e();
obcd smallnumber();
obcd verysmallnumber();
obcd moresmallnumber();
obcd farmoresmallnumber();
obcd real_digit();
obcd real_short_max();
obcd coeff_bound_constant();
obcd real_9E999();
obcd real_minus_9E999();

// The CAS code of a BCD result: 0 for a finite number, 251 for undefined,
// the error number of an error value (3 becomes 15, 0 becomes 33), else 15.
int check_real_overflow_error(obcd a);

// Value-returning wrappers: the result, and its code in *err.
obcd real_add(obcd a, obcd b, int* err);
obcd real_sub(obcd a, obcd b, int* err);
obcd real_mult(obcd a, obcd b, int* err);
obcd real_div(obcd a, obcd b, int* err);
obcd real_inverse(obcd a, int* err);
obcd real_pow(obcd a, obcd b, int* err);
obcd real_ln(obcd a, int* err);
obcd real_log(obcd a, int* err);
obcd real_exp(obcd a, int* err);
obcd real_sqrt(obcd a, int* err);
obcd real_sin(obcd a, int* err);
obcd real_cos(obcd a, int* err);
obcd real_tan(obcd a, int* err);
obcd real_arcsin(obcd a, int* err);
obcd real_arccos(obcd a, int* err);
obcd real_arctan(obcd a, int* err);
obcd real_sinh(obcd a, int* err);
obcd real_cosh(obcd a, int* err);
obcd real_tanh(obcd a, int* err);
obcd real_asinh(obcd a, int* err);
obcd real_acosh(obcd a, int* err);
obcd real_atanh(obcd a, int* err);

// Raising wrappers: failures unwind with do_error.
obcd real_fabs(obcd a);
obcd real_fp(obcd a);
obcd real_floor(obcd a);
int16_t real_to_int(obcd a);
void int_to_real(int16_t n, obcd* r);
obcd real_factorial(obcd a);
obcd real_from_string(const char* text);
// The number as the display set-up shows it; out holds REAL_TEXT_SIZE bytes.
constexpr int REAL_TEXT_SIZE = 256;
char* real_to_string(obcd a, char* out);
void check_real_error(obcd a);
void VALID_ZERO_CHECK(obcd a);

// Predicates and small operations.
int real_is_zero(obcd a);
int real_is_equal(obcd a, obcd b);
int real_is_greater(obcd a, obcd b);
int real_is_less(obcd a, obcd b);
int real_is_greater_equal(obcd a, obcd b);
int real_is_integer(obcd a);
int real_is_one(obcd a);
int real_is_minus_one(obcd a);
int real_is_approx_one(obcd* a);
obcd real_neg(obcd a);
int real_sign(obcd a);
int is_tiny(obcd a);
int is_more_tiny(obcd a);
int is_far_more_tiny(obcd a);
int is_very_tiny(obcd a);

// Powers.
// a^k (or its reciprocal) by left-to-right binary powering over the bits of
// k below its top set bit `top`, on the 23-digit working form with one
// rounding at the end: rounding each product to 15 digits would lose about
// a digit for every few doublings of k. False when a is no finite number or
// the power leaves the exponent range.
bool real_power_guarded(obcd a, int top, const std::function<bool(int)>& bit, bool reciprocal, obcd* out);
obcd real_power_byte(obcd a, int e);
alg_expr_node* real_power_real(obcd a, obcd b);

// Real members of the number tower (operands consumed).
alg_expr_node* alg_numeric_add_real(alg_expr_node* a, alg_expr_node* b);
alg_expr_node* alg_numeric_multiply_real(alg_expr_node* a, alg_expr_node* b);
alg_expr_node* alg_numeric_invert_real(alg_expr_node* a);
alg_expr_node* alg_numeric_neg_real(alg_expr_node* a);
alg_expr_node* alg_numeric_abs_signum_real(alg_expr_node* a, int* s);
int alg_numeric_compare_real(const alg_expr_node* a, const alg_expr_node* b);
alg_expr_node* alg_numeric_floor_real(alg_expr_node* a);
alg_expr_node* alg_numeric_real_power_real(alg_expr_node* a, alg_expr_node* b);
