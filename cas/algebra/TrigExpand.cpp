/*
 * Expands sines, cosines and tangents of sums and integer multiples into functions of the single
 * terms. trig_expand_main hands the operand to one of two pipelines; both swap complex numbers and
 * infinities for markers, expand, and swap them back, and the one without a closing evaluation
 * also replaces pi inside angle functions. Sine and cosine go through powers of e, which are split
 * and converted back, while a tangent is assembled as a quotient of polynomials in the tangents of
 * its terms. Trees are rewritten in place, so changed nodes are marked for the next evaluation.
 */
#include "cas/algebra/TrigExpand.h"

#include "cas/algebra/Builders.h"
#include "cas/algebra/Denesting.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/algebra/RewriteWalk.h"
#include "cas/algebra/Simplify.h"
#include "cas/algebra/TrigConversions.h"
#include "cas/algebra/Trigonometry.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/TreeQueries.h"

namespace {

// Largest n for which tan(n·v) is expanded. The loop in trig_times_expand_tan runs n + 1 times,
// and a larger multiple is returned as it stands.
constexpr int kMaxTanMultiple = 32767;

int is_sin_or_cos(const alg_expr_node* n) { return n->tag == TAG_SIN || n->tag == TAG_COS; }

bool is_angle_function(uint8_t tag) {
    return tag == TAG_SIN || tag == TAG_COS || tag == TAG_TAN || tag == TAG_SINH || tag == TAG_COSH ||
           tag == TAG_TANH;
}

bool has_error(const alg_expr_node* x) { return x->tag == TAG_ERROR || alg_get_first_fatal_error(x); }

// Builds a new node on each call, which the caller deletes. Putting pi away and bringing it back
// both depend on this being the same letter.
alg_expr_node* placeholder() { return alg_single_letter_variable('0'); }

// Adds a term to the numerator (odd i) or the denominator (even i), negated
// when i mod 4 is 2 or 3: the pattern of the tangent formulas.
void add_tan_term(alg_expr_node*& num, alg_expr_node*& den, alg_expr_node* term, int i) {
    // Signs run +, +, -, - for i = 0, 1, 2, 3. With e_i the sum of the i-fold products, three
    // terms give (e1 - e3) / (1 - e2).
    if (i % 4 >= 2) term = alg_expression_times_expression(alg_minus_one(), term);
    term = alg_expand(term);
    if (i % 2) num = alg_expression_plus_expression(num, term);
    else den = alg_expression_plus_expression(den, term);
}

// Every operand replaced by f(operand); the node marked when it is not a
// leaf, so that the evaluation looks at it again.
template <class F>
alg_expr_node* map_marked(alg_expr_node* x, F f) {
    rw_each_operand(x, f);
    alg_mark_reevaluate(x);
    return x;
}

// The exponential route of sine and cosine.
alg_expr_node* exponential_route(alg_expr_node* x) {
    // The split has to sit between the two conversions: once e^(i·a + i·b) is e^(i·a)·e^(i·b), the
    // way back meets a and b separately and yields their own sines and cosines instead of those of
    // a + b.
    x = alg_reevaluate(alg_safe_trig_to_exp_util(x));
    x = alg_evaluate(x);
    x = alg_trig_expand_power(x);
    return alg_safe_exp_to_trig(x);
}

// A sine or cosine of a product holding pi, in degrees or grads, whose value
// is not a number.
bool degree_multiple(const alg_expr_node* x) {
    // pi·2·x/180 qualifies because x keeps the value symbolic; pi·60/180 does not, since its sine
    // approximates to a number. The approximation works on a copy, so x stays intact.
    if (alg_get_angle_mode() == 1 || !rw_is(x->first, TAG_TIMES) || !alg_type_is_present(x->first, TAG_PI)) return false;
    alg_expr_node* value = alg_approximate(alg_copy(x));
    const bool number = alg_is_number(value);
    alg_delete(value);
    return !number;
}

} // namespace

// Relies on the tags from TAG_SIN to TAG_TAN being contiguous; a tag inserted between them would
// count as trigonometric here.
int node_is_trig(const alg_expr_node* node) { return node->tag >= TAG_SIN && node->tag <= TAG_TAN; }

// Each subset either takes operand start + 1 and still needs k - 1 more, or skips it and still
// needs k. For the list (a, b, c) with start 0 and k 2 this gives a·(b + c) + b·c.
alg_expr_node* alg_combination_sub(const alg_expr_node* list, int start, int k) {
    if (k == 0) return alg_one();
    // Fewer than k operands remain, so there is no such subset and the sum is empty. This also
    // ends the skipping branch of the recursion.
    if (start + k > list->count) return alg_zero();
    alg_expr_node* with = alg_distribute(alg_copy(alg_operand(list, start + 1)), alg_combination_sub(list, start + 1, k - 1));
    return alg_expression_plus_expression(with, alg_combination_sub(list, start + 1, k));
}

