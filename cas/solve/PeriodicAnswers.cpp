#include "cas/solve/PeriodicAnswers.h"

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "cas/algebra/Builders.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/ExpressionCompare.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/OwnedNode.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"
#include "cas/linalg/ListSets.h"
#include "cas/solve/OperandVectors.h"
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

// e's parameter from takes the number of to; nothing when e already holds
// to, so that two parameters of one answer never become one.
void pa_rename(alg_expr_node** e, const alg_expr_node* from, const alg_expr_node* to) {
    if (alg_is_present(to, *e)) return;
    alg_safe_subst_and_eval(e, from, to);
}

bool pa_smaller_number(const alg_expr_node* a, const alg_expr_node* b) { return alg_compare(a->first, b->first) == -1; }

alg_expr_node* pa_negated(const alg_expr_node* p) { return alg_expression_times_expression(alg_minus_one(), alg_copy(p)); }
alg_expr_node* pa_doubled(const alg_expr_node* p) { return alg_expression_times_expression(alg_two(), alg_copy(p)); }

// x = f(n) and x = f(n) + k*P with P = f(n+1) - f(n) free of parameters and
// k whole are one set of numbers: the constants differ by whole periods.
bool pa_whole_periods_apart(const alg_expr_node* entry, const alg_expr_node* s, const alg_expr_node* n) {
    if (entry->tag != TAG_EQUAL || s->tag != TAG_EQUAL || entry->count != 2 || s->count != 2 ||
        !alg_are_same(entry->first, s->first))
        return false;
    const alg_expr_node* f = alg_operand(s, 2);
    alg_expr_node* next = pa_substitute(f, n, alg_expression_plus_expression(alg_copy(n), alg_one()));
    alg_expr_node* period = alg_expand(alg_expression_minus_expression(next, alg_copy(f)));
    alg_expr_node* gap = alg_expand(alg_expression_minus_expression(alg_copy(alg_operand(entry, 2)), alg_copy(f)));
    bool apart = false;
    if (!alg_type_is_present(period, TAG_CONSTN) && !alg_is_numeric_zero(period) &&
        !alg_type_is_present(gap, TAG_CONSTN)) {
        alg_expr_node* k = alg_expand(alg_evaluate(alg_expression_divided_by_expression(gap, period)));
        apart = alg_is_integer_value(k) != 0;
        alg_delete(k);
    } else {
        alg_delete(gap);
        alg_delete(period);
    }
    return apart;
}

// The right side of x = f(n) at n = i, approximated; null unless a number.
alg_expr_node* pa_value_at(const alg_expr_node* s, const alg_expr_node* n, int i) {
    alg_expr_node* at = alg_from_long(i);
    alg_expr_node* v = alg_copy(alg_operand(s, 2));
    alg_safe_subst_and_eval(&v, n, at);
    alg_delete(at);
    v = alg_approximate(v);
    if (v && (v->tag == TAG_REAL || v->tag == TAG_INTEGER || v->tag == TAG_RATIONAL || v->tag == TAG_COMPLEX)) return v;
    alg_delete(v);
    return nullptr;
}

// abs(v) (consumed) below 1E-8 times the scale's size (at least 1).
bool pa_tiny(alg_expr_node* v, const alg_expr_node* scale) {
    alg_expr_node* size = alg_approximate(alg_expression_plus_expression(
        alg_one(), alg_evaluate(alg_create_unary(TAG_ABS, alg_copy(scale)))));
    alg_expr_node* bound = alg_expression_divided_by_expression(
        size, alg_numeric_integer_power_byte(alg_ten(), 8));
    alg_expr_node* m = alg_approximate(alg_evaluate(alg_create_unary(TAG_ABS, v)));
    const bool tiny = (m->tag == TAG_REAL || m->tag == TAG_INTEGER || m->tag == TAG_RATIONAL) &&
                      alg_extended_numeric_compare(m, bound) == 2;
    alg_delete(m);
    alg_delete(bound);
    return tiny;
}

// Decimal values of answers x = f(n) at n = 0 and 1, kept for one pass
// over a list of answers: each is worked out once, not once per pair.
class PaNumbers {
public:
    // The value of answer e (borrowed) at n = i, or null when it is none.
    const alg_expr_node* at(const alg_expr_node* e, int i) {
        for (const Known& k : known_)
            if (k.i == i && alg_are_same(k.answer.get(), e)) return k.value.get();
        OwnedNode n(alg_find_system_unknown(e));
        OwnedNode value(n && e->tag == TAG_EQUAL && e->count == 2 ? pa_value_at(e, n.get(), i) : nullptr);
        known_.push_back({OwnedNode(alg_copy(e)), i, std::move(value)});
        return known_.back().value.get();
    }

private:
    struct Known {
        OwnedNode answer;
        int i;
        OwnedNode value;
    };
    std::vector<Known> known_;
};

