/*
 * Simplification of a tree is a fixed sequence of rewrites in alg_simplify_core, most of which
 * consume the tree and hand back a new or altered one. Early steps release held forms, expand,
 * distribute and factor; the tree is then copied as a reference, and later steps compare their
 * results with it. Competing forms are chosen by alg_weighted_nodecount, in which an error weighs
 * INT_MAX, so a smaller form replaces the current one and a failed attempt is dropped. Containers
 * such as lists and equations are simplified operand by operand. The command entry adds hyperbolic
 * and conjugate attempts after the core, while the lite and matrix variants run shorter sequences.
 * The exact-number mode, the complex-result mode and the trigonometric reevaluation flag are
 * shared system state that the steps read or set.
 */
#include "cas/algebra/Simplify.h"

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <vector>

#include "cas/algebra/Builders.h"
#include "cas/algebra/ComplexParts.h"
#include "cas/algebra/ConjugateQuotient.h"
#include "cas/algebra/Denesting.h"
#include "cas/algebra/ExpandLite.h"
#include "cas/algebra/HyperbolicSimplify.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/FactorialQuotients.h"
#include "cas/algebra/MergeAbs.h"
#include "cas/algebra/MergeLogs.h"
#include "cas/algebra/MergePowers.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/algebra/ProductRules.h"
#include "cas/algebra/RewriteWalk.h"
#include "cas/algebra/SignTests.h"
#include "cas/algebra/TrigCollect.h"
#include "cas/algebra/TrigConversions.h"
#include "cas/algebra/TrigSimplify.h"
#include "cas/algebra/UninertifyFixed.h"
#include "cas/calculus/DeltaHeavisideSimplify.h"
#include "cas/calculus/FactorialShift.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/CasHeap.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/RuleFlags.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/kernel/Variables.h"
#include "cas/solve/FactorCommands.h"
#include "cas/solve/FactorDriver.h"
#include "cas/solve/FactorLite.h"
#include "cas/solve/RemoveInert.h"
#include "cas/solve/SystemUnknowns.h"
#include "numbers/Primitives.h"

