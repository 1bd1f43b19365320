/*
 * Solves ordinary differential equations: alg_dsolve_main checks the operands and sends systems to
 * alg_dsolve_list and a single equation to ds_single. There the general solver isolates the
 * highest derivative, and each resulting form goes through ds_solve_one, whose methods run in turn
 * until the solved flag is set. The answers then have their constants tidied, are fitted to
 * initial conditions if there are some, and in a real-mode calculation lose their plainly complex
 * members. DsolveModes has to live through all of this, because the solver wrappers and the final
 * filter read the change-setup flag it raises.
 */
#include "cas/commands/Dsolve.h"

#include "cas/commands/DsolveCommon.h"
#include "cas/commands/DsolveFirstOrder.h"
#include "cas/commands/DsolveInitial.h"
#include "cas/commands/DsolveSecondOrder.h"
#include "cas/commands/DsolveSystems.h"
#include "cas/commands/DsolveThirdOrder.h"
#include "cas/kernel/Compare.h"
#include "cas/linalg/ListOps.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/solve/PeriodicAnswers.h"
#include "cas/solve/Solve.h"

namespace {

// The whole command runs in complex mode; a real-mode calculation comes
// back to real mode, and a decimal one to decimal, on every exit. The
// switch itself ends with the command, so later calculations in real mode
// are not turned complex by the solver's wrapped calls.
class DsolveModes {
public:
    // Raises the change-setup flag only on finding real mode, so the flag also records what has to
    // be undone. A calculation already in complex mode leaves it at the 0 that alg_dsolve_main
    // stored.
    DsolveModes() {
        if (get_complex_result_ok() == 0) {
            set_change_setup(1);
            set_complex_result_ok(1);
        }
        decimal_ = get_decimal_calc_ok() != 0;
        if (decimal_) set_decimal_calc_ok(0);
    }
    ~DsolveModes() {
        // The flag is read here and cleared last; clearing it first would leave a real-mode
        // calculation in complex mode.
        if (get_change_setup()) set_complex_result_ok(0);
        if (decimal_) set_decimal_calc_ok(1);
        set_change_setup(0);
    }
    DsolveModes(const DsolveModes&) = delete;
    DsolveModes& operator=(const DsolveModes&) = delete;

private:
    bool decimal_ = false;
};

alg_expr_node* ds_fail(alg_expr_node* node, int code) { return alg_make_error_expression(node, code); }

void ds_append_all(alg_expr_node* list, alg_expr_node* answer) {
    // A list gives up its elements and its empty shell is deleted, so the answers of several
    // branches end up side by side in one list. Either way answer is consumed.
    if (ds_is_list(answer)) {
        while (answer->count > 0) alg_append(list, alg_list_pop(answer));
        alg_delete(answer);
    } else {
        alg_append(list, answer);
    }
}

// A first-order answer element g that is not explicit, solved for y: its
// solutions when the first one reads y = ..., else g itself.
void ds_append_explicit(alg_expr_node* list, alg_expr_node* g, const alg_expr_node* y) {
    // Only an equation that still has y buried in it goes to the solver. Answers with an
    // unevaluated integral, an undefined value or an error are appended as they stand.
    if (!ds_is_eq(g) || ds_is_explicit(g, y) || alg_type_is_present(g, TAG_INTEGRAL) || ds_has_bad(g, false)) {
        alg_append(list, g);
        return;
    }
    // Works on a copy, since g itself is still the answer when no y = ... comes back.
    alg_expr_node* r = alg_dsolve_solve_real(ds_to_expr(alg_copy(g)), y);
    if (ds_is_list(r) && r->count >= 1 && ds_is_eq(r->first) && alg_are_same(r->first->first, y)) {
        alg_delete(g);
        ds_append_all(list, r);
        return;
    }
    alg_delete(r);
    alg_append(list, g);
}

// Solves every equation E_i of one order; the answers appended to out.
void ds_solve_one(alg_expr_node* Ei, int order, const alg_expr_node* x, const alg_expr_node* y, bool conditions,
                  int* solved, alg_expr_node* out) {
    if (order == 3) {
        ds_append_all(out, alg_3ord_diffeq(Ei, x, y, solved));
        return;
    }
    if (order == 2) {
        // The methods run in a fixed order, and the result of one that fails is the input of the
        // next. Solutions from the first three pass through alg_check_y_ln, which gathers the y
        // terms and removes logarithms; the later two skip that step. If none succeeds, the
        // equation goes back with its y'' terms on the left.
        alg_expr_node* r = alg_euler(Ei, x, y, solved);
        if (!*solved) r = alg_douji_2ord(r, x, y, solved);
        if (!*solved) r = alg_non_linear_y(r, x, y, solved);
        if (*solved) {
            r = alg_check_y_ln(r, y);
        } else {
            r = alg_hyoujyun_2ord(r, x, y, solved);
            if (!*solved) r = alg_exact_2ord(r, x, y, solved);
            if (!*solved) r = alg_make_diff_eq(r, y, 1);
        }
        ds_append_all(out, r);
        return;
    }
    alg_expr_node* g = alg_1ord_diffeq(Ei, x, y, solved);
    if (!*solved) g = alg_henkan_1_ord(g, x, y, solved);
    if (!*solved) g = alg_exact_1_ord(g, x, y, solved);
    if (!*solved) {
        ds_append_all(out, alg_make_diff_eq(g, y, 0));
        return;
    }
    // With conditions to come, implicit answers stay implicit here: ds_single fits the constant
    // first and solves for y afterwards.
    if (conditions) {
        ds_append_all(out, g);
        return;
    }
    if (ds_is_list(g)) {
        while (g->count > 0) ds_append_explicit(out, alg_list_pop(g), y);
        alg_delete(g);
    } else {
        ds_append_explicit(out, g, y);
    }
}

// Drops the solutions that are plainly complex; error 17 when none is left.
alg_expr_node* ds_drop_complex(alg_expr_node* list) {
    if (!ds_is_list(list)) return list;
    alg_expr_node* out = ds_list();
    while (list->count > 0) {
        alg_expr_node* e = alg_list_pop(list);
        if (alg_is_explicitly_complex(e)) alg_delete(e);
        else alg_append(out, e);
    }
    alg_delete(list);
    // The emptied list node itself becomes the error node, so there is nothing left to delete.
    if (out->count == 0) return alg_make_error_expression(out, 17);
    return out;
}

alg_expr_node* ds_single(alg_expr_node* node) {
    // x and y are borrowed from node, so node must stay alive until their last use and is given up
    // only on the way out.
    const alg_expr_node* x = alg_operand(node, 2);
    const alg_expr_node* y = alg_operand(node, 3);
    if (alg_are_same(x, y)) return ds_fail(node, 43);

    DsolveModes modes;
    DsolvePairs pairs;
    // Conditions come in twos: operands 4 and 5 fill the first pair, 6 and 7 the second, 8 and 9
    // the third. They are copied because the pairs are cleared separately from node.
    if (node->count > 4) {
        pairs.c[0] = alg_copy(alg_operand(node, 4));
        pairs.c[1] = alg_copy(alg_operand(node, 5));
    }
    if (node->count > 6) {
        pairs.c[2] = alg_copy(alg_operand(node, 6));
        pairs.c[3] = alg_copy(alg_operand(node, 7));
    }
    if (node->count == 9) {
        pairs.c[4] = alg_copy(alg_operand(node, 8));
        pairs.c[5] = alg_copy(alg_operand(node, 9));
    }
    if (pairs.any()) dsolve_initial_check(&pairs, x, y);
    struct PairsGuard {
        DsolvePairs* p;
        ~PairsGuard() { p->clear(); }
    } pairsGuard{&pairs};

    alg_expr_node* E = ds_to_expr(alg_copy(node->first));
    // The highest derivative decides the order, hence the test from the third down: y'' + y' = 0
    // holds two kinds of marker and is of order 2.
    const int order = alg_type_is_present(E, TAG_DERIV3_MARK)   ? 3
                      : alg_type_is_present(E, TAG_DERIV2_MARK) ? 2
                      : alg_type_is_present(E, TAG_DERIV1_MARK) ? 1
                                                                : 0;
    if (order == 0) {
        alg_delete(E);
        return ds_fail(node, 43);
    }
    // Two constants can be fixed in an equation of order 2, so a third pair is refused. Order 1
    // takes a single pair, which may not mention a first derivative.
    if (order == 2 && pairs.count() >= 3) {
        alg_delete(E);
        return ds_fail(node, 45);
    }
    if (order == 1) {
        if (pairs.count() >= 2) {
            alg_delete(E);
            return ds_fail(node, 45);
        }
        if (pairs.any() && (alg_type_is_present(pairs.c[0], TAG_DERIV1_MARK) ||
                            alg_type_is_present(pairs.c[1], TAG_DERIV1_MARK))) {
            alg_delete(E);
            return ds_fail(node, 16);
        }
    }
    {
        // A derivative of anything but y.
        alg_expr_node* probe = alg_copy(E);
        // Zeroes the markers of y in a throwaway copy. In y' + z' = 0 with y as the unknown, y'
        // goes and z' remains, so the equation is refused.
        alg_expr_node* zero = alg_zero();
        for (int k = order; k >= 1; --k) {
            alg_expr_node* m = alg_dsolve_marker(y, k);
            alg_simple_subst(&probe, m, zero);
            alg_delete(m);
        }
        alg_delete(zero);
        const bool other = alg_type_is_present3(probe, TAG_DERIV1_MARK, TAG_DERIV2_MARK, TAG_DERIV3_MARK) != 0;
        alg_delete(probe);
        if (other) {
            alg_delete(E);
            return ds_fail(node, 43);
        }
    }

    alg_expr_node* marker = alg_dsolve_marker(y, order);
    // Solving for the highest derivative can give several branches: (y')^2 = 4 splits into y' = 2
    // and y' = -2, and each is solved below as an equation of its own.
    alg_expr_node* forms = alg_solve(alg_copy(E), marker);
    alg_delete(marker);
    if (ds_is_error(forms)) {
        alg_delete(E);
        alg_delete(node);
        return forms;
    }
    if (!ds_is_list(forms) || forms->count == 0) {
        alg_delete(forms);
        alg_delete(E);
        return ds_fail(node, order == 1 ? 18 : 46);
    }
    alg_delete(E);

    const bool conditions = pairs.any();
    alg_expr_node* answer = ds_list();
    // One flag is shared by the branches; it decides below whether answer is handled as solutions
    // or returned as rearranged equations.
    int solved = 0;
    while (forms->count > 0) ds_solve_one(ds_to_expr(alg_list_pop(forms)), order, x, y, conditions, &solved, answer);
    alg_delete(forms);

    // Must run before alg_dsolve_advance_const, because the constants are found from the current
    // constant number. Order 2 passes 1, which covers const(n) and const(n+1).
    if (solved) answer = alg_change_const_main(answer, order - 1);

    if (solved && conditions) {
        alg_expr_node* fixed = ds_list();
        while (answer->count > 0) alg_append(fixed, alg_dsolve_initial(alg_list_pop(answer), pairs, x, y));
        alg_delete(answer);
        // Moves the number past this equation's constants, which is right only after the
        // conditions have been fitted.
        alg_dsolve_advance_const(order);
        answer = alg_is_need_expand(fixed);
        // An implicit first-order answer is solved for y only now that its constant has been dealt
        // with.
        if (order == 1 && ds_is_list(answer)) {
            alg_expr_node* kept = ds_list();
            while (answer->count > 0) {
                alg_expr_node* t = alg_list_pop(answer);
                if (!ds_is_eq(t) || ds_is_explicit(t, y)) {
                    alg_append(kept, t);
                    continue;
                }
                alg_expr_node* r = alg_dsolve_solve_real(ds_to_expr(alg_copy(t)), y);
                if (ds_is_list(r) && r->count >= 1 && ds_is_eq(r->first) && alg_are_same(r->first->first, y)) {
                    alg_delete(t);
                    // y = ±|b|·F from a symbolic b is the one answer b·F.
                    alg_expr_node* one = nullptr;
                    for (int i = 1; i <= r->count && !one; ++i)
                        one = alg_dsolve_signed_candidate(alg_operand(r, i), pairs, x);
                    if (one) {
                        alg_append(kept, one);
                        alg_delete(r);
                        continue;
                    }
                    // Solving can add branches that miss the condition. For y^2 = x + 4 with y(0)
                    // = 2, sqrt(x + 4) gives 2 and stays, while -sqrt(x + 4) gives -2 and is
                    // dropped.
                    while (r->count > 0) {
                        alg_expr_node* s = alg_list_pop(r);
                        if (alg_check_ans_initial(s, pairs)) alg_append(kept, s);
                        else alg_delete(s);
                    }
                    alg_delete(r);
                } else {
                    alg_delete(r);
                    alg_append(kept, t);
                }
            }
            alg_delete(answer);
            answer = kept->count == 0 ? alg_make_error_expression(kept, 18) : kept;
        }
        // The step above may have left an error node, which skips both the duplicate removal and
        // the complex filter.
        if (ds_is_list(answer)) {
            answer = alg_remove_doubles(answer);
            alg_clear_skip_simp();
        }
        // Solutions fixed by conditions are filtered in real mode as the
        // general ones are.
        if (get_change_setup() && ds_is_list(answer)) answer = ds_drop_complex(answer);
        alg_delete(node);
        return answer;
    }
    // An unsolved equation skips this block: it goes back rearranged, and the constant number is
    // not advanced.
    if (solved) {
        alg_dsolve_advance_const(order);
        answer = alg_is_need_expand(answer);
        if (get_change_setup()) answer = ds_drop_complex(answer);
    }
    alg_delete(node);
    return answer;
}

} // namespace

