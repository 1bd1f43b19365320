// abs, signum and the integer parts (int, intg, frac) near a limit point:
// where the sign or the integer part of the argument is settled beside the
// point, the function is replaced by its value there (or by the argument
// with that sign), so that what is left is continuous.
#include "cas/algebra/Builders.h"
#include "cas/algebra/ExpressionCompare.h"
#include "cas/calculus/Derivative.h"
#include "cas/calculus/LimitEngine.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BcdReals.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"

namespace {

// The sign of u'(a)*d: 1, -1, 0, or 2 when it cannot be told (u borrowed).
// Positive means that u reaches its value at the point from above.
int lai_approach(const alg_expr_node* u, const alg_expr_node* x, const alg_expr_node* a, const alg_expr_node* d) {
    alg_expr_node* du = apply_safe_subst(alg_derivativeABS(alg_copy(u), x), x, a);
    alg_expr_node* s = alg_limit_result_eval(alg_expression_times_expression(du, alg_copy(d)));
    int r = 2;
    if (s && s->tag != TAG_ERROR && !alg_is_failure_marker(s)) {
        if (alg_is_numeric_zero(s))
            r = 0;
        else if (alg_is_positive_real_nonzero(s))
            r = 1;
        else if (alg_is_negative_real(s))
            r = -1;
    }
    alg_delete(s);
    return r;
}

// The operands of f (consumed) rewritten by rule, then f evaluated.
template <typename Rule>
alg_expr_node* lai_operands(alg_expr_node* f, Rule rule) {
    alg_check_stack();
    f->first = rule(f->first);
    for (alg_link_node* cell = f->rest; cell; cell = cell->next) cell->operand = rule(cell->operand);
    f->flags = static_cast<uint8_t>(f->flags & ~ALG_FINAL);
    return alg_limit_result_eval(f);
}

bool lai_is_log_of_abs(const alg_expr_node* f) {
    return (f->tag == TAG_LN || f->tag == TAG_LOG) && f->count >= 1 &&
           alg_operand(f, f->count)->tag == TAG_ABS && alg_operand(f, f->count)->count == 1;
}

// 1 when the real number e is a whole number, 0 when it is not, -1 when it
// has no real value.
int lai_whole(const alg_expr_node* e) {
    int failed = 0;
    const obcd v = alg_approx_value(e, &failed);
    if (failed) return -1;
    return real_is_integer(v) ? 1 : 0;
}

} // namespace

alg_expr_node* alg_limit_absolute_hack(alg_expr_node* f, const alg_expr_node* x, const alg_expr_node* a,
                                       const alg_expr_node* d, int depth, int pass) {
    if (!f || alg_is_leaf(f)) return f;
    auto again = [&](alg_expr_node* g) { return alg_limit_absolute_hack(g, x, a, d, depth, pass); };
    if (!get_complex_result_ok() && lai_is_log_of_abs(f)) {
        alg_expr_node* at = alg_limit_result_eval(apply_safe_subst(alg_copy(alg_operand(f, f->count)->first), x, a));
        const bool zero = at && alg_is_numeric_zero(at);
        alg_delete(at);
        if (zero) return f;
    }
    if ((f->tag != TAG_ABS && f->tag != TAG_SIGNUM) || f->count != 1 || !alg_contains_var(f->first, x) ||
        !alg_is_obviously_analytic(f->first, x))
        return lai_operands(f, again);
    const alg_expr_node* u = f->first;
    alg_expr_node* v = alg_limit_result_eval(apply_safe_subst(alg_copy(u), x, a));
    if (!v || v->tag == TAG_ERROR) {
        alg_delete(v);
        v = alg_limit_of_copy(u, x, a, d, depth, pass);
    }
    int side = 0;
    if (v && !alg_is_failure_marker(v) && v->tag != TAG_ERROR) {
        if (alg_is_oscillation_marker(v))
            side = alg_sign_mark(v) == ALG_SIGN_POSITIVE ? 1 : alg_sign_mark(v) == ALG_SIGN_NEGATIVE ? -1 : 0;
        else if (alg_is_numeric_zero(v))
            side = pass == 0 ? lai_approach(u, x, a, d) : 0;
        else if (alg_is_positive_real_nonzero(v))
            side = 1;
        else if (alg_is_negative_real(v))
            side = -1;
    }
    alg_delete(v);
    if (side != 1 && side != -1) return f;
    const bool signum = f->tag == TAG_SIGNUM;
    alg_expr_node* arg = alg_extract_first(f);
    if (signum) {
        alg_delete(arg);
        return side > 0 ? alg_one() : alg_minus_one();
    }
    return side > 0 ? arg : alg_expression_times_expression(alg_minus_one(), arg);
}

