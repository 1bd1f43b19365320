// (a·cos(v) + b·sin(v))/√(sin(2v)) for v linear in x. With
// sin(2v) = 1 − (sin v − cos v)² = (sin v + cos v)² − 1 the numerator splits
// into α(cos v + sin v) + β(cos v − sin v), whose two parts are the
// derivatives of arcsin(sin v − cos v) and ln(sin v + cos v + √(sin 2v)).
// No substitution of the search reaches these forms.
#include "cas/algebra/Expansion.h"
#include "cas/calculus/AntiderivativeCheck.h"
#include "cas/calculus/IntegrateEngine.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"

namespace {

// The factor sin(w)^(-1/2) of a product, w linear in x; null when absent.
const alg_expr_node* dsr_root_factor(const alg_expr_node* f, const alg_expr_node* x) {
    if (f->tag != TAG_TIMES) return nullptr;
    const alg_expr_node* found = nullptr;
    for (int i = 1; i <= f->count; ++i) {
        const alg_expr_node* p = alg_operand(f, i);
        if (p->tag != TAG_POWER || p->count != 2 || !alg_is_minus_half(alg_operand(p, 2))) continue;
        const alg_expr_node* s = p->first;
        if (s->tag != TAG_SIN || s->count != 1 || !int_has_x(s, x)) continue;
        if (found) return nullptr;
        found = p;
    }
    if (!found) return nullptr;
    alg_expr_node* slope = nullptr;
    if (!int_linear_slope(found->first->first, x, &slope)) return nullptr;
    alg_delete(slope);
    return found;
}

// n (borrowed) with cos(v) and sin(v) given the values c and s.
alg_expr_node* dsr_at(const alg_expr_node* n, const alg_expr_node* cv, const alg_expr_node* sv, int c, int s) {
    alg_expr_node* e = alg_copy(n);
    alg_expr_node* cw = int_number(c);
    alg_expr_node* sw = int_number(s);
    alg_simple_subst_and_eval(&e, cv, cw);
    alg_simple_subst_and_eval(&e, sv, sw);
    alg_delete(cw);
    alg_delete(sw);
    return e;
}

} // namespace

alg_expr_node* alg_integrate_double_sine_root(const alg_expr_node* f, const alg_expr_node* x) {
    const alg_expr_node* root = dsr_root_factor(f, x);
    if (!root) return nullptr;
    // The numerator: f times √(sin(2v)).
    alg_expr_node* n = alg_expand(int_times(alg_copy(f), int_pow(alg_copy(root->first), alg_half())));
    alg_expr_node* v = alg_expand(int_div(alg_copy(root->first->first), alg_two()));
    alg_expr_node* cv = int_fn(TAG_COS, alg_copy(v));
    alg_expr_node* sv = int_fn(TAG_SIN, alg_copy(v));
    alg_expr_node* a = dsr_at(n, cv, sv, 1, 0);
    alg_expr_node* b = dsr_at(n, cv, sv, 0, 1);
    alg_expr_node* r = nullptr;
    // n must be exactly a·cos(v) + b·sin(v) with a, b free of x.
    alg_expr_node* gap = alg_expand(int_minus(alg_copy(n), int_plus(int_times(alg_copy(a), alg_copy(cv)),
                                                                     int_times(alg_copy(b), alg_copy(sv)))));
    if (int_is_zero(gap) && !int_has_x(a, x) && !int_has_x(b, x) && !(int_is_zero(a) && int_is_zero(b))) {
        alg_expr_node* slope = nullptr;
        int_linear_slope(v, x, &slope);
        alg_expr_node* alpha = int_div(int_plus(alg_copy(a), alg_copy(b)), alg_two());
        alg_expr_node* beta = int_div(int_minus(alg_copy(a), alg_copy(b)), alg_two());
        alg_expr_node* arc = int_fn(TAG_ARCSIN, int_minus(alg_copy(sv), alg_copy(cv)));
        alg_expr_node* log =
            int_ln_abs(int_plus(int_plus(alg_copy(sv), alg_copy(cv)), int_pow(alg_copy(root->first), alg_half())));
        r = int_div(int_plus(int_times(alpha, arc), int_times(beta, log)), slope);
        if (!alg_antiderivative_fits(r, f, x)) {
            alg_delete(r);
            r = nullptr;
        }
    }
    alg_delete(gap);
    alg_delete(a);
    alg_delete(b);
    alg_delete(cv);
    alg_delete(sv);
    alg_delete(v);
    alg_delete(n);
    return r;
}
