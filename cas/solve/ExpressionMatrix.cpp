/*
 * Stores expression matrices as one block of node pointers and reduces them by fraction-free
 * elimination, from which the determinant falls out as the last pivot. The struct is passed by
 * value, but its copies share one block, so a change of entries made through any copy is seen by
 * the caller. em_slot does the index arithmetic for the accessors, the swaps and the elimination.
 * Both fraction_free_gauss and em_determinant run fraction_free_gauss_w_det and differ in what
 * they keep of its result.
 */
#include "cas/solve/ExpressionMatrix.h"

#include <utility>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Nodes.h"

namespace {

// Returns a reference, so callers can read, overwrite or swap the slot itself. Entry (1, 2) of a
// matrix with 3 columns is at 1 * 3 + 2 = 5.
alg_expr_node*& em_slot(expression_matrix m, int32_t i, int32_t j) {
    return m.entries[static_cast<size_t>(i) * static_cast<size_t>(m.columns) + static_cast<size_t>(j)];
}

bool em_is_zero(const alg_expr_node* e) { return !e || alg_sameas_byte(e, 0); }

int em_list_length(const alg_expr_node* list) { return list && list->tag == TAG_LIST ? list->count : 0; }

} // namespace

expression_matrix new_expression_matrix(int32_t rows, int32_t columns) {
    expression_matrix m{rows, columns, nullptr};
    // A negative size counts as 0 here; with no entries the block stays null, which
    // free_expression_matrix takes as nothing to free.
    const size_t n = static_cast<size_t>(rows > 0 ? rows : 0) * static_cast<size_t>(columns > 0 ? columns : 0);
    if (n) {
        m.entries = static_cast<alg_expr_node**>(do_malloc(n * sizeof(alg_expr_node*)));
        for (size_t k = 0; k < n; ++k) m.entries[k] = nullptr;
    }
    return m;
}

void free_expression_matrix(expression_matrix m) {
    if (!m.entries) return;
    const size_t n = static_cast<size_t>(m.rows) * static_cast<size_t>(m.columns);
    for (size_t k = 0; k < n; ++k)
        if (m.entries[k]) alg_delete(m.entries[k]);
    do_free(m.entries);
}

alg_expr_node* em_component(expression_matrix m, int32_t i, int32_t j) { return em_slot(m, i, j); }

alg_expr_node* em_extract_component(expression_matrix m, int32_t i, int32_t j) {
    alg_expr_node* e = em_slot(m, i, j);
    // The slot is cleared so that the entry has one owner; otherwise free_expression_matrix would
    // delete it a second time.
    em_slot(m, i, j) = nullptr;
    return e;
}

void em_set_component(expression_matrix m, int32_t i, int32_t j, alg_expr_node* e) { em_slot(m, i, j) = e; }

// e must not be the entry already in the slot, since that one is deleted before e is stored.
void em_reset_component(expression_matrix m, int32_t i, int32_t j, alg_expr_node* e) {
    if (em_slot(m, i, j)) alg_delete(em_slot(m, i, j));
    em_slot(m, i, j) = e;
}

void em_swap_rows(expression_matrix m, int32_t i, int32_t k) {
    for (int32_t j = 0; j < m.columns; ++j) std::swap(em_slot(m, i, j), em_slot(m, k, j));
}

void em_swap_columns(expression_matrix m, int32_t j, int32_t k) {
    for (int32_t i = 0; i < m.rows; ++i) std::swap(em_slot(m, i, j), em_slot(m, i, k));
}

void alg_list_swap(alg_expr_node* list, int j, int k) {
    if (j == k) return;
    alg_expr_node* a = alg_expression_element(list, j);
    alg_expr_node* b = alg_expression_element(list, k);
    alg_set_expression_element(list, j, b);
    alg_set_expression_element(list, k, a);
}

int row_is_zero(expression_matrix m, int32_t i) {
    for (int32_t j = 0; j < m.columns; ++j)
        if (!em_is_zero(em_slot(m, i, j))) return 0;
    return 1;
}

// Works upwards, swapping each nonzero row with the nearest zero row above it. Rows A, 0, B, 0
// become A, B, 0, 0 with one swap.
void zero_rows_to_bottom(expression_matrix m) {
    for (int32_t bottom = m.rows - 1; bottom > 0; --bottom) {
        if (row_is_zero(m, bottom)) continue;
        int32_t zero = bottom - 1;
        while (zero >= 0 && !row_is_zero(m, zero)) --zero;
        // No zero row is left above, so everything from here up is already in place.
        if (zero < 0) return;
        em_swap_rows(m, zero, bottom);
    }
}

