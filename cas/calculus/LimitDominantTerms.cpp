#include "cas/calculus/LimitDominantTerms.h"

#include <utility>

#include "cas/algebra/Builders.h"
#include "cas/calculus/LimitEngine.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/OwnedNode.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"

namespace {

// Sums of more terms, and larger expressions, are left alone: each term
// tried costs a limit.
constexpr int kMaxTerms = 6;
constexpr int kMaxNodes = 200;

// The limit of e (consumed) at +infinity, taken afresh.
alg_expr_node* ldt_limit(alg_expr_node* e, const alg_expr_node* x) {
    return alg_limit_dispatch_topmost(e, alg_copy(x), alg_infinity(), alg_minus_one(), 0);
}

// A limit that is a finite positive number.
bool ldt_positive(const alg_expr_node* l) {
    if (alg_limit_unusable(l) || alg_limit_has_infinity(l)) return false;
    alg_expr_node* v = alg_approximate(alg_copy(l));
    const bool positive = alg_limit_sign_of(v) == 1;
    alg_delete(v);
    return positive;
}

// t (borrowed) positive for large x: its limit is +infinity or positive,
// or it vanishes with signum(t) tending to 1.
bool ldt_positive_term(const alg_expr_node* t, const alg_expr_node* x) {
    OwnedNode l(ldt_limit(alg_copy(t), x));
    if (alg_limit_unusable(l.get()) || alg_has_cos_or_sin_infinity(l.get())) return false;
    if (alg_is_infinity(l.get()) || ldt_positive(l.get())) return true;
    if (!alg_is_numeric_zero(l.get())) return false;
    OwnedNode s(ldt_limit(alg_create_unary(TAG_SIGNUM, alg_copy(t)), x));
    return s && alg_is_numeric_one(s.get());
}

// s/t for the sum s and its term t (borrowed): each term over t.
alg_expr_node* ldt_ratio(const alg_expr_node* s, const alg_expr_node* t) {
    alg_expr_node* r = alg_zero();
    for (int k = 1; k <= s->count; ++k)
        r = alg_expression_plus_expression(
            r, alg_expression_divided_by_expression(alg_copy(alg_operand(s, k)), alg_copy(t)));
    return r;
}

// The index of a dominant term of the sum s (borrowed): s over it tends to
// a positive number, given in *ratio; with positiveTerm the term must also
// be positive (a power with an exponent that is not whole is split). 0
// when none is.
int ldt_dominant(const alg_expr_node* s, const alg_expr_node* x, bool positiveTerm, OwnedNode* ratio) {
    for (int j = 1; j <= s->count; ++j) {
        const alg_expr_node* t = alg_operand(s, j);
        OwnedNode l(ldt_limit(ldt_ratio(s, t), x));
        if (ldt_positive(l.get()) && (!positiveTerm || ldt_positive_term(t, x))) {
            *ratio = std::move(l);
            return j;
        }
    }
    return 0;
}

// The limit of (s/t)^v where s/t tends to the positive r (all borrowed; v
// null for 1): r^w where v tends to a finite w, by continuity; otherwise
// (1^infinity) the limit of the power itself.
alg_expr_node* ldt_ratio_power(const alg_expr_node* s, const alg_expr_node* t, const alg_expr_node* v,
                               const alg_expr_node* r, const alg_expr_node* x) {
    if (!v) return alg_copy(r);
    OwnedNode w(alg_contains_var(v, x) ? ldt_limit(alg_copy(v), x) : alg_copy(v));
    if (alg_limit_unusable(w.get()) || alg_has_cos_or_sin_infinity(w.get())) return nullptr;
    if (!alg_limit_has_infinity(w.get())) return alg_limit_result_eval(alg_expression_to_power(alg_copy(r), w.release()));
    return ldt_limit(alg_expression_to_power(ldt_ratio(s, t), alg_copy(v)), x);
}

// t^v (borrowed). For t = b^g with b a positive number the exponents
// multiply: the variable is real on the way to infinity, though complex
// results may be allowed.
alg_expr_node* ldt_power(const alg_expr_node* t, const alg_expr_node* v) {
    if (t->tag == TAG_POWER && t->count == 2 && (t->first->tag == TAG_E || alg_is_positive_real_nonzero(t->first)))
        return alg_expression_to_power(alg_copy(t->first),
                                       alg_expression_times_expression(alg_copy(alg_operand(t, 2)), alg_copy(v)));
    return alg_expression_to_power(alg_copy(t), alg_copy(v));
}

// The factors of f (borrowed) as a list, powers of products (c·S)^v with c
// a positive number split into c^v and S^v, so that the sum S stands alone
// under its power ((3^n + 2^n)/2)^(1/n)).
alg_expr_node* ldt_factors(const alg_expr_node* f, const alg_expr_node* x) {
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    const int n = f->tag == TAG_TIMES ? f->count : 1;
    for (int i = 1; i <= n; ++i) {
        const alg_expr_node* factor = f->tag == TAG_TIMES ? alg_operand(f, i) : f;
        const bool split = factor->tag == TAG_POWER && factor->count == 2 && factor->first->tag == TAG_TIMES;
        if (!split) {
            alg_append(list, alg_copy(factor));
            continue;
        }
        const alg_expr_node* base = factor->first;
        const alg_expr_node* v = alg_operand(factor, 2);
        OwnedNode c(alg_one());
        OwnedNode rest(alg_one());
        for (int j = 1; j <= base->count; ++j) {
            const alg_expr_node* b = alg_operand(base, j);
            if (alg_contains_var(b, x))
                rest.reset(alg_expression_times_expression(rest.release(), alg_copy(b)));
            else
                c.reset(alg_expression_times_expression(c.release(), alg_copy(b)));
        }
        if (alg_is_numeric_one(c.get()) || !ldt_positive(c.get())) {
            alg_append(list, alg_copy(factor));
            continue;
        }
        alg_append(list, alg_expression_to_power(c.release(), alg_copy(v)));
        alg_append(list, alg_expression_to_power(rest.release(), alg_copy(v)));
    }
    return list;
}

// ln(S)^v for a sum S with a dominant term t (factor borrowed, v free of
// x): ln(S) = ln(t) (1 + ln(S/t)/ln(t)), where ln(S/t) tends to a number
// and ln(t) to an infinity, so that the second factor tends to 1 and
// ln(t)^v stands for the factor (ln(x + e^(2x)) behaves as 2x). The same
// for log. Null for any other factor.
alg_expr_node* ldt_logarithm(const alg_expr_node* factor, const alg_expr_node* x) {
    const bool power = factor->tag == TAG_POWER && factor->count == 2;
    const alg_expr_node* lg = power ? factor->first : factor;
    const alg_expr_node* v = power ? alg_operand(factor, 2) : nullptr;
    if ((lg->tag != TAG_LN && lg->tag != TAG_LOG) || lg->count != 1 || (v && alg_contains_var(v, x))) return nullptr;
    const alg_expr_node* s = lg->first;
    if (s->tag != TAG_PLUS || s->count > kMaxTerms || !alg_contains_var(s, x)) return nullptr;
    OwnedNode r;
    const int j = ldt_dominant(s, x, true, &r);
    if (!j) return nullptr;
    alg_expr_node* lt = alg_evaluate(alg_create_unary(lg->tag, alg_copy(alg_operand(s, j))));
    OwnedNode l(ldt_limit(alg_copy(lt), x));
    if (alg_limit_unusable(l.get()) || !alg_limit_is_infinity(l.get()) || alg_is_null_infinity(l.get())) {
        alg_delete(lt);
        return nullptr;
    }
    return v ? alg_expression_to_power(lt, alg_copy(v)) : lt;
}

} // namespace

