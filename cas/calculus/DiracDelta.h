// The Dirac delta (tag 227) and its derivatives delta(u, n): evaluation,
// the linear and product rules, the sifting of f·delta(...) products, and
// the small tests on coefficient lists and delta products that the delta
// integration and the Laplace transform share.
#pragma once

struct alg_expr_node;

// Handler of tag 227 (node consumed).
alg_expr_node* alg_apply_delta(alg_expr_node* node);

// The sifting rule on f·delta(q, n) with q linear in x: a new expression
// (the argument is read only); the input copied when nothing applies.
alg_expr_node* alg_delta_simplify_delta_product(const alg_expr_node* e, const alg_expr_node* x);

// The product of the numeric factors of *e; *e keeps the rest (1 when none).
alg_expr_node* alg_times_extract_numerics(alg_expr_node** e);
// The product f of the factors of *e that hold no delta (nor a power of one);
// *e keeps the delta part. A lone delta gives 1; any other expression gives
// 1 and stays untouched.
alg_expr_node* alg_delta_extract_f_times_delta_function(alg_expr_node** e);
// 1 when some power in e has a base holding a delta.
int alg_delta_raised_to_a_power_is_present(const alg_expr_node* e);
// The order of *d (0 for one operand; a copy), *d becoming delta(u).
alg_expr_node* alg_delta_extract_delta_from_diff(alg_expr_node** d);
// delta(u, n) from a delta node or an argument u (consumed); n consumed,
// 0 gives u back unchanged.
alg_expr_node* alg_delta_create_derivative(alg_expr_node* u, alg_expr_node* n);
// 1 when every delta in e has an argument linear in x.
int alg_delta_is_expanded(const alg_expr_node* e, const alg_expr_node* x);

// The one symbol of e, or null when it holds none or several (borrowed).
const alg_expr_node* alg_delta_single_symbol(const alg_expr_node* e);
