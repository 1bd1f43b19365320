/*
 * Gives the dSolve solvers their common tools: arithmetic on owned trees, integration constants,
 * derivative markers, calculus in the right number mode, a linearity test and the shaping of
 * answers. Constants are numbered from one shared counter: the constant makers and
 * alg_change_const read it, and alg_dsolve_advance_const moves it on, which has to wait until the
 * current constants are finished with. The calculus wrappers depend on the change-setup flag,
 * which the command raises when a real calculation runs in complex mode. Trees passed as plain
 * pointers are consumed, while const ones are borrowed.
 */
#include "cas/commands/DsolveCommon.h"

#include <vector>
#include <initializer_list>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/ComplexCommands.h"
#include "cas/algebra/ComplexParts.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/algebra/Simplify.h"
#include "cas/algebra/TrigSimplify.h"
#include "cas/calculus/Derivative.h"
#include "cas/calculus/IntegrateMain.h"
#include "cas/commands/DerivativeMarks.h"
#include "cas/kernel/Compare.h"
#include "cas/linalg/ListOps.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Protection.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListSets.h"
#include "cas/solve/Solve.h"

// ---- small helpers ----

alg_expr_node* ds_add(alg_expr_node* a, alg_expr_node* b) { return alg_expression_plus_expression(a, b); }
// These builders consume their operands, so a tree that is needed again has to go in as a copy.
alg_expr_node* ds_sub(alg_expr_node* a, alg_expr_node* b) { return alg_expression_minus_expression(a, b); }
alg_expr_node* ds_mul(alg_expr_node* a, alg_expr_node* b) { return alg_expression_times_expression(a, b); }
alg_expr_node* ds_div(alg_expr_node* a, alg_expr_node* b) { return alg_expression_divided_by_expression(a, b); }
alg_expr_node* ds_pow(alg_expr_node* a, alg_expr_node* b) { return alg_expression_to_power(a, b); }
alg_expr_node* ds_exp(alg_expr_node* a) { return alg_expression_to_power(alg_e(), a); }
alg_expr_node* ds_ln(alg_expr_node* a) { return alg_evaluate_node(alg_create_unary(TAG_LN, a)); }
// Only builds the node; unlike ds_ln it evaluates nothing.
alg_expr_node* ds_eq(alg_expr_node* lhs, alg_expr_node* rhs) {
    return alg_create_binary_nonnumber(TAG_EQUAL, lhs, rhs);
}
alg_expr_node* ds_list() { return alg_create_tagged(TAG_LIST, 0); }
alg_expr_node* ds_list1(alg_expr_node* a) { return alg_create_unary_nonnumber(TAG_LIST, a); }

alg_expr_node* ds_to_expr(alg_expr_node* e) {
    // y' = 2x turns into y' - 2x, to be read as equal to zero. Anything but an equation passes
    // through unchanged.
    if (!ds_is_eq(e)) return e;
    alg_expr_node *l = nullptr, *r = nullptr;
    alg_split_first_second(e, &l, &r);
    return ds_sub(l, r);
}

alg_expr_node* ds_subst(alg_expr_node* e, const alg_expr_node* old, const alg_expr_node* with) {
    alg_safe_subst_and_eval(&e, old, with);
    return e;
}

alg_expr_node* ds_subst_plain(alg_expr_node* e, const alg_expr_node* old, const alg_expr_node* with) {
    alg_simple_subst(&e, old, with);
    return e;
}

bool ds_has(const alg_expr_node* e, const alg_expr_node* v) { return alg_is_present(v, e) != 0; }
bool ds_is_eq(const alg_expr_node* e) { return e && e->tag == TAG_EQUAL && e->count == 2; }
bool ds_is_list(const alg_expr_node* e) { return e && e->tag == TAG_LIST; }
bool ds_is_error(const alg_expr_node* e) { return e && e->tag == TAG_ERROR; }

