// Removal of inert wrappers (tag 89) that kept parts of a value unevaluated.
#pragma once

struct alg_expr_node;

// Every inert wrapper goes, throughout; the node it held loses its final
// flag and is marked substituted, so that the next evaluation looks at it
// again. Nothing is evaluated here. Tree consumed.
alg_expr_node* alg_remove_inert_no_reeval(alg_expr_node* tree);
// The same, then the whole tree re-evaluated, so that what was hidden
// combines with its new surroundings.
alg_expr_node* alg_remove_inert(alg_expr_node* tree);
