/*
 * Combines the logarithms of a sum into one logarithm of a product, and reduces powers whose
 * exponent divides by the logarithm of their own base. alg_simplify_logs works on the tree in
 * place: it turns mixed log and ln into ln, merges sums from the inside out and evaluates the
 * result again. alg_merge_logs handles a single sum, gathering copied terms into one accumulator
 * and falling back on a kept copy. Both watch the signs of the arguments, because ln(-1) + ln(-1)
 * is 2πi while ln((-1)·(-1)) is 0.
 */
#include "cas/algebra/MergeLogs.h"

#include "cas/algebra/Builders.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/algebra/RewriteWalk.h"
#include "cas/algebra/SignTests.h"
#include "cas/algebra/SumRules.h"
#include "cas/algebra/TrigConversions.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/TreeQueries.h"

namespace {

// Needs a proven sign: a comparison result other than 1 counts as not positive, so an undecided
// argument takes the cautious path in the merges.
bool positive(const alg_expr_node* u) { return alg_expression_compare_to_zero(u) == 1; }

bool is_log(const alg_expr_node* x) { return (rw_is(x, TAG_LN) || rw_is(x, TAG_LOG)) && x->count == 1; }

bool number_coefficient(const alg_expr_node* c) {
    return rw_is(c, TAG_INTEGER) || rw_is(c, TAG_REAL) || rw_is(c, TAG_RATIONAL);
}

// c·ln(u) or c·log(u) with a number c.
bool coefficient_log(const alg_expr_node* x) {
    // The number must come first and stand alone beside the logarithm: 2·x·ln(3) has three factors
    // and does not count.
    return rw_is(x, TAG_TIMES) && x->count == 2 && number_coefficient(x->first) && is_log(rw_second(x));
}

bool holds_sum(const alg_expr_node* x) { return alg_type_is_present(x, TAG_PLUS); }

// Whether the number u^c (c·ln(u) its logarithm) stays far inside the
// range of decimals: 939·ln(26 + 5·2^(1/2)), from a common denominator,
// would merge into a power whose value overflows wherever it is looked at.
// An argument with symbols has no value to overflow.
bool power_in_range(const alg_expr_node* c, const alg_expr_node* u) {
    if (alg_type_is_present(u, TAG_SYMBOL)) return true;
    // The power is judged through its logarithm, since u^c itself could overflow here. In the
    // example above ln(33.07) is about 3.5 and 939 times that about 3285, beyond the bound of
    // 1000, so the term keeps its coefficient.
    alg_expr_node* size = alg_approximate(
        alg_expression_times_expression(alg_copy(c), alg_create_unary(TAG_LN, alg_copy(u))));
    alg_expr_node* bound = alg_from_long(1000);
    // An approximation that is not real gives false, which keeps the term out of the merge.
    const bool real = size && (size->tag == TAG_REAL || size->tag == TAG_INTEGER);
    if (real && alg_numeric_sign(size) < 0) size = alg_numeric_neg(size);
    const bool within = real && alg_numeric_compare(size, bound) == 2;
    alg_delete(size);
    alg_delete(bound);
    return within;
}

// Consumes x and returns its replacement. Operands are walked first, so a sum inside an argument
// is already merged when the sum around it collects its logarithms.
alg_expr_node* log_node_walk(alg_expr_node* x, uint8_t tag, bool errorFallback) {
    if (rw_is_atom(x)) return x;
    if (x->tag == TAG_PLUS) {
        rw_each_operand(x, [tag, errorFallback](alg_expr_node* o) { return log_node_walk(o, tag, errorFallback); });
        alg_mark_reevaluate(x);
        if (!errorFallback) return alg_simplify_logs_node(x, tag);
        // The copy is taken after the operands were walked: an error gives up the merge of this
        // sum but keeps those further in.
        alg_expr_node* keep = alg_copy(x);
        alg_expr_node* r = alg_simplify_logs_node(x, tag);
        if (alg_type_is_present(r, TAG_ERROR)) {
            alg_delete(r);
            return keep;
        }
        alg_delete(keep);
        return r;
    }
    if (!holds_sum(x)) return x;
    rw_each_operand(x, [tag, errorFallback](alg_expr_node* o) { return log_node_walk(o, tag, errorFallback); });
    alg_mark_reevaluate(x);
    return x;
}

} // namespace

alg_expr_node* alg_simplify_log_to_ln(alg_expr_node* x) {
    if (rw_is_atom(x)) return x;
    rw_each_operand(x, alg_simplify_log_to_ln);
    if (x->tag != TAG_LOG || x->count != 1) return x;
    // The node is retagged in place and becomes the numerator: log(5) turns into
    // ln(5)·ln(10)^(-1). The new nodes are built without evaluation, so each level is marked for
    // it here.
    x->tag = TAG_LN;
    alg_mark_reevaluate(x);
    alg_expr_node* ln10 = alg_create_unary(TAG_LN, alg_ten());
    alg_mark_reevaluate(ln10);
    alg_expr_node* q = alg_create_binary(TAG_TIMES, x, alg_create_binary(TAG_POWER, ln10, alg_minus_one()));
    alg_mark_reevaluate(q->rest->operand);
    alg_mark_reevaluate(q);
    return q;
}

