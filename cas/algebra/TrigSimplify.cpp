#include "cas/algebra/TrigSimplify.h"

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/algebra/RewriteWalk.h"
#include "cas/algebra/Simplify.h"
#include "cas/algebra/TrigCollect.h"
#include "cas/algebra/TrigConversions.h"
#include "cas/algebra/TrigExpand.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/TreeQueries.h"

namespace {

constexpr int kExpandComdenLimit = 1500;
constexpr int kCollectComdenNodes = 400;
constexpr int kExponentialComdenNodes = 150;

// The function of tag f (or an integer power of it) in a factor; its
// argument and exponent. Borrowed.
bool function_power(const alg_expr_node* x, uint8_t f, const alg_expr_node** u, const alg_expr_node** m) {
    if (rw_is(x, f) && x->count == 1) {
        *u = x->first;
        *m = nullptr;
        return true;
    }
    if (rw_is(x, TAG_POWER) && rw_is(x->first, f) && x->first->count == 1 && rw_is(rw_second(x), TAG_INTEGER)) {
        *u = x->first->first;
        *m = rw_second(x);
        return true;
    }
    return false;
}

alg_expr_node* unary(uint8_t tag, const alg_expr_node* u) { return alg_apply_unary_tag(tag, alg_copy(u)); }

alg_expr_node* one_if_null(const alg_expr_node* m) { return m ? alg_copy(m) : alg_one(); }

// One pass of the quotient identities over a product for (s, c, t) = (sin,
// cos, tan) or (sinh, cosh, tanh); true when a factor changed.
bool quotient_pass(alg_expr_node* x, uint8_t s, uint8_t c, uint8_t t) {
    bool changed = false;
    for (int i = 1; i <= x->count; ++i) {
        alg_expr_node** sf = rw_slot(x, i);
        const alg_expr_node *u = nullptr, *mNode = nullptr;
        if (!function_power(*sf, s, &u, &mNode)) continue;
        alg_expr_node* m = one_if_null(mNode);
        const int mSign = alg_numeric_sign(m);
        for (int j = 1; j <= x->count; ++j) {
            if (j == i) continue;
            alg_expr_node** pf = rw_slot(x, j);
            const alg_expr_node *v = nullptr, *kNode = nullptr;
            if (!function_power(*pf, c, &v, &kNode) || !alg_are_same(u, v)) continue;
            if (!kNode && alg_is_numeric_one(m)) continue;
            if (kNode && alg_numeric_sign(kNode) == mSign) continue;
            alg_expr_node* k = one_if_null(kNode);
            alg_expr_node* arg = alg_copy(u);
            alg_expr_node* sum = alg_numeric_add(alg_copy(m), alg_copy(k));
            alg_expr_node* newPartner = nullptr;
            alg_expr_node* newSine = nullptr;
            if (alg_numeric_unsigned_compare(m, k) == 1) {
                newPartner = alg_expression_to_power(unary(t, arg), alg_numeric_neg(alg_copy(k)));
                newSine = alg_expression_to_power(unary(s, arg), sum);
            } else {
                newPartner = alg_expression_to_power(unary(t, arg), alg_copy(m));
                newSine = alg_expression_to_power(unary(c, arg), sum);
            }
            alg_delete(arg);
            alg_delete(k);
            alg_delete(*pf);
            *pf = newPartner;
            alg_delete(*sf);
            *sf = newSine;
            changed = true;
            break;
        }
        alg_delete(m);
    }
    return changed;
}

const alg_expr_node* square_arg(const alg_expr_node* p, uint8_t f) {
    if (rw_is(p, TAG_POWER) && rw_is(p->first, f) && p->first->count == 1 && rw_is(rw_second(p), TAG_INTEGER) &&
        alg_sameas_byte(rw_second(p), 2))
        return p->first->first;
    return nullptr;
}

const alg_expr_node* negated_square_arg(const alg_expr_node* p, uint8_t f) {
    if (rw_is(p, TAG_TIMES) && p->count == 2 && rw_is(p->first, TAG_INTEGER) && alg_is_numeric_minus_one(p->first))
        return square_arg(rw_second(p), f);
    return nullptr;
}

// 1 + (-1)·cos(u)^2 and its relatives under a square root.
alg_expr_node* root_identity(alg_expr_node* x) {
    const alg_expr_node* base = x->first;
    if (!rw_is(base, TAG_PLUS) || base->count != 2 || !rw_is(base->first, TAG_INTEGER)) return x;
    const alg_expr_node* a = base->first;
    const alg_expr_node* b = rw_second(base);
    auto build = [](uint8_t f, const alg_expr_node* u, bool absolute) {
        alg_expr_node* n = alg_create_unary(f, alg_copy(u));
        alg_mark_reevaluate(n);
        if (!absolute) return n;
        n = alg_create_unary(TAG_ABS, n);
        alg_mark_reevaluate(n);
        return n;
    };
    alg_expr_node* r = nullptr;
    const alg_expr_node* u = nullptr;
    if (alg_is_numeric_one(a)) {
        if ((u = negated_square_arg(b, TAG_COS))) r = build(TAG_SIN, u, true);
        else if ((u = negated_square_arg(b, TAG_SIN))) r = build(TAG_COS, u, true);
        else if ((u = square_arg(b, TAG_SINH))) r = build(TAG_COSH, u, false);
    } else if (alg_is_numeric_minus_one(a)) {
        if ((u = square_arg(b, TAG_COSH))) r = build(TAG_SINH, u, true);
    }
    if (!r) return x;
    alg_delete(x);
    return r;
}

// Pythagorean pairs and arcsin + arccos in a sum; true when a term changed.
bool sum_identities(alg_expr_node* x) {
    bool changed = false;
    for (int i = 1; i <= x->count; ++i) {
        alg_expr_node** ts = rw_slot(x, i);
        for (int j = i + 1; j <= x->count; ++j) {
            alg_expr_node** ls = rw_slot(x, j);
            alg_expr_node* replacement = nullptr;
            const alg_expr_node* u = nullptr;
            const alg_expr_node* v = nullptr;
            if ((u = square_arg(*ts, TAG_SIN)) && (v = square_arg(*ls, TAG_COS)) && alg_are_same(u, v)) {
                replacement = alg_one();
            } else if ((u = negated_square_arg(*ts, TAG_SINH)) && (v = square_arg(*ls, TAG_COSH)) && alg_are_same(u, v)) {
                replacement = alg_one();
            } else if ((u = square_arg(*ts, TAG_SINH)) && (v = negated_square_arg(*ls, TAG_COSH)) && alg_are_same(u, v)) {
                replacement = alg_minus_one();
            } else if (rw_is(*ts, TAG_ARCSIN) && rw_is(*ls, TAG_ARCCOS) && (*ts)->count == 1 && (*ls)->count == 1 &&
                       alg_compare((*ts)->first, (*ls)->first) == 0) {
                replacement = alg_half_pi();
            }
            if (!replacement) continue;
            alg_delete(*ts);
            *ts = replacement;
            alg_delete(*ls);
            *ls = alg_zero();
            changed = true;
            break;
        }
    }
    return changed;
}

bool holds_trig_family(const alg_expr_node* x) {
    return alg_test_map(x, [](const alg_expr_node* n) { return n->tag >= TAG_SIN && n->tag <= TAG_ARCTANH ? 1 : 0; });
}

// Takes candidate c when its weight is below *w; frees the loser.
alg_expr_node* keep_smaller(alg_expr_node* best, alg_expr_node* c, int* w) {
    const int wc = alg_weighted_nodecount(c);
    if (wc < *w) {
        alg_delete(best);
        *w = wc;
        return c;
    }
    alg_delete(c);
    return best;
}

} // namespace

