/*
 * Evaluates a sum node by trying a chain of methods, from adding the terms one at a time to closed
 * forms found through an antidifference, and hands the node back unevaluated when none decides.
 * The node entry point checks the operands, puts the bounds in order and calls the central
 * routine, retrying sines and cosines as exponentials and, for an upper bound of +infinity, trying
 * a last set of rewrites and a term test. The central routine and the term walkers take over the
 * trees passed to them and report through a status word, which is 1 until a result has been
 * reached. A nonzero status must therefore be read before the returned tree is used, since that
 * tree may be a failure marker or an error node.
 */
#include "cas/calculus/SumCommand.h"

#include <utility>
#include <vector>

#include "cas/algebra/ArgumentChecks.h"
#include "cas/algebra/Builders.h"
#include "cas/algebra/ComplexParts.h"
#include "cas/algebra/ElementWise.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/ExpressionCompare.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/algebra/RewriteWalk.h"
#include "cas/algebra/Simplify.h"
#include "cas/algebra/TrigConversions.h"
#include "cas/calculus/GeometricSums.h"
#include "cas/calculus/Gosper.h"
#include "cas/calculus/LimitEngine.h"
#include "cas/calculus/LimitMain.h"
#include "cas/calculus/PolynomialTest.h"
#include "cas/calculus/KnownSeries.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BcdReals.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Interpolation.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/OwnedNode.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/kernel/Variables.h"
#include "cas/linalg/ListOps.h"
#include "cas/solve/InertForms.h"
#include "cas/solve/RemoveInert.h"
#include "cas/solve/Solve.h"

namespace {

// Limits given to alg_sum_small_integer are exclusive, so this one admits whole numbers from -255
// to 255.
constexpr int kSuByte = 256;
// Bounds 1 and 10 differ by 9 and are still added at once, which makes ten terms the longest such
// sum.
constexpr int kSuDirectTerms = 9;    // b - a for a sum added at once
constexpr int kSuLongestSum = 32766; // terms of a long direct sum
constexpr int kSuStepLimit = 32767;

alg_expr_node* su_plus(alg_expr_node* a, alg_expr_node* b) { return alg_expression_plus_expression(a, b); }

// Frees the four operands that the routines below take over; the null result lets a caller use it
// as a return value.
alg_expr_node* su_free4(alg_expr_node* f, alg_expr_node* n, alg_expr_node* a, alg_expr_node* b) {
    alg_delete(f);
    alg_delete(n);
    alg_delete(a);
    alg_delete(b);
    return nullptr;
}

bool su_plus_infinity(const alg_expr_node* e) { return alg_limit_is_infinity(e) && alg_limit_sign_of(e) == 1; }
bool su_minus_infinity(const alg_expr_node* e) { return alg_limit_is_infinity(e) && alg_limit_sign_of(e) == -1; }

// (-1)^(2k*n + m) for whole k and m is (-1)^m while the index n runs over
// integers; the closed forms would otherwise carry the power, equal to the
// sum only at whole upper bounds. f consumed; true in *changed when a
// power went.
alg_expr_node* su_even_sign_powers(alg_expr_node* f, const alg_expr_node* n, bool* changed) {
    // Leaves go back untouched, so the recursion ends here; the caller must store the returned
    // pointer, because a matching power is replaced by a new node.
    if (!f || alg_is_leaf(f) || f->tag == TAG_PI || f->tag == TAG_E) return f;
    if (f->tag == TAG_POWER && f->count == 2 && alg_is_numeric_minus_one(f->first) && alg_contains_var(f->rest->operand, n)) {
        const alg_expr_node* e = f->rest->operand;
        alg_expr_node* zero = alg_zero();
        // The exponent is split as slope*n + m: m is its value at n = 0 and slope is (e - m)/n.
        // For (-1)^(2n+3) this gives m = 3, slope = 2 and half = 1, all integers, so the power
        // becomes (-1)^3 = -1. An odd slope fails the test on half, and an exponent that is not
        // linear in n leaves a slope that is not an integer.
        alg_expr_node* m = alg_sum_term_at(e, n, zero);
        alg_delete(zero);
        alg_expr_node* slope = alg_expand(alg_expression_divided_by_expression(
            alg_expression_minus_expression(alg_copy(e), alg_copy(m)), alg_copy(n)));
        alg_expr_node* half = alg_expression_divided_by_expression(alg_copy(slope), alg_two());
        const bool even = m->tag == TAG_INTEGER && slope->tag == TAG_INTEGER && half->tag == TAG_INTEGER;
        alg_delete(slope);
        alg_delete(half);
        if (even) {
            alg_delete(f);
            *changed = true;
            // m passes into the new power here, so only the other branch deletes it.
            return alg_expression_to_power(alg_minus_one(), m);
        }
        alg_delete(m);
        return f;
    }
    f->first = su_even_sign_powers(f->first, n, changed);
    for (alg_link_node* c = f->rest; c; c = c->next) c->operand = su_even_sign_powers(c->operand, n, changed);
    return f;
}

} // namespace

// Works on a copy, so f, n and at stay with the caller, and the evaluated value is a new tree the
// caller must delete.
alg_expr_node* alg_sum_term_at(const alg_expr_node* f, const alg_expr_node* n, const alg_expr_node* at) {
    alg_expr_node* t = alg_copy(f);
    alg_safe_subst_and_eval(&t, n, at);
    return alg_evaluate(t);
}

