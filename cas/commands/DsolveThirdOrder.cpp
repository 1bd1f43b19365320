#include "cas/commands/DsolveThirdOrder.h"

#include "cas/commands/DsolveCommon.h"
#include "cas/kernel/Nodes.h"

alg_expr_node* alg_3ord_diffeq(alg_expr_node* E, const alg_expr_node*, const alg_expr_node* y, int* solved) { *solved = 0; return alg_make_diff_eq(ds_list1(E), y, 2); }