// Every fold below needs entry(0) - s(0) to be a whole number of s's
// periods s(1) - s(0) (none apart included). Numbers that show otherwise
// spare the symbolic comparisons, which re-evaluate every inverse function
// of the answers (forty families of complex roots took a minute).
bool pa_may_fold(const alg_expr_node* entry, const alg_expr_node* s, PaNumbers& numbers) {
    if (entry->tag != TAG_EQUAL || s->tag != TAG_EQUAL || entry->count != 2 || s->count != 2 ||
        !alg_are_same(entry->first, s->first))
        return true;
    const alg_expr_node* e0 = numbers.at(entry, 0);
    const alg_expr_node* s0 = e0 ? numbers.at(s, 0) : nullptr;
    const alg_expr_node* s1 = s0 ? numbers.at(s, 1) : nullptr;
    if (!s1) return true;
    OwnedNode gap(alg_approximate(alg_expression_minus_expression(alg_copy(e0), alg_copy(s0))));
    OwnedNode period(alg_approximate(alg_expression_minus_expression(alg_copy(s1), alg_copy(s0))));
    if (pa_tiny(alg_copy(gap.get()), e0)) return true;
    if (pa_tiny(alg_copy(period.get()), s0)) return false;
    // sin(pi k) vanishes exactly for whole k.
    alg_expr_node* k = alg_expression_divided_by_expression(alg_copy(gap.get()), alg_copy(period.get()));
    OwnedNode zero(alg_zero());
    return pa_tiny(alg_approximate(alg_evaluate(alg_create_unary(TAG_SIN, alg_expression_times_expression(alg_pi(), k)))),
                   zero.get());
}

enum class pa_Fold { None, Replaces, Dropped };

// The new answer s against one gathered entry: both are given one
// parameter number, then s covers the entry (its parameter read as -n or
// 2n gives the entry) or the entry covers s (its parameter read as 2n gives
// s).
pa_Fold pa_fold(alg_expr_node** entry, alg_expr_node** s, PaNumbers& numbers) {
    alg_expr_node* a = alg_find_system_unknown(*entry);
    if (!a) return pa_Fold::None;
    alg_expr_node* q = alg_find_system_unknown(*s);
    if (!alg_are_same(a, q)) {
        if (pa_smaller_number(a, q))
            pa_rename(s, q, a);
        else
            pa_rename(entry, a, q);
        alg_delete(a);
        alg_delete(q);
        a = alg_find_system_unknown(*entry);
        q = alg_find_system_unknown(*s);
    }
    pa_Fold fold = pa_Fold::None;
    if (!pa_may_fold(*entry, *s, numbers)) {
        alg_delete(a);
        alg_delete(q);
        return fold;
    }
    alg_expr_node* trial = alg_copy(*s);
    if (alg_subs_and_comp(*entry, &trial, q, pa_negated(a), pa_doubled(a))) {
        fold = pa_Fold::Replaces;
    } else {
        alg_delete(trial);
        trial = alg_copy(*entry);
        if (alg_subs_and_comp(*s, &trial, a, pa_doubled(a), nullptr) || pa_whole_periods_apart(*entry, *s, a))
            fold = pa_Fold::Dropped;
    }
    alg_delete(a);
    alg_delete(q);
    return fold;
}

} // namespace

int alg_subs_and_comp(const alg_expr_node* old, alg_expr_node** fresh, const alg_expr_node* p, alg_expr_node* a,
                      alg_expr_node* b) {
    if (!b) {
        alg_safe_subst_and_eval(fresh, p, a);
        alg_delete(a);
        const bool same = pa_same_answer(old, *fresh);
        alg_delete(*fresh);
        *fresh = nullptr;
        return same ? 1 : 0;
    }
    if ((*fresh)->tag == TAG_AND) {
        alg_delete(a);
        alg_delete(b);
        return 0;
    }
    alg_expr_node* first = alg_copy(*fresh);
    alg_safe_subst_and_eval(&first, p, a);
    alg_delete(a);
    bool same = pa_same_answer(old, first);
    alg_delete(first);
    if (!same) {
        alg_safe_subst_and_eval(fresh, p, b);
        same = pa_same_answer(old, *fresh);
    }
    alg_delete(b);
    if (!same) return 0;
    alg_delete(*fresh);
    *fresh = nullptr;
    return 1;
}

