// References inside formulas that follow moved cells: a paste or fill moves
// the relative parts by the offset of the copy (shift); an insertion or
// deletion of rows or columns moves every reference into the moved region
// and invalidates those into deleted cells (adjust). Functions marked "CAS
// heap" rewrite a tree of the running calculation in place.
#pragma once

#include "apps/spreadsheet/QDCellAdjustment.h"

struct alg_expr_node;

// CAS heap: one reference or range node replaced by its moved form; sets
// the adjustment's changed flag.
alg_expr_node* sheet_cell_shift(alg_expr_node* node, QDCellAdjustment* adj);
alg_expr_node* sheet_range_shift(alg_expr_node* node, QDCellAdjustment* adj);
// CAS heap: every reference and range of the tree.
alg_expr_node* sheet_expression_shift(alg_expr_node* tree, QDCellAdjustment* adj);
alg_expr_node* sheet_expression_shift_wrapper(alg_expr_node* tree, void* adj);
// A moved copy of a caller-owned tree (caller-owned, null for null).
alg_expr_node* shift_references(const alg_expr_node* tree, QDCellAdjustment* adj);

// CAS heap: the same for insertion and deletion; a node is rebuilt only when
// the adjustment moved it.
alg_expr_node* sheet_cell_adjust(alg_expr_node* node, QDCellAdjustment* adj);
alg_expr_node* sheet_range_adjust(alg_expr_node* node, QDCellAdjustment* adj);
alg_expr_node* sheet_expression_adjust(alg_expr_node* tree, QDCellAdjustment* adj);
alg_expr_node* sheet_expression_adjust_wrapper(alg_expr_node* tree, void* adj);
alg_expr_node* adjust_references(const alg_expr_node* tree, QDCellAdjustment* adj);