namespace {

// The first factoring runs only on trees weighing less than this; a weight of 50 is already too
// much.
constexpr int kFirstFactorWeight = 50;
// How much heavier than the reference the second factoring may be and still go on to the
// trigonometric search: over a reference of weight 30, a result of 230 is kept and one of 231 is
// dropped.
constexpr int kSecondFactorGrowth = 200;
// Counted in plain nodes, not weights: for a tree of 30 nodes the limit is 40, and an expansion
// must stay below it, so 39 is the largest accepted.
constexpr int kExpandGrowth = 10;
// Serves twice in the rational factoring: the parts are expanded only below this weight, and the
// expanded quotient is given up only above it, so exactly 100 is kept.
constexpr int kRfactorWeight = 100;
constexpr int kLiteFactorMin = 20;
constexpr int kLiteFactorMax = 1000;
// The evaluated form must save more than this: against a tree of weight 20, an evaluated weight of
// 15 is refused and 14 is taken.
constexpr int kFinalEvaluationSaving = 5;


// Adds in a wider type and clamps, because INT_MAX stands for the weight of an error. INT_MAX +
// 200 stays INT_MAX here, where plain int addition would overflow, which is undefined behaviour.
int add_saturated(int a, int b) {
    const long long s = static_cast<long long>(a) + b;
    if (s >= INT_MAX) return INT_MAX;
    if (s <= INT_MIN) return INT_MIN;
    return static_cast<int>(s);
}

bool holds_infinity(const alg_expr_node* x) { return alg_type_is_present(x, TAG_INFINITY); }

// True for an error at the top as well as for a fatal one deeper in the tree.
bool is_error(const alg_expr_node* x) { return rw_is(x, TAG_ERROR) || alg_get_first_fatal_error(x); }

// decimal_calc_ok off for a piece of work (the numbers made exact first),
// and back on when the work ends, also after an error or a break.
class ExactWork {
public:
    // Does nothing when decimal calculation is already off, so nested uses are harmless and only
    // the outermost one turns it back on. With a null x only the mode changes and no numbers are
    // converted.
    explicit ExactWork(alg_expr_node** x) : was_(get_decimal_calc_ok()) {
        if (!was_) return;
        set_decimal_calc_ok(0);
        if (x) *x = alg_exact(*x);
    }
    ~ExactWork() {
        if (was_) set_decimal_calc_ok(1);
    }
    // A copy would run the destructor a second time and switch decimal calculation back on while
    // the exact work is still going on.
    ExactWork(const ExactWork&) = delete;
    ExactWork& operator=(const ExactWork&) = delete;

private:
    int was_;
};

// The factoring candidate: x over a common denominator, then factored.
alg_expr_node* factor_over_comden(alg_expr_node* x) { return alg_factor(alg_comden(x)); }

// The list from alg_symbol_list belongs to the caller and is released here; a null list counts as
// no symbols.
int distinct_symbols(const alg_expr_node* x) {
    alg_expr_node* list = alg_symbol_list(x);
    const int n = list ? list->count : 0;
    alg_delete(list);
    return n;
}

bool holds_log(const alg_expr_node* x) { return alg_type_is_present2(x, TAG_LN, TAG_LOG); }

// A product rebuilt from its factors after f went over every factor that
// passes the test; null when no factor changed.
alg_expr_node* rebuild_product_factors(const alg_expr_node* x, bool (*test)(const alg_expr_node*),
                                       int (*f)(alg_expr_node**)) {
    // The product is built up from one, and each factor is copied before f sees it, so x stays
    // intact and the caller may still keep it. On a non-null result the caller has to delete x
    // itself.
    alg_expr_node* r = alg_one();
    bool changed = false;
    for (int i = 1; i <= x->count; ++i) {
        alg_expr_node* factor = alg_copy(alg_operand(x, i));
        // The test comes first, so f runs only on factors that pass it. A factor for which f
        // returns 0 goes into the product as it is.
        if (test(factor) && f(&factor)) changed = true;
        r = alg_expression_times_expression(r, factor);
    }
    if (changed) return r;
    alg_delete(r);
    return nullptr;
}

bool is_sum(const alg_expr_node* x) { return rw_is(x, TAG_PLUS); }

// Whether f (borrowed) is a sum to a negative power.
bool is_reciprocal_sum(const alg_expr_node* f) {
    return rw_is(f, TAG_POWER) && f->count == 2 && rw_is(f->first, TAG_PLUS) && alg_is_number_tag(alg_operand(f, 2)) &&
           alg_numeric_is_minus(alg_operand(f, 2));
}

// The factors of the term t (borrowed) split into its sums to negative
// powers, expanded and multiplied (*denominator), and the rest
// (*numerator); false where t has no such sum.
bool split_over_sums(const alg_expr_node* t, alg_expr_node** numerator, alg_expr_node** denominator) {
    // On false the two output pointers are left untouched; on true the caller owns both trees.
    if (!rw_is(t, TAG_TIMES) || t->count < 2) return false;
    bool over = false;
    for (int i = 1; i <= t->count && !over; ++i) over = is_reciprocal_sum(alg_operand(t, i));
    if (!over) return false;
    *numerator = alg_one();
    *denominator = alg_one();
    for (int i = 1; i <= t->count; ++i) {
        const alg_expr_node* f = alg_operand(t, i);
        if (is_reciprocal_sum(f)) *denominator = alg_expression_times_expression(*denominator, alg_expand2(alg_copy(f)));
        else *numerator = alg_expression_times_expression(*numerator, alg_copy(f));
    }
    return true;
}

// The size of the spread numerator (consumed) over denominator (borrowed),
// as split above: the polynomial of t terms is spread into t quotients,
// each with its own copy of the largest denominator; 0 where the product
// is of another form once expanded (the two may still cancel).
int spread_size(alg_expr_node* numerator, const alg_expr_node* denominator) {
    // The numerator is expanded before it meets the denominator, so that common parts can cancel
    // in the evaluation and the count is taken from what is left.
    alg_expr_node* product =
        alg_evaluate(alg_expression_times_expression(alg_expand2(numerator), alg_copy(denominator)));
    int terms = 0;
    int largest = 0;
    bool other = false;
    if (rw_is(product, TAG_TIMES)) {
        for (int i = 1; i <= product->count; ++i) {
            const alg_expr_node* f = alg_operand(product, i);
            if (is_reciprocal_sum(f)) {
                // The sum under the negative power is measured without the power, which keeps the
                // estimate on the low side.
                largest = std::max(largest, alg_nodecount(f->first));
            } else if (rw_is(f, TAG_PLUS) && !terms) {
                // Only the first plain sum is taken as the polynomial. A second one falls through
                // to the next test and sets other, as the simple count of terms no longer applies.
                terms = f->count;
            } else if (!alg_is_number_tag(f)) {
                other = true;
            }
        }
    }
    alg_delete(product);
    // A polynomial of 3 terms over a sum of 5 nodes gives 15. With fewer than two terms there is
    // nothing to spread, and 0 tells the caller that no bound is known.
    if (other || terms < 2) return 0;
    return static_cast<int>(std::min<long>(INT_MAX, static_cast<long>(terms) * largest));
}

// A node count the recursive expansion of x (borrowed), a product or a sum,
// cannot fall below, or 0 where none is known. Terms of a sum over the same
// denominator may cancel once spread: they are counted together, by their
// numerators' sum. A long quotient spread so filled the working memory
// before the size check could throw it away.
int spread_quotient_size(const alg_expr_node* x) {
    alg_expr_node *numerator = nullptr, *denominator = nullptr;
    if (rw_is(x, TAG_TIMES)) {
        if (!split_over_sums(x, &numerator, &denominator)) return 0;
        // spread_size consumes the numerator but only borrows the denominator, which is therefore
        // deleted here.
        const int size = spread_size(numerator, denominator);
        alg_delete(denominator);
        return size;
    }
    if (!rw_is(x, TAG_PLUS)) return 0;
    // Numerator sums beside their denominators, one pair per denominator.
    std::vector<alg_expr_node*> numerators, denominators;
    for (int i = 1; i <= x->count; ++i) {
        if (!split_over_sums(alg_operand(x, i), &numerator, &denominator)) continue;
        // Linear search for an equal denominator. In x/(a+b) + y/(a+b) both terms land in one pair
        // with the numerators x and y together, while a term without a reciprocal sum is passed
        // over above.
        size_t j = 0;
        while (j < denominators.size() && alg_compare(denominators[j], denominator) != 0) ++j;
        if (j == denominators.size()) {
            denominators.push_back(denominator);
            numerators.push_back(alg_create_tagged(TAG_PLUS, 0));
        } else {
            alg_delete(denominator);
        }
        alg_append(numerators[j], numerator);
    }
    int size = 0;
    for (size_t j = 0; j < numerators.size(); ++j) {
        // The largest single group is taken rather than the total, since different groups might
        // still cancel against each other and the result has to remain a lower bound.
        size = std::max(size, spread_size(numerators[j], denominators[j]));
        alg_delete(denominators[j]);
    }
    return size;
}

// The recursive expansion of x (borrowed) where it is smaller than x
// (within kExpandGrowth), else null. It is not built where its spread is
// known to outgrow x, and one that fills the working memory on the way is
// given back like one that outgrows x: the simplification goes on without
// it rather than answer Insufficient Memory (the product of two long
// polynomials in a quotient, expanded to be measured).
alg_expr_node* smaller_expansion(const alg_expr_node* x) {
    // One limit serves both the estimate made before expanding and the measurement made after it,
    // so a tree refused by the estimate would have been refused by its size too.
    const int limit = add_saturated(alg_nodecount(x), kExpandGrowth);
    auto build = [x, limit]() -> alg_expr_node* {
        if (spread_quotient_size(x) >= limit) return nullptr;
        alg_expr_node* e = alg_expand2(alg_copy(x));
        if (alg_nodecount(e) < limit) return e;
        alg_delete(e);
        return nullptr;
    };
    // Without a frame of its own (none open, or all ten) it runs as it is.
    if (!has_error_set() || error_set_start()) return build();
    // Read after the frame was opened, so it counts that frame. The handler sets the index to
    // depth - 1 to drop just this one, because error_set_end is not reached when build throws.
    const int depth = has_error_set();
    // Kept because an expansion that is cut short may not get to put the number mode back itself.
    const int numberMode = alg_get_obcd_mode();
    const CasHeapMark before = heap_mark();
    try {
        alg_expr_node* e = build();
        error_set_end();
        return e;
    } catch (const CasError& error) {
        g_cas.errors.jumpIndex = depth - 1;
        // Only the memory error is absorbed. Any other error, a user break included if it arrives
        // as one, goes on to the next frame with this one already dropped.
        if (error.code != 4) throw;
        // Nothing outside the expansion refers to a block it took.
        alg_set_obcd_mode(numberMode);
        heap_release_since(before);
        return nullptr;
    }
}

bool is_log_sum(const alg_expr_node* x) { return rw_is(x, TAG_PLUS) && holds_log(x); }

// Works like alg_simplify_heaviside at the top node, with an expansion before and after. The first
// expansion can reduce the tree to an atom, which is why that is tested only afterwards.
alg_expr_node* heaviside_step(alg_expr_node* x) {
    x = alg_expand(x);
    if (rw_is_atom(x)) return x;
    rw_each_operand(x, alg_simplify_heaviside);
    alg_mark_reevaluate(x);
    x = rw_is(x, TAG_HEAVISIDE) ? alg_apply_heaviside_simplify(x) : alg_evaluate(x);
    return alg_expand(x);
}

// A product goes to the delta rules as a whole, because they need to see the factors beside the
// delta; any other tree is handled operand by operand. The surrounding expansions turn products of
// sums into separate terms first.
alg_expr_node* delta_step(alg_expr_node* x) {
    x = alg_expand(x);
    if (!rw_is_atom(x) && alg_type_is_present(x, TAG_DELTA)) {
        if (rw_is(x, TAG_TIMES)) {
            x = alg_apply_delta_simplify(x, nullptr);
        } else {
            rw_each_operand(x, alg_simplify_delta);
            alg_mark_reevaluate(x);
        }
    }
    return alg_expand(alg_evaluate(x));
}

bool is_cube_root(const alg_expr_node* x) { return rw_is(x, TAG_POWER) && alg_is_onethird(rw_second(x)); }

// Cube roots of a product's factors with their bases factored: a negated
// base gives (-1)^(1/3) as its own factor.
alg_expr_node* cube_root_step(alg_expr_node* x) {
    // Run by the core only while complex results are off. Splitting a cube root over factors holds
    // for real roots but not for principal complex ones: ((-1)*(-1))^(1/3) is 1, while the
    // principal (-1)^(1/3) squared is not.
    alg_expr_node* r = alg_one();
    for (int i = 1; i <= x->count; ++i) {
        alg_expr_node* f = alg_copy(alg_operand(x, i));
        if (is_cube_root(f)) {
            alg_expr_node* b = factor_over_comden(alg_copy(f->first));
            if (rw_is(b, TAG_PLUS)) {
                // A base such as -x-1 becomes -1 times x+1, and the root becomes (x+1)^(1/3) *
                // (-1)^(1/3). A sum that does not count as negative keeps its original, unfactored
                // root in f.
                b = alg_collect_minuses(b);
                if (rw_is(b, TAG_TIMES) && b->count == 2 && alg_is_numeric_minus_one(b->first)) {
                    alg_delete(f);
                    f = alg_create_binary(TAG_TIMES, alg_make_power(alg_copy(rw_second(b)), alg_rational_from_shorts(1, 3)),
                                          alg_make_power(alg_minus_one(), alg_rational_from_shorts(1, 3)));
                    alg_mark_reevaluate(f);
                }
            } else if (rw_is(b, TAG_TIMES)) {
                // A base that factored into a product has its root spread over the factors:
                // (a*b)^(1/3) becomes a^(1/3) * b^(1/3).
                alg_delete(f);
                f = alg_create_tagged(TAG_TIMES, 0);
                for (int j = 1; j <= b->count; ++j)
                    f = alg_append(f, alg_make_power(alg_copy(alg_operand(b, j)), alg_rational_from_shorts(1, 3)));
                alg_mark_reevaluate(f);
            }
            alg_delete(b);
            f = alg_evaluate(f);
        }
        r = alg_expression_times_expression(r, f);
    }
    // When nothing changed, x itself is returned and the light factoring below is skipped.
    if (alg_are_same(r, x)) {
        alg_delete(r);
        return x;
    }
    alg_delete(x);
    return alg_simplify_factor(r);
}

// Absolute values whose argument the solver proves of one sign for every
// value of its first symbol: replaced by the argument or its negation.
alg_expr_node* known_sign_abs_step(alg_expr_node* x) {
    const int n = alg_find_abs_number(x);
    // Numbers run downwards so that replacing one absolute value does not renumber those still to
    // come. The substitution also replaces equal ones: in |u| + |u| the pass for k = 2 removes
    // both, and for k = 1 nothing is found, which the null test below covers.
    for (int k = n; k >= 1; --k) {
        int counter = 1;
        alg_expr_node* a = alg_find_abs(x, k, &counter);
        if (!a || a->count != 1) continue;
        alg_expr_node* syms = alg_symbol_list(a->first);
        if (!syms || syms->count == 0) {
            alg_delete(syms);
            continue;
        }
        alg_expr_node* symbol = alg_copy(syms->first);
        alg_delete(syms);
        // a points into x, which the substitution rewrites, so the pattern has to be a copy of its
        // own.
        alg_expr_node* abs = alg_copy(a);
        for (const uint8_t relation : {TAG_GREATER_EQUAL, TAG_LESS_EQUAL}) {
            alg_expr_node* ask = alg_create_binary(TAG_SOLVE,
                                                   alg_create_binary(relation, alg_copy(abs->first), alg_zero()),
                                                   alg_copy(symbol));
            alg_expr_node* answer = alg_evaluate(ask);
            // The solver's answer for "every value" is a list of one equation whose two sides are
            // the same, such as x = x. Any other answer, including an error or several solutions,
            // leaves the absolute value alone.
            const bool always = rw_is(answer, TAG_LIST) && answer->count == 1 && rw_is(answer->first, TAG_EQUAL) &&
                                answer->first->count == 2 && alg_are_same(answer->first->first, rw_second(answer->first));
            alg_delete(answer);
            if (!always) continue;
            alg_expr_node* with = relation == TAG_GREATER_EQUAL ? alg_copy(abs->first)
                                                                : alg_create_binary(TAG_TIMES, alg_minus_one(), alg_copy(abs->first));
            alg_simple_subst(&x, abs, with);
            alg_delete(with);
            break;
        }
        alg_delete(abs);
        alg_delete(symbol);
    }
    return x;
}

// Absolute values inside another one are not counted: |a| + ||b| + c| gives 2.
int count_abs(const alg_expr_node* x, bool inside) {
    if (rw_is_atom(x)) return 0;
    int n = (x->tag == TAG_ABS && !inside) ? 1 : 0;
    const bool nowInside = inside || x->tag == TAG_ABS;
    for (int i = 1; i <= x->count; ++i) n += count_abs(alg_operand(x, i), nowInside);
    return n;
}

// Whether x, what the second factoring gave, is the polynomial in one
// symbol of rational coefficients it was given (s): irreducible over the
// rationals, with no content to take out. The light factoring then finds
// nothing either, and a factoring over the reals gives factors with
// irrational coefficients, together heavier than the sum.
bool is_whole_polynomial(const alg_expr_node* x, const alg_expr_node* s) {
    return rw_is(x, TAG_PLUS) && alg_is_plain_polynomial(x) && alg_are_same(x, s);
}

alg_expr_node* core_mode(alg_expr_node* x, int mode) { return alg_simplify_core(x, mode); }

} // namespace

