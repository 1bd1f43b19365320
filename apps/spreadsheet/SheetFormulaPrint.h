// One-line texts of cell values and formulas: error nodes as their messages,
// the CAS's own text otherwise.
#pragma once

#include "core/QDString.h"

struct alg_expr_node;

// The message of an error code as a cell shows it ("Circular Reference",
// "Invalid Reference", ...).
QDString SheetErrorText(int code);
// 0, or the error that stopped printing (its text is then in text).
int ExpressionString(const alg_expr_node* tree, QDString& text, bool asIs);
// Printed in the Normal 1 number format, absolute markers as "$".
int StdExpressionString(const alg_expr_node* tree, QDString& text, bool asIs);
// As StdExpressionString with the formula bit of the root cleared meanwhile.
int FormulaString(alg_expr_node* tree, QDString& text, bool asIs);
