// Three passes of the simplifier over powers with fractional or negative
// exponents: denesting (a root of a sum holding a square root as a sum of
// simpler roots), rationalising (no radical left in the denominator of a
// numeric quotient) and realising (a real denominator for a negative power
// of a complex value). Bottom-up; what does not match is left as it is.
// Every function consumes its tree.
#pragma once

struct alg_expr_node;

alg_expr_node* alg_simplify_denesting(alg_expr_node* x);
// The denesting of one power x = (sum)^(1/n) whose operands are done.
alg_expr_node* alg_simplify_denesting_pair(alg_expr_node* x);
// Square-root and odd-root denesting of one power.
alg_expr_node* alg_simplify_denesting1(alg_expr_node* p);
alg_expr_node* alg_simplify_denesting2(alg_expr_node* p);
alg_expr_node* alg_simplify_rationalize(alg_expr_node* x);
// 1/s with a rational denominator, or the integer 0 when s cannot be
// rationalised.
alg_expr_node* alg_simplify_rationalize1(alg_expr_node* s);
alg_expr_node* alg_simplify_realize(alg_expr_node* x);
