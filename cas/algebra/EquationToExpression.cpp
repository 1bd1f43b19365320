/*
 * Walks lists and matrices down to their two-operand relations and rebuilds each as the left side
 * plus the right side with -1 distributed over it, so x=y+1 becomes a flat sum of x, -y and -1
 * instead of x-(y+1).
 */
#include "cas/algebra/EquationToExpression.h"

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"

alg_expr_node* alg_equation_to_expression(alg_expr_node* t) {
    if (!t) return t;
    if (t->tag == TAG_LIST) {
        alg_check_stack();
        alg_map1(&t, alg_equation_to_expression);
        return t;
    }
    if (t->tag == TAG_MATRIX) {
        alg_matrix_map1(&t, alg_equation_to_expression);
        return t;
    }
    if ((t->tag != TAG_EQUAL && t->tag != TAG_NOT_EQUAL) || t->count != 2) return t;
    alg_expr_node *left, *right;
    alg_split_first_second(t, &left, &right);
    return alg_expression_plus_expression(left, alg_distribute(alg_minus_one(), right));
}