bool ds_has_bad(const alg_expr_node* e, bool integrals) {
    // Undefined values and errors count as bad in every case, an unevaluated integral only when
    // the caller asks for it.
    if (alg_type_is_present2(e, TAG_UNDEFINED, TAG_ERROR)) return true;
    return integrals && alg_type_is_present(e, TAG_INTEGRAL);
}

bool ds_is_explicit(const alg_expr_node* e, const alg_expr_node* y) {
    // y = x + 1 qualifies; y = x*y does not, because the unknown also stands on the right.
    return ds_is_eq(e) && alg_are_same(e->first, y) && !ds_has(e->rest->operand, y);
}

alg_expr_node* ds_temp(const alg_expr_node* a, const alg_expr_node* b, const alg_expr_node* c) {
    // The trees are gathered in one list so that the variable is chosen against all of them at
    // once; null arguments are skipped.
    alg_expr_node* all = ds_list();
    for (const alg_expr_node* t : {a, b, c})
        if (t) alg_append(all, alg_copy(t));
    alg_expr_node* v = alg_tentative_var(all);
    alg_delete(all);
    return v;
}

// ---- constants ----

int alg_dsolve_wrap_const(int n) {
    while (n > 256) n -= 256;
    // The top number is 256: 257 becomes 1 and 512 becomes 256. Values below 1 come back
    // unchanged.
    return n;
}

void alg_dsolve_advance_const(int step) {
    int n = get_const_number() + step;
    // A negative step wraps downward: from 1, a step of -1 gives 0 and so 256. The single
    // correction is enough only while the sum stays above -256.
    if (n < 1) n += 256;
    set_const_number(alg_dsolve_wrap_const(n));
}

alg_expr_node* alg_const_n(int n) {
    if (n < 0) return alg_create_error_node(16);
    n = alg_dsolve_wrap_const(n);
    alg_expr_node* c = alg_create_unary_nonnumber(TAG_CONST, alg_from_short(static_cast<int16_t>(n)));
    c->flags |= ALG_FINAL;
    return c;
}

// The sign is tested before an offset is added. With a counter of -1, adding 1 or 2 first would
// give 0 or 1 and slip past the test in alg_const_n.
alg_expr_node* alg_const1() { return alg_const_n(get_const_number() < 0 ? -1 : get_const_number()); }
alg_expr_node* alg_const2() { return alg_const_n(get_const_number() < 0 ? -1 : get_const_number() + 1); }
alg_expr_node* alg_const3() { return alg_const_n(get_const_number() < 0 ? -1 : get_const_number() + 2); }

alg_expr_node* alg_const_constn_check(alg_expr_node* node) {
    if (!node || node->count != 1) return node;
    // A decimal with a whole value, such as 3.0, is made an integer in place so that it can pass
    // the integer test below.
    if (node->first->tag == TAG_REAL && alg_is_integer_value(node->first)) alg_make_integer_value(node, 0);
    const alg_expr_node* n = node->first;
    // Something that is no number gets 43, while a number that is fractional or out of range falls
    // through to 16.
    if (!alg_is_number(n)) return alg_make_error_expression(node, 43);
    if (n->tag == TAG_INTEGER) {
        const ip_integer* bi = alg_integer_of(n);
        // Digits are in base 256, lowest first: 256 is held as 0 and 1 and reads 0 + 256*1. Longer
        // integers are set to 0, which the range test refuses, just as it refuses 257.
        const int value = bi->length == 1 ? bi->digit[0] : bi->length == 2 ? bi->digit[0] + 256 * bi->digit[1] : 0;
        if (!(bi->flags & 1) && value > 0 && value < 257) return node;
    }
    return alg_make_error_expression(node, 16);
}

// ---- markers ----

alg_expr_node* alg_ddif(const alg_expr_node* y) { return alg_create_unary_nonnumber(TAG_DERIV2_MARK, alg_copy(y)); }
alg_expr_node* alg_tdif(const alg_expr_node* y) { return alg_create_unary_nonnumber(TAG_DERIV3_MARK, alg_copy(y)); }