// The size by which competing forms are judged. A factor -1 is free, so -x weighs 1 + 1 + 1 - 2 =
// 1, the same as x. Sums pay for each plus sign, so x + y weighs 1 + 2 + 1 = 4. The imaginary unit
// weighs 3 - 2 = 1, and a held form weighs as much as its content. A null tree weighs 0.
int alg_weighted_nodecount(const alg_expr_node* x) {
    if (!x) return 0;
    if (x->tag == TAG_ERROR) return INT_MAX;
    if (alg_is_leaf(x)) return 1;
    int w = 1;
    for (int i = 1; i <= x->count; ++i) w = add_saturated(w, alg_weighted_nodecount(alg_operand(x, i)));
    // Returning before the discounts keeps a tree that contains an error at exactly INT_MAX;
    // subtracting 1 would let it pass a strict comparison with INT_MAX.
    if (w == INT_MAX) return w;
    switch (x->tag) {
    case TAG_TIMES:
        if (rw_is(x->first, TAG_INTEGER) && alg_is_numeric_minus_one(x->first)) w -= x->count == 2 ? 2 : 1;
        break;
    case TAG_PLUS:
        w = add_saturated(w, x->count - 1);
        break;
    case TAG_POWER:
        if (rw_is(x->first, TAG_INTEGER) && alg_is_numeric_minus_one(x->first)) w -= 1;
        break;
    case TAG_COMPLEX:
        if (alg_is_numeric_zero(x->first)) w -= alg_is_numeric_one(rw_second(x)) ? 2 : 1;
        break;
    case TAG_PI:
    case TAG_E:
    case TAG_HELD:
        w -= 1;
        break;
    default:
        break;
    }
    return w;
}

