#include "cas/kernel/TreeQueries.h"

#include <climits>

#include "cas/kernel/CasHeap.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Nodes.h"

int alg_type_is_present(const alg_expr_node* e, uint8_t t) { return alg_type_is_present3(e, t, t, t); }
int alg_type_is_present2(const alg_expr_node* e, uint8_t t1, uint8_t t2) { return alg_type_is_present3(e, t1, t2, t2); }

int alg_type_is_present3(const alg_expr_node* e, uint8_t t1, uint8_t t2, uint8_t t3) {
    if (!e) return 0;
    if (e->tag == t1 || e->tag == t2 || e->tag == t3) return 1;
    if (alg_is_leaf(e) || e->tag == TAG_PI || e->tag == TAG_E) return 0;
    if (alg_type_is_present3(e->first, t1, t2, t3)) return 1;
    for (const alg_link_node* c = e->rest; c; c = c->next)
        if (alg_type_is_present3(c->operand, t1, t2, t3)) return 1;
    return 0;
}

int alg_nodecount(const alg_expr_node* e) {
    if (!e) return 0;
    if (e->tag == TAG_ERROR) return INT_MAX;
    if (alg_is_leaf(e)) return 1;
    long total = 1;
    for (int i = 1; i <= e->count; ++i) {
        total += alg_nodecount(alg_operand(e, i));
        if (total >= INT_MAX) return INT_MAX;
    }
    return static_cast<int>(total);
}

void alg_map1(alg_expr_node** slot, alg_map_fn f) {
    alg_expr_node* n = *slot;
    if (!n || alg_is_leaf(n)) return;
    alg_expr_node** at = &n->first;
    alg_link_node* cell = n->rest;
    for (;;) {
        *at = f(*at);
        if (alg_get_first_fatal_error(*at)) {
            alg_expr_node* copy = alg_copy(*at);
            alg_delete(n);
            *slot = copy;
            return;
        }
        if (!cell) return;
        at = &cell->operand;
        cell = cell->next;
    }
}

namespace {
bool tq_is_closed(uint8_t t) {
    return t == TAG_PIECEWISE || t == TAG_IFUNC || t == TAG_FINCALC || t == TAG_USERFUNC;
}
} // namespace

int alg_test_map(const alg_expr_node* e, alg_pred_fn p) {
    if (!e) return 0;
    if (p(e)) return 1;
    if (alg_is_leaf(e) || tq_is_closed(e->tag)) return 0;
    for (int i = 1; i <= e->count; ++i)
        if (alg_test_map(alg_operand(e, i), p)) return 1;
    return 0;
}

int alg_test_map_top(const alg_expr_node* n, alg_pred_fn p) {
    if (!n) return 0;
    if (alg_is_leaf(n)) return p(n);
    for (int i = 1; i <= n->count; ++i)
        if (p(alg_operand(n, i))) return 1;
    return 0;
}

alg_expr_node* alg_extract_first(alg_expr_node* n) {
    alg_expr_node* first = n->first;
    alg_delete_rest(n->rest);
    do_free(n);
    return first;
}