alg_expr_node* alg_dsolve_marker(const alg_expr_node* y, int k) {
    // k = 0 reaches the default and gives y itself, so the linearity probe can test y as well as
    // its derivatives.
    switch (k) {
    case 1: return alg_sdif(y);
    case 2: return alg_ddif(y);
    case 3: return alg_tdif(y);
    default: return alg_copy(y);
    }
}

// ---- calculus in the solver's mode ----

namespace {

// Real mode for one wrapped call while the command runs a real calculation
// in complex mode.
class RealModeCall {
public:
    // The flag is sampled once, so the destructor undoes exactly what this object did. Two objects
    // must not overlap: the inner destructor would turn complex mode back on while the outer call
    // is still running.
    RealModeCall() : active_(get_change_setup() != 0) {
        if (active_) set_complex_result_ok(0);
    }
    ~RealModeCall() {
        if (active_) set_complex_result_ok(1);
    }
    RealModeCall(const RealModeCall&) = delete;
    RealModeCall& operator=(const RealModeCall&) = delete;

private:
    bool active_;
};

} // namespace

alg_expr_node* alg_integrate(alg_expr_node* e, const alg_expr_node* x) {
    RealModeCall mode;
    // The result is complete before mode is destroyed, so the whole integration runs under the
    // switched mode. The new node takes e itself but only a copy of x.
    return alg_integrate_main(alg_create_binary(TAG_INTEGRAL, e, alg_copy(x)));
}

alg_expr_node* alg_derivative_d(alg_expr_node* e, const alg_expr_node* x) {
    RealModeCall mode;
    return alg_derivative(e, x);
}

alg_expr_node* alg_simplify_d(alg_expr_node* e) {
    RealModeCall mode;
    // The factor flag is up only for this simplification. Locals are destroyed in reverse order,
    // so it is cleared before complex mode returns.
    set_dsolve_factor(1);
    ScopedRestore off([] { set_dsolve_factor(0); });
    return alg_simplify(e);
}

alg_expr_node* alg_simplify_trig_d(alg_expr_node* e) {
    RealModeCall mode;
    return alg_simplify_trig(e);
}

alg_expr_node* alg_dsolve_expand_particular(alg_expr_node* yp) {
    auto hasComplex = [](const alg_expr_node* e) {
        return alg_type_is_present2(e, TAG_COMPLEX, TAG_IMAGINARY) != 0;
    };
    // There is nothing to gain without a complex part, or where expansion is ruled out, so yp goes
    // back as it came.
    if (!yp || !hasComplex(yp) || alg_is_non_cexpandable(yp)) return yp;
    alg_expr_node* c = alg_complex_expand_top(alg_create_unary(TAG_CEXPAND, alg_copy(yp)));
    // A failed expansion is dropped and yp stays the answer; that is why a copy was expanded.
    if (!c || ds_has_bad(c, false)) {
        alg_delete(c);
        return yp;
    }
    c = alg_simplify_trig_d(c);
    const bool cComplex = hasComplex(c);
    // An expansion that still holds a complex part must be smaller to win: 12 weighted nodes beat
    // 15, and a tie keeps yp. In a real calculation it is refused at any size. One free of complex
    // parts is taken even if it is larger.
    bool take = alg_weighted_nodecount(c) < alg_weighted_nodecount(yp) && !(get_change_setup() && cComplex);
    if (!cComplex) take = true;
    if (!take) {
        alg_delete(c);
        return yp;
    }
    alg_delete(yp);
    return c;
}

alg_expr_node* alg_dsolve_solve_real(alg_expr_node* e, const alg_expr_node* v) {
    RealModeCall mode;
    return alg_solve(e, v);
}

// ---- linearity probe ----

