#include "cas/solve/VarListNoSort.h"

#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"

namespace {

bool varlistns_is_constant(const alg_expr_node* e) {
    switch (e->tag) {
    case TAG_INTEGER:
    case TAG_REAL:
    case TAG_RATIONAL:
    case TAG_COMPLEX:
    case TAG_PI:
    case TAG_E:
    case TAG_INFINITY:
    case TAG_ERROR:
        return true;
    default:
        return false;
    }
}

void varlistns_collect(const alg_expr_node* e, alg_expr_node* out) {
    if (!e || varlistns_is_constant(e)) return;
    alg_check_stack();
    if (e->tag == TAG_PLUS || e->tag == TAG_TIMES) {
        for (int i = 1; i <= e->count; ++i) varlistns_collect(alg_operand(e, i), out);
        return;
    }
    if (e->tag == TAG_POWER && e->count == 2 && e->rest->operand->tag == TAG_INTEGER) {
        varlistns_collect(e->first, out);
        return;
    }
    if (!alg_is_member(e, out)) alg_append(out, alg_copy(e));
}

} // namespace

alg_expr_node* alg_var_list_no_sort(const alg_expr_node* e) {
    alg_expr_node* out = alg_create_tagged(TAG_LIST, 0);
    varlistns_collect(e, out);
    return out;
}
