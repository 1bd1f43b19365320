/*
 * Finds where an integrand may break inside its integration interval. Expressions that vanish at
 * possible breaks are gathered into one product: denominators, cosines standing for tangents,
 * boundaries of piecewise conditions, and arguments of delta, step, sign and absolute value nodes.
 * Each factor is then solved for the variable, solution families with an integer parameter are
 * listed member by member, and the roots are filtered against the bounds. Tests run on decimals
 * while the points handed back stay exact. Null means no point, and a solver failure comes back as
 * an error node that the caller owns. A separate walk tells whether a domain condition of the
 * integrand repeats periodically.
 */
#include "cas/calculus/DiscontinuityChecks.h"

#include <cstdint>
#include <initializer_list>

#include "cas/algebra/Builders.h"
#include "cas/algebra/EquationToExpression.h"
#include "cas/algebra/Expansion.h"
#include "cas/algebra/ExpressionCompare.h"
#include "cas/algebra/NumeratorDenominator.h"
#include "cas/algebra/Relations.h"
#include "cas/algebra/SignTests.h"
#include "cas/algebra/TrigSimplify.h"
#include "cas/calculus/IntegrateEngine.h"
#include "cas/calculus/LimitEngine.h"
#include "cas/kernel/AlgebraSystem.h"
#include "cas/kernel/Approximation.h"
#include "cas/kernel/BcdReals.h"
#include "cas/kernel/BigInt.h"
#include "cas/kernel/Compare.h"
#include "cas/kernel/Constants.h"
#include "cas/kernel/ErrorFrames.h"
#include "cas/kernel/Evaluator.h"
#include "cas/kernel/Modes.h"
#include "cas/kernel/Nodes.h"
#include "cas/kernel/NumberTower.h"
#include "cas/kernel/ScopedRestore.h"
#include "cas/kernel/Tags.h"
#include "cas/kernel/TreeQueries.h"
#include "cas/linalg/ListOps.h"
#include "cas/linalg/ListSorting.h"
#include "cas/solve/FactorLite.h"
#include "cas/solve/Inequalities.h"
#include "cas/solve/Solve.h"
#include "cas/solve/SystemUnknowns.h"
#include "numbers/Cal.h"
#include "numbers/Primitives.h"

