/*
 * Takes the sign from an approximated copy that is freed here, so the caller's expression is left
 * untouched.
 */
#include "cas/algebra/RewriteWalk.h"

#include "cas/kernel/Approximation.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/NumberTower.h"

int rw_approximate_sign(const alg_expr_node* x) {
    alg_expr_node* a = alg_approximate(alg_copy(x));
    const int s = alg_is_number(a) && !rw_is(a, TAG_COMPLEX) ? alg_numeric_sign(a) : 0;
    alg_delete(a);
    return s;
}
