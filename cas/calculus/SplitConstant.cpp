/*
 * Factors an expression into a part independent of x and a part that depends on it, where the
 * caller's test function decides what depends. The top entry brings the expression to one
 * fraction, splits numerator and denominator separately and divides the matching parts; the
 * splitting itself recurses through products and powers and leaves anything else whole on one
 * side. Input trees are consumed, and either output may be the number 1. A separate check, used
 * for limits, tells whether a logarithm may be merged with others, from the limit of its argument
 * and, where that is 0, of the argument's reciprocal.
 */
#include "cas/calculus/SplitConstant.h"

#include "cas/algebra/Builders.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/calculus/LimitEngine.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/linalg/ListOps.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/solve/FactorDriver.h"

namespace {

// c^k (k borrowed), or c itself when c is 1.
alg_expr_node* split_power(alg_expr_node* c, const alg_expr_node* k) {
    // A factor 1 passes through unchanged, so the comparisons with 1 made on split parts still
    // recognise it after a power has been taken.
    if (alg_is_numeric_one(c)) return c;
    return alg_expression_to_power(c, alg_copy(k));
}

int split_positive(const alg_expr_node* e) { return alg_is_positive_real(e); }

int split_positive_nonzero(const alg_expr_node* e) { return alg_is_positive_real_nonzero(e); }

} // namespace

void alg_split_constant_times(alg_expr_node* product, const alg_expr_node* x, alg_expr_node** c, alg_expr_node** d,
                              alg_split_test_fn test) {
    alg_expr_node* cs = alg_one();
    alg_expr_node* ds = alg_one();
    while (product->count > 0) {
        alg_expr_node* factor = alg_list_pop(product);
        alg_expr_node* fc = nullptr;
        alg_expr_node* fd = nullptr;
        alg_split_constant_helper(factor, x, &fc, &fd, test);
        cs = alg_expression_times_expression(cs, fc);
        ds = alg_expression_times_expression(ds, fd);
    }
    alg_delete(product);
    *c = cs;
    *d = ds;
}

void alg_split_constant_helper(alg_expr_node* piece, const alg_expr_node* x, alg_expr_node** c, alg_expr_node** d,
                               alg_split_test_fn test) {
    if (piece->tag == TAG_TIMES && piece->count > 0) {
        alg_split_constant_times(piece, x, c, d, test);
        return;
    }
    if (piece->tag == TAG_POWER && piece->count == 2) {
        const alg_expr_node* k = alg_operand(piece, 2);
        // A power such as 2^x, whose exponent depends on x, is not taken apart here; it falls
        // through to the test of the whole piece at the end.
        if (!test(k, x)) {
            alg_expr_node* bc = nullptr;
            alg_expr_node* bd = nullptr;
            // An integer power distributes over a product on every branch: (2·x)^3 gives 2^3 and
            // x^3. The base is copied because the helper consumes its argument, and k lies inside
            // piece, so piece is deleted last.
            if (k->tag == TAG_INTEGER) {
                alg_split_constant_helper(alg_copy(piece->first), x, &bc, &bd, test);
                *c = split_power(bc, k);
                *d = split_power(bd, k);
                alg_delete(piece);
                return;
            }
            // This split is a trial on a copy. If it is rejected, bc and bd are dropped and the
            // untouched piece is classified as a whole.
            alg_split_constant_helper(alg_copy(piece->first), x, &bc, &bd, test);
            // A root of a product splits only where a side is known positive,
            // so that no branch is lost.
            const bool split = get_complex_result_ok()
                                   ? (split_positive(bc) || split_positive(bd))
                                   : (split_positive_nonzero(bc) || split_positive_nonzero(bd) ||
                                      (split_positive(bc) && split_positive(bd)));
            // With bc equal to 1 there is nothing to pull out. For (4·x)^(1/2) the 4 is known
            // positive, so the parts are 4^(1/2) and x^(1/2).
            if (split && !alg_is_numeric_one(bc)) {
                *c = split_power(bc, k);
                *d = split_power(bd, k);
                alg_delete(piece);
                return;
            }
            alg_delete(bc);
            alg_delete(bd);
        }
    }
    if (test(piece, x)) {
        *c = alg_one();
        *d = piece;
    } else {
        *c = piece;
        *d = alg_one();
    }
}