// A null result counts as a failure, and so does an undefined value buried anywhere in the tree,
// not just at its root. Callers can thus test a result without checking the pointer first.
bool alg_sum_is_failure(const alg_expr_node* r) {
    return !r || r->tag == TAG_ERROR || r->tag == TAG_UNDEFINED || alg_is_failure_marker(r) ||
           alg_limit_has_null_infinity(r) || alg_type_is_present(r, TAG_UNDEFINED);
}

// True only when both bounds are the same signed infinity; a sum from -infinity to +infinity does
// not match.
bool alg_sum_same_infinite_bounds(const alg_expr_node* a, const alg_expr_node* b) {
    return (su_plus_infinity(a) && su_plus_infinity(b)) || (su_minus_infinity(a) && su_minus_infinity(b));
}

// Goes through a decimal approximation, so an exact 5/2 or an expression in constants such as pi
// can be floored: 5/2 gives the integer 2. Null means that d has no numeric value or that the
// floor did not come back as an exact integer.
alg_expr_node* alg_sum_floor(const alg_expr_node* d) {
    int failed = 0;
    alg_expr_node* a = alg_approximate(alg_copy(d));
    obcd v = alg_approx_value(a, &failed);
    alg_delete(a);
    if (failed) return nullptr;
    alg_expr_node* f = alg_exact(exCreateReal(real_floor(v)));
    if (f && f->tag == TAG_INTEGER) return f;
    alg_delete(f);
    return nullptr;
}

alg_expr_node* alg_sum_value_at(const alg_expr_node* g, const alg_expr_node* n, const alg_expr_node* at,
                                int direction) {
    // A finite point is first tried by plain substitution, which is enough where g is defined
    // there. A failed or infinite value falls through to the limit, so a removable gap in an
    // antidifference does not lose the sum.
    if (!alg_limit_is_infinity(at)) {
        alg_expr_node* v = alg_sum_term_at(g, n, at);
        if (!alg_sum_is_failure(v) && !alg_limit_has_infinity(v)) return v;
        alg_delete(v);
    }
    // The sign of direction is handed to the limit as +1 or -1; alg_sum passes 1 at the lower end
    // and -1 at the upper end.
    alg_expr_node* l =
        alg_limit_dispatch_top(alg_copy(g), alg_copy(n), alg_copy(at), direction < 0 ? alg_minus_one() : alg_one(), 0);
    // An unresolved limit or an oscillating one has no value to subtract, so the caller gets null
    // and must try another way.
    if (alg_limit_unusable(l) || l->tag == TAG_LIM || alg_has_cos_or_sin_infinity(l)) {
        alg_delete(l);
        return nullptr;
    }
    return alg_evaluate(l);
}

// Adds or multiplies the terms one by one and takes over f, n, a and b on each path. Reversed
// bounds follow the rule that keeps sums additive: from 5 to 2 the walk covers 3 and 4, and the
// result is negated, or inverted for a product. When b = a - 1 the count is 0 and the result is
// the neutral 0 or 1.
alg_expr_node* alg_sum_direct_walk(alg_expr_node* f, alg_expr_node* n, alg_expr_node* a, alg_expr_node* b,
                                   bool product, unsigned* status) {
    *status = 1;
    f = alg_exact(f);
    // The piecewise flag is global state, so it is cleared just for this walk and put back on each
    // return.
    const int savedPiecewise = get_not_eval_piecewise();
    set_not_eval_piecewise(0);
    ScopedRestore restore([savedPiecewise] { set_not_eval_piecewise(savedPiecewise); });
    long ia = 0, ib = 0;
    alg_expr_node* start = nullptr;
    long count = 0;
    bool backwards = false;
    bool decimal = false;
    if (alg_sum_small_integer(a, kSuByte, &ia) && alg_sum_small_integer(b, kSuByte, &ib)) {
        if (ib >= ia) {
            start = alg_from_long(ia);
            count = ib - ia + 1;
        } else {
            // For a = 5 and b = 2, start is 3 and count is 5 - 1 - 2 = 2.
            start = alg_from_long(ib + 1);
            count = ia - 1 - ib;
            backwards = true;
        }
    } else {
        // Bounds that are not small integers can still be walked when their difference is one:
        // from k to k+3 the difference is 3 and four symbolic terms are added.
        alg_expr_node* d = alg_expression_minus_expression(alg_copy(b), alg_copy(a));
        long id = 0;
        const bool integer = d->tag == TAG_INTEGER;
        // id is filled by whichever of the two range tests succeeds. The longer range stops at a
        // difference of 32766, so at most 32767 terms are added going upwards.
        const bool small = alg_sum_small_integer(d, kSuByte, &id);
        // Only a sum from an integer start walks a long range.
        if (!integer || (!small && (product || a->tag != TAG_INTEGER ||
                                    !alg_sum_small_integer(d, kSuLongestSum + 2, &id) || id > kSuLongestSum))) {
            alg_delete(d);
            su_free4(f, n, a, b);
            return alg_failure_marker();
        }
        alg_delete(d);
        // On a long range the index is turned into a decimal after each step, so the terms after
        // the first are computed from a decimal index; short ranges stay exact.
        decimal = !small;
        if (id >= 0) {
            start = alg_copy(a);
            count = id + 1;
        } else {
            start = su_plus(alg_copy(b), alg_one());
            count = -id - 1;
            backwards = true;
        }
    }
    alg_expr_node* r = product ? alg_one() : alg_zero();
    alg_expr_node* i = start;
    for (long k = 0; k < count; ++k) {
        CASBreakCheck0();
        alg_expr_node* term = alg_sum_term_at(f, n, i);
        r = product ? alg_expression_times_expression(r, term) : su_plus(r, term);
        // An error in the running result ends the walk early; status is still 1 then, and the
        // error node itself is returned.
        if (r->tag == TAG_ERROR) break;
        i = su_plus(i, alg_one());
        if (decimal) i = alg_approximate(i);
    }
    alg_delete(i);
    su_free4(f, n, a, b);
    if (r->tag == TAG_ERROR) return r;
    *status = 0;
    if (!backwards) return r;
    return product ? alg_expression_to_power(r, alg_minus_one()) : alg_expression_times_expression(alg_minus_one(), r);
}