namespace {

// Default number of family members listed when the caller passes no positive limit.
constexpr int kDcStepBudget = 1000;
// A walk along a family in one direction ends after this many members outside the interval,
// counted in total and not in a row.
constexpr int kDcMissesPerDirection = 10;
// Node count from which an integrand with lifted square roots is no longer expanded and factored,
// since expansion could make it far larger.
constexpr int kDcLiftGuard = 130;
// Parameters are stepped as 32-bit counts; past this the family is too
// long to list whatever the budget.
constexpr int32_t kDcParameterReach = 1000000000;

// e (consumed) joins the candidate product.
void dc_multiply_in(alg_expr_node** factor, alg_expr_node* e) {
    // The product starts as 1, so the first real candidate replaces that 1 instead of being
    // multiplied by it. Adding x-2 to 1 gives x-2; adding x+1 after that gives the product
    // (x-2)·(x+1).
    if (!*factor || alg_is_numeric_one(*factor)) {
        alg_delete(*factor);
        *factor = e;
    } else if ((*factor)->tag == TAG_TIMES) {
        alg_append(*factor, e);
    } else {
        *factor = alg_create_binary(TAG_TIMES, *factor, e);
    }
}

// Both parts of e become candidates, because a function of a quotient can jump where the numerator
// vanishes and is undefined where the denominator does. For (x-1)/(x-2) the product gains x-1 and
// x-2. e is only read; the parts come from a copy.
void dc_num_denom_in(alg_expr_node** factor, const alg_expr_node* e) {
    alg_expr_node* num = nullptr;
    alg_expr_node* den = nullptr;
    alg_extract_num_denom(alg_copy(e), &num, &den);
    dc_multiply_in(factor, num);
    if (alg_is_numeric_one(den))
        alg_delete(den);
    else
        dc_multiply_in(factor, den);
}

// The null test lets callers pass an operand without checking it first. TAG_NOT_EQUAL is named
// apart from the range of the other relation tags.
bool dc_is_relation(const alg_expr_node* e) {
    return e && ((e->tag >= TAG_EQUAL && e->tag <= TAG_GREATER_EQUAL) || e->tag == TAG_NOT_EQUAL);
}

// The boundary of a condition: the difference of the sides of a relation,
// the product of the boundaries of and/or.
void dc_condition_boundary(const alg_expr_node* c, alg_expr_node** factor) {
    if (!c || alg_is_leaf(c)) return;
    if (c->tag == TAG_AND || c->tag == TAG_OR) {
        // Each part of the condition adds its own factor, so x>1 and x<3 contribute x-1 and x-3,
        // whichever way they are joined.
        for (int i = 1; i <= c->count; ++i) dc_condition_boundary(alg_operand(c, i), factor);
        return;
    }
    if (!dc_is_relation(c) || c->count != 2) return;
    alg_expr_node* r = alg_copy(c);
    // Order relations pass through the inequality evaluator first; = and ≠ are kept as written, so
    // that their two sides are still there to subtract.
    if (r->tag != TAG_EQUAL && r->tag != TAG_NOT_EQUAL) r = alg_apply_inequality(r);
    // The evaluator may hand back something that is no longer a two-sided relation. Such a result
    // has no sides to subtract, so it adds nothing.
    if (!dc_is_relation(r) || r->count != 2) {
        alg_delete(r);
        return;
    }
    alg_expr_node* a = nullptr;
    alg_expr_node* b = nullptr;
    alg_split_first_second(r, &a, &b);
    // The difference is zero exactly where the two sides meet: x<2 gives x-2, whose root 2 is
    // where the branch may change. The sides a and b are consumed here.
    dc_multiply_in(factor, alg_expression_minus_expression(a, b));
}

// A BCD real 9E999 of the sign given (the digit setter takes no sign:
// -9 was an error value, so no range from -infinity was searched).
alg_expr_node* dc_huge(int sign) {
    obcd v;
    Cal_setn_OBC(9, &v);
    Cal_shift_OBC(&v, 999);
    if (sign < 0) Cal_minus_OBC(&v);
    return exCreateReal(v);
}

// An infinity of known sign becomes ±9E999, so later comparisons can treat every such bound as an
// ordinary number. An infinity without a definite sign goes on to the approximation and may then
// fail the callers' test for a real. The result is a new node that the caller frees.
alg_expr_node* dc_approx_bound(const alg_expr_node* b) {
    if (alg_limit_is_infinity(b)) {
        const int s = alg_limit_sign_of(b);
        if (s == 1 || s == -1) return dc_huge(s);
    }
    const int saved = alg_get_obcd_mode();
    alg_set_obcd_mode(1);
    // The mode is global, so it is put back through a scope object and not by a plain call after
    // the return value is built.
    ScopedRestore restore([saved] { alg_set_obcd_mode(saved); });
    return alg_approximate(alg_copy(b));
}

bool dc_is_real(const alg_expr_node* e) { return e && (e->tag == TAG_REAL || e->tag == TAG_INTEGER); }

// 1 when v lies strictly between lo and hi.
bool dc_strictly_between(const alg_expr_node* v, const alg_expr_node* lo, const alg_expr_node* hi) {
    // The numeric comparison gives 1 for greater, 2 for less and 0 for equal, so a value equal to
    // either bound is outside.
    return dc_is_real(v) && alg_extended_numeric_compare(v, lo) == 1 && alg_extended_numeric_compare(v, hi) == 2;
}

// The zero-bound rule: 0 at a bound belongs inside when the bound was
// written as -0 on the lower side (or without a sign on the upper side),
// the reverse for swapped bounds.
bool dc_zero_at_bound(const alg_expr_node* v, const alg_expr_node* lo, const alg_expr_node* hi,
                      const alg_expr_node* lower, const alg_expr_node* upper, bool swapped) {
    // This only ever rescues the value zero. With bounds -0 and 5, zero equals the low end and
    // fails the strict test, but the minus on the lower bound lets it in.
    if (!alg_is_numeric_zero(v)) return false;
    const bool lowerMinus = alg_expression_is_minus(lower) != 0;
    const bool upperMinus = alg_expression_is_minus(upper) != 0;
    if (!swapped) return (alg_is_numeric_zero(lo) && lowerMinus) || (alg_is_numeric_zero(hi) && !upperMinus);
    return (alg_is_numeric_zero(lo) && !lowerMinus) || (alg_is_numeric_zero(hi) && upperMinus);
}

// Consumes e. Candidate points and parameter values pass through here before they are compared, so
// that they are all approximated under the same mode.
alg_expr_node* dc_approx_clean(alg_expr_node* e) {
    const int saved = alg_get_obcd_mode();
    alg_set_obcd_mode(1);
    ScopedRestore restore([saved] { alg_set_obcd_mode(saved); });
    return alg_clean_floats(alg_approximate(e));
}

// The parameter value for a solution d of the parameter: d truncated toward
// zero; false when d is not real. *huge is set when d is real but past what
// a step count can reach (the family then has more members than any budget).
bool dc_parameter(const alg_expr_node* solution, long* out, bool* huge) {
    // Only an equation "parameter = value" can be read. An error node or a bare expression counts
    // as no parameter.
    if (!solution || solution->tag != TAG_EQUAL || solution->count != 2) return false;
    alg_expr_node* d = dc_approx_clean(alg_copy(alg_operand(solution, 2)));
    bool ok = false;
    if (dc_is_real(d)) {
        int failed = 0;
        obcd v = alg_approx_value(d, &failed);
        if (!failed) {
            // A floor alone would round negatives away from zero, so they are first shifted up by
            // 1 - 1E-6. For -2.5 this gives -1.500001 and floor -2; for exactly -2 it gives
            // -1.000001 and floor -2 again, which is why the small amount is taken off.
            if (Cal_relat0(&v) == RLT) {
                obcd one;
                Cal_setn_OBC(1, &one);
                Cal_add_OBC(&v, &one);
                obcd eps;
                Cal_setn_OBC(1, &eps);
                Cal_shift_OBC(&eps, -6);
                Cal_sub_OBC(&v, &eps);
            }
            obcd f = real_floor(v);
            int32_t k = 0;
            // The conversion must succeed and the count must stay inside the reach; otherwise the
            // value is real but unusable, which is reported through *huge and not as a plain
            // failure.
            if (Cal_tolong_OBC(&f, &k) == 0 && k > -kDcParameterReach && k < kDcParameterReach) {
                *out = k;
                ok = true;
            } else {
                *huge = true;
            }
        }
    }
    alg_delete(d);
    return ok;
}

// The member of the family v for parameter value k, evaluated. v is copied, so one family can be
// expanded many times. The cast to 32 bits fits because starting counts stay below 1000000000 in
// size and the default budget adds at most 1000 steps.
alg_expr_node* dc_at(const alg_expr_node* v, const alg_expr_node* n, long k) {
    alg_expr_node* kk = alg_from_long(static_cast<int32_t>(k));
    alg_expr_node* r = apply_safe_subst(alg_copy(v), n, kk);
    alg_delete(kk);
    return alg_evaluate(r);
}

// Anything but a list, null included, counts as no solutions.
int dc_count(const alg_expr_node* s) { return s && s->tag == TAG_LIST ? s->count : 0; }

// Solutions of the parameter for v = bound, or the solver's error.
alg_expr_node* dc_solve_parameter(const alg_expr_node* v, const alg_expr_node* bound, const alg_expr_node* n) {
    // An infinite bound is never reached by a member, so the empty list stands for "no solution on
    // this side" and leads alg_discon_conn to its one-sided walk.
    if (alg_limit_is_infinity(bound)) return alg_create_tagged(TAG_LIST, 0);
    return alg_solve(alg_expression_minus_expression(alg_copy(v), alg_copy(bound)), n);
}

} // namespace

