// A polynomial times one Heaviside step of a linear argument, integrated
// term by term: ∫x^n·H(a·x + b) = H·(x^(n+1) - x0^(n+1))/(n + 1) with x0 the
// step's jump, so that the antiderivative is continuous there.
#pragma once

struct alg_expr_node;

// 1 and *f replaced by its integral when the rule applies, else 0.
int alg_fx_times_heaviside(alg_expr_node** f, const alg_expr_node* x);
// The rule for the polynomial P and the step H (both borrowed).
int alg_fx_times_heaviside_core(const alg_expr_node* P, const alg_expr_node* H, const alg_expr_node* x,
                                alg_expr_node** f);
// ∫c·x^n·H for H = heaviside(a·x + b); consumes c.
alg_expr_node* alg_make_term_for_heaviside(int n, const alg_expr_node* H, const alg_expr_node* x,
                                           const alg_expr_node* a, const alg_expr_node* b, alg_expr_node* c);