alg_expr_node* alg_try_definite_sum(alg_expr_node* f, alg_expr_node* n, alg_expr_node* a, alg_expr_node* b,
                                    unsigned* status) {
    return alg_sum_direct_walk(f, n, a, b, false, status);
}

// Adds f at a, a+s, a+2s and so on, up to and including b when the grid meets it. The five
// operands belong to this routine and are released on each return, so f, n and s may be used until
// then but must not be passed on without a copy.
alg_expr_node* alg_try_definite_sum_with_step(alg_expr_node* f, alg_expr_node* n, alg_expr_node* a, alg_expr_node* b,
                                              alg_expr_node* s, unsigned* status) {
    *status = 1;
    ScopedRestore release([&] {
        su_free4(f, n, a, b);
        alg_delete(s);
    });
    // (b - a)/s must be a positive real number, which rejects a step pointing away from b, equal
    // bounds and bounds without a numeric value. From 10 to 1 with step -3 the ratio is 3, and the
    // indices are 10, 7, 4 and 1.
    alg_expr_node* steps = alg_approximate(
        alg_expression_divided_by_expression(alg_expression_minus_expression(alg_copy(b), alg_copy(a)), alg_copy(s)));
    const bool positive = steps && (steps->tag == TAG_REAL || steps->tag == TAG_INTEGER) && alg_numeric_sign(steps) > 0;
    alg_delete(steps);
    if (!positive || alg_is_numeric_zero(s)) return alg_failure_marker();
    alg_expr_node* sv = alg_approximate(alg_copy(s));
    const bool realStep = sv && (sv->tag == TAG_REAL || sv->tag == TAG_INTEGER);
    // A sign of 0 marks a step that is not real, such as an imaginary one; the loop then tests the
    // ratio (b - i)/s instead of a difference.
    const int stepSign = realStep ? alg_numeric_sign(sv) : 0;
    alg_delete(sv);
    long ia = 0, ib = 0, is = 0;
    // When a, b and s all lie within 32767 of zero, the end test can compare plain machine
    // integers. The index goes at most one step past b, so it remains well inside the wider range
    // used to read it back.
    const bool integers =
        alg_sum_small_integer(a, kSuStepLimit + 1, &ia) && alg_sum_small_integer(b, kSuStepLimit + 1, &ib) && alg_sum_small_integer(s, kSuStepLimit + 1, &is);
    alg_expr_node* sum = alg_zero();
    alg_expr_node* i = alg_copy(a);
    long guard = 0;
    for (;;) {
        CASBreakCheck0();
        bool more;
        if (integers) {
            long iv = 0;
            alg_sum_small_integer(i, 1 << 30, &iv);
            more = is >= 1 ? iv <= ib : iv >= ib;
        } else {
            // The difference is taken in the direction of the step, so it falls towards zero as i
            // approaches b; zero still counts, which includes the last term at b.
            alg_expr_node* r = stepSign ? alg_expression_minus_expression(alg_copy(stepSign > 0 ? b : i),
                                                                          alg_copy(stepSign > 0 ? i : b))
                                        : alg_expression_divided_by_expression(
                                              alg_expression_minus_expression(alg_copy(b), alg_copy(i)), alg_copy(s));
            r = alg_approximate(r);
            more = r && (r->tag == TAG_REAL || r->tag == TAG_INTEGER) && alg_numeric_sign(r) >= 0;
            alg_delete(r);
        }
        // The guard counts terms and gives up after 32766 of them; the partial sum is then
        // dropped, as it would not be the value of the whole sum.
        if (!more || ++guard > kSuLongestSum) break;
        alg_expr_node* term = apply_safe_subst(alg_copy(f), n, i);
        sum = su_plus(sum, alg_evaluate(term));
        if (sum->tag == TAG_ERROR) break;
        i = su_plus(i, alg_copy(s));
    }
    alg_delete(i);
    if (guard > kSuLongestSum) {
        alg_delete(sum);
        return alg_failure_marker();
    }
    if (sum->tag != TAG_ERROR) *status = 0;
    return sum;
}