// On entry *w must be the weight of x, and on return it is the weight of the tree handed back, so
// attempts can be chained on one variable. The candidate is built from a copy, and on a tie x
// stays. An error weighs INT_MAX and cannot win.
alg_expr_node* alg_try_to_simplify(alg_expr_node* x, alg_rewrite_fn f, int* w) {
    alg_expr_node* c = f(alg_copy(x));
    const int wc = alg_weighted_nodecount(c);
    if (wc < *w) {
        alg_delete(x);
        *w = wc;
        return c;
    }
    alg_delete(c);
    return x;
}

alg_expr_node* alg_try_to_alg_rfactor_rational(alg_expr_node* x, int* w) {
    alg_expr_node* p = alg_copy(x);
    if (alg_weighted_nodecount(p) < kRfactorWeight) {
        alg_expr_node *num = nullptr, *den = nullptr;
        alg_extract_numerator_denominator(p, &num, &den);
        // A part without symbols is not expanded, since there is no polynomial in it to multiply
        // out.
        if (alg_type_is_present(num, TAG_SYMBOL)) num = alg_expand(num);
        if (alg_type_is_present(den, TAG_SYMBOL)) den = alg_expand(den);
        p = alg_expression_divided_by_expression(num, den);
        if (alg_weighted_nodecount(p) > kRfactorWeight) {
            alg_delete(p);
            p = alg_copy(x);
        }
    }
    alg_expr_node* r = nullptr;
    {
        // Decimals are kept out of the factoring by the mode alone; the null argument leaves the
        // numbers already in p as they are. The inner block ends the mode before the result is
        // weighed.
        ExactWork exact(nullptr);
        r = alg_rfactor_rational(p, 0);
    }
    const int wr = alg_weighted_nodecount(r);
    if (wr < *w && !is_error(r)) {
        alg_delete(x);
        *w = wr;
        return r;
    }
    alg_delete(r);
    return x;
}