alg_expr_node* alg_split_constant_top(alg_expr_node* e, const alg_expr_node* x, alg_expr_node** const_out,
                                      alg_expr_node** rest_out, alg_split_test_fn test) {
    if (alg_nodecount(e) <= 99) e = alg_comden(e);
    if (alg_type_is_present(e, TAG_COMPLEX)) {
        // Decimal mode is off just for the factoring; the restore object puts the old setting back
        // when this block ends, before the numerator is extracted.
        const int decimal = get_decimal_calc_ok();
        set_decimal_calc_ok(0);
        ScopedRestore restore([decimal] { set_decimal_calc_ok(decimal); });
        e = alg_factor(e);
    }
    alg_expr_node* num = nullptr;
    alg_expr_node* den = nullptr;
    alg_extract_numerator_denominator(e, &num, &den);
    alg_split_constant_helper(num, x, const_out, rest_out, test);
    if (alg_is_numeric_one(den)) {
        alg_delete(den);
        return nullptr;
    }
    alg_expr_node* c2 = nullptr;
    alg_expr_node* d2 = nullptr;
    alg_split_constant_helper(den, x, &c2, &d2, test);
    *const_out = alg_expression_divided_by_expression(*const_out, c2);
    // The copy must be taken before the division below consumes d2. Numerator 2·x over denominator
    // 3·(x+1) gives the constant 2/3, the rest x/(x+1) and the return value x+1.
    alg_expr_node* denominator = alg_is_numeric_one(d2) ? nullptr : alg_copy(d2);
    *rest_out = alg_expression_divided_by_expression(*rest_out, d2);
    return denominator;
}

namespace {

// Whether u, which tends to 0, does so through positive values: 1/u tends to
// +infinity.
int lc_tends_to_zero_from_above(const alg_expr_node* u, const alg_expr_node* x, const alg_expr_node* point,
                                const alg_expr_node* direction) {
    alg_expr_node* r = alg_limit_dispatch(alg_expression_divided_by_expression(alg_one(), alg_copy(u)), alg_copy(x),
                                          alg_copy(point), alg_copy(direction), 0, 0);
    const int above = !alg_limit_unusable(r) && alg_is_infinity(r);
    alg_delete(r);
    return above;
}

} // namespace

int alg_can_combine_log(const alg_expr_node* f, const alg_expr_node* x, const alg_expr_node* point,
                        const alg_expr_node* direction, int* kind) {
    if (!f || (f->tag != TAG_LN && f->tag != TAG_LOG) || f->count != 1) return 0;
    if (!alg_contains_var(f, x)) return 0;
    if (*kind != 0 && *kind != f->tag) return 0;
    alg_expr_node* t = alg_limit_dispatch(alg_copy(f->first), alg_copy(x), alg_copy(point), alg_copy(direction), 0, 0);
    int ok = 0;
    if (!alg_limit_unusable(t)) {
        // An argument tending to 0 is accepted only for a direction known to be positive or
        // negative and after the one-sided check; with a direction of neither sign the answer
        // stays 0.
        if (alg_is_infinity(t) || alg_is_positive_real_nonzero(t))
            ok = 1;
        else if (alg_is_numeric_zero(t) && (alg_is_positive_real_nonzero(direction) || alg_is_negative_real(direction)))
            // From either side the argument may tend to 0 from below (x^2 - x
            // above 0, x below 0), where its logarithm holds i·pi and merges
            // into no other.
            ok = lc_tends_to_zero_from_above(f->first, x, point, direction);
    }
    alg_delete(t);
    // The kind is recorded only on success, so a refused logarithm does not fix the kind for those
    // tried after it.
    if (ok) *kind = f->tag;
    return ok;
}