// Returns 1 when a pole of f falls on an index of the sum, 0 when none is found and 2 when solving
// for the poles ended in an error. Bounds that are not plain numbers or infinities give 0, because
// a pole cannot be placed against them.
int alg_has_integer_singularity_between(const alg_expr_node* f, const alg_expr_node* n, const alg_expr_node* a,
                                        const alg_expr_node* b) {
    auto numberLike = [](const alg_expr_node* e) {
        return alg_limit_is_infinity(e) || e->tag == TAG_INTEGER || e->tag == TAG_REAL || e->tag == TAG_RATIONAL;
    };
    if (!numberLike(a) || !numberLike(b)) return 0;
    alg_expr_node* num = nullptr;
    alg_expr_node* den = nullptr;
    // Bringing f over a common denominator first gathers the poles of all its terms into one
    // equation.
    alg_extract_numerator_denominator(alg_comden(alg_copy(f)), &num, &den);
    alg_delete(num);
    if (!den || !alg_contains_var(den, n)) {
        alg_delete(den);
        return 0;
    }
    alg_expr_node* S = alg_solve(den, n);
    if (S && S->tag == TAG_ERROR) {
        alg_delete(S);
        return 2;
    }
    int found = 0;
    for (int i = 1; S && S->tag == TAG_LIST && i <= S->count && !found; ++i) {
        CASBreakCheck0();
        const alg_expr_node* eq = alg_operand(S, i);
        if (eq->tag != TAG_EQUAL || eq->count != 2 || !alg_are_same(eq->first, n)) continue;
        const alg_expr_node* r = alg_operand(eq, 2);
        alg_expr_node* d = alg_expression_minus_expression(alg_copy(r), alg_copy(a));
        // Only roots a whole distance from a are hit by the index: 1/(2n-1) has its root at 1/2,
        // which a sum from 1 steps over.
        const bool onGrid = d->tag == TAG_INTEGER;
        alg_delete(d);
        if (!onGrid) continue;
        const int ca = alg_extended_numeric_compare(r, a);
        const int cb = alg_extended_numeric_compare(r, b);
        // The comparison yields 0 for equal, 1 for greater and 2 for less, so this asks for a <= r
        // <= b. For 1/(n-3) from 1 to 10 the root 3 gives 1 and 2 and is reported; from 4 to 10 it
        // lies below a and is ignored.
        if ((ca == 0 || ca == 1) && (cb == 0 || cb == 2)) found = 1;
    }
    alg_delete(S);
    return found;
}

// Accepts numbers, symbols, constants and infinity, and sums, products and powers whose operands
// all pass the same test; a single other node anywhere inside makes the bound unusable.
int alg_good_sum_type(const alg_expr_node* e) {
    if (!e) return 0;
    switch (e->tag) {
    case TAG_INTEGER:
    case TAG_REAL:
    case TAG_RATIONAL:
    case TAG_SYMBOL:
    case TAG_PI:
    case TAG_E:
    case TAG_INFINITY: return 1;
    case TAG_PLUS:
    case TAG_TIMES:
    case TAG_POWER:
        for (int i = 1; i <= e->count; ++i)
            if (!alg_good_sum_type(alg_operand(e, i))) return 0;
        return 1;
    default: return 0;
    }
}

// Returns 0 for usable bounds and otherwise 43, the error number the sum command raises for bad
// operands.
int alg_sum_bad_limits(const alg_expr_node* a, const alg_expr_node* b) {
    return alg_good_sum_type(a) && alg_good_sum_type(b) ? 0 : 43;
}

// Replaces reversed bounds by the range between them and returns 1, which tells the caller to
// negate the sum. It returns 0 when the order was right and -1 when the range is empty: 5 and 2
// become 3 and 4, while 3 and 2 become 3 and 2 again, still reversed. Both pointers may be
// replaced, so earlier copies of them go stale.
int alg_sum_order_bounds(alg_expr_node** a, alg_expr_node** b) {
    int order = 0;
    const bool aInf = alg_limit_is_infinity(*a), bInf = alg_limit_is_infinity(*b);
    if ((su_plus_infinity(*a) && !su_plus_infinity(*b)) || (su_minus_infinity(*b) && !su_minus_infinity(*a)) ||
        (!aInf && !bInf && alg_extended_numeric_compare(*a, *b) == 1)) {
        // Both new bounds are built before the old ones are deleted, since each is made from the
        // other's old value.
        alg_expr_node* na = su_plus(alg_copy(*b), alg_one());
        alg_expr_node* nb = alg_expression_minus_expression(alg_copy(*a), alg_one());
        alg_delete(*a);
        alg_delete(*b);
        *a = na;
        *b = nb;
        if (!alg_limit_is_infinity(*a) && !alg_limit_is_infinity(*b) && alg_extended_numeric_compare(*a, *b) == 1)
            return -1;
        order = 1;
    }
    if (!alg_limit_is_infinity(*a) && !alg_limit_is_infinity(*b)) {
        alg_expr_node* d = alg_expression_minus_expression(alg_copy(*b), alg_copy(*a));
        // Pulls b down to the last index actually reached: from 1 to 7/2 the difference 5/2 floors
        // to 2, and b becomes 3. Closed forms are evaluated at b, so a bound off the grid would
        // give them a wrong end point. Symbolic differences are left alone.
        if (!alg_type_is_present2(d, TAG_SYMBOL, TAG_STRING) && d->tag != TAG_INTEGER) {
            if (alg_expr_node* whole = alg_sum_floor(d)) {
                alg_delete(*b);
                *b = su_plus(alg_copy(*a), whole);
            }
        }
        alg_delete(d);
    }
    return order;
}

// Merges only those terms of a sum whose denominators are equal, so 1/n + 2/n + 3 becomes 3 + 3/n
// while unrelated denominators stay apart. Takes over e and returns either e itself or a new tree.
alg_expr_node* alg_partial_comden(alg_expr_node* e) {
    if (!e || e->tag != TAG_PLUS) return e;
    alg_expr_node* plain = alg_create_tagged(TAG_PLUS, 0);
    std::vector<alg_expr_node*> dens;
    std::vector<alg_expr_node*> nums;
    std::vector<int> counts;
    for (int i = 1; i <= e->count; ++i) {
        alg_expr_node* num = nullptr;
        alg_expr_node* den = nullptr;
        alg_extract_numerator_denominator(alg_copy(alg_operand(e, i)), &num, &den);
        // Terms with a numeric denominator are set aside as they are; merging them would gain
        // nothing.
        if (!den || alg_is_number(den)) {
            alg_delete(num);
            alg_delete(den);
            alg_append(plain, alg_copy(alg_operand(e, i)));
            continue;
        }
        // Entries with the same position in the three vectors belong together, and at ==
        // dens.size() means this denominator is new.
        size_t at = dens.size();
        for (size_t j = 0; j < dens.size(); ++j)
            if (alg_are_same(dens[j], den)) at = j;
        if (at < dens.size()) {
            nums[at] = alg_create_binary(TAG_PLUS, nums[at], num);
            ++counts[at];
            alg_delete(den);
        } else {
            dens.push_back(den);
            nums.push_back(num);
            counts.push_back(1);
        }
    }
    bool grouped = false;
    for (int c : counts) grouped = grouped || c > 1;
    // Without a shared denominator the original tree is returned unchanged, and everything
    // gathered so far must be freed.
    if (!grouped) {
        alg_delete(plain);
        for (alg_expr_node* d : dens) alg_delete(d);
        for (alg_expr_node* m : nums) alg_delete(m);
        return e;
    }
    alg_delete(e);
    for (size_t j = 0; j < dens.size(); ++j)
        alg_append(plain, alg_create_binary(TAG_DIVIDE, alg_evaluate(nums[j]), dens[j]));
    return alg_evaluate(plain);
}

