// The complex conjugate of an expression, taken by the kind of each node so
// that symbolic values keep their form where they can.
#pragma once

struct alg_expr_node;

// e consumed. Equations side by side; other relations, lists and matrices
// unchanged; conjg(u) gives u; abs, arg, re and im are real. Functions that
// commute with conjugation (signum, sin, cos, tan, sinh, cosh, tanh) take
// the conjugate of their argument; b^p is e^(conj(ln b) conj(p)). Without
// symbols a complex value is expanded and conjugated part by part; with
// symbols sums and products go term by term and anything else is real in
// real mode or under the all-real assumption, else conjg(e).
alg_expr_node* alg_conj2(alg_expr_node* e);

// Handler of conjg: lists and matrices element by element, an equation or a
// not-equal relation side by side, other relations refused; else alg_conj2.
alg_expr_node* alg_conjg_main(alg_expr_node* n);
