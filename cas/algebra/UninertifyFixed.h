// Removal of the fixed-form markers that keep a stored value as it was typed.
#pragma once

struct alg_expr_node;

// Tag 90 is dropped (its operand takes its place) and tag 91 becomes an
// ordinary product, throughout, without evaluating. Tree consumed.
alg_expr_node* alg_uninertify_FIXED_noeval(alg_expr_node* tree);
// The same, and what was kept is evaluated: the operand of tag 90 through
// the evaluator, a product of tag 91 through the product rule.
alg_expr_node* alg_uninertify_FIXED(alg_expr_node* tree);
