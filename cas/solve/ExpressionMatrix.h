// Matrices of expressions, the working form of linear systems and
// determinants: a row-major block of expression pointers in the CAS heap,
// owned by the matrix and passed by value. An entry counts as zero only when
// it is literally the integer 0: elimination keeps its entries canonical, so
// no simplification is tried for the test. No operation checks bounds.
#pragma once

#include <cstdint>

struct alg_expr_node;

struct expression_matrix {
    int32_t rows;
    int32_t columns;
    alg_expr_node** entries;
};

// Every entry null.
expression_matrix new_expression_matrix(int32_t rows, int32_t columns);
// Deletes every entry that is there and the block.
void free_expression_matrix(expression_matrix m);

// The entry, borrowed.
alg_expr_node* em_component(expression_matrix m, int32_t i, int32_t j);
// The entry handed over; its slot becomes null.
alg_expr_node* em_extract_component(expression_matrix m, int32_t i, int32_t j);
// Stores e (consumed) without freeing the old entry.
void em_set_component(expression_matrix m, int32_t i, int32_t j, alg_expr_node* e);
// Stores e (consumed) in place of the old entry, which is deleted.
void em_reset_component(expression_matrix m, int32_t i, int32_t j, alg_expr_node* e);
void em_swap_rows(expression_matrix m, int32_t i, int32_t k);
void em_swap_columns(expression_matrix m, int32_t j, int32_t k);
// Exchanges operands j and k (from 0) of a list node in place.
void alg_list_swap(alg_expr_node* list, int j, int k);
int row_is_zero(expression_matrix m, int32_t i);
// All-zero rows go to the bottom; the others may change order.
void zero_rows_to_bottom(expression_matrix m);

// Fraction-free (Bareiss) elimination in place. A column exchange also
// exchanges the unknowns (a list, one per column) and happens only when the
// leading columns are already dependent. *det receives the determinant when
// every row got a pivot, else 0.
void fraction_free_gauss_w_det(expression_matrix m, alg_expr_node* unknowns, alg_expr_node** det);
void fraction_free_gauss(expression_matrix m, alg_expr_node* unknowns);
// Determinant of a square matrix (0 for any other); m is reduced in place
// and stays the caller's.
alg_expr_node* em_determinant(expression_matrix m);
