/*
 * Evaluates absolute value and signum nodes of the algebra system, and reduces cos^2 + sin^2 and
 * cosh^2 - sinh^2 pairs in sums. alg_apply_abs and alg_apply_signum consume a node with one
 * argument and give back a simpler tree, or the node itself when nothing can be decided. Both try
 * the shape of the argument first, then its sign, then its real and imaginary parts. They call
 * each other: abs asks signum for a sign, and signum divides a complex value by its abs. A modulus
 * built from two parts passes through alg_reduction_trig, so trigonometric squares collapse before
 * the root is taken.
 */
#include "cas/algebra/AbsSignum.h"

#include <vector>

#include "cas/algebra/ArgumentChecks.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/ComplexParts.h"
#include "cas/algebra/ElementWise.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/ExpressionCompare.h"
#include "cas/algebra/Simplify.h"
#include "cas/algebra/TrigSimplify.h"
#include "cas/algebra/SumRules.h"
#include "cas/algebra/SignTests.h"
#include "cas/algebra/Trigonometry.h"
#include "cas/algebra/UninertifyFixed.h"
#include "cas/algebra/ValueType.h"
#include "cas/algebra/ProductRules.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BcdReals.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"
#include "cas/solve/FactorLite.h"
#include "cas/solve/RemoveInert.h"

