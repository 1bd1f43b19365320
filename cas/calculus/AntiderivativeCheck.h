// A numeric check of an antiderivative found by a substitution: its
// derivative must agree with the integrand at a few sample points. The
// rewrites behind a substitution (half angles, roots, back-substitution)
// can lose a factor or a sign without any rule noticing; a wrong answer
// shown as exact is worse than the integral left unevaluated.
#pragma once

struct alg_expr_node;

// Whether F (borrowed) may be an antiderivative of f (borrowed) in x:
// false only when at some sample point, with the other symbols given fixed
// values, both F' and f are numbers and they differ. Points where either
// has no value in the current mode are skipped.
bool alg_antiderivative_fits(const alg_expr_node* F, const alg_expr_node* f, const alg_expr_node* x);

// Whether F (borrowed) is shown to be an antiderivative of f (borrowed) in
// x: F' and f agree at two sample points at least and differ at none. For
// answers that a guess rather than an exact rewrite produced.
bool alg_antiderivative_confirmed(const alg_expr_node* F, const alg_expr_node* f, const alg_expr_node* x);