// Returns 1 only when *slot was replaced by a strictly lighter form. The old tree is then gone, so
// callers must read the slot again rather than keep an earlier pointer.
int alg_simplify_distribute_and_factor_node(alg_expr_node** slot) {
    alg_expr_node* x = *slot;
    if (!rw_is(x, TAG_PLUS) || holds_infinity(x)) return 0;
    alg_expr_node* f = alg_factor_lite(alg_copy(x));
    if (!is_error(f) && alg_weighted_nodecount(f) < alg_weighted_nodecount(x)) {
        alg_delete(x);
        *slot = f;
        return 1;
    }
    alg_delete(f);
    return 0;
}

// ALG_SUBSTITUTED is set, and ALG_FINAL cleared, only when f returned 1 for every operand; a
// single 0 clears ALG_SUBSTITUTED instead. f runs on all operands either way, with no early stop.
void alg_map1_referenced(alg_expr_node* node, int (*f)(alg_expr_node**)) {
    if (rw_is_atom(node)) return;
    bool all = true;
    for (int i = 1; i <= node->count; ++i)
        if (!f(rw_slot(node, i))) all = false;
    if (all) node->flags = static_cast<uint8_t>((node->flags & ~ALG_FINAL) | ALG_SUBSTITUTED);
    else node->flags = static_cast<uint8_t>(node->flags & ~ALG_SUBSTITUTED);
}

// Goes one level deep: sums among the operands are tried first, then the node itself if it is a
// sum. The top sum is thus factored with its operands already in their lighter form.
alg_expr_node* alg_simplify_factor(alg_expr_node* x) {
    if (rw_is_atom(x)) return x;
    alg_map1_referenced(x, alg_simplify_distribute_and_factor_node);
    if (alg_simplify_distribute_and_factor_node(&x)) alg_mark_reevaluate(x);
    return alg_reevaluate(x);
}

// Accepts purely numeric trees only, made of sums, products and powers: 2 + 3^(1/2) passes, while
// x + 1 fails at the symbol.
int alg_is_factor_lite_type(const alg_expr_node* x) {
    if (!x) return 0;
    if (alg_is_number(x)) return 1;
    if (x->tag != TAG_PLUS && x->tag != TAG_TIMES && x->tag != TAG_POWER) return 0;
    for (int i = 1; i <= x->count; ++i)
        if (!alg_is_factor_lite_type(alg_operand(x, i))) return 0;
    return 1;
}

alg_expr_node* alg_simplify_factor_lite(alg_expr_node* x) {
    return alg_is_factor_lite_type(x) ? alg_simplify_factor(x) : x;
}

// Turns 2*(3 + x) into 1*(6 + 2*x), but leaves 2*(x + y) alone because that sum does not begin
// with a number. Only the first fitting sum takes the number, as it may be multiplied in once. The
// leftover factor 1 is for the caller to evaluate away.
int alg_distribute_first_plus_with_number_term(alg_expr_node* product) {
    if (!rw_is(product, TAG_TIMES) || product->count < 2 || !alg_is_number(product->first)) return 0;
    for (int i = 2; i <= product->count; ++i) {
        alg_expr_node** s = rw_slot(product, i);
        if (!rw_is(*s, TAG_PLUS) || !alg_is_number((*s)->first)) continue;
        *s = alg_distribute(alg_copy(product->first), *s);
        alg_delete(product->first);
        product->first = alg_one();
        return 1;
    }
    return 0;
}

int alg_do_distribute_numbers(alg_expr_node** slot) {
    alg_expr_node* x = *slot;
    if (rw_is_atom(x)) return 0;
    bool changed = false;
    // Operands come first, because distributing below can give this node a sum with a leading
    // number that it did not have before.
    for (int i = 1; i <= x->count; ++i)
        if (alg_do_distribute_numbers(rw_slot(x, i))) changed = true;
    if (changed) {
        // The final flag has to go before evaluating, or the node would count as finished although
        // its operands have changed.
        x->flags = static_cast<uint8_t>(x->flags & ~ALG_FINAL);
        x = *slot = alg_evaluate_node(x);
    }
    if (alg_distribute_first_plus_with_number_term(x)) {
        x->flags = static_cast<uint8_t>(x->flags & ~ALG_FINAL);
        *slot = alg_times_top(x);
        return 1;
    }
    return changed ? 1 : 0;
}

int alg_simplify_factor_minus_half(alg_expr_node** slot) {
    alg_expr_node* x = *slot;
    if (!rw_is(x, TAG_PLUS) || !alg_check_power_minus_half(x)) return 0;
    alg_expr_node* group = alg_zero();
    alg_expr_node* rest = alg_zero();
    int members = 0;
    for (int i = 1; i <= x->count; ++i) {
        const alg_expr_node* t = alg_operand(x, i);
        if (alg_check_power_minus_half(t)) {
            ++members;
            group = alg_expression_plus_expression(group, alg_copy(t));
        } else {
            rest = alg_expression_plus_expression(rest, alg_copy(t));
        }
    }
    // One such term alone has nothing to share a factor with, so x is left as it was.
    if (members < 2) {
        alg_delete(group);
        alg_delete(rest);
        return 0;
    }
    const int n = alg_nodecount(group);
    group = alg_simplify_factor(alg_simplify_denesting(group));
    int m = alg_nodecount(group);
    if (rw_is(group, TAG_TIMES)) {
        // A second form is tried on a copy: every factor is factored lightly and the product
        // multiplied out again. It replaces the group only when it has fewer nodes than the
        // factored form.
        alg_expr_node* c = alg_copy(group);
        for (int i = 1; i <= c->count; ++i) {
            alg_expr_node** s = rw_slot(c, i);
            *s = alg_factor_lite(*s);
        }
        alg_mark_reevaluate(c);
        c = alg_expand2(c);
        if (alg_nodecount(c) < m) {
            alg_delete(group);
            group = c;
            m = alg_nodecount(group);
        } else {
            alg_delete(c);
        }
    }
    // Compared with the node count n that the group had before any work, so x is rebuilt only for
    // a real gain. x is untouched up to this point, which makes giving up a matter of deleting the
    // two partial sums.
    if (m < n) {
        alg_delete(x);
        *slot = alg_expression_plus_expression(group, rest);
        return 1;
    }
    alg_delete(group);
    alg_delete(rest);
    return 0;
}