namespace {

// A term of a sum as c·f(x)^2 for f among sin, cos, sinh and cosh: the
// square's place among the factors (0 for the bare square) and the
// numeric coefficient (null for 1); borrowed.
struct PythagoreanSquare {
    const alg_expr_node* term = nullptr;
    const alg_expr_node* arg = nullptr;
    const alg_expr_node* coefficient = nullptr;
    uint8_t fn = 0;
    // Counted from 1, as alg_operand counts, which leaves 0 free to mean that the term is the
    // square itself.
    int place = 0;
};

// Writes to s only on success, so a failed try leaves the caller's record as it was. The pointers
// stored belong to t.
bool as_function_square(const alg_expr_node* t, PythagoreanSquare* s) {
    if (t->tag != TAG_POWER || t->count != 2 || !alg_sameas_byte(t->rest->operand, 2)) return false;
    const alg_expr_node* b = t->first;
    if (b->count != 1 || (b->tag != TAG_SIN && b->tag != TAG_COS && b->tag != TAG_SINH && b->tag != TAG_COSH))
        return false;
    s->fn = b->tag;
    s->arg = b->first;
    return true;
}

// For 3·cos(x)^2 the place is 2 and the coefficient 3; for a^2·cos(t)^2 the place is 2 and the
// coefficient stays null, a^2 being one of the other factors.
bool as_pythagorean_square(const alg_expr_node* t, PythagoreanSquare* s) {
    s->term = t;
    if (as_function_square(t, s)) return true;
    if (t->tag != TAG_TIMES || t->count < 2) return false;
    int found = 0;
    for (int k = 1; k <= t->count; ++k) {
        PythagoreanSquare f;
        if (!as_function_square(alg_operand(t, k), &f)) continue;
        if (found) return false; // two squares: which one pairs is not clear
        found = k;
        s->fn = f.fn;
        s->arg = f.arg;
    }
    if (!found) return false;
    s->place = found;
    if (alg_is_number(t->first) && found != 1) s->coefficient = t->first;
    return true;
}

// The factors of a term other than its square and its numeric coefficient.
std::vector<const alg_expr_node*> as_other_factors(const PythagoreanSquare& s) {
    std::vector<const alg_expr_node*> out;
    if (!s.place) return out;
    for (int k = 1; k <= s.term->count; ++k) {
        const alg_expr_node* f = alg_operand(s.term, k);
        if (k != s.place && f != s.coefficient) out.push_back(f);
    }
    return out;
}

// a (a cos or cosh square) and b make c·cos^2 + c·sin^2 or
// c·cosh^2 - c·sinh^2 over the same argument.
bool as_pythagorean_pair(const PythagoreanSquare& a, const PythagoreanSquare& b) {
    const bool circular = a.fn == TAG_COS && b.fn == TAG_SIN;
    const bool hyperbolic = a.fn == TAG_COSH && b.fn == TAG_SINH;
    if ((!circular && !hyperbolic) || !alg_are_same(a.arg, b.arg)) return false;
    // The remaining factors are compared position by position, so both terms must hold them in the
    // same order.
    const std::vector<const alg_expr_node*> fa = as_other_factors(a), fb = as_other_factors(b);
    if (fa.size() != fb.size()) return false;
    for (size_t k = 0; k < fa.size(); ++k)
        if (!alg_are_same(fa[k], fb[k])) return false;
    alg_expr_node* ca = a.coefficient ? alg_copy(a.coefficient) : alg_one();
    alg_expr_node* cb = b.coefficient ? alg_copy(b.coefficient) : alg_one();
    // In cosh(x)^2 - sinh(x)^2 the coefficients are 1 and -1; with the second negated, one test
    // for equality serves both kinds of pair.
    if (hyperbolic) cb = alg_numeric_neg(cb);
    const bool same = alg_compare(ca, cb) == 0;
    alg_delete(ca);
    alg_delete(cb);
    return same;
}

// c for the pair's cos or cosh term c·f(x)^2 (t, borrowed).
alg_expr_node* as_pythagorean_cofactor(const alg_expr_node* t, const PythagoreanSquare& s) {
    if (!s.place) return alg_one();
    alg_expr_node* c = alg_create_tagged(TAG_TIMES, 0);
    for (int k = 1; k <= t->count; ++k)
        if (k != s.place) alg_append(c, alg_copy(alg_operand(t, k)));
    // 3·cos(x)^2 leaves a product of the single factor 3, which is returned bare; a^2·b·cos(t)^2
    // leaves a^2·b, which still has to be evaluated as a product.
    if (c->count == 1) return alg_extract_first(c);
    return alg_times_top(alg_compute_numeric_flag(c));
}

// Trees above this many nodes are kept out of the complex expansions and the tidying after them,
// and the abs or signum stays as it stands.
constexpr int kComplexPathNodes = 99;
constexpr int kAbsApproxNodes = 50;

// Consumes the node and hands over its argument: |x| becomes x once x is known not to be negative.
alg_expr_node* as_take_argument(alg_expr_node* n) { return alg_extract_first(n); }

// The way out when nothing can be decided: the node is kept, with only its numeric flag worked out
// again for the argument it now holds.
alg_expr_node* as_unchanged(alg_expr_node* n) { return alg_compute_numeric_flag(n); }

bool as_is_real_number(const alg_expr_node* e) {
    return e && (e->tag == TAG_INTEGER || e->tag == TAG_RATIONAL || e->tag == TAG_REAL);
}

bool as_is_even_integer(const alg_expr_node* e) {
    return e && e->tag == TAG_INTEGER && (alg_integer_of(e)->digit[0] & 1) == 0;
}

// Wrappers that kept parts of the argument as typed go, without evaluation.
void as_unwrap(alg_expr_node* n) {
    if (n->count >= 1) n->first = alg_uninertify_FIXED_noeval(alg_remove_inert_no_reeval(n->first));
}

// f applied to every factor of the product p (consumed); the factors that
// stay f(...) are gathered into one f node over the product of their
// arguments (made without evaluation), and the whole product evaluated.
alg_expr_node* as_split_product(alg_expr_node* p, uint8_t f) {
    // For |-3·x·y| with nothing known of x and y, the factor -3 gives 3, which goes to kept, while
    // |x| and |y| give up x and y to args; the result is 3·|x·y|.
    alg_expr_node* kept = alg_create_tagged(TAG_TIMES, 0);
    alg_expr_node* args = alg_create_tagged(TAG_TIMES, 0);
    while (p->count > 0) {
        alg_expr_node* v = alg_apply_unary_tag(f, alg_list_pop(p));
        if (v->tag == f && v->count == 1) alg_append(args, alg_extract_first(v));
        else alg_append(kept, v);
    }
    alg_delete(p);
    if (args->count > 0) {
        alg_expr_node* inner = args->count == 1 ? alg_extract_first(args) : alg_compute_numeric_flag(args);
        // The gathered node is only built, not applied: applying f to a product would split it
        // into its factors again.
        alg_append(kept, alg_compute_numeric_flag(alg_create_unary(f, inner)));
    } else {
        alg_delete(args);
    }
    // Reached only for a product without factors, since each factor ends in one of the two lists
    // and a filled args adds a node to kept.
    if (kept->count == 0) {
        alg_delete(kept);
        return alg_one();
    }
    return alg_times_top(alg_compute_numeric_flag(kept));
}

// sqrt(a^2 + b^2), tidied: the modulus of a value with real part a and
// imaginary part b.
alg_expr_node* as_modulus(alg_expr_node* a, alg_expr_node* b) {
    // Both a and b are consumed, so a caller that still needs them must pass copies.
    alg_expr_node* sq = alg_expression_plus_expression(alg_expression_to_power(a, alg_two()),
                                                       alg_expression_to_power(b, alg_two()));
    // With a = cos(t) and b = sin(t) the sum of squares becomes 1 here, and the root below is then
    // 1 instead of a root of trigonometric squares.
    sq = alg_reduction_trig(alg_factor_lite(sq));
    return alg_expand(alg_expression_to_power(sq, alg_half()));
}

// Steps of abs on a power b^e with a numeric exponent; null when the power
// goes on to the general steps.
alg_expr_node* as_abs_of_power(alg_expr_node* n) {
    const alg_expr_node* x = n->first;
    const alg_expr_node* b = x->first;
    const alg_expr_node* e = x->rest->operand;
    if (!as_is_real_number(e) || alg_is_numeric_minus_one(e)) return nullptr;
    // With real variables and no complex number in the base, an even power cannot be negative, so
    // |x^2| is x^2.
    if (alg_get_variablereal() && as_is_even_integer(e) && !alg_type_is_present(b, TAG_COMPLEX))
        return as_take_argument(n);
    if (b->tag == TAG_ABS) return as_take_argument(n);
    if (e->tag == TAG_RATIONAL && !get_complex_result_ok()) {
        // The second operand of a rational is its denominator. An even one means an even root,
        // which is not negative where results are real: |x^(3/2)| is x^(3/2). An odd one, as in
        // x^(1/3), may be negative and goes on.
        if (as_is_even_integer(e->rest->operand)) return as_take_argument(n);
        return nullptr;
    }
    if (e->tag != TAG_INTEGER) return nullptr;
    // |b^e| is rewritten as |b|^e only if |b| comes out as something other than an abs node;
    // otherwise the power stays inside the abs.
    alg_expr_node* absB = alg_apply_unary_tag(TAG_ABS, alg_copy(b));
    if (absB->tag == TAG_ABS) {
        alg_delete(absB);
        return as_unchanged(n);
    }
    alg_expr_node* r = alg_expression_to_power(absB, alg_copy(e));
    alg_delete(n);
    return r;
}

// A sum of numeric and abs terms whose numeric part is not negative is its
// own absolute value.
bool as_sum_is_nonnegative(const alg_expr_node* s) {
    // A quick refusal by the first term; the loop then checks every term and adds up the numeric
    // ones. |x| + 3 - 1 totals 2 and passes, |x| - 2 totals -2 and fails.
    const alg_expr_node* first = s->first;
    if (!alg_is_numeric_flag(first) && first->tag != TAG_ABS) return false;
    alg_expr_node* total = alg_zero();
    for (int i = 1; i <= s->count; ++i) {
        const alg_expr_node* t = alg_operand(s, i);
        if (t->tag == TAG_ABS) continue;
        if (!alg_is_numeric_flag(t)) {
            alg_delete(total);
            return false;
        }
        total = alg_expression_plus_expression(total, alg_copy(t));
    }
    const int c = alg_expression_compare_to_zero(total);
    alg_delete(total);
    // The comparison answers 0 for equal, 1 for greater and 2 for less; any other answer counts as
    // undecided and so as no.
    return c == 0 || c == 1;
}

// The whole node complex-expanded, tidied and evaluated; it stays marked
// final when nothing changed it.
alg_expr_node* as_expand_whole(alg_expr_node* n) {
    // The trigonometric tidying below evaluates abs nodes again; one that
    // comes back here meanwhile stays as it is instead of expanding without
    // end.
    if (get_abs_expanding()) return as_unchanged(n);
    // The mark can be cleared without saving its old value, because the test above has shown that
    // it was not set.
    ScopedRestore back([] { set_abs_expanding(0); });
    set_abs_expanding(1);
    n->flags |= ALG_FINAL;
    // The copy is needed because the expansion consumes n, and the result has to be compared with
    // what came in.
    alg_expr_node* keep = alg_copy(n);
    alg_expr_node* r = alg_complex_expand(alg_create_unary(TAG_CEXPAND, n));
    if (r->tag == TAG_CEXPAND) r = alg_extract_first(r);
    if (alg_nodecount(r) <= kComplexPathNodes) r = alg_simplify_trig_lite(alg_simplify_factor(r));
    r = alg_remove_inert_no_reeval(r);
    if (!alg_are_same(r, keep)) r->flags = static_cast<uint8_t>(r->flags & ~ALG_FINAL);
    alg_delete(keep);
    return alg_evaluate(r);
}

// signum(x) of an x decided a positive or negative real: 1 or -1, the node
// freed; else null.
alg_expr_node* as_signum_of_real(alg_expr_node* n) {
    if (alg_is_positive_real(n->first)) {
        alg_delete(n);
        return alg_one();
    }
    if (alg_is_negative_real(n->first)) {
        alg_delete(n);
        return alg_minus_one();
    }
    // On null the node is untouched and still belongs to the caller, which goes on with it.
    return nullptr;
}

bool as_is_unit_value(const alg_expr_node* v) {
    // Only a decimal value qualifies, so an exact 1 is left alone and an exact quotient passes
    // through as_clean_unit unchanged.
    if (!v || v->tag != TAG_REAL) return false;
    obcd x = alg_real_of(v);
    return real_is_approx_one(&x) != 0;
}

// A decimal unit in z/|z| is cleaned to the exact direction it stands for.
alg_expr_node* as_clean_unit(alg_expr_node* q) {
    alg_expr_node* re = alg_re(alg_copy(q));
    alg_expr_node* im = alg_im(alg_copy(q));
    alg_expr_node* nre = alg_numeric_neg(alg_copy(re));
    alg_expr_node* nim = alg_numeric_neg(alg_copy(im));
    alg_expr_node* r = nullptr;
    // The negated copies let the one test for 1 also find -1. Once one part is a unit, the other
    // is rounding residue and is dropped: a real part near 1 beside a tiny imaginary part leaves
    // the real part alone.
    if (as_is_unit_value(re)) r = alg_copy(re);
    else if (as_is_unit_value(nre)) r = alg_expression_times_expression(alg_minus_one(), alg_copy(nre));
    else if (as_is_unit_value(im)) r = alg_expression_times_expression(alg_i(), alg_copy(im));
    else if (as_is_unit_value(nim))
        r = alg_expression_times_expression(alg_i(), alg_expression_times_expression(alg_minus_one(), alg_copy(nim)));
    alg_delete(re);
    alg_delete(im);
    alg_delete(nre);
    alg_delete(nim);
    if (!r) return q;
    alg_delete(q);
    return r;
}

// signum of a power b^e (the node n holds it).
alg_expr_node* as_signum_of_power(alg_expr_node* n) {
    // The pointers b and e lie inside n, so each branch copies what it needs of them before n is
    // deleted.
    alg_expr_node* x = n->first;
    const alg_expr_node* b = x->first;
    const alg_expr_node* e = x->rest->operand;
    auto signumBaseToE = [&]() {
        alg_expr_node* r = alg_expression_to_power(alg_apply_unary_tag(TAG_SIGNUM, alg_copy(b)), alg_copy(e));
        alg_delete(n);
        return r;
    };
    if (alg_has_unknowns(x)) {
        if (!as_is_real_number(e)) return as_unchanged(n);
        return signumBaseToE();
    }
    // For a real exponent the sign of the base carries over: signum(b)^e, so a base of sign -1
    // with exponent 3 gives -1.
    if (!alg_is_complex2(e)) return signumBaseToE();
    // Base and exponent are both complex here: the power is split into its real and imaginary
    // parts and divided by its modulus.
    if (alg_is_complex2(b)) {
        alg_expr_node* a = alg_re(alg_copy(x));
        alg_expr_node* c = alg_im(alg_copy(x));
        if (alg_is_numeric_zero(a) && alg_is_numeric_zero(c)) {
            alg_delete(a);
            alg_delete(c);
            alg_delete(n);
            return alg_apply_unary_tag(TAG_SIGNUM, alg_zero());
        }
        // An error counts as INT_MAX nodes: the sum is taken wide.
        if (static_cast<long long>(alg_nodecount(a)) + alg_nodecount(c) > kComplexPathNodes) {
            alg_delete(a);
            alg_delete(c);
            return as_unchanged(n);
        }
        alg_delete(n);
        // The value is built from copies because as_modulus consumes a and c right after.
        alg_expr_node* z = alg_expression_plus_expression(alg_copy(a), alg_expression_times_expression(alg_i(), alg_copy(c)));
        alg_expr_node* m = as_modulus(a, c);
        return alg_expand(alg_expression_divided_by_expression(z, m));
    }
    alg_expr_node* absB = alg_apply_unary_tag(TAG_ABS, alg_copy(b));
    // The angle below needs ln|b|; while |b| is still an abs node the base is not known well
    // enough, and the signum stays.
    if (absB->tag == TAG_ABS) {
        alg_delete(absB);
        return as_unchanged(n);
    }
    // A = (1 - signum(b))*re(e)*pi/2 + ln|b|*im(e); the value is e^(iA).
    alg_expr_node* oneMinus =
        alg_expression_minus_expression(alg_one(), alg_apply_unary_tag(TAG_SIGNUM, alg_copy(b)));
    // For b = -2 and e = 1 + i, 1 - signum(b) is 2, so this term is 2·1·pi/2 = pi; the next is
    // ln(2)·1. The angle pi + ln(2) turns the value by half a circle for the negative base.
    alg_expr_node* a1 = alg_expression_times_expression(
        alg_expression_times_expression(oneMinus, alg_re(alg_copy(e))), alg_half_pi());
    alg_expr_node* a2 = alg_expression_times_expression(alg_apply_unary_tag(TAG_LN, absB), alg_im(alg_copy(e)));
    alg_expr_node* angle = alg_expression_plus_expression(a1, a2);
    alg_delete(n);
    alg_expr_node* c = alg_apply_unary_tag(TAG_COS, alg_copy(angle));
    alg_expr_node* s = alg_apply_unary_tag(TAG_SIN, angle);
    return alg_expression_plus_expression(c, alg_expression_times_expression(alg_i(), s));
}

// Takes the sure cases first: a decided real sign, then sums with unknowns, then complex ones, and
// at last a numeric comparison for real sums.
alg_expr_node* as_signum_of_sum(alg_expr_node* n) {
    if (alg_expr_node* r = as_signum_of_real(n)) return r;
    const alg_expr_node* x = n->first;
    if (alg_has_unknowns(x)) return alg_default_signum(n);
    if (alg_is_complex2(x)) {
        alg_expr_node* m = alg_apply_unary_tag(TAG_ABS, alg_copy(x));
        if (m->tag == TAG_ABS) {
            alg_delete(m);
            return as_unchanged(n);
        }
        // A modulus of 0 is returned as the answer itself, which also keeps it out of the division
        // below.
        if (alg_is_numeric_zero(m)) {
            alg_delete(n);
            return m;
        }
        alg_expr_node* z = as_take_argument(n);
        // The value over its modulus: sqrt(2) + i has modulus sqrt(3) and gives (sqrt(2) +
        // i)/sqrt(3), multiplied out.
        return alg_expand(alg_expression_divided_by_expression(z, m));
    }
    const int c = alg_expression_compare_to_zero(x);
    if (c == 1 || c == 2) {
        alg_delete(n);
        return c == 1 ? alg_one() : alg_minus_one();
    }
    return alg_default_signum(n);
}

// A first-degree polynomial in a symbol with no assumption (x - 1), where
// symbols are real: it has no sign of its own and no imaginary part, which
// is all its signum and imaginary part would tell the absolute value.
bool as_linear_in_free_symbol(const alg_expr_node* x) {
    if (x->tag != TAG_PLUS || x->count != 2 || !alg_is_plain_polynomial(x)) return false;
    // The terms by rising degree: the number, then the symbol's term.
    const alg_expr_node* t = alg_operand(x, 2);
    // In 2·x - 1 the second term is the product 2·x, whose second factor is the symbol; in x - 1
    // it is the symbol itself.
    const alg_expr_node* v = t->tag == TAG_TIMES ? alg_operand(t, 2) : t;
    // A symbol with an assumption is refused, because its sign may decide that of the whole sum.
    return v->tag == TAG_SYMBOL && alg_symbol_assumptions(v) == 0;
}

alg_expr_node* as_signum_of_abs(alg_expr_node* n) {
    const alg_expr_node* x = n->first->first;
    if (alg_is_numeric_flag(x)) {
        if (alg_nodecount(x) > kAbsApproxNodes) return as_unchanged(n);
        alg_expr_node* v = alg_approximate(alg_copy(x));
        const bool one = v->tag == TAG_ERROR || (v->tag == TAG_REAL && !is_tiny(alg_real_of(v)));
        alg_delete(v);
        if (!one) return as_unchanged(n);
        alg_delete(n);
        return alg_one();
    }
    int type = 0;
    // Either sign will do, since both mean that the argument is not zero and its absolute value is
    // therefore positive.
    if (alg_expression_sign_for_abs_signum(x, &type) == 0) return as_unchanged(n);
    alg_delete(n);
    return alg_one();
}

} // namespace

