// Binomials c1*x^n + c0 whose coefficients have exact roots factor at once
// into homogeneous cyclotomic polynomials: A^n - B^n is the product of
// Phi_d(A, B) over the divisors d of n.
#pragma once

struct alg_expr_node;

// The factored binomial with *done = 1, or poly (consumed) with *done = 0;
// x borrowed.
alg_expr_node* alg_try_binary_hack(alg_expr_node* poly, const alg_expr_node* x, int* done);
// A^n - B^n as the product of its cyclotomic factors; A, B consumed.
alg_expr_node* alg_binomial_cyclotomic_product(int n, alg_expr_node* a, alg_expr_node* b);
// Phi_n(A, B) = B^phi(n) * Phi_n(A/B), a polynomial in A; A, B borrowed.
alg_expr_node* alg_homogeneous_cyclotomic(int n, const alg_expr_node* a, const alg_expr_node* b);
// e^(1/n) (e consumed) with *k = 1 when exact, k > 1 when only a k-th root
// is (the value a power u^(1/m), k = n/m), 0 when no usable root exists.
alg_expr_node* alg_bh_nth_root(alg_expr_node* e, int n, int* k);