namespace {

// The binomial shortcut: f = c*nCr(b, n)*z^n summed from a to b. Only for
// a lower bound that is an integer below 32768; any other bound skips it.
alg_expr_node* su_binomial(const alg_expr_node* f, const alg_expr_node* n, const alg_expr_node* a,
                           const alg_expr_node* b) {
    long ia = 0;
    if (!alg_sum_small_integer(a, kSuStepLimit + 1, &ia) || ia < 0) return nullptr;
    // Dividing f by nCr(b, n) should leave c*z^n; if an nCr is still present, the term does not
    // have this shape.
    alg_expr_node* ncr = alg_create_binary(TAG_NCR, alg_copy(b), alg_copy(n));
    alg_expr_node* c = alg_expand(alg_expression_divided_by_expression(alg_copy(f), ncr));
    if (!c || c->tag == TAG_ERROR || alg_type_is_present(c, TAG_NCR)) {
        alg_delete(c);
        return nullptr;
    }
    // c z^n nCr(b, n) sums to c (1 + z)^b by the binomial theorem; z = -1
    // is left to the other methods (0^b is not 1 at b = 0).
    alg_expr_node* base = alg_two();
    if (alg_contains_var(c, n)) {
        alg_expr_node* k = nullptr;
        alg_expr_node* z = nullptr;
        int degree = 0;
        const bool geometric = alg_geometric_term(c, n, &k, &degree, &z);
        alg_delete(c);
        // base starts at 2, which is 1 + z for z = 1, the case where c is free of n. Otherwise z -
        // 1 is added: z = 3 gives 4, so nCr(b, n)*3^n from 0 sums to 4^b. A remaining power of n,
        // seen as a nonzero degree, is refused.
        if (geometric) base = alg_expression_plus_expression(base, alg_expression_minus_expression(z, alg_one()));
        if (!geometric || degree || alg_is_numeric_zero(base)) {
            alg_delete(base);
            alg_delete(k);
            return nullptr;
        }
        c = k;
    }
    alg_expr_node* whole = alg_expression_times_expression(c, alg_expression_to_power(base, alg_copy(b)));
    // The theorem covers the sum from 0, so for a larger start the terms 0 to a-1 are added
    // directly and subtracted. Starting at 1, the example becomes 4^b - 1.
    if (ia == 0) return whole;
    unsigned status = 0;
    alg_expr_node* head = alg_try_definite_sum(alg_copy(f), alg_copy(n), alg_zero(), alg_from_long(ia - 1), &status);
    if (status) {
        alg_delete(head);
        alg_delete(whole);
        return nullptr;
    }
    return alg_expression_minus_expression(whole, head);
}

} // namespace

