// Parse-time check of the polar-angle marker (tag 188).
#pragma once

struct alg_expr_node;

// Replaces invalid uses of the marker by error nodes; returns the tree.
alg_expr_node* alg_asym_check(alg_expr_node* tree);
