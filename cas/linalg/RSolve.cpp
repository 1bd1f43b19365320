/*
 * Finds closed forms for recurrences of first and second order and for systems of two first-order
 * ones, given initial conditions. The entry point turns typed initial names into the internal
 * symbols, then picks a handler by the number of operands and by whether the first is a list. A
 * handler checks the shape, renames the sequence to the letter a (a system to a and b), solves for
 * the highest term and lets the form of the right side choose a pattern solver; the result is then
 * renamed back. Second-order input that is really first order, and systems where one sequence
 * stands alone, go back through the entry point as smaller problems. When no closed form is found
 * the given recurrence is returned in a list, so the node must outlive the last use of pointers
 * into it.
 */
#include "cas/linalg/RSolve.h"

#include <initializer_list>
#include <utility>

#include "cas/algebra/EquationToExpression.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/algebra/Simplify.h"
#include "cas/algebra/TrigSimplify.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/RecurrenceOneTerm.h"
#include "cas/linalg/RecurrencePatterns.h"
#include "cas/linalg/RecurrencePower.h"
#include "cas/linalg/RecurrenceSeparate.h"
#include "cas/linalg/RecurrenceTrees.h"
#include "cas/linalg/RecurrenceVariables.h"
#include "cas/solve/FactorDriver.h"
#include "cas/solve/Solve.h"

