// The inverse Laplace transform (tag 222): invLaplace(F, s, t) through
// partial fractions and the residues of poles of any order, delays
// e^(-tau·s) as steps heaviside(t - tau), polynomials in s as deltas, and
// arctangents; the result comes in the smallest of its exponential and
// trigonometric forms.
#pragma once

struct alg_expr_node;

// Handler of tag 222 (node consumed).
alg_expr_node* alg_apply_inverse_laplace(alg_expr_node* node);
// The inverse of F (consumed) from s to t (both borrowed; t may be a
// shifted placeholder).
alg_expr_node* alg_inverse_laplace(alg_expr_node* F, const alg_expr_node* s, const alg_expr_node* t);