namespace {

int pa_remove_with_constn(alg_expr_node** R, alg_expr_node** s, PaNumbers& numbers) {
    if (!*R || (*R)->tag != TAG_LIST || !(*R)->count || !alg_type_is_present(*R, TAG_CONSTN) ||
        !alg_type_is_present(*s, TAG_CONSTN))
        return 0;
    opvec::Items entries = opvec::take(*R);
    int result = 0;
    for (alg_expr_node*& entry : entries) {
        const pa_Fold fold = pa_fold(&entry, s, numbers);
        if (fold == pa_Fold::None) continue;
        if (fold == pa_Fold::Replaces) {
            alg_delete(entry);
            entry = *s;
        } else {
            alg_delete(*s);
        }
        *s = nullptr;
        result = 1;
        break;
    }
    *R = opvec::make_list(entries);
    return result;
}

} // namespace

int alg_remove_with_constn(alg_expr_node** R, alg_expr_node** s) {
    PaNumbers numbers;
    return pa_remove_with_constn(R, s, numbers);
}

alg_expr_node* alg_remove_doubles(alg_expr_node* list) {
    if (!list || list->tag != TAG_LIST) return list;
    alg_set_skip_simp(1);
    alg_expr_node* r = alg_create_tagged(TAG_LIST, 0);
    PaNumbers numbers;
    while (list->count) {
        alg_expr_node* s = alg_list_pop(list);
        // x = 2 and x = 2. are one answer when the others are decimal.
        if (s->tag == TAG_EQUAL && s->count == 2 && s->first->tag == TAG_SYMBOL &&
            alg_operand(s, 2)->tag == TAG_INTEGER &&
            (alg_type_is_present(list, TAG_REAL) || alg_type_is_present(r, TAG_REAL))) {
            alg_expr_node *a, *b;
            alg_split_first_second(s, &a, &b);
            s = alg_create_binary_nonnumber(TAG_EQUAL, a, alg_approximate(b));
        }
        if (alg_contains_error_number(s, 17)) {
            alg_delete(s);
            continue;
        }
        if (pa_remove_with_constn(&r, &s, numbers)) continue;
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
        // t follows w's names, with the parameters already numbered read as
        // 0, so that the next one to number is found in it.
        alg_expr_node* t = alg_copy(w);
        while (alg_expr_node* u = alg_find_system_unknown(t)) {
            alg_expr_node* target = mergeMode ? alg_copy(one) : alg_new_system_unknown(1);
            if (!alg_are_same(u, target)) {
                w = alg_shift_system_unknown(w, target);
                t = alg_shift_system_unknown(t, target);
                alg_safe_subst_and_eval(&w, u, target);
            }
            alg_expr_node* zero = alg_zero();
            alg_simple_subst(&t, u, zero);
            alg_delete(zero);
            alg_delete(u);
            alg_delete(target);
        }
        alg_delete(t);
        alg_append(out, alg_evaluate(w));
    }
    alg_delete(list);
    if (!mergeMode) {
        alg_delete(one);
        return out;
    }
    // Two families half a period apart become one of half the period.
    opvec::Items rest = opvec::take(out);
    alg_expr_node* merged = alg_create_tagged(TAG_LIST, 0);
    while (!rest.empty()) {
        alg_expr_node* s = rest.front();
        rest.erase(rest.begin());
        for (int16_t sign : {1, -1}) {
            alg_expr_node* shifted =
                pa_substitute(s, one, alg_expression_plus_expression(alg_copy(one), alg_rational_from_shorts(sign, 2)));
            const auto partner = std::find_if(rest.begin(), rest.end(),
                                              [shifted](const alg_expr_node* e) { return pa_same_answer(e, shifted); });
            if (partner == rest.end()) {
                alg_delete(shifted);
                continue;
            }
            alg_delete(*partner);
            rest.erase(partner);
            alg_expr_node* keep = alg_nodecount(shifted) < alg_nodecount(s) ? shifted : s;
            alg_expr_node* halved =
                pa_substitute(keep, one, alg_expression_times_expression(alg_copy(one), alg_rational_from_shorts(1, 2)));
            alg_delete(shifted);
            alg_delete(s);
            s = halved;
            break;
        }
        alg_append(merged, s);
    }
    alg_delete(one);
    return merged;
}