namespace {

// The points (consumed) in increasing order of their values, compared as
// decimals; null when one has no real value.
alg_expr_node* dc_sorted(alg_expr_node* points) {
    // Null and lists with fewer than two points are already in order and go back as they are.
    if (!points || points->count < 2) return points;
    // The sort works on two lists side by side, so a list of zeros of the same length is supplied
    // and thrown away afterwards.
    alg_expr_node* partner = alg_create_tagged(TAG_LIST, 0);
    for (int i = 0; i < points->count; ++i) alg_append(partner, alg_zero());
    alg_median_sort(&points, &partner);
    alg_delete(partner);
    if (!points || points->tag != TAG_LIST) {
        alg_delete(points);
        return nullptr;
    }
    return points;
}

} // namespace

// Adds cos(u) for each tan(u) in t, since a tangent has its poles at the zeros of that cosine.
// Subtrees without a tangent are skipped early. The walk goes on into the argument, so tan(tan(x))
// adds both cos(tan(x)) and cos(x).
void alg_tan_check(const alg_expr_node* t, alg_expr_node** factor) {
    if (!t || alg_is_leaf(t) || !alg_type_is_present(t, TAG_TAN)) return;
    if (t->tag == TAG_TAN) {
        alg_expr_node* c = alg_copy(t);
        c->tag = TAG_COS;
        dc_multiply_in(factor, c);
    }
    for (int i = 1; i <= t->count; ++i) alg_tan_check(alg_operand(t, i), factor);
}

// Collects the boundaries of the conditions of each piecewise node. Operands that are neither
// relations nor and/or are branch values and add nothing themselves, but the second loop still
// enters them to reach nested piecewise nodes.
void alg_piecewise_check(const alg_expr_node* t, alg_expr_node** factor) {
    if (!t || alg_is_leaf(t) || !alg_type_is_present(t, TAG_PIECEWISE)) return;
    if (t->tag == TAG_PIECEWISE)
        for (int i = 1; i <= t->count; ++i) {
            const alg_expr_node* c = alg_operand(t, i);
            if (dc_is_relation(c) || (c && (c->tag == TAG_AND || c->tag == TAG_OR))) dc_condition_boundary(c, factor);
        }
    for (int i = 1; i <= t->count; ++i) alg_piecewise_check(alg_operand(t, i), factor);
}

// Adds the argument, or argument minus 100, whose zero matters for certain selector pairs of a
// financial node. Other selectors add nothing, but their operands are still searched.
void alg_check_financial_discontinuous(const alg_expr_node* t, alg_expr_node** factor) {
    if (!t || alg_is_leaf(t) || !alg_type_is_present(t, TAG_FINCALC)) return;
    if (t->tag == TAG_FINCALC && t->count >= 3 && t->first->tag == TAG_INTEGER) {
        const alg_expr_node* args = alg_operand(t, 3);
        const int kind = alg_integer_value(t->first);
        const int sub = alg_operand(t, 2)->tag == TAG_INTEGER ? alg_integer_value(alg_operand(t, 2)) : 0;
        alg_expr_node* e = nullptr;
        if (kind == 4 && args->count >= 1)
            e = alg_copy(alg_operand(args, 1));
        else if (kind == 5 && sub == 1 && args->count >= 3)
            e = alg_expression_minus_expression(alg_copy(alg_operand(args, 3)), alg_num(100));
        else if (kind == 5 && sub == 2 && args->count >= 2)
            e = alg_copy(alg_operand(args, 2));
        // A purely numeric expression has no root to solve for, so it is freed instead of joining
        // the product.
        if (e && alg_type_is_present(e, TAG_SYMBOL))
            dc_multiply_in(factor, e);
        else
            alg_delete(e);
    }
    for (int i = 1; i <= t->count; ++i) alg_check_financial_discontinuous(alg_operand(t, i), factor);
}

// Adds the places where jump-like nodes change. It has no early exit by tag because it looks for
// several kinds of node at once, so the whole tree is walked.
void alg_delta_heaviside_check(const alg_expr_node* t, const alg_expr_node* x, alg_expr_node** factor) {
    if (!t || alg_is_leaf(t)) return;
    switch (t->tag) {
    case TAG_DELTA:
    case TAG_HEAVISIDE:
    case TAG_SIGNUM:
        if (t->count >= 1) dc_num_denom_in(factor, t->first);
        break;
    case TAG_ABS: dc_num_denom_in(factor, t); break;
    case TAG_POWER: {
        const alg_expr_node* k = alg_operand(t, 2);
        // A negative real exponent is a denominator in disguise: (x-3)^(-2) adds x-3. The base
        // must hold x, and complex exponents are left out because the sign test has no meaning for
        // them.
        if (alg_contains_var(t->first, x) && alg_is_number(k) && alg_numeric_sign(k) < 0 &&
            !alg_is_explicitly_complex(k))
            dc_num_denom_in(factor, t->first);
        break;
    }
    default: break;
    }
    for (int i = 1; i <= t->count; ++i) alg_delta_heaviside_check(alg_operand(t, i), x, factor);
}

