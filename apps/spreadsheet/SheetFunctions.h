// The sheet's own functions inside formulas (row, col, count, cellIf), which
// error codes are failures rather than results to show, and the CAS entry points that run one
// function on a caller's tree. Functions marked "CAS heap" take their
// argument tree by ownership and return a tree of the running calculation.
#pragma once

#include "cas/kernel/ExternInterface.h"

struct alg_expr_node;

// Every code except the display results 18, 106, 251, 252, 291, 292, 296, 297.
bool IsCriticalError(int code);

// CAS heap: every reference or range node with a bad token becomes error 33,
// and an operand's error spreads to its parents.
alg_expr_node* sheet_check_invalid_references(alg_expr_node* tree);

// CAS heap: calls of the sheet functions replaced by their results.
// row(ref) and col(ref): the reference's row or column; 43 for no reference.
alg_expr_node* evaluate_sheet_cell_arg(alg_expr_node* call, bool row);
alg_expr_node* evaluate_sheet_row(alg_expr_node* call);
alg_expr_node* evaluate_sheet_col(alg_expr_node* call);
// count(range): the range's cell count, without looking at the cells.
alg_expr_node* evaluate_sheet_count(alg_expr_node* call);
// cellIf(condition, a, b[, c]) through the CAS's piecewise rule.
alg_expr_node* evaluate_sheet_cellif(alg_expr_node* call);

// Installed as the CAS's evaluation callback while a cell's value is
// computed: calls of row, col, count and cellIf; null for any other node
// (the CAS then evaluates it itself).
alg_expr_node* spreadsheet_cas_evaluate_hook(alg_expr_node* node);

// Runs fn(text) inside the CAS under an error frame; a caller-owned copy of
// its result, or a caller-owned error node of the code that stopped it.
alg_expr_node* extern_expression_one_arg(const char* text, alg_expr_node* (*fn)(const char*));

// CAS heap: output normalisation of the numbers of sums and products.
alg_expr_node* alg_accumulate_numbers_for_ouput(alg_expr_node* tree);
// The number operands of a sum or product node folded into one with
// combine; the node rebuilt (or its lone operand).
alg_expr_node* ex_accumulate_numbers_for_ouput(alg_expr_node* node,
                                               alg_expr_node* (*combine)(alg_expr_node*, alg_expr_node*));
