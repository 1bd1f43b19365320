/*
 * Simplifies a product node in alg_times_top: special cases and conjugate pairs first, then
 * sorting, then one pass over the sorted chain of factors. In that pass the numbers are folded
 * into a single coefficient, an infinity absorbs the signs it can, and neighbouring factors with
 * like bases or exponents are merged. A merge that creates something new to fold sets a shared
 * flag, g_rerun, and the whole rule then starts again with the new factors. The chain is taken out
 * of the node for this work and must be given back before the node is returned or evaluated again.
 */
#include "cas/algebra/ProductRules.h"

#include <vector>

#include "cas/algebra/ArgumentChecks.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/ElementWise.h"
#include "cas/algebra/FactorialQuotients.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/OperandChains.h"
#include "cas/algebra/PowerRules.h"
#include "cas/algebra/RelationArithmetic.h"
#include "cas/algebra/Relations.h"
#include "cas/algebra/SignTests.h"
#include "cas/algebra/SumRules.h"
#include "cas/algebra/ValueType.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BcdReals.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/IntegerFactor.h"
#include "cas/linalg/ListOps.h"
#include "cas/linalg/MatrixOps.h"
#include "cas/linalg/NumericMod.h"

namespace {

// Set when a step made something that needs the whole rule again: a factor
// replaced by a new form, or a merge that gave a product or a computed
// power of numbers. One calculation at a time uses it, on the calculator
// thread.
bool g_rerun = false;

// Inert powers count as powers here, so a caller need not convert the tag first.
bool prod_is_power(const alg_expr_node* n) {
    return n && (n->tag == TAG_POWER || n->tag == TAG_INERT_POWER) && n->count == 2;
}

// A power node's two parts; its shell freed.
void prod_split_power(alg_expr_node* p, alg_expr_node** base, alg_expr_node** exponent) {
    *base = p->first;
    *exponent = p->rest->operand;
    alg_free_node_shell(p);
}

// A number's coefficient form: the coefficient of a product base and its
// rest; 1 and the base itself for anything else. base consumed.
void prod_split_coefficient(alg_expr_node* base, alg_expr_node** c, alg_expr_node** rest) {
    // Sorted products have their number in front, so looking at the first operand is enough. 2*x
    // splits into 2 and x, and a product left with one factor becomes that factor.
    if (base->tag == TAG_TIMES && base->count >= 2 && alg_is_number_tag(base->first)) {
        *c = alg_list_pop(base);
        *rest = base->count == 1 ? alg_extract_first(base) : alg_compute_numeric_flag(base);
        return;
    }
    *c = alg_one();
    *rest = base;
}

// 1/b: the power rule for numbers, an unevaluated power otherwise.
alg_expr_node* prod_invert_base(alg_expr_node* b) {
    // A number is inverted at once, 2 becoming 1/2, so that it can multiply with the other base.
    // Anything else stays as an unevaluated power.
    if (b->tag == TAG_INTEGER || b->tag == TAG_RATIONAL) return alg_expression_to_power(b, alg_minus_one());
    return alg_make_power(b, alg_minus_one());
}

bool prod_is_negation_of(const alg_expr_node* e1, const alg_expr_node* e2) {
    // The negation is worked out by the product rule, so that the comparison sees the form a real
    // exponent would have. Both arguments are left untouched.
    alg_expr_node* neg = alg_expression_times_expression(alg_minus_one(), alg_copy(e2));
    const bool same = alg_are_same(neg, e1);
    alg_delete(neg);
    return same;
}

// Infinity times a number: the direction normalised to its sign.
alg_expr_node* prod_normalise_direction(alg_expr_node* d) {
    if (d->tag == TAG_COMPLEX && d->count == 2) {
        const alg_expr_node* re = d->first;
        const alg_expr_node* im = d->rest->operand;
        // A purely imaginary direction shrinks to i or -i, so 3i becomes i. The signs are read
        // before d is deleted.
        if (alg_is_numeric_zero(re) || (re->tag == TAG_REAL && real_is_zero(alg_real_of(re)))) {
            const int s = alg_numeric_sign(im);
            alg_delete(d);
            return s < 0 ? alg_minus_i() : alg_i();
        }
        // Equal sizes of both parts mean a diagonal: 2-2i becomes 1-i. Other complex directions,
        // such as 1+2i, stay as they are.
        if (alg_numeric_unsigned_compare(re, im) == 0) {
            const int sr = alg_numeric_sign(re);
            const int si = alg_numeric_sign(im);
            alg_delete(d);
            return alg_numeric_add(sr < 0 ? alg_minus_one() : alg_one(), si < 0 ? alg_minus_i() : alg_i());
        }
        return d;
    }
    if (alg_is_non_complex_number(d)) {
        const int s = alg_numeric_sign(d);
        alg_delete(d);
        return s == 0 ? alg_zero() : (s < 0 ? alg_minus_one() : alg_one());
    }
    return d;
}

// Step 8: an infinity H takes the signs of the other factors that have one.
alg_expr_node* prod_infinity_pass(alg_expr_node* h, alg_link_node** chain) {
    g_rerun = false;
    // slot holds the address of the link that leads to the current cell, so a cell can be taken
    // out without tracking the one before it.
    alg_link_node** slot = chain;
    while (*slot) {
        alg_link_node* cell = *slot;
        alg_expr_node* f = cell->operand;
        int sign = 0;
        alg_expr_node* imaginarySign = nullptr;
        // A factor without a numeric value needs a sign known from its form. A plain symbol has
        // none and stays beside the infinity.
        if (!alg_is_numeric_flag(f)) {
            if (alg_is_positive_real_nonzero(f)) sign = 1;
            else if (alg_is_negative_real(f)) sign = -1;
        } else {
            alg_expr_node* v = alg_approximate(alg_copy(f));
            // A value that is nearly zero is not trusted for a sign, as rounding could have
            // produced it.
            if (v->tag == TAG_REAL && !is_tiny(alg_real_of(v))) {
                sign = alg_numeric_sign(v);
            } else if (v->tag == TAG_COMPLEX && v->count == 2 && alg_is_numeric_zero(v->first) &&
                       v->rest->operand->tag == TAG_REAL && !is_tiny(alg_real_of(v->rest->operand))) {
                imaginarySign = alg_numeric_sign(v->rest->operand) < 0 ? alg_minus_i() : alg_i();
            } else if (v->tag == TAG_COMPLEX && v->count == 2 && alg_is_numeric_zero(v->first) &&
                       v->rest->operand->tag != TAG_REAL && alg_numeric_sign(v->rest->operand) != 0) {
                imaginarySign = alg_numeric_sign(v->rest->operand) < 0 ? alg_minus_i() : alg_i();
            }
            alg_delete(v);
        }
        if (sign || imaginarySign) {
            // A positive factor changes nothing and is simply dropped, a negative one turns the
            // direction round. Infinity times pi is infinity.
            if (sign < 0) h = alg_extended_numeric_multiply(h, alg_minus_one());
            if (imaginarySign) h = alg_extended_numeric_multiply(h, imaginarySign);
            alg_delete(f);
            *slot = cell->next;
            ex_chain_free_cell(cell);
            // slot already leads to the following cell after the removal, so it must not move on.
            continue;
        }
        if (alg_is_numeric_flag(f)) {
            alg_expr_node* s = alg_signum_for_infinity_merge(alg_copy(f));
            // A signum that did not resolve, or that equals the factor, brings nothing. Replacing
            // the factor then would ask for another run each time.
            if (s->tag == TAG_SIGNUM || alg_are_same(s, f)) {
                alg_delete(s);
            } else {
                alg_delete(f);
                cell->operand = s;
                g_rerun = true;
            }
        }
        slot = &cell->next;
    }
    return h;
}

// Powers of -1 only depend on the exponent modulo 2.
alg_expr_node* prod_reduce_mod_two(alg_expr_node* e) {
    if (!alg_is_non_complex_number(e)) return e;
    // (-1)^(7/3) and (-1)^(1/3) are equal, as 7/3 and 1/3 differ by 2. Exponents that are not real
    // numbers pass unchanged.
    return alg_numeric_mod(e, alg_two());
}

// The common tail of a merge: R^(E1+E2), times F when there is one.
alg_expr_node* prod_merge_tail(alg_expr_node* r, alg_expr_node* e1, alg_expr_node* e2, alg_expr_node* f) {
    alg_expr_node* e = alg_expression_plus_expression(e1, e2);
    alg_expr_node* result;
    // The powers cancel, as in x^2*x^(-2), and F is all that remains. Without F the result is
    // null, which the caller's chain takes as an empty place.
    if (alg_is_numeric_zero(e)) {
        alg_delete(e);
        alg_delete(r);
        return f;
    }
    if (alg_is_numeric_one(e) && e->tag == TAG_INTEGER) {
        alg_delete(e);
        // Gives a number in place of a power: 2^(-1/2)*2^(-1/2) becomes 1/2.
        result = r;
    } else if (alg_is_numeric_minus_one(e) && e->tag == TAG_INTEGER && r->tag == TAG_INTEGER) {
        alg_delete(e);
        result = alg_numeric_invert(r);
    } else {
        if (alg_is_numeric_minus_one(r) && r->tag == TAG_INTEGER) e = prod_reduce_mod_two(e);
        if (alg_is_number_tag(r) && alg_is_number_tag(e)) {
            result = alg_numeric_power(r, e);
            // The computed power may be a number or a product that has to be folded with the
            // coefficient, so the product rule has to run again.
            g_rerun = true;
        } else {
            result = alg_make_power(r, e);
        }
    }
    if (f) result = alg_create_binary(TAG_TIMES, f, result);
    // A product inside the chain has to be flattened into it, which happens on the next run.
    if (result && result->tag == TAG_TIMES) g_rerun = true;
    return result;
}

// Equal exponents over different bases: one power of the product of the
// bases; an integer product under a rational exponent is worked out when a
// prime of it comes often enough (2^(1/3)*4^(1/3) is 2).
alg_expr_node* prod_merge_bases(alg_expr_node* b1, alg_expr_node* e1, alg_expr_node* b2, alg_expr_node* e2) {
    alg_expr_node* e;
    // Different exponents are taken as opposite ones, so callers must pass equal or opposite
    // exponents. One base is inverted: 2^(-x)*6^x becomes ((1/2)*6)^x, so 3^x.
    if (!alg_are_same(e1, e2)) {
        if (prod_is_negation_of(e1, e2)) {
            alg_delete(e1);
            e = e2;
            b1 = prod_invert_base(b1);
        } else {
            alg_delete(e2);
            e = e1;
            b2 = prod_invert_base(b2);
        }
        return alg_make_power(alg_times_top(alg_create_binary_nonnumber(TAG_TIMES, b1, b2)), e);
    }
    alg_delete(e2);
    e = e1;
    alg_expr_node* q = alg_times_top(alg_create_binary_nonnumber(TAG_TIMES, b1, b2));
    if (q->tag == TAG_INTEGER && e->tag == TAG_RATIONAL) {
        alg_expr_node* factors = alg_integer_quickfactor(ip_copy(alg_integer_of(q)));
        alg_expr_node* m = alg_type_has_power_over_two(factors);
        alg_delete(factors);
        if (m) {
            // The highest multiplicity of a prime times the exponent must reach 1 for a whole
            // factor to come out. For 8^(1/3) it is 3*1/3 = 1, so the power is computed. For
            // 12^(1/3) it is 2/3, and the root stays.
            alg_expr_node* product = alg_numeric_multiply(m, alg_copy(e));
            const int big = alg_numeric_unsigned_compare(product, alg_one()) != 2;
            alg_delete(product);
            if (big) {
                g_rerun = true;
                return alg_numeric_power(q, e);
            }
        }
    }
    // The new power is left unevaluated, since working it out could split the joined root up
    // again.
    return alg_make_power(q, e);
}

// Bases equal up to coefficients of different or unknown signs: each side
// keeps its own power, so the square roots of signed numbers stay apart.
alg_expr_node* prod_merge_split(alg_expr_node* c1, alg_expr_node* r1, alg_expr_node* e1, alg_expr_node* c2,
                                alg_expr_node* r2, alg_expr_node* e2) {
    // Gathers the coefficient powers of both sides in one factor, so side must be called once for
    // each.
    alg_expr_node* numeric = alg_one();
    auto side = [&](alg_expr_node* c, alg_expr_node* r, alg_expr_node* e) {
        const int s = alg_expression_compare_to_zero(c);
        if (s == 1) {
            numeric = alg_expression_times_expression(numeric, alg_expression_to_power(c, alg_copy(e)));
        } else if (s == 2) {
            // The minus sign stays under the power and the positive size comes out: (-4*x)^(1/2)
            // gives 4^(1/2) and (-x)^(1/2).
            r = alg_distribute(alg_minus_one(), r);
            numeric = alg_expression_times_expression(numeric,
                                                      alg_expression_to_power(alg_numeric_neg(c), alg_copy(e)));
        } else {
            // A coefficient of unknown sign cannot be taken out, so it goes back into its base.
            r = alg_times_top(alg_create_binary_nonnumber(TAG_TIMES, c, r));
        }
        if (alg_sameas_byte(e, 1)) {
            alg_delete(e);
            return r;
        }
        return alg_make_power(r, e);
    };
    alg_expr_node* p1 = side(c1, r1, e1);
    alg_expr_node* p2 = side(c2, r2, e2);
    alg_expr_node* product = alg_create_tagged(TAG_TIMES, 0);
    if (alg_is_numeric_one(numeric)) alg_delete(numeric);
    else alg_append(product, numeric);
    // Both sides are appended as separate factors, even though their remaining bases are alike.
    alg_append(product, p1);
    alg_append(product, p2);
    return alg_compute_numeric_flag(product);
}

void prod_uninert(alg_expr_node* x) {
    if (!x) return;
    // The tag is changed in place, on the node and on a base directly below it, but no deeper.
    if (x->tag == TAG_INERT_POWER) x->tag = TAG_POWER;
    if (x->tag == TAG_POWER && x->count == 2 && x->first && x->first->tag == TAG_INERT_POWER) x->first->tag = TAG_POWER;
}

// The rule from the fold on, with the chain taken out of n.
alg_expr_node* prod_after_sort(alg_expr_node* n);

} // namespace

