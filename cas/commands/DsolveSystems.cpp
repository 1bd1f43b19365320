/*
 * Solves a system of two first-order equations by solving the pair for y1' and y2' and reading
 * each right side as p·y1 + q·y2 + r. If one equation is free of the other variable, it is solved
 * first and its answer put into the second; otherwise y2 is eliminated and a second-order equation
 * for y1 goes to the second-order solvers. The constant counter is shared state: either route
 * moves it on by 2 on success and by a net 0 on failure, and the fitting of initial conditions
 * counts on that.
 */
#include "cas/commands/DsolveSystems.h"

#include <initializer_list>

#include "cas/commands/DerivativeMarks.h"
#include "cas/commands/DsolveCommon.h"
#include "cas/commands/DsolveFirstOrder.h"
#include "cas/commands/DsolveSecondOrder.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"
#include "cas/solve/Solve.h"

namespace {

void sy_free(std::initializer_list<alg_expr_node*> ts) {
    for (alg_expr_node* t : ts) alg_delete(t);
}

// The one solution v = value of solving e (consumed) for v: its value (new);
// null with *error set to an error node, or null alone when there is not
// exactly one.
alg_expr_node* sy_only_solution(alg_expr_node* e, const alg_expr_node* v, alg_expr_node** error) {
    alg_expr_node* r = alg_solve(e, v);
    if (ds_is_error(r)) {
        *error = r;
        return nullptr;
    }
    // No solution, several solutions, or one not of the form v = value leave *error untouched, so
    // a caller must null its error pointer beforehand to tell these from an error.
    alg_expr_node* out = nullptr;
    if (ds_is_list(r) && r->count == 1 && ds_is_eq(r->first) && alg_are_same(r->first->first, v))
        out = alg_copy(r->first->rest->operand);
    alg_delete(r);
    return out;
}

// One first-order equation in x and v: the chain, then the change of
// variables. Null when unsolved.
alg_expr_node* sy_first_order(alg_expr_node* E, const alg_expr_node* x, const alg_expr_node* v) {
    int s = 0;
    alg_expr_node* r = alg_1ord_diffeq(E, x, v, &s);
    if (!s) r = alg_henkan_1_ord(r, x, v, &s);
    if (!s || ds_is_error(r)) {
        alg_delete(r);
        return nullptr;
    }
    r = alg_change_const(r, 0);
    if (ds_is_list(r)) {
        if (r->count == 0) {
            alg_delete(r);
            return nullptr;
        }
        alg_expr_node* first = alg_list_pop(r);
        alg_delete(r);
        r = first;
    }
    // An implicit answer made explicit where the solve command can; of
    // solutions that differ in the sign of the constant the smallest.
    if (ds_is_eq(r) && !ds_is_explicit(r, v)) {
        alg_expr_node* all = alg_dsolve_solve_real(ds_to_expr(alg_copy(r)), v);
        const alg_expr_node* best = nullptr;
        if (ds_is_list(all))
            for (int i = 1; i <= all->count; ++i) {
                const alg_expr_node* s = alg_operand(all, i);
                // A tie keeps the earlier entry. best points into all, so it is copied before all
                // is deleted. If nothing is explicit, r stays implicit, which sy_decoupled turns
                // down for its first variable but accepts for its second.
                if (ds_is_explicit(s, v) && (!best || alg_nodecount(s) < alg_nodecount(best))) best = s;
            }
        if (best) {
            alg_delete(r);
            r = alg_copy(best);
        }
        alg_delete(all);
    }
    return r;
}

// F (borrowed) = p·v1 + q·v2 + r with p, q, r free of both.
bool alg_dlist1(const alg_expr_node* F, const alg_expr_node* v1, const alg_expr_node* v2, alg_expr_node** p,
                alg_expr_node** q, alg_expr_node** r) {
    *p = *q = *r = nullptr;
    alg_expr_node* rest = nullptr;
    if (!alg_dsolve_linear(F, v1, 0, p, &rest, nullptr)) return false;
    const bool ok = alg_dsolve_linear(rest, v2, 0, q, r, nullptr);
    alg_delete(rest);
    // Being linear in one variable at a time is not enough: y1·y2 is linear in y1 with the
    // coefficient y2. The outputs are nulled after freeing because the caller frees them again.
    if (!ok || ds_has(*p, v1) || ds_has(*p, v2) || ds_has(*q, v1) || ds_has(*q, v2) || ds_has(*r, v1) ||
        ds_has(*r, v2)) {
        sy_free({*p, *q, *r});
        *p = *q = *r = nullptr;
        return false;
    }
    return true;
}

// First the equation of a (free of b), then the other with a's solution in.
alg_expr_node* sy_decoupled(const alg_expr_node* Ea, const alg_expr_node* Eb, const alg_expr_node* x,
                            const alg_expr_node* a, const alg_expr_node* b) {
    alg_expr_node* Sa = sy_first_order(alg_copy(Ea), x, a);
    if (!Sa) return nullptr;
    if (!ds_is_explicit(Sa, a)) {
        alg_delete(Sa);
        return nullptr;
    }
    // The first answer holds one constant, so the counter moves on before the second equation is
    // solved; otherwise both answers would share it. A failure below takes the step back.
    alg_dsolve_advance_const(1);
    alg_expr_node* Eb2 = ds_subst(alg_copy(Eb), a, Sa->rest->operand);
    alg_expr_node* Sb = sy_first_order(Eb2, x, b);
    if (!Sb) {
        alg_dsolve_advance_const(-1);
        alg_delete(Sa);
        return nullptr;
    }
    alg_dsolve_advance_const(1);
    alg_expr_node* out = ds_list();
    alg_append(out, Sa);
    alg_append(out, Sb);
    return out;
}

// Both coupled: y2 eliminated into a second-order equation for y1.
alg_expr_node* sy_coupled(const alg_expr_node* E1, const alg_expr_node* x, const alg_expr_node* y1,
                          const alg_expr_node* y2, alg_expr_node* a11, alg_expr_node* a12, alg_expr_node* b1,
                          alg_expr_node* a21, alg_expr_node* a22, alg_expr_node* b2) {
    alg_expr_node* y1p = alg_sdif(y1);
    alg_expr_node* y1pp = alg_ddif(y1);
    // The first equation, y1' = a11·y1 + a12·y2 + b1, is solved for y2, giving t; this needs a
    // nonzero a12.
    alg_expr_node* t = ds_div(ds_sub(ds_sub(alg_copy(y1p), ds_mul(alg_copy(a11), alg_copy(y1))), alg_copy(b1)),
                              alg_copy(a12));
    // The coefficients may depend on x, so differentiating the first equation gives y1'' = a11·y1'
    // + a11'·y1 + a12·y2' + a12'·y2 + b1', with the second equation put in for y2' and t for y2.
    // For y1' = y2, y2' = −y1 this leaves t = y1' and y1'' = −y1.
    alg_expr_node* d11 = alg_derivative_d(alg_copy(a11), x);
    alg_expr_node* d12 = alg_derivative_d(alg_copy(a12), x);
    alg_expr_node* db1 = alg_derivative_d(alg_copy(b1), x);
    alg_expr_node* inner = ds_add(ds_add(ds_mul(a21, alg_copy(y1)), ds_mul(a22, alg_copy(t))), b2);
    alg_expr_node* rhs = ds_add(ds_add(ds_add(ds_add(ds_mul(a11, alg_copy(y1p)), ds_mul(d11, alg_copy(y1))),
                                              ds_mul(a12, inner)),
                                       ds_mul(d12, t)),
                                db1);
    sy_free({b1});
    alg_expr_node* E = ds_sub(alg_copy(y1pp), rhs);
    int s = 0;
    alg_expr_node* r = alg_euler(E, x, y1, &s);
    if (!s) r = alg_douji_2ord(r, x, y1, &s);
    if (!s) r = alg_non_linear_y(r, x, y1, &s);
    alg_expr_node* out = nullptr;
    if (s) r = alg_check_y_ln(r, y1);
    if (s && !ds_is_error(r) && ds_is_list(r) && r->count >= 1) {
        alg_expr_node* err = nullptr;
        alg_expr_node* G = sy_only_solution(ds_to_expr(alg_copy(r->first)), y1, &err);
        alg_delete(err);
        if (G) {
            alg_expr_node* Gp = alg_derivative_d(alg_copy(G), x);
            // y2 comes from the first equation with y1 and y1' known, so no further integration
            // brings in a third constant. For y1' = y2, y1 = G gives y2 = G'.
            alg_expr_node* e = ds_subst(ds_subst(alg_copy(E1), y1p, Gp), y1, G);
            alg_expr_node* H = sy_only_solution(e, y2, &err);
            alg_delete(err);
            alg_delete(Gp);
            if (H) {
                alg_dsolve_advance_const(2);
                out = ds_list();
                alg_append(out, ds_eq(alg_copy(y1), G));
                alg_append(out, ds_eq(alg_copy(y2), H));
                G = nullptr;
            }
            alg_delete(G);
        }
    }
    sy_free({r, y1p, y1pp});
    return out;
}

// Both equations in the coefficient form of alg_dlist1.
bool alg_dlist2(const alg_expr_node* F1, const alg_expr_node* F2, alg_expr_node** a11, alg_expr_node** a12,
                alg_expr_node** b1, alg_expr_node** a21, alg_expr_node** a22, alg_expr_node** b2,
                const alg_expr_node* y1, const alg_expr_node* y2) {
    return alg_dlist1(F1, y1, y2, a11, a12, b1) && alg_dlist1(F2, y1, y2, a21, a22, b2);
}

// Two equations; the answer, the list itself when unsolved, or an error.
alg_expr_node* alg_dsolve_list2(alg_expr_node* list, const alg_expr_node* x, const alg_expr_node* Y, bool* solved) {
    *solved = false;
    const alg_expr_node* y1 = Y->first;
    const alg_expr_node* y2 = Y->rest->operand;
    alg_expr_node* E1 = ds_to_expr(alg_copy(list->first));
    alg_expr_node* E2 = ds_to_expr(alg_copy(list->rest->operand));
    alg_expr_node* m1 = alg_sdif(y1);
    alg_expr_node* m2 = alg_sdif(y2);
    alg_expr_node* err = nullptr;
    alg_expr_node *F1 = nullptr, *F2 = nullptr;
    // Either equation may hold both derivatives, so one is eliminated and then put back. For y1' +
    // y2' = x and y1' − y2' = y1, G1 is x − y2', then F2 = (x − y1)/2 and F1 = (x + y1)/2.
    if (alg_expr_node* G1 = sy_only_solution(alg_copy(E1), m1, &err)) {
        F2 = sy_only_solution(ds_subst(alg_copy(E2), m1, G1), m2, &err);
        if (F2) F1 = ds_subst(G1, m2, F2);
        else alg_delete(G1);
    } else if (!err) {
        // E1 gave no single value for y1', for instance because it holds only y2', so the two
        // derivatives swap roles.
        if (alg_expr_node* G2 = sy_only_solution(alg_copy(E1), m2, &err)) {
            F1 = sy_only_solution(ds_subst(alg_copy(E2), m2, G2), m1, &err);
            if (F1) F2 = ds_subst(G2, m1, F1);
            else alg_delete(G2);
        }
    }
    sy_free({E1, E2});
    if (err || !F1 || !F2) {
        sy_free({F1, F2, m1, m2, list});
        return err ? err : alg_create_error_node(46);
    }
    alg_expr_node *a11 = nullptr, *a12 = nullptr, *b1 = nullptr, *a21 = nullptr, *a22 = nullptr, *b2 = nullptr;
    alg_expr_node* answer = nullptr;
    if (alg_dlist2(F1, F2, &a11, &a12, &b1, &a21, &a22, &b2, y1, y2)) {
        alg_expr_node* e1 = ds_sub(alg_copy(m1), alg_copy(F1));
        alg_expr_node* e2 = ds_sub(alg_copy(m2), alg_copy(F2));
        // A zero a12 means y1' does not involve y2, so that equation can be solved alone; a zero
        // a21 is the mirror case. With both zero the first branch is taken. Only a nonzero a12
        // reaches the division in sy_coupled.
        if (alg_is_numeric_zero(a12)) {
            answer = sy_decoupled(e1, e2, x, y1, y2);
        } else if (alg_is_numeric_zero(a21)) {
            answer = sy_decoupled(e2, e1, x, y2, y1);
            if (answer) {
                // y1 first.
                alg_expr_node* s2 = alg_list_pop(answer);
                // The swapped call returned {y2, y1}; moving its front entry to the end gives the
                // order alg_dsolve_list_ini reads.
                alg_append(answer, s2);
            }
        } else {
            answer = sy_coupled(e1, x, y1, y2, a11, a12, b1, a21, a22, b2);
            // sy_coupled has consumed all six coefficients, so they are nulled before the common
            // clean-up.
            a11 = a12 = b1 = a21 = a22 = b2 = nullptr;
        }
        sy_free({e1, e2});
    }
    sy_free({a11, a12, b1, a21, a22, b2, F1, F2, m1, m2});
    if (!answer) return list;
    alg_delete(list);
    *solved = true;
    return answer;
}

// Four conditions: two points x = x0 (the same) and the values y1 = b1,
// y2 = b2; each fixes one constant.
alg_expr_node* alg_dsolve_list_ini(alg_expr_node* answer, const alg_expr_node* x, const alg_expr_node* Y,
                                   alg_expr_node* const c[4]) {
    // The answer's constants start 2 behind the counter; stepping back makes get_const_number() +
    // 0 and + 1 name them.
    alg_dsolve_advance_const(-2);
    const alg_expr_node* point = nullptr;
    const alg_expr_node* values[2] = {nullptr, nullptr};
    int points = 0, nv = 0;
    bool ok = ds_is_list(answer) && answer->count == 2;
    for (int i = 0; i < 4 && ok; ++i) {
        // The conditions may come in any order: x = 0, y1 = 1, x = 0, y2 = 3 gives two points and
        // two values. Unequal points, or other than two of each, clear ok and the general answer
        // is returned.
        if (alg_are_same(c[i]->first, x)) {
            if (points++ == 0) point = c[i]->rest->operand;
            else ok = alg_are_same(point, c[i]->rest->operand) != 0;
        } else if (nv < 2) {
            values[nv++] = c[i];
        } else {
            ok = false;
        }
    }
    ok = ok && points == 2 && nv == 2;
    const alg_expr_node* y1 = Y->first;
    const alg_expr_node* y2 = Y->rest->operand;
    const alg_expr_node *v1 = nullptr, *v2 = nullptr;
    if (ok) {
        for (const alg_expr_node* v : values) {
            if (alg_are_same(v->first, y1)) v1 = v;
            else if (alg_are_same(v->first, y2)) v2 = v;
        }
        ok = v1 && v2;
    }
    if (ok) {
        alg_expr_node* copy1 = ds_subst(ds_subst(alg_copy(answer->first), x, point), y1, v1->rest->operand);
        alg_expr_node* copy2 = ds_subst(ds_subst(alg_copy(answer->rest->operand), x, point), y2, v2->rest->operand);
        alg_expr_node* sym = alg_default_var();
        int fixed = 0;
        for (alg_expr_node** copy : {&copy1, &copy2}) {
            alg_expr_node* r = nullptr;
            for (int i = 0; i < 2; ++i) {
                alg_delete(r);
                alg_expr_node* C = alg_const_n(get_const_number() + i);
                // The constant is swapped for a plain variable during the solve and swapped back
                // in the result. If the equation lacks this constant or gives no solution, the
                // next one is tried.
                alg_expr_node* e = ds_subst_plain(ds_to_expr(alg_copy(*copy)), C, sym);
                r = ds_has(e, sym) ? alg_solve(e, sym) : (alg_delete(e), ds_list());
                if (ds_is_list(r)) r = ds_subst_plain(r, sym, C);
                alg_delete(C);
                if (!ds_is_list(r) || r->count > 0) break;
            }
            if (ds_is_list(r) && r->count > 0 && ds_is_eq(r->first)) {
                const alg_expr_node* s = r->first;
                answer = ds_subst(answer, s->first, s->rest->operand);
                // The second equation must see the first value as well, so that its own pass
                // solves for the constant that is left.
                copy2 = ds_subst(copy2, s->first, s->rest->operand);
                ++fixed;
            }
            alg_delete(r);
            if (fixed == 0) break;
        }
        sy_free({copy1, copy2, sym});
        // If the counter was c before the system was solved, it came in as c + 2 and is c now.
        // With both constants gone the two steps end at c, so their numbers can be used again;
        // otherwise they end at c + 2.
        if (fixed == 2) alg_dsolve_advance_const(-2);
    }
    alg_dsolve_advance_const(2);
    return answer;
}

} // namespace

