/*
 * Collects the kernels that are x or contain it by filtering the variable list of the expression
 * and copying each hit, so the temporary list can be freed; kernel lists are compared whole.
 */
#include "cas/solve/EquationKernels.h"

#include "cas/kernel/Compare.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/solve/VarList.h"

alg_expr_node* alg_kernels_containing(const alg_expr_node* e, const alg_expr_node* x) {
    alg_expr_node* vars = alg_var_list(e);
    alg_expr_node* out = alg_create_tagged(TAG_LIST, 0);
    for (int i = 1; i <= vars->count; ++i) {
        const alg_expr_node* v = alg_operand(vars, i);
        if (alg_are_same(v, x) || alg_is_present(x, v)) alg_append(out, alg_copy(v));
    }
    alg_delete(vars);
    return out;
}

int alg_same_kernels(const alg_expr_node* a, const alg_expr_node* b) { return alg_are_same(a, b); }
