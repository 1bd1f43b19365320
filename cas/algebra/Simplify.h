// The simplifier: a fixed pipeline of rewriting passes (expansion,
// factoring, denesting, trigonometric search, merging of logarithms,
// absolute values and powers, rationalising, complex expansion, absolute
// values of known sign) that keeps a candidate only when its weighted node
// count is strictly smaller. Every function consumes its tree unless it
// says otherwise.
#pragma once

struct alg_expr_node;

using alg_rewrite_fn = alg_expr_node* (*)(alg_expr_node*);

alg_expr_node* alg_simplify(alg_expr_node* x);
// Without the trigonometric step and the second factoring.
alg_expr_node* alg_simplify_no_trig(alg_expr_node* x);
// mode 1 full, 0 without trigonometry.
alg_expr_node* alg_simplify_core(alg_expr_node* x, int mode);
// Handler of simplify (tag 65).
alg_expr_node* alg_simplify_main(alg_expr_node* node);
// Shorter pipelines for callers that need speed.
alg_expr_node* alg_simplify_lite(alg_expr_node* x);
alg_expr_node* alg_simplify_mat(alg_expr_node* x);

// The measure: 1 a leaf, 1 + the operands otherwise, a leading minus, pi,
// e, i and fixed forms cheaper, sums dearer by their joins; an error node
// weighs the largest 32-bit value and the counts saturate there. Borrowed.
int alg_weighted_nodecount(const alg_expr_node* x);
// f of a copy of x replaces x when its weight is below *w.
alg_expr_node* alg_try_to_simplify(alg_expr_node* x, alg_rewrite_fn f, int* w);
alg_expr_node* alg_try_to_alg_rfactor_rational(alg_expr_node* x, int* w);

// Light factoring of x and of its direct operands.
alg_expr_node* alg_simplify_factor(alg_expr_node* x);
int alg_simplify_distribute_and_factor_node(alg_expr_node** slot);
// 1 for a number, and for a sum, product or power of such. Borrowed.
int alg_is_factor_lite_type(const alg_expr_node* x);
alg_expr_node* alg_simplify_factor_lite(alg_expr_node* x);
// Numbers distributed into sums that start with a number: 2·(1+x)·y as
// (2+2x)·y. 1 when anything changed.
int alg_do_distribute_numbers(alg_expr_node** slot);
int alg_distribute_first_plus_with_number_term(alg_expr_node* product);
int alg_simplify_factor_minus_half(alg_expr_node** slot);
int alg_simplify_factor_SP_lnlog(alg_expr_node** slot);
alg_expr_node* alg_simplify_delta(alg_expr_node* x);
alg_expr_node* alg_simplify_heaviside(alg_expr_node* x);
// f(operand, mode) on every operand with a break check; an operand with a
// fatal error replaces the whole node.
void alg_map1_flag(alg_expr_node** slot, int mode, alg_expr_node* (*f)(alg_expr_node*, int));
// f on every operand slot; the node's re-evaluate mark becomes the logical
// and of the answers.
void alg_map1_referenced(alg_expr_node* node, int (*f)(alg_expr_node**));
// Abs nodes not inside another abs (borrowed); the k-th abs node in
// depth-first order, counter starting at 1.
int alg_find_abs_number(const alg_expr_node* x);
alg_expr_node* alg_find_abs(alg_expr_node* x, int k, int* counter);
// Factors of a product nested in products moved up one level. In place.
alg_expr_node* alg_flatten_times_in_times(alg_expr_node* x);
