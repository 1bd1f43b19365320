// Square roots of sums of numbers and square roots denested by splitting
// off one term: sqrt(A + B) = sqrt((A + s)/2) + sign(B)*sqrt((A - s)/2) with
// s = sqrt(A^2 - B^2), where B^2 is rational and s, and both halves, have
// square roots without nesting themselves (found again the same way). So
// sqrt(5*sqrt(3) + 6*sqrt(2)) is 27^(1/4) + 2^(1/2)*3^(1/4) and
// sqrt(18 - 8*sqrt(2) - 2*sqrt(5)) is 1 + sqrt(2) + sqrt(5) - sqrt(10). Every
// answer is checked against the root's value before it is given.
#pragma once

struct alg_expr_node;

// The denested square root of base (borrowed), or null.
alg_expr_node* alg_denest_sum_root(const alg_expr_node* base);
// true when x holds a fractional power of something other than a number.
bool alg_has_nested_root(const alg_expr_node* x);
