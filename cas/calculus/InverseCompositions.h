// Functions of inverse functions written algebraically for the integrator:
// e^(k·w) with w = arsinh(u), arcosh(u) or artanh(u) is (cosh(w) + sinh(w))^k,
// so e^(arsinh(u)) is u + √(u² + 1); sinh, cosh and tanh of a whole multiple
// of such a w come from (cosh(w) ± sinh(w))^k; sin, cos and tan of a whole
// multiple of arcsin(u), arccos(u) or arctan(u) by the multiple-angle
// formulas (cos(4·arcsin(x)) is 8x⁴ - 8x² + 1). Each is an identity, so
// the antiderivative of the result is one of the original.
#pragma once

struct alg_expr_node;

// f (borrowed) with every such composition holding x written so, evaluated;
// null when f holds none.
alg_expr_node* alg_expand_inverse_compositions(const alg_expr_node* f, const alg_expr_node* x);

// Whether, in real mode, the inverse functions of f (borrowed) with a
// bounded real domain (arcsin, arccos, artanh, arcosh) have their arguments
// in it for every x between lo and hi, which the rewritten integrand does
// not show (cos(4·arcsin(x)) is a polynomial beyond 1 too). Only arguments
// linear in x are judged, by their values at the bounds; any other answers
// false.
bool alg_inverse_arguments_real_between(const alg_expr_node* f, const alg_expr_node* x, const alg_expr_node* lo,
                                        const alg_expr_node* hi);