// Takes over f, n, a and b. The methods run in a fixed order: short direct sum, known series or
// binomial form, pole check, antidifference, and finally the direct walk for longer ranges.
// exponential tells it that the terms were rewritten from sines and cosines, so the closed form
// needs complex expansion.
alg_expr_node* alg_sum(alg_expr_node* f, alg_expr_node* n, alg_expr_node* a, alg_expr_node* b, unsigned* status,
                       int exponential) {
    *status = 1;
    // Replacing (-1)^(2n) relies on n being an integer, which holds only when the sum starts from
    // one.
    if (a->tag == TAG_INTEGER && alg_contains_var(f, n)) {
        bool changed = false;
        f = su_even_sign_powers(f, n, &changed);
        if (changed) {
            // The rewrite changes operands in place without evaluating their parents, so the marks
            // of finished evaluation must go before the tree is evaluated again.
            f->flags = static_cast<uint8_t>(f->flags & ~ALG_FINAL);
            f = alg_evaluate(alg_reset_all_evalated(f));
        }
    }
    long ia = 0, ib = 0;
    if (alg_sum_small_integer(a, kSuByte, &ia) && alg_sum_small_integer(b, kSuByte, &ib) && ib - ia <= kSuDirectTerms)
        return alg_try_definite_sum(f, n, a, b, status);
    alg_expr_node* V = nullptr;
    if (su_plus_infinity(b)) {
        unsigned code = 0;
        alg_expr_node* left = nullptr;
        // A known series may cover only part of the terms: left then holds the rest, which becomes
        // the new f, while V keeps the value already found and must be added to whatever the later
        // methods give.
        alg_expr_node* r = alg_find_special_sum_function(f, n, a, &code, &left, 1);
        if (r && code) {
            if (!left) {
                su_free4(f, n, a, b);
                *status = 0;
                return r;
            }
            V = r;
            alg_delete(f);
            f = left;
        } else {
            alg_delete(r);
            alg_delete(left);
        }
    } else if (alg_expr_node* r = su_binomial(f, n, a, b)) {
        su_free4(f, n, a, b);
        *status = 0;
        return r;
    }
    // This has to come before the antidifference, which could telescope across a pole and give a
    // finite value for a sum with an undefined term.
    const int singular = alg_has_integer_singularity_between(f, n, a, b);
    if (singular) {
        su_free4(f, n, a, b);
        alg_delete(V);
        return singular == 2 ? alg_create_error_node(1) : alg_failure_marker();
    }
    unsigned s = 0;
    alg_expr_node* S = nullptr;
    // S is an antidifference with S(n) - S(n-1) = f(n), looked for in order of cost: polynomial,
    // geometric, then Gosper's method, the only one of the three that sets s.
    if (alg_is_polynomial(f, n))
        S = alg_sum_poly(alg_copy(f), n, n);
    else if (!(S = alg_geometric_indefinite_sum(f, n)))
        S = alg_gosper_sum(alg_copy(f), n, &s);
    alg_expr_node* result = nullptr;
    if (!s && S && S->tag != TAG_ERROR) {
        alg_expr_node* L = nullptr;
        alg_expr_node* K = nullptr;
        // The sum is S(b) - S(a-1) + K with K = 0. For a = 0 it uses S(0) and puts the first term
        // f(0) in K, so S is not needed at -1. For f = n, S is n(n+1)/2, and both S(0) and f(0)
        // are 0, leaving b(b+1)/2.
        if (alg_is_numeric_zero(a)) {
            L = alg_zero();
            K = alg_sum_term_at(f, n, a);
        } else {
            L = alg_expression_minus_expression(alg_copy(a), alg_one());
            K = alg_zero();
        }
        if (V) K = su_plus(K, alg_copy(V));
        if (alg_is_real_infinity(S)) {
            result = S;
            S = nullptr;
            alg_delete(K);
        } else {
            if (exponential || alg_type_is_present(S, TAG_IMAGINARY))
                S = ex_cleaner_complex_expand(alg_remove_inert(S));
            alg_expr_node* atL = alg_sum_value_at(S, n, L, 1);
            // The limit rules may not settle r^n times powers of n for a
            // negative or complex r, though the sum converges.
            alg_expr_node* atB = !atL ? nullptr
                                 : su_plus_infinity(b) && alg_geometric_sum_vanishes_at_infinity(f, n)
                                     ? alg_zero()
                                     : alg_sum_value_at(S, n, b, -1);
            if (atL && atB) {
                result = alg_comden(alg_expand(su_plus(alg_expression_minus_expression(atB, atL), K)));
                // Gosper's antidifferences of factorial terms share their
                // factorials: the expanded numerator (k·(k+t)! + t·(k+t)! +
                // (k+t)!) factored.
                if (alg_type_is_present(result, TAG_FACTORIAL)) {
                    alg_expr_node* c = alg_simplify_factor(alg_copy(result));
                    // The factored form is kept only when it is the smaller tree; the swap leaves
                    // the loser in c to be deleted.
                    if (alg_weighted_nodecount(c) < alg_weighted_nodecount(result)) std::swap(c, result);
                    alg_delete(c);
                }
            } else {
                alg_delete(atL);
                alg_delete(atB);
                alg_delete(K);
            }
        }
        alg_delete(L);
    }
    const bool broke = s == 1 && alg_contains_error_number(S, 1);
    alg_delete(S);
    if (result) {
        su_free4(f, n, a, b);
        alg_delete(V);
        *status = 0;
        return result;
    }
    // Error 1 from Gosper's method ends the whole computation instead of letting the direct walk
    // start.
    if (broke) {
        su_free4(f, n, a, b);
        alg_delete(V);
        return alg_create_error_node(1);
    }
    // The last resort accepts only bounds a whole number apart, so for an infinite bound it
    // returns a failure marker and leaves status at 1. V is added on success and freed otherwise.
    alg_expr_node* direct = alg_try_definite_sum(f, n, a, b, status);
    if (!*status && V)
        direct = su_plus(direct, V);
    else
        alg_delete(V);
    return direct;
}

namespace {

bool su_is_relation(const alg_expr_node* e) {
    return e && ((e->tag >= TAG_EQUAL && e->tag <= TAG_GREATER_EQUAL) || e->tag == TAG_NOT_EQUAL);
}

} // namespace

// The limit of the term f (borrowed) as n tends to +infinity where it is a
// real number or a signed infinity; null otherwise.
alg_expr_node* su_term_limit(const alg_expr_node* f, const alg_expr_node* n) {
    // The limit is requested through an ordinary limit node, built in the operand order term,
    // variable, point.
    alg_expr_node* node = alg_create_tagged(TAG_LIM, 0);
    alg_append(node, alg_copy(f));
    alg_append(node, alg_copy(n));
    alg_append(node, alg_infinity());
    alg_expr_node* l = alg_limit_main(node);
    if (l && (alg_is_infinity(l) || alg_is_minus_infinity(l))) return l;
    // A symbol in the limit leaves its sign open, so nothing could be said about divergence;
    // unresolved, complex or partly infinite results are refused as well.
    if (!l || alg_type_is_present3(l, TAG_LIM, TAG_ERROR, TAG_INFINITY) || alg_contains_var(l, n) ||
        alg_is_explicitly_complex(l) || alg_type_is_present(l, TAG_SYMBOL)) {
        alg_delete(l);
        return nullptr;
    }
    return l;
}

