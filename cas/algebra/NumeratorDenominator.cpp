#include "cas/algebra/NumeratorDenominator.h"

#include "cas/algebra/Builders.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"

alg_expr_node* alg_comden(alg_expr_node* t) { return t; }

alg_expr_node* alg_comden_recursive(alg_expr_node* t) {
    if (!t || alg_is_leaf(t) || t->tag == TAG_PI || t->tag == TAG_E) return t;
    alg_map1(&t, alg_comden_recursive);
    return alg_comden(t);
}

void alg_extract_numerator_denominator(alg_expr_node* t, alg_expr_node** num, alg_expr_node** den) {
    *num = nullptr;
    *den = nullptr;
    if (!t) return;
    alg_check_stack();
    switch (t->tag) {
    case TAG_DIVIDE:
        if (t->count == 2) {
            alg_split_first_second(t, num, den);
            return;
        }
        break;
    case TAG_RATIONAL:
        if (t->count == 2) {
            alg_split_first_second(t, num, den);
            return;
        }
        break;
    case TAG_POWER: {
        const alg_expr_node* e = t->count == 2 ? t->rest->operand : nullptr;
        if (e && e->tag == TAG_INTEGER && ip_is_negative(alg_integer_of(e))) {
            alg_expr_node *base, *exponent;
            alg_split_first_second(t, &base, &exponent);
            *num = alg_one();
            *den = alg_expression_to_power(base, alg_numeric_neg(exponent));
            return;
        }
        break;
    }
    case TAG_TIMES: {
        alg_expr_node* n = alg_one();
        alg_expr_node* d = alg_one();
        while (t->count > 0) {
            alg_expr_node* factor = alg_list_pop(t);
            alg_expr_node *fn, *fd;
            alg_extract_numerator_denominator(factor, &fn, &fd);
            n = alg_expression_times_expression(n, fn);
            d = alg_expression_times_expression(d, fd);
        }
        alg_delete(t);
        *num = n;
        *den = d;
        return;
    }
    default:
        break;
    }
    *num = t;
    *den = alg_one();
}
