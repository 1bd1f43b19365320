#include "cas/solve/VarList.h"

#include "cas/kernel/Compare.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/solve/VarListNoSort.h"

alg_expr_node* alg_var_list(const alg_expr_node* e) {
    // The same variables as met, sorted into structural order.
    return alg_sort_shell(alg_var_list_no_sort(e), 1, alg_compare);
}
