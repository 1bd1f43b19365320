// The limit of a difference c·f(A) - c·f(B) of one function at two
// arguments by the mean value theorem: it equals c·(A - B)·f'(ξ) for some ξ
// between A and B. Where A and B tend to a finite L at which f' has a
// limit D, the difference behaves as D·c·(A - B); where they tend to an
// infinity and f' is bounded (sine, cosine), a vanishing c·(A - B) makes
// it vanish, and a finite one makes it behave as c·(A - B)·f'(B).
// e^x (sin(1/x + e^-x) - sin(1/x + e^-x^2)) is 1 this way.
#include "cas/calculus/Derivative.h"
#include "cas/calculus/LimitEngine.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/algebra/Builders.h"

namespace {

int lm_count(const alg_expr_node* t) { return t->tag == TAG_TIMES ? t->count : 1; }

const alg_expr_node* lm_factor(const alg_expr_node* t, int i) { return t->tag == TAG_TIMES ? alg_operand(t, i) : t; }

// The product of the factors of t (borrowed) but the i-th.
alg_expr_node* lm_others(const alg_expr_node* t, int i) {
    alg_expr_node* r = alg_one();
    for (int j = 1; j <= lm_count(t); ++j)
        if (j != i) r = alg_expression_times_expression(r, alg_copy(lm_factor(t, j)));
    return r;
}

// g and h are f(A) and f(B): nodes of one tag whose operands agree but for
// one that holds x, the others free of x. Its index, or 0.
int lm_differing_operand(const alg_expr_node* g, const alg_expr_node* h, const alg_expr_node* x) {
    if (alg_is_leaf(g) || g->tag != h->tag || g->count != h->count || g->count == 0) return 0;
    int differing = 0;
    for (int i = 1; i <= g->count; ++i) {
        const alg_expr_node* p = alg_operand(g, i);
        const alg_expr_node* q = alg_operand(h, i);
        if (alg_compare(p, q) == 0 && !alg_contains_var(p, x)) continue;
        if (differing || !alg_contains_var(p, x) || !alg_contains_var(q, x)) return 0;
        differing = i;
    }
    return differing;
}

// e (borrowed) with its i-th operand replaced by y.
alg_expr_node* lm_with_operand(const alg_expr_node* e, int i, const alg_expr_node* y) {
    alg_expr_node* r = alg_create_tagged(e->tag, 0);
    for (int j = 1; j <= e->count; ++j) alg_append(r, alg_copy(j == i ? y : alg_operand(e, j)));
    return r;
}

bool lm_finite(const alg_expr_node* l) { return !alg_limit_unusable(l) && !alg_limit_has_infinity(l); }

} // namespace

