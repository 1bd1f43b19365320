/*
 * Builds identity matrices, filled lists and matrices, and matrices whose columns are given as
 * lists. alg_ident_main needs only a positive size, alg_fill_main picks a build helper by the
 * number and kind of its operands, and alg_lmat_main lengthens its rows list by list. The last two
 * carry an error code, 0 while nothing has failed, and turn it into an error node at the end.
 * Their operands are borrowed from the node, so it is freed only after the copies are made.
 */
#include "cas/linalg/MatrixConstruction.h"

#include "cas/algebra/ArgumentChecks.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/SignTests.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/kernel/Variables.h"
#include "cas/linalg/MatrixAccess.h"
#include "cas/linalg/MatrixArguments.h"

namespace {

// Counts past this are more copies than the CAS heap can hold.
constexpr int kCountLimit = 32768;

alg_expr_node* build_copies(const alg_expr_node* value, int n) {
    // An n of 0 gives an empty list; value stays with the caller.
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    for (int i = 0; i < n; ++i) alg_append(list, alg_copy(value));
    return list;
}

alg_expr_node* build_matrix_of(const alg_expr_node* value, int rows, int cols) {
    alg_expr_node* m = alg_create_tagged(TAG_MATRIX, 0);
    for (int i = 0; i < rows; ++i) {
        alg_expr_node* row = alg_create_tagged(TAG_MATRIX, 0);
        for (int j = 0; j < cols; ++j) alg_append(row, alg_copy(value));
        alg_append(m, row);
    }
    return m;
}

int build_is_logic_free(const alg_expr_node* node) {
    // The search covers the whole tree, so when alg_fill_main passes its node, the sizes are
    // tested along with the value.
    return !alg_type_is_present(node, TAG_STRING) && !alg_test_map(node, alg_is_logical_operator) &&
           !alg_has_true_or_false(node);
}

// The repeat count of fill(V, L) at i: 0 and the count, or the error code.
int build_count(const alg_expr_node* counts, int i, int* repeat) {
    alg_expr_node* n = alg_exact(alg_copy(alg_operand(counts, i)));
    int code = 0;
    // A count of 0 passes and a negative one gives 16. The limit is tested before mat_arg_value,
    // which raises error 15 beyond 32767: a count of 40000 thus comes back as code 4, and n is
    // still freed below.
    if (n->tag != TAG_INTEGER || alg_numeric_sign(n) < 0) code = 16;
    else if (ip_compare_short(alg_integer_of(n), kCountLimit - 1) == 1) code = 4;
    else *repeat = mat_arg_value(n);
    alg_delete(n);
    return code;
}

// fill(V, L): each element of V repeated as often as the count beside it.
// 0 and the list in *out, or the error code.
int build_repeat(const alg_expr_node* values, const alg_expr_node* counts, alg_expr_node** out) {
    if (alg_mlv_syntax(values)) return 43;
    if (values->count != counts->count) return 9;
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    for (int i = 1; i <= values->count; ++i) {
        int repeat = 0;
        if (const int code = build_count(counts, i, &repeat)) {
            // The part built so far is dropped, and *out keeps the value it had.
            alg_delete(list);
            return code;
        }
        const alg_expr_node* v = alg_operand(values, i);
        // The values {a, b, c} with the counts {2, 0, 1} give {a, a, c}. The limit holds for each
        // count, not for their sum.
        for (int k = 0; k < repeat; ++k) alg_append(list, alg_copy(v));
    }
    *out = list;
    return 0;
}

} // namespace

alg_expr_node* alg_ident_main(alg_expr_node* node) {
    alg_expr_node* n = alg_extract_first(node);
    // The kind is tested before the value: a list such as {2} answers 43, while 0 or a bare symbol
    // gets 16 below.
    if (mat_arg_is_container(n)) return alg_delete_and_error(n, 43);
    n = alg_exact(n);
    if (n->tag != TAG_INTEGER || alg_expression_compare_to_zero(n) != 1) return alg_delete_and_error(n, 16);
    const int size = mat_arg_value(n);
    alg_delete(n);
    return alg_ident_e(alg_one(), size);
}

