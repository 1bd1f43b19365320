// Interpolation of data by Neville's scheme: the CAS commands sequence
// (tag 41, the interpolating polynomial) and sumSeq (tag 42, the closed form
// of its partial sums), and the closed form of polynomial sums.
#pragma once

struct alg_expr_node;

// Handlers (node consumed, operands evaluated).
alg_expr_node* alg_lagrange_main(alg_expr_node* node);
alg_expr_node* alg_sumseq_main(alg_expr_node* node);

// Sum of the polynomial f (consumed) over k = 1 .. n, collected in n.
alg_expr_node* alg_sum_poly(alg_expr_node* f, const alg_expr_node* k, const alg_expr_node* n);

// Copies of the operands: (x list, y list, variable) or (y list, variable)
// with x = {1, .., n}. A failure is delivered in *xs as error node 43 (no
// lists, empty lists, no symbol), 9 (lengths differ) or 46 (the variable
// in the data), or as the Undefined marker (an infinity in the data); *ys
// and *var are null then.
void alg_seq_get_xyvar(const alg_expr_node* node, alg_expr_node** xs, alg_expr_node** ys, alg_expr_node** var);

// One round: the k polynomials of ps (consumed) become k - 1; an error
// node when two x values are equal.
alg_expr_node* alg_neville_step(const alg_expr_node* xs, alg_expr_node* ps, const alg_expr_node* var);
// ((x - xj) a + (xi - x) b) / (xi - xj), multiplied out; a and b consumed;
// error node 16 for xi = xj.
alg_expr_node* alg_neville_evaluate(alg_expr_node* a, alg_expr_node* b, const alg_expr_node* xi,
                                    const alg_expr_node* xj, const alg_expr_node* x);
// The whole scheme on the values ps (consumed), collected in var.
alg_expr_node* alg_lagrange(const alg_expr_node* xs, alg_expr_node* ps, const alg_expr_node* var);
alg_expr_node* alg_list_first_n_natural_numbers(int n);
