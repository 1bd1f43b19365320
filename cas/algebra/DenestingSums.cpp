/*
 * Searches for the root of a numeric sum by mutual recursion: ds_root tries the terms of a sum one
 * after another, and ds_split works out the formula for one choice, calling ds_root again for the
 * three smaller roots it needs. Null means no answer and passes up through both, so a failed
 * branch just moves the search on to the next term. Inputs are borrowed and results are owned. The
 * public entry point compares a found root numerically before handing it out.
 */
#include "cas/algebra/DenestingSums.h"

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/RewriteWalk.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/OwnedNode.h"
#include "cas/kernel/TreeQueries.h"

namespace {

// How deep the parts may be denested in turn.
constexpr int kMaxDepth = 3;
// Terms of a sum taken at most; each may be the one split off.
constexpr int kMaxTerms = 6;

bool ds_is_rational(const alg_expr_node* x) { return rw_is(x, TAG_INTEGER) || rw_is(x, TAG_RATIONAL); }

// A power with a fractional exponent whose base is not a number: a nested
// root, which a denested answer must not hold.
bool ds_nested(const alg_expr_node* x) {
    if (rw_is_atom(x)) return false;
    if (rw_is(x, TAG_POWER) && rw_is(rw_second(x), TAG_RATIONAL) && !ds_is_rational(x->first)) return true;
    for (int i = 1; i <= x->count; ++i)
        if (ds_nested(alg_operand(x, i))) return true;
    return false;
}

bool ds_numeric(const alg_expr_node* x) {
    return !alg_type_is_present(x, TAG_SYMBOL) && !alg_type_is_present(x, TAG_COMPLEX) &&
           !alg_type_is_present(x, TAG_REAL) && !alg_type_is_present(x, TAG_PI) && !alg_type_is_present(x, TAG_E);
}

OwnedNode ds_root(const alg_expr_node* e, int depth);

// sqrt(sum) with term i split off as B, or null.
OwnedNode ds_split(const alg_expr_node* sum, int i, int depth) {
    const alg_expr_node* b = alg_operand(sum, i);
    OwnedNode b2(alg_expression_to_power(alg_copy(b), alg_two()));
    // For 3 + 2*sqrt(2) with B = 2*sqrt(2): B^2 = 8, A = 3, d = 9 - 8 = 1 and s = 1, so the halves
    // are 2 and 1 and the answer is sqrt(2) + 1.
    if (ds_is_rational(b) || !ds_is_rational(b2.get())) return nullptr;
    OwnedNode a(alg_expression_minus_expression(alg_copy(sum), alg_copy(b)));
    // s is a non-negative root, so with A at or below zero the half (A - s)/2 could not be
    // positive.
    if (rw_approximate_sign(a.get()) <= 0) return nullptr;
    OwnedNode d(alg_expand(
        alg_expression_minus_expression(alg_expression_to_power(alg_copy(a.get()), alg_two()), alg_copy(b2.get()))));
    if (rw_approximate_sign(d.get()) < 0) return nullptr;
    OwnedNode s = ds_root(d.get(), depth + 1);
    if (!s) return nullptr;
    OwnedNode high(alg_expand(alg_expression_divided_by_expression(
        alg_expression_plus_expression(alg_copy(a.get()), alg_copy(s.get())), alg_two())));
    OwnedNode low(alg_expand(alg_expression_divided_by_expression(
        alg_expression_minus_expression(alg_copy(a.get()), alg_copy(s.get())), alg_two())));
    if (rw_approximate_sign(low.get()) < 0) return nullptr;
    OwnedNode u = ds_root(high.get(), depth + 1);
    OwnedNode v = u ? ds_root(low.get(), depth + 1) : nullptr;
    if (!v) return nullptr;
    // The smaller root carries the sign of B: 3 - 2*sqrt(2) gives sqrt(2) - 1, and the result
    // stays non-negative because u is at least as large as v.
    alg_expr_node* signedV = rw_approximate_sign(b) < 0
                                 ? alg_expression_times_expression(alg_minus_one(), v.release())
                                 : v.release();
    return OwnedNode(alg_expand(alg_expression_plus_expression(u.release(), signedV)));
}

// sqrt(e) without nested roots, or null; e borrowed.
OwnedNode ds_root(const alg_expr_node* e, int depth) {
    CASBreakCheck0();
    if (!ds_numeric(e) || rw_approximate_sign(e) < 0) return nullptr;
    if (!rw_is(e, TAG_PLUS)) {
        OwnedNode r(alg_expression_to_power(alg_copy(e), alg_half()));
        if (ds_nested(r.get())) return nullptr;
        return r;
    }
    // The limits apply to sums alone; anything else has been answered above at whatever depth.
    // They bound a search that can branch over six terms with three roots for each.
    if (depth > kMaxDepth || e->count > kMaxTerms) return nullptr;
    for (int i = 1; i <= e->count; ++i) {
        OwnedNode r = ds_split(e, i, depth);
        if (r && !ds_nested(r.get())) return r;
    }
    return nullptr;
}

// r within a relative 10^-9 of sqrt(base) (both borrowed).
bool ds_agrees(const alg_expr_node* r, const alg_expr_node* base) {
    alg_expr_node* tolerance = alg_rational_from_integers(alg_one(), alg_from_long(1000000000));
    OwnedNode root(alg_expression_to_power(alg_copy(base), alg_half()));
    OwnedNode above(alg_expression_minus_expression(
        alg_copy(r), alg_expression_times_expression(alg_copy(root.get()),
                                                     alg_expression_minus_expression(alg_one(), alg_copy(tolerance)))));
    // The last use hands over tolerance itself rather than a copy, so no delete follows.
    OwnedNode below(alg_expression_minus_expression(
        alg_copy(r), alg_expression_times_expression(alg_copy(root.get()),
                                                     alg_expression_plus_expression(alg_one(), tolerance))));
    // Both bounds are strict: for a root of 2, r must lie between 1.999999998 and 2.000000002.
    return rw_approximate_sign(above.get()) > 0 && rw_approximate_sign(below.get()) < 0;
}

} // namespace

bool alg_has_nested_root(const alg_expr_node* x) { return ds_nested(x); }

alg_expr_node* alg_denest_sum_root(const alg_expr_node* base) {
    if (!rw_is(base, TAG_PLUS) || !ds_numeric(base) || !alg_type_is_present(base, TAG_POWER)) return nullptr;
    OwnedNode r = ds_root(base, 0);
    if (!r || !ds_agrees(r.get(), base)) return nullptr;
    return r.release();
}