alg_expr_node* trig_plus_expand_tan(alg_expr_node* t) {
    alg_expr_node* sum = t->first;
    alg_expr_node* terms = alg_create_tagged(TAG_LIST, 0);
    // Each term's tangent is expanded before it enters the formula, so tan(2·a + b) is built from
    // tan(a) and tan(b), not from tan(2·a).
    for (int j = 1; j <= sum->count; ++j)
        terms = alg_append(terms, trig_expand_util(alg_apply_tan(alg_create_unary(TAG_TAN, alg_copy(alg_operand(sum, j))))));
    alg_expr_node* num = alg_zero();
    alg_expr_node* den = alg_zero();
    // For a + b, i = 0 puts 1 in the denominator, i = 1 puts tan(a) + tan(b) in the numerator, and
    // i = 2 takes tan(a)·tan(b) from the denominator.
    for (int i = 0; i <= terms->count; ++i) add_tan_term(num, den, alg_combination_sub(terms, 0, i), i);
    alg_delete(terms);
    alg_delete(t);
    return alg_expression_divided_by_expression(num, den);
}

alg_expr_node* trig_times_expand_tan(alg_expr_node* t) {
    alg_expr_node* product = t->first;
    if (!rw_is(product, TAG_TIMES) || !rw_is(product->first, TAG_INTEGER)) return t;
    alg_expr_node* nNode = product->first;
    if (alg_numeric_is_minus(nNode) || alg_is_numeric_zero(nNode)) return t;
    const int n = rw_small_integer(nNode);
    if (n <= 0 || n > kMaxTanMultiple) return t;
    alg_expr_node* v = alg_copy(product);
    alg_remove_first_element(v);
    // Without the integer, 3·x leaves a product of one factor, which is replaced by x itself;
    // 3·x·y leaves x·y, still a product. The factor is detached first so that deleting the product
    // does not take it along.
    if (v->count == 1) {
        alg_expr_node* only = v->first;
        v->first = nullptr;
        alg_delete(v);
        v = only;
    } else {
        alg_mark_reevaluate(v);
        v = alg_evaluate(v);
    }
    alg_expr_node* tanV = alg_apply_tan(alg_create_unary(TAG_TAN, v));
    // tan(v) evaluating back to something with tan(n·v) would recurse
    // without end.
    if (alg_is_present(t, tanV)) {
        alg_delete(tanV);
        do_error(4);
    }
    alg_expr_node* tv = trig_expand_util(tanV);
    alg_expr_node* num = alg_zero();
    alg_expr_node* den = alg_zero();
    alg_expr_node* c = alg_one();  // C(n, i), exact
    for (int i = 0; i <= n; ++i) {
        CASBreakCheck0();
        alg_expr_node* term = alg_expression_times_expression(
            alg_copy(c), alg_expression_to_power(alg_copy(tv), alg_from_long(i)));
        add_tan_term(num, den, term, i);
        // C(n, i + 1) = C(n, i)·(n - i)/(i + 1); multiplying first keeps every step a whole
        // number. For n = 3 the values are 1, 3, 3, 1, which gives (3·t - t^3) / (1 - 3·t^2) with
        // t = tan(v).
        c = alg_expression_divided_by_expression(alg_expression_times_expression(c, alg_from_long(n - i)),
                                                 alg_from_long(i + 1));
    }
    alg_delete(c);
    alg_delete(tv);
    alg_delete(t);
    return alg_expression_divided_by_expression(num, den);
}

