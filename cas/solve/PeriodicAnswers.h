// Answer lists of the solver before they are returned: duplicates removed,
// relations turned to read x = v, x < v, ..., and the constn parameters of
// periodic families renumbered from 1, two families half a period apart
// merged into one.
#pragma once

struct alg_expr_node;

// Consumes list; a non-list comes back unchanged. Sets the skip-simplify
// flag; the solver clears it when its answer is complete.
alg_expr_node* alg_remove_doubles(alg_expr_node* list);
// Consumes and returns the list; merge 1 asks for the half-period merge.
alg_expr_node* alg_reset_constn(alg_expr_node* list, int merge);