// The narrower walk used before numeric integration: only delta arguments are collected, not
// steps, signs or absolute values.
void alg_delta_check(const alg_expr_node* t, alg_expr_node** factor) {
    if (!t || alg_is_leaf(t) || !alg_type_is_present(t, TAG_DELTA)) return;
    if (t->tag == TAG_DELTA && t->count >= 1) dc_num_denom_in(factor, t->first);
    for (int i = 1; i <= t->count; ++i) alg_delta_check(alg_operand(t, i), factor);
}

// Both results are new nodes owned by the caller. The bounds are not reordered here, so callers
// that need lo below hi must swap them themselves.
void alg_change_infinity(const alg_expr_node* lower, const alg_expr_node* upper, alg_expr_node** lo,
                         alg_expr_node** hi) {
    *lo = dc_approx_bound(lower);
    *hi = dc_approx_bound(upper);
}

// Expands a family v with one integer parameter into the members near the interval. v is consumed
// and the result replaces it: v itself when it can't be expanded, a bare value for one member, a
// list otherwise, an error node, or null when no start is found. *w, if given, is expanded with
// the same parameter values. Some members may lie outside the interval, so the caller must still
// filter.
alg_expr_node* alg_discon_conn(alg_expr_node* v, const alg_expr_node* lower, const alg_expr_node* upper,
                               alg_expr_node** w, int limit, bool* cut) {
    alg_expr_node* n = alg_find_system_unknown(v);
    if (!n) return v;
    ScopedRestore freeN([n] { alg_delete(n); });
    {
        alg_expr_node* zero = alg_zero();
        alg_expr_node* probe = apply_safe_subst(alg_copy(v), n, zero);
        alg_delete(zero);
        // Putting 0 for the first parameter shows whether a second one remains. A family with two
        // parameters can't be walked by one counter and is returned unchanged.
        const bool more = alg_type_is_present(probe, TAG_CONSTN);
        alg_delete(probe);
        if (more) return v;
    }
    const int budget = limit > 0 ? limit : kDcStepBudget;
    alg_expr_node* s1 = dc_solve_parameter(v, lower, n);
    if (s1 && s1->tag == TAG_ERROR) {
        alg_delete(v);
        return s1;
    }
    alg_expr_node* s2 = dc_solve_parameter(v, upper, n);
    if (s2 && s2->tag == TAG_ERROR) {
        alg_delete(s1);
        alg_delete(v);
        return s2;
    }
    const int c1 = dc_count(s1), c2 = dc_count(s2);
    long p1 = 0, p2 = 0;
    bool huge = false;
    const bool has1 = c1 == 1 && dc_parameter(s1->first, &p1, &huge);
    const bool has2 = c2 == 1 && dc_parameter(s2->first, &p2, &huge);
    alg_delete(s1);
    alg_delete(s2);
    // Only one solution per bound, or one bound with one solution and the other with none, gives a
    // clear range of counts. Other combinations leave the family as it is.
    if (!((c1 == 1 && c2 == 1) || (c1 == 1 && c2 == 0) || (c1 == 0 && c2 == 1))) return v;
    if (huge && cut) {
        // A bound whose parameter no count reaches: far more members than
        // the budget, none of which may be dropped silently.
        *cut = true;
        return v;
    }
    // The exact list is built from *w when there is one, otherwise from v itself.
    const alg_expr_node* companion = w && *w ? *w : v;
    alg_expr_node* values = alg_create_tagged(TAG_LIST, 0);
    alg_expr_node* exacts = alg_create_tagged(TAG_LIST, 0);
    // Both lists grow together with the same k, so entry j of one always belongs to entry j of the
    // other. The caller pairs them by index.
    auto add = [&](long k) {
        alg_append(values, dc_at(v, n, k));
        alg_append(exacts, dc_at(companion, n, k));
    };
    if (c1 == 1 && c2 == 1) {
        if (!has2 && !has1) {
            alg_delete(values);
            alg_delete(exacts);
            return v;
        }
        // With only one usable parameter there is no range to run over, so just that member is
        // listed.
        if (!has1 || !has2) {
            add(has2 ? p2 : p1);
        } else {
            // For the family pi·n between 1 and 10 the solutions 0.318 and 3.18 truncate to 0 and
            // 3, so 0, pi, 2pi and 3pi are listed. The 0 lies outside and is removed later by the
            // bound test.
            const long lo = p1 < p2 ? p1 : p2;
            const long hi = p1 < p2 ? p2 : p1;
            if (hi - lo - 1 > budget && cut) {
                alg_delete(values);
                alg_delete(exacts);
                *cut = true;
                return v;
            }
            // The smaller end, at most budget members strictly between, the
            // larger end.
            add(lo);
            for (long k = lo + 1, steps = 0; k < hi && steps < budget; ++k, ++steps) {
                CASBreakCheck0();
                add(k);
            }
            if (hi != lo) add(hi);
        }
    } else {
        const bool fromLower = c1 == 1;
        // The single solution is not usable as a count, so there is no place to start. v and *w
        // are both freed, and *w is nulled so that the caller can free it again without harm.
        if (!(fromLower ? has1 : has2)) {
            alg_delete(values);
            alg_delete(exacts);
            alg_delete(v);
            if (w) {
                alg_delete(*w);
                *w = nullptr;
            }
            return nullptr;
        }
        const long start = fromLower ? p1 : p2;
        alg_expr_node* lo = nullptr;
        alg_expr_node* hi = nullptr;
        alg_change_infinity(lower, upper, &lo, &hi);
        // The walk below tests "not less than lo and not greater than hi", which needs the two in
        // increasing order.
        if (alg_extended_numeric_compare(lo, hi) == 1) {
            alg_expr_node* t = lo;
            lo = hi;
            hi = t;
        }
        bool endless = false;
        // Goes upward first, then downward, each with its own misses and step count. Both
        // directions are needed because the family may rise or fall with its parameter.
        for (int dir = 1; dir >= -1 && !endless; dir -= 2) {
            int misses = 0;
            long steps = 0;
            // The downward walk starts one below start, so the starting member is not listed
            // twice.
            for (long k = dir > 0 ? start : start - 1; steps < budget && misses < kDcMissesPerDirection;
                 k += dir, ++steps) {
                CASBreakCheck0();
                alg_expr_node* a = dc_approx_clean(dc_at(v, n, k));
                // Members equal to a bound pass here; the strict test is left to the caller, which
                // also knows the rule for zero.
                const bool inside = dc_is_real(a) && alg_extended_numeric_compare(a, lo) != 2 &&
                                    alg_extended_numeric_compare(a, hi) != 1;
                alg_delete(a);
                if (inside)
                    add(k);
                else
                    ++misses;
            }
            // The budget ran out while members were still inside.
            if (cut && steps >= budget && misses < kDcMissesPerDirection) endless = true;
        }
        alg_delete(lo);
        alg_delete(hi);
        // An incomplete list would look like a complete one, so it is dropped, *cut is set and v
        // stays alive for the caller to free.
        if (endless) {
            alg_delete(values);
            alg_delete(exacts);
            *cut = true;
            return v;
        }
    }
    alg_delete(v);
    // A lone member is unwrapped, and *w likewise, so that the caller can treat it like an
    // ordinary single solution.
    if (values->count == 1) {
        alg_expr_node* one = alg_list_pop(values);
        alg_delete(values);
        if (w) {
            alg_delete(*w);
            *w = alg_list_pop(exacts);
        }
        alg_delete(exacts);
        return one;
    }
    if (w) {
        alg_delete(*w);
        *w = exacts;
    } else {
        alg_delete(exacts);
    }
    return values;
}