alg_expr_node* alg_extended_numeric_multiply(alg_expr_node* a, alg_expr_node* b) {
    // An error outranks an infinity and an infinity outranks a number, whichever side it stands
    // on.
    const bool bDominant = b->tag == TAG_ERROR || (b->tag == TAG_INFINITY && a->tag != TAG_ERROR);
    alg_expr_node* dominant = bDominant ? b : a;
    alg_expr_node* other = bDominant ? a : b;
    if (dominant->tag == TAG_ERROR) return ex_merge_error_nodes(dominant, other);
    if (dominant->tag != TAG_INFINITY) return alg_numeric_multiply(a, b);
    // Infinity times zero has no value and becomes an error.
    if (alg_is_numeric_zero(other)) return alg_delete2_and_error(dominant, other, 251);
    alg_expr_node* factor = other;
    if (other->tag == TAG_INFINITY) {
        // For two infinities the directions are multiplied: -1 times -1 gives a direction of 1, so
        // positive infinity.
        factor = alg_extract_first(other);
    }
    alg_expr_node* d = alg_evaluate_node(alg_create_binary(TAG_TIMES, alg_extract_first(dominant), factor));
    if (d->tag == TAG_ERROR) return d;
    // Just the direction matters, not the size. Infinity times -3 first has the direction -3 and
    // then -1.
    d = prod_normalise_direction(d);
    alg_expr_node* inf = alg_create_unary_number(TAG_INFINITY, d);
    inf->flags |= ALG_FINAL;
    return inf;
}

