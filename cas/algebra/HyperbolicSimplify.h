// A candidate form for the simplify command where sinh, cosh and tanh, or
// sums of e^u and e^(-u), meet: hyperbolic functions of sums expanded, the
// identities cosh^2 - 1 = sinh^2 and 1 + sinh^2 = cosh^2 applied over a
// common denominator, and a quotient of sums c*(e^u ± e^(-u)) written with
// sinh and cosh, so that the quotient rules can make a tanh of it. The
// caller keeps the candidate only when it is smaller.
#pragma once

struct alg_expr_node;

// x consumed; the evaluated candidate.
alg_expr_node* alg_simplify_hyperbolic(alg_expr_node* x);
// 1 when x holds sinh, cosh or tanh, or a sum of e^u and e^(-u) under a
// negative power (the shapes the candidate works on).
int alg_is_hyperbolic_candidate(const alg_expr_node* x);
