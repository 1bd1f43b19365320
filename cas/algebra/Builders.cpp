#include "cas/algebra/Builders.h"

#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/linalg/ListOps.h"

namespace {

bool build_is_error(const alg_expr_node* n) { return n && n->tag == TAG_ERROR; }

alg_expr_node* build_merge_errors(alg_expr_node* a, alg_expr_node* b) {
    alg_expr_node* empty = alg_create_tagged(TAG_ERROR, 0);
    empty->flags = ALG_FINAL;
    return alg_accumulate_error_nodes(alg_create_binary(TAG_LIST, a, b), empty);
}

// The operator node of a and b, flattened and handed to its rule.
alg_expr_node* build_operator(uint8_t tag, alg_expr_node* a, alg_expr_node* b) {
    alg_expr_node* n = alg_create_binary(tag, a, b);
    if (tag != TAG_POWER) alg_flatten(n);
    alg_compute_numeric_flag(n);
    return alg_evaluate_node(n);
}

} // namespace

alg_expr_node* alg_expression_plus_expression(alg_expr_node* a, alg_expr_node* b) {
    if (build_is_error(a) || build_is_error(b)) return build_merge_errors(a, b);
    if (alg_is_number_tag(a) && alg_is_number_tag(b)) return alg_numeric_add(a, b);
    return build_operator(TAG_PLUS, a, b);
}

alg_expr_node* alg_expression_minus_expression(alg_expr_node* a, alg_expr_node* b) {
    return alg_expression_plus_expression(a, alg_numeric_neg(b));
}

alg_expr_node* alg_expression_times_expression(alg_expr_node* a, alg_expr_node* b) {
    if (build_is_error(a) || build_is_error(b)) return build_merge_errors(a, b);
    if (alg_is_number_tag(a) && alg_is_number_tag(b)) return alg_numeric_multiply(a, b);
    return build_operator(TAG_TIMES, a, b);
}

alg_expr_node* alg_expression_divided_by_expression(alg_expr_node* a, alg_expr_node* b) {
    return alg_expression_times_expression(a, alg_numeric_invert(b));
}

alg_expr_node* alg_expression_to_power(alg_expr_node* a, alg_expr_node* b) {
    if (build_is_error(a) || build_is_error(b)) return build_merge_errors(a, b);
    if (alg_is_number_tag(a) && alg_is_number_tag(b)) return alg_numeric_power(a, b);
    return build_operator(TAG_POWER, a, b);
}

alg_expr_node* alg_distribute(alg_expr_node* a, alg_expr_node* b) {
    if (a && a->tag == TAG_PLUS) {
        alg_expr_node* sum = nullptr;
        while (a->count > 0) {
            alg_expr_node* term = alg_distribute(alg_list_pop(a), alg_copy(b));
            sum = sum ? alg_expression_plus_expression(sum, term) : term;
        }
        alg_delete(a);
        alg_delete(b);
        return sum;
    }
    if (b && b->tag == TAG_PLUS) {
        alg_expr_node* sum = nullptr;
        while (b->count > 0) {
            alg_expr_node* term = alg_distribute(alg_copy(a), alg_list_pop(b));
            sum = sum ? alg_expression_plus_expression(sum, term) : term;
        }
        alg_delete(a);
        alg_delete(b);
        return sum;
    }
    return alg_expression_times_expression(a, b);
}

namespace {
alg_expr_node* build_expand(alg_expr_node* a) {
    if (!a || alg_is_leaf(a)) return a;
    for (int i = 1; i <= a->count; ++i) {
        // Operands first, in place.
        alg_expr_node** slot = &a->first;
        alg_link_node* cell = a->rest;
        for (int k = 1; k < i; ++k) {
            slot = &cell->operand;
            cell = cell->next;
        }
        *slot = build_expand(*slot);
    }
    if (a->tag == TAG_TIMES) {
        alg_expr_node* product = alg_list_pop(a);
        while (a->count > 0) product = alg_distribute(product, alg_list_pop(a));
        alg_delete(a);
        return product;
    }
    if (a->tag == TAG_POWER && a->count == 2 && a->first && a->first->tag == TAG_PLUS &&
        a->rest->operand->tag == TAG_INTEGER && !alg_numeric_is_minus(a->rest->operand) &&
        alg_compare_to_byte(a->rest->operand, 16) <= 0) {
        const int n = alg_integer_of(a->rest->operand)->digit[0];
        alg_expr_node* base = a->first;
        alg_expr_node* product = alg_one();
        for (int k = 0; k < n; ++k) product = alg_distribute(product, alg_copy(base));
        alg_delete(a);
        return product;
    }
    return alg_evaluate_node(a);
}
} // namespace

alg_expr_node* alg_expand(alg_expr_node* a) { return build_expand(alg_evaluate(a)); }

int alg_has_true_or_false(const alg_expr_node* t) {
    if (!t) return 0;
    if (t->tag == TAG_TRUE || t->tag == TAG_FALSE) return 1;
    if (alg_contains_error_number(t, 296) || alg_contains_error_number(t, 297)) return 1;
    if (alg_is_leaf(t)) return 0;
    for (int i = 1; i <= t->count; ++i)
        if (alg_has_true_or_false(alg_operand(t, i))) return 1;
    return 0;
}
