/*
 * Collects the kernels of an expression as a sorted list of copies by handing a visitor to
 * alg_visit_kernels. The list travels through the untyped context pointer and is extended in
 * place, so callers get back the pointer they passed in.
 */
#include "cas/solve/VarList.h"

#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListSets.h"
#include "cas/solve/VarListNoSort.h"

namespace {

void varlist_add(const alg_expr_node* kernel, void* list) {
    alg_sorted_list_add(static_cast<alg_expr_node*>(list), alg_copy(kernel));
}

} // namespace

alg_expr_node* alg_recursive_var_list(const alg_expr_node* e, alg_expr_node* list) {
    alg_visit_kernels(e, varlist_add, list);
    return list;
}

alg_expr_node* alg_var_list(const alg_expr_node* e) { return alg_recursive_var_list(e, alg_create_tagged(TAG_LIST, 0)); }

alg_expr_node* alg_var_list_containing(const alg_expr_node* e, const alg_expr_node* v) {
    alg_expr_node* all = alg_var_list(e);
    alg_expr_node* kept = alg_create_tagged(TAG_LIST, 0);
    for (int i = 1; i <= all->count; ++i) {
        const alg_expr_node* k = alg_operand(all, i);
        // For x + y*sin(x) and v = x this keeps x and sin(x) and drops y; copies are needed
        // because all is deleted below.
        if (alg_is_present(v, k)) alg_append(kept, alg_copy(k));
    }
    alg_delete(all);
    return kept;
}
