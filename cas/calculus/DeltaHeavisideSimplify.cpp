/*
 * Rewrites products that hold a Dirac delta and scaled Heaviside steps, handing other trees back
 * to the caller. Both entry points consume their argument. The delta one settles on a variable,
 * the caller's or else the single symbol of the first delta found, and leaves the rewriting to
 * alg_delta_simplify_delta_product; the step one splits off the numeric factor, tests the
 * argument's coefficient list and multiplies the factor back in.
 */
#include "cas/calculus/DeltaHeavisideSimplify.h"

#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/calculus/CoefficientListTests.h"
#include "cas/calculus/DiracDelta.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"

namespace {

// The first delta node in e (borrowed), or null.
const alg_expr_node* dhs_find_delta(const alg_expr_node* e) {
    if (!e || alg_is_leaf(e) || e->tag == TAG_PI || e->tag == TAG_E) return nullptr;
    if (e->tag == TAG_DELTA) return e;
    for (int i = 1; i <= e->count; ++i)
        if (const alg_expr_node* d = dhs_find_delta(alg_operand(e, i))) return d;
    return nullptr;
}

} // namespace

alg_expr_node* alg_apply_delta_simplify(alg_expr_node* x, const alg_expr_node* variable) {
    if (!x || !alg_type_is_present(x, TAG_DELTA)) return x;
    if (x->tag != TAG_TIMES && x->tag != TAG_DELTA) return x;
    const alg_expr_node* v = variable;
    if (!v) {
        const alg_expr_node* d = dhs_find_delta(x);
        v = d ? alg_delta_single_symbol(d->first) : nullptr;
        if (!v) return x;
    }
    // The call only borrows x, and v may point into x, so x is freed once the result exists.
    alg_expr_node* r = alg_delta_simplify_delta_product(x, v);
    alg_delete(x);
    return r;
}

alg_expr_node* alg_apply_heaviside_simplify(alg_expr_node* x) {
    if (!x) return x;
    alg_expr_node* rest = x;
    alg_expr_node* c = alg_times_extract_numerics(&rest);
    if (rest->tag != TAG_HEAVISIDE || rest->count != 1) return alg_expression_times_expression(c, rest);
    const alg_expr_node* s = alg_delta_single_symbol(rest->first);
    if (s) {
        alg_expr_node* list = alg_coefficient_list(alg_copy(rest->first), s);
        // The list holds pairs of exponent and coefficient. Only a slope of exactly -1 flips:
        // 3*heaviside(2-x) becomes 3*(1 - heaviside(x-2)), while heaviside(4-2*x) keeps its form.
        const bool flip = alg_cl_is_valid_polynomial(list, s) && alg_cl_is_linear(list) &&
                          alg_is_numeric_minus_one(alg_operand(list->first, 2)) &&
                          !alg_is_explicitly_complex(rest->first);
        alg_delete(list);
        if (flip) {
            // heaviside(-x+b) is 1 - heaviside(x-b).
            alg_expr_node* u = alg_expression_times_expression(alg_minus_one(), alg_extract_first(rest));
            alg_expr_node* step = alg_evaluate(alg_create_unary(TAG_HEAVISIDE, u));
            rest = alg_expression_minus_expression(alg_one(), step);
        }
    }
    return alg_expression_times_expression(c, rest);
}
