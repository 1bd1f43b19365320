// Factorisations that leave the rationals: decimal polynomials into real
// linear and quadratic factors from their numeric roots, and factors over
// the complex numbers.
#pragma once

struct alg_expr_node;

// The decimal factorisation of poly (consumed) in x (borrowed) with *done =
// 1, or poly with *done = 0; nothing unless decimal calculation is allowed.
alg_expr_node* alg_decimal_univariate_factor(alg_expr_node* poly, const alg_expr_node* x, int* done);
// Products and powers walked, every sum factored over the complex numbers.
alg_expr_node* alg_factor_complex_recursive(alg_expr_node* expr);
alg_expr_node* alg_factor_complex(alg_expr_node* poly);
// The explicitly complex factors of a product multiplied in adjacent pairs
// and the real products factored again; anything else unchanged.
alg_expr_node* alg_multiply_complex_factors(alg_expr_node* product);
