/*
 * Hands out the numbered constn parameters, finds and renames them inside expressions, and offers
 * the symbol lists and monotonicity tests that go with them. New numbers come from one counter,
 * read and written through get_nconst_number and set_nconst_number, so the order of calls decides
 * which number a solution carries. Renaming draws numbers from that same counter and then gives
 * them back. The searches walk the operand tree recursively, and the replacing walk rewrites
 * operands in place and evaluates changed ancestors from the bottom up. The monotonicity tests
 * look at the form of an expression only, so a result of 0 means not recognised rather than
 * disproved.
 */
#include "cas/solve/SystemUnknowns.h"

#include "cas/algebra/Builders.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListSets.h"
#include "cas/solve/VarList.h"

namespace {

constexpr int kLastConstn = 256;

// The walk stops at a constn node, so the integer inside it is not visited, and it does not enter
// inert or held forms. *best points into e and lives only as long as e does.
void su_lowest(const alg_expr_node* e, const alg_expr_node** best) {
    if (!e) return;
    if (e->tag == TAG_CONSTN) {
        // Of two candidates the one with the smaller number; ties keep the
        // earlier one.
        if (!*best || alg_compare((*best)->first, e->first) == 1) *best = e;
        return;
    }
    if (alg_is_leaf(e) || e->tag == TAG_INERT || e->tag == TAG_HELD) return;
    for (int i = 1; i <= e->count; ++i) su_lowest(alg_operand(e, i), best);
}

bool su_is_constant(const alg_expr_node* e) {
    switch (e->tag) {
    case TAG_INTEGER:
    case TAG_REAL:
    case TAG_RATIONAL:
    case TAG_PI:
    case TAG_E:
        return true;
    default:
        return false;
    }
}

int su_monotonic(const alg_expr_node* e, const alg_expr_node* x, bool up);

// For a positive base the direction comes from the exponent: a base over one keeps it and a base
// under one reverses it. With 2^(-1*x) the exponent falls and 2 is over one, so the test for
// falling gives 1; with (1/2)^(-1*x) the same exponent makes the test for rising give 1.
int su_power_monotonic(const alg_expr_node* e, const alg_expr_node* x, bool up) {
    const alg_expr_node* b = e->first;
    const alg_expr_node* p = e->rest->operand;
    if (alg_is_positive_real(b)) {
        const bool over = alg_numeric_over_one(b);
        const bool under = alg_numeric_under_one(b);
        if (su_monotonic(p, x, true) && (up ? over : under)) return 1;
        return su_monotonic(p, x, false) && (up ? under : over) ? 1 : 0;
    }
    // Odd positive integer exponents keep the direction of the base, as in x^3. Negative ones are
    // excluded because 1/x has no single direction across zero.
    const bool odd = p->tag == TAG_INTEGER && !ip_is_negative(alg_integer_of(p)) && !ip_is_zero(alg_integer_of(p)) &&
                     (alg_integer_of(p)->digit[0] & 1);
    if (su_monotonic(b, x, up) && odd) return 1;
    if (alg_is_numeric_flag(b) && alg_is_numeric_flag(p) && !alg_is_explicitly_complex(e)) return 1;
    if (up && su_monotonic(b, x, true) && alg_is_non_complex_number2(p) && !get_complex_result_ok()) return 1;
    return 0;
}

// Constants pass in both directions, which lets a sum such as 2*x + 5 pass on the strength of its
// other terms. A caller that needs a strict rise must rule out constant expressions itself.
int su_monotonic(const alg_expr_node* e, const alg_expr_node* x, bool up) {
    if (!e) return 0;
    if (alg_are_same(e, x)) return up ? 1 : 0;
    if (su_is_constant(e)) return 1;
    switch (e->tag) {
    case TAG_TIMES: {
        if (e->count != 2) return 0;
        if (alg_are_same(alg_operand(e, 2), x)) {
            const alg_expr_node* c = e->first;
            if (up) return alg_is_positive_real(c) ? 1 : 0;
            // Falling is tested by negating the coefficient: for -3*x the product -1*(-3) gives 3,
            // which is positive, so the answer is 1. The temporary belongs to this block and is
            // freed before returning.
            alg_expr_node* minus = alg_expression_times_expression(alg_minus_one(), alg_copy(c));
            const int positive = alg_is_positive_real(minus);
            alg_delete(minus);
            return positive ? 1 : 0;
        }
        // A two-factor product whose second factor is not x counts only when it holds no variables
        // at all, and then as a constant. Something like 2*ln(x) is therefore not recognised.
        alg_expr_node* vars = alg_var_list(e);
        const int none = vars->count == 0;
        alg_delete(vars);
        return none;
    }
    case TAG_PLUS:
        // One term going the other way, or one not recognised, fails the whole sum; x + ln(x)
        // passes as rising, while x + -1*ln(x) does not.
        for (int i = 1; i <= e->count; ++i)
            if (!su_monotonic(alg_operand(e, i), x, up)) return 0;
        return 1;
    case TAG_POWER:
        return e->count == 2 ? su_power_monotonic(e, x, up) : 0;
    case TAG_LN:
    case TAG_LOG:
        return e->count >= 1 && su_monotonic(e->first, x, up) ? 1 : 0;
    default:
        return 0;
    }
}

// The walk of alg_find_npi; *changed tells the callers above that an
// operand was replaced and their node must be evaluated again.
int su_find_npi(alg_expr_node** e, const alg_expr_node* pattern, const alg_expr_node* replacement, bool* changed) {
    alg_expr_node* t = *e;
    if (alg_is_leaf(t) || t->count == 0) return 0;
    if (alg_are_same(t, pattern)) {
        if (replacement) {
            alg_delete(t);
            *e = alg_copy(replacement);
            *changed = true;
        }
        return 1;
    }
    if (t->tag == TAG_TIMES) {
        // If t contains the pattern as a factor, the division cancels its parameter:
        // 2*constn(1)*pi over constn(1)*pi leaves 2. A constn left in the quotient means that the
        // pattern did not cancel or that another parameter multiplies it, and neither counts as a
        // find.
        alg_expr_node* multiple = alg_expression_divided_by_expression(alg_copy(t), alg_copy(pattern));
        if (!alg_type_is_present(multiple, TAG_CONSTN)) {
            if (replacement) {
                alg_delete(t);
                *e = alg_expression_times_expression(alg_copy(replacement), multiple);
                *changed = true;
            } else {
                alg_delete(multiple);
            }
            return 1;
        }
        alg_delete(multiple);
    }
    alg_check_stack();
    bool below = false;
    for (int i = 1; i <= t->count; ++i) {
        // The first operand sits in the node itself and the others in linked cells, so the address
        // of the right slot is needed for the recursive call to replace an operand in place.
        alg_expr_node** slot = &t->first;
        if (i > 1) {
            alg_link_node* cell = t->rest;
            for (int k = 2; k < i; ++k) cell = cell->next;
            slot = &cell->operand;
        }
        // A plain search stops at the first find. With a replacement the loop goes on, so that
        // every operand is treated.
        if (su_find_npi(slot, pattern, replacement, &below) && !replacement) return 1;
    }
    // Evaluation waits until all operands are done, since it may rebuild t and leave the slots
    // used by the loop invalid. Passing the change on through *changed makes each ancestor
    // evaluate again in turn.
    if (below) {
        *e = alg_reevaluate(t);
        *changed = true;
    }
    return 0;
}

} // namespace