namespace {

// An expression in place of an equation stands for expression = 0.
void ds_read_as_equation(alg_expr_node** slot) {
    alg_expr_node* e = *slot;
    // Lists, matrices, strings, errors and logical expressions are left unchanged for the type
    // checks in alg_dsolve_main. An expression such as y' + y becomes y' + y = 0.
    if (!e || alg_is_eqn_type(e) || e->tag == TAG_LIST || e->tag == TAG_MATRIX || e->tag == TAG_STRING ||
        e->tag == TAG_ERROR || alg_is_logical_operator(e))
        return;
    *slot = alg_create_binary_nonnumber(TAG_EQUAL, e, alg_zero());
}

} // namespace

alg_expr_node* alg_dsolve_main(alg_expr_node* node) {
    if (!node || node->count < 3) return node ? ds_fail(node, 45) : node;
    // Cleared before a DsolveModes object exists, because its destructor acts on the flag even
    // when its constructor did not raise it.
    set_change_setup(0);
    if (node->first->tag == TAG_LIST) {
        // The first element is held apart from the chain of the others, so a list takes two steps;
        // an empty one has no first element to touch.
        if (node->first->count > 0) ds_read_as_equation(&node->first->first);
        for (alg_link_node* cell = node->first->rest; cell; cell = cell->next) ds_read_as_equation(&cell->operand);
    } else {
        ds_read_as_equation(&node->first);
    }
    alg_expr_node* first = node->first;
    if (first->tag == TAG_LIST) {
        alg_expr_node* third = alg_operand(node, 3);
        if (first->count == 1) {
            if (third->tag != TAG_LIST) return ds_fail(node, 43);
            if (third->count != 1) return ds_fail(node, 45);
            // The one-element lists stand for their elements.
            node->first = alg_extract_first(first);
            // The third operand sits two links along: rest holds operand 2 and its next operand 3.
            // After this the node looks like a plain call with one equation.
            node->rest->next->operand = alg_extract_first(third);
            first = node->first;
        } else if (first->count == 2 || first->count == 3) {
            if (third->tag != TAG_LIST) return ds_fail(node, 43);
            // A system needs one unknown for each equation: {y' = z, z' = y} goes with {y, z}.
            if (third->count != first->count) return ds_fail(node, 45);
            for (int i = 1; i <= first->count; ++i)
                if (!ds_is_eq(alg_operand(first, i))) return ds_fail(node, 43);
            DsolveModes modes;
            return alg_dsolve_list(node);
        } else {
            return ds_fail(node, 45);
        }
    } else if (!ds_is_eq(first)) {
        return ds_fail(node, 43);
    }
    node = alg_check_dsolve_initial(node);
    // The check can hand back an error in place of the node, so this test must come before
    // ds_single reads the operands.
    if (!node || node->tag == TAG_ERROR) return node;
    return ds_single(node);
}
