// Merging of powers with equal exponents in products, for the output form:
// sqrt(2)*sqrt(a) is shown as sqrt(2*a).
#pragma once

struct alg_expr_node;

// In every product of at least two factors without the as-written mark,
// powers with the same rational exponent are merged into one power of the
// product of their bases, where that keeps the value: a base joins a group
// when it is positive or when all the bases of the group so far are.
// Bottom-up; x consumed, the result returned.
alg_expr_node* alg_merge_rational_power(alg_expr_node* x);
alg_expr_node* alg_merge_rational_power_node(alg_expr_node* x);

// Products of powers with equal exponents merged into one power of the
// product of their bases (rational or symbolic exponents, and integer powers
// of such powers), for positive bases or at most one base of unknown sign
// per group. The product is evaluated again; the merged power is not.
alg_expr_node* alg_merge_power(alg_expr_node* x);
alg_expr_node* alg_merge_power_node(alg_expr_node* x);
// Describes a power for the merge: its key exponent, its outer integer
// exponent (null when not nested), whether it is nested and whether its base
// is not known to be positive. 0 when p cannot take part. p borrowed.
int alg_merg_power_initial(const alg_expr_node* p, const alg_expr_node** exponent, const alg_expr_node** outer,
                           int* nested, int* nonpositive);
// (a·b·...)^E as a^E·b^E·... for the factors greater than 0, the others
// kept together; built without evaluation. Bottom-up.
alg_expr_node* alg_separate_power_base(alg_expr_node* x);
// b^(e1 + e2 + ...) as b^e1·b^e2·..., built without evaluation. Bottom-up.
alg_expr_node* alg_separate_power_exp(alg_expr_node* x);
// 1 when two numbers of the same kind are equal up to sign. Borrowed.
int alg_unsign_equal(const alg_expr_node* a, const alg_expr_node* b);
