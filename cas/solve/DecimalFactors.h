// Factorisations that leave the rationals: decimal polynomials into real
// linear and quadratic factors from their numeric roots, and factors over
// the complex numbers.
#pragma once

struct alg_expr_node;

// The decimal factorisation of poly (consumed) in x (borrowed) with *done =
// 1, or poly with *done = 0; nothing unless decimal calculation is allowed.
alg_expr_node* alg_decimal_univariate_factor(alg_expr_node* poly, const alg_expr_node* x, int* done);
// All roots of the polynomial of a coefficient list in x (list consumed)
// with *done = 1, or the list with *done = 0. Roots the numeric finder
// leaves out (up to five) are sought again in the quotient.
alg_expr_node* alg_recursive_decimal_univariate_factor(alg_expr_node* list, const alg_expr_node* x, int* done);
// The right-hand sides of a list of equations x = root (consumed); with real
// set, an odd complex root is made real. Anything but a non-empty list
// comes back unchanged.
alg_expr_node* alg_clean_solve_list(alg_expr_node* solutions, int real);
// One complex root made real when their number is odd: the one farthest
// from any other root's conjugate. The list (consumed) is returned.
alg_expr_node* alg_clean_real_solve_list(alg_expr_node* roots);
// 0 when the product of the complex numbers s and e is real, else
// |s - conj(e)| when that is a real number; null otherwise. Both borrowed.
alg_expr_node* alg_complex_conjugate_distance(const alg_expr_node* s, const alg_expr_node* e);
// Products and powers walked, every sum factored over the complex numbers.
alg_expr_node* alg_factor_complex_recursive(alg_expr_node* expr);
alg_expr_node* alg_factor_complex(alg_expr_node* poly);
// The explicitly complex factors of a product multiplied in adjacent pairs
// and the real products factored again; anything else unchanged.
alg_expr_node* alg_multiply_complex_factors(alg_expr_node* product);
