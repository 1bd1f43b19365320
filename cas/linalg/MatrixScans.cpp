/*
 * Walks expression trees to find infinite, undefined or decimal entries, tests numbers for being
 * near zero, and builds the Frobenius norm. The two matrix scans pass a per-element test to one
 * shared walker, which stops at the first hit. The norm takes over its matrix, works on copies of
 * the elements, and frees the matrix before it takes the root.
 */
#include "cas/linalg/MatrixScans.h"

#include "cas/algebra/AbsSignum.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/commands/AssistEvaluate.h"
#include "cas/kernel/BcdReals.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"

namespace {

int scan_is_infinity_type(const alg_expr_node* t) {
    return t->tag == TAG_INFINITY || t->tag == TAG_UNDEFINED || t->tag == TAG_ERROR;
}

// Whether some element of a matrix answers yes.
int scan_any_element(const alg_expr_node* m, int (*scan)(const alg_expr_node*)) {
    // Operands count from 1. The elements of m have to be rows, as the operands of each are
    // scanned in turn; an empty matrix answers 0.
    for (int i = 1; i <= m->count; ++i) {
        const alg_expr_node* row = alg_operand(m, i);
        for (int j = 1; j <= row->count; ++j)
            if (scan(alg_operand(row, j))) return 1;
    }
    return 0;
}

// Mode 0 accepts an exact zero of whatever kind. With a tolerance, integers are still tested
// exactly and only decimals are measured, so a small fraction such as 1/10^9 is not almost zero.
bool scan_almost_zero_part(const alg_expr_node* x, int mode) {
    if (mode == 0) return alg_is_numeric_zero(x);
    if (x->tag == TAG_INTEGER) return alg_is_numeric_zero(x);
    if (x->tag != TAG_REAL) return false;
    return mode == 1 ? is_tiny(alg_real_of(x)) : is_more_tiny(alg_real_of(x));
}

} // namespace

int alg_has_infinity_type(const alg_expr_node* t) {
    if (!t || t->tag <= TAG_STRING) return 0;
    return alg_test_map(t, scan_is_infinity_type);
}

int alg_mat_has_infinity_type(const alg_expr_node* m) { return scan_any_element(m, alg_has_infinity_type); }

int alg_has_fuzzy_type(const alg_expr_node* t) {
    if (!t) return 0;
    if (t->tag == TAG_REAL) return 1;
    if (alg_is_leaf(t) || t->tag == TAG_PI || t->tag == TAG_E) return 0;
    for (int i = 1; i <= t->count; ++i)
        if (alg_has_fuzzy_type(alg_operand(t, i))) return 1;
    return 0;
}

int alg_mat_has_fuzzy(const alg_expr_node* m) { return scan_any_element(m, alg_has_fuzzy_type); }

int alg_list_has_fuzzy(const alg_expr_node* list) {
    for (int i = 1; i <= list->count; ++i)
        if (alg_has_fuzzy_type(alg_operand(list, i))) return 1;
    return 0;
}

int alg_is_numeric_almost_zero(const alg_expr_node* x, int mode) {
    // The real part is the first operand and the imaginary part the second, and both are held to
    // the same mode.
    if (x->tag == TAG_COMPLEX)
        return scan_almost_zero_part(x->first, mode) && scan_almost_zero_part(x->rest->operand, mode);
    return scan_almost_zero_part(x, mode);
}

alg_expr_node* alg_norm_body(alg_expr_node* m) {
    if (!m || m->tag != TAG_MATRIX) return alg_delete_and_error(m, 43);
    const bool assistant = alg_get_evaluate_mode() == 1;
    alg_expr_node* sum = nullptr;
    // Adds |x|^2 to the running sum. It copies x, so m stays whole until the loops end. For the
    // row 3, -4 the sum is 9, then 25, and the root gives 5.
    auto add = [&](const alg_expr_node* x) {
        alg_expr_node* a = alg_apply_unary_tag(TAG_ABS, alg_copy(x));
        alg_expr_node* square = assistant ? alg_create_binary_nonnumber(TAG_POWER, a, alg_two())
                                          : alg_expression_to_power(a, alg_two());
        if (!sum) sum = square;
        else sum = assistant ? alg_create_binary_nonnumber(TAG_PLUS, sum, square)
                             : alg_expression_plus_expression(sum, square);
    };
    // A bare row has elements where a matrix has rows, so its operands go straight into the sum.
    const bool bareRow = m->count > 0 && m->first->tag != TAG_MATRIX;
    for (int i = 1; i <= m->count; ++i) {
        const alg_expr_node* row = alg_operand(m, i);
        if (bareRow) {
            add(row);
            continue;
        }
        for (int j = 1; j <= row->count; ++j) add(alg_operand(row, j));
    }
    alg_delete(m);
    // Without elements no square was added, and the root below still needs an operand.
    if (!sum) sum = alg_zero();
    if (assistant) return assist_evaluate(alg_create_binary_nonnumber(TAG_POWER, sum, alg_half()));
    // The squares of a rotation's entries pair as cos^2 + sin^2, which is 1
    // (in real mode: a complex angle keeps its absolute values).
    return alg_expression_to_power(alg_reduction_trig_where_present(alg_comden(alg_expand(sum))), alg_half());
}