alg_expr_node* alg_new_system_unknown(int advance) {
    int n = get_nconst_number();
    if (n < 0) do_error(16);
    // More than 256 parameters in one calculation: the numbers start again.
    if (n > kLastConstn) {
        // The wrapped number is stored even when advance is 0, so a peek can change the counter:
        // 257 becomes 1 here. Number 256 itself is still handed out.
        n -= kLastConstn;
        set_nconst_number(n);
    }
    alg_expr_node* c = alg_create_unary_nonnumber(TAG_CONSTN, alg_from_short(static_cast<int16_t>(n)));
    c->flags = static_cast<uint8_t>(c->flags | ALG_FINAL | ALG_NUMERIC);
    if (advance) set_nconst_number(n + 1);
    return c;
}

alg_expr_node* alg_n_pi() { return alg_expression_times_expression(alg_new_system_unknown(1), alg_pi()); }

alg_expr_node* alg_find_system_unknown(const alg_expr_node* e) {
    if (!e || !alg_type_is_present(e, TAG_CONSTN)) return nullptr;
    const alg_expr_node* best = nullptr;
    su_lowest(e, &best);
    return best ? alg_copy(best) : nullptr;
}

// With the counter at 2 and e holding constn(1) and constn(2), renaming constn(1) draws constn(2),
// which is taken. The inner call draws constn(3) and turns constn(2) into it, and only then does
// constn(1) become constn(2). In the other order the two parameters would merge into one.
alg_expr_node* alg_shift_system_unknown(alg_expr_node* e, const alg_expr_node* p) {
    if (!alg_is_present(p, e)) return e;
    alg_expr_node* q = alg_new_system_unknown(1);
    if (alg_is_present(q, e)) e = alg_shift_system_unknown(e, q);
    alg_simple_subst(&e, p, q);
    alg_delete(q);
    // Each level drew one number and gives back one, so nested calls unwind the counter step by
    // step.
    set_nconst_number(get_nconst_number() - 1);
    return e;
}

