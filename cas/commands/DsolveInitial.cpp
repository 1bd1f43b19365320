/*
 * Normalises the initial conditions of a differential equation into pairs and uses them to fix
 * integration constants. The order of the equation and the number of conditions decide how the
 * operands on the command node are rewritten. The pairs are then checked together and applied in
 * order, each one substituted into the solution and solved for one constant. Two further routines
 * test a candidate against the first pair, one numerically and one exactly after taking off
 * absolute values. A solution passed in is consumed and it or its replacement comes back, while
 * the pairs, x and y are borrowed.
 */
#include "cas/commands/DsolveInitial.h"

#include <vector>
#include <initializer_list>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/commands/DerivativeMarks.h"
#include "cas/commands/DsolveCommon.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/kernel/Variables.h"
#include "cas/solve/Solve.h"

void DsolvePairs::clear() {
    // Each slot is nulled as it is freed, so any() and count() report no pairs afterwards and a
    // second call frees nothing twice.
    for (alg_expr_node*& p : c) {
        alg_delete(p);
        p = nullptr;
    }
}

namespace {

// The order that the first operand shows: its highest derivative marker.
int di_order(const alg_expr_node* first) {
    // Tested from the highest order down, because an equation of order 3 may hold the lower
    // markers too. Without a second or third derivative the answer is 1.
    if (alg_type_is_present(first, TAG_DERIV3_MARK)) return 3;
    if (alg_type_is_present(first, TAG_DERIV2_MARK)) return 2;
    return 1;
}

// The operands of a call are its name and an argument list, hence at least two.
bool di_is_call(const alg_expr_node* c) { return ds_is_eq(c) && c->first->tag == TAG_USERFUNC && c->first->count >= 2; }

// A function-form condition f(a) = b with f one of the allowed names (y and
// its markers up to maxOrder) and exactly one argument.
bool di_call_ok(const alg_expr_node* c, const alg_expr_node* y, int maxOrder) {
    const alg_expr_node* call = c->first;
    const alg_expr_node* args = call->rest->operand;
    if (!ds_is_list(args) || args->count != 1) return false;
    for (int k = 0; k <= maxOrder; ++k) {
        alg_expr_node* name = alg_dsolve_marker(y, k);
        const bool same = alg_are_same(name, call->first) != 0;
        alg_delete(name);
        if (same) return true;
    }
    return false;
}

// f(a) = b as the two conditions f = b, x = a (copies).
void di_split_call(const alg_expr_node* c, const alg_expr_node* x, std::vector<alg_expr_node*>* out) {
    const alg_expr_node* call = c->first;
    out->push_back(ds_eq(alg_copy(call->first), alg_copy(c->rest->operand)));
    // The list has exactly one entry, as di_call_ok has verified. The value goes before the point:
    // y(0) = 1 yields y = 1, then x = 0.
    out->push_back(ds_eq(alg_copy(x), alg_copy(call->rest->operand->first)));
}

// The condition operands replaced by conds (consumed).
alg_expr_node* di_replace(alg_expr_node* node, std::vector<alg_expr_node*> conds) {
    alg_expr_node* out = alg_create_tagged(node->tag, 0);
    // Only the first three operands are carried over. The conds must be copies, not operands of
    // node, because node is freed below.
    for (int i = 1; i <= 3; ++i) alg_append(out, alg_copy(alg_operand(node, i)));
    for (alg_expr_node* c : conds) alg_append(out, c);
    out->flags = node->flags;
    alg_delete(node);
    return out;
}

// The lone point condition repeated so that it pairs with every other one.
alg_expr_node* di_repeat_x(alg_expr_node* node, const alg_expr_node* x) {
    std::vector<const alg_expr_node*> cs;
    for (int i = 4; i <= node->count; ++i) cs.push_back(alg_operand(node, i));
    int at = -1;
    // A condition with x on its left is preferred to one with x on its right, wherever they stand:
    // of b = x and x = 0, the second is the point condition.
    for (size_t i = 0; i < cs.size() && at < 0; ++i)
        if (alg_are_same(cs[i]->first, x)) at = static_cast<int>(i);
    for (size_t i = 0; i < cs.size() && at < 0; ++i)
        if (alg_are_same(cs[i]->rest->operand, x)) at = static_cast<int>(i);
    if (at < 0) return node;
    const alg_expr_node* X = cs[at];
    std::vector<const alg_expr_node*> others;
    for (size_t i = 0; i < cs.size(); ++i)
        if (static_cast<int>(i) != at) others.push_back(cs[i]);
    std::vector<alg_expr_node*> conds;
    for (size_t j = 0; j < others.size(); ++j) {
        // The point keeps its place next to a value where it can. x = 0, y = 1, y' = 2 becomes x =
        // 0, y = 1 and y' = 2, x = 0; y = 1, y' = 2, x = 0 becomes y = 1, x = 0 and x = 0, y' = 2.
        const bool xFirst = (at == 0 && j == 0) || (at == 2 && j == 1);
        conds.push_back(alg_copy(xFirst ? X : others[j]));
        conds.push_back(alg_copy(xFirst ? others[j] : X));
    }
    return di_replace(node, conds);
}

} // namespace

