// The power rule (tag 14, base first): trivial exponents and bases, powers of
// numbers (exact where the number tower can), the real-mode refusal of even
// roots and irrational powers of negative numbers, odd roots of negative
// numbers, powers of products and of powers (with the absolute values real
// mode needs), powers of e and 10 against logarithms and imaginary exponents,
// and powers of signum and absolute values. Infinite and zero bases or
// exponents, relations, lists and matrices go to their own rules.
#pragma once

struct alg_expr_node;

// All trees consumed.
alg_expr_node* alg_power_top(alg_expr_node* n);
// (a^m)^n.
alg_expr_node* alg_power_to_expression(alg_expr_node* basePower, alg_expr_node* n);
// (c*X)^n with n a real number.
alg_expr_node* alg_times_to_non_complex_number(alg_expr_node* power);
// The real-mode root of a product, factor by factor.
alg_expr_node* alg_times_to_power_real(alg_expr_node* power);
alg_expr_node* alg_e_to_expression(alg_expr_node* e, alg_expr_node* exponent);
alg_expr_node* alg_10_to_expression(alg_expr_node* ten, alg_expr_node* exponent);
alg_expr_node* alg_signum_to_expression(alg_expr_node* signum, alg_expr_node* exponent);
// Every absolute value of x replaced by 0 (x consumed).
alg_expr_node* try_substitute_abs_to_zero(alg_expr_node* x);
// 1 when x holds an absolute value and is not negative with them set to 0.
int check_the_term_is_greater_zero(const alg_expr_node* x);
