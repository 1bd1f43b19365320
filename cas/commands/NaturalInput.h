// The form of a tree that the natural-display input reads back.
#pragma once

struct alg_expr_node;

// t prepared for natural-display input (t consumed). For now the tree as it
// stands: the printer already writes the parentheses that input needs.
alg_expr_node* alg_clean_for_natural_input(alg_expr_node* t);
