#include "cas/solve/Solve.h"

#include "cas/algebra/Builders.h"
#include "cas/algebra/Collect.h"
#include "cas/algebra/EquationToExpression.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/solve/Degree.h"

alg_expr_node* alg_solve(alg_expr_node* t, const alg_expr_node* v) {
    alg_expr_node* e = alg_equation_to_expression(t);
    if (!e || e->tag == TAG_ERROR) return e;
    if (!alg_is_present(v, e)) {
        if (alg_is_numeric_zero(e)) return alg_delete_and_error(e, 291);
        if (alg_is_number_tag(e)) {
            alg_delete(e);
            return alg_create_tagged(TAG_LIST, 0);
        }
    } else if (alg_degree(e, v) == 1) {
        alg_expr_node* coefficients = alg_coefficient_list(alg_copy(e), v);
        alg_expr_node* a1 = nullptr;
        alg_expr_node* a0 = nullptr;
        bool linear = true;
        for (int i = 1; i <= coefficients->count; ++i) {
            const alg_expr_node* pair = alg_operand(coefficients, i);
            const alg_expr_node* k = pair->first;
            const alg_expr_node* c = pair->rest->operand;
            const bool one = k->tag == TAG_INTEGER && alg_is_numeric_one(k);
            const bool zero = k->tag == TAG_INTEGER && alg_is_numeric_zero(k);
            if (alg_is_present(v, c) || !(one || zero)) linear = false;
            else if (one) a1 = alg_copy(c);
            else a0 = alg_copy(c);
        }
        alg_delete(coefficients);
        if (linear && a1 && !alg_is_numeric_zero(a1)) {
            alg_delete(e);
            alg_expr_node* value;
            if (a0) {
                // A number coefficient is inverted exactly, also in graph
                // calculations, whose powers of numbers are decimal.
                alg_expr_node* inverse = alg_is_number_tag(a1) ? alg_numeric_invert(a1)
                                                               : alg_expression_to_power(a1, alg_minus_one());
                value = alg_expression_times_expression(alg_numeric_neg(a0), inverse);
            } else {
                alg_delete(a1);
                value = alg_zero();
            }
            alg_expr_node* solution = alg_create_binary(TAG_EQUAL, alg_copy(v), value);
            return alg_create_unary(TAG_LIST, solution);
        }
        alg_delete(a1);
        alg_delete(a0);
    }
    return alg_create_binary(TAG_SOLVE, e, alg_copy(v));
}