alg_expr_node* alg_make_dsolve_list(const alg_expr_node* e, const alg_expr_node* y, int k) {
    if (k < 0 || k > 3) return alg_create_error_node(16);
    alg_expr_node* v = alg_dsolve_marker(y, k);
    alg_expr_node* list = alg_coefficient_list(alg_copy(e), v);
    alg_delete(v);
    // An expression without v yields a lone pair for power 0. A pair {1, 0} is put in front, so x
    // probed for y' reads {{1, 0}, {0, x}}, that is 0*y' + x, and passes as linear.
    if (ds_is_list(list) && list->count == 1 && ds_is_list(list->first) && list->first->count == 2 &&
        alg_is_numeric_zero(list->first->first))
        list = alg_prepend(list, alg_create_binary_nonnumber(TAG_LIST, alg_one(), alg_zero()));
    return list;
}

// Reads e as a*v + b, with v the k-th derivative marker of y, and hands out owned copies of a and
// b. For x*y' + 3 and k = 1 the pairs are {1, x} and {0, 3}, so a = x and b = 3. A false answer
// leaves both null.
bool alg_dsolve_linear(const alg_expr_node* e, const alg_expr_node* y, int k, alg_expr_node** a, alg_expr_node** b,
                       bool* single) {
    *a = *b = nullptr;
    if (single) *single = false;
    alg_expr_node* list = alg_make_dsolve_list(e, y, k);
    if (ds_is_list(list) && list->count == 0) {
        // The zero expression: 0·v + 0.
        alg_delete(list);
        *a = alg_zero();
        *b = alg_zero();
        // single stays false for the zero expression, although b is zero.
        return true;
    }
    bool ok = ds_is_list(list) && list->count >= 1 && list->count <= 2;
    if (ok) {
        const alg_expr_node* p1 = list->first;
        // The first pair must have power 1 and a second one power 0. The powers 2 and 1 of y'^2 +
        // y' fit in neither order, so that expression is refused.
        ok = ds_is_list(p1) && p1->count == 2 && alg_is_numeric_one(p1->first);
        if (ok && list->count == 2) {
            const alg_expr_node* p2 = list->rest->operand;
            ok = ds_is_list(p2) && p2->count == 2 && alg_is_numeric_zero(p2->first);
        }
    }
    if (ok) {
        *a = alg_copy(list->first->rest->operand);
        *b = list->count == 2 ? alg_copy(list->rest->operand->rest->operand) : alg_zero();
        // One pair alone means that e has no term free of v.
        if (single) *single = list->count == 1;
    }
    alg_delete(list);
    return ok;
}

// ---- answer forms ----