alg_expr_node* alg_absolute_limit(const alg_expr_node* f, const alg_expr_node* x, const alg_expr_node* a, int depth,
                                  int pass) {
    alg_expr_node* above = alg_one();
    alg_expr_node* R = alg_limit_of_copy(f, x, a, above, depth + 1, pass);
    alg_delete(above);
    if (!R) return nullptr;
    if (alg_is_failure_marker(R) || R->tag == TAG_ERROR) {
        alg_delete(R);
        return nullptr;
    }
    alg_expr_node* below = alg_minus_one();
    alg_expr_node* L = alg_limit_of_copy(f, x, a, below, depth + 2, pass);
    alg_delete(below);
    const bool same = L && !alg_is_failure_marker(L) && L->tag != TAG_ERROR && alg_compare(L, R) == 0;
    alg_delete(L);
    if (same) return R;
    alg_delete(R);
    return nullptr;
}

alg_expr_node* alg_limit_int_frac_hack(alg_expr_node* f, const alg_expr_node* x, const alg_expr_node* a,
                                       const alg_expr_node* d) {
    if (!f || alg_is_leaf(f)) return f;
    auto again = [&](alg_expr_node* g) { return alg_limit_int_frac_hack(g, x, a, d); };
    const uint8_t tag = f->tag;
    if ((tag != TAG_INT && tag != TAG_INTG && tag != TAG_FRAC) || f->count != 1 || !alg_contains_var(f->first, x) ||
        !alg_is_obviously_analytic(f->first, x))
        return lai_operands(f, again);
    const alg_expr_node* u = f->first;
    alg_expr_node* v = alg_limit_result_eval(apply_safe_subst(alg_copy(u), x, a));
    auto apply = [&](alg_expr_node* value) {
        alg_delete(f);
        return alg_limit_result_eval(alg_create_unary(tag, value));
    };
    if (!v || v->tag == TAG_ERROR || alg_limit_has_infinity(v) || alg_type_is_present(v, TAG_SYMBOL) ||
        alg_type_is_present2(v, TAG_CONST, TAG_CONSTN)) {
        alg_delete(v);
        return f;
    }
    alg_expr_node* approx = alg_approximate(alg_copy(v));
    if (approx && approx->tag == TAG_COMPLEX && approx->count == 2) {
        // Each part jumps where it is whole; beside no jump the function is
        // continuous. intg of a pure imaginary value is left alone.
        const int re = lai_whole(approx->first);
        const int im = lai_whole(alg_operand(approx, 2));
        const bool pure = alg_is_numeric_zero(approx->first);
        alg_delete(approx);
        if (re == 0 && im == 0 && !(pure && tag == TAG_INTG)) return apply(v);
        alg_delete(v);
        return f;
    }
    alg_delete(approx);
    const int whole = lai_whole(v);
    if (whole == 1) {
        if (alg_is_numeric_zero(v) && tag != TAG_INTG) return apply(v);
        const int s = lai_approach(u, x, a, d);
        if (s != 1 && s != -1) {
            alg_delete(v);
            return f;
        }
        const bool negative = alg_is_negative_real(v);
        alg_expr_node* r = nullptr;
        if (tag == TAG_FRAC) {
            // frac(u) = u - int(u) beside a whole number.
            alg_delete(v);
            r = s > 0 ? (negative ? alg_minus_one() : alg_zero()) : (negative ? alg_zero() : alg_one());
        } else if (tag == TAG_INT) {
            // int truncates toward 0: it keeps v on the side away from 0.
            if (s > 0 && negative) r = alg_expression_plus_expression(v, alg_one());
            else if (s < 0 && !negative) r = alg_expression_minus_expression(v, alg_one());
            else r = v;
        } else {
            r = s > 0 ? v : alg_expression_minus_expression(v, alg_one());
        }
        alg_delete(f);
        return r;
    }
    if (whole == 0) return apply(v);
    alg_delete(v);
    return f;
}
