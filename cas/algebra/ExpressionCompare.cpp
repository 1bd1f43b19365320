/*
 * Compares expressions by value and answers with a code: 0 for equal, 1 when the first is greater,
 * 2 when it is smaller, 3 when undecided. alg_expression_compare reduces numeric sides to values
 * and passes them to alg_extended_numeric_compare, which also ranks infinities; the unsigned and
 * compare-to-one variants are built on these two. alg_easy_check also takes symbolic sides and
 * judges the sign of their difference. Const arguments are borrowed, while alg_approximate_compare
 * consumes both its trees.
 */
#include "cas/algebra/ExpressionCompare.h"

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/SignTests.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BcdReals.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ApproxType.h"
#include "numbers/CalArith.h"
#include "numbers/CalDigitRounding.h"
#include "numbers/CalRelations.h"

namespace {

bool cmp_is_numeric(const alg_expr_node* n) {
    return n && (alg_is_numeric_flag(n) || alg_is_number_tag(n) || n->tag == TAG_PI || n->tag == TAG_E);
}

bool cmp_is_complex(const alg_expr_node* n) { return n->tag == TAG_COMPLEX || n->tag == TAG_COMPLEX_POWER; }

// The value of one side for comparing: reals, infinities and complex
// numbers; null when the approximation is none of them.
alg_expr_node* cmp_value(const alg_expr_node* x) {
    // Exact numbers are copied without approximation, so two of them are compared exactly.
    if (alg_is_non_complex_number(x) || x->tag == TAG_INFINITY) return alg_copy(x);
    alg_expr_node* v = alg_approximate(alg_copy(x));
    // An imaginary part that is only rounding noise is dropped: 2.+1E-13*i counts as the real 2.
    if (v && v->tag == TAG_COMPLEX && v->count == 2 && v->rest->operand->tag == TAG_REAL &&
        is_more_tiny(alg_real_of(v->rest->operand)))
        v = alg_extract_first(v);
    if (v && (alg_is_non_complex_number(v) || v->tag == TAG_INFINITY || v->tag == TAG_COMPLEX)) return v;
    alg_delete(v);
    return nullptr;
}

int cmp_code_of_sign(int s) { return s == 0 ? 0 : (s > 0 ? 1 : 2); }

// The sign an approximation of x gives, 0 when it has none or is within
// 1E-10 of 0; *known tells whether there was a real value at all.
int cmp_approx_sign(const alg_expr_node* x, bool* known) {
    alg_expr_node* v = alg_approximate(alg_copy(x));
    *known = v && v->tag == TAG_REAL && !is_more_tiny(alg_real_of(v));
    // A real value within the tolerance also leaves *known false, so callers report 3 for it and
    // not 0.
    const int s = *known ? alg_numeric_sign(v) : 0;
    alg_delete(v);
    return s;
}

// Positive: known positive, or not known negative and greater than 0.
bool cmp_counts_positive(const alg_expr_node* x) {
    // The comparison with 0 runs only when neither sign test has settled the matter.
    return alg_is_positive_real(x) || (!alg_is_negative_real(x) && alg_expression_compare_to_zero(x) == 1);
}

bool cmp_counts_negative(const alg_expr_node* x) {
    return alg_is_negative_real(x) || (!alg_is_positive_real(x) && alg_expression_compare_to_zero(x) == 2);
}

bool cmp_has_error(const alg_expr_node* x) { return alg_type_is_present(x, TAG_ERROR); }

} // namespace

int alg_expression_compare(const alg_expr_node* a, const alg_expr_node* b) {
    if (!a || !b) return 3;
    // Identical trees are equal even when they are not numeric: x against x gives 0, x against y
    // gives 3.
    if (alg_are_same(a, b)) return 0;
    if (!cmp_is_numeric(a) || !cmp_is_numeric(b) || cmp_is_complex(a) || cmp_is_complex(b)) return 3;
    if (alg_type_is_present(a, TAG_CONSTN) || alg_type_is_present(b, TAG_CONSTN)) return 3;
    // cmp_value yields plain numbers, infinities or complex nodes, and
    // alg_extended_numeric_compare handles each without calling back here, so the two functions do
    // not recurse endlessly.
    alg_expr_node* va = cmp_value(a);
    alg_expr_node* vb = cmp_value(b);
    const int r = (va && vb) ? alg_extended_numeric_compare(va, vb) : 3;
    alg_delete(va);
    alg_delete(vb);
    return r;
}

