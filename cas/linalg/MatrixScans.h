// Element scans that matrix and list commands use to refuse infinite,
// undefined or decimal entries, the zero test with a tolerance of the
// elimination routines, and the Frobenius norm. Scans borrow their argument
// and answer 1 or 0.
#pragma once

struct alg_expr_node;

// An infinity, Undefined or an error node anywhere in t.
int alg_has_infinity_type(const alg_expr_node* t);
int alg_mat_has_infinity_type(const alg_expr_node* m);
// A decimal real anywhere in t (complex parts included; pi and e, which
// carry their decimal value inside, are not decimal).
int alg_has_fuzzy_type(const alg_expr_node* t);
int alg_mat_has_fuzzy(const alg_expr_node* m);
int alg_list_has_fuzzy(const alg_expr_node* list);
// Zero under a tolerance: mode 0 exactly, 1 a real below 1E-6 in
// magnitude, 2 below 1E-10; a complex number when both parts are.
int alg_is_numeric_almost_zero(const alg_expr_node* x, int mode);
// The square root of the sum of the squared absolute values of the
// elements of a matrix or bare row (consumed); error node 43 for anything
// else. The assistant mode keeps the arithmetic unsimplified.
alg_expr_node* alg_norm_body(alg_expr_node* m);