// Consumes a list of equations and keeps the right sides that lie inside the bounds, in exact
// form. The result is null for none, otherwise a list, sorted when it has two or more points.
// Solver errors and too-long families come back as error nodes, with everything else freed first.
alg_expr_node* alg_check_ans_between_bound(alg_expr_node* solutions, const alg_expr_node* lower,
                                           const alg_expr_node* upper, int limit) {
    alg_expr_node* lo = nullptr;
    alg_expr_node* hi = nullptr;
    alg_change_infinity(lower, upper, &lo, &hi);
    const bool swapped = alg_extended_numeric_compare(lo, hi) == 1;
    if (swapped) {
        alg_expr_node* t = lo;
        lo = hi;
        hi = t;
    }
    // The captures are by reference, so the nodes are freed correctly after the swap as well.
    ScopedRestore release([&] {
        alg_delete(lo);
        alg_delete(hi);
    });
    alg_expr_node* kept = alg_create_tagged(TAG_LIST, 0);
    for (int i = 1; solutions && solutions->tag == TAG_LIST && i <= solutions->count; ++i) {
        CASBreakCheck0();
        const alg_expr_node* eq = alg_operand(solutions, i);
        // Entries that are not equations with two sides carry no value to test and are passed
        // over.
        if (!eq || eq->tag != TAG_EQUAL || eq->count != 2) continue;
        alg_expr_node* v = alg_copy(alg_operand(eq, 2));
        // w keeps the exact form while v may be replaced by expanded members, so the points
        // returned are not rounded.
        alg_expr_node* w = alg_copy(v);
        if (alg_type_is_present(v, TAG_CONSTN)) {
            bool cut = false;
            v = alg_discon_conn(v, lower, upper, &w, limit, &cut);
            if (cut) {
                // More points than the budget lists: no value over the
                // interval can be trusted, so the caller gives up.
                alg_delete(v);
                alg_delete(w);
                alg_delete(kept);
                alg_delete(solutions);
                return alg_create_error_node(4);
            }
            // Null means the family gave no start for its walk; the remaining solutions are still
            // examined.
            if (!v) {
                alg_delete(w);
                continue;
            }
            if (v->tag == TAG_ERROR) {
                alg_delete(w);
                alg_delete(kept);
                alg_delete(solutions);
                return v;
            }
        }
        alg_expr_node* a = dc_approx_clean(alg_copy(v));
        // An error value inside the approximation ends the whole filter and becomes the result,
        // instead of being dropped as a point that merely lies outside.
        if (alg_contains_error_number(a, 1)) {
            alg_delete(v);
            alg_delete(w);
            alg_delete(kept);
            alg_delete(solutions);
            return a;
        }
        // The decimal decides and the exact form is stored, so a root such as pi/2 stays pi/2 in
        // the result.
        auto consider = [&](const alg_expr_node* value, const alg_expr_node* exact) {
            if (dc_strictly_between(value, lo, hi) || dc_zero_at_bound(value, lo, hi, lower, upper, swapped))
                alg_append(kept, alg_copy(exact));
        };
        // The lengths must agree because values and exact forms are matched by position.
        if (a->tag == TAG_LIST && w && w->tag == TAG_LIST && w->count == a->count) {
            for (int j = 1; j <= a->count; ++j) consider(alg_operand(a, j), alg_operand(w, j));
        } else if (a->tag != TAG_LIST && !alg_type_is_present(a, TAG_CONSTN)) {
            consider(a, w);
        }
        alg_delete(a);
        alg_delete(v);
        alg_delete(w);
    }
    alg_delete(solutions);
    if (kept->count == 0) {
        alg_delete(kept);
        return nullptr;
    }
    if (kept->count == 1) return kept;
    return dc_sorted(kept);
}