alg_expr_node* alg_check_dsolve_initial(alg_expr_node* node) {
    const int N = node->count;
    if (N == 3) return node;
    const int k = di_order(node->first);
    const alg_expr_node* x = alg_operand(node, 2);
    const alg_expr_node* y = alg_operand(node, 3);
    for (int i = 4; i <= N; ++i)
        if (!ds_is_eq(alg_operand(node, i))) return alg_make_error_expression(node, 43);
    auto fail = [&](int code) { return alg_make_error_expression(node, code); };
    // Every condition in function form, names checked: rewritten into pairs.
    auto calls = [&](int maxOrder) -> alg_expr_node* {
        // All conditions pass the form test (45) before any name is tested (43), and both loops
        // end before the first copy is made, so a failure has nothing to free.
        for (int i = 4; i <= N; ++i)
            if (!di_is_call(alg_operand(node, i))) return fail(45);
        for (int i = 4; i <= N; ++i)
            if (!di_call_ok(alg_operand(node, i), y, maxOrder)) return fail(43);
        std::vector<alg_expr_node*> conds;
        for (int i = 4; i <= N; ++i) di_split_call(alg_operand(node, i), x, &conds);
        return di_replace(node, conds);
    };
    // N − 3 is the number of conditions. Order k takes k of them in function form or 2k as ready
    // pairs; orders 2 and 3 also take k + 1, with one point shared by all values. For k = 2 these
    // are N = 5, 7 and 6.
    switch (N) {
    case 4: return k == 1 ? calls(0) : fail(45);
    case 5: return k == 1 ? node : k == 2 ? calls(1) : fail(45);
    case 6: return k == 2 ? di_repeat_x(node, x) : k == 3 ? calls(2) : fail(45);
    case 7: return k == 2 ? node : k == 3 ? di_repeat_x(node, x) : fail(45);
    case 9: return k == 3 ? node : fail(45);
    default: return fail(45);
    }
}

void dsolve_initial_check(DsolvePairs* pairs, const alg_expr_node* x, const alg_expr_node* y) {
    // Gives 0 for x, 1 to 3 for y, y' and y'', and −1 for anything else. The two conditions of a
    // pair must differ in kind and one of them must be 0.
    auto lhsKind = [&](const alg_expr_node* l) {
        if (alg_are_same(l, x)) return 0;
        for (int k = 0; k <= 2; ++k) {
            alg_expr_node* m = alg_dsolve_marker(y, k);
            const bool same = alg_are_same(m, l) != 0;
            alg_delete(m);
            if (same) return k + 1;
        }
        return -1;
    };
    bool ok = true;
    for (int p = 0; p < 3 && ok; ++p) {
        const alg_expr_node* P = pairs->c[2 * p];
        const alg_expr_node* Q = pairs->c[2 * p + 1];
        // Pairs fill from the front, so the first empty one ends the check.
        if (!P && !Q) break;
        if (!ds_is_eq(P) || !ds_is_eq(Q)) {
            ok = false;
            break;
        }
        const int kp = lhsKind(P->first), kq = lhsKind(Q->first);
        ok = kp >= 0 && kq >= 0 && kp != kq && !ds_has(P->rest->operand, x) && !ds_has(Q->rest->operand, y);
        // Without a point condition there is nothing to put x to.
        ok = ok && (kp == 0 || kq == 0);
    }
    if (!ok) pairs->clear();
}

