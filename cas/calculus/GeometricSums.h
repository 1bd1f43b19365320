// Indefinite sums of polynomials times geometric factors, sum of P(n) r^n:
// the antidifference is Q(n) r^n with r Q(n+1) - Q(n) = P(n), a triangular
// system solved from the leading coefficient down, so any degree costs
// only its square in coefficient operations (Gosper's algorithm solves a
// resultant and a dense system whose size grows with the degree).
#pragma once

struct alg_expr_node;

// S with S(n) - S(n-1) = f(n), for f (borrowed) a sum of terms c n^j g(n)
// with g a product of powers b^(alpha n + beta), b and alpha free of n;
// terms free of a geometric factor take the polynomial sum. Null when f
// has another shape, holds no geometric factor, or a degree above 255.
alg_expr_node* alg_geometric_indefinite_sum(const alg_expr_node* f, const alg_expr_node* n);

// True when f (borrowed) is a sum of terms c n^j r^n whose ratios r are
// all numbers of modulus below 1: its antidifference then goes to 0 as n
// grows, whatever the limit rules make of an oscillating r^n times powers.
bool alg_geometric_sum_vanishes_at_infinity(const alg_expr_node* f, const alg_expr_node* n);

// One term t (borrowed) read as c n^degree r^n, c and r free of n: true
// with *c and *r new trees; false (nothing made) for another shape.
bool alg_geometric_term(const alg_expr_node* t, const alg_expr_node* n, alg_expr_node** c, int* degree,
                        alg_expr_node** r);