namespace {

// The operands of a sum (or the tree itself) as copies.
template <class F>
void ds_each_term(const alg_expr_node* e, F f) {
    // f gets borrowed pointers into e, so it must copy what it keeps, and e has to outlive the
    // walk. A tree that is no sum counts as its own single term.
    if (e->tag == TAG_PLUS) {
        for (int i = 1; i <= e->count; ++i) f(alg_operand(e, i));
    } else {
        f(e);
    }
}

alg_expr_node* ds_map_list(alg_expr_node* list, alg_expr_node* (*f)(alg_expr_node*, const alg_expr_node*, int),
                           const alg_expr_node* y, int k) {
    // Each popped element is handed to f, which consumes it, so only the empty list is left to
    // delete.
    alg_expr_node* out = ds_list();
    alg_appender add(out);
    while (list->count > 0) add.add(f(alg_list_pop(list), y, k));
    alg_delete(list);
    return out;
}

alg_expr_node* alg_make_change_diff_eq(alg_expr_node* r, const alg_expr_node* y, int k) {
    r = ds_to_expr(r);
    if (ds_has_bad(r, false)) return r;
    // Only a sum can be split between two sides. A single term, or an expression with an
    // unevaluated integral, is set equal to zero whole.
    if (r->tag != TAG_PLUS || alg_type_is_present(r, TAG_INTEGRAL)) return ds_eq(r, alg_zero());
    // k = 0 selects y' and k = 1 selects y''; this relies on the derivative tags being
    // consecutive.
    const uint8_t marker = static_cast<uint8_t>(TAG_DERIV1_MARK + k);
    alg_expr_node* left = alg_zero();
    alg_expr_node* right = alg_zero();
    (void)y;
    // For y'' + y' - x and k = 1 the y'' term stays on the left and the others change sign as they
    // cross, giving y'' = x - y'.
    ds_each_term(r, [&](const alg_expr_node* t) {
        if (alg_type_is_present(t, marker))
            left = ds_add(left, alg_copy(t));
        else
            right = ds_sub(right, alg_copy(t));
    });
    alg_delete(r);
    return ds_eq(left, right);
}

bool ds_is_minus_const(const alg_expr_node* t) {
    // Matches exactly -1 times a constant, the form a constant has here when it will stand as
    // +const(n) on the right.
    return t->tag == TAG_TIMES && t->count == 2 && alg_is_numeric_minus_one(t->first) &&
           t->rest->operand->tag == TAG_CONST;
}

// Shapes a solution read as expression = 0 in four steps: y terms go left and the rest right,
// loose numbers merge into the constant, a negative left side is flipped, and a logarithm around y
// is removed by exponentiating.
alg_expr_node* alg_make_change_ln_y(alg_expr_node* e, const alg_expr_node* y, int) {
    e = ds_to_expr(e);
    if (ds_has_bad(e, false)) return e;
    if (e->tag != TAG_PLUS || alg_type_is_present(e, TAG_INTEGRAL)) return ds_eq(e, alg_zero());
    e = alg_is_need_expand(e);
    // Expansion can collapse the sum, so the tag is tested again before the terms are walked.
    if (e->tag != TAG_PLUS) {
        if (ds_has(e, y)) return ds_eq(e, alg_zero());
        return ds_eq(alg_zero(), create_unary_minus(e));
    }
    alg_expr_node* L = nullptr;
    alg_expr_node* R = nullptr;
    bool lnMark = false;
    ds_each_term(e, [&](const alg_expr_node* t) {
        if (ds_has(t, y)) {
            if (alg_type_is_present(t, TAG_LN)) lnMark = true;
            L = L ? ds_add(L, alg_copy(t)) : alg_copy(t);
            return;
        }
        // A number added to an arbitrary constant is absorbed by it: the terms y, -3 and -C,
        // walked in that order, give R = 3 and then R = C, so y = C. This works only while R is a
        // bare number or constant; once another term has joined it, both stay.
        if (R && alg_is_number(R) && ds_is_minus_const(t)) {
            alg_delete(R);
            R = alg_copy(t->rest->operand);
            return;
        }
        if (R && R->tag == TAG_CONST && alg_is_number(t)) return;
        R = R ? ds_sub(R, alg_copy(t)) : ds_sub(alg_zero(), alg_copy(t));
    });
    alg_delete(e);
    if (!L) L = alg_zero();
    if (!R) R = alg_zero();
    // From -y = C - x the flip gives y = x - C. The sign of an arbitrary constant is free, so -C
    // is then replaced by C. Only the constant at the current number is treated this way.
    if (alg_smart_sign_is_minus(L)) {
        L = ds_mul(alg_minus_one(), L);
        R = ds_mul(alg_minus_one(), R);
        alg_expr_node* c = alg_const1();
        alg_expr_node* minusC = ds_mul(alg_minus_one(), alg_copy(c));
        R = ds_subst(R, minusC, c);
        alg_delete(minusC);
        alg_delete(c);
    }
    // ln(y + 1) = C becomes y + 1 = e^C. The left side is now a sum with a term free of y, so the
    // 1 moves across and leaves y = e^C - 1.
    if (lnMark) {
        L = ds_exp(L);
        R = ds_exp(R);
        if (L->tag == TAG_PLUS) {
            alg_expr_node* keep = alg_zero();
            ds_each_term(L, [&](const alg_expr_node* t) {
                if (ds_has(t, y))
                    keep = ds_add(keep, alg_copy(t));
                else
                    R = ds_sub(R, alg_copy(t));
            });
            alg_delete(L);
            L = keep;
        }
    }
    return ds_eq(L, R);
}

} // namespace

