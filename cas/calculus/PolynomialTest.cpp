/*
 * Recurses through sums, products and powers; a subtree of another kind passes only when x does
 * not occur in it, so sin(y) counts as a constant and sin(x) fails.
 */
#include "cas/calculus/PolynomialTest.h"

#include "cas/kernel/BigInt.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"

int alg_is_polynomial(const alg_expr_node* e, const alg_expr_node* x) {
    if (alg_compare(e, x) == 0) return 1;
    switch (e->tag) {
    case TAG_PLUS:
    case TAG_TIMES:
        for (int i = 1; i <= e->count; ++i)
            if (!alg_is_polynomial(alg_operand(e, i), x)) return 0;
        return 1;
    case TAG_POWER: {
        const alg_expr_node* n = e->rest->operand;
        if (!!alg_is_present(x, e->first) || !!alg_is_present(x, n)) {
            // x^-1, x^(1/2) and 2^x end here, while (x+1)^3 goes on to test x+1.
            if (!!alg_is_present(x, n) || n->tag != TAG_INTEGER || ip_is_negative(alg_integer_of(n))) return 0;
            return alg_is_polynomial(e->first, x);
        }
        return 1;
    }
    default:
        return !alg_is_present(x, e);
    }
}
