#include "cas/solve/VarList.h"

#include "cas/kernel/Compare.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/solve/VarListNoSort.h"

alg_expr_node* alg_var_list(const alg_expr_node* e) {
    // The same variables as met, sorted into structural order.
    return alg_sort_shell(alg_var_list_no_sort(e), 1, alg_compare);
}

alg_expr_node* alg_var_list_containing(const alg_expr_node* e, const alg_expr_node* v) {
    alg_expr_node* all = alg_var_list(e);
    alg_expr_node* kept = alg_create_tagged(TAG_LIST, 0);
    for (int i = 1; i <= all->count; ++i) {
        const alg_expr_node* k = alg_operand(all, i);
        if (alg_is_present(v, k)) alg_append(kept, alg_copy(k));
    }
    alg_delete(all);
    return kept;
}
