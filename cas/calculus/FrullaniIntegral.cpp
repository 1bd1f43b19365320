#include "cas/calculus/FrullaniIntegral.h"

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/calculus/LimitEngine.h"
#include "cas/calculus/LimitMain.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/OwnedNode.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"

namespace {

// A term c·H of the integrand times x: c free of x, H the one factor that
// holds it.
struct Term {
    OwnedNode c;
    const alg_expr_node* h = nullptr;
};

bool fr_split(const alg_expr_node* t, const alg_expr_node* x, Term* out) {
    out->c.reset(alg_one());
    if (t->tag != TAG_TIMES) {
        out->h = t;
        return alg_is_present(x, t);
    }
    for (int i = 1; i <= t->count; ++i) {
        const alg_expr_node* f = alg_operand(t, i);
        if (!alg_is_present(x, f)) {
            out->c.reset(alg_expression_times_expression(out->c.release(), alg_copy(f)));
        } else if (!out->h) {
            out->h = f;
        } else {
            return false;
        }
    }
    return out->h != nullptr;
}

// Whether c (borrowed) is a real number other than 0, or its sign when
// positive is asked.
int fr_real(const alg_expr_node* c, bool positive = false) {
    OwnedNode v(alg_approximate(alg_copy(c)));
    if (!v || (v->tag != TAG_REAL && v->tag != TAG_INTEGER && v->tag != TAG_RATIONAL)) return 0;
    return positive ? alg_numeric_sign(v.get()) > 0 : alg_numeric_sign(v.get()) != 0;
}

// The real k other than 0 of the one linear form k·x (or x) that holds every x
// of h; false when x stands in any other way, or k is no such number.
bool fr_scale(const alg_expr_node* h, const alg_expr_node* x, OwnedNode* k) {
    if (alg_are_same(h, x)) {
        if (!*k) {
            k->reset(alg_one());
            return true;
        }
        return alg_is_numeric_one(k->get());
    }
    if (h->tag == TAG_TIMES && h->count == 2) {
        const alg_expr_node* a = h->first;
        const alg_expr_node* b = alg_operand(h, 2);
        const alg_expr_node* c = alg_are_same(b, x) ? a : alg_are_same(a, x) ? b : nullptr;
        if (c && !alg_is_present(x, c)) {
            if (!*k) {
                if (!fr_real(c)) return false;
                k->reset(alg_copy(c));
                return true;
            }
            return alg_compare(k->get(), c) == 0;
        }
    }
    if (alg_is_leaf(h)) return true;
    for (int i = 1; i <= h->count; ++i)
        if (alg_is_present(x, alg_operand(h, i)) && !fr_scale(alg_operand(h, i), x, k)) return false;
    return true;
}

// The limit of h (borrowed) at +inf, null where the engine finds none.
alg_expr_node* fr_limit_at_infinity(const alg_expr_node* h, const alg_expr_node* x) {
    alg_expr_node* node = alg_create_tagged(TAG_LIM, 0);
    alg_append(node, alg_copy(h));
    alg_append(node, alg_copy(x));
    alg_append(node, alg_infinity());
    alg_expr_node* r = alg_limit_main(node);
    if (!r || alg_type_is_present(r, TAG_LIM) || alg_is_failure_marker(r) || alg_type_is_present(r, TAG_ERROR) ||
        alg_limit_has_infinity(r) || alg_is_present(x, r)) {
        alg_delete(r);
        return nullptr;
    }
    return r;
}

} // namespace

alg_expr_node* alg_frullani_integral(const alg_expr_node* node) {
    if (!node || node->tag != TAG_INTEGRAL || node->count != 4) return nullptr;
    const alg_expr_node* x = alg_operand(node, 2);
    const alg_expr_node* lo = alg_operand(node, 3);
    const alg_expr_node* hi = alg_operand(node, 4);
    int sign = 0;
    if (alg_is_numeric_zero(lo) && alg_is_infinity(hi)) sign = 1;
    if (alg_is_infinity(lo) && alg_is_numeric_zero(hi)) sign = -1;
    if (!sign || x->tag != TAG_SYMBOL) return nullptr;
    OwnedNode g(alg_expand(alg_evaluate(alg_expression_times_expression(alg_copy(node->first), alg_copy(x)))));
    if (!g || g->tag != TAG_PLUS || g->count != 2) return nullptr;
    Term t1, t2;
    if (!fr_split(g->first, x, &t1) || !fr_split(alg_operand(g.get(), 2), x, &t2)) return nullptr;
    // c·(h(a·x) - h(b·x)): the coefficients cancel.
    OwnedNode sum(alg_expression_plus_expression(alg_copy(t1.c.get()), alg_copy(t2.c.get())));
    if (!alg_is_numeric_zero(sum.get())) return nullptr;
    OwnedNode a, b;
    if (!fr_scale(t1.h, x, &a) || !fr_scale(t2.h, x, &b) || !a || !b || alg_compare(a.get(), b.get()) == 0)
        return nullptr;
    // One function f = h(a·x): the second term is f(r·x), r = b/a > 0, and
    // the value (f(0) - f(inf))·ln(r).
    OwnedNode r(alg_expression_divided_by_expression(b.release(), a.release()));
    if (!fr_real(r.get(), true)) return nullptr;
    OwnedNode moved(alg_evaluate(
        apply_safe_subst(alg_copy(t1.h), x, alg_expression_times_expression(alg_copy(r.get()), alg_copy(x)))));
    if (!moved || alg_compare(moved.get(), t2.h) != 0) return nullptr;
    OwnedNode at0(alg_evaluate(apply_safe_subst(alg_copy(t1.h), x, alg_zero())));
    if (!at0 || alg_type_is_present(at0.get(), TAG_ERROR) || alg_limit_has_infinity(at0.get())) return nullptr;
    // The cosine keeps turning at infinity, about a mean of 0.
    const bool wave = t1.h->tag == TAG_COS || t1.h->tag == TAG_SIN;
    OwnedNode atInf(wave ? alg_zero() : fr_limit_at_infinity(t1.h, x));
    if (!atInf) return nullptr;
    alg_expr_node* ratio = r.release();
    alg_expr_node* value = alg_expression_times_expression(
        alg_expression_times_expression(t1.c.release(), alg_expression_minus_expression(at0.release(), atInf.release())),
        alg_evaluate(alg_create_unary(TAG_LN, ratio)));
    return sign > 0 ? value : alg_expression_times_expression(alg_minus_one(), value);
}