namespace {

// Complex results allowed and every variable taken as real for the search,
// both put back on every way out.
class DcSearchModes {
public:
    // The old settings are read before anything is changed, and a flag that is already on is not
    // set again.
    DcSearchModes() : complex_(get_complex_result_ok()), real_(alg_get_variablereal()) {
        if (!complex_) set_complex_result_ok(1);
        if (!real_) alg_set_variablereal(1);
    }
    ~DcSearchModes() {
        set_complex_result_ok(complex_);
        alg_set_variablereal(real_);
    }
    // A copy would restore the flags a second time, possibly after someone else had changed them.
    DcSearchModes(const DcSearchModes&) = delete;
    DcSearchModes& operator=(const DcSearchModes&) = delete;

private:
    int complex_;
    int real_;
};

// The ordered, approximated bounds; false unless two different reals.
bool dc_interval(const alg_expr_node* node, const alg_expr_node** m, const alg_expr_node** M, alg_expr_node** lo,
                 alg_expr_node** hi) {
    const alg_expr_node* a = alg_operand(node, 3);
    const alg_expr_node* b = alg_operand(node, 4);
    // The bounds are put in order as expressions, so an integral from 5 to 1 is searched over 1 to
    // 5. *m and *M are borrowed from the node and must not be freed.
    if (alg_expression_compare(a, b) == 1) {
        const alg_expr_node* t = a;
        a = b;
        b = t;
    }
    *m = a;
    *M = b;
    alg_change_infinity(a, b, lo, hi);
    if ((*lo)->tag == TAG_REAL && (*hi)->tag == TAG_REAL && alg_extended_numeric_compare(*lo, *hi) != 0) return true;
    if (dc_is_real(*lo) && dc_is_real(*hi) && alg_extended_numeric_compare(*lo, *hi) != 0) return true;
    // On failure nothing is left for the caller to free. Bounds with a free symbol, which have no
    // real value, and two equal bounds both end here.
    alg_delete(*lo);
    alg_delete(*hi);
    *lo = *hi = nullptr;
    return false;
}

// A polynomial with exact coefficients (sums, products and whole
// non-negative powers of integers, fractions and names) is continuous
// everywhere: no denominator, tangent or jump for the search to find.
bool dc_exact_polynomial(const alg_expr_node* e) {
    switch (e->tag) {
    case TAG_INTEGER:
    case TAG_RATIONAL:
    case TAG_SYMBOL:
        return true;
    case TAG_PLUS:
    case TAG_TIMES:
        // The check comes before recursing, since a deeply nested expression would otherwise use
        // up the stack.
        alg_check_stack();
        return !alg_any_operand(e, [](const alg_expr_node* op) { return !dc_exact_polynomial(op); });
    case TAG_POWER: {
        if (e->count != 2) return false;
        const alg_expr_node* exponent = alg_operand(e, 2);
        // x^2 passes, while x^(-1) and x^(1/2) do not: the first has a pole at 0 and the second is
        // no polynomial.
        if (exponent->tag != TAG_INTEGER || ip_is_negative(alg_integer_of(exponent))) return false;
        alg_check_stack();
        return dc_exact_polynomial(e->first);
    }
    // Decimal coefficients land here too, so such an integrand goes through the full search.
    default:
        return false;
    }
}

// Points of the list (consumed) equal to the bounds at its ends are
// dropped; null when none is left.
alg_expr_node* dc_drop_bounds(alg_expr_node* points, const alg_expr_node* m, const alg_expr_node* M) {
    if (!points || points->tag != TAG_LIST) return points;
    // Only the ends are looked at, which is enough because the list is sorted. The comparison is
    // on exact expressions, so it can also remove a bound that rounding let through the decimal
    // test.
    if (points->count > 0 && alg_expression_compare(points->first, m) == 0) alg_delete(alg_list_pop(points));
    // The count is tested again because the first removal may have emptied the list.
    if (points->count > 0) {
        const alg_expr_node* last = alg_operand(points, points->count);
        if (alg_expression_compare(last, M) == 0) alg_delete(alg_list_pop_last(points));
    }
    if (points->count == 0) {
        alg_delete(points);
        return nullptr;
    }
    return points;
}

// Takes ownership of more: its points move into *all and the emptied shell is freed.
void dc_join(alg_expr_node** all, alg_expr_node* more) {
    if (!more) return;
    if (!*all) {
        *all = more;
        return;
    }
    while (more->count > 0) alg_append(*all, alg_list_pop(more));
    alg_delete(more);
}

// The terms are first brought over a common denominator, so that a sum such as 1/x + 1/(x-1) shows
// the poles of both terms in one expression. Without a denominator the result is 1, which adds no
// candidate.
alg_expr_node* dc_denominator(const alg_expr_node* e) {
    alg_expr_node* num = nullptr;
    alg_expr_node* den = nullptr;
    alg_extract_numerator_denominator(alg_comden(alg_copy(e)), &num, &den);
    alg_delete(num);
    return den ? den : alg_one();
}

// The numeric solve over the interval finds a zero of factor.
bool dc_numeric_zero(const alg_expr_node* factor, const alg_expr_node* x, const alg_expr_node* a,
                     const alg_expr_node* b) {
    // Builds a solve node over the interval and evaluates it. Only whether an equation comes back
    // matters; the root itself is discarded.
    alg_expr_node* s = alg_create_tagged(TAG_SOLVE, 0);
    alg_append(s, alg_copy(factor));
    alg_append(s, alg_copy(x));
    alg_append(s, alg_zero());
    alg_append(s, alg_copy(a));
    alg_append(s, alg_copy(b));
    alg_expr_node* r = alg_evaluate(s);
    const bool found = r && r->tag == TAG_LIST && r->count > 0 && r->first->tag == TAG_EQUAL;
    alg_delete(r);
    return found;
}

} // namespace