int alg_extended_numeric_compare(const alg_expr_node* a, const alg_expr_node* b) {
    if (!a || !b || !cmp_is_numeric(a) || !cmp_is_numeric(b) || cmp_is_complex(a) || cmp_is_complex(b) ||
        a->tag == TAG_ERROR || b->tag == TAG_ERROR)
        return 3;
    const bool ai = a->tag == TAG_INFINITY;
    const bool bi = b->tag == TAG_INFINITY;
    if (!ai && !bi) {
        if (alg_is_non_complex_number(a) && alg_is_non_complex_number(b)) return alg_numeric_compare(a, b);
        return alg_expression_compare(a, b);
    }
    // An infinity without a direction cannot be ranked against anything.
    if ((ai && alg_is_null_infinity(a)) || (bi && alg_is_null_infinity(b))) return 3;
    const alg_expr_node* da = ai ? a->first : nullptr;
    const alg_expr_node* db = bi ? b->first : nullptr;
    if (ai && bi) {
        if (!alg_is_non_complex_number(da) || !alg_is_non_complex_number(db)) return 3;
        // Two infinities are ranked by their directions: 1 against -1 gives 1, and equal
        // directions give 0.
        return alg_numeric_compare(da, db);
    }
    const alg_expr_node* d = ai ? da : db;
    if (!alg_is_non_complex_number(d)) return 3;
    const int s = alg_numeric_sign(d);
    const bool infGreater = s > 0;
    // For a=5 and b=-∞, infGreater and ai are both false, so the result is 1: the finite side is
    // greater.
    return (infGreater == ai) ? 1 : 2;
}

int alg_expression_compare_to_one(const alg_expr_node* x) {
    alg_expr_node* one = alg_one();
    const int r = alg_expression_compare(x, one);
    alg_delete(one);
    return r;
}

int alg_expression_is_ge_zero(const alg_expr_node* x) {
    if (alg_is_positive_real(x)) return 1;
    if (alg_is_negative_real(x)) return 0;
    alg_expr_node* zero = alg_zero();
    const int r = alg_expression_compare(x, zero);
    alg_delete(zero);
    // An undecided comparison, code 3, counts as not ≥ 0.
    return r == 0 || r == 1;
}

int alg_force_to_positive_number(alg_expr_node** x) {
    alg_expr_node* n = *x;
    if (!n || !cmp_is_numeric(n) || cmp_is_complex(n)) return 0;
    if (alg_is_non_complex_number(n)) {
        // An exact number that is already non-negative stays as it is, and 0 reports that nothing
        // was replaced.
        if (alg_numeric_sign(n) >= 0) return 0;
        *x = alg_numeric_neg(n);
        return 1;
    }
    // The approximation consumes n, so the slot must take the result whatever it is. A return of 0
    // from the end of this function therefore does not mean that the slot is unchanged.
    alg_expr_node* v = alg_approximate(n);
    *x = v;
    if (v && v->tag == TAG_REAL) {
        if (alg_numeric_sign(v) < 0) *x = alg_numeric_neg(v);
        return 1;
    }
    if (v && v->tag == TAG_INFINITY) {
        // An infinity of either direction becomes plus infinity.
        alg_delete(v);
        *x = alg_infinity();
        return 1;
    }
    return 0;
}

int alg_expression_unsigned_compare(const alg_expr_node* a, const alg_expr_node* b) {
    alg_expr_node* ca = alg_copy(a);
    alg_expr_node* cb = alg_copy(b);
    // The copies are what gets rewritten, so a and b stay intact: -3 against 2 is compared as 3
    // against 2 and gives 1.
    alg_force_to_positive_number(&ca);
    alg_force_to_positive_number(&cb);
    const int r = alg_extended_numeric_compare(ca, cb);
    alg_delete(ca);
    alg_delete(cb);
    return r;
}

int alg_expression_unsigned_compare_to_one(const alg_expr_node* x) {
    alg_expr_node* one = alg_one();
    const int r = alg_expression_unsigned_compare(x, one);
    alg_delete(one);
    return r;
}

int alg_approximate_compare(alg_expr_node* a, alg_expr_node* b, int unsignedCompare) {
    // Only a is tested up front; a b without a real value fails the tag test below and also gives
    // 3.
    if (!a || !cmp_is_numeric(a)) {
        alg_delete(a);
        alg_delete(b);
        return 3;
    }
    a = alg_approximate(a);
    b = alg_approximate(b);
    int r = 3;
    if (a && b && a->tag == TAG_REAL && b->tag == TAG_REAL) {
        obcd x = alg_real_of(a);
        obcd y = alg_real_of(b);
        if (unsignedCompare) {
            x = real_fabs(x);
            y = real_fabs(y);
        }
        int err = 0;
        const obcd d = real_sub(x, y, &err);
        if (!err) {
            // A difference that is tiny but not exactly 0 keeps the code 3, neither equal nor
            // ordered; so does a failed subtraction.
            if (real_is_zero(d)) r = 0;
            else if (!is_tiny(d)) r = cmp_code_of_sign(real_sign(d));
        }
    }
    alg_delete(a);
    alg_delete(b);
    return r;
}