alg_expr_node* alg_simple_simplify_trig(alg_expr_node* x) {
    if (rw_is_atom(x)) return x;
    alg_map1(&x, alg_simple_simplify_trig);
    if (rw_is_atom(x)) return x;
    if (x->tag == TAG_TIMES && x->count >= 2) {
        const bool a = quotient_pass(x, TAG_SIN, TAG_COS, TAG_TAN);
        const bool b = quotient_pass(x, TAG_SINH, TAG_COSH, TAG_TANH);
        if (a || b) alg_mark_reevaluate(x);
        return x;
    }
    if (x->tag == TAG_POWER && alg_is_half(rw_second(x))) return root_identity(x);
    if (x->tag == TAG_PLUS && x->count >= 2) {
        if (sum_identities(x)) alg_mark_reevaluate(x);
        return x;
    }
    return x;
}

namespace {

// The candidate search; with combined given (light search only), *combined
// becomes trig_combine of the result when the search has made it, else
// null.
alg_expr_node* simplify_trig_search(alg_expr_node* x, int mode, alg_expr_node** combined) {
    alg_expr_node* best = alg_reevaluate(alg_simple_simplify_trig(x));
    if (rw_is_atom(best)) return best;
    int w = alg_weighted_nodecount(best);
    best = keep_smaller(best, alg_reevaluate(alg_simple_simplify_trig(alg_expand(alg_copy(best)))), &w);

    alg_expr_node* e = trig_expand(alg_copy(best));
    best = keep_smaller(best, alg_copy(e), &w);
    // The tree the denominator step made, while it is the best one.
    const alg_expr_node* overOneDenominator = nullptr;
    if (alg_weighted_nodecount(e) <= kExpandComdenLimit) {
        if (mode != 0 || !alg_are_same(e, best)) e = alg_comden_recursive(e);
        overOneDenominator = e;
        best = keep_smaller(best, e, &w);
    } else {
        alg_delete(e);
    }

    // Without decimals or errors the exact copy is the tree itself, node
    // for node and flag for flag, so its combination is that of best.
    alg_expr_node* const combinedFrom =
        combined && !alg_type_is_present(best, TAG_REAL) && !alg_type_is_present(best, TAG_ERROR) ? best : nullptr;
    alg_expr_node* c = alg_exact(alg_copy(best));
    c = mode == 2 ? trig_combine_lite(c) : trig_combine(c);
    alg_expr_node* combination = combinedFrom ? alg_copy(c) : nullptr;
    // A combination that changed nothing of a tree already over one
    // denominator would only be brought over one again (the search's dearest
    // step on an answer without trigonometric functions).
    const bool settled = overOneDenominator && best == overOneDenominator && alg_are_same(c, best);
    best = keep_smaller(best, alg_copy(c), &w);
    if (!settled && alg_nodecount(c) < kCollectComdenNodes) best = keep_smaller(best, alg_comden_recursive(c), &w);
    else alg_delete(c);
    if (combination) {
        if (best == combinedFrom) *combined = combination;
        else alg_delete(combination);
    }

    if (mode != 0 || !holds_trig_family(best)) return best;
    alg_expr_node* t = alg_exact(alg_arc_trig_to_exp(alg_trig_to_exp(alg_copy(best))));
    if (alg_nodecount(t) < kExponentialComdenNodes) t = alg_comden_recursive(t);
    if (!get_complex_result_ok() && alg_type_is_present(t, TAG_COMPLEX)) {
        alg_delete(t);
        return best;
    }
    return keep_smaller(best, t, &w);
}

} // namespace

