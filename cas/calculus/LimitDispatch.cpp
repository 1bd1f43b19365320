// The central step of the limit engine: constants at once, direct
// substitution where the expression is obviously continuous, otherwise the
// series limit and then the rule-based limit.
#include <climits>
#include <utility>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/MergeLogs.h"
#include "cas/algebra/TrigCollect.h"
#include "cas/algebra/TrigSimplify.h"
#include "cas/algebra/UninertifyFixed.h"
#include "cas/calculus/LimitEngine.h"
#include "cas/calculus/LimitGrowthScales.h"
#include "cas/calculus/Series.h"
#include "cas/commands/OutputSort.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/linalg/ListOps.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/solve/RemoveInert.h"
#include "cas/solve/VarList.h"
#include "numbers/Primitives.h"

namespace {

// Takes the place of the limit variable while a series is made of an expression in two or more
// variables, and is replaced by x again in the finished series.
constexpr const char* kTemporaryName = "_wwwwwww";

// The address of operand i, counted from 1, so that a caller can replace the operand in its
// parent. The first operand lies in the node itself and the others in a chain of cells. The chain
// is walked without a check, so i must lie between 1 and the operand count.
alg_expr_node** ld_slot(alg_expr_node* n, int i) {
    if (i == 1) return &n->first;
    alg_link_node* c = n->rest;
    for (int k = 2; k < i; ++k) c = c->next;
    return &c->operand;
}

// Frees the four arguments a limit step owns. Where the step returns f itself, null is passed in
// its place.
void ld_free4(alg_expr_node* f, alg_expr_node* x, alg_expr_node* a, alg_expr_node* d) {
    alg_delete(f);
    alg_delete(x);
    alg_delete(a);
    alg_delete(d);
}

// Holds for integer, rational and real nodes alone; a symbolic constant or a complex number gives
// 0, whatever its value. e must not be null.
int ld_is_number(const alg_expr_node* e) {
    return e->tag == TAG_INTEGER || e->tag == TAG_RATIONAL || e->tag == TAG_REAL;
}

// The limit read off the leading term (e, c) of a series with the side sign.
alg_expr_node* ld_leading_limit(const alg_expr_node* list, int side) {
    // The leading term is read from the end of the list, so the list must hold at least one term;
    // ld_serious_side checks that before it calls.
    const alg_expr_node* low = alg_operand(list, list->count);
    const alg_expr_node* e = low->first;
    const alg_expr_node* c = alg_operand(low, 2);
    // Near the point the series behaves as c·x^e. An exponent of 0 leaves the coefficient, a
    // positive one makes the term vanish, and a negative one makes it grow without bound, so that
    // just the sign of the infinity is left to settle.
    const int es = alg_numeric_sign(e);
    if (es == 0) return alg_copy(c);
    if (es > 0) return alg_zero();
    // The lowest digit settles whether a whole exponent is even. With an even one both sides give
    // the sign of c, so 3x^(-2) tends to +infinity whatever the side is.
    const bool even = e->tag == TAG_INTEGER && (alg_integer_of(e)->digit[0] & 1) == 0;
    if (even) return alg_limit_signed_infinity(alg_limit_result_eval(alg_copy(c)));
    // With an odd or fractional exponent the sides may differ, and without a known side only an
    // infinity without sign can be given.
    if (side == 0) return alg_null_infinity();
    alg_expr_node* t = alg_limit_signed_infinity(alg_limit_result_eval(alg_copy(c)));
    if (side > 0) return t;
    // From below x^e is (-1)^e |x|^e.
    if (e->tag == TAG_INTEGER) return alg_expression_times_expression(alg_minus_one(), t);
    // A fractional exponent needs the power of -1 itself: for e = -1/2 the factor is (-1)^(-1/2),
    // which is not real. The caller rejects a complex result in real mode.
    alg_expr_node* s = alg_expression_to_power(alg_minus_one(), alg_copy(e));
    if (alg_type_is_present(s, TAG_ERROR)) {
        alg_delete(s);
        alg_delete(t);
        return alg_failure_marker();
    }
    return alg_expression_times_expression(s, t);
}

alg_expr_node* ld_serious_side(alg_expr_node* f, alg_expr_node* x, alg_expr_node* a, int side);

} // namespace

