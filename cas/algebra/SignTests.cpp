#include "cas/algebra/SignTests.h"

#include "cas/algebra/ExpressionCompare.h"
#include "cas/algebra/Expansion.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ApproxType.h"

int alg_expression_is_minus(const alg_expr_node* t) {
    if (!t) return 0;
    switch (t->tag) {
    case TAG_INTEGER:
    case TAG_REAL:
    case TAG_RATIONAL:
        return alg_numeric_sign(t) < 0;
    case TAG_COMPLEX: {
        if (t->count != 2) return 0;
        const int re = alg_numeric_sign(t->first);
        return (re != 0 ? re : alg_numeric_sign(t->rest->operand)) < 0;
    }
    case TAG_UNARY_MINUS:
        return 1;
    case TAG_TIMES:
        if (t->count == 0) return 0;
        if (t->first->tag == TAG_PLUS) return alg_plus_is_actually_minus(t->first);
        return alg_expression_is_minus(t->first);
    case TAG_PLUS: {
        if (t->count == 0) return 0;
        alg_expr_node* approx = nullptr;
        if (alg_is_approx_type2(t, &approx)) {
            const bool differs = !alg_are_same(approx, t);
            const int r = differs ? alg_expression_is_minus(approx) : 0;
            alg_delete(approx);
            if (differs) return r;
        }
        return alg_expression_is_minus(alg_last(t));
    }
    default:
        return 0;
    }
}

int alg_expression_compare_to_zero(const alg_expr_node* t) {
    if (!t) return 3;
    if (alg_is_positive_real(t)) return 1;
    if (alg_is_negative_real(t)) return 2;
    alg_expr_node* zero = alg_zero();
    const int r = alg_expression_compare(t, zero);
    alg_delete(zero);
    return r;
}

int alg_plus_is_actually_minus(const alg_expr_node* sum) {
    if (!sum || sum->tag != TAG_PLUS || sum->count == 0) return 0;
    for (int i = 1; i <= sum->count; ++i)
        if (!alg_expression_is_minus(alg_operand(sum, i))) return 0;
    return 1;
}

alg_expr_node* alg_collect_minuses(alg_expr_node* x) {
    if (!x || !alg_expression_is_minus(x) || alg_type_is_present(x, TAG_USERFUNC)) return x;
    switch (x->tag) {
    case TAG_INTEGER:
    case TAG_RATIONAL:
    case TAG_TIMES:
        return alg_create_binary(TAG_TIMES, alg_minus_one(), alg_distribute(alg_minus_one(), alg_flatten_top(x)));
    case TAG_PLUS:
        return alg_create_binary(TAG_TIMES, alg_minus_one(), alg_distribute(alg_minus_one(), x));
    default:
        return x;
    }
}

int alg_extract_sign(alg_expr_node** x) {
    if (!*x || (*x)->tag != TAG_PLUS || !alg_expression_is_minus(*x)) return 1;
    *x = alg_distribute(alg_minus_one(), *x);
    return -1;
}