// Returns the break points strictly between the bounds as a new sorted list, or null for none. G
// is an optional second expression whose breaks are searched as well. For 1/(x^2-1) from -2 to 2
// the denominator gives the points -1 and 1; from -1 to 1 both lie on the bounds and the result is
// null.
alg_expr_node* alg_check_discontinuous(const alg_expr_node* node, const alg_expr_node* G, int* unsure) {
    *unsure = 0;
    const alg_expr_node* m = nullptr;
    const alg_expr_node* M = nullptr;
    alg_expr_node* lo = nullptr;
    alg_expr_node* hi = nullptr;
    if (!dc_interval(node, &m, &M, &lo, &hi)) return nullptr;
    ScopedRestore release([&] {
        alg_delete(lo);
        alg_delete(hi);
    });
    if (dc_exact_polynomial(node->first) && (!G || dc_exact_polynomial(G))) return nullptr;
    const alg_expr_node* x = alg_operand(node, 2);
    alg_expr_node* f = alg_copy(node->first);
    // Moving square roots first can show a denominator in a form that splits into factors, and
    // each factor is easier to solve alone.
    if (has_liftable_square_roots(f, x)) {
        f = ex_lift_square_roots(f, x);
        if (alg_nodecount(f) < kDcLiftGuard) f = alg_factor_lite(alg_expand(f));
    }
    alg_expr_node* E = dc_denominator(f);
    alg_delete(f);
    if (G) E = alg_expression_times_expression(E, dc_denominator(G));
    alg_expr_node* T = alg_one();
    // Works on a copy of the integrand as given, not on the form changed above, so that tangents
    // and conditions are seen in their own shape.
    alg_expr_node* light = alg_simplify_trig_lite(alg_copy(node->first));
    alg_tan_check(light, &T);
    alg_piecewise_check(light, &T);
    if (G) {
        alg_delete(light);
        light = alg_simplify_trig_lite(alg_copy(G));
        alg_tan_check(light, &T);
        alg_piecewise_check(light, &T);
    }
    alg_delta_heaviside_check(light, x, &T);
    alg_delete(light);
    // A 1 on either side is dropped, so the product holds only real candidates; flattening then
    // lets the loop below take it apart factor by factor.
    if (alg_is_numeric_one(T)) {
        alg_delete(T);
    } else if (alg_is_numeric_one(E)) {
        alg_delete(E);
        E = T;
    } else {
        E = alg_flatten_for_TIMES(alg_create_binary(TAG_TIMES, E, T));
    }
    // From here to each return the search runs with complex results allowed and variables taken as
    // real; the earlier simplification ran under the user's own settings.
    DcSearchModes modes;
    alg_expr_node* factors = alg_create_tagged(TAG_LIST, 0);
    if (E->tag == TAG_TIMES) {
        while (E->count > 0) {
            alg_expr_node* op = alg_list_pop(E);
            // A factor without x can't vanish at some particular x, so it is freed and not solved.
            if (alg_contains_var(op, x))
                alg_append(factors, op);
            else
                alg_delete(op);
        }
        alg_delete(E);
    } else if (alg_contains_var(E, x)) {
        alg_append(factors, E);
    } else {
        alg_delete(E);
    }
    alg_expr_node* points = nullptr;
    while (factors->count > 0) {
        CASBreakCheck0();
        alg_expr_node* factor = alg_list_pop(factors);
        // A copy is solved because the factor may still be needed for the numeric solve.
        alg_expr_node* S = alg_solve(alg_copy(factor), x);
        if (S && S->tag == TAG_ERROR) {
            alg_delete(factor);
            alg_delete(factors);
            alg_delete(points);
            return S;
        }
        const alg_expr_node* first = S && S->tag == TAG_LIST && S->count > 0 ? S->first : nullptr;
        if (first && first->tag == TAG_EQUAL && first->count == 2) {
            // A usable answer has x alone on the left. Any other equation leaves the roots
            // unknown, so the factor is tried numerically, and a zero found that way only sets
            // *unsure without adding a point.
            if (alg_are_same(first->first, x)) {
                alg_expr_node* kept = alg_check_ans_between_bound(S, m, M, 0);
                // The filter has consumed S, so it is nulled to keep the delete at the end of the
                // loop from freeing it twice.
                S = nullptr;
                if (kept && kept->tag == TAG_ERROR) {
                    alg_delete(factor);
                    alg_delete(factors);
                    alg_delete(points);
                    return kept;
                }
                dc_join(&points, kept);
            } else if (dc_numeric_zero(factor, x, alg_operand(node, 3), alg_operand(node, 4))) {
                *unsure = 1;
            }
        }
        alg_delete(S);
        alg_delete(factor);
    }
    alg_delete(factors);
    if (points && points->count > 1) {
        // In increasing order; a point found by two factors is kept once.
        points = dc_sorted(points);
        if (!points) return nullptr;
        alg_expr_node* unique = alg_create_tagged(TAG_LIST, 0);
        alg_expr_node* last = nullptr;
        while (points->count > 0) {
            alg_expr_node* p = alg_list_pop(points);
            alg_expr_node* v = dc_approx_clean(alg_copy(p));
            // Sorted points put equal values next to each other, so comparing with the last kept
            // one is enough. The decimals are compared, so two different spellings of the same
            // number are merged too.
            if (last && alg_extended_numeric_compare(last, v) == 0) {
                alg_delete(p);
                alg_delete(v);
                continue;
            }
            alg_delete(last);
            last = v;
            alg_append(unique, p);
        }
        alg_delete(last);
        alg_delete(points);
        points = unique;
    }
    return dc_drop_bounds(points, m, M);
}

