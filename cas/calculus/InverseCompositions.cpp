#include "cas/calculus/InverseCompositions.h"

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/TrigExpand.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/OwnedNode.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"

namespace {

// Multiples beyond this stay as they are: the expansion grows with them.
constexpr int kMaxMultiple = 12;

bool ic_is_hyperbolic_inverse(int tag) { return tag == TAG_ARCSINH || tag == TAG_ARCCOSH || tag == TAG_ARCTANH; }

bool ic_is_circular_inverse(int tag) { return tag == TAG_ARCSIN || tag == TAG_ARCCOS || tag == TAG_ARCTAN; }

// t (borrowed) as k·w with w an inverse function (as inverse() tells) of an
// expression in x and k a rational number: w and k (borrowed) set.
template <typename Kind>
bool ic_multiple(const alg_expr_node* t, const alg_expr_node* x, Kind inverse, const alg_expr_node** w,
                 const alg_expr_node** k) {
    *k = nullptr;
    if (t->tag == TAG_TIMES && t->count == 2 && (t->first->tag == TAG_INTEGER || t->first->tag == TAG_RATIONAL)) {
        *k = t->first;
        t = alg_operand(t, 2);
    }
    if (!inverse(t->tag) || t->count != 1 || !alg_is_present(x, t->first)) return false;
    *w = t;
    return true;
}

// k (borrowed, null for 1) as a whole number from 2 to kMaxMultiple; 0
// otherwise.
int ic_small_multiple(const alg_expr_node* k) {
    if (!k || k->tag != TAG_INTEGER || alg_numeric_sign(k) <= 0 || alg_integer_of(k)->length > 1) return 0;
    const int n = alg_number(k);
    return n >= 2 && n <= kMaxMultiple ? n : 0;
}

// sinh(w) for w borrowed, evaluated: the evaluation writes sinh(arsinh(u))
// as u, sinh(arcosh(u)) as √(u + 1)·√(u - 1), and so on. In real mode
// arcosh(u) has values for u >= 1 only, where that product is √(u² - 1),
// whose antiderivative is the shorter.
alg_expr_node* ic_sinh(const alg_expr_node* w) {
    if (w->tag == TAG_ARCCOSH && !get_complex_result_ok()) {
        alg_expr_node* square = alg_expression_to_power(alg_copy(w->first), alg_two());
        return alg_expression_to_power(alg_expression_minus_expression(square, alg_one()), alg_half());
    }
    return alg_evaluate(alg_create_unary(TAG_SINH, alg_copy(w)));
}

// cosh(w) + s·sinh(w) (s = ±1) for w borrowed, evaluated: cosh(arsinh(u))
// is √(u² + 1), cosh(arcosh(u)) is u, and so on.
alg_expr_node* ic_exponential(const alg_expr_node* w, int s) {
    alg_expr_node* c = alg_evaluate(alg_create_unary(TAG_COSH, alg_copy(w)));
    alg_expr_node* h = ic_sinh(w);
    if (s < 0) h = alg_expression_times_expression(alg_minus_one(), h);
    return alg_expression_plus_expression(c, h);
}

// e^g (g borrowed) with the terms k·w of g written as (cosh(w) + sinh(w))^k;
// null when g has none.
alg_expr_node* ic_power_of_e(const alg_expr_node* g, const alg_expr_node* x) {
    OwnedNode rest(alg_zero());
    OwnedNode factors(alg_one());
    bool found = false;
    const int n = g->tag == TAG_PLUS ? g->count : 1;
    for (int i = 1; i <= n; ++i) {
        const alg_expr_node* t = g->tag == TAG_PLUS ? alg_operand(g, i) : g;
        const alg_expr_node* w = nullptr;
        const alg_expr_node* k = nullptr;
        if (!ic_multiple(t, x, ic_is_hyperbolic_inverse, &w, &k)) {
            rest.reset(alg_expression_plus_expression(rest.release(), alg_copy(t)));
            continue;
        }
        alg_expr_node* base = ic_exponential(w, 1);
        alg_expr_node* power = k ? alg_expression_to_power(base, alg_copy(k)) : base;
        if (ic_small_multiple(k)) power = alg_expand(power);
        factors.reset(alg_expression_times_expression(factors.release(), power));
        found = true;
    }
    if (!found) return nullptr;
    return alg_expression_times_expression(alg_expression_to_power(alg_e(), rest.release()), factors.release());
}

// sinh, cosh or tanh (tag) of n·w: from E = (cosh(w) + sinh(w))^n and
// 1/E = (cosh(w) - sinh(w))^n, expanded.
alg_expr_node* ic_hyperbolic(int tag, const alg_expr_node* w, int n) {
    auto power = [&](int s) {
        return alg_expand(alg_expression_to_power(ic_exponential(w, s), alg_from_long(n)));
    };
    alg_expr_node* sum = alg_expression_plus_expression(power(1), power(-1));
    alg_expr_node* difference = alg_expression_minus_expression(power(1), power(-1));
    if (tag == TAG_TANH) return alg_expression_divided_by_expression(difference, sum);
    alg_expr_node* keep = tag == TAG_COSH ? sum : difference;
    alg_delete(tag == TAG_COSH ? difference : sum);
    return alg_expand(alg_expression_times_expression(alg_half(), keep));
}

// e (borrowed, its operands already rewritten) rewritten, or null.
alg_expr_node* ic_node(const alg_expr_node* e, const alg_expr_node* x) {
    if (e->tag == TAG_POWER && e->count == 2 && e->first->tag == TAG_E) return ic_power_of_e(alg_operand(e, 2), x);
    if (e->count != 1) return nullptr;
    const alg_expr_node* w = nullptr;
    const alg_expr_node* k = nullptr;
    if (e->tag == TAG_SINH || e->tag == TAG_COSH || e->tag == TAG_TANH) {
        if (!ic_multiple(e->first, x, ic_is_hyperbolic_inverse, &w, &k)) return nullptr;
        const int n = ic_small_multiple(k);
        return n ? ic_hyperbolic(e->tag, w, n) : nullptr;
    }
    if (e->tag == TAG_SIN || e->tag == TAG_COS || e->tag == TAG_TAN) {
        if (!ic_multiple(e->first, x, ic_is_circular_inverse, &w, &k) || !ic_small_multiple(k)) return nullptr;
        alg_expr_node* r = trig_expand_util(alg_copy(e));
        if (r && r->tag != TAG_ERROR && !alg_is_present(w, r)) return r;
        alg_delete(r);
    }
    return nullptr;
}

// e (consumed) with its compositions rewritten, innermost first; nodes
// above a change lose their final mark so that they are evaluated again.
alg_expr_node* ic_rewrite(alg_expr_node* e, const alg_expr_node* x, bool* changed) {
    if (alg_is_leaf(e) || !alg_is_present(x, e)) return e;
    bool below = false;
    e->first = ic_rewrite(e->first, x, &below);
    for (alg_link_node* c = e->rest; c; c = c->next) c->operand = ic_rewrite(c->operand, x, &below);
    if (below) {
        e->flags = static_cast<uint8_t>(e->flags & ~ALG_FINAL);
        *changed = true;
    }
    if (alg_expr_node* r = ic_node(e, x)) {
        alg_delete(e);
        *changed = true;
        return r;
    }
    return e;
}

// u (borrowed) at x = at (borrowed), evaluated and approximated.
alg_expr_node* ic_at(const alg_expr_node* u, const alg_expr_node* x, const alg_expr_node* at) {
    alg_expr_node* v = alg_copy(u);
    alg_simple_subst_and_eval(&v, x, at);
    return alg_approximate(v);
}

// Whether v (borrowed, a value of the argument) lies in the real domain of
// the inverse function tag.
bool ic_in_domain(int tag, const alg_expr_node* v) {
    if (alg_is_infinity(v)) return tag == TAG_ARCCOSH;
    if (!alg_is_number_tag(v) || v->tag == TAG_COMPLEX) return false;
    OwnedNode one(alg_one());
    OwnedNode minusOne(alg_minus_one());
    const int above = alg_numeric_compare(v, minusOne.get()); // 0 or 1: v >= -1
    const int below = alg_numeric_compare(v, one.get());      // 0 or 2: v <= 1
    if (tag == TAG_ARCCOSH) return below == 0 || below == 1;
    return (above == 0 || above == 1) && (below == 0 || below == 2);
}

// Whether each bounded inverse function in e (borrowed) has a linear
// argument inside its domain at lo and at hi.
bool ic_real_between(const alg_expr_node* e, const alg_expr_node* x, const alg_expr_node* lo,
                     const alg_expr_node* hi) {
    if (alg_is_leaf(e) || !alg_is_present(x, e)) return true;
    if (!ic_real_between(e->first, x, lo, hi)) return false;
    for (const alg_link_node* c = e->rest; c; c = c->next)
        if (!ic_real_between(c->operand, x, lo, hi)) return false;
    const bool bounded = e->tag == TAG_ARCSIN || e->tag == TAG_ARCCOS || e->tag == TAG_ARCTANH || e->tag == TAG_ARCCOSH;
    if (!bounded || e->count != 1) return true;
    const alg_expr_node* u = e->first;
    // Linear: u - (u(1) - u(0))·x - u(0) is 0, so the values at the bounds
    // enclose all the others.
    OwnedNode zero(alg_zero());
    OwnedNode one(alg_one());
    OwnedNode b(alg_copy(u));
    {
        alg_expr_node* p = b.release();
        alg_simple_subst_and_eval(&p, x, zero.get());
        b.reset(p);
    }
    OwnedNode a(alg_copy(u));
    {
        alg_expr_node* p = a.release();
        alg_simple_subst_and_eval(&p, x, one.get());
        a.reset(alg_evaluate(alg_expression_minus_expression(p, alg_copy(b.get()))));
    }
    OwnedNode rest(alg_evaluate(alg_expression_minus_expression(
        alg_copy(u), alg_expression_plus_expression(alg_expression_times_expression(a.release(), alg_copy(x)),
                                                    b.release()))));
    if (!alg_is_numeric_zero(rest.get())) return false;
    OwnedNode atLo(ic_at(u, x, lo));
    OwnedNode atHi(ic_at(u, x, hi));
    return ic_in_domain(e->tag, atLo.get()) && ic_in_domain(e->tag, atHi.get());
}

} // namespace

bool alg_inverse_arguments_real_between(const alg_expr_node* f, const alg_expr_node* x, const alg_expr_node* lo,
                                        const alg_expr_node* hi) {
    return ic_real_between(f, x, lo, hi);
}

alg_expr_node* alg_expand_inverse_compositions(const alg_expr_node* f, const alg_expr_node* x) {
    if (!alg_type_is_present3(f, TAG_ARCSINH, TAG_ARCCOSH, TAG_ARCTANH) &&
        !alg_type_is_present3(f, TAG_ARCSIN, TAG_ARCCOS, TAG_ARCTAN))
        return nullptr;
    bool changed = false;
    alg_expr_node* r = ic_rewrite(alg_copy(f), x, &changed);
    if (!changed) {
        alg_delete(r);
        return nullptr;
    }
    return alg_evaluate(r);
}