// f (borrowed) with each power b^(-c*n) of a positive number b and a
// negative number -c written (1/b)^(c*n), the form the known series read:
// 1/(2^n*n) is ln(2) as (1/2)^n/n is. *changed tells whether one was.
alg_expr_node* su_reciprocal_bases(const alg_expr_node* f, const alg_expr_node* n, bool* changed) {
    // Always returns a new tree, also when nothing matched, so the caller frees the result
    // whatever *changed says.
    if (alg_is_leaf(f) || !alg_contains_var(f, n)) return alg_copy(f);
    if (f->tag == TAG_POWER && f->count == 2 && (f->first->tag == TAG_INTEGER || f->first->tag == TAG_RATIONAL) &&
        !alg_is_numeric_zero(f->first) && !alg_is_numeric_one(f->first)) {
        const alg_expr_node* e = alg_operand(f, 2);
        const alg_expr_node* c = e->tag == TAG_TIMES && e->count == 2 ? e->first : nullptr;
        const bool whole = c && c->tag == TAG_INTEGER && alg_are_same(alg_operand(e, 2), n);
        // b^(-k*n) = (b^-k)^n for a whole k, of any sign of b; else b > 0.
        if (c && (c->tag == TAG_INTEGER || c->tag == TAG_RATIONAL) && alg_numeric_is_minus(c) &&
            (whole || alg_numeric_sign(f->first) == 1)) {
            *changed = true;
            // With a whole factor the constant moves into the base: 2^(-3*n) becomes (1/8)^n.
            // Other factors keep the exponent and invert the base, so 2^(-1/2*n) becomes
            // (1/2)^(1/2*n), which is valid only for a positive base.
            if (whole)
                return alg_create_binary_nonnumber(TAG_POWER, alg_expression_to_power(alg_copy(f->first), alg_copy(c)),
                                                   alg_copy(n));
            alg_expr_node* base = alg_expression_divided_by_expression(alg_one(), alg_copy(f->first));
            return alg_create_binary_nonnumber(
                TAG_POWER, base, alg_expression_times_expression(alg_minus_one(), alg_copy(e)));
        }
    }
    alg_expr_node* r = alg_copy(f);
    for (int i = 1; i <= r->count; ++i) {
        alg_expr_node** slot = rw_slot(r, i);
        alg_expr_node* u = su_reciprocal_bases(*slot, n, changed);
        alg_delete(*slot);
        *slot = u;
    }
    return r;
}

// What the rules leave of a sum from the integer a to +infinity (f, n, a
// borrowed): the sum of f(n + a) from 0, where the known series are
// written (the terms (-1)^(n+1)/(2n-1) from 1 are (-1)^n/(2n+1) from 0),
// then the test of the terms: terms that tend to a number other than 0 or
// to an infinity make the sum diverge to the infinity of their sign (n/(n+1)
// and sqrt(n) stayed unevaluated). Null where neither decides.
alg_expr_node* su_infinite_sum_fallbacks(const alg_expr_node* f, const alg_expr_node* n, const alg_expr_node* a) {
    if (a->tag != TAG_INTEGER || !alg_contains_var(f, n)) return nullptr;
    OwnedNode infinity(alg_infinity());
    // A term undefined at some index rules out each of the steps below, including the verdict of
    // divergence.
    if (alg_has_integer_singularity_between(f, n, a, infinity.get())) return nullptr;
    {
        bool changed = false;
        alg_expr_node* g = su_reciprocal_bases(f, n, &changed);
        if (changed) {
            unsigned status = 0;
            // alg_sum takes over g, and it does not call this routine, so these retries cannot
            // recurse without end.
            alg_expr_node* r = alg_sum(g, alg_copy(n), alg_copy(a), alg_infinity(), &status, 0);
            if (!status && !alg_sum_is_failure(r) && r && r->tag != TAG_ERROR) return r;
            alg_delete(r);
        } else {
            alg_delete(g);
        }
    }
    if (!alg_is_numeric_zero(a)) {
        // Replacing n by n + a moves the first term to index 0: 1/(n+2) from 3 is tried as 1/(n+5)
        // from 0.
        alg_expr_node* at = alg_expression_plus_expression(alg_copy(n), alg_copy(a));
        alg_expr_node* g = alg_copy(f);
        alg_simple_subst_and_eval(&g, n, at);
        alg_delete(at);
        unsigned status = 0;
        alg_expr_node* r = alg_sum(g, alg_copy(n), alg_zero(), alg_infinity(), &status, 0);
        if (!status && !alg_sum_is_failure(r) && r && r->tag != TAG_ERROR) return r;
        alg_delete(r);
    }
    // Terms of (n+1)/n tend to 1, so their sum is +infinity. A limit of 0, as for 1/n, proves
    // neither convergence nor divergence and gives null.
    OwnedNode l(su_term_limit(f, n));
    if (!l) return nullptr;
    if (alg_is_infinity(l.get())) return alg_infinity();
    if (alg_is_minus_infinity(l.get())) return alg_minus_infinity();
    // The sign is read from a decimal value, since the limit may be an expression such as sqrt(2)
    // - 2, but the test for zero uses the exact limit.
    OwnedNode v(alg_approximate(alg_copy(l.get())));
    if (!v || (v->tag != TAG_INTEGER && v->tag != TAG_RATIONAL && v->tag != TAG_REAL) || alg_is_numeric_zero(l.get()))
        return nullptr;
    const int sign = alg_numeric_sign(v.get());
    if (sign == 1) return alg_infinity();
    if (sign == -1) return alg_minus_infinity();
    return nullptr;
}

alg_expr_node* alg_sum_top(alg_expr_node* node) { return alg_sum_main(node); }

