/*
 * Tests and converts the arguments of matrix commands: the predicates answer 1 or 0, while
 * mat_arg_matrix_valued, which may replace the caller's tree by its evaluated form, answers with
 * an error code.
 */
#include "cas/linalg/MatrixArguments.h"

#include "cas/algebra/Builders.h"
#include "cas/commands/AssistEvaluate.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/kernel/Variables.h"
#include "numbers/CalIntegerConversions.h"

int mat_arg_is_matrix(const alg_expr_node* m) {
    return m && m->tag == TAG_MATRIX && m->count > 0 && m->first->tag == TAG_MATRIX && !alg_mlv_syntax(m);
}

int mat_arg_complex_refused(const alg_expr_node* node) {
    return !get_complex_result_ok() && alg_is_explicitly_complex(node);
}

int mat_arg_matrix_valued(alg_expr_node** m) {
    if (mat_arg_is_matrix(*m)) return 0;
    int rows = 0, cols = 0;
    if (!assistant_is_mat(*m, &rows, &cols)) return 43;
    *m = alg_evaluate(*m);
    // Evaluation can end in something other than a matrix, so the result is tested again. The
    // complex check applies to this evaluated form.
    if (!mat_arg_is_matrix(*m)) return 43;
    return mat_arg_complex_refused(*m) ? 17 : 0;
}

alg_expr_node* mat_arg_rectangular(alg_expr_node* m) {
    if (!alg_type_is_present(m, TAG_POLAR_ANGLE)) return m;
    return alg_apply_unary_tag(TAG_TO_RECT, m);
}

int mat_arg_is_container(const alg_expr_node* x) {
    return alg_is_eqn_type(x) || x->tag == TAG_LIST || x->tag == TAG_MATRIX;
}

int mat_arg_value(const alg_expr_node* x) { return alg_number(x); }

alg_expr_node* mat_arg_count(int n, int decimal) {
    if (!decimal) return alg_from_long(n);
    obcd x;
    // n must fit in 16 bits on this path: the cast would turn 40000 into -25536.
    Cal_shortto_OBC(static_cast<int16_t>(n), &x);
    return exCreateReal(x);
}
