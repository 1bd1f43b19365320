#include "cas/linalg/MatrixOps.h"

#include <vector>

#include "cas/algebra/AbsSignum.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/Tags.h"
#include "cas/linalg/MatrixAccess.h"
#include "cas/linalg/MatrixGrid.h"

namespace {

bool mo_integer(const alg_expr_node* x) { return x && x->tag == TAG_INTEGER; }

// Integers are multiplied and added as numbers, which is what the product
// and sum rules come to for them after sorting and merging; anything else
// goes through those rules.
alg_expr_node* mo_times(alg_expr_node* x, alg_expr_node* y) {
    if (mo_integer(x) && mo_integer(y)) return alg_numeric_multiply(x, y);
    return alg_evaluate_node(alg_create_binary(TAG_TIMES, x, y));
}

alg_expr_node* mo_plus(alg_expr_node* x, alg_expr_node* y) {
    if (mo_integer(x) && mo_integer(y)) return alg_numeric_add(x, y);
    return alg_evaluate_node(alg_create_binary(TAG_PLUS, x, y));
}

} // namespace

alg_expr_node* alg_mat_times_mat(const alg_expr_node* a, const alg_expr_node* b) {
    const int rows = alg_mat_rows(a);
    const int inner = alg_mat_cols(a);
    const int cols = alg_mat_cols(b);
    MatrixGrid g(rows, std::vector<alg_expr_node*>(cols, nullptr));
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= cols; ++j) {
            alg_expr_node* sum = nullptr;
            for (int k = 1; k <= inner; ++k) {
                alg_expr_node* p = mo_times(alg_get_mat(a, i, k), alg_get_mat(b, k, j));
                sum = sum ? mo_plus(sum, p) : p;
            }
            // A rotation times its transpose sums to cos^2 + sin^2 pairs,
            // which are 1.
            g[i - 1][j - 1] = sum ? alg_reduction_trig_where_present(sum) : alg_zero();
        }
    return grid_to_matrix(g);
}
