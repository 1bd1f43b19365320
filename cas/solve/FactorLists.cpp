/*
 * Reshapes polynomials and products: pulls leading coefficients out of factors, turns products
 * into factor lists, settles signs, and substitutes or maps over operands. The coefficient
 * functions recurse through alg_make_unit_lc_wrt, which picks a handler by tag; the power and
 * product handlers call it again on their parts until a sum is reached. Trees are edited in place
 * or replaced, so a caller must go on with the returned pointer, while const arguments stay the
 * caller's.
 */
#include "cas/solve/FactorLists.h"

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/SignTests.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListSets.h"
#include "cas/solve/Degree.h"
#include "cas/solve/VarList.h"

namespace {

// The count and tag tests must come first, since they make it valid to read the exponent as an
// integer. An exponent of 0 passes too.
bool fl_natural_power(const alg_expr_node* f) {
    return f->tag == TAG_POWER && f->count == 2 && f->rest->operand->tag == TAG_INTEGER &&
           !ip_is_negative(alg_integer_of(f->rest->operand));
}

bool fl_minus_sum(const alg_expr_node* f) { return f->tag == TAG_PLUS && alg_expression_is_minus(f); }

alg_expr_node* fl_negate(alg_expr_node* x) { return alg_distribute(alg_minus_one(), x); }

} // namespace

alg_expr_node* alg_dist_expression_divided_by_expression(alg_expr_node* a, alg_expr_node* b) {
    return alg_distribute(a, alg_expression_to_power(b, alg_minus_one()));
}

// The caller owns *lc in every case, even when it is 0 or 1 and expr comes back undivided. For 2*x
// + 6 it is 2 and the result is x + 3.
alg_expr_node* alg_make_factor_unit(alg_expr_node* expr, const alg_expr_node* x, alg_expr_node** lc) {
    *lc = alg_leading_coefficient(expr, x);
    if (alg_is_numeric_one(*lc) || alg_is_numeric_zero(*lc)) return expr;
    // Divides by a copy because the division consumes its divisor and *lc must survive for the
    // caller.
    return alg_dist_expression_divided_by_expression(expr, alg_copy(*lc));
}

alg_expr_node* alg_make_term_unit_lc_wrt(alg_expr_node* sum, const alg_expr_node* x) {
    alg_expr_node* lc = nullptr;
    sum = alg_make_factor_unit(sum, x, &lc);
    if (alg_is_numeric_one(lc) || alg_is_numeric_zero(lc)) {
        alg_delete(lc);
        return sum;
    }
    return alg_expression_times_expression(lc, sum);
}

// Touches the base alone; a power with x just in its exponent is returned as it is.
alg_expr_node* alg_make_power_unit_lc_wrt(alg_expr_node* power, const alg_expr_node* x) {
    if (!alg_is_present(x, power->first)) return power;
    power->first = alg_make_unit_lc_wrt(power->first, x);
    return alg_evaluate_node(power);
}

alg_expr_node* alg_make_product_unit_lc_wrt(alg_expr_node* product, const alg_expr_node* x) {
    product->first = alg_make_unit_lc_wrt(product->first, x);
    for (alg_link_node* c = product->rest; c; c = c->next) c->operand = alg_make_unit_lc_wrt(c->operand, x);
    return alg_evaluate_node(product);
}

alg_expr_node* alg_make_unit_lc_wrt(alg_expr_node* expr, const alg_expr_node* x) {
    // Letting null and x-free trees through here allows the product handler to pass on its factors
    // untested.
    if (!expr || !alg_is_present(x, expr)) return expr;
    switch (expr->tag) {
    case TAG_POWER:
        return expr->count == 2 ? alg_make_power_unit_lc_wrt(expr, x) : expr;
    case TAG_PLUS:
        return alg_make_term_unit_lc_wrt(expr, x);
    case TAG_TIMES:
        return alg_make_product_unit_lc_wrt(expr, x);
    default:
        return expr;
    }
}

alg_expr_node* alg_make_unit_lc(alg_expr_node* expr) {
    alg_expr_node* vars = alg_var_list(expr);
    if (vars->count == 2) {
        // The variable of lower degree goes; the other is read.
        const int d1 = alg_degree(expr, vars->first);
        const int d2 = alg_degree(expr, vars->rest->operand);
        // Copied before vars is deleted, as the chosen variable lives inside that list. Equal
        // degrees keep the first. With no variable, or three or more, expr is returned unchanged.
        alg_expr_node* keep = alg_copy(d1 >= d2 ? vars->first : vars->rest->operand);
        alg_delete(vars);
        vars = alg_append(alg_create_tagged(TAG_LIST, 0), keep);
    }
    if (vars->count == 1) expr = alg_make_unit_lc_wrt(expr, vars->first);
    alg_delete(vars);
    return expr;
}

