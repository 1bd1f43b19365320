// Removal of inert wrappers (tag 89) that kept parts of a value unevaluated.
#pragma once

struct alg_expr_node;

// Every inert wrapper goes, throughout; the node it held loses its final
// flag so that the next evaluation looks at it again. Nothing is evaluated
// here. Tree consumed.
alg_expr_node* alg_remove_inert_no_reeval(alg_expr_node* tree);