alg_expr_node* trig_expand_util(alg_expr_node* x) {
    if (rw_is_atom(x)) return x;
    if (x->tag == TAG_TAN) {
        // A reference to the operand slot, so the expansions below are written straight into x.
        alg_expr_node*& u = x->first;
        if (rw_is(u, TAG_POWER)) {
            u = alg_expand(u);
        } else if (rw_is(u, TAG_TIMES)) {
            // Tested before expanding: tan(2·(a + b)) is treated as a double angle whose inner
            // tan(a + b) is split afterwards, whereas expansion would first turn it into a sum.
            if (rw_is(u->first, TAG_INTEGER)) return trig_times_expand_tan(x);
            u = alg_expand(u);
        }
        if (rw_is(u, TAG_TIMES)) return trig_times_expand_tan(x);
        if (rw_is(u, TAG_PLUS)) return trig_plus_expand_tan(x);
        return x;
    }
    if (!is_sin_or_cos(x)) {
        // A subtree without sine, cosine or tangent is returned neither marked nor evaluated.
        if (!alg_test_map(x, node_is_trig)) return x;
        return alg_evaluate(map_marked(x, trig_expand_util));
    }
    x->first = alg_expand(x->first);
    map_marked(x, trig_expand_util);
    if (has_error(x)) return x;
    // In degrees or grads a multiple angle reaches here as pi*2*x/180: the
    // factor 2 only shows again in the mode's own unit.
    alg_expr_node* kept = degree_multiple(x) ? alg_copy(x) : nullptr;
    if (kept) x = postprocess_degree(x);
    x = exponential_route(x);
    x = alg_comden(alg_expand(x));
    if (!alg_type_is_present3(x, TAG_SYMBOL, TAG_SIN, TAG_COS))
        x = alg_simplify_factor(alg_simplify_rationalize(alg_expand2(x)));
    // The copy is the fallback for the unit change. If no sine or cosine survived, the converted
    // result is dropped and the expansion is repeated from the copy in its original form.
    if (kept) {
        if (alg_type_is_present2(x, TAG_SIN, TAG_COS)) {
            x = preprocess_degree(x);
            alg_delete(kept);
        } else {
            alg_delete(x);
            x = alg_comden(alg_expand(exponential_route(kept)));
        }
    }
    return alg_evaluate(x);
}

// Lighter than trig_expand_util for sine and cosine: a sum in the argument is not expanded again,
// angle units are not converted, and the result gets no common denominator and no closing
// evaluation. Tangents take the full route.
alg_expr_node* trig_expand_util2(alg_expr_node* x) {
    if (rw_is_atom(x)) return x;
    if (!is_sin_or_cos(x)) {
        if (x->tag == TAG_TAN) return trig_expand_util(x);
        if (!alg_test_map(x, node_is_trig)) return x;
        return alg_evaluate(map_marked(x, trig_expand_util2));
    }
    if (!rw_is(x->first, TAG_PLUS)) x->first = alg_expand(x->first);
    map_marked(x, trig_expand_util2);
    if (has_error(x)) return x;
    x = exponential_route(x);
    if (rw_is(x, TAG_PLUS)) x = alg_expand(x);
    return x;
}

alg_expr_node* alg_trig_expand_power(alg_expr_node* x) {
    if (rw_is_atom(x)) return x;
    rw_each_operand(x, alg_trig_expand_power);
    if (!rw_is(x, TAG_POWER) || !rw_is(x->first, TAG_E)) return x;
    alg_expr_node* exponent = rw_second(x);
    if (rw_is(exponent, TAG_PLUS) && exponent->count >= 2) {
        // e^(a+b+...) as the product e^a·e^b·..., each factor split again.
        alg_expr_node* product = alg_create_tagged(TAG_TIMES, 0);
        for (int i = 1; i <= exponent->count; ++i)
            product = alg_append(product, alg_trig_expand_power(alg_make_power(alg_e(), alg_copy(alg_operand(exponent, i)))));
        alg_mark_reevaluate(product);
        alg_delete(x);
        return product;
    }
    if (rw_is(exponent, TAG_TIMES) && rw_is(exponent->first, TAG_COMPLEX)) {
        alg_expr_node* c = exponent->first;
        alg_make_integer_value(c, 0);
        alg_make_integer_value(c, 1);
        alg_expr_node* im = rw_second(c);
        // Only a whole coefficient can become an outer power, so e^(i/2·x) stays as it is; a
        // coefficient of i or -i has nothing to pull out either.
        if (!rw_is(im, TAG_INTEGER)) return x;
        alg_expr_node* one = alg_one();
        const int big = alg_numeric_unsigned_compare(im, one) == 1;
        alg_delete(one);
        if (!big) return x;
        int sign = 1;
        // For e^(-3·i·x) the sign is -1 and the magnitude 3; the coefficient becomes -i and the
        // result is (e^(-i·x))^3.
        alg_expr_node* magnitude = alg_numeric_abs_signum(alg_copy(im), &sign);
        alg_delete(im);
        c->rest->operand = sign < 0 ? alg_minus_one() : alg_one();
        // The exponent is reused in the new power, so it is detached before x is deleted.
        x->rest->operand = nullptr;
        alg_delete(x);
        alg_mark_reevaluate(exponent);
        alg_expr_node* r = alg_make_power(alg_make_power(alg_e(), exponent), magnitude);
        alg_mark_reevaluate(r);
        return r;
    }
    return x;
}