alg_expr_node* alg_simplify_ln_node(alg_expr_node* x) { return log_node_walk(x, TAG_LN, true); }

alg_expr_node* alg_simplify_log_node(alg_expr_node* x) { return log_node_walk(x, TAG_LOG, false); }

// On success a 0 takes the place of the freed term, which keeps the operand count and so the
// caller's index loop valid. On failure neither the slot nor *argument is written.
int alg_extract_logs_type(alg_expr_node** slot, alg_expr_node** argument, uint8_t tag, int collectedPositive) {
    alg_expr_node* t = *slot;
    alg_expr_node* arg = nullptr;
    if (rw_is(t, tag) && t->count == 1) {
        if (!positive(t->first) && !collectedPositive) return 0;
        arg = alg_copy(t->first);
    } else if (rw_is(t, TAG_TIMES) && t->count == 2 && alg_is_exact_real_number(t->first) && rw_is(rw_second(t), tag) &&
               rw_second(t)->count == 1 && positive(rw_second(t)->first) &&
               power_in_range(t->first, rw_second(t)->first)) {
        // With a coefficient the argument must be positive whatever was collected before: 2·ln(3)
        // gives 3^2 = 9, but (-3)^2 would give 9 too and lose the imaginary part of 2·ln(-3).
        arg = alg_expression_to_power(alg_copy(rw_second(t)->first), alg_copy(t->first));
    } else {
        return 0;
    }
    alg_delete(t);
    *slot = alg_zero();
    *argument = arg;
    return 1;
}

// In ln(2) + ln(x) + ln(y) + ln(3), with x and y of unknown sign, 2 and x join, y is refused
// because x has cleared allPositive, and 3 still joins. What remains is ln(y), some zeros and the
// logarithm of 6·x.
alg_expr_node* alg_simplify_logs_node(alg_expr_node* sum, uint8_t tag) {
    if (!rw_is(sum, TAG_PLUS) || sum->count < 2) return sum;
    alg_expr_node* product = nullptr;
    bool allPositive = true;
    for (int i = 1; i <= sum->count; ++i) {
        alg_expr_node* arg = nullptr;
        if (!alg_extract_logs_type(rw_slot(sum, i), &arg, tag, allPositive)) continue;
        if (!positive(arg)) allPositive = false;
        product = product ? alg_expression_times_expression(product, arg) : arg;
    }
    if (!product) return sum;
    alg_expr_node* L = alg_create_unary(tag, product);
    // A copy is evaluated to see whether the merged form survives the logarithm rules. log(2) +
    // log(5) gives log(10), which is 1, and that number is used; if the rules expand the logarithm
    // instead, L itself is kept.
    alg_expr_node* value = alg_evaluate(alg_copy(L));
    if (alg_is_exact_real_number(value) || (rw_is(value, tag) && value->count == 1)) {
        alg_delete(L);
        L = value;
    } else {
        // The argument held, so that the logarithm is not split again.
        alg_delete(value);
        L->first = alg_create_unary(TAG_HELD, L->first);
    }
    alg_append(sum, L);
    alg_mark_reevaluate(sum);
    return sum;
}

alg_expr_node* alg_simplify_logs(alg_expr_node* x) {
    if (rw_is_atom(x)) return x;
    if (alg_type_is_present(x, TAG_LN)) {
        // The ln pass collects no log terms, so both kinds must share one tag before they can meet
        // in a group.
        if (alg_type_is_present(x, TAG_LOG)) x = alg_simplify_log_to_ln(x);
        return alg_reevaluate(alg_simplify_ln_node(x));
    }
    if (alg_type_is_present(x, TAG_LOG)) return alg_reevaluate(alg_simplify_log_node(x));
    return x;
}

// Signs are not looked at, so a count of 2 does not promise that a merge will happen.
int ex_has_mergeable_logs(const alg_expr_node* x) {
    if (!rw_is(x, TAG_PLUS)) return 0;
    int n = 0;
    for (int i = 1; i <= x->count; ++i) {
        const alg_expr_node* t = alg_operand(x, i);
        if (is_log(t) || coefficient_log(t)) ++n;
    }
    return n;
}

