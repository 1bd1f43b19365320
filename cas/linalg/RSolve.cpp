#include "cas/linalg/RSolve.h"

#include <initializer_list>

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
        while (alg_safe_subst(node, from, to, 0)) {
        }
        rec::release({from, to});
    }
}

// left side minus right side, simplified, expanded and over one denominator.
alg_expr_node* normalised(alg_expr_node* equation) {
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
    if (S && S->tag == TAG_LIST && S->count == 1 && isEquation(S->first) && alg_are_same(lhs(S->first), T) &&
        !alg_are_same(rhs(S->first), T)) {
        R = alg_copy(rhs(S->first));
    } else if (S && S->tag == TAG_ERROR) {
        *error = S;
        S = nullptr;
    } else {
        *error = alg_create_error_node(16);
    }
    rec::release({S, T});
    return R;
}

// The renaming that makes the problem's letter a, and back.
int letterMode(int letter) { return letter == 2 ? 2 : letter == 1 ? 1 : 0; }

alg_expr_node* unsolved(const alg_expr_node* recurrence) {
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    alg_append(list, alg_copy(recurrence));
    return list;
}

// A pattern's result in the problem's letter: an error node as it is, an
// empty list as the unsolved form.
alg_expr_node* finish(alg_expr_node* result, int letter, const alg_expr_node* recurrence) {
    if (!result || result->tag == TAG_ERROR) return result;
    if (result->tag != TAG_LIST || result->count == 0) {
        alg_delete(result);
        return unsolved(recurrence);
    }
    if (letterMode(letter)) alg_swap_var(&result, letterMode(letter));
    return result;
}

// The value of an initial condition: free (a[0] = a[0]) or free of every
// recurrence symbol; null when it is neither.
alg_expr_node* conditionValue(const alg_expr_node* condition, bool* given) {
    *given = !alg_are_same(lhs(condition), rhs(condition));
    if (*given && alg_is_exist_rec_vartype(rhs(condition), rec::kAny)) return nullptr;
    return alg_exact(alg_copy(rhs(condition)));
}

// a[n+1] = R (R consumed) by the shape of R; d 1 from index 0.
alg_expr_node* classified(alg_expr_node* R, alg_expr_node* V, int d) {
    alg_expr_node *p = nullptr, *q = nullptr, *r = nullptr, *s = nullptr;
    auto byTimes = [&](alg_expr_node* product) -> alg_expr_node* {
        switch (alg_recur_separate_times(product, &p, &q, &r, &s)) {
        case 2: return alg_rsolve_patt_two(p, V, d);
        case 3: return alg_rsolve_patt_three(p, q, V, d);
        case 9: return alg_rsolve_patt_nine(p, q, V, d);
        case 8: rec::release({p, q, r, s}); break;
        default: break;
        }
        alg_delete(V);
        return nullptr;
    };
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
    case TAG_SYMBOL: {
        alg_delete(R);
        alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
        alg_append(list, alg_create_binary_nonnumber(TAG_EQUAL, exCreateSymbol(n_An), V));
        return list;
    }
    case TAG_TIMES: {
        alg_expr_node* copy = alg_copy(R);
        switch (alg_recur_separate_times(R, &p, &q, &r, &s)) {
        case 2: alg_delete(copy); return alg_rsolve_patt_two(p, V, d);
        case 3: alg_delete(copy); return alg_rsolve_patt_three(p, q, V, d);
        case 9: alg_delete(copy); return alg_rsolve_patt_nine(p, q, V, d);
        case 8: rec::release({p, q, r, s}); p = q = r = s = nullptr; break;
        default: break;
        }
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
        alg_expr_node* factored = alg_factor(copy);
        if (factored && factored->tag == TAG_TIMES) return byTimes(factored);
        alg_delete(factored);
        alg_delete(V);
        return nullptr;
    }
    case TAG_POWER:
        switch (alg_recur_separate_power(R, &p, &q)) {
        case 9: return alg_rsolve_patt_nine(p, q, V, d);
        case 8: rec::release({p, q}); break;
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
    const int forbidden = letter == 2 ? 3 : letter == 1 ? 2 : 1;
    if (alg_is_exist_rec_vartype(given, forbidden)) {
        alg_delete(V);
        return alg_delete_and_error(node, 43);
    }
    alg_expr_node* E = alg_copy(given);
    if (letterMode(letter)) {
        alg_swap_var(&E, letterMode(letter));
        alg_swap_var(&V, letterMode(letter));
    }
    E = normalised(E);
    const bool an = alg_is_exist_rec_vartype(E, rec::kAn), an1 = alg_is_exist_rec_vartype(E, rec::kAn1);
    alg_expr_node* result = nullptr;
    if (!an && !an1) {
        rec::release({E, V});
        return alg_delete_and_error(node, 43);
    }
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
    result = finish(classified(R, V, index == 0 ? 1 : 0), letter, given);
    if (!result) result = unsolved(given);
    alg_delete(node);
    return result;
}

} // namespace

alg_expr_node* alg_rsolve_main(alg_expr_node* node) {
    // Every shape needs a recurrence and a condition.
    if (node->count < 2) return alg_delete_and_error(node, 43);
    typedInitialNames(&node);
    if (node->count == 2 && node->first->tag != TAG_LIST) return firstOrder(node);
    // Second-order recurrences and systems are not solved yet: the
    // unsolved form.
    alg_expr_node* result = unsolved(node->first);
    alg_delete(node);
    return result;
}