alg_expr_node* alg_signum_for_infinity_merge(alg_expr_node* f) { return alg_apply_unary_tag(TAG_SIGNUM, f); }

alg_expr_node* alg_type_has_power_over_two(const alg_expr_node* factors) {
    const alg_expr_node* best = nullptr;
    // Looks for the largest multiplicity above 1 among the pairs of prime and multiplicity: 3 for
    // 8, 2 for 12, null for 6. The result is a copy that the caller must delete.
    for (int i = 1; factors && i <= factors->count; ++i) {
        const alg_expr_node* pair = alg_operand(factors, i);
        if (!pair || pair->count < 2) continue;
        const alg_expr_node* m = pair->rest->operand;
        if (alg_compare_to_byte(m, 1) <= 0) continue;
        if (!best || alg_numeric_compare(m, best) == 1) best = m;
    }
    return best ? alg_copy(best) : nullptr;
}

alg_expr_node* alg_abs_to_expression(alg_expr_node* absolute, alg_expr_node* n) {
    alg_expr_node* x = absolute->count >= 1 ? absolute->first : nullptr;
    // The rewriting relies on |x|^2 being x^2, which holds for real x, so other arguments keep the
    // absolute value.
    if (x && alg_is_verify_flag() != 2 && alg_expression_type(x, 0) == 0 && !is_inside_ln_log()) {
        if (n->tag == TAG_INTEGER && !alg_numeric_is_minus(n)) {
            const bool odd = alg_integer_of(n)->digit[0] & 1;
            if (!odd) return alg_expression_to_power(alg_extract_first(absolute), n);
            // An odd power keeps one absolute value: |x|^3 becomes x^2*|x|. The sum consumes n.
            alg_expr_node* even = alg_expression_to_power(alg_copy(x), alg_numeric_add(n, alg_minus_one()));
            return alg_expression_times_expression(even, absolute);
        }
        if (n->tag == TAG_RATIONAL && n->count == 2) {
            const ip_integer* p = alg_integer_of(n->first);
            const bool oddNumerator = p->digit[0] & 1;
            // |x|^(3/2) is taken as the square root of |x|^3, so the integer case can simplify the
            // inside. A numerator of 1 is left out, because |x|^(1/2) would be rebuilt and come
            // back here without end.
            if (oddNumerator && !alg_isminus_byte(n->first, -1) && !alg_sameas_byte(n->first, 1)) {
                alg_expr_node* numerator = alg_copy(n->first);
                alg_expr_node* denominator = alg_copy(n->rest->operand);
                alg_delete(n);
                alg_expr_node* inner = alg_expression_to_power(absolute, numerator);
                return alg_expression_to_power(inner, alg_numeric_invert(denominator));
            }
        }
    }
    return alg_make_power(absolute, n);
}