// The entry for callers that must keep their arguments: the dispatcher consumes all four, so each
// is copied here.
alg_expr_node* alg_limit_of_copy(const alg_expr_node* f, const alg_expr_node* x, const alg_expr_node* a,
                                 const alg_expr_node* d, int depth, int pass) {
    return alg_limit_dispatch(alg_copy(f), alg_copy(x), alg_copy(a), alg_copy(d), depth, pass);
}

// A cautious test for continuity in x: 1 allows direct substitution at a finite point, while 0
// means only that these rules do not show it. Thus x^2·sin(x) passes, but 1/x and ln(x) give 0 at
// every point, even where they are continuous.
int alg_is_obviously_analytic(const alg_expr_node* f, const alg_expr_node* x) {
    if (!alg_contains_var(f, x)) return 1;
    if (alg_are_same(f, x) || alg_is_leaf(f)) return 1;
    switch (f->tag) {
    case TAG_PLUS:
    case TAG_TIMES:
    case TAG_SIN:
    case TAG_COS:
    case TAG_SINH:
    case TAG_COSH:
        break;
    case TAG_POWER: {
        const alg_expr_node* b = f->first;
        const alg_expr_node* k = alg_operand(f, 2);
        // A power passes with a positive base free of x, as 2^sin(x), or with a whole exponent
        // from 0 up. The loop below still checks base and exponent, so 2^(1/x) is refused because
        // of its exponent.
        const bool positiveBase = alg_is_positive_real_nonzero(b) && !alg_contains_var(b, x);
        const bool naturalExponent = k->tag == TAG_INTEGER && alg_numeric_sign(k) >= 0;
        if (!positiveBase && !naturalExponent) return 0;
        break;
    }
    default:
        return 0;
    }
    for (int i = 1; i <= f->count; ++i)
        if (!alg_is_obviously_analytic(alg_operand(f, i), x)) return 0;
    return 1;
}

// Turns |u| into (u^2)^(1/2) throughout f, operands first, so that the series rules meet powers
// instead of abs. The two are equal for real u only, which is why ld_serious_side calls this just
// when complex results are off. f is consumed and the result may be another node, hence the
// writing back through the slot.
alg_expr_node* alg_abs_convert(alg_expr_node* f) {
    if (!f || f->tag <= TAG_STRING || alg_is_leaf(f)) return f;
    for (int i = 1; i <= f->count; ++i) {
        alg_expr_node** slot = ld_slot(f, i);
        *slot = alg_abs_convert(*slot);
    }
    if (f->tag == TAG_ABS && f->count == 1) {
        // u is taken out of the node first, so that deleting the abs node does not free it too.
        alg_expr_node* u = alg_list_pop(f);
        alg_delete(f);
        return alg_create_binary_nonnumber(TAG_POWER, alg_create_binary_nonnumber(TAG_POWER, u, alg_two()),
                                           alg_half());
    }
    return f;
}

// 1 when f holds a power with an exponent that is not an integer node and whose base at a is zero,
// negative or otherwise unfit. For x^(1/2) at 0 the base is 0 and the answer 1; for (x + 4)^(1/2)
// it is 4 and the answer 0. The first operand of every node is searched, the others only in sums
// and products, so an exponent is not looked into.
int ex_is_branch_cut_point(const alg_expr_node* f, const alg_expr_node* x, const alg_expr_node* a) {
    if (!f || alg_is_leaf(f)) return 0;
    if (ex_is_branch_cut_point(f->first, x, a)) return 1;
    if (f->tag == TAG_PLUS || f->tag == TAG_TIMES)
        for (int i = 2; i <= f->count; ++i)
            if (ex_is_branch_cut_point(alg_operand(f, i), x, a)) return 1;
    if (f->tag != TAG_POWER || f->count != 2 || alg_operand(f, 2)->tag == TAG_INTEGER) return 0;
    alg_expr_node* v = alg_copy(f->first);
    alg_simple_subst_and_eval(&v, x, a);
    int r = 0;
    // A base that cannot be evaluated counts as a branch point at a finite a only; at an infinity
    // an error says nothing about the base.
    if (alg_type_is_present(v, TAG_ERROR))
        r = alg_limit_has_infinity(a) ? 0 : 1;
    else if (alg_is_numeric_zero(v) || (ld_is_number(v) && alg_numeric_sign(v) < 0))
        r = 1;
    else if (alg_is_null_infinity(v) || alg_is_minus_infinity(v))
        r = 1;
    alg_delete(v);
    return r;
}