// Looks first for deltas and financial nodes, which sampling an integrand can miss. If one has a
// point inside, it returns null with *unsure set, so null alone doesn't mean that there are no
// breaks. Otherwise the general search decides.
alg_expr_node* alg_check_discontinuous_numeric_integrate(const alg_expr_node* node, int* unsure) {
    *unsure = 0;
    const alg_expr_node* m = nullptr;
    const alg_expr_node* M = nullptr;
    alg_expr_node* lo = nullptr;
    alg_expr_node* hi = nullptr;
    if (!dc_interval(node, &m, &M, &lo, &hi)) return nullptr;
    // The interval is computed only to make sure that the bounds are two different reals; the
    // filter later works out its own decimals.
    alg_delete(lo);
    alg_delete(hi);
    alg_expr_node* T = alg_one();
    alg_delta_check(node->first, &T);
    alg_check_financial_discontinuous(node->first, &T);
    if (!alg_is_numeric_one(T)) {
        alg_expr_node* S = nullptr;
        {
            // The inner scope ends the search settings right after the solve. T is consumed by the
            // solver, which is why only the other branch frees it.
            DcSearchModes modes;
            S = alg_solve(T, alg_operand(node, 2));
        }
        if (S && S->tag == TAG_ERROR) return S;
        if (S && S->tag == TAG_LIST && S->count > 0) {
            alg_expr_node* inside = dc_drop_bounds(alg_check_ans_between_bound(S, m, M, 0), m, M);
            S = nullptr;
            if (inside && inside->tag == TAG_ERROR) return inside;
            if (inside) {
                alg_delete(inside);
                *unsure = 1;
                return nullptr;
            }
        }
        alg_delete(S);
    } else {
        alg_delete(T);
    }
    // The general search reports its doubt into a local, so *unsure stays 0 on this path.
    int ignored = 0;
    return alg_check_discontinuous(node, nullptr, &ignored);
}

// Returns 1 when the condition "u relation c" has a solution with an integer parameter for c1 or
// c2, meaning that the domain repeats. The solution itself is discarded. A null c is skipped, and
// u, x and the limits are only read.
int alg_check_domain_for_integrate_core(const alg_expr_node* u, const alg_expr_node* x, const alg_expr_node* c1,
                                        const alg_expr_node* c2, int relation) {
    for (const alg_expr_node* c : {c1, c2}) {
        if (!c) continue;
        alg_expr_node* probe = apply_safe_subst(alg_copy(u), x, c);
        // With x replaced by a number, a symbol that is still there means u depends on another
        // unknown, and that limit is passed over.
        const bool symbolic = alg_type_is_present(probe, TAG_SYMBOL);
        alg_delete(probe);
        if (symbolic) continue;
        const int saved = get_complex_result_ok();
        // The inequality is solved over the reals only. The setting is put back at the end of each
        // pass, before the next limit is tried.
        set_complex_result_ok(0);
        ScopedRestore restore([saved] { set_complex_result_ok(saved); });
        alg_expr_node* rel = alg_create_binary(static_cast<uint8_t>(relation), alg_copy(u), alg_copy(c));
        alg_expr_node* S = alg_solve_inequality(rel, x);
        const bool periodic = alg_type_is_present(S, TAG_CONSTN);
        alg_delete(S);
        if (periodic) return 1;
    }
    return 0;
}

int alg_check_domain_for_integrate(const alg_expr_node* t, const alg_expr_node* x) {
    if (!t || alg_is_leaf(t)) return 0;
    // Operands come first, so a periodic condition deep inside the expression is found even if the
    // outer node has no domain limit of its own.
    for (int i = 1; i <= t->count; ++i)
        if (alg_check_domain_for_integrate(alg_operand(t, i), x)) return 1;
    // A first operand without x gives a condition that doesn't change over the interval.
    if (t->count < 1 || !alg_contains_var(t->first, x)) return 0;
    switch (t->tag) {
    case TAG_ARCSIN:
    case TAG_ARCCOS:
    case TAG_ARCTANH: {
        alg_expr_node* m1 = alg_minus_one();
        alg_expr_node* p1 = alg_one();
        const int r = alg_check_domain_for_integrate_core(t->first, x, m1, p1, TAG_GREATER_EQUAL);
        alg_delete(m1);
        alg_delete(p1);
        return r;
    }
    case TAG_LN:
    case TAG_LOG: {
        // A logarithm needs its argument above 0, strictly. For ln(sin(x)) the condition sin(x) >
        // 0 repeats with each period, which is the kind of case that returns 1.
        alg_expr_node* z = alg_zero();
        const int r = alg_check_domain_for_integrate_core(t->first, x, z, nullptr, TAG_GREATER);
        alg_delete(z);
        return r;
    }
    case TAG_ARCCOSH: {
        alg_expr_node* one = alg_one();
        const int r = alg_check_domain_for_integrate_core(t->first, x, one, nullptr, TAG_GREATER_EQUAL);
        alg_delete(one);
        return r;
    }
    case TAG_POWER: {
        // An exponent with an even denominator: a root of even order.
        alg_expr_node* k = alg_exact(alg_copy(alg_operand(t, 2)));
        bool evenRoot = false;
        if (k && k->tag == TAG_RATIONAL) {
            alg_expr_node* num = nullptr;
            alg_expr_node* den = nullptr;
            alg_extract_numerator_denominator(k, &num, &den);
            k = nullptr;
            alg_delete(num);
            // Halving the denominator tests whether it is even: exponent 1/2 gives 2/2 = 1, a
            // whole number, so the base must not be negative; exponent 2/3 gives 3/2, and no
            // condition applies.
            alg_expr_node* half = alg_expression_divided_by_expression(den, alg_two());
            evenRoot = half && half->tag == TAG_INTEGER;
            alg_delete(half);
        }
        alg_delete(k);
        if (!evenRoot) return 0;
        alg_expr_node* z = alg_zero();
        const int r = alg_check_domain_for_integrate_core(t->first, x, z, nullptr, TAG_GREATER_EQUAL);
        alg_delete(z);
        return r;
    }
    default: return 0;
    }
}
