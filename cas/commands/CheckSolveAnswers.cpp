#include "cas/commands/CheckSolveAnswers.h"

#include "cas/calculus/Derivative.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/algebra/ExpressionCompare.h"

namespace {

// Whether the derivative d (borrowed) is zero at the solution x = r, to
// within the comparison tolerance of decimals.
bool csa_vanishes_at(const alg_expr_node* d, const alg_expr_node* solution, const alg_expr_node* x) {
    if (solution->tag != TAG_EQUAL || solution->count != 2) return false;
    alg_expr_node* v = alg_copy(d);
    alg_safe_subst_and_eval(&v, x, solution->rest->operand);
    v = alg_approximate(v);
    alg_expr_node* zero = alg_zero();
    const bool vanishes = alg_is_numeric_zero(v) || alg_expression_compare(v, zero) == 0;
    alg_delete(zero);
    alg_delete(v);
    return vanishes;
}

} // namespace

alg_expr_node* alg_check_solve_ans(alg_expr_node* solutions, alg_expr_node* polynomial, const alg_expr_node* variable) {
    if (!solutions || solutions->tag != TAG_LIST || solutions->count == 0) {
        alg_delete(solutions);
        alg_delete(polynomial);
        return nullptr;
    }
    if (solutions->count == 2) {
        alg_expr_node* d = alg_derivative(alg_copy(polynomial), variable);
        if (csa_vanishes_at(d, solutions->first, variable)) {
            alg_expr_node* first = solutions->first;
            solutions->first = solutions->rest->operand;
            solutions->rest->operand = first;
        }
        alg_delete(d);
    }
    alg_delete(polynomial);
    return solutions;
}
