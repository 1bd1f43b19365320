#include "cas/solve/SystemUnknowns.h"

#include "cas/kernel/Compare.h"
#include "cas/kernel/Nodes.h"

namespace {

void su_lowest(const alg_expr_node* e, const alg_expr_node** best) {
    if (!e) return;
    if (e->tag == TAG_CONSTN) {
        if (!*best || alg_compare(e, *best) < 0) *best = e;
        return;
    }
    if (alg_is_leaf(e)) return;
    for (int i = 1; i <= e->count; ++i) su_lowest(alg_operand(e, i), best);
}

} // namespace

alg_expr_node* alg_find_system_unknown(const alg_expr_node* e) {
    const alg_expr_node* best = nullptr;
    su_lowest(e, &best);
    return best ? alg_copy(best) : nullptr;
}