// Only the terms holding logarithms are factored together; the others are set aside and added
// back, so they cannot spoil a common factor. Without logarithmic terms the group is zero, does
// not shrink, and the result is 0.
int alg_simplify_factor_SP_lnlog(alg_expr_node** slot) {
    alg_expr_node* x = *slot;
    if (!rw_is(x, TAG_PLUS)) return 0;
    alg_expr_node* logs = alg_zero();
    alg_expr_node* others = alg_zero();
    for (int i = 1; i <= x->count; ++i) {
        const alg_expr_node* t = alg_operand(x, i);
        if (holds_log(t)) logs = alg_expression_plus_expression(logs, alg_copy(t));
        else others = alg_expression_plus_expression(others, alg_copy(t));
    }
    const int before = alg_nodecount(logs);
    logs = alg_simplify_factor(logs);
    if (alg_nodecount(logs) < before) {
        alg_delete(x);
        *slot = alg_expression_plus_expression(logs, others);
        return 1;
    }
    alg_delete(logs);
    alg_delete(others);
    return 0;
}

// Operands are simplified before the node, so a step function nested in the argument of another is
// settled first.
alg_expr_node* alg_simplify_heaviside(alg_expr_node* x) {
    if (rw_is_atom(x)) return x;
    rw_each_operand(x, alg_simplify_heaviside);
    alg_mark_reevaluate(x);
    return rw_is(x, TAG_HEAVISIDE) ? alg_apply_heaviside_simplify(x) : alg_evaluate(x);
}

// Subtrees without a delta are returned at once. A product is not descended into but handed over
// whole, and the evaluation at the end covers both branches.
alg_expr_node* alg_simplify_delta(alg_expr_node* x) {
    if (rw_is_atom(x) || !alg_type_is_present(x, TAG_DELTA)) return x;
    if (rw_is(x, TAG_TIMES)) {
        x = alg_apply_delta_simplify(x, nullptr);
    } else {
        rw_each_operand(x, alg_simplify_delta);
        alg_mark_reevaluate(x);
    }
    return alg_evaluate(x);
}

void alg_map1_flag(alg_expr_node** slot, int mode, alg_expr_node* (*f)(alg_expr_node*, int)) {
    alg_expr_node* x = *slot;
    if (rw_is_atom(x)) return;
    for (int i = 1; i <= x->count; ++i) {
        CASBreakCheck0();
        alg_expr_node** s = rw_slot(x, i);
        *s = f(*s, mode);
        // The first fatal error replaces the whole container. It is copied before x is deleted
        // because it lives inside x, and the remaining operands are not visited.
        if (alg_get_first_fatal_error(*s)) {
            alg_expr_node* e = alg_copy(*s);
            alg_delete(x);
            *slot = e;
            return;
        }
    }
}

int alg_find_abs_number(const alg_expr_node* x) { return count_abs(x, false); }

// Returns a borrowed pointer into x, or null. The counter is shared by the whole recursion and
// starts at 1, each node being counted before its operands, from left to right.
alg_expr_node* alg_find_abs(alg_expr_node* x, int k, int* counter) {
    if (rw_is_atom(x)) return nullptr;
    if (x->tag == TAG_ABS) {
        if (*counter == k) return x;
        ++*counter;
    }
    for (int i = 1; i <= x->count; ++i)
        if (alg_expr_node* a = alg_find_abs(alg_operand(x, i), k, counter)) return a;
    return nullptr;
}

alg_expr_node* alg_flatten_times_in_times(alg_expr_node* x) {
    if (rw_is_atom(x)) return x;
    // Operands are flattened first, so a nested product is already flat when it is reached here,
    // and splicing in a single level is enough for any depth.
    rw_each_operand(x, alg_flatten_times_in_times);
    if (!rw_is(x, TAG_TIMES)) return x;
    bool nested = false;
    for (int i = 1; i <= x->count; ++i)
        if (rw_is(alg_operand(x, i), TAG_TIMES)) nested = true;
    if (!nested) return x;
    alg_expr_node* flat = alg_create_tagged(TAG_TIMES, 0);
    for (int i = 1; i <= x->count; ++i) {
        const alg_expr_node* f = alg_operand(x, i);
        if (rw_is(f, TAG_TIMES)) {
            for (int j = 1; j <= f->count; ++j) flat = alg_append(flat, alg_copy(alg_operand(f, j)));
        } else {
            flat = alg_append(flat, alg_copy(f));
        }
    }
    alg_delete(x);
    alg_mark_reevaluate(flat);
    return flat;
}

