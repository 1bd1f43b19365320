#include "cas/commands/ErrorForcing.h"

#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Nodes.h"

namespace {

// The value node an error code stands for, or 0 when it has none.
uint8_t forcing_tag_of(int code) {
    switch (code) {
    case 251: return TAG_UNDEFINED;
    case 18: return TAG_NO_SOLUTION;
    case 106: return TAG_DONE;
    case 291: return TAG_IDENTITY;
    case 296: return TAG_TRUE;
    case 297: return TAG_FALSE;
    case 15: return TAG_OVERFLOW_WORD;
    default: return 0;
    }
}

alg_expr_node* forcing_walk(alg_expr_node* t, int* code) {
    if (!t) return t;
    if (t->tag == TAG_ERROR) {
        const int first = t->count > 0 ? alg_error_code_of(t->first) : 0;
        if (!*code && alg_is_fatal_error_code(first) && first != 15) *code = first;
        if (const uint8_t tag = forcing_tag_of(first)) {
            alg_delete(t);
            return alg_create_tagged(tag, 0);
        }
        return t;
    }
    if (alg_is_leaf(t)) return t;
    t->first = forcing_walk(t->first, code);
    for (alg_link_node* c = t->rest; c; c = c->next) c->operand = forcing_walk(c->operand, code);
    return t;
}

} // namespace

alg_expr_node* alg_force_errors2(alg_expr_node* t, int* code) {
    *code = 0;
    return forcing_walk(t, code);
}