// Takes over node, whose operands are the term, the index, the two bounds and an optional step.
// Returning node itself means that the sum stays unevaluated; other results are new trees, and
// node is deleted before they are returned.
alg_expr_node* alg_sum_main(alg_expr_node* node) {
    if (node->count < 4 || node->count > 5) return alg_make_error_expression(node, 45);
    if (alg_operand(node, 2)->tag != TAG_SYMBOL) return alg_make_error_expression(node, 43);
    if (basic_general_simplify(&node)) return node;
    if (su_is_relation(node->first)) return alg_make_error_expression(node, 43);
    if (alg_member_has_type(node, TAG_LIST)) return alg_distribute_lists(node, TAG_LIST);
    if (alg_member_has_type(node, TAG_MATRIX)) return alg_make_error_expression(node, 43);
    if (flag_unevaluated_functions(&node)) return node;
    if (node->count == 5) {
        // A step other than 1 is only ever added term by term, without closed forms or reordered
        // bounds. A step of 1 is dropped, and the node continues as an ordinary sum.
        if (!alg_is_numeric_one(alg_operand(node, 5))) {
            unsigned status = 0;
            alg_expr_node* r = alg_try_definite_sum_with_step(
                alg_copy(node->first), alg_copy(alg_operand(node, 2)), alg_copy(alg_operand(node, 3)),
                alg_copy(alg_operand(node, 4)), alg_copy(alg_operand(node, 5)), &status);
            if (status || alg_sum_is_failure(r)) {
                // Error number 1 is passed on to the caller; other failures just leave the sum as
                // it stands.
                if (r && r->tag == TAG_ERROR && alg_contains_error_number(r, 1)) {
                    alg_delete(node);
                    return r;
                }
                alg_delete(r);
                return node;
            }
            alg_delete(node);
            return r;
        }
        alg_delete(alg_list_pop_last(node));
    }
    alg_expr_node* a = alg_exact(alg_copy(alg_operand(node, 3)));
    alg_expr_node* b = alg_exact(alg_copy(alg_operand(node, 4)));
    // Captured by reference because ordering the bounds replaces a and b; the trees current at the
    // return are the ones to free.
    ScopedRestore release([&] {
        alg_delete(a);
        alg_delete(b);
    });
    if (alg_sum_same_infinite_bounds(a, b)) {
        // With both bounds at the same infinity only a term of zero has a value, namely 0.
        if (!alg_is_numeric_zero(node->first)) return node;
        alg_delete(node);
        return alg_zero();
    }
    if (alg_sum_bad_limits(a, b)) {
        if (alg_get_graph_calc_ok()) return node;
        return alg_make_error_expression(node, 43);
    }
    const int order = alg_sum_order_bounds(&a, &b);
    if (order < 0) {
        alg_delete(node);
        return alg_zero();
    }
    const bool negate = order > 0;
    // n points into node, so node must live until the last use of n in the fallbacks below.
    const alg_expr_node* n = alg_operand(node, 2);
    unsigned status = 0;
    alg_expr_node* r = alg_sum(alg_copy(node->first), alg_copy(n), alg_copy(a), alg_copy(b), &status, 0);
    // Sums of sines and cosines are retried as exponentials, which the geometric rules can handle,
    // but only after the plain attempt failed for a reason other than error number 1.
    if ((status || alg_sum_is_failure(r)) && alg_type_is_present2(node->first, TAG_SIN, TAG_COS) &&
        !(r && alg_contains_error_number(r, 1))) {
        alg_delete(r);
        // The exponential form needs complex values on the way, also in
        // real mode; a result that stays complex there is refused.
        const int complexMode = get_complex_result_ok();
        set_complex_result_ok(1);
        {
            // The inner scope restores the complex mode before the result is judged, so the
            // setting does not leak past this attempt.
            ScopedRestore restoreMode([complexMode] { set_complex_result_ok(complexMode); });
            alg_expr_node* g = alg_make_inert_numbers(alg_evaluate(alg_trig_to_exp(alg_copy(node->first))));
            r = alg_sum(g, alg_copy(n), alg_copy(a), alg_copy(b), &status, 1);
            if (!status && !alg_sum_is_failure(r)) r = ex_cleaner_complex_expand(alg_remove_inert(r));
        }
        if (!status && !complexMode && alg_is_explicitly_complex(r)) {
            alg_delete(r);
            return node;
        }
    }
    if (status || alg_sum_is_failure(r)) {
        if (r && r->tag == TAG_ERROR) {
            alg_delete(node);
            return r;
        }
        alg_delete(r);
        r = su_plus_infinity(b) ? su_infinite_sum_fallbacks(node->first, n, a) : nullptr;
        if (!r) return node;
    }
    alg_delete(node);
    // The result is tidied before the sign of reversed bounds is applied: n from 5 to 2 is summed
    // as 3 + 4 = 7 and returned as -7.
    r = alg_partial_comden(r);
    return negate ? alg_expression_times_expression(alg_minus_one(), r) : r;
}

// Tests the range before converting, so *v is written only for an integer strictly between -limit
// and limit; on false it keeps its old value. With limit 256, 255 passes and 256 does not. A null
// tree is simply not a small integer.
bool alg_sum_small_integer(const alg_expr_node* e, int limit, long* v) {
    if (!e || e->tag != TAG_INTEGER) return false;
    alg_expr_node* hi = alg_from_long(limit);
    alg_expr_node* lo = alg_from_long(-limit);
    const bool inside = alg_extended_numeric_compare(e, hi) == 2 && alg_extended_numeric_compare(e, lo) == 1;
    alg_delete(hi);
    alg_delete(lo);
    if (!inside) return false;
    *v = alg_integer_value(e);
    return true;
}