namespace {

alg_expr_node* di_subst_eq(alg_expr_node* e, const alg_expr_node* cond) {
    return ds_subst(e, cond->first, cond->rest->operand);
}

// One constant fixed by one pair: E (consumed) becomes an equation for it.
alg_expr_node* alg_dsolve_ini1(alg_expr_node* E, alg_expr_node* solution, const alg_expr_node* P,
                               const alg_expr_node* Q) {
    // Putting in both halves removes x and y. With y = const1·e^x, x = 0 and y = 2, an equation in
    // const1 alone remains, and solving it gives const1 = 2.
    E = di_subst_eq(E, P);
    E = di_subst_eq(E, Q);
    E = ds_to_expr(E);
    if (alg_is_null_infinity(E)) {
        alg_delete(E);
        return solution;
    }
    alg_expr_node* sym = alg_default_var();
    alg_expr_node* result = nullptr;
    // Three consecutive constants are tried from the current counter on, and the first with a
    // solution is taken. A constant fixed by an earlier pair no longer occurs, so it gives an
    // empty list and the turn passes to the next.
    for (int i = 0; i < 3; ++i) {
        alg_delete(result);
        alg_expr_node* C = alg_const_n(get_const_number() + i);
        // The constant is exchanged for an ordinary variable while solving and put back in the
        // result, so that the answer can be substituted into the solution.
        alg_expr_node* copy = ds_subst_plain(alg_copy(E), C, sym);
        result = ds_has(copy, sym) ? alg_solve(copy, sym) : (alg_delete(copy), ds_list());
        if (ds_is_list(result)) result = ds_subst_plain(result, sym, C);
        alg_delete(C);
        if (!ds_is_list(result) || result->count > 0) break;
    }
    alg_delete(sym);
    alg_delete(E);
    if (ds_is_error(result)) {
        alg_delete(solution);
        return result;
    }
    if (!ds_is_list(result) || result->count == 0) {
        alg_delete(result);
        return alg_make_error_expression(solution, 18);
    }
    // When the solver finds several values, the first one is used.
    const alg_expr_node* first = result->first;
    if (ds_is_eq(first)) solution = ds_subst(solution, first->first, first->rest->operand);
    alg_delete(result);
    return solution;
}

// A pair on y' (order 1) or y'' (order 2).
alg_expr_node* di_ini_derivative(alg_expr_node* solution, const alg_expr_node* P, const alg_expr_node* Q,
                                 const alg_expr_node* x, const alg_expr_node* y, int order) {
    alg_expr_node* F = nullptr;
    // Differentiation needs the form y = F. An implicit solution is solved for y, and the first
    // branch found stands for it.
    if (ds_is_explicit(solution, y)) {
        F = alg_copy(solution->rest->operand);
    } else {
        alg_expr_node* r = alg_solve(ds_to_expr(alg_copy(solution)), y);
        if (ds_is_error(r)) {
            alg_delete(solution);
            return r;
        }
        if (!ds_is_list(r) || r->count == 0) {
            alg_delete(r);
            return alg_make_error_expression(solution, 18);
        }
        if (!ds_is_eq(r->first)) {
            alg_delete(r);
            return solution;
        }
        F = alg_copy(r->first->rest->operand);
        alg_delete(r);
    }
    // The derivative of F minus its marker is 0 along the solution. For y = const1·x + const2 with
    // y' = 3 at x = 0 this leaves const1 − 3 = 0.
    for (int i = 0; i < order; ++i) F = alg_derivative_d(F, x);
    return alg_dsolve_ini1(ds_sub(F, alg_dsolve_marker(y, order)), solution, P, Q);
}

alg_expr_node* alg_dsolve_1d_ini(alg_expr_node* solution, const alg_expr_node* P, const alg_expr_node* Q,
                                 const alg_expr_node* x, const alg_expr_node* y) {
    return di_ini_derivative(solution, P, Q, x, y, 1);
}

alg_expr_node* alg_dsolve_2d_ini(alg_expr_node* solution, const alg_expr_node* P, const alg_expr_node* Q,
                                 const alg_expr_node* x, const alg_expr_node* y) {
    return di_ini_derivative(solution, P, Q, x, y, 2);
}

} // namespace