// Answers 1 or -1 for a sign that is certain and 0 for one that is not known, so 0 does not mean
// that x is zero. The type is stored in each case, for null too, and alg_apply_abs reads it
// afterwards.
int alg_expression_sign_for_abs_signum(const alg_expr_node* x, int* type) {
    *type = alg_expression_type(x, 0);
    if (!x) return 0;
    if (x->tag == TAG_SYMBOL) {
        const uint8_t marks = alg_symbol_assumptions(x);
        if (marks & ALG_ASSUME_POSITIVE) return 1;
        if (marks & ALG_ASSUME_NEGATIVE) return -1;
        return 0;
    }
    if (*type != 0 || !alg_is_numeric_flag(x)) return 0;
    if (alg_is_positive_real(x)) return 1;
    if (alg_is_negative_real(x)) return -1;
    // The last resort for a numeric value whose sign the exact tests left open: it is compared
    // with zero by approximation, on a copy because x is only borrowed.
    const int c = alg_approximate_compare(alg_copy(x), alg_zero(), 0);
    if (c == 1) return 1;
    if (c == 2) return -1;
    return 0;
}

alg_expr_node* alg_numeric_abs(alg_expr_node* x) {
    if (!x || x->tag != TAG_COMPLEX || x->count != 2) {
        int s = 1;
        return alg_numeric_abs_signum(x, &s);
    }
    alg_expr_node *a, *b;
    alg_split_first_second(x, &a, &b);
    // A part that is zero is dropped and the other one measured alone, so 0 + 3i gives an exact 3
    // without squares and a root.
    if (alg_is_numeric_zero(a)) {
        alg_delete(a);
        return alg_numeric_abs(b);
    }
    if (alg_is_numeric_zero(b)) {
        alg_delete(b);
        return alg_numeric_abs(a);
    }
    alg_expr_node* aa = alg_numeric_multiply(alg_copy(a), a);
    alg_expr_node* bb = alg_numeric_multiply(alg_copy(b), b);
    // For 3 + 4i the squares are 9 and 16, and 25 to the power 1/2 is 5.
    return alg_numeric_power(alg_numeric_add(aa, bb), alg_half());
}

