// The status of a formula: the combined evaluation state of the cells it
// names, found by evaluating them (depth first). A circular or invalid
// reference anywhere wins; a cell with nothing to compute gives way to
// anything; a cell still on the evaluation path counts as circular.
#pragma once

struct alg_expr_node;
class QDSpreadSheetDocument;

// States 0, 2 and 3 become 5 (circular); the others stay.
int ReduceStatus(int s);
int AndStatus(int a, int b);

// 1 for null, else the walk below; never 0, 2 or 3.
int ComputeExpressionStatus(const alg_expr_node* tree);
int compute_sheet_expression_status(const alg_expr_node* node);
int compute_sheet_reference_status(const alg_expr_node* node);
int compute_sheet_range_status(const alg_expr_node* node);

// States 5 and 6 become 2, 2 stays, the others 0: the start of a pass.
void ResetSheetStatus(QDSpreadSheetDocument* doc);
