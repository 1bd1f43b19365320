#include "cas/linalg/Augment.h"

#include <utility>

#include "cas/commands/AssistEvaluate.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/kernel/Variables.h"
#include "cas/linalg/CommandOperands.h"
#include "cas/linalg/MatrixArguments.h"

namespace {

bool aug_is_matrix(const alg_expr_node* m) {
    return m->tag == TAG_MATRIX && m->count > 0 && m->first->tag == TAG_MATRIX;
}

} // namespace

alg_expr_node* alg_augment_main(alg_expr_node* node) {
    Operands ops = cmd_take_operands(node);
    if (ops.size() != 2) return cmd_error(ops, 45);
    for (alg_expr_node*& x : ops) {
        int rows = 0, cols = 0;
        if (x->tag != TAG_MATRIX && assistant_is_mat(x, &rows, &cols)) x = alg_evaluate(x);
    }
    for (size_t k = 0; k < 2; ++k)
        if (mat_arg_complex_refused(ops[k])) {
            alg_expr_node* r = alg_make_error_expression(ops[k], 17);
            ops[k] = nullptr;
            cmd_free_operands(ops);
            return r;
        }
    alg_expr_node* a = ops[0];
    alg_expr_node* b = ops[1];
    if (a->tag != b->tag || alg_mlv_syntax2(a) || alg_mlv_syntax2(b)) return cmd_error(ops, 43);
    if (a->tag == TAG_LIST) {
        ops = {};
        if (b->count == 0) {
            alg_delete(b);
            return a;
        }
        if (a->count == 0) {
            alg_delete(a);
            return b;
        }
        for (int i = 1; i <= b->count; ++i) alg_append(a, alg_copy(alg_operand(b, i)));
        alg_delete(b);
        return a;
    }
    if (!aug_is_matrix(a) || !aug_is_matrix(b)) return cmd_error(ops, 43);
    if (a->count != b->count) return cmd_error(ops, 9);
    a = mat_arg_rectangular(a);
    b = mat_arg_rectangular(b);
    ops = {};
    if (a->tag != TAG_MATRIX || b->tag != TAG_MATRIX) {
        if (b->tag == TAG_ERROR) std::swap(a, b);
        alg_delete(b);
        return a->tag == TAG_ERROR ? a : alg_delete_and_error(a, 43);
    }
    for (int i = 1; i <= a->count; ++i) {
        alg_expr_node* row = alg_operand(a, i);
        const alg_expr_node* more = alg_operand(b, i);
        for (int j = 1; j <= more->count; ++j) alg_append(row, alg_copy(alg_operand(more, j)));
    }
    alg_delete(b);
    return a;
}
