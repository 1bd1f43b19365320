// sinh, cosh, tanh (tags 27-29) and their inverses (tags 30-32). They mirror
// the circular rules: a factor i turns one family into the other, decimals
// go to the BCD kernel, a function of its own inverse cancels, and an
// inverse of a function of an approximable argument comes back on the
// principal branch.
#pragma once

struct alg_expr_node;

// Handlers of tags 27-32 (node consumed).
alg_expr_node* alg_apply_sinh(alg_expr_node* n);
alg_expr_node* alg_apply_cosh(alg_expr_node* n);
alg_expr_node* alg_apply_tanh(alg_expr_node* n);
alg_expr_node* alg_apply_arcsinh(alg_expr_node* n);
alg_expr_node* alg_apply_arccosh(alg_expr_node* n);
alg_expr_node* alg_apply_arctanh(alg_expr_node* n);
