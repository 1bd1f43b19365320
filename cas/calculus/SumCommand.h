// The sum command Σ(f, n, a, b[, step]) (tag 40): short ranges term by
// term, infinite sums through the table of special series, binomial sums
// to the full width in closed form, and otherwise an indefinite sum
// evaluated at the bounds through one-sided limits, with direct summation
// as the fall-back where the range allows.
#pragma once

struct alg_expr_node;

// Handler of tag 40 and its worker; node consumed. The value, the node
// itself (unevaluated) or an error node.
alg_expr_node* alg_sum_top(alg_expr_node* node);
alg_expr_node* alg_sum_main(alg_expr_node* node);
// The sum of f for n from a to b (f, n, a, b consumed); *status 0 on
// success, 1 on failure (the result is then the failure marker or an
// error node). exponential: the summand was rewritten from sin and cos.
alg_expr_node* alg_sum(alg_expr_node* f, alg_expr_node* n, alg_expr_node* a, alg_expr_node* b, unsigned* status,
                       int exponential);
// Term by term: at most 10 terms at once for bounds below 256, else up to
// 32766 terms with decimal index values. All consumed.
alg_expr_node* alg_try_definite_sum(alg_expr_node* f, alg_expr_node* n, alg_expr_node* a, alg_expr_node* b,
                                    unsigned* status);
// The term-by-term walk of a sum or, with product set, a product (all
// consumed), from a to b for bounds below 256 or a count below 256 (a sum
// from an integer start: up to 32766 terms with decimal indices). Bounds
// that run backwards (b < a - 1) walk from b + 1 to a - 1 and negate the
// sum or invert the product. *status 1 with the failure marker when the
// count is out of reach, or with the error a term gave.
alg_expr_node* alg_sum_direct_walk(alg_expr_node* f, alg_expr_node* n, alg_expr_node* a, alg_expr_node* b,
                                   bool product, unsigned* status);
alg_expr_node* alg_try_definite_sum_with_step(alg_expr_node* f, alg_expr_node* n, alg_expr_node* a, alg_expr_node* b,
                                              alg_expr_node* step, unsigned* status);
// 1 when a pole of f lies on the index grid a, a+1, ... b; 2 when the
// solver failed; else 0. Borrowed.
int alg_has_integer_singularity_between(const alg_expr_node* f, const alg_expr_node* n, const alg_expr_node* a,
                                        const alg_expr_node* b);
// 43 when a bound is not a number, symbol, pi, e, infinity or a sum,
// product or power of them; else 0.
int alg_sum_bad_limits(const alg_expr_node* a, const alg_expr_node* b);
// Puts the bounds of a sum or product in order (both owned, replaced in
// place): a range running backwards becomes b+1 .. a-1, which the caller
// answers by negating the sum or inverting the product, and a finite length
// that is not whole is cut to its integer part. -1 when the reordered range
// is empty, 1 when it was reversed, else 0.
int alg_sum_order_bounds(alg_expr_node** a, alg_expr_node** b);
int alg_good_sum_type(const alg_expr_node* e);
// The terms of a sum over equal denominators grouped (consumed).
alg_expr_node* alg_partial_comden(alg_expr_node* e);
// The value of g at the point, by substitution or else by the one-sided
// limit from the given side; null when neither gives a value. Borrowed.
alg_expr_node* alg_sum_value_at(const alg_expr_node* g, const alg_expr_node* n, const alg_expr_node* at, int direction);
// The greatest integer not above the number d (borrowed), or null when d
// has no real value.
alg_expr_node* alg_sum_floor(const alg_expr_node* d);
// f with the index n set to the point, evaluated (borrowed).
alg_expr_node* alg_sum_term_at(const alg_expr_node* f, const alg_expr_node* n, const alg_expr_node* at);
// True when a sum or product worker gave no usable value: null, an error,
// undefined, the failure marker or an infinity of unknown sign.
bool alg_sum_is_failure(const alg_expr_node* r);
// Both bounds are the same signed infinity (an empty range at infinity).
bool alg_sum_same_infinite_bounds(const alg_expr_node* a, const alg_expr_node* b);
// v when e is an integer of magnitude below limit (the bounds and steps a
// sum or product takes term by term).
bool alg_sum_small_integer(const alg_expr_node* e, int limit, long* v);
