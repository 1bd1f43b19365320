// Typed cell entries to formula trees and stored formulas back to the text
// they are edited in.
#pragma once

#include "core/QDString.h"

class QDCellRange;
class QDCellReference;
class QDExpression;
struct alg_expr_node;

// Codes of error nodes that are results to show (Undefined and the like),
// not failures.
bool SheetErrorIsDisplayResult(int code);

// Text to formula tree: ranges and "$" rewritten, parsed, references made
// nodes, flags set. 0, the parser's or the tree's error, or 1454 for a
// command. *errPos receives the parser's position.
int ParseSheetExpression(const char* text, int* errPos, QDExpression& expr);
// Text that must be one reference (B3, $b$3, cell(2,3)): 0 and the
// reference; 28 for a reference past the grid (B1000, BM1), 2 for any other
// text, or the parser's error.
int ParseReference(const char* text, QDCellReference& ref);
// A range (A1:B3) or one reference (both corners that cell), answered as
// ParseReference; only the corners of range are set.
int ParseRange(const char* text, QDCellRange& range);
// CAS heap: the rewrite into reference form, error nodes forced to display
// results, and the absolute marker in strings turned back into "$".
alg_expr_node* sheet_cleanup(alg_expr_node* tree);
alg_expr_node* sheet_cleanup_ref_vars(alg_expr_node* tree);
void CleanupSheetExpression(QDExpression& expr);
void ConvertOldSheetExpression(QDExpression& expr);

// CAS heap: string constants escaped once, reference nodes turned into names
// and range nodes into verbatim "A1:B3" text, for printing.
alg_expr_node* alg_input_escape_string(alg_expr_node* tree);
alg_expr_node* sheet_function_to_name(alg_expr_node* tree);
// A caller-owned (malloc) copy of tree in that printing form.
alg_expr_node* CleanupSheetReferences(const alg_expr_node* tree);
