/*
 * Evaluates matrix nodes and runs the commands that count, cut or turn a matrix. A handler tests
 * its command node first, takes the matrix out of it, brings it to rectangular form where needed,
 * then builds the result and frees what is left. Ownership moves along with this: before the
 * argument is taken out an error has to consume the node, afterwards the matrix and any other
 * operand already split off. Most refusals carry 43 for a wrong kind of argument and 16 for a bad
 * position.
 */
#include "cas/linalg/MatrixShape.h"

#include "cas/algebra/ArgumentChecks.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/kernel/Variables.h"
#include "cas/linalg/MatrixAccess.h"
#include "cas/linalg/MatrixArguments.h"
#include "cas/linalg/MatrixScans.h"

namespace {

alg_expr_node* shape_clear_numeric(alg_expr_node* m) {
    m->flags = static_cast<uint8_t>(m->flags & ~ALG_NUMERIC);
    return m;
}

// Rows of plain numbers only (the common typed or stored matrix): nothing in
// it is a text, a logical value or a polar angle, which four walks would
// otherwise have to find out.
bool shape_rows_of_numbers(const alg_expr_node* m) {
    // An empty row, a missing operand or an element that is neither integer nor decimal, even a
    // fraction, makes this false and sends the matrix through the full tag walk.
    return !alg_any_operand(m, [](const alg_expr_node* row) {
        return !row || row->tag != TAG_MATRIX || row->count == 0 ||
               alg_any_operand(row, [](const alg_expr_node* x) {
                   return !x || (x->tag != TAG_REAL && x->tag != TAG_INTEGER);
               });
    });
}

// A vector of 2 or 3 elements, as a column or a row.
bool shape_is_short_vector(const alg_expr_node* m) {
    const int rows = alg_mat_rows(m), cols = alg_mat_cols(m);
    return (cols == 1 && (rows == 2 || rows == 3)) || (rows == 1 && (cols == 2 || cols == 3));
}

// The single argument of a one-operand command; the node's shell freed.
alg_expr_node* shape_take_argument(alg_expr_node* node) { return alg_extract_first(node); }

// rowDim and colDim: the matrix argument counted by count(m).
template <class Count>
alg_expr_node* shape_count_main(alg_expr_node* node, Count count) {
    // This test needs the whole command node, so it comes before the argument is taken out of it.
    if (mat_arg_complex_refused(node)) return alg_make_error_expression(node, 17);
    alg_expr_node* m = shape_take_argument(node);
    if (!mat_arg_is_matrix(m)) return alg_delete_and_error(m, 43);
    m = mat_arg_rectangular(m);
    // The conversion may answer something other than a matrix, so the kind is tested again. An
    // error node passes through with its own code; anything else becomes 43.
    if (!mat_arg_is_matrix(m)) return m->tag == TAG_ERROR ? m : alg_delete_and_error(m, 43);
    // The scan for decimals has to run while m still exists; its answer goes to mat_arg_count
    // together with the count.
    alg_expr_node* n = mat_arg_count(count(m), alg_mat_has_fuzzy(m));
    alg_delete(m);
    return n;
}

// The positions of subMat after the matrix: 0 and the values in p, or the
// error code.
int shape_read_positions(alg_expr_node* node, int* p) {
    // The caller makes sure that p has room for count - 1 values. All operands are looked at
    // before a code is chosen, so the answer does not depend on their order: if some position is
    // no integer, a container among them gives 43 wherever it stands, otherwise 16.
    bool allIntegers = true, containers = false;
    for (int i = 1; i < node->count; ++i) {
        // The conversion counts operands from 0 and alg_operand from 1, so i and i + 1 mean the
        // same operand. It is read after the conversion, which may change it.
        alg_make_integer_value(node, i);
        const alg_expr_node* x = alg_operand(node, i + 1);
        containers = containers || mat_arg_is_container(x);
        allIntegers = allIntegers && x->tag == TAG_INTEGER;
    }
    if (!allIntegers) return containers ? 43 : 16;
    for (int i = 1; i < node->count; ++i) p[i - 1] = mat_arg_value(alg_operand(node, i + 1));
    return 0;
}

} // namespace

