#include "cas/commands/ErrorForcing.h"

#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/TreeQueries.h"

namespace {

alg_expr_node* fe_new(uint8_t tag) { return alg_create_tagged(tag, 0); }

alg_expr_node* fe_force(alg_expr_node* t, int* code);

alg_expr_node* fe_error_node(alg_expr_node* t, int* code) {
    if (t->count == 0) {
        alg_delete(t);
        return fe_new(TAG_UNDEFINED);
    }
    if (const int fatal = alg_get_first_fatal_error(t)) {
        *code = fatal;
        return t;
    }
    if (alg_contains_error_number(t, 251)) {
        alg_delete(t);
        return fe_new(TAG_UNDEFINED);
    }
    const int first = alg_error_code_of(t->first);
    uint8_t tag = 0;
    int reported = 0;
    switch (first) {
    case 18: tag = TAG_NO_SOLUTION; reported = 18; break;
    case 106: tag = TAG_DONE; reported = 106; break;
    case 291: tag = TAG_IDENTITY; reported = 291; break;
    case 296: tag = TAG_TRUE; break;
    case 297: tag = TAG_FALSE; break;
    default:
        *code = first;
        return t;
    }
    alg_delete(t);
    *code = reported;
    return fe_new(tag);
}

bool fe_is_container(uint8_t tag) {
    switch (tag) {
    case TAG_AND:
    case TAG_OR:
    case TAG_NOT:
    case TAG_XOR:
    case TAG_MAX:
    case TAG_MIN:
    case TAG_MATRIX:
    case TAG_LIST:
    case TAG_PIECEWISE:
        return true;
    default:
        return false;
    }
}

bool fe_holds(const alg_expr_node* t, bool (*is)(const alg_expr_node*)) {
    if (!t) return false;
    if (is(t)) return true;
    if (t->tag <= TAG_STRING || t->count == 0) return false;
    if (fe_holds(t->first, is)) return true;
    for (const alg_link_node* c = t->rest; c; c = c->next)
        if (fe_holds(c->operand, is)) return true;
    return false;
}

bool fe_is_undefined(const alg_expr_node* t) { return t->tag == TAG_UNDEFINED; }
bool fe_is_null_infinity(const alg_expr_node* t) { return t->tag == TAG_INFINITY && alg_is_null_infinity(t); }
bool fe_is_piecewise(const alg_expr_node* t) { return t->tag == TAG_PIECEWISE; }

// Each operand treated in turn; the first that reports a code replaces the
// whole tree.
alg_expr_node* fe_operands(alg_expr_node* t, int* code) {
    if (alg_is_leaf(t)) return t;
    // The chain is walked once: long lists cost one step per element.
    alg_link_node* next = t->rest;
    for (int i = 1; i <= t->count; ++i) {
        alg_expr_node** slot = &t->first;
        if (i > 1) {
            slot = &next->operand;
            next = next->next;
        }
        // A piecewise keeps an unsigned infinity as a branch.
        if (t->tag == TAG_PIECEWISE && fe_is_null_infinity(*slot)) continue;
        *slot = fe_force(*slot, code);
        if (*code) {
            alg_expr_node* result = alg_copy(*slot);
            alg_delete(t);
            return result;
        }
    }
    return t;
}

// Whether t holds a node the forcing acts on (an error, undefined or an
// infinity); a tree without any is given back as it is.
bool fe_holds_forced(const alg_expr_node* t) {
    if (!t) return false;
    if (t->tag == TAG_ERROR || t->tag == TAG_UNDEFINED || t->tag == TAG_INFINITY) return true;
    if (t->tag <= TAG_STRING || t->count == 0) return false;
    alg_check_stack();
    if (fe_holds_forced(t->first)) return true;
    for (const alg_link_node* c = t->rest; c; c = c->next)
        if (fe_holds_forced(c->operand)) return true;
    return false;
}

alg_expr_node* fe_force(alg_expr_node* t, int* code) {
    *code = 0;
    if (!t || t->tag < TAG_RATIONAL) return t;
    alg_check_stack();
    if (t->tag == TAG_ERROR) return fe_error_node(t, code);
    if (fe_is_container(t->tag)) return fe_operands(t, code);
    // Undefined spreads over what holds it; the operands are treated first so
    // that an error 251 deep inside counts too.
    t = fe_operands(t, code);
    if (*code) return t;
    if (t->tag != TAG_EQUAL && fe_holds(t, fe_is_undefined)) {
        alg_delete(t);
        return fe_new(TAG_UNDEFINED);
    }
    if (fe_holds(t, fe_is_null_infinity) && !fe_holds(t, fe_is_piecewise)) {
        alg_delete(t);
        return fe_new(TAG_UNDEFINED);
    }
    return t;
}

} // namespace

alg_expr_node* alg_force_errors2(alg_expr_node* t, int* code) {
    *code = 0;
    // One walk instead of the three below at every node of a plain result.
    if (!t || t->tag < TAG_RATIONAL || !fe_holds_forced(t)) return t;
    return fe_force(t, code);
}

alg_expr_node* alg_force_errors_fatal(alg_expr_node* t, int* code) {
    t = alg_force_errors2(t, code);
    if (*code && !alg_is_fatal_error_code(*code)) *code = 0;
    return t;
}
