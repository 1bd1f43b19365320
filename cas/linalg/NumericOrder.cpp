/*
 * Orders two expressions by the sign of their approximated difference. The max and min routines
 * compare copies, then normalise the operands they own, and either return one and free the other
 * or wrap both in a node when no order was found.
 */
#include "cas/linalg/NumericOrder.h"

#include "cas/algebra/Builders.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"

int alg_comp_two_exp(alg_expr_node* a, alg_expr_node* b) {
    alg_expr_node* d = alg_approximate(alg_expression_minus_expression(a, b));
    int order = 0;
    // A zero difference has sign 0 and so counts as 1: 5 against 5 is decided, not left as a max
    // or min node.
    if (d->tag == TAG_REAL) order = alg_numeric_sign(d) < 0 ? -1 : 1;
    else if (alg_is_infinity(d)) order = 1;
    else if (alg_is_minus_infinity(d)) order = -1;
    alg_delete(d);
    return order;
}

namespace {
void order_null_undefined(alg_expr_node** x) {
    if (!alg_is_null_infinity(*x) && (*x)->tag != TAG_UNDEFINED && (*x)->tag != TAG_ERROR) return;
    alg_delete(*x);
    *x = alg_null_infinity();
}

alg_expr_node* order_pick(alg_expr_node* keep, alg_expr_node* drop) {
    alg_delete(drop);
    return keep;
}
} // namespace

void check_undef_type(alg_expr_node** a, alg_expr_node** b) {
    order_null_undefined(a);
    order_null_undefined(b);
}

alg_expr_node* alg_max_two(alg_expr_node* a, alg_expr_node* b) {
    // The comparison uses up its arguments, hence the copies. It runs before check_undef_type, so
    // it sees the operands as given.
    const int order = alg_comp_two_exp(alg_copy(a), alg_copy(b));
    check_undef_type(&a, &b);
    if (order == 1) return order_pick(a, b);
    if (order == -1) return order_pick(b, a);
    return alg_create_binary(TAG_MAX, a, b);
}

alg_expr_node* alg_min_two(alg_expr_node* a, alg_expr_node* b) {
    const int order = alg_comp_two_exp(alg_copy(a), alg_copy(b));
    check_undef_type(&a, &b);
    if (order == 1) return order_pick(b, a);
    if (order == -1) return order_pick(a, b);
    return alg_create_binary(TAG_MIN, a, b);
}