alg_expr_node* alg_numeric_signum(alg_expr_node* x) {
    if (!x || x->tag == TAG_ERROR) return x;
    if (x->tag != TAG_COMPLEX) {
        const int s = alg_numeric_sign(x);
        if (s == 0) {
            // Zero has no direction: while the diff_abs mode is on, signum(0) is kept as a node;
            // otherwise the answer is an error node.
            if (get_diff_abs()) return alg_compute_numeric_flag(alg_create_unary(TAG_SIGNUM, x));
            return alg_delete_and_error(x, 251);
        }
        alg_delete(x);
        return s > 0 ? alg_one() : alg_minus_one();
    }
    alg_expr_node* m = alg_numeric_abs(alg_copy(x));
    alg_expr_node* q = alg_expression_times_expression(x, alg_expression_to_power(m, alg_minus_one()));
    // Decimal units are cleaned in evaluate mode 0 only; in the other modes the quotient goes back
    // as computed.
    if (alg_get_evaluate_mode() != 0) return q;
    return as_clean_unit(q);
}

alg_expr_node* alg_default_signum(alg_expr_node* n) {
    int type = 0;
    const int s = alg_expression_sign_for_abs_signum(n->first, &type);
    if (s == 0) return as_unchanged(n);
    alg_delete(n);
    return s > 0 ? alg_one() : alg_minus_one();
}