alg_expr_node* ex_factor_times_factor(alg_expr_node* a, alg_expr_node* b) {
    prod_uninert(a);
    prod_uninert(b);
    // Two like factors that are not powers are the same factor, so one is dropped and the other
    // squared. For |x| the rule for absolute values turns that into x^2 when it can.
    if (!prod_is_power(a) && !prod_is_power(b)) {
        alg_delete(b);
        if (a->tag == TAG_ABS) return alg_abs_to_expression(a, alg_two());
        return alg_make_power(a, alg_two());
    }
    alg_expr_node *b1, *e1, *b2, *e2;
    // A factor that is not a power gets the exponent 1, so x*x^3 runs through the same steps and
    // ends with 1 + 3 = 4.
    if (prod_is_power(a)) prod_split_power(a, &b1, &e1);
    else b1 = a, e1 = alg_one();
    if (prod_is_power(b)) prod_split_power(b, &b2, &e2);
    else b2 = b, e2 = alg_one();
    prod_uninert(b1);
    prod_uninert(b2);
    // When the bases differ, the two factors were matched by their exponents.
    if (alg_compare_factor_bases(b1, b2) != 0) return prod_merge_bases(b1, e1, b2, e2);
    alg_expr_node* f = nullptr;
    if (!alg_are_same(b1, b2)) {
        alg_expr_node *c1, *r1, *c2, *r2;
        prod_split_coefficient(b1, &c1, &r1);
        prod_split_coefficient(b2, &c2, &r2);
        const int s1 = alg_expression_compare_to_zero(c1);
        const int s2 = alg_expression_compare_to_zero(c2);
        // The coefficients may leave their powers together when they are equal or share a known
        // sign. Otherwise each side has to keep its own sign under its own root.
        if (!(alg_are_same(c1, c2) || (s1 == 1 && s2 == 1) || (s1 == 2 && s2 == 2)))
            return prod_merge_split(c1, r1, e1, c2, r2, e2);
        // (2*x)^(1/2)*(8*x)^(1/2) gives the factor 2^(1/2)*8^(1/2) = 4, and the tail makes
        // x^(1/2+1/2) = x of the rest, so 4*x. r1 and r2 are equal here, and one of them is
        // dropped.
        f = alg_expression_times_expression(alg_expression_to_power(c1, alg_copy(e1)),
                                            alg_expression_to_power(c2, alg_copy(e2)));
        if (alg_is_numeric_one(f)) {
            alg_delete(f);
            f = nullptr;
        }
        alg_delete(r2);
        b1 = r1;
    } else {
        alg_delete(b2);
    }
    return prod_merge_tail(b1, e1, e2, f);
}

