// Dirac deltas of polynomials expanded at their simple real roots, and the
// antiderivatives of integrands that hold one delta.
#pragma once

struct alg_expr_node;

// delta(u) (consumed) with u a polynomial in x of degree 2 to 10 as the sum
// of delta(x - r)/|u'(r)| over its simple real roots; anything else comes
// back unchanged.
alg_expr_node* alg_delta_expand_top(alg_expr_node* delta, const alg_expr_node* x);
// The expansion proper, without the checks of the argument.
alg_expr_node* alg_delta_expand(alg_expr_node* delta, const alg_expr_node* x);
// The antiderivative of g (consumed) with *status 1, or g itself (perhaps
// rearranged) with *status 0.
alg_expr_node* alg_delta_integrate(alg_expr_node* g, const alg_expr_node* x, int* status);
// 1 when *g holds a delta and no derivative node and integrates: *g becomes
// the antiderivative and *rest 0. Otherwise 0 and nothing changes.
int alg_has_delta_and_can_be_integrated(alg_expr_node** g, alg_expr_node** rest, const alg_expr_node* x);