alg_expr_node* alg_make_diff_eq(alg_expr_node* r, const alg_expr_node* y, int k) {
    // An empty list goes straight back; otherwise each element is rearranged separately.
    if (ds_is_list(r)) return r->count == 0 ? r : ds_map_list(r, alg_make_change_diff_eq, y, k);
    return alg_make_change_diff_eq(r, y, k);
}

alg_expr_node* alg_check_y_ln(alg_expr_node* r, const alg_expr_node* y) {
    if (ds_is_list(r)) return r->count == 0 ? r : ds_map_list(r, alg_make_change_ln_y, y, 0);
    return alg_make_change_ln_y(r, y, 0);
}

namespace {

// b^(s1 + s2 + ...) as the product b^s1·b^s2·...; e consumed.
alg_expr_node* alg_expand_power_exp_plus_node(alg_expr_node* e) {
    // The exponent must be a sum, since its operands become the new exponents: e^(x + C) turns
    // into e^x * e^C, which brings e^C within reach of the coefficient search.
    alg_expr_node *base = nullptr, *ex = nullptr;
    alg_split_first_second(e, &base, &ex);
    alg_expr_node* out = alg_create_tagged(TAG_TIMES, 0);
    while (ex->count > 0) alg_append(out, ds_pow(alg_copy(base), alg_list_pop(ex)));
    alg_delete(ex);
    alg_delete(base);
    return alg_compute_numeric_flag(out);
}

} // namespace

alg_expr_node* alg_expand_power_exp_plus(alg_expr_node* e) {
    if (!e) return e;
    // The descent goes through sums and products only, so a power inside a function argument or
    // under another power is left alone.
    if (e->tag == TAG_TIMES || e->tag == TAG_PLUS) {
        const uint8_t tag = e->tag;
        alg_expr_node* out = alg_create_tagged(tag, 0);
        while (e->count > 0) {
            alg_expr_node* t = alg_expand_power_exp_plus(alg_list_pop(e));
            // A rewritten child with the parent's tag is merged into it: 2*e^(x + C) ends as the
            // flat product 2*e^x*e^C, not as a product inside a product.
            if (t->tag == tag) {
                while (t->count > 0) alg_append(out, alg_list_pop(t));
                alg_delete(t);
            } else {
                alg_append(out, t);
            }
        }
        alg_delete(e);
        if (out->count == 1) {
            alg_expr_node* only = alg_list_pop(out);
            alg_delete(out);
            return only;
        }
        // The operands were appended one by one, so the numeric flag is worked out afresh for the
        // finished node.
        return alg_compute_numeric_flag(out);
    }
    if (e->tag == TAG_POWER && e->count == 2 && e->rest->operand->tag == TAG_PLUS)
        return alg_expand_power_exp_plus_node(e);
    return e;
}

namespace {

// side rewritten with every power of e^C as the same power of C; null when C
// stands outside e^C.
alg_expr_node* ds_exp_const_side(const alg_expr_node* side, const alg_expr_node* C) {
    alg_expr_node* eC = ds_exp(alg_copy(C));
    // Collects the side by powers of e^C. For e^(x + C) - 1 the pairs are {1, e^x} and {0, -1},
    // and the loop below rebuilds them as C*e^x - 1.
    alg_expr_node* list = alg_coefflist_noexpand(alg_expand_power_exp_plus(alg_copy(side)), eC);
    alg_delete(eC);
    // A C that remains in the pairs stands outside e^C. Renaming the powers alone would then give
    // one symbol two meanings in the same side.
    if (!ds_is_list(list) || ds_has(list, C)) {
        alg_delete(list);
        return nullptr;
    }
    alg_expr_node* sum = alg_zero();
    for (int i = 1; i <= list->count; ++i) {
        const alg_expr_node* pair = alg_operand(list, i);
        if (!ds_is_list(pair) || pair->count != 2) {
            alg_delete(list);
            alg_delete(sum);
            return nullptr;
        }
        sum = ds_add(sum, ds_mul(ds_pow(alg_copy(C), alg_copy(pair->first)), alg_copy(pair->rest->operand)));
    }
    alg_delete(list);
    return sum;
}

alg_expr_node* ds_change_const_element(alg_expr_node* el, const alg_expr_node* C) {
    // Without a power there is no e^C to rename, so the element keeps its form.
    if (!ds_is_eq(el) || !alg_type_is_present(el, TAG_POWER)) return el;
    alg_expr_node* l = ds_exp_const_side(el->first, C);
    // A null left side returns the equation untouched, and el is deleted only after both new sides
    // exist.
    if (!l) return el;
    alg_expr_node* r = ds_exp_const_side(el->rest->operand, C);
    if (!r) r = alg_copy(el->rest->operand);
    alg_delete(el);
    return ds_eq(l, r);
}

} // namespace