namespace {

// Whether x replaced by x^2 can give f (borrowed) a series where f has
// none: only where a part of f has a fractional expansion (a root, a power
// that is not whole, an inverse function at its branch point, a function
// the series rules do not know). Sums, products, whole powers,
// exponentials, logarithms and the functions below of parts without one
// have none: their series in x^2 is theirs in x with the exponents doubled,
// and it fails where theirs fails (a logarithm of x, as in the quotients
// l'Hospital's rule gives for ln(ln(x + 1)) - ln(ln(x)), each costing two
// series and two common denominators).
bool ld_square_may_help(const alg_expr_node* f, const alg_expr_node* x) {
    if (!alg_contains_var(f, x)) return false;
    switch (f->tag) {
    case TAG_SYMBOL: return false;
    case TAG_POWER:
        if (f->count != 2) return true;
        // x^(1/2) becomes a whole power once x is replaced by x^2, while x^(-1) merely becomes
        // x^(-2) and gains nothing.
        if (alg_contains_var(f->first, x) && alg_operand(f, 2)->tag != TAG_INTEGER) return true;
        return ld_square_may_help(f->first, x) || ld_square_may_help(alg_operand(f, 2), x);
    case TAG_PLUS:
    case TAG_TIMES:
    case TAG_LN:
    case TAG_SIN:
    case TAG_COS:
    case TAG_TAN:
    case TAG_ARCTAN:
    case TAG_SINH:
    case TAG_COSH:
    case TAG_TANH:
        for (int i = 1; i <= f->count; ++i)
            if (ld_square_may_help(alg_operand(f, i), x)) return true;
        return false;
    default: return true;
    }
}

// The limit from one side by series: f is simplified, expanded about a, and the leading term is
// read by ld_leading_limit. f is consumed, x and a are borrowed, and a failure marker is returned
// when no usable series comes out. For -2/x at 0 from above, k is -2, the series of 1/x gives
// +infinity, and the product at the end gives -infinity.
alg_expr_node* ld_serious_side(alg_expr_node* f, alg_expr_node* x, alg_expr_node* a, int side) {
    // A leading numeric factor is kept out of the expansion.
    alg_expr_node* k = alg_one();
    // Besides plain numbers a purely imaginary factor is taken out. With sines, cosines or
    // tangents present the product stays whole.
    if (f->tag == TAG_TIMES && f->count >= 2 && !alg_type_is_present3(f, TAG_SIN, TAG_COS, TAG_TAN) &&
        (ld_is_number(f->first) ||
         (f->first->tag == TAG_COMPLEX && alg_is_numeric_zero(f->first->first)))) {
        alg_delete(k);
        k = alg_list_pop(f);
        // A product left with one factor is unwrapped, so that later tests see the tag of that
        // factor and not a product.
        if (f->count == 1) {
            alg_expr_node* only = alg_list_pop(f);
            alg_delete(f);
            f = only;
        }
    }
    // Logarithms beside tangents are merged first: log(tan(x)) - log(x) has
    // a series only as one logarithm.
    if (alg_type_is_present(f, TAG_LOG) && alg_type_is_present(f, TAG_TAN) && alg_nodecount(f) <= 99)
        f = alg_uninertify_FIXED_noeval(alg_remove_inert_no_reeval(alg_simplify_logs(alg_simplify_log_to_ln(f))));
    alg_expr_node* vars = alg_var_list(f);
    const bool several = vars && vars->count >= 2;
    alg_delete(vars);
    alg_expr_node* var = x;
    alg_expr_node* temp = nullptr;
    // The temporary symbol is protected until the series has been renamed back. Every way out of
    // the expansion, the exception included, has to lift the protection again.
    if (several) {
        temp = exCreateSymbol(kTemporaryName);
        alg_protect(temp);
        alg_simple_subst(&f, x, temp);
        f = alg_sort_for_output(f);
        var = temp;
    }
    if (!get_complex_result_ok() && alg_type_is_present(f, TAG_ABS)) f = alg_abs_convert(f);
    const bool tangents = alg_type_is_present(f, TAG_TAN);
    if (tangents) {
        alg_expr_node* expanded = alg_expand(alg_copy(f));
        // The expanded form is kept only when it has fewer nodes. After the swap the name expanded
        // holds the loser in both cases, and that one is deleted.
        if (alg_nodecount(expanded) < alg_nodecount(f)) std::swap(f, expanded);
        alg_delete(expanded);
        f = alg_reevaluate(trig_convert_tan(f));
    }
    alg_expr_node* sideNode = nullptr;
    if (side != 0) sideNode = alg_from_long(alg_limit_is_infinity(a) ? -side : side);
    // About an infinity the series is taken in the reciprocal variable, whose
    // side is given by the series itself.
    const bool infinite = alg_limit_is_infinity(a);
    // f now belongs to the series node and must not be used or freed below. The list of terms
    // starts empty and is filled by the extension.
    alg_expr_node* series = alg_series_make(alg_minus_infinity(), alg_copy(var), alg_copy(a),
                                            alg_create_tagged(TAG_LIST, 0), f, infinite ? nullptr : sideNode);
    // At a finite point the series owns the side node; about an infinity it was not handed over
    // and is freed here.
    if (infinite) alg_delete(sideNode);
    const int savedMode = alg_get_obcd_mode();
    const bool realPoint = alg_type_is_present(a, TAG_REAL);
    // The number mode is global, so it is changed for the extension alone and put back both on the
    // normal path and in the handler.
    if (realPoint) alg_set_obcd_mode(1);
    int flag = 0;
    try {
        series = alg_series_extend(series, 1, &flag);
    } catch (...) {
        if (realPoint) alg_set_obcd_mode(savedMode);
        if (temp) {
            alg_unprotect(temp);
            alg_delete(temp);
        }
        throw;
    }
    if (realPoint) alg_set_obcd_mode(savedMode);
    if (temp) {
        // A result that is not a finished series is discarded below, so it needs no renaming.
        if (series && series->tag == TAG_TAYLOR) alg_simple_subst(&series, temp, x);
        alg_unprotect(temp);
        alg_delete(temp);
    }
    alg_expr_node* result;
    // The test for an empty term list must come before ld_leading_limit, which reads the last term
    // unchecked. In real mode a series with explicitly complex terms counts as failed as well.
    if (alg_series_failed(series) || series->tag != TAG_TAYLOR ||
        (!get_complex_result_ok() && alg_is_explicitly_complex(alg_operand(series, 4))) ||
        alg_operand(series, 4)->count == 0) {
        result = alg_failure_marker();
    } else {
        // The side is read back from the series and not from the parameter, since about an
        // infinity it belongs to the reciprocal variable. Without a sixth operand it is 0, which
        // means unknown.
        const alg_expr_node* sideOp = series->count >= 6 ? alg_operand(series, 6) : nullptr;
        const int s = sideOp ? alg_numeric_sign(sideOp) : 0;
        result = ld_leading_limit(alg_operand(series, 4), s);
    }
    alg_delete(series);
    if (alg_is_failure_marker(result)) {
        alg_delete(k);
        return result;
    }
    // Real coefficients can still give a complex result, through the power of -1 taken for a
    // fractional exponent from below.
    if (!get_complex_result_ok() && alg_type_is_present(result, TAG_COMPLEX)) {
        alg_delete(k);
        alg_delete(result);
        return alg_failure_marker();
    }
    // Coefficients of the sin/cos form come back as quotients of sines and
    // cosines.
    if (tangents) result = alg_simplify_trig(result);
    return alg_expression_times_expression(k, result);
}

} // namespace