alg_expr_node* alg_apply_abs(alg_expr_node* n) {
    if (!n || n->count != 1) return n;
    if (n->first->tag == TAG_MATRIX) return alg_unary_apply_to_mat(n);
    if (n->first->tag == TAG_LIST) return alg_unary_apply_to_list(n);
    // This call gets the address of n and may replace the node; when it answers true, n already
    // holds the final result.
    if (basic_unary_simplify(&n)) return n;
    as_unwrap(n);
    alg_expr_node* x = n->first;
    switch (x->tag) {
    case TAG_INFINITY:
        alg_delete(n);
        return alg_infinity();
    case TAG_SIGNUM:
        alg_delete(n);
        return alg_one();
    case TAG_ABS:
        return as_take_argument(n);
    case TAG_POWER:
        if (x->count == 2)
            if (alg_expr_node* r = as_abs_of_power(n)) return r;
        break;
    default:
        break;
    }
    x = n->first;
    if (x->tag == TAG_PLUS && x->count > 0 && as_sum_is_nonnegative(x)) return as_take_argument(n);
    if (x->tag == TAG_TIMES && x->count > 0) return as_split_product(as_take_argument(n), TAG_ABS);
    if (x->tag == TAG_CONJG && x->count == 1) {
        alg_expr_node* c = as_take_argument(n);
        // A value and its conjugate have the same modulus, so the conjugate node is retagged as
        // the abs node instead of building a new one.
        c->tag = TAG_ABS;
        return alg_compute_numeric_flag(c);
    }
    if (alg_is_number(x)) return alg_numeric_abs(as_take_argument(n));
    // |b^e| is |b|^e when e is real, which is tested by its imaginary part coming out as zero:
    // |2^x| becomes 2^x for a real x.
    if (x->tag == TAG_POWER && x->count == 2 && alg_is_numeric_flag(x->first) &&
        !alg_is_non_cexpandable(x->rest->operand)) {
        alg_expr_node* im = alg_ipart(alg_copy(x->rest->operand));
        const bool real = alg_is_numeric_zero(im);
        alg_delete(im);
        if (real) {
            alg_expr_node* absB = alg_apply_unary_tag(TAG_ABS, alg_copy(x->first));
            alg_expr_node* r = alg_expression_to_power(absB, alg_copy(x->rest->operand));
            alg_delete(n);
            return r;
        }
    }
    if (alg_absorb_inner_minus(&n)) return n;
    // The call above may have changed the node even when it answered false, so the argument is
    // read again.
    x = n->first;
    int type = 0;
    const int sign = alg_expression_sign_for_abs_signum(x, &type);
    if (sign == 1) return as_take_argument(n);
    // A negative argument is returned with its sign turned in every term: 1 - sqrt(2) becomes
    // sqrt(2) - 1.
    if (sign == -1) return alg_distribute(alg_minus_one(), as_take_argument(n));
    if (type == 1 && alg_nodecount(x) <= kComplexPathNodes && alg_very_simple_to_cexpand(x)) {
        alg_expr_node* c = alg_complex_expand(alg_copy(x));
        // An expansion that is not a pair of parts is simply given to abs again; a pair goes to
        // the modulus.
        if (c->tag != TAG_COMPLEX && c->tag != TAG_COMPLEX_POWER) {
            alg_delete(n);
            return alg_apply_unary_tag(TAG_ABS, c);
        }
        alg_expr_node *a, *b;
        alg_split_first_second(c, &a, &b);
        alg_delete(n);
        return as_modulus(a, b);
    }
    // Without symbols the whole node can be expanded as a constant, provided that it is small
    // enough.
    if (!alg_type_is_present(x, TAG_SYMBOL) && !alg_type_is_present2(x, TAG_DELTA, TAG_GAMMA) &&
        alg_nodecount(n) <= kComplexPathNodes)
        return as_expand_whole(n);
    // The steps below reason with real variables, so where symbols may be complex the node is left
    // as it is.
    if (get_complex_result_ok() && !alg_get_variablereal()) return as_unchanged(n);
    if (as_linear_in_free_symbol(x)) return as_unchanged(n);
    alg_expr_node* s = alg_apply_unary_tag(TAG_SIGNUM, alg_copy(x));
    // Only an exact 1 proves the argument positive; a decimal 1 does not.
    const bool positive = alg_is_numeric_one(s) && s->tag == TAG_INTEGER;
    alg_delete(s);
    if (positive) return as_take_argument(n);
    alg_expr_node* im = alg_ipart(alg_copy(x));
    // With no imaginary part the modulus would only be sqrt(x^2), and with one that is itself
    // unresolved nothing is gained, so |x| stays in both cases.
    if (alg_is_numeric_zero(im) || im->tag == TAG_IM || alg_type_is_present(im, TAG_COMPLEX) || im->tag == TAG_COMPLEX) {
        alg_delete(im);
        return as_unchanged(n);
    }
    alg_expr_node* re = alg_rpart(alg_copy(x));
    alg_delete(n);
    return as_modulus(re, im);
}

