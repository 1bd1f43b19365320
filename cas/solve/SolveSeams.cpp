// Stand-ins until the stages are built; each hands its input back unsolved.
#include "cas/solve/SolveSeams.h"

#include "cas/kernel/Constants.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Tags.h"

// alg_solve_top compares the result with the problem it holds, so getting rel back unchanged makes
// it set *flag and return its node.
alg_expr_node* alg_solve_inequality(alg_expr_node* rel, const alg_expr_node*) { return rel; }

void alg_reduce_transcendentals(alg_expr_node* eq, const alg_expr_node*, alg_expr_node** solutions,
                                alg_expr_node**, int*, int, alg_expr_node**, int) {
    // eq becomes part of the appended equation, and nothing is added to the pending list.
    alg_append(*solutions, alg_create_binary_nonnumber(TAG_EQUAL, eq, alg_zero()));
}

alg_expr_node* try_combine_trig(alg_expr_node* e, const alg_expr_node*) { return e; }

alg_expr_node* alg_solve_top_system(alg_expr_node* node, int* flag) {
    *flag = 1;
    return node;
}