alg_expr_node* alg_limit_mean_value(const alg_expr_node* s, const alg_expr_node* x, const alg_expr_node* a,
                                    const alg_expr_node* d, int depth, int pass) {
    if (s->tag != TAG_PLUS || s->count != 2 || alg_type_is_present(s, TAG_COMPLEX)) return nullptr;
    const alg_expr_node* t1 = s->first;
    const alg_expr_node* t2 = alg_operand(s, 2);
    // t1 + t2 = c·(f(A) - f(B)) with c the other factors of t1.
    int i1 = 0, i2 = 0, slot = 0;
    alg_expr_node* c = nullptr;
    for (int i = 1; i <= lm_count(t1) && !slot; ++i) {
        for (int j = 1; j <= lm_count(t2) && !slot; ++j) {
            const int k = lm_differing_operand(lm_factor(t1, i), lm_factor(t2, j), x);
            if (!k) continue;
            alg_expr_node* c1 = lm_others(t1, i);
            alg_expr_node* sum = alg_expression_plus_expression(alg_copy(c1), lm_others(t2, j));
            const bool opposite = alg_is_numeric_zero(sum);
            alg_delete(sum);
            if (opposite) {
                i1 = i;
                i2 = j;
                slot = k;
                c = c1;
            } else {
                alg_delete(c1);
            }
        }
    }
    if (!slot || !alg_limit_depth_left(depth + 1)) {
        alg_delete(c);
        return nullptr;
    }
    const alg_expr_node* g = lm_factor(t1, i1);
    const alg_expr_node* A = alg_operand(g, slot);
    const alg_expr_node* B = alg_operand(lm_factor(t2, i2), slot);
    alg_expr_node* la = alg_limit_of_copy(A, x, a, d, depth + 1, pass);
    alg_expr_node* lb = alg_limit_of_copy(B, x, a, d, depth + 1, pass);
    const bool together = !alg_limit_unusable(la) && !alg_limit_unusable(lb) && !alg_contains_var(la, x) &&
                          !alg_has_cos_or_sin_infinity(la) && alg_compare(la, lb) == 0;
    alg_delete(lb);
    if (!together) {
        alg_delete(la);
        alg_delete(c);
        return nullptr;
    }
    // k = lim c·(A - B).
    alg_expr_node* gap = alg_expression_times_expression(
        c, alg_expression_minus_expression(alg_copy(A), alg_copy(B)));
    alg_expr_node* k = alg_limit_dispatch(gap, alg_copy(x), alg_copy(a), alg_copy(d), depth + 1, pass);
    if (alg_limit_unusable(k) || alg_has_cos_or_sin_infinity(k)) {
        alg_delete(k);
        alg_delete(la);
        return nullptr;
    }
    alg_expr_node* y = alg_tentative_var(s);
    if (!y || y->tag == TAG_ERROR) {
        alg_delete(y);
        alg_delete(k);
        alg_delete(la);
        return nullptr;
    }
    ScopedRestore release([y] { alg_del_tentative_var(y); });
    alg_expr_node* df = alg_derivative(alg_evaluate(lm_with_operand(g, slot, y)), y);
    alg_expr_node* result = nullptr;
    if (!alg_type_is_present(df, TAG_DIFF)) {
        if (alg_limit_has_infinity(la)) {
            // Far out f' must be bounded (sine, cosine): a vanishing c·(A -
            // B) makes the difference vanish. A finite k where A - B
            // vanishes and f'' is bounded too makes f'(ξ) - f'(B) vanish, so
            // that the difference behaves as k·f'(B), which may oscillate.
            if (has_limited_range(df, y, la, d)) {
                if (alg_is_numeric_zero(k)) {
                    result = alg_zero();
                } else if (lm_finite(k)) {
                    alg_expr_node* d2f = alg_derivative(alg_copy(df), y);
                    alg_expr_node* gap = alg_limit_of_copy(alg_evaluate(alg_expression_minus_expression(
                                                               alg_copy(A), alg_copy(B))),
                                                           x, a, d, depth + 1, pass);
                    if (has_limited_range(d2f, y, la, d) && !alg_limit_unusable(gap) && alg_is_numeric_zero(gap)) {
                        alg_expr_node* near = apply_safe_subst(alg_copy(df), y, B);
                        result = alg_limit_dispatch(alg_expression_times_expression(alg_copy(k), near), alg_copy(x),
                                                    alg_copy(a), alg_copy(d), depth + 1, pass);
                        if (alg_limit_unusable(result)) {
                            alg_delete(result);
                            result = nullptr;
                        }
                    }
                    alg_delete(gap);
                    alg_delete(d2f);
                }
            }
        } else {
            // f'(ξ) tends to D, the two-sided limit of f' at L.
            alg_expr_node* D = alg_limit_dispatch_topmost(alg_copy(df), alg_copy(y), alg_copy(la), alg_zero(), 0);
            const bool usable = lm_finite(D) && !alg_contains_var(D, y) && !alg_contains_var(D, x) &&
                                !alg_type_is_present(D, TAG_COMPLEX);
            if (usable && lm_finite(k)) {
                result = alg_limit_result_eval(alg_expression_times_expression(alg_copy(D), alg_copy(k)));
            } else if (usable && alg_limit_is_infinity(k)) {
                const int sign = alg_limit_sign_of(D);
                if (sign == 1 || sign == -1)
                    result = alg_limit_signed_infinity(alg_expression_times_expression(alg_copy(D), alg_copy(k)));
            }
            alg_delete(D);
        }
    }
    alg_delete(df);
    alg_delete(k);
    alg_delete(la);
    return result;
}