alg_expr_node* alg_apply_signum(alg_expr_node* n) {
    if (!n || n->count != 1) return n;
    if (n->first->tag == TAG_MATRIX) return alg_delete_and_error(n, 43);
    if (basic_unary_simplify(&n)) return n;
    as_unwrap(n);
    alg_expr_node* x = n->first;
    // An infinity deep inside the argument is brought out by factoring, so that the cases below
    // can meet it as a factor; one that already leads a product, or is the whole argument, needs
    // no factoring.
    if (alg_type_is_present(x, TAG_INFINITY) && x->tag != TAG_INFINITY &&
        !(x->tag == TAG_TIMES && x->count > 0 && x->first->tag == TAG_INFINITY))
        n->first = alg_factor_lite(n->first);
    x = n->first;
    if (alg_is_number(x)) return alg_numeric_signum(as_take_argument(n));
    switch (x->tag) {
    case TAG_PI:
    case TAG_E:
    case TAG_INFINITY:
        if (x->count >= 1) {
            // The constant is positive, so the sign is that of the operand it carries: with -2 in
            // the node, signum is evaluated again on -2 and gives -1. The operand is copied first
            // because it belongs to x.
            n->first = alg_copy(x->first);
            alg_delete(x);
            return alg_evaluate_node(n);
        }
        break;
    case TAG_TIMES:
        // The sign of the whole product is tried before the split, which would otherwise work
        // through each factor.
        if (alg_expr_node* r = as_signum_of_real(n)) return r;
        if (x->count > 0) return as_split_product(as_take_argument(n), TAG_SIGNUM);
        break;
    case TAG_PLUS:
        return as_signum_of_sum(n);
    case TAG_POWER:
        if (x->count == 2) return as_signum_of_power(n);
        break;
    case TAG_SIGNUM:
        return as_take_argument(n);
    case TAG_ABS:
        if (x->count == 1) return as_signum_of_abs(n);
        break;
    case TAG_COSH:
        // cosh of a real value is at least 1, so its sign is known without looking at the argument
        // further.
        if (!get_complex_result_ok() && x->count == 1 && alg_expression_type(x->first, 0) == 0) {
            alg_delete(n);
            return alg_one();
        }
        break;
    default:
        break;
    }
    return alg_default_signum(n);
}

