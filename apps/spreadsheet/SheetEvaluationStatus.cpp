/*
 * Folds the states of the cells a formula names into one number by walking its tree: references
 * and ranges evaluate their cells, other leaves count as 1, and AndStatus joins the operands from
 * left to right. The walk runs against the active sheet; a reference or range node that can't be
 * read, or a range met without a sheet, gives 6.
 */
#include "apps/spreadsheet/SheetEvaluationStatus.h"

#include "apps/spreadsheet/QDSpreadSheetVisitor.h"
#include "apps/spreadsheet/SheetEvaluation.h"
#include "apps/spreadsheet/SheetReferenceNodes.h"
#include "cas/kernel/Nodes.h"

int ReduceStatus(int s) { return s == 0 || s == 2 || s == 3 ? 5 : s; }

// a must already be reduced, since only b is reduced here: (1, 4) and (4, 1) both give 4, (4, 2)
// gives 5.
int AndStatus(int a, int b) {
    const int r = ReduceStatus(b);
    if (r == a) return a;
    if (r == 5 || r == 6 || a == 1) return r;
    return a;
}

int compute_sheet_reference_status(const alg_expr_node* node) {
    QDCellReference ref;
    if (expression_to_reference(node, &ref)) return 6;
    return EvaluateReference(ref);
}

int compute_sheet_range_status(const alg_expr_node* node) {
    QDSpreadSheetDocument* sheet = GetActiveSheet();
    QDCellRange range;
    if (!sheet || expression_to_range(node, &range)) return 6;
    QDSheetComputeStatusVisitor visitor(sheet);
    visitor.VisitRange(range.Abs());
    return visitor.status;
}

int compute_sheet_expression_status(const alg_expr_node* node) {
    if (!node) return 1;
    switch (sheet_tag_from_symbol(node)) {
    case 1: return compute_sheet_reference_status(node);
    case 2: return compute_sheet_range_status(node);
    default: break;
    }
    if (alg_is_leaf(node)) return 1;
    const int fn = sheet_tag_from_user_function(node);
    if (fn >= 3 && fn <= 5) return 1;
    // dim needs only the shape of its operand, so the cells named there are not evaluated and
    // can't close a cycle.
    if (node->tag == TAG_DIM && node->first && sheet_tag_from_symbol(node->first)) return 1;
    // A cell found still on the evaluation path counts as circular here as
    // well, so state 3 never leaks out of the walk.
    int s = ReduceStatus(compute_sheet_expression_status(node->first));
    // Stops at the first 5 or 6, leaving the later operands unevaluated.
    for (const alg_link_node* c = node->rest; c && s != 5 && s != 6; c = c->next)
        s = AndStatus(s, compute_sheet_expression_status(c->operand));
    return s;
}

int ComputeExpressionStatus(const alg_expr_node* tree) {
    return tree ? ReduceStatus(compute_sheet_expression_status(tree)) : 1;
}

void ResetSheetStatus(QDSpreadSheetDocument* doc) {
    ActiveSheetScope scope(doc);
    QDSheetResetStatusVisitor visitor(doc);
    visitor.VisitSheet();
}