alg_expr_node* alg_change_const(alg_expr_node* list, int k) {
    // The number wraps as for other constants: a counter of 256 with k = 1 asks for 257 and gets
    // const(1).
    alg_expr_node* C = get_const_number() < 0 ? alg_create_error_node(16) : alg_const_n(get_const_number() + k);
    if (ds_is_list(list)) {
        alg_expr_node* out = ds_list();
        while (list->count > 0) alg_append(out, ds_change_const_element(alg_list_pop(list), C));
        alg_delete(list);
        list = out;
    } else {
        list = ds_change_const_element(list, C);
    }
    alg_delete(C);
    // Merging is left to the pass for k = 0 and to real calculations; it compares solutions by the
    // sign of that first constant.
    if (k == 0 && get_change_setup()) list = alg_check_const_simplify(list);
    return list;
}

alg_expr_node* alg_change_const_main(alg_expr_node* list, int order) {
    // Here order is the number of the last constant, counted from 0. The highest goes first, so
    // the k = 0 pass, which also merges solutions, sees the list with the other constants already
    // renamed.
    switch (order) {
    case 0: return alg_change_const(list, 0);
    case 1: return alg_change_const(alg_change_const(list, 1), 0);
    case 2: return alg_change_const(alg_change_const(alg_change_const(list, 2), 1), 0);
    default: alg_delete(list); return alg_create_error_node(16);
    }
}

alg_expr_node* alg_check_const_simplify(alg_expr_node* list) {
    if (!ds_is_list(list)) return list;
    // rest owns the popped solutions until each is moved to out or deleted; a null slot marks one
    // that was merged into an earlier solution.
    std::vector<alg_expr_node*> rest;
    while (list->count > 0) rest.push_back(alg_list_pop(list));
    alg_delete(list);
    alg_expr_node* C = alg_const1();
    alg_expr_node* minusC = ds_mul(alg_minus_one(), alg_copy(C));
    alg_expr_node* out = ds_list();
    for (size_t i = 0; i < rest.size(); ++i) {
        alg_expr_node* p = rest[i];
        if (!p) continue;
        if (ds_is_eq(p)) {
            int pc = alg_nodecount(p);
            for (size_t j = i + 1; j < rest.size(); ++j) {
                alg_expr_node* q = rest[j];
                if (!q) continue;
                // y = C*x and y = -C*x describe one family, as C is arbitrary: putting -C for C in
                // the second gives the first. The test runs on a copy so that q can still be kept
                // in its own form.
                alg_expr_node* flipped = ds_subst(alg_copy(q), C, minusC);
                const bool same = alg_are_same(flipped, p) != 0;
                alg_delete(flipped);
                if (!same) continue;
                rest[j] = nullptr;
                const int qc = alg_nodecount(q);
                // The smaller tree survives, and a tie keeps the earlier one. Since p may be
                // replaced here, pc has to follow it for the comparisons still to come.
                if (qc < pc) {
                    alg_delete(p);
                    p = q;
                    pc = qc;
                } else {
                    alg_delete(q);
                }
            }
        }
        // Elements that are no equations arrive here without having been compared, so errors and
        // other forms are passed on.
        out = alg_unsorted_list_add(out, p);
    }
    alg_delete(minusC);
    alg_delete(C);
    return out;
}
