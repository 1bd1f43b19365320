// Equations in absolute values whose every complex solution is real, so
// that complex mode can solve them as real mode does.
#pragma once

struct alg_expr_node;

// True when e = 0 (e an evaluated sum, borrowed; x the unknown) can hold
// only for real x:
//  - e is k1|g1| + ... + kn|gn| + p x + c with real numbers ki, p != 0 and
//    c, each gi real for real x: the imaginary part of e is p Im(x);
//  - e is k1|a1 x + b1| + ... + c with real numbers, every ki of one sign
//    and no term p x: each |a x + b| only grows off the real line, so the
//    least value of the sum is taken on it, and when -c is no more than
//    that value e = 0 holds nowhere else (|x - 1| + |x - 2| = 1 is
//    1 <= x <= 2, |x - 1| + |x - 2| = 1/2 nowhere).
bool alg_abs_equation_forces_real(const alg_expr_node* e, const alg_expr_node* x);
