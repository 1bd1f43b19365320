// A quotient whose denominator is a two-term sum with a square root,
// multiplied above and below by the conjugate: the denominator loses its
// root, and a factor the numerator shares with the new denominator cancels
// ((y^2 - x)/(y - x^(1/2)) is y + x^(1/2)). The caller keeps the result only
// when it is smaller.
#pragma once

struct alg_expr_node;

// x consumed; x itself when it has no such denominator.
alg_expr_node* alg_conjugate_quotient(alg_expr_node* x);