void fraction_free_gauss_w_det(expression_matrix m, alg_expr_node* unknowns, alg_expr_node** det) {
    *det = nullptr;
    if (m.rows <= 0 || m.columns <= 0) {
        *det = alg_zero();
        return;
    }
    if (m.rows == 1) {
        alg_expr_node* first = em_slot(m, 0, 0);
        *det = first ? alg_copy(first) : alg_zero();
        return;
    }
    // Column exchanges stay within the first n columns, so a right-hand side after the unknowns is
    // never moved. Null unknowns give n = 0 and no exchanges.
    const int n = em_list_length(unknowns);
    int32_t b = 0;
    int32_t k = 0;
    bool negative = false;
    alg_expr_node* previous = nullptr;
    while (b < m.rows && k < m.columns) {
        int32_t r = b;
        while (r < m.rows && em_is_zero(em_slot(m, r, k))) ++r;
        if (r == m.rows) {
            int32_t j = b;
            if (b < n) {
                while (j < n && em_is_zero(em_slot(m, b, j))) ++j;
            }
            // No exchange is possible: the search moves one column on while b stays, so the
            // columns may run out before every row has a pivot.
            if (b >= n || j >= n) {
                ++k;
                continue;
            }
            // Reached only when the leading columns are dependent already, so
            // the determinant is unaffected.
            em_swap_columns(m, b, j);
            alg_list_swap(unknowns, b, j);
            // Row b now has a nonzero entry in column b, so k returns there even if it had moved
            // on, and no row swap follows.
            k = b;
            r = b;
        }
        if (r != b) {
            em_swap_rows(m, r, b);
            negative = !negative;
        }
        const alg_expr_node* pivot = em_slot(m, b, k);
        for (int32_t i = b + 1; i < m.rows; ++i) {
            for (int32_t j = k + 1; j < m.columns; ++j) {
                // For rows (2, 1) and (4, 5) the entry 5 becomes 5*2 - 4*1 = 6, the determinant.
                // The old entry is handed over, not copied, so the new one is stored without a
                // delete.
                alg_expr_node* e = alg_expand(alg_expression_minus_expression(
                    alg_expression_times_expression(em_extract_component(m, i, j), alg_copy(pivot)),
                    alg_expression_times_expression(alg_copy(em_slot(m, i, k)), alg_copy(em_slot(m, b, j)))));
                // Exact division by the previous pivot: the common
                // denominator cancels.
                if (previous) e = alg_comden(alg_expression_divided_by_expression(e, alg_copy(previous)));
                em_set_component(m, i, j, e);
            }
            // The column k entries are multipliers for the whole j loop and can be cleared only
            // after it. Below a pivot in the last column they stay as they were.
            if (k != m.columns - 1) em_reset_component(m, i, k, alg_zero());
        }
        if (previous) alg_delete(previous);
        previous = alg_copy(pivot);
        ++b;
        ++k;
    }
    // The last pivot is the determinant up to the sign of the row swaps; previous passes to the
    // caller here and is freed in the other branch.
    if (b == m.rows && previous) {
        *det = negative ? alg_expand(alg_expression_times_expression(alg_minus_one(), previous)) : previous;
    } else {
        if (previous) alg_delete(previous);
        *det = alg_zero();
    }
}

void fraction_free_gauss(expression_matrix m, alg_expr_node* unknowns) {
    alg_expr_node* det = nullptr;
    fraction_free_gauss_w_det(m, unknowns, &det);
    if (det) alg_delete(det);
}

alg_expr_node* em_determinant(expression_matrix m) {
    // A matrix of size 0 by 0 passes this test but also gets 0, from the size check in the
    // elimination.
    if (m.rows != m.columns) return alg_zero();
    // Placeholder unknowns, so that the column search may range over every
    // column.
    alg_expr_node* placeholders = alg_create_tagged(TAG_LIST, 0);
    for (int32_t j = 0; j < m.columns; ++j) alg_append(placeholders, alg_from_long(j));
    alg_expr_node* det = nullptr;
    fraction_free_gauss_w_det(m, placeholders, &det);
    alg_delete(placeholders);
    return det ? det : alg_zero();
}