// The limit by series alone, with all four arguments consumed. A direction of 1 or -1 takes one
// expansion. Without a usable direction (0 or 2) both sides are expanded and must agree, otherwise
// the failure marker is returned.
alg_expr_node* alg_limit_serious(alg_expr_node* f, alg_expr_node* x, alg_expr_node* a, alg_expr_node* d) {
    const int dir = alg_limit_sign_of(d);
    alg_delete(d);
    if (dir == 0 || dir == 2) {
        // Checked for two-sided limits only: x^(1/2) at 0 is real on one side alone, so comparing
        // the sides would not settle it, while a limit from above may still exist.
        if (ex_is_branch_cut_point(f, x, a)) {
            alg_delete(f);
            alg_delete(x);
            alg_delete(a);
            return alg_failure_marker();
        }
        // The left side works on a copy because the right side consumes f; x and a are only
        // borrowed by both calls.
        alg_expr_node* l = ld_serious_side(alg_copy(f), x, a, -1);
        alg_expr_node* r = ld_serious_side(f, x, a, 1);
        alg_delete(x);
        alg_delete(a);
        if (alg_is_failure_marker(l) || alg_is_failure_marker(r)) {
            alg_delete(l);
            alg_delete(r);
            return alg_failure_marker();
        }
        if (alg_compare(l, r) == 0) {
            alg_delete(r);
            return l;
        }
        // Equal limits may be written differently, so the expanded difference decides when the
        // direct comparison does not. r is consumed by the subtraction; l is copied because it may
        // be the answer.
        alg_expr_node* diff = alg_expand(alg_expression_minus_expression(alg_copy(l), r));
        const bool same = alg_is_numeric_zero(diff);
        alg_delete(diff);
        if (same) return l;
        alg_delete(l);
        return alg_failure_marker();
    }
    alg_expr_node* r = ld_serious_side(f, x, a, dir);
    alg_delete(x);
    alg_delete(a);
    return r;
}

