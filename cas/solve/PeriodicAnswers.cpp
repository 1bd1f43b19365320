#include "cas/solve/PeriodicAnswers.h"

#include <initializer_list>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"
#include "cas/linalg/ListSets.h"
#include "cas/solve/SolveFlags.h"
#include "cas/solve/SystemUnknowns.h"

namespace {

bool pa_is_relation(const alg_expr_node* e) {
    return e && ((e->tag >= TAG_EQUAL && e->tag <= TAG_GREATER_EQUAL) || e->tag == TAG_NOT_EQUAL) && e->count == 2;
}

uint8_t pa_turned(uint8_t tag) {
    switch (tag) {
    case TAG_LESS: return TAG_GREATER;
    case TAG_GREATER: return TAG_LESS;
    case TAG_LESS_EQUAL: return TAG_GREATER_EQUAL;
    case TAG_GREATER_EQUAL: return TAG_LESS_EQUAL;
    default: return tag;
    }
}

// 2 = x reads x = 2, 3 < x reads x > 3.
alg_expr_node* pa_turn_round(alg_expr_node* s) {
    if (!pa_is_relation(s) || alg_type_is_present3(s, TAG_DERIV1_MARK, TAG_DERIV2_MARK, TAG_DERIV3_MARK)) return s;
    const alg_expr_node* right = alg_operand(s, 2);
    if (right->tag != TAG_SYMBOL || s->first->tag == TAG_SYMBOL) return s;
    alg_expr_node *a, *b;
    const uint8_t tag = pa_turned(s->tag);
    const uint8_t flags = s->flags;
    alg_split_first_second(s, &a, &b);
    alg_expr_node* r = alg_create_binary_nonnumber(tag, b, a);
    r->flags = static_cast<uint8_t>(flags & ~ALG_NUMERIC);
    return r;
}

alg_expr_node* pa_substitute(const alg_expr_node* e, const alg_expr_node* p, alg_expr_node* with) {
    alg_expr_node* c = alg_copy(e);
    alg_simple_subst(&c, p, with);
    alg_delete(with);
    return alg_expand(alg_evaluate(c));
}

// The same answer, also when one side reads differently before expansion.
bool pa_same_answer(const alg_expr_node* a, const alg_expr_node* b) {
    if (alg_are_same(a, b)) return true;
    if (a->tag != b->tag || !pa_is_relation(a) || !pa_is_relation(b) || !alg_are_same(a->first, b->first)) return false;
    alg_expr_node* d = alg_expand(alg_expression_minus_expression(alg_copy(alg_operand(a, 2)), alg_copy(alg_operand(b, 2))));
    const bool zero = alg_is_numeric_zero(d) != 0;
    alg_delete(d);
    return zero;
}

} // namespace

alg_expr_node* alg_remove_doubles(alg_expr_node* list) {
    if (!list || list->tag != TAG_LIST) return list;
    alg_set_skip_simp(1);
    const bool hasReal = alg_type_is_present(list, TAG_REAL) != 0;
    alg_expr_node* r = alg_create_tagged(TAG_LIST, 0);
    while (list->count) {
        alg_expr_node* s = alg_list_pop(list);
        if (alg_contains_error_number(s, 17)) {
            alg_delete(s);
            continue;
        }
        if (hasReal && s->tag == TAG_EQUAL && s->count == 2 && s->first->tag == TAG_SYMBOL &&
            alg_operand(s, 2)->tag == TAG_INTEGER) {
            alg_expr_node *a, *b;
            alg_split_first_second(s, &a, &b);
            s = alg_create_binary_nonnumber(TAG_EQUAL, a, alg_approximate(b));
        }
        r = alg_sorted_list_add(r, pa_turn_round(s));
    }
    alg_delete(list);
    if (!solve_cleanup_active() && r->count) {
        set_nconst_number(1);
        return alg_reset_constn(r, 0);
    }
    return r;
}

alg_expr_node* alg_reset_constn(alg_expr_node* list, int merge) {
    if (solve_shared_constn() || !list || list->tag != TAG_LIST || !alg_type_is_present(list, TAG_CONSTN))
        return list;
    set_nconst_number(1);
    const bool mergeMode = merge == 1 && !solve_conditions_active();
    alg_expr_node* out = alg_create_tagged(TAG_LIST, 0);
    alg_expr_node* one = mergeMode ? alg_new_system_unknown(1) : nullptr;
    while (list->count) {
        alg_expr_node* w = alg_list_pop(list);
        alg_expr_node* t = alg_copy(w);
        // Parameters are first moved out of the way, then numbered in order.
        alg_expr_node* staged = alg_create_tagged(TAG_LIST, 0);
        while (alg_expr_node* u = alg_find_system_unknown(t)) {
            alg_expr_node* target = mergeMode ? alg_copy(one) : alg_new_system_unknown(1);
            if (!alg_are_same(u, target)) {
                alg_expr_node* mark = alg_create_unary(TAG_INERT, alg_copy(target));
                alg_simple_subst(&w, u, mark);
                alg_append(staged, alg_create_binary_nonnumber(TAG_LIST, mark, target));
            } else {
                alg_delete(target);
            }
            alg_expr_node* zero = alg_zero();
            alg_simple_subst(&t, u, zero);
            alg_delete(zero);
            alg_delete(u);
        }
        for (int i = 1; i <= staged->count; ++i) {
            const alg_expr_node* pair = alg_operand(staged, i);
            alg_simple_subst(&w, pair->first, alg_operand(pair, 2));
        }
        alg_delete(staged);
        alg_delete(t);
        alg_append(out, alg_evaluate(w));
    }
    alg_delete(list);
    if (!mergeMode) {
        alg_delete(one);
        return out;
    }
    // Two families half a period apart become one of half the period.
    alg_expr_node* merged = alg_create_tagged(TAG_LIST, 0);
    while (out->count) {
        alg_expr_node* s = alg_list_pop(out);
        bool joined = false;
        for (int sign : {1, -1}) {
            alg_expr_node* shifted =
                pa_substitute(s, one, alg_expression_plus_expression(alg_copy(one), alg_rational_from_shorts(
                                                                                       static_cast<int16_t>(sign), 2)));
            for (alg_link_node* prev = nullptr; !joined;) {
                int index = 0;
                for (int i = 1; i <= out->count; ++i)
                    if (pa_same_answer(alg_operand(out, i), shifted)) {
                        index = i;
                        break;
                    }
                if (!index) break;
                (void)prev;
                alg_expr_node* rest = alg_create_tagged(TAG_LIST, 0);
                for (int i = 1; i <= out->count; ++i)
                    if (i != index) alg_append(rest, alg_copy(alg_operand(out, i)));
                alg_delete(out);
                out = rest;
                alg_expr_node* keep = alg_nodecount(shifted) < alg_nodecount(s) ? alg_copy(shifted) : alg_copy(s);
                alg_expr_node* halved =
                    pa_substitute(keep, one, alg_expression_times_expression(alg_copy(one), alg_rational_from_shorts(1, 2)));
                alg_delete(keep);
                alg_delete(s);
                s = halved;
                joined = true;
            }
            alg_delete(shifted);
            if (joined) break;
        }
        alg_append(merged, s);
    }
    alg_delete(out);
    alg_delete(one);
    return merged;
}