alg_expr_node* alg_simplify_trig_core(alg_expr_node* x, int mode) { return simplify_trig_search(x, mode, nullptr); }

alg_expr_node* alg_simplify_trig(alg_expr_node* x) { return alg_simplify_trig_core(x, 0); }

alg_expr_node* alg_simplify_trig_lite(alg_expr_node* x) { return alg_simplify_trig_core(x, 1); }

alg_expr_node* alg_simplify_trig_lite_lite(alg_expr_node* x) { return alg_simplify_trig_core(x, 2); }

namespace {

// A tree the trigonometric steps of the search leave to evaluation alone:
// no circular, hyperbolic or inverse function (nothing to expand, combine or
// rewrite), no complex number or infinity (nothing made inert and back), no
// decimal (the exact copy is the tree itself) and no error.
bool trig_steps_idle(const alg_expr_node* x) {
    return !alg_test_map(x, [](const alg_expr_node* n) {
        return (n->tag >= TAG_SIN && n->tag <= TAG_ARCTANH) || n->tag == TAG_COMPLEX || n->tag == TAG_IMAGINARY ||
                       n->tag == TAG_INFINITY || n->tag == TAG_INERT || n->tag == TAG_REAL || n->tag == TAG_ERROR
                   ? 1
                   : 0;
    });
}

// A factor expansion has nothing to multiply out in or rewrite: a number,
// a symbol, a symbol to a whole power, or the logarithm of a symbol, of a
// plain polynomial sum or of its absolute value.
bool nothing_to_expand_factor(const alg_expr_node* f) {
    switch (f->tag) {
    case TAG_INTEGER:
    case TAG_RATIONAL:
    case TAG_SYMBOL:
        return true;
    case TAG_POWER:
        return f->count == 2 && f->first->tag == TAG_SYMBOL && rw_second(f)->tag == TAG_INTEGER;
    case TAG_LN: {
        if (f->count != 1) return false;
        const alg_expr_node* a = f->first;
        if (a->tag == TAG_ABS && a->count == 1) a = a->first;
        return a->tag == TAG_SYMBOL || (a->tag == TAG_PLUS && alg_is_plain_polynomial(a));
    }
    default:
        return false;
    }
}

// A sum of products of such factors, each product with at most one
// logarithm: its expansion is the tree itself.
bool nothing_to_expand(const alg_expr_node* x) {
    const auto term = [](const alg_expr_node* t) {
        if (t->tag != TAG_TIMES) return nothing_to_expand_factor(t);
        int logs = 0;
        for (int i = 1; i <= t->count; ++i) {
            const alg_expr_node* f = alg_operand(t, i);
            if (!nothing_to_expand_factor(f)) return false;
            logs += f->tag == TAG_LN;
        }
        return logs <= 1;
    };
    if (x->tag != TAG_PLUS) return term(x);
    for (int i = 1; i <= x->count; ++i)
        if (!term(alg_operand(x, i))) return false;
    return true;
}

// Numbers, symbols, sums, products, powers, logarithms and absolute values
// alone, none marked for another evaluation or kept in its form; other kinds
// (an unevaluated derivative's order) may still settle when evaluated.
bool settled_kinds_only(const alg_expr_node* x) {
    return !alg_test_map(x, [](const alg_expr_node* n) {
        if (n->flags & (ALG_SUBSTITUTED | ALG_KEEP_FORM)) return 1;
        switch (n->tag) {
        case TAG_INTEGER:
        case TAG_RATIONAL:
        case TAG_SYMBOL:
        case TAG_PLUS:
        case TAG_TIMES:
        case TAG_POWER:
        case TAG_LN:
        case TAG_ABS:
            return 0;
        default:
            return 1;
        }
    });
}

// The search on such a tree: its candidates come to the tree, its
// expansion and the tree over one denominator, and the answer is the
// combination of the best of them. The trigonometric expansion (a second
// evaluation of the tree, the search's dearest step after the common
// denominator) is left out; over every such search of the answer corpus
// the two give the same tree, flags and all.
alg_expr_node* idle_trig_search(alg_expr_node* x) {
    alg_expr_node* best = alg_reevaluate(alg_simple_simplify_trig(x));
    if (rw_is_atom(best)) return trig_combine(best);
    int w = alg_weighted_nodecount(best);
    // Expansion gives a tree with nothing to multiply out back as it is,
    // which is no lighter candidate (on partial fractions' logarithms the
    // search's second dearest step).
    if (!nothing_to_expand(best))
        best = keep_smaller(best, alg_reevaluate(alg_simple_simplify_trig(alg_expand(alg_copy(best)))), &w);
    alg_expr_node* e = alg_copy(best);
    if (alg_weighted_nodecount(e) <= kExpandComdenLimit) best = keep_smaller(best, alg_comden_recursive(e), &w);
    else alg_delete(e);
    // A tree of the settled kinds has nothing for the combination to
    // rewrite and evaluates to itself.
    if (settled_kinds_only(best)) return best;
    return trig_combine(best);
}

} // namespace

alg_expr_node* alg_simplify_trig_lite_combined(alg_expr_node* x) {
    if (alg_get_evaluate_mode() != 1 && !alg_eval_hooks_set() && !rw_is_atom(x) && trig_steps_idle(x))
        return idle_trig_search(x);
    alg_expr_node* combined = nullptr;
    alg_expr_node* r = simplify_trig_search(x, 1, &combined);
    if (!combined) return trig_combine(r);
    alg_delete(r);
    return combined;
}

alg_expr_node* alg_simplify_trig_top(alg_expr_node* x) {
    if (rw_is_atom(x)) return x;
    if (x->tag >= TAG_SIN && x->tag <= TAG_ARCTANH) {
        x = alg_evaluate(x);
        set_simplify_trig_reevaluate(1);
    }
    x = alg_simplify_trig_core(x, 0);
    rw_each_operand(x, alg_simplify_trig_top);
    return x;
}
