// Equations in the unknown through two or more kernels, brought back to
// ones the polynomial solver handles: absolute values split into sign
// cases, sines and cosines through the tangent half-angle, a square root
// isolated and squared, a cube root cubed, logarithms and powers expanded.
// The rewritten equation goes on the solving loop's pending list; what
// cannot be reduced goes into the solutions as eq = 0 (unsolved). Every
// rewriting that can add roots sets *nonpolynomial, so that the answers are
// checked against the input. Equations are consumed; lists are appended to.
#pragma once

struct alg_expr_node;

void alg_reduce_transcendentals(alg_expr_node* eq, const alg_expr_node* x, alg_expr_node** solutions,
                                alg_expr_node** pending, int* nonpolynomial, int budget, alg_expr_node** conditions,
                                int pass);
// The sign cases of the absolute values of eq (V: its kernels, borrowed).
void alg_reduce_abs(alg_expr_node* eq, int ignored, alg_expr_node** cases, const alg_expr_node* V, int* nonpolynomial,
                    alg_expr_node** solutions, alg_expr_node** pending);
void alg_reduce_trigs(alg_expr_node* eq, const alg_expr_node* x, alg_expr_node** solutions, alg_expr_node** pending,
                      const alg_expr_node* V);
// eq with k (sin(u) or cos(u), borrowed) replaced through t = tan(u/2).
alg_expr_node* alg_substitute_tan_half_angle(alg_expr_node* eq, const alg_expr_node* k);
void alg_reduce_radicals(alg_expr_node* eq, alg_expr_node** pending, const alg_expr_node* V, int* nonpolynomial,
                         const alg_expr_node* x, alg_expr_node** conditions, alg_expr_node** solutions);
// The squared equation for the square root r (consumed), or null; the
// conditions go to *condition_out.
alg_expr_node* alg_remove_radical(alg_expr_node* eq, alg_expr_node* r, const alg_expr_node* x,
                                  alg_expr_node** condition_out, alg_expr_node** solutions);
int alg_has_radicals(const alg_expr_node* expr, const alg_expr_node* x);
// 1 when it produced the solutions (eq and V consumed then), else 0.
int alg_reduce_cubicroot(alg_expr_node* eq, alg_expr_node* V, const alg_expr_node* x, alg_expr_node** solutions);
int alg_is_cubicroot(const alg_expr_node* expr);