obcd alg_approx_value(const alg_expr_node* x, int* failed) {
    *failed = 0;
    if (x && x->tag == TAG_REAL) return alg_real_of(x);
    alg_expr_node* v = x ? (alg_is_exact_real_number(x) ? alg_numeric_to_real(alg_copy(x)) : alg_approximate(alg_copy(x)))
                         : nullptr;
    // On failure the zero-initialised value is returned, so a caller must look at *failed before
    // using it.
    obcd r{};
    if (v && v->tag == TAG_REAL) r = alg_real_of(v);
    else *failed = 1;
    alg_delete(v);
    return r;
}

int alg_approximately_same(const alg_expr_node* a, const alg_expr_node* b, int digits) {
    // With no real on either side the comparison is exact, and digits plays no part.
    if (a && b && a->tag != TAG_REAL && b->tag != TAG_REAL) return alg_numeric_compare(a, b) == 0;
    int fa = 0, fb = 0;
    obcd x = alg_approx_value(a, &fa);
    obcd y = alg_approx_value(b, &fb);
    if (fa || fb) return 0;
    Cal_cintx_OBC(&x, digits);
    Cal_cintx_OBC(&y, digits);
    // The subtraction leaves the difference in x, which is then tested; a failed subtraction
    // counts as not the same.
    if (Cal_sub_OBC(&x, &y)) return 0;
    return real_is_zero(x);
}

int alg_easy_check(const alg_expr_node* a, const alg_expr_node* b) {
    // Identical trees holding an infinity are not taken as equal here, since ∞-∞ has no value;
    // they go through the difference below.
    if (alg_are_same(a, b) && !alg_type_is_present(a, TAG_INFINITY)) return 0;
    alg_expr_node* d = alg_expression_minus_expression(alg_copy(a), alg_copy(b));
    const bool error = cmp_has_error(d);
    const bool infinity = alg_type_is_present(d, TAG_INFINITY);
    int r = 3;
    if (!alg_is_approx_type(d) && !error && !infinity) {
        r = 3;
    } else if (alg_get_graph_calc_ok() && alg_is_numeric_zero(d)) {
        r = 0;
    } else if (error) {
        if (cmp_counts_positive(a) && alg_expression_compare_to_one(b) == 2) r = 1;
        else if (cmp_counts_negative(a) && alg_expression_compare_to_one(b) == 1) r = 2;
    } else if (infinity) {
        // With a symbol on either side, an infinite difference decides nothing.
        if (alg_type_is_present(a, TAG_SYMBOL) || alg_type_is_present(b, TAG_SYMBOL)) r = 3;
        else if (alg_is_infinity(d)) r = 1;
        else if (alg_is_minus_infinity(d)) r = 2;
    } else {
        // A difference of more than 30 nodes is judged without being expanded.
        if (alg_nodecount(d) <= 30) d = alg_expand(d);
        if (alg_is_exact_number_or_constant_type(d)) {
            if (alg_is_positive_real(d)) r = 1;
            else if (alg_is_negative_real(d)) r = 2;
            else {
                alg_expr_node* zero = alg_zero();
                r = alg_expression_compare(d, zero);
                alg_delete(zero);
            }
        } else if (d->tag == TAG_PLUS && d->count >= 2) {
            alg_expr_node* u = alg_copy(d->first);
            // The sum is split into its first term u and the remainder v. Two parts of the same
            // sign settle the sign of d at once.
            alg_expr_node* v = alg_expression_minus_expression(alg_copy(d), alg_copy(u));
            if (alg_is_numeric_zero(u) || alg_is_numeric_zero(v)) {
                r = 3;
            } else if (cmp_counts_positive(u) && cmp_counts_positive(v)) {
                r = 1;
            } else if (cmp_counts_negative(u) && cmp_counts_negative(v)) {
                r = 2;
            } else {
                const bool uPositive = cmp_counts_positive(u);
                const bool vPositive = cmp_counts_positive(v);
                const bool mixed = (uPositive && cmp_counts_negative(v)) || (vPositive && cmp_counts_negative(u));
                if (mixed) {
                    // The negative part is divided by the positive one, so ratio+1 equals d over a
                    // positive number and has the sign of d. With u=5 and v=-3 it is -3/5+1=2/5,
                    // hence 1.
                    alg_expr_node* ratio = uPositive ? alg_expression_divided_by_expression(alg_copy(v), alg_copy(u))
                                                     : alg_expression_divided_by_expression(alg_copy(u), alg_copy(v));
                    alg_expr_node* rr = alg_expression_plus_expression(ratio, alg_one());
                    if (alg_is_numeric_zero(rr)) {
                        r = 0;
                    } else {
                        bool known = false;
                        const int s = cmp_approx_sign(rr, &known);
                        r = known ? cmp_code_of_sign(s) : 3;
                    }
                    alg_delete(rr);
                }
            }
            alg_delete(u);
            alg_delete(v);
        } else {
            // Any other form of d is decided by the sign of its approximation, or left at 3 when
            // that gives none.
            bool known = false;
            const int s = cmp_approx_sign(d, &known);
            r = known ? cmp_code_of_sign(s) : 3;
        }
    }
    alg_delete(d);
    return r;
}