alg_expr_node* alg_dsolve_initial(alg_expr_node* solution, const DsolvePairs& pairs, const alg_expr_node* x,
                                  const alg_expr_node* y) {
    if (!pairs.any() || ds_has_bad(solution, true)) return solution;
    for (int p = 0; p < 3; ++p) {
        const alg_expr_node* P = pairs.c[2 * p];
        const alg_expr_node* Q = pairs.c[2 * p + 1];
        if (!P || !Q) break;
        if (ds_is_error(solution)) break;
        auto has = [&](uint8_t tag) { return alg_type_is_present(P, tag) || alg_type_is_present(Q, tag); };
        if (has(TAG_DERIV1_MARK) && pairs.c[2]) solution = alg_dsolve_1d_ini(solution, P, Q, x, y);
        else if (has(TAG_DERIV2_MARK) && pairs.c[4]) solution = alg_dsolve_2d_ini(solution, P, Q, x, y);
        else solution = alg_dsolve_ini1(alg_copy(solution), solution, P, Q);
    }
    return solution;
}

bool alg_check_ans_initial(const alg_expr_node* candidate, const DsolvePairs& pairs) {
    if (!pairs.any() || ds_has_bad(candidate, true)) return true;
    alg_expr_node* e = di_subst_eq(di_subst_eq(alg_copy(candidate), pairs.c[0]), pairs.c[1]);
    e = alg_evaluate_node(alg_approximate(e));
    bool ok = !ds_is_error(e);
    // Sides that stay symbolic count as met. A candidate is rejected for an error, for
    // alg_is_null_infinity holding on one side only, or for two numbers that differ.
    if (ok && ds_is_eq(e)) {
        const alg_expr_node* l = e->first;
        const alg_expr_node* r = e->rest->operand;
        if (alg_is_null_infinity(l) != alg_is_null_infinity(r)) ok = false;
        if (ok && alg_is_number(l) && alg_is_number(r)) {
            alg_expr_node* d = alg_approximate(ds_sub(alg_copy(l), alg_copy(r)));
            alg_expr_node* tiny = alg_approximate(alg_copy(d));
            // Approximation leaves rounding residue, so a difference that counts as zero in the
            // current mode is accepted as well as an exact 0.
            ok = alg_is_numeric_zero(d) || alg_is_zero_in_this_mode(tiny);
            alg_delete(tiny);
            alg_delete(d);
        }
    }
    alg_delete(e);
    return ok;
}

namespace {

// abs(u) with u free of x replaced by u throughout e (consumed).
alg_expr_node* di_drop_abs(alg_expr_node* e, const alg_expr_node* x) {
    if (!e || alg_is_leaf(e)) return e;
    // Operands are handled before the node itself, so nested absolute values come off from the
    // inside out. alg_operand counts from 1, alg_set_expression_element from 0.
    for (int i = 1; i <= e->count; ++i) {
        alg_expr_node* o = alg_operand(e, i);
        alg_set_expression_element(e, i - 1, di_drop_abs(o, x));
    }
    // abs(b)·e^x becomes b·e^x, but abs(x) stays because its sign changes with x.
    if (e->tag == TAG_ABS && e->count == 1 && !ds_has(e->first, x)) {
        alg_expr_node* inner = alg_copy(e->first);
        alg_delete(e);
        return inner;
    }
    return e;
}

} // namespace

alg_expr_node* alg_dsolve_signed_candidate(const alg_expr_node* candidate, const DsolvePairs& pairs,
                                           const alg_expr_node* x) {
    if (!pairs.any() || pairs.c[2] || !alg_type_is_present(candidate, TAG_ABS)) return nullptr;
    // The copy was edited below its root, so its evaluated marks are reset before it is evaluated
    // again.
    alg_expr_node* signed_ = alg_evaluate(alg_reset_all_evalated(di_drop_abs(alg_copy(candidate), x)));
    if (alg_type_is_present(signed_, TAG_ABS) || !ds_is_eq(signed_)) {
        alg_delete(signed_);
        return nullptr;
    }
    // The condition must hold exactly, whatever its symbols stand for.
    alg_expr_node* e = alg_evaluate(di_subst_eq(di_subst_eq(alg_copy(signed_), pairs.c[0]), pairs.c[1]));
    bool holds = false;
    if (ds_is_eq(e)) {
        // For y = b at x = 0, the candidate b·e^x leaves b − b = 0 and holds, while −b·e^x leaves
        // a multiple of b, which is not a number and is refused.
        alg_expr_node* d = alg_expand(alg_simplify_trig_d(ds_sub(alg_copy(e->first), alg_copy(e->rest->operand))));
        holds = alg_is_number(d) && alg_is_numeric_zero(d);
        alg_delete(d);
    } else {
        holds = e->tag == TAG_TRUE;
    }
    alg_delete(e);
    if (!holds) {
        alg_delete(signed_);
        return nullptr;
    }
    return signed_;
}
