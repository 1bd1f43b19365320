// The eigVl command: the eigenvalues of a square matrix of numbers as a
// list of decimal values, largest first. Up to 6 x 6 the characteristic
// polynomial is solved, with root multiplicities restored; from 7 x 7 on,
// or when the solutions cannot be read as the full set, the numeric
// iteration takes over. Decimal values of either way are polished by
// Newton's method on the determinant; every result is cleaned of
// negligible parts and sorted.
#pragma once

struct alg_expr_node;

// Handler of eigVl.
alg_expr_node* alg_eigvl_main(alg_expr_node* node);
// The eigenvalues of the n-row matrix m (consumed), or an error node.
alg_expr_node* alg_eigvl_top(alg_expr_node* m, int n);
// By the numeric iteration alone; error 27 when it does not converge.
alg_expr_node* alg_eigvl_top2(alg_expr_node* m, int n);
// Each element approximated: imaginary or real parts below 1E-6 dropped,
// reals within 1E-6 above an integer cut to it. list consumed.
alg_expr_node* alg_rset_eigval_with_marume(alg_expr_node* list);
// The solutions of P = 0 for x (consumed), each repeated as often as P and
// its derivatives vanish there within the tolerance of mode 1 (1E-10), 2
// (1E-18) or 3 (1E-6). P and x borrowed.
alg_expr_node* alg_change_ans_double(alg_expr_node* solutions, const alg_expr_node* p, const alg_expr_node* x,
                                     int mode);
// list (consumed) in descending order: by real part, then imaginary part;
// a real before a complex number of equal real part.
alg_expr_node* alg_complex_sortd(alg_expr_node* list);
// -1, 0 or 1 comparing the approximations of a and b by real part, then
// imaginary part.
int alg_compare_complex(const alg_expr_node* a, const alg_expr_node* b);