alg_link_node* ex_multiply_like_factors(alg_link_node* chain) {
    alg_link_node* cur = chain;
    // Needs a sorted chain, because just neighbours are compared.
    while (cur && cur->next) {
        alg_link_node* next = cur->next;
        if (!cur->operand) {
            cur = next;
            continue;
        }
        if (alg_compare_factors(cur->operand, next->operand) != 0) {
            prod_uninert(cur->operand);
            prod_uninert(next->operand);
            cur = next;
            continue;
        }
        // The merged factor stays in place and is compared with its new neighbour, so x*x*x
        // becomes x^2 and then x^3 in one pass.
        cur->operand = ex_factor_times_factor(cur->operand, next->operand);
        cur->next = next->next;
        ex_chain_free_cell(next);
        // A null operand means that the pair cancelled. Its cell stays until the empty cells are
        // dropped below.
        if (!cur->operand) cur = cur->next;
    }
    chain = ex_chain_drop_empty(chain);
    // A merge can leave a second number behind the coefficient, as in 3*2^(1/2)*2^(1/2), which
    // gives 3 and 2 and then 6. When a rerun is due, that run does the folding.
    if (!g_rerun && chain && chain->next && alg_is_number_tag(chain->operand) &&
        alg_is_number_tag(chain->next->operand)) {
        alg_link_node* second = chain->next;
        chain->operand = alg_numeric_multiply(chain->operand, second->operand);
        chain->next = second->next;
        ex_chain_free_cell(second);
    }
    return chain;
}

