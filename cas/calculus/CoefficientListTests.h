// Questions asked of a coefficient list (pairs {exponent, coefficient},
// highest exponent first, as the collect functions build them): whether it
// is linear or quadratic, and whether it is a polynomial in a variable.
// Lists are borrowed; anything but a list of pairs answers 0.
#pragma once

struct alg_expr_node;

// One or two pairs, the first of exponent 1.
int alg_cl_is_linear(const alg_expr_node* list);
// One to three pairs, the first of exponent 2.
int alg_cl_is_quadratic(const alg_expr_node* list);
// Every exponent a non-negative integer and no coefficient holding x.
int alg_cl_is_valid_polynomial(const alg_expr_node* list, const alg_expr_node* x);