namespace {

alg_expr_node* ld_dispatch(alg_expr_node* f, alg_expr_node* x, alg_expr_node* a, alg_expr_node* d, int depth,
                           int pass);

} // namespace

// The entry that every recursive limit passes through; all four arguments are consumed. It settles
// expressions free of x and failures already recorded, and leaves the rest to ld_dispatch.
alg_expr_node* alg_limit_dispatch(alg_expr_node* f, alg_expr_node* x, alg_expr_node* a, alg_expr_node* d, int depth,
                                  int pass) {
    CASBreakCheck0();
    if (!alg_contains_var(f, x)) {
        alg_delete(x);
        alg_delete(a);
        alg_delete(d);
        return f;
    }
    if (!alg_limit_failure_memo_on(f)) return ld_dispatch(f, x, a, d, depth, pass);
    if (alg_limit_failure_known(f, x, a, d, depth, pass)) {
        ld_free4(f, x, a, d);
        return alg_failure_marker();
    }
    // The arguments are consumed: the key is kept aside until the answer
    // is known.
    alg_expr_node* key = alg_copy(f);
    alg_expr_node* keyX = alg_copy(x);
    alg_expr_node* keyA = alg_copy(a);
    alg_expr_node* keyD = alg_copy(d);
    // The key copies are freed on every way out, also when the work below throws.
    ScopedRestore freeKey([&] { ld_free4(key, keyX, keyA, keyD); });
    // The counter is read before and after, so the difference tells how often the depth limit cut
    // the search short within this call. It is recorded with the failure, because a failure met at
    // the depth limit need not recur with more depth left.
    const unsigned stops = alg_limit_depth_stops();
    alg_expr_node* r = ld_dispatch(f, x, a, d, depth, pass);
    if (alg_is_failure_marker(r))
        alg_limit_note_failure(key, keyX, keyA, keyD, depth, pass, alg_limit_depth_stops() - stops);
    return r;
}

