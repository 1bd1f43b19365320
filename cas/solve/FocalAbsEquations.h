// Equations |x - p| + |x - q| = r in complex mode: the points whose
// distances to the foci p and q add up to r, an ellipse, the segment from p
// to q when r = |p - q|, nowhere when r < |p - q|. Solving the cases of
// each absolute value as for real x finds at most the points on the line
// through the foci (|x - i| + |x + i| = 2 gave only x = 0 of the segment,
// |x - 1| + |x + 1| = 4 only the vertices x = -2 and x = 2).
#pragma once

struct alg_expr_node;

// e (an evaluated sum, borrowed) = k1|a1 x + b1| + k2|a2 x + b2| + c with
// numbers ai != 0 and bi, real k1|a1| = k2|a2| > 0 and real c, and two
// distinct foci -bi/ai (not both real unless r > |p - q|): the answer list (a new tree) of
// x = m + u (a cos(t) + i b sin(t)) with t = const(n) real, m the centre,
// u the unit vector from p to q, a = r/2 and b = sqrt(r^2 - |p - q|^2)/2;
// the segment x = m + (q - p)/2 cos(t); an empty list for no point. Null
// for any other e (equations on the real line are left to the real route).
alg_expr_node* alg_solve_two_foci(const alg_expr_node* e, const alg_expr_node* x);