namespace {

// Containers and relations, first match wins; null when none is there.
alg_expr_node* prod_containers(alg_expr_node* n) {
    // Most products hold no list, matrix or relation: one pass over the
    // operands answers all the questions below for them.
    if (!n || alg_is_leaf(n)) return nullptr;
    if (!alg_any_operand(n, [](const alg_expr_node* op) {
            return op && (op->tag == TAG_LIST || op->tag == TAG_MATRIX || op->tag == TAG_NOT_EQUAL ||
                          op->tag == TAG_EQUAL || tag_is_inequality(op->tag));
        }))
        return nullptr;
    const bool list = alg_member_has_type(n, TAG_LIST);
    const bool matrix = alg_member_has_type(n, TAG_MATRIX);
    // Lists and matrices cannot be mixed in one product, so this is tested before either is
    // distributed.
    if (list && matrix) return alg_delete_and_error(n, 43);
    if (list) return alg_recursive_distribute_lists(n, TAG_LIST);
    if (matrix) return alg_recursive_distribute_mats(n, TAG_MATRIX);
    if (alg_member_has_type(n, TAG_NOT_EQUAL)) return alg_nequal_times(n);
    if (alg_member_has_inequality(n)) return alg_inequality_times(n);
    if (alg_member_has_type(n, TAG_EQUAL)) {
        bool marked = false;
        for (int i = 1; i <= n->count; ++i) {
            alg_expr_node* op = alg_operand(n, i);
            // The mark is taken off each equation before distributing, but remembered: the product
            // of a marked equation is returned without the final step for equations.
            if (op->tag == TAG_EQUAL && (op->flags & ALG_KEEP_FORM)) {
                op->flags = static_cast<uint8_t>(op->flags & ~ALG_KEEP_FORM);
                marked = true;
            }
        }
        alg_expr_node* r = alg_recursive_distribute_lists(n, TAG_EQUAL);
        return (!marked && r && r->tag == TAG_EQUAL) ? alg_apply_equal(r) : r;
    }
    return nullptr;
}

alg_expr_node* prod_restart(alg_expr_node* n, alg_link_node* chain, alg_expr_node* held) {
    // The node gets its chain back, with the set-aside fraction in front, before the whole rule
    // runs on it again.
    ex_chain_give(n, chain);
    if (held) alg_prepend(n, held);
    alg_compute_numeric_flag(n);
    return alg_times_top(n);
}

alg_expr_node* prod_after_sort(alg_expr_node* n) {
    alg_link_node* head = ex_chain_take(n);
    // The numbers at the start of the chain are folded into its first cell. From here on h owns
    // that value and rest the remaining factors.
    alg_link_node* chain = ex_accumulate_numbers(head->operand, head->next, alg_extended_numeric_multiply);
    ex_chain_free_cell(head);
    alg_expr_node* h = chain->operand;
    alg_link_node* rest = chain->next;
    ex_chain_free_cell(chain);
    if (h->tag == TAG_INFINITY) {
        h = prod_infinity_pass(h, &rest);
        // New factors were put in, so the product is sorted and folded once more. With nothing
        // left in rest, the infinity alone is enough.
        if (g_rerun && rest) {
            ex_chain_give(n, alg_new_link(h, rest));
            return alg_times_top(alg_compute_numeric_flag(n));
        }
    }
    // Zero may not swallow an infinity that is still among the later factors, so this test comes
    // before the zero shortcut.
    if (alg_is_numeric_zero(h) && alg_llist_contains_infinity(rest)) {
        alg_delete(h);
        h = alg_create_error_node(251);
    }
    // An error makes the whole product that error, as in a sum.
    if (!rest || alg_is_numeric_zero(h) || h->tag == TAG_ERROR) {
        alg_delete_rest(rest);
        alg_delete(n);
        return h;
    }
    alg_expr_node* held = nullptr;
    if (alg_is_numeric_one(h)) {
        alg_delete(h);
        h = nullptr;
    } else if (h->tag == TAG_RATIONAL && h->count == 2) {
        alg_expr_node* p = h->first;
        alg_expr_node* q = h->rest->operand;
        alg_free_node_shell(h);
        // A fraction is taken apart, 3/4 into 3 and a held 1/4. The integer can then merge with
        // powers such as 3^(1/2), while the held part waits until the merging is done.
        held = alg_numeric_invert(q);
        h = p;
    }
    chain = h ? alg_new_link(h, rest) : rest;
    // Cleared just before the merging, so that the test after it answers for this pass and not for
    // an earlier one.
    g_rerun = false;
    chain = ex_multiply_like_factors(chain);
    if (chain && g_rerun) return prod_restart(n, chain, held);
    // All factors have cancelled, as in x*x^(-1). What remains is the held fraction or 1.
    if (!chain) {
        alg_delete(n);
        return held ? held : alg_one();
    }
    // A merge can turn a factor behind the first one into a number, so the front of the chain is
    // folded again.
    if (chain->next && alg_is_number_tag(chain->next->operand)) {
        alg_link_node* again = ex_accumulate_numbers(chain->operand, chain->next, alg_extended_numeric_multiply);
        ex_chain_free_cell(chain);
        chain = again;
    }
    if (chain->next) {
        if (held) {
            // The held fraction goes into a leading number, so the product ends up with one
            // coefficient in front.
            if (alg_is_number_tag(chain->operand)) chain->operand = alg_numeric_multiply(held, chain->operand);
            else chain = alg_new_link(held, chain);
        }
        ex_chain_give(n, chain);
        if (n->count >= 1 && alg_is_numeric_zero(n->first)) {
            alg_delete(n);
            return alg_zero();
        }
        // An exact 1 in front is dropped, and a single factor left over replaces the product. A
        // decimal 1 stays.
        if (n->count >= 1 && alg_is_numeric_one(n->first) && n->first->tag == TAG_INTEGER) {
            alg_delete(alg_list_pop(n));
            if (n->count == 1) return alg_extract_first(n);
        }
        // -1*(a+b) is written as the sum -a-b, unless the sum is marked to keep its form. The sum
        // is detached first, so that deleting n does not free it.
        if (n->count == 2 && alg_is_numeric_minus_one(n->first) && n->first->tag == TAG_INTEGER &&
            n->rest->operand->tag == TAG_PLUS && !(n->rest->operand->flags & ALG_KEEP_FORM)) {
            alg_expr_node* sum = n->rest->operand;
            n->rest->operand = nullptr;
            alg_delete(n);
            return alg_distribute(alg_minus_one(), sum);
        }
        return alg_compute_numeric_flag(n);
    }
    alg_expr_node* only = chain->operand;
    ex_chain_free_cell(chain);
    alg_delete(n);
    if (!held) return only;
    if (alg_is_number_tag(only)) return alg_numeric_multiply(held, only);
    // Built as a plain node: running the product rule on 1/2 and x would only take the fraction
    // apart again.
    return alg_compute_numeric_flag(alg_create_binary(TAG_TIMES, held, only));
}

bool prod_is_rational(const alg_expr_node* e) { return e->tag == TAG_INTEGER || e->tag == TAG_RATIONAL; }

// (a + b)*(a - b) for a two-term sum of numbers and square roots of them,
// as a^2 - b^2 when both squares are rational: the conjugate product is a
// number, which the product of the sums never shows. Null otherwise.
alg_expr_node* prod_conjugate_pair(const alg_expr_node* s, const alg_expr_node* t) {
    if (!s || !t || s->tag != TAG_PLUS || t->tag != TAG_PLUS || s->count != 2 || t->count != 2) return nullptr;
    // Limited to numeric sums with a root in the first of them and without complex parts, which
    // keeps the search cheap for ordinary products.
    if (alg_type_is_present(s, TAG_SYMBOL) || alg_type_is_present(t, TAG_SYMBOL) ||
        !alg_type_is_present(s, TAG_POWER) || alg_type_is_present(s, TAG_COMPLEX) || alg_type_is_present(t, TAG_COMPLEX))
        return nullptr;
    const alg_expr_node* a = s->first;
    const alg_expr_node* b = s->rest->operand;
    alg_expr_node* c = alg_copy(t->first);
    alg_expr_node* d = alg_copy(t->rest->operand);
    // t as a - b or as -a + b (then the product is b^2 - a^2).
    int sign = 0;
    alg_expr_node* minusB = alg_expression_times_expression(alg_minus_one(), alg_copy(b));
    alg_expr_node* minusA = alg_expression_times_expression(alg_minus_one(), alg_copy(a));
    // Both orders of t are tried, as sorting may place the terms either way.
    // (1+2^(1/2))*(-1+2^(1/2)) matches the second form: 1-2 is -1, and the negation gives 1.
    if ((alg_compare(a, c) == 0 && alg_compare(minusB, d) == 0) || (alg_compare(a, d) == 0 && alg_compare(minusB, c) == 0))
        sign = 1;
    else if ((alg_compare(minusA, c) == 0 && alg_compare(b, d) == 0) || (alg_compare(minusA, d) == 0 && alg_compare(b, c) == 0))
        sign = -1;
    alg_delete(minusA);
    alg_delete(minusB);
    alg_delete(c);
    alg_delete(d);
    if (!sign) return nullptr;
    alg_expr_node* a2 = alg_expression_to_power(alg_copy(a), alg_two());
    alg_expr_node* b2 = alg_expression_to_power(alg_copy(b), alg_two());
    // The squares have to be rational, or the difference would be no simpler than the product. s
    // and t are still untouched on this way out.
    if (!prod_is_rational(a2) || !prod_is_rational(b2)) {
        alg_delete(a2);
        alg_delete(b2);
        return nullptr;
    }
    alg_expr_node* r = alg_expression_minus_expression(a2, b2);
    return sign > 0 ? r : alg_expression_times_expression(alg_minus_one(), r);
}

// The first conjugate pair among the factors multiplied out; the product
// evaluated again, or null when there is none.
alg_expr_node* prod_conjugates(alg_expr_node* n) {
    for (int i = 1; i <= n->count; ++i) {
        for (int j = i + 1; j <= n->count; ++j) {
            alg_expr_node* r = prod_conjugate_pair(alg_operand(n, i), alg_operand(n, j));
            if (!r) continue;
            alg_expr_node* product = alg_create_tagged(TAG_TIMES, 0);
            // The other factors are copied and the pair is replaced by its value. The new product
            // has one factor less and goes through the rule again, which finds any further pair.
            for (int k = 1; k <= n->count; ++k)
                if (k != i && k != j) alg_append(product, alg_copy(alg_operand(n, k)));
            alg_append(product, r);
            alg_delete(n);
            return alg_times_top(product);
        }
    }
    return nullptr;
}

} // namespace