namespace {

// Guards lhs and rhs below, which follow the operand links unchecked and return pointers borrowed
// from the equation.
bool isEquation(const alg_expr_node* t) { return t && t->tag == TAG_EQUAL && t->count == 2; }
const alg_expr_node* lhs(const alg_expr_node* eq) { return eq->first; }
const alg_expr_node* rhs(const alg_expr_node* eq) { return eq->rest->operand; }

// Typed names a0 ... c2 become the initial-value characters.
void typedInitialNames(alg_expr_node** node) {
    static const char* const typed[] = {"a0", "a1", "a2", "b0", "b1", "b2", "c0", "c1", "c2"};
    static const char* const characters[] = {n_A0, n_A1, n_A2, n_B0, n_B1, n_B2, n_C0, n_C1, n_C2};
    for (int i = 0; i < 9; ++i) {
        alg_expr_node* from = exCreateSymbol(typed[i]);
        alg_expr_node* to = exCreateSymbol(characters[i]);
        // Repeats until the substitution reports nothing more to replace, so a name that occurs
        // several times is converted throughout. On a nested call the symbols are already
        // converted and the loop ends at once.
        while (alg_safe_subst(node, from, to, 0)) {
        }
        rec::release({from, to});
    }
}

// left side minus right side, simplified, expanded and over one denominator.
alg_expr_node* normalised(alg_expr_node* equation) {
    // Each step takes over the tree and hands back a new one, so only the latest pointer may be
    // used.
    alg_expr_node* e = alg_equation_to_expression(equation);
    e = alg_simplify_lite(e);
    e = alg_simplify_trig(e);
    e = alg_expand(e);
    return alg_comden(e);
}

// E = 0 solved for T: its right side, or null with *error the solver's
// error node or error 16. E consumed.
alg_expr_node* solvedFor(alg_expr_node* E, const char* term, alg_expr_node** error) {
    alg_expr_node* T = exCreateSymbol(term);
    alg_expr_node* S = alg_solve(E, T);
    alg_expr_node* R = nullptr;
    // Accepts exactly one solution of the form T = something else. Two roots, as from a squared
    // a[n+1], would leave the next term ambiguous, and T = T says nothing about it; both end as
    // error 16.
    if (S && S->tag == TAG_LIST && S->count == 1 && isEquation(S->first) && alg_are_same(lhs(S->first), T) &&
        !alg_are_same(rhs(S->first), T)) {
        R = alg_copy(rhs(S->first));
    } else if (S && S->tag == TAG_ERROR) {
        *error = S;
        // The error node now belongs to the caller; clearing S keeps the release below from
        // freeing it.
        S = nullptr;
    } else {
        *error = alg_create_error_node(16);
    }
    rec::release({S, T});
    return R;
}

// The renaming that makes the problem's letter a, and back.
int letterMode(int letter) { return letter == 2 ? 2 : letter == 1 ? 1 : 0; }

// The recurrence is copied, since it normally points into the node that the caller deletes next.
alg_expr_node* unsolved(const alg_expr_node* recurrence) {
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    alg_append(list, alg_copy(recurrence));
    return list;
}

// A pattern's result in the problem's letter: an error node as it is, an
// empty list as the unsolved form.
alg_expr_node* finish(alg_expr_node* result, int letter, const alg_expr_node* recurrence) {
    // Null passes through too: callers read it as "no pattern matched" and put the unsolved form
    // in its place.
    if (!result || result->tag == TAG_ERROR) return result;
    if (result->tag != TAG_LIST || result->count == 0) {
        alg_delete(result);
        return unsolved(recurrence);
    }
    // The same mode that renamed the letter to a is applied again, because these renamings are
    // swaps and undo themselves. The unsolved form above skips this, as it is copied from the
    // user's own equation.
    if (letterMode(letter)) alg_swap_var(&result, letterMode(letter));
    return result;
}

// The value of an initial condition: free (a[0] = a[0]) or free of every
// recurrence symbol; null when it is neither.
alg_expr_node* conditionValue(const alg_expr_node* condition, bool* given) {
    *given = !alg_are_same(lhs(condition), rhs(condition));
    // A free condition such as a[0] = a[0] may keep its symbol, which then appears in the answer
    // as the constant. Any other value must not refer to the sequence.
    if (*given && alg_is_exist_rec_vartype(rhs(condition), rec::kAny)) return nullptr;
    return alg_exact(alg_copy(rhs(condition)));
}

// a[n+1] = R (R consumed) by the shape of R; d 1 from index 0.
alg_expr_node* classified(alg_expr_node* R, alg_expr_node* V, int d) {
    alg_expr_node *p = nullptr, *q = nullptr, *r = nullptr, *s = nullptr;
    // Takes over the product and, on failure, V as well, so its callers may return the result
    // directly.
    auto byTimes = [&](alg_expr_node* product) -> alg_expr_node* {
        switch (alg_recur_separate_times(product, &p, &q, &r, &s)) {
        case 2: return alg_rsolve_patt_two(p, V, d);
        case 3: return alg_rsolve_patt_three(p, q, V, d);
        case 9: return alg_rsolve_patt_nine(p, q, V, d);
        case 8: return alg_rsolve_patt_eight(p, q, r, s, V, d);
        default: break;
        }
        alg_delete(V);
        return nullptr;
    };
    // Unlike byTimes, leaves V alone when no pattern fits, so the caller can try another form with
    // it or must delete it.
    auto byPlus = [&](alg_expr_node* sum) -> alg_expr_node* {
        switch (alg_recur_separate_plus(sum, &p, &q, &r)) {
        case 1: return alg_rsolve_patt_one(p, V, d);
        case 2: return alg_rsolve_patt_two(p, V, d);
        case 3: return alg_rsolve_patt_three(p, q, V, d);
        case 4: return alg_rsolve_patt_four(p, q, r, V, d);
        case 5: return alg_rsolve_patt_five(p, q, r, V, d);
        default: return nullptr;
        }
    };
    switch (R->tag) {
    // With a[n+1] = a[n] the sequence never changes, so the answer is a[n] = V.
    case TAG_SYMBOL: {
        alg_delete(R);
        alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
        alg_append(list, alg_create_binary_nonnumber(TAG_EQUAL, exCreateSymbol(n_An), V));
        return list;
    }
    case TAG_TIMES: {
        // The separation consumes R even when it finds no pattern, so a copy is kept for the
        // second attempt in expanded form.
        alg_expr_node* copy = alg_copy(R);
        switch (alg_recur_separate_times(R, &p, &q, &r, &s)) {
        case 2: alg_delete(copy); return alg_rsolve_patt_two(p, V, d);
        case 3: alg_delete(copy); return alg_rsolve_patt_three(p, q, V, d);
        case 9: alg_delete(copy); return alg_rsolve_patt_nine(p, q, V, d);
        case 8: alg_delete(copy); return alg_rsolve_patt_eight(p, q, r, s, V, d);
        default: break;
        }
        // A product that fits no pattern may fit one as a sum: n*(a[n] + 1) becomes n*a[n] + n.
        alg_expr_node* expanded = alg_expand(copy);
        if (expanded && expanded->tag == TAG_PLUS) {
            if (alg_expr_node* result = byPlus(expanded)) return result;
        } else {
            alg_delete(expanded);
        }
        alg_delete(V);
        return nullptr;
    }
    case TAG_PLUS: {
        alg_expr_node* copy = alg_copy(R);
        if (alg_expr_node* result = byPlus(R)) {
            alg_delete(copy);
            return result;
        }
        // The reverse of the retry for products: a sum that matches nothing is factored, and if
        // that gives a product it is tried as one. byTimes then disposes of V on either outcome.
        alg_expr_node* factored = alg_factor(copy);
        if (factored && factored->tag == TAG_TIMES) return byTimes(factored);
        alg_delete(factored);
        alg_delete(V);
        return nullptr;
    }
    case TAG_POWER:
        switch (alg_recur_separate_power(R, &p, &q)) {
        case 9: return alg_rsolve_patt_nine(p, q, V, d);
        // A bare power brings no parts of a surrounding product, so the first two of the four
        // arguments that pattern eight takes are supplied as 0 and 1.
        case 8: return alg_rsolve_patt_eight(rec::num(0), rec::num(1), p, q, V, d);
        default: break;
        }
        alg_delete(V);
        return nullptr;
    default:
        alg_delete(R);
        alg_delete(V);
        return nullptr;
    }
}

// Handles one equation with one condition. Consumes the node; shape errors give 43, and an
// equation that cannot be solved for a[n+1] gives the solver's error or 16.
alg_expr_node* firstOrder(alg_expr_node* node) {
    const alg_expr_node* given = node->first;
    const alg_expr_node* condition = node->rest->operand;
    if (!isEquation(given) || !isEquation(condition) || lhs(condition)->tag != TAG_SYMBOL)
        return alg_delete_and_error(node, 43);
    int letter = 0, index = 0;
    if (!alg_rec_vartype(0, alg_symbol_name(lhs(condition)), &letter, &index)) return alg_delete_and_error(node, 43);
    bool hasValue = false;
    alg_expr_node* V = conditionValue(condition, &hasValue);
    if (!V) return alg_delete_and_error(node, 43);
    // The kind of symbol that may not occur depends on the letter, because this test runs before
    // the renaming to a.
    const int forbidden = letter == 2 ? 3 : letter == 1 ? 2 : 1;
    if (alg_is_exist_rec_vartype(given, forbidden)) {
        alg_delete(V);
        return alg_delete_and_error(node, 43);
    }
    alg_expr_node* E = alg_copy(given);
    // V is renamed along with E because a free condition leaves the sequence's own initial symbol
    // in it.
    if (letterMode(letter)) {
        alg_swap_var(&E, letterMode(letter));
        alg_swap_var(&V, letterMode(letter));
    }
    E = normalised(E);
    // Tested after simplification, since terms can cancel: a[n+1] + a[n] = a[n] + 2 keeps only
    // a[n+1] and is no longer a true recurrence.
    const bool an = alg_is_exist_rec_vartype(E, rec::kAn), an1 = alg_is_exist_rec_vartype(E, rec::kAn1);
    alg_expr_node* result = nullptr;
    if (!an && !an1) {
        rec::release({E, V});
        return alg_delete_and_error(node, 43);
    }
    // With a single term there is no step from one index to the next. The helper is given the
    // letter itself, as its result does not pass through finish.
    if (!an || !an1) {
        result = alg_recur_term2_one_term(E, V, index, hasValue, an1 ? 1 : 0, letter);
        alg_delete(node);
        return result;
    }
    alg_expr_node* error = nullptr;
    alg_expr_node* R = solvedFor(E, n_An1, &error);
    if (!R) {
        alg_delete(V);
        alg_delete(node);
        return error;
    }
    R = alg_separate_combined_power(alg_comden(alg_expand(R)));
    // The last argument is 1 when the condition is at index 0 and 0 when it is at index 1. E, R
    // and V are all used up by now, and given still points into node, which is therefore deleted
    // last.
    result = finish(classified(R, V, index == 0 ? 1 : 0), letter, given);
    if (!result) result = unsolved(given);
    alg_delete(node);
    return result;
}

// An rSolve node of two operands, handled as a call of its own.
alg_expr_node* solvedAgain(alg_expr_node* equation, alg_expr_node* condition) {
    // Callers pass a plain equation and one condition, so the new node has two operands and no
    // leading list and is routed to firstOrder, which does not call back here. Both arguments are
    // consumed.
    alg_expr_node* inner = alg_create_tagged(197, 0);
    alg_append(inner, equation);
    alg_append(inner, condition);
    return alg_rsolve_main(alg_compute_numeric_flag(inner));
}

// Takes over both sides, so callers pass copies of anything they still need.
alg_expr_node* equals(alg_expr_node* a, alg_expr_node* b) { return alg_create_binary_nonnumber(TAG_EQUAL, a, b); }

// A result that is a list whose first equation is for the term.
bool solvedForTerm(const alg_expr_node* result, const char* term) {
    // Tells a closed form from the unsolved form, which is also a list: there the left side is not
    // the bare term a[n] but, for instance, a[n+1].
    if (!result || result->tag != TAG_LIST || result->count == 0 || !isEquation(result->first)) return false;
    alg_expr_node* t = exCreateSymbol(term);
    const bool same = alg_are_same(lhs(result->first), t);
    alg_delete(t);
    return same;
}

// n in E becomes n - 1, a[n+1] a[n] and a[n+2] a[n+1]. E consumed.
alg_expr_node* shiftedDown(alg_expr_node* E) {
    alg_expr_node* n = rec::nSym();
    alg_expr_node* placeholder = nullptr;
    // n is first moved to a variable that E does not use and only then to n - 1, so the n inside
    // the replacement cannot be taken for one still to be replaced.
    alg_non_use_variable_search2(E, &placeholder);
    alg_safe_subst_and_eval(&E, n, placeholder);
    alg_expr_node* nMinus1 = rec::plus(rec::nSym(), rec::num(-1));
    alg_safe_subst_and_eval(&E, placeholder, nMinus1);
    rec::release({n, placeholder, nMinus1});
    // The terms are symbols of their own, untouched by the substitution for n, so their indices
    // are lowered separately. E must not hold a[n], or two different terms would merge. Example:
    // n*a[n+1] - a[n+2] becomes (n-1)*a[n] - a[n+1].
    alg_swap_var(&E, 4);
    alg_swap_var(&E, 6);
    return E;
}

// Handles one equation with two conditions on neighbouring indices. The equation may turn out to
// have one term, to be of first order, or to be of second order, and each case has its own path
// below.
alg_expr_node* secondOrder(alg_expr_node* node) {
    const alg_expr_node* given = node->first;
    const alg_expr_node* I1 = alg_operand(node, 2);
    const alg_expr_node* I2 = alg_operand(node, 3);
    if (!isEquation(given) || !isEquation(I1) || !isEquation(I2) || lhs(I1)->tag != TAG_SYMBOL ||
        lhs(I2)->tag != TAG_SYMBOL)
        return alg_delete_and_error(node, 43);
    int letter1 = 0, index1 = 0, letter = 0, index2 = 0;
    if (!alg_rec_vartype(1, alg_symbol_name(lhs(I1)), &letter1, &index1) ||
        !alg_rec_vartype(1, alg_symbol_name(lhs(I2)), &letter, &index2))
        return alg_delete_and_error(node, 43);
    // Both conditions must be for the problem's sequence.
    if (letter1 != letter) return alg_delete_and_error(node, 43);
    // The conditions may come in either order; sorting them here, before the values are read,
    // makes V1 belong to the lower index from now on.
    if (index1 > index2) {
        std::swap(I1, I2);
        std::swap(index1, index2);
    }
    if (index2 != index1 + 1) return alg_delete_and_error(node, 43);
    const int start = index1; // 0 or 1
    bool given1 = false, given2 = false;
    alg_expr_node* V1 = conditionValue(I1, &given1);
    alg_expr_node* V2 = conditionValue(I2, &given2);
    const int forbidden = letter == 2 ? 10 : letter == 1 ? 9 : 8;
    if (!V1 || !V2 || alg_is_exist_rec_vartype(given, forbidden)) {
        rec::release({V1, V2});
        return alg_delete_and_error(node, 43);
    }
    alg_expr_node* E = alg_copy(given);
    if (letterMode(letter))
        for (alg_expr_node** t : {&E, &V1, &V2}) alg_swap_var(t, letterMode(letter));
    E = normalised(E);
    const bool an = rec::holds(E, rec::kAn), an1 = rec::holds(E, rec::kAn1), an2 = rec::holds(E, rec::kAn2);
    alg_expr_node* result = nullptr;
    if (!an && !an1 && !an2) {
        rec::release({E, V1, V2});
        return alg_delete_and_error(node, 43);
    }
    // The three flags add up as 0 or 1, so this is the case of exactly one term present.
    if (an + an1 + an2 == 1) {
        result = alg_recur_term3_one_term(E, V1, V2, start, given1, given2, an2 ? 2 : an1 ? 1 : 0, letter);
        alg_delete(node);
        return result;
    }
    // At least two terms are present here, so a missing a[n] or a[n+2] leaves two neighbouring
    // ones. A missing a[n+1] alone does not count: a[n] and a[n+2] still need two starting values.
    if (!an || !an2) {
        // First order, written with two conditions or with shifted indices:
        // one condition, then solved as such.
        alg_expr_node* condition = nullptr;
        // A first-order recurrence is fixed by one value, so a second one is redundant and has to
        // agree with it; a contradiction is error 16.
        if (given1 && given2 && !alg_recur_two_init_check(E, V1, V2, start ? 0 : 1)) {
            rec::release({E, V1, V2});
            return alg_delete_and_error(node, 16);
        }
        if (given1) {
            condition = equals(exCreateSymbol(start ? n_A1 : n_A0), alg_copy(V1));
        } else if (given2 && !start) {
            condition = equals(exCreateSymbol(n_A1), alg_copy(V2));
        } else if (given2) {
            // a[1] from a[2] by the step that leads from index 1 to 2.
            alg_expr_node* step = alg_copy(E);
            alg_expr_node* n = rec::nSym();
            // Picks the n at which the equation links indices 1 and 2: n = 1 for a[n] and a[n+1],
            // n = 0 for a[n+1] and a[n+2]. Example: a[n+1] = 2*a[n] + n with a[2] = 7 gives 7 =
            // 2*a[1] + 1, so a[1] = 3.
            alg_expr_node* at = rec::num(an ? 1 : 0);
            alg_safe_subst_and_eval(&step, n, at);
            alg_expr_node* higher = exCreateSymbol(an ? n_An1 : n_An2);
            alg_safe_subst_and_eval(&step, higher, V2);
            rec::release({n, at, higher});
            alg_expr_node* error = nullptr;
            alg_expr_node* a1 = solvedFor(step, an ? n_An : n_An1, &error);
            if (!a1) {
                rec::release({E, V1, V2});
                alg_delete(node);
                return error;
            }
            condition = equals(exCreateSymbol(n_A1), a1);
        } else {
            // Neither value is known, so a[1] stays as the free constant, even when the conditions
            // began at index 0.
            condition = equals(exCreateSymbol(n_A1), exCreateSymbol(n_A1));
        }
        rec::release({V1, V2});
        // Done only now, because the step back from a[2] above relies on the unshifted indices.
        if (!an) E = shiftedDown(E);
        alg_expr_node* inner = solvedAgain(equals(E, rec::num(0)), condition);
        // An error or an unsolved list from the inner call is dropped in favour of the user's own
        // equation; the inner one would show the rewritten form E = 0 in the letter a.
        if (!solvedForTerm(inner, n_An)) {
            alg_delete(inner);
            result = unsolved(given);
        } else {
            result = finish(inner, letter, given);
        }
        alg_delete(node);
        return result;
    }
    // Second order: a[n+2] = R.
    alg_expr_node* error = nullptr;
    alg_expr_node* R = solvedFor(E, n_An2, &error);
    if (!R) {
        rec::release({V1, V2});
        alg_delete(node);
        return error;
    }
    R = alg_separate_combined_power(alg_separate_combined_power(alg_expand(R)));
    alg_expr_node *p = nullptr, *q = nullptr, *r = nullptr;
    const int s = start == 0 ? 1 : 0;
    // Patterns six and ten take over the separated parts and both values; when neither fits, the
    // values are still owned here and are released.
    switch (alg_recur_separate_term3(R, &p, &q, &r)) {
    case 6: result = alg_rsolve_patt_six(p, q, r, V1, V2, s); break;
    case 10: result = alg_rsolve_patt_ten(p, q, r, V1, V2, s); break;
    default: rec::release({V1, V2}); break;
    }
    result = finish(result, letter, given);
    if (!result) result = unsolved(given);
    alg_delete(node);
    return result;
}

// The renamings that make a system's letters a and b, and back.
struct SystemRenaming {
    // The letters of the first and the second condition, numbered 0 for a, 1 for b and 2 for c.
    int first, second;
    // Swap modes applied from left to right, with 0 for no swap. With two swaps the way back is
    // not the forward list reread, so it is stored separately.
    int forward[2], back[2];
};
// Mode 1 exchanges a and b, mode 2 a and c, mode 3 b and c. For conditions on c and a, the row {2,
// 0} takes (c, a) by mode 2 to (a, c) and by mode 3 to (a, b); back, mode 1 gives (b, a) and mode
// 3 (c, a).
constexpr SystemRenaming kSystemRenamings[] = {
    {2, 0, {2, 3}, {1, 3}}, {2, 1, {2, 0}, {2, 0}}, {1, 2, {1, 3}, {1, 2}},
    {1, 0, {1, 0}, {1, 0}}, {0, 2, {3, 0}, {3, 0}}, {0, 1, {0, 0}, {0, 0}},
};

void renamed(alg_expr_node** t, const int (&modes)[2]) {
    for (int mode : modes)
        if (mode) alg_swap_var(t, mode);
}

// One sequence of a system solved alone: x[n+1] = R with x = V at the
// start; the result's first equation must be for x[n].
alg_expr_node* solvedAlone(const char* next, const char* term, const char* initial, alg_expr_node* R,
                           alg_expr_node* V) {
    // R and V are consumed whatever happens. An error from the inner call is reported as null,
    // like a missing closed form.
    alg_expr_node* result = solvedAgain(equals(exCreateSymbol(next), R), equals(exCreateSymbol(initial), V));
    if (solvedForTerm(result, term)) return result;
    alg_delete(result);
    return nullptr;
}

// Handles a list of two equations with two conditions on different sequences at the same index.
// The sequence of the first condition is treated as a, that of the second as b, whatever their
// letters.
alg_expr_node* systemShape(alg_expr_node* node) {
    alg_expr_node* equations = node->first;
    alg_expr_node* conditions = node->rest->operand;
    if (equations->count == 0 || conditions->count == 0 || conditions->tag < TAG_RATIONAL)
        return alg_delete_and_error(node, 43);
    // A well-formed system of another size has its own code, 45, apart from the 43 for malformed
    // input.
    if (equations->count != 2 || conditions->count != 2) return alg_delete_and_error(node, 45);
    const alg_expr_node* I1 = conditions->first;
    const alg_expr_node* I2 = conditions->rest->operand;
    if (!isEquation(equations->first) || !isEquation(equations->rest->operand) || !isEquation(I1) ||
        !isEquation(I2) || lhs(I1)->tag != TAG_SYMBOL || lhs(I2)->tag != TAG_SYMBOL)
        return alg_delete_and_error(node, 43);
    int letter1 = 0, index1 = 0, letter2 = 0, index2 = 0;
    if (!alg_rec_vartype(0, alg_symbol_name(lhs(I1)), &letter1, &index1) ||
        !alg_rec_vartype(0, alg_symbol_name(lhs(I2)), &letter2, &index2) || letter1 == letter2 || index1 != index2)
        return alg_delete_and_error(node, 43);
    const bool free1 = alg_are_same(lhs(I1), rhs(I1)), free2 = alg_are_same(lhs(I2), rhs(I2));
    if ((!free1 && rec::holds(rhs(I1), rec::kAny)) || (!free2 && rec::holds(rhs(I2), rec::kAny)))
        return alg_delete_and_error(node, 43);
    alg_expr_node* V1 = alg_copy(rhs(I1));
    alg_expr_node* V2 = alg_copy(rhs(I2));
    alg_expr_node* E1 = alg_copy(equations->first);
    alg_expr_node* E2 = alg_copy(equations->rest->operand);
    // The letters are known to differ, and the table has a row for each ordered pair of the three,
    // so a row is found.
    const SystemRenaming* renaming = nullptr;
    for (const SystemRenaming& r : kSystemRenamings)
        if (r.first == letter1 && r.second == letter2) renaming = &r;
    for (alg_expr_node** t : {&E1, &E2, &V1, &V2}) renamed(t, renaming->forward);
    constexpr int kSystemForbidden = 11, kBn1 = 13, kBn = 12;
    auto fail = [&](int code) {
        rec::release({E1, E2, V1, V2});
        return alg_delete_and_error(node, code);
    };
    // The letters are already a and b at this point, so one kind covers every system; firstOrder
    // and secondOrder test before renaming and need a kind per letter.
    if (rec::holds(E1, kSystemForbidden) || rec::holds(E2, kSystemForbidden)) return fail(43);
    auto onlyA = [&](const alg_expr_node* e) { return rec::holds(e, rec::kAn1) && !rec::holds(e, kBn1); };
    auto onlyB = [&](const alg_expr_node* e) { return rec::holds(e, kBn1) && !rec::holds(e, rec::kAn1); };
    // The equations may be given in either order. Only they are swapped: V1 and V2 already follow
    // a and b through the renaming. An equation that holds both a[n+1] and b[n+1] is refused.
    if (onlyB(E1) && onlyA(E2)) std::swap(E1, E2);
    if (!onlyA(E1) || !onlyB(E2)) return fail(43);
    const int s = index1 == 0 ? 1 : 0;
    // The given equations, when no closed form was found.
    auto unsolvedSystem = [&] {
        alg_expr_node* u = alg_copy(node->first);
        alg_delete(node);
        return u;
    };
    auto threeSteps = [](alg_expr_node* e) {
        return alg_simplify_trig(alg_simplify_lite(alg_equation_to_expression(e)));
    };
    alg_expr_node* error = nullptr;
    alg_expr_node* R1 = solvedFor(threeSteps(E1), n_An1, &error);
    E1 = nullptr;
    alg_expr_node* R2 = R1 ? solvedFor(threeSteps(E2), n_Bn1, &error) : nullptr;
    // If the first equation fails, the second never reaches the solver, which would have consumed
    // it, so it is freed here.
    if (!R1) alg_delete(E2);
    E2 = nullptr;
    if (!R1 || !R2) {
        alg_delete(R1);
        if (error && error->tag == TAG_ERROR) {
            rec::release({V1, V2});
            alg_delete(node);
            return error;
        }
        rec::release({error, V1, V2});
        return unsolvedSystem();
    }
    alg_expr_node* result = nullptr;
    // Whether each right side needs the other sequence decides the method: both together by
    // pattern seven, otherwise one after the other, starting with the one that stands alone.
    const bool coupledA = rec::holds(R1, kBn), coupledB = rec::holds(R2, rec::kAn);
    const char* a0 = s ? n_A0 : n_A1;
    const char* b0 = s ? n_B0 : n_B1;
    if (coupledA && coupledB) {
        alg_expr_node *al = nullptr, *be = nullptr, *e = nullptr, *ga = nullptr, *de = nullptr, *f = nullptr;
        const int k1 = alg_recur_separate_system(alg_expand(R1), &al, &be, &e);
        const int k2 = alg_recur_separate_system(alg_expand(R2), &ga, &de, &f);
        if (!k1 || !k2) {
            rec::release({al, be, e, ga, de, f, V1, V2});
            // The list of equations is placed inside a further list here, whereas unsolvedSystem
            // returns a copy of that list itself.
            alg_expr_node* u = alg_create_tagged(TAG_LIST, 0);
            alg_append(u, alg_copy(node->first));
            alg_delete(node);
            return u;
        }
        // Kind 11 from either equation brings the extra parts e and f into play; otherwise they
        // are released and the plainer pattern is used.
        if (k1 == 11 || k2 == 11) {
            result = alg_rsolve_patt_seven_d(al, be, ga, de, e, f, V1, V2, s);
        } else {
            rec::release({e, f});
            result = alg_rsolve_patt_seven(al, be, ga, de, V1, V2, s);
        }
        if (result->tag == TAG_LIST && result->count == 0) {
            alg_delete(result);
            result = nullptr;
        }
    } else if (coupledA) {
        // b alone first, then a with b[n] known.
        alg_expr_node* b = solvedAlone(n_Bn1, n_Bn, b0, R2, V2);
        if (b) {
            alg_expr_node* bn = exCreateSymbol(n_Bn);
            // Puts the closed form in place of b[n], which leaves a recurrence in a alone.
            // Example: b[n] = 2^n turns a[n+1] = a[n] + b[n] into a[n+1] = a[n] + 2^n.
            alg_safe_subst_and_eval(&R1, bn, b->first->rest->operand);
            alg_delete(bn);
            result = solvedAlone(n_An1, n_An, a0, R1, V1);
            if (result) alg_append(result, alg_copy(b->first));
            alg_delete(b);
        } else {
            rec::release({R1, V1});
        }
    } else {
        // Also serves two independent equations: R2 then holds no a[n], and the substitution
        // changes nothing.
        alg_expr_node* a = solvedAlone(n_An1, n_An, a0, R1, V1);
        if (a) {
            alg_expr_node* an = exCreateSymbol(n_An);
            alg_safe_subst_and_eval(&R2, an, a->first->rest->operand);
            alg_delete(an);
            result = solvedAlone(n_Bn1, n_Bn, b0, R2, V2);
            // b was solved last, so a is put in front; the list names a before b, as in the branch
            // above.
            if (result) alg_prepend(result, alg_copy(a->first));
            alg_delete(a);
        } else {
            rec::release({R2, V2});
        }
    }
    if (!result) return unsolvedSystem();
    // An error node has no sequence symbols to rename. The unsolved system needs no renaming
    // either, being copied from node in the user's letters.
    if (result->tag != TAG_ERROR) renamed(&result, renaming->back);
    alg_delete(node);
    return result;
}

} // namespace

// Consumes the node; the result is a list of equations or an error node.
alg_expr_node* alg_rsolve_main(alg_expr_node* node) {
    // Every shape needs a recurrence and a condition.
    if (node->count < 2) return alg_delete_and_error(node, 43);
    // Must come before the handlers, which recognise conditions by the internal symbols.
    typedInitialNames(&node);
    if (node->count == 2 && node->first->tag != TAG_LIST) return firstOrder(node);
    if (node->count >= 3) return secondOrder(node);
    return systemShape(node);
}