alg_expr_node* alg_limit_by_dominant_terms(const alg_expr_node* f, const alg_expr_node* x) {
    if (alg_nodecount(f) > kMaxNodes) return nullptr;
    OwnedNode g(alg_one());
    OwnedNode product(alg_one());
    bool split = false;
    OwnedNode factors(ldt_factors(f, x));
    for (int i = 1; i <= factors->count; ++i) {
        const alg_expr_node* factor = alg_operand(factors.get(), i);
        if (alg_expr_node* lt = ldt_logarithm(factor, x)) {
            g.reset(alg_expression_times_expression(g.release(), lt));
            split = true;
            continue;
        }
        const bool power = factor->tag == TAG_POWER && factor->count == 2;
        const alg_expr_node* s = power ? factor->first : factor;
        const alg_expr_node* v = power ? alg_operand(factor, 2) : nullptr;
        OwnedNode r;
        int j = 0;
        if (s->tag == TAG_PLUS && s->count <= kMaxTerms && alg_contains_var(s, x))
            j = ldt_dominant(s, x, v && v->tag != TAG_INTEGER, &r);
        if (!j) {
            g.reset(alg_expression_times_expression(g.release(), alg_copy(factor)));
            continue;
        }
        // S^v = t^v (S/t)^v, the second factor tending to a positive number.
        const alg_expr_node* t = alg_operand(s, j);
        OwnedNode l(ldt_ratio_power(s, t, v, r.get(), x));
        if (!ldt_positive(l.get())) return nullptr;
        product.reset(alg_expression_times_expression(product.release(), l.release()));
        alg_expr_node* tv = v ? ldt_power(t, v) : alg_copy(t);
        g.reset(alg_expression_times_expression(g.release(), tv));
        split = true;
    }
    if (!split) return nullptr;
    OwnedNode rest(ldt_limit(g.release(), x));
    if (alg_limit_unusable(rest.get()) || alg_has_cos_or_sin_infinity(rest.get())) return nullptr;
    return alg_limit_result_eval(alg_expression_times_expression(rest.release(), product.release()));
}
