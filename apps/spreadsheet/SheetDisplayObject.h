// Cell values as 2D math objects (the cell viewer and math pastes): the
// value cleaned for output as the sheet shows it, or, for an error or a
// value too long to show, "ERROR:" over the error's text.
#pragma once

#include "mathedit/CLinearMathObject.h"

struct alg_expr_node;

// The caller keeps tree. asFormula: shown as written (light cleaning).
CLinearMathObject expression_to_display_object(const alg_expr_node* tree, bool asFormula);
// The same in the Normal 1 number format.
CLinearMathObject expression_to_std_display_object(const alg_expr_node* tree, bool asFormula);