alg_expr_node* alg_expression_as_factor_list(alg_expr_node* expr) {
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    const int n = expr->tag == TAG_TIMES ? expr->count : 1;
    for (int i = 1; i <= n; ++i) {
        const alg_expr_node* f = expr->tag == TAG_TIMES ? alg_operand(expr, i) : expr;
        // Drops multiplicity: x*(x+1)^3 lists x and x+1. Negative, fractional or symbolic
        // exponents keep the whole power as the entry.
        list = alg_unsorted_list_add(list, alg_copy(fl_natural_power(f) ? f->first : f));
    }
    alg_delete(expr);
    return list;
}

alg_expr_node* alg_expression_as_factor_list_multiplicities_intact(alg_expr_node* expr) {
    if (expr->tag == TAG_TIMES) {
        // The product node itself becomes the list, so powers stay whole and nothing is copied;
        // its numeric flag is recomputed for the new tag.
        expr->tag = TAG_LIST;
        return alg_compute_numeric_flag(expr);
    }
    return alg_append(alg_create_tagged(TAG_LIST, 0), expr);
}

alg_expr_node* alg_cancel_minuses(alg_expr_node* product) {
    if (!product || product->tag != TAG_TIMES || product->count < 2) return product;
    int flips = 0;
    if (fl_minus_sum(product->first)) {
        product->first = fl_negate(product->first);
        ++flips;
    }
    for (alg_link_node* c = product->rest; c; c = c->next)
        if (fl_minus_sum(c->operand)) {
            c->operand = fl_negate(c->operand);
            ++flips;
        }
    if (!flips) return product;
    product = alg_reevaluate(product);
    // Each flip contributes a factor -1, so two cancel, while one or three leave a single -1 to
    // multiply back.
    return flips % 2 ? alg_expression_times_expression(alg_minus_one(), product) : product;
}

// A return of 1 means *expr was negated, and the caller must account for the -1.
int alg_extracted_minus(alg_expr_node** expr) {
    if (!fl_minus_sum(*expr)) return 0;
    *expr = fl_negate(*expr);
    return 1;
}

alg_expr_node* alg_poly_subst(alg_expr_node* expr, const alg_expr_node* a, const alg_expr_node* b) {
    if (!expr) return expr;
    // Tested before the leaf check so that a plain symbol can match. The inserted copy of b is not
    // searched again, so replacing x by x+1 ends.
    if (alg_are_same(expr, a)) {
        alg_delete(expr);
        return alg_copy(b);
    }
    if (alg_is_leaf(expr)) return expr;
    const bool walk = expr->tag == TAG_PLUS || expr->tag == TAG_TIMES ||
                      (expr->tag == TAG_POWER && expr->count == 2 && expr->rest->operand->tag == TAG_INTEGER);
    // Other nodes, such as function calls or powers with symbolic exponents, are left whole even
    // if a occurs inside. The result is not re-evaluated.
    if (!walk) return expr;
    expr->first = alg_poly_subst(expr->first, a, b);
    for (alg_link_node* c = expr->rest; c; c = c->next) c->operand = alg_poly_subst(c->operand, a, b);
    return expr;
}

// Each operand is replaced by what f returns for it. The same a and b go to every call, so f must
// not free them; the node is left unevaluated.
alg_expr_node* alg_map3_nd(alg_expr_node* node, alg_map3_fn f, alg_expr_node* a, alg_expr_node* b) {
    if (!node || alg_is_leaf(node)) return node;
    node->first = f(node->first, a, b);
    for (alg_link_node* c = node->rest; c; c = c->next) c->operand = f(c->operand, a, b);
    return node;
}

alg_expr_node* alg_map2_plus_int_nd(alg_expr_node* node, alg_map2_int_fn f, alg_expr_node* a, int b) {
    if (!node || alg_is_leaf(node)) return node;
    node->first = f(node->first, a, b);
    for (alg_link_node* c = node->rest; c; c = c->next) c->operand = f(c->operand, a, b);
    return node;
}
