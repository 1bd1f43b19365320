#include "cas/calculus/DiscontinuityChecks.h"

void alg_tan_check(const alg_expr_node*, alg_expr_node**) {}
void alg_piecewise_check(const alg_expr_node*, alg_expr_node**) {}
void alg_check_financial_discontinuous(const alg_expr_node*, alg_expr_node**) {}

alg_expr_node* alg_discon_conn(alg_expr_node* values, const alg_expr_node*, const alg_expr_node*, alg_expr_node**,
                               int) {
    return values;
}