alg_expr_node* alg_make_complex_inert(alg_expr_node* x) {
    if (!x) return x;
    if (x->tag == TAG_COMPLEX) {
        alg_expr_node* a = alg_copy(x->first);
        alg_expr_node* b = alg_copy(rw_second(x));
        alg_delete(x);
        // A zero part is dropped unless its tag is TAG_REAL. Thus 3·i becomes the marker of 3
        // alone, and 2 + 3·i becomes 2 plus that marker.
        if (alg_is_numeric_zero(b) && b->tag != TAG_REAL) {
            alg_delete(b);
            return a;
        }
        alg_expr_node* marker = alg_create_unary(TAG_IMAGINARY, b);
        if (alg_is_numeric_zero(a) && a->tag != TAG_REAL) {
            alg_delete(a);
            return marker;
        }
        alg_expr_node* sum = alg_create_binary(TAG_PLUS, a, marker);
        alg_mark_reevaluate(sum);
        return sum;
    }
    if (x->tag == TAG_INFINITY) return alg_create_unary(TAG_INERT, x);
    // Wrapped infinities are not entered, so a second pass does not wrap them twice.
    if (rw_is_atom(x) || x->tag == TAG_INERT) return x;
    rw_each_operand(x, alg_make_complex_inert);
    return x;
}

alg_expr_node* alg_remove_complex_inert(alg_expr_node* x) {
    if (rw_is_atom(x)) return x;
    if (x->tag == TAG_INERT) {
        alg_expr_node* inner = x->first;
        x->first = nullptr;
        alg_delete(x);
        return alg_remove_complex_inert(inner);
    }
    // Operands come first, so the b of a marker is already free of markers when i·b is built.
    rw_each_operand(x, alg_remove_complex_inert);
    if (x->tag == TAG_IMAGINARY && x->count == 1) {
        alg_expr_node* b = x->first;
        x->first = nullptr;
        alg_delete(x);
        alg_expr_node* r = alg_create_binary(TAG_TIMES, alg_i(), b);
        alg_mark_reevaluate(r);
        return r;
    }
    alg_mark_reevaluate(x);
    return x;
}

alg_expr_node* alg_make_angle_inert(alg_expr_node* x) {
    if (rw_is_atom(x)) return x;
    if (is_angle_function(x->tag)) {
        alg_expr_node* p = placeholder();
        // Protected by the first angle function met and skipped by later ones. The protection
        // outlasts this function and is lifted by alg_remove_angle_inert, so the two calls belong
        // together.
        if (alg_is_unprotected(p)) alg_delete(alg_protect(p));
        alg_expr_node* pi = alg_pi();
        alg_safe_subst(&x->first, pi, p, 0);
        alg_delete(pi);
        alg_delete(p);
        return x;
    }
    rw_each_operand(x, alg_make_angle_inert);
    return x;
}

alg_expr_node* alg_remove_angle_inert(alg_expr_node* x) {
    alg_expr_node* p = placeholder();
    struct Walk {
        static alg_expr_node* run(alg_expr_node* x, const alg_expr_node* p) {
            if (rw_is_atom(x)) return x;
            if (is_angle_function(x->tag)) {
                alg_expr_node* pi = alg_pi();
                // Only functions that really got pi back are marked for evaluation.
                if (alg_safe_subst(&x->first, p, pi, 0)) alg_mark_reevaluate(x);
                alg_delete(pi);
                return x;
            }
            rw_each_operand(x, [p](alg_expr_node* o) { return run(o, p); });
            return x;
        }
    };
    x = Walk::run(x, p);
    // Lifted once, after the whole walk. A tree without angle functions never set the protection,
    // hence the test.
    if (!alg_is_unprotected(p)) alg_unprotect(p);
    alg_delete(p);
    return x;
}

alg_expr_node* trig_expand(alg_expr_node* x) {
    // Stays in force until the return, so the closing evaluation runs under it too.
    ExpansionModeScope mode(EXPAND_FULL);
    return alg_evaluate(alg_remove_complex_inert(trig_expand_util(alg_make_complex_inert(x))));
}

alg_expr_node* trig_expand_no_eval(alg_expr_node* x) {
    return alg_remove_complex_inert(
        alg_remove_angle_inert(trig_expand_util2(alg_make_angle_inert(alg_make_complex_inert(x)))));
}

alg_expr_node* trig_expand_main(alg_expr_node* node) {
    if (alg_trig_command_preamble(&node)) return node;
    alg_expr_node* u = node->first;
    node->first = nullptr;
    alg_delete(node);
    // In real mode an expansion that brings explicit complex numbers is not
    // taken.
    alg_expr_node* keep = get_complex_result_ok() ? nullptr : alg_copy(u);
    alg_expr_node* r = alg_get_evaluate_mode() == 1 ? trig_expand_no_eval(u) : trig_expand(u);
    if (keep) {
        if (alg_is_explicitly_complex(r)) {
            alg_delete(r);
            return keep;
        }
        alg_delete(keep);
    }
    return r;
}