alg_expr_node* alg_initial_mat(alg_expr_node* m) {
    // An empty matrix, a bare row and rows of plain numbers skip the checks below.
    if (m->count == 0 || m->first->tag != TAG_MATRIX || shape_rows_of_numbers(m)) return shape_clear_numeric(m);
    // One walk for the four questions: the two finer tests below see no
    // node the gathering does not, so a tag it did not meet answers them.
    alg_tag_set tags;
    alg_gather_tags(m, tags);
    bool logical = false;
    // Relies on the logical operator tags lying together from TAG_AND to TAG_XOR; a new one has to
    // go inside that range to be noticed.
    for (int t = TAG_AND; t <= TAG_XOR; ++t) logical = logical || tags.has(static_cast<uint8_t>(t));
    const bool truth = tags.has(TAG_TRUE) || tags.has(TAG_FALSE) || tags.has(TAG_ERROR);
    // The gathered tags serve as a cheap filter: a string is refused at once, while the finer
    // walks run only if a tag they could react to was met.
    if (tags.has(TAG_STRING) || (logical && alg_test_map(m, alg_is_logical_operator)) ||
        (truth && alg_has_true_or_false(m)))
        return alg_make_error_expression(m, 43);
    if (!tags.has(TAG_POLAR_ANGLE)) return shape_clear_numeric(m);
    if (!shape_is_short_vector(m)) return alg_delete_and_error(m, 16);
    return alg_apply_unary_tag(TAG_TO_RECT, m);
}

alg_expr_node* alg_dim_main(alg_expr_node* node) {
    if (mat_arg_complex_refused(node)) return alg_make_error_expression(node, 17);
    alg_expr_node* a = mat_arg_rectangular(shape_take_argument(node));
    // A bare row fails the test of its first element and, not being a list, ends at the error 43
    // below. Both counts and the decimal scan are taken before a is freed.
    if (a->tag == TAG_MATRIX && a->count > 0 && a->first->tag == TAG_MATRIX && !alg_mlv_syntax2(a)) {
        const int fuzzy = alg_mat_has_fuzzy(a);
        alg_expr_node* dims = alg_create_tagged(TAG_LIST, 0);
        alg_append(dims, mat_arg_count(alg_mat_rows(a), fuzzy));
        alg_append(dims, mat_arg_count(alg_mat_cols(a), fuzzy));
        alg_delete(a);
        return dims;
    }
    if (a->tag == TAG_LIST) {
        alg_expr_node* n = mat_arg_count(a->count, alg_list_has_fuzzy(a));
        alg_delete(a);
        return n;
    }
    return alg_make_error_expression(a, 43);
}

alg_expr_node* alg_rowdim_main(alg_expr_node* node) { return shape_count_main(node, alg_mat_rows); }

alg_expr_node* alg_coldim_main(alg_expr_node* node) { return shape_count_main(node, alg_mat_cols); }

alg_expr_node* alg_mlist_main(alg_expr_node* node) {
    // The input syntax gives both operands; a tree built otherwise may not.
    if (node->count != 2) return alg_delete_and_error(node, 45);
    if (mat_arg_complex_refused(node)) return alg_make_error_expression(node, 17);
    // Position 1, counted from 0, is the column number. It is converted while still inside the
    // node, before the split.
    alg_make_integer_value(node, 1);
    alg_expr_node* m = nullptr;
    alg_expr_node* c = nullptr;
    alg_split_first_second(node, &m, &c);
    // The check gets the address of m and so may replace it; from here on both operands are loose
    // and every refusal has to free the two.
    if (const int code = mat_arg_matrix_valued(&m)) return alg_delete2_and_error(m, c, code);
    // Tested before the integer check, so that a container as column number gives 43 and not 16.
    if (mat_arg_is_container(c)) return alg_delete2_and_error(m, c, 43);
    if (c->tag != TAG_INTEGER) return alg_delete2_and_error(m, c, 16);
    const int column = mat_arg_value(c);
    alg_delete(c);
    m = mat_arg_rectangular(m);
    if (column < 1 || column > alg_mat_cols(m)) return alg_delete_and_error(m, 16);
    alg_expr_node* list = alg_create_tagged(TAG_LIST, 0);
    for (int i = 1; i <= alg_mat_rows(m); ++i) alg_append(list, alg_get_mat(m, i, column));
    alg_delete(m);
    return list;
}

