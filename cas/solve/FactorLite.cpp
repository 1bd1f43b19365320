/*
 * Puts an expression over a common denominator, then factors numerator and denominator separately:
 * each is made inert, has its content taken out, is factored square-free and is multiplied back by
 * that content. The quotient of the two is the result.
 */
#include "cas/solve/FactorLite.h"

#include "cas/algebra/Builders.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/solve/FactorDriver.h"
#include "cas/solve/InertForms.h"
#include "cas/solve/RemoveInert.h"
#include "cas/solve/VarList.h"

alg_expr_node* alg_factor_lite_num_denom(alg_expr_node* expr) {
    if (!alg_can_factor(expr)) return expr;
    expr = alg_make_inert(expr);
    alg_expr_node* vars = alg_var_list(expr);
    const int noexpand = vars->count == 1 && alg_is_expanded_polynomial(expr);
    alg_delete(vars);
    alg_expr_node* content = nullptr;
    alg_expr_node* part = alg_remove_content(expr, &content, noexpand);
    // The content is freed here because the product that would consume it is not built on this
    // path.
    if (part->tag == TAG_ERROR) {
        alg_delete(content);
        return part;
    }
    return alg_remove_inert(alg_expression_times_expression(alg_square_free_factor(part), content));
}

alg_expr_node* alg_factor_lite(alg_expr_node* x) {
    if (!x || x->tag == TAG_ERROR) return x;
    // Constant expansion stays off until return, the final division included, and comes back on
    // only if it was on at entry.
    const int constExpand = get_const_expand();
    if (constExpand) set_const_expandN(0);
    ScopedRestore restoreConst([constExpand] {
        if (constExpand) set_const_expandN(1);
    });
    if (!alg_is_expanded_polynomial(x)) x = alg_comden(x);
    alg_expr_node* num = nullptr;
    alg_expr_node* den = nullptr;
    alg_extract_numerator_denominator(x, &num, &den);
    return alg_expression_divided_by_expression(alg_factor_lite_num_denom(num), alg_factor_lite_num_denom(den));
}
