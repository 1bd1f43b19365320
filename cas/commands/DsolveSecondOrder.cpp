#include "cas/commands/DsolveSecondOrder.h"

#include "cas/kernel/Nodes.h"

alg_expr_node* alg_euler(alg_expr_node* E, const alg_expr_node*, const alg_expr_node*, int* solved) { *solved = 0; return E; }
alg_expr_node* alg_douji_2ord(alg_expr_node* E, const alg_expr_node*, const alg_expr_node*, int* solved) { *solved = 0; return E; }
alg_expr_node* alg_non_linear_y(alg_expr_node* E, const alg_expr_node*, const alg_expr_node*, int* solved) { *solved = 0; return E; }
alg_expr_node* alg_hyoujyun_2ord(alg_expr_node* E, const alg_expr_node*, const alg_expr_node*, int* solved) { *solved = 0; return E; }