alg_expr_node* alg_reduction_trig(alg_expr_node* e) {
    if (!e || alg_is_leaf(e) || e->tag == TAG_PI || e->tag == TAG_E) return e;
    alg_check_stack();
    // The map below calls this function again for every operand, so deep trees are reduced from
    // the inside out and each level needs stack.
    alg_map1(&e, alg_reduction_trig);
    if (e->tag != TAG_PLUS || e->count < 2) return e;
    // The pair is looked for in either order (the sum may hold cos(x)^2
    // first) and with the same cofactor on both squares (a^2·cos(t)^2 +
    // a^2·sin(t)^2 from a determinant); cosh(x)^2 - sinh(x)^2 = 1 pairs the
    // same way.
    bool found = false;
    for (int i = 1; i <= e->count; ++i) {
        PythagoreanSquare a;
        if (!as_pythagorean_square(alg_operand(e, i), &a)) continue;
        for (int j = 1; j <= e->count; ++j) {
            PythagoreanSquare b;
            if (j == i || !as_pythagorean_square(alg_operand(e, j), &b) || !as_pythagorean_pair(a, b)) continue;
            alg_expr_node* ti = alg_expression_element(e, i - 1);
            alg_expr_node* tj = alg_expression_element(e, j - 1);
            // The cofactor takes the place of the first square and a zero that of the second, so
            // the count and the positions hold during the loops. 3·cos(x)^2 + 3·sin(x)^2 + 5
            // becomes 3 + 0 + 5, which the final evaluation adds to 8.
            alg_set_expression_element(e, i - 1, as_pythagorean_cofactor(ti, a));
            alg_set_expression_element(e, j - 1, alg_zero());
            alg_delete(ti);
            alg_delete(tj);
            found = true;
            // The record a points into the term just deleted, so the inner loop has to end here;
            // the next i reads its term afresh.
            break;
        }
    }
    if (!found) return e;
    return alg_plus_top(e);
}

// Spares the walk through the whole tree when none of the four functions occurs; e then comes back
// untouched.
alg_expr_node* alg_reduction_trig_where_present(alg_expr_node* e) {
    if (alg_type_is_present3(e, TAG_SIN, TAG_COS, TAG_SINH) || alg_type_is_present(e, TAG_COSH))
        return alg_reduction_trig(e);
    return e;
}
