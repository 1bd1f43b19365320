#include "cas/algebra/SignTests.h"

#include "cas/kernel/Approximation.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"

int alg_expression_is_minus(const alg_expr_node* t) {
    if (!t) return 0;
    switch (t->tag) {
    case TAG_INTEGER:
    case TAG_REAL:
    case TAG_RATIONAL:
        return alg_numeric_sign(t) < 0;
    case TAG_UNARY_MINUS:
        return 1;
    case TAG_TIMES:
        for (int i = 1; i <= t->count; ++i) {
            const alg_expr_node* f = alg_operand(t, i);
            if (alg_is_number_tag(f) && f->tag != TAG_COMPLEX && alg_numeric_sign(f) < 0) return 1;
        }
        return 0;
    case TAG_PLUS:
        return t->count > 0 && alg_expression_is_minus(t->first);
    default:
        return 0;
    }
}

int alg_expression_compare_to_zero(const alg_expr_node* t) {
    if (!t) return 3;
    const alg_expr_node* value = t;
    alg_expr_node* approx = nullptr;
    if (!alg_is_number_tag(t) || t->tag == TAG_COMPLEX) {
        if (!alg_is_numeric_flag(t) && t->tag != TAG_PI && t->tag != TAG_E) return 3;
        approx = alg_approximate(alg_copy(t));
        value = approx;
    }
    int r = 3;
    if (value && alg_is_number_tag(value) && value->tag != TAG_COMPLEX) {
        const int s = alg_numeric_sign(value);
        r = s == 0 ? 0 : (s > 0 ? 1 : 2);
    }
    alg_delete(approx);
    return r;
}
