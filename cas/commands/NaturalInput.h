// The form of a tree that the natural-display (2D) input reads back: written
// minus signs as unary minus nodes, square roots as root nodes, and explicit
// parenthesis nodes wherever an operand needs them.
#pragma once

struct alg_expr_node;

// alg_clean_for_natural_input2 followed by alg_insert_explicit_paren.
alg_expr_node* alg_clean_for_natural_input(alg_expr_node* t);
// Sets lite_deparse (it stays set until the algebra system is initialised
// again), then moves i last in products, the basic clean-up below, unary
// minuses and no protection wrappers.
alg_expr_node* alg_clean_for_natural_input2(alg_expr_node* t);
// Flattened sums and products, a-b as a+(-b), e^1 as e, x^(1/2) and 1/2 as
// square roots.
alg_expr_node* alg_clean_natural_display_basic(alg_expr_node* t);
// Parenthesis nodes (125) around operands of lower precedence, bottom-up.
alg_expr_node* alg_insert_explicit_paren(alg_expr_node* t);
alg_expr_node* alg_insert_paren_times(alg_expr_node* t);
alg_expr_node* alg_insert_paren_logical(alg_expr_node* t);
// 1 when child needs parentheses as an operand of parent.
int need_to_parenthesize(const alg_expr_node* parent, const alg_expr_node* child);
