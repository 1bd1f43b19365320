#include "cas/linalg/RecurrencePower.h"

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/SignTests.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/Tags.h"
#include "cas/linalg/RecurrenceTrees.h"
#include "cas/linalg/RecurrenceVariables.h"

using namespace rec;

namespace {

// The rewritten power, or null when p is not eligible.
alg_expr_node* separated(const alg_expr_node* p) {
    if (p->tag != TAG_POWER || p->count != 2) return nullptr;
    const alg_expr_node* B = p->first;
    const alg_expr_node* e = p->rest->operand;
    const bool an = alg_is_exist_rec_vartype(B, kAn), an1 = alg_is_exist_rec_vartype(B, kAn1);
    if (an == an1) return nullptr;
    alg_expr_node* x = exCreateSymbol(an ? n_An : n_An1);
    alg_expr_node* q = alg_expression_divided_by_expression(alg_copy(B), alg_copy(x));
    if (!q || alg_is_exist_rec_vartype(q, an ? kAn : kAn1) || alg_expression_compare_to_zero(q) != 1 ||
        alg_is_numeric_one(q)) {
        alg_delete(q);
        alg_delete(x);
        return nullptr;
    }
    // Not evaluated, so that the rules do not combine it again.
    return alg_create_binary(TAG_TIMES, alg_create_binary(TAG_POWER, x, alg_copy(e)),
                             alg_create_binary(TAG_POWER, q, alg_copy(e)));
}

bool powerFreeOfN(const alg_expr_node* t) { return !alg_is_exist_rec_vartype(t, kN); }

} // namespace

alg_expr_node* alg_separate_combined_power(alg_expr_node* R) {
    if (!R || R->tag < TAG_RATIONAL) return R;
    if (alg_expr_node* s = separated(R)) {
        alg_delete(R);
        return s;
    }
    if (R->count == 0) return R;
    if (alg_expr_node* s = separated(R->first)) {
        alg_delete(R->first);
        R->first = s;
        return R;
    }
    for (alg_link_node* cell = R->rest; cell; cell = cell->next) {
        if (alg_expr_node* s = separated(cell->operand)) {
            alg_delete(cell->operand);
            cell->operand = s;
            return R;
        }
    }
    return R;
}

void alg_correct_power_n_power(alg_expr_node* power, alg_expr_node** constant, alg_expr_node** powerPart) {
    const alg_expr_node* e = power->tag == TAG_POWER && power->count == 2 ? power->rest->operand : nullptr;
    if (e && !powerFreeOfN(e)) {
        alg_expr_node* rest = alg_expression_minus_expression(alg_copy(e), exCreateSymbol(n_nn));
        if (rest && powerFreeOfN(rest)) {
            *constant = alg_expression_to_power(alg_copy(power->first), rest);
            *powerPart = alg_expression_to_power(alg_copy(power->first), exCreateSymbol(n_nn));
            alg_delete(power);
            return;
        }
        alg_delete(rest);
    }
    *constant = power;
    *powerPart = alg_from_short(1);
}

alg_expr_node* alg_correct_power_n_times(alg_expr_node* product) {
    alg_expr_node* constants = alg_from_short(1);
    alg_expr_node* powers = alg_from_short(1);
    auto take = [&](alg_expr_node* f) {
        if (f->tag == TAG_POWER) {
            alg_expr_node *c, *p;
            alg_correct_power_n_power(f, &c, &p);
            constants = alg_expression_times_expression(constants, c);
            powers = alg_expression_times_expression(powers, p);
        } else {
            constants = alg_expression_times_expression(constants, f);
        }
    };
    take(alg_copy(product->first));
    for (alg_link_node* cell = product->rest; cell; cell = cell->next) take(alg_copy(cell->operand));
    alg_delete(product);
    return alg_expression_times_expression(constants, powers);
}

alg_expr_node* alg_correct_power_n(alg_expr_node* T) {
    T = alg_expand(T);
    if (!T) return T;
    switch (T->tag) {
    case TAG_TIMES:
        return alg_correct_power_n_times(T);
    case TAG_PLUS: {
        alg_expr_node* sum = alg_correct_power_n(alg_copy(T->first));
        for (alg_link_node* cell = T->rest; cell; cell = cell->next)
            sum = alg_expression_plus_expression(sum, alg_correct_power_n(alg_copy(cell->operand)));
        alg_delete(T);
        return sum;
    }
    case TAG_POWER: {
        alg_expr_node *c, *p;
        alg_correct_power_n_power(T, &c, &p);
        return alg_expression_times_expression(c, p);
    }
    default:
        return T;
    }
}
