// Evaluation of cells on demand, depth first: a formula that names other
// cells has them evaluated first, and a cell met again on its own path
// closes a cycle (circular reference, error 75); references that a deletion
// invalidated give error 33. Both show "#REF". Values of referenced cells
// are substituted into a copy of the formula before the CAS evaluates it.
// Functions marked "CAS heap" take and return trees of a running
// calculation.
#pragma once

#include "apps/spreadsheet/QDCellRange.h"

class QDSpreadSheetDocument;
class SheetCell;
class SheetDataCell;
struct alg_expr_node;

// The sheet that references are resolved against; null outside an
// evaluation. The setter answers the previous sheet, for nesting.
QDSpreadSheetDocument* GetActiveSheet();
QDSpreadSheetDocument* SetActiveSheet(QDSpreadSheetDocument* sheet);

// Sets the active sheet for the scope and restores the previous one.
class ActiveSheetScope {
public:
    explicit ActiveSheetScope(QDSpreadSheetDocument* sheet) : previous(SetActiveSheet(sheet)) {}
    ~ActiveSheetScope() { SetActiveSheet(previous); }
    ActiveSheetScope(const ActiveSheetScope&) = delete;
    ActiveSheetScope& operator=(const ActiveSheetScope&) = delete;

private:
    QDSpreadSheetDocument* previous;
};

// The reference made absolute, and the active sheet's cell there (or null).
SheetCell* GetActiveSheetCell(QDCellReference& ref);
// The value tree of the referenced cell of the active sheet, or null.
const alg_expr_node* SheetValue(QDCellReference ref);
// CAS heap: what a reference stands for: the cell's value, else a string of
// its display text, else 0.
alg_expr_node* GetReferenceExpression(QDCellReference ref);

void SetCircularReference(SheetDataCell* cell);
void SetInvalidReference(SheetDataCell* cell);

// Evaluates the cell when its state asks for it; answers its state (1 for
// no cell).
int EvaluateCell(SheetCell* cell);
int EvaluateReference(QDCellReference ref);
// The work of EvaluateCell for states 0 and 2; answers the new state.
int EvaluateCellFormula(SheetDataCell* cell);

// A caller-owned copy of a caller-owned formula with every reference
// replaced by its value; null for null.
alg_expr_node* ReplaceReferences(const alg_expr_node* tree);
// CAS heap: invalid references made errors, then the substitution pass.
alg_expr_node* sheet_replace_references(alg_expr_node* tree);
alg_expr_node* evaluate_sheet_expression(alg_expr_node* tree);
alg_expr_node* evaluate_sheet_reference(alg_expr_node* node);
// A range node as the list of its cells' values (column by column, empty
// cells and texts left out; {0} when none is left).
alg_expr_node* evaluate_sheet_range(alg_expr_node* node);
// dim of a reference {1, 1}, of a range {height, width}.
alg_expr_node* evaluate_sheet_dim(alg_expr_node* node);

// Export of ranges to main-memory lists and matrices. A cell's value is
// usable unless it is a string or an error (for matrices also a list or a
// matrix); *status gets 0 when a placeholder (error 251) stands for a
// missing value, 4 when a matrix met a text. CAS heap.
alg_expr_node* evaluate_cell_to_list(const QDCellReference& ref, int* status);
alg_expr_node* evaluate_cell_to_mat(const QDCellReference& ref, int* status);
alg_expr_node* evaluate_export_range_to_list(const QDCellRange& range, int* status);
alg_expr_node* evaluate_export_range_to_mat(const QDCellRange& range, int* status);
alg_expr_node* create_empty_matrix_expression();
// args[0]: 1 a matrix, 2 the substitution pass, else a list; args[1] gets
// the status. The second applies the first to a copy inside the CAS.
alg_expr_node* sheet_expression_export_wrapper(alg_expr_node* tree, int* args);
alg_expr_node* expression_range_to_expression(const alg_expr_node* tree, int* args);

// The values computed by cell evaluation so far (each formula whose value
// a pass computes counts once): what the recalculation benchmark checks.
long SheetEvaluationCount();