alg_expr_node* alg_times_top(alg_expr_node* n) {
    CASBreakCheck0();
    if (!n || n->tag != TAG_TIMES) return n;
    // Two matrices of small integers: none of the steps below but the
    // product of containers applies to them, and that comes to this.
    if (alg_expr_node* r = alg_mat_times_small_integers(n)) return r;
    // A product worked out inside a step of an outer product (a merged root
    // of numbers is one) starts its own flag afresh; it must not clear a
    // rerun the outer product has already asked for, or the outer product
    // keeps a nested product with an unmerged coefficient.
    const bool outerRerun = g_rerun;
    // Runs on every way out of this function, the early returns included, and adds the outer
    // request back to whatever this product has set.
    ScopedRestore keepOuter([outerRerun] { g_rerun = g_rerun || outerRerun; });
    if (n->count == 1) return alg_extract_first(n);
    // Nested products are opened first, so that the pair searches below see all factors at one
    // level.
    alg_flatten_for_TIMES(n);
    if (alg_expr_node* r = prod_conjugates(n)) return r;
    if (alg_expr_node* r = alg_factorial_shift_quotient(n)) return r;
    // A non-null answer is already the final result. Otherwise n is now sorted, as the merging of
    // neighbours needs.
    if (alg_expr_node* r = ex_prepare_sorted(n, alg_one, prod_containers)) return r;
    return prod_after_sort(n);
}

alg_expr_node* alg_safe_times_top(alg_expr_node* n) {
    if (!n || n->tag != TAG_TIMES) return n;
    // An empty product is 1, so callers that have removed factors can pass on whatever is left.
    if (n->count == 0) {
        alg_delete(n);
        return alg_one();
    }
    if (n->count == 1) return alg_extract_first(n);
    return alg_times_top(n);
}

alg_expr_node* remove_inert_power(alg_expr_node* x) {
    prod_uninert(x);
    return x;
}

alg_expr_node* split_numeric_coef(alg_expr_node** x) {
    alg_expr_node* p = *x;
    // Without a leading number the coefficient is 1 and *x is unchanged, so callers can use the
    // result in both cases.
    if (!p || p->tag != TAG_TIMES || p->count < 2 || !alg_is_number_tag(p->first)) return alg_one();
    alg_expr_node* c = alg_list_pop(p);
    // 3*x returns 3 and leaves x. With more factors, as in 3*x*y, *x stays the same node, now
    // holding x*y. The caller owns the coefficient.
    if (p->count == 1) *x = alg_extract_first(p);
    return c;
}