alg_expr_node* alg_submat_main(alg_expr_node* node) {
    if (mat_arg_complex_refused(node)) return alg_make_error_expression(node, 17);
    if (const int code = mat_arg_matrix_valued(&node->first)) return alg_delete_and_error(node, code);
    // At most four positions may follow the matrix. This has to come before they are read, since p
    // has four places.
    if (node->count > 5) return alg_delete_and_error(node, 16);
    int p[4] = {0, 0, 0, 0};
    if (const int code = shape_read_positions(node, p)) return alg_delete_and_error(node, code);
    const int given = node->count - 1;
    alg_expr_node* m = shape_take_argument(node);
    if (given == 0) return mat_arg_rectangular(m);
    const int r1 = p[0];
    // Missing positions fall back to column 1, the last row and the last column. On a 3 by 4
    // matrix, subMat(M, 2) gives r1 = 2, c1 = 1, r2 = 3 and c2 = 4, which is rows 2 to 3 in full
    // width.
    const int c1 = given >= 2 ? p[1] : 1;
    const int r2 = given >= 3 ? p[2] : alg_mat_rows(m);
    const int c2 = given >= 4 ? p[3] : alg_mat_cols(m);
    // The defaults are tested too: a first row of 5 in a 3-row matrix leaves r2 = 3 below r1 and
    // gives 16.
    if (r2 < r1 || c1 < 1 || r1 < 1 || c2 < c1) return alg_delete_and_error(m, 16);
    return alg_submat(mat_arg_rectangular(m), r1, r2, c1, c2);
}

alg_expr_node* alg_diag_main(alg_expr_node* node) {
    if (mat_arg_complex_refused(node)) return alg_make_error_expression(node, 17);
    alg_expr_node* m = shape_take_argument(node);
    if (alg_mlv_syntax2(m)) return alg_delete_and_error(m, 43);
    if (const int code = mat_arg_matrix_valued(&m)) return alg_delete_and_error(m, code);
    const int n = alg_mat_rows(m);
    // A matrix that is not square has an error code of its own, 9.
    if (n != alg_mat_cols(m)) return alg_delete_and_error(m, 9);
    // A row is itself a matrix node, so the elements go into an inner node that is then wrapped in
    // an outer one: [[1,2],[3,4]] gives [[1,4]].
    alg_expr_node* row = alg_create_tagged(TAG_MATRIX, 0);
    for (int i = 1; i <= n; ++i) alg_append(row, alg_get_mat(m, i, i));
    alg_delete(m);
    return alg_append(alg_create_tagged(TAG_MATRIX, 0), row);
}

alg_expr_node* alg_trn_main(alg_expr_node* node) {
    alg_expr_node* m = shape_take_argument(node);
    if (alg_mlv_syntax2(m)) return alg_delete_and_error(m, 43);
    if (const int code = mat_arg_matrix_valued(&m)) return alg_delete_and_error(m, code);
    m = mat_arg_rectangular(m);
    // As in the counting commands, an error from the conversion keeps its own code.
    if (!mat_arg_is_matrix(m)) return m->tag == TAG_ERROR ? m : alg_delete_and_error(m, 43);
    return alg_trn(m);
}
