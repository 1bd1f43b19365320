#include "cas/linalg/ApproxType.h"

#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"

int alg_is_approx_type(const alg_expr_node* e) {
    if (!e) return 0;
    switch (e->tag) {
    case TAG_INTEGER:
    case TAG_REAL:
    case TAG_RATIONAL:
    case TAG_PI:
    case TAG_E:
        return 1;
    case TAG_FACTORIAL:
        return e->count == 1 && e->first->tag == TAG_INTEGER && alg_numeric_sign(e->first) >= 0;
    case TAG_SYMBOL:
    case TAG_STRING:
    case TAG_LIST:
    case TAG_MATRIX:
    case TAG_IMAGINARY:
    case TAG_INFINITY:
    case TAG_ERROR:
    case TAG_CONST:
    case TAG_CONSTN:
    case TAG_MAX:
    case TAG_MIN:
    case TAG_MOD:
    case TAG_DMS:
    case TAG_USERFUNC:
        return 0;
    default:
        break;
    }
    if (e->count == 0) return 0;
    alg_check_stack();
    for (int i = 1; i <= e->count; ++i)
        if (!alg_is_approx_type(alg_operand(e, i))) return 0;
    return 1;
}

int alg_is_plain_number_type(const alg_expr_node* e) {
    if (!e) return 0;
    if (e->tag == TAG_INTEGER || e->tag == TAG_REAL || e->tag == TAG_RATIONAL) return 1;
    if (e->tag != TAG_MATRIX || e->count == 0) return 0;
    for (int i = 1; i <= e->count; ++i)
        if (!alg_is_plain_number_type(alg_operand(e, i))) return 0;
    return 1;
}

int alg_is_approx_type2(const alg_expr_node* e, alg_expr_node** approx) {
    if (!alg_is_approx_type(e) || alg_nodecount(e) > 200) return 0;
    alg_expr_node* a = alg_approximate(alg_copy(e));
    if (alg_are_same(a, e)) a = alg_evaluate(a);
    *approx = a;
    return 1;
}