namespace {

// The order matters: functions with jumps or poles are treated first, since neither the series nor
// substitution can be trusted across a jump. Then an expression that is not obviously continuous,
// or an infinite point, goes to the series and after it to the rules; what remains is substituted
// directly.
alg_expr_node* ld_dispatch(alg_expr_node* f, alg_expr_node* x, alg_expr_node* a, alg_expr_node* d, int depth,
                           int pass) {
    switch (f->tag) {
    case TAG_PIECEWISE: return alg_limit_piecewise_hack(f, x, a, d, depth, pass);
    case TAG_HEAVISIDE: return alg_limit_heaviside_hack(f, x, a, d, depth, pass);
    case TAG_DELTA: return alg_limit_delta_hack(f, x, a, d, depth, pass);
    case TAG_GAMMA: return alg_limit_gamma_hack(f, x, a, d, depth, pass);
    case TAG_FACTORIAL:
        if (f->count == 1 && !alg_limit_is_infinity(a)) {
            // The pole rule borrows its arguments, so they are freed here when it answers; on null
            // the general path goes on with them.
            if (alg_expr_node* r = alg_limit_factorial_pole(f, x, a, d, depth, pass)) {
                ld_free4(f, x, a, d);
                return r;
            }
        }
        break;
    default:
        break;
    }
    if (alg_type_is_present2(f, TAG_ABS, TAG_SIGNUM)) {
        f = alg_limit_absolute_hack(f, x, a, d, depth, pass);
        // Two-sided, |x| at 0 keeps its abs, as no side settles the sign. Taken as x from above
        // and as -x from below it gives 0 both times, so 0 is the limit. Where the sides differ,
        // null comes back and f goes on below.
        if (alg_limit_sign_of(d) == 0 && alg_type_is_present(f, TAG_ABS)) {
            if (alg_expr_node* r = alg_absolute_limit(f, x, a, depth, pass)) {
                ld_free4(f, x, a, d);
                return r;
            }
        }
    }
    if (alg_type_is_present3(f, TAG_INT, TAG_INTG, TAG_FRAC)) {
        f = alg_limit_int_frac_hack(f, x, a, d);
        // What stays has no series and no rule.
        if (alg_type_is_present3(f, TAG_INT, TAG_INTG, TAG_FRAC)) {
            ld_free4(f, x, a, d);
            return alg_failure_marker();
        }
        // intg(x) at 1/2 has already become the constant 0 here. f is the answer, so only the
        // other three are freed.
        if (!alg_contains_var(f, x)) {
            ld_free4(nullptr, x, a, d);
            return f;
        }
    }
    if (!alg_contains_var(a, x) && (!alg_is_obviously_analytic(f, x) || alg_limit_has_infinity(a))) {
        // Copies are passed because the squared attempt and the rules below need the originals if
        // the series fails.
        alg_expr_node* r = alg_limit_serious(alg_copy(f), alg_copy(x), alg_copy(a), alg_copy(d));
        if (alg_is_failure_marker(r) && alg_limit_depth_left(depth)) {
            alg_delete(r);
            // Replacing x by x^2 keeps the limit only where x^2 approaches the same point in the
            // same way: at 0 from above and at +infinity. At 3 it would tend to 9, and at 0 from
            // below it would arrive from above.
            const bool fromAbove = alg_is_numeric_zero(a) && alg_limit_sign_of(d) == 1;
            if (!fromAbove && !alg_is_infinity(a)) return alg_limit_nonserious(f, x, a, d, depth + 1, pass);
            if (!ld_square_may_help(f, x)) return alg_limit_nonserious(f, x, a, d, depth + 1, pass);
            alg_expr_node* sq = alg_expression_to_power(alg_copy(x), alg_two());
            alg_expr_node* g = apply_safe_subst(alg_copy(f), x, sq);
            alg_delete(sq);
            r = alg_limit_serious(g, alg_copy(x), alg_copy(a), alg_copy(d));
            if (!alg_is_failure_marker(r)) {
                ld_free4(f, x, a, d);
                return r;
            }
            alg_delete(r);
            return alg_limit_nonserious(f, x, a, d, depth + 1, pass);
        }
        // Reached with a found limit, or with the failure marker when no depth is left for the
        // rules.
        ld_free4(f, x, a, d);
        return r;
    }
    if (f->tag == TAG_POWER) f = alg_evaluate(f);
    alg_expr_node* q = apply_safe_subst(alg_copy(f), x, a);
    // Evaluating f first may cancel the part that broke under substitution. The second result is
    // returned as it is, even if it is an error again.
    if (q && q->tag == TAG_ERROR) {
        alg_delete(q);
        q = apply_safe_subst(alg_evaluate(alg_copy(f)), x, a);
    }
    ld_free4(f, x, a, d);
    return q;
}

} // namespace
