/*
 * Walks an expression down to the parts that polynomial algebra treats as indeterminates and
 * reports them to a callback. The list functions here use a callback that appends copies, so
 * x*sin(x) + x gives x, sin(x), x with the repeat kept.
 */
#include "cas/solve/VarListNoSort.h"

#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Nodes.h"

namespace {

bool varlistns_is_number(const alg_expr_node* e) {
    switch (e->tag) {
    case TAG_INTEGER:
    case TAG_REAL:
    case TAG_RATIONAL:
    case TAG_COMPLEX:
        return true;
    default:
        return false;
    }
}

// x^n with n a non-negative integer is a polynomial in x; x^(-n) is not.
bool varlistns_is_polynomial_power(const alg_expr_node* e) {
    if (e->tag != TAG_POWER || e->count != 2) return false;
    const alg_expr_node* n = e->rest->operand;
    return n->tag == TAG_INTEGER && !ip_is_negative(alg_integer_of(n));
}

void varlistns_append(const alg_expr_node* kernel, void* list) {
    alg_append(static_cast<alg_expr_node*>(list), alg_copy(kernel));
}

} // namespace

void alg_visit_kernels(const alg_expr_node* e, void (*visit)(const alg_expr_node*, void*), void* context) {
    if (!e || varlistns_is_number(e)) return;
    // The walk recurses once per nesting level, so the stack is checked before going deeper.
    alg_check_stack();
    if (e->tag == TAG_PLUS || e->tag == TAG_TIMES) {
        for (int i = 1; i <= e->count; ++i) alg_visit_kernels(alg_operand(e, i), visit, context);
        return;
    }
    // (x+1)^3 continues into x+1 and reports x, while x^(-1) or x^y falls through and is reported
    // whole, without a look inside.
    if (varlistns_is_polynomial_power(e)) {
        alg_visit_kernels(e->first, visit, context);
        return;
    }
    visit(e, context);
}

alg_expr_node* alg_recursive_var_list_no_sort(const alg_expr_node* e, alg_expr_node* list) {
    alg_visit_kernels(e, varlistns_append, list);
    return list;
}

alg_expr_node* alg_var_list_no_sort(const alg_expr_node* e) {
    return alg_recursive_var_list_no_sort(e, alg_create_tagged(TAG_LIST, 0));
}
