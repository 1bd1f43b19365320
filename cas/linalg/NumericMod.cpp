#include "cas/linalg/NumericMod.h"

#include "cas/kernel/Constants.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"

alg_expr_node* alg_numeric_mod(alg_expr_node* a, alg_expr_node* m) {
    if (!alg_is_non_complex_number(a) || !alg_is_non_complex_number(m) || alg_is_numeric_zero(m)) {
        alg_delete(m);
        return a;
    }
    alg_expr_node* q = alg_numeric_floor(alg_numeric_multiply(alg_copy(a), alg_numeric_invert(alg_copy(m))));
    return alg_numeric_add(a, alg_numeric_neg(alg_numeric_multiply(q, m)));
}