int alg_find_npi(alg_expr_node** e, const alg_expr_node* pattern, const alg_expr_node* replacement) {
    bool changed = false;
    return su_find_npi(e, pattern, replacement, &changed);
}

// The list passed in must already be in sorted order, since each symbol is added by a sorted
// insertion. Only operands are searched.
alg_expr_node* alg_recursive_symbol_list(const alg_expr_node* e, alg_expr_node* list) {
    if (!e) return list;
    switch (e->tag) {
    case TAG_INTEGER:
    case TAG_REAL:
    case TAG_STRING:
    case TAG_RATIONAL:
    case TAG_COMPLEX:
    case TAG_PI:
    case TAG_E:
        return list;
    case TAG_SYMBOL:
        return alg_sorted_list_add(list, alg_copy(e));
    default:
        break;
    }
    if (alg_is_leaf(e)) return list;
    alg_check_stack();
    for (int i = 1; i <= e->count; ++i) list = alg_recursive_symbol_list(alg_operand(e, i), list);
    return list;
}

alg_expr_node* alg_symbol_list(const alg_expr_node* e) { return alg_recursive_symbol_list(e, alg_create_tagged(TAG_LIST, 0)); }

int alg_is_third(const alg_expr_node* x) {
    return x && x->tag == TAG_RATIONAL && x->count == 2 && alg_sameas_byte(x->first, 1) && alg_sameas_byte(x->rest->operand, 3);
}

int alg_list_members_satisfy(const alg_expr_node* list, int (*test)(const alg_expr_node*)) {
    for (int i = 1; i <= list->count; ++i)
        if (!test(alg_operand(list, i))) return 0;
    return 1;
}

int alg_list_members_satisfy2(const alg_expr_node* list, const alg_expr_node* extra,
                              int (*test)(const alg_expr_node*, const alg_expr_node*)) {
    for (int i = 1; i <= list->count; ++i)
        if (!test(alg_operand(list, i), extra)) return 0;
    return 1;
}

int alg_is_monotonic_increasing(const alg_expr_node* e, const alg_expr_node* x) { return su_monotonic(e, x, true); }
int alg_is_monotonic_decreasing(const alg_expr_node* e, const alg_expr_node* x) { return su_monotonic(e, x, false); }
int alg_is_monotonic(const alg_expr_node* e, const alg_expr_node* x) {
    return alg_is_monotonic_increasing(e, x) || alg_is_monotonic_decreasing(e, x);
}