// The first plain logarithm becomes the accumulator A and sets the kind of the result. With x of
// unknown sign, 2·ln(3) + ln(x) + log(5) takes A from ln(9) to ln(9·x) and then to
// ln(9·x·5^log(e)).
alg_expr_node* alg_merge_logs(alg_expr_node* x) {
    if (ex_has_mergeable_logs(x) < 2) return x;
    alg_expr_node* keep = alg_copy(x);
    alg_expr_node* result = alg_create_tagged(TAG_PLUS, 0);
    alg_expr_node* A = nullptr;
    bool aPositive = false;
    for (int i = 1; i <= x->count; ++i) {
        alg_expr_node* t = alg_copy(alg_operand(x, i));
        // If the argument is not known to be positive the coefficient stays, and the term goes to
        // the result as an ordinary one.
        if (coefficient_log(t) && positive(rw_second(t)->first)) {
            alg_expr_node* lg = rw_second(t);
            const uint8_t kind = lg->tag;
            alg_expr_node* moved = alg_expression_to_power(alg_copy(lg->first), alg_copy(t->first));
            alg_delete(t);
            t = alg_create_unary(kind, moved);
        }
        if (!is_log(t)) {
            result = alg_append(result, t);
            continue;
        }
        if (!A) {
            A = t;
            aPositive = positive(A->first);
            continue;
        }
        const bool sigma = positive(t->first);
        if (!aPositive && !sigma) {
            result = alg_append(result, t);
        } else if (t->tag == A->tag) {
            A->first = alg_expression_times_expression(A->first, alg_copy(t->first));
            // Once an argument of unproved sign is in A this stays false; positive arguments can
            // still join.
            aPositive = aPositive && sigma;
            alg_delete(t);
        } else if (sigma) {
            // ln(v) = log(v)·ln(10) and log(v) = ln(v)·log(e).
            alg_expr_node* factor = A->tag == TAG_LOG ? alg_create_unary(TAG_LN, alg_ten())
                                                      : alg_create_unary(TAG_LOG, alg_e());
            alg_expr_node* v = alg_expression_to_power(alg_copy(t->first), alg_evaluate(factor));
            A->first = alg_expression_times_expression(A->first, v);
            alg_delete(t);
        } else {
            // Changing the kind of a logarithm needs a power of its argument, so an unproved sign
            // keeps this term apart even when A is positive.
            result = alg_append(result, t);
        }
    }
    // Happens when the counted terms all carry coefficients on arguments of unproved sign, as in
    // 2·ln(x) + 3·ln(y).
    if (!A) {
        alg_delete(result);
        alg_delete(x);
        return keep;
    }
    // The merged logarithm is not evaluated again: the logarithm rules
    // would split its argument.
    result = alg_append(result, A);
    alg_delete(x);
    result = alg_plus_top(result);
    if (alg_type_is_present(result, TAG_ERROR)) {
        alg_delete(result);
        return keep;
    }
    alg_delete(keep);
    return result;
}

alg_expr_node* alg_simplify_comdenom_log(alg_expr_node* x) {
    if (rw_is_atom(x)) return x;
    rw_each_operand(x, alg_simplify_comdenom_log);
    // Puts the argument over one denominator: ln(1 + 1/x) becomes the logarithm of (x + 1)/x.
    if (is_log(x) && (rw_is(x->first, TAG_PLUS) || rw_is(x->first, TAG_TIMES))) {
        x->first = alg_comden_recursive(x->first);
        alg_mark_reevaluate(x);
    }
    return x;
}

namespace {

// log(b)^(-1) or ln(b)^(-1): the base that b^(that) reduces to (10 or e).
alg_expr_node* reciprocal_log_base(const alg_expr_node* f, const alg_expr_node* b) {
    // Gives the caller a new node to own, or null. The argument of the logarithm must be the same
    // as b: 2^(1/ln(2)) is e, because ln(2)·(1/ln(2)) is 1.
    if (!rw_is(f, TAG_POWER) || !alg_is_numeric_minus_one(rw_second(f)) || !is_log(f->first)) return nullptr;
    if (!alg_are_same(f->first->first, b)) return nullptr;
    return f->first->tag == TAG_LOG ? alg_ten() : alg_e();
}

} // namespace

alg_expr_node* alg_simplify_power_log(alg_expr_node* x) {
    if (rw_is_atom(x)) return x;
    rw_each_operand(x, alg_simplify_power_log);
    if (!rw_is(x, TAG_POWER)) return x;
    alg_expr_node** E = rw_slot(x, 2);
    if (rw_is(*E, TAG_TIMES)) {
        for (int i = 1; i <= (*E)->count; ++i) {
            alg_expr_node** f = rw_slot(*E, i);
            // The matching factor becomes 1 and the others stay: 2^(x·ln(2)^(-1)) turns into
            // e^(x·1). The old base is needed for the comparison, so it is freed afterwards.
            if (alg_expr_node* base = reciprocal_log_base(*f, x->first)) {
                alg_delete(*f);
                *f = alg_one();
                alg_delete(x->first);
                x->first = base;
                alg_mark_reevaluate(*E);
                alg_mark_reevaluate(x);
                return x;
            }
        }
        return x;
    }
    if (rw_is(*E, TAG_PLUS)) {
        // A sum can hide the shared factor: 2^(x/ln(2) + 1/ln(2)) shows it once the exponent is (x
        // + 1)/ln(2). The attempt runs on a copy, which is dropped when no product or power comes
        // out.
        alg_expr_node* c = alg_comden_recursive(alg_copy(*E));
        if (rw_is(c, TAG_TIMES) || rw_is(c, TAG_POWER)) {
            alg_delete(*E);
            *E = c;
            return alg_simplify_power_log(x);
        }
        alg_delete(c);
        return x;
    }
    if (alg_expr_node* base = reciprocal_log_base(*E, x->first)) {
        alg_delete(x);
        return base;
    }
    return x;
}