alg_expr_node* alg_fill_main(alg_expr_node* node) {
    // The input syntax gives two or three operands; a tree built otherwise
    // may not.
    if (node->count < 2 || node->count > 3) return alg_delete_and_error(node, 45);
    if (mat_arg_complex_refused(node)) return alg_make_error_expression(node, 17);
    alg_make_integer_value(node, 1);
    // value and size point into node, so node must live until the result has been built.
    const alg_expr_node* value = node->first;
    const alg_expr_node* size = alg_operand(node, 2);
    const bool three = node->count == 3;
    // A list or matrix cannot stand as a matrix element.
    const bool elementValue = !alg_is_eqn_type(value) && value->tag != TAG_LIST && value->tag != TAG_MATRIX;
    alg_expr_node* result = nullptr;
    int code = 0;
    if (alg_mlv_syntax2(size)) {
        code = 43;
    } else if (size->tag == TAG_LIST) {
        // A list as size has two readings. Beside a list value it holds the counts, while beside
        // any other value only its length matters: 7 with {a, b, c} gives {7, 7, 7}.
        if (three) code = 45;
        else if (value->tag == TAG_LIST) code = build_repeat(value, size, &result);
        else result = build_copies(value, size->count);
    } else if (size->tag == TAG_MATRIX && size->count > 0 && size->first->tag == TAG_MATRIX) {
        // A matrix as size lends its shape: the value 0 with a 2 x 3 matrix gives two rows of
        // three zeros.
        if (three) code = 45;
        else if (!elementValue || alg_mat_cols(size) == 0) code = 43;
        else result = build_matrix_of(value, alg_mat_rows(size), alg_mat_cols(size));
    } else if (!three) {
        // The value x with the size 3 gives {x, x, x}. A size of 0 or less, or one that is no
        // integer, answers 16, but a relation answers 43.
        if (size->tag != TAG_INTEGER) code = alg_is_eqn_type(size) ? 43 : 16;
        else if (alg_expression_compare_to_zero(size) != 1) code = 16;
        else result = build_copies(value, alg_number2(size));
    } else {
        alg_make_integer_value(node, 2);
        const alg_expr_node* columns = alg_operand(node, 3);
        // A container in either place answers 43 even when the other size is no integer, because
        // kinds are tested first. Whether the sizes are at least 1 is asked only after all these
        // tests have passed.
        if (mat_arg_is_container(size) || mat_arg_is_container(columns)) code = 43;
        else if (size->tag != TAG_INTEGER || columns->tag != TAG_INTEGER) code = 16;
        else if (!elementValue || !build_is_logic_free(node)) code = 43;
        if (!code) {
            const int rows = mat_arg_value(size);
            const int cols = mat_arg_value(columns);
            if (rows < 1 || cols < 1) code = 16;
            else result = build_matrix_of(value, rows, cols);
        }
    }
    if (code) return alg_delete_and_error(node, code);
    alg_delete(node);
    return result;
}

alg_expr_node* alg_lmat_main(alg_expr_node* node) {
    const auto noElement = [](const alg_expr_node* e) {
        return alg_is_eqn_type(e) || e->tag == TAG_LIST || e->tag == TAG_MATRIX;
    };
    const alg_expr_node* first = node->first;
    // The order of the tests matters: the two count tests keep first and first->first from being
    // read when there is nothing there. Strings are refused at any depth in any of the lists.
    if (node->count == 0 || first->tag != TAG_LIST || first->count == 0 || alg_mlv_syntax(first) ||
        alg_is_eqn_type(first->first) || first->first->tag == TAG_LIST || alg_type_is_present(node, TAG_STRING))
        return alg_delete_and_error(node, 43);
    const int n = first->count;
    alg_expr_node* m = alg_create_tagged(TAG_MATRIX, 0);
    int code = 0;
    // The first list fixes the number of rows and starts each with one element: {1, 2} gives the
    // rows (1), (2).
    for (int i = 1; i <= n && !code; ++i) {
        const alg_expr_node* e = alg_operand(first, i);
        if (noElement(e)) code = 43;
        else alg_append(m, alg_append(alg_create_tagged(TAG_MATRIX, 0), alg_copy(e)));
    }
    for (int k = 2; k <= node->count && !code; ++k) {
        const alg_expr_node* l = alg_operand(node, k);
        if (l->tag != TAG_LIST || l->count == 0 || alg_mlv_syntax(l)) {
            code = 43;
            break;
        }
        // Each later list must reach every row exactly once, or the rows would differ in length.
        if (l->count != n) {
            code = 9;
            break;
        }
        // List k becomes column k: {3, 4} after {1, 2} turns the rows into (1, 3), (2, 4).
        for (int i = 1; i <= n && !code; ++i) {
            const alg_expr_node* e = alg_operand(l, i);
            if (noElement(e)) code = 43;
            else alg_append(alg_operand(m, i), alg_copy(e));
        }
    }
    // m holds copies, so the lists can go before the outcome is looked at; on an error the
    // half-built m is freed as well.
    alg_delete(node);
    if (code) return alg_delete_and_error(m, code);
    return m;
}
