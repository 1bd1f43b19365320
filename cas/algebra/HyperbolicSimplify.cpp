/*
 * Rewrites hyperbolic expressions so that squares and quotients can cancel. Pairs of exponentials
 * become cosh and sinh when a denominator calls for it, functions of sums are split by the
 * addition formulas, and the expanded result is put over a common denominator, where constants
 * merge with squares. The trigonometric simplifier has the last word. The rewriting passes consume
 * their tree and work from the leaves up, so a node is looked at after its operands have settled;
 * the candidate test leaves its argument as it was.
 */
#include "cas/algebra/HyperbolicSimplify.h"

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/algebra/RewriteWalk.h"
#include "cas/algebra/TrigConversions.h"
#include "cas/algebra/TrigSimplify.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"

namespace {

// tanh counts for detection, though the sum expansion below rewrites sinh and cosh only.
bool hs_is_hyperbolic(const alg_expr_node* n) {
    return (n->tag == TAG_SINH || n->tag == TAG_COSH || n->tag == TAG_TANH) && n->count == 1;
}

// x evaluated again after its operands changed.
alg_expr_node* hs_again(alg_expr_node* x) {
    alg_mark_reevaluate(x);
    return alg_reevaluate(x);
}

alg_expr_node* hs_fn(uint8_t tag, const alg_expr_node* u) { return alg_apply_unary_tag(tag, alg_copy(u)); }

// sinh or cosh of a + b, b the remaining terms: the addition formulas,
// applied again to b while it is a sum.
alg_expr_node* hs_of_sum(uint8_t tag, const alg_expr_node* sum) {
    // Ends the recursion: anything but a sum of two or more terms gets the plain function.
    if (!rw_is(sum, TAG_PLUS) || sum->count < 2) return hs_fn(tag, sum);
    const alg_expr_node* a = sum->first;
    alg_expr_node* b = alg_zero();
    // For x + y + z, a is x and b becomes y + z, which the calls below split again. Both sinh and
    // cosh of b are needed, so the work roughly doubles with each further term.
    for (int i = 2; i <= sum->count; ++i) b = alg_expression_plus_expression(b, alg_copy(alg_operand(sum, i)));
    alg_expr_node* sa = hs_fn(TAG_SINH, a);
    alg_expr_node* ca = hs_fn(TAG_COSH, a);
    alg_expr_node* sb = hs_of_sum(TAG_SINH, b);
    alg_expr_node* cb = hs_of_sum(TAG_COSH, b);
    // sb and cb were built from copies, so b can go now.
    alg_delete(b);
    if (tag == TAG_SINH)
        return alg_expression_plus_expression(alg_expression_times_expression(sa, cb),
                                              alg_expression_times_expression(ca, sb));
    return alg_expression_plus_expression(alg_expression_times_expression(ca, cb),
                                          alg_expression_times_expression(sa, sb));
}

alg_expr_node* hs_expand_sums(alg_expr_node* x) {
    if (rw_is_atom(x)) return x;
    // Operands first, so that a function nested inside the argument is already expanded when the
    // sum around it is split.
    rw_each_operand(x, hs_expand_sums);
    if ((x->tag == TAG_SINH || x->tag == TAG_COSH) && x->count == 1 && rw_is(x->first, TAG_PLUS)) {
        alg_expr_node* r = hs_of_sum(x->tag, x->first);
        alg_delete(x);
        return r;
    }
    return hs_again(x);
}

// u when t is c*f(u)^2 for the function tag f, with *c set to c (borrowed).
const alg_expr_node* hs_square(const alg_expr_node* t, uint8_t f, const alg_expr_node** c) {
    const alg_expr_node* p = t;
    *c = nullptr;
    // 3*cosh(u)^2 sets c to 3, while a bare cosh(u)^2 leaves c null, which the caller reads as 1.
    // c may be set even when the result is null, so it has meaning only together with a non-null
    // u.
    if (rw_is(t, TAG_TIMES) && t->count == 2 && (rw_is(t->first, TAG_INTEGER) || rw_is(t->first, TAG_RATIONAL))) {
        *c = t->first;
        p = t->rest->operand;
    }
    if (rw_is(p, TAG_POWER) && rw_is(p->first, f) && p->first->count == 1 && rw_is(rw_second(p), TAG_INTEGER) &&
        alg_sameas_byte(rw_second(p), 2))
        return p->first->first;
    return nullptr;
}

// k - k*cosh(u)^2 = -k*sinh(u)^2 and k + k*sinh(u)^2 = k*cosh(u)^2 in a sum.
alg_expr_node* hs_square_identities(alg_expr_node* x) {
    if (rw_is_atom(x)) return x;
    rw_each_operand(x, hs_square_identities);
    x = hs_again(x);
    if (!rw_is(x, TAG_PLUS)) return x;
    // Tries each rational constant k of the sum against each squared term. With 3 - 3*cosh(u)^2, k
    // = 3 and sign = -1 ask for the coefficient -3, and the pair becomes -3*sinh(u)^2.
    for (int i = 1; i <= x->count; ++i) {
        const alg_expr_node* k = alg_operand(x, i);
        if (!rw_is(k, TAG_INTEGER) && !rw_is(k, TAG_RATIONAL)) continue;
        for (int j = 1; j <= x->count; ++j) {
            const alg_expr_node* t = alg_operand(x, j);
            const alg_expr_node* c = nullptr;
            const alg_expr_node* u = nullptr;
            uint8_t to = 0;
            int sign = 0;
            if ((u = hs_square(t, TAG_COSH, &c))) {
                to = TAG_SINH;
                sign = -1;
            } else if ((u = hs_square(t, TAG_SINH, &c))) {
                to = TAG_COSH;
                sign = 1;
            } else {
                continue;
            }
            // c must be sign*k for the pair to merge.
            alg_expr_node* want = alg_expression_times_expression(alg_from_long(sign), alg_copy(k));
            alg_expr_node* have = c ? alg_copy(c) : alg_one();
            const bool match = alg_compare(want, have) == 0;
            alg_delete(want);
            alg_delete(have);
            // The coefficients have to agree in full: 5 - 3*cosh(u)^2 is left alone, no part of
            // the 5 being split off.
            if (!match) continue;
            // u and k are borrowed from x, so the merged term and the rest are built before x is
            // deleted.
            alg_expr_node* merged = alg_expression_times_expression(
                alg_expression_times_expression(alg_from_long(sign), alg_copy(k)),
                alg_expression_to_power(hs_fn(to, u), alg_two()));
            alg_expr_node* rest = alg_zero();
            for (int m = 1; m <= x->count; ++m)
                if (m != i && m != j) rest = alg_expression_plus_expression(rest, alg_copy(alg_operand(x, m)));
            alg_delete(x);
            // Two terms have become one, so starting over on the new sum comes to an end.
            return hs_square_identities(alg_expression_plus_expression(rest, merged));
        }
    }
    return x;
}

// t as c*e^u: u (borrowed) and c (new), or null.
const alg_expr_node* hs_exp_term(const alg_expr_node* t, alg_expr_node** c) {
    // On a null result c is not set to anything the caller would own; it has to be freed only when
    // u is returned.
    if (rw_is(t, TAG_POWER) && rw_is(t->first, TAG_E)) {
        *c = alg_one();
        return rw_second(t);
    }
    if (!rw_is(t, TAG_TIMES)) return nullptr;
    const alg_expr_node* u = nullptr;
    alg_expr_node* rest = alg_one();
    for (int i = 1; i <= t->count; ++i) {
        const alg_expr_node* f = alg_operand(t, i);
        if (!u && rw_is(f, TAG_POWER) && rw_is(f->first, TAG_E)) u = rw_second(f);
        else rest = alg_expression_times_expression(rest, alg_copy(f));
    }
    // A second e among the other factors means that the term is not a plain multiple of e^u, so it
    // is refused.
    if (!u || alg_type_is_present(rest, TAG_E)) {
        alg_delete(rest);
        return nullptr;
    }
    *c = rest;
    return u;
}

// c*e^u + c*e^(-u) = 2c*cosh(u) and c*e^u - c*e^(-u) = 2c*sinh(u) in a sum;
// true when a pair was found (the sum rebuilt in *slot).
bool hs_exp_pairs(alg_expr_node** slot) {
    alg_expr_node* x = *slot;
    if (!rw_is(x, TAG_PLUS)) return false;
    for (int i = 1; i <= x->count; ++i) {
        alg_expr_node* ci = nullptr;
        const alg_expr_node* ui = hs_exp_term(alg_operand(x, i), &ci);
        if (!ui) continue;
        // The partner's exponent is compared with this evaluated -u, so the match is on form: e^x
        // needs a term whose exponent compares equal to -x.
        alg_expr_node* minus = alg_expression_times_expression(alg_minus_one(), alg_copy(ui));
        for (int j = 1; j <= x->count; ++j) {
            if (j == i) continue;
            alg_expr_node* cj = nullptr;
            const alg_expr_node* uj = hs_exp_term(alg_operand(x, j), &cj);
            if (!uj) continue;
            int kind = 0;
            if (alg_compare(uj, minus) == 0) {
                alg_expr_node* neg = alg_expression_times_expression(alg_minus_one(), alg_copy(cj));
                // 3*e^x + 3*e^(-x) gives cosh and 3*e^x - 3*e^(-x) gives sinh; with unequal
                // coefficients, as in 3*e^x + 2*e^(-x), kind stays 0 and the pair is passed over.
                if (alg_compare(ci, cj) == 0) kind = TAG_COSH;
                else if (alg_compare(ci, neg) == 0) kind = TAG_SINH;
                alg_delete(neg);
            }
            alg_delete(cj);
            if (!kind) continue;
            // The order of the terms does not matter: starting from -3*e^(-x) gives -6*sinh(-x),
            // which equals the 6*sinh(x) found from 3*e^x.
            alg_expr_node* merged = alg_expression_times_expression(
                alg_expression_times_expression(alg_two(), alg_copy(ci)), hs_fn(static_cast<uint8_t>(kind), ui));
            alg_expr_node* rest = alg_zero();
            for (int m = 1; m <= x->count; ++m)
                if (m != i && m != j) rest = alg_expression_plus_expression(rest, alg_copy(alg_operand(x, m)));
            alg_delete(minus);
            alg_delete(ci);
            // ui points into x, so x may be deleted only after the merged term and the rest exist.
            alg_delete(x);
            *slot = alg_expression_plus_expression(rest, merged);
            return true;
        }
        alg_delete(minus);
        alg_delete(ci);
    }
    return false;
}

alg_expr_node* hs_exp_to_hyperbolic(alg_expr_node* x) {
    if (rw_is_atom(x)) return x;
    rw_each_operand(x, hs_exp_to_hyperbolic);
    x = hs_again(x);
    // One call merges one pair, so it is repeated until none is left; each success takes two
    // exponential terms out of the sum.
    while (hs_exp_pairs(&x)) {
        CASBreakCheck0();
    }
    return x;
}

bool hs_has_exp_pair(const alg_expr_node* x) {
    if (rw_is_atom(x)) return false;
    if (rw_is(x, TAG_PLUS)) {
        // hs_exp_pairs deletes the sum it rewrites, so the test runs on a copy. Whether or not a
        // pair was found, copy then points to the tree to be freed.
        alg_expr_node* copy = alg_copy(x);
        const bool found = hs_exp_pairs(&copy);
        alg_delete(copy);
        if (found) return true;
    }
    for (int i = 1; i <= x->count; ++i)
        if (hs_has_exp_pair(alg_operand(x, i))) return true;
    return false;
}

// A sum of e^u and e^(-u) under a negative power: the denominator of a
// quotient that may be a tanh.
bool hs_exp_quotient(const alg_expr_node* x) {
    if (rw_is_atom(x)) return false;
    // In (e^x - e^(-x))/(e^x + e^(-x)) the factor (e^x + e^(-x))^(-1) matches. The exponent must
    // be a negative integer or rational.
    if (rw_is(x, TAG_POWER) && rw_is(x->first, TAG_PLUS) &&
        (rw_is(rw_second(x), TAG_INTEGER) || rw_is(rw_second(x), TAG_RATIONAL)) && alg_numeric_sign(rw_second(x)) < 0 &&
        hs_has_exp_pair(x->first))
        return true;
    for (int i = 1; i <= x->count; ++i)
        if (hs_exp_quotient(alg_operand(x, i))) return true;
    return false;
}

int hs_holds_hyperbolic(const alg_expr_node* n) { return hs_is_hyperbolic(n) ? 1 : 0; }

} // namespace

// A sum such as e^x + e^(-x) outside a denominator is not enough; it takes a hyperbolic function
// or an exponential pair below a fraction line.
int alg_is_hyperbolic_candidate(const alg_expr_node* x) {
    if (!x || rw_is_atom(x)) return 0;
    return alg_test_map(x, hs_holds_hyperbolic) || hs_exp_quotient(x);
}

alg_expr_node* alg_simplify_hyperbolic(alg_expr_node* x) {
    if (!x || rw_is_atom(x)) return x;
    // Exponentials are converted only if some denominator holds a pair, but then the conversion
    // covers the whole expression, numerators included.
    if (hs_exp_quotient(x)) x = hs_exp_to_hyperbolic(x);
    // The addition formulas leave products of sums, which have to be multiplied out before the
    // square identities can find their terms.
    x = alg_expand(hs_expand_sums(x));
    // The common denominator comes first, so that constants and squares from separate fractions
    // meet in one sum.
    x = hs_square_identities(alg_comden(x));
    return alg_reevaluate(alg_simple_simplify_trig(alg_evaluate(x)));
}
