// Stored values put in for the variables of a tree.
#pragma once

struct alg_expr_node;

// Every variable of t (not protected) replaced by its stored value; t
// consumed, the result returned.
alg_expr_node* alg_recall_all_vars(alg_expr_node* t);
