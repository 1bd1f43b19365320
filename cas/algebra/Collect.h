// Polynomials in one variable as the kernel's interpolation and graph checks
// ask for them.
#pragma once

struct alg_expr_node;

// e collected as a polynomial in var (consumed): the sum of its
// coefficients times the powers of var, from its coefficient list. Error
// nodes pass through.
alg_expr_node* alg_collect(alg_expr_node* e, const alg_expr_node* var);
// List of pairs {exponent, coefficient} of t in v, highest exponent first;
// t consumed. Terms are read from the multiplied-out form: v and v^n with a
// non-negative integer n count as powers of v, anything else is part of a
// coefficient.
alg_expr_node* alg_coefficient_list(alg_expr_node* t, const alg_expr_node* v);