alg_expr_node* alg_dsolve_list(alg_expr_node* node) {
    const alg_expr_node* x = alg_operand(node, 2);
    const alg_expr_node* Y = alg_operand(node, 3);
    if (ds_has(Y, x)) return alg_make_error_expression(node, 46);
    if (alg_type_is_present2(node, TAG_DERIV2_MARK, TAG_DERIV3_MARK)) return alg_make_error_expression(node, 16);
    alg_expr_node* conds[4] = {nullptr, nullptr, nullptr, nullptr};
    if (node->count == 7) {
        for (int i = 0; i < 4; ++i)
            if (!ds_is_eq(alg_operand(node, i + 4))) return alg_make_error_expression(node, 43);
        // Copying waits until all four have been checked, so an error return leaves no copies
        // behind.
        for (int i = 0; i < 4; ++i) conds[i] = alg_copy(alg_operand(node, i + 4));
    }
    alg_expr_node* list = alg_copy(node->first);
    alg_expr_node* answer = list;
    bool solved = false;
    // A list of any other length is returned as it is. Conditions are applied only to a solved
    // system, not to an error node or to the unsolved equations.
    if (list->count == 2) answer = alg_dsolve_list2(list, x, Y, &solved);
    if (solved && conds[0]) answer = alg_dsolve_list_ini(answer, x, Y, conds);
    sy_free({conds[0], conds[1], conds[2], conds[3]});
    alg_delete(node);
    return answer;
}
