/*
 * Integrates a polynomial times one step by adding up a closed form for each power of x. The
 * integrand is factored, the factor with the step is set apart, and the remaining factors become
 * the polynomial, which the core reads as a coefficient list. The work is done on copies: the
 * caller's *f is freed and replaced only once the tests have passed, so a return of 0 leaves it
 * intact.
 */
#include "cas/calculus/HeavisideProducts.h"

#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/Expansion.h"
#include "cas/calculus/IntegrateEngine.h"
#include "cas/calculus/PolynomialTest.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"
#include "cas/solve/Degree.h"
#include "cas/solve/FactorDriver.h"

alg_expr_node* alg_make_term_for_heaviside(int n, const alg_expr_node* H, const alg_expr_node* x,
                                           const alg_expr_node* a, const alg_expr_node* b, alg_expr_node* c) {
    // For x^2*heaviside(2x - 6): k = 3 and x0 = 6/2 = 3, giving H/3*(x^3 - 27), which is 0 at the
    // jump. The cast requires n + 1 to fit in 16 bits.
    alg_expr_node* k = alg_from_short(static_cast<int16_t>(n + 1));
    alg_expr_node* power = alg_expression_to_power(alg_copy(x), alg_copy(k));
    // The jump x0 = -b/a: subtracting x0^(n+1) keeps the antiderivative
    // continuous across it.
    alg_expr_node* x0 = alg_expression_divided_by_expression(
        alg_expression_times_expression(alg_minus_one(), alg_copy(b)), alg_copy(a));
    alg_expr_node* at = alg_expression_to_power(x0, alg_copy(k));
    alg_expr_node* inner = alg_expression_minus_expression(power, at);
    alg_expr_node* scale = alg_expression_divided_by_expression(alg_copy(H), k);
    return alg_expression_times_expression(c, alg_expression_times_expression(scale, inner));
}

int alg_fx_times_heaviside_core(const alg_expr_node* P, const alg_expr_node* H, const alg_expr_node* x,
                                alg_expr_node** f) {
    if (H->tag != TAG_HEAVISIDE || H->count != 1) return 0;
    if (!alg_is_polynomial(H->first, x) || alg_degree_max(H->first, x) != 1) return 0;
    if (!alg_is_polynomial(P, x)) return 0;
    alg_expr_node* list = alg_coefficient_list(alg_copy(H->first), x);
    if (!list || list->tag != TAG_LIST || list->count < 1 || list->count > 2) {
        alg_delete(list);
        return 0;
    }
    const alg_expr_node* a = alg_operand(list->first, 2);
    // A list of one pair means that the argument has no constant term, so b is 0 and the jump lies
    // at x = 0.
    alg_expr_node* b = list->count == 2 ? alg_copy(alg_operand(alg_operand(list, 2), 2)) : alg_zero();
    alg_expr_node* pList = alg_coefficient_list(alg_copy(P), x);
    if (!pList || pList->tag != TAG_LIST) {
        alg_delete(pList);
        alg_delete(b);
        alg_delete(list);
        return 0;
    }
    alg_expr_node* sum = alg_zero();
    for (int i = 1; i <= pList->count; ++i) {
        const alg_expr_node* pair = alg_operand(pList, i);
        const int n = alg_number(pair->first);
        sum = alg_expression_plus_expression(
            sum, alg_make_term_for_heaviside(n, H, x, a, b, alg_copy(alg_operand(pair, 2))));
    }
    alg_delete(pList);
    alg_delete(b);
    alg_delete(list);
    alg_delete(*f);
    *f = sum;
    return 1;
}

int alg_fx_times_heaviside(alg_expr_node** f, const alg_expr_node* x) {
    if (!alg_type_is_present(*f, TAG_HEAVISIDE)) return 0;
    // Factoring can turn x*H + 2*H into (x + 2)*H. A bare H is no product and is refused below.
    alg_expr_node* factored = alg_factor(alg_copy(*f));
    if (!factored || factored->tag != TAG_TIMES) {
        alg_delete(factored);
        return 0;
    }
    alg_expr_node* step = nullptr;
    alg_expr_node* others = alg_create_tagged(TAG_TIMES, 0);
    int steps = 0;
    while (factored->count > 0) {
        alg_expr_node* op = alg_list_pop(factored);
        if (alg_type_is_present(op, TAG_HEAVISIDE)) {
            ++steps;
            if (step) alg_delete(step);
            step = op;
        } else {
            alg_append(others, op);
        }
    }
    alg_delete(factored);
    // A factor such as heaviside(x)^2 counts as a step but has another tag, and is refused. steps
    // is tested first because step is null when no factor holds one.
    if (steps != 1 || step->tag != TAG_HEAVISIDE || others->count == 0) {
        alg_delete(step);
        alg_delete(others);
        return 0;
    }
    // Several factors are multiplied out, so that (x + 1)*(x - 2) reaches the core as a sum of
    // powers.
    alg_expr_node* P = others->count == 1 ? alg_extract_first(others) : alg_expand(alg_evaluate(others));
    const int done = alg_fx_times_heaviside_core(P, step, x, f);
    alg_delete(P);
    alg_delete(step);
    return done;
}