// Consumes x and returns its simplified form. Mode 1 allows the trigonometric search on trees with
// trigonometric functions, as well as the complex expansion and the known-sign step; mode 0 leaves
// these out.
alg_expr_node* alg_simplify_core(alg_expr_node* x, int mode) {
    CASBreakCheck0();
    if (!x) return x;
    if (alg_is_container(x)) {
        alg_map1_flag(&x, mode, core_mode);
        // An equation is evaluated again because its sides may have changed, with the final flag
        // cleared so that the evaluation takes place.
        if (alg_is_eqn_type(x)) {
            x->flags = static_cast<uint8_t>(x->flags & ~ALG_FINAL);
            x = alg_evaluate_node(x);
        }
        return x;
    }
    if (rw_is_atom(x) || x->tag == TAG_ERROR) return x;
    // 3-4: tangents as quotients, held and inert forms released.
    if (alg_type_is_present(x, TAG_TAN)) x = alg_reevaluate(trig_convert_tan(x));
    x = alg_remove_inert(alg_uninertify_FIXED(x));
    // 5-6: Heaviside and delta functions.
    if (alg_type_is_present(x, TAG_HEAVISIDE)) x = heaviside_step(x);
    if (alg_type_is_present(x, TAG_DELTA)) x = delta_step(x);
    // 7: the recursive expansion, unless it grows the tree.
    if (!rw_is(x, TAG_RATIONAL) && !rw_is(x, TAG_POWER)) {
        if (alg_expr_node* e = smaller_expansion(x)) {
            alg_delete(x);
            x = e;
        }
    }
    // 8: terms with x^(-1/2) factored together.
    if (!get_complex_result_ok()) {
        if (rw_is(x, TAG_PLUS)) {
            alg_simplify_factor_minus_half(&x);
        } else if (rw_is(x, TAG_TIMES)) {
            if (alg_expr_node* r = rebuild_product_factors(x, is_sum, alg_simplify_factor_minus_half)) {
                alg_delete(x);
                x = r;
            }
        }
    }
    // 9: distribution, absolute values, denesting, light factoring, powers.
    alg_do_distribute_numbers(&x);
    x = alg_merge_abs_times(alg_merge_abs_power(x));
    x = alg_simplify_denesting(x);
    x = alg_simplify_factor(x);
    x = alg_simplify_denesting(x);
    x = alg_separate_power_exp(alg_separate_power_base(x));
    // 10: the first factoring attempt, for small expressions in several
    // symbols.
    if (distinct_symbols(x) >= 2 && !alg_is_final(x) && !holds_infinity(x) &&
        alg_weighted_nodecount(x) < kFirstFactorWeight) {
        // Copied before ExactWork makes the numbers of x exact, so falling back on c also brings
        // back the original decimals. On equal weight the factored form is kept.
        alg_expr_node* c = alg_copy(x);
        {
            ExactWork exact(&x);
            x = factor_over_comden(x);
        }
        if (alg_weighted_nodecount(c) < alg_weighted_nodecount(x)) {
            alg_delete(x);
            x = c;
        } else {
            alg_delete(c);
        }
    }
    // 11: the reference form.
    x = alg_evaluate(alg_flatten_times_in_times(x));
    set_simplify_trig_reevaluate(0);
    // The flag is shared state set by the trigonometric step, so it is cleared on every way out,
    // also when an error is thrown. Guards unwind in reverse order: the reference is released
    // first, then the flag is cleared.
    ScopedRestore clearTrigFlag([] { set_simplify_trig_reevaluate(0); });
    // s is the reference for the rest of the function. Later steps compare x with it to see
    // whether anything has changed, and skip work whose outcome would be the same.
    alg_expr_node* s = alg_copy(x);
    ScopedRestore releaseReference([&s] { alg_delete(s); });
    // 12: the second factoring and the trigonometric search.
    const bool trigFree = !alg_type_is_present3(x, TAG_SIN, TAG_COS, TAG_TAN) &&
                          !alg_type_is_present2(x, TAG_ARCTAN, TAG_ARCTANH);
    bool wholePolynomial = false;
    if ((mode == 1 || trigFree) && !alg_is_final(x) && !holds_infinity(x)) {
        ExactWork exact(&x);
        x = factor_over_comden(x);
        // Decided before the size check below, which may put the reference back and make the two
        // trees equal for another reason.
        wholePolynomial = is_whole_polynomial(x, s);
        if (add_saturated(alg_weighted_nodecount(s), kSecondFactorGrowth) < alg_weighted_nodecount(x)) {
            alg_delete(x);
            x = alg_copy(s);
        }
        // A polynomial in one symbol has no function for the search to
        // rewrite, and its candidates are the polynomial itself.
        if (!rw_is_atom(x) && !(rw_is(x, TAG_PLUS) && alg_is_plain_polynomial(x))) {
            // The range test relies on the numeric order of the tags: everything from TAG_SIN to
            // TAG_ARCTANH has to stay contiguous when tags are added.
            if (x->tag >= TAG_SIN && x->tag <= TAG_ARCTANH) {
                x = alg_evaluate(x);
                set_simplify_trig_reevaluate(1);
            }
            x = alg_simplify_trig_core(x, 0);
            rw_each_operand(x, alg_simplify_trig_top);
        }
    }
    // 13: what the trigonometric step evaluated early is evaluated afresh.
    if (get_simplify_trig_reevaluate()) {
        // The evaluated marks are removed throughout first, as nodes still carrying them would be
        // passed over.
        x = alg_evaluate(alg_reset_all_evalated(x));
        set_simplify_trig_reevaluate(0);
    }
    // 14: cube roots of factored bases; logarithmic terms factored.
    if (!get_complex_result_ok()) {
        if (rw_is(x, TAG_TIMES)) {
            bool roots = false;
            for (int i = 1; i <= x->count; ++i)
                if (is_cube_root(alg_operand(x, i))) roots = true;
            if (roots) x = cube_root_step(x);
        }
        if (holds_log(x) && !alg_type_is_present(x, TAG_CONSTN)) {
            if (rw_is(x, TAG_PLUS)) {
                alg_simplify_factor_SP_lnlog(&x);
            } else if (rw_is(x, TAG_TIMES)) {
                if (alg_expr_node* r = rebuild_product_factors(x, is_log_sum, alg_simplify_factor_SP_lnlog)) {
                    alg_delete(x);
                    x = r;
                }
            }
        }
    }
    // 15: logarithms, absolute values and powers merged.
    x = alg_merge_logs(alg_simplify_logs(alg_simplify_comdenom_log(x)));
    x = alg_merge_abs_times(alg_merge_abs_power(x));
    if (!rw_is_atom(x)) {
        // Operands are merged before the top node, so that it can combine powers that were only
        // just formed below it.
        rw_each_operand(x, alg_merge_power_node);
        x = alg_merge_power_node(x);
    }
    // 16: realising, rationalising, light factoring, logarithm bases,
    // factorial quotients, the light expansion.
    x = alg_simplify_realize(x);
    x = alg_simplify_rationalize(x);
    // Asked again because the steps since the factoring may have altered x; only an unchanged
    // polynomial may skip the light factoring here and the rational factoring further on.
    wholePolynomial = wholePolynomial && alg_are_same(x, s);
    if (!wholePolynomial) x = alg_simplify_factor(x);
    x = alg_simplify_power_log(x);
    x = alg_simplify_factorial(x);
    if (!holds_infinity(x)) x = alg_expand_recursive_lite(x, 1);
    // 17: complex expansion; absolute values of known sign.
    if (mode == 1) {
        if (!alg_is_non_cexpandable(x) && !alg_type_is_present(x, TAG_ABS)) {
            alg_expr_node* c = alg_complex_expand(alg_copy(x));
            if (!alg_are_same(c, s)) c = alg_comden_recursive(c);
            // While complex results are off, a candidate that still holds a complex number is
            // dropped however light it is.
            if (get_complex_result_ok() || !alg_type_is_present(c, TAG_COMPLEX)) {
                int w = alg_weighted_nodecount(x);
                if (alg_weighted_nodecount(c) < w) {
                    alg_delete(x);
                    x = c;
                } else {
                    alg_delete(c);
                }
            } else {
                alg_delete(c);
            }
        }
        // Asking the solver about order makes sense only for real values, so with complex results
        // on, the variables must be taken as real and x must hold no complex number.
        const bool realView = !get_complex_result_ok() || (alg_get_variablereal() && !alg_type_is_present(x, TAG_COMPLEX));
        if (realView && alg_type_is_present(x, TAG_ABS)) x = known_sign_abs_step(x);
    }
    // 18: the final choice among common denominator, rFactor and the
    // factorial shift.
    int w = alg_weighted_nodecount(x);
    if (!alg_are_same(x, s)) x = alg_try_to_simplify(x, alg_comden_recursive, &w);
    if (!holds_infinity(x) && !(wholePolynomial && alg_are_same(x, s))) x = alg_try_to_alg_rfactor_rational(x, &w);
    x = alg_try_to_simplify(x, alg_gosper_simplify_factorial, &w);
    // 19: fixed forms dropped; the evaluated form only when clearly smaller.
    x = alg_uninertify_FIXED_noeval(x);
    alg_expr_node* e = alg_evaluate(alg_copy(x));
    if (add_saturated(alg_weighted_nodecount(e), kFinalEvaluationSaving) < alg_weighted_nodecount(x)) {
        alg_delete(x);
        return e;
    }
    alg_delete(e);
    return x;
}

