// fourier (tag 228) and invFourier (229): symbolic Fourier transforms by
// rules, under one of five conventions (a, b) of
// F(w) = √(|b|/(2π)^(1-a)) ∫ f(t)·e^(i·b·w·t) dt. A term no rule takes
// stays an unevaluated transform, shown as its defining integral when the
// result variable is symbolic.
#pragma once

struct alg_expr_node;

// Handlers: fourier(f, t, w [, n]) and invFourier(F, w, t [, n]), node
// consumed. n is the convention 0-4 (the set-up's when absent). Errors: 43
// for a variable that is no symbol or occurs in the result variable, a
// matrix, an inequality or a derivative marker, or a convention that is no
// integer; 16 for a convention out of range.
alg_expr_node* alg_apply_fourier(alg_expr_node* node);
alg_expr_node* alg_apply_inv_fourier(alg_expr_node* node);

// Whether the forward transform of f in t is attempted: not when f already
// holds a transform, nor when no term of its expansion can be taken by a
// rule (a power of a base not linear in t to a negative exponent other than
// -1, a rational function with a partial fraction of degree 3 or more below).
// f is replaced by its expansion, rational terms by their partial fractions.
bool alg_fourier_is_solvable(alg_expr_node** f, const alg_expr_node* t, const alg_expr_node* w);
