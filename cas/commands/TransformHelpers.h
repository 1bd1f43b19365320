// Helpers that the Laplace transform and its inverse share: constant
// factors split off a product, the exponent of a power, equations as the
// difference of their sides, the assumptions put on the other symbols, and
// the placeholder that stands for the transform variable during the work.
#pragma once

struct alg_expr_node;

// The product of the factors of *e free of x (a value of a derivative at a
// point counts as free); *e keeps the other factors (1 when none). An *e
// free of x is returned whole and *e becomes 1; a non-product holding x
// gives 1.
alg_expr_node* alg_extract_constants_from_product(alg_expr_node** e, const alg_expr_node* x);
// A copy of the exponent of a power (1 for a node without operands); the
// node is freed.
alg_expr_node* alg_extract_power(alg_expr_node* node);
// An equation (consumed) as the difference of its sides; anything else
// unchanged.
alg_expr_node* alg_transform_rewrite_expression(alg_expr_node* e);
// Every symbol of e other than a and b marked assumed-positive when the top
// bit of the transform setting is 1, assumed-real otherwise.
alg_expr_node* alg_transform_set_pos_real(alg_expr_node* e, const alg_expr_node* a, const alg_expr_node* b);
// The placeholder of variable (consumed) in e: a numeric variable is
// returned as it is; otherwise the symbol stem + digit, the first digit
// whose name does not occur in e.
alg_expr_node* alg_transform_token_for_w(const char* stem, const alg_expr_node* e, alg_expr_node* variable);
// placeholder replaced by the user's variable in e (consumed) and the result
// evaluated. A variable that is not a symbol while a derivative remains is
// error 43 (an error node comes back).
alg_expr_node* alg_transform_substitute(alg_expr_node* e, const alg_expr_node* placeholder,
                                        const alg_expr_node* variable);