alg_expr_node* alg_simplify(alg_expr_node* x) { return alg_simplify_core(x, 1); }

alg_expr_node* alg_simplify_no_trig(alg_expr_node* x) { return alg_simplify_core(x, 0); }

alg_expr_node* alg_simplify_main(alg_expr_node* node) {
    if (!node || node->count != 1) return node;
    alg_expr_node* u = node->first;
    // Detaching the operand first lets the command node be deleted without taking the operand with
    // it.
    node->first = nullptr;
    alg_delete(node);
    alg_expr_node* r = alg_simplify_core(alg_evaluate(u), 1);
    // The hyperbolic identities, for the command only: the rules that call
    // alg_simplify keep the forms they were written for.
    if (!alg_is_container(r) && !rw_is(r, TAG_ERROR) && alg_is_hyperbolic_candidate(r)) {
        int w = alg_weighted_nodecount(r);
        r = alg_try_to_simplify(r, alg_simplify_hyperbolic, &w);
    }
    // A denominator with a square root, over its conjugate, for the command
    // only likewise.
    if (rw_is(r, TAG_TIMES)) {
        // The weight is taken afresh, because r may have been replaced by the hyperbolic attempt,
        // whose w is out of scope here.
        int w = alg_weighted_nodecount(r);
        r = alg_try_to_simplify(r, alg_conjugate_quotient, &w);
    }
    return r;
}

alg_expr_node* alg_simplify_lite(alg_expr_node* x) {
    x = alg_uninertify_FIXED(alg_remove_inert(x));
    if (alg_is_container(x)) {
        if (!rw_is_atom(x)) rw_each_operand(x, alg_simplify_lite);
        return x;
    }
    alg_do_distribute_numbers(&x);
    x = alg_simplify_denesting(x);
    // Run again because denesting can leave a number in front of a sum that was not there on the
    // first pass.
    alg_do_distribute_numbers(&x);
    const int w = alg_weighted_nodecount(x);
    // Small and very large trees skip the factoring: weights 20 to 1000 are let in, bounds
    // included. A purely numeric tree is factored at any weight.
    if ((w >= kLiteFactorMin && w <= kLiteFactorMax) || alg_is_factor_lite_type(x)) x = alg_simplify_factor(x);
    x = alg_simplify_logs(x);
    return alg_uninertify_FIXED(alg_remove_inert(x));
}

alg_expr_node* alg_simplify_mat(alg_expr_node* x) {
    x = alg_uninertify_FIXED(alg_remove_inert(x));
    if (alg_is_container(x)) {
        if (!rw_is_atom(x)) rw_each_operand(x, alg_simplify_mat);
        // Unlike the lite variant, a container is evaluated again here after its entries have been
        // simplified.
        alg_mark_reevaluate(x);
        return alg_evaluate(x);
    }
    alg_do_distribute_numbers(&x);
    x = alg_simplify_denesting(x);
    alg_do_distribute_numbers(&x);
    x = alg_simplify_rationalize(x);
    x = alg_simplify_factor(x);
    // The trigonometric pass follows the factoring, and its result is reevaluated before the
    // logarithms are treated.
    x = alg_reevaluate(alg_simple_simplify_trig(x));
    x = alg_simplify_logs(x);
    return alg_uninertify_FIXED(alg_remove_inert(x));
}
