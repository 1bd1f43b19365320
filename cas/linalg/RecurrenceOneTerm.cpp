/*
 * Solves an equation for the one sequence term it names, checks the given values against the
 * solution, then rewrites it as a formula for a[n] in the problem's own letter. Both one-term
 * entry points lead to the same routine, which works in the letter a and in the unshifted index
 * until the values have been checked. A separate check puts two given values into a first-order
 * recurrence and tests whether it comes out as zero, without solving anything.
 */
#include "cas/linalg/RecurrenceOneTerm.h"

#include <cstdint>
#include <initializer_list>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/RecurrenceVariables.h"
#include "cas/solve/Solve.h"

namespace {

// The caller owns the new symbol; any term other than 0 or 1 gives n_An2.
alg_expr_node* termSymbol(int term) { return exCreateSymbol(term == 0 ? n_An : term == 1 ? n_An1 : n_An2); }

alg_expr_node* oneTermRight(const alg_expr_node* equation) { return equation->rest->operand; }

// E = 0 solved for T: a list of the one equation T = f with f not T; else
// the solver's error node, or error 16.
alg_expr_node* solveFor(alg_expr_node* E, const alg_expr_node* T) {
    alg_expr_node* S = alg_solve(E, T);
    // The last test turns away T = T, which says nothing about the term. Several solutions, a null
    // result or another shape end as error 16.
    if (S && S->tag == TAG_LIST && S->count == 1 && S->first->tag == TAG_EQUAL &&
        alg_are_same(S->first->first, T) && !alg_are_same(oneTermRight(S->first), T))
        return S;
    if (S && S->tag == TAG_ERROR) return S;
    alg_delete(S);
    return alg_create_error_node(16);
}

// A value agrees with what the solution gives at n = at: the difference
// comes out as 0, whatever form the value was written in.
bool oneTermAgrees(const alg_expr_node* S, int at, const alg_expr_node* V) {
    // The substitution works on a copy because S is still needed for the second value and the
    // final shift.
    alg_expr_node* copy = alg_copy(S);
    alg_expr_node* n = exCreateSymbol(n_nn);
    alg_expr_node* value = alg_from_short(static_cast<int16_t>(at));
    alg_safe_subst_and_eval(&copy, n, value);
    alg_delete(n);
    alg_delete(value);
    bool same = alg_are_same(oneTermRight(copy->first), V);
    if (!same) {
        // Reached only when the two trees differ in structure. A difference that does not expand
        // to a numeric zero counts as disagreement.
        alg_expr_node* d = alg_expression_minus_expression(alg_copy(oneTermRight(copy->first)), alg_copy(V));
        d = alg_expand(d);
        same = d && alg_is_numeric_zero(d);
        alg_delete(d);
    }
    alg_delete(copy);
    return same;
}

// f(n) becomes f(n - w), and the term a[n + w] becomes a[n].
void shiftBack(alg_expr_node** S, int w) {
    if (w == 0) return;
    alg_expr_node* n = exCreateSymbol(n_nn);
    // The replacement n - w contains n itself, so n first becomes an unused variable and that
    // variable then becomes n - w. With w = 1, a[n+1] = 2n + 3 turns into a[n] = 2(n - 1) + 3,
    // that is 2n + 1.
    alg_expr_node* placeholder = nullptr;
    alg_non_use_variable_search2(*S, &placeholder);
    alg_safe_subst_and_eval(S, n, placeholder);
    alg_expr_node* shifted = alg_expression_plus_expression(alg_copy(n), alg_from_short(static_cast<int16_t>(-w)));
    alg_safe_subst_and_eval(S, placeholder, shifted);
    alg_delete(shifted);
    alg_delete(placeholder);
    alg_delete(n);
    alg_swap_var(S, w == 1 ? 4 : 5);
}

// Letter 0 needs no change, as the solution is already written in a.
void giveLetterBack(alg_expr_node** S, int letter) {
    if (letter == 2) alg_swap_var(S, 2);
    if (letter == 1) alg_swap_var(S, 1);
}

// Consumes E, V1 and V2. V2 may be null when has2 is 0, since it is then only handed to
// alg_delete. An error node from solveFor is returned as it is.
alg_expr_node* oneTerm(alg_expr_node* E, alg_expr_node* V1, alg_expr_node* V2, int index, int has1, int has2,
                       int term, int letter) {
    alg_expr_node* T = termSymbol(term);
    alg_expr_node* S = solveFor(E, T);
    alg_delete(T);
    if (S->tag == TAG_LIST) {
        // The solution still gives a[n + term], so the value at index belongs to n = index - term.
        // For a[n+1] = 2n + 3 and index 0, V1 is compared at n = -1, which gives 1, and V2 at n =
        // 0, which gives 3.
        const bool ok =
            (!has1 || oneTermAgrees(S, index - term, V1)) && (!has2 || oneTermAgrees(S, index + 1 - term, V2));
        if (!ok) {
            alg_delete(S);
            S = alg_create_error_node(16);
        } else {
            // Shifted before the letter changes, while the term is still one of a's.
            shiftBack(&S, term);
            giveLetterBack(&S, letter);
        }
    }
    alg_delete(V1);
    alg_delete(V2);
    return S;
}

} // namespace

alg_expr_node* alg_recur_term2_one_term(alg_expr_node* E, alg_expr_node* V, int index, int hasValue, int term,
                                        int letter) {
    return oneTerm(E, V, nullptr, index, hasValue, 0, term, letter);
}

alg_expr_node* alg_recur_term3_one_term(alg_expr_node* E, alg_expr_node* V1, alg_expr_node* V2, int index,
                                        int hasValue1, int hasValue2, int term, int letter) {
    return oneTerm(E, V1, V2, index, hasValue1, hasValue2, term, letter);
}

int alg_recur_two_init_check(const alg_expr_node* E, const alg_expr_node* V1, const alg_expr_node* V2, int start) {
    alg_expr_node* copy = alg_copy(E);
    alg_expr_node* n = exCreateSymbol(n_nn);
    alg_expr_node* an = exCreateSymbol(n_An);
    alg_expr_node* an1 = exCreateSymbol(n_An1);
    alg_expr_node* an2 = exCreateSymbol(n_An2);
    const bool inAn = alg_is_exist_rec_vartype(E, 4);
    // Picks the n at which the lower term of E falls on V1's index: for indices 0 and 1, that is n
    // = 0 with a[n] but n = -1 with a[n+1].
    alg_expr_node* at = alg_from_short(static_cast<int16_t>(inAn ? (start ? 0 : 1) : (start ? -1 : 0)));
    // n is replaced before the values go in, so the number reaches only the n of E itself.
    alg_safe_subst_and_eval(&copy, n, at);
    if (inAn) {
        // With a[n+1] - 2a[n], start 1 and the values 3 and 6, this leaves 6 - 6 = 0 and the
        // result is 1; with 3 and 7 it leaves 1 and the result is 0.
        alg_safe_subst_and_eval(&copy, an1, V2);
        alg_safe_subst_and_eval(&copy, an, V1);
    } else {
        alg_safe_subst_and_eval(&copy, an1, V1);
        alg_safe_subst_and_eval(&copy, an2, V2);
    }
    // By value: a consistent value written in another form passes.
    copy = alg_expand(copy);
    const int zero = copy && alg_is_numeric_zero(copy) ? 1 : 0;
    for (alg_expr_node* x : {copy, n, an, an1, an2, at}) alg_delete(x);
    return zero;
}
